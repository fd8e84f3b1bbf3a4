// The page's scripts (tests/web/*.rit) played the way the page plays them, on this machine: taps
// at the centre of an object through the web host, text a letter at a time, the browser's store
// kept over a reload. Every picture must equal the headless driver's of the same script, which
// presses buttons directly: the browser test compares the canvas with the same pictures, so a
// difference here would fail it for a reason that has nothing to do with the browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/render/png.h"
#include "runtime/store/item_backend.h"
#include "runtime/ui/theme.h"
#include "scenes/registry.h"
#include "shells/cli/driver.h"
#include "shells/desktop/share_sheet.h"
#include "shells/web/web_audio.h"
#include "shells/web/web_host.h"

namespace ritmora::web {
namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 60.0f;

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    std::string w;
    if (line[i] == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
          ++i;
          w += line[i] == 'n' ? '\n' : line[i];
        } else {
          w += line[i];
        }
      }
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
    }
    out.push_back(w);
  }
  return out;
}

// A text as a keyboard sends it: one letter (code point) at a time.
std::vector<std::string> letters(const std::string& text) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The game as shells/web/main.cpp puts it together, over an item area that outlives a reload.
struct Page {
  explicit Page(rt::ItemArea& area) : store(rt::open_item_store(area, &log)) {
    port.online = [] { return true; };
    port.open_tab = [](const std::string&) { return true; };
    port.can_share = [](bool) { return false; };
    app = std::make_unique<rt::App>(*store, rt::Services{&random, &audio, &device, &log});
    presenter = make_presenter();
    app->set_presenter(presenter.get());
    app->set_press_feedback([this](rt::Object&) { mixer.play_once("click"); });
    register_scenes(*app);
    host = std::make_unique<WebHost>(*app, device, port, sheet);
    app->load_scene_now(first_scene());
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i)
      if (const rt::Framebuffer* f = host->frame(kDt)) canvas = *f;
  }
  bool tap(const std::string& path) {
    const rt::Object* o = app->find_path(path);
    if (!o || !o->visible()) return false;
    const rt::PixelRect r = app->screen_rect(*o);
    const rt::Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    host->pointer_down(c);
    host->pointer_up(c);
    return true;
  }

  rt::RecordingLog log;
  std::unique_ptr<rt::PrefStore> store;
  rt::SeededRandom random{1};
  rt::Mixer mixer;
  WebAudio audio{mixer};
  BrowserPort port;
  WebDevice device{port, "/tmp"};
  std::unique_ptr<rt::App> app;
  std::unique_ptr<rt::Presenter> presenter;
  rt::TextEngine text;
  desktop::ShareSheet sheet{rt::default_theme(), text, [](const std::string&) { return true; }};
  std::unique_ptr<WebHost> host;
  rt::Framebuffer canvas{1, 1};  // what the page has shown; nothing yet
};

// Counts the pixels of `a` whose colour differs from `b`'s (alpha aside: the canvas is opaque).
int differing(const rt::Framebuffer& a, const rt::Framebuffer& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4)
    if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) ++n;
  return n;
}

TEST(PagePlay, ThePagesTapsDrawWhatTheDriverDraws) {
  std::vector<fs::path> scripts;
  for (const auto& e : fs::directory_iterator(fs::path(RITMORA_SOURCE_DIR) / "tests" / "web"))
    if (e.path().extension() == ".rit") scripts.push_back(e.path());
  ASSERT_FALSE(scripts.empty());

  for (const fs::path& script : scripts) {
    SCOPED_TRACE(script.filename().string());
    const fs::path dir = fs::path(::testing::TempDir()) / ("ritmora-page-play-" + script.stem().string());
    fs::remove_all(dir);
    fs::create_directories(dir);

    // The driver's pictures, written where its screenshot lines say (the working folder).
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    int driver_exit = -1;
    std::ostringstream out, err;
    {
      cli::Options options;
      options.data_dir = (dir / "data").string();
      cli::Session session(options);
      std::ifstream in(script);
      driver_exit = cli::run_script(session, in, out, err);
    }
    fs::current_path(before);
    ASSERT_EQ(driver_exit, 0) << out.str() << err.str();

    rt::MemoryItemArea area;  // the browser's localStorage
    auto page = std::make_unique<Page>(area);
    std::ifstream in(script);
    std::string line;
    int pictures = 0;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::vector<std::string> w = words(line);
      if (w.empty() || w[0][0] == '#') continue;
      SCOPED_TRACE("line " + std::to_string(n) + ": " + line);
      if (w[0] == "frames") {
        page->step(std::stoi(w.at(1)));
      } else if (w[0] == "press") {
        EXPECT_TRUE(page->tap(w.at(1))) << "not on the screen";
      } else if (w[0] == "type") {
        ASSERT_TRUE(page->tap(w.at(1))) << "not on the screen";
        for (const std::string& letter : letters(w.at(2))) page->host->text_typed(letter);
      } else if (w[0] == "restart") {
        page.reset();  // the page closed: only its storage stays
        page = std::make_unique<Page>(area);
      } else if (w[0] == "screenshot") {
        rt::Framebuffer ref;
        std::string error;
        ASSERT_TRUE(rt::read_png((dir / w.at(1)).string(), ref, &error)) << error;
        EXPECT_EQ(differing(page->canvas, ref), 0) << w[1] << ": pixels that differ from the driver's picture";
        ++pictures;
      } else if (w[0] == "expect" && (w.at(1) == "int" || w.at(1) == "str")) {
        const rt::PrefValue* v = page->store->find(w.at(2));
        ASSERT_NE(v, nullptr) << w[2] << " is not stored";
        if (w[1] == "int")
          EXPECT_EQ(*v, rt::PrefValue{std::stoi(w.at(3))});
        else
          EXPECT_EQ(*v, rt::PrefValue{w.at(3)});
      } else if (w[0] != "expect") {
        ADD_FAILURE() << "the page does not play \"" << w[0] << "\"";
      }
    }
    EXPECT_GT(pictures, 0) << "a page script without a picture compares nothing";
    EXPECT_FALSE(page->log.contains("store:")) << "the browser's store complained";
  }
}

}  // namespace
}  // namespace ritmora::web
