#include "scenes/art/portraits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ritmora::art {

namespace {

constexpr Color kBlackHair{26, 20, 24, 255};
constexpr Color kDarkBrown{58, 36, 24, 255};
constexpr Color kBrown{104, 66, 38, 255};
constexpr Color kGold{255, 196, 60, 255};
constexpr Color kSilver{214, 220, 232, 255};

// Base look for the player portraits. Brows, eyes, nose and mouth stay at PortraitLook's defaults
// until an entry sets them.
PortraitLook man(int skin, FaceShape face, Hair hair, Color hair_c) {
  PortraitLook l;
  l.woman = false;
  l.skin = skin;
  l.face = face;
  l.hair = hair;
  l.hair_colour = hair_c;
  l.iris = {70, 44, 26, 255};
  l.metal = kGold;
  l.accent = neon::cyan;
  return l;
}

// Starts from man(), so iris, metal and accent are shared and a change there reaches the women
// too. Only the fields set below differ.
PortraitLook woman(int skin, FaceShape face, Hair hair, Color hair_c) {
  PortraitLook l = man(skin, face, hair, hair_c);
  l.woman = true;
  l.brows = BrowStyle::thin;
  l.eyes = EyeStyle::almond;
  l.mouth = MouthStyle::lips;
  return l;
}

std::array<PortraitLook, kPortraitCount> build_looks() {
  std::array<PortraitLook, kPortraitCount> t{};
  {  // 1: fade, black hoodie, gold chain with a medallion
    PortraitLook l = man(5, FaceShape::oval, Hair::fade, kBlackHair);
    l.eyes = EyeStyle::almond, l.brows = BrowStyle::straight, l.nose = NoseStyle::straight, l.mouth = MouthStyle::smirk;
    l.beard = Beard::stubble;
    l.outfit = Outfit::hoodie, l.outfit_main = {40, 38, 52, 255}, l.outfit_second = {250, 250, 250, 255};
    l.accessories = kChain | kPendant;
    l.bg_top = neon::magenta, l.bg_bottom = {110, 30, 170, 255}, l.backdrop = Backdrop::rings;
    t[0] = l;
  }
  {  // 2: afro, full beard, olive bomber
    PortraitLook l = man(8, FaceShape::round, Hair::afro, {22, 16, 18, 255});
    l.eyes = EyeStyle::round, l.brows = BrowStyle::arched, l.nose = NoseStyle::wide, l.mouth = MouthStyle::grin;
    l.beard = Beard::full;
    l.outfit = Outfit::bomber, l.outfit_main = {92, 104, 56, 255}, l.outfit_second = {255, 140, 40, 255};
    l.accessories = kStuds;
    l.bg_top = neon::cyan, l.bg_bottom = {30, 70, 220, 255}, l.backdrop = Backdrop::rays;
    t[1] = l;
  }
  {  // 3: cornrows, dark glasses, white tank
    PortraitLook l = man(7, FaceShape::square, Hair::cornrows, kBlackHair);
    l.eyes = EyeStyle::narrow, l.brows = BrowStyle::angry, l.nose = NoseStyle::wide, l.mouth = MouthStyle::neutral;
    l.beard = Beard::moustache_goatee;
    l.outfit = Outfit::tank, l.outfit_main = {244, 244, 246, 255}, l.outfit_second = {210, 210, 220, 255};
    l.accessories = kSunglasses | kChain;
    l.accent = {60, 20, 90, 255};
    l.bg_top = neon::orange, l.bg_bottom = {240, 40, 120, 255}, l.backdrop = Backdrop::stripes;
    t[2] = l;
  }
  {  // 4: blond buzz cut, leather jacket, brow bar
    PortraitLook l = man(1, FaceShape::long_face, Hair::buzz, {200, 160, 90, 255});
    l.eyes = EyeStyle::narrow, l.iris = {70, 130, 200, 255}, l.brows = BrowStyle::angry, l.nose = NoseStyle::pointed;
    l.mouth = MouthStyle::neutral;
    l.outfit = Outfit::leather, l.outfit_main = {34, 32, 40, 255}, l.outfit_second = {236, 236, 240, 255};
    l.accessories = kBrowBar;
    l.metal = kSilver;
    l.bg_top = neon::lime, l.bg_bottom = {0, 150, 140, 255}, l.backdrop = Backdrop::dots;
    t[3] = l;
  }
  {  // 5: red cap, moustache, headphones round the neck
    PortraitLook l = man(3, FaceShape::square, Hair::fade, kDarkBrown);
    l.headwear = Headwear::cap, l.headwear_colour = {220, 36, 52, 255}, l.headwear_second = {250, 250, 250, 255};
    l.eyes = EyeStyle::round, l.iris = {110, 78, 40, 255}, l.brows = BrowStyle::straight, l.nose = NoseStyle::straight;
    l.mouth = MouthStyle::grin, l.beard = Beard::moustache;
    l.outfit = Outfit::tee, l.outfit_main = {248, 248, 250, 255}, l.outfit_second = {220, 36, 52, 255};
    l.accessories = kHeadphonesNeck;
    l.accent = {230, 40, 60, 255};
    l.bg_top = neon::yellow, l.bg_bottom = neon::orange, l.backdrop = Backdrop::bars;
    t[4] = l;
  }
  {  // 6: curls, glasses, mustard turtleneck
    PortraitLook l = man(2, FaceShape::oval, Hair::curly, kDarkBrown);
    l.eyes = EyeStyle::round, l.iris = {80, 140, 90, 255}, l.brows = BrowStyle::arched, l.nose = NoseStyle::button;
    l.mouth = MouthStyle::smile;
    l.outfit = Outfit::turtleneck, l.outfit_main = {214, 160, 52, 255};
    l.accessories = kGlasses;
    l.bg_top = neon::violet, l.bg_bottom = neon::indigo, l.backdrop = Backdrop::waves;
    t[5] = l;
  }
  {  // 7: hood up, stubble, nose ring
    PortraitLook l = man(0, FaceShape::heart, Hair::fade, kBrown);
    l.headwear = Headwear::hood, l.headwear_colour = {96, 100, 116, 255};
    l.eyes = EyeStyle::sleepy, l.iris = {100, 124, 150, 255}, l.brows = BrowStyle::straight, l.nose = NoseStyle::straight;
    l.mouth = MouthStyle::smirk, l.beard = Beard::stubble;
    l.outfit = Outfit::hoodie, l.outfit_main = {96, 100, 116, 255}, l.outfit_second = {240, 240, 240, 255};
    l.accessories = kNoseRing;
    l.metal = kSilver;
    l.bg_top = neon::red, l.bg_bottom = neon::magenta, l.backdrop = Backdrop::rings;
    t[6] = l;
  }
  {  // 8: man bun, chinstrap beard, denim jacket
    PortraitLook l = man(4, FaceShape::long_face, Hair::man_bun, kBlackHair);
    l.eyes = EyeStyle::almond, l.brows = BrowStyle::straight, l.nose = NoseStyle::pointed, l.mouth = MouthStyle::smile;
    l.beard = Beard::chinstrap;
    l.outfit = Outfit::jacket, l.outfit_main = {62, 104, 176, 255}, l.outfit_second = {250, 250, 250, 255};
    l.accessories = kHoops;
    l.bg_top = neon::teal, l.bg_bottom = neon::blue, l.backdrop = Backdrop::rays;
    t[7] = l;
  }
  {  // 9: shaved head, headphones on, goatee
    PortraitLook l = man(9, FaceShape::oval, Hair::bald, kBlackHair);
    l.eyes = EyeStyle::round, l.brows = BrowStyle::raised, l.nose = NoseStyle::wide, l.mouth = MouthStyle::smile;
    l.beard = Beard::goatee;
    l.outfit = Outfit::tee, l.outfit_main = {30, 30, 38, 255}, l.outfit_second = neon::cyan;
    l.accessories = kHeadphones | kChain;
    l.accent = neon::cyan;
    l.bg_top = neon::pink, l.bg_bottom = neon::violet, l.backdrop = Backdrop::bars;
    t[8] = l;
  }
  {  // 10: blue bandana, black tank, chain and hoops
    PortraitLook l = man(6, FaceShape::square, Hair::fade, kBlackHair);
    l.headwear = Headwear::bandana, l.headwear_colour = {40, 86, 210, 255}, l.headwear_second = {250, 250, 250, 255};
    l.eyes = EyeStyle::almond, l.brows = BrowStyle::angry, l.nose = NoseStyle::straight, l.mouth = MouthStyle::grin;
    l.beard = Beard::stubble;
    l.outfit = Outfit::tank, l.outfit_main = {30, 30, 36, 255}, l.outfit_second = kGold;
    l.accessories = kChain | kHoops;
    l.metal = kSilver;
    l.bg_top = neon::lime, l.bg_bottom = {20, 160, 80, 255}, l.backdrop = Backdrop::stripes;
    t[9] = l;
  }
  {  // 11: bleached twists, black shirt, septum ring
    PortraitLook l = man(5, FaceShape::round, Hair::twists, {236, 210, 150, 255});
    l.brow = {50, 34, 26, 255};
    l.eyes = EyeStyle::wide, l.brows = BrowStyle::raised, l.nose = NoseStyle::button, l.mouth = MouthStyle::smile;
    l.outfit = Outfit::shirt, l.outfit_main = {36, 34, 46, 255}, l.outfit_second = kGold;
    l.accessories = kSeptum | kStuds;
    l.metal = kSilver;
    l.bg_top = neon::pink, l.bg_bottom = neon::orange, l.backdrop = Backdrop::dots;
    t[10] = l;
  }
  {  // 12: long black hair, pink bomber, gold hoops
    PortraitLook l = woman(3, FaceShape::oval, Hair::long_straight, kBlackHair);
    l.mouth = MouthStyle::lips_smile, l.lipstick = {214, 40, 96, 255};
    l.outfit = Outfit::bomber, l.outfit_main = {240, 84, 156, 255}, l.outfit_second = {34, 30, 40, 255};
    l.accessories = kHoops;
    l.bg_top = neon::violet, l.bg_bottom = neon::magenta, l.backdrop = Backdrop::waves;
    t[11] = l;
  }
  {  // 13: afro with headphones, yellow tee
    PortraitLook l = woman(8, FaceShape::round, Hair::afro, {30, 20, 22, 255});
    l.eyes = EyeStyle::wide, l.lipstick = {150, 50, 90, 255};
    l.outfit = Outfit::tee, l.outfit_main = {255, 210, 50, 255}, l.outfit_second = neon::magenta;
    l.accessories = kHeadphones;
    l.accent = neon::pink;
    l.bg_top = neon::cyan, l.bg_bottom = neon::teal, l.backdrop = Backdrop::rings;
    t[12] = l;
  }
  {  // 14: box braids with gold cuffs, camisole, choker
    PortraitLook l = woman(7, FaceShape::heart, Hair::box_braids, {28, 20, 20, 255});
    l.mouth = MouthStyle::lips_smile, l.lipstick = {130, 50, 50, 255};
    l.outfit = Outfit::camisole, l.outfit_main = {250, 246, 240, 255}, l.outfit_second = kGold;
    l.accessories = kChoker;
    l.accent = kGold;
    l.bg_top = neon::orange, l.bg_bottom = neon::red, l.backdrop = Backdrop::rays;
    t[13] = l;
  }
  {  // 15: pink ponytail, aviators, black tank
    PortraitLook l = woman(1, FaceShape::heart, Hair::ponytail, {255, 120, 190, 255});
    l.brow = {150, 90, 80, 255};
    l.tie = neon::night;
    l.mouth = MouthStyle::lips, l.lipstick = {226, 30, 60, 255};
    l.outfit = Outfit::tank, l.outfit_main = {30, 28, 36, 255}, l.outfit_second = {255, 120, 190, 255};
    l.accessories = kSunglasses | kAviators | kStuds;
    l.accent = {255, 90, 170, 255};
    l.bg_top = neon::lime, l.bg_bottom = neon::cyan, l.backdrop = Backdrop::stripes;
    t[14] = l;
  }
  {  // 16: top knot, glasses, cream turtleneck
    PortraitLook l = woman(5, FaceShape::oval, Hair::bun, kDarkBrown);
    l.iris = {80, 50, 30, 255}, l.lipstick = {180, 90, 80, 255}, l.nose = NoseStyle::straight;
    l.outfit = Outfit::turtleneck, l.outfit_main = {240, 228, 206, 255};
    l.accessories = kGlasses | kStuds;
    l.accent = {60, 40, 30, 255};
    l.bg_top = neon::violet, l.bg_bottom = neon::indigo, l.backdrop = Backdrop::dots;
    t[15] = l;
  }
  {  // 17: long auburn curls, green hoodie, nose ring
    PortraitLook l = woman(4, FaceShape::long_face, Hair::curly_long, {150, 62, 32, 255});
    l.eyes = EyeStyle::round, l.iris = {90, 120, 60, 255}, l.mouth = MouthStyle::open_smile,
    l.lipstick = {196, 70, 70, 255};
    l.outfit = Outfit::hoodie, l.outfit_main = {40, 164, 112, 255}, l.outfit_second = {250, 250, 250, 255};
    l.accessories = kNoseRing;
    l.bg_top = neon::red, l.bg_bottom = neon::orange, l.backdrop = Backdrop::bars;
    t[16] = l;
  }
  {  // 18: blonde under a beanie, leather jacket, choker
    PortraitLook l = woman(0, FaceShape::oval, Hair::long_straight, {232, 194, 116, 255});
    l.headwear = Headwear::beanie, l.headwear_colour = {36, 34, 44, 255}, l.headwear_second = neon::pink;
    l.iris = {70, 130, 190, 255}, l.lipstick = {200, 60, 110, 255};
    l.outfit = Outfit::leather, l.outfit_main = {40, 36, 44, 255}, l.outfit_second = {255, 105, 180, 255};
    l.accessories = kChoker;
    l.bg_top = neon::teal, l.bg_bottom = neon::blue, l.backdrop = Backdrop::rays;
    t[17] = l;
  }
  {  // 19: purple bob, white v-neck, septum
    PortraitLook l = woman(6, FaceShape::round, Hair::bob, {150, 84, 236, 255});
    l.brow = {44, 30, 30, 255};
    l.eyes = EyeStyle::wide, l.mouth = MouthStyle::lips, l.lipstick = {110, 40, 110, 255};
    l.outfit = Outfit::vneck, l.outfit_main = {250, 250, 252, 255}, l.outfit_second = {150, 84, 236, 255};
    l.accessories = kSeptum | kStuds;
    l.metal = kSilver;
    l.bg_top = neon::pink, l.bg_bottom = neon::magenta, l.backdrop = Backdrop::rings;
    t[18] = l;
  }
  {  // 20: waves under a black cap, red tank, chain
    PortraitLook l = woman(2, FaceShape::heart, Hair::long_wavy, kBrown);
    l.headwear = Headwear::cap, l.headwear_colour = {30, 30, 36, 255}, l.headwear_second = kGold;
    l.mouth = MouthStyle::lips_smile, l.lipstick = {220, 50, 60, 255};
    l.outfit = Outfit::tank, l.outfit_main = {220, 40, 56, 255}, l.outfit_second = {255, 220, 220, 255};
    l.accessories = kChain | kPendant | kHoops;
    l.bg_top = neon::yellow, l.bg_bottom = neon::orange, l.backdrop = Backdrop::waves;
    t[19] = l;
  }
  {  // 21: afro puffs, lilac hoodie, headphones round the neck
    PortraitLook l = woman(9, FaceShape::oval, Hair::afro_puffs, {24, 18, 20, 255});
    l.tie = neon::yellow;
    l.eyes = EyeStyle::round, l.mouth = MouthStyle::open_smile, l.lipstick = {170, 60, 110, 255};
    l.outfit = Outfit::hoodie, l.outfit_main = {184, 144, 255, 255}, l.outfit_second = {255, 255, 255, 255};
    l.accessories = kHeadphonesNeck | kHoops;
    l.accent = {250, 250, 255, 255};
    l.bg_top = neon::blue, l.bg_bottom = neon::cyan, l.backdrop = Backdrop::dots;
    t[20] = l;
  }
  return t;
}

// Behind the bust: the neon tile, its pattern and a glow where the head is.
void paint_backdrop(const Pen& pen, const PortraitLook& l) {
  // The tile is filled square, with radius 0. Its corners are rounded later by the mask in
  // paint_portrait.
  fill(pen, rounded_rect_path(0, 0, 100, 100, 0), vgrad(pen, l.bg_top, l.bg_bottom, 0, 100));
  // Translucent white, 38 of 255 or about 15 percent, so the same mark works on any pair of
  // background colours.
  const Color mark = alpha(neon::white, 38);
  switch (l.backdrop) {
    case Backdrop::rings:
      // The rings share their centre (50, 44) with the glow behind the head. The largest, at
      // radius 63, runs past the top and the sides and shows as arcs near the corners.
      for (float r : {30.0f, 41.0f, 52.0f, 63.0f}) ring(pen, 50, 44, r, 2.2f, mark);
      break;
    case Backdrop::rays:
      // Twelve wedges, one every 30 degrees, each 14 wide with a gap of 16.
      for (int i = 0; i < 12; ++i) {
        const float a0 = static_cast<float>(i) * 30.0f, a1 = a0 + 14.0f;
        int32_t s0 = 0, c0 = 0, s1 = 0, c1 = 0;
        rt::fixed_sin_cos(a0, &s0, &c0);
        rt::fixed_sin_cos(a1, &s1, &c1);
        // fixed_sin_cos gives values scaled so that 65536 is 1, and this factor turns them into a
        // ray 90 units long. The farthest corner of the tile is about 75 units from (50, 44), so
        // every ray runs off the edge and its straight outer end is not seen.
        const float k = 90.0f / 65536.0f;
        fill(pen, polygon_path({{50, 44}, {50 + c0 * k, 44 + s0 * k}, {50 + c1 * k, 44 + s1 * k}}), mark);
      }
      break;
    case Backdrop::dots:
      for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
          const float cx = 3.5f + static_cast<float>(x) * 7, cy = 3.5f + static_cast<float>(y) * 7;
          // Dots grow from the bottom left to the top right. The radius runs from 0.62 at (3.5,
          // 101.5) to 2.58 at (101.5, 3.5), and as the widest dot is about 5.2 across on a pitch
          // of 7, neighbours do not touch.
          const float r = 0.6f + (cx + (100 - cy)) / 200.0f * 2.0f;
          fill_ellipse(pen, cx, cy, r, r, mark);
        }
      }
      break;
    case Backdrop::stripes:
      // Each stripe leans 50 units to the right on its way up, so some must start left of the
      // tile: the one at x = -48 covers 2 to 9 at the top edge. Starting at 0 would leave the
      // upper left empty.
      for (int i = -4; i < 8; ++i) {
        const float x = static_cast<float>(i) * 16.0f;
        fill(pen, polygon_path({{x, 100}, {x + 7, 100}, {x + 57, 0}, {x + 50, 0}}), mark);
      }
      break;
    case Backdrop::bars:
      // An equaliser standing behind the shoulders.
      for (int i = 0; i < 12; ++i) {
        // Twelve bars fill the width exactly: the last starts at 94.4 and, being 5.6 wide, ends at
        // 100.
        const float x = 2 + static_cast<float>(i) * 8.4f;
        // The height depends on the bar's index alone, so the equaliser has the same outline in
        // every portrait that uses it.
        const float h = 22 + hash01(static_cast<uint32_t>(i) + 17) * 50;
        // The extra 4 units push the bottom to 104, which hides the lower rounded corners and lets
        // the bars rise straight from the edge.
        fill_rrect(pen, x, 100 - h, 5.6f, h + 4, 2, mark);
      }
      break;
    case Backdrop::waves:
      // Five lines, 19 units apart from y = 14 to y = 90, each swinging 4 units up and down.
      for (int k = 0; k < 5; ++k) {
        Path w;
        const float y0 = 14 + static_cast<float>(k) * 19;
        for (int i = 0; i <= 40; ++i) {
          const float x = static_cast<float>(i) * 2.5f;
          int32_t s = 0, c = 0;
          // 7.2 degrees per unit makes 720 across the tile, two full waves in 40 segments of 18
          // degrees. The 50 degrees per line shift each wave against the one above. Angles reach
          // 920, so this relies on fixed_sin_cos accepting values past 360.
          rt::fixed_sin_cos(x * 7.2f + static_cast<float>(k) * 50, &s, &c);
          const float y = y0 + static_cast<float>(s) / 65536.0f * 4.0f;
          if (i == 0) {
            w.move(x, y);
          } else {
            w.line(x, y);
          }
        }
        stroke(pen, w, 1.6f, mark);
      }
      break;
  }
  // Glow behind the head, and a dark floor so the shoulders sit on something.
  fill_ellipse(pen, 50, 44, 34, 34, alpha(lighter(l.bg_top, 120), 40));
  // A smaller, lighter ellipse over the first makes the middle brighter, so two flat fills pass
  // for a soft falloff.
  fill_ellipse(pen, 50, 44, 25, 25, alpha(lighter(l.bg_top, 160), 40));
  // The gradient starts with zero alpha at y = 70, so the dark floor has no visible upper edge.
  fill(pen, rounded_rect_path(0, 70, 100, 30, 0), vgrad(pen, alpha(neon::night, 0), alpha(neon::night, 120), 70, 100));
}

void paint_bust(const Pen& pen, const PortraitLook& l) {
  const SkinTone skin = skin_tone(l.skin);
  const FaceGeom g = face_geom(l.face);
  const bool slim = l.woman;
  auto on = [&](uint32_t a) { return (l.accessories & a) != 0; };
  const Color lipstick = l.woman ? l.lipstick : skin.lip;

  const Color tie = l.tie.a ? l.tie : l.accent;
  draw_hair_back(pen, g, l.hair, l.hair_colour, tie);
  draw_headwear_back(pen, g, l.headwear, l.headwear_colour, l.headwear_second);
  if (l.headwear != Headwear::hood) draw_outfit_back(pen, l.outfit, l.outfit_main, slim);
  draw_neck(pen, skin, slim);
  draw_outfit(pen, l.outfit, l.outfit_main, l.outfit_second, slim, skin);
  if (on(kChoker)) draw_choker(pen, rgb(24, 20, 28));
  if (on(kChain)) draw_chain(pen, l.metal, on(kPendant), slim);
  if (on(kHeadphonesNeck)) draw_headphones(pen, g, rgb(30, 30, 36), l.accent, true);
  if (l.headwear != Headwear::hood) draw_ears(pen, g, skin);
  draw_face(pen, g, skin, l.woman);
  draw_beard(pen, g, l.beard, l.hair_colour);
  draw_nose(pen, l.nose, skin);
  draw_mouth(pen, l.mouth, skin, lipstick);
  const Color brow = l.brow.a               ? l.brow
                     : l.hair == Hair::bald ? rgb(30, 22, 22)
                                            : darker(l.hair_colour, l.woman ? 40 : 70);
  draw_eyes(pen, l.eyes, l.iris, l.woman, skin.base);
  draw_brows(pen, l.brows, brow);
  if (on(kNoseRing)) draw_piercing(pen, Piercing::nose_ring, l.metal);
  if (on(kSeptum)) draw_piercing(pen, Piercing::septum, l.metal);
  if (on(kLipRing)) draw_piercing(pen, Piercing::lip_ring, l.metal);
  if (on(kBrowBar)) draw_piercing(pen, Piercing::brow_bar, l.metal);
  draw_hair_front(pen, g, l.hair, l.hair_colour, tie);
  if (ears_visible(l.hair) && l.headwear != Headwear::hood) {
    if (on(kHoops)) draw_earrings(pen, g, l.metal, true);
    if (on(kStuds)) draw_earrings(pen, g, l.metal, false);
  }
  if (on(kGlasses)) draw_glasses(pen, l.woman ? darker(l.accent, 20) : rgb(26, 24, 30));
  if (on(kSunglasses)) draw_sunglasses(pen, on(kAviators) ? kGold : rgb(20, 18, 24), l.accent, on(kAviators));
  draw_headwear_front(pen, g, l.headwear, l.headwear_colour, l.headwear_second, l.hair_colour);
  if (on(kHeadphones)) draw_headphones(pen, g, rgb(32, 30, 40), l.accent, false);
}

}  // namespace

// Takes a number starting at one, unlike partner_look(), which starts at zero. Numbers out of
// range are clamped: 0 gives portrait 1, and anything above kPortraitCount gives the last. The
// table is built on the first call and then kept, so the reference stays valid.
const PortraitLook& portrait_look(int n) {
  static const std::array<PortraitLook, kPortraitCount> looks = build_looks();
  return looks[static_cast<std::size_t>(std::clamp(n, 1, kPortraitCount) - 1)];
}

void paint_portrait(rt::Canvas& canvas, rt::PixelRect box, int n) { paint_portrait(canvas, box, portrait_look(n)); }

void paint_portrait(rt::Canvas& canvas, rt::PixelRect box, const PortraitLook& look) {
  const rt::PixelRect inner = inner_pixels(box);
  // The portrait is a square, so the shorter side decides its size and any fraction of a pixel is
  // dropped.
  const int side = static_cast<int>(std::min(inner.w, inner.h));
  // A box with no room draws nothing, and leaving here avoids creating empty framebuffers.
  if (side <= 0) return;
  // Centres the square in the box. For an inner area 101 wide and 80 high the side is 80 and the
  // offset 21 / 2 = 10, so the odd pixel ends up on the right.
  const int x0 = static_cast<int>(inner.x) + (static_cast<int>(inner.w) - side) / 2;
  const int y0 = static_cast<int>(inner.y) + (static_cast<int>(inner.h) - side) / 2;

  // The bust is painted on its own layer and cut to the tile's rounded outline, so shoulders and
  // hair can run to the edges without squaring the corners.
  rt::Framebuffer layer(side, side), mask(side, side);
  // Both canvases draw into fresh framebuffers. The cut below relies on the mask starting with
  // zero alpha, since pixels outside the rounded shape are never written.
  rt::Canvas lc(layer), mc(mask);
  Pen pen;
  pen.canvas = &lc;
  // Pixels per design unit: a side of 250 gives 2.5. Coordinates inside the bust and backdrop do
  // not depend on the size asked for.
  pen.k = static_cast<float>(side) / 100.0f;
  paint_backdrop(pen, look);
  paint_bust(pen, look);
  // Neon rim.
  const float rad = pen.px(20);
  // The rim is drawn on the layer after the bust, so it runs over shoulders and hair, and it uses
  // the same rectangle and radius as the mask so that it follows the cut. Its width is held to at
  // least one pixel: at a side of 40 the 2.2 units would be just 0.88.
  lc.stroke_rounded_rect({0, 0, static_cast<float>(side), static_cast<float>(side)}, rad, std::max(1.0f, pen.px(2.2f)),
                         alpha(lighter(look.bg_top, 110), 230));
  // Only the mask's alpha is read later, so the colour has no influence as long as it is opaque.
  mc.fill_rounded_rect({0, 0, static_cast<float>(side), static_cast<float>(side)}, rad, neon::white);

  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const uint8_t* m = mask.pixel(x, y);
      if (m[3] == 0) continue;
      const uint8_t* p = layer.pixel(x, y);
      // Multiplies the two alphas, with 127 added for rounding: 200 and 128 give 25727 / 255 =
      // 100. Two full values give 255, so the result always fits in a byte.
      const int a = (p[3] * m[3] + 127) / 255;
      if (a == 0) continue;
      // Colour is passed on unchanged and only the alpha carries the mask, which treats the
      // layer's colours as not premultiplied. Blending lets the canvas show through along the
      // rounded edge.
      canvas.blend_pixel(x0 + x, y0 + y, {p[0], p[1], p[2], static_cast<uint8_t>(a)});
    }
  }
}

}  // namespace ritmora::art
