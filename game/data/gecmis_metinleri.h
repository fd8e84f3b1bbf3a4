// Texts of the career tab's history page, in both languages.
#pragma once

#include <array>

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kGecmis{"Geçmiş", "History"};
inline constexpr std::array<TextPair, 4> kGecmisGrafikleri{{
    {"Para", "Money"},
    {"Şöhret", "Fame"},
    {"Dinleyici", "Listeners"},
    {"Sıralama", "Rank"},
}};
inline constexpr TextPair kGecmisBos{
    "Henüz geçmişin yok. İlk haftanı geçirdiğinde kariyerin burada çizilmeye başlar.",
    "No history yet. Your career starts drawing itself here once your first week passes."};
// Ends in a space so that the week number follows directly: "Week " and 12 give "Week 12".
inline constexpr TextPair kHaftaEtiketi{"Hafta ", "Week "};
inline constexpr TextPair kEnIyiHafta{"En iyi hafta: ", "Best week: "};
inline constexpr TextPair kSimdi{"Şimdi: ", "Now: "};
inline constexpr TextPair kOlayIpucu{"Zaman çizelgesindeki işaretlere dokun: o haftalarda neler olduğunu gör.",
                                     "Tap a marker on the timeline to see what happened in those weeks."};
// Carries its own space on both sides, so joining "A" and "B" with it gives "A · B" without
// further padding. It is the same in both languages.
inline constexpr TextPair kOlaySayisiAyrac{" · ", " · "};

// One name per kind of event, singular; the page writes "3 × Şarkı".
inline constexpr std::array<TextPair, 9> kOlaylar{{
    {"Şarkı", "Song"},
    {"Albüm", "Album"},
    {"Diss", "Diss"},
    {"Konser", "Concert"},
    {"Sponsor", "Sponsor"},
    {"Bina", "Building"},
    {"İlişki", "Relationship"},
    {"Evlilik", "Marriage"},
    {"Kazanılan savaş", "Battle won"},
}};

}  // namespace ritmora::metin
