#include "scenes/art/partners.h"

#include <algorithm>
#include <array>

namespace ritmora::art {

namespace {

constexpr Color kBlack{28, 20, 22, 255};
constexpr Color kChestnut{120, 60, 34, 255};
constexpr Color kHoney{196, 140, 70, 255};
constexpr Color kGold{255, 196, 60, 255};
constexpr Color kSilver{214, 220, 232, 255};

// Common starting point for both casts. Callers change single fields afterwards, so whatever they
// leave alone comes from here or from PortraitLook's own defaults. For men no brows, eyes or mouth
// are set here, which is why the men's entries in build_looks choose their own.
PortraitLook base(bool woman, int skin, FaceShape face, Hair hair, Color hair_c) {
  PortraitLook l;
  l.woman = woman;
  l.skin = skin;
  l.face = face;
  l.hair = hair;
  l.hair_colour = hair_c;
  l.iris = {80, 52, 30, 255};
  l.metal = kGold;
  // The accent colours headphones, women's glasses and part of the sunglasses, and it also stands
  // in for the hair tie when `tie` has zero alpha. Changing it can therefore touch several parts
  // of one portrait.
  l.accent = neon::pink;
  if (woman) {
    l.brows = BrowStyle::thin;
    l.eyes = EyeStyle::almond;
    l.mouth = MouthStyle::lips_smile;
  }
  return l;
}

// The looks are laid out by hand, a face a row.
// clang-format off
std::array<PortraitLook, kPartnerCount> build_looks() {
  std::array<PortraitLook, kPartnerCount> t{};
  {  // Zeynep: long wavy chestnut hair, cream blouse, pearl studs
    PortraitLook l = base(true, 2, FaceShape::oval, Hair::long_wavy, kChestnut);
    // Eyes, brows and mouth are not mentioned in this entry, so the woman's defaults from base()
    // stay: almond eyes, thin brows and smiling lips.
    l.lipstick = {200, 70, 90, 255};
    l.outfit = Outfit::shirt, l.outfit_main = {246, 236, 220, 255}, l.outfit_second = {210, 190, 160, 255};
    l.accessories = kStuds, l.metal = kSilver;
    l.bg_top = {255, 150, 190, 255}, l.bg_bottom = neon::magenta, l.backdrop = Backdrop::waves;
    t[0] = l;
  }
  {  // Selin: sleek black bob, red v-neck, hoops
    PortraitLook l = base(true, 4, FaceShape::heart, Hair::bob, kBlack);
    l.lipstick = {210, 30, 50, 255}, l.mouth = MouthStyle::lips;
    l.outfit = Outfit::vneck, l.outfit_main = {200, 30, 50, 255}, l.outfit_second = {250, 250, 250, 255};
    l.accessories = kHoops;
    l.bg_top = neon::red, l.bg_bottom = {120, 20, 60, 255}, l.backdrop = Backdrop::rings;
    t[1] = l;
  }
  {  // Bilge: curly bun, round glasses, green turtleneck
    PortraitLook l = base(true, 6, FaceShape::round, Hair::bun, {40, 26, 20, 255});
    l.eyes = EyeStyle::round, l.lipstick = {150, 70, 70, 255}, l.mouth = MouthStyle::smile;
    l.outfit = Outfit::turtleneck, l.outfit_main = {60, 130, 90, 255};
    // For a woman the glasses are drawn in the accent darkened by 20, so this brown is what sets
    // their colour.
    l.accessories = kGlasses, l.accent = {90, 50, 30, 255};
    l.bg_top = neon::teal, l.bg_bottom = {20, 90, 110, 255}, l.backdrop = Backdrop::dots;
    t[2] = l;
  }
  {  // Cansu: honey ponytail, denim jacket, choker
    PortraitLook l = base(true, 1, FaceShape::long_face, Hair::ponytail, kHoney);
    l.iris = {70, 120, 170, 255}, l.lipstick = {220, 90, 110, 255}, l.mouth = MouthStyle::open_smile;
    // With its own tie colour the ponytail no longer falls back to the accent, which is still the
    // pink from base().
    l.tie = neon::cyan;
    l.outfit = Outfit::jacket, l.outfit_main = {80, 120, 190, 255}, l.outfit_second = {250, 250, 250, 255};
    l.accessories = kChoker;
    l.bg_top = neon::cyan, l.bg_bottom = neon::blue, l.backdrop = Backdrop::stripes;
    t[3] = l;
  }
  {  // Merve: long straight black hair under a beanie, grey hoodie
    PortraitLook l = base(true, 3, FaceShape::oval, Hair::long_straight, kBlack);
    l.headwear = Headwear::beanie, l.headwear_colour = {200, 60, 90, 255}, l.headwear_second = {250, 220, 230, 255};
    l.lipstick = {170, 60, 80, 255};
    l.outfit = Outfit::hoodie, l.outfit_main = {140, 144, 156, 255}, l.outfit_second = {250, 250, 250, 255};
    l.bg_top = neon::violet, l.bg_bottom = neon::indigo, l.backdrop = Backdrop::bars;
    t[4] = l;
  }
  {  // Ceyda: box braids, orange bomber, nose ring
    PortraitLook l = base(true, 8, FaceShape::heart, Hair::box_braids, {24, 18, 18, 255});
    l.eyes = EyeStyle::wide, l.lipstick = {140, 50, 70, 255};
    l.outfit = Outfit::bomber, l.outfit_main = {250, 140, 40, 255}, l.outfit_second = {30, 30, 36, 255};
    // Accessories are bit flags joined with |. The nose ring and the studs share the one `metal`
    // colour, so they cannot differ within a portrait.
    l.accessories = kNoseRing | kStuds;
    l.accent = kGold;
    l.bg_top = neon::yellow, l.bg_bottom = neon::orange, l.backdrop = Backdrop::rays;
    t[5] = l;
  }
  {  // Kübra: auburn curls, lilac camisole, gold chain
    PortraitLook l = base(true, 0, FaceShape::round, Hair::curly_long, {170, 70, 40, 255});
    l.iris = {90, 130, 70, 255}, l.lipstick = {230, 100, 120, 255};
    l.outfit = Outfit::camisole, l.outfit_main = {200, 170, 240, 255}, l.outfit_second = kGold;
    l.accessories = kChain;
    l.bg_top = neon::lime, l.bg_bottom = neon::teal, l.backdrop = Backdrop::waves;
    t[6] = l;
  }
  {  // Zehra: afro, yellow tank, headphones round the neck
    PortraitLook l = base(true, 9, FaceShape::square, Hair::afro, {20, 14, 16, 255});
    l.lipstick = {170, 40, 90, 255}, l.mouth = MouthStyle::open_smile;
    l.outfit = Outfit::tank, l.outfit_main = {255, 220, 60, 255}, l.outfit_second = neon::magenta;
    l.accessories = kHeadphonesNeck | kHoops;
    // The headphones round the neck take their second colour from the accent, here matched to the
    // outfit's second colour.
    l.accent = neon::magenta;
    l.bg_top = neon::pink, l.bg_bottom = neon::violet, l.backdrop = Backdrop::dots;
    t[7] = l;
  }
  {  // EMRE: swept hair, full beard, navy shirt
    PortraitLook l = base(false, 3, FaceShape::square, Hair::swept, {50, 32, 22, 255});
    l.eyes = EyeStyle::almond, l.brows = BrowStyle::straight, l.nose = NoseStyle::straight, l.mouth = MouthStyle::smile;
    l.beard = Beard::full;
    l.outfit = Outfit::shirt, l.outfit_main = {36, 52, 100, 255}, l.outfit_second = {240, 240, 246, 255};
    l.bg_top = neon::blue, l.bg_bottom = neon::indigo, l.backdrop = Backdrop::rings;
    t[8] = l;
  }
  {  // BURAK: buzz cut, leather jacket, stubble, silver chain
    PortraitLook l = base(false, 1, FaceShape::long_face, Hair::buzz, {90, 60, 40, 255});
    // Narrow eyes and angry brows are set explicitly because base() gives men neither.
    l.eyes = EyeStyle::narrow, l.iris = {80, 110, 150, 255}, l.brows = BrowStyle::angry, l.nose = NoseStyle::pointed;
    l.mouth = MouthStyle::smirk, l.beard = Beard::stubble;
    l.outfit = Outfit::leather, l.outfit_main = {60, 40, 34, 255}, l.outfit_second = {220, 220, 226, 255};
    // Silver replaces the gold from base() and colours the chain.
    l.accessories = kChain, l.metal = kSilver;
    l.bg_top = neon::orange, l.bg_bottom = neon::red, l.backdrop = Backdrop::stripes;
    t[9] = l;
  }
  {  // KEMAL: curls, glasses, moustache, knit turtleneck
    PortraitLook l = base(false, 5, FaceShape::oval, Hair::curly, kBlack);
    l.eyes = EyeStyle::round, l.brows = BrowStyle::arched, l.nose = NoseStyle::wide, l.mouth = MouthStyle::grin;
    l.beard = Beard::moustache;
    l.outfit = Outfit::turtleneck, l.outfit_main = {170, 60, 50, 255};
    // No accent is needed for these glasses: on a man they are drawn in a fixed near-black.
    l.accessories = kGlasses;
    l.bg_top = neon::gold, l.bg_bottom = neon::orange, l.backdrop = Backdrop::bars;
    t[10] = l;
  }
  {  // CAN: white cap backwards, tee, headphones on
    PortraitLook l = base(false, 2, FaceShape::round, Hair::fade, kChestnut);
    l.headwear = Headwear::cap, l.headwear_colour = {246, 246, 250, 255}, l.headwear_second = neon::cyan;
    l.eyes = EyeStyle::wide, l.brows = BrowStyle::raised, l.nose = NoseStyle::button, l.mouth = MouthStyle::open_smile;
    l.outfit = Outfit::tee, l.outfit_main = {40, 170, 150, 255}, l.outfit_second = {250, 250, 250, 255};
    l.accessories = kHeadphones, l.accent = neon::cyan;
    l.bg_top = neon::lime, l.bg_bottom = {30, 150, 90, 255}, l.backdrop = Backdrop::rays;
    t[11] = l;
  }
  {  // SERHAT: man bun, goatee, bomber, brow bar
    PortraitLook l = base(false, 7, FaceShape::heart, Hair::man_bun, {26, 20, 20, 255});
    l.eyes = EyeStyle::sleepy, l.brows = BrowStyle::straight, l.nose = NoseStyle::straight, l.mouth = MouthStyle::smirk;
    l.beard = Beard::goatee;
    l.outfit = Outfit::bomber, l.outfit_main = {120, 40, 140, 255}, l.outfit_second = neon::yellow;
    l.accessories = kBrowBar | kStuds, l.metal = kSilver;
    l.bg_top = neon::magenta, l.bg_bottom = neon::violet, l.backdrop = Backdrop::waves;
    t[12] = l;
  }
  {  // BERK: blond twists, tank top, chinstrap beard
    PortraitLook l = base(false, 0, FaceShape::square, Hair::twists, {230, 200, 130, 255});
    // Without a brow colour of his own the brows would be the blond hair darkened by 70. This sets
    // a brown that does not depend on the hair.
    l.brow = {110, 80, 50, 255};
    l.eyes = EyeStyle::almond, l.iris = {60, 130, 120, 255}, l.brows = BrowStyle::raised, l.nose = NoseStyle::pointed;
    l.mouth = MouthStyle::smile, l.beard = Beard::chinstrap;
    l.outfit = Outfit::tank, l.outfit_main = {250, 250, 250, 255}, l.outfit_second = {200, 200, 210, 255};
    // The pendant is drawn as part of the chain, so kPendant needs kChain beside it to have an
    // effect.
    l.accessories = kPendant | kChain;
    l.bg_top = neon::cyan, l.bg_bottom = neon::teal, l.backdrop = Backdrop::dots;
    t[13] = l;
  }
  return t;
}

// Sprite names by slot. The numbers jump from p8 to p11 and then go up in elevens, so a name
// cannot be computed from the index: slot 7 is "aday_p8", slot 8 is "aday_p11" and slot 13 is
// "aday_p66". The list must be as long as kPartnerCount, since a missing entry would be a null
// pointer and std::string must not be built from one.
constexpr std::array<const char*, kPartnerCount> kSprites = {
    "aday_p1", "aday_p2", "aday_p3", "aday_p4", "aday_p5", "aday_p6", "aday_p7",
    "aday_p8", "aday_p11", "aday_p22", "aday_p33", "aday_p44", "aday_p55", "aday_p66",
};

// Pulls any index into the table: -3 becomes 0 and 20 becomes 13. The look and the sprite name
// both go through here, so a bad index still gives a matching pair.
int clamped(int i) { return std::clamp(i, 0, kPartnerCount - 1); }

}  // namespace

// The table is a function-local static, so it is built once, on the first call, and the returned
// reference stays valid until the program ends.
const PortraitLook& partner_look(int i) {
  static const std::array<PortraitLook, kPartnerCount> looks = build_looks();
  return looks[static_cast<std::size_t>(clamped(i))];
}

std::string partner_sprite(int i) { return kSprites[static_cast<std::size_t>(clamped(i))]; }

// Passing a look and not the number matters: the paint_portrait overload that takes an int would
// read `i` as a one-based player portrait.
void paint_partner(rt::Canvas& canvas, rt::PixelRect box, int i) { paint_portrait(canvas, box, partner_look(i)); }

namespace {

// The company's people: office looks rather than stage looks, on calm tiles.
std::array<PortraitLook, kTeamCount> build_team() {
  // One line of the staff table. The rows below are filled by position, so reordering these
  // members means reordering every row, and two neighbours of the same type, such as `main` and
  // `second`, would swap without a compile error.
  struct Row {
    bool woman;
    int skin;
    FaceShape face;
    Hair hair;
    Color hair_c;
    Outfit outfit;
    Color main, second;
    uint32_t accessories;
    Beard beard;
    Color top, bottom;
    Backdrop backdrop;
  };
  constexpr Color kNavy{34, 48, 96, 255}, kGrey{120, 124, 136, 255}, kWhite{240, 240, 244, 255};
  constexpr Color kOlive{96, 110, 60, 255}, kWine{120, 30, 56, 255}, kSand{214, 190, 150, 255};
  // Row order fixes the staff index, and so the sprite: the first row is index 0 and "ekip1", the
  // last is index 8 and "ekip9". The tour manager must stay last, because his beanie is added by
  // index after the loop.
  const Row rows[kTeamCount] = {
      // Okan Ekinci, junior manager: young, fresh fade, a shirt too big for him
      {false, 3, FaceShape::round, Hair::fade, kBlack, Outfit::shirt, kWhite, kNavy, kNoAccessory, Beard::none,
       neon::blue, neon::indigo, Backdrop::bars},
      // Derya Sönmez, manager: bob, blazer, glasses
      {true, 2, FaceShape::oval, Hair::bob, kChestnut, Outfit::jacket, kNavy, kWhite, kGlasses | kStuds, Beard::none,
       neon::violet, neon::indigo, Backdrop::stripes},
      // Haluk Ertan, star manager: silver swept hair, leather, gold chain
      {false, 1, FaceShape::square, Hair::swept, kSilver, Outfit::leather, {30, 30, 34, 255}, kGrey, kChain | kAviators,
       Beard::stubble, neon::gold, neon::orange, Backdrop::rays},
      // Ceren Yıldırım, sound technician: headphones round the neck, ponytail
      {true, 5, FaceShape::heart, Hair::ponytail, kBlack, Outfit::hoodie, kOlive, kSand, kHeadphonesNeck, Beard::none,
       neon::teal, {20, 90, 110, 255}, Backdrop::dots},
      // Barış Tan, producer: cap, beard, headphones
      {false, 7, FaceShape::oval, Hair::buzz, kBlack, Outfit::bomber, kWine, kGrey, kHeadphones, Beard::full,
       neon::red, {120, 20, 60, 255}, Backdrop::rings},
      // Levent Aras, chief producer: bald, goatee, turtleneck
      {false, 4, FaceShape::long_face, Hair::bald, kBlack, Outfit::turtleneck, {40, 40, 48, 255}, kGrey, kNoAccessory,
       Beard::moustache_goatee, neon::magenta, neon::violet, Backdrop::waves},
      // Gizem Kor, social media expert: long wavy honey hair, nose ring
      {true, 3, FaceShape::oval, Hair::long_wavy, kHoney, Outfit::tee, neon::pink, kWhite, kNoseRing | kHoops,
       Beard::none, neon::pink, neon::magenta, Backdrop::dots},
      // Tuna Esen, publicist: curly hair, suit shirt
      {false, 2, FaceShape::heart, Hair::curly, kChestnut, Outfit::shirt, {180, 200, 230, 255}, kNavy, kGlasses,
       Beard::none, neon::cyan, neon::blue, Backdrop::stripes},
      // Selim Ozan, tour manager: beanie, stubble, jacket
      {false, 6, FaceShape::square, Hair::fade, kBlack, Outfit::jacket, kOlive, kSand, kStuds, Beard::stubble,
       neon::lime, neon::teal, Backdrop::bars},
  };
  std::array<PortraitLook, kTeamCount> t{};
  for (int i = 0; i < kTeamCount; ++i) {
    const Row& r = rows[i];
    // Rows carry no eyes, brows, nose or mouth, so the staff keep what base() and PortraitLook
    // give them.
    PortraitLook l = base(r.woman, r.skin, r.face, r.hair, r.hair_c);
    l.outfit = r.outfit, l.outfit_main = r.main, l.outfit_second = r.second;
    // Metal follows from `woman` and is not a column: silver for women, gold for men. This
    // overwrites the gold that base() set for everyone.
    l.accessories = r.accessories, l.beard = r.beard, l.metal = r.woman ? kSilver : kGold;
    // A dark accent replaces the pink from base(), which tones down headphones, hair ties and
    // women's glasses together.
    l.accent = {40, 40, 48, 255};
    l.bg_top = r.top, l.bg_bottom = r.bottom, l.backdrop = r.backdrop;
    // Men are skipped because the painter takes their lip colour from the skin tone and does not
    // read `lipstick`.
    if (r.woman) l.lipstick = {170, 70, 80, 255};
    t[static_cast<std::size_t>(i)] = l;
  }
  // The tour manager keeps his beanie on.
  t[8].headwear = Headwear::beanie, t[8].headwear_colour = {200, 90, 40, 255}, t[8].headwear_second = {150, 60, 30, 255};
  return t;
}
// clang-format on

}  // namespace

// Built once on first use, like the candidates' table, and clamped to the staff's own count.
const PortraitLook& team_look(int i) {
  static const std::array<PortraitLook, kTeamCount> looks = build_team();
  return looks[static_cast<std::size_t>(std::clamp(i, 0, kTeamCount - 1))];
}

// Sprite numbers start at one while indices start at zero: 0 gives "ekip1", and 12 is clamped to 8
// and gives "ekip9". Clamping before adding one also keeps the largest int from overflowing.
std::string team_sprite(int i) { return "ekip" + std::to_string(std::clamp(i, 0, kTeamCount - 1) + 1); }

void paint_team_member(rt::Canvas& canvas, rt::PixelRect box, int i) { paint_portrait(canvas, box, team_look(i)); }

}  // namespace ritmora::art
