// Texts of the career tab: the summary's captions and the two rankings.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kKariyerOzeti{"Kariyer Özeti", "Career Summary"};
inline constexpr TextPair kSanatci{"Sanatçı", "Artist"};
inline constexpr TextPair kListeSirasi{"Liste sırası", "Chart rank"};
inline constexpr TextPair kSarkiSayisi{"Şarkı", "Songs"};
inline constexpr TextPair kAlbumSayisi{"Albüm", "Albums"};
inline constexpr TextPair kToplamDinlenme{"Toplam dinlenme", "Total listens"};
// Explains the total as a product rather than a running sum: 1000 monthly listeners after 12 weeks
// make 12000. By this formula the total also falls when the monthly listeners fall.
inline constexpr TextPair kDinlenmeAciklama{"Aylık dinleyici × oynanan hafta", "Monthly listeners × weeks played"};
inline constexpr TextPair kSarkilarim{"Şarkılarım", "My Songs"};
inline constexpr TextPair kAlbumlerim{"Albümlerim", "My Albums"};
inline constexpr TextPair kBosListe{"Henüz yayın yok.", "Nothing released yet."};

// One letter pair away from kSiralama, the rank caption of the hub, which sits in the same
// namespace; mixing them up compiles without complaint.
inline constexpr TextPair kSiralamalar{"Sıralamalar", "Rankings"};
inline constexpr TextPair kTurkiyeListesi{"Türkiye Listesi", "Turkey Chart"};
inline constexpr TextPair kDunyaListesi{"Dünya Listesi", "Global Chart"};
// Stands for the player among the names of a ranking, so it is a pronoun and not the artist's
// name.
inline constexpr TextPair kSenSiradasin{"Sen", "You"};
inline constexpr TextPair kSiralamaIpucu{"Şöhretin arttıkça listelerde yükselirsin.",
                                         "The more famous you get, the higher you climb."};

}  // namespace ritmora::metin
