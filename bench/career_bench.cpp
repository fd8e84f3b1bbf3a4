// A long career played headless through the driver, as a script plays it: each week the week is
// passed, the week's panel waited out (2.1 s of frames at the driver's 1/60 s) and the pay
// collected. Once through the hub's operations (`call`), once through its buttons (`press`, with
// the offer and gossip panels that come up now and then put away by `hide`).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <sstream>
#include <string>

#include "shells/cli/driver.h"
#include "shells/cli/session.h"

namespace {

enum class Way { call, press };

std::string career_script(int weeks, Way way) {
  std::string s =
      "frames 1\npress dilsecme/turkce\nframes 2\npress karaktersec/baslat\nframes 1\n"
      "type karaktersecim/karakterkurulum/inputField \"Uzun Yol\"\nframes 1\n"
      "press karaktersecim/karakterkurulum/olustur\nframes 2\n"
      "press oyunMain/hikaye/hikayeKart/hikayeBitir\npress oyunMain/rehber/rehberSayfa1/rehberGec\nframes 1\n"
      // A player who turned the ads between weeks off: each week is a press, a wait and a collect.
      "set int gecisReklami 0\n";
  for (int w = 0; w < weeks; ++w) {
    if (way == Way::call) {
      s += "call mainScene haftaGec\nwait 2.1\ncall mainScene haftalikOdul\n";
    } else {
      s += "press oyunMain/anaSayfa/haftaGec\nwait 2.1\nhide oyunMain/uyarilar\nhide oyunMain/magazin\n"
           "press oyunMain/anaSayfa/haftaKarti/haftaTopla\n";
    }
  }
  s += "expect int hafta " + std::to_string(weeks + 1) + "\n";
  return s;
}

void BM_Career(benchmark::State& state, Way way) {
  const int weeks = static_cast<int>(state.range(0));
  const std::string script = career_script(weeks, way);
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("ritmora-career-bench-" + std::to_string(getpid()))).string();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    ritmora::cli::Options options;
    options.data_dir = dir;
    state.ResumeTiming();
    ritmora::cli::Session session(options);
    std::istringstream in(script);
    std::ostringstream out, err;
    if (ritmora::cli::run_script(session, in, out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove_all(dir);
  state.counters["weeks"] = weeks;
}
BENCHMARK_CAPTURE(BM_Career, call, Way::call)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Career, press, Way::press)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
