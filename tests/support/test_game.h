// A whole App on an in-memory store with recording services, for tests of the runtime and
// of single controllers.
#pragma once

#include <memory>
#include <string>

#include "runtime/app/app.h"
#include "runtime/render/framebuffer.h"
#include "runtime/services/ads.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/pref_store.h"

namespace testing_support {

struct TestGame {
  rt::RecordingLog log;
  rt::ScriptedRandom random{7};
  rt::RecordingAudio audio;
  rt::RecordingDevice device{"/tmp"};
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
  rt::App app{*store, rt::Services{&random, &audio, &device, &log}};

  // Registers `build` as the scene "test" and loads it.
  template <class F>
  explicit TestGame(F build, std::string name = "test") {
    app.register_scene(name, build);
    app.load_scene_now(name);
  }
  TestGame() = default;

  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) app.frame(dt);
  }
  rt::Object& at(std::string_view path) {
    rt::Object* o = app.find_path(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }
};

}  // namespace testing_support
