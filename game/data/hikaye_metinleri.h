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

// English: part, answer 1, part, answer 2, part, answer 3, part. The parts after answer 1 speak
// of the MC as "he" or "she", after the character's sex.
struct Zamirli {
  std::string_view erkek;
  std::string_view kadin;
  constexpr std::string_view operator()(bool kadinMi) const { return kadinMi ? kadin : erkek; }
};
inline constexpr std::string_view kEn0 = "A new MC is born in ";
inline constexpr Zamirli kEn1{". It is great news for Turkish rap. His reason for taking up this music: ",
                              ". It is great news for Turkish rap. Her reason for taking up this music: "};
inline constexpr Zamirli kEn2{
    ". Whatever the reason, what counts is what he brings to it. Let's see who he makes feats with, how many albums "
    "he puts out, who he disses and what relationships he builds in his new career. Hold tight: some really good ",
    ". Whatever the reason, what counts is what she brings to it. Let's see who she makes feats with, how many "
    "albums she puts out, who she disses and what relationships she builds in her new career. Hold tight: some "
    "really good "};
inline constexpr std::string_view kEn3 = " tracks are on the way!";

// The answers each step offers. Step 1: places that take "'da"; step 2: reasons; step 3: words
// that go before "parçalar" / "tracks".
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
