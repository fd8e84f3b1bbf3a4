// The fixed tables of the music screens: the option captions with their prices, the texts the
// studios write, the training items and the group's founding price.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/data/metin.h"

namespace ritmora::muzik {

// One caption of an option selector, in both languages, and the price it sets.
struct Secenek {
  std::string_view tr;
  std::string_view en;
  int32_t fiyat;
};

// ---- The song studio ----
inline constexpr std::array<Secenek, 3> kSarkiSeviye{
    {{"DÜŞÜK", "LOW", 500}, {"ORTA", "MEDIUM", 1500}, {"YÜKSEK", "HIGH", 5000}}};
inline constexpr std::array<Secenek, 3> kSarkiTarz{
    {{"MELANKO", "MELANCHOLIC", 1000}, {"PROTEST", "PROTEST", 5000}, {"BATTLE", "BATTLE", 10000}}};
// The yes/no extra: a toggle between its two captions.
inline constexpr std::array<Secenek, 2> kSarkiEkstra{{{"YOK", "NO", 0}, {"VAR", "YES", 3000}}};

inline constexpr int32_t kSarkiFiat1 = 500;
inline constexpr int32_t kSarkiFiat2 = 1000;
inline constexpr int32_t kSarkiFiat3 = 0;
inline constexpr int32_t kSarkiFiat4 = 1500;  // the feat price before any pick
inline constexpr int32_t kSarkiIngilizceFeat = 3000;

// Gains of a song release of total price T.
inline constexpr int32_t kSarkiSohretBolen = 120;
inline constexpr int32_t kSarkiMutlulukBolen = 500;
inline constexpr int32_t kSarkiDinleyiciAlt = 5;  // listeners from 5 T ...
inline constexpr int32_t kSarkiDinleyiciUst = 7;  // ... to 7 T - 1
inline constexpr int32_t kTakipciEnAz = 20000;
inline constexpr int32_t kTakipciEnCok = 49999;

// ---- The album studio ----
// Number of songs, "5" to "10": 12500 for five, 2500 more for each further song.
inline constexpr std::array<Secenek, 6> kAlbumSarkiSayisi{
    {{"5", "5", 12500}, {"6", "6", 15000}, {"7", "7", 17500}, {"8", "8", 20000}, {"9", "9", 22500}, {"10", "10", 25000}}};
inline constexpr std::array<Secenek, 3> kAlbumSeviye{
    {{"DÜŞÜK", "LOW", 5000}, {"ORTA", "MEDIUM", 15000}, {"YÜKSEK", "HIGH", 50000}}};
inline constexpr std::array<Secenek, 3> kAlbumKalite{
    {{"BASİT", "LOW", 5000}, {"NORMAL", "MEDIUM", 20000}, {"KALİTELİ", "HIGH", 60000}}};

inline constexpr int32_t kAlbumFiat1 = 12500;
inline constexpr int32_t kAlbumFiat2 = 5000;
inline constexpr int32_t kAlbumFiat3 = 0;  // the feat
inline constexpr int32_t kAlbumFiat4 = 5000;
inline constexpr int32_t kAlbumIngilizceFeat = 10000;

inline constexpr int32_t kAlbumSohretBolen = 100;
inline constexpr int32_t kAlbumMutlulukBolen = 400;
inline constexpr int32_t kAlbumDinleyiciAlt = 6;
inline constexpr int32_t kAlbumDinleyiciUst = 8;
inline constexpr int32_t kFanSayfasiEnAz = 1;
inline constexpr int32_t kFanSayfasiEnCok = 4;

// The feat name shown in English whatever was picked.
inline constexpr std::string_view kBigRapper = "BIG RAPPER";
// The feat passed for "no feat".
inline constexpr std::string_view kFeatYok = "YOK";
// The picker's prompt, and what it says after "no feat" was picked.
inline constexpr TextPair kSecmekIcin{"Seçmek için tıklayın.", "Tap to choose."};
inline constexpr TextPair kFeatYokSecildi{"YOK", "No feat"};
inline constexpr std::string_view kFeatOnEki = "ft. ";
inline constexpr std::string_view kFeat = "feat";
inline constexpr std::string_view kDiss = "diss";

// What the gossip panel says after a release.
// The title of a release whose title field shows nothing, followed by its number.
inline constexpr TextPair kAdsizSarki{"Şarkı ", "Song "};
inline constexpr TextPair kAdsizAlbum{"Albüm ", "Album "};

inline constexpr TextPair kSarkiMagazin{
    "YouTube ve Spotify'da trendlerdesin! Yeni şarkın bomba etkisi yarattı.",
    "Your new song is a hit and everyone loves it. Keep the songs and albums coming!"};
inline constexpr TextPair kAlbumMagazin{
    "Albümün rap piyasasında bomba etkisi yarattı. Bir dahaki albümünde diğer MC'ler de yer almak istiyor.",
    "Your new album is a hit and everyone loves it. The other MCs want in on your next one!"};
// After a diss.
inline constexpr TextPair kDissMagazin{"YouTube ve Spotify'da trendlerdesin! Yeni şarkın bomba etkisi yarattı.",
                                       "You're trending on YouTube and Spotify! Your new diss made a huge splash."};
// After the first diss, following the dissed MC's name.
inline constexpr TextPair kIlkDissMagazinSonu{
    "'e bulaştığın için onun tayfası sana kinlendi. Sana Re-Diss hazırlıyorlar. Ama bu seni yıldırmasın, meyve veren "
    "ağaç taşlanır.",
    "'s crew is furious that you picked a fight and is working on a re-diss. Don't let it get you down: only a tree "
    "that bears fruit gets pelted with stones."};

// The release summary: listeners, happiness and fame, each followed by its word.
struct OzetKelimeleri {
  std::string_view dinleyici, mutluluk, sohret;
};
inline constexpr OzetKelimeleri kOzetTr{"  AYLIK DİNLENME\n", " MUTLULUK\n", " ŞÖHRET PUANI"};
inline constexpr OzetKelimeleri kOzetEn{"  LISTENERS\n", " HAPPINESS\n", " FAME"};

// ---- The diss page ----
// Both caption sets are recognised whatever the language.
inline constexpr std::array<Secenek, 3> kDissSiddet{
    {{"ZAYIF", "WEAK", 1000}, {"ORTA", "STRONG", 2000}, {"SAĞLAM", "PERFECT", 3000}}};
inline constexpr std::array<Secenek, 3> kDissTur{
    {{"T-RAP", "T-RAP", 1500}, {"FLOW", "FLOW", 3000}, {"FLEX", "FLEX", 5000}}};
inline constexpr int32_t kDissF1 = 1000;
inline constexpr int32_t kDissF2 = 1500;
inline constexpr int32_t kDissF3 = 0;
inline constexpr int32_t kIngilizceDissSohreti = 40;  // every diss in English gives this much more fame

// ---- Skill training ----
struct Egitim {
  rt::IntKey anahtar;
  int32_t artis;
  int32_t para;
  int32_t elmas;
};
inline constexpr std::array<Egitim, 6> kEgitimler{{
    {anahtar::flow, 5, 50000, 5},
    {anahtar::flex, 5, 50000, 5},
    {anahtar::rhyme, 5, 50000, 5},
    {anahtar::lirik, 5, 50000, 5},
    {anahtar::pasifgelir, 500, 150000, 29},
    {anahtar::pasifgelir, 2500, 750000, 129},
}};

// ---- The rap group ----
inline constexpr int32_t kGrupFiyati = 150000;
inline constexpr int32_t kGrupSohreti = 500;
inline constexpr std::string_view kUyeAyraci = "-";

}  // namespace ritmora::muzik
