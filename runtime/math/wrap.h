// 32-bit amounts with two's-complement wrapping, as on the platform the game's rules were
// written for, and saturating forms that stop at the bounds. Signed overflow is undefined in
// C++, so every sum and product of game amounts goes through these helpers.
#pragma once

#include <cmath>
#include <cstdint>

namespace rt {

constexpr int32_t wrap_add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t wrap_sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t wrap_mul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t wrap_neg(int32_t a) { return wrap_sub(0, a); }

// Saturating forms for amounts a career only ever piles up (money, fame, the week): a sum or a
// product beyond the 32-bit range stops at its bound instead of wrapping to the other end.
constexpr int32_t sat_add(int32_t a, int32_t b) {
  const int64_t r = int64_t{a} + int64_t{b};
  return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : static_cast<int32_t>(r);
}

constexpr int32_t sat_sub(int32_t a, int32_t b) {
  const int64_t r = int64_t{a} - int64_t{b};
  return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : static_cast<int32_t>(r);
}

constexpr int32_t sat_mul(int32_t a, int32_t b) {
  const int64_t r = int64_t{a} * int64_t{b};
  return r > INT32_MAX ? INT32_MAX : r < INT32_MIN ? INT32_MIN : static_cast<int32_t>(r);
}

// Division truncating toward zero. INT32_MIN / -1 wraps to INT32_MIN, as the hardware of the
// original platform gives; a zero divisor yields 0 instead of trapping (no rule divides by a
// variable, so this only guards against a corrupt table).
constexpr int32_t wrap_div(int32_t a, int32_t b) {
  if (b == 0) return 0;
  if (b == -1) return wrap_neg(a);
  return a / b;
}

// Remainder with the sign of the dividend, matching wrap_div.
constexpr int32_t wrap_rem(int32_t a, int32_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

// Rounds to the nearest integer, halves to the even neighbour (10.5 -> 10, 11.5 -> 12).
inline int32_t round_half_even(double v) {
  double r = std::nearbyint(v);                 // default rounding mode is to nearest, ties to even
  if (!(r >= -2147483648.0)) return INT32_MIN;  // also catches NaN
  if (r > 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(r);
}

// Float to int the way a cast truncates toward zero, saturating instead of being undefined.
inline int32_t truncate_to_int(double v) {
  if (!(v >= -2147483648.0)) return INT32_MIN;
  if (v >= 2147483648.0) return INT32_MAX;
  return static_cast<int32_t>(v);
}

}  // namespace rt
