// The web shell without a browser: the host on the test bench scene, with the browser's share
// function, tabs and reachability played by a recorder, and the sounds that arrive after the
// game has started.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/ui/theme.h"
#include "scenes/registry.h"
#include "shells/desktop/share_sheet.h"
#include "shells/web/web_audio.h"
#include "shells/web/web_host.h"

namespace ritmora::web {
namespace {

// Halves are taken in the type of the rect's own fields, so with whole pixels an odd width or
// height rounds down and the point still lies inside the rect.
rt::Vec2 centre(rt::PixelRect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Member initialisers run before the constructor body, so the device and the app are built while
// the port's callbacks are still empty. The body then fills the port, loads the scene and only
// then makes the host, which is why the host sits in a pointer.
class WebHostTest : public ::testing::Test {
 protected:
  WebHostTest() {
    port.online = [this] { return online; };
    port.open_tab = [this](const std::string& a) {
      if (!tabs_allowed) return false;
      tabs.push_back(a);
      return true;
    };
    // The callbacks read the fixture's switches at the moment of the call, so a test can change
    // browser_shares or tabs_allowed after the host exists.
    port.can_share = [this](bool) { return browser_shares; };
    port.share = [this](int id, const rt::ShareRequest& r) { shared.push_back({id, r.text}); };
    app.set_presenter(presenter.get());
    register_scenes(app);
    app.load_scene_now("testbed");
    host = std::make_unique<WebHost>(app, device, port, sheet);
    host->frame(dt);
  }
  // Reads a scene value as a number, a bool becoming 1 or 0. The name has to be one the scene
  // exposes, as an int32_t or a bool; std::get throws on another type.
  int32_t bench(const char* name) {
    const rt::ValueRef* v = app.find_controller("sayac")->value(name);
    if (auto* i = std::get_if<int32_t*>(v)) return **i;
    return *std::get<bool*>(*v) ? 1 : 0;
  }
  // Press and release each get their own frame, so the scene sees the button held for one frame
  // before it is let go.
  void tap(rt::Vec2 p) {
    host->pointer_down(p);
    host->frame(dt);
    host->pointer_up(p);
    host->frame(dt);
  }
  // Calls the scene's method directly, without a tap, and runs the frame in which the host picks
  // the request up. The ASSERT leaves only this helper, so the test body carries on after a
  // failure here.
  void share() {
    ASSERT_TRUE(app.find_controller("sayac")->call("paylas"));
    host->frame(dt);
  }

  static constexpr float dt = 1.0f / 60.0f;
  // One full tap at this point raises the scene's "count" by one.
  static constexpr rt::Vec2 artir{270, 155};
  struct Shared {
    int id;
    std::string text;
  };
  bool online = true;
  bool tabs_allowed = true;
  bool browser_shares = false;
  std::vector<std::string> tabs;
  std::vector<Shared> shared;
  BrowserPort port;
  WebDevice device{port, "/cache"};
  rt::RecordingLog log;
  rt::ScriptedRandom random{3};
  rt::RecordingAudio audio;
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
  // The app is given the store by reference and the services by pointer, so all of them are
  // declared above it and are destroyed after it.
  rt::App app{*store, rt::Services{&random, &audio, &device, &log}};
  std::unique_ptr<rt::Presenter> presenter = make_presenter();
  rt::TextEngine text;
  std::vector<std::string> clipboard;
  desktop::ShareSheet sheet{rt::default_theme(), text, [this](const std::string& s) {
                              clipboard.push_back(s);
                              return true;
                            }};
  // Declared last so that it is destroyed first, before the app, device, port and sheet it was
  // made with.
  std::unique_ptr<WebHost> host;
};

TEST_F(WebHostTest, TheBrowsersShareFunctionTakesTheShareWhereThereIsOne) {
  browser_shares = true;
  share();
  EXPECT_FALSE(host->sheet_open()) << "the game's own sheet opened although the browser shares";
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0].text, "Merhaba");
  EXPECT_TRUE(host->native_share_open());
  EXPECT_FALSE(app.has_focus());

  // The browser's sheet is over the game: taps and text do not reach it.
  tap(artir);
  host->text_typed("x");
  EXPECT_EQ(bench("count"), 0);

  host->native_share_done(shared[0].id + 1, {"Shared", ""});  // not a share of ours
  EXPECT_TRUE(host->native_share_open());
  host->native_share_done(shared[0].id, {"Shared", ""});
  EXPECT_FALSE(host->native_share_open());
  EXPECT_TRUE(app.has_focus());
  EXPECT_TRUE(log.contains("share ended: Shared"));
  host->native_share_done(shared[0].id, {"Shared", ""});  // an answer twice is heard once
  // A single line in total also shows that the answer with the wrong id left nothing in the log.
  EXPECT_EQ(log.lines().size(), 1u);
  tap(artir);
  EXPECT_EQ(bench("count"), 1);
}

TEST_F(WebHostTest, WithoutAShareFunctionTheGamesSheetOpensAndTheBackButtonClosesIt) {
  EXPECT_FALSE(host->back()) << "the back button claimed with nothing to close";
  share();
  ASSERT_TRUE(host->sheet_open());
  EXPECT_TRUE(shared.empty());
  EXPECT_FALSE(app.has_focus());
  tap(centre(sheet.copy_button()));
  EXPECT_EQ(clipboard, std::vector<std::string>{"Merhaba"});
  // Copying left the sheet open, so there is still something for back to close, and the share then
  // ends as Shared.
  EXPECT_TRUE(host->back());
  EXPECT_FALSE(host->sheet_open());
  EXPECT_TRUE(app.has_focus());
  EXPECT_TRUE(log.contains("share ended: Shared"));
  EXPECT_FALSE(host->back());
}

// Focus needs two things at once: a visible page and no open sheet. Each pass takes one away while
// the other returns, then restores both, so the second pass starts from a focused game again.
TEST_F(WebHostTest, AHiddenPageStaysUnfocusedWhenTheSheetCloses) {
  for (bool browser : {false, true}) {
    SCOPED_TRACE(browser ? "browser's share" : "game's sheet");
    browser_shares = browser;
    shared.clear();
    share();
    host->page_focus(false);
    host->page_focus(true);
    EXPECT_FALSE(app.has_focus()) << "focused behind a sheet";
    host->page_focus(false);
    if (browser) {
      host->native_share_done(shared.at(0).id, {"Dismissed", ""});
    } else {
      EXPECT_TRUE(host->back());
    }
    EXPECT_FALSE(app.has_focus()) << "focused while the page is hidden";
    // No frame runs after the focus change, so the scene must have been told at once.
    EXPECT_EQ(bench("focus"), 0);
    host->page_focus(true);
    EXPECT_TRUE(app.has_focus());
    EXPECT_EQ(bench("focus"), 1);
  }
}

TEST_F(WebHostTest, APressOnTheGameIsLetGoWhenTheBrowserSheetOpens) {
  browser_shares = true;
  host->pointer_down(artir);
  // No frame separates the press from the share, so the frame inside share() handles both.
  share();
  host->frame(dt);  // the release off screen is handled in the frame after
  EXPECT_EQ(app.pressed_object(), nullptr);
  host->pointer_up(artir);
  host->frame(dt);
  EXPECT_EQ(bench("count"), 0);
}

TEST_F(WebHostTest, AFrameIsHandedOutOnlyWhenThePictureChanged) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(host->frame(dt), nullptr) << "idle frame " << i;
  host->pointer_down(artir);
  EXPECT_EQ(host->frame(dt), &app.framebuffer());
  host->pointer_up(artir);
  host->frame(dt);
  host->frame(dt);
  EXPECT_EQ(host->frame(dt), nullptr);
  // The frame inside share() already handed out the composed picture and its result was dropped,
  // so the next frame has nothing new.
  share();  // the game's sheet: a composed picture over the game
  EXPECT_EQ(host->frame(dt), nullptr);
  host->back();
  EXPECT_EQ(host->frame(dt), &app.framebuffer()) << "the game not shown again when the sheet closed";
}

TEST(WebDevice, OpensOnlyWebAddressesEachInANewTab) {
  std::vector<std::string> tabs;
  bool allowed = true;
  BrowserPort port;
  port.open_tab = [&](const std::string& a) {
    if (!allowed) return false;
    tabs.push_back(a);
    return true;
  };
  WebDevice device{port, "/cache"};
  const struct {
    const char* address;
    bool opens;
  } cases[] = {{"https://example.org/ritmora", true},
               {"http://example.org", true},
               {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},
               {"", false},
               {"data:text/html,x", false}};
  for (const auto& c : cases) {
    tabs.clear();
    EXPECT_EQ(device.open_address(c.address), c.opens) << c.address;
    EXPECT_EQ(tabs.size(), c.opens ? 1u : 0u) << c.address;
  }
  allowed = false;  // a pop-up blocker
  EXPECT_FALSE(device.open_address("https://example.org"));
  BrowserPort none;
  EXPECT_FALSE(WebDevice(none, "/cache").network_reachable());
}

// A constant level instead of a wave, so any stretch of the clip has the same peak. Level 8000 is
// about 0.24 of the 16-bit full scale, well above the 0.1 the loop test asks for.
rt::Pcm16 tone(int frames, int16_t level) {
  rt::Pcm16 clip(1, frames);
  for (int i = 0; i < frames; ++i) clip.data()[i] = level;
  return clip;
}

// Mixes 2048 stereo frames, hence twice as many floats, and returns the largest absolute sample.
// That is more frames than the clips measured here have, at most 1000.
float loudness(rt::Mixer& mixer) {
  std::vector<float> out(2 * 2048);
  mixer.mix(out.data(), 2048);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(WebAudio, ALoopStartedBeforeItsSoundArrivedPlaysWhenItComes) {
  rt::Mixer mixer;
  WebAudio audio{mixer};
  EXPECT_TRUE(audio.has_clip("hub_muzik"));
  audio.start_source(1, "hub_muzik", true, "muzik");
  audio.start_source(2, "alkis", true, "efekt");
  audio.stop_source(2);    // stopped before it came: it stays silent
  audio.play_once("tik");  // a late click is worse than none
  EXPECT_EQ(audio.waiting(), 1u);
  EXPECT_EQ(loudness(mixer), 0.0f);

  audio.add_clip("tik", tone(400, 8000));
  audio.add_clip("alkis", tone(400, 8000));
  EXPECT_EQ(loudness(mixer), 0.0f);
  EXPECT_FALSE(mixer.source_playing(2));

  audio.add_clip("hub_muzik", tone(1000, 8000));
  EXPECT_EQ(audio.waiting(), 0u);
  EXPECT_TRUE(mixer.source_playing(1));
  EXPECT_GT(loudness(mixer), 0.1f);
  audio.stop_source(1);
  EXPECT_FALSE(mixer.source_playing(1));
}

// A source waits for one sound at a time, and a later start with the same id replaces the earlier
// wish.
TEST(WebAudio, ASourceStartedAgainOnAnotherSoundWaitsForThatOne) {
  rt::Mixer mixer;
  WebAudio audio{mixer};
  audio.start_source(1, "birinci", true, "muzik");
  audio.start_source(1, "ikinci", true, "muzik");
  audio.add_clip("birinci", tone(500, 8000));
  EXPECT_FALSE(mixer.source_playing(1)) << "the source played the sound it was first given";
  audio.add_clip("ikinci", tone(500, 8000));
  EXPECT_TRUE(mixer.source_playing(1));
}

// The back button on the game itself: the panel on top closes as its own close button closes it,
// the page under it stays; with nothing to close the back button does nothing and says so.
class BackButtonTest : public WebHostTest {
 protected:
  BackButtonTest() {
    app.load_scene_now("trAndroid");
    host->frame(dt);
    press("dilsecme/turkce");
    host->frame(dt);
  }
  bool shown(const char* path) {
    const rt::Object* o = app.find_path(path);
    return o && o->visible();
  }
  void press(const char* path) {
    rt::Object* o = app.find_path(path);
    ASSERT_TRUE(o) << path;
    std::string why;
    ASSERT_TRUE(app.press(*o, &why)) << path << ": " << why;
    host->frame(dt);
  }
};

TEST_F(BackButtonTest, ClosesTheSettingsOverTheStartScreenAndThenHasNothingToClose) {
  ASSERT_TRUE(shown("karaktersec/ayarlarAc"));
  press("karaktersec/ayarlarAc");
  ASSERT_TRUE(shown("ayarlar"));
  EXPECT_TRUE(host->back());
  host->frame(dt);
  EXPECT_FALSE(shown("ayarlar"));
  EXPECT_TRUE(shown("karaktersec/ayarlarAc")) << "the start screen went with the settings";
  EXPECT_FALSE(host->back()) << "the start screen has nothing to close";
  EXPECT_TRUE(shown("karaktersec/ayarlarAc"));
}

TEST_F(BackButtonTest, TheGamesSheetClosesBeforeThePanelUnderIt) {
  press("karaktersec/ayarlarAc");
  rt::ShareRequest request;
  request.text = "bir metin";
  device.share(request, [](const rt::ShareResult&) {});
  host->frame(dt);
  ASSERT_TRUE(host->sheet_open());
  EXPECT_TRUE(host->back());
  EXPECT_FALSE(host->sheet_open());
  EXPECT_TRUE(shown("ayarlar")) << "one press closed two things";
}

}  // namespace
}  // namespace ritmora::web
