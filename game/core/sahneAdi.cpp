#include "game/core/sahneAdi.h"

#include "runtime/render/text.h"
#include "runtime/scene/components.h"

namespace ritmora {

namespace {
bool bos_karakter(char32_t c) {
  switch (c) {
    case U' ': case U'\u00A0': case U'\u00AD': case U'\u034F': case U'\u115F': case U'\u1160':
    case U'\u1680': case U'\u180E': case U'\u2028': case U'\u2029': case U'\u202F': case U'\u205F':
    case U'\u2800': case U'\u3000': case U'\u3164': case U'\uFEFF': case U'\uFFA0':
      return true;
    default:
      break;
  }
  if (c >= U'\u2000' && c <= U'\u200F') return true;  // the spaces of every width, zero-width marks
  if (c >= U'\u2060' && c <= U'\u2064') return true;  // word joiner and invisible operators
  if (c >= U'\uFE00' && c <= U'\uFE0F') return true;  // variation selectors
  return rt::is_control_code_point(c) || rt::is_direction_control(c);
}
}  // namespace

bool gorunur_harf_var(std::string_view utf8) {
  for (char32_t c : rt::decode_utf8(utf8)) {
    if (!bos_karakter(c)) return true;
  }
  return false;
}

}  // namespace ritmora
