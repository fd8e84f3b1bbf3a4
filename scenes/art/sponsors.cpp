#include "scenes/art/sponsors.h"

#include <array>

#include "scenes/art/lettering.h"

namespace ritmora::art {

namespace {

// The badge every sponsor shares: a rounded tile in the brand's colours, the mark above and the
// name below.
template <class Mark>
void badge(rt::Canvas& c, rt::PixelRect box, Color top, Color bottom, Color name_colour, const char* name, float slant,
           Mark&& mark) {
  // A box without a single whole pixel paints nothing, as with_pen returns before running the
  // lambda.
  with_pen(c, box, 100, 100, [&](const Pen& pen) {
    const Path tile = rounded_rect_path(2, 2, 96, 96, 18);
    fill(pen, tile, vgrad(pen, top, bottom, 2, 98));
    fill_ellipse(pen, 50, 36, 36, 30, alpha(lighter(top, 100), 36));
    stroke(pen, rounded_rect_path(4, 4, 92, 92, 16), 1.2f, alpha(neon::white, 60), true);
    mark(pen);
    Lettering look;
    look.height = 13;
    look.weight = 3.4f;
    look.tracking = 0.18f;
    look.slant = slant;
    // The shadow goes first, 0.6 units right and down; both calls take the same look and limits so
    // the two fit alike.
    draw_lettering_fitted(pen, name, 50.6f, 82.6f, 80, 13, look, alpha(neon::night, 140));
    draw_lettering_fitted(pen, name, 50, 82, 80, 13, look, name_colour);
  });
}

void korvo(rt::Canvas& c, rt::PixelRect box) {
  badge(c, box, rgb(38, 46, 36), rgb(10, 14, 10), neon::lime, "KORVO", 0.2f, [](const Pen& pen) {
    const Path can = rounded_rect_path(38, 12, 24, 48, 4);
    fill(pen, can, hgrad(pen, rgb(120, 220, 40), rgb(200, 255, 100), 38, 62));
    fill_ellipse(pen, 50, 13.5f, 11, 2.6f, rgb(200, 206, 214));
    fill_ellipse(pen, 50, 13.5f, 8, 1.4f, rgb(150, 156, 170));
    fill_rrect(pen, 38, 55, 24, 5, 2.5f, rgb(170, 176, 188));
    fill(pen, polygon_path({{53, 19}, {43, 37}, {49.5f, 37}, {46, 53}, {58, 31}, {51.5f, 31}, {55.5f, 19}}),
         rgb(16, 20, 16));
    fill_rrect(pen, 41, 17, 3, 36, 1.5f, alpha(neon::white, 90));
    sparkle(pen, 70, 20, 5, neon::lime);
    sparkle(pen, 29, 44, 4, neon::lime);
  });
}

void adimo(rt::Canvas& c, rt::PixelRect box) {
  badge(c, box, rgb(255, 150, 40), rgb(230, 50, 50), neon::white, "ADIMO", 0.1f, [](const Pen& pen) {
    Path upper;
    upper.move(18, 55).line(19, 40).quad(24, 35.5f, 31, 38.5f).line(40, 44).quad(50, 41, 58, 42).quad(74, 45, 84, 51).line(85, 55);
    fill(pen, upper, vgrad(pen, rgb(44, 40, 56), rgb(24, 22, 32), 36, 55));
    for (int i = 0; i < 4; ++i) {
      const float x = 46 + static_cast<float>(i) * 3.4f;
      line(pen, x, 42.6f + static_cast<float>(i) * 0.3f, x + 2.2f, 45.6f, 0.9f, neon::white);
    }
    for (float dx : {0.0f, 7.0f}) {
      stroke(pen, polygon_path({{56 + dx, 46}, {62 + dx, 50}, {56 + dx, 54}}), 2.2f, rgb(255, 140, 40));
    }
    Path sole;
    sole.move(16, 54).line(85, 54).quad(90, 54.5f, 88, 60).line(87, 62).line(19, 62).quad(14.5f, 62, 14.5f, 58);
    fill(pen, sole, rgb(250, 250, 252));
    line(pen, 17, 58, 86, 58, 0.9f, rgb(200, 200, 210));
    highlight(pen, 30, 42, 6, 2, 60);
  });
}

void telvio(rt::Canvas& c, rt::PixelRect box) {
  badge(c, box, rgb(40, 120, 255), rgb(0, 200, 240), neon::white, "TELVIO", 0.0f, [](const Pen& pen) {
    fill_rrect(pen, 36.5f, 9, 27, 52, 5.5f, rgb(18, 22, 40));
    fill_rrect(pen, 39.5f, 14, 21, 42, 2.5f, vgrad(pen, neon::violet, neon::cyan, 14, 56));
    fill_rrect(pen, 46, 10.8f, 8, 1.6f, 0.8f, rgb(60, 64, 84));
    // A pixel mosaic on the screen: the brand's mark.
    const Color cols[] = {neon::magenta, neon::yellow, neon::white, neon::lime};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        // Cells with an odd x + y are skipped, which leaves the four corners and the centre.
        if ((x + y) % 2 == 1 && !(x == 1 && y == 1)) continue;
        fill_rrect(pen, 42.5f + static_cast<float>(x) * 5.3f, 26 + static_cast<float>(y) * 5.3f, 4.5f, 4.5f, 0.8f,
                   cols[(x + y * 3) % 4]);
      }
    }
    fill(pen, polygon_path({{41, 15}, {48, 15}, {41, 30}}), alpha(neon::white, 50));
  });
}

void basska(rt::Canvas& c, rt::PixelRect box) {
  badge(c, box, rgb(150, 60, 255), rgb(255, 40, 160), neon::white, "BASSKA", 0.12f, [](const Pen& pen) {
    Path band;
    // Going from 196 to 344 degrees passes over the top at 270, with 74 degrees on either side;
    // the ends come down to about y 33, just where the cups begin at 34.
    band.arc(50, 40, 22, 24, 196, 344);
    stroke(pen, band, 5, neon::white);
    for (float x : {26.0f, 66.0f}) {
      fill_rrect(pen, x, 34, 8, 20, 4, neon::white);
      // The dark pad sits on the half facing the middle: x 30 to 34 in the left cup, 66 to 70 in
      // the right.
      fill_rrect(pen, x + (x < 50 ? 4 : 0), 37, 4, 14, 2, rgb(60, 20, 110));
    }
    const float hs[] = {5, 10, 16, 10, 5};
    for (int i = 0; i < 5; ++i) {
      const float x = 41 + static_cast<float>(i) * 4.5f;
      // Subtracting half the height centres each bar on y 46, so the tallest runs from 38 to 54.
      fill_rrect(pen, x - 1.4f, 46 - hs[i] * 0.5f, 2.8f, hs[i], 1.4f, neon::cyan);
    }
  });
}

void sokak(rt::Canvas& c, rt::PixelRect box) {
  badge(c, box, rgb(44, 20, 34), rgb(14, 12, 18), rgb(255, 60, 80), "SOKAK34", 0.16f, [](const Pen& pen) {
    const Color red = rgb(255, 60, 80);
    // A sprayed crown with its drips.
    const Path crown = polygon_path({{28, 50}, {24, 22}, {38, 36}, {50, 16}, {62, 36}, {76, 22}, {72, 50}});
    stroke(pen, crown, 3.6f, red, true);
    for (Vec2 tip : {Vec2{24, 22}, Vec2{50, 16}, Vec2{76, 22}}) fill_ellipse(pen, tip.x, tip.y, 3, 3, red);
    fill_rrect(pen, 28, 53, 44, 4, 2, red);
    for (float x : {34.0f, 47.0f, 63.0f}) {
      // Hashing x varies the drips, between 3 and 9 units long, yet gives the same lengths on
      // every paint.
      const float len = 3 + hash01(static_cast<uint32_t>(x)) * 6;
      fill_rrect(pen, x - 0.9f, 55, 1.8f, len, 0.9f, red);
      fill_ellipse(pen, x, 55 + len, 1.3f, 1.3f, red);
    }
  });
}

void veltra(rt::Canvas& c, rt::PixelRect box) {
  badge(c, box, rgb(60, 80, 130), rgb(16, 22, 48), rgb(220, 228, 240), "VELTRA", 0.08f, [](const Pen& pen) {
    const Color silver = rgb(220, 228, 240);
    stroke(pen, polygon_path({{41, 14}, {50, 24}, {59, 14}}), 3, silver);
    Path body;
    body.move(11, 57)
        .line(12, 50)
        .quad(24, 46, 30, 45.5f)
        .quad(38, 37, 52, 36.5f)
        .quad(64, 37, 72, 44.5f)
        .quad(84, 46.5f, 88, 50)
        .line(89, 57);
    fill(pen, body, vgrad(pen, rgb(250, 252, 255), rgb(150, 160, 184), 36, 57));
    fill(pen, polygon_path({{33, 45.6f}, {39.5f, 40}, {49, 39}, {49, 45.6f}}), rgb(30, 44, 90));
    fill(pen, polygon_path({{52, 39}, {60, 39.4f}, {68, 45.6f}, {52, 45.6f}}), rgb(30, 44, 90));
    line(pen, 14, 51, 86, 51, 0.8f, alpha(rgb(90, 100, 130), 200));
    fill_ellipse(pen, 85.5f, 51.5f, 1.6f, 1.1f, neon::yellow);
    for (float x : {28.0f, 71.0f}) {
      fill_ellipse(pen, x, 57, 6.5f, 6.5f, rgb(20, 22, 30));
      fill_ellipse(pen, x, 57, 3.4f, 3.4f, silver);
      fill_ellipse(pen, x, 57, 1.2f, 1.2f, rgb(90, 100, 130));
    }
  });
}

// More rows than kSponsorCount fail to compile, while fewer may leave value-initialised entries at
// the end, so the count and the table must change together. The painters have to be declared above
// it.
constexpr std::array<SponsorArt, kSponsorCount> kSponsors{{
    {"KORVO", "sponsor1", "Enerji içeceği", {150, 255, 60, 255}, {16, 20, 16, 255}, korvo},
    {"ADIMO", "sponsor2", "Spor ayakkabı", {255, 140, 40, 255}, {230, 50, 50, 255}, adimo},
    {"TELVIO", "sponsor3", "Akıllı telefon", {40, 120, 255, 255}, {0, 200, 240, 255}, telvio},
    {"BASSKA", "sponsor4", "Kulaklık", {150, 60, 255, 255}, {255, 40, 160, 255}, basska},
    {"SOKAK34", "sponsor5", "Sokak giyimi", {255, 60, 80, 255}, {20, 18, 24, 255}, sokak},
    {"VELTRA", "sponsor6", "Otomobil", {220, 228, 240, 255}, {16, 22, 48, 255}, veltra},
}};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const SponsorArt> sponsors() { return kSponsors; }

}  // namespace ritmora::art
