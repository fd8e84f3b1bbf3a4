// The opening story: the three questions with their answers in both languages, and the two
// templates that weave the answers and the player's name into a short story.
#pragma once

#include <array>
#include <string_view>

#include "game/data/metin.h"

namespace ritmora::hikaye_metinleri {

// Turkish: answer 1, part, answer 2, part, answer 3, part.
inline constexpr std::string_view kTr1 =
    "'da yeni bir MC doğuyor. Bu olay Türkçe Rap için mükemmel bir olay. Onun bu müziğe başlama sebebi ise ";
inline constexpr std::string_view kTr2 =
    ". Ne olursa olsun, önemli olan bu müziğe kattıklarıdır. Bakalım yeni MC kariyerinde kimlerle featler "
    "oluşturacak, kaç albüm çıkaracak, kimlere diss atacak, nasıl ilişkiler kuracak. Sıkı durun, çok iyi ";
inline constexpr std::string_view kTr3 = " parçalar yolda !";

// English: part, answer 1, part, answer 2, part, answer 3, part.
inline constexpr std::string_view kEn0 = "A new MC is born in ";
inline constexpr std::string_view kEn1 = " .This event is an excellent event for the  Rap. His reason for starting this music is ";
inline constexpr std::string_view kEn2 =
    ". Regardless, what matters is what they add to this music. Let's see who will create feats, how many albums "
    "they will create, who will diss, and how they will establish relationships in their new MC career. Hold tight, "
    "very good ";
inline constexpr std::string_view kEn3 = " hard parts on the way!";

// The answers each step offers. Step 1: places that take "'da"; step 2: reasons; step 3: words
// that go before "parçalar" / "hard parts".
struct Soru {
  TextPair soru;
  std::array<TextPair, 4> cevaplar;
};
inline constexpr std::array<Soru, 3> kSorular = {{
    {{"Yeni MC nereden çıkıyor?", "Where does the new MC come from?"},
     {{{"Ankara", "Ankara"}, {"Adana", "Adana"}, {"Bursa", "Bursa"}, {"Trabzon", "Trabzon"}}}},
    {{"Yeni MC rapa neden başladı?", "Why did the new MC start rapping?"},
     {{{"sokakların sesini duyurmak", "to make the streets heard"},
       {"ailesine daha iyi bir hayat sunmak", "to give the family a better life"},
       {"içindeki öfkeyi kâğıda dökmek", "to put the anger on paper"},
       {"çocukluk kahramanlarına yetişmek", "to catch up with childhood heroes"}}}},
    {{"Nasıl şarkılar geliyor?", "What kind of songs are coming?"},
     {{{"sert", "street"}, {"duygusal", "emotional"}, {"hareketli", "upbeat"}, {"karanlık", "dark"}}}},
}};

inline constexpr TextPair kAdim{"Adım ", "Step "};
inline constexpr TextPair kHikayeBaslik{"Hikâyen", "Your story"};
inline constexpr TextPair kBasla{"Kariyere başla", "Start the career"};

}  // namespace ritmora::hikaye_metinleri
