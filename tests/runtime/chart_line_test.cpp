// A chart's line: the shape Canvas::polyline draws with a round join at every point, to within
// a few levels of coverage at the joins, with no gap or hole however sharply the line bends.
#include <gtest/gtest.h>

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
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    pts.push_back({10.5f + 385 * t, 150.25f - 120 * t + noise * (static_cast<float>(seed >> 24) / 255.0f - 0.5f)});
  }
  return pts;
}

TEST(ChartLine, CoversWhatARoundJoinedLineCovers) {
  struct Case {
    const char* what;
    std::vector<Vec2> line;
    float thickness;
  };
  const std::vector<Case> cases = {
      {"two weeks", weeks(2, 0), 3},
      {"a few weeks", weeks(7, 60), 3},
      {"a long career, smooth", weeks(240, 2), 3},
      {"a long career, every week up and down", weeks(240, 80), 3},
      {"thick", weeks(40, 50), 8},
      {"turning right back", {{50, 50}, {200, 52}, {60, 54}, {210, 120}}, 3},
      {"points repeated and close", {{50, 50}, {50, 50}, {50.5f, 80}, {51, 50}, {300, 100}}, 3},
  };
  for (const Case& c : cases) {
    Framebuffer want(405, 173), got(405, 173);
    Canvas a(want), b(got);
    a.polyline(c.line, c.thickness, Color{63, 232, 255, 255});
    stroke_chart_line(b, c.line, c.thickness, Color{63, 232, 255, 255});
    int worst = 0;
    long long want_sum = 0, got_sum = 0;
    for (std::size_t i = 3; i < want.rgba.size(); i += 4) {
      worst = std::max(worst, std::abs(int(want.rgba[i]) - int(got.rgba[i])));
      want_sum += want.rgba[i];
      got_sum += got.rgba[i];
    }
    // Both follow the circle in flats under a tenth of a pixel, but not the same flats; a hole
    // or a gap would be a whole pixel.
    EXPECT_LE(worst, 40) << c.what;
    EXPECT_GT(want_sum, 0) << c.what;
    EXPECT_LE(std::llabs(got_sum - want_sum) * 100, want_sum) << c.what;  // within 1% in all
  }
}

}  // namespace
