// The game's icons, its wordmark, the buildings of the career screen and the sponsors' badges,
// each a painter drawing into a widget's box (keeping its own aspect, centred).
#pragma once

#include <span>

#include "runtime/render/canvas.h"
#include "scenes/art/shapes.h"

namespace ritmora::art {

using ArtPainter = void (*)(rt::Canvas&, rt::PixelRect);

struct NamedArt {
  const char* name;
  ArtPainter paint;
};

// icon_money, icon_diamond, icon_fame, icon_happiness, icon_listeners, icon_followers, icon_week,
// icon_sound_on/off, icon_music_on/off, icon_share, icon_next_week, and logo.
std::span<const NamedArt> icon_art();
// insaat_site1, insaat_site2, bina1 (the studio), bina2 (the label's tower).
std::span<const NamedArt> building_art();

}  // namespace ritmora::art
