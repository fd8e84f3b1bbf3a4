// The concert tests' common ground: the frame time that keeps every sum of frame times exact,
// and a new career on the hub with the concert panel open.
#pragma once

#include "tests/game/game_fixture.h"

namespace concert_testing {

// Frames of 1/64 s where timings are counted, so that every sum of frame times is exact.
inline constexpr float kDt = 1.0f / 64.0f;

inline constexpr const char* kKonserSekme = "oyunMain/sekmeCubugu/konserSekme";

// A career on the hub with the concert panel open, no passive income to move the money.
inline void open_concerts(game_testing::Game& g, int dil = 1) {
  g.store().set_int("dil", dil);
  game_testing::start_career(g);
  g.store().set_int("pasifgelir", 0);
  g.press(kKonserSekme);
  g.frames(1, kDt);
}

}  // namespace concert_testing
