// Touch boxes: a control drawn smaller than a fingertip answers a touch around it, never in a
// neighbour's drawing or past the half-way line to it (the presses themselves: input_test.cpp).
#include <gtest/gtest.h>

#include "runtime/app/touch_area.h"
namespace {

struct BoxCase {
  const char* what;
  rt::PixelRect drawn;
  std::vector<rt::PixelRect> neighbours;
  rt::PixelRect want;
};

TEST(TouchBox, GrowsToAFingertipAndStopsHalfWayToANeighbour) {
  const float m = rt::kMinTouchSize;
  const std::vector<BoxCase> cases = {
      {"large enough", {100, 100, 80, 70}, {}, {100, 100, 80, 70}},
      {"small, alone: about its centre", {100, 100, 40, 30}, {}, {100 - (m - 40) / 2, 100 - (m - 30) / 2, m, m}},
      {"a neighbour 10 px to the right",
       {100, 100, 40, 30},
       {{150, 100, 40, 30}},
       {100 - (m - 40) / 2, 100 - (m - 30) / 2, 145 - (100 - (m - 40) / 2), m}},
      {"a neighbour just above",
       {100, 100, 40, 30},
       {{100, 60, 40, 36}},
       {100 - (m - 40) / 2, 98, m, 100 - (m - 30) / 2 + m - 98}},
      {"a far neighbour cuts nothing",
       {100, 100, 40, 30},
       {{300, 100, 40, 30}},
       {100 - (m - 40) / 2, 100 - (m - 30) / 2, m, m}},
      {"an overlapping drawing cuts nothing",
       {100, 100, 40, 30},
       {{120, 110, 40, 30}},
       {100 - (m - 40) / 2, 100 - (m - 30) / 2, m, m}},
      {"at the frame's corner it moves inside", {0, 0, 30, 30}, {}, {0, 0, m, m}},
      {"at the frame's foot it moves inside", {200, 930, 40, 30}, {}, {200 - (m - 40) / 2, rt::kDesignHeight - m, m, m}},
  };
  for (const BoxCase& c : cases) {
    const rt::PixelRect got = rt::touch_box(c.drawn, c.neighbours);
    EXPECT_FLOAT_EQ(got.x, c.want.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.want.y) << c.what;
    EXPECT_FLOAT_EQ(got.w, c.want.w) << c.what;
    EXPECT_FLOAT_EQ(got.h, c.want.h) << c.what;
  }
}

TEST(TouchBox, TwoNeighboursGrowIntoTheGapWithoutMeeting) {
  const rt::PixelRect a{100, 100, 40, 30}, b{146, 100, 40, 30};
  const rt::PixelRect ga = rt::touch_box(a, {b}), gb = rt::touch_box(b, {a});
  EXPECT_FLOAT_EQ(ga.x + ga.w, 143);
  EXPECT_FLOAT_EQ(gb.x, 143);
}

}  // namespace
