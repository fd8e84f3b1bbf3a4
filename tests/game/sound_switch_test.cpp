// The sound and music switches: defaults at the first start, what a change applies and stores,
// the icon, and the state after a restart (a new App on the same store).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "game/platform/SoundManager.h"
#include "runtime/app/app.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"

namespace {

// A switch as the settings show it: a row holding the icon "Button" and the slider that carries
// the controller.
template <class Switch>
void add_switch(rt::Object& parent, const char* row_name, float y, bool with_icon = true, bool wired = true) {
  // Order matters in this builder: the slider exists before the controller beside it, and the
  // icon's action is set last because it needs that controller.
  rt::Object& row = parent.add(row_name);
  row.place({20, y, 500, 60});
  if (with_icon) {
    rt::Object& icon = row.add("Button");
    icon.place({20, y, 60, 60}).add_toggle("icon_on", "icon_off");
    icon.add_button().style = rt::ButtonStyle::icon;
  }
  rt::Object& s = row.add("Slider");
  s.place({100, y + 10, 200, 40});
  rt::Slider& slider = s.add_slider();
  slider.min = 0;
  slider.max = 1;
  // Whole numbers between 0 and 1 leave the slider two positions, so 0.3 ends at 0 and 0.8 at 1.
  slider.whole_numbers = true;
  // The slider is set to 1 before it gets an on_change action, so building the row does not run
  // the switch. It also means that a slider found at 0 after a restart was put there from the
  // store.
  slider.set_value(1);
  auto& ctl = s.add_controller<Switch>();
  // The method is called by its name as text, so a rename in either controller has to be repeated
  // here. Every type other than SoundManager gets SwitchMusic.
  const char* op = std::is_same_v<Switch, ritmora::SoundManager> ? "SwitchSound" : "SwitchMusic";
  if (wired) slider.on_change = {rt::Action::call(&ctl, op)};
  if (with_icon) row.child("Button")->button->actions = {rt::Action::call(s.get<Switch>(), "cevir")};
}

void settings_scene(rt::Scene& scene) {
  rt::Object& root = scene.root();
  add_switch<ritmora::SoundManager>(root, "SoundButton", 100);
  add_switch<ritmora::MusicManager>(root, "MusicButton", 200);
}

// Only the sound row is built here, so the music() and icon helpers of Oturum cannot be used with
// this scene.
void settings_without_icons(rt::Scene& scene) {
  add_switch<ritmora::SoundManager>(scene.root(), "SoundButton", 100, false);
}

// The switches hook their sliders themselves when the scene leaves them unwired.
void unwired_settings_scene(rt::Scene& scene) {
  add_switch<ritmora::SoundManager>(scene.root(), "SoundButton", 100, true, false);
  add_switch<ritmora::MusicManager>(scene.root(), "MusicButton", 200, true, false);
}

// The switches on a screen that is not shown, and the launch-time applier beside them.
void hidden_settings_scene(rt::Scene& scene) {
  rt::Object& more = scene.root().add("dahasekme");
  more.hide();
  add_switch<ritmora::SoundManager>(more, "SoundButton", 100);
  add_switch<ritmora::MusicManager>(more, "MusicButton", 200);
  // The applier hangs on the root and not under dahasekme, so hiding that screen does not hide it.
  scene.root().add("SesAyarlari").add_controller<ritmora::sesAyarlari>();
}

// One run of the application on a store that outlives it.
struct Oturum {
  explicit Oturum(rt::PrefStore& store, void (*build)(rt::Scene&) = settings_scene) : app(store, services()) {
    // The scene is registered before it is loaded by name. No frame runs here, which lets a test
    // change things between the build and the first frame.
    app.register_scene("ayarlar", build);
    app.load_scene_now("ayarlar");
  }
  rt::Services services() { return rt::Services{&random, &audio, &device, &log}; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app.frame(1.0f / 60.0f);
  }
  // The result is dereferenced unchecked, so the path must exist in the scene the test built.
  rt::Object& at(std::string_view p) { return *app.find_path(p); }
  // The sliders are found through their controllers, so this works wherever the row hangs. The
  // icon helpers below use paths from the root, which is why the tests on the hidden screen spell
  // out the longer path.
  rt::Slider& sound() { return *app.find_controller("SoundManager")->object().slider; }
  rt::Slider& music() { return *app.find_controller("MusicManager")->object().slider; }
  bool sound_icon_on() { return at("SoundButton/Button").toggle->on; }
  bool music_icon_on() { return at("MusicButton/Button").toggle->on; }

  // These four must stay declared above app. Members are built in order and destroyed in reverse,
  // and services() hands their addresses to the App, so they have to exist before it and outlast
  // it.
  rt::RecordingLog log;
  rt::ScriptedRandom random{5};
  rt::RecordingAudio audio;
  rt::RecordingDevice device{"/tmp"};
  rt::App app;
};

// Each test gets a fresh store. It belongs to the fixture and not to a run, so a second Oturum in
// the same test sees what the first one wrote, as after a restart.
class SoundSwitch : public ::testing::Test {
 protected:
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
};

TEST_F(SoundSwitch, FirstStartWritesBothSwitchesOn) {
  Oturum run(*store);
  ASSERT_TRUE(run.app.scene().problems().empty());
  run.frames(1);
  // A missing key reads as -1 here, so the check passes only if the first start really wrote the
  // 1.
  EXPECT_EQ(store->find("sound_on") ? store->get_int("sound_on") : -1, 1);
  EXPECT_EQ(store->find("music_on") ? store->get_int("music_on") : -1, 1);
  EXPECT_EQ(run.sound().value(), 1.0f);
  EXPECT_EQ(run.audio.global_volume(), 1.0f);
  EXPECT_TRUE(run.sound_icon_on());
  EXPECT_TRUE(run.music_icon_on());
}

TEST_F(SoundSwitch, SlidingToZeroSilencesAndIsRememberedAcrossARestart) {
  {
    Oturum run(*store);
    run.frames(1);
    run.sound().set_value(0);
    // No frame runs between the move and these checks: the store, the volume and the icon all have
    // to follow at once.
    EXPECT_EQ(store->get_int("sound_on"), 0);
    EXPECT_EQ(run.audio.global_volume(), 0.0f);
    EXPECT_FALSE(run.sound_icon_on());
    // The music player is not the sound switch's business.
    EXPECT_EQ(run.audio.player_volume("BackgroundMusic"), 1.0f);
    run.frames(1);
    run.app.shutdown();
  }
  Oturum again(*store);
  again.frames(1);
  // The scene builds its slider at 1, so the 0 can only have come from the stored switch.
  EXPECT_EQ(again.sound().value(), 0.0f);
  EXPECT_EQ(again.audio.global_volume(), 0.0f);
  EXPECT_FALSE(again.sound_icon_on());
  EXPECT_EQ(store->get_int("sound_on"), 0);

  // And back on.
  again.sound().set_value(1);
  EXPECT_EQ(again.audio.global_volume(), 1.0f);
  EXPECT_EQ(store->get_int("sound_on"), 1);
  EXPECT_TRUE(again.sound_icon_on());
}

TEST_F(SoundSwitch, TheSliderHasTwoPositions) {
  Oturum run(*store);
  run.frames(1);
  run.sound().set_value(0.3f);
  EXPECT_EQ(run.sound().value(), 0.0f);
  EXPECT_EQ(store->get_int("sound_on"), 0);
  run.sound().set_value(0.8f);
  EXPECT_EQ(run.sound().value(), 1.0f);
  EXPECT_EQ(store->get_int("sound_on"), 1);
}

TEST_F(SoundSwitch, PressingTheIconFlipsTheSwitch) {
  Oturum run(*store);
  run.frames(1);
  // The icon does not touch the volume on its own in this check: the slider must move with it,
  // from 1 to 0 on this press and back to 1 on the next.
  ASSERT_TRUE(run.app.press(run.at("SoundButton/Button")));
  EXPECT_EQ(run.sound().value(), 0.0f);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
  EXPECT_FALSE(run.sound_icon_on());
  ASSERT_TRUE(run.app.press(run.at("SoundButton/Button")));
  EXPECT_EQ(run.sound().value(), 1.0f);
  EXPECT_TRUE(run.sound_icon_on());
  EXPECT_EQ(store->get_int("sound_on"), 1);
}

TEST_F(SoundSwitch, MusicSwitchSetsOnlyTheBackgroundMusicPlayer) {
  Oturum run(*store);
  run.frames(1);
  run.music().set_value(0);
  // The music switch works on one named player, so the global volume stays at 1 and the sound
  // switch keeps its own key and icon.
  EXPECT_EQ(run.audio.player_volume("BackgroundMusic"), 0.0f);
  EXPECT_EQ(run.audio.global_volume(), 1.0f);
  EXPECT_EQ(run.audio.player_volume(""), 1.0f);
  EXPECT_EQ(store->get_int("music_on"), 0);
  EXPECT_EQ(store->get_int("sound_on"), 1);
  EXPECT_FALSE(run.music_icon_on());
  EXPECT_TRUE(run.sound_icon_on());
  run.app.shutdown();

  Oturum again(*store);
  again.frames(1);
  EXPECT_EQ(again.music().value(), 0.0f);
  EXPECT_EQ(again.audio.player_volume("BackgroundMusic"), 0.0f);
  EXPECT_EQ(again.audio.global_volume(), 1.0f);
  EXPECT_FALSE(again.music_icon_on());
}

TEST_F(SoundSwitch, AMissingIconIsTolerated) {
  Oturum run(*store, settings_without_icons);
  run.frames(1);
  run.sound().set_value(0);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
  EXPECT_EQ(store->get_int("sound_on"), 0);
}

TEST_F(SoundSwitch, StoredSwitchesHoldAtLaunchBeforeTheSettingsAreOpened) {
  // Both switches are stored as off before the App exists, while the sliders are built at 1.
  store->set_int("sound_on", 0);
  store->set_int("music_on", 0);
  Oturum run(*store, hidden_settings_scene);
  run.frames(1);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
  EXPECT_EQ(run.audio.player_volume("BackgroundMusic"), 0.0f);
  // Opening the settings then shows both switches off.
  run.at("dahasekme").show();
  // The switches need a frame after their screen is shown to take over the stored values and turn
  // their sliders and icons off.
  run.frames(1);
  EXPECT_EQ(run.sound().value(), 0.0f);
  EXPECT_EQ(run.music().value(), 0.0f);
  EXPECT_FALSE(run.app.find_path("dahasekme/SoundButton/Button")->toggle->on);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
}

TEST_F(SoundSwitch, LaunchApplierWritesTheDefaultsOnAFreshStoreAndKeepsSoundOn) {
  Oturum run(*store, hidden_settings_scene);
  // Starting from 0.5 makes the 1 below proof that the launch set the volume, and not just the
  // value it began with.
  run.audio.set_global_volume(0.5f);
  run.frames(1);
  EXPECT_EQ(store->find("sound_on") ? store->get_int("sound_on") : -1, 1);
  EXPECT_EQ(store->find("music_on") ? store->get_int("music_on") : -1, 1);
  EXPECT_EQ(run.audio.global_volume(), 1.0f);
  EXPECT_EQ(run.audio.player_volume("BackgroundMusic"), 1.0f);
}

TEST_F(SoundSwitch, UnwiredSlidersAreHookedAtStartAndFlipTheIconOncePerChange) {
  Oturum run(*store, unwired_settings_scene);
  ASSERT_TRUE(run.app.scene().problems().empty());
  // The sliders have no action until this first frame, in which the switches hook them.
  run.frames(1);
  run.sound().set_value(0);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
  // If a change flipped the icon twice, it would be back on here.
  EXPECT_FALSE(run.sound_icon_on());
  run.music().set_value(0);
  EXPECT_EQ(run.audio.player_volume("BackgroundMusic"), 0.0f);
  EXPECT_FALSE(run.music_icon_on());
  run.sound().set_value(1);
  EXPECT_TRUE(run.sound_icon_on());
}

TEST_F(SoundSwitch, AMoveBeforeTheStartIsAppliedAndTheIconCatchesUp) {
  Oturum run(*store, hidden_settings_scene);
  run.frames(1);
  // The settings open and the slider moves before their first frame.
  run.at("dahasekme").show();
  // This scene's sliders are wired when built, so the change reaches the controller although it
  // has not had a frame on a shown screen.
  run.app.find_controller("SoundManager")->object().slider->set_value(0);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
  EXPECT_EQ(store->get_int("sound_on"), 0);
  // The first frame must keep the new 0 and not bring back the 1 stored at launch. The icon is
  // checked only after it, since that is when it catches up.
  run.frames(1);
  EXPECT_EQ(run.sound().value(), 0.0f);
  EXPECT_FALSE(run.app.find_path("dahasekme/SoundButton/Button")->toggle->on);
  EXPECT_EQ(run.audio.global_volume(), 0.0f);
}

}  // namespace
