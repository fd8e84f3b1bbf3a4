// What a week costs as the career grows: the real game on the SQLite store in a temp folder,
// with a history of N weeks already played (written in the older single-record form, so any
// build of the game reads the same save; a build that keeps the history in pieces splits it in
// the warm-up week, outside the timing).
// - BM_Week/N: one week played through the hub's operations (pass the week, wait out its panel,
//   collect the pay), headless; CPU is the whole process's (the store's disk thread included).
//   Counters: bytes handed to write() per week and bytes sent to the disk per week (/proc/self/io).
// - BM_WeekEndFrameHistoryOpen/N: the frame that ends a week with the career tab's history page
//   open, drawn by the game's renderer; the rest of the week runs untimed (the year's summary
//   closed when it comes up, so the page is in view). CPU is the frame thread's; max_wall_ms is
//   the slowest such frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/game_rig.h"
#include "game/core/gecmis.h"

namespace {

namespace g = ritmora::gecmis;
namespace fs = std::filesystem;

std::string old_record(int weeks) {
  std::string s;
  g::Hafta last{};
  uint32_t seed = 11;
  for (int w = 1; w <= weeks; ++w) {
    seed = seed * 1664525u + 1013904223u;
    g::Hafta h{w,
               7500 + w * 310 + static_cast<int32_t>(seed % 5000),
               w / 3,
               500 + w * 40,
               1000 + w * 9,
               std::max(1, 384 - w / 20),
               350 + w,
               static_cast<uint16_t>(seed % 7 == 0 ? g::kSarki : 0)};
    g::ekle(s, h, w > 1 ? &last : nullptr);
    last = h;
  }
  return s;
}

struct Io {
  long long wchar = 0, write_bytes = 0;
  static Io now() {
    Io io;
    std::ifstream in("/proc/self/io");
    std::string name;
    long long v = 0;
    while (in >> name >> v) {
      if (name == "wchar:") io.wchar = v;
      if (name == "write_bytes:") io.write_bytes = v;
    }
    return io;
  }
};

class Career {
 public:
  Career(int weeks, bool draws) : dir_(fs::temp_directory_path() / ("ritmora-week-bench-" + std::to_string(getpid()))) {
    fs::remove_all(dir_);
    {
      auto st = rt::open_sqlite_store(dir_.string(), nullptr);
      st->set_int("dil", 1);
      st->set_int("dilsecim", 1);
      st->set_string("isim", "Uzun Yol");
      st->set_int("karakter1", 1);
      st->set_int("rehber", 1);
      st->set_int("girishikaye", 1);
      st->set_int("gecisReklami", 0);
      st->set_int("hafta", weeks + 1);
      st->set_string("gecmis", old_record(weeks));
      st->close();
    }
    store_ = rt::open_sqlite_store(dir_.string(), nullptr);
    rig_ = std::make_unique<bench::GameRig>(store_.get(), draws);
    rig_->continue_career();
    hub_ = rig_->app().find_controller("mainScene");
    week();  // the warm-up week
  }
  ~Career() {
    rig_.reset();
    store_->close();
    store_.reset();
    fs::remove_all(dir_);
  }
  bench::GameRig& rig() { return *rig_; }
  void pass() { hub_->call("haftaGec"); }
  void rest_of_week() {
    rig_->frames(130);
    hub_->call("haftalikOdul");
    rig_->frames(1);
  }
  void week() {
    pass();
    rest_of_week();
  }

 private:
  fs::path dir_;
  std::unique_ptr<rt::PrefStore> store_;
  std::unique_ptr<bench::GameRig> rig_;
  rt::Controller* hub_ = nullptr;
};

void BM_Week(benchmark::State& state) {
  Career c(static_cast<int>(state.range(0)), false);
  const Io before = Io::now();
  for (auto _ : state) c.week();
  const Io after = Io::now();
  const double n = static_cast<double>(state.iterations());
  state.counters["wchar_per_week"] = static_cast<double>(after.wchar - before.wchar) / n;
  state.counters["disk_bytes_per_week"] = static_cast<double>(after.write_bytes - before.write_bytes) / n;
}
BENCHMARK(BM_Week)->Arg(150)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

double seconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_WeekEndFrameHistoryOpen(benchmark::State& state) {
  Career c(static_cast<int>(state.range(0)), true);
  c.rig().press("oyunMain/sekmeCubugu/kariyersekmeSekme");
  c.rig().frames(1);
  c.rig().press("oyunMain/kariyersekme/gecmisSekme");
  c.rig().frames(2);
  const rt::Object* chart = c.rig().app().find_path("oyunMain/kariyersekme/gecmis/gecmisGrafik/cizgi");
  if (!chart || !chart->visible()) {
    state.SkipWithError("the history page's chart is not showing");
    return;
  }
  rt::Controller* recap = c.rig().app().find_controller("yilOzeti");
  double max_wall = 0, max_cpu = 0;
  for (auto _ : state) {
    c.pass();
    const double w0 = seconds(CLOCK_MONOTONIC), c0 = seconds(CLOCK_THREAD_CPUTIME_ID);
    c.rig().frames(1);
    max_wall = std::max(max_wall, seconds(CLOCK_MONOTONIC) - w0);
    max_cpu = std::max(max_cpu, seconds(CLOCK_THREAD_CPUTIME_ID) - c0);
    state.PauseTiming();
    c.rest_of_week();
    // The year's summary, come up on a birthday week, is closed as a player closes it; left
    // open it would lie over the page in every frame after.
    if (recap) recap->call("kapat");
    state.ResumeTiming();
  }
  state.counters["max_wall_ms"] = max_wall * 1e3;
  state.counters["max_cpu_ms"] = max_cpu * 1e3;
}
BENCHMARK(BM_WeekEndFrameHistoryOpen)->Arg(150)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
