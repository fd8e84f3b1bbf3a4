// A text in both languages. Scenes pick by the language they are built for; code that writes a
// label picks by the stored "dil" (1 Turkish, any other value English).
#pragma once

#include <cstdint>
#include <string_view>

namespace ritmora {

struct TextPair {
  std::string_view tr;
  std::string_view en;
  constexpr std::string_view operator()(int32_t dil) const { return dil == 1 ? tr : en; }
};

}  // namespace ritmora
