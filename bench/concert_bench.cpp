// One frame of each concert game in play, logic and drawing together, on the real screens as a
// player reaches them from the hub's concert tab:
//  - the DJ set with six of the nine pads lit, their burn timers spread from cold to about to
//    burn, and the charred slot of a pad that burnt out in an earlier set;
//  - the piano with 30 notes falling through the field.
// Every so many frames, outside the timing, the game is put back in that state (timers wound
// back, notes set high again), so that every timed frame is one in the middle of a game.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "bench/game_rig.h"
#include "game/core/anahtarlar.h"
#include "game/data/konser_tablolari.h"
#include "game/minigames/dj.h"
#include "game/minigames/kirmizibuton.h"
#include "game/minigames/konserSureci.h"
#include "game/minigames/piano.h"

namespace {

constexpr int kRewindEvery = 10;  // frames, a sixth of a second

std::unique_ptr<bench::GameRig> concert_tab() {
  auto rig = std::make_unique<bench::GameRig>();
  rig->start_career("Sahneci");
  rig->app().store().set(ritmora::anahtar::sohret, 250);
  rig->press("oyunMain/sekmeCubugu/konserSekme");
  rig->frames(100);  // past the first note's program time
  return rig;
}

class DjInPlay {
 public:
  DjInPlay() : rig_(concert_tab()) {
    rig_->press("oyunMain/konser/djSetiKart/djSetiGiris");
    rig_->frames(1);
    rig_->press("oyunMain/djEkrani/djBaslangic/djBaslangicKart/djBasla");
    rig_->frames(2);
    for (int i = 1; i <= ritmora::tablo::kPadSayisi; ++i) {
      rt::Object* pad = rig_->app().find_path("oyunMain/djEkrani/padTahtasi/b" + std::to_string(i));
      if (!pad || !pad->get<ritmora::kirmizibuton>()) throw std::runtime_error("no pad " + std::to_string(i));
      pads_[i - 1] = pad;
    }
    rewind();
  }
  void rewind() {
    rt::App& app = rig_->app();
    auto& set = ritmora::djSureci(app);
    set.isStarted = true;
    set.sure = 12.0f;
    for (int i = 0; i < ritmora::tablo::kPadSayisi; ++i) {
      auto* timer = pads_[i]->get<ritmora::kirmizibuton>();
      const bool lit = i < 6;
      pads_[i]->set_shown(lit);
      timer->yanmasuresi = lit ? 0.2f * static_cast<float>(i) : 0.0f;  // 0 .. 1.0 s of 1.5
      timer->isover = i == 8;                                          // b9 burnt earlier
    }
  }
  bool running() { return ritmora::djSureci(rig_->app()).isStarted; }
  bench::GameRig& rig() { return *rig_; }

 private:
  std::unique_ptr<bench::GameRig> rig_;
  rt::Object* pads_[ritmora::tablo::kPadSayisi] = {};
};

class PianoInPlay {
 public:
  static constexpr int kNotes = 30;
  PianoInPlay() : rig_(concert_tab()) {
    rig_->press("oyunMain/konser/pianoKonseriKart/pianoKonseriGiris");
    rig_->frames(1);
    rig_->press("oyunMain/pianoEkrani/pianoBaslangic/pianoBaslangicKart/pianoBasla");
    rig_->frames(2);
    game_ = dynamic_cast<ritmora::piano*>(rig_->app().find_controller("piano"));
    rt::Object* limit = rig_->app().find_path("oyunMain/pianoEkrani/notaAlani/notalimit");
    if (!game_ || !game_->nota || !limit) throw std::runtime_error("no piano game");
    lowest_ = limit->position().y + 1.2f;
    rewind();
  }
  // Thirty notes from the top of the field down to a little above the limit, across its width.
  void rewind() {
    rt::App& app = rig_->app();
    ritmora::notalariSil(app);
    for (int i = 0; i < kNotes; ++i) {
      const float y = ritmora::tablo::kNotaYEnAz -
                      (ritmora::tablo::kNotaYEnAz - lowest_) * static_cast<float>(i) / (kNotes - 1);
      const float x = ritmora::tablo::kNotaXEnAz + (ritmora::tablo::kNotaXEnCok - ritmora::tablo::kNotaXEnAz) *
                                                       static_cast<float>((i * 7) % kNotes) / (kNotes - 1);
      app.instantiate(*game_->nota, {x, y, 0}, game_->nota->parent());
    }
    game_->kalansure = 15.0f;
    ritmora::pianoSureci(app).spawning = true;
  }
  bool running() { return ritmora::pianoSureci(rig_->app()).spawning; }
  int notes() { return static_cast<int>(rig_->app().find_tag("nota").size()); }
  bench::GameRig& rig() { return *rig_; }

 private:
  std::unique_ptr<bench::GameRig> rig_;
  ritmora::piano* game_ = nullptr;
  float lowest_ = 0;
};

// `redraw_all`: every frame drawn whole (Renderer::invalidate), the worst a frame can cost;
// without it the renderer redraws as the game asks, only when something moved or changed.
template <class Game, bool redraw_all>
void BM_FrameInPlay(benchmark::State& state) {
  Game game;
  rt::Renderer& ren = game.rig().renderer();
  const uint64_t before = ren.draws();
  int since = 0;
  bool ended = false;
  for (auto _ : state) {
    if (++since == kRewindEvery) {
      state.PauseTiming();
      ended = ended || !game.running();
      game.rewind();
      since = 0;
      state.ResumeTiming();
    }
    if (redraw_all) ren.invalidate();
    game.rig().app().frame(bench::kFrame);
  }
  if (ended || !game.running()) state.SkipWithError("the game ended inside the timed frames");
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(ren.draws() - before) /
                                               static_cast<double>(state.iterations()));
  state.counters["items"] = static_cast<double>(ren.items());
  if constexpr (requires { game.notes(); }) state.counters["notes"] = game.notes();
}

BENCHMARK_TEMPLATE(BM_FrameInPlay, DjInPlay, false)
    ->Name("BM_FrameInPlay/dj_pads_lit_and_burning")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FrameInPlay, DjInPlay, true)
    ->Name("BM_FrameInPlay/dj_pads_lit_and_burning/redraw_all")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FrameInPlay, PianoInPlay, false)->Name("BM_FrameInPlay/piano_30_notes")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FrameInPlay, PianoInPlay, true)
    ->Name("BM_FrameInPlay/piano_30_notes/redraw_all")
    ->Unit(benchmark::kMillisecond);

}  // namespace
