#include "scenes/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace ritmora::art {

namespace {

float dist(Vec2 a, Vec2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// Segments for a curve whose control polygon is `len` units long: short enough to look round
// at the biggest sizes the game draws, never so many that small sprites get slow.
int steps_for(float len) { return std::clamp(static_cast<int>(std::ceil(len / 1.4f)), 4, 64); }

Vec2 cs(float deg) {
  int32_t s = 0, c = 0;
  rt::fixed_sin_cos(deg, &s, &c);
  return {static_cast<float>(c) / 65536.0f, static_cast<float>(s) / 65536.0f};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pen and paths

rt::PixelRect inner_pixels(rt::PixelRect box) {
  // Both edges round inwards: x 10.3 with width 5 becomes 11 to 15. A box that holds no whole
  // pixel would give a negative size, which the clamp turns into 0.
  const float x0 = std::ceil(box.x), y0 = std::ceil(box.y);
  const float x1 = std::floor(box.x + box.w), y1 = std::floor(box.y + box.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Pen fit(rt::Canvas& c, rt::PixelRect box, float design_w, float design_h) {
  Pen p;
  p.canvas = &c;
  p.k = std::min(box.w / design_w, box.h / design_h);
  p.ox = box.x + (box.w - design_w * p.k) * 0.5f;
  p.oy = box.y + (box.h - design_h * p.k) * 0.5f;
  return p;
}

Path& Path::move(float x, float y) {
  contours_.push_back({{x, y}});
  return *this;
}

Path& Path::line(float x, float y) {
  if (contours_.empty()) return move(x, y);
  contours_.back().push_back({x, y});
  return *this;
}

Vec2 Path::last() const { return contours_.empty() || contours_.back().empty() ? Vec2{} : contours_.back().back(); }

Path& Path::quad(float cx, float cy, float x, float y) {
  // With no contour yet, the curve starts at its own control point; this also guarantees that
  // back() exists below.
  if (contours_.empty()) move(cx, cy);
  const Vec2 a = last(), b{cx, cy}, e{x, y};
  const int n = steps_for(dist(a, b) + dist(b, e));
  // i starts at 1 because the start point is already in the contour, and at i = n the curve lands
  // on the end point.
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
    contours_.back().push_back({u * u * a.x + 2 * u * t * b.x + t * t * e.x, u * u * a.y + 2 * u * t * b.y + t * t * e.y});
  }
  return *this;
}

Path& Path::cubic(float ax, float ay, float bx, float by, float x, float y) {
  if (contours_.empty()) move(ax, ay);
  const Vec2 p0 = last(), p1{ax, ay}, p2{bx, by}, p3{x, y};
  // The control polygon is never shorter than the curve, so it bounds the length: 30 units give 22
  // segments, 5 units the minimum of 4.
  const int n = steps_for(dist(p0, p1) + dist(p1, p2) + dist(p2, p3));
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
    const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    contours_.back().push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
  return *this;
}

Path& Path::arc(float cx, float cy, float rx, float ry, float deg0, float deg1) {
  const float sweep = std::abs(deg1 - deg0);
  // The first bound follows the arc's length, the second its angle, so small circles stay round: a
  // full turn of radius 3 is about 18.9 units and would get 14 segments, but the angle asks for
  // 26.
  const int n = std::max(steps_for(sweep / 57.3f * std::max(rx, ry)), static_cast<int>(sweep / 15.0f) + 2);
  for (int i = 0; i <= n; ++i) {
    const float a = deg0 + (deg1 - deg0) * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 d = cs(a);
    const Vec2 p{cx + rx * d.x, cy + ry * d.y};
    // On a path that already has a contour, the arc is joined to it by a straight line; call move
    // first to start apart.
    if (i == 0 && contours_.empty()) {
      move(p.x, p.y);
    } else {
      line(p.x, p.y);
    }
  }
  return *this;
}

Path& Path::mirror_close(float axis) {
  if (contours_.empty()) return *this;
  auto& c = contours_.back();
  // The size is taken before the loop because push_back grows the contour being read. With axis
  // 50, a point at x 62 is repeated at 38.
  const std::size_t n = c.size();
  for (std::size_t i = n; i-- > 0;) c.push_back({2 * axis - c[i].x, c[i].y});
  return *this;
}

Path& Path::add(const Path& other) {
  contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
  return *this;
}

Path Path::mirrored(float axis) const {
  Path p = *this;
  for (auto& c : p.contours_) {
    for (auto& v : c) v.x = 2 * axis - v.x;
    std::reverse(c.begin(), c.end());  // keeps the winding, so unions still add up
  }
  return p;
}

Path Path::translated(float dx, float dy) const {
  Path p = *this;
  for (auto& c : p.contours_)
    for (auto& v : c) v = {v.x + dx, v.y + dy};
  return p;
}

// A negative factor on one axis alone flips the winding, which mirrored avoids by reversing the
// points.
Path Path::scaled(float sx, float sy, float cx, float cy) const {
  Path p = *this;
  for (auto& c : p.contours_)
    for (auto& v : c) v = {cx + (v.x - cx) * sx, cy + (v.y - cy) * sy};
  return p;
}

Path Path::rotated(float degrees, float cx, float cy) const {
  const Vec2 d = cs(degrees);
  Path p = *this;
  for (auto& c : p.contours_)
    for (auto& v : c) {
      const float x = v.x - cx, y = v.y - cy;
      v = {cx + x * d.x - y * d.y, cy + x * d.y + y * d.x};
    }
  return p;
}

Path ellipse_path(float cx, float cy, float rx, float ry) {
  Path p;
  p.arc(cx, cy, rx, ry, 0, 360);
  return p;
}

Path rounded_rect_path(float x, float y, float w, float h, float r) {
  // Capping r at half the shorter side keeps the corners from overlapping: 24 x 5 with r 4 uses
  // 2.5 and becomes a capsule.
  r = std::min({r, w * 0.5f, h * 0.5f});
  Path p;
  p.move(x + r, y);
  p.line(x + w - r, y).arc(x + w - r, y + r, r, r, 270, 360);
  p.line(x + w, y + h - r).arc(x + w - r, y + h - r, r, r, 0, 90);
  p.line(x + r, y + h).arc(x + r, y + h - r, r, r, 90, 180);
  p.line(x, y + r).arc(x + r, y + r, r, r, 180, 270);
  return p;
}

Path polygon_path(std::initializer_list<Vec2> pts) {
  Path p;
  bool first = true;
  for (Vec2 v : pts) {
    if (first) {
      p.move(v.x, v.y);
    } else {
      p.line(v.x, v.y);
    }
    first = false;
  }
  return p;
}

Path bumpy_ellipse(float cx, float cy, float rx, float ry, int bumps, float bump, float phase_deg) {
  Path p;
  const int n = std::max(bumps * 8, 24);
  for (int i = 0; i < n; ++i) {
    const float a = 360.0f * static_cast<float>(i) / static_cast<float>(n);
    const Vec2 d = cs(a);
    // |sin| bumps: round lobes with sharp dips between them, like curls.
    const Vec2 w = cs(a * static_cast<float>(bumps) * 0.5f + phase_deg);
    // The absolute value turns every half wave into a lobe, which is why the angle above is
    // multiplied by half of bumps: 12 bumps need 6 full waves.
    const float lobe = std::abs(w.y);
    // Lobe tops touch the ellipse and dips cut in by bump: radius 20 with bump 3 swings between 20
    // and 17.
    const float r = 1.0f - bump / std::max(rx, ry) * (1.0f - lobe);
    const Vec2 v{cx + rx * r * d.x, cy + ry * r * d.y};
    if (i == 0) {
      p.move(v.x, v.y);
    } else {
      p.line(v.x, v.y);
    }
  }
  return p;
}

Path star_path(float cx, float cy, float r_out, float r_in, int points) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points);
    const Vec2 d = cs(a);
    const float r = (i % 2 == 0) ? r_out : r_in;
    if (i == 0) {
      p.move(cx + d.x * r, cy + d.y * r);
    } else {
      p.line(cx + d.x * r, cy + d.y * r);
    }
  }
  return p;
}

namespace {
std::vector<std::vector<Vec2>> to_pixels(const Pen& pen, const Path& path) {
  std::vector<std::vector<Vec2>> out;
  out.reserve(path.contours().size());
  for (const auto& c : path.contours()) {
    std::vector<Vec2> v;
    v.reserve(c.size());
    for (Vec2 p : c) v.push_back(pen.at(p));
    out.push_back(std::move(v));
  }
  return out;
}
}  // namespace

void fill(const Pen& pen, const Path& path, const rt::Paint& paint, rt::FillRule rule) {
  if (path.empty()) return;
  const auto px = to_pixels(pen, path);
  // All contours go in one call so that the rule sees them together: under non_zero, overlaps
  // wound the same way merge and opposite windings can cut holes.
  pen.c().fill_path(px, paint, rule);
}

void stroke(const Pen& pen, const Path& path, float width, const rt::Paint& paint, bool closed) {
  for (const auto& c : to_pixels(pen, path)) pen.c().polyline(c, pen.px(width), paint, closed);
}

void fill_ellipse(const Pen& pen, float cx, float cy, float rx, float ry, const rt::Paint& paint) {
  pen.c().fill_ellipse(pen.at(cx, cy), pen.px(rx), pen.px(ry), paint);
}

void fill_rrect(const Pen& pen, float x, float y, float w, float h, float r, const rt::Paint& paint) {
  const Vec2 a = pen.at(x, y);
  pen.c().fill_rounded_rect({a.x, a.y, pen.px(w), pen.px(h)}, pen.px(r), paint);
}

void line(const Pen& pen, float x0, float y0, float x1, float y1, float width, const rt::Paint& paint) {
  pen.c().line(pen.at(x0, y0), pen.at(x1, y1), pen.px(width), paint, true);
}

void ring(const Pen& pen, float cx, float cy, float r, float width, const rt::Paint& paint) {
  pen.c().ring(pen.at(cx, cy), pen.px(r), pen.px(width), paint);
}

rt::Paint vgrad(const Pen& pen, Color top, Color bottom, float y0, float y1) {
  // The paint holds pixel positions, so it matches only shapes drawn with this same pen.
  return rt::Paint::vertical(top, bottom, pen.oy + y0 * pen.k, pen.oy + y1 * pen.k);
}

rt::Paint hgrad(const Pen& pen, Color left, Color right, float x0, float x1) {
  return rt::Paint::horizontal(left, right, pen.ox + x0 * pen.k, pen.ox + x1 * pen.k);
}

// ---------------------------------------------------------------------------------------------
// Colours

Color rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return {r, g, b, a}; }
Color darker(Color c, int t) { return rt::mix(c, {0, 0, 0, c.a}, t); }
Color lighter(Color c, int t) { return rt::mix(c, {255, 255, 255, c.a}, t); }
Color alpha(Color c, uint8_t a) { return {c.r, c.g, c.b, a}; }

SkinTone skin_tone(int index) {
  static constexpr Color kBase[kSkinTones] = {
      {255, 226, 206, 255}, {246, 208, 178, 255}, {236, 190, 152, 255}, {224, 172, 128, 255}, {204, 150, 104, 255},
      {184, 126, 84, 255},  {154, 100, 64, 255},  {120, 76, 48, 255},   {94, 58, 38, 255},    {70, 43, 30, 255},
  };
  const int i = std::clamp(index, 0, kSkinTones - 1);
  SkinTone s;
  s.base = kBase[i];
  s.shade = rt::mix(s.base, {90, 30, 40, 255}, 70 + i * 2);
  s.light = lighter(s.base, 60 - i * 2);
  s.lip = rt::mix(s.base, {150, 40, 60, 255}, 110 - i * 6);
  s.blush = alpha(rt::mix(s.base, {255, 80, 110, 255}, 150), 70);
  return s;
}

float hash01(uint32_t n) {
  n ^= n >> 16;
  n *= 0x7feb352dU;
  n ^= n >> 15;
  n *= 0x846ca68bU;
  n ^= n >> 16;
  // Only 24 bits are kept because a float holds them exactly; the largest result is 16777215 /
  // 16777216, so 1 is never reached.
  return static_cast<float>(n & 0xFFFFFF) / 16777216.0f;
}

void highlight(const Pen& pen, float cx, float cy, float rx, float ry, uint8_t strength) {
  fill_ellipse(pen, cx, cy, rx, ry, alpha(neon::white, strength));
}

void sparkle(const Pen& pen, float cx, float cy, float r, Color c) {
  // Control points close to the centre pull the sides inwards: with r 5 they lie 1.1 out on each
  // axis, and a side's middle is at 1.8 where a straight edge would have 2.5.
  const float t = r * 0.22f;
  Path p;
  p.move(cx, cy - r).quad(cx + t, cy - t, cx + r, cy).quad(cx + t, cy + t, cx, cy + r);
  p.quad(cx - t, cy + t, cx - r, cy).quad(cx - t, cy - t, cx, cy - r);
  fill(pen, p, c);
}

}  // namespace ritmora::art
