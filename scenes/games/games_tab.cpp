// The games tab: a card per side game. An entry whose screen exists opens it over the hub; one
// still to come is shown locked and says so.
#include <string>

#include "game/core/mainScene.h"
#include "game/data/hub_metinleri.h"
#include "scenes/games/contests.h"
#include "scenes/games/games.h"
#include "scenes/games/side_games.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {
namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;
}  // namespace

// One line per game, in the order of the tab.
const std::vector<GameEntry>& game_entries() {
  static const std::vector<GameEntry> entries = {
      {"battle", {"Rap Savaşı", "Rap Battle"}, {"Rakibini sözlerinle alt et", "Outrhyme an opponent"}, build_battle_screen},
      {"trivia", {"Bilgi Yarışması", "Trivia"}, {"Rap bilgini konuştur", "Show what you know"}, build_trivia_screen},
      {"atyarisi",
       {"At Yarışı", "Horse Race"},
       {"Atına oyna, dört katını al", "Back a horse, win four times"},
       build_horse_race},
      {"beatpad", {"Beat Pad", "Beat Pad"}, {"Ücretsiz ritim stüdyosu", "A free drum pad"}, build_beat_pad},
  };
  return entries;
}

void build_games_tab(HubContext& ctx) {
  const auto& entries = game_entries();
  ui::Grid cells(ui::Box(ctx.area).inset(16), 2, 200, 12, 12);
  for (const GameEntry& e : entries) {
    const std::string id = e.id;
    ui::Box cell = cells.next();
    rt::Object& card = ui::backdrop(ctx.panel, id + "Kart", cell, PanelStyle::card);
    ui::Box in = cell.inset(12);
    ui::label(card, id + "Adi", in.cut_top(40, 4), e.caption(ctx.dil), {TextStyle::heading, Tone::accent});
    ui::label(card, id + "Aciklama", in.cut_top(48, 8), e.blurb(ctx.dil), {TextStyle::caption, Tone::muted});
    if (e.build) {
      rt::Object& screen = e.build(ctx);
      ui::button(card, id + "Giris", in, m::kOynaKisa(ctx.dil), {Action::show(&screen)});
    } else {
      rt::Object& locked = ui::button(card, id + "Giris", in, m::kYakindaKisa(ctx.dil), {}, ButtonStyle::secondary);
      locked.button->interactable = false;
    }
  }
}

}  // namespace ritmora
