// Texts and figures of the relationship screen: the fourteen candidates, the status and partner
// lines in both languages, the analysis texts (Turkish, shown in both) and the three activities.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/metin.h"

namespace ritmora::iliski_metinleri {

// A candidate: the portrait object's name, the name stored as the partner, the fame the
// player's must be strictly greater than, and whether the candidate is a woman.
struct Aday {
  // These names are identifiers, not positions: the women run from p1 to p8, while the men double
  // the digit, p11 to p66. The number in a name cannot serve as an index into the table.
  std::string_view portre;
  // Because this spelling is what gets stored, changing it, even from upper to lower case, leaves
  // an earlier save holding a name that no longer equals the one here.
  std::string_view isim;
  // The comparison is strict, so 299 means that fame 299 is refused and 300 is enough. The values
  // end in 99 to make the first accepted fame a round number.
  int32_t sohretEsigi;
  bool kadin;
};
// Eight women come first, then six men, and neither group is sorted by fame. At fame 99 nobody
// qualifies; at 100 Bilge and KEMAL do. The last to open are Selin and BURAK, at 500.
inline constexpr std::array<Aday, 14> kAdaylar = {{
    {"p1", "Zeynep", 299, true},  {"p2", "Selin", 499, true},  {"p3", "Bilge", 99, true},
    {"p4", "Cansu", 399, true},   {"p5", "Merve", 199, true},  {"p6", "Ceyda", 449, true},
    {"p7", "Kübra", 149, true},   {"p8", "Zehra", 299, true},  {"p11", "EMRE", 299, false},
    {"p22", "BURAK", 499, false}, {"p33", "KEMAL", 99, false}, {"p44", "CAN", 399, false},
    {"p55", "SERHAT", 199, false}, {"p66", "BERK", 449, false},
}};

inline constexpr TextPair kIliskide{"İLİŞKİDE", "IN RELATION"};
inline constexpr TextPair kEvli{"EVLİ", "MARRIED"};
inline constexpr TextPair kYalniz{"YALNIZ", "SINGLE"};
// Plain strings rather than pairs, because each belongs to one language: the name follows the
// English piece and precedes the Turkish one, as in "Selin ile birliktesin."
inline constexpr std::string_view kIleOnEk = " WITH ";              // English: before the name
inline constexpr std::string_view kIleSonEk = " ile birliktesin.";  // Turkish: after the name

// Five lines here against four in kIliskiAnaliz, so an index has to be bounded by the size of the
// list it is used on. A comma lost between two entries would join them silently and leave the last
// entry empty.
inline constexpr std::array<std::string_view, 5> kYalnizAnaliz = {
    "Son zamanlarda konserlerden dolayı çok yoğunsun. Seni motive edecek birini bulman sana iyi gelecektir.",
    "Devamlı ilişkide olmamak insanı psikolojik olarak kötü etkiliyor. Bu durum kariyerin için pek iyi değildir.",
    "Günümüzde kızlar tipinden çok şöhretine bakar, özellikle de rapçiysen. Daha fazla konser yapmalısın.",
    "Sık sık konser ve şarkı yaparak şöhretini yay. Bu durum kızları etkileyecektir!",
    "Kariyerin giderek gelişiyor fakat şöhretini daha fazla yaymalısın. En güzel kızlarla birlikte olmak için daha "
    "fazla konser yap :)",
};
inline constexpr std::array<std::string_view, 4> kIliskiAnaliz = {
    "Son günlerde durumun gayet iyi, ilişkin çok güzel ilerliyor. Bu durumu bozmamak için daha fazla parça "
    "üretmelisin!",
    "Sen ve kız arkadaşın çok iyi anlaşıyorsunuz. Bu ilişkiyi ciddiye alman önemli. Bunun için ürünler satın al, "
    "şarkı yap ve kendini geliştir! ",
    "Keyfin gayet yerinde! İnsanlar seni sürekli mutlu görüyor. Böyle devam etmeye çalış, konserleri de aksatma.",
    "Yeni kız arkadaşın sana çok düşkün. Onu mutsuz etmemek için kariyerinde hızla ilerle. Mesela şarkı çıkar veya "
    "konser yap.",
};

// The activities, by the text their buttons pass.
struct Aktivite {
  // A key for matching, not a caption: it has to equal the text the button passes, letter for
  // letter. The player reads yazi instead.
  std::string_view ad;
  int32_t fiyat;
  int32_t mutluluk;
  TextPair yazi;
  TextPair sonuc;
};
// Price and happiness do not rise together. A point of happiness costs 500 at the cinema, 400 at
// dinner and about 3333 at the wedding.
inline constexpr std::array<Aktivite, 3> kAktiviteler = {{
    {"sinema", 5000, 10, {"Sinemaya git", "Go to the cinema"},
     {"Film güzeldi, patlamış mısır daha da güzel. Harika bir akşamdı!",
      "The film was good and the popcorn even better. A lovely evening!"}},
    {"yemek", 10000, 25, {"Yemeğe çık", "Go out to dinner"},
     {"Boğaz manzarasında şık bir akşam yemeği. Mutluluğun tavan yaptı!",
      "A fine dinner with a view of the Bosphorus. You couldn't be happier!"}},
    {"evlilik", 500000, 150, {"Evlen", "Get married"},
     {"Tebrikler, evlendiniz! Düğün aylarca konuşulacak.", "Congratulations, you are married! People will talk about "
                                                            "the wedding for months."}},
}};

// Screen texts.
inline constexpr TextPair kIliskiSekme{"İlişki", "Love"};
inline constexpr TextPair kDurumBaslik{"Durumun", "Status"};
// The same words as kYalniz, held a second time for the opening state. Change both together, or
// the status of a single player will read differently from one moment to the next.
inline constexpr TextPair kBaslangicDurum{"YALNIZ", "SINGLE"};
inline constexpr TextPair kBaslangicBirlikte{"Şu an kimseyle birlikte değilsin.", "You're not seeing anyone."};
inline constexpr TextPair kBaslangicAnaliz{"Şöhretin arttıkça daha çok kişi seninle çıkmak ister. Bir adaya şansını dene!",
                                           "The more famous you are, the more people want to date you. Try your luck!"};
inline constexpr TextPair kTeklifEt{"Çıkma teklif et", "Ask out"};
inline constexpr TextPair kAyril{"Ayrıl", "Break up"};
inline constexpr TextPair kYorumla{"Yorumla", "Advice"};
// The figure that fits "at least" is sohretEsigi plus one, because the threshold itself is
// refused: for Zeynep, 299 is stored and 300 is the least that works. Turkish needs its verb after
// the number, which kOlmali adds.
inline constexpr TextPair kEnAzSohret{"Şöhretin en az ", "Needs fame of at least "};
inline constexpr TextPair kOlmali{" olmalı", ""};
inline constexpr TextPair kKadinlar{"Kadınlar", "Women"};
inline constexpr TextPair kErkekler{"Erkekler", "Men"};
inline constexpr TextPair kEglenceBaslik{"Birlikte vakit geçir", "Time together"};
inline constexpr TextPair kEglenceIpucu{"Aktiviteler bir ilişkin varken yapılır.", "Activities need a relationship."};
inline constexpr TextPair kEvliBaslik{"Mutlu bir evliliğin var", "Happily married"};
inline constexpr TextPair kMutlulukEk{" mutluluk", " happiness"};
// Shares its name with the kTamam of ritmora::metin. The separate namespace lets both exist, but a
// using directive for both would make the bare name ambiguous.
inline constexpr TextPair kTamam{"Tamam", "OK"};

}  // namespace ritmora::iliski_metinleri
