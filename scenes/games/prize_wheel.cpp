// The prize wheel of the gambling hall. Until the wheel is built the hall says it is coming.
#include "game/data/hub_metinleri.h"
#include "scenes/games/games.h"
#include "scenes/ui/kit.h"

namespace ritmora {

void build_prize_wheel(rt::Object& hall, rt::PixelRect area, HubContext& ctx) {
  ui::label(hall, hall.name() + "Yakinda", ui::Box(area).centred(area.w - 40, 60), metin::kYakinda(ctx.dil),
            {rt::TextStyle::title, rt::Tone::accent});
}

}  // namespace ritmora
