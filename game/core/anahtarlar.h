// Every key of the player's store, in one place: name, kind, the default and who writes it, and
// what a career reset does to it. Controllers use these constants, never a spelled-out string,
// so a key is spelled once; `herseyisil` walks the table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/store/pref_store.h"

namespace ritmora::anahtar {

// What a career reset does to a key.
enum class Sifirlama : uint8_t {
  silinir,     // deleted
  sifirlanir,  // written 0
  kalir,       // kept
};

enum class Tur : uint8_t { sayi, metin };

// One row of the key reference.
struct Bilgi {
  std::string_view ad;
  Tur tur;
  bool varsayilanli;       // whether some screen writes a default when the key is missing
  int32_t varsayilan;      // that default, for an int key
  std::string_view yazan;  // who writes the default ("" when none)
  Sifirlama sifirlama;
};

// ---- Start-up and settings ----
inline constexpr rt::IntKey dil{"dil"};
inline constexpr rt::IntKey dilsecim{"dilsecim"};
inline constexpr rt::IntKey sound_on{"sound_on"};
inline constexpr rt::IntKey music_on{"music_on"};
// Whether the full-screen ads between weeks are shown (1, the default) or turned off (0).
inline constexpr rt::IntKey gecisReklami{"gecisReklami"};

// ---- Character and time ----
inline constexpr rt::TextKey isim{"isim"};
inline constexpr rt::IntKey yas{"yas"};
inline constexpr rt::IntKey resim{"resim"};
inline constexpr rt::IntKey karakter1{"karakter1"};
inline constexpr rt::IntKey hafta{"hafta"};
inline constexpr rt::IntKey haftasayi{"haftasayi"};

// ---- Core economy ----
inline constexpr rt::IntKey para{"para"};
inline constexpr rt::IntKey diamond{"diamond"};
inline constexpr rt::IntKey sohret{"söhret"};
inline constexpr rt::IntKey mutluluk{"mutluluk"};
inline constexpr rt::IntKey energy{"energy"};
inline constexpr rt::IntKey pasifgelir{"pasifgelir"};
inline constexpr rt::IntKey haftalikgelir{"haftalikgelir"};
inline constexpr rt::IntKey aylikDin{"aylikDin"};
inline constexpr rt::IntKey siralama{"siralama"};

// ---- Main-screen flags and one-time bonuses ----
inline constexpr rt::IntKey rehber{"rehber"};
inline constexpr rt::IntKey girishikaye{"girishikaye"};
// uyari[0] is "uyari1" ... uyari[6] is "uyari7".
inline constexpr std::array<rt::IntKey, 7> uyari{
    {{"uyari1"}, {"uyari2"}, {"uyari3"}, {"uyari4"}, {"uyari5"}, {"uyari6"}, {"uyari7"}}};
inline constexpr rt::IntKey insta{"insta"};
inline constexpr rt::IntKey insta1{"insta1"};
inline constexpr rt::IntKey youtuber{"youtuber"};
inline constexpr rt::IntKey reklampara2{"reklampara2"};
inline constexpr rt::IntKey sharediss{"sharediss"};
inline constexpr rt::IntKey sharesarki{"sharesarki"};
inline constexpr rt::IntKey sharealbum{"sharealbum"};
// spon[0] is "spon1" ... spon[5] is "spon6".
inline constexpr std::array<rt::IntKey, 6> spon{{{"spon1"}, {"spon2"}, {"spon3"}, {"spon4"}, {"spon5"}, {"spon6"}}};
inline constexpr rt::IntKey sponsorgeliri{"sponsorgeliri"};
inline constexpr rt::IntKey insa1{"insa1"};
inline constexpr rt::IntKey insa2{"insa2"};

// ---- Music ----
inline constexpr rt::IntKey sarkisayisi{"sarkisayisi"};
inline constexpr rt::IntKey albumsayisi{"albumsayisi"};
inline constexpr rt::TextKey eskisarkilar{"eskisarkilar"};
inline constexpr rt::TextKey eskialbumler{"eskialbumler"};
inline constexpr rt::TextKey featisim{"featisim"};
inline constexpr rt::TextKey dissisim{"dissisim"};
inline constexpr rt::TextKey featOrdiss{"featOrdiss"};
inline constexpr rt::IntKey ilkdiss{"ilkdiss"};
inline constexpr rt::IntKey flow{"flow"};
inline constexpr rt::IntKey flex{"flex"};
inline constexpr rt::IntKey rhyme{"rhyme"};
inline constexpr rt::IntKey lirik{"lirik"};
inline constexpr rt::TextKey grubunadi{"grubunadi"};
inline constexpr rt::IntKey grupkuruldu{"grupkuruldu"};

// ---- Social life ----
inline constexpr rt::IntKey takipciSayisi{"takipciSayisi"};
inline constexpr rt::IntKey fanSayfasi{"fanSayfasi"};
inline constexpr std::array<rt::IntKey, 7> teklif{
    {{"teklif1"}, {"teklif2"}, {"teklif3"}, {"teklif4"}, {"teklif5"}, {"teklif6"}, {"teklif7"}}};
inline constexpr rt::IntKey iliksi{"iliksi"};
inline constexpr rt::TextKey sevgili{"sevgili"};
inline constexpr rt::IntKey evlilik{"evlilik"};
inline constexpr rt::TextKey varliklar{"varlıklar"};
// Shop ownership: vehicles a1..a6, equipment e1..e6, real estate g1..g5, pets p1..p5.
inline constexpr std::array<rt::IntKey, 6> a{{{"a1"}, {"a2"}, {"a3"}, {"a4"}, {"a5"}, {"a6"}}};
inline constexpr std::array<rt::IntKey, 6> e{{{"e1"}, {"e2"}, {"e3"}, {"e4"}, {"e5"}, {"e6"}}};
inline constexpr std::array<rt::IntKey, 5> g{{{"g1"}, {"g2"}, {"g3"}, {"g4"}, {"g5"}}};
inline constexpr std::array<rt::IntKey, 5> p{{{"p1"}, {"p2"}, {"p3"}, {"p4"}, {"p5"}}};
inline constexpr std::array<rt::IntKey, 5> s{{{"s1"}, {"s2"}, {"s3"}, {"s4"}, {"s5"}}};
inline constexpr std::array<rt::IntKey, 9> kisi{
    {{"kisi1"}, {"kisi2"}, {"kisi3"}, {"kisi4"}, {"kisi5"}, {"kisi6"}, {"kisi7"}, {"kisi8"}, {"kisi9"}}};
inline constexpr rt::IntKey sosyal1{"sosyal1"};
inline constexpr rt::IntKey sosyal2{"sosyal2"};
inline constexpr std::array<rt::TextKey, 3> secenek{{{"secenek1"}, {"secenek2"}, {"secenek3"}}};

// ---- Contests ----
inline constexpr std::array<rt::IntKey, 3> freepaket{{{"freepaket1"}, {"freepaket2"}, {"freepaket3"}}};
inline constexpr rt::IntKey bonus{"bonus"};
inline constexpr rt::IntKey yarisma{"yarisma"};

// ---- The career's history (read through game/core/gecmis.h) ----
inline constexpr rt::TextKey gecmis{"gecmis"};           // an older save's whole record, split at its next week
inline constexpr rt::IntKey gecmisParca{"gecmisParca"};  // pieces "gecmis.1" .. "gecmis.N" of the record

// ---- Goals, achievements, the year's recap and the retired careers ----
// The goal the hub's card shows, as its place in the goal list: a higher place is a goal reached.
inline constexpr rt::IntKey hedefSirasi{"hedefSirasi"};
// basarim[0] is "basarim1" ... basarim[29] is "basarim30": the week the achievement was earned.
inline constexpr std::array<rt::IntKey, 30> basarim{
    {{"basarim1"},  {"basarim2"},  {"basarim3"},  {"basarim4"},  {"basarim5"},  {"basarim6"},
     {"basarim7"},  {"basarim8"},  {"basarim9"},  {"basarim10"}, {"basarim11"}, {"basarim12"},
     {"basarim13"}, {"basarim14"}, {"basarim15"}, {"basarim16"}, {"basarim17"}, {"basarim18"},
     {"basarim19"}, {"basarim20"}, {"basarim21"}, {"basarim22"}, {"basarim23"}, {"basarim24"},
     {"basarim25"}, {"basarim26"}, {"basarim27"}, {"basarim28"}, {"basarim29"}, {"basarim30"}}};
// The last year whose recap was shown (1 after week 52, 2 after week 104, ...).
inline constexpr rt::IntKey yilOzeti{"yilOzeti"};
// The careers that retired, one line each; outlives every reset.
inline constexpr rt::TextKey onurListesi{"onurListesi"};

// Who writes the defaults.
inline constexpr std::string_view kKarakter = "karakter";
inline constexpr std::string_view kMainScene = "mainScene";
inline constexpr std::string_view kKariyer = "kariyer";
inline constexpr std::string_view kSes = "SoundManager";
inline constexpr std::string_view kReklam = "ReklamAyari";
inline constexpr std::string_view kDiss = "diss";
inline constexpr std::string_view kMagaza = "magaza";
inline constexpr std::string_view kSirket = "sirket";
inline constexpr std::string_view kYarisma = "yarisma";

namespace detail {
using S = Sifirlama;
constexpr Bilgi i(rt::IntKey k, S r) { return {k.name, Tur::sayi, false, 0, {}, r}; }
constexpr Bilgi i(rt::IntKey k, int32_t d, std::string_view by, S r) { return {k.name, Tur::sayi, true, d, by, r}; }
constexpr Bilgi t(rt::TextKey k, S r) { return {k.name, Tur::metin, false, 0, {}, r}; }
constexpr Bilgi t(rt::TextKey k, std::string_view by, S r) { return {k.name, Tur::metin, true, 0, by, r}; }
}  // namespace detail

// The table is laid out by hand, a row a group of keys.
// clang-format off
// The key reference. A full wipe deletes every key, listed or not.
inline constexpr auto kAnahtarlar = [] {
  using namespace detail;
  using enum Sifirlama;
  return std::to_array<Bilgi>({
      // start-up and settings
      i(dil, 1, kKarakter, kalir),
      i(dilsecim, kalir),
      i(sound_on, 1, kSes, kalir),
      i(music_on, 1, kSes, kalir),
      i(gecisReklami, 1, kReklam, kalir),
      // character and time
      t(isim, silinir),
      i(yas, silinir),
      i(resim, silinir),
      i(karakter1, sifirlanir),
      i(hafta, 1, kMainScene, silinir),
      i(haftasayi, 0, kKarakter, silinir),
      // core economy
      i(para, 7500, kKarakter, kalir),
      i(diamond, 5, kMainScene, kalir),
      i(sohret, 0, kMainScene, silinir),
      i(mutluluk, 50, kMainScene, silinir),
      i(energy, 5, kMainScene, kalir),
      i(pasifgelir, 500, kMainScene, silinir),
      i(haftalikgelir, silinir),
      i(aylikDin, 500, kMainScene, silinir),
      i(siralama, 384, kMainScene, silinir),
      // main-screen flags and one-time bonuses
      i(rehber, 0, kMainScene, silinir),
      i(girishikaye, silinir),
      i(uyari[0], silinir), i(uyari[1], silinir), i(uyari[2], silinir), i(uyari[3], silinir),
      i(uyari[4], silinir), i(uyari[5], silinir), i(uyari[6], silinir),
      i(insta, kalir), i(insta1, kalir), i(youtuber, kalir), i(reklampara2, kalir),
      i(sharediss, kalir), i(sharesarki, kalir), i(sharealbum, kalir),
      i(spon[0], silinir), i(spon[1], silinir), i(spon[2], silinir),
      i(spon[3], silinir), i(spon[4], silinir), i(spon[5], silinir),
      i(sponsorgeliri, kalir),
      i(insa1, kalir), i(insa2, kalir),
      // music
      i(sarkisayisi, 0, kKariyer, silinir),
      i(albumsayisi, 0, kKariyer, silinir),
      t(eskisarkilar, silinir),
      t(eskialbumler, silinir),
      t(featisim, kalir),
      t(dissisim, kalir),
      t(featOrdiss, kalir),
      i(ilkdiss, 1, kDiss, kalir),
      i(flow, silinir), i(flex, silinir), i(rhyme, silinir), i(lirik, silinir),
      t(grubunadi, silinir),
      i(grupkuruldu, silinir),
      // social life
      i(takipciSayisi, 1000, kMainScene, silinir),
      i(fanSayfasi, 1, kMainScene, silinir),
      i(teklif[0], kalir), i(teklif[1], kalir), i(teklif[2], kalir), i(teklif[3], kalir),
      i(teklif[4], kalir), i(teklif[5], kalir), i(teklif[6], kalir),
      i(iliksi, silinir),
      t(sevgili, silinir),
      i(evlilik, silinir),
      t(varliklar, kMagaza, silinir),  // default: the empty string
      i(a[0], kalir), i(a[1], kalir), i(a[2], kalir), i(a[3], kalir), i(a[4], kalir), i(a[5], kalir),
      i(e[0], kalir), i(e[1], kalir), i(e[2], kalir), i(e[3], kalir), i(e[4], kalir), i(e[5], kalir),
      i(g[0], kalir), i(g[1], kalir), i(g[2], kalir), i(g[3], kalir), i(g[4], kalir),
      i(p[0], kalir), i(p[1], kalir), i(p[2], kalir), i(p[3], kalir), i(p[4], kalir),
      i(s[0], 1, kSirket, kalir), i(s[1], 1, kSirket, kalir), i(s[2], 1, kSirket, kalir),
      i(s[3], 1, kSirket, kalir), i(s[4], 1, kSirket, kalir),
      i(kisi[0], kalir), i(kisi[1], kalir), i(kisi[2], kalir), i(kisi[3], kalir), i(kisi[4], kalir),
      i(kisi[5], kalir), i(kisi[6], kalir), i(kisi[7], kalir), i(kisi[8], kalir),
      i(sosyal1, kalir), i(sosyal2, kalir),
      t(secenek[0], kalir), t(secenek[1], kalir), t(secenek[2], kalir),
      // contests
      i(freepaket[0], kalir), i(freepaket[1], kalir), i(freepaket[2], kalir),
      i(bonus, kalir),
      i(yarisma, 1, kYarisma, kalir),
      // the career's history
      t(gecmis, silinir),
      i(gecmisParca, silinir),  // its pieces go with it (gecmis::sil)
      // goals, achievements, recaps, retired careers
      i(hedefSirasi, silinir),
      i(basarim[0], silinir), i(basarim[1], silinir), i(basarim[2], silinir), i(basarim[3], silinir),
      i(basarim[4], silinir), i(basarim[5], silinir), i(basarim[6], silinir), i(basarim[7], silinir),
      i(basarim[8], silinir), i(basarim[9], silinir), i(basarim[10], silinir), i(basarim[11], silinir),
      i(basarim[12], silinir), i(basarim[13], silinir), i(basarim[14], silinir), i(basarim[15], silinir),
      i(basarim[16], silinir), i(basarim[17], silinir), i(basarim[18], silinir), i(basarim[19], silinir),
      i(basarim[20], silinir), i(basarim[21], silinir), i(basarim[22], silinir), i(basarim[23], silinir),
      i(basarim[24], silinir), i(basarim[25], silinir), i(basarim[26], silinir), i(basarim[27], silinir),
      i(basarim[28], silinir), i(basarim[29], silinir),
      i(yilOzeti, silinir),
      t(onurListesi, kalir),
  });
}();
// clang-format on

// The row of a key, or null when the key is not in the reference.
constexpr const Bilgi* bul(std::string_view ad) {
  for (const Bilgi& b : kAnahtarlar) {
    if (b.ad == ad) return &b;
  }
  return nullptr;
}

// Writes an int key's listed default when the key is missing. The key must carry a default.
inline void varsayilan_yaz(rt::PrefStore& store, rt::IntKey k) {
  if (store.has(k)) return;
  const Bilgi* b = bul(k.name);
  store.set(k, b ? b->varsayilan : 0);
}

}  // namespace ritmora::anahtar
