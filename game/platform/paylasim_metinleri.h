// The texts handed to the phone's share sheet. They are Turkish in both language scenes; the
// store page address at the end is a build setting.
#pragma once

#include <string>
#include <string_view>

#include "build_config.h"

namespace ritmora::paylasim {

inline constexpr std::string_view kKonu = "Ritmora";
inline constexpr std::string_view kResimDosyasi = "shared img.png";

// The message that goes with the screenshot.
inline std::string resim_mesaji() {
  return std::string("Ritmora harika gidiyor :D \n Hemen sen de oyuna katıl !\n  ") + config::store_page_url;
}

// The plain-text recommendation.
inline constexpr std::string_view kMetinBasligi = "Oyunu Paylas";
inline constexpr std::string_view kMetinKonusu = "Türkçe Rap'in senin Yardımına İhtiyacı Var!";
inline std::string oneri_metni() {
  return std::string("Kendi rapçini oluşturup oyuna dahil olmalısın. Oyunu burdan indirebilirsin.. \nCheers\n\n") +
         config::store_page_url;
}

}  // namespace ritmora::paylasim
