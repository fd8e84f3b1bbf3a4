// The share sheet the desktop draws over the game, and the host that gives it the input and the
// focus while it is open, on the test bench scene with the game's presenter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/app/app.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "runtime/ui/theme.h"
#include "scenes/registry.h"
#include "shells/desktop/game_host.h"
#include "shells/desktop/letterbox.h"
#include "shells/desktop/share_sheet.h"

namespace ritmora::desktop {
namespace {

// Tests the share sheet alone and then behind GameHost with the bench scene running under it.
// Alone, it is pressed at points read from its own layout, and a closed sheet's callback is run by
// hand through take_closed. Behind the host, the game asks for a share, the next frame opens the
// sheet, and the tests watch the game's counter, focus and log to see who got the input. The
// host's frames are checked as well: a null pointer means the picture has not changed since the
// last one handed out.
rt::Vec2 centre(rt::PixelRect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

class SheetTest : public ::testing::Test {
 protected:
  enum class At { copy, close, card, outside };

  // Reads the layout at the moment of the call, so call it once the sheet is open. The outside
  // point lies on the middle column, 20 above the card but at least 5 from the top: a card at 200
  // gives 180, one at 10 gives 5.
  rt::Vec2 point(At at) const {
    switch (at) {
      case At::copy: return centre(sheet.copy_button());
      case At::close: return centre(sheet.close_button());
      case At::card: return {sheet.card().x + 5, sheet.card().y + 5};
      case At::outside: return {270, std::max(5.0f, sheet.card().y - 20)};
    }
    // Each of the four values returns inside the switch; this only gives the function an end that
    // returns.
    return {};
  }
  // Both points are taken before the press, so the release goes where the layout stood at the
  // start, even if the press changes it.
  void gesture(At down, At up) {
    const rt::Vec2 a = point(down), b = point(up);
    sheet.pointer_down(a.x, a.y);
    sheet.pointer_move(b.x, b.y);
    sheet.pointer_up(b.x, b.y);
  }
  // The callback only fills answer, which stays empty until deliver() runs it; an empty answer
  // therefore shows that the share has not ended.
  void open(rt::ShareRequest r, bool turkish = false) {
    sheet.open({std::move(r), [this](const rt::ShareResult& a) { answer = a; }}, turkish);
  }
  // Runs the callback of a sheet that closed, as the host does.
  void deliver() {
    // take_closed gives nothing while the sheet is open, so after gestures that leave it up no
    // callback runs.
    if (auto c = sheet.take_closed()) c->done(c->result);
  }
  static rt::ShareRequest text_share() { return {false, {}, "Paylaş", "Ritmora", "Merhaba"}; }

  rt::TextEngine text;
  std::vector<std::string> clipboard;
  // Read at each copy and not when the sheet is made, so a test can switch the clipboard off
  // between two shares.
  bool clipboard_works = true;
  // Declared after the text engine and the clipboard members it works with: members are built in
  // this order and torn down in reverse.
  ShareSheet sheet{rt::default_theme(), text, [this](const std::string& s) {
                     if (!clipboard_works) return false;
                     clipboard.push_back(s);
                     return true;
                   }};
  std::optional<rt::ShareResult> answer;
};

TEST_F(SheetTest, GesturesEndTheSheetWithTheRightAnswer) {
  using G = std::pair<At, At>;
  struct Case {
    const char* name;
    std::vector<G> gestures;
    bool clipboard_works;
    bool still_open;  // after the gestures
    std::string result, target;
    std::vector<std::string> clipboard;
  };
  const std::vector<Case> cases = {
      {"close button", {{At::close, At::close}}, true, false, "Dismissed", "", {}},
      {"copy then close", {{At::copy, At::copy}, {At::close, At::close}}, true, false, "Shared", "Clipboard", {"Merhaba"}},
      {"tap outside the card", {{At::outside, At::outside}}, true, false, "Dismissed", "", {}},
      {"copy then tap outside",
       {{At::copy, At::copy}, {At::outside, At::outside}},
       true,
       false,
       "Shared",
       "Clipboard",
       {"Merhaba"}},
      {"clipboard refused the text", {{At::copy, At::copy}, {At::close, At::close}}, false, false, "Dismissed", "", {}},
      {"copy pressed, released off it", {{At::copy, At::card}, {At::close, At::close}}, true, false, "Dismissed", "", {}},
      {"tap on the card itself", {{At::card, At::card}}, true, true, "", "", {}},
      {"press outside, release on close", {{At::outside, At::close}}, true, true, "", "", {}},
      {"press on close, release outside", {{At::close, At::outside}}, true, true, "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clipboard.clear();
    clipboard_works = c.clipboard_works;
    answer.reset();
    open(text_share());
    for (auto [down, up] : c.gestures) gesture(down, up);
    deliver();
    EXPECT_EQ(sheet.is_open(), c.still_open);
    EXPECT_EQ(clipboard, c.clipboard);
    if (c.still_open) {
      EXPECT_FALSE(answer);
      sheet.dismiss();
      deliver();
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->result, "Dismissed");
    } else {
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->result, c.result);
      EXPECT_EQ(answer->target, c.target);
    }
  }
}

TEST_F(SheetTest, PictureShareShowsThePictureAndCopiesTheTextWithThePath) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "ritmora_share_test.png").string();
  rt::Framebuffer png(200, 100);
  // Four bytes a pixel, the last being alpha at full. The three colour values differ widely, so
  // swapped channels would fail the check on the composed picture.
  for (std::size_t i = 0; i < png.rgba.size(); i += 4) {
    png.rgba[i] = 230, png.rgba[i + 1] = 20, png.rgba[i + 2] = 40, png.rgba[i + 3] = 255;
  }
  ASSERT_TRUE(rt::write_png(png, path, false));

  open({true, path, "", "Kariyerim", "Bak ne yaptım"});
  ASSERT_TRUE(sheet.has_picture());
  const rt::PixelRect pic = sheet.picture_box();
  // The 200 by 100 picture must keep its shape when it is scaled into the card, so its box is
  // twice as wide as it is high.
  EXPECT_NEAR(pic.w / pic.h, 2.0f, 0.01f);
  EXPECT_GE(pic.x, sheet.card().x);
  EXPECT_LE(pic.x + pic.w, sheet.card().x + sheet.card().w);

  rt::Framebuffer game;
  // All white, so a darker pixel outside the card can only come from the sheet's dimming.
  std::fill(game.rgba.begin(), game.rgba.end(), uint8_t{255});
  rt::Framebuffer out;
  sheet.compose(game, out);
  // The middle of the picture is far from its edges, where scaling could mix in the card's colour;
  // the tolerance of 3 leaves room for rounding.
  const rt::Vec2 c = centre(pic);
  const uint8_t* p = out.pixel(static_cast<int>(c.x), static_cast<int>(c.y));
  EXPECT_NEAR(p[0], 230, 3);
  EXPECT_NEAR(p[1], 20, 3);
  EXPECT_NEAR(p[2], 40, 3);
  // The game behind the card is dimmed, not hidden.
  const uint8_t* behind = out.pixel(5, 5);
  EXPECT_LT(behind[0], 128);
  EXPECT_GT(behind[0], 0);

  // The clipboard must hold the message alone; the picture's path does not go with it.
  gesture(At::copy, At::copy);
  EXPECT_EQ(clipboard, (std::vector<std::string>{"Bak ne yaptım"}));
  std::filesystem::remove(path);
}

TEST_F(SheetTest, UnreadablePictureStillOpensWithAHeading) {
  open({true, "/nonexistent/ritmora.png", "", "Konu", "Metin"});
  EXPECT_TRUE(sheet.is_open());
  EXPECT_FALSE(sheet.has_picture());
  gesture(At::copy, At::copy);
  EXPECT_EQ(clipboard, (std::vector<std::string>{"Metin"}));
}

// The picture lies in the player's cache folder, whose path names the account: the copied text
// holds the message (or the subject when there is none) and never that path.
TEST_F(SheetTest, CopiedTextNamesNoFolderOfThePlayer) {
  const std::string path = "/home/ayse.yilmaz/.cache/ritmora/paylasim.png";
  struct Case {
    const char* text;
    const char* copied;
  } cases[] = {{"Albümüm çıktı!", "Albümüm çıktı!"}, {"", "Konu"}};
  for (const Case& c : cases) {
    clipboard.clear();
    // A copy leaves the sheet open, so the second case opens its share over the first one.
    open({true, path, "", "Konu", c.text});
    gesture(At::copy, At::copy);
    ASSERT_EQ(clipboard.size(), 1u) << c.text;
    EXPECT_EQ(clipboard[0], c.copied);
    EXPECT_EQ(clipboard[0].find("ayse.yilmaz"), std::string::npos);
    // Wider than the check above: not even a piece of a path may get through, whatever folder it
    // names.
    EXPECT_EQ(clipboard[0].find('/'), std::string::npos);
  }
}

TEST_F(SheetTest, LongTextKeepsTheCardAndItsButtonsOnTheScreen) {
  std::string longer;
  // 28 characters 300 times over make 8400, more than the card has room for.
  for (int i = 0; i < 300; ++i) longer += "Çok uzun bir paylaşım metni ";
  open({false, {}, "Başlık", "Konu", longer});
  const rt::PixelRect card = sheet.card();
  EXPECT_GE(card.y, 0);
  EXPECT_LE(card.y + card.h, rt::kDesignHeight);
  for (rt::PixelRect b : {sheet.copy_button(), sheet.close_button()}) {
    EXPECT_GE(b.y, card.y);
    EXPECT_LE(b.y + b.h, card.y + card.h);
  }
  gesture(At::copy, At::copy);
  ASSERT_EQ(clipboard.size(), 1u);
  EXPECT_EQ(clipboard[0], longer);  // the whole text, not the part that fitted
}

// The host on the test bench: the game's own scene and presenter.
class HostTest : public ::testing::Test {
 protected:
  // The scenes are registered before one is loaded by name, and the host is made last, when the
  // app it is given has its presenter and a scene.
  HostTest() {
    app.set_presenter(presenter.get());
    register_scenes(app);
    app.load_scene_now("testbed");
    host = std::make_unique<GameHost>(app, device, sheet);
  }
  // A controller's value is a pointer to an int or a bool, and a bool is read as 1 or 0. The name
  // must be one the controller has; a value of another kind makes std::get throw.
  int32_t bench(const char* name) {
    const rt::ValueRef* v = app.find_controller("sayac")->value(name);
    if (auto* i = std::get_if<int32_t*>(v)) return **i;
    return *std::get<bool*>(*v) ? 1 : 0;
  }
  // A frame follows the press and another the release, so the game meets them as two moments and
  // has handled the click when this returns.
  void tap(rt::Vec2 p) {
    host->pointer_down(p);
    host->frame(dt);
    host->pointer_up(p);
    host->frame(dt);
  }
  // The call only asks for the share; the frame after it opens the sheet. A failed ASSERT here
  // ends this helper, not the test that called it.
  void share() {
    ASSERT_TRUE(app.find_controller("sayac")->call("paylas"));
    host->frame(dt);
    ASSERT_TRUE(host->sheet_open());
  }

  static constexpr float dt = 1.0f / 60.0f;
  // The game's counter button, in design pixels. With the sheet open the same point lies outside
  // the card, so a tap there shows which of the two received it.
  static constexpr rt::Vec2 artir{270, 155};
  rt::RecordingLog log;
  rt::ScriptedRandom random{3};
  rt::RecordingAudio audio;
  // The fixed probe keeps the tests from depending on the machine's network.
  DesktopDevice device{"/tmp", [] { return true; }};
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
  // Works with the store and the services declared above it, which therefore have to outlive it.
  rt::App app{*store, rt::Services{&random, &audio, &device, &log}};
  std::unique_ptr<rt::Presenter> presenter = make_presenter();
  rt::TextEngine text;
  std::vector<std::string> clipboard;
  ShareSheet sheet{rt::default_theme(), text, [this](const std::string& s) {
                     clipboard.push_back(s);
                     return true;
                   }};
  // The last member is destroyed first, while the app, device and sheet it was given still exist.
  std::unique_ptr<GameHost> host;
};

TEST_F(HostTest, HandsOutAFrameOnlyWhenThePictureChanged) {
  // The first frame counts as changed because none was handed out before it.
  EXPECT_NE(host->frame(dt), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(host->frame(dt), nullptr) << "idle frame " << i;

  host->pointer_down(artir);
  EXPECT_NE(host->frame(dt), nullptr);  // the button looks pressed
  host->pointer_up(artir);
  EXPECT_NE(host->frame(dt), nullptr);
  // Either result will do here; the frame lets the picture settle, so that the one after the count
  // is checked must be null.
  host->frame(dt);
  EXPECT_EQ(bench("count"), 1);
  EXPECT_EQ(host->frame(dt), nullptr);

  // Nothing has moved, so only the invalidate can bring a frame out. With no sheet up it is the
  // app's own buffer and not a composed one.
  host->invalidate();
  EXPECT_EQ(host->frame(dt), &app.framebuffer());
}

TEST_F(HostTest, SheetTakesTheFocusAndEveryInputUntilItCloses) {
  host->frame(dt);
  share();
  EXPECT_FALSE(app.has_focus());
  EXPECT_EQ(bench("focus"), 0);  // the game's own hook heard it

  // A tap on the game's button lands outside the card: it closes the sheet and presses nothing.
  tap(artir);
  EXPECT_FALSE(host->sheet_open());
  EXPECT_EQ(bench("count"), 0);
  EXPECT_TRUE(app.has_focus());
  EXPECT_EQ(bench("focus"), 1);
  EXPECT_TRUE(log.contains("share ended: Dismissed"));

  share();
  // Typing while the sheet is open changes nothing in how the share ends: the text is still copied
  // once and the answer is Shared.
  host->text_typed("x");
  host->backspace();
  tap(centre(sheet.copy_button()));
  tap(centre(sheet.close_button()));
  EXPECT_TRUE(log.contains("share ended: Shared"));
  EXPECT_EQ(clipboard, (std::vector<std::string>{"Merhaba"}));

  // Closed, the game has the pointer back.
  tap(artir);
  EXPECT_EQ(bench("count"), 1);
}

// The game's focus needs two things at once, the window in front and no sheet open. The first half
// brings the window back before the sheet closes, the second half after it, and each time the
// focus returns with the later of the two.
TEST_F(HostTest, WindowFocusBehindTheSheet) {
  host->frame(dt);
  share();
  host->window_focus(false);
  host->window_focus(true);
  EXPECT_FALSE(app.has_focus());  // still behind the sheet
  host->escape();
  EXPECT_TRUE(app.has_focus());
  EXPECT_TRUE(log.contains("share ended: Dismissed"));

  share();
  host->window_focus(false);
  host->escape();
  EXPECT_FALSE(app.has_focus());  // the window is still in the background
  host->window_focus(true);
  EXPECT_TRUE(app.has_focus());
}

TEST_F(HostTest, SheetSpeaksTheLanguageTheGameIsSetTo) {
  struct Case {
    std::optional<int32_t> dil;
    const char* copy;
  };
  for (const Case& c : {Case{1, "Panoya kopyala"}, Case{std::nullopt, "Copy"}, Case{2, "Copy"}, Case{0, "Copy"}}) {
    if (c.dil)
      store->set_int("dil", *c.dil);
    else
      store->remove("dil");
    share();
    EXPECT_EQ(sheet.words().copy, c.copy) << (c.dil ? *c.dil : -1);
    host->escape();
  }
}

TEST_F(HostTest, OpenSheetIsDrawnOverTheGameAndRedrawnOnlyWhenItChanges) {
  // A copy, since the pointer leads to a buffer that later frames can draw over.
  const rt::Framebuffer game = *host->frame(dt);
  // Called directly and not through share(), whose own frame would use up the changed picture and
  // leave null for the next line.
  ASSERT_TRUE(app.find_controller("sayac")->call("paylas"));
  const rt::Framebuffer* over = host->frame(dt);
  ASSERT_NE(over, nullptr);
  ASSERT_NE(over, &app.framebuffer());
  const uint8_t* before = game.pixel(5, 5);
  const uint8_t* after = over->pixel(5, 5);
  EXPECT_LT(after[0] + after[1] + after[2], before[0] + before[1] + before[2]);

  EXPECT_EQ(host->frame(dt), nullptr);
  host->pointer_down(centre(sheet.copy_button()));
  EXPECT_NE(host->frame(dt), nullptr);  // the pressed button
  host->escape();
  EXPECT_EQ(host->frame(dt), &app.framebuffer());
}

// The game must drop the press it had begun without counting it as a click. The release goes to
// the sheet, so a press kept by the game would leave its button held down.
TEST_F(HostTest, PressOnTheGameIsLetGoWhenTheSheetOpens) {
  host->frame(dt);
  host->pointer_down(artir);
  ASSERT_TRUE(app.find_controller("sayac")->call("paylas"));
  host->frame(dt);
  ASSERT_TRUE(host->sheet_open());
  host->frame(dt);
  EXPECT_EQ(app.pressed_object(), nullptr);
  host->pointer_up(artir);  // the finger lifts: the sheet began no press, so it stays
  host->frame(dt);
  EXPECT_TRUE(host->sheet_open());
  EXPECT_EQ(bench("count"), 0);
}

// Mean difference in a channel between a frame and one of twice its size shrunk by 2x2 averaging.
double shrunk_difference(const rt::Framebuffer& one, const rt::Framebuffer& two) {
  long long sum = 0;
  for (int y = 0; y < one.height; ++y) {
    for (int x = 0; x < one.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int s = two.pixel(2 * x, 2 * y)[c] + two.pixel(2 * x + 1, 2 * y)[c] + two.pixel(2 * x, 2 * y + 1)[c] +
                      two.pixel(2 * x + 1, 2 * y + 1)[c];
        sum += std::abs((s + 2) / 4 - one.pixel(x, y)[c]);
      }
    }
  }
  return static_cast<double>(sum) / (3.0 * one.width * one.height);
}

// On a HiDPI window (540 x 960 points, 1920 pixels tall) the game draws at 2x and the picture goes
// out 1:1; a click lands on the same button as at design size, and the share sheet is drawn over
// the 2x frame at its own place and size.
TEST_F(HostTest, AtTwiceTheSizeClicksAndTheSheetLandWhereTheyDoAtDesignSize) {
  auto* drawing = dynamic_cast<rt::Renderer*>(presenter.get());
  ASSERT_NE(drawing, nullptr);
  const int scale = frame_scale_for(540, 960, 1080, 1920);
  ASSERT_EQ(scale, 2);
  drawing->set_scale(scale);
  const Letterbox box = fit_letterbox(1080, 1920, rt::kDesignWidth, rt::kDesignHeight, scale);
  EXPECT_EQ(box.w, 1080);
  EXPECT_EQ(box.h, 1920);
  EXPECT_TRUE(box.nearest);
  EXPECT_FLOAT_EQ(box.scale, 1);

  const rt::Framebuffer* first = host->frame(dt);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->width, 2 * rt::kDesignWidth);
  // The pixel under the "Artır" button in the window, two window pixels a design pixel.
  const rt::Vec2 clicked = output_to_design(box, artir.x * 2, artir.y * 2);
  EXPECT_NEAR(clicked.x, artir.x, 1e-3);
  EXPECT_NEAR(clicked.y, artir.y, 1e-3);
  tap(clicked);
  EXPECT_EQ(bench("count"), 1);

  share();
  const rt::Framebuffer* over = host->frame(dt);
  if (!over) {
    host->invalidate();
    over = host->frame(dt);
  }
  ASSERT_NE(over, nullptr);
  ASSERT_EQ(over->width, 2 * rt::kDesignWidth);
  // The same sheet over the same game at design size.
  auto one = make_presenter();
  one->present(app);
  rt::Framebuffer small;
  sheet.compose(one->frame(), small);
  // Seen: 0.49; the sheet drawn at design size into the 2x frame gives 11.
  EXPECT_LT(shrunk_difference(small, *over), 2.5);
  // Its buttons take clicks where they are drawn.
  const rt::Vec2 close = centre(sheet.close_button());
  tap(output_to_design(box, close.x * 2, close.y * 2));
  EXPECT_FALSE(host->sheet_open());
}

}  // namespace
}  // namespace ritmora::desktop
