// A chart's line: every pixel well inside the line is covered whole, nothing well outside it is
// touched, and in all it covers what Canvas::polyline's round-joined line covers, however often
// and sharply the line bends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "runtime/render/chart_line.h"

namespace {

using namespace rt;

// Weeks across the chart, rising, with noise of the given height (in pixels).
std::vector<Vec2> weeks(int n, float noise) {
  std::vector<Vec2> pts;
  uint32_t seed = 5;
  for (int i = 0; i < n; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const float t = static_cast<float>(i) / static_cast<float>(std::max(n - 1, 1));
    pts.push_back({10.5f + 385 * t, 100.25f - 60 * t + noise * (static_cast<float>(seed >> 24) / 255.0f - 0.5f)});
  }
  return pts;
}

// Distance from a pixel's centre to the nearest segment of the line.
double distance(const std::vector<Vec2>& line, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  double best = 1e9;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Vec2 a = line[i], b = line[std::min(i + 1, line.size() - 1)];
    const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
    const double t = len2 > 0 ? std::clamp(((px - a.x) * vx + (py - a.y) * vy) / len2, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(px - a.x - t * vx, py - a.y - t * vy));
  }
  return best;
}

TEST(ChartLine, CoversTheLineWholeAndNothingBesideIt) {
  struct Case {
    const char* what;
    std::vector<Vec2> line;
    float thickness;
  };
  const std::vector<Case> cases = {
      {"one week", {{200.5f, 80.25f}}, 3},
      {"two weeks", weeks(2, 0), 3},
      {"a few weeks", weeks(7, 60), 3},
      {"a long career, smooth", weeks(240, 2), 3},
      {"a long career, every week up and down", weeks(240, 80), 3},
      {"thick", weeks(40, 50), 8},
      {"turning right back", {{50, 50}, {200, 52}, {60, 54}, {210, 120}}, 3},
      {"points repeated and close", {{50, 50}, {50, 50}, {50.5f, 80}, {51, 50}, {300, 100}}, 3},
  };
  for (const Case& c : cases) {
    Framebuffer got(405, 173), round_joined(405, 173);
    Canvas canvas(got), reference(round_joined);
    stroke_chart_line(canvas, c.line, c.thickness, Color{63, 232, 255, 255});
    reference.polyline(c.line, c.thickness, Color{63, 232, 255, 255});
    const double half = c.thickness * 0.5;
    long long got_sum = 0, want_sum = 0;
    int holes = 0, spills = 0;
    for (int y = 0; y < got.height; ++y) {
      for (int x = 0; x < got.width; ++x) {
        const int a = got.pixel(x, y)[3];
        got_sum += a;
        want_sum += round_joined.pixel(x, y)[3];
        const double d = distance(c.line, x, y);
        holes += d <= half - 0.75 && a != 255;
        spills += d >= half + 0.75 && a != 0;
      }
    }
    EXPECT_EQ(holes, 0) << c.what;
    EXPECT_EQ(spills, 0) << c.what;
    EXPECT_GT(got_sum, 0) << c.what;
    // (A lone point is a round dot here, the canvas's octagon there.)
    if (c.line.size() > 1) {
      EXPECT_LE(std::llabs(got_sum - want_sum) * 50, want_sum) << c.what << ": " << got_sum << " against " << want_sum;
    }
  }
}

TEST(ChartLine, DrawsOnlyWithinTheClip) {
  Framebuffer fb(100, 100);
  Canvas canvas(fb);
  canvas.push_clip_pixels({20, 20, 60, 60});
  const std::vector<Vec2> line{{0, 0}, {50, 45}, {100, 30}};
  stroke_chart_line(canvas, line, 3, Color{255, 255, 255, 255});
  int inside = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (x < 20 || x >= 60 || y < 20 || y >= 60) {
        ASSERT_EQ(fb.pixel(x, y)[3], 0) << x << "," << y;
      } else {
        inside += fb.pixel(x, y)[3] != 0;
      }
    }
  }
  EXPECT_GT(inside, 40);
}

}  // namespace
