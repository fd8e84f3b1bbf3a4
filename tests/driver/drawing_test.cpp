// The driver draws a picture only when one is looked at: frames, presses and expectations
// go by without pixels, and a screenshot (or the game reading its last frame) draws the tree
// as it stands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "shells/cli/driver.h"
#include "tests/support/temp_folder.h"

namespace {

struct Played {
  std::unique_ptr<testing_support::TempFolder> data;  // outlives the session that writes in it
  std::unique_ptr<ritmora::cli::Session> session;
  int code = 0;
  std::string err;
  const rt::Renderer& renderer() const { return *dynamic_cast<const rt::Renderer*>(session->drawing()); }
};

Played play(const std::string& script) {
  Played p;
  p.data = std::make_unique<testing_support::TempFolder>("drawing");
  ritmora::cli::Options o;
  o.data_dir = p.data->str();
  o.scene = "testbed";
  p.session = std::make_unique<ritmora::cli::Session>(o);
  std::istringstream in(script);
  std::ostringstream out, err;
  p.code = ritmora::cli::run_script(*p.session, in, out, err);
  p.err = err.str();
  return p;
}

TEST(DriverDrawing, FramesAndPressesDrawNothing) {
  Played p = play("frames 30\npress Canvas/artir\nframes 5\nexpect text Canvas/etiket \"1\"\nwait 1\n");
  ASSERT_EQ(p.code, 0) << p.err;
  ASSERT_NE(p.session->drawing(), nullptr);
  EXPECT_EQ(p.renderer().draws(), 0u);
  EXPECT_EQ(p.renderer().presents(), 0u);
}

TEST(DriverDrawing, AScreenshotDrawsTheTreeAsItStands) {
  const testing_support::TempFolder shots("drawing-shots");
  const std::string dir = shots.str();
  Played p = play("frames 3\nscreenshot " + dir + "/a.png\npress Canvas/artir\nframes 2\nscreenshot " + dir +
                  "/b.png\nscreenshot " + dir + "/c.png\nframes 4\n");
  ASSERT_EQ(p.code, 0) << p.err;
  // One picture per screenshot whose tree changed; the third found nothing new to draw.
  EXPECT_EQ(p.renderer().draws(), 2u);
  EXPECT_EQ(p.renderer().presents(), 3u);
  // The pictures differ where the counter went from 0 to 1.
  EXPECT_NE(std::filesystem::file_size(dir + "/a.png"), 0u);
  std::ostringstream a, b;
  a << std::ifstream(dir + "/a.png", std::ios::binary).rdbuf();
  b << std::ifstream(dir + "/b.png", std::ios::binary).rdbuf();
  EXPECT_NE(a.str(), b.str());
}

// `screenshot FILE --scale 2` writes the picture at twice the design size; the game's own frame
// (the plain screenshots, the share picture) stays at the design size and as it was.
TEST(DriverDrawing, AScreenshotAtTwiceTheSizeLeavesTheGamesFrameAlone) {
  const testing_support::TempFolder shots("drawing-sharp");
  const std::string dir = shots.str();
  Played p = play("frames 3\nscreenshot " + dir + "/a.png\nscreenshot " + dir + "/sharp.png --scale 2\nscreenshot " +
                  dir + "/b.png\n");
  ASSERT_EQ(p.code, 0) << p.err;
  rt::Framebuffer a(1, 1), sharp(1, 1), b(1, 1);
  ASSERT_TRUE(rt::read_png(dir + "/a.png", a));
  ASSERT_TRUE(rt::read_png(dir + "/sharp.png", sharp));
  ASSERT_TRUE(rt::read_png(dir + "/b.png", b));
  EXPECT_EQ(a.width, rt::kDesignWidth);
  EXPECT_EQ(a.height, rt::kDesignHeight);
  EXPECT_EQ(sharp.width, 2 * rt::kDesignWidth);
  EXPECT_EQ(sharp.height, 2 * rt::kDesignHeight);
  EXPECT_TRUE(a.rgba == b.rgba);
  EXPECT_EQ(p.renderer().scale(), 1);
  for (const char* bad : {" --scale 0", " --scale 9", " --size 2"}) {
    Played q = play("screenshot " + dir + "/c.png" + bad + "\n");
    EXPECT_NE(q.code, 0) << bad;
  }
}

// The hub of a new career standing still: a frame is drawn only when the money has just moved
// (the counters follow it over two frames); between the money's ticks nothing is drawn.
TEST(DriverDrawing, AnIdleHubDrawsOnlyWhenTheMoneyMoves) {
  ritmora::cli::Options o;
  const testing_support::TempFolder data("drawing-hub");
  o.data_dir = data.str();
  ritmora::cli::Session session(o);
  std::istringstream in(
      "frames 1\npress dilsecme/turkce\nframes 2\npress karaktersec/baslat\nframes 1\n"
      "type karaktersecim/karakterkurulum/inputField \"Durgun\"\nframes 1\n"
      "press karaktersecim/karakterkurulum/olustur\nframes 2\n"
      "press oyunMain/hikaye/hikayeKart/hikayeBitir\npress oyunMain/rehber/rehberSayfa1/rehberGec\nframes 60\n");
  std::ostringstream out, err;
  ASSERT_EQ(ritmora::cli::run_script(session, in, out, err), 0) << err.str();
  rt::App& app = session.app();
  const auto& renderer = *dynamic_cast<const rt::Renderer*>(session.drawing());
  app.framebuffer();  // the picture as it stands
  int32_t money = app.store().get_int("para");
  int since_tick = 1000, ticks = 0, drawn = 0;
  for (int f = 0; f < 300; ++f) {
    const uint64_t before = renderer.draws();
    app.frame(1.0f / 60);
    app.framebuffer();  // looked at every frame, as the window does
    const int32_t now = app.store().get_int("para");
    if (now != money) {
      since_tick = 0;
      ++ticks;
    } else {
      ++since_tick;
    }
    money = now;
    if (renderer.draws() != before) {
      ++drawn;
      EXPECT_LE(since_tick, 1) << "frame " << f << " was drawn though the money did not move";
    }
  }
  EXPECT_GE(ticks, 3);  // passive income comes about once a second
  EXPECT_GE(drawn, ticks);
  EXPECT_LE(drawn, 2 * ticks);
}

}  // namespace
