// Turned pictures: the canvas's fast turning loop and the turned pictures the renderer keeps give
// the very pixels of the plain per-pixel formula, for pictures opaque, transparent and in
// between, at any angle, size, opacity and clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/render/canvas.h"

namespace {

using namespace rt;

int64_t to_fixed(float v) { return static_cast<int64_t>(std::floor(v * 256.0f + 0.5f)); }

int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Straight-alpha "over", written out plainly.
void over(uint8_t* d, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255 || d[3] == 0) {
    d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b);
    d[3] = static_cast<uint8_t>(std::min(a, 255));
    return;
  }
  const int ia = 255 - a;
  if (d[3] == 255) {
    d[0] = static_cast<uint8_t>(div255(r * a + d[0] * ia));
    d[1] = static_cast<uint8_t>(div255(g * a + d[1] * ia));
    d[2] = static_cast<uint8_t>(div255(b * a + d[2] * ia));
    return;
  }
  const int da = div255(d[3] * ia), oa = a + da;
  d[0] = static_cast<uint8_t>((r * a + d[0] * da + oa / 2) / oa);
  d[1] = static_cast<uint8_t>((g * a + d[1] * da + oa / 2) / oa);
  d[2] = static_cast<uint8_t>((b * a + d[2] * da + oa / 2) / oa);
  d[3] = static_cast<uint8_t>(oa);
}

// Every pixel of the bounding box worked out on its own: undo the turn and the stretch, sample
// four texels weighted by their alpha, soften the border, blend. Pictures here are never
// shrunk by more than half, so no averaging down comes first.
void plain_turn(Framebuffer& fb, ClipRect clip, const Bitmap& img, PixelRect dst, float degrees, uint8_t opacity) {
  const int64_t dw = to_fixed(dst.w), dh = to_fixed(dst.h);
  const int sw = img.w, sh = img.h;
  const int64_t sx16 = (static_cast<int64_t>(sw) << 24) / dw, sy16 = (static_cast<int64_t>(sh) << 24) / dh;
  int32_t s16 = 0, c16 = 65536;
  if (degrees != 0) fixed_sin_cos(degrees, &s16, &c16);
  const int64_t cx = to_fixed(dst.x) + dw / 2, cy = to_fixed(dst.y) + dh / 2, hw = dw / 2, hh = dh / 2;
  const int64_t as = std::abs(static_cast<int64_t>(s16)), ac = std::abs(static_cast<int64_t>(c16));
  const int64_t ex = (ac * hw + as * hh) / 65536 + 256, ey = (as * hw + ac * hh) / 65536 + 256;
  const int bx0 = std::max(clip.x0, static_cast<int>(floor_div(cx - ex, 256)));
  const int bx1 = std::min(clip.x1, static_cast<int>(floor_div(cx + ex, 256)) + 1);
  const int by0 = std::max(clip.y0, static_cast<int>(floor_div(cy - ey, 256)));
  const int by1 = std::min(clip.y1, static_cast<int>(floor_div(cy + ey, 256)) + 1);
  for (int y = by0; y < by1; ++y) {
    for (int x = bx0; x < bx1; ++x) {
      const int64_t ox = int64_t{x} * 256 + 128 - cx, oy = int64_t{y} * 256 + 128 - cy;
      const int64_t rx = (c16 * ox - s16 * oy) / 65536, ry = (s16 * ox + c16 * oy) / 65536;
      const int64_t inside = std::min(hw - std::abs(rx), hh - std::abs(ry)) + 128;
      if (inside <= 0) continue;
      const int edge = static_cast<int>(std::min<int64_t>(inside, 256));
      const int64_t u = std::clamp<int64_t>(rx * sx16 / 256 + (int64_t{sw} << 15) - 32768, 0, int64_t{sw - 1} << 16);
      const int64_t v = std::clamp<int64_t>(ry * sy16 / 256 + (int64_t{sh} << 15) - 32768, 0, int64_t{sh - 1} << 16);
      const int iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
      const int fu = static_cast<int>((u >> 8) & 255), fv = static_cast<int>((v >> 8) & 255);
      const int w[4] = {(256 - fu) * (256 - fv), fu * (256 - fv), (256 - fu) * fv, fu * fv};
      int64_t A = 0, R = 0, G = 0, B = 0;
      for (int k = 0; k < 4; ++k) {
        if (w[k] == 0) continue;
        const uint8_t* t = img.pixel(std::min(iu + (k & 1), sw - 1), std::min(iv + (k >> 1), sh - 1));
        const int64_t wa = int64_t{w[k]} * t[3];
        A += wa, R += wa * t[0], G += wa * t[1], B += wa * t[2];
      }
      if (A == 0) continue;
      const int alpha = div255(((static_cast<int>((A + 32768) >> 16) * edge + 128) >> 8) * opacity);
      over(fb.pixel(x, y), static_cast<int>((R + A / 2) / A), static_cast<int>((G + A / 2) / A),
           static_cast<int>((B + A / 2) / A), alpha);
    }
  }
}

// A picture with an opaque disc on a transparent ground, a half-transparent band across it and
// a few texels of stray alpha, in colours that change every texel.
Bitmap wheel_like(int w, int h, uint32_t seed) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      uint8_t* p = b.pixel(x, y);
      p[0] = static_cast<uint8_t>(seed >> 24), p[1] = static_cast<uint8_t>(seed >> 16),
      p[2] = static_cast<uint8_t>(x * 7 + y);
      const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
      const bool disc = dx * dx + dy * dy < 0.2f;
      p[3] = disc ? 255 : 0;
      if (disc && y == h / 3) p[3] = 128;
      if ((seed & 63) == 0) p[3] = static_cast<uint8_t>(seed >> 8);
    }
  }
  return b;
}

Framebuffer ground(int w, int h, bool see_through) {
  Framebuffer fb(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* d = fb.pixel(x, y);
      d[0] = static_cast<uint8_t>(x * 3), d[1] = static_cast<uint8_t>(y * 5), d[2] = 90;
      d[3] = see_through ? static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : 140) : 255;
    }
  }
  return fb;
}

struct Case {
  const char* what;
  int w, h;
  PixelRect dst;
  float degrees;
  uint8_t opacity;
  ClipRect clip;
  bool see_through;
};

const Case kCases[] = {
    {"the prize wheel's steps", 97, 97, {11.662f, 9.324f, 96.676f, 96.676f}, 22.5f, 255, {0, 0, 120, 120}, false},
    {"a right angle", 97, 97, {11.662f, 9.324f, 96.676f, 96.676f}, 90, 255, {0, 0, 120, 120}, false},
    {"turned back past a half", 64, 40, {20.3f, 30.8f, 70.1f, 44.4f}, -200.25f, 255, {0, 0, 120, 120}, false},
    {"stretched, faded", 30, 50, {5.5f, 6.25f, 90, 80}, 33.3f, 170, {0, 0, 120, 120}, false},
    {"squeezed to just over half", 100, 100, {10, 10, 52, 60}, 301, 255, {0, 0, 120, 120}, false},
    {"a hair off square", 50, 50, {30, 30, 50, 50}, 0.01f, 255, {0, 0, 120, 120}, false},
    {"a hair off upright", 50, 50, {30, 30, 50, 50}, 89.99f, 255, {0, 0, 120, 120}, false},
    {"clipped to a band", 97, 97, {11.662f, 9.324f, 96.676f, 96.676f}, 45, 255, {7, 40, 90, 71}, false},
    {"half off the frame", 60, 60, {-30.4f, 70.7f, 60, 60}, 135, 255, {0, 0, 120, 120}, false},
    {"over a see-through frame", 40, 40, {20, 20, 60, 60}, 67.5f, 200, {0, 0, 120, 120}, true},
};

TEST(TurnedBitmap, TheFastLoopGivesThePlainFormulasPixels) {
  for (const Case& c : kCases) {
    const Bitmap img = wheel_like(c.w, c.h, 7);
    Framebuffer want = ground(120, 120, c.see_through), got = want;
    plain_turn(want, c.clip, img, c.dst, c.degrees, c.opacity);
    Canvas canvas(got);
    canvas.push_clip_pixels(c.clip);
    canvas.draw_bitmap(img, c.dst, c.degrees, c.opacity);
    ASSERT_EQ(got.rgba, want.rgba) << c.what;
    EXPECT_NE(got.rgba, ground(120, 120, c.see_through).rgba) << c.what << ": nothing was drawn";
  }
}

TEST(TurnedBitmap, AKeptTurnBlitsTheSamePixelsAndOnlyWhereTheyShow) {
  for (const Case& c : kCases) {
    const Bitmap img = wheel_like(c.w, c.h, 3);
    Framebuffer want = ground(120, 120, c.see_through), got = want;
    Canvas direct(want);
    direct.push_clip_pixels(c.clip);
    direct.draw_bitmap(img, c.dst, c.degrees, c.opacity);
    TurnedBitmap kept;
    ASSERT_TRUE(turn_bitmap(img, c.dst, c.degrees, c.opacity, kept)) << c.what;
    Canvas canvas(got);
    canvas.push_clip_pixels(c.clip);
    canvas.blit(kept.image, kept.left, kept.top);
    ASSERT_EQ(got.rgba, want.rgba) << c.what;
    // Trimmed to what shows: every edge row and column of the kept picture has a pixel.
    const Bitmap& k = kept.image;
    ASSERT_FALSE(k.empty()) << c.what;
    auto row_shows = [&](int y) {
      for (int x = 0; x < k.w; ++x)
        if (k.pixel(x, y)[3] != 0) return true;
      return false;
    };
    auto column_shows = [&](int x) {
      for (int y = 0; y < k.h; ++y)
        if (k.pixel(x, y)[3] != 0) return true;
      return false;
    };
    EXPECT_TRUE(row_shows(0) && row_shows(k.h - 1) && column_shows(0) && column_shows(k.w - 1)) << c.what;
  }
}

TEST(TurnedBitmap, NothingToTurnKeepsNothingAndTooLargeIsRefused) {
  TurnedBitmap kept;
  EXPECT_TRUE(turn_bitmap(Bitmap(4, 4), {0, 0, 10, 10}, 30, 255, kept));  // all transparent
  EXPECT_TRUE(kept.image.empty());
  EXPECT_TRUE(turn_bitmap(wheel_like(4, 4, 1), {0, 0, 10, 10}, 30, 0, kept));  // faded out
  EXPECT_TRUE(kept.image.empty());
  EXPECT_FALSE(turn_bitmap(wheel_like(4, 4, 1), {0, 0, 5000, 5000}, 30, 255, kept));
  EXPECT_TRUE(kept.image.empty());
}

}  // namespace
