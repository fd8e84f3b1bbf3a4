// Whether a typed name or title shows anything: at least one character that is neither a space
// nor a blank of any width (no-break and wide spaces, zero-width joiners, fillers).
#pragma once

#include <string_view>

namespace ritmora {

bool gorunur_harf_var(std::string_view utf8);

}  // namespace ritmora
