// The software renderer: canvas primitives, text, PNG files and the drawing of the widget tree.
//
// Golden images live in tests/goldens/ and are compared pixel for pixel. To make them anew after
// a deliberate change of look, run the tests with RITMORA_UPDATE_GOLDENS=1, e.g.
//   RITMORA_UPDATE_GOLDENS=1 ./build/dev/tests/runtime_tests --gtest_filter='Golden*'
// then look at the pictures before committing them. On a mismatch the test writes what it drew
// to golden-actual/<name>.png beside the test program (build/<preset>/tests/) and says how many
// pixels differ.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/render/canvas.h"
#include "runtime/render/png.h"
#include "runtime/render/renderer.h"
#include "runtime/render/text.h"
#include "runtime/ui/theme.h"
#include "tests/support/golden.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_game.h"

namespace fs = std::filesystem;
using namespace rt;

namespace {

// One font load for the whole file.
TextEngine& fonts() {
  // A function-local static is built on the first call and then shared by every later caller in
  // the program, Rig's renderer included. Glyphs made by one test therefore stay made for the
  // next, so a test that counts rasterized glyphs has to compare against a count it took itself.
  static TextEngine engine;
  return engine;
}

using testing_support::expect_golden;

// Returns the four bytes by value in r, g, b, a order, so one comparison covers the whole colour,
// alpha included. The caller must keep x and y inside the frame, as nothing is checked here.
Color px(const Framebuffer& fb, int x, int y) {
  const uint8_t* p = fb.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Sum of a channel over the frame, in units of full pixels (coverage of white on black).
double covered_area(const Framebuffer& fb) {
  double sum = 0;
  // The step of 4 lands on the red byte of each pixel, so the result is an area only for white or
  // grey drawn on black. A pixel at 128 adds about 0.5, and a coloured shape would be counted by
  // its red alone.
  for (std::size_t i = 0; i < fb.rgba.size(); i += 4) sum += fb.rgba[i] / 255.0;
  return sum;
}

// The box of pixels whose red channel differs from the background's.
struct Ink {
  // The box starts inside out, so the first hit sets both ends through min and max, and a search
  // without hits leaves x1 = -1 below x0, which is what empty() tests. The far ends are inclusive:
  // one hit at (7, 3) gives x0 = x1 = 7 and y0 = y1 = 3.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
};
// Red, green and blue are compared exactly and alpha is ignored, so even the faintest antialiased
// edge pixel widens the box. The background therefore has to be one flat colour for the result to
// mean anything.
Ink ink(const Framebuffer& fb, Color bg, PixelRect within) {
  Ink k;
  // Both edges are cut down to whole pixels and the far one is left out: y = 10.6 with h = 5
  // visits rows 10 to 14. The rectangle has to lie within the frame, because pixels are read
  // straight from it.
  for (int y = int(within.y); y < int(within.y + within.h); ++y) {
    for (int x = int(within.x); x < int(within.x + within.w); ++x) {
      const uint8_t* p = fb.pixel(x, y);
      if (p[0] != bg.r || p[1] != bg.g || p[2] != bg.b) {
        k.x0 = std::min(k.x0, x);
        k.x1 = std::max(k.x1, x);
        k.y0 = std::min(k.y0, y);
        k.y1 = std::max(k.y1, y);
      }
    }
  }
  return k;
}

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};

// ---- Canvas -----------------------------------------------------------------------------------

TEST(Canvas, BlendsStraightAlphaOver) {
  // One blend onto a single pixel: what is there, what is laid over it, how much of the pixel is
  // covered (255 is all of it) and the result expected to the last bit.
  struct Case {
    Color dst, src;
    int coverage;
    Color want;
  };
  // Coverage scales the source alpha, so opaque white at coverage 64 on black gives 255 * 64 / 255
  // = 64. In the last case the weighted sum is divided by the resulting alpha to get back to
  // straight colour: red 255 * 128 / 192 = 170 and blue 255 * 64 / 192 = 85.
  const Case cases[] = {
      {{10, 20, 30, 255}, {200, 100, 50, 255}, 255, {200, 100, 50, 255}},  // opaque replaces
      {{10, 20, 30, 255}, {200, 100, 50, 0}, 255, {10, 20, 30, 255}},      // invisible leaves
      {{0, 0, 0, 255}, {255, 255, 255, 128}, 255, {128, 128, 128, 255}},   // half over black
      {{0, 0, 0, 255}, {255, 255, 255, 255}, 64, {64, 64, 64, 255}},       // a quarter covered
      {{0, 0, 0, 0}, {200, 100, 50, 100}, 255, {200, 100, 50, 100}},       // over nothing keeps colour
      // Half red over half blue, both straight: alpha 128 + 128 * 127 / 255 = 192, colour weighted 128 : 64.
      {{0, 0, 255, 128}, {255, 0, 0, 128}, 255, {170, 0, 85, 192}},
  };
  for (const Case& c : cases) {
    Framebuffer fb(1, 1);
    // The pixel is written directly and not through clear or a fill, so the starting colour, with
    // its partial alpha, doesn't depend on the code under test. The four bytes match the 1 by 1
    // frame.
    fb.rgba = {c.dst.r, c.dst.g, c.dst.b, c.dst.a};
    Canvas canvas(fb);
    canvas.blend_pixel(0, 0, c.src, c.coverage);
    EXPECT_EQ(px(fb, 0, 0), c.want) << "src a=" << int(c.src.a) << " coverage " << c.coverage;
  }
}

TEST(Canvas, WholePixelRectCoversExactlyItsPixels) {
  Framebuffer fb(20, 20);
  Canvas c(fb);
  c.clear(kBlack);
  c.fill_rect({3, 4, 5, 6}, kWhite);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The far edges are exclusive: x from 3 to 3 + 5 = 8 and y from 4 to 4 + 6 = 10. Columns 3
      // to 7 and rows 4 to 9 must be pure white and their neighbours pure black, so an edge on a
      // pixel boundary must not bleed.
      const bool inside = x >= 3 && x < 8 && y >= 4 && y < 10;
      ASSERT_EQ(px(fb, x, y), inside ? kWhite : kBlack) << x << "," << y;
    }
  }
}

TEST(Canvas, FractionalEdgesBlendByCoveredArea) {
  Framebuffer fb(10, 10);
  Canvas c(fb);
  c.clear(kBlack);
  // Each pixel's value is 255 times the part of it the rectangle covers, rounded: 0.5 gives 127.5,
  // so 128; 0.25 gives 63.75, so 64; and the corner at (2, 3) has 0.5 * 0.25 = 0.125, which is
  // 31.9, so 32.
  c.fill_rect({2.5f, 2.0f, 3.0f, 1.25f}, kWhite);  // x 2.5..5.5, y 2..3.25
  EXPECT_EQ(px(fb, 2, 2).r, 128);  // half across
  EXPECT_EQ(px(fb, 3, 2).r, 255);
  EXPECT_EQ(px(fb, 5, 2).r, 128);
  EXPECT_EQ(px(fb, 3, 3).r, 64);   // a quarter down
  EXPECT_EQ(px(fb, 2, 3).r, 32);   // half of a quarter
  EXPECT_EQ(px(fb, 6, 2).r, 0);
}

// Checks shapes by the sum of their coverage against the area from geometry. This holds for any
// correct antialiasing and doesn't tie the test to single edge pixels; the golden picture does
// that.
TEST(Canvas, ShapesCoverTheirArea) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    // Expected area in full pixels, the unit covered_area returns.
    double area;
  };
  const float pi = 3.14159265f;
  // A ring's width goes inwards from its radius: 30 and 6 leave a hole of radius 24, hence 900 -
  // 576. Rounding four corners of radius r removes (4 - pi) * r * r in all. The outline is the
  // outer shape less an inner one that is 3 smaller on each side, 74 by 54, whose corner radius
  // drops from 10 to 7.
  const Case cases[] = {
      {"circle", [](Canvas& c) { c.fill_circle({50.3f, 49.7f}, 30, kWhite); }, pi * 900},
      {"ellipse", [](Canvas& c) { c.fill_ellipse({50, 50}, 40, 15.5f, kWhite); }, pi * 40 * 15.5},
      {"ring", [](Canvas& c) { c.ring({50, 50}, 30, 6, kWhite); }, pi * (900 - 576)},
      {"rounded rect", [](Canvas& c) { c.fill_rounded_rect({10.5f, 20, 70, 40}, 12, kWhite); },
       70 * 40 - (4 - pi) * 144},
      {"rounded outline", [](Canvas& c) { c.stroke_rounded_rect({10, 10, 80, 60}, 10, 3, kWhite); },
       (80 * 60 - (4 - pi) * 100) - (74 * 54 - (4 - pi) * 49)},
      {"diamond", [](Canvas& c) {
         // Both diagonals are 80 long, so the area is 80 * 80 / 2 = 3200. Every edge is at 45
         // degrees, so the sum depends on partly covered pixels along the whole outline.
         const std::vector<Vec2> d{{50, 10}, {90, 50}, {50, 90}, {10, 50}};
         c.fill_polygon(d, kWhite);
       }, 3200},
      {"thick line", [](Canvas& c) { c.line({20, 20}, {80, 80}, 8, kWhite); }, 8 * std::sqrt(2.0) * 60},
      {"square with hole", [](Canvas& c) {
         // The inner square is listed in the opposite direction to the outer one. Its winding
         // cancels to zero, so the middle is a hole under either fill rule and the case doesn't
         // hinge on the default rule.
         const std::vector<std::vector<Vec2>> path{{{10, 10}, {90, 10}, {90, 90}, {10, 90}},
                                                   {{30, 30}, {30, 70}, {70, 70}, {70, 30}}};
         c.fill_path(path, kWhite);
       }, 6400 - 1600},
  };
  for (const Case& k : cases) {
    Framebuffer fb(100, 100);
    Canvas c(fb);
    c.clear(kBlack);
    k.draw(c);
    // The tolerance is half a percent plus two pixels: the circle of area 2827 may be off by about
    // 16. The fixed part leaves room for rounding along the edges of small shapes.
    EXPECT_NEAR(covered_area(fb), k.area, k.area * 0.005 + 2) << k.name;
  }
}

// The two fill rules differ only where an outline winds around a point more than once, so a
// self-crossing star is what tells them apart.
TEST(Canvas, FillRulesDecideTheMiddleOfAStar) {
  std::vector<Vec2> star;
  for (int i = 0; i < 5; ++i) {
    int32_t s, co;
    // Steps of 144 degrees join every second of five points on a circle, which makes the lines
    // cross. The sine and cosine come back as integers where 65536 stands for 1.
    fixed_sin_cos(90.0f + 144.0f * i, &s, &co);
    // The sine is subtracted because y grows downwards, so the first point, at 90 degrees, lands
    // at the top: (50, 10).
    star.push_back({50 + 40 * co / 65536.0f, 50 - 40 * s / 65536.0f});
  }
  for (FillRule rule : {FillRule::even_odd, FillRule::non_zero}) {
    Framebuffer fb(100, 100);
    Canvas c(fb);
    c.clear(kBlack);
    c.fill_polygon(star, kWhite, rule);
    // The sample lies in the inner pentagon, which the outline goes around twice. Two is even, so
    // even_odd leaves it black, and it isn't zero, so non_zero fills it.
    EXPECT_EQ(px(fb, 50, 52), rule == FillRule::non_zero ? kWhite : kBlack);
    EXPECT_EQ(px(fb, 50, 15), kWhite);  // a point is filled either way
    EXPECT_EQ(px(fb, 5, 5), kBlack);
  }
}

TEST(Canvas, OverlappingPartsOfOneShapeBlendOnce) {
  // A line with round caps is one shape: where cap and body overlap the colour is not doubled.
  Framebuffer fb(60, 30);
  Canvas c(fb);
  c.clear(kBlack);
  // White at alpha 128 over black gives 128. Were body and cap blended one after the other, the
  // pixels at both ends would come out near 192, so x = 15 and x = 45 are the telling ones and x =
  // 30 is the plain body.
  c.line({15, 15}, {45, 15}, 10, Color{255, 255, 255, 128}, true);
  EXPECT_EQ(px(fb, 15, 15).r, 128);
  EXPECT_EQ(px(fb, 30, 15).r, 128);
  EXPECT_EQ(px(fb, 45, 15).r, 128);
  // The cap has radius 5 around x = 15 and so reaches to x = 10. A line without it would leave
  // this pixel black.
  EXPECT_GT(px(fb, 12, 15).r, 100);  // the cap reaches past the end
}

TEST(Canvas, ClipStackLimitsDrawingAndRestores) {
  Framebuffer fb(40, 40);
  Canvas c(fb);
  c.clear(kBlack);
  c.push_clip({10, 10, 20, 20});
  // push_clip takes x, y, width and height, while the ClipRect read back below holds the left,
  // top, right and bottom edges. That is why the 15 wide strip meets the first clip as {10, 10,
  // 15, 30}.
  c.push_clip({0, 0, 15, 40});  // intersects: x 10..15, y 10..30
  c.fill_rect({0, 0, 40, 40}, kWhite);
  EXPECT_EQ(c.clip(), (ClipRect{10, 10, 15, 30}));
  c.pop_clip();
  // The inner clip is gone and the outer one, 10 to 30 both ways, is in force again. The circle
  // spans 32 to 38, so a pop that removed both would show it here.
  c.fill_circle({35, 35}, 3, kWhite);  // outside the remaining clip
  c.pop_clip();
  c.pop_clip();  // one too many: harmless
  // With the stack empty the clip is the whole frame, even after the extra pop.
  EXPECT_EQ(c.clip(), (ClipRect{0, 0, 40, 40}));
  int white = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool in = x >= 10 && x < 15 && y >= 10 && y < 30;
      if (px(fb, x, y) == kWhite) ++white;
      ASSERT_EQ(px(fb, x, y).r, in ? 255 : 0) << x << "," << y;
    }
  }
  // The strip is 5 columns by 20 rows. Counting pixels that equal kWhite also checks their green,
  // blue and alpha, where the loop's assertion looks at red alone.
  EXPECT_EQ(white, 5 * 20);
}

TEST(Canvas, GradientRunsFromColourToColour) {
  Framebuffer fb(8, 101);
  Canvas c(fb);
  // The last two arguments are the y positions where the gradient starts and ends. A row takes its
  // colour at its centre: row 0 is 0.5 / 101 * 200 = 0.99, so 1, and row 100 is 100.5 / 101 * 200
  // = 199.
  c.fill_rect({0, 0, 8, 101}, Paint::vertical({0, 0, 0, 255}, {200, 100, 0, 255}, 0, 101));
  EXPECT_EQ(px(fb, 0, 0).r, 1);  // the first row's centre is half a pixel in
  EXPECT_EQ(px(fb, 0, 100).r, 199);
  // Dither spreads the middle row over neighbouring values, averaging to the true one.
  double sum = 0;
  // Row 50 has its centre exactly halfway, at a red of 100. Single pixels may lie beside that
  // because of the dither, so the mean of the eight is tested.
  for (int x = 0; x < 8; ++x) sum += px(fb, x, 50).r;
  EXPECT_NEAR(sum / 8, 100, 1.0);
  // Red climbs by about 2 a row, and dither can push one row up and the next down. The allowance
  // of 2 accepts that but still catches a gradient that runs backwards or jumps.
  for (int y = 1; y < 101; ++y) EXPECT_GE(px(fb, 0, y).r + 2, px(fb, 0, y - 1).r) << y;
}

TEST(Canvas, SineAndCosineAreExactAtQuadrants) {
  struct Case {
    float deg;
    int32_t s, c;
  };
  // Values are sine and cosine times 65536, rounded: 30 degrees gives 32768 and 56755.8, so 56756.
  // Angles outside one turn must wrap, so -90 equals 270 and 450 equals 90. The last row, just
  // short of a full turn, guards the wrap where the sine is small and negative.
  const Case cases[] = {{0, 0, 65536},       {90, 65536, 0},      {180, 0, -65536}, {270, -65536, 0},
                        {-90, -65536, 0},    {450, 65536, 0},     {30, 32768, 56756}, {45, 46341, 46341},
                        {135, 46341, -46341}, {359.5f, -572, 65534}};
  for (const Case& k : cases) {
    int32_t s, c;
    fixed_sin_cos(k.deg, &s, &c);
    EXPECT_EQ(s, k.s) << k.deg;
    EXPECT_EQ(c, k.c) << k.deg;
  }
}

// The block covers columns 5 to 7 and rows 3 and 4, so it sits at the right and not in the centre.
// That makes the picture change visibly under a quarter turn and shows which way it went.
Bitmap marker_bitmap() {
  // 8x8 blue with a red block on the right half's middle rows.
  Bitmap b(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = b.pixel(x, y);
      const bool red = x >= 5 && y >= 3 && y < 5;
      p[0] = red ? 255 : 0;
      p[1] = 0;
      p[2] = red ? 0 : 255;
      p[3] = 255;
    }
  }
  return b;
}

TEST(Canvas, BitmapAtNaturalSizeIsAnExactCopy) {
  const Bitmap b = marker_bitmap();
  Framebuffer fb(20, 20);
  Canvas c(fb);
  c.clear(kBlack);
  c.draw_bitmap(b, {5, 6, 8, 8});
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool in = x >= 5 && x < 13 && y >= 6 && y < 14;
      // Subtracting the position (5, 6) turns a frame pixel into a bitmap pixel. The bitmap is
      // read only when `in` is true; otherwise the indexes would fall outside its 8 by 8 pixels.
      const Color want = in ? Color{b.pixel(x - 5, y - 6)[0], 0, b.pixel(x - 5, y - 6)[2], 255} : kBlack;
      ASSERT_EQ(px(fb, x, y), want) << x << "," << y;
    }
  }
}

TEST(Canvas, BitmapTurnsCounterClockwiseAndFades) {
  const Bitmap b = marker_bitmap();
  Framebuffer fb(40, 40);
  Canvas c(fb);
  c.clear(kBlack);
  // At four times its size the block would cover x 24 to 36 and y 16 to 24. A counter-clockwise
  // quarter turn about the centre (20, 20) carries it to x 16 to 24 and y 4 to 16, which holds the
  // first sample. The second was red before the turn, and the third would be red if it went
  // clockwise.
  c.draw_bitmap(b, {4, 4, 32, 32}, 90);  // the red block on the right goes to the top
  const Color top = px(fb, 20, 10), right = px(fb, 30, 20), bottom = px(fb, 20, 30);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(right.r, 30);
  EXPECT_LT(bottom.r, 30);

  Framebuffer half(10, 10);
  Canvas h(half);
  h.clear(kBlack);
  // The angle comes before the opacity, so the 0 is needed to reach the fade. Opaque blue at 128
  // over black leaves 128 in the blue channel.
  h.draw_bitmap(b, {0, 0, 8, 8}, 0, 128);
  EXPECT_EQ(px(half, 0, 0).b, 128);
}

TEST(Canvas, ShrunkBitmapAveragesItsTexels) {
  // Stripes one texel wide, drawn at an eighth: every pixel is the average, not one stripe.
  Bitmap b(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = b.pixel(x, y);
      p[0] = p[1] = p[2] = (x % 2) ? 255 : 0;
      p[3] = 255;
    }
  }
  Framebuffer fb(8, 8);
  Canvas c(fb);
  // Each pixel stands for 8 by 8 texels, four dark columns and four light ones, so the mean is
  // 127.5. Picking the nearest texel would give 0 or 255.
  c.draw_bitmap(b, {0, 0, 8, 8});
  // The first and last columns are left out, so the check rests on pixels whose neighbours are
  // also inside the bitmap.
  for (int x = 1; x < 7; ++x) EXPECT_NEAR(px(fb, x, 4).r, 128, 2) << x;
}

TEST(GoldenCanvas, Primitives) {
  Framebuffer fb(320, 240);
  Canvas c(fb);
  // An opaque fill of the full frame takes the place of clear, so every later shape blends over
  // known colours and no starting content can reach the golden picture.
  c.fill_rect({0, 0, 320, 240}, Paint::vertical({36, 16, 71, 255}, {7, 11, 34, 255}, 0, 240));
  c.fill_rect({10.5f, 10.25f, 40.5f, 20.5f}, Color{255, 63, 168, 255});
  c.fill_rounded_rect({60, 10, 80, 40}, 12, Paint::vertical({63, 232, 255, 255}, {20, 120, 200, 255}, 10, 50));
  c.stroke_rounded_rect({150, 10, 80, 40}, 12, 3, Color{255, 208, 70, 255});
  c.stroke_rect({240, 10, 60, 40}, 2, kWhite);
  c.fill_circle({40, 100}, 25, Color{255, 63, 168, 255});
  c.ring({110, 100}, 25, 5, Color{63, 232, 255, 255});
  // A gradient's range is given in frame coordinates, not relative to the shape: 150 to 230 is
  // exactly the width of the ellipse, 190 minus and plus 40.
  c.fill_ellipse({190, 100}, 40, 18, Paint::horizontal({255, 63, 168, 255}, {63, 232, 255, 255}, 150, 230));
  std::vector<Vec2> star;
  for (int i = 0; i < 5; ++i) {
    int32_t s, co;
    fixed_sin_cos(90.0f + 144.0f * i, &s, &co);
    star.push_back({270 + 30 * co / 65536.0f, 100 - 30 * s / 65536.0f});
  }
  // The rule is named so the star's open middle, where the background shows, becomes part of the
  // picture.
  c.fill_polygon(star, Color{255, 208, 70, 255}, FillRule::even_odd);
  const std::vector<Vec2> arrow{{20, 150}, {60, 150}, {60, 140}, {85, 165}, {60, 190}, {60, 180}, {20, 180}};
  c.fill_polygon(arrow, Color{77, 245, 165, 220});
  c.line({100, 150}, {160, 220}, 6, kWhite, true);
  c.line({100, 220}, {160, 150}, 1.5f, Color{255, 133, 145, 255});
  const std::vector<Vec2> zig{{175, 220}, {190, 160}, {205, 210}, {220, 150}};
  c.polyline(zig, 4, Color{63, 232, 255, 180});
  c.draw_bitmap(marker_bitmap(), {235, 150, 32, 32});
  // The same bitmap once more, now enlarged, turned and faded together, so sampling, rotation and
  // opacity are pinned in combination as well as alone.
  c.draw_bitmap(marker_bitmap(), {272, 160, 40, 40}, 30, 200);
  c.push_clip({235, 200, 30, 30});
  // The circle spans y 210 to 250 and the clip ends at 230, so its lower half is cut off along a
  // straight line, with a thin slice lost at either side.
  c.fill_circle({250, 230}, 20, Color{255, 255, 255, 200});
  c.pop_clip();
  expect_golden(fb, "canvas_primitives");
}

// ---- Text -------------------------------------------------------------------------------------

TEST(Utf8, DecodesAndReplacesIllFormedBytes) {
  struct Case {
    std::string in;
    std::u32string want;
  };
  // A sequence that begins well and is cut short becomes one replacement mark, while a byte that
  // can't continue what came before starts a new one. So "\xe2\x82" counts once, but in
  // "\xe0\x80\xaf" the second byte is already not allowed after the first and each of the three
  // counts. The split literal before "b" keeps that letter out of the hex escape.
  const Case cases[] = {
      {"Çağrı İş", U"Çağrı İş"},
      {"a\xff" "b", U"a\uFFFDb"},
      {"\xc3", U"\uFFFD"},                         // cut short at the end
      {"\xe2\x82" "A", U"\uFFFDA"},                // cut short before a letter: one replacement
      {"\xc0\xaf", U"\uFFFD\uFFFD"},              // overlong slash
      {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},    // overlong three-byte form
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},    // a surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\x80x", U"\uFFFDx"},                       // stray continuation byte
      {"\xf0\x9f\x8e\xa4", U"\U0001F3A4"},         // four bytes
      {"\xe2\x82\xba", U"\u20BA"},                 // lira sign
  };
  for (const Case& c : cases) {
    // The message gives the length and not the text, since the input may not be printable UTF-8.
    EXPECT_EQ(decode_utf8(c.in), c.want) << "input of " << c.in.size() << " bytes";
  }
  // Well-formed text must survive decoding and encoding unchanged, here with sequences of one,
  // two, three and four bytes.
  EXPECT_EQ(encode_utf8(decode_utf8("Şarkı 🎤 ₺")), "Şarkı 🎤 ₺");
}

TEST(Text, EveryTurkishLetterHasAGlyphInBothWeights) {
  // Stops here with the engine's own error if the fonts didn't load; otherwise every letter below
  // would be reported as missing and hide the cause.
  ASSERT_TRUE(fonts().ok()) << fonts().error();
  for (char32_t c : decode_utf8("çğıİöşüÇĞÖŞÜâîû…₺")) {
    EXPECT_TRUE(fonts().has_glyph(c, false)) << std::hex << uint32_t(c);
    EXPECT_TRUE(fonts().has_glyph(c, true)) << std::hex << uint32_t(c);
  }
  EXPECT_FALSE(fonts().has_glyph(U'\U000E0001'));  // a tag character the face lacks
}

TEST(Text, KerningTightensPairs) {
  const TextEngine& t = fonts();
  for (const char* pair : {"AV", "To", "Ta", "Yo"}) {
    // Cutting the pair by bytes is right only because these letters are ASCII. A Turkish letter
    // takes two bytes and would be torn apart.
    const std::string s(pair);
    const float apart = t.measure(s.substr(0, 1), 40) + t.measure(s.substr(1), 40);
    // The two letters measured apart carry no kerning, so the pair has to be narrower than their
    // sum. The half pixel at size 40 keeps rounding noise from passing as kerning.
    EXPECT_LT(t.measure(s, 40), apart - 0.5f) << pair;
  }
  // The control case: a pair without kerning is exactly the sum of its letters, so measure adds
  // nothing of its own between glyphs.
  EXPECT_FLOAT_EQ(t.measure("Hm", 40), t.measure("H", 40) + t.measure("m", 40));
}

TEST(Text, MeasureTakesTheWidestLine) {
  const TextEngine& t = fonts();
  // A line feed starts a new line and the result is the larger width, not the sum of both lines.
  EXPECT_FLOAT_EQ(t.measure("kısa\nçok daha uzun", 20), t.measure("çok daha uzun", 20));
  EXPECT_GT(t.measure("Ş", 20, true), t.measure("Ş", 20, false));
  // Width has to grow in proportion to size. Advances rounded to whole pixels at each size would
  // add up over three letters and exceed the 0.01.
  EXPECT_NEAR(t.measure("ııı", 40), 2 * t.measure("ııı", 20), 0.01);
}

// Puts wrapped lines back together with one space at each break. The result equals the source only
// if that had single spaces and no line feeds, as the wrapping test's sentence does.
std::string joined_words(const std::vector<TextLine>& lines) {
  std::string all;
  for (const auto& l : lines) all += (all.empty() ? "" : " ") + l.utf8();
  return all;
}

TEST(Text, WrapsAtSpacesWithinTheWidth) {
  const TextEngine& t = fonts();
  const std::string text = "Sahnede ilk konserin başlıyor ve kalabalık şarkını bekliyor";
  for (float width : {120.0f, 200.0f, 333.0f}) {
    const auto lines = t.wrap(decode_utf8(text), 20, false, width);
    EXPECT_GT(lines.size(), 1u) << width;
    for (const auto& l : lines) {
      EXPECT_LE(l.width, width) << l.utf8();
      // The width stored with a line must equal a fresh measurement of its text, as layout and
      // alignment can otherwise drift from what is drawn.
      EXPECT_FLOAT_EQ(l.width, t.measure(l.text, 20));
      // The space at a break belongs to neither line. Calling front and back is valid because a
      // sentence without blank lines gives no empty line.
      EXPECT_NE(l.text.front(), U' ');
      EXPECT_NE(l.text.back(), U' ');
    }
    EXPECT_EQ(joined_words(lines), text) << "no word lost or split at " << width;
    // Greedy: the next line's first word would not have fitted on the line before.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      // When the next line is a single word, find returns npos and substr then takes all of it.
      // Writing the loop bound as i + 1 < size also avoids subtracting from an unsigned size.
      const std::u32string next_word = lines[i + 1].text.substr(0, lines[i + 1].text.find(U' '));
      EXPECT_GT(t.measure(lines[i].text + U' ' + next_word, 20), width);
    }
  }
}

TEST(Text, LineFeedsBreakAndLongWordsSplit) {
  const TextEngine& t = fonts();
  // Two line feeds in a row must leave an empty line between them, so three lines come back. The
  // width of 500 is ample, so only the line feeds cause breaks.
  const auto lines = t.wrap(decode_utf8("bir\n\niki üç"), 20, false, 500);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].utf8(), "bir");
  EXPECT_EQ(lines[1].utf8(), "");
  EXPECT_EQ(lines[2].utf8(), "iki üç");

  const std::u32string word = U"Muhteşemyıldızlarınefendisi";
  const auto split = t.wrap(word, 20, false, 100);
  // The word has no space to break at, so it must be split between letters. More than two pieces
  // means at least one starts and ends inside the word.
  ASSERT_GT(split.size(), 2u);
  std::u32string back;
  for (const auto& l : split) {
    EXPECT_LE(l.width, 100.0f);
    back += l.text;
  }
  // Joining without a separator gives the word back, so the split loses no letter and adds no
  // hyphen.
  EXPECT_EQ(back, word);
}

// Follows the three outcomes of fitting: text that fits keeps its size, longer text shrinks, and
// what is still too long at the smallest size is cut.
TEST(Text, FitShrinksThenCutsWithAnEllipsis) {
  const TextEngine& t = fonts();
  struct Case {
    const char* text;
    bool wrap;
    float w, h;
    // Cutting implies shrinking, so the pair false, true doesn't occur among the cases.
    bool expect_shrunk, expect_cut;
  };
  const Case cases[] = {
      {"Kısa", false, 200, 40, false, false},
      {"Muhteşem Süleyman", false, 160, 40, true, false},
      {"Muhteşem Süleyman Çelikbilek Özgüroğlu Yıldırım", false, 160, 40, true, true},
      {"Bu uzun açıklama kutuya sığmak için küçülmek zorunda kalır", true, 200, 60, true, false},
      {"Bu çok uzun açıklama ne kadar küçülürse küçülsün iki satırlık bir kutuya asla sığmaz çünkü "
       "içinde gerçekten pek çok kelime var",
       true, 200, 40, true, true},
  };
  for (const Case& c : cases) {
    // Every case may shrink from 24 to 12. The text, the box and whether lines may wrap are what
    // decide the outcome.
    TextSpec spec;
    spec.size = 24;
    spec.min_size = 12;
    spec.wrap = c.wrap;
    spec.fit = true;
    const TextLayout lay = t.layout(c.text, spec, c.w, c.h);
    EXPECT_LE(lay.width(), c.w) << c.text;
    EXPECT_LE(lay.height(), c.h + 0.5f) << c.text;
    EXPECT_EQ(lay.size < 24, c.expect_shrunk) << c.text << " at " << lay.size;
    EXPECT_EQ(lay.cut, c.expect_cut) << c.text;
    if (c.expect_cut) {
      EXPECT_EQ(lay.size, 12) << "cut only at the smallest size";
      // The mark is one character, not three full stops, so looking at the last character of the
      // last line is enough. The width check above already includes it.
      EXPECT_EQ(lay.lines.back().text.back(), kEllipsis) << c.text;
    } else if (lay.size < 24) {
      // It shrank no further than it had to.
      spec.size = lay.size + 1;
      // With fitting off the text is laid out at the size asked for, one larger than the one
      // chosen. That must overflow the box in width or height, or the search gave up a size that
      // would have fitted.
      spec.fit = false;
      const TextLayout bigger = t.layout(c.text, spec, c.w, 0);
      EXPECT_TRUE(bigger.width() > c.w || bigger.height() > c.h + 0.5f) << c.text;
    }
  }
}

TEST(Text, DrawsNoGlyphTwice) {
  Framebuffer fb(300, 60);
  Canvas c(fb);
  TextSpec spec;
  spec.size = 19;  // a size no other test uses
  fonts().draw(c, "Çığlık çığlığa şarkı", {0, 0, 300, 60}, spec, kWhite);
  // The count is taken after the first drawing. The repeat, and then a word made only of letters
  // from that sentence, must leave it as it is, so glyphs are kept across calls and found again in
  // other words.
  const std::size_t made = fonts().glyphs_rasterized();
  fonts().draw(c, "Çığlık çığlığa şarkı", {0, 0, 300, 60}, spec, kWhite);
  fonts().draw(c, "ağır", {0, 0, 300, 60}, spec, kWhite);  // letters already made
  EXPECT_EQ(fonts().glyphs_rasterized(), made);
}

TEST(Text, AlignsInsideItsBox) {
  const PixelRect box{20, 10, 260, 60};
  for (Align align : {Align::left, Align::center, Align::right}) {
    Framebuffer fb(300, 80);
    Canvas c(fb);
    c.clear(kBlack);
    TextSpec spec;
    spec.size = 24;
    spec.align = align;
    fonts().draw(c, "HİÇ", box, spec, kWhite);
    const Ink k = ink(fb, kBlack, {0, 0, 300, 80});
    ASSERT_FALSE(k.empty());
    // The right gap subtracts one because x1 is the last inked column: the box ends at 280, so ink
    // up to column 279 gives a gap of 0. Small gaps are allowed since a glyph's ink starts a
    // little inside its advance.
    const float left_gap = k.x0 - box.x, right_gap = box.x + box.w - 1 - k.x1;
    if (align == Align::left) {
      EXPECT_LE(left_gap, 3);
    } else if (align == Align::right) {
      EXPECT_LE(right_gap, 3);
    } else {
      // Centring is judged by comparing the two gaps, so the test needs no knowledge of how wide
      // the word is.
      EXPECT_NEAR(left_gap, right_gap, 3);
    }
    // Centred vertically: the capitals' ink (İ's dot included) sits around the box's middle.
    EXPECT_NEAR((k.y0 + k.y1) * 0.5f, box.y + box.h * 0.5f, 4);
  }
}

TEST(GoldenText, TurkishWrappingAlignmentAndFitting) {
  Framebuffer fb(400, 300);
  Canvas c(fb);
  c.clear({20, 12, 44, 255});
  const Color frame{90, 80, 140, 255};
  // This spec is used twice, with weight and size changed in between. The blocks after it each
  // start from a fresh one, so no wrapping, fitting or alignment carries over.
  TextSpec s;
  s.size = 22;
  fonts().draw(c, "Çağrı Şükrü İnönü ığüşöç ĞÜŞİÖÇ", {10, 5, 380, 30}, s, kWhite);
  s.bold = true;
  s.size = 28;
  fonts().draw(c, "AV To Wa Yıldız ₺1.250", {10, 35, 380, 40}, s, {255, 63, 168, 255});
  TextSpec w;
  w.size = 16;
  w.wrap = true;
  w.align = Align::center;
  const PixelRect box{10, 80, 180, 90};
  c.stroke_rect(box, 1, frame);
  fonts().draw(c, "Sahnede ilk konserin: kalabalık seni bekliyor, mikrofonu al ve başla!", box, w,
               {63, 232, 255, 255});
  TextSpec f;
  f.size = 24;
  f.fit = true;
  f.min_size = 12;
  f.bold = true;
  // Three boxes of equal size take a short, a longer and a very long name, so the effect of
  // fitting can be compared from top to bottom.
  const PixelRect names[] = {{210, 80, 180, 30}, {210, 115, 180, 30}, {210, 150, 180, 30}};
  const char* texts[] = {"Kısa ad", "Süleyman Çelikbilek", "Muhteşem Süleyman Çelikbilek Özgüroğlu"};
  for (int i = 0; i < 3; ++i) {
    c.stroke_rect(names[i], 1, frame);
    fonts().draw(c, texts[i], names[i], f, {255, 208, 70, 255});
  }
  TextSpec r;
  r.size = 18;
  r.align = Align::right;
  const PixelRect b4{10, 180, 380, 50};
  c.stroke_rect(b4, 1, frame);
  fonts().draw(c, "Sağa yaslı\nikinci satır", b4, r, kWhite);
  TextSpec wf;
  wf.size = 20;
  wf.wrap = true;
  wf.fit = true;
  wf.min_size = 12;
  const PixelRect b5{10, 240, 250, 50};
  c.stroke_rect(b5, 1, frame);
  fonts().draw(c,
               "Bu çok uzun açıklama ne kadar küçülürse küçülsün iki satırlık bir kutuya asla sığmaz çünkü "
               "içinde gerçekten pek çok kelime var",
               b5, wf, {180, 173, 214, 255});
  TextSpec bad;  // broken bytes show as replacement marks, never as nothing
  bad.size = 18;
  bad.fit = true;
  bad.align = Align::center;
  const PixelRect b6{270, 240, 120, 50};
  c.stroke_rect(b6, 1, frame);
  // The first bad byte can't start a character and the second is cut short by the space, so two
  // marks are expected and the space stays. That space also ends the hex escape in the literal.
  fonts().draw(c, "bozuk: \xff\xc3 son", b6, bad, kWhite);
  expect_golden(fb, "text_layout");
}

// ---- PNG --------------------------------------------------------------------------------------

TEST(Png, RoundTripsWithAndWithoutAlpha) {
  Framebuffer fb(7, 5);
  // The factor 37 is odd, so the values, cut to a byte, don't repeat within these 140 bytes, and
  // swapped channels or shifted rows can't go unnoticed. Alpha varies too, which the comparison
  // below relies on.
  for (std::size_t i = 0; i < fb.rgba.size(); ++i) fb.rgba[i] = static_cast<uint8_t>(i * 37 + 11);
  const testing_support::TempFolder folder("png");
  // A reference into the folder object, which therefore has to outlive every use of the paths.
  const fs::path& dir = folder.path();
  const std::string with = (dir / "a.png").string(), without = (dir / "b.png").string();
  ASSERT_TRUE(write_png(fb, with, true));
  ASSERT_TRUE(write_png(fb, without, false));
  Framebuffer a, b;
  ASSERT_TRUE(read_png(with, a));
  ASSERT_TRUE(read_png(without, b));
  EXPECT_EQ(a.rgba, fb.rgba);
  ASSERT_EQ(b.rgba.size(), fb.rgba.size());
  // Every fourth byte is alpha and reads back as 255 when it wasn't stored. The colours must be
  // the original ones, so leaving alpha out must not multiply them by it.
  for (std::size_t i = 0; i < fb.rgba.size(); ++i) EXPECT_EQ(b.rgba[i], i % 4 == 3 ? 255 : fb.rgba[i]);

  const std::vector<uint8_t> bytes = encode_png(fb, true);
  int w = 0, h = 0, n = 0;
  // Decodes the bytes in memory with stb directly, so the encoder is checked without a file and
  // without read_png. Asking for 4 channels makes the buffer w * h * 4 bytes long.
  unsigned char* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(data, data + w * h * 4), fb.rgba);
  // The buffer belongs to stb and is copied into a vector for the comparison above, then released
  // here.
  stbi_image_free(data);

  std::string error;
  // The folders in the path don't exist. Writing must report failure and fill in the error text,
  // not create them.
  EXPECT_FALSE(write_png(fb, (dir / "no" / "such" / "c.png").string(), false, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(read_png((dir / "missing.png").string(), a));
}

// ---- Renderer ---------------------------------------------------------------------------------

struct Rig {
  // A game with the software renderer attached, built from a function that fills the scene. A test
  // changes objects through game, calls frame and then looks at the picture and the renderer's
  // counters.
  testing_support::TestGame game;
  Renderer renderer{default_theme(), nullptr, &fonts()};
  template <class F>
  explicit Rig(F build) : game(build) {
    // The app gets the address of a member, so a Rig must stay where it was built and not be
    // copied or moved.
    game.app.set_presenter(&renderer);
  }
  // The time step matters to whatever depends on the clock, such as the blinking caret; most tests
  // can use the default.
  void frame(float dt = 0.1f) { game.app.frame(dt); }
  // A reference to the renderer's current picture, which the next draw changes. A test that
  // compares before and after has to copy it first.
  const Framebuffer& fb() const { return renderer.frame(); }
};

// The base scene of many tests below. Positions are in screen coordinates for children too: the
// title at (60, 120) lies inside the card that starts at (40, 100). The names form the paths used
// later, such as "card/title".
void simple_screen(Scene& s) {
  Object& bg = s.root().add("bg");
  bg.place({0, 0, 540, 960});
  bg.add_panel(PanelStyle::screen);
  Object& card = s.root().add("card");
  card.place({40, 100, 460, 300}).add_panel(PanelStyle::card);
  Object& title = card.add("title");
  title.place({60, 120, 420, 50});
  title.add_label("Merhaba").style = TextStyle::title;
  Object& ok = s.root().add("ok");
  ok.place({140, 500, 260, 70});
  ok.add_button("Başla");
}

TEST(Renderer, UnchangedFrameDrawsNothing) {
  Rig rig(simple_screen);
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 1u);
  const Framebuffer first = rig.fb();
  rig.frame();
  rig.frame();
  // All three frames reach the renderer, but only the first has anything new to draw. The two
  // counters tell these apart.
  EXPECT_EQ(rig.renderer.presents(), 3u);
  EXPECT_EQ(rig.renderer.draws(), 1u);
  EXPECT_EQ(rig.fb().rgba, first.rgba);
}

TEST(Renderer, ChangedLabelTextRedraws) {
  Rig rig(simple_screen);
  rig.frame();
  const Framebuffer before = rig.fb();
  // The field is written directly and nobody is told, so the renderer has to notice the change by
  // itself when the frame comes.
  rig.game.at("card/title").label->text = "Güle güle";
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  EXPECT_NE(rig.fb().rgba, before.rgba);
  // Putting the old text back draws the old picture again.
  rig.game.at("card/title").label->text = "Merhaba";
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 3u);
  // Equal pixels after going there and back show that the picture follows from the scene alone and
  // keeps no trace of the drawing in between.
  EXPECT_EQ(rig.fb().rgba, before.rgba);
}

TEST(Renderer, EveryDrawnPropertyChangesTheSignature) {
  // Each entry alters one thing the signature must take in. The move is a hundredth of a unit, so
  // positions must not be rounded to pixels first, and the added sprite is used by no object, yet
  // still has to cause a new draw.
  const std::vector<std::pair<const char*, std::function<void(Rig&)>>> changes = {
      {"move", [](Rig& r) { r.game.at("ok").local_position.x += 0.01f; }},
      {"resize", [](Rig& r) { r.game.at("ok").size.x += 1; }},
      {"caption", [](Rig& r) { r.game.at("ok").button->caption = "Dur"; }},
      {"button style", [](Rig& r) { r.game.at("ok").button->style = ButtonStyle::danger; }},
      {"not pressable", [](Rig& r) { r.game.at("ok").button->interactable = false; }},
      {"tone", [](Rig& r) { r.game.at("card/title").label->tone = Tone::gold; }},
      {"text style", [](Rig& r) { r.game.at("card/title").label->style = TextStyle::small; }},
      {"align", [](Rig& r) { r.game.at("card/title").label->align = Align::left; }},
      {"panel style", [](Rig& r) { r.game.at("card").panel->style = PanelStyle::accent; }},
      {"hide", [](Rig& r) { r.game.at("card").hide(); }},
      {"new child", [](Rig& r) { r.game.at("card").add("x").place({60, 200, 100, 40}).add_label("yeni"); }},
      {"sprite added", [](Rig& r) { r.renderer.sprites().add("s", Bitmap(2, 2)); }},
  };
  for (const auto& [name, change] : changes) {
    // A fresh rig for every entry, so a change can't be masked by an earlier one and the draw
    // count is exactly 2.
    Rig rig(simple_screen);
    rig.frame();
    // Read after the first frame and compared after the second, because the change takes effect
    // when a frame is presented.
    const uint64_t sig = rig.renderer.signature();
    change(rig);
    rig.frame();
    EXPECT_NE(rig.renderer.signature(), sig) << name;
    EXPECT_EQ(rig.renderer.draws(), 2u) << name;
  }
}

TEST(Renderer, PressedButtonLooksPressedUntilReleased) {
  Rig rig(simple_screen);
  rig.frame();
  const Framebuffer up = rig.fb();
  // The centre of the button, which spans x 140 to 400 and y 500 to 570.
  rig.game.app.pointer_down(270, 535);
  rig.frame();
  ASSERT_EQ(rig.game.app.pressed_object(), &rig.game.at("ok"));
  EXPECT_EQ(rig.renderer.draws(), 2u);
  // Sampled towards the upper left of the button, away from the caption in its middle, so it is
  // the button's face that must differ.
  EXPECT_NE(px(rig.fb(), 200, 520), px(up, 200, 520));
  rig.game.app.pointer_up(270, 535);
  rig.frame();
  EXPECT_EQ(rig.fb().rgba, up.rgba);
}

TEST(Renderer, HiddenTemplatesAndZeroSizeDrawNothing) {
  auto base = [](Scene& s) {
    s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
  };
  // The same background with nothing else is the reference. Everything added to the second rig has
  // to leave no mark at all.
  Rig plain(base);
  plain.frame();
  Rig extra([&](Scene& s) {
    base(s);
    Object& hidden = s.root().add("hidden");
    hidden.place({10, 10, 200, 200}).add_panel(PanelStyle::card);
    hidden.add("inside").place({20, 20, 100, 40}).add_label("görünmez");
    hidden.hide();
    // A template is only a recipe for later copies. None is made here, so its banner must not
    // appear.
    s.root().add_template("tpl", [](Object& o) { o.place({10, 300, 200, 100}).add_panel(PanelStyle::banner); });
    Object& holder = s.root().add("holder");  // no box: only its children draw
    holder.add_panel(PanelStyle::banner);
    holder.add_label("boş");
    Object& gone = s.root().add("gone");
    gone.place({10, 500, 200, 100}).add_panel(PanelStyle::card);
  });
  // Removed before the first frame, so the object must be missing from the very first picture.
  extra.game.app.remove(extra.game.at("gone"));
  extra.frame();
  EXPECT_EQ(extra.fb().rgba, plain.fb().rgba);
}

TEST(Renderer, ScrollViewClipsItsChildren) {
  auto view_only = [](Scene& s) {
    Object& view = s.root().add("list");
    view.place({100, 200, 300, 200});
    view.add_scroll();
  };
  // The empty list is drawn as the reference, so whatever the scroll view itself paints cancels
  // out and only the rows' effect remains.
  Rig empty(view_only);
  empty.frame();
  Rig rig([&](Scene& s) {
    view_only(s);
    Object& view = *s.root().child("list");
    for (int i = 0; i < 6; ++i) {
      Object& row = view.add("row" + std::to_string(i));
      // Rows are 60 high and start every 70, so the last ends at 200 + 350 + 60 = 610, well past
      // the box's lower edge at 400. The rows end at x = 390, which leaves the strip beside them
      // to the scroll bar.
      row.place({110, 200.0f + i * 70.0f, 280, 60});  // rows 3 to 5 lie below the box
      row.add_panel(PanelStyle::accent);
    }
  });
  rig.frame();
  const Framebuffer& fb = rig.fb();
  int outside_changed = 0;
  for (int y = 0; y < fb.height; ++y) {
    for (int x = 0; x < fb.width; ++x) {
      const bool in_box = x >= 100 && x < 400 && y >= 200 && y < 400;
      if (!in_box && px(fb, x, y) != px(empty.fb(), x, y)) ++outside_changed;
    }
  }
  EXPECT_EQ(outside_changed, 0);
  EXPECT_NE(px(fb, 250, 230), px(empty.fb(), 250, 230));  // a row inside
  // The content is taller than the box: a scroll bar at its right edge, near the top.
  EXPECT_NE(px(fb, 396, 210), px(empty.fb(), 396, 210));
  EXPECT_EQ(px(fb, 396, 390), px(empty.fb(), 396, 390));

  // Moves the rows up by 35: row 0 now covers y 165 to 225 and row 1 starts at 235. The sample at
  // y = 233, inside row 0 before, falls into the gap.
  rig.game.at("list").scroll->offset = 35;
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  EXPECT_EQ(px(rig.fb(), 250, 233), px(empty.fb(), 250, 233));  // rows moved up: the gap under row 0
}

TEST(Renderer, CaretBlinksOnlyOnTheFocusedField) {
  Rig rig([](Scene& s) {
    Object& name = s.root().add("name");
    name.place({40, 300, 460, 60});
    name.add_input().placeholder = "Sahne adın";
  });
  // The steps add up to the times named below: 0.25, 0.75, 1.25, 1.375, 1.625. All are sums of
  // powers of two, so float keeps them exact and no sample slips over a switching point.
  rig.frame(0.25f);
  EXPECT_EQ(rig.renderer.draws(), 1u);
  rig.frame(0.5f);  // not focused: time alone changes nothing
  EXPECT_EQ(rig.renderer.draws(), 1u);
  rig.game.app.pointer_down(270, 330);
  rig.frame(0.5f);  // t = 1.25: focused, caret on
  ASSERT_EQ(rig.game.app.focused_input(), &rig.game.at("name"));
  EXPECT_EQ(rig.renderer.draws(), 2u);
  rig.frame(0.125f);  // t = 1.375: still on
  // Time has moved on but the caret's state hasn't, so there is no new draw. What counts is
  // whether the caret shows, not the clock itself.
  EXPECT_EQ(rig.renderer.draws(), 2u);
  rig.frame(0.25f);  // t = 1.625: off
  EXPECT_EQ(rig.renderer.draws(), 3u);
}

TEST(Renderer, PainterSpritesDrawAndTurn) {
  Rig rig([](Scene& s) {
    Object& pic = s.root().add("pic");
    pic.place({200, 400, 100, 100});
    pic.add_image("bar");
  });
  // A painter drawing a tall bar in the middle of its box.
  rig.renderer.sprites().add_painter("bar", [](Canvas& c, PixelRect r) {
    // In a box of 100 at (200, 400) this is x 240 to 260 over the full height, so (250, 410) is
    // inside the bar and (210, 450) is beside it.
    c.fill_rect({r.x + r.w * 0.4f, r.y, r.w * 0.2f, r.h}, Color{255, 0, 0, 255});
  });
  rig.frame();
  EXPECT_EQ(px(rig.fb(), 250, 410).r, 255);
  EXPECT_NE(px(rig.fb(), 210, 450).r, 255);
  // Turned about the centre (250, 450), the bar covers y 440 to 460 over the full width. The two
  // samples trade places.
  rig.game.at("pic").set_rotation(90);
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  EXPECT_NE(px(rig.fb(), 250, 410).r, 255);  // the bar now lies across
  EXPECT_EQ(px(rig.fb(), 210, 450).r, 255);
}

// A full-screen panel of the screen style (opaque, square) laid over simple_screen, with a label.
void covered_screen(Scene& s) {
  // The cover has to be added after these objects, since later siblings are drawn on top.
  simple_screen(s);
  Object& cover = s.root().add("cover");
  cover.place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
  cover.add("note").place({60, 400, 420, 50}).add_label("Üstteki ekran");
}

TEST(Renderer, NothingUnderAnOpaqueFullScreenPanelIsDrawn) {
  Rig rig(covered_screen);
  rig.frame();
  // The cover and its label; the background, card, title and button beneath are left out.
  EXPECT_EQ(rig.renderer.drawn_items(), 2u);
  EXPECT_GT(rig.renderer.items(), rig.renderer.drawn_items());
  Rig alone([](Scene& s) {
    Object& cover = s.root().add("cover");
    cover.place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    cover.add("note").place({60, 400, 420, 50}).add_label("Üstteki ekran");
  });
  alone.frame();
  // Pixel equality with the cover on its own shows that leaving things out has not changed the
  // picture.
  EXPECT_EQ(rig.fb().rgba, alone.fb().rgba);
  // A change beneath cannot show, so nothing is drawn.
  rig.game.at("card/title").label->text = "Görünmeyen";
  rig.game.at("ok").button->caption = "Dur";
  rig.frame();
  // The signature must therefore leave out what is covered, not just skip drawing it.
  EXPECT_EQ(rig.renderer.draws(), 1u);
  // Once the cover goes, the change shows.
  rig.game.at("cover").hide();
  rig.frame();
  EXPECT_EQ(rig.renderer.draws(), 2u);
  Rig plain(simple_screen);
  plain.game.at("card/title").label->text = "Görünmeyen";
  plain.game.at("ok").button->caption = "Dur";
  plain.frame();
  // The hidden edits were not lost: the picture equals one of a scene that had the same texts from
  // the start and no cover.
  EXPECT_EQ(rig.fb().rgba, plain.fb().rgba);
}

TEST(Renderer, PanelsThatLetTheFrameShowThroughHideNothing) {
  // Each change breaks one condition for hiding what lies beneath: full opacity, square corners,
  // covering the whole frame, and not being clipped by a scroll view. Two units less in height
  // already count.
  const std::vector<std::pair<const char*, std::function<void(Object&)>>> covers = {
      {"translucent", [](Object& c) { c.panel->style = PanelStyle::dim; }},
      {"rounded", [](Object& c) { c.panel->style = PanelStyle::card; }},
      {"short of the frame", [](Object& c) { c.size.y -= 2; }},
      {"inside a scroll view", [](Object& c) { c.parent()->add_scroll(); }},
  };
  for (const auto& [name, change] : covers) {
    Rig rig([&](Scene& s) {
      simple_screen(s);
      // The holder fills the frame as well, so turning it into a scroll view cuts nothing off the
      // cover. The case is thus about being inside one at all.
      Object& holder = s.root().add("holder");
      holder.place({0, 0, 540, 960});
      holder.add("cover").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    });
    change(rig.game.at("holder/cover"));
    rig.frame();
    // Nothing may be skipped, and the draw count below shows the other half: a change beneath such
    // a panel still has to cause a draw.
    EXPECT_EQ(rig.renderer.drawn_items(), rig.renderer.items()) << name;
    rig.game.at("card/title").label->text = "Görünen";
    rig.frame();
    EXPECT_EQ(rig.renderer.draws(), 2u) << name;
  }
}

TEST(Renderer, APainterIsPaintedOncePerSizeAndMatchesPaintingInPlace) {
  int calls = 0;
  // The counter is captured by reference, so calls made by the library's painter and the direct
  // call below add up in one number. The second circle is translucent, which tests blending within
  // the kept picture.
  const SpriteLibrary::Painter ring = [&calls](Canvas& c, PixelRect r) {
    ++calls;
    c.fill_circle({r.x + r.w / 2, r.y + r.h / 2}, r.w * 0.45f, Color{250, 200, 40, 255});
    c.fill_circle({r.x + r.w / 2, r.y + r.h / 2}, r.w * 0.25f, Color{20, 120, 220, 160});
  };
  auto scene = [](Scene& s) {
    s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
    // The box has fractional position and size, so a kept picture placed on the nearest whole
    // pixel would differ along its edges.
    s.root().add("pic").place({200.25f, 400.5f, 101.5f, 99}).add_image("ring");
  };
  Rig rig(scene);
  rig.renderer.sprites().add_painter("ring", ring);
  rig.frame();
  EXPECT_EQ(calls, 1);
  for (int i = 0; i < 3; ++i) {
    // Forces a draw although nothing changed, which gives 1 + 3 = 4 draws while the painter has
    // still run once.
    rig.renderer.invalidate();
    rig.frame();
  }
  EXPECT_EQ(rig.renderer.draws(), 4u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(rig.renderer.paints(), 1u);

  // The kept picture against the painter drawing straight onto the frame beneath it.
  Rig bare([](Scene& s) { s.root().add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen); });
  bare.frame();
  // A copy of the finished background, so the painter can blend straight onto it without touching
  // the rig's own frame.
  Framebuffer direct = bare.fb();
  Canvas c(direct);
  ring(c, {200.25f, 400.5f, 101.5f, 99});
  int worst = 0;
  for (std::size_t i = 0; i < direct.rgba.size(); ++i)
    worst = std::max(worst, std::abs(int(direct.rgba[i]) - int(rig.fb().rgba[i])));
  // Painting into a separate picture and then blending that rounds twice, so one level of
  // difference in a channel is accepted and no more.
  EXPECT_LE(worst, 1);
  EXPECT_NE(ink(rig.fb(), px(bare.fb(), 250, 300), {200, 400, 102, 100}).empty(), true);

  // Another size is another picture; the first is still kept.
  rig.game.at("pic").size.x = 60;
  rig.frame();
  EXPECT_EQ(calls, 3);  // two so far: the direct paint above and this size
  // Going back to the first width must find the picture made at the start, so a new size doesn't
  // push out the old one.
  rig.game.at("pic").size.x = 101.5f;
  rig.frame();
  EXPECT_EQ(calls, 3);
  // A painter registered again under the name is painted again.
  rig.renderer.sprites().add_painter("ring", ring);
  rig.frame();
  EXPECT_EQ(calls, 4);
}

// A screen with every widget, as the game will show them.
void showcase(Scene& s) {
  Object& root = s.root();
  root.add("bg").place({0, 0, 540, 960}).add_panel(PanelStyle::screen);
  Object& bar = root.add("bar");
  bar.place({0, 0, 540, 72}).add_panel(PanelStyle::bar);
  Label& title = bar.add("title").place({20, 12, 300, 48}).add_label("RİTMORA");
  title.style = TextStyle::title;
  title.tone = Tone::accent;
  title.align = Align::left;
  Label& money = bar.add("money").place({320, 12, 200, 48}).add_label("₺ 12.500");
  money.style = TextStyle::number;
  money.tone = Tone::gold;
  money.align = Align::right;

  Object& card = root.add("card");
  card.place({20, 92, 500, 230}).add_panel(PanelStyle::card);
  Label& h = card.add("h").place({40, 104, 300, 40}).add_label("Bugünün Sahnesi");
  h.style = TextStyle::heading;
  h.align = Align::left;
  Label& body = card.add("body").place({40, 146, 460, 70}).add_label(
      "Kadıköy'de küçük bir kulüp. Kalabalık şimdiden ısınmış, ilk şarkını bekliyor.");
  body.align = Align::left;
  body.tone = Tone::muted;
  Object& star = card.add("star");
  star.place({440, 100, 64, 64}).add_image("star");
  star.set_rotation(15);
  Object& go = card.add("go");
  go.place({40, 232, 270, 70}).add_button("Konsere Çık");
  Object& studio = card.add("studio");
  studio.place({326, 232, 174, 70}).add_button("Stüdyo").style = ButtonStyle::secondary;

  const char* tabs[] = {"Kariyer", "Şarkılar", "Mağaza"};
  // The tabs start at x 20, 188 and 356 and are 160 wide, which leaves gaps of 8. Adding i to '0'
  // names them tab0 to tab2 and works for single digits.
  for (int i = 0; i < 3; ++i) {
    Object& t = root.add(std::string("tab") + char('0' + i));
    t.place({20.0f + i * 168.0f, 340, 160, 48}).add_button(tabs[i]).style = ButtonStyle::tab;
  }
  // Built like an ordinary button; it looks pressed only because the test puts the pointer down on
  // it before the frame.
  Object& pressed = root.add("pressed");
  pressed.place({20, 404, 160, 60}).add_button("Basılı");
  Object& locked = root.add("locked");
  locked.place({190, 404, 160, 60}).add_button("Kilitli").interactable = false;
  Object& sell = root.add("sell");
  sell.place({360, 404, 160, 60}).add_button("Sat").style = ButtonStyle::danger;
  Object& ghost = root.add("ghost");
  ghost.place({20, 476, 160, 48}).add_button("Vazgeç").style = ButtonStyle::ghost;
  Button& mic = root.add("mic").place({190, 476, 160, 48}).add_button("Kayıt");
  mic.icon = "star";
  mic.style = ButtonStyle::icon;
  Object& pad = root.add("pad");
  pad.place({360, 476, 160, 48}).add_button("DÜM").style = ButtonStyle::pad;

  Object& name = root.add("name");
  name.place({20, 540, 320, 56}).add_input().text = "Çılgın Şair";
  Object& other = root.add("other");
  other.place({20, 606, 320, 56}).add_input().placeholder = "Şehir seç";
  root.add("on").place({360, 540, 160, 56}).add_toggle("", "").on = true;
  root.add("off").place({360, 606, 160, 56}).add_toggle("", "").on = false;
  Object& vol = root.add("volume");
  vol.place({20, 676, 320, 40});
  vol.add_slider().set_value(0.6f);
  Object& vinyl = root.add("vinyl");
  vinyl.place({400, 670, 80, 80}).add_image("photo");
  vinyl.set_rotation(-20);

  Object& list = root.add("list");
  list.place({20, 760, 500, 180}).add_panel(PanelStyle::row);
  // The last row ends at 770 + 168 + 48 = 986 and the list at 940, so there is content to scroll.
  // An offset of 24 cuts the first row at the top and leaves the last one cut at the bottom.
  list.add_scroll().offset = 24;
  const char* rows[] = {"1. Gece Yarısı Beatleri", "2. Muhteşem Süleyman Çelikbilek Özgüroğlu ile Düet",
                        "3. Boğaz Rüzgârı", "4. Son Tren"};
  for (int i = 0; i < 4; ++i) {
    Object& row = list.add(std::string("r") + char('0' + i));
    row.place({30, 770.0f + i * 56.0f, 470, 48}).add_panel(PanelStyle::card);
    Label& l = row.add("l").place({46, 770.0f + i * 56.0f, 440, 48}).add_label(rows[i]);
    l.align = Align::left;
    // Keeps the long second title on one line; wrapped, it could need more than the row's 48 units
    // of height.
    l.wrap = false;
  }
}

void register_showcase_sprites(SpriteLibrary& lib) {
  lib.add_painter("star", [](Canvas& c, PixelRect r) {
    std::vector<Vec2> pts;
    const Vec2 m{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    for (int i = 0; i < 10; ++i) {
      int32_t s, co;
      fixed_sin_cos(90.0f + 36.0f * i, &s, &co);
      // Ten points 36 degrees apart alternate between a long and a short radius, which gives a
      // star whose outline doesn't cross itself. In a box of 64 the radii are 32 and about 14, so
      // the tips stay inside it.
      const float rad = (i % 2 ? 0.22f : 0.5f) * std::min(r.w, r.h);
      pts.push_back({m.x + rad * co / 65536.0f, m.y - rad * s / 65536.0f});
    }
    c.fill_polygon(pts, Paint::vertical({255, 236, 140, 255}, {255, 170, 40, 255}, r.y, r.y + r.h));
  });
  // A small "photo": a gradient picture with a frame.
  Bitmap photo(48, 48);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      uint8_t* p = photo.pixel(x, y);
      // A white border three pixels wide: columns and rows 0 to 2 and 45 to 47.
      const bool edge = x < 3 || y < 3 || x > 44 || y > 44;
      // Inside the border x is at most 44, so red reaches 80 + 132 = 212 and green below it 40 +
      // 88 = 128. Both fit a byte without wrapping.
      p[0] = edge ? 255 : static_cast<uint8_t>(80 + x * 3);
      p[1] = edge ? 255 : static_cast<uint8_t>(40 + y * 2);
      p[2] = edge ? 255 : 200;
      p[3] = 255;
    }
  }
  lib.add("photo", std::move(photo));
}

TEST(GoldenRenderer, Showcase) {
  Rig rig(showcase);
  // The scene names its sprites when it is built, but they only have to be registered before the
  // first frame draws them.
  register_showcase_sprites(rig.renderer.sprites());
  rig.game.app.pointer_down(100, 434);  // holds "Basılı" down
  rig.frame(0.1f);
  // Checked before the picture, so a missed press is reported as such and not as a golden
  // mismatch.
  ASSERT_EQ(rig.game.app.pressed_object(), &rig.game.at("pressed"));
  expect_golden(rig.fb(), "renderer_showcase");
}

}  // namespace
