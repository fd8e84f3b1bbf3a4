// Texts of the online rap battle's screen: the lobby, the search, the rounds, the result and
// the MC packs.
#pragma once

#include <array>

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kSavasBaslik{"Rap Savaşı", "Rap Battle"};
inline constexpr TextPair kSavasIpucu{
    "Üç raunt: her turda dört sözden birini seç, rakip cevap versin. Toplam puanı yüksek olan kazanır.",
    "Three rounds: each round pick one of four lines, then your opponent answers. The higher total wins."};
inline constexpr TextPair kRakipBul{"Rakip Bul", "Find an Opponent"};
inline constexpr TextPair kPunchBonusu{"Punch bonusu", "Punch bonus"};
inline constexpr TextPair kSozlerTurkce{"", ""};

// The search.
inline constexpr TextPair kRakipAraniyor{"Rakip aranıyor…", "Searching for an opponent…"};
inline constexpr TextPair kAramaIpucu{"Çevrimiçi bir MC seninle atışmaya hazırlanıyor.",
                                      "An online MC is getting ready to battle you."};
inline constexpr TextPair kSaniye{"sn", "s"};
inline constexpr TextPair kAramaVazgec{"Vazgeç", "Cancel"};

// The stage.
inline constexpr TextPair kSen{"Sen", "You"};
inline constexpr TextPair kKalanRaunt{"Kalan raunt", "Rounds left"};
inline constexpr TextPair kSavasSure{"Süre", "Time"};
inline constexpr TextPair kSozunuSec{"Sözünü seç!", "Pick your line!"};
inline constexpr TextPair kRakipAtiyor{"Rakip cevap veriyor…", "Your opponent fires back…"};
// Follows a number. The plural holds for any punch, since the lowest draw is 10.
inline constexpr TextPair kPuanKazandi{"puan", "points"};
inline constexpr TextPair kSeninPuanin{"Senin punch'ın", "Your punch"};
inline constexpr TextPair kRakibinPuani{"Rakibin punch'ı", "Their punch"};

// The result.
inline constexpr TextPair kKazandin{"Kazandın!", "You won!"};
inline constexpr TextPair kKaybettin{"Kaybettin", "You lost"};
inline constexpr TextPair kBeraberlikKaybeder{"Eşitlikte rakip kazanır.", "A tie goes to your opponent."};
inline constexpr TextPair kSkor{"Skor", "Score"};
inline constexpr TextPair kOdul{"Ödül", "Prize"};
inline constexpr TextPair kOdulTopla{"Ödülü Topla", "Collect the Prize"};
inline constexpr TextPair kToplandi{"Toplandı ✓", "Collected ✓"};
inline constexpr TextPair kOdulUcKatVideo{"▶ 3 Kat · Video (yakında)", "▶ 3× · Video (soon)"};
// Under the video button until the prize is collected: a video may triple it first, and the way
// on is the collect button.
inline constexpr TextPair kSavasVideoNotu{"Video ödülü üçe katlar. Devam etmek için ödülünü topla.",
                                          "A video triples the prize. Collect your prize to go on."};
inline constexpr TextPair kYeniSavas{"Yeni Savaş", "New Battle"};
inline constexpr TextPair kLobiyeDon{"Lobiye Dön", "Back to Lobby"};

// The MC packs.
inline constexpr TextPair kPaketlerBaslik{"MC Paketleri", "MC Packs"};
// The 20 repeats kPaketBonusu. It lifts a punch of 10 to 29 points to 30 to 49.
inline constexpr TextPair kPaketIpucu{"Bir paket, sözlerini yeniler ve her punch'ına +20 puan ekler.",
                                      "A pack renews your lines and adds +20 points to every punch."};
inline constexpr TextPair kPaketSende{"Sende ✓", "Owned ✓"};
inline constexpr TextPair kSoz{"söz", "lines"};
inline constexpr std::array<TextPair, 3> kPaketAdlari{{
    {"Altın Kalem", "Golden Pen"},
    {"Gece Vardiyası", "Night Shift"},
    {"Eski Okul", "Old School"},
}};

}  // namespace ritmora::metin
