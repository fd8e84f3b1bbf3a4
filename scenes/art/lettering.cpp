#include "scenes/art/lettering.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ritmora::art {

namespace {

// A letter's centre lines in a box one unit high (y down) and `w` wide.
struct Glyph {
  float w = 0;
  Path strokes;
  // Tells a blank but valid glyph, the space, from a character the table lacks, which is skipped
  // without taking up room.
  bool known = false;
};

Path pl(std::initializer_list<Vec2> pts) { return polygon_path(pts); }

Glyph make(float w, Path p) { return {w, std::move(p), true}; }

Glyph build(char ch) {
  Path p;
  switch (ch) {
    case 'A': return make(0.78f, pl({{0, 1}, {0.39f, 0}, {0.78f, 1}}).add(pl({{0.16f, 0.62f}, {0.62f, 0.62f}})));
    case 'B':
      p.move(0, 0.48f).line(0, 0).line(0.32f, 0).arc(0.32f, 0.24f, 0.25f, 0.24f, -90, 90).line(0, 0.48f);
      p.move(0, 0.48f).line(0.36f, 0.48f).arc(0.36f, 0.74f, 0.27f, 0.26f, -90, 90).line(0, 1).line(0, 0.48f);
      return make(0.63f, p);
    case 'C': p.arc(0.47f, 0.5f, 0.47f, 0.5f, 318, 42); return make(0.83f, p);
    case 'D':
      p.move(0, 0).line(0, 1).line(0.24f, 1).arc(0.24f, 0.5f, 0.46f, 0.5f, 90, -90).line(0, 0);
      return make(0.7f, p);
    case 'E': return make(0.56f, pl({{0.56f, 0}, {0, 0}, {0, 1}, {0.56f, 1}}).add(pl({{0, 0.5f}, {0.46f, 0.5f}})));
    case 'F': return make(0.54f, pl({{0.54f, 0}, {0, 0}, {0, 1}}).add(pl({{0, 0.5f}, {0.44f, 0.5f}})));
    case 'G':
      p.arc(0.47f, 0.5f, 0.47f, 0.5f, 318, 0).line(0.94f, 0.56f).move(0.94f, 0.56f).line(0.52f, 0.56f);
      return make(0.94f, p);
    case 'H':
      return make(0.66f, pl({{0, 0}, {0, 1}}).add(pl({{0.66f, 0}, {0.66f, 1}})).add(pl({{0, 0.5f}, {0.66f, 0.5f}})));
    case 'I': return make(0, pl({{0, 0}, {0, 1}}));
    case 'J': p.move(0.5f, 0).line(0.5f, 0.7f).arc(0.25f, 0.7f, 0.25f, 0.3f, 0, 180); return make(0.5f, p);
    case 'K':
      return make(0.64f, pl({{0, 0}, {0, 1}}).add(pl({{0.62f, 0}, {0, 0.62f}})).add(pl({{0.2f, 0.46f}, {0.64f, 1}})));
    case 'L': return make(0.52f, pl({{0, 0}, {0, 1}, {0.52f, 1}}));
    case 'M': return make(0.86f, pl({{0, 1}, {0, 0}, {0.43f, 0.62f}, {0.86f, 0}, {0.86f, 1}}));
    case 'N': return make(0.68f, pl({{0, 1}, {0, 0}, {0.68f, 1}, {0.68f, 0}}));
    case 'O': p.arc(0.46f, 0.5f, 0.46f, 0.5f, 0, 360); return make(0.92f, p);
    case 'P':
      p.move(0, 1).line(0, 0).line(0.32f, 0).arc(0.32f, 0.26f, 0.28f, 0.26f, -90, 90).line(0, 0.52f);
      return make(0.6f, p);
    case 'Q': p.arc(0.46f, 0.5f, 0.46f, 0.5f, 0, 360).move(0.58f, 0.7f).line(0.94f, 1.02f); return make(0.94f, p);
    case 'R':
      p.move(0, 1).line(0, 0).line(0.32f, 0).arc(0.32f, 0.26f, 0.28f, 0.26f, -90, 90).line(0, 0.52f);
      p.move(0.3f, 0.52f).line(0.64f, 1);
      return make(0.64f, p);
    case 'S':
      p.arc(0.31f, 0.25f, 0.29f, 0.25f, 330, 90).arc(0.31f, 0.75f, 0.31f, 0.25f, 270, 510);
      return make(0.62f, p);
    case 'T': return make(0.7f, pl({{0, 0}, {0.7f, 0}}).add(pl({{0.35f, 0}, {0.35f, 1}})));
    case 'U': p.move(0, 0).line(0, 0.64f).arc(0.33f, 0.64f, 0.33f, 0.36f, 180, 0).line(0.66f, 0); return make(0.66f, p);
    case 'V': return make(0.74f, pl({{0, 0}, {0.37f, 1}, {0.74f, 0}}));
    case 'W': return make(1.06f, pl({{0, 0}, {0.25f, 1}, {0.53f, 0.32f}, {0.81f, 1}, {1.06f, 0}}));
    case 'X': return make(0.68f, pl({{0, 0}, {0.68f, 1}}).add(pl({{0.68f, 0}, {0, 1}})));
    case 'Y': return make(0.7f, pl({{0, 0}, {0.35f, 0.52f}, {0.7f, 0}}).add(pl({{0.35f, 0.52f}, {0.35f, 1}})));
    case 'Z': return make(0.62f, pl({{0, 0}, {0.62f, 0}, {0, 1}, {0.62f, 1}}));
    case '0': p.arc(0.3f, 0.5f, 0.3f, 0.5f, 0, 360); return make(0.6f, p);
    case '1': return make(0.3f, pl({{0.04f, 0.2f}, {0.3f, 0}, {0.3f, 1}}));
    case '2': p.arc(0.31f, 0.29f, 0.31f, 0.29f, 195, 395).line(0, 1).line(0.62f, 1); return make(0.62f, p);
    case '3':
      p.arc(0.3f, 0.25f, 0.28f, 0.25f, 210, 450).arc(0.3f, 0.75f, 0.31f, 0.25f, 270, 510);
      return make(0.61f, p);
    case '4': return make(0.66f, pl({{0.5f, 1}, {0.5f, 0}, {0, 0.68f}, {0.66f, 0.68f}}));
    case '5':
      p.move(0.58f, 0).line(0.08f, 0).line(0.04f, 0.44f).arc(0.3f, 0.66f, 0.32f, 0.34f, 235, 510);
      return make(0.62f, p);
    case '6':
      p.arc(0.31f, 0.67f, 0.31f, 0.33f, 0, 360).move(0.0f, 0.64f).quad(0.04f, 0.08f, 0.5f, 0);
      return make(0.62f, p);
    case '7': return make(0.6f, pl({{0, 0}, {0.6f, 0}, {0.2f, 1}}));
    case '8':
      p.arc(0.3f, 0.25f, 0.26f, 0.25f, 0, 360).move(0.6f, 0.74f).arc(0.3f, 0.74f, 0.3f, 0.26f, 0, 360);
      return make(0.6f, p);
    case '9':
      p.arc(0.31f, 0.33f, 0.31f, 0.33f, 0, 360).move(0.62f, 0.36f).quad(0.58f, 0.92f, 0.12f, 1);
      return make(0.62f, p);
    case ' ': return {0.45f, Path{}, true};
    default: return {};
  }
}

// The table is built once, on the first call. Small letters share the capitals' shapes. Bytes from
// 128 up go to slot 0, which is not known, so the bytes of a multi-byte UTF-8 character are all
// skipped. The unsigned cast matters because a plain char may be negative.
const Glyph& glyph(char ch) {
  static const std::array<Glyph, 128> table = [] {
    std::array<Glyph, 128> t{};
    for (int i = 0; i < 128; ++i) t[static_cast<std::size_t>(i)] = build(static_cast<char>(i));
    return t;
  }();
  const unsigned char u = static_cast<unsigned char>(ch);
  if (u >= 'a' && u <= 'z') return table[u - 'a' + 'A'];
  return table[u < 128 ? u : 0];
}

// Shoelace sum, twice the area; callers need only its sign. The square (0,0), (1,0), (1,1), (0,1)
// gives +2, which is clockwise on a screen with y down.
float signed_area(const std::vector<Vec2>& c) {
  float a = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vec2 p = c[i], q = c[(i + 1) % c.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

// Thick strokes as one filled shape (segments as quads, joints as discs, all wound the same
// way) so a translucent paint is laid once even where strokes cross.
void add_stroke_union(std::vector<std::vector<Vec2>>& out, const std::vector<Vec2>& pts, float half) {
  // half is in pixels here, so bigger letters get rounder discs: 2 gives 10 points, 6 gives 15, 12
  // gives 28.
  const int n_disc = std::clamp(static_cast<int>(half * 2.5f), 10, 28);
  auto disc = [&](Vec2 c) {
    std::vector<Vec2> d;
    for (int i = 0; i < n_disc; ++i) {
      int32_t s = 0, co = 0;
      rt::fixed_sin_cos(360.0f * static_cast<float>(i) / static_cast<float>(n_disc), &s, &co);
      // The sine and cosine come as 16.16 fixed point, so 65536 stands for 1.
      d.push_back({c.x + half * static_cast<float>(co) / 65536.0f, c.y + half * static_cast<float>(s) / 65536.0f});
    }
    if (signed_area(d) < 0) std::reverse(d.begin(), d.end());
    out.push_back(std::move(d));
  };
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[i + 1];
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Skips repeated points, which would divide by zero below; their discs still cover the spot.
    if (len <= 1e-4f) continue;
    const float nx = -dy / len * half, ny = dx / len * half;
    std::vector<Vec2> q{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    // Under the non-zero rule, pieces wound in opposite ways would cancel where they overlap and
    // leave holes.
    if (signed_area(q) < 0) std::reverse(q.begin(), q.end());
    out.push_back(std::move(q));
  }
  for (Vec2 p : pts) disc(p);
}

// Strokes stick out half a weight beyond the centre lines, so the lines get height - weight and
// the weight is added back to the width. At height 44, weight 10.5 and tracking 0.1, T takes 0.7 *
// 33.5 + 10.5 + 4.4 = 38.35. The height has to exceed the weight, or the glyph collapses or flips.
float glyph_advance(const Glyph& g, const Lettering& look) {
  const float h = look.height - look.weight;
  return g.w * h + look.weight + look.tracking * look.height;
}

}  // namespace

float lettering_width(std::string_view text, const Lettering& look) {
  float w = 0;
  bool any = false;
  for (char ch : text) {
    const Glyph& g = glyph(ch);
    if (!g.known) continue;
    w += glyph_advance(g, look);
    any = true;
  }
  // The last letter's tracking is taken off, as nothing follows it; text with no known glyph gives
  // 0 rather than a negative width. The slant is not included, so callers add it.
  return any ? w - look.tracking * look.height : 0;
}

void draw_lettering(const Pen& pen, std::string_view text, float x, float y, const Lettering& look,
                    const rt::Paint& paint) {
  const float h = look.height - look.weight;
  const float half = look.weight * 0.5f;
  std::vector<std::vector<Vec2>> shape;
  float cursor = x;
  for (char ch : text) {
    const Glyph& g = glyph(ch);
    if (!g.known) continue;
    for (const auto& c : g.strokes.contours()) {
      std::vector<Vec2> pts;
      pts.reserve(c.size());
      for (Vec2 v : c) {
        const float ux = cursor + half + v.x * h + look.slant * (1 - v.y) * h;
        const float uy = y + half + v.y * h;
        pts.push_back(pen.at(ux, uy));
      }
      add_stroke_union(shape, pts, pen.px(half));
    }
    cursor += glyph_advance(g, look);
  }
  if (!shape.empty()) pen.c().fill_path(shape, paint, rt::FillRule::non_zero);
}

void draw_lettering_centred(const Pen& pen, std::string_view text, float cx, float cy, const Lettering& look,
                            const rt::Paint& paint) {
  const float w = lettering_width(text, look) + look.slant * look.height;
  draw_lettering(pen, text, cx - w * 0.5f, cy - look.height * 0.5f, look, paint);
}

// The look is taken by value, so the scaling stays local. Tracking and slant are fractions of the
// height, so scaling height and weight together scales the width by the same factor. It also
// enlarges: text of 40 by 20 in a 14 by 12 space gets min(0.35, 0.6) = 0.35, while smaller text
// grows to fit.
void draw_lettering_fitted(const Pen& pen, std::string_view text, float cx, float cy, float max_w, float max_h,
                           Lettering look, const rt::Paint& paint) {
  const float w = lettering_width(text, look) + look.slant * look.height;
  // Without known glyphs and without slant the width is 0, and the division below has to be
  // avoided.
  if (w <= 0) return;
  const float scale = std::min(max_w / w, max_h / look.height);
  look.height *= scale;
  look.weight *= scale;
  draw_lettering_centred(pen, text, cx, cy, look, paint);
}

}  // namespace ritmora::art
