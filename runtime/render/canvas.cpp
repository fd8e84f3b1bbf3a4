#include "runtime/render/canvas.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {
namespace {

// Sub-rows per pixel row; each contributes up to 256 of coverage, so a covered pixel sums to 4096.
constexpr int kSub = 16;
constexpr int kFull = kSub * 256;

// Design pixels to 24.8 fixed point. Multiplying by 256 is exact in float; the limit keeps sums
// of coordinates and squares of them far from overflow.
int64_t fx(float v) {
  if (!(v == v)) return 0;  // NaN
  v = std::clamp(v, -65536.0f, 65536.0f);
  return static_cast<int64_t>(std::floor(v * 256.0f + 0.5f));
}

int round_px(float v) {
  if (!(v == v)) return 0;
  v = std::clamp(v, -1.0e6f, 1.0e6f);
  return static_cast<int>(std::floor(v + 0.5f));
}

int64_t floor_div(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int64_t isqrt(int64_t v) {
  if (v <= 0) return 0;
  auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// round(v / 255) for v in [0, 255 * 255 + 255].
inline int div255(int v) { return (v + 128 + ((v + 128) >> 8)) >> 8; }

// Straight-alpha "over".
inline void blend(uint8_t* d, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255 || d[3] == 0) {
    d[0] = static_cast<uint8_t>(r);
    d[1] = static_cast<uint8_t>(g);
    d[2] = static_cast<uint8_t>(b);
    d[3] = static_cast<uint8_t>(a >= 255 ? 255 : a);
    return;
  }
  const int ia = 255 - a;
  if (d[3] == 255) {
    d[0] = static_cast<uint8_t>(div255(r * a + d[0] * ia));
    d[1] = static_cast<uint8_t>(div255(g * a + d[1] * ia));
    d[2] = static_cast<uint8_t>(div255(b * a + d[2] * ia));
    return;
  }
  const int da = div255(d[3] * ia);  // what shows through of the pixel below
  const int oa = a + da;
  d[0] = static_cast<uint8_t>((r * a + d[0] * da + oa / 2) / oa);
  d[1] = static_cast<uint8_t>((g * a + d[1] * da + oa / 2) / oa);
  d[2] = static_cast<uint8_t>((b * a + d[2] * da + oa / 2) / oa);
  d[3] = static_cast<uint8_t>(oa);
}

// Four opaque pixels at `d` blended with the colours `col` (four pixels' bytes, alpha bytes
// 255) at their alphas `a`: div255(c * a + d * (255 - a)) per byte, as blend() does over an
// opaque pixel, alpha staying 255; a of 0 leaves a pixel, 255 stores its colour. SSE2 is part of
// every x86-64; elsewhere the same sums go byte by byte.
inline void blend4_opaque(uint8_t* d, const uint8_t* col, const uint8_t a[4]) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  int32_t a32;
  std::memcpy(&a32, a, 4);
  const __m128i a16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(a32), zero);  // a0 a1 a2 a3 as words
  const __m128i pairs = _mm_unpacklo_epi16(a16, a16);                   // a0 a0 a1 a1 a2 a2 a3 a3
  const __m128i alo = _mm_unpacklo_epi32(pairs, pairs), ahi = _mm_unpackhi_epi32(pairs, pairs);
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(col));
  const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
  auto half = [&](__m128i cw, __m128i dw, __m128i aw) {
    __m128i v = _mm_add_epi16(_mm_mullo_epi16(cw, aw), _mm_mullo_epi16(dw, _mm_sub_epi16(k255, aw)));
    v = _mm_add_epi16(v, k128);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  const __m128i lo = half(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(px, zero), alo);
  const __m128i hi = half(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(px, zero), ahi);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
#else
  for (int i = 0; i < 16; ++i) {
    const int ai = a[i >> 2];
    d[i] = static_cast<uint8_t>(div255(col[i] * ai + d[i] * (255 - ai)));
  }
#endif
}

inline bool opaque4(const uint8_t* d) { return (d[3] & d[7] & d[11] & d[15]) == 255; }

// 4x4 ordered dither thresholds.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// A gradient evaluated along its axis: position in 24.8 -> 8.8 channel values.
struct GradientEval {
  int64_t s = 0, len = 1;
  int from[4]{}, to[4]{};
  explicit GradientEval(const Paint& p) {
    s = fx(p.start);
    len = fx(p.end) - s;
    const uint8_t f[4] = {p.from.r, p.from.g, p.from.b, p.from.a};
    const uint8_t t[4] = {p.to.r, p.to.g, p.to.b, p.to.a};
    for (int i = 0; i < 4; ++i) {
      from[i] = f[i];
      to[i] = t[i];
    }
  }
  // Channel values (8.8 fixed point) at pixel index `pos` along the axis.
  void values(int pos, int v[4]) const {
    int64_t t16;
    if (len <= 0) {
      t16 = (static_cast<int64_t>(pos) * 256 + 128) >= s ? 65536 : 0;
    } else {
      t16 = ((static_cast<int64_t>(pos) * 256 + 128 - s) * 65536) / len;
      t16 = std::clamp<int64_t>(t16, 0, 65536);
    }
    for (int i = 0; i < 4; ++i) {
      v[i] = static_cast<int>(static_cast<int64_t>(from[i]) * 256 + ((to[i] - from[i]) * 256 * t16) / 65536);
    }
  }
};

// 8.8 channel values to 8 bits: colour dithered with `thr` (0..255), alpha rounded.
inline void quantise(const int v[4], int thr, int out[4]) {
  for (int i = 0; i < 3; ++i) out[i] = std::clamp((v[i] + thr) >> 8, 0, 255);
  out[3] = std::clamp((v[3] + 128) >> 8, 0, 255);
}

struct Edge {
  int64_t x0, y0, x1, y1;  // y0 < y1
  int dir;
  // x at height y is x0 + step * ((y - y0) * run / (y1 - y0)), the division truncating as C++
  // does; the sweep moves down 16 (one sub-row) at a time, adding whole and rest of 16 * run / (y1 - y0).
  int64_t run = 0, whole = 0, rest = 0;
  int step = 1;
};

Bitmap halve(const Bitmap& src) {
  Bitmap out((src.w + 1) / 2, (src.h + 1) / 2);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      int64_t a = 0, r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const uint8_t* s = src.pixel(std::min(src.w - 1, x * 2 + dx), std::min(src.h - 1, y * 2 + dy));
          a += s[3];
          r += s[0] * s[3];
          g += s[1] * s[3];
          b += s[2] * s[3];
        }
      }
      uint8_t* d = out.pixel(x, y);
      if (a > 0) {
        d[0] = static_cast<uint8_t>((r + a / 2) / a);
        d[1] = static_cast<uint8_t>((g + a / 2) / a);
        d[2] = static_cast<uint8_t>((b + a / 2) / a);
      }
      d[3] = static_cast<uint8_t>((a + 2) / 4);
    }
  }
  return out;
}

// A circle as a polygon, enough segments that the flats stay under a tenth of a pixel.
std::vector<Vec2> circle_points(Vec2 c, float r) {
  int n = 8;
  while (n < 96 && static_cast<float>(n) < r * 2.5f) n += 4;
  std::vector<Vec2> pts;
  pts.reserve(n);
  for (int i = 0; i < n; ++i) {
    int32_t s, co;
    fixed_sin_cos(360.0f * static_cast<float>(i) / static_cast<float>(n), &s, &co);
    pts.push_back({c.x + r * (static_cast<float>(co) / 65536.0f), c.y - r * (static_cast<float>(s) / 65536.0f)});
  }
  return pts;
}

std::vector<Vec2> segment_quad(Vec2 a, Vec2 b, float half) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return {};
  const float nx = -dy / len * half, ny = dx / len * half;
  return {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
}

}  // namespace

void fixed_sin_cos(float degrees, int32_t* sin16, int32_t* cos16) {
  double d = (degrees == degrees) ? std::fmod(static_cast<double>(degrees), 360.0) : 0.0;
  if (d < 0) d += 360.0;
  int q = static_cast<int>(d / 90.0);
  if (q > 3) q = 3;
  const double x = (d - q * 90.0) * (3.14159265358979323846 / 180.0);  // [0, pi/2)
  const double x2 = x * x;
  // Taylor series to the 13th power: error far below 2^-16 on [0, pi/2].
  const double s = x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110 * (1 - x2 / 156))))));
  const double c = 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56 * (1 - x2 / 90 * (1 - x2 / 132)))));
  double sv = s, cv = c;
  switch (q) {
    case 1:
      sv = c;
      cv = -s;
      break;
    case 2:
      sv = -s;
      cv = -c;
      break;
    case 3:
      sv = -c;
      cv = s;
      break;
    default: break;
  }
  *sin16 = static_cast<int32_t>(std::floor(sv * 65536.0 + 0.5));
  *cos16 = static_cast<int32_t>(std::floor(cv * 65536.0 + 0.5));
}

Color mix(Color a, Color b, int t255) {
  t255 = std::clamp(t255, 0, 255);
  auto ch = [&](uint8_t x, uint8_t y) { return static_cast<uint8_t>(div255(x * (255 - t255) + y * t255)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

Canvas::Canvas(Framebuffer& target) : fb_(&target) {
  clip_ = {0, 0, fb_->width, fb_->height};
  cover_.assign(static_cast<std::size_t>(fb_->width) + 2, 0);
  delta_.assign(static_cast<std::size_t>(fb_->width) + 2, 0);
}

void Canvas::push_clip(PixelRect r) {
  push_clip_pixels(ClipRect{round_px(r.x), round_px(r.y), round_px(r.x + r.w), round_px(r.y + r.h)});
}

void Canvas::push_clip_pixels(ClipRect c) {
  clips_.push_back(clip_);
  c.x0 = std::max(c.x0, clip_.x0);
  c.y0 = std::max(c.y0, clip_.y0);
  c.x1 = std::min(c.x1, clip_.x1);
  c.y1 = std::min(c.y1, clip_.y1);
  if (c.empty()) c = {clip_.x0, clip_.y0, clip_.x0, clip_.y0};
  clip_ = c;
}

void Canvas::pop_clip() {
  if (clips_.empty()) return;
  clip_ = clips_.back();
  clips_.pop_back();
}

void Canvas::clear(Color c) {
  for (int y = clip_.y0; y < clip_.y1; ++y) {
    uint8_t* d = fb_->pixel(clip_.x0, y);
    for (int x = clip_.x0; x < clip_.x1; ++x, d += 4) {
      d[0] = c.r;
      d[1] = c.g;
      d[2] = c.b;
      d[3] = c.a;
    }
  }
}

void Canvas::blend_pixel(int x, int y, Color c, int coverage) {
  if (x < clip_.x0 || x >= clip_.x1 || y < clip_.y0 || y >= clip_.y1) return;
  coverage = std::clamp(coverage, 0, 255);
  blend(fb_->pixel(x, y), c.r, c.g, c.b, div255(c.a * coverage));
}

namespace {

// What a solid or vertical-gradient paint puts on one row: the colour under each of the four
// dither thresholds of the row (a solid paint has the same colour in all four) and one alpha,
// which is never dithered.
struct RowColour {
  uint8_t rgba[16];    // four pixels, for x & 3 == 0..3
  uint8_t opaque[32];  // the same with alpha 255, twice over: 16 bytes from any pixel's place on
  int alpha;
  // From the four pixels' colours (out[i] as r, g, b, a), written a word at a time: bytes
  // written one by one and read back sixteen at once would stall the read.
  void set(const int out[4][4]) {
    static_assert(std::endian::native == std::endian::little);
    uint64_t half[2];
    for (int h = 0; h < 2; ++h) {
      half[h] = 0;
      for (int lane = 0; lane < 2; ++lane) {
        const int* c = out[h * 2 + lane];
        const uint64_t word = static_cast<uint64_t>(c[0]) | static_cast<uint64_t>(c[1]) << 8 |
                              static_cast<uint64_t>(c[2]) << 16 | static_cast<uint64_t>(c[3]) << 24;
        half[h] |= word << (32 * lane);
      }
    }
    constexpr uint64_t kAlpha = 0xFF000000FF000000ull;
    const uint64_t o[2] = {half[0] | kAlpha, half[1] | kAlpha};
    std::memcpy(rgba, half, 16);
    std::memcpy(opaque, o, 16);
    std::memcpy(opaque + 16, o, 16);
    alpha = out[0][3];
  }
};

// Row colours of a solid or vertical paint, the gradient set up once per shape.
class RowColours {
 public:
  explicit RowColours(const Paint& p) : p_(p), g_(p) {
    const int c[4] = {p.from.r, p.from.g, p.from.b, p.from.a};
    int out[4][4];
    for (auto& lane : out) std::copy(c, c + 4, lane);
    solid_.set(out);
  }
  const RowColour& at(int y) {
    if (p_.kind == Paint::Kind::solid) return solid_;
    int v[4], out[4][4];
    g_.values(y, v);
    for (int i = 0; i < 4; ++i) quantise(v, kBayer[y & 3][i] * 16 + 8, out[i]);
    row_.set(out);
    return row_;
  }

 private:
  const Paint& p_;
  GradientEval g_;
  RowColour solid_, row_;
};

// `groups` times four opaque pixels: div255(ca + d * ia) per byte. In 16 bits (the sum stays
// under 65536) and on its own so the compiler turns it into vector code.
void blend_opaque_groups(uint8_t* __restrict d, const uint16_t* __restrict ca, uint16_t ia, int groups) {
  for (int g = 0; g < groups; ++g, d += 16) {
    for (int i = 0; i < 16; ++i) {
      const auto v = static_cast<uint16_t>(ca[i] + d[i] * ia + 128);
      d[i] = static_cast<uint8_t>(static_cast<uint16_t>(v + (v >> 8)) >> 8);
    }
  }
}

// Pixels x0..x1 of a row starting at `d` (pixel x0), all with coverage k (1..kFull): the same
// result as blend() pixel by pixel, in loops the compiler can widen.
void blend_run(uint8_t* d, int x0, int x1, int k, const RowColour& rc) {
  const int a = (rc.alpha * k + kFull / 2) / kFull;
  if (a <= 0) return;
  int x = x0;
  if (a >= 255) {  // stored as it is, alpha 255: four pixels a store, starting at x0's place
    uint8_t pat[16];
    std::memcpy(pat, rc.opaque + (x0 & 3) * 4, 16);
    int n = x1 - x0 + 1;
    for (; n >= 4; n -= 4, d += 16) std::memcpy(d, pat, 16);
    for (int i = 0; i < n; ++i) std::memcpy(d + i * 4, pat + i * 4, 4);
    return;
  }
  if (x1 - x0 < 8) {  // an edge: not worth setting up the wide loop
    for (; x <= x1; ++x, d += 4) {
      const uint8_t* c = rc.rgba + (x & 3) * 4;
      blend(d, c[0], c[1], c[2], a);
    }
    return;
  }
  // Over an opaque pixel: div255(c * a + d * (255 - a)) per channel; with 255 as the colour's
  // alpha channel the pixel's alpha comes out 255 again, so all 16 bytes of 4 pixels go alike.
  const unsigned ia = 255 - static_cast<unsigned>(a);
  uint16_t ca16[16];
  for (int i = 0; i < 16; ++i)
    ca16[i] = static_cast<uint16_t>(((i & 3) == 3 ? 255u : rc.rgba[i]) * static_cast<unsigned>(a));
  auto one = [&](uint8_t* px, int lane) {
    if (px[3] != 255) {
      const uint8_t* c = rc.rgba + lane * 4;
      blend(px, c[0], c[1], c[2], a);
      return;
    }
    for (int c = 0; c < 3; ++c) {
      const unsigned v = ca16[lane * 4 + c] + px[c] * ia + 128;
      px[c] = static_cast<uint8_t>((v + (v >> 8)) >> 8);
    }
  };
  for (; x <= x1 && (x & 3) != 0; ++x, d += 4) one(d, x & 3);
#if defined(__SSE2__)
  // One pass: each four pixels blended at once where all four are opaque.
  const __m128i calo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ca16));
  const __m128i cahi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ca16 + 8));
  const __m128i iav = _mm_set1_epi16(static_cast<int16_t>(ia)), k128 = _mm_set1_epi16(128), zero = _mm_setzero_si128();
  auto half = [&](__m128i ca, __m128i dw) {
    const __m128i v = _mm_add_epi16(_mm_add_epi16(ca, _mm_mullo_epi16(dw, iav)), k128);
    return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 3 <= x1; x += 4, d += 16) {
    if (!opaque4(d)) {
      for (int i = 0; i < 4; ++i) one(d + i * 4, i);
      continue;
    }
    const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    const __m128i out = _mm_packus_epi16(half(calo, _mm_unpacklo_epi8(px, zero)),
                                         half(cahi, _mm_unpackhi_epi8(px, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
  }
#endif
  while (x + 3 <= x1) {
    int groups = 0;  // of four opaque pixels in a row
    const int most = (x1 + 1 - x) / 4;
    while (groups < most) {
      const uint8_t* g = d + groups * 16;
      if ((g[3] & g[7] & g[11] & g[15]) != 255) break;
      ++groups;
    }
    blend_opaque_groups(d, ca16, static_cast<uint16_t>(ia), groups);
    x += groups * 4;
    d += groups * 16;
    if (groups < most) {
      for (int i = 0; i < 4; ++i) one(d + i * 4, i);
      x += 4;
      d += 16;
    }
  }
  for (; x <= x1; ++x, d += 4) one(d, x & 3);
}

// Pixels x0..x1 of a row starting at `d`, coverage `cov[x]` out of kFull. Shapes are mostly runs
// of one coverage (full inside, the same all along a straight edge).
void blend_cover(uint8_t* d, int x0, int x1, const int* cov, const RowColour& rc) {
  int x = x0;
  while (x <= x1) {
    const int k = cov[x];
    int e = x + 1;
    while (e <= x1 && cov[e] == k) ++e;
    if (k > 0) blend_run(d + static_cast<std::size_t>(x - x0) * 4, x, e - 1, std::min(k, kFull), rc);
    x = e;
  }
}

// Pixels x..x+n-1 of a row starting at `d`, each with its own coverage `cov[i]` (0..kFull): the
// edges of curves, where neighbours seldom share a coverage.
void blend_each(uint8_t* d, int x, int n, const uint16_t* cov, const RowColour& rc) {
  int i = 0;
  for (; i + 4 <= n && opaque4(d); i += 4, d += 16) {
    uint8_t a[4];
    for (int j = 0; j < 4; ++j)
      a[j] = static_cast<uint8_t>((rc.alpha * std::min<int>(cov[i + j], kFull) + kFull / 2) / kFull);
    blend4_opaque(d, rc.opaque + ((x + i) & 3) * 4, a);
  }
  for (; i < n; ++i, d += 4) {
    const int k = cov[i];
    if (k == 0) continue;
    const int a = (rc.alpha * k + kFull / 2) / kFull;
    const uint8_t* c = rc.rgba + ((x + i) & 3) * 4;
    blend(d, c[0], c[1], c[2], a);
  }
}

}  // namespace

// Blends one row; `cov` holds coverage out of kFull for pixels x0..x1 inclusive.
void Canvas::blend_row(int y, int x0, int x1, const int* cov, const Paint& p) {
  uint8_t* d = fb_->pixel(x0, y);
  if (p.kind != Paint::Kind::horizontal) {
    RowColours rows(p);
    blend_cover(d, x0, x1, cov, rows.at(y));
    return;
  }
  const GradientEval g(p);
  int v[4], col[4];
  for (int x = x0; x <= x1; ++x, d += 4) {
    const int k = std::min(cov[x], kFull);
    if (k <= 0) continue;
    g.values(x, v);
    quantise(v, kBayer[y & 3][x & 3] * 16 + 8, col);
    blend(d, col[0], col[1], col[2], (col[3] * k + kFull / 2) / kFull);
  }
}

// Scan conversion shared by every shape: `spans(y, emit)` gives the covered x intervals (24.8) of
// the sub-row at y (24.8, at the sub-row's centre) by calling emit(x0, x1) for each.
//
// Between the corners of a wide shape most spans cover the pixel columns [mid0, mid1) whole. Such
// a span only counts there, and the middle is blended as one run of count * 256 coverage, which
// is what summing it pixel by pixel would give. Rows where some span ends inside the middle are
// summed the usual way.
template <class Spans>
void Canvas::raster(float top, float bottom, const Paint& p, Spans&& spans, int mid0, int mid1) {
  if (clip_.empty()) return;
  const int y0 = std::max(clip_.y0, static_cast<int>(std::floor(std::max(top, -65536.0f))));
  const int y1 = std::min(clip_.y1, static_cast<int>(std::ceil(std::min(bottom, 65536.0f))));
  const int64_t cx0 = static_cast<int64_t>(clip_.x0) * 256, cx1 = static_cast<int64_t>(clip_.x1) * 256;
  mid0 = std::max(mid0, clip_.x0);
  mid1 = std::min(mid1, clip_.x1);
  const bool banded = mid1 - mid0 >= 16 && p.kind != Paint::Kind::horizontal;
  const int64_t m0 = static_cast<int64_t>(mid0) * 256, m1 = static_cast<int64_t>(mid1) * 256;
  int* cover = cover_.data();
  int* delta = delta_.data();
  const bool per_pixel = p.kind == Paint::Kind::horizontal;
  RowColours rows(p);
  for (int y = y0; y < y1; ++y) {
    const RowColour* rc = nullptr;  // worked out once the row turns out to have pixels
    auto colour = [&]() -> const RowColour& {
      if (!rc) rc = &rows.at(y);
      return *rc;
    };
    int minx = INT_MAX, maxx = INT_MIN;
    int whole = 0;       // spans that covered all of the middle
    bool mixed = false;  // a span that starts or ends inside the middle
    auto add = [&](int64_t a, int64_t b) {
      const int ia = static_cast<int>(a >> 8), ib = static_cast<int>((b - 1) >> 8);
      if (ia == ib) {
        cover[ia] += static_cast<int>(b - a);
      } else {
        cover[ia] += 256 - static_cast<int>(a & 255);
        delta[ia + 1] += 256;
        delta[ib] -= 256;
        cover[ib] += static_cast<int>(b - static_cast<int64_t>(ib) * 256);
      }
      minx = std::min(minx, ia);
      maxx = std::max(maxx, ib);
    };
    auto emit = [&](int64_t a, int64_t b) {
      a = std::max(a, cx0);
      b = std::min(b, cx1);
      if (b <= a) return;
      if (banded) {
        if (a <= m0 && b >= m1) {
          ++whole;
          if (a < m0) add(a, m0);
          if (b > m1) add(m1, b);
          return;
        }
        if (a < m1 && b > m0) mixed = true;
      }
      add(a, b);
    };
    for (int s = 0; s < kSub; ++s) spans(static_cast<int64_t>(y) * 256 + s * (256 / kSub) + (128 / kSub), emit);
    auto sum_and_blend = [&](int from, int to) {
      if (from > to) return;
      int run = 0;
      for (int x = from; x <= to; ++x) {
        run += delta[x];
        cover[x] += run;
        delta[x] = 0;
      }
      delta[to + 1] = 0;
      if (per_pixel)
        blend_row(y, from, to, cover, p);
      else
        blend_cover(fb_->pixel(from, y), from, to, cover, colour());
      std::fill(cover + from, cover + to + 1, 0);
    };
    if (whole > 0 && mixed) {
      // Put the whole spans back in as a run over the middle, then sum the row as usual.
      delta[mid0] += 256 * whole;
      delta[mid1] -= 256 * whole;
      minx = std::min(minx, mid0);
      maxx = std::max(maxx, mid1 - 1);
      whole = 0;
    }
    if (!banded || mixed) {
      if (minx <= maxx) sum_and_blend(minx, maxx);
      continue;
    }
    // Nothing summed reaches into the middle, so the two sides sum on their own (an outline's
    // rows through the hole touch only its sides).
    sum_and_blend(minx, std::min(maxx, mid0 - 1));
    if (whole > 0) blend_run(fb_->pixel(mid0, y), mid0, mid1 - 1, std::min(whole * 256, kFull), colour());
    sum_and_blend(std::max(minx, mid1), maxx);
  }
}

void Canvas::fill_rect(PixelRect r, const Paint& p) { fill_rect_fx(fx(r.x), fx(r.y), fx(r.x + r.w), fx(r.y + r.h), p); }

void Canvas::fill_rect_fx(int64_t ax0, int64_t ay0, int64_t ax1, int64_t ay1, const Paint& p) {
  const int64_t x0 = std::max(ax0, static_cast<int64_t>(clip_.x0) * 256);
  const int64_t x1 = std::min(ax1, static_cast<int64_t>(clip_.x1) * 256);
  const int64_t y0 = std::max(ay0, static_cast<int64_t>(clip_.y0) * 256);
  const int64_t y1 = std::min(ay1, static_cast<int64_t>(clip_.y1) * 256);
  if (x1 <= x0 || y1 <= y0) return;
  const int px0 = static_cast<int>(x0 >> 8), px1 = static_cast<int>((x1 - 1) >> 8);
  const int py0 = static_cast<int>(y0 >> 8), py1 = static_cast<int>((y1 - 1) >> 8);
  // Horizontal coverage of a column, 0..256.
  auto column = [&](int x) {
    return static_cast<int>(std::min(x1, static_cast<int64_t>(x + 1) * 256) - std::max(x0, static_cast<int64_t>(x) * 256));
  };
  if (p.kind != Paint::Kind::horizontal) {
    // Each row is at most three runs: the left edge pixel, the inside, the right edge pixel.
    const int left = column(px0), right = column(px1);
    RowColours rows(p);
    for (int y = py0; y <= py1; ++y) {
      const int64_t a = std::max(y0, static_cast<int64_t>(y) * 256), b = std::min(y1, static_cast<int64_t>(y + 1) * 256);
      const int cy = static_cast<int>(b - a);
      const RowColour& rc = rows.at(y);
      uint8_t* d = fb_->pixel(px0, y);
      blend_run(d, px0, px0, (left * cy) >> 4, rc);
      if (px1 > px0) {
        if (px1 - px0 > 1) blend_run(d + 4, px0 + 1, px1 - 1, (256 * cy) >> 4, rc);
        blend_run(d + static_cast<std::size_t>(px1 - px0) * 4, px1, px1, (right * cy) >> 4, rc);
      }
    }
    return;
  }
  int* cover = cover_.data();
  for (int x = px0; x <= px1; ++x) cover[x] = column(x);
  if (row_.size() < cover_.size()) row_.assign(cover_.size(), 0);
  int* row = row_.data();
  for (int y = py0; y <= py1; ++y) {
    const int64_t a = std::max(y0, static_cast<int64_t>(y) * 256), b = std::min(y1, static_cast<int64_t>(y + 1) * 256);
    const int cy = static_cast<int>(b - a);
    for (int x = px0; x <= px1; ++x) row[x] = (cover[x] * cy) >> 4;  // out of 65536 -> out of 4096
    blend_row(y, px0, px1, row, p);
  }
  std::fill(cover + px0, cover + px1 + 1, 0);
}

namespace {

// The x interval of a rounded rectangle's sub-row; false when the row misses it.
struct RoundRect {
  int64_t x0, y0, x1, y1, rad;
  int32_t* insets = nullptr;  // the canvas's table for this radius
  RoundRect(PixelRect r, float radius) {
    x0 = fx(r.x);
    y0 = fx(r.y);
    x1 = fx(r.x + r.w);
    y1 = fx(r.y + r.h);
    rad = std::clamp<int64_t>(fx(radius), 0, std::min(x1 - x0, y1 - y0) / 2);
  }
  bool valid() const { return x1 > x0 && y1 > y0; }
  bool span(int64_t y, int64_t& a, int64_t& b) const {
    if (y < y0 || y >= y1) return false;
    int64_t inset = 0;
    if (rad > 0) {
      int64_t d = 0;
      if (y < y0 + rad)
        d = y0 + rad - y;
      else if (y > y1 - rad)
        d = y - (y1 - rad);
      if (d > 0) {
        if (!insets) {
          inset = rad - isqrt(rad * rad - d * d);
        } else {
          int32_t& t = insets[d];
          if (t < 0) t = static_cast<int32_t>(rad - isqrt(rad * rad - d * d));
          inset = t;
        }
      }
    }
    a = x0 + inset;
    b = x1 - inset;
    return b > a;
  }
};

struct Ellipse {
  int64_t cx, cy, rx, ry;
  Ellipse(Vec2 c, float a, float b) : cx(fx(c.x)), cy(fx(c.y)), rx(fx(a)), ry(fx(b)) {}
  bool valid() const { return rx > 0 && ry > 0; }
  bool span(int64_t y, int64_t& a, int64_t& b) const {
    const int64_t dy = y - cy;
    if (dy <= -ry || dy >= ry) return false;
    const int64_t h = isqrt(ry * ry - dy * dy) * rx / ry;
    a = cx - h;
    b = cx + h;
    return b > a;
  }
};

// Outer shape less inner shape, both convex along a row.
template <class Shape, class Emit>
void emit_difference(const Shape& outer, const Shape& inner, bool has_inner, int64_t y, Emit& emit) {
  int64_t a, b, c, d;
  if (!outer.span(y, a, b)) return;
  if (has_inner && inner.span(y, c, d)) {
    emit(a, std::max(a, c));
    emit(std::min(b, d), b);
  } else {
    emit(a, b);
  }
}

}  // namespace

template <class Spans>
const Canvas::CornerMask& Canvas::corner_mask(const std::array<int64_t, 7>& key, const Band& b, bool left, Spans& spans) {
  uint64_t h = 1469598103934665603ull;
  for (int64_t v : key) h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
  auto found = masks_.find(h);
  if (found != masks_.end() && found->second.key == key) return found->second;
  CornerMask& m = masks_[h];
  m.key = key;
  const int c0 = left ? b.x0 : b.mid1, c1 = left ? b.mid0 : b.x1;
  m.w = c1 - c0;
  m.h = b.y1 - b.y0;
  m.ok = true;
  m.cov.assign(static_cast<std::size_t>(m.w) * m.h, 0);
  m.mid.assign(static_cast<std::size_t>(m.h), 0);
  const int64_t lo = int64_t{c0} * 256, hi = int64_t{c1} * 256;
  const int64_t m0 = int64_t{b.mid0} * 256, m1 = int64_t{b.mid1} * 256;
  for (int row = 0; row < m.h; ++row) {
    uint16_t* cov = m.cov.data() + static_cast<std::size_t>(row) * m.w;
    int mid = 0;
    const int64_t y = int64_t{b.y0 + row} * 256;
    for (int s = 0; s < kSub; ++s) {
      int64_t cross = 0;  // of the middle
      auto emit = [&](int64_t a, int64_t e) {
        if (e <= a) return;
        cross += std::max<int64_t>(0, std::min(e, m1) - std::max(a, m0));
        for (int64_t px = std::max(a, lo) >> 8; px * 256 < std::min(e, hi); ++px) {
          const int64_t over = std::min(e, (px + 1) * 256) - std::max(a, px * 256);
          cov[px - c0] = static_cast<uint16_t>(cov[px - c0] + over);
        }
      };
      spans(y + s * (256 / kSub) + (128 / kSub), emit);
      // Between the corners a sub-row must be whole or empty, as the shape's straight part is.
      if (cross != 0 && cross != m1 - m0) m.ok = false;
      if (cross != 0) mid += 256;
    }
    m.mid[static_cast<std::size_t>(row)] = static_cast<uint16_t>(mid);
  }
  return m;
}

template <class Spans>
bool Canvas::corner_band(const Band& b, const Paint& p, Spans&& spans) {
  if (p.kind == Paint::Kind::horizontal || b.mid1 <= b.mid0 || b.y1 <= b.y0) return false;
  if (b.y1 - b.y0 > 64 || b.mid0 - b.x0 > 64 || b.x1 - b.mid1 > 64)
    return false;                            // a big curve: rare, kept out of the masks
  if (masks_.size() >= 510) masks_.clear();  // a screen uses a few dozen; the two below stay valid
  const CornerMask& l = corner_mask(b.left, b, true, spans);
  const CornerMask& r = corner_mask(b.right, b, false, spans);
  if (!l.ok || !r.ok || l.h != r.h || l.w != b.mid0 - b.x0 || r.w != b.x1 - b.mid1) return false;
  if (clip_.empty()) return true;
  RowColours rows(p);
  const int y0 = std::max(b.y0, clip_.y0), y1 = std::min(b.y1, clip_.y1);
  for (int y = y0; y < y1; ++y) {
    const RowColour& rc = rows.at(y);
    const std::size_t row = static_cast<std::size_t>(y - b.y0);
    auto corner = [&](const CornerMask& m, int c0) {
      const int a = std::max(c0, clip_.x0), e = std::min(c0 + m.w, clip_.x1);
      if (e > a) blend_each(fb_->pixel(a, y), a, e - a, m.cov.data() + row * m.w + (a - c0), rc);
    };
    corner(l, b.x0);
    const int k = l.mid[row], a = std::max(b.mid0, clip_.x0), e = std::min(b.mid1, clip_.x1);
    if (k > 0 && e > a) blend_run(fb_->pixel(a, y), a, e - 1, std::min(k, kFull), rc);
    corner(r, b.mid1);
  }
  return true;
}

int32_t* Canvas::corner_table(int64_t rad) {
  if (rad <= 0 || rad > 256 * 256) return nullptr;  // huge corners are rare: not worth a table
  CornerTable* pick = &corners_[0];
  for (CornerTable& t : corners_) {
    if (t.rad == rad) {
      pick = &t;
      break;
    }
    if (t.used < pick->used) pick = &t;
  }
  if (pick->rad != rad) {
    pick->rad = rad;
    pick->inset.assign(static_cast<std::size_t>(rad) + 1, -1);
  }
  pick->used = ++corner_uses_;
  return pick->inset.data();
}

// The pixel rows [first, last) of a rounded rectangle in which every sub-row has the same span:
// there the coverage is exactly that of a plain rectangle, which is much cheaper to fill.
static void straight_rows(const RoundRect& rr, int& first, int& last) {
  first = static_cast<int>(floor_div(rr.y0 + rr.rad + 255, 256));
  last = static_cast<int>(floor_div(rr.y1 - rr.rad, 256));
}

// What a corner's mask depends on (corner 0..3: top left, top right, bottom left, bottom right):
// the radii, where the outer edges fall within their pixels, and how far in the inner edges lie.
static std::array<int64_t, 7> corner_key(int corner, const RoundRect& o, const RoundRect* in) {
  const bool right = (corner & 1) != 0, bottom = corner >= 2;
  const int64_t x = right ? o.x1 : o.x0, y = bottom ? o.y1 : o.y0;
  const int64_t dx = !in ? 0 : right ? o.x1 - in->x1 : in->x0 - o.x0;
  const int64_t dy = !in ? 0 : bottom ? o.y1 - in->y1 : in->y0 - o.y0;
  return {corner + (in ? 4 : 0), o.rad, x & 255, y & 255, in ? in->rad : -1, dx, dy};
}

void Canvas::fill_rounded_rect(PixelRect r, float radius, const Paint& p) {
  RoundRect rr(r, radius);
  if (!rr.valid()) return;
  rr.insets = corner_table(rr.rad);
  if (rr.rad == 0) {
    fill_rect(r, p);
    return;
  }
  int first, last;
  straight_rows(rr, first, last);
  // Between the corners every sub-row of the shape covers whole pixels.
  const int mid0 = static_cast<int>(floor_div(rr.x0 + rr.rad + 255, 256));
  const int mid1 = static_cast<int>(floor_div(rr.x1 - rr.rad, 256));
  auto spans = [&](int64_t y, auto& emit) {
    int64_t a, b;
    if (rr.span(y, a, b)) emit(a, b);
  };
  auto curved = [&](float top, float bottom) { raster(top, bottom, p, spans, mid0, mid1); };
  if (last <= first) {
    curved(r.y, r.y + r.h);
    return;
  }
  const int x0 = static_cast<int>(rr.x0 >> 8), x1 = static_cast<int>(floor_div(rr.x1 + 255, 256));
  const Band top{static_cast<int>(rr.y0 >> 8), first, x0, mid0, mid1, x1, corner_key(0, rr, nullptr),
                 corner_key(1, rr, nullptr)};
  if (!corner_band(top, p, spans)) curved(r.y, static_cast<float>(first));
  fill_rect_fx(rr.x0, first * int64_t{256}, rr.x1, last * int64_t{256}, p);
  const int end = static_cast<int>(floor_div(rr.y1 + 255, 256));
  const Band bottom{last, end, x0, mid0, mid1, x1, corner_key(2, rr, nullptr), corner_key(3, rr, nullptr)};
  if (!corner_band(bottom, p, spans)) curved(static_cast<float>(last), r.y + r.h);
}

void Canvas::stroke_rounded_rect(PixelRect r, float radius, float thickness, const Paint& p) {
  RoundRect outer(r, radius);
  if (!outer.valid() || thickness <= 0) return;
  const PixelRect in{r.x + thickness, r.y + thickness, r.w - 2 * thickness, r.h - 2 * thickness};
  RoundRect inner(in, std::max(0.0f, radius - thickness));
  const bool has_inner = inner.valid();
  outer.insets = corner_table(outer.rad);
  if (has_inner) inner.insets = corner_table(inner.rad);
  // Between the corners of both edges a sub-row is the outline's top or bottom edge, covering
  // whole pixels, or lies in the hole.
  int mid0 = static_cast<int>(floor_div(outer.x0 + outer.rad + 255, 256));
  int mid1 = static_cast<int>(floor_div(outer.x1 - outer.rad, 256));
  if (has_inner) {
    mid0 = std::max(mid0, static_cast<int>(floor_div(inner.x0 + inner.rad + 255, 256)));
    mid1 = std::min(mid1, static_cast<int>(floor_div(inner.x1 - inner.rad, 256)));
  }
  auto curved = [&](float top, float bottom) {
    raster(
        top, bottom, p, [&](int64_t y, auto& emit) { emit_difference(outer, inner, has_inner, y, emit); }, mid0, mid1);
  };
  // Between the corners the outline is two upright strips. They are filled as rectangles when
  // whole pixels lie between them, so no pixel gets both.
  int first, last, ifirst, ilast;
  straight_rows(outer, first, last);
  if (has_inner) {
    straight_rows(inner, ifirst, ilast);
    first = std::max(first, ifirst);
    last = std::min(last, ilast);
  }
  if (!has_inner || last <= first || (inner.x0 >> 8) + 1 >= ((inner.x1 - 1) >> 8)) {
    curved(r.y, r.y + r.h);
    return;
  }
  const int64_t top = first * int64_t{256}, bottom = last * int64_t{256};
  auto spans = [&](int64_t y, auto& emit) { emit_difference(outer, inner, true, y, emit); };
  const int x0 = static_cast<int>(outer.x0 >> 8), x1 = static_cast<int>(floor_div(outer.x1 + 255, 256));
  const Band upper{static_cast<int>(outer.y0 >> 8), first, x0, mid0, mid1, x1, corner_key(0, outer, &inner),
                   corner_key(1, outer, &inner)};
  if (!corner_band(upper, p, spans)) curved(r.y, static_cast<float>(first));
  fill_rect_fx(outer.x0, top, inner.x0, bottom, p);
  fill_rect_fx(inner.x1, top, outer.x1, bottom, p);
  const int end = static_cast<int>(floor_div(outer.y1 + 255, 256));
  const Band lower{last, end, x0, mid0, mid1, x1, corner_key(2, outer, &inner), corner_key(3, outer, &inner)};
  if (!corner_band(lower, p, spans)) curved(static_cast<float>(last), r.y + r.h);
}

void Canvas::stroke_rect(PixelRect r, float thickness, const Paint& p) { stroke_rounded_rect(r, 0, thickness, p); }

template <class Spans>
bool Canvas::masked(const std::array<int64_t, 7>& key, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Paint& p,
                    Spans& spans) {
  // A small shape's whole coverage, kept like a corner's: the box's pixels [x0, x1) x [y0, y1)
  // (24.8) as one corner without a middle.
  const int px0 = static_cast<int>(x0 >> 8), py0 = static_cast<int>(y0 >> 8);
  const int px1 = static_cast<int>((x1 + 255) >> 8), py1 = static_cast<int>((y1 + 255) >> 8);
  if (p.kind == Paint::Kind::horizontal || px1 - px0 > 64 || py1 - py0 > 64) return false;
  if (masks_.size() >= 510) masks_.clear();
  const Band box{py0, py1, px0, px1, px1, px1, key, key};
  const CornerMask& m = corner_mask(key, box, true, spans);
  if (!m.ok || m.w != px1 - px0 || m.h != py1 - py0) return false;
  RowColours rows(p);
  const int ya = std::max(py0, clip_.y0), yb = std::min(py1, clip_.y1);
  const int xa = std::max(px0, clip_.x0), xb = std::min(px1, clip_.x1);
  for (int y = ya; y < yb && xb > xa; ++y) {
    const uint16_t* cov = m.cov.data() + static_cast<std::size_t>(y - py0) * m.w + (xa - px0);
    blend_each(fb_->pixel(xa, y), xa, xb - xa, cov, rows.at(y));
  }
  return true;
}

void Canvas::fill_ellipse(Vec2 c, float rx, float ry, const Paint& p) {
  const Ellipse e(c, rx, ry);
  if (!e.valid()) return;
  auto spans = [&](int64_t y, auto& emit) {
    int64_t a, b;
    if (e.span(y, a, b)) emit(a, b);
  };
  if (masked({8, e.rx, e.ry, e.cx & 255, e.cy & 255, -1, -1}, e.cx - e.rx, e.cy - e.ry, e.cx + e.rx, e.cy + e.ry, p,
             spans))
    return;
  raster(c.y - ry, c.y + ry, p, spans);
}

void Canvas::stroke_ellipse(Vec2 c, float rx, float ry, float thickness, const Paint& p) {
  const Ellipse outer(c, rx, ry);
  if (!outer.valid() || thickness <= 0) return;
  const Ellipse inner(c, rx - thickness, ry - thickness);
  const bool has_inner = inner.valid();
  auto spans = [&](int64_t y, auto& emit) { emit_difference(outer, inner, has_inner, y, emit); };
  const std::array<int64_t, 7> key{
      9, outer.rx, outer.ry, outer.cx & 255, outer.cy & 255, has_inner ? inner.rx : -1, has_inner ? inner.ry : -1};
  if (masked(key, outer.cx - outer.rx, outer.cy - outer.ry, outer.cx + outer.rx, outer.cy + outer.ry, p, spans)) return;
  raster(c.y - ry, c.y + ry, p, spans);
}

void Canvas::fill_polygon(std::span<const Vec2> points, const Paint& p, FillRule rule) {
  std::vector<Vec2> one(points.begin(), points.end());
  fill_contours(std::span<const std::vector<Vec2>>(&one, 1), p, rule);
}

void Canvas::fill_path(std::span<const std::vector<Vec2>> contours, const Paint& p, FillRule rule) {
  fill_contours(contours, p, rule);
}

void Canvas::fill_contours(std::span<const std::vector<Vec2>> contours, const Paint& p, FillRule rule) {
  std::vector<Edge> edges;
  int64_t top = INT64_MAX, bottom = INT64_MIN;
  for (const auto& pts : contours) {
    const std::size_t n = pts.size();
    if (n < 3) continue;
    for (std::size_t i = 0; i < n; ++i) {
      const Vec2 a = pts[i], b = pts[(i + 1) % n];
      int64_t ax = fx(a.x), ay = fx(a.y), bx = fx(b.x), by = fx(b.y);
      if (ay == by) continue;
      int dir = 1;
      if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
        dir = -1;
      }
      Edge e{ax, ay, bx, by, dir};
      e.step = bx >= ax ? 1 : -1;
      e.run = bx >= ax ? bx - ax : ax - bx;
      e.whole = e.run * (256 / kSub) / (by - ay);
      e.rest = e.run * (256 / kSub) % (by - ay);
      edges.push_back(e);
      top = std::min(top, ay);
      bottom = std::max(bottom, by);
    }
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  // The active edges: those that the sub-row crosses, kept in the order of their crossings. Sub-rows
  // come from top to bottom, so edges join when the sweep reaches their top and leave past their
  // bottom; from one sub-row to the next the order barely changes, so an insertion sort restores it.
  std::vector<ActiveEdge>& active = active_;
  auto edge = [&](const ActiveEdge& h) -> const Edge& { return edges[h.edge]; };
  active.clear();
  std::size_t next = 0;
  raster(static_cast<float>(floor_div(top, 256)), static_cast<float>(floor_div(bottom + 255, 256)), p,
         [&](int64_t y, auto& emit) {
           std::size_t kept = 0;
           for (const ActiveEdge& h : active) {
             if (y < edge(h).y1) active[kept++] = h;
           }
           active.resize(kept);
           for (; next < edges.size() && edges[next].y0 <= y; ++next) {
             if (y < edges[next].y1)
               active.push_back({0, 0, 0, INT64_MIN, edges[next].dir, static_cast<uint32_t>(next)});
           }
           for (ActiveEdge& h : active) {
             const Edge& e = edge(h);
             const int64_t dy = e.y1 - e.y0;
             if (h.y == y - 256 / kSub) {
               h.q += e.whole;
               h.rem += e.rest;
               if (h.rem >= dy) {
                 h.rem -= dy;
                 ++h.q;
               }
             } else {
               const int64_t n = (y - e.y0) * e.run;
               h.q = n / dy;
               h.rem = n % dy;
             }
             h.y = y;
             h.x = e.x0 + e.step * h.q;
           }
           if (active.size() < 2) return;
           // By crossing, then direction: the order a sort of the crossings would give.
           for (std::size_t i = 1; i < active.size(); ++i) {
             const ActiveEdge h = active[i];
             std::size_t j = i;
             for (; j > 0 && (active[j - 1].x > h.x || (active[j - 1].x == h.x && active[j - 1].dir > h.dir)); --j)
               active[j] = active[j - 1];
             active[j] = h;
           }
           int winding = 0;
           int64_t start = 0;
           for (const ActiveEdge& h : active) {
             const bool was = rule == FillRule::non_zero ? winding != 0 : (winding & 1) != 0;
             winding += h.dir;
             const bool now = rule == FillRule::non_zero ? winding != 0 : (winding & 1) != 0;
             if (!was && now)
               start = h.x;
             else if (was && !now)
               emit(start, h.x);
           }
         });
}

void Canvas::line(Vec2 a, Vec2 b, float thickness, const Paint& p, bool round_caps) {
  if (thickness <= 0) return;
  std::vector<std::vector<Vec2>> parts;
  auto quad = segment_quad(a, b, thickness * 0.5f);
  if (!quad.empty()) parts.push_back(std::move(quad));
  if (round_caps) {
    parts.push_back(circle_points(a, thickness * 0.5f));
    parts.push_back(circle_points(b, thickness * 0.5f));
  }
  fill_contours(parts, p, FillRule::non_zero);
}

void Canvas::polyline(std::span<const Vec2> points, float thickness, const Paint& p, bool closed) {
  if (thickness <= 0 || points.empty()) return;
  const float half = thickness * 0.5f;
  std::vector<std::vector<Vec2>> parts;
  const std::size_t n = points.size();
  const std::size_t segs = closed ? n : n - 1;
  for (std::size_t i = 0; i < segs; ++i) {
    auto quad = segment_quad(points[i], points[(i + 1) % n], half);
    if (!quad.empty()) parts.push_back(std::move(quad));
  }
  // Round joins; an open line gets round ends too, which keeps the look of a pen stroke.
  for (std::size_t i = 0; i < n; ++i) parts.push_back(circle_points(points[i], half));
  fill_contours(parts, p, FillRule::non_zero);
}

void Canvas::blit(const Bitmap& img, int x, int y) {
  if (img.empty()) return;
  const int x0 = std::max(x, clip_.x0), x1 = std::min(x + img.w, clip_.x1);
  const int y0 = std::max(y, clip_.y0), y1 = std::min(y + img.h, clip_.y1);
  for (int py = y0; py < y1; ++py) {
    const uint8_t* s = img.pixel(x0 - x, py - y);
    uint8_t* d = fb_->pixel(x0, py);
    for (int px = x0; px < x1; ++px, s += 4, d += 4) {
      if (s[3] == 255)
        std::memcpy(d, s, 4);
      else if (s[3] != 0)
        blend(d, s[0], s[1], s[2], s[3]);
    }
  }
}

void Canvas::draw_mask(const uint8_t* mask, int w, int h, int stride, int x, int y, Color c) {
  const int x0 = std::max(x, clip_.x0), x1 = std::min(x + w, clip_.x1);
  const int y0 = std::max(y, clip_.y0), y1 = std::min(y + h, clip_.y1);
  if (c.a == 0) return;
  const uint8_t solid[4] = {c.r, c.g, c.b, 255};
  // What blend() does, its common cases first: an opaque colour's alpha is the mask's own, a
  // glyph's inside is stored, its edge mostly falls on opaque pixels.
  uint8_t col[16];
  for (int i = 0; i < 4; ++i) std::memcpy(col + i * 4, solid, 4);
  for (int py = y0; py < y1; ++py) {
    const uint8_t* m = mask + static_cast<std::size_t>(py - y) * stride + (x0 - x);
    uint8_t* d = fb_->pixel(x0, py);
    int px = x0;
    for (; px + 4 <= x1; px += 4, m += 4, d += 16) {
      uint32_t four;
      std::memcpy(&four, m, 4);
      if (four == 0) continue;
      if (!opaque4(d)) break;
      uint8_t a[4];
      for (int j = 0; j < 4; ++j) a[j] = static_cast<uint8_t>(c.a == 255 ? m[j] : div255(c.a * m[j]));
      blend4_opaque(d, col, a);
    }
    for (; px < x1; ++px, ++m, d += 4) {
      if (*m == 0) continue;
      const int a = c.a == 255 ? *m : div255(c.a * *m);
      if (a >= 255) {
        std::memcpy(d, solid, 4);
      } else if (d[3] == 255) {
        if (a <= 0) continue;
        const int ia = 255 - a;
        d[0] = static_cast<uint8_t>(div255(c.r * a + d[0] * ia));
        d[1] = static_cast<uint8_t>(div255(c.g * a + d[1] * ia));
        d[2] = static_cast<uint8_t>(div255(c.b * a + d[2] * ia));
      } else {
        blend(d, c.r, c.g, c.b, a);
      }
    }
  }
}

namespace {

// A picture's turn onto whole pixels, worked out once for draw_bitmap and turn_bitmap.
struct Turn {
  Bitmap reduced;
  const Bitmap* img = nullptr;
  int64_t sx16 = 0, sy16 = 0, cx = 0, cy = 0, hw = 0, hh = 0;
  int32_t s16 = 0, c16 = 65536;
  int bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;  // the turned picture's bounding box
  int opacity = 255;

  bool plan(const Bitmap& img_in, PixelRect dst, float degrees, uint8_t alpha) {
    if (img_in.empty() || dst.w <= 0 || dst.h <= 0 || alpha == 0) return false;
    const int64_t dw = fx(dst.w), dh = fx(dst.h);
    if (dw <= 0 || dh <= 0) return false;
    // Shrinking by more than half: average the picture down first so bilinear does not skip texels.
    img = &img_in;
    while ((static_cast<int64_t>(img->w) * 256 > dw * 2 && img->w > 1) ||
           (static_cast<int64_t>(img->h) * 256 > dh * 2 && img->h > 1)) {
      reduced = halve(*img);
      img = &reduced;
    }
    // Source texels per destination pixel, 16.16.
    sx16 = (static_cast<int64_t>(img->w) << 24) / dw;
    sy16 = (static_cast<int64_t>(img->h) << 24) / dh;
    if (degrees != 0) fixed_sin_cos(degrees, &s16, &c16);
    cx = fx(dst.x) + dw / 2;
    cy = fx(dst.y) + dh / 2;
    hw = dw / 2;
    hh = dh / 2;
    const int64_t as = std::abs(static_cast<int64_t>(s16)), ac = std::abs(static_cast<int64_t>(c16));
    const int64_t ex = (ac * hw + as * hh) / 65536 + 256, ey = (as * hw + ac * hh) / 65536 + 256;
    bx0 = static_cast<int>(std::clamp<int64_t>(floor_div(cx - ex, 256), -(1 << 20), 1 << 20));
    bx1 = static_cast<int>(std::clamp<int64_t>(floor_div(cx + ex, 256) + 1, -(1 << 20), 1 << 20));
    by0 = static_cast<int>(std::clamp<int64_t>(floor_div(cy - ey, 256), -(1 << 20), 1 << 20));
    by1 = static_cast<int>(std::clamp<int64_t>(floor_div(cy + ey, 256) + 1, -(1 << 20), 1 << 20));
    opacity = alpha;
    return true;
  }

  // Blends the turned picture's pixels within `area` into `base`, a picture `stride` pixels
  // wide whose top-left pixel is (left, top).
  void run(ClipRect area, uint8_t* base, int stride_px, int left, int top) const;
};

// The columns [x0, x1) of a row in which a turned picture's coordinate r(x) = a * x + b (24.8,
// per pixel a) may lie strictly within (-limit, limit), widened by two pixels for the rounding of
// the exact sums; a step under one unit a pixel is too flat to bound.
void narrow_span(double a, double b, double limit, int& x0, int& x1) {
  if (std::abs(a) < 1.0) {
    if (std::abs(b) >= limit + std::abs(a) * (1 << 21) + 2) x1 = x0;
    return;
  }
  double lo = (-limit - b) / a, hi = (limit - b) / a;
  if (lo > hi) std::swap(lo, hi);
  lo = std::max(lo - 2, -1.0e7);
  hi = std::min(hi + 2, 1.0e7);
  x0 = std::max(x0, static_cast<int>(std::floor(lo)));
  x1 = std::min(x1, static_cast<int>(std::ceil(hi)) + 1);
}

static_assert(std::endian::native == std::endian::little, "texels are read as words, red in the low byte");

void Turn::run(ClipRect area, uint8_t* base, int stride_px, int left, int top) const {
  const int ax0 = std::max(area.x0, bx0), ax1 = std::min(area.x1, bx1);
  const int ay0 = std::max(area.y0, by0), ay1 = std::min(area.y1, by1);
  if (ax1 <= ax0) return;
  const int sw = img->w, sh = img->h;
  const int64_t half_w16 = static_cast<int64_t>(sw) << 15, half_h16 = static_cast<int64_t>(sh) << 15;
  const int64_t umax = (static_cast<int64_t>(sw) - 1) << 16, vmax = (static_cast<int64_t>(sh) - 1) << 16;
  const std::size_t stride = static_cast<std::size_t>(sw) * 4;
  const uint8_t* const tex = img->rgba.data();
  // The turn's sums (24.8 times 65536) move by these from one pixel to the next along a row.
  const int64_t step_x = int64_t{256} * c16, step_y = int64_t{256} * s16;
  for (int y = ay0; y < ay1; ++y) {
    const int64_t oy = static_cast<int64_t>(y) * 256 + 128 - cy;
    // Only the columns near the turned picture: elsewhere its border test fails anyway.
    int x0 = ax0, x1 = ax1;
    narrow_span(c16 / 256.0, static_cast<double>(c16 * (128 - cx) - s16 * oy) / 65536.0, static_cast<double>(hw + 128),
                x0, x1);
    narrow_span(s16 / 256.0, static_cast<double>(s16 * (128 - cx) + c16 * oy) / 65536.0, static_cast<double>(hh + 128),
                x0, x1);
    if (x1 <= x0) continue;
    const int64_t ox0 = static_cast<int64_t>(x0) * 256 + 128 - cx;
    // Undo the turn (counter-clockwise on a y-down screen), then the stretch.
    int64_t nx = c16 * ox0 - s16 * oy, ny = s16 * ox0 + c16 * oy;
    uint8_t* d = base + (static_cast<std::size_t>(y - top) * static_cast<std::size_t>(stride_px) +
                         static_cast<std::size_t>(x0 - left)) *
                            4;
    for (int x = x0; x < x1; ++x, d += 4, nx += step_x, ny += step_y) {
      const int64_t rx = nx / 65536, ry = ny / 65536;  // 24.8
      // Edge coverage from the distance to the picture's border in screen pixels, so a turned
      // picture keeps a one-pixel soft edge however much it is stretched.
      const int64_t inside = std::min(hw - std::abs(rx), hh - std::abs(ry)) + 128;
      if (inside <= 0) continue;
      const int edge = static_cast<int>(std::min<int64_t>(inside, 256));
      // Position in texels, 16.16, relative to texel centres; clamped at the border.
      const int64_t u = std::clamp<int64_t>(rx * sx16 / 256 + half_w16 - 32768, 0, umax);
      const int64_t v = std::clamp<int64_t>(ry * sy16 / 256 + half_h16 - 32768, 0, vmax);
      const int iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
      const int fu = static_cast<int>((u >> 8) & 255), fv = static_cast<int>((v >> 8) & 255);
      // The four texels; one of no weight repeats its neighbour, which keeps the reads inside
      // the picture and out of the tests below.
      const uint8_t* t00 = tex + static_cast<std::size_t>(iv) * stride + static_cast<std::size_t>(iu) * 4;
      const uint8_t* t01 = t00 + (fu != 0 ? 4 : 0);
      const std::size_t down = fv != 0 ? stride : 0;
      const uint8_t* t10 = t00 + down;
      const uint8_t* t11 = t01 + down;
      uint32_t p00, p01, p10, p11;  // r in the low byte, alpha in the high one
      std::memcpy(&p00, t00, 4);
      std::memcpy(&p01, t01, 4);
      std::memcpy(&p10, t10, 4);
      std::memcpy(&p11, t11, 4);
      if (((p00 | p01 | p10 | p11) >> 24) == 0) continue;  // wholly transparent there
      if (((p00 & p01 & p10 & p11) >> 24) == 255) {
        // All four opaque: each channel is its weighted sum over 65536, rounded; red and blue
        // go side by side, first across (sums under 65536) and then down (under 2^24).
        const uint32_t fu0 = 256 - static_cast<uint32_t>(fu), fu1 = static_cast<uint32_t>(fu);
        const uint32_t fv0 = 256 - static_cast<uint32_t>(fv), fv1 = static_cast<uint32_t>(fv);
        const uint32_t rb0 = fu0 * (p00 & 0xFF00FFu) + fu1 * (p01 & 0xFF00FFu);
        const uint32_t rb1 = fu0 * (p10 & 0xFF00FFu) + fu1 * (p11 & 0xFF00FFu);
        const uint32_t g0 = fu0 * ((p00 >> 8) & 0xFFu) + fu1 * ((p01 >> 8) & 0xFFu);
        const uint32_t g1 = fu0 * ((p10 >> 8) & 0xFFu) + fu1 * ((p11 >> 8) & 0xFFu);
        const uint64_t wide0 = (rb0 & 0xFFFFu) | (static_cast<uint64_t>(rb0 >> 16) << 32);
        const uint64_t wide1 = (rb1 & 0xFFFFu) | (static_cast<uint64_t>(rb1 >> 16) << 32);
        const uint64_t rb = fv0 * wide0 + fv1 * wide1;
        const int r = static_cast<int>(((rb & 0xFFFFFFFFu) + 32768) >> 16);
        const int b = static_cast<int>(((rb >> 32) + 32768) >> 16);
        const int g = static_cast<int>((fv0 * g0 + fv1 * g1 + 32768) >> 16);
        if (edge == 256 && opacity == 255) {
          const uint32_t px = static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 |
                              static_cast<uint32_t>(b) << 16 | 0xFF000000u;
          std::memcpy(d, &px, 4);
          continue;
        }
        blend(d, r, g, b, div255(((255 * edge + 128) >> 8) * opacity));
        continue;
      }
      const int a00 = t00[3], a01 = t01[3], a10 = t10[3], a11 = t11[3];
      const int w00 = (256 - fu) * (256 - fv), w01 = fu * (256 - fv), w10 = (256 - fu) * fv, w11 = fu * fv;
      // Mixed alpha: colours weighted by their alpha.
      const int64_t wa00 = static_cast<int64_t>(w00) * a00, wa01 = static_cast<int64_t>(w01) * a01;
      const int64_t wa10 = static_cast<int64_t>(w10) * a10, wa11 = static_cast<int64_t>(w11) * a11;
      const int64_t A = wa00 + wa01 + wa10 + wa11;
      const int64_t R = wa00 * t00[0] + wa01 * t01[0] + wa10 * t10[0] + wa11 * t11[0];
      const int64_t G = wa00 * t00[1] + wa01 * t01[1] + wa10 * t10[1] + wa11 * t11[1];
      const int64_t B = wa00 * t00[2] + wa01 * t01[2] + wa10 * t10[2] + wa11 * t11[2];
      const int alpha = div255(((static_cast<int>((A + 32768) >> 16) * edge + 128) >> 8) * opacity);
      blend(d, static_cast<int>((R + A / 2) / A), static_cast<int>((G + A / 2) / A), static_cast<int>((B + A / 2) / A),
            alpha);
    }
  }
}

}  // namespace

void Canvas::draw_bitmap(const Bitmap& img, PixelRect dst, float degrees, uint8_t opacity) {
  if (clip_.empty()) return;
  Turn turn;
  if (!turn.plan(img, dst, degrees, opacity)) return;
  turn.run(clip_, fb_->rgba.data(), fb_->width, 0, 0);
}

bool turn_bitmap(const Bitmap& img, PixelRect dst, float degrees, uint8_t opacity, TurnedBitmap& out) {
  out.left = out.top = 0;
  out.image.w = out.image.h = 0;
  out.image.rgba.clear();
  Turn turn;
  if (!turn.plan(img, dst, degrees, opacity)) return true;  // nothing to draw
  const int w = turn.bx1 - turn.bx0, h = turn.by1 - turn.by0;
  if (static_cast<int64_t>(w) * h > kTurnedMaxPixels) return false;
  // Blended into a transparent picture, each pixel once, a pixel keeps the colour and alpha
  // draw_bitmap would blend.
  std::vector<uint8_t> full(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  turn.run({turn.bx0, turn.by0, turn.bx1, turn.by1}, full.data(), w, turn.bx0, turn.by0);
  // Kept only as far as it shows: a round picture turned leaves its box's corners empty.
  int x0 = w, x1 = 0, y0 = h, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = full.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
    int first = 0;
    while (first < w && row[first * 4 + 3] == 0) ++first;
    if (first == w) continue;
    int last = w - 1;
    while (row[last * 4 + 3] == 0) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  if (x1 <= x0) return true;
  out.left = turn.bx0 + x0;
  out.top = turn.by0 + y0;
  out.image.w = x1 - x0;
  out.image.h = y1 - y0;
  out.image.rgba.resize(static_cast<std::size_t>(out.image.w) * static_cast<std::size_t>(out.image.h) * 4);
  for (int y = y0; y < y1; ++y) {
    std::memcpy(out.image.pixel(0, y - y0),
                full.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x0) * 4,
                static_cast<std::size_t>(out.image.w) * 4);
  }
  return true;
}

}  // namespace rt
