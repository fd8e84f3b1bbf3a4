// Sharing: the screenshot share (file, size, no alpha, overwrite, the sheet and its log line),
// the text share's guard while a share is under way, and the portrait recorder.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "build_config.h"
#include "game/core/surec.h"
#include "game/platform/ShareButton1.h"
#include "game/platform/resimkayit.h"
#include "game/platform/sharebutton.h"
#include "runtime/app/app.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Draws each frame in one flat colour that changes with the frame, so a file tells which frame
// it was taken from. Its alpha is not opaque: the RGB file must drop it.
class FlatPresenter : public rt::Presenter {
 public:
  void present(rt::App& app) override {
    const uint8_t shade = shade_of(app.frame_count());
    // Four bytes a pixel, the same values in each, so checking the first and the last pixel of a
    // saved picture is enough to tell its frame.
    for (std::size_t i = 0; i < fb_.rgba.size(); i += 4) {
      fb_.rgba[i] = shade;
      fb_.rgba[i + 1] = 40;
      fb_.rgba[i + 2] = 200;
      fb_.rgba[i + 3] = 128;
    }
  }
  const rt::Framebuffer& frame() const override { return fb_; }
  // The cast wraps at 256: frame 36 gives 255 and frame 37 gives 262, kept as 6. Since 7 is odd, a
  // shade comes back only after 256 frames, so frames close together never share one.
  static uint8_t shade_of(uint64_t frame) { return static_cast<uint8_t>(frame * 7 + 3); }

 private:
  // Only present() writes here and it never resizes, so the 540 by 960 the screenshot test expects
  // is the size a Framebuffer starts with.
  rt::Framebuffer fb_;
};

void share_scene(rt::Scene& scene) {
  rt::Object& panel = scene.root().add("paylas");
  panel.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  rt::Object& shot = panel.add("resimpaylas");
  // Covers x 20 to 220 and y 20 to 80, with the fixture's tap at (120, 50) in its middle. Move one
  // and the other must follow.
  shot.place({20, 20, 200, 60});
  auto& share = shot.add_controller<ritmora::ShareButton1>();
  shot.add_button("Paylaş").actions = {rt::Action::call(&share, "ClickShareButton")};
  rt::Object& text = panel.add("metinpaylas");
  // No action is given to this button; its controller adds one when it starts, which takes a
  // frame.
  text.place({20, 100, 200, 60}).add_button("Öner");
  text.add_controller<ritmora::sharebutton>();
}

// Has no share controller, so a share still open when this scene loads has lost the screen that
// began it.
void other_scene(rt::Scene& scene) { scene.root().add("bos").place({0, 0, 540, 960}).add_panel(); }

class Share : public ::testing::Test {
 protected:
  // cache is declared before device, so its path is ready when the device is built with it.
  Share() : device(cache.string()) {
    app.set_presenter(&presenter);
    app.register_scene("paylas", share_scene);
    app.register_scene("baska", other_scene);
    app.load_scene_now("paylas");
    frames(1);  // the text share hooks its button when it starts
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) app.frame(1.0f / 60.0f);
  }
  // Dereferences the lookup unchecked: the path must exist in the scene loaded at that moment.
  rt::Object& at(std::string_view path) { return *app.find_path(path); }
  fs::path image() const { return cache / "shared img.png"; }
  // Presses the screenshot button during the next frame, as a finger would, and runs it.
  uint64_t press_share_in_next_frame() {
    app.pointer_down(120, 50);
    app.pointer_up(120, 50);
    frames(1);
    // Read after the frame has run, this is the same count the presenter drew with, so shade_of()
    // of the result is the colour the file must hold.
    return app.frame_count();
  }

  // Members are built in this order and destroyed in reverse. The app comes last because it holds
  // references to the store and the services, which must exist before it and outlive it.
  testing_support::TempFolder folder{"share"};
  fs::path cache = folder.path();
  rt::RecordingLog log;
  rt::ScriptedRandom random{3};
  rt::RecordingAudio audio;
  rt::RecordingDevice device;
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
  FlatPresenter presenter;
  rt::App app{*store, rt::Services{&random, &audio, &device, &log}};
};

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PNG header's colour type: 2 is RGB, 6 is RGBA.
int png_colour_type(const fs::path& p) {
  std::vector<unsigned char> b = bytes_of(p);
  // Byte 25 follows the 8 byte signature, the chunk's length and type (4 each), width and height
  // (4 each) and the bit depth (1). A shorter or absent file gives -1, which matches no colour
  // type.
  return b.size() > 25 ? b[25] : -1;
}

struct Loaded {
  int w = 0, h = 0, channels = 0;
  std::vector<unsigned char> rgb;
};

Loaded load(const fs::path& p) {
  Loaded out;
  // The final 0 asks for the channels the file really has; a fixed count would convert the pixels
  // and hide a stored alpha.
  unsigned char* data = stbi_load(p.string().c_str(), &out.w, &out.h, &out.channels, 0);
  if (data) {
    // Copied before stb's buffer is freed. For a full screenshot this is 540 * 960 * 3 = 1555200
    // bytes.
    out.rgb.assign(data, data + static_cast<std::size_t>(out.w) * out.h * out.channels);
    stbi_image_free(data);
  }
  return out;
}

TEST_F(Share, ScreenshotIsTheDrawnFrameAsRgbInTheCacheFolder) {
  const uint64_t pressed_in = press_share_in_next_frame();
  ASSERT_TRUE(fs::exists(image()));
  EXPECT_EQ(png_colour_type(image()), 2);
  Loaded img = load(image());
  EXPECT_EQ(img.w, 540);
  EXPECT_EQ(img.h, 960);
  EXPECT_EQ(img.w, app.framebuffer().width);
  EXPECT_EQ(img.h, app.framebuffer().height);
  ASSERT_EQ(img.channels, 3);
  // The frame of the press, drawn before the picture was taken, not the one before it.
  EXPECT_EQ(img.rgb[0], FlatPresenter::shade_of(pressed_in));
  EXPECT_EQ(img.rgb[1], 40);
  EXPECT_EQ(img.rgb[2], 200);
  // Start of the bottom right pixel, three bytes from the end; with the first pixel it shows that
  // one frame fills the whole picture.
  const std::size_t last = img.rgb.size() - 3;
  EXPECT_EQ(img.rgb[last], FlatPresenter::shade_of(pressed_in));
}

TEST_F(Share, TheSheetGetsTheFileSubjectAndMessage) {
  store->set_int("dil", 1);
  press_share_in_next_frame();
  ASSERT_EQ(device.shares().size(), 1u);
  const rt::ShareRequest& r = device.shares()[0];
  EXPECT_TRUE(r.with_file);
  EXPECT_EQ(fs::path(r.file_path), image());
  EXPECT_EQ(r.subject, "Ritmora");
  EXPECT_EQ(r.text, std::string("Ritmora harika gidiyor :D \n Hemen sen de oyuna katıl !\n  ") +
                        ritmora::config::store_page_url);
  EXPECT_TRUE(device.share_open());
}

TEST_F(Share, NothingIsTakenBeforeTheFrameHasBeenDrawn) {
  // Called outside a frame, the share waits for the next drawn frame.
  app.find_controller("ShareButton1")->call("ClickShareButton");
  // The call alone must leave neither a file nor an open sheet; both appear with the single frame
  // run below.
  EXPECT_FALSE(fs::exists(image()));
  EXPECT_TRUE(device.shares().empty());
  frames(1);
  EXPECT_TRUE(fs::exists(image()));
  EXPECT_EQ(device.shares().size(), 1u);
  EXPECT_EQ(load(image()).rgb[0], FlatPresenter::shade_of(app.frame_count()));
}

TEST_F(Share, ASecondShareReplacesTheFirstFile) {
  const uint64_t first = press_share_in_next_frame();
  ASSERT_TRUE(device.finish_share({"Shared", "Clipboard"}));
  // Puts the second press four frames after the first, 28 shades away.
  frames(3);
  const uint64_t second = press_share_in_next_frame();
  // With equal shades the last colour check could not tell the new picture from the old one.
  ASSERT_NE(FlatPresenter::shade_of(first), FlatPresenter::shade_of(second));
  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(cache)) files.push_back(e.path());
  // A single file means the second picture took over the name, with no numbered copy or temporary
  // file left beside it.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename(), "shared img.png");
  EXPECT_EQ(load(image()).rgb[0], FlatPresenter::shade_of(second));
  EXPECT_EQ(device.shares().size(), 2u);
}

TEST_F(Share, TheResultIsLogged) {
  press_share_in_next_frame();
  ASSERT_TRUE(device.finish_share({"Shared", "Clipboard"}));
  EXPECT_TRUE(log.contains("Share result: Shared, selected app: Clipboard"));
  press_share_in_next_frame();
  ASSERT_TRUE(device.finish_share({"Dismissed", ""}));
  ASSERT_FALSE(log.lines().empty());
  // The app name is empty here, so the line ends in the space after the colon.
  EXPECT_EQ(log.lines().back().text, "Share result: Dismissed, selected app: ");
}

TEST_F(Share, TheResultIsLoggedEvenAfterTheScreenHasGone) {
  press_share_in_next_frame();
  // The result arrives when the button and its controller are gone, so logging it must not depend
  // on either.
  app.load_scene_now("baska");
  frames(1);
  ASSERT_TRUE(device.finish_share({"Shared", "Mesajlar"}));
  EXPECT_TRUE(log.contains("Share result: Shared, selected app: Mesajlar"));
}

// ---- text share

TEST_F(Share, TheEnglishMessageIsInEnglish) {
  store->set_int("dil", 2);
  press_share_in_next_frame();
  ASSERT_EQ(device.shares().size(), 1u);
  EXPECT_EQ(device.shares()[0].text,
            std::string("Ritmora is going great :D \n Come and play it too!\n  ") + ritmora::config::store_page_url);
  ASSERT_TRUE(device.finish_share({"Shared", "Clipboard"}));
  frames(3);
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  ASSERT_EQ(device.shares().size(), 2u);
  const rt::ShareRequest& r = device.shares()[1];
  EXPECT_EQ(r.title, "Share the Game");
  EXPECT_EQ(r.subject, "Turkish Rap Needs Your Help!");
  EXPECT_EQ(r.text, std::string("Create your own rapper and join the game. You can download it here: \nCheers\n\n") +
                        ritmora::config::store_page_url);
}

TEST_F(Share, TextShareSendsTheRecommendation) {
  store->set_int("dil", 1);
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  ASSERT_EQ(device.shares().size(), 1u);
  const rt::ShareRequest& r = device.shares()[0];
  EXPECT_FALSE(r.with_file);
  EXPECT_EQ(r.title, "Oyunu Paylaş");
  EXPECT_EQ(r.subject, "Türkçe Rap'in senin Yardımına İhtiyacı Var!");
  EXPECT_EQ(r.text, std::string("Kendi rapçini oluşturup oyuna dahil olmalısın. Oyunu burdan indirebilirsin.. \n"
                                "Cheers\n\n") +
                        ritmora::config::store_page_url);
}

void wired_text_share_scene(rt::Scene& scene) {
  rt::Object& page = scene.root().add("sayfa");
  page.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  // Hidden from the start, so the controller has had no frame of its own when the test opens the
  // page and presses.
  page.hide();
  rt::Object& b = page.add("shareButton");
  b.place({20, 100, 200, 60});
  auto& ctl = b.add_controller<ritmora::sharebutton>();
  // The controller is added before the button so that the action can point to it.
  b.add_button("Öner").actions = {rt::Action::call(&ctl, "ShareText")};
}

TEST_F(Share, TextShareWiredByTheSceneWorksAtOnceAndSharesOncePerPress) {
  app.register_scene("metin", wired_text_share_scene);
  app.load_scene_now("metin");
  frames(1);
  // Opened and pressed before the page's first frame.
  at("sayfa").show();
  ASSERT_TRUE(app.press(at("sayfa/shareButton")));
  EXPECT_EQ(device.shares().size(), 1u);
  frames(2);  // the share ends: the focus never left
  ASSERT_TRUE(app.press(at("sayfa/shareButton")));
  EXPECT_EQ(device.shares().size(), 2u);
  // Still one action after the controller has started: if it hooked itself on top of the scene's
  // wiring, one press would share twice.
  const std::size_t actions = at("sayfa/shareButton").button->actions.size();
  EXPECT_EQ(actions, 1u);
}

TEST_F(Share, TextShareIgnoresPressesUntilTheFocusComesBack) {
  auto& ctl = *at("paylas/metinpaylas").get<ritmora::sharebutton>();
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  EXPECT_TRUE(ctl.isProcessing);
  app.set_focus(false);  // the chooser covers the game
  frames(2);
  // The press itself still succeeds; it is the controller that drops it while isProcessing is set.
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  EXPECT_EQ(device.shares().size(), 1u);
  EXPECT_TRUE(ctl.isProcessing);
  // Time alone does not end the share, however many frames pass without focus.
  frames(5);
  EXPECT_TRUE(ctl.isProcessing);

  app.set_focus(true);
  // The focus flag changes inside set_focus(), but isProcessing is cleared only by the next frame.
  EXPECT_TRUE(ctl.isFocus);
  frames(1);
  EXPECT_FALSE(ctl.isProcessing);
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  EXPECT_EQ(device.shares().size(), 2u);
}

TEST_F(Share, TextShareEndsWhenTheFocusComesBackWhileItsScreenIsHidden) {
  auto& ctl = *at("paylas/metinpaylas").get<ritmora::sharebutton>();
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  app.set_focus(false);
  frames(1);
  at("paylas").hide();
  frames(1);
  app.set_focus(true);  // does not reach the hidden screen
  frames(2);
  at("paylas").show();
  frames(2);
  // The controller missed the focus change, so it has to end the share once it is shown again;
  // otherwise the button would stay dead.
  EXPECT_FALSE(ctl.isProcessing);
  ASSERT_TRUE(app.press(at("paylas/metinpaylas")));
  EXPECT_EQ(device.shares().size(), 2u);
}

// ---- portrait recorder

void creation_scene(rt::Scene& scene) {
  rt::Object& panel = scene.root().add("karakterkurulum");
  panel.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  panel.add_controller<ritmora::resimkayit>();
}

TEST_F(Share, PortraitRecorderStoresThePictureShownOnTheCreationScreen) {
  app.register_scene("kurulum", creation_scene);
  app.load_scene_now("kurulum");
  ritmora::surec(app).picNum = 7;
  frames(1);
  EXPECT_EQ(store->get_int("resim"), 7);
  // A second value shows that the recorder keeps following picNum and does not store it just once
  // at the start.
  ritmora::surec(app).picNum = 12;
  frames(1);
  EXPECT_EQ(store->get_int("resim"), 12);
  // Hidden, it writes no more.
  at("karakterkurulum").hide();
  ritmora::surec(app).picNum = 3;
  frames(2);
  // picNum is 3 by now, yet the store keeps the last picture recorded while the panel was shown.
  EXPECT_EQ(store->get_int("resim"), 12);
}

}  // namespace
