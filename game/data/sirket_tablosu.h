// The management company: nine staff members, two accounts, follower and fan-page packages, and
// five studio items bought level by level. Who they are is this game's own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/metin.h"

namespace ritmora::sirket_tablosu {

// Staff, accounts and studio levels raise nothing but the company's standing ("itibar"), which
// the career tab shows: a point per studio level above the first, and the points below per hire.
struct Calisan {
  int32_t fiyat;
  std::string_view isim;
  TextPair gorev;
  int32_t itibar;
};
// Rows 1..9 of the staff table.
inline constexpr std::array<Calisan, 9> kCalisanlar = {{
    {5000, "Okan Ekinci", {"Stajyer menajer", "Junior manager"}, 1},
    {50000, "Derya Sönmez", {"Menajer", "Manager"}, 2},
    {500000, "Haluk Ertan", {"Yıldız menajer", "Star manager"}, 3},
    {10000, "Ceren Yıldırım", {"Ses teknisyeni", "Sound technician"}, 1},
    {100000, "Barış Tan", {"Prodüktör", "Producer"}, 2},
    {1000000, "Levent Aras", {"Baş prodüktör", "Chief producer"}, 3},
    {15000, "Gizem Kor", {"Medya uzmanı", "Social media expert"}, 1},
    {150000, "Tuna Esen", {"Halkla ilişkiler", "Publicist"}, 2},
    {1500000, "Selim Ozan", {"Turne yöneticisi", "Tour manager"}, 3},
}};

// Rows 1..7 of the social-media table: two accounts, then followers and fan pages.
enum class SosyalEtki : uint8_t { hesap1, hesap2, takipci, fanSayfasi };
struct Sosyal {
  int32_t fiyat;
  SosyalEtki etki;
  int32_t miktar;  // followers or fan pages added
  TextPair yazi;
  int32_t itibar = 0;  // the accounts' standing
};
inline constexpr std::array<Sosyal, 7> kSosyal = {{
    {50000, SosyalEtki::hesap1, 0, {"Resmî video kanalı", "Official video channel"}, 2},
    {250000, SosyalEtki::hesap2, 0, {"Haftalık podcast", "Weekly podcast"}, 3},
    {10000, SosyalEtki::takipci, 10000, {"+10.000 takipçi", "+10,000 followers"}},
    {100000, SosyalEtki::takipci, 100000, {"+100.000 takipçi", "+100,000 followers"}},
    {1000000, SosyalEtki::takipci, 1000000, {"+1.000.000 takipçi", "+1,000,000 followers"}},
    {30000, SosyalEtki::fanSayfasi, 1, {"+1 hayran sayfası", "+1 fan page"}},
    {50000, SosyalEtki::fanSayfasi, 2, {"+2 hayran sayfası", "+2 fan pages"}},
}};

struct StudyoEsyasi {
  int32_t fiyat;  // every level costs the same
  TextPair yazi;
};
inline constexpr std::array<StudyoEsyasi, 5> kStudyo = {{
    {1000, {"Mikrofon", "Microphone"}},
    {5000, {"Ses kartı", "Audio interface"}},
    {10000, {"Stüdyo monitörü", "Studio monitors"}},
    {20000, {"Mikser", "Mixing desk"}},
    {50000, {"Ses yalıtımı", "Soundproofing"}},
}};

inline constexpr TextPair kSirketSekme{"Şirket", "Company"};
inline constexpr TextPair kEkipSekme{"Ekip", "Team"};
inline constexpr TextPair kSosyalSekme{"Sosyal", "Social"};
inline constexpr TextPair kStudyoSekme{"Stüdyo", "Studio"};
// A purchase's button names what it brings, then its price: "+2 itibar · 50.000".
inline constexpr TextPair kItibarArtisi{" itibar · ", " standing · "};
inline constexpr TextPair kSirketItibari{"Şirket itibarı: ", "Company standing: "};
// "3/9 ekip · 1/2 hesap · stüdyo seviyesi 8"
inline constexpr TextPair kItibarEkip{" ekip · ", " staff · "};
inline constexpr TextPair kItibarHesap{" hesap · stüdyo seviyesi ", " accounts · studio level "};
inline constexpr TextPair kEkipte{"✓ Ekipte", "✓ Hired"};
inline constexpr TextPair kAcik{"✓ Açık", "✓ Open"};
inline constexpr TextPair kSatinAl{"Al · ", "Buy · "};
inline constexpr TextPair kSeviye{"Seviye", "Level"};
inline constexpr TextPair kTakipci{"Takipçi", "Followers"};
inline constexpr TextPair kSayfa{"Hayran sayfası", "Fan pages"};

}  // namespace ritmora::sirket_tablosu
