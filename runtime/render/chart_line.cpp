#include "runtime/render/chart_line.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

Vec2 unit(Vec2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{0, 0};
}

// Segments of a round end, enough that the flats stay under a tenth of a pixel.
int circle_steps(float r) {
  int n = 8;
  while (n < 96 && static_cast<float>(n) < r * 2.5f) n += 4;
  return n;
}

// A round end: the circle as Canvas draws one.
std::vector<Vec2> round_end(Vec2 c, float r) {
  const int n = circle_steps(r);
  std::vector<Vec2> pts;
  pts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    int32_t s, co;
    fixed_sin_cos(360.0f * static_cast<float>(i) / static_cast<float>(n), &s, &co);
    pts.push_back({c.x + r * (static_cast<float>(co) / 65536.0f), c.y - r * (static_cast<float>(s) / 65536.0f)});
  }
  return pts;
}

}  // namespace

std::vector<std::vector<Vec2>> chart_line(std::span<const Vec2> points, float thickness) {
  std::vector<std::vector<Vec2>> parts;
  if (thickness <= 0 || points.empty()) return parts;
  const float half = thickness * 0.5f;
  const std::size_t n = points.size();
  int32_t step_sin, step_cos16;
  fixed_sin_cos(360.0f / static_cast<float>(circle_steps(half)), &step_sin, &step_cos16);
  const float step_cos = static_cast<float>(step_cos16) / 65536.0f;
  parts.reserve(2 * n);
  parts.push_back(round_end(points.front(), half));
  if (n > 1) parts.push_back(round_end(points.back(), half));
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vec2 a = points[i], b = points[i + 1];
    const Vec2 d = unit({b.x - a.x, b.y - a.y});
    if (d.x == 0 && d.y == 0) continue;
    const Vec2 side{-d.y * half, d.x * half};
    parts.push_back({{a.x + side.x, a.y + side.y},
                     {b.x + side.x, b.y + side.y},
                     {b.x - side.x, b.y - side.y},
                     {a.x - side.x, a.y - side.y}});
  }
  // The joins. Of a point's circle, the segment coming in covers the half behind the point and
  // the one going out the half ahead (each at least half the thickness long), so what is left
  // open is the wedge between their sides on the outer side of the bend.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Vec2 p = points[i];
    const Vec2 in{p.x - points[i - 1].x, p.y - points[i - 1].y}, out{points[i + 1].x - p.x, points[i + 1].y - p.y};
    const float in_len = std::sqrt(in.x * in.x + in.y * in.y), out_len = std::sqrt(out.x * out.x + out.y * out.y);
    if (in_len < half || out_len < half) {  // too short to cover its half: the whole circle
      parts.push_back(round_end(p, half));
      continue;
    }
    const Vec2 d1{in.x / in_len, in.y / in_len}, d2{out.x / out_len, out.y / out_len};
    const float cross = d1.x * d2.y - d1.y * d2.x, dot = d1.x * d2.x + d1.y * d2.y;
    if (std::abs(cross) < 1e-4f && dot > 0) continue;  // straight on: nothing open
    // The sides on the outer side of the bend, and the arc between them in steps no longer than
    // those of a round end, each point found by halving (no library sine, so the same on every
    // machine); the first halving of a bend past a right angle takes the bend's outer middle.
    const float s = cross > 0 ? -1.0f : 1.0f;
    const Vec2 o1{-d1.y * s, d1.x * s}, o2{-d2.y * s, d2.x * s};
    std::vector<Vec2> arc{o1, o2};
    if (dot < 0) arc.insert(arc.begin() + 1, unit({d1.x - d2.x, d1.y - d2.y}));
    for (int round = 0; round < 6; ++round) {
      std::vector<Vec2> finer{arc.front()};
      for (std::size_t k = 1; k < arc.size(); ++k) {
        const Vec2 a = arc[k - 1], b = arc[k];
        if (a.x * b.x + a.y * b.y < step_cos) finer.push_back(unit({a.x + b.x, a.y + b.y}));
        finer.push_back(b);
      }
      if (finer.size() == arc.size()) break;
      arc = std::move(finer);
    }
    std::vector<Vec2> wedge{p};
    for (const Vec2& o : arc) wedge.push_back({p.x + o.x * half, p.y + o.y * half});
    // Turned the way the segments and ends go round, so that filled together nothing cancels.
    float area = 0;
    for (std::size_t k = 0; k < wedge.size(); ++k) {
      const Vec2 u = wedge[k], v = wedge[(k + 1) % wedge.size()];
      area += u.x * v.y - v.x * u.y;
    }
    if (area > 0) std::reverse(wedge.begin() + 1, wedge.end());
    parts.push_back(std::move(wedge));
  }
  return parts;
}

void stroke_chart_line(Canvas& canvas, std::span<const Vec2> points, float thickness, const Paint& paint) {
  const auto parts = chart_line(points, thickness);
  canvas.fill_path(parts, paint, FillRule::non_zero);
}

}  // namespace rt
