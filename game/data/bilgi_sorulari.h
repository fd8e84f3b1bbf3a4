// The trivia ladder: forty questions, each with four options and the number of the right one,
// and the prize of a right answer. The texts are in Turkish and shown in both scenes. They ask
// about hip-hop's well-documented history and terms, Turkish rap, and this game's own rules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ritmora::tablo {

// Keeps the whole ladder as compile-time data: a row joins a question to its options and to the
// place of the right one, and the constants give the length, the prize and the finished state. The
// position in the table is the question's number, so inserting or moving a row renumbers the ones
// after it. The count fixes the size of kSorular and must change together with the rows. A row too
// many does not compile, but a missing one does, leaving an empty question at the end whose right
// answer is 0.
inline constexpr int32_t kSoruSayisi = 40;
// Forty right answers make 40 × 500 = 20000 in total. The last question asks for this very amount
// and marks "500" as right, so a new prize means editing that row too.
inline constexpr int32_t kBilgiOdulu = 500;  // money per right answer; no penalty for a wrong one
// This is 41, one past the last question. By the N - 1 rule it would select row 40, while the last
// row is 39, so the value has to be tested for before it is used to pick a row.
inline constexpr int32_t kBilgiBitti = kSoruSayisi + 1;  // "yarisma" once all are answered

// The rows are written without field names, so the order of the fields here must match them:
// question, options, right number. The views point at string literals, which live as long as the
// program. Some rows quote rules kept elsewhere, such as 21 portraits (kPortreSayisi) and the
// starting ages 15 to 25 (kEnKucukYas, kEnBuyukYas); they are plain text and do not follow when
// those constants change.
struct Soru {
  std::string_view soru;
  // The order matters, because the right answer is stored as a position and not as text: swapping
  // two options may need a new `dogru`. A fifth option does not compile, while a missing one
  // compiles as an empty text.
  std::array<std::string_view, 4> secenekler;  // on the buttons b1 .. b4
  // Counts from 1 while the array counts from 0, so the right text is secenekler[dogru - 1]. The
  // first row has 3, which is element 2, "Bronx".
  int dogru;                                   // 1 .. 4
};

// Question N is row N - 1.
inline constexpr std::array<Soru, kSoruSayisi> kSorular{{
    {"Hip-hop kültürünün doğduğu yer olarak bilinen New York ilçesi hangisidir?",
     {"Queens", "Manhattan", "Bronx", "Staten Island"}, 3},
    {"Hip-hop'un doğum günü olarak anılan ünlü parti hangi yıl yapıldı?", {"1953", "1973", "1989", "2003"}, 2},
    {"Aşağıdakilerden hangisi hip-hop'un dört temel öğesinden biridir?", {"Grafiti", "Bale", "Opera", "Tango"}, 1},
    {"\"MC\" kısaltmasının açılımı nedir?", {"Music Center", "Mega Club", "Micro Cassette", "Master of Ceremonies"}, 4},
    {"Ağızla davul ve ritim sesleri çıkarma sanatına ne denir?", {"Scratch", "Sample", "Beatbox", "Remix"}, 3},
    {"Bir parçanın hızını anlatan \"BPM\" neyi ölçer?",
     {"Dakikadaki vuruş sayısını", "Parçanın uzunluğunu", "Sesin yüksekliğini", "Dinlenme sayısını"}, 1},
    {"Breakdance yapan erkek dansçılara ne ad verilir?", {"DJ", "B-boy", "MC", "Beatmaker"}, 2},
    {"DJ'in plağı pikapta ileri geri oynatarak çıkardığı sese ne denir?", {"Fade", "Loop", "Drop", "Scratch"}, 4},
    {"Önceden yazılmadan, o an doğaçlama yapılan rap'e ne denir?", {"Freestyle", "Playback", "Cover", "Remix"}, 1},
    {"Başka bir sanatçıyı hedef alıp eleştiren şarkıya ne denir?", {"Balad", "Diss", "Jingle", "İntro"}, 2},
    {"Şarkı adındaki \"feat.\" ibaresi neyi anlatır?",
     {"Şarkının canlı kaydedildiğini", "Şarkının yeniden düzenlendiğini", "Şarkının kısaltıldığını",
      "Şarkıda konuk bir sanatçı olduğunu"},
     4},
    {"Var olan bir kayıttan alınıp yeni bir parçada kullanılan kesite ne denir?",
     {"Demo", "Single", "Sample", "Teaser"}, 3},
    {"Bir kıtanın en çarpıcı, en sert vuran dizesine ne denir?", {"İntro", "Outro", "Punchline", "Skit"}, 3},
    {"Şarkıda tekrar eden, akılda kalan nakarat bölümüne İngilizcede ne denir?",
     {"Hook", "Verse", "Outro", "Skit"}, 1},
    {"Hiç müzik olmadan, yalnızca sesle yapılan performansa ne denir?",
     {"Enstrümantal", "Remix", "A cappella", "Playback"}, 3},
    {"Rapte sık duyulan \"808\" adı aslen neyin adıdır?",
     {"Bir plak şirketinin", "Bir davul makinesinin", "Bir dans figürünün", "Bir mikrofonun"}, 2},
    {"Grafiti yazarının kendine özgü imzasına ne denir?", {"Mural", "Poster", "Tag", "Fresk"}, 3},
    {"Klasik bir rap kıtası çoğunlukla kaç bar uzunluğundadır?", {"16", "3", "100", "1"}, 1},
    {"Rapçinin sözlerini ritmin üstünde akıtma biçimine ne denir?", {"Beat", "Bas", "Flow", "Tempo"}, 3},
    {"Bir sanatçıya, adı geçmeden şarkı sözü yazan kişiye ne denir?",
     {"Hype man", "Ghostwriter", "Menajer", "Ses teknisyeni"}, 2},
    {"Rapçilerin halka olup sırayla doğaçlama yaptığı buluşmaya ne denir?", {"Konser", "Stüdyo", "Cypher", "Prova"}, 3},
    {"DJ'lerin kullandığı, plak çalan döner tablalı cihaza ne denir?", {"Pikap", "Amfi", "Kasetçalar", "Kulaklık"}, 1},
    {"Bir plağın yalnızca davulların çaldığı, DJ'lerin döngüye aldığı kısmına ne denir?",
     {"İntro", "Break", "Fade", "Hook"}, 2},
    {"Türkçe rapin ilk örnekleri çoğunlukla hangi ülkedeki Türk gençlerinden çıktı?",
     {"Japonya", "Brezilya", "Almanya", "Avustralya"}, 3},
    {"Türkçe rap hangi on yılda kendi dinleyici kitlesini bulmaya başladı?",
     {"1930'lar", "1990'lar", "1950'ler", "1960'lar"}, 2},
    {"Şiirde ve rapte dize sonlarındaki ses benzerliğine ne denir?", {"Nota", "Tempo", "Akor", "Kafiye"}, 4},
    {"Performansı bitirip mikrofonu yere bırakma hareketine ne denir?",
     {"Mic drop", "Stage dive", "Encore", "Soundcheck"}, 1},
    {"Sanatçının albümü dışında, çoğu zaman ücretsiz yaydığı parça derlemesine ne denir?",
     {"Single", "Klip", "Mixtape", "Teaser"}, 3},
    {"Breakdance'te dansçının başının üstünde dönmesine ne ad verilir?", {"Moonwalk", "Headspin", "Split", "Twist"}, 2},
    {"Grafiti sanatçıları duvara çoğunlukla neyle çizer?", {"Sprey boya", "Sulu boya", "Kara kalem", "Pastel"}, 1},
    {"Sesin perdesini düzelten ve rapte efekt olarak da sık kullanılan yazılım hangisidir?",
     {"Photoshop", "Excel", "Auto-Tune", "Paint"}, 3},
    {"\"Boom bap\" adı neyi anlatır?",
     {"Bir dans figürünü", "Bir grafiti tekniğini", "Davulda kick ve snare vuruşunu", "Bir mikrofon markasını"}, 3},
    {"Ritmora'da karakterine verebileceğin toplam kaç portre vardır?", {"21", "12", "7", "40"}, 1},
    {"Ritmora'daki rap savaşı kaç raunt sürer?", {"1", "3", "5", "10"}, 2},
    {"Ritmora'da bir MC paketi kaç elmasa satılır?", {"5", "20", "50", "99"}, 4},
    {"Ritmora'da yeni bir karakter hangi yaş aralığında başlar?", {"15 ile 25", "10 ile 12", "30 ile 40", "50 ile 60"}, 1},
    {"Ritmora'da bir MC paketi, rap savaşında her punch'a kaç puan ekler?", {"5", "20", "100", "1000"}, 2},
    {"Ritmora'da haftalık gelirini en çok belirleyen değer hangisidir?",
     {"Yaşın", "Portren", "Şöhretin", "Adının uzunluğu"}, 3},
    {"Ritmora'daki rap savaşında sözünü seçmek için kaç saniyen var?", {"3", "10", "30", "60"}, 2},
    {"Ritmora'da bu yarışmanın her doğru cevabı kaç para kazandırır?", {"50", "100", "250", "500"}, 4},
}};

}  // namespace ritmora::tablo
