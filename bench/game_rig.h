// The real game for benchmarks: the scenes from the registry, the game's renderer, recording
// services and an in-memory store, brought to a screen by pressing its buttons as a player does.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/app/app.h"
#include "runtime/render/framebuffer.h"
#include "runtime/render/renderer.h"
#include "runtime/services/ads.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"
#include "scenes/registry.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

class GameRig {
 public:
  // With `store`, the App plays on it (a continued career); else on a fresh one of its own.
  explicit GameRig(rt::PrefStore* store = nullptr, bool draws = true) {
    if (!store) {
      own_store_ = rt::PrefStore::in_memory();
      store = own_store_.get();
    }
    store_ = store;
    app_ = std::make_unique<rt::App>(*store_, rt::Services{&random_, &audio_, &device_, &log_});
    ritmora::register_scenes(*app_);
    if (draws) {
      presenter_ = ritmora::make_presenter();
      renderer_ = dynamic_cast<rt::Renderer*>(presenter_.get());
      app_->set_presenter(presenter_.get());
    }
    app_->load_scene_now(ritmora::first_scene());
    app_->frame(kFrame);
  }
  ~GameRig() { app_->shutdown(); }

  rt::App& app() { return *app_; }
  rt::Renderer& renderer() { return *renderer_; }
  rt::PrefStore& store() { return *store_; }

  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame(kFrame);
  }
  void press(std::string_view path) {
    rt::Object* o = app_->find_path(path);
    std::string why;
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    if (!app_->press(*o, &why)) throw std::runtime_error("cannot press " + std::string(path) + ": " + why);
  }
  // Closes a panel if it is on screen (the story and the guide come once per career).
  void press_if_shown(std::string_view path) {
    rt::Object* o = app_->find_path(path);
    if (o && o->visible()) press(path);
  }

  // From the language screen to the hub of a new career, as a new player goes.
  void start_career(const std::string& name) {
    press("dilsecme/turkce");
    frames(2);
    press("karaktersec/baslat");
    frames(1);
    app_->find_path("karaktersecim/karakterkurulum/inputField")->input->set_text(name);
    frames(1);
    press("karaktersecim/karakterkurulum/olustur");
    frames(2);
    press_if_shown("oyunMain/hikaye/hikayeKart/hikayeBitir");
    press_if_shown("oyunMain/rehber/rehberSayfa1/rehberGec");
    frames(2);
  }
  // From the language screen of a later start to the hub of the career in the store.
  void continue_career() {
    press_if_shown("dilsecme/turkce");
    frames(2);
    press("karaktersec/devam");
    frames(2);
  }

 private:
  rt::RecordingLog log_;
  rt::SeededRandom random_{7};
  rt::RecordingAudio audio_;
  rt::RecordingDevice device_{"/tmp"};
  std::unique_ptr<rt::PrefStore> own_store_;
  rt::PrefStore* store_ = nullptr;
  std::unique_ptr<rt::App> app_;
  std::unique_ptr<rt::Presenter> presenter_;
  rt::Renderer* renderer_ = nullptr;
};

// A store holding a career 60 weeks in, played through the hub's operations.
inline std::unique_ptr<rt::PrefStore> played_career_store() {
  auto store = rt::PrefStore::in_memory();
  {
    GameRig rig(store.get(), false);
    rig.start_career("Uzun Yol");
    rt::Controller* hub = rig.app().find_controller("mainScene");
    if (!hub) throw std::runtime_error("no hub controller");
    for (int week = 0; week < 60; ++week) {
      hub->call("haftaGec");
      rig.frames(130);
      hub->call("haftalikOdul");
      rig.frames(1);
    }
    rig.store().commit();
  }
  return store;
}

}  // namespace bench
