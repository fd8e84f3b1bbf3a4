// Texts the character controller writes, by the stored language.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kYas{"Yaş: ", "Age: "};
inline constexpr TextPair kErkek{"ERKEK", "Man"};
inline constexpr TextPair kKadin{"KADIN", "Woman"};

}  // namespace ritmora::metin
