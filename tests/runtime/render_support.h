// What the tests of the software renderer share: the fonts, reading pixels back, and measuring
// what a drawing covered.
//
// Golden images live in tests/goldens/ and are compared pixel for pixel. To make them anew after
// a deliberate change of look, run the tests with RITMORA_UPDATE_GOLDENS=1, e.g.
//   RITMORA_UPDATE_GOLDENS=1 ./build/dev/tests/runtime_tests --gtest_filter='Golden*'
// then look at the pictures before committing them. On a mismatch the test writes what it drew
// to golden-actual/<name>.png beside the test program (build/<preset>/tests/) and says how many
// pixels differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "runtime/render/canvas.h"
#include "runtime/render/text.h"
#include "tests/support/golden.h"

namespace render_testing {

using namespace rt;

// One font load for the whole test program.
inline TextEngine& fonts() {
  static TextEngine engine;
  return engine;
}

using testing_support::expect_golden;

inline Color px(const Framebuffer& fb, int x, int y) {
  const uint8_t* p = fb.pixel(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Sum of a channel over the frame, in units of full pixels (coverage of white on black).
inline double covered_area(const Framebuffer& fb) {
  double sum = 0;
  for (std::size_t i = 0; i < fb.rgba.size(); i += 4) sum += fb.rgba[i] / 255.0;
  return sum;
}

// The box of pixels whose red channel differs from the background's.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0; }
};
inline Ink ink(const Framebuffer& fb, Color bg, PixelRect within) {
  Ink k;
  for (int y = int(within.y); y < int(within.y + within.h); ++y) {
    for (int x = int(within.x); x < int(within.x + within.w); ++x) {
      const uint8_t* p = fb.pixel(x, y);
      if (p[0] != bg.r || p[1] != bg.g || p[2] != bg.b) {
        k.x0 = std::min(k.x0, x);
        k.x1 = std::max(k.x1, x);
        k.y0 = std::min(k.y0, y);
        k.y1 = std::max(k.y1, y);
      }
    }
  }
  return k;
}

inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kWhite{255, 255, 255, 255};

}  // namespace render_testing
