// The reading panels: the agenda's headlines, the facts, and the gossip of the career's weeks, in
// both languages (the English tables run parallel to the Turkish ones, entry for entry). The
// headlines are about the game's own made-up MCs; the facts are general, well-known hip-hop
// history and vocabulary.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/metin.h"

namespace ritmora::haber_metinleri {

// Plain views and not text pairs, because the headlines have no translation. The size is written
// out: an extra headline without a larger size does not compile, but removing one without lowering
// the size does, and leaves an empty headline at the end. The same happens if a comma between two
// entries is lost, since the neighbouring literals then join into one.
inline constexpr std::array<std::string_view, 19> kGundem = {
    "Poyraz Kıvılcım yeni albümünün çıkış tarihini açıkladı.",
    "Kuzgun Beyaz'ın İzmir konserinin biletleri bir saatte tükendi.",
    "Mor Şimşek ile Tarık Dalga'nın ortak şarkısı listeye birinci sıradan girdi.",
    "Sessiz Fırtına, kariyerine bir yıl ara vereceğini duyurdu.",
    "Akrep Dalgası'nın yeni klibi bir günde bir milyon izlenmeyi geçti.",
    "Beton Kalem, genç MC'ler için ücretsiz bir yazı atölyesi açıyor.",
    "İstanbul'da bu yaz üç gün sürecek bir rap festivali düzenlenecek.",
    "Ankara'daki freestyle gecesinde 64 MC kıyasıya yarıştı.",
    "Bağımsız bir plak şirketi yeni yeteneklerin demo kayıtlarını dinliyor.",
    "Velvet Kodiak'ın dünya turnesi İstanbul'dan başlayacak.",
    "Nova Brixton, Türk prodüktörlerle çalışmak istediğini söyledi.",
    "Lil Sundial'ın yeni şarkısında Türkçe bir nakarat var.",
    "Tarık Dalga: \"Sahneye çıkmadan önce hâlâ elim titriyor.\"",
    "Mor Şimşek'in ilk plakları ikinci el pazarında kapış kapış gidiyor.",
    "Yeraltı sahnesinde boom bap yeniden yükselişte.",
    "Kuzgun Beyaz, sosyal medyaya bir süre ara verdiğini açıkladı.",
    "Poyraz Kıvılcım'ın stüdyosuna gizli bir konuk geldi; hayranlar merakta.",
    "Rap yarışmasının finali bu hafta sonu canlı yayınlanacak.",
    "Dusty Meridian ilk kez Türkiye'de konser verecek.",
};

// Two facts, the fifth and the eighth, are split over two source lines with no comma between the
// halves, so 24 lines make 22 entries. When adding a long fact, put the comma only after its last
// piece. A comma in the middle would create two broken facts.
inline constexpr std::array<std::string_view, 22> kBilgiler = {
    "Hip-hop kültürü 1970'lerde New York'un Bronx bölgesinde doğdu.",
    "DJ Kool Herc'in 11 Ağustos 1973'te Bronx'ta verdiği parti, hip-hop'un doğum günü olarak anılır.",
    "Hip-hop'un dört temel öğesi MC'lik, DJ'lik, breakdance ve grafitidir.",
    "Sugarhill Gang'in 1979'da çıkan \"Rapper's Delight\" parçası, listelere giren ilk rap şarkılarındandır.",
    "Grandmaster Flash and the Furious Five'ın 1982 tarihli \"The Message\" parçası, toplumsal rapin öncülerinden "
    "sayılır.",
    "Run-DMC, 1986'da Aerosmith ile \"Walk This Way\"i yeniden kaydederek rapi geniş kitlelere taşıdı.",
    "Grammy'de en iyi rap performansı ödülü ilk kez 1989'da verildi.",
    "Lauryn Hill'in \"The Miseducation of Lauryn Hill\" albümü, Yılın Albümü Grammy'sini kazanan ilk hip-hop "
    "albümüdür.",
    "Eminem'in \"Lose Yourself\" parçası, 2003'te En İyi Özgün Şarkı Oscar'ını kazanan ilk rap şarkısıdır.",
    "Kendrick Lamar, 2018'de \"DAMN.\" albümüyle Pulitzer Müzik Ödülü'nü kazandı.",
    "Beatbox, davul ve ritim seslerini yalnızca ağızla çıkarma sanatıdır.",
    "Roland TR-808 ritim makinesi 1980'de çıktı ve hip-hop'un en sevilen davul seslerinden birini verdi.",
    "\"Boom bap\" adı, bas davulun ve trampetin sesini taklit eden bir yansımadır.",
    "Türkçe rapin ilk örnekleri 1990'ların başında Almanya'daki Türk gençlerinden çıktı.",
    "\"Freestyle\", önceden yazılmadan, o anda doğaçlanan rap demektir.",
    "\"Diss\", bir sanatçının başka bir sanatçıyı hedef aldığı şarkıdır.",
    "\"Sample\", başka bir kaydın bir parçasını yeni bir şarkıda kullanmaktır.",
    "Rap şarkılarının çoğu dört vuruşlu ölçülerle yazılır; dizeler bu vuruşlara oturtulur.",
    "Nakarat (hook), şarkının tekrar eden ve akılda kalan bölümüdür.",
    "MC kısaltması çoğu zaman \"Master of Ceremonies\", yani törenin sunucusu diye açılır.",
    "Scratch, plağı elle ileri geri oynatarak ses çıkarma tekniğidir; Grand Wizzard Theodore'un bulduğu kabul edilir.",
    "Trap adını, ABD'nin güneyinde uyuşturucu satılan evlere verilen \"trap house\" adından alır.",
};

inline constexpr std::array<std::string_view, 19> kGundemEn = {
    "Poyraz Kıvılcım has announced when the new album comes out.",
    "Tickets for Kuzgun Beyaz's concert in Izmir sold out in an hour.",
    "The joint track by Mor Şimşek and Tarık Dalga went straight in at number one.",
    "Sessiz Fırtına is taking a year off from music.",
    "Akrep Dalgası's new video passed a million views in a single day.",
    "Beton Kalem is opening a free writing workshop for young MCs.",
    "Istanbul will host a three-day rap festival this summer.",
    "64 MCs went head to head at the freestyle night in Ankara.",
    "An independent label is listening to demos from new talent.",
    "Velvet Kodiak's world tour will open in Istanbul.",
    "Nova Brixton would love to work with producers from Turkey.",
    "Lil Sundial's new single has a hook in Turkish.",
    "Tarık Dalga: \"My hands still shake before I go on stage.\"",
    "Mor Şimşek's first records are selling like hot cakes on the second-hand market.",
    "Boom bap is on the rise again in the underground scene.",
    "Kuzgun Beyaz is taking a break from social media.",
    "A secret guest dropped by Poyraz Kıvılcım's studio, and the fans are dying to know who.",
    "The final of the rap contest airs live this weekend.",
    "Dusty Meridian will play in Turkey for the first time.",
};

inline constexpr std::array<std::string_view, 22> kBilgilerEn = {
    "Hip-hop culture was born in the Bronx, New York, in the 1970s.",
    "DJ Kool Herc's party in the Bronx on 11 August 1973 is remembered as hip-hop's birthday.",
    "The four elements of hip-hop are MCing, DJing, breaking and graffiti.",
    "Sugarhill Gang's \"Rapper's Delight\", released in 1979, was one of the first rap songs to make the charts.",
    "\"The Message\" by Grandmaster Flash and the Furious Five, from 1982, is counted among the pioneers of "
    "socially conscious rap.",
    "In 1986 Run-DMC re-recorded \"Walk This Way\" with Aerosmith and took rap to a far wider audience.",
    "The Grammy for Best Rap Performance was first awarded in 1989.",
    "Lauryn Hill's \"The Miseducation of Lauryn Hill\" was the first hip-hop album to win the Grammy for Album of "
    "the Year.",
    "Eminem's \"Lose Yourself\" was the first rap song to win the Oscar for Best Original Song, in 2003.",
    "In 2018 Kendrick Lamar won the Pulitzer Prize for Music for the album \"DAMN.\"",
    "Beatboxing is the art of making drum and rhythm sounds with your mouth alone.",
    "The Roland TR-808 drum machine came out in 1980 and gave hip-hop one of its best-loved drum sounds.",
    "The name \"boom bap\" imitates the sound of the kick drum and the snare.",
    "The first rap in Turkish came from young Turks in Germany in the early 1990s.",
    "A \"freestyle\" is rap made up on the spot, not written in advance.",
    "A \"diss\" is a song in which one artist takes aim at another.",
    "A \"sample\" is a piece of another recording used in a new song.",
    "Most rap songs are written in bars of four beats, with the lines fitted to those beats.",
    "The hook is the part of a song that comes back again and again and sticks in your head.",
    "MC is usually read as \"Master of Ceremonies\", the host of the event.",
    "Scratching is making sounds by moving a record back and forth by hand; Grand Wizzard Theodore is credited with "
    "inventing it.",
    "Trap takes its name from the \"trap houses\" of the American South, where drugs were sold.",
};

// The agenda starts on headline 1 and the facts on fact 3.
inline constexpr int kIlkGundem = 1;
// Has to stay below the size of kBilgiler, as kIlkGundem has to stay below that of kGundem.
// Reordering either list changes what the player reads first.
inline constexpr int kIlkBilgi = 3;

struct Magazin {
  int32_t hafta;
  TextPair baslik;
  TextPair metin;
};
inline constexpr std::array<Magazin, 7> kMagazin = {{
    {2,
     {"sahnelerde\nyeni bir star", "a new star\non the stage"},
     {"İzmir'de bir rap konserinde sahne alan genç rapçi, yoğun ilgi topladı.",
      "A young rapper who played a rap concert in Izmir drew a lot of attention."}},
    {4,
     {"piyasa karışık", "the scene is in turmoil"},
     {"Poyraz Kıvılcım ile Kuzgun Beyaz arasındaki gerginlik büyüyor! İkisi de parçalarında birbirine laf sokuyor. "
      "Tarafını seç ve birine sağlam bir diss at!",
      "The feud between Poyraz Kıvılcım and Kuzgun Beyaz keeps growing! Both take shots at each other in their "
      "tracks. Pick a side and hit one of them with a proper diss!"}},
    {7,
     {"herkes bekleyişte", "everyone is waiting"},
     {"Rap piyasası ayakta! İnsanlar daha fazla konser ve şarkı bekliyor. ",
      "The rap scene is buzzing! People want more concerts and more songs."}},
    {10,
     {"daha fazla gerek!", "they want more!"},
     {"Konser biletleri artık bitmiyor. Belki de toplu diss atmalısın!",
      "Concert tickets have stopped selling out. Maybe it is time to diss the whole scene!"}},
    {13,
     {"düetler bekleniyor", "duets wanted"},
     {"Sahnelerde tozu dumana katan rapçiye ilgi arttı. Herkes onunla şarkı yapmak istiyor! ",
      "The rapper tearing up the stages is in demand. Everyone wants a song with this MC!"}},
    {15,
     {"t-rap dalgası yayılıyor", "the t-rap wave is spreading"},
     {"İnsanlar oldschool rapi unutmaya başladı. T-Rap'çilere sağlam bir diss atmanın vakti gelmedi mi?",
      "People are starting to forget old-school rap. Isn't it time to hit the T-Rap crowd with a proper diss?"}},
    {20,
     {"zirve tek kişiliktir", "there is room for one at the top"},
     {"Kariyerinin zirvesindeki MC, dinleyicileriyle yeniden buluştu!",
      "At the peak of a career, the MC is back with the listeners!"}},
}};

// Headlines the gossip page turns to when the week's gossip was the last thing it showed, so it
// never shows the same headline twice in a row.
inline constexpr std::array<Magazin, 4> kTazeMagazin = {{
    {0,
     {"kulislerde yeni bir isim", "a new name backstage"},
     {"Stüdyo çıkışında görüntülenen rapçi, yeni işleri hakkında tek kelime etmedi.",
      "Spotted leaving the studio, the rapper would not say a word about the new work."}},
    {0,
     {"sosyal medya çalkalanıyor", "social media is buzzing"},
     {"Hayranlar son parçanın sözlerini satır satır yorumluyor. Herkesin bir teorisi var!",
      "Fans are picking the latest track apart line by line. Everyone has a theory!"}},
    {0,
     {"listelerde sürpriz", "a surprise on the charts"},
     {"Dinlenme sayıları yükselişte. Yapımcılar telefonu elinden bırakmıyor.",
      "The play counts keep climbing, and the producers can't put their phones down."}},
    {0,
     {"mahalle seni konuşuyor", "the whole block is talking"},
     {"Eski arkadaşlar seni radyoda duyunca şaşırdı. Kimileri hâlâ inanamıyor.",
      "Old friends were amazed to hear you on the radio. Some still can't believe it."}},
}};

inline constexpr TextPair kGundemBaslik{"Rap gündemi", "Rap headlines"};
inline constexpr TextPair kBilgiBaslik{"Biliyor muydun?", "Did you know?"};
inline constexpr TextPair kBaskaHaber{"Başka bir haber", "Another headline"};
inline constexpr TextPair kBaskaBilgi{"Başka bir bilgi", "Another fact"};
inline constexpr TextPair kMagazinAc{"Magazin sayfası", "Gossip page"};
inline constexpr TextPair kTurkceNotu{"Rap dünyasından son haberler.", "The latest from the rap world."};
inline constexpr TextPair kBilgiNotu{"Hip-hop tarihinden ve sözlüğünden.", "From hip-hop history and slang."};

}  // namespace ritmora::haber_metinleri
