// Opening a side game from the games tab, as the player does, for the side games' tests.
#pragma once

#include <string>

#include "tests/game/game_fixture.h"

namespace side_games_testing {

inline constexpr const char* kOyunlarSekme = "oyunMain/sekmeCubugu/oyunlarSekme";

inline void open_game(game_testing::Game& g, const std::string& id) {
  g.press(kOyunlarSekme);
  g.frames(1);
  g.press("oyunMain/oyunlar/" + id + "Kart/" + id + "Giris");
  g.frames(1);
}

}  // namespace side_games_testing
