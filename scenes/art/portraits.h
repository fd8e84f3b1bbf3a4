// The player's 21 portraits: fictional rappers as bust avatars on neon tiles. Numbers 1 to 11
// are men and 12 to 21 women, the order the character screen lists them in.
#pragma once

#include <cstdint>

#include "runtime/render/canvas.h"
#include "scenes/art/shapes.h"

namespace ritmora::art {

inline constexpr int kPortraitCount = 21;
inline constexpr int kFirstWomanPortrait = 12;

enum class Backdrop : uint8_t { rings, rays, dots, stripes, bars, waves };

enum Accessory : uint32_t {
  kNoAccessory = 0,
  kSunglasses = 1u << 0,
  kAviators = 1u << 1,
  kGlasses = 1u << 2,
  kChain = 1u << 3,
  kPendant = 1u << 4,  // with kChain: a medallion on it
  kChoker = 1u << 5,
  kHoops = 1u << 6,
  kStuds = 1u << 7,
  kHeadphones = 1u << 8,
  kHeadphonesNeck = 1u << 9,
  kNoseRing = 1u << 10,
  kBrowBar = 1u << 11,
  kLipRing = 1u << 12,
  kSeptum = 1u << 13,
};

struct PortraitLook {
  bool woman = false;
  int skin = 0;  // 0 light .. kSkinTones - 1 deep
  FaceShape face = FaceShape::oval;
  Hair hair = Hair::fade;
  Color hair_colour{};
  Color brow{};  // left transparent: taken from the hair
  Color tie{};   // hair ties, beads, bun bands
  Headwear headwear = Headwear::none;
  Color headwear_colour{}, headwear_second{};
  EyeStyle eyes = EyeStyle::round;
  Color iris{};
  BrowStyle brows = BrowStyle::straight;
  NoseStyle nose = NoseStyle::button;
  MouthStyle mouth = MouthStyle::smile;
  Color lipstick{};
  Beard beard = Beard::none;
  Outfit outfit = Outfit::tee;
  Color outfit_main{}, outfit_second{};
  uint32_t accessories = kNoAccessory;
  Color metal{};   // chains, earrings, piercings
  Color accent{};  // headphones, lens tint, hair ties
  Color bg_top{}, bg_bottom{};
  Backdrop backdrop = Backdrop::rings;
};

// The look of portrait `n` (1..21); out-of-range numbers are clamped.
const PortraitLook& portrait_look(int n);

// Paints portrait `n` into the largest square inside `box`, on its rounded neon tile.
void paint_portrait(rt::Canvas& canvas, rt::PixelRect box, int n);
// The same for any look (the character screen may preview one).
void paint_portrait(rt::Canvas& canvas, rt::PixelRect box, const PortraitLook& look);

}  // namespace ritmora::art
