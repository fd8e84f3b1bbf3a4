#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "runtime/math/wrap.h"

namespace {

struct BinaryCase {
  int32_t a, b, expected;
};

// A result outside the range is moved back by 2^32: INT32_MAX + INT32_MAX is 4294967294, and
// taking away 4294967296 leaves -2.
TEST(Wrap, AddAndSub) {
  const BinaryCase add[] = {
      {1, 2, 3},
      {INT32_MAX, 1, INT32_MIN},
      {INT32_MIN, -1, INT32_MAX},
      {INT32_MAX, INT32_MAX, -2},
      {INT32_MIN, INT32_MIN, 0},
      {-5, 3, -2},
  };
  for (const auto& c : add) EXPECT_EQ(rt::wrap_add(c.a, c.b), c.expected) << c.a << " + " << c.b;
  const BinaryCase sub[] = {
      {3, 5, -2},
      {INT32_MIN, 1, INT32_MAX},
      {INT32_MAX, -1, INT32_MIN},
      {0, INT32_MIN, INT32_MIN},
      {-1, INT32_MAX, INT32_MIN},
  };
  for (const auto& c : sub) EXPECT_EQ(rt::wrap_sub(c.a, c.b), c.expected) << c.a << " - " << c.b;
  // The positive counterpart, 2147483648, does not fit, so the negation wraps back to where it
  // began.
  EXPECT_EQ(rt::wrap_neg(INT32_MIN), INT32_MIN);
  EXPECT_EQ(rt::wrap_neg(INT32_MAX), -INT32_MAX);
}

TEST(Wrap, Mul) {
  // 65536 * 65536 is exactly 2^32 and leaves 0. 46341 is the smallest positive number whose square
  // passes INT32_MAX.
  const BinaryCase mul[] = {
      {6, -7, -42},
      {65536, 65536, 0},
      {INT32_MAX, 2, -2},
      {INT32_MIN, -1, INT32_MIN},
      {46341, 46341, -2147479015},  // 2147488281 wraps
      {-1, INT32_MAX, -INT32_MAX},
  };
  for (const auto& c : mul) EXPECT_EQ(rt::wrap_mul(c.a, c.b), c.expected) << c.a << " * " << c.b;
}

TEST(Wrap, DivAndRemTruncateTowardZero) {
  const BinaryCase div[] = {
      {7, 2, 3},
      {-7, 2, -3},
      {7, -2, -3},
      {-7, -2, 3},
      {INT32_MIN, -1, INT32_MIN},
      {INT32_MAX, -1, -INT32_MAX},
      {INT32_MIN, 1, INT32_MIN},
      {5, 0, 0},
      {-1, 2, 0},
      {INT32_MIN, 2, -1073741824},
  };
  for (const auto& c : div) EXPECT_EQ(rt::wrap_div(c.a, c.b), c.expected) << c.a << " / " << c.b;
  const BinaryCase rem[] = {
      {7, 2, 1}, {-7, 2, -1}, {7, -2, 1}, {-7, -2, -1}, {INT32_MIN, -1, 0}, {5, 0, 0}, {INT32_MIN, 3, -2},
  };
  for (const auto& c : rem) EXPECT_EQ(rt::wrap_rem(c.a, c.b), c.expected) << c.a << " % " << c.b;
  // The pair stays consistent: a == (a / b) * b + a % b, wrapping included.
  const int32_t values[] = {INT32_MIN, -7, -1, 0, 1, 7, INT32_MAX};
  for (int32_t a : values) {
    for (int32_t b : values) {
      if (b == 0) continue;
      EXPECT_EQ(rt::wrap_add(rt::wrap_mul(rt::wrap_div(a, b), b), rt::wrap_rem(a, b)), a) << a << ", " << b;
    }
  }
}

struct RoundCase {
  double in;
  int32_t expected;
};

TEST(Wrap, RoundHalfEven) {
  const RoundCase cases[] = {
      {10.5, 10},
      {11.5, 12},
      {-0.5, 0},
      {-1.5, -2},
      {2.4999, 2},
      {2.5001, 3},
      {0.5, 0},
      {1.5, 2},
      {-2.5, -2},
      {-2.6, -3},
      {3.0, 3},
      {0.0, 0},
      {2147483647.4, INT32_MAX},
      {2147483647.5, INT32_MAX},
      {1e12, INT32_MAX},
      {-1e12, INT32_MIN},
      {-2147483648.0, INT32_MIN},
      {std::numeric_limits<double>::infinity(), INT32_MAX},
      {-std::numeric_limits<double>::infinity(), INT32_MIN},
      {std::nan(""), INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::round_half_even(c.in), c.expected) << c.in;
}

TEST(Wrap, TruncateToInt) {
  const RoundCase cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {0.99, 0},
      {-0.99, 0},
      {10.5, 10},
      {-10.5, -10},
      {2147483647.9, INT32_MAX},
      {2147483648.0, INT32_MAX},
      {-2147483648.9, INT32_MIN},
      {-3e9, INT32_MIN},
      {1e300, INT32_MAX},
      {std::nan(""), INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::truncate_to_int(c.in), c.expected) << c.in;
}

TEST(Saturate, StopsAtTheBoundsInsteadOfWrapping) {
  const BinaryCase add[] = {
      {1, 2, 3},
      {INT32_MAX, 1, INT32_MAX},
      {INT32_MIN, -1, INT32_MIN},
      {INT32_MAX, INT32_MAX, INT32_MAX},
      {INT32_MIN, INT32_MIN, INT32_MIN},
      {2137483647, 20000000, INT32_MAX},
      {INT32_MAX, INT32_MIN, -1},
      {-5, 3, -2},
  };
  for (const auto& c : add) EXPECT_EQ(rt::sat_add(c.a, c.b), c.expected) << c.a << " + " << c.b;
  const BinaryCase sub[] = {
      {3, 5, -2},
      {INT32_MIN, 1, INT32_MIN},
      {INT32_MAX, -1, INT32_MAX},
      {0, INT32_MIN, INT32_MAX},
      {-1, INT32_MIN, INT32_MAX},
  };
  for (const auto& c : sub) EXPECT_EQ(rt::sat_sub(c.a, c.b), c.expected) << c.a << " - " << c.b;
  const BinaryCase mul[] = {
      {6, 7, 42},
      {46341, 46341, INT32_MAX},
      {-46341, 46341, INT32_MIN},
      {INT32_MIN, -1, INT32_MAX},
      {INT32_MAX, 4, INT32_MAX},
      {INT32_MIN, 0, 0},
      {-3, 5, -15},
  };
  for (const auto& c : mul) EXPECT_EQ(rt::sat_mul(c.a, c.b), c.expected) << c.a << " * " << c.b;
  static_assert(rt::sat_add(INT32_MAX, 1) == INT32_MAX);
}

}  // namespace
