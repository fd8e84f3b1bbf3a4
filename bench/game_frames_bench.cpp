// A frame of each game in play, drawn by the game's renderer, on average over a whole game: the
// game's own driver script (the DJ set, the piano, the horse race, the prize wheel, the battle)
// is played with every frame presented, and the time spent presenting is divided by the frames.
// The time shown is that average (two games an iteration). Counters: frames, and the frames
// actually drawn (a frame in which nothing changed draws none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "runtime/render/renderer.h"
#include "scenes/registry.h"
#include "shells/cli/driver.h"
#include "shells/cli/session.h"

namespace {

namespace fs = std::filesystem;

class TimedPresenter : public rt::Presenter {
 public:
  TimedPresenter() : inner_(ritmora::make_presenter()) {}
  void present(rt::App& app) override {
    const auto t0 = std::chrono::steady_clock::now();
    inner_->present(app);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++frames;
  }
  const rt::Framebuffer& frame() const override { return inner_->frame(); }
  uint64_t draws() const {
    auto* r = dynamic_cast<const rt::Renderer*>(inner_.get());
    return r ? r->draws() : 0;
  }
  double seconds = 0;
  uint64_t frames = 0;

 private:
  std::unique_ptr<rt::Presenter> inner_;
};

void BM_GameFrame(benchmark::State& state, const char* script) {
  const fs::path path = fs::path(__FILE__).parent_path().parent_path() / "tests/scripts" / script;
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string dir = (fs::temp_directory_path() / "ritmora-game-frames-bench").string();
  double total = 0;
  uint64_t frames = 0, draws = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    ritmora::cli::Options options;
    options.data_dir = dir;
    // The script's own frame time, from its "# args: --dt S" line.
    if (const auto at = text.str().find("--dt "); at != std::string::npos && at < text.str().find('\n')) {
      options.dt = std::stof(text.str().substr(at + 5));
    }
    ritmora::cli::Session session(options);
    TimedPresenter timed;
    session.app().set_presenter(&timed);
    std::istringstream lines(text.str());
    std::ostringstream out, err;
    const int code = ritmora::cli::run_script(session, lines, out, err);
    session.app().set_presenter(nullptr);
    if (code != 0) {
      state.SkipWithError(("the script failed: " + err.str()).c_str());
      break;
    }
    total += timed.seconds;
    frames += timed.frames;
    draws += timed.draws();
    state.SetIterationTime(timed.seconds / static_cast<double>(std::max<uint64_t>(timed.frames, 1)));
  }
  fs::remove_all(dir);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["drawn"] = static_cast<double>(draws) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_GameFrame, dj, "concert/dj_set_won_tr.rit")->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFrame, piano, "concert/piano_won.rit")->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFrame, horse_race, "games/horse_race_tr.rit")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFrame, prize_wheel, "games/prize_wheel_tr.rit")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameFrame, battle, "contests/battle_won_tr.rit")
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
