// The trivia ladder: forty questions, each with four options and the number of the right one,
// and the prize of a right answer. The texts are in Turkish and shown in both scenes. They ask
// about hip-hop's well-documented history and terms, Turkish rap, and this game's own rules. The
// English questions run row for row with the Turkish ones, options in the same order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ritmora::tablo {

inline constexpr int32_t kSoruSayisi = 40;
inline constexpr int32_t kBilgiOdulu = 500;              // money per right answer; no penalty for a wrong one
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
     {"Queens", "Manhattan", "Bronx", "Staten Island"},
     3},
    {"Hip-hop'un doğum günü olarak anılan ünlü parti hangi yıl yapıldı?", {"1953", "1973", "1989", "2003"}, 2},
    {"Aşağıdakilerden hangisi hip-hop'un dört temel öğesinden biridir?", {"Grafiti", "Bale", "Opera", "Tango"}, 1},
    {"\"MC\" kısaltmasının açılımı nedir?", {"Music Center", "Mega Club", "Micro Cassette", "Master of Ceremonies"}, 4},
    {"Ağızla davul ve ritim sesleri çıkarma sanatına ne denir?", {"Scratch", "Sample", "Beatbox", "Remix"}, 3},
    {"Bir parçanın hızını anlatan \"BPM\" neyi ölçer?",
     {"Dakikadaki vuruş sayısını", "Parçanın uzunluğunu", "Sesin yüksekliğini", "Dinlenme sayısını"},
     1},
    {"Breakdance yapan erkek dansçılara ne ad verilir?", {"DJ", "B-boy", "MC", "Beatmaker"}, 2},
    {"DJ'in plağı pikapta ileri geri oynatarak çıkardığı sese ne denir?", {"Fade", "Loop", "Drop", "Scratch"}, 4},
    {"Önceden yazılmadan, o an doğaçlama yapılan rap'e ne denir?", {"Freestyle", "Playback", "Cover", "Remix"}, 1},
    {"Başka bir sanatçıyı hedef alıp eleştiren şarkıya ne denir?", {"Balad", "Diss", "Jingle", "İntro"}, 2},
    {"Şarkı adındaki \"feat.\" ibaresi neyi anlatır?",
     {"Şarkının canlı kaydedildiğini", "Şarkının yeniden düzenlendiğini", "Şarkının kısaltıldığını",
      "Şarkıda konuk bir sanatçı olduğunu"},
     4},
    {"Var olan bir kayıttan alınıp yeni bir parçada kullanılan kesite ne denir?", {"Demo", "Single", "Sample", "Teaser"}, 3},
    {"Bir kıtanın en çarpıcı, en sert vuran dizesine ne denir?", {"İntro", "Outro", "Punchline", "Skit"}, 3},
    {"Şarkıda tekrar eden, akılda kalan nakarat bölümüne İngilizcede ne denir?", {"Hook", "Verse", "Outro", "Skit"}, 1},
    {"Hiç müzik olmadan, yalnızca sesle yapılan performansa ne denir?",
     {"Enstrümantal", "Remix", "A cappella", "Playback"},
     3},
    {"Rapte sık duyulan \"808\" adı aslen neyin adıdır?",
     {"Bir plak şirketinin", "Bir davul makinesinin", "Bir dans figürünün", "Bir mikrofonun"},
     2},
    {"Grafiti yazarının kendine özgü imzasına ne denir?", {"Mural", "Poster", "Tag", "Fresk"}, 3},
    {"Klasik bir rap kıtası çoğunlukla kaç bar uzunluğundadır?", {"16", "3", "100", "1"}, 1},
    {"Rapçinin sözlerini ritmin üstünde akıtma biçimine ne denir?", {"Beat", "Bas", "Flow", "Tempo"}, 3},
    {"Bir sanatçıya, adı geçmeden şarkı sözü yazan kişiye ne denir?",
     {"Hype man", "Ghostwriter", "Menajer", "Ses teknisyeni"},
     2},
    {"Rapçilerin halka olup sırayla doğaçlama yaptığı buluşmaya ne denir?", {"Konser", "Stüdyo", "Cypher", "Prova"}, 3},
    {"DJ'lerin kullandığı, plak çalan döner tablalı cihaza ne denir?", {"Pikap", "Amfi", "Kasetçalar", "Kulaklık"}, 1},
    {"Bir plağın yalnızca davulların çaldığı, DJ'lerin döngüye aldığı kısmına ne denir?",
     {"İntro", "Break", "Fade", "Hook"},
     2},
    {"Türkçe rapin ilk örnekleri çoğunlukla hangi ülkedeki Türk gençlerinden çıktı?",
     {"Japonya", "Brezilya", "Almanya", "Avustralya"},
     3},
    {"Türkçe rap hangi on yılda kendi dinleyici kitlesini bulmaya başladı?",
     {"1930'lar", "1990'lar", "1950'ler", "1960'lar"},
     2},
    {"Şiirde ve rapte dize sonlarındaki ses benzerliğine ne denir?", {"Nota", "Tempo", "Akor", "Kafiye"}, 4},
    {"Performansı bitirip mikrofonu yere bırakma hareketine ne denir?",
     {"Mic drop", "Stage dive", "Encore", "Soundcheck"},
     1},
    {"Sanatçının albümü dışında, çoğu zaman ücretsiz yaydığı parça derlemesine ne denir?",
     {"Single", "Klip", "Mixtape", "Teaser"},
     3},
    {"Breakdance'te dansçının başının üstünde dönmesine ne ad verilir?", {"Moonwalk", "Headspin", "Split", "Twist"}, 2},
    {"Grafiti sanatçıları duvara çoğunlukla neyle çizer?", {"Sprey boya", "Sulu boya", "Kara kalem", "Pastel"}, 1},
    {"Sesin perdesini düzelten ve rapte efekt olarak da sık kullanılan yazılım hangisidir?",
     {"Photoshop", "Excel", "Auto-Tune", "Paint"},
     3},
    {"\"Boom bap\" adı neyi anlatır?",
     {"Bir dans figürünü", "Bir grafiti tekniğini", "Davulda kick ve snare vuruşunu", "Bir mikrofon markasını"},
     3},
    {"Ritmora'da karakterine verebileceğin toplam kaç portre vardır?", {"21", "12", "7", "40"}, 1},
    {"Ritmora'daki rap savaşı kaç raunt sürer?", {"1", "3", "5", "10"}, 2},
    {"Ritmora'da bir MC paketi kaç elmasa satılır?", {"5", "20", "50", "99"}, 4},
    {"Ritmora'da yeni bir karakter hangi yaş aralığında başlar?", {"15 ile 25", "10 ile 12", "30 ile 40", "50 ile 60"}, 1},
    {"Ritmora'da bir MC paketi, rap savaşında her punch'a kaç puan ekler?", {"5", "20", "100", "1000"}, 2},
    {"Ritmora'da haftalık gelirini en çok belirleyen değer hangisidir?",
     {"Yaşın", "Portren", "Şöhretin", "Adının uzunluğu"},
     3},
    {"Ritmora'daki rap savaşında sözünü seçmek için kaç saniyen var?", {"3", "10", "30", "60"}, 2},
    {"Ritmora'da bu yarışmanın her doğru cevabı kaç para kazandırır?", {"50", "100", "250", "500"}, 4},
}};

struct SoruEn {
  std::string_view soru;
  std::array<std::string_view, 4> secenekler;
};
inline constexpr std::array<SoruEn, kSoruSayisi> kSorularEn{{
    {"Which New York borough is known as the birthplace of hip-hop culture?",
     {"Queens", "Manhattan", "Bronx", "Staten Island"}},
    {"In which year was the famous party remembered as hip-hop's birthday held?", {"1953", "1973", "1989", "2003"}},
    {"Which of these is one of the four elements of hip-hop?", {"Graffiti", "Ballet", "Opera", "Tango"}},
    {"What does \"MC\" stand for?", {"Music Center", "Mega Club", "Micro Cassette", "Master of Ceremonies"}},
    {"What is the art of making drum and rhythm sounds with your mouth called?",
     {"Scratch", "Sample", "Beatbox", "Remix"}},
    {"What does \"BPM\", the speed of a track, measure?",
     {"Beats per minute", "The length of the track", "How loud it is", "How often it was played"}},
    {"What are male breakdancers called?", {"DJ", "B-boy", "MC", "Beatmaker"}},
    {"What is the sound a DJ makes by moving a record back and forth on the turntable called?",
     {"Fade", "Loop", "Drop", "Scratch"}},
    {"What is rap made up on the spot, without writing it first, called?", {"Freestyle", "Playback", "Cover", "Remix"}},
    {"What is a song that targets and criticises another artist called?", {"Ballad", "Diss", "Jingle", "Intro"}},
    {"What does \"feat.\" in a song title tell you?",
     {"It was recorded live", "It was rearranged", "It was shortened", "A guest artist is on it"}},
    {"What is a piece taken from an existing recording and used in a new track called?",
     {"Demo", "Single", "Sample", "Teaser"}},
    {"What is the most striking, hardest-hitting line of a verse called?", {"Intro", "Outro", "Punchline", "Skit"}},
    {"What is the catchy part of a song that keeps coming back called?", {"Hook", "Verse", "Outro", "Skit"}},
    {"What is a performance with the voice alone, without any music, called?",
     {"Instrumental", "Remix", "A cappella", "Playback"}},
    {"What was \"808\", a name often heard in rap, originally the name of?",
     {"A record label", "A drum machine", "A dance move", "A microphone"}},
    {"What is a graffiti writer's personal signature called?", {"Mural", "Poster", "Tag", "Fresco"}},
    {"How many bars long is a classic rap verse, most of the time?", {"16", "3", "100", "1"}},
    {"What is the way a rapper rides the beat with the lyrics called?", {"Beat", "Bass", "Flow", "Tempo"}},
    {"What is someone who writes lyrics for an artist without being named called?",
     {"Hype man", "Ghostwriter", "Manager", "Sound technician"}},
    {"What is a gathering where rappers stand in a circle and freestyle in turn called?",
     {"Concert", "Studio", "Cypher", "Rehearsal"}},
    {"What is the device with a spinning platter that DJs play records on called?",
     {"Turntable", "Amplifier", "Tape deck", "Headphones"}},
    {"What is the part of a record where only the drums play, which DJs loop, called?",
     {"Intro", "Break", "Fade", "Hook"}},
    {"In which country did the first Turkish-language rap mostly come from young Turks?",
     {"Japan", "Brazil", "Germany", "Australia"}},
    {"In which decade did Turkish rap start to find its own audience?",
     {"The 1930s", "The 1990s", "The 1950s", "The 1960s"}},
    {"What is the likeness of sound at the ends of lines in poetry and rap called?",
     {"Note", "Tempo", "Chord", "Rhyme"}},
    {"What is dropping the microphone at the end of a performance called?",
     {"Mic drop", "Stage dive", "Encore", "Soundcheck"}},
    {"What do you call a set of tracks an artist puts out beside the albums, often for free?",
     {"Single", "Music video", "Mixtape", "Teaser"}},
    {"What is it called when a breakdancer spins on their head?", {"Moonwalk", "Headspin", "Split", "Twist"}},
    {"What do graffiti artists mostly paint walls with?", {"Spray paint", "Watercolour", "Pencil", "Pastel"}},
    {"Which software corrects the pitch of a voice and is often used as an effect in rap?",
     {"Photoshop", "Excel", "Auto-Tune", "Paint"}},
    {"What does the name \"boom bap\" describe?",
     {"A dance move", "A graffiti technique", "The kick and snare of the drums", "A microphone brand"}},
    {"How many portraits can you give your character in Ritmora?", {"21", "12", "7", "40"}},
    {"How many rounds does a rap battle in Ritmora last?", {"1", "3", "5", "10"}},
    {"How many diamonds does an MC pack cost in Ritmora?", {"5", "20", "50", "99"}},
    {"In which age range does a new character start in Ritmora?", {"15 to 25", "10 to 12", "30 to 40", "50 to 60"}},
    {"How many points does an MC pack add to every punch in Ritmora's rap battle?", {"5", "20", "100", "1000"}},
    {"Which value decides your weekly income the most in Ritmora?",
     {"Your age", "Your portrait", "Your fame", "The length of your name"}},
    {"How many seconds do you have to pick your line in Ritmora's rap battle?", {"3", "10", "30", "60"}},
    {"How much money does each right answer in this contest earn in Ritmora?", {"50", "100", "250", "500"}},
}};

}  // namespace ritmora::tablo
