// The other MCs of the scene, MC 1 to MC 76, and the tables of the music screens that refer to
// them by number: song and album feat prices, the diss targets with their outcomes, and the rap
// group's possible members. Every name is made up for this game; the buttons pass them exactly as
// written here (upper case, Turkish letters).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ritmora::mc {

inline constexpr int kMcSayisi = 76;

// The tables are laid out by hand, ten names a line and a row an MC.
// clang-format off
// Element N - 1 is MC N.
inline constexpr std::array<std::string_view, kMcSayisi> kIsimler = {
    // 1 - 10
    "DEMİR KANCA", "AYAZ KRAL", "ZİFİR ZEKO", "KORALEV", "MAHZEN MURO",
    "BOZKIR BABA", "SİS ADAM", "KUZGUN 34", "GECE MAVİSİ", "TAŞ PLAK",
    // 11 - 20
    "LİL POYRAZ", "GENÇ ÇAKIR", "ASFALT ARSLAN", "KARABİBER", "MC BETON",
    "RÜZGARSES", "KEKO DELTA", "NEON ŞEHZADE", "YERALTI YAVUZ", "ÇATI KATI",
    // 21 - 30
    "SERSERİ ŞAİR", "ATEŞBÖCEĞİ", "KARAYEL KAAN", "MİNİK MİK", "SULTAN FLOW",
    "DOLUNAY 07", "KAPTAN KAFİYE", "BEYAZ GÜRÜLTÜ", "GÖLGE 06", "LİMAN ÇOCUĞU",
    // 31 - 40
    "KUM SAATİ", "EFSUNCU", "ZEHİR ZAFER", "TOZ DUMAN", "KAYIP KASET",
    "VARYOS VEDO", "SOKAK KEDİSİ", "KIRIK KALEM", "ÇELİK YÜREK", "PUSULA PİRO",
    // 41 - 50
    "DUMANLI DENİZ", "KARGA 35", "ŞİMŞEK ŞAHO", "MERMER METO", "BAHADIR BASS",
    "YOKUŞ YUSUF", "MARTI MC", "PASLI", "TİRYAKİ TOLGA", "KARANFİL KIZ",
    // 51 - 60
    "AKREP AKIN", "LODOS LEVO", "KOZMİK KEMAL", "KRAL KOBRA", "ALTIN DİL",
    "SONSUZ SARP", "YILDIZ TOZU", "ESKİ TOPRAK", "PARAZİT PAŞA", "KÖR NOKTA",
    // 61 - 70: the group's newcomers
    "ÇIRAK ÇETO", "TAYFA TAYFUN", "KÜÇÜK KOZ", "BİBER 16", "MUHTAR MİRO",
    "ÇAYCI ÇOCUK", "GARAJ GÜRO", "SOBA SEDO", "DÜDÜKÇÜ", "HAYALET HASO",
    // 71 - 76
    "KİREMİT KEMO", "FİSKOS FİKO", "YAMAN YANKI", "KAYRA KEYS", "ÇİNİ CEMO", "ZEYTİN ZÜMRA",
};

// The name of MC n (1 .. 76).
constexpr std::string_view isim(int n) { return kIsimler[static_cast<std::size_t>(n - 1)]; }

// A feat the studios know: the MC's number and its price.
struct Feat {
  int mc;
  int32_t fiyat;
};

// Song feats, MC 1 to MC 57.
inline constexpr std::array<Feat, 57> kSarkiFeatleri{{
    {1, 7000},   {2, 7000},   {3, 3000},   {4, 4000},   {5, 3000},   {6, 10000},  {7, 8000},   {8, 7500},
    {9, 8000},   {10, 7000},  {11, 2500},  {12, 2000},  {13, 3000},  {14, 3500},  {15, 2500},  {16, 4000},
    {17, 2000},  {18, 4000},  {19, 4000},  {20, 1000},  {21, 6000},  {22, 3000},  {23, 7000},  {24, 3500},
    {25, 8500},  {26, 2500},  {27, 4000},  {28, 4000},  {29, 4000},  {30, 4000},  {31, 7500},  {32, 4500},
    {33, 3000},  {34, 3500},  {35, 2500},  {36, 3500},  {37, 3500},  {38, 3500},  {39, 3500},  {40, 1500},
    {41, 3500},  {42, 1500},  {43, 2000},  {44, 4500},  {45, 4000},  {46, 2000},  {47, 2000},  {48, 4500},
    {49, 2500},  {50, 3500},  {51, 3000},  {52, 2500},  {53, 3000},  {54, 20000}, {55, 15000}, {56, 15000},
    {57, 20000},
}};

// Album feats: MC 1 to MC 31 and MC 33 to MC 58 (MC 32 makes no albums).
inline constexpr std::array<Feat, 57> kAlbumFeatleri{{
    {1, 30000},  {2, 30000},  {3, 10000},  {4, 15000},  {5, 15000},  {6, 25000},  {7, 25000},  {8, 20000},
    {9, 20000},  {10, 15000}, {11, 12000}, {12, 12000}, {13, 15000}, {14, 18000}, {15, 10000}, {16, 18000},
    {17, 12000}, {18, 17000}, {19, 15000}, {20, 7500},  {21, 15000}, {22, 8000},  {23, 20000}, {24, 10000},
    {25, 25000}, {26, 8000},  {27, 15000}, {28, 10000}, {29, 12000}, {30, 13000}, {31, 25000}, {33, 10000},
    {34, 7500},  {35, 10000}, {36, 10000}, {37, 10000}, {38, 10000}, {39, 10000}, {40, 7500},  {41, 10000},
    {42, 8000},  {43, 8000},  {44, 15000}, {45, 12000}, {46, 10000}, {47, 10000}, {48, 15000}, {49, 12000},
    {50, 15000}, {51, 12000}, {52, 9000},  {53, 12000}, {54, 40000}, {55, 35000}, {56, 35000}, {57, 40000},
    {58, 15000},
}};

// The name the group diss passes: all MCs at once; the English scene shows it in English.
inline constexpr std::string_view kTopluDiss = "TOPLU DISS";
inline constexpr std::string_view kTopluDissEn = "GROUP DISS";
constexpr std::string_view gorunen_ad(std::string_view ad, int32_t dil) {
  return dil != 1 && ad == kTopluDiss ? kTopluDissEn : ad;
}

// A diss target: the MC (0 for the group diss), its price, the result line, the fame change, the
// money it costs besides, and what happened, told in one to three sentences.
struct DissHedefi {
  int mc;
  int32_t fiyat;
  std::string_view sonuc;
  int32_t sohret;
  int32_t para;
  std::string_view hikaye;
  constexpr std::string_view ad() const { return mc == 0 ? kTopluDiss : isim(mc); }
};

inline constexpr std::array<DissHedefi, 20> kDissHedefleri{{
    {1, 20000, "-40 ŞÖHRET PUANI", -40, 0,
     "DEMİR KANCA diss'ine bir gecede cevap verdi ve sözleri seninkilerden sert çıktı. Dinleyiciler onun tarafını "
     "tuttu, sen de sahnede yalnız kaldın."},
    {2, 15000, "+30 ŞÖHRET PUANI", 30, 0,
     "AYAZ KRAL'a yazdığın diss sokaklarda ezbere okunuyor. Cevap vermeye cesaret edemedi; herkes senden bahsediyor."},
    {4, 15000, "-80 ŞÖHRET PUANI\n-5000 PARA", -80, -5000,
     "KORALEV diss'i mahkemeye taşıdı ve hakaret davasını kazandı. 5000 tazminat ödedin, üstüne dinleyicilerin "
     "çoğu sana sırt çevirdi."},
    {19, 20000, "+40 ŞÖHRET PUANI", 40, 0,
     "YERALTI YAVUZ'un zayıf noktalarını tek tek saydın. Parça bir haftada milyonlarca kez dinlendi ve rap camiası "
     "seni alkışladı."},
    {11, 10000, "-35 ŞÖHRET PUANI", -35, 0,
     "LİL POYRAZ'ın hayranları diss'ini haksız buldu ve yorumlarını şikâyetle doldurdu. Sosyal medyada günlerce "
     "eleştirildin."},
    {12, 10000, "-30 ŞÖHRET PUANI", -30, 0,
     "GENÇ ÇAKIR cevap parçasında seni tiye aldı ve o parça seninkinden çok dinlendi. Bu atışmadan kayıpla çıktın."},
    {59, 7500, "-40 ŞÖHRET PUANI", -40, 0,
     "PARAZİT PAŞA'ya yüklenmen dinleyicilere gereksiz geldi; \"Yeraltındaki çocuğa mı çattın?\" dediler. "
     "Şöhretin zarar gördü."},
    {6, 25000, "+45 ŞÖHRET PUANI", 45, 0,
     "BOZKIR BABA gibi bir ağır topa meydan okuman herkesi şaşırttı. Punchline'ların ağızdan ağıza dolaştı ve adın "
     "listelere girdi."},
    {27, 10000, "-50 ŞÖHRET PUANI", -50, 0,
     "KAPTAN KAFİYE cevabında kafiyelerini tek tek çürüttü. Rap kanalları onu galip ilan etti, sen de alay konusu "
     "oldun."},
    {9, 15000, "+35 ŞÖHRET PUANI", 35, 0,
     "GECE MAVİSİ'ne yazdığın diss kulüplerde çalınmaya başladı. Dinleyiciler sert ama haklı olduğunu söylüyor."},
    {58, 10000, "-30 ŞÖHRET PUANI", -30, 0,
     "ESKİ TOPRAK rap camiasının en sevilen ustalarından biri. Ona saygısızlık etmen eski dinleyicileri kızdırdı."},
    {53, 10000, "-35 ŞÖHRET PUANI", -35, 0,
     "KOZMİK KEMAL diss'ine gülüp geçti ve bir canlı yayında seni küçümsedi. Kendi takipçilerin bile onu haklı "
     "buldu."},
    {21, 10000, "+40 ŞÖHRET PUANI", 40, 0,
     "SERSERİ ŞAİR'e karşı çıkardığın parça trend listesine girdi. Cevabı gecikince herkes seni kazanan saydı."},
    {60, 12000, "+50 ŞÖHRET PUANI", 50, 0,
     "KÖR NOKTA yıllardır herkese laf atıyordu; ona haddini bildiren sen oldun. Dinleyiciler bu diss'i yılın "
     "parçası ilan etti."},
    {46, 5000, "+20 ŞÖHRET PUANI", 20, 0,
     "YOKUŞ YUSUF'a yazdığın kısa diss sosyal medyada herkesi güldürdü. Büyük bir olay olmasa da adın biraz daha "
     "duyuldu."},
    {7, 15000, "+45 ŞÖHRET PUANI", 45, 0,
     "SİS ADAM'ın sahte imajını bir bir döktün. Parça bir gecede patladı ve herkes senin cesaretini konuşuyor."},
    {16, 10000, "+40 ŞÖHRET PUANI", 40, 0,
     "RÜZGARSES'e attığın diss'in flow'u dinleyicileri büyüledi. Rap sayfaları parçanı haftanın en iyisi seçti."},
    {8, 15000, "+50 ŞÖHRET PUANI", 50, 0,
     "KUZGUN 34 ile atışman rap tarihine geçecek cinsten oldu. Son sözü sen söyledin ve camianın saygısını "
     "kazandın."},
    {35, 10000, "+45 ŞÖHRET PUANI", 45, 0,
     "KAYIP KASET'e yazdığın diss'te her dize yerini buldu. Dinleyiciler parçayı tekrar tekrar açıyor, adın her "
     "yerde."},
    {0, 50000, "+100 ŞÖHRET PUANI", 100, 0,
     "Bütün sahneye tek parçada meydan okudun. Herkes birbirine cevap yetiştirirken asıl konuşulan sen oldun; rap "
     "piyasası seni yeni lider olarak görüyor."},
}};

// What happened, in English, row for row with the table above.
inline constexpr std::array<std::string_view, 20> kDissHikayeleriEn{{
    "DEMİR KANCA answered your diss overnight, and the lyrics hit harder than yours. The listeners took that side, "
    "and you were left alone on stage.",
    "The streets know your diss on AYAZ KRAL by heart. No answer dared to come; everyone is talking about you.",
    "KORALEV took the diss to court and won the libel case. You paid 5000 in damages, and most of your listeners "
    "turned their backs on you.",
    "You listed YERALTI YAVUZ's weak spots one by one. The track was played millions of times in a week, and the "
    "rap world applauded you.",
    "LİL POYRAZ's fans found your diss unfair and flooded the comments with complaints. You were slammed on social "
    "media for days.",
    "GENÇ ÇAKIR mocked you in an answer track, and it was played more than yours. You came off worse in this clash.",
    "Going after PARAZİT PAŞA struck the listeners as pointless: \"Picking on the kid from the underground?\" they "
    "said. Your fame took a hit.",
    "Taking on a heavyweight like BOZKIR BABA surprised everyone. Your punchlines went from mouth to mouth and your "
    "name made the charts.",
    "KAPTAN KAFİYE took your rhymes apart one by one in the answer. The rap channels called the winner, and you "
    "became a laughing stock.",
    "Your diss on GECE MAVİSİ is being played in the clubs. The listeners say you were harsh but right.",
    "ESKİ TOPRAK is one of the best-loved veterans of the rap world. Your disrespect angered the older listeners.",
    "KOZMİK KEMAL laughed your diss off and belittled you on a live stream. Even your own followers took that side.",
    "Your track against SERSERİ ŞAİR made the trending list. When the answer was slow to come, everyone counted you "
    "the winner.",
    "KÖR NOKTA had been taking shots at everyone for years; you were the one who put a stop to it. The listeners "
    "named this diss the track of the year.",
    "Your short diss on YOKUŞ YUSUF had everyone laughing on social media. It was no big event, but your name got "
    "around a little more.",
    "You exposed SİS ADAM's fake image piece by piece. The track blew up overnight and everyone is talking about "
    "your nerve.",
    "The flow of your diss on RÜZGARSES won the listeners over. The rap pages picked your track as the best of the "
    "week.",
    "Your clash with KUZGUN 34 is one for the history books. You had the last word and earned the scene's respect.",
    "Every line of your diss on KAYIP KASET landed. The listeners keep playing it again and again, and your name is "
    "everywhere.",
    "You took on the whole scene in a single track. While everyone scrambled to answer each other, you were the one "
    "everybody talked about; the rap world sees you as its new leader.",
}};
// The result line in English: the Turkish line's words put into English.
// clang-format on

inline constexpr std::string_view kSohretPuani = "ŞÖHRET PUANI";
inline constexpr std::string_view kSohretPuaniEn = "FAME POINTS";
inline constexpr std::string_view kParaKelimesi = "PARA";
inline constexpr std::string_view kParaKelimesiEn = "MONEY";

// The price of a target whose name is not in the table.
inline constexpr int32_t kBilinmeyenHedefFiyati = 10000;

// The MCs a rap group can take: MC 1 to MC 19, MC 58 and MC 61 to MC 76.
inline constexpr std::array<int, 36> kGrupUyeleri = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                     13, 14, 15, 16, 17, 18, 19, 58, 61, 62, 63, 64,
                                                     65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};

}  // namespace ritmora::mc
