// The concert tables: the fame bands, the figures the concert panel shows, what the two paid
// performances pay, and the timings of the street traffic, the DJ set and the piano.
#pragma once

#include <array>
#include <cstdint>

namespace ritmora::tablo {

// Fame band 1 is fame 100 or less (negative included), band 2 is 101 to 500, band 3 is 501 up.
inline constexpr int32_t kBant1Ust = 100;
inline constexpr int32_t kBant2Ust = 500;
// The venue picture splits band 3 once more.
inline constexpr int32_t kYer3Ust = 1000;

constexpr int sohretBandi(int32_t sohret) { return sohret <= kBant1Ust ? 1 : sohret <= kBant2Ust ? 2 : 3; }
// 1 .. 4: the venue that matches the fame.
constexpr int mekan(int32_t sohret) { return sohret <= kYer3Ust ? sohretBandi(sohret) : 4; }

// The concert panel's upper and lower figure by band (plain decimal text).
struct KonserEtiketi {
  int32_t max;
  int32_t min;
};
inline constexpr std::array<KonserEtiketi, 3> kKonserEtiketleri{{{1500, 250}, {2500, 500}, {5000, 1000}}};

// What a concert pays by band, bounds inclusive.
struct Aralik {
  int32_t enAz, enCok;
};
struct KonserKazanci {
  Aralik kazanilan;   // a won concert
  Aralik kaybedilen;  // a lost one
};
inline constexpr std::array<KonserKazanci, 3> kKonserKazanclari{{
    {{750, 999}, {250, 399}},
    {{1500, 2499}, {600, 949}},
    {{2500, 3499}, {700, 999}},
}};
inline constexpr int32_t kVideoKatsayisi = 3;  // the tripling video

// Street traffic.
inline constexpr float kTrafikAraligi = 4.0f;  // seconds between two pairs of vehicles
inline constexpr float kAracOmru = 6.5f;       // seconds a vehicle lives
inline constexpr float kKamyonYonu[3] = {0.72f, -0.4f, 0.0f};
inline constexpr float kArabaYonu[3] = {-0.493f, 0.276f, 0.0f};

// The DJ set.
inline constexpr float kDjSuresi = 20.0f;
inline constexpr float kPadAraligi = 0.5f;        // below fame 100
inline constexpr float kHizliPadAraligi = 0.37f;  // from fame 100
inline constexpr int32_t kHizliPadSohreti = 100;
inline constexpr float kYanmaSuresi = 1.5f;
inline constexpr int kPadSayisi = 9;
inline constexpr int kDjParcaSayisi = 11;
// "magazinac" opens the gossip in these weeks (Turkish only).
inline constexpr std::array<int32_t, 7> kDjMagazinHaftalari{2, 4, 7, 10, 13, 15, 20};

// The piano.
inline constexpr float kPianoSuresi = 20.0f;
inline constexpr float kIlkNotaZamani = 1.5f;      // program time of the first note due
inline constexpr float kIlkNotaAraligi = 0.75f;    // the gap the scene gives before the first game
inline constexpr float kYavasNotaAraligi = 0.75f;  // while more than 10 seconds are left
inline constexpr float kHizliNotaAraligi = 0.56f;  // in the last 10 seconds
inline constexpr float kHizlanmaAni = 10.0f;
inline constexpr float kNotaXEnAz = -2.15f, kNotaXEnCok = 2.15f;
inline constexpr float kNotaYEnAz = 3.4f, kNotaYEnCok = 4.2f;

}  // namespace ritmora::tablo
