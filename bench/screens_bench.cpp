// The real screens as the game builds them (through the scene registry): the language screen of
// a first start, the hub of a new career and the hub of one continued from the store. For each a
// full redraw (forced with Renderer::invalidate) and a frame in which nothing changed; every case
// runs the whole App::frame, controllers and timers included.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/game_rig.h"

namespace {

enum class Screen { language, hub_new, hub_continued };

struct ScreenRig {
  std::unique_ptr<rt::PrefStore> store;
  std::unique_ptr<bench::GameRig> rig;
  explicit ScreenRig(Screen s) {
    if (s == Screen::hub_continued) store = bench::played_career_store();
    rig = std::make_unique<bench::GameRig>(store.get());
    if (s == Screen::hub_new) rig->start_career("Kuzey");
    if (s == Screen::hub_continued) rig->continue_career();
    // Past the moment the money counter moves, so an unchanged frame is one.
    rig->frames(30);
  }
};

// At a `scale` of 2 the frame is drawn at twice the design size, as on a sharp screen.
void BM_FullRedraw(benchmark::State& state, Screen s, int scale = 1) {
  ScreenRig r(s);
  rt::Renderer& ren = r.rig->renderer();
  ren.set_scale(scale);
  r.rig->frames(2);
  const uint64_t before = ren.draws();
  for (auto _ : state) {
    ren.invalidate();
    r.rig->app().frame(bench::kFrame);
  }
  if (ren.draws() - before < static_cast<uint64_t>(state.iterations())) state.SkipWithError("frames were skipped");
  state.counters["items"] = static_cast<double>(ren.items());
}

void BM_UnchangedFrame(benchmark::State& state, Screen s) {
  ScreenRig r(s);
  rt::Renderer& ren = r.rig->renderer();
  const uint64_t before = ren.draws();
  for (auto _ : state) r.rig->app().frame(bench::kFrame);
  // The hub's money moves now and then; count how many frames were drawn all the same.
  state.counters["drawn"] = static_cast<double>(ren.draws() - before);
}

BENCHMARK_CAPTURE(BM_FullRedraw, language, Screen::language)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRedraw, hub_new, Screen::hub_new)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRedraw, hub_continued, Screen::hub_continued)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullRedraw, hub_2x, Screen::hub_new, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_UnchangedFrame, language, Screen::language)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnchangedFrame, hub_new, Screen::hub_new)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnchangedFrame, hub_continued, Screen::hub_continued)->Unit(benchmark::kMicrosecond);

}  // namespace
