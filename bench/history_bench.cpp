// The career history: how small a long record stays, what filing a week costs at the end of a long
// career, and the real hub with the history page open on a 2,000-week career: drawn whole again,
// and drawn after a week passes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/gecmis.h"
#include "runtime/app/app.h"
#include "runtime/render/renderer.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"
#include "runtime/services/log.h"
#include "runtime/services/random.h"
#include "scenes/registry.h"

namespace {

namespace g = ritmora::gecmis;

// A made-up but plausible career: money and listeners climbing with dips, fame and rank moving.
std::vector<g::Hafta> career(int weeks) {
  std::vector<g::Hafta> out;
  uint32_t seed = 7;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  int32_t para = 7500, sohret = 0, din = 500, takipci = 1000;
  for (int w = 1; w <= weeks; ++w) {
    para += static_cast<int32_t>(next() % 9000) - 2500 + w * 30;
    if (para < 0) para = 0;
    sohret += static_cast<int32_t>(next() % 12) - 3;
    din += static_cast<int32_t>(next() % 900);
    takipci += static_cast<int32_t>(next() % 300);
    const int32_t sira = sohret > 7000 ? 1 : 384 - sohret / 20;
    const uint16_t olay = next() % 5 == 0 ? g::kSarki : 0;
    out.push_back({w, para, sohret, din, takipci, sira, 350 + sohret * 3, olay});
  }
  return out;
}

std::string encode(const std::vector<g::Hafta>& weeks) {
  std::string s;
  for (std::size_t i = 0; i < weeks.size(); ++i) g::ekle(s, weeks[i], i ? &weeks[i - 1] : nullptr);
  return s;
}

void BM_HistoryBytesPerWeek(benchmark::State& state) {
  const auto weeks = career(2000);
  std::string s;
  for (auto _ : state) {
    s = encode(weeks);
    benchmark::DoNotOptimize(s.data());
  }
  state.counters["bytes_per_week"] = static_cast<double>(s.size()) / 2000.0;
  state.counters["bytes"] = static_cast<double>(s.size());
}
BENCHMARK(BM_HistoryBytesPerWeek)->Unit(benchmark::kMicrosecond);

void BM_HistoryReadAll(benchmark::State& state) {
  const std::string s = encode(career(2000));
  for (auto _ : state) benchmark::DoNotOptimize(g::oku(s));
}
BENCHMARK(BM_HistoryReadAll)->Unit(benchmark::kMicrosecond);

struct Hub {
  rt::RecordingLog log;
  rt::SeededRandom random{3};
  rt::RecordingAudio audio;
  rt::RecordingDevice device{"/tmp"};
  std::unique_ptr<rt::PrefStore> store = rt::PrefStore::in_memory();
  rt::App app{*store, rt::Services{&random, &audio, &device, &log}};
  std::unique_ptr<rt::Presenter> presenter = ritmora::make_presenter();

  explicit Hub(int weeks) {
    store->set_int("dil", 1);
    store->set_int("dilsecim", 1);
    store->set_string("isim", "Uzun Yol");
    store->set_int("karakter1", 1);
    store->set_int("rehber", 1);
    store->set_int("girishikaye", 1);
    store->set_int("hafta", weeks + 1);
    store->set_string("gecmis", encode(career(weeks)));
    app.set_presenter(presenter.get());
    ritmora::register_scenes(app);
    app.load_scene_now("trAndroid");
    app.frame(1.0f / 60);
    press("karaktersec/devam");
    press("oyunMain/sekmeCubugu/kariyersekmeSekme");
    press("oyunMain/kariyersekme/gecmisSekme");
  }
  void press(const char* path) {
    app.press(*app.find_path(path), nullptr);
    app.frame(1.0f / 60);
  }
};

// The page drawn whole again with nothing changed in it (the window lost its picture, say): the
// chart's line comes from its kept picture, if the renderer keeps one.
void BM_HistoryPageFullRedraw(benchmark::State& state) {
  Hub hub(static_cast<int>(state.range(0)));
  auto* renderer = dynamic_cast<rt::Renderer*>(hub.presenter.get());
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  const rt::Object* chart = hub.app.find_path("oyunMain/kariyersekme/gecmis/gecmisGrafik/cizgi");
  if (!chart || !chart->shown() || !chart->plot || chart->plot->points.empty()) {
    state.SkipWithError("the history page's chart is not showing");
    return;
  }
  for (auto _ : state) {
    renderer->invalidate();
    hub.app.frame(1.0f / 60);
  }
  state.counters["draws_per_frame"] = benchmark::Counter(static_cast<double>(renderer->draws()),
                                                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HistoryPageFullRedraw)->Arg(5)->Arg(2000)->Unit(benchmark::kMillisecond);

// A week passes with the page open: the record is read again and the chart drawn anew.
void BM_HistoryPageRedrawAfterAWeek(benchmark::State& state) {
  Hub hub(static_cast<int>(state.range(0)));
  auto* renderer = dynamic_cast<rt::Renderer*>(hub.presenter.get());
  if (!renderer) {
    state.SkipWithError("no renderer");
    return;
  }
  std::string record = hub.store->get_string("gecmis");
  int32_t week = hub.store->get_int("hafta");
  g::Hafta last = g::oku(record).back();
  for (auto _ : state) {
    // One more week on the record, as the recorder files it, then the frame that shows it.
    g::Hafta h = last;
    h.hafta = week;
    h.para += 1200;
    g::ekle(record, h, &last);
    last = h;
    hub.store->set_string("gecmis", record);
    hub.store->set_int("hafta", ++week);
    hub.app.frame(1.0f / 60);
  }
  state.counters["draws_per_frame"] = benchmark::Counter(static_cast<double>(renderer->draws()),
                                                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HistoryPageRedrawAfterAWeek)->Arg(5)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
