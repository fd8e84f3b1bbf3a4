#include "game/data/tutar.h"

namespace ritmora {

std::string tutar(int32_t v, int32_t dil) {
  const char mark = dil == 1 ? '.' : ',';
  const int64_t wide = v;  // the smallest int32 has no positive twin in 32 bits
  std::string digits = std::to_string(wide < 0 ? -wide : wide);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += mark;
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

}  // namespace ritmora
