// The texts handed to the phone's share sheet, in the player's language ("dil" 1 Turkish, any
// other value English); the store page address at the end is a build setting.
#pragma once

#include <string>
#include <string_view>

#include "build_config.h"
#include "game/data/metin.h"

namespace ritmora::paylasim {

inline constexpr std::string_view kKonu = "Ritmora";
inline constexpr std::string_view kResimDosyasi = "shared img.png";

// The message that goes with the screenshot.
inline std::string resim_mesaji(int32_t dil) {
  return std::string(TextPair{"Ritmora harika gidiyor :D \n Hemen sen de oyuna katıl !\n  ",
                              "Ritmora is going great :D \n Come and play it too!\n  "}(dil)) +
         config::store_page_url;
}

// The plain-text recommendation.
inline constexpr TextPair kMetinBasligi{"Oyunu Paylaş", "Share the Game"};
inline constexpr TextPair kMetinKonusu{"Türkçe Rap'in senin Yardımına İhtiyacı Var!", "Turkish Rap Needs Your Help!"};
inline std::string oneri_metni(int32_t dil) {
  return std::string(
             TextPair{"Kendi rapçini oluşturup oyuna dahil olmalısın. Oyunu burdan indirebilirsin.. \nCheers\n\n",
                      "Create your own rapper and join the game. You can download it here: \nCheers\n\n"}(dil)) +
         config::store_page_url;
}

}  // namespace ritmora::paylasim
