// The shop's catalogue: 22 possessions in four groups. The name appended to the possessions
// list is the same in both languages; the caption on the card is the scene's language.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/data/metin.h"
#include "runtime/store/pref_store.h"

namespace ritmora::magaza_tablosu {

// The order matters: kGrupAdlari lists its captions in the same sequence, so araclar is 0 and
// esyalar is 3. A group added or moved here needs the same change there.
enum class Grup : uint8_t { araclar, mulkler, evcil, esyalar };

struct Esya {
  rt::IntKey sahip;         // the owned key, also the buy operation's name
  std::string_view isaret;  // the owned marker object
  Grup grup;
  int32_t fiyat;
  // Independent of the language, so the possessions list does not mix spellings when the player
  // switches. The caption for the card is yazi.
  std::string_view ad;  // appended to "varlıklar"
  int32_t mutluluk;
  int32_t sohret;
  TextPair yazi;
};

namespace k = anahtar;
// The rows stand group by group, 6 vehicles, 5 properties, 5 pets and 6 items, with prices rising
// inside each group. Marker letters and key names differ after the first group: b11 goes with
// g[0], c11 with p[0] and d11 with e[0]. Happiness does not follow the price, as the cow gives 50
// and the dearer monkey 20.
inline constexpr std::array<Esya, 22> kEsyalar = {{
    {k::a[0], "a11", Grup::araclar, 5000, "MOTOR", 5, 0, {"Motosiklet", "Motorbike"}},
    {k::a[1], "a22", Grup::araclar, 50000, "ARABA", 10, 5, {"Araba", "Car"}},
    {k::a[2], "a33", Grup::araclar, 100000, "GEMİ", 20, 10, {"Tekne", "Boat"}},
    {k::a[3], "a44", Grup::araclar, 500000, "ZEPLİN", 30, 25, {"Zeplin", "Airship"}},
    {k::a[4], "a55", Grup::araclar, 2000000, "UÇAK", 50, 50, {"Özel jet", "Private jet"}},
    {k::a[5], "a66", Grup::araclar, 10000000, "UFO", 100, 500, {"UFO", "UFO"}},
    {k::g[0], "b11", Grup::mulkler, 25000, "DAİRE", 15, 0, {"Daire", "Flat"}},
    {k::g[1], "b22", Grup::mulkler, 50000, "GARAJ", 20, 0, {"Garaj", "Garage"}},
    {k::g[2], "b33", Grup::mulkler, 250000, "HAVUZ", 30, 10, {"Havuz", "Pool"}},
    {k::g[3], "b44", Grup::mulkler, 1000000, "VİLLA", 50, 25, {"Villa", "Villa"}},
    {k::g[4], "b55", Grup::mulkler, 10000000, "REZİDANS", 100, 75, {"Rezidans", "Residence"}},
    {k::p[0], "c11", Grup::evcil, 10000, "KEDİ", 3, 0, {"Kedi", "Cat"}},
    {k::p[1], "c22", Grup::evcil, 50000, "KÖPEK", 5, 0, {"Köpek", "Dog"}},
    {k::p[2], "c33", Grup::evcil, 250000, "HAMSTER", 7, 0, {"Hamster", "Hamster"}},
    {k::p[3], "c44", Grup::evcil, 500000, "İNEK", 50, 0, {"İnek", "Cow"}},
    {k::p[4], "c55", Grup::evcil, 1000000, "MAYMUN", 20, 15, {"Maymun", "Monkey"}},
    {k::e[0], "d11", Grup::esyalar, 5000, "DÖVME", 0, 5, {"Dövme", "Tattoo"}},
    {k::e[1], "d22", Grup::esyalar, 25000, "KULAKLIK", 5, 5, {"Kulaklık", "Headphones"}},
    {k::e[2], "d33", Grup::esyalar, 50000, "TELEFON", 10, 10, {"Telefon", "Phone"}},
    {k::e[3], "d44", Grup::esyalar, 100000, "BİLGİSAYAR", 10, 25, {"Bilgisayar", "Computer"}},
    {k::e[4], "d55", Grup::esyalar, 500000, "TAKIM ELBİSE", 20, 50, {"Takım elbise", "Suit"}},
    {k::e[5], "d66", Grup::esyalar, 2500000, "SAAT", 50, 100, {"Saat", "Watch"}},
}};

// The possessions list of what is owned, in the catalogue's order: what a list that was lost
// (a career reset deletes it, the owned keys stay) is written anew from.
inline std::string sahipOlunanlar(const rt::PrefStore& st) {
  std::string list;
  for (const Esya& e : kEsyalar) {
    if (st.has(e.sahip)) list.append("\n").append(e.ad);
  }
  return list;
}
// How many of the catalogue's possessions are in a group.
constexpr std::size_t grup_boyu(Grup g) {
  std::size_t n = 0;
  for (const Esya& e : kEsyalar) n += e.grup == g ? 1 : 0;
  return n;
}
// The owned keys of each group are the catalogue's rows of that group.
static_assert(grup_boyu(Grup::araclar) == k::a.size(), "every vehicle has its owned key a1 .. a6, and no key more");
static_assert(grup_boyu(Grup::mulkler) == k::g.size(), "every property has its owned key g1 .. g5, and no key more");
static_assert(grup_boyu(Grup::evcil) == k::p.size(), "every pet has its owned key p1 .. p5, and no key more");
static_assert(grup_boyu(Grup::esyalar) == k::e.size(), "every item has its owned key e1 .. e6, and no key more");

inline constexpr std::array<TextPair, 4> kGrupAdlari = {{
    {"Araçlar", "Vehicles"},
    {"Mülkler", "Property"},
    {"Evcil", "Pets"},
    {"Eşyalar", "Items"},
}};

inline constexpr TextPair kSatinAl{"Al · ", "Buy · "};
inline constexpr TextPair kSenin{"✓ SENİN", "✓ YOURS"};
inline constexpr TextPair kMutlulukKisa{" mutluluk", " happiness"};
inline constexpr TextPair kSohretKisa{" şöhret", " fame"};
inline constexpr TextPair kMagazaIpucu{
    "Her şey bir kez alınır. Paranın yetmediği ürüne basınca ne kadar gerektiğini görürsün.",
    "Everything can be bought once. Press what you cannot afford yet to see what it needs."};

// The life screen.
inline constexpr TextPair kVarliklarSekme{"Varlıklar", "Belongings"};
inline constexpr TextPair kVarliklarBaslik{"Sahip oldukların", "What you own"};
inline constexpr TextPair kVarlikYok{"Henüz bir şeyin yok. Mağazaya bir göz at!",
                                     "You own nothing yet. Have a look at the shop!"};
inline constexpr TextPair kMagazayaGit{"Mağazaya git", "Go to the shop"};
inline constexpr TextPair kKumarBaslik{"Kumarhane", "Gambling hall"};
inline constexpr TextPair kKumarMetni{
    "Çarkıfelek seni bekliyor. Her giriş 1 enerji harcar; enerji bir daha dolmaz.",
    "The prize wheel awaits. Each visit costs 1 energy, and energy never comes back."};
inline constexpr TextPair kKumarGir{"İçeri gir (1 enerji)", "Go in (1 energy)"};
inline constexpr TextPair kEnerji{"Enerji: ", "Energy: "};
inline constexpr TextPair kKapat{"Kapat", "Close"};

}  // namespace ritmora::magaza_tablosu
