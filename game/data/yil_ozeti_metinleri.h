// The year's recap card, in both languages.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

// "1. Yılın Özeti" / "Year 1 in Review"
inline constexpr TextPair kYilBasi{"", "Year "};
inline constexpr TextPair kYilSonu{". Yılın Özeti", " in Review"};
inline constexpr TextPair kYilSarki{"Şarkı", "Songs"};
inline constexpr TextPair kYilAlbum{"Albüm", "Albums"};
inline constexpr TextPair kYilKonser{"Konser", "Concerts"};
inline constexpr TextPair kYilPara{"Para", "Money"};
inline constexpr TextPair kYilSohret{"Şöhret", "Fame"};
inline constexpr TextPair kYilSira{"Liste sırası", "Chart rank"};
// "En iyi hafta: 23 (+140 şöhret)"
inline constexpr TextPair kYilEnIyi{"En iyi hafta: ", "Best week: "};
inline constexpr TextPair kYilEnIyiSohret{" şöhret)", " fame)"};
inline constexpr TextPair kYilEnIyiYok{"En iyi hafta: şöhretin bu yıl artmadı",
                                       "Best week: your fame did not grow this year"};
inline constexpr TextPair kYilGrafik{"Yıl boyunca şöhretin", "Your fame through the year"};
inline constexpr TextPair kYilPaylas{"Paylaş", "Share"};
inline constexpr TextPair kYilDevam{"Devam", "Carry on"};

}  // namespace ritmora::metin
