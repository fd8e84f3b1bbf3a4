// The checksum stored beside each row of the save, so damage SQLite cannot see (a bit flipped
// inside a value or a key's name) is found at load.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt::row_sum {

inline constexpr int kKindInt = 0;
inline constexpr int kKindText = 1;

// Over the key, the kind and the value, eight bytes at a time (a long text costs one multiply per
// word, not per byte).
int64_t of(std::string_view key, int kind, int32_t int_value, std::string_view text);
// The byte-at-a-time FNV-1a that saves made before `of` carry; read, never written.
int64_t older(std::string_view key, int kind, int32_t int_value, std::string_view text);
// The sum of a row that carries the sequence of the commit that wrote it: the sequence joins it.
int64_t with_seq(int64_t sum, int64_t seq);
// Whether a stored sum is the row's, by either.
inline bool matches(int64_t stored, std::string_view key, int kind, int32_t int_value, std::string_view text) {
  return of(key, kind, int_value, text) == stored || older(key, kind, int_value, text) == stored;
}

}  // namespace rt::row_sum
