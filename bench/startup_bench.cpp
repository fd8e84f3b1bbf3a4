// Start-up to the first frame along the window's path, without the window: the store opened
// from its folder, the sounds made (from the cache file, or synthesised when there is none),
// the fonts read, the scene built and the first frame drawn.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "runtime/app/app.h"
#include "runtime/audio/mixer.h"
#include "runtime/render/renderer.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "runtime/store/sqlite_backend.h"
#include "scenes/registry.h"
#include "scenes/sounds/sound_library.h"

namespace fs = std::filesystem;

namespace {

void BM_StartToFirstFrame(benchmark::State& state, bool cached) {
  const fs::path dir = fs::temp_directory_path() / ("ritmora-start-bench-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string data = (dir / "data").string(), cache = (dir / "cache").string();
  fs::create_directories(data);
  fs::create_directories(cache);
  if (cached) {
    rt::ClipLibrary warm;
    scenes::make_game_sounds(warm, cache);
  }
  for (auto _ : state) {
    if (!cached) {
      state.PauseTiming();
      fs::remove_all(cache);
      state.ResumeTiming();
    }
    rt::RecordingLog log;
    auto store = rt::open_sqlite_store(data, &log);
    rt::SeededRandom random(5);
    rt::Mixer mixer;
    scenes::make_game_sounds(mixer.clips(), cache);
    rt::RecordingDevice device(cache);
    rt::App app(*store, rt::Services{&random, &mixer, &device, &log});
    std::unique_ptr<rt::Presenter> presenter = ritmora::make_presenter();
    app.set_presenter(presenter.get());
    ritmora::register_scenes(app);
    app.load_scene_now(ritmora::first_scene());
    app.frame(1.0f / 60);
    benchmark::DoNotOptimize(app.framebuffer().rgba.data());
    app.shutdown();
  }
  fs::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, first_start, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, later_start, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
