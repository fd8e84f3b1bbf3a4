// The bet steps that the horse race and the prize wheel share, and the arrows that move along
// them, wrapping around at both ends.
#pragma once

#include <array>
#include <cstdint>

namespace ritmora::tablo {

inline constexpr std::array<int32_t, 11> kBahisAdimlari{500,    1000,   2500,    5000,    15000,   50000,
                                                        100000, 250000, 1000000, 5000000, 10000000};

// The step after `bahis`; after the last comes the first. A bet off the list goes to the next
// step above it (or wraps to the first), so a damaged value always lands back on the list.
int32_t bahisSonraki(int32_t bahis);
// The step before `bahis`; before the first comes the last.
int32_t bahisOnceki(int32_t bahis);

}  // namespace ritmora::tablo
