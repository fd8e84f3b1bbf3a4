#include "shells/cli/session.h"

#include <filesystem>

#include "runtime/services/private_files.h"
#include "scenes/registry.h"

namespace ritmora::cli {

OnDemandPresenter::OnDemandPresenter(std::unique_ptr<rt::Presenter> inner) : inner_(std::move(inner)) {}

void OnDemandPresenter::present(rt::App& app) {
  app_ = &app;
  stale_ = true;
}

const rt::Framebuffer& OnDemandPresenter::frame() const {
  if (stale_ && app_) {
    // Cleared before drawing, so a frame() call made during the drawing does not start another
    // one.
    stale_ = false;
    inner_->present(*app_);
  }
  return inner_->frame();
}

Session::Session(Options options) : options_(std::move(options)) {
  if (options_.data_dir.empty()) {
    options_.data_dir = (std::filesystem::temp_directory_path() / "ritmora-cli").string();
  }
  // Made for the player alone; run_main has already refused a data folder that is not one.
  std::error_code ec;
  rt::make_private_folders(options_.data_dir, ec);
  rt::make_private_folders((std::filesystem::path(options_.data_dir) / "cache").string(), ec);
  file_log_ = std::make_unique<rt::FileLog>((std::filesystem::path(options_.data_dir) / "ritmora.log").string(),
                                            rt::LogLevel::warning);
  log_.forward_to(file_log_.get());
  start();
}

Session::~Session() { stop(); }

void Session::start() {
  auto backend = std::make_unique<rt::SqliteBackend>(options_.data_dir, &log_);
  // Kept as a raw pointer because ownership moves into the store two lines below.
  sqlite_ = backend.get();
  backend->set_write_fault(write_fault_);
  store_ = rt::open_sqlite_store(std::move(backend));
  random_ = std::make_unique<rt::ScriptedRandom>(options_.seed);
  audio_ = std::make_unique<rt::RecordingAudio>();
  device_ = std::make_unique<rt::RecordingDevice>((std::filesystem::path(options_.data_dir) / "cache").string());
  rt::Services services{random_.get(), audio_.get(), device_.get(), &log_};
  app_ = std::make_unique<rt::App>(*store_, services);
  if (std::unique_ptr<rt::Presenter> drawing = make_presenter()) {
    presenter_ = std::make_unique<OnDemandPresenter>(std::move(drawing));
    app_->set_presenter(presenter_.get());
  }
  register_scenes(*app_);
  // Options are read afresh at each start, so a scene changed through options() takes effect at
  // the next restart.
  app_->load_scene_now(options_.scene.empty() ? first_scene() : options_.scene);
}

void Session::stop() {
  if (!app_) return;
  // The App holds the store and raw service pointers, so it shuts down and goes while they still
  // exist.
  app_->shutdown();
  app_.reset();
  presenter_.reset();
  store_.reset();
  sqlite_ = nullptr;
  device_.reset();
  audio_.reset();
  random_.reset();
}

void Session::set_write_fault(rt::SqliteBackend::WriteFault fault) {
  write_fault_ = fault;
  // Between runs there is no backend; the stored value is applied by the next start().
  if (sqlite_) sqlite_->set_write_fault(fault);
}

void Session::restart() {
  restart([] {});
}

void Session::restart(const std::function<void()>& between) {
  stop();
  // The App, store and services are null here, so `between` must not use their accessors.
  between();
  start();
}

}  // namespace ritmora::cli
