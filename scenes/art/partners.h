// The relationship screen's fourteen candidates, drawn in the style of the player portraits
// from the same parts in looks of their own: eight women (p1..p8) and six men (p11..p66).
#pragma once

#include <span>
#include <string>

#include "runtime/render/canvas.h"
#include "scenes/art/portraits.h"

namespace ritmora::art {

inline constexpr int kPartnerCount = 14;

// The look of candidate `i` (0..13, the relationship table's order); clamped.
const PortraitLook& partner_look(int i);
// "aday_p1" .. "aday_p8", "aday_p11" .. "aday_p66": the sprite of candidate `i`.
std::string partner_sprite(int i);
void paint_partner(rt::Canvas& canvas, rt::PixelRect box, int i);

// The management company's nine staff members, in the same style: "ekip1" .. "ekip9".
inline constexpr int kTeamCount = 9;
const PortraitLook& team_look(int i);  // 0..8, clamped
std::string team_sprite(int i);
void paint_team_member(rt::Canvas& canvas, rt::PixelRect box, int i);

}  // namespace ritmora::art
