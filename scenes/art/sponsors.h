// The six sponsors a career can sign with: invented brands, each with a badge sprite.
#pragma once

#include <span>

#include "scenes/art/icons.h"

namespace ritmora::art {

struct SponsorArt {
  const char* name;    // the brand as the screens write it
  const char* sprite;  // "sponsor1" .. "sponsor6"
  const char* kind;    // what the brand sells, for the offer's text
  Color primary, secondary;
  ArtPainter paint;
};

inline constexpr int kSponsorCount = 6;

// In sprite order: sponsors()[0] is "sponsor1".
std::span<const SponsorArt> sponsors();

}  // namespace ritmora::art
