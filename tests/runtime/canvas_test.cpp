// The canvas: shapes, fill rules, clipping, gradients and bitmaps, pixel for pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/render/canvas.h"
#include "tests/runtime/render_support.h"

namespace {

using namespace rt;
using namespace render_testing;

// ---- Canvas -----------------------------------------------------------------------------------

TEST(Canvas, BlendsStraightAlphaOver) {
  // `coverage` runs up to 255 and scales the source's alpha: white at coverage 64 over black comes
  // out as 64.
  struct Case {
    Color dst, src;
    int coverage;
    Color want;
  };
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
      // The right and bottom edges are exclusive: x = 3 with width 5 fills columns 3 to 7.
      const bool inside = x >= 3 && x < 8 && y >= 4 && y < 10;
      ASSERT_EQ(px(fb, x, y), inside ? kWhite : kBlack) << x << "," << y;
    }
  }
}

TEST(Canvas, FractionalEdgesBlendByCoveredArea) {
  Framebuffer fb(10, 10);
  Canvas c(fb);
  c.clear(kBlack);
  c.fill_rect({2.5f, 2.0f, 3.0f, 1.25f}, kWhite);  // x 2.5..5.5, y 2..3.25
  EXPECT_EQ(px(fb, 2, 2).r, 128);                  // half across
  EXPECT_EQ(px(fb, 3, 2).r, 255);
  EXPECT_EQ(px(fb, 5, 2).r, 128);
  EXPECT_EQ(px(fb, 3, 3).r, 64);  // a quarter down
  EXPECT_EQ(px(fb, 2, 3).r, 32);  // half of a quarter
  EXPECT_EQ(px(fb, 6, 2).r, 0);
}

TEST(Canvas, ShapesCoverTheirArea) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    double area;
  };
  const float pi = 3.14159265f;
  const Case cases[] = {
      {"circle",
       [](Canvas& c) {
         c.fill_circle({50.3f, 49.7f}, 30, kWhite);
       },
       pi * 900},
      {"ellipse",
       [](Canvas& c) {
         c.fill_ellipse({50, 50}, 40, 15.5f, kWhite);
       },
       pi * 40 * 15.5},
      {"ring",
       [](Canvas& c) {
         c.ring({50, 50}, 30, 6, kWhite);
       },
       pi * (900 - 576)},
      {"rounded rect",
       [](Canvas& c) {
         c.fill_rounded_rect({10.5f, 20, 70, 40}, 12, kWhite);
       },
       70 * 40 - (4 - pi) * 144},
      {"rounded outline",
       [](Canvas& c) {
         c.stroke_rounded_rect({10, 10, 80, 60}, 10, 3, kWhite);
       },
       (80 * 60 - (4 - pi) * 100) - (74 * 54 - (4 - pi) * 49)},
      {"diamond",
       [](Canvas& c) {
         const std::vector<Vec2> d{{50, 10}, {90, 50}, {50, 90}, {10, 50}};
         c.fill_polygon(d, kWhite);
       },
       3200},
      {"thick line",
       [](Canvas& c) {
         c.line({20, 20}, {80, 80}, 8, kWhite);
       },
       8 * std::sqrt(2.0) * 60},
      {"square with hole",
       [](Canvas& c) {
         const std::vector<std::vector<Vec2>> path{{{10, 10}, {90, 10}, {90, 90}, {10, 90}},
                                                   {{30, 30}, {30, 70}, {70, 70}, {70, 30}}};
         c.fill_path(path, kWhite);
       },
       6400 - 1600},
  };
  for (const Case& k : cases) {
    Framebuffer fb(100, 100);
    Canvas c(fb);
    c.clear(kBlack);
    k.draw(c);
    EXPECT_NEAR(covered_area(fb), k.area, k.area * 0.005 + 2) << k.name;
  }
}

TEST(Canvas, FillRulesDecideTheMiddleOfAStar) {
  std::vector<Vec2> star;
  // Steps of 144 degrees join every second point of a pentagon, so the outline crosses itself and
  // goes round the middle twice. Even-odd takes two turns as outside, non-zero as inside.
  for (int i = 0; i < 5; ++i) {
    int32_t s, co;
    fixed_sin_cos(90.0f + 144.0f * i, &s, &co);
    // The sine and cosine are integers with 65536 standing for 1. The sine is subtracted because
    // rows count downwards.
    star.push_back({50 + 40 * co / 65536.0f, 50 - 40 * s / 65536.0f});
  }
  for (FillRule rule : {FillRule::even_odd, FillRule::non_zero}) {
    Framebuffer fb(100, 100);
    Canvas c(fb);
    c.clear(kBlack);
    c.fill_polygon(star, kWhite, rule);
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
  c.line({15, 15}, {45, 15}, 10, Color{255, 255, 255, 128}, true);
  // White at alpha 128 over black gives 128 once; blending it a second time would give about 192.
  EXPECT_EQ(px(fb, 15, 15).r, 128);
  EXPECT_EQ(px(fb, 30, 15).r, 128);
  EXPECT_EQ(px(fb, 45, 15).r, 128);
  // The line starts at x = 15 with a half width of 5, so its round cap reaches back to about 10.
  EXPECT_GT(px(fb, 12, 15).r, 100);  // the cap reaches past the end
}

TEST(Canvas, CurvedShapesMatchThePixelByPixelPath) {
  // Solid paints take the fast paths (corner and small-shape masks kept per radius and edge
  // offset, whole runs); a horizontal gradient of one colour gives the same colours pixel by
  // pixel through the plain scan conversion. Many sizes share offsets and radii, so kept masks
  // are used again, at other widths and heights, and cut by clips.
  Framebuffer fast(160, 120), slow(160, 120);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) {
      for (Framebuffer* fb : {&fast, &slow}) {
        uint8_t* d = fb->pixel(x, y);
        d[0] = static_cast<uint8_t>(x * 7);
        d[1] = static_cast<uint8_t>(y * 5);
        d[2] = static_cast<uint8_t>(x * y);
        d[3] = (x + y) % 11 == 0 ? 0 : (x % 13 == 0 ? 90 : 255);  // a few see-through pixels
      }
    }
  }
  Canvas cf(fast), cs(slow);
  uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i < 1000; ++i) {  // past the number of masks a canvas keeps
    const PixelRect r{next(120) / 4.0f - 4, next(100) / 4.0f - 4, 8 + next(300) / 4.0f, 6 + next(200) / 4.0f};
    const float rad = static_cast<float>(next(4) * 3 + 1) + (next(2) != 0 ? 0.5f : 0.0f);
    const Color col{static_cast<uint8_t>(next(256)), static_cast<uint8_t>(next(256)), static_cast<uint8_t>(next(256)),
                    static_cast<uint8_t>(next(3) == 0 ? 255 : next(256))};
    const bool clipped = next(3) == 0;
    const ClipRect clip{next(80), next(60), 80 + next(80), 60 + next(60)};
    const float thickness = 1.0f + static_cast<float>(next(3)) + (next(2) != 0 ? 0.5f : 0.0f);
    const int kind = next(4);  // box, outline, ellipse, ring
    const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    for (Canvas* c : {&cf, &cs}) {
      const Paint p = c == &cf ? Paint(col) : Paint::horizontal(col, col, 0, 160);
      if (clipped) c->push_clip_pixels(clip);
      if (kind == 0) c->fill_rounded_rect(r, rad, p);
      if (kind == 1) c->stroke_rounded_rect(r, rad, thickness, p);
      if (kind == 2) c->fill_ellipse(centre, rad * 2, rad * 1.5f, p);
      if (kind == 3) c->ring(centre, rad * 2, thickness, p);
      if (clipped) c->pop_clip();
    }
    ASSERT_EQ(fast.rgba, slow.rgba) << "shape " << i << " of kind " << kind << " at " << r.x << "," << r.y << " " << r.w
                                    << "x" << r.h << " radius " << rad;
  }
}

TEST(Canvas, GlyphMaskBlendsAsPixelByPixel) {
  // A mask is blended four pixels at a time where the frame is opaque; the result must be
  // blend_pixel's, over opaque, see-through and empty pixels, for an opaque and a faint colour.
  const int w = 37, h = 9;
  std::vector<uint8_t> mask(static_cast<std::size_t>(w) * h);
  for (std::size_t i = 0; i < mask.size(); ++i)
    mask[i] = i % 7 == 0 ? 0 : i % 5 == 0 ? 255 : static_cast<uint8_t>(i * 37);
  for (const Color colour : {Color{250, 20, 90, 255}, Color{10, 200, 255, 140}}) {
    Framebuffer fast(48, 16), slow(48, 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 48; ++x) {
        for (Framebuffer* fb : {&fast, &slow}) {
          uint8_t* d = fb->pixel(x, y);
          d[0] = static_cast<uint8_t>(x * 5), d[1] = static_cast<uint8_t>(y * 9), d[2] = 77;
          d[3] = x == 20 ? 0 : (x == 30 && y > 4 ? 100 : 255);
        }
      }
    }
    Canvas cf(fast), cs(slow);
    cf.push_clip_pixels({0, 0, 44, 16});
    cf.draw_mask(mask.data(), w, h, w, 3, 4, colour);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w && x + 3 < 44; ++x)
        cs.blend_pixel(x + 3, y + 4, colour, mask[static_cast<std::size_t>(y) * w + x]);
    }
    EXPECT_EQ(fast.rgba, slow.rgba) << "colour alpha " << int{colour.a};
  }
}

TEST(Canvas, ClipStackLimitsDrawingAndRestores) {
  Framebuffer fb(40, 40);
  Canvas c(fb);
  c.clear(kBlack);
  c.push_clip({10, 10, 20, 20});
  c.push_clip({0, 0, 15, 40});  // intersects: x 10..15, y 10..30
  c.fill_rect({0, 0, 40, 40}, kWhite);
  // The clip is held as left, top, right and bottom with the last two exclusive, while `push_clip`
  // takes a position and a size.
  EXPECT_EQ(c.clip(), (ClipRect{10, 10, 15, 30}));
  c.pop_clip();
  // Popping brings back the outer clip, which ends at 30; the circle starts at about 32, so it
  // must leave no trace.
  c.fill_circle({35, 35}, 3, kWhite);  // outside the remaining clip
  c.pop_clip();
  c.pop_clip();  // one too many: harmless
  EXPECT_EQ(c.clip(), (ClipRect{0, 0, 40, 40}));
  int white = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool in = x >= 10 && x < 15 && y >= 10 && y < 30;
      if (px(fb, x, y) == kWhite) ++white;
      ASSERT_EQ(px(fb, x, y).r, in ? 255 : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(white, 5 * 20);
}

TEST(Canvas, GradientRunsFromColourToColour) {
  Framebuffer fb(8, 101);
  Canvas c(fb);
  c.fill_rect({0, 0, 8, 101}, Paint::vertical({0, 0, 0, 255}, {200, 100, 0, 255}, 0, 101));
  // The row's centre is at 0.5 of 101, so red is 200 * 0.5 / 101 = 0.99, rounded to 1. The last
  // row mirrors it at 199.
  EXPECT_EQ(px(fb, 0, 0).r, 1);  // the first row's centre is half a pixel in
  EXPECT_EQ(px(fb, 0, 100).r, 199);
  // Dither spreads the middle row over neighbouring values, averaging to the true one.
  double sum = 0;
  for (int x = 0; x < 8; ++x) sum += px(fb, x, 50).r;
  EXPECT_NEAR(sum / 8, 100, 1.0);
  // The slack of 2 lets dither lower a row slightly below the one above it without counting as a
  // fall.
  for (int y = 1; y < 101; ++y) EXPECT_GE(px(fb, 0, y).r + 2, px(fb, 0, y - 1).r) << y;
}

TEST(Canvas, SineAndCosineAreExactAtQuadrants) {
  struct Case {
    float deg;
    int32_t s, c;
  };
  const Case cases[] = {{0, 0, 65536},        {90, 65536, 0},       {180, 0, -65536},   {270, -65536, 0},
                        {-90, -65536, 0},     {450, 65536, 0},      {30, 32768, 56756}, {45, 46341, 46341},
                        {135, 46341, -46341}, {359.5f, -572, 65534}};
  for (const Case& k : cases) {
    int32_t s, c;
    fixed_sin_cos(k.deg, &s, &c);
    EXPECT_EQ(s, k.s) << k.deg;
    EXPECT_EQ(c, k.c) << k.deg;
  }
}

// The block sits off centre on one side only, so a turn in either direction moves it to a place of
// its own.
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
  c.draw_bitmap(b, {4, 4, 32, 32}, 90);  // the red block on the right goes to the top
  // The bitmap is drawn at four times its size around (20, 20). Unturned, the red block would
  // cover (30, 20), and turned clockwise (20, 30); only a counter-clockwise turn brings it to (20,
  // 10).
  const Color top = px(fb, 20, 10), right = px(fb, 30, 20), bottom = px(fb, 20, 30);
  EXPECT_GT(top.r, 200);
  EXPECT_LT(right.r, 30);
  EXPECT_LT(bottom.r, 30);

  Framebuffer half(10, 10);
  Canvas h(half);
  h.clear(kBlack);
  h.draw_bitmap(b, {0, 0, 8, 8}, 0, 128);
  // Opaque blue of 255 drawn at opacity 128 over black leaves 128.
  EXPECT_EQ(px(half, 0, 0).b, 128);
}

TEST(Canvas, ShrunkBitmapAveragesItsTexels) {
  // Stripes one texel wide, drawn at an eighth: every pixel is the average, not one stripe.
  Bitmap b(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint8_t* p = b.pixel(x, y);
      // Stripes of 0 and 255 average 127.5. Reading a single texel per pixel would give 0 or 255
      // instead, far outside the tolerance.
      p[0] = p[1] = p[2] = (x % 2) ? 255 : 0;
      p[3] = 255;
    }
  }
  Framebuffer fb(8, 8);
  Canvas c(fb);
  c.draw_bitmap(b, {0, 0, 8, 8});
  // The outermost columns are left out, so only pixels with bitmap on both sides are checked.
  for (int x = 1; x < 7; ++x) EXPECT_NEAR(px(fb, x, 4).r, 128, 2) << x;
}

TEST(GoldenCanvas, Primitives) {
  Framebuffer fb(320, 240);
  Canvas c(fb);
  // An opaque gradient covers the whole picture first, so every pixel is set before the
  // translucent shapes blend over it.
  c.fill_rect({0, 0, 320, 240}, Paint::vertical({36, 16, 71, 255}, {7, 11, 34, 255}, 0, 240));
  c.fill_rect({10.5f, 10.25f, 40.5f, 20.5f}, Color{255, 63, 168, 255});
  c.fill_rounded_rect({60, 10, 80, 40}, 12, Paint::vertical({63, 232, 255, 255}, {20, 120, 200, 255}, 10, 50));
  c.stroke_rounded_rect({150, 10, 80, 40}, 12, 3, Color{255, 208, 70, 255});
  c.stroke_rect({240, 10, 60, 40}, 2, kWhite);
  c.fill_circle({40, 100}, 25, Color{255, 63, 168, 255});
  c.ring({110, 100}, 25, 5, Color{63, 232, 255, 255});
  c.fill_ellipse({190, 100}, 40, 18, Paint::horizontal({255, 63, 168, 255}, {63, 232, 255, 255}, 150, 230));
  std::vector<Vec2> star;
  for (int i = 0; i < 5; ++i) {
    int32_t s, co;
    fixed_sin_cos(90.0f + 144.0f * i, &s, &co);
    star.push_back({270 + 30 * co / 65536.0f, 100 - 30 * s / 65536.0f});
  }
  // Under the even-odd rule the middle of the star stays open and shows the gradient behind it.
  c.fill_polygon(star, Color{255, 208, 70, 255}, FillRule::even_odd);
  const std::vector<Vec2> arrow{{20, 150}, {60, 150}, {60, 140}, {85, 165}, {60, 190}, {60, 180}, {20, 180}};
  c.fill_polygon(arrow, Color{77, 245, 165, 220});
  c.line({100, 150}, {160, 220}, 6, kWhite, true);
  c.line({100, 220}, {160, 150}, 1.5f, Color{255, 133, 145, 255});
  const std::vector<Vec2> zig{{175, 220}, {190, 160}, {205, 210}, {220, 150}};
  c.polyline(zig, 4, Color{63, 232, 255, 180});
  c.draw_bitmap(marker_bitmap(), {235, 150, 32, 32});
  c.draw_bitmap(marker_bitmap(), {272, 160, 40, 40}, 30, 200);
  c.push_clip({235, 200, 30, 30});
  // The circle spans x 230 to 270 and y 210 to 250, while the clip covers 235 to 265 and 200 to
  // 230, so only its upper half remains, trimmed at both sides.
  c.fill_circle({250, 230}, 20, Color{255, 255, 255, 200});
  c.pop_clip();
  // The whole picture is checked under this one name, so moving or recolouring any shape above
  // changes what is compared.
  expect_golden(fb, "canvas_primitives");
}

}  // namespace
