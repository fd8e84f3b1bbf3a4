// A full redraw of every screen a player reaches, in both scenes, each against writing the
// frame's 2 MB with memset in the same process: the first start's screens, the hub, each tab of
// the hub, and every screen one press inside a tab opens (found by pressing each pressable
// button there, a fresh game for each; presses that change no picture are left out). At the end
// it lists every screen with its multiple of the memset, slowest first, and names the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/game_rig.h"

namespace {

struct Screen {
  std::string language;              // "turkce" or "english", the first screen's button
  std::vector<std::string> presses;  // from the hub of a new career
  int stage = 3;                     // 0 language screen, 1 start screen, 2 creation, 3 the hub and on
  std::string name;
};

// A fresh game brought to the screen.
std::unique_ptr<bench::GameRig> reach(const Screen& s) {
  auto rig = std::make_unique<bench::GameRig>();
  if (s.stage == 0) return rig;
  rig->press("dilsecme/" + s.language);
  rig->frames(2);
  if (s.stage == 1) return rig;
  rig->press("karaktersec/baslat");
  rig->frames(1);
  if (s.stage == 2) return rig;
  rig->app().find_path("karaktersecim/karakterkurulum/inputField")->input->set_text("Ekran");
  rig->frames(1);
  rig->press("karaktersecim/karakterkurulum/olustur");
  rig->frames(2);
  rig->press_if_shown("oyunMain/hikaye/hikayeKart/hikayeBitir");
  rig->press_if_shown("oyunMain/rehber/rehberSayfa1/rehberGec");
  rig->frames(2);
  for (const std::string& p : s.presses) {
    rig->press(p);
    rig->frames(2);
  }
  rig->frames(30);  // past the moment the money counter moves and openings settle
  return rig;
}

void pressables(const rt::App& app, const rt::Object& o, std::vector<std::string>& out) {
  if (!o.shown()) return;
  if (o.button && o.button->interactable && o.visible()) out.push_back(o.path());
  for (const auto& c : o.children()) pressables(app, *c, out);
}

std::vector<Screen> find_screens() {
  std::vector<Screen> out;
  for (const char* lang : {"turkce", "english"}) {
    const std::string l = lang;
    const char* tag = l == "turkce" ? "tr" : "en";
    out.push_back({l, {}, 0, std::string(tag) + "/language"});
    out.push_back({l, {}, 1, std::string(tag) + "/start"});
    out.push_back({l, {}, 2, std::string(tag) + "/creation"});
    out.push_back({l, {}, 3, std::string(tag) + "/hub"});
    auto hub = reach(out.back());
    std::vector<std::string> tabs;
    for (const auto& c : hub->app().find_path("oyunMain/sekmeCubugu")->children()) {
      if (c->button) tabs.push_back(c->path());
    }
    for (const std::string& tab : tabs) {
      Screen t{l, {tab}, 3, std::string(tag) + "/" + tab.substr(tab.rfind('/') + 1)};
      auto opened = reach(t);
      opened->renderer().invalidate();
      opened->frames(1);
      std::set<uint64_t> seen{opened->renderer().signature()};
      out.push_back(t);
      // The tab's page: the panel named as the tab without "Sekme".
      const std::string id = tab.substr(tab.rfind('/') + 1, tab.size() - tab.rfind('/') - 1 - 5);
      const rt::Object* page = opened->app().find_path("oyunMain/" + id);
      if (!page) continue;
      std::vector<std::string> buttons;
      pressables(opened->app(), *page, buttons);
      for (const std::string& b : buttons) {
        Screen inner{l, {tab, b}, 3, t.name + "/" + b.substr(b.rfind('/') + 1)};
        try {
          auto rig = reach(inner);
          rig->renderer().invalidate();
          rig->frames(1);
          if (!seen.insert(rig->renderer().signature()).second) continue;
        } catch (const std::exception&) {
          continue;
        }
        out.push_back(inner);
      }
    }
  }
  return out;
}

double g_memset_ns = 0;
std::map<std::string, double> g_screen_ns;

void BM_Memset2MB(benchmark::State& state) {
  std::vector<uint8_t> frame(540 * 960 * 4);
  uint8_t v = 0;
  for (auto _ : state) {
    std::memset(frame.data(), ++v, frame.size());
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}

void BM_Screen(benchmark::State& state, const Screen& s) {
  std::unique_ptr<bench::GameRig> rig;
  try {
    rig = reach(s);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  rt::Renderer& ren = rig->renderer();
  const uint64_t before = ren.draws(), paints_before = ren.paints();
  for (auto _ : state) {
    ren.invalidate();
    rig->app().frame(bench::kFrame);
  }
  if (ren.draws() - before < static_cast<uint64_t>(state.iterations())) state.SkipWithError("frames were skipped");
  state.counters["items"] = static_cast<double>(ren.items());
  // Painters are painted once and kept: a screen that paints again every frame shows here.
  state.counters["paints"] = benchmark::Counter(static_cast<double>(ren.paints() - paints_before),
                                                benchmark::Counter::kAvgIterations);
}

// Keeps each run's median (or its only figure) beside the console's report.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Aggregate && !median) continue;
      const double ns = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond   ? 1e6
                                                   : r.time_unit == benchmark::kMicrosecond ? 1e3
                                                                                            : 1);
      const std::string name = r.run_name.function_name;
      if (name == "BM_Memset2MB")
        g_memset_ns = ns;
      else if (name.rfind("BM_Screen/", 0) == 0)
        g_screen_ns[name.substr(10)] = ns;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

// With RITMORA_SCREEN_SCRIPTS=DIR, each screen is also written as a driver script that reaches
// it and takes its screenshot, so two builds' pictures can be compared pixel for pixel.
void write_script(const std::string& dir, const Screen& s) {
  std::string name = s.name;
  std::replace(name.begin(), name.end(), '/', '_');
  std::FILE* f = std::fopen((dir + "/" + name + ".rit").c_str(), "w");
  if (!f) return;
  std::fprintf(f, "frames 1\n");
  if (s.stage >= 1) std::fprintf(f, "press dilsecme/%s\nframes 2\n", s.language.c_str());
  if (s.stage >= 2) std::fprintf(f, "press karaktersec/baslat\nframes 1\n");
  if (s.stage >= 3) {
    std::fprintf(
        f,
        "type karaktersecim/karakterkurulum/inputField \"Ekran\"\nframes 1\n"
        "press karaktersecim/karakterkurulum/olustur\nframes 2\n"
        "press oyunMain/hikaye/hikayeKart/hikayeBitir\npress oyunMain/rehber/rehberSayfa1/rehberGec\nframes 2\n");
    for (const std::string& p : s.presses) std::fprintf(f, "press %s\nframes 2\n", p.c_str());
    std::fprintf(f, "frames 30\n");
  }
  std::fprintf(f, "screenshot %s/%s.png\n", dir.c_str(), name.c_str());
  std::fclose(f);
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("BM_Memset2MB", BM_Memset2MB)->Unit(benchmark::kMicrosecond);
  const char* scripts = std::getenv("RITMORA_SCREEN_SCRIPTS");
  for (const Screen& s : find_screens()) {
    if (scripts) write_script(scripts, s);
    benchmark::RegisterBenchmark(("BM_Screen/" + s.name).c_str(), [s](benchmark::State& st) {
      BM_Screen(st, s);
    })->Unit(benchmark::kMillisecond);
  }
  Collector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (g_memset_ns > 0 && !g_screen_ns.empty()) {
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, ns] : g_screen_ns) rows.push_back({ns, name});
    std::sort(rows.rbegin(), rows.rend());
    std::printf("\n%-60s %10s %10s\n", "screen (full redraw)", "ms", "x memset");
    for (const auto& [ns, name] : rows) std::printf("%-60s %10.3f %10.1f\n", name.c_str(), ns / 1e6, ns / g_memset_ns);
    std::printf("memset of the 2 MB frame: %.1f us; %zu screens; the worst: %s, %.3f ms (%.1fx)\n", g_memset_ns / 1e3,
                rows.size(), rows.front().second.c_str(), rows.front().first / 1e6, rows.front().first / g_memset_ns);
  }
  benchmark::Shutdown();
  return 0;
}
