// Retiring from the career: the retirement page, the final card and the Hall of Fame.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kEmeklilikDugme{"Emeklilik", "Retirement"};
inline constexpr TextPair kOnurListesi{"Onur Listesi", "Hall of Fame"};
inline constexpr TextPair kOnurBos{"Henüz emekli olan bir kariyer yok.", "No career has retired yet."};
inline constexpr TextPair kEmekliOl{"Emekli Ol", "Retire"};
// "Emeklilik 52. haftada açılır (şimdi 14.)" / "Retiring opens at week 52 (now 14)"
inline constexpr TextPair kEmekliKilitBas{"Emeklilik 52. haftada açılır (şimdi ", "Retiring opens at week 52 (now "};
inline constexpr TextPair kEmekliKilitSon{".)", ")"};
inline constexpr TextPair kEmeklilikAciklama{
    "Emekli olunca kariyerinin kartını görür, paylaşır ve Onur Listesi'ne yazarsın. Sonra kariyer sıfırlanır.",
    "When you retire you see your career's card, share it and write it into the Hall of Fame. Then the career is "
    "reset."};
inline constexpr TextPair kEmekliSoru1{"Emekli olmak mı istiyorsun?", "Do you want to retire?"};
inline constexpr TextPair kEmekliAciklama1{"Önce kariyer kartını göreceksin. Henüz hiçbir şey silinmez.",
                                           "You will see your career card first. Nothing is erased yet."};
inline constexpr TextPair kEmekliKartaBak{"Kartı Gör", "See the Card"};
inline constexpr TextPair kEmekliVazgec{"Vazgeç", "Cancel"};
inline constexpr TextPair kKariyerKarti{"Kariyer Kartı", "Career Card"};
inline constexpr TextPair kKartHafta{"Oynanan hafta", "Weeks played"};
inline constexpr TextPair kKartSira{"En iyi sıra", "Best rank"};
inline constexpr TextPair kKartSarki{"Şarkı", "Songs"};
inline constexpr TextPair kKartAlbum{"Albüm", "Albums"};
inline constexpr TextPair kKartKonser{"Konser", "Concerts"};
inline constexpr TextPair kKartBasarim{"Başarım", "Achievements"};
inline constexpr TextPair kKartSohret{"Şöhret", "Fame"};
inline constexpr TextPair kKartDinlenme{"Toplam dinlenme", "Total listens"};
inline constexpr TextPair kKartPuan{"Kariyer puanı", "Career score"};
inline constexpr TextPair kPuanFormulu{
    "Puan = hafta × 10 + şarkı × 100 + albüm × 500 + konser × 50 + başarım × 250 + (385 − en iyi sıra) × 20",
    "Score = weeks × 10 + songs × 100 + albums × 500 + concerts × 50 + achievements × 250 + (385 − best rank) × 20"};
inline constexpr TextPair kKartPaylas{"Paylaş", "Share"};
inline constexpr TextPair kKariyeriBitir{"Kariyeri Bitir", "End the Career"};
inline constexpr TextPair kEmekliSoru2{"Kariyer bitsin mi?", "End this career?"};
inline constexpr TextPair kEmekliAciklama2{
    "Kartın Onur Listesi'ne yazılır ve kariyer sıfırlanır. Paran ve Onur Listesi kalır. Bu geri alınamaz.",
    "Your card goes into the Hall of Fame and the career is reset. Your money and the Hall of Fame stay. This cannot "
    "be undone."};
inline constexpr TextPair kEmekliEvet{"Evet, Emekli Ol", "Yes, Retire"};
// A Hall of Fame line: "Ada · 4.250 puan" then "60 hafta · en iyi sıra 12 · 9 başarım".
inline constexpr TextPair kOnurPuan{" puan", " points"};
inline constexpr TextPair kOnurHafta{" hafta · en iyi sıra ", " weeks · best rank "};
inline constexpr TextPair kOnurBasarim{" başarım", " achievements"};

}  // namespace ritmora::metin
