// Our own random numbers: a seed replays exactly, ranges are inclusive, scripted queues.
#include <gtest/gtest.h>

#include <set>

#include "runtime/services/random.h"

namespace {

TEST(Random, ASeedReplaysTheSameDraws) {
  rt::SeededRandom a(2026), b(2026), c(2027);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int32_t x = a.uniform_int(1, 11);
    EXPECT_EQ(x, b.uniform_int(1, 11));
    differs |= x != c.uniform_int(1, 11);
    EXPECT_EQ(a.uniform_float(0.7f, 1.2f), b.uniform_float(0.7f, 1.2f));
  }
  EXPECT_TRUE(differs);
}

TEST(Random, TheSequenceOfASeedIsPinned) {
  // Saved games replay from seeds: a change of generator or mapping must be deliberate.
  rt::SeededRandom r(1);
  std::vector<int32_t> first;
  for (int i = 0; i < 8; ++i) first.push_back(r.uniform_int(1, 9));
  rt::SeededRandom again(1);
  for (int32_t v : first) EXPECT_EQ(v, again.uniform_int(1, 9));
  // Pinned values of our PCG32 + rejection mapping for seed 1.
  EXPECT_EQ(first, (std::vector<int32_t>{2, 8, 4, 3, 2, 4, 8, 6}));
}

TEST(Random, IntegerBoundsAreBothReachableAndNeverExceeded) {
  rt::SeededRandom r(9);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    int32_t v = r.uniform_int(20, 29);
    ASSERT_GE(v, 20);
    ASSERT_LE(v, 29);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(r.uniform_int(5, 5), 5);
  int32_t wide = r.uniform_int(INT32_MIN, INT32_MAX);  // the whole range must not overflow
  (void)wide;
  EXPECT_EQ(r.uniform_int(7, 3) >= 3, true);  // reversed bounds are swapped, not undefined
}

TEST(Random, FloatBoundsAreInclusive) {
  rt::SeededRandom r(3);
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    float v = r.uniform_float(-2.15f, 2.15f);
    ASSERT_GE(v, -2.15f);
    ASSERT_LE(v, 2.15f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -2.1f);
  EXPECT_GT(hi, 2.1f);
  EXPECT_EQ(r.uniform_float(3.4f, 3.4f), 3.4f);
}

TEST(Random, ScriptedValuesServeFirstThenTheSeed) {
  rt::ScriptedRandom r(5);
  rt::SeededRandom plain(5);
  r.queue_int(3);
  r.queue_int(11);
  r.queue_float(1.15f);
  EXPECT_EQ(r.uniform_float(0.7f, 1.2f), 1.15f);
  EXPECT_EQ(r.uniform_int(1, 11), 3);
  EXPECT_EQ(r.uniform_int(1, 11), 11);
  EXPECT_EQ(r.uniform_int(1, 11), plain.uniform_int(1, 11));
}

TEST(Random, AScriptedValueOutsideItsDrawIsAnError) {
  rt::ScriptedRandom r;
  r.queue_int(12);
  try {
    r.uniform_int(1, 11, "dj track");
    FAIL() << "accepted a value outside the draw";
  } catch (const rt::ScriptedValueError& e) {
    EXPECT_NE(std::string(e.what()).find("1..11"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("dj track"), std::string::npos);
  }
  EXPECT_EQ(r.queued_ints(), 1u);  // not consumed
}

}  // namespace
