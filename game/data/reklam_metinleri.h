// Texts of the video buttons and the ad setting.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

// What a video button says while it cannot play yet, and after a video that ended early.
inline constexpr TextPair kVideoYukleniyor{"Video yükleniyor…", "Loading video…"};
inline constexpr TextPair kVideoGelmedi{"Video yok · tekrar dene", "No video · try again"};
inline constexpr TextPair kVideoYarida{"Yarıda kaldı · ödül yok", "Ended early · no reward"};

// The week card's video and the hub's bonus video, once the ads are in.
inline constexpr TextPair kDortKatVideoHazir{"▶ 4 Kat · Video", "▶ 4× · Video"};
inline constexpr TextPair kDortKatOldu{"4 katına çıktı ✓", "Pay multiplied 4× ✓"};
inline constexpr TextPair kVideoParaHazir{"▶ Video izle, 2.500 kazan", "▶ Watch a video, earn 2,500"};

// The concerts' and the battle's videos.
inline constexpr TextPair kUcKatVideoHazir{"▶ 3 Kat · Video", "▶ 3× · Video"};
inline constexpr TextPair kUcKatOldu{"Kazanç 3 katına çıktı ✓", "Pay tripled ✓"};
inline constexpr TextPair kDevamVideoHazir{"▶ Video izle, devam et", "▶ Watch a video to go on"};

// The settings switch for the full-screen ads between weeks.
inline constexpr TextPair kGecisReklami{"Reklam", "Ads"};
inline constexpr TextPair kGecisReklamiIpucu{"Haftalar arasındaki tam ekran reklamlar.",
                                             "Full-screen ads between weeks."};

}  // namespace ritmora::metin
