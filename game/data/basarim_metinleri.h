// The achievements page and its progress lines, in both languages.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kBasarimlar{"Başarımlar", "Achievements"};
inline constexpr TextPair kBasarimlarDugme{"★ Başarımlar", "★ Achievements"};
inline constexpr TextPair kBasarimGeri{"‹ Kariyer", "‹ Career"};
// "12 / 30 kazanıldı"
inline constexpr TextPair kKazanildiSayisi{" kazanıldı", " earned"};
// "✓ Hafta 12" / "✓ Week 12"
inline constexpr TextPair kKazanildiHafta{"✓ Hafta ", "✓ Week "};
inline constexpr TextPair kSiraIlerleme{"Sıra ", "Rank "};
inline constexpr TextPair kHenuzYok{"Henüz değil", "Not yet"};

}  // namespace ritmora::metin
