// The possessions list as the player reads it: the stored list keeps the Turkish names the shop
// appends; in English each known name reads as the shop's English caption.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/magaza_tablosu.h"

namespace ritmora::sosyal {

inline std::string varliklar_dilde(std::string_view stored, int32_t dil) {
  if (dil == 1) return std::string(stored);
  std::string out;
  std::size_t from = 0;
  while (from <= stored.size()) {
    const std::size_t end = std::min(stored.find('\n', from), stored.size());
    const std::string_view line = stored.substr(from, end - from);
    std::string_view shown = line;
    for (const magaza_tablosu::Esya& e : magaza_tablosu::kEsyalar)
      if (e.ad == line) shown = e.yazi.en;
    out.append(shown);
    if (end == stored.size()) break;
    out.push_back('\n');
    from = end + 1;
  }
  return out;
}

}  // namespace ritmora::sosyal
