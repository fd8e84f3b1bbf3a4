#include "runtime/services/random.h"

#include <string>

namespace rt {

namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string describe(std::string_view what) { return what.empty() ? std::string() : " (" + std::string(what) + ")"; }
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) { reseed(seed); }

void SeededRandom::reseed(uint64_t seed) {
  uint64_t x = seed;
  state_ = splitmix64(x);
  // The increment must be odd for the state to run through its full 2^64 period.
  inc_ = splitmix64(x) | 1u;
}

uint32_t SeededRandom::next_u32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ull + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // With rot 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t SeededRandom::uniform_int(int32_t lo, int32_t hi, std::string_view) {
  if (hi < lo) std::swap(lo, hi);
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;  // 1 .. 2^32
  if (span > 0xFFFFFFFFull) return static_cast<int32_t>(next_u32());
  // Rejection sampling: draws below `limit` map evenly onto the span.
  uint64_t limit = (0x100000000ull / span) * span;
  uint64_t r;
  // For 1..6 the span is 6 and limit is 4294967292, so the top four draws are repeated; r = 8
  // gives 1 + 2 = 3.
  do {
    r = next_u32();
  } while (r >= limit);
  return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}

float SeededRandom::uniform_float(float lo, float hi, std::string_view) {
  // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1 and hi can be
  // returned.
  constexpr uint32_t max24 = (1u << 24) - 1;
  float unit = static_cast<float>(next_u32() >> 8) / static_cast<float>(max24);  // [0, 1] inclusive
  float v = lo + (hi - lo) * unit;
  // Guard the bounds against rounding in the last step.
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return v;
}

int32_t ScriptedRandom::uniform_int(int32_t lo, int32_t hi, std::string_view what) {
  if (ints_.empty()) return seeded_.uniform_int(lo, hi, what);
  int32_t v = ints_.front();
  if (v < lo || v > hi) {
    throw ScriptedValueError("queued int " + std::to_string(v) + " is outside the draw " + std::to_string(lo) + ".." +
                             std::to_string(hi) + describe(what));
  }
  ints_.pop_front();
  return v;
}

float ScriptedRandom::uniform_float(float lo, float hi, std::string_view what) {
  if (floats_.empty()) return seeded_.uniform_float(lo, hi, what);
  float v = floats_.front();
  if (v < lo || v > hi) {
    throw ScriptedValueError("queued float " + std::to_string(v) + " is outside the draw " + std::to_string(lo) + ".." +
                             std::to_string(hi) + describe(what));
  }
  floats_.pop_front();
  return v;
}

}  // namespace rt
