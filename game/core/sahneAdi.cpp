#include "game/core/sahneAdi.h"

#include "runtime/render/text.h"
#include "runtime/scene/components.h"

namespace ritmora {

namespace {
// Code points, not text: blanks and marks that draw nothing (written as numbers, since no font
// needs to hold them).
bool bos_karakter(char32_t c) {
  switch (c) {
    case 0x0020:
    case 0x00A0:
    case 0x00AD:
    case 0x034F:
    case 0x115F:
    case 0x1160:
    case 0x1680:
    case 0x180E:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x2800:
    case 0x3000:
    case 0x3164:
    case 0xFEFF:
    case 0xFFA0: return true;
    default: break;
  }
  if (c >= 0x2000 && c <= 0x200F) return true;  // the spaces of every width, zero-width marks
  if (c >= 0x2060 && c <= 0x2064) return true;  // word joiner and invisible operators
  if (c >= 0xFE00 && c <= 0xFE0F) return true;  // variation selectors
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
