#include "game/data/yan_oyun_metinleri.h"
#include "runtime/app/context.h"
#include "scenes/art/side_games_art.h"
#include "scenes/games/side_games.h"
#include "scenes/ui/kit.h"

namespace ritmora {

GameScreen game_screen(HubContext& ctx, const std::string& name, TextPair title) {
  // Under the scene's root, after the hub: the hub's tab bar and wallet are made after its tab
  // pages, so a screen made among them would lie under the bar, which would take its presses.
  rt::Object& panel = ui::panel(ctx.scene.root(), name, ui::kEkran, rt::PanelStyle::screen);
  panel.hide();
  ui::Box rest(ui::kEkran);
  ui::Box bar = rest.cut_top(84);
  ui::backdrop(panel, name + "Ust", bar, rt::PanelStyle::bar);
  ui::Box in = bar.inset(16, 14);
  ui::button(panel, name + "Kapat", in.cut_right(56), metin::kOyunKapat(ctx.dil), {rt::Action::hide(&panel)},
             rt::ButtonStyle::icon);
  ui::label(panel, name + "Baslik", in.cut_left(260), title(ctx.dil),
            {rt::TextStyle::title, rt::Tone::accent, rt::Align::left, false});
  return {panel, bar, rest};
}

void yuruyus::update() {
  rt::Object& o = object();
  if (!o.image) return;
  const bool walking = o.animator && o.animator->get_bool("walk");
  if (!walking) {
    t_ = 0;
    o.image->sprite = art::at_sprite(at_, 0);
    return;
  }
  t_ += app().dt();
  const int step = static_cast<int>(t_ * kAdimlarSaniyede) % art::kYuruyusAdimi;
  o.image->sprite = art::at_sprite(at_, step + 1);
}

}  // namespace ritmora
