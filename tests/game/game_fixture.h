// The whole game on recording services: the real scenes, a store that can outlive the App (so a
// test can close the game and start it again), and short ways to press, read and step.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/core/karakter.h"
#include "game/core/mainScene.h"
#include "game/core/surec.h"
#include "runtime/app/app.h"
#include "runtime/render/framebuffer.h"
#include "runtime/services/ads.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"
#include "scenes/registry.h"

namespace game_testing {

class Game {
 public:
  // A fresh in-memory store. With `folder`, the SQLite store in that folder, so restart() reloads it.
  explicit Game(std::string first = "trAndroid", std::string folder = {}) : folder_(std::move(folder)) {
    open_store();
    boot(first);
  }
  ~Game() {
    if (app_) app_->shutdown();
  }

  rt::App& app() { return *app_; }
  rt::PrefStore& store() { return *store_; }
  ritmora::Surec& surec() { return ritmora::surec(*app_); }
  ritmora::mainScene& hub() { return *app_->first<ritmora::mainScene>(); }
  ritmora::karakter& kar() { return *app_->first<ritmora::karakter>(); }

  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) app_->frame(dt);
  }
  // Frames of `dt` until `seconds` have passed.
  void wait(float seconds, float dt = 1.0f / 60.0f) { frames(static_cast<int>(seconds / dt + 0.999f), dt); }

  rt::Object& at(std::string_view path) {
    rt::Object* o = app_->find_path(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }
  // Presses as a finger would; false (with the reason in `why`) when hidden, disabled or covered.
  bool try_press(std::string_view path, std::string* why = nullptr) { return app_->press(at(path), why); }
  void press(std::string_view path) {
    std::string why;
    if (!app_->press(at(path), &why)) ADD_FAILURE() << "cannot press " << path << ": " << why;
  }
  bool pressable(std::string_view path) {
    rt::Object& o = at(path);
    rt::PixelRect r = app_->screen_rect(o);
    return o.button && o.visible() && o.button->interactable && !r.empty() &&
           app_->hit_test(r.x + r.w * 0.5f, r.y + r.h * 0.5f) == &o;
  }
  std::string text(std::string_view path) {
    rt::Object& o = at(path);
    return o.label ? o.label->text : std::string();
  }

  // Closes the game as a player does and starts it again: the store is reloaded from its folder
  // (or kept in memory), the run's values start afresh.
  void restart(std::string first = "trAndroid") {
    app_->shutdown();
    app_.reset();
    if (!folder_.empty()) {
      store_.reset();
      open_store();
    }
    boot(first);
  }

  rt::RecordingAudio audio;
  rt::RecordingDevice device{"/tmp"};
  rt::RecordingLog log;
  rt::ScriptedRandom random{11};

 private:
  void open_store() { store_ = folder_.empty() ? rt::PrefStore::in_memory() : rt::open_sqlite_store(folder_, &log); }
  void boot(const std::string& first) {
    app_ = std::make_unique<rt::App>(*store_, rt::Services{&random, &audio, &device, &log});
    ritmora::register_scenes(*app_);
    app_->load_scene_now(first);
  }

  std::string folder_;
  std::unique_ptr<rt::PrefStore> store_;
  std::unique_ptr<rt::App> app_;
};

// Paths of the screens' buttons.
inline constexpr const char* kBaslat = "karaktersec/baslat";
inline constexpr const char* kDevam = "karaktersec/devam";
inline constexpr const char* kKurulum = "karaktersecim/karakterkurulum";
inline constexpr const char* kOlustur = "karaktersecim/karakterkurulum/olustur";
inline constexpr const char* kHaftaGec = "oyunMain/anaSayfa/haftaGec";
inline constexpr const char* kTopla = "oyunMain/anaSayfa/haftaKarti/haftaTopla";

// A career created through the creation screen (in the stored language, Turkish when none), on
// the hub, with the guide and the welcome closed.
inline void start_career(Game& g, const std::string& name = "Kuzey") {
  if (!g.store().has("dil")) g.store().set_int("dil", 1);
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press(kBaslat);
  g.frames(1);
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text(name);
  g.frames(1);
  g.press(kOlustur);
  g.store().set_int("rehber", 1);
  g.store().set_int("girishikaye", 1);
  g.frames(1);
}

}  // namespace game_testing
