// What a text field tells the player when it refuses part of what was typed.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kGirdiBozuk{"Bu karakterler okunamadı, yazılmadı.", "Those characters could not be read."};
inline constexpr TextPair kGirdiKontrol{"Satır sonu ve görünmez karakterler yazılamaz.",
                                        "Line breaks and invisible characters are not allowed."};
inline constexpr TextPair kGirdiYon{"Yazı yönünü değiştiren karakterler yazılamaz.",
                                    "Characters that change the text direction are not allowed."};
inline constexpr TextPair kGirdiCizilemez{"Bu karakter (ör. emoji) oyunun yazı tipinde yok.",
                                          "That character (e.g. an emoji) is not in the game's font."};
// Followed by the limit and "karakter" / "characters".
inline constexpr TextPair kGirdiUzun{"En fazla ", "At most "};
inline constexpr TextPair kGirdiKarakter{" karakter.", " characters."};

}  // namespace ritmora::metin
