// The online rap battle's numbers: search time, rounds, the player's pick time, the points of a
// punch, the prize by outcome and fame band, and the MC packs' prices.
#pragma once

#include <array>
#include <cstdint>

namespace ritmora::tablo {

// The pretended search for an opponent lasts this many whole seconds.
inline constexpr int32_t kAramaEnAz = 4;
inline constexpr int32_t kAramaEnCok = 11;
// The opponent is "Player" and a number in this range.
inline constexpr int32_t kRakipNoEnAz = 1000;
inline constexpr int32_t kRakipNoEnCok = 1998;
inline constexpr int kRakipResimSayisi = 21;

inline constexpr int32_t kRauntSayisi = 3;
inline constexpr float kSecimSuresi = 10.0f;  // seconds the player has to pick a line
inline constexpr int kSozSecenegi = 4;

// Points of one punch, before the player's pack bonus.
inline constexpr int32_t kPunchEnAz = 10;
inline constexpr int32_t kPunchEnCok = 29;
// The round's rhythm, in seconds after the player's pick: the player's points stay up, then the
// opponent answers some whole seconds later, and its points stay up before the next round.
inline constexpr float kAraKisimSuresi = 3.0f;
inline constexpr int32_t kRakipCevapEnAz = 6;
inline constexpr int32_t kRakipCevapEnCok = 8;
inline constexpr float kRakipPuanSuresi = 4.0f;

// The prize: a draw from the range of the outcome in the player's fame band.
struct OdulBandi {
  int32_t sohretEnCok;  // the band holds fame up to this value
  int32_t galibiyetEnAz, galibiyetEnCok;
  int32_t yenilgiEnAz, yenilgiEnCok;  // a tie counts as a loss
};
inline constexpr std::array<OdulBandi, 3> kOdulBantlari{{
    {100, 750, 999, 500, 749},
    {500, 1500, 2499, 750, 999},
    {INT32_MAX, 2500, 3999, 1250, 1499},
}};

// The band of a fame value: the first whose upper bound holds it.
constexpr const OdulBandi& odul_bandi(int32_t sohret) {
  for (const OdulBandi& b : kOdulBantlari) {
    if (sohret <= b.sohretEnCok) return b;
  }
  return kOdulBantlari.back();
}

// MC packs: each costs this much money or this many diamonds; owning any adds the bonus.
inline constexpr int kPaketSayisi = 3;
inline constexpr int32_t kPaketPara = 5000000;
inline constexpr int32_t kPaketElmas = 99;
inline constexpr int32_t kPaketBonusu = 20;

}  // namespace ritmora::tablo
