#include "runtime/store/row_sum.h"

#include <cstring>

namespace rt::row_sum {

namespace {

constexpr uint64_t kBasis = 1469598103934665603ull;
constexpr uint64_t kPrime = 1099511628211ull;
// An odd 64-bit multiplier with its bits spread; a word's change reaches every bit of the sum.
constexpr uint64_t kWordPrime = 0x9E3779B97F4A7C15ull;

uint64_t load_le(const unsigned char* p, std::size_t n) {
  uint64_t w = 0;
  for (std::size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(p[i]) << (8 * i);
  return w;
}

uint64_t mix_words(uint64_t h, std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  std::size_t n = s.size();
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    h = (h ^ w) * kWordPrime;
    h ^= h >> 29;
    p += 8;
    n -= 8;
  }
  // The tail with its length, so "a" and "a\0" differ.
  h = (h ^ load_le(p, n) ^ (static_cast<uint64_t>(n) << 56)) * kWordPrime;
  return h ^ (h >> 32);
}

}  // namespace

int64_t of(std::string_view key, int kind, int32_t int_value, std::string_view text) {
  uint64_t h = mix_words(kBasis, key);
  h = (h ^ (static_cast<uint64_t>(static_cast<unsigned>(kind)) << 32 | static_cast<uint32_t>(int_value))) * kWordPrime;
  if (kind != kKindInt) h = mix_words(h, text);
  h ^= h >> 31;
  return static_cast<int64_t>(h);
}

int64_t with_seq(int64_t sum, int64_t seq) {
  uint64_t h = (static_cast<uint64_t>(sum) ^ static_cast<uint64_t>(seq)) * kWordPrime;
  h ^= h >> 31;
  return static_cast<int64_t>(h);
}

int64_t older(std::string_view key, int kind, int32_t int_value, std::string_view text) {
  uint64_t h = kBasis;
  auto mix = [&](unsigned char b) {
    h ^= b;
    h *= kPrime;
  };
  for (char c : key) mix(static_cast<unsigned char>(c));
  mix(0xff);
  mix(static_cast<unsigned char>(kind));
  if (kind == kKindInt) {
    uint32_t u = static_cast<uint32_t>(int_value);
    for (int i = 0; i < 4; ++i) mix(static_cast<unsigned char>(u >> (8 * i)));
  } else {
    for (char c : text) mix(static_cast<unsigned char>(c));
  }
  return static_cast<int64_t>(h);
}

}  // namespace rt::row_sum
