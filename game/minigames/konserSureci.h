// The run's values of the two paid performances. They outlive the screens (the pads' burn timers
// and the losing controls, separate objects, end the game through them) and a scene load, and are
// never stored. The advertising hooks triple `kazanc` before it is collected.
#pragma once

#include <cstdint>

#include "game/data/konser_tablolari.h"
#include "runtime/app/context.h"

namespace ritmora {

struct DjSureci {
  bool isStarted = false;
  float sure = tablo::kDjSuresi;
  int32_t kazanc = 0;
  // Whether the result of the game that was started last may still be collected: opened by the
  // start button's wiring, shut by the collect button's.
  bool toplanabilir = false;

  void expose(rt::ValueTable& t) {
    t.emplace_back("isStarted", &isStarted);
    t.emplace_back("sure", &sure);
    t.emplace_back("dj.kazanc", &kazanc);
    t.emplace_back("dj.toplanabilir", &toplanabilir);
  }
};

struct PianoSureci {
  bool spawning = false;
  int32_t kazanc = 0;
  bool toplanabilir = false;

  void expose(rt::ValueTable& t) {
    t.emplace_back("spawning", &spawning);
    t.emplace_back("piano.kazanc", &kazanc);
    t.emplace_back("piano.toplanabilir", &toplanabilir);
  }
};

inline DjSureci& djSureci(rt::Context& app) { return app.process<DjSureci>(); }
inline PianoSureci& pianoSureci(rt::Context& app) { return app.process<PianoSureci>(); }

// The player the DJ screen plays its one-shots through.
inline constexpr const char* kDjCalar = "djCalar";

// Draws a concert's pay for the player's fame band.
int32_t konserKazanci(rt::Context& app, bool kazandi);

// Collects a concert's pay `kazanc`: the concert goes into the career's history with the week it
// ends, and that week passes with its income.
void konserSonucu(rt::Context& app, int32_t kazanc);

// PlaySound of the DJ game: "lose" plays once through the DJ screen's player; other names do nothing.
void PlaySound(rt::Context& app, const char* clip);

}  // namespace ritmora
