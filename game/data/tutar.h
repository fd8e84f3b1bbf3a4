// Amounts as the player reads them: the thousands marked as the language writes them,
// "750.000" in Turkish and "750,000" in English.
#pragma once

#include <cstdint>
#include <string>

namespace ritmora {

std::string tutar(int32_t v, int32_t dil);

}  // namespace ritmora
