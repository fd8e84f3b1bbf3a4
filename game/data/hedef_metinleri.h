// The hub's goal card and the celebration banner, in both languages.
#pragma once

#include "game/data/metin.h"

namespace ritmora::metin {

inline constexpr TextPair kHedefBaslik{"Sıradaki hedef", "Next goal"};
inline constexpr TextPair kHedefGit{"Git ›", "Go ›"};
inline constexpr TextPair kHedeflerBitti{"Bütün hedefler tamam: artık efsanesin!",
                                         "Every goal reached: you are a legend!"};
inline constexpr TextPair kHedefTamam{"Hedef tamam!", "Goal reached!"};
inline constexpr TextPair kBasarimKazandin{"Başarım kazandın!", "Achievement earned!"};
// "Şöhret 812 / 1.000: ..." and "Para 12.000 / 750.000: ...".
inline constexpr TextPair kHedefSohret{"Şöhret ", "Fame "};
inline constexpr TextPair kHedefPara{"Para ", "Money "};
// "İlk 100'e gir · şimdi 348." / "Reach the top 100 · now #348"
inline constexpr TextPair kHedefSiraSimdi{" · şimdi ", " · now #"};
inline constexpr TextPair kHedefSiraSonu{".", ""};

}  // namespace ritmora::metin
