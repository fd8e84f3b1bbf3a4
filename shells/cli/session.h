// One run of the game on a data folder, as the headless driver plays it: the store, the
// recording services, the App and (when available) the renderer. A restart ends the run as a
// player closing the game would and starts a new one on the same folder.
#pragma once

#include <cstdint>
#include <functional>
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
#include "runtime/store/sqlite_backend.h"

namespace ritmora::cli {

struct Options {
  std::string data_dir;
  uint64_t seed = 1;
  float dt = 1.0f / 60.0f;
  std::string scene;  // empty: the game's first scene
  std::string script = "-";
};

// The driver's presenter: a frame only marks the picture out of date, and the picture is drawn
// when something looks at it (a screenshot, or the game saving its last frame to share), from
// the tree as it stands then. A script that asks for no picture draws none.
class OnDemandPresenter : public rt::Presenter {
 public:
  explicit OnDemandPresenter(std::unique_ptr<rt::Presenter> inner);
  void present(rt::App& app) override;
  const rt::Framebuffer& frame() const override;
  rt::Presenter& drawing() { return *inner_; }

 private:
  std::unique_ptr<rt::Presenter> inner_;
  rt::App* app_ = nullptr;
  mutable bool stale_ = false;
};

class Session {
 public:
  explicit Session(Options options);
  ~Session();

  void restart();
  // As restart, with `between` run while the game is closed (to spoil the save files, say).
  void restart(const std::function<void()>& between);
  rt::App& app() { return *app_; }
  rt::PrefStore& store() { return *store_; }
  rt::ScriptedRandom& random() { return *random_; }
  rt::RecordingAudio& audio() { return *audio_; }
  rt::RecordingDevice& device() { return *device_; }
  rt::RecordingLog& log() { return log_; }
  // The presenter that draws the pictures (none in a build without one).
  rt::Presenter* drawing() { return presenter_ ? &presenter_->drawing() : nullptr; }
  // Every save fails as on a full disk or a read-only folder (none: saving works), across
  // restarts too, as a disk stays full while the game is closed.
  void set_write_fault(rt::SqliteBackend::WriteFault fault);
  const Options& options() const { return options_; }
  Options& options() { return options_; }

 private:
  void start();
  void stop();

  Options options_;
  std::unique_ptr<rt::FileLog> file_log_;
  rt::RecordingLog log_;
  std::unique_ptr<rt::PrefStore> store_;
  rt::SqliteBackend* sqlite_ = nullptr;  // the store's backend
  rt::SqliteBackend::WriteFault write_fault_ = rt::SqliteBackend::WriteFault::none;
  std::unique_ptr<rt::ScriptedRandom> random_;
  std::unique_ptr<rt::RecordingAudio> audio_;
  std::unique_ptr<rt::RecordingDevice> device_;
  std::unique_ptr<OnDemandPresenter> presenter_;
  std::unique_ptr<rt::App> app_;
};

}  // namespace ritmora::cli
