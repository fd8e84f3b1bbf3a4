#include "scenes/games/contests.h"

#include "scenes/ui/kit.h"

namespace ritmora {

rt::Object& contest_screen(HubContext& ctx, const std::string& name, TextPair title, ui::Box& content) {
  rt::Object& hub = *ctx.panel.parent();
  ui::Box frame = ui::box(ctx.panel);
  rt::Object& screen = ui::panel(hub, name, frame, rt::PanelStyle::card);
  screen.hide();
  screen.add_controller<sekmeyleKapan>(ctx.panel);
  ui::Box bar = frame.cut_top(56);
  // The hub's cash display sits over the middle of every tab's title bar; the title keeps left.
  ui::label(screen, name + "Baslik", bar.inset(18, 10, 0, 6).aligned(240, 40, ui::Along::start), title(ctx.dil),
            {rt::TextStyle::heading, rt::Tone::accent, rt::Align::left});
  ui::button(screen, name + "Kapat", bar.inset(0, 8, 8, 4).aligned(48, 44, ui::Along::end), "✕",
             {rt::Action::hide(&screen)}, rt::ButtonStyle::icon);
  content = frame.inset(12, 0, 12, 10);
  return screen;
}

}  // namespace ritmora
