// The sprites drawn by code: every name the scenes use is registered, paints inside its box and
// only there, keeps its aspect, paints the same pixels every time, and the 21 portraits are 21
// different faces.
//
// RITMORA_ART_SHEET=/tmp/sheet.png writes the contact sheet of all the art to look it over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/render/png.h"
#include "runtime/render/sprites.h"
#include "scenes/art/concert_art.h"
#include "scenes/art/lettering.h"
#include "scenes/art/portraits.h"
#include "scenes/art/side_games_art.h"
#include "scenes/art/sponsors.h"
#include "scenes/art/sprites.h"

namespace {

using ritmora::art::game_sprite_names;
using ritmora::art::paint_game_sprite;

rt::Framebuffer transparent(int w, int h) { return rt::Framebuffer(w, h); }  // all zero: transparent black

rt::Framebuffer paint(const std::string& name, rt::PixelRect box, int w = 256, int h = 256) {
  rt::Framebuffer fb = transparent(w, h);
  rt::Canvas c(fb);
  EXPECT_TRUE(paint_game_sprite(name, c, box)) << name;
  return fb;
}

struct Extent {
  int painted_inside = 0, painted_outside = 0;
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // bounding box of painted pixels
};

// A pixel counts as inside only when the whole of it lies in the box.
Extent measure(const rt::Framebuffer& fb, rt::PixelRect box) {
  Extent e;
  for (int y = 0; y < fb.height; ++y) {
    for (int x = 0; x < fb.width; ++x) {
      if (fb.pixel(x, y)[3] == 0) continue;
      const bool inside = x >= box.x && x + 1 <= box.x + box.w && y >= box.y && y + 1 <= box.y + box.h;
      (inside ? e.painted_inside : e.painted_outside)++;
      e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y), e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
    }
  }
  return e;
}

int differing_pixels(const rt::Framebuffer& a, const rt::Framebuffer& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int d = 0;
    for (int k = 0; k < 4; ++k)
      d = std::max(d, std::abs(static_cast<int>(a.rgba[i + k]) - static_cast<int>(b.rgba[i + k])));
    if (d > 24) ++n;
  }
  return n;
}

// What the scenes name: the portrait gallery, stat and toggle icons, the start screen's logo,
// the career screen's buildings and the sponsor offers.
TEST(Art, EverySpriteTheScenesNameIsRegistered) {
  rt::SpriteLibrary lib;
  ritmora::register_game_sprites(lib);
  std::vector<std::string> wanted = {
      "icon_money",     "icon_diamond",  "icon_fame",      "icon_happiness", "icon_listeners", "icon_followers",
      "icon_week",      "icon_sound_on", "icon_sound_off", "icon_music_on",  "icon_music_off", "icon_share",
      "icon_next_week", "logo",          "insaat_site1",   "insaat_site2",   "bina1",          "bina2"};
  for (int n = 1; n <= 21; ++n) wanted.push_back("portrait" + std::to_string(n));
  for (int n = 1; n <= 6; ++n) wanted.push_back("sponsor" + std::to_string(n));
  // The relationship screen's candidates, named after their portrait objects.
  for (const char* p : {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p11", "p22", "p33", "p44", "p55", "p66"})
    wanted.push_back(std::string("aday_") + p);
  for (const char* name :
       {"konser_yer1", "konser_yer2", "konser_yer3", "konser_yer4", "konser_sokak", "konser_kamyon", "konser_araba",
        "dj_pad_off", "dj_pad_lit", "dj_pad_hot", "dj_pad_burnt", "dj_plak", "piano_nota", "piano_tuslar"})
    wanted.push_back(name);
  for (int n = 1; n <= 4; ++n) {
    wanted.push_back("at" + std::to_string(n));
    for (int step = 1; step <= 4; ++step) wanted.push_back("at" + std::to_string(n) + "_y" + std::to_string(step));
  }
  for (const char* name : {"pist_zemin", "pist_serit", "pist_kapi", "pist_bitis", "cark", "cark_ok", "renk_mor",
                           "renk_kirmizi", "renk_turuncu", "renk_sari"})
    wanted.emplace_back(name);
  wanted.push_back("icon_ads_on");
  wanted.push_back("icon_ads_off");
  // The management company's staff.
  for (int n = 1; n <= 9; ++n) wanted.push_back("ekip" + std::to_string(n));
  for (const std::string& name : wanted) {
    EXPECT_NE(lib.painter(name), nullptr) << name;
  }
  EXPECT_EQ(lib.size(), wanted.size());
  const std::vector<std::string> listed = game_sprite_names();
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), std::set<std::string>(wanted.begin(), wanted.end()));
  rt::Framebuffer fb(8, 8);
  rt::Canvas c(fb);
  EXPECT_FALSE(paint_game_sprite("portrait22", c, {0, 0, 8, 8}));
  EXPECT_FALSE(paint_game_sprite("portrait0", c, {0, 0, 8, 8}));
  EXPECT_FALSE(paint_game_sprite("icon_nothing", c, {0, 0, 8, 8}));
}

// The library's painter is the same drawing as the direct call.
TEST(Art, RegisteredPaintersDrawTheSprites) {
  rt::SpriteLibrary lib;
  ritmora::register_game_sprites(lib);
  const rt::PixelRect box{10, 12, 90, 80};
  for (const std::string& name : game_sprite_names()) {
    rt::Framebuffer via_lib = transparent(120, 120);
    rt::Canvas c(via_lib);
    (*lib.painter(name))(c, box);
    EXPECT_EQ(via_lib.rgba, paint(name, box, 120, 120).rgba) << name;
  }
}

// Square, wide, tall, tiny and fractional boxes, away from the frame's edges so that leaks show.
TEST(Art, EverySpritePaintsInsideItsBoxAndNowhereElse) {
  const rt::PixelRect boxes[] = {
      {40, 30, 120, 120}, {20.5f, 60.25f, 200.5f, 90.5f}, {90.7f, 10.3f, 70.2f, 230.1f},
      {100, 100, 24, 24}, {7.5f, 9.5f, 33, 41},
  };
  for (const std::string& name : game_sprite_names()) {
    for (const rt::PixelRect& box : boxes) {
      const Extent e = measure(paint(name, box), box);
      EXPECT_EQ(e.painted_outside, 0) << name << " in " << box.x << "," << box.y << " " << box.w << "x" << box.h;
      // Not a speck: a sprite covers a fair share of the square it is fitted to.
      const float side = std::min(std::floor(box.w), std::floor(box.h));
      EXPECT_GT(e.painted_inside, static_cast<int>(side * side * 0.12f)) << name << " in " << box.w << "x" << box.h;
    }
  }
}

TEST(Art, EmptyBoxesPaintNothing) {
  for (const std::string& name : game_sprite_names()) {
    for (const rt::PixelRect box :
         {rt::PixelRect{10, 10, 0, 40}, rt::PixelRect{10, 10, 40, 0}, rt::PixelRect{10.2f, 10.2f, 0.6f, 0.6f}}) {
      const Extent e = measure(paint(name, box, 64, 64), box);
      EXPECT_EQ(e.painted_inside + e.painted_outside, 0) << name;
    }
  }
}

// Stretching the box does not stretch the sprite: what is painted stays inside the largest area
// of the sprite's own shape, centred in the box.
TEST(Art, SpritesKeepTheirAspectInLongBoxes) {
  struct Case {
    std::string name;
    float aspect;  // width over height of the design
  };
  std::vector<Case> cases;
  const std::map<std::string, float> wide = {{"logo", 280.0f / 120.0f},
                                             {"konser_yer1", 2.0f},
                                             {"konser_yer2", 2.0f},
                                             {"konser_yer3", 2.0f},
                                             {"konser_yer4", 2.0f},
                                             {"konser_sokak", 496.0f / 96.0f},
                                             {"konser_kamyon", 100.0f / 60.0f},
                                             {"konser_araba", 100.0f / 60.0f},
                                             {"piano_tuslar", 7.0f}};
  for (const std::string& name : game_sprite_names()) {
    auto it = wide.find(name);
    cases.push_back({name, it == wide.end() ? 1.0f : it->second});
  }
  // The side games' horses, track pieces and wheel pointer have shapes of their own.
  for (const ritmora::art::ShapedArt& a : ritmora::art::side_game_art()) {
    for (Case& k : cases)
      if (k.name == a.name) k.aspect = a.aspect;
  }
  for (const Case& k : cases) {
    for (const rt::PixelRect box : {rt::PixelRect{8, 40, 240, 60}, rt::PixelRect{90, 8, 60, 240}}) {
      const Extent e = measure(paint(k.name, box), box);
      const float w = std::min(box.w, box.h * k.aspect), h = w / k.aspect;
      const float fx0 = box.x + (box.w - w) * 0.5f, fy0 = box.y + (box.h - h) * 0.5f;
      EXPECT_GE(e.x0, std::floor(fx0)) << k.name;
      EXPECT_LE(e.x1 + 1, std::ceil(fx0 + w)) << k.name;
      EXPECT_GE(e.y0, std::floor(fy0)) << k.name;
      EXPECT_LE(e.y1 + 1, std::ceil(fy0 + h)) << k.name;
    }
  }
}

TEST(Art, PaintingIsDeterministic) {
  for (const std::string& name : game_sprite_names()) {
    const rt::PixelRect box{3.5f, 5.25f, 97, 83};
    const rt::Framebuffer a = paint(name, box, 110, 100);
    const rt::Framebuffer b = paint(name, box, 110, 100);
    EXPECT_EQ(a.rgba, b.rgba) << name;
  }
}

// On an opaque screen the sprite blends over what is there and leaves the rest of the frame alone.
TEST(Art, SpritesBlendOverAnOpaqueScreen) {
  for (const std::string& name : {std::string("portrait5"), std::string("icon_fame"), std::string("bina2")}) {
    rt::Framebuffer fb(100, 100);
    rt::Canvas c(fb);
    c.clear({20, 30, 40, 255});
    const rt::PixelRect box{20, 20, 60, 60};
    ASSERT_TRUE(paint_game_sprite(name, c, box));
    int changed = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        const uint8_t* p = fb.pixel(x, y);
        ASSERT_EQ(p[3], 255) << name;
        const bool different = p[0] != 20 || p[1] != 30 || p[2] != 40;
        if (!box.contains(static_cast<float>(x), static_cast<float>(y))) {
          EXPECT_FALSE(different) << name << " at " << x << "," << y;
        } else {
          changed += different;
        }
      }
    }
    EXPECT_GT(changed, 60 * 60 / 4) << name;
  }
}

// 21 faces, not 21 copies: at the gallery's small size any two portraits differ over a good part
// of their pixels, not in a speck.
TEST(Art, PortraitsArePairwiseDifferent) {
  constexpr int kSide = 64;
  std::vector<rt::Framebuffer> shots;
  for (int n = 1; n <= ritmora::art::kPortraitCount; ++n) {
    rt::Framebuffer fb = transparent(kSide, kSide);
    rt::Canvas c(fb);
    ritmora::art::paint_portrait(c, {0, 0, kSide, kSide}, n);
    shots.push_back(std::move(fb));
  }
  for (std::size_t i = 0; i < shots.size(); ++i) {
    for (std::size_t j = i + 1; j < shots.size(); ++j) {
      EXPECT_GT(differing_pixels(shots[i], shots[j]), kSide * kSide / 5)
          << "portrait" << i + 1 << " vs portrait" << j + 1;
    }
  }
}

// The bust is not just the tile: swap the face for another on the same tile and the middle of the
// picture changes. (Catches a look table whose entries differ only in background.)
TEST(Art, PortraitsDifferInTheFaceNotOnlyTheBackground) {
  constexpr int kSide = 100;
  auto face_of = [](ritmora::art::PortraitLook look) {
    look.bg_top = {80, 80, 80, 255};
    look.bg_bottom = {40, 40, 40, 255};
    look.backdrop = ritmora::art::Backdrop::rings;
    rt::Framebuffer fb(kSide, kSide);
    rt::Canvas c(fb);
    ritmora::art::paint_portrait(c, {0, 0, kSide, kSide}, look);
    return fb;
  };
  std::vector<rt::Framebuffer> faces;
  for (int n = 1; n <= ritmora::art::kPortraitCount; ++n) faces.push_back(face_of(ritmora::art::portrait_look(n)));
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      EXPECT_GT(differing_pixels(faces[i], faces[j]), kSide * kSide / 20) << i + 1 << " vs " << j + 1;
    }
  }
}

// The character screen tags 1..11 "resimerkek" and 12..21 "resimkiz".
TEST(Art, PortraitsOneToElevenAreMenTheRestWomen) {
  for (int n = 1; n <= ritmora::art::kPortraitCount; ++n) {
    EXPECT_EQ(ritmora::art::portrait_look(n).woman, n >= ritmora::art::kFirstWomanPortrait) << n;
  }
  EXPECT_EQ(ritmora::art::kFirstWomanPortrait, 12);
}

TEST(Art, SponsorsHaveTheirOwnNamesAndBadges) {
  const auto table = ritmora::art::sponsors();
  ASSERT_EQ(table.size(), 6u);
  std::set<std::string> names;
  std::vector<rt::Framebuffer> badges;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& s = table[i];
    EXPECT_EQ(std::string(s.sprite), "sponsor" + std::to_string(i + 1));
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    EXPECT_NE(std::string(s.kind), "");
    // The badge writes the name, so every letter of it must be one the lettering can draw.
    for (char ch : std::string(s.name))
      EXPECT_GT(ritmora::art::lettering_width(std::string(1, ch), {}), 0) << s.name << " " << ch;
    badges.push_back(paint(s.sprite, {0, 0, 64, 64}, 64, 64));
  }
  for (std::size_t i = 0; i < badges.size(); ++i)
    for (std::size_t j = i + 1; j < badges.size(); ++j) EXPECT_GT(differing_pixels(badges[i], badges[j]), 64 * 64 / 5);
}

TEST(Art, LetteringSkipsWhatItCannotDrawAndScalesWithHeight) {
  ritmora::art::Lettering look;
  look.height = 10;
  look.weight = 2;
  EXPECT_EQ(ritmora::art::lettering_width("A?B", look), ritmora::art::lettering_width("AB", look));
  EXPECT_EQ(ritmora::art::lettering_width("", look), 0);
  ritmora::art::Lettering twice = look;
  twice.height *= 2;
  twice.weight *= 2;
  EXPECT_FLOAT_EQ(ritmora::art::lettering_width("RITMORA", twice), 2 * ritmora::art::lettering_width("RITMORA", look));
  EXPECT_EQ(ritmora::art::lettering_width("ritmora", look), ritmora::art::lettering_width("RITMORA", look));
}

// The sheets show every sprite in its slot; set RITMORA_ART_SHEET or RITMORA_CONCERT_SHEET to keep one as a PNG.
void check_sheet(void (*paint_sheet)(rt::Canvas&), const std::vector<ritmora::art::SheetSlot>& slots, const char* env);

TEST(Art, ContactSheetShowsEverything) {
  const auto general = ritmora::art::contact_sheet_slots();
  const auto concert = ritmora::art::concert_sheet_slots();
  std::set<std::string> shown;
  for (const auto& s : general) shown.insert(s.name);
  for (const auto& s : concert) shown.insert(s.name);
  EXPECT_EQ(general.size() + concert.size(), game_sprite_names().size());
  const std::vector<std::string> all = game_sprite_names();
  EXPECT_EQ(shown, std::set<std::string>(all.begin(), all.end()));
  check_sheet(ritmora::art::paint_contact_sheet, general, "RITMORA_ART_SHEET");
  check_sheet(ritmora::art::paint_concert_sheet, concert, "RITMORA_CONCERT_SHEET");
}

void check_sheet(void (*paint_sheet)(rt::Canvas&), const std::vector<ritmora::art::SheetSlot>& slots, const char* env) {
  rt::Framebuffer fb(rt::kDesignWidth, rt::kDesignHeight);
  rt::Canvas c(fb);
  paint_sheet(c);
  rt::Framebuffer bare(rt::kDesignWidth, rt::kDesignHeight);
  rt::Canvas bc(bare);
  bc.fill_rect({0, 0, rt::kDesignWidth, rt::kDesignHeight},
               rt::Paint::vertical({34, 22, 60, 255}, {12, 10, 22, 255}, 0, rt::kDesignHeight));
  for (const auto& s : slots) {
    EXPECT_GE(s.box.x, 0) << s.name;
    EXPECT_LE(s.box.x + s.box.w, rt::kDesignWidth) << s.name;
    EXPECT_LE(s.box.y + s.box.h, rt::kDesignHeight) << s.name;
    int changed = 0;
    for (int y = static_cast<int>(s.box.y); y < static_cast<int>(s.box.y + s.box.h); ++y)
      for (int x = static_cast<int>(s.box.x); x < static_cast<int>(s.box.x + s.box.w); ++x)
        changed += std::memcmp(fb.pixel(x, y), bare.pixel(x, y), 4) != 0;
    EXPECT_GT(changed, static_cast<int>(s.box.w * s.box.h * 0.1f)) << s.name;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      const rt::PixelRect o = slots[i].box.intersect(slots[j].box);
      EXPECT_TRUE(o.empty()) << slots[i].name << " overlaps " << slots[j].name;
    }
  }
  if (const char* path = std::getenv(env)) {
    std::string error;
    ASSERT_TRUE(rt::write_png(fb, path, false, &error)) << error;
  }
}

}  // namespace
