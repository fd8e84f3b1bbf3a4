// The games tab: one entry per side game, each opening a screen of its own over the hub, and the
// prize wheel that the life screen's gambling hall holds.
#pragma once

#include <vector>

#include "game/data/metin.h"
#include "scenes/hub/tabs.h"

namespace ritmora {

// Builds a game's screen (a child of the hub, hidden) and returns it; its entry button shows it.
using GameScreenBuilder = rt::Object& (*)(HubContext& ctx);

struct GameEntry {
  const char* id;           // the entry button is named id + "Giris"
  TextPair caption;         // on the entry button
  TextPair blurb;           // one line under the caption
  GameScreenBuilder build;  // null: the entry is shown locked, "coming soon"
};

// The entries in the order of the tab (games_tab.cpp).
const std::vector<GameEntry>& game_entries();

void build_games_tab(HubContext& ctx);

// Fills the gambling hall (a panel of the life screen, already titled and with its close button)
// with the prize wheel; `area` is the part of the hall free for it.
void build_prize_wheel(rt::Object& hall, rt::PixelRect area, HubContext& ctx);

}  // namespace ritmora
