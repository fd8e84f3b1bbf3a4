// The reading panels: the agenda's headlines, the facts, and the gossip of the career's weeks.
// All in Turkish, shown in both languages. The headlines are about the game's own made-up MCs;
// the facts are general, well-known hip-hop history and vocabulary.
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

// The agenda starts on headline 1 and the facts on fact 3.
inline constexpr int kIlkGundem = 1;
// Has to stay below the size of kBilgiler, as kIlkGundem has to stay below that of kGundem.
// Reordering either list changes what the player reads first.
inline constexpr int kIlkBilgi = 3;

// One page of gossip. Both texts are views of string literals, which live as long as the program,
// so a page can be copied freely and owns nothing.
struct Magazin {
  // The career week the page belongs to. Not every week has one: after week 4 the next entry is 7.
  int32_t hafta;
  // May contain a line break, as the first headline does, so it can't be assumed to fit on one
  // line.
  std::string_view baslik;
  std::string_view metin;
};
// Kept in rising week order, with gaps of two to five weeks; keep that order when inserting a
// page. The outer pair of braces is for std::array and the inner one for the array it holds. With
// a single pair, the first page would be taken for the whole inner array and the list would not
// compile. Week 4 names two MCs who also appear in kGundem and in the feed's kMcIsimler, so a
// renamed MC has to be changed in all three.
inline constexpr std::array<Magazin, 7> kMagazin = {{
    {2, "sahnelerde\nyeni bir star", "İzmir'de bir rap konserinde sahne alan genç rapçi, yoğun ilgi topladı."},
    {4, "piyasa karisik",
     "Poyraz Kıvılcım ile Kuzgun Beyaz arasındaki gerginlik büyüyor! İkisi de parçalarında birbirine laf sokuyor. "
     "Tarafını seç ve birine sağlam bir diss at!"},
    {7, "herkes bekleyiste", "Rap piyasası ayakta! İnsanlar daha fazla konser ve şarkı bekliyor. "},
    {10, "daha fazla gerek!", "Konser biletleri artık bitmiyor. Belki de toplu diss atmalısın !"},
    {13, "duetler bekleniyor",
     "Sahnelerde tozu dumana katan rapçiye ilgi artti. Herkes onunla sarki yapmak istiyor! "},
    {15, "t-rap dalgasi yayiliyor",
     "İnsanlar oldschool rapi unutmaya başladı. T-Rap'çilere sağlam bir diss atmanın vakti gelmedi mi ?"},
    {20, "zirve tek kisiliktir", "kariyerinin zirvesinde olan mc, dinleyicileriyle yeniden bulustu!"},
}};

// From here on the texts are pairs again: titles and buttons follow the chosen language, while the
// news and facts they surround stay Turkish.
inline constexpr TextPair kGundemBaslik{"Rap gündemi", "Rap headlines"};
inline constexpr TextPair kBilgiBaslik{"Biliyor muydun?", "Did you know?"};
inline constexpr TextPair kBaskaHaber{"Başka bir haber", "Another headline"};
inline constexpr TextPair kBaskaBilgi{"Başka bir bilgi", "Another fact"};
inline constexpr TextPair kMagazinAc{"Magazin sayfası", "Gossip page"};
// Tells the player why the headlines stay Turkish even when the rest of the screen is English. If
// the headlines are ever translated, this note becomes false, and so does kBilgiNotu for the
// facts.
inline constexpr TextPair kTurkceNotu{"Haberler Türkçe yayınlanır.", "The news is published in Turkish."};
inline constexpr TextPair kBilgiNotu{"Bilgiler Türkçe yazılır.", "The facts are written in Turkish."};

}  // namespace ritmora::haber_metinleri
