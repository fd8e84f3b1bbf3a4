#include "runtime/render/chart_line.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace rt {
namespace {

// Design pixels to 24.8 fixed point, as the canvas takes them.
int64_t fixed(float v) {
  if (!(v == v)) return 0;
  v = std::clamp(v, -65536.0f, 65536.0f);
  return static_cast<int64_t>(std::floor(v * 256.0f + 0.5f));
}

}  // namespace

void stroke_chart_line(Canvas& canvas, std::span<const Vec2> points, float thickness, Color color) {
  const ClipRect clip = canvas.clip();
  if (points.empty() || thickness <= 0 || clip.empty()) return;
  // Whole pixels are the coordinates shifted down by 8 (a floor, negatives included). The
  // thickness is held to 1024 pixels, so squared distances stay where a double's square root
  // is exact when rounded down.
  const int64_t half = fixed(std::min(thickness, 1024.0f) * 0.5f);
  const int64_t reach = half + 128;  // coverage falls to nothing half a pixel past the edge
  std::vector<int64_t> xs(points.size()), ys(points.size());
  int64_t x_lo = INT64_MAX, x_hi = INT64_MIN, y_lo = INT64_MAX, y_hi = INT64_MIN;
  for (std::size_t i = 0; i < points.size(); ++i) {
    xs[i] = fixed(points[i].x);
    ys[i] = fixed(points[i].y);
    x_lo = std::min(x_lo, xs[i]), x_hi = std::max(x_hi, xs[i]);
    y_lo = std::min(y_lo, ys[i]), y_hi = std::max(y_hi, ys[i]);
  }
  // The coverage of the pixels the line can reach, within the clip.
  const int mx0 = static_cast<int>(std::max<int64_t>(clip.x0, (x_lo - reach) >> 8));
  const int mx1 = static_cast<int>(std::min<int64_t>(clip.x1, ((x_hi + reach) >> 8) + 1));
  const int my0 = static_cast<int>(std::max<int64_t>(clip.y0, (y_lo - reach) >> 8));
  const int my1 = static_cast<int>(std::min<int64_t>(clip.y1, ((y_hi + reach) >> 8) + 1));
  if (mx1 <= mx0 || my1 <= my0) return;
  const int mw = mx1 - mx0, mh = my1 - my0;
  std::vector<uint8_t> mask(static_cast<std::size_t>(mw) * static_cast<std::size_t>(mh), 0);

  const std::size_t segments = points.size() == 1 ? 1 : points.size() - 1;
  for (std::size_t s = 0; s < segments; ++s) {
    const std::size_t e = std::min(s + 1, points.size() - 1);
    const int64_t ax = xs[s], ay = ys[s], vx = xs[e] - ax, vy = ys[e] - ay;
    const int64_t len2 = vx * vx + vy * vy;
    const int64_t top = std::min(ay, ay + vy), bottom = std::max(ay, ay + vy);
    // The segment's x at a height, the height held to the segment's own.
    auto x_at = [&](int64_t h) -> int64_t {
      if (vy == 0) return ax;
      h = std::clamp(h, top, bottom);
      return ax + (h - ay) * vx / vy;
    };
    const int y0 = static_cast<int>(std::max<int64_t>(my0, (top - reach) >> 8));
    const int y1 = static_cast<int>(std::min<int64_t>(my1, ((bottom + reach) >> 8) + 1));
    for (int y = y0; y < y1; ++y) {
      const int64_t py = int64_t{y} * 256 + 128;
      // Only the columns within reach of the segment on this row.
      int64_t lo, hi;
      if (vy == 0) {
        lo = std::min(ax, ax + vx), hi = std::max(ax, ax + vx);
      } else {
        const int64_t a = x_at(py - reach), b = x_at(py + reach);
        lo = std::min(a, b), hi = std::max(a, b);
      }
      const int x0 = static_cast<int>(std::max<int64_t>(mx0, (lo - reach) >> 8));
      const int x1 = static_cast<int>(std::min<int64_t>(mx1, ((hi + reach) >> 8) + 1));
      uint8_t* row = mask.data() + static_cast<std::size_t>(y - my0) * static_cast<std::size_t>(mw);
      for (int x = x0; x < x1; ++x) {
        const int64_t px = int64_t{x} * 256 + 128;
        const int64_t wx = px - ax, wy = py - ay;
        const int64_t dot = wx * vx + wy * vy;
        int64_t dx = wx, dy = wy;  // from the nearest point of the segment
        if (len2 > 0 && dot >= len2) {
          dx -= vx, dy -= vy;
        } else if (len2 > 0 && dot > 0) {
          // Both under 2^53, so the quotient is exact IEEE arithmetic: the same everywhere.
          const double t = static_cast<double>(dot) / static_cast<double>(len2);
          const double ox = static_cast<double>(vx) * t, oy = static_cast<double>(vy) * t;
          dx -= std::llround(ox), dy -= std::llround(oy);
        }
        const int64_t d2 = dx * dx + dy * dy;
        if (d2 >= reach * reach) continue;
        const auto d = static_cast<int64_t>(std::sqrt(static_cast<double>(d2)));
        const int64_t cover = std::clamp<int64_t>(reach - d, 0, 256);
        const auto m = static_cast<uint8_t>((cover * 255 + 128) >> 8);
        uint8_t& at = row[x - mx0];
        at = std::max(at, m);
      }
    }
  }
  canvas.draw_mask(mask.data(), mw, mh, mw, mx0, my0, color);
}

}  // namespace rt
