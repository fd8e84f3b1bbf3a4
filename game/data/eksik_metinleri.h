// Texts of the card a locked purchase opens: what the press needs against what the player has.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kEksikPara{"Para yetmiyor", "Not enough money"};
inline constexpr TextPair kEksikElmas{"Elmas yetmiyor", "Not enough diamonds"};
// "22.500 gerekli, sende 13.150" / "22,500 needed, you have 13,150".
inline constexpr TextPair kGerekli{" gerekli, sende ", " needed, you have "};
inline constexpr TextPair kElmasGerekli{" elmas gerekli, sende ", " diamonds needed, you have "};
inline constexpr TextPair kEksikIpucu{"Haftalar geçtikçe, konserlerle ve videolarla kazanırsın.",
                                      "Weeks, concerts and videos bring money in."};
inline constexpr TextPair kMagazayaGit{"Mağazaya Git", "Go to the Shop"};
inline constexpr TextPair kEksikTamam{"Tamam", "OK"};

}  // namespace ritmora::metin
