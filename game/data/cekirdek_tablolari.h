// The fixed tables of the career core: birthdays, chart rank, offer warnings, reward kinds,
// sponsors, buildings and the portrait buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ritmora::tablo {

// Character creation: age bounds and the portraits.
inline constexpr int32_t kEnKucukYas = 15;
inline constexpr int32_t kEnBuyukYas = 25;
inline constexpr int kPortreSayisi = 21;
inline constexpr int kIlkKadinPortre = 12;  // portraits 1..11 are men, 12..21 women

// Birthdays: at week `hafta`, when `haftasayi` birthdays were counted, one more year.
struct DogumGunu {
  int32_t hafta;
  int32_t haftasayi;
  int32_t yeniHaftasayi;
};
inline constexpr std::array<DogumGunu, 5> kDogumGunleri{{
    {52, 0, 1},
    {104, 1, 2},
    {156, 2, 3},
    {208, 3, 4},
    {260, 4, 5},
}};

// Chart rank from fame. The top three bands are fixed ranks; between 31 and 14999 the rank
// falls by one per 35 fame; at 30 or less the rank stays as it was.
struct SiralamaBandi {
  int32_t enAz;
  int32_t enCok;
  int32_t siralama;
};
inline constexpr std::array<SiralamaBandi, 3> kSabitSiralama{{
    {15000, 19999, 5},
    {20000, 24999, 3},
    {25000, INT32_MAX, 1},
}};
inline constexpr int32_t kSiralamaTaban = 384;  // the rank of an unknown
inline constexpr int32_t kSiralamaAdim = 35;    // fame per rank
inline constexpr int32_t kSiralamaEsik = 31;    // fame from which the formula applies
inline constexpr int32_t kSiralamaFormulSonu = 14999;

// Weekly income: fame / 3 + group × 1500 + sponsor income / 2 + 350.
inline constexpr int32_t kGelirSohretBolen = 3;
inline constexpr int32_t kGrupGeliri = 1500;
inline constexpr int32_t kSponsorBolen = 2;
inline constexpr int32_t kTabanGelir = 350;

// Passive income is per minute, paid a sixtieth each period.
inline constexpr int32_t kPasifBolen = 60;
inline constexpr const char* kDakika = "/dk";
inline constexpr const char* kDakikaEn = "/min";

// Offer warnings: the first weeks of the fan screen's offer windows.
inline constexpr std::array<int32_t, 7> kUyariHaftalari{5, 10, 15, 20, 30, 40, 70};

// Reward kinds of the next rewarded video, by the button's number 1..7.
inline constexpr std::array<std::string_view, 7> kOdulTurleri{"piano1", "piano2", "dj1",  "dj2",
                                                              "borc",   "free",   "hafta"};
inline constexpr int32_t kHaftaVideoCarpani = 4;  // a "hafta" video quadruples the week's pay

// Money rewards.
inline constexpr int32_t kParaVer = 2500;
inline constexpr int32_t kOdulButonHakki = 2;  // uses of the reward button per screen life
inline constexpr int32_t kPaylasimBonusu = 2500;
inline constexpr int32_t kLinkBonusu = 5000;
inline constexpr int32_t kMasaustuLinkBonusu = 2500;

// Sponsors 1..6.
struct Sponsor {
  int32_t sohret;  // fame needed
  int32_t para;    // paid at once
  int32_t gelir;   // the new sponsor income
};
inline constexpr std::array<Sponsor, 6> kSponsorlar{{
    {100, 2500, 100},
    {250, 4000, 250},
    {1000, 7500, 350},
    {3000, 10000, 500},
    {5000, 20000, 750},
    {10000, 50000, 1000},
}};

// Buildings 1 and 2.
struct Bina {
  int32_t fiyat;
  int32_t pasifgelir;  // added per minute
  int32_t sohret;      // added fame
  int butonEleman;     // `insaat` element of the buy button
  int santiyeEleman;   // construction site, hidden once built
  int binaEleman;      // the finished building, shown once built
};
inline constexpr std::array<Bina, 2> kBinalar{{
    {750000, 5000, 0, 4, 0, 1},
    {1500000, 10000, 2500, 5, 2, 3},
}};

// The portrait each of the buttons k1..k9 stores.
inline constexpr std::array<int32_t, 9> kPortreDugmeleri{1, 2, 12, 10, 11, 4, 9, 7, 8};

}  // namespace ritmora::tablo
