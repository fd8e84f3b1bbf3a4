// Texts of the fans screen: the message lists the screen draws from, the MC replies, the
// feed, and the seven collaboration offers with the outcomes their two choices lead to.
// Each message list has an English twin, entry for entry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/metin.h"

namespace ritmora::hayran_metinleri {

// How many leading entries of each list the screen draws from.
inline constexpr int kArkadasIsimSayisi = 9;
// These constants also size the arrays below, so a list can't be longer than its count: a sixth
// message does not compile until this is 6. Raising the count without adding a text does compile,
// and leaves an empty entry that can be drawn as a blank message.
inline constexpr int kArkadasMesajSayisi = 5;
// Sizes both the fan names and the fan messages, so any index from 0 to 11 is valid in both.
// Adding a fan name means adding a message as well.
inline constexpr int kHayranSayisi = 12;
inline constexpr int kMcIsimSayisi = 19;
// Differs from the number of MC names, 19 against 15. An index drawn for a name can therefore be
// past the end of the posts: 17 is a valid name but not a valid post. Each list needs an index
// within its own count.
inline constexpr int kMcTextSayisi = 15;

// The names and the messages of friends differ in length too, nine against five, so the two can't
// share an index either.
inline constexpr std::array<std::string_view, kArkadasIsimSayisi> kArkadasIsimler = {
    "Deniz", "Onur", "Ece", "Kaan", "Mert", "Buse", "Tolga", "Aslı", "Emir",
};
inline constexpr std::array<std::string_view, kArkadasMesajSayisi> kArkadasMesajlar = {
    "Kanka akşam stüdyoya uğruyorum, yeni beat'lere birlikte bakalım.",
    "Dün gece seni radyoda duydum, gurur duydum dostum!",
    "Şöhret başını döndürmesin, eski günleri unutma :)",
    "Hafta sonu maç var, gelirsen çekirdekler benden.",
    "Annen selam söyledi, bir ara eve uğra bence.",
};

inline constexpr std::array<std::string_view, kArkadasMesajSayisi> kArkadasMesajlarEn = {
    "Mate, I'm coming by the studio tonight. Let's go through the new beats together.",
    "Heard you on the radio last night. So proud of you!",
    "Don't let the fame go to your head, remember the old days :)",
    "There's a match this weekend. Come along and the snacks are on me.",
    "Your mum says hi. You should drop by the house some time.",
};

inline constexpr std::array<std::string_view, kHayranSayisi> kHayranIsimler = {
    "Selin", "Murat", "Ceyda", "Berk", "Elif", "Zeynep", "Can", "Ahmet", "İrem", "Burak", "Sarp", "Elif",
};
inline constexpr std::array<std::string_view, kHayranSayisi> kHayranMesajlar = {
    "Sesine ve kalemine çok güveniyorum. Bir an önce şarkı çıkarmalısın!",
    "Son çıkardığın şarkı gerçekten mükemmeldi. Lütfen daha fazla parça çıkar..",
    "Gerçekten çok başarılısın bu işte. Geleceğin starı sensin.",
    "Son parçanın klibi çok kötüydü dostum! Biraz daha dikkat et!",
    "Sakarya konseri ne zaman olacak ya :)",
    "Bu sektörde bir istisnasın sen !",
    "Yok mu yakın zamanlarda albüm filan ?",
    "Piyasada çok kaşınan var dostum. Müdahale etmelisin.",
    "Bayılıyorum sana :) ",
    "Daha fazla feat at lütfen !",
    "Son şarkın biraz kötüydü açıkçası. Sen de diğerleri gibi olma lütfen",
    "Sana laf atanlara cevap vermeyecek misin ?",
};

inline constexpr std::array<std::string_view, kHayranSayisi> kHayranMesajlarEn = {
    "I really believe in your voice and your pen. Put a song out as soon as you can!",
    "Your last song was just perfect. Please release more tracks..",
    "You're really good at this. You're the star of the future.",
    "The video for your last track was awful, mate! Be more careful!",
    "When's the Sakarya concert happening? :)",
    "You're one of a kind in this business!",
    "Any album coming soon or what?",
    "Lots of people out there are asking for it, mate. You should step in.",
    "I'm crazy about you :)",
    "More feats please!",
    "Your last song was a bit weak, to be honest. Please don't end up like the others.",
    "Aren't you going to answer the people who talk trash about you?",
};

// Replies of the MC of the last feature, and of the last dissed MC.
inline constexpr std::array<std::string_view, 5> kFeatCevaplari = {
    "Birlikte yaptığımız düet çok iyiydi dostum ! Bunu tekrarlayalım..",
    "Çıkardığımız şarkı bomba gibiydi kanka !",
    "Çok iyi iş çıkardık gerçekten. Ama bir dahakine nakarat bende :)",
    "Bir tane de benim albüm için feat oluşturalım kanka. Birlikte harikayız !",
    "İnsanlar feat'imize hayran kaldı. Hakkını vermeliyim çok iyi işti..",
};
inline constexpr std::array<std::string_view, 5> kDissCevaplari = {
    "Hayırdır kanka ? Üzerimden prim yapmaya çalışıyosun galiba..",
    "Bir daha orada burada bana sallarsan sonuçları kötü olacak !",
    "Mikrofon başında sallamak kolay kanka konserime gelsene bi :) ",
    "Hahahaha. Senden bunu beklemezdim ama sen bilirsin. Bu diss yanına kalmaz..",
    "Kardeşim yapacağın şarkılara dikkat et ! Tüm kariyerin bir telefonuma bakar !",
};

inline constexpr std::array<std::string_view, 5> kFeatCevaplariEn = {
    "That duet we did was really good, mate! Let's do it again..",
    "The song we put out was a bomb, mate!",
    "We did a really good job. But next time the hook is mine :)",
    "Let's do a feat for my album too, mate. We're great together!",
    "People loved our feat. I have to give it to you, that was great work..",
};
inline constexpr std::array<std::string_view, 5> kDissCevaplariEn = {
    "What's your problem? Looks like you're trying to get famous off my name..",
    "Take another shot at me anywhere and you'll regret it!",
    "Talking big on the mic is easy, pal. Come to my show some time :)",
    "Hahahaha. Never expected this from you, but it's your call. You won't get away with this diss..",
    "Watch the songs you make, pal! Your whole career hangs on one phone call of mine!",
};

// The feed: made-up MCs of the game's own scene and what they post.
inline constexpr std::array<std::string_view, kMcIsimSayisi> kMcIsimler = {
    "Poyraz Kıvılcım", "Kuzgun Beyaz", "Mor Şimşek",   "Tarık Dalga",   "Sessiz Fırtına",
    "Akrep Dalgası",   "Beton Kalem",  "Gece Kuşu MC", "Demir Nefes",   "Kara Mürekkep",
    "Asfalt Prens",    "Bora Kafiye",  "Lirik Leyla",  "Ritim Hanım",   "Tepe Çocuğu",
    "Nakarat Nil",     "Beatçi Baran", "Liman Sesi",   "Karanfil Flow",
};
// The posts name no author, so any of them can stand under any name of kMcIsimler. Keep new posts
// free of details that fit only one MC.
inline constexpr std::array<std::string_view, kMcTextSayisi> kMcTextler = {
    "Yeni albüm stüdyoda pişiyor, sabredin!",
    "Bu geceki konserde sesim gitti ama değdi. Teşekkürler Ankara!",
    "Beat gönderen herkese teşekkürler, hepsini tek tek dinliyorum.",
    "Sahte kafiyeciler, sıranızı bekleyin.",
    "Sabahın beşi, stüdyonun ışıkları hâlâ yanıyor.",
    "Kalemim kâğıtla barıştı, yeni parça geliyor.",
    "Cuma freestyle gecesinde görüşürüz, mikrofon açık.",
    "Eski usul boom bap özleyen var mı?",
    "Klip çekimi bitti, hafta sonu yayında.",
    "Bugün mahalledeki çocuklara yazı atölyesi verdim. Gelecek parlak.",
    "Diss atan çok, şarkı yazan az.",
    "Turne takvimi açıklandı, şehrini yoruma yaz!",
    "Plak baskısı geldi, kokusu bile güzel.",
    "Nakaratı kim söylesin? Önerilerinizi bekliyorum.",
    "Sahneye çıkmadan önce hâlâ heyecanlanıyorum. İyi ki.",
};

inline constexpr std::array<std::string_view, kMcTextSayisi> kMcTextlerEn = {
    "The new album is cooking in the studio, be patient!",
    "Lost my voice at tonight's show, but it was worth it. Thank you, Ankara!",
    "Thanks to everyone who sent beats. I'm listening to every single one.",
    "Fake rhymers, wait your turn.",
    "Five in the morning and the studio lights are still on.",
    "My pen and paper made up. A new track is coming.",
    "See you at Friday's freestyle night, the mic is open.",
    "Anyone else miss old-school boom bap?",
    "The video shoot is done. It drops this weekend.",
    "Gave a writing workshop to the kids on my block today. The future is bright.",
    "Plenty of people diss, few write songs.",
    "The tour dates are out. Drop your city in the comments!",
    "The vinyl pressing arrived. Even the smell is beautiful.",
    "Who should sing the hook? Send me your ideas.",
    "I still get nervous before I go on stage. And I'm glad I do.",
};

// The fourteen outcomes an offer's choices lead to.
struct Sonuc {
  // A signed change and not a balance: -2500 costs the player 2500. Code that applies it has to
  // decide what happens when the player has less than that.
  int32_t para;
  // Also signed, and independent of the money: outcome 11 pays 10000 but takes 100 fame.
  int32_t sohret;
};
inline constexpr std::array<Sonuc, 14> kSonuclar = {{
    {1000, 50},
    {0, 75},
    {-2500, -70},
    {1500, 50},
    {3000, 60},
    {0, -20},
    {-3000, -70},
    {3500, 75},
    {4000, 80},
    {0, -50},
    {10000, -100},
    {0, 120},
    {7500, 250},
    {0, -50},
}};

// The offer windows by the week counter, both ends included.
struct TeklifPenceresi {
  // The first week in which the offer is open. With both ends included, the test is ilk <= week
  // and week <= son.
  int32_t ilk;
  // The last open week, not the one after it. The window {5, 9} thus lasts 9 - 5 + 1 = 5 weeks,
  // and week 9 still counts.
  int32_t son;
};
inline constexpr std::array<TeklifPenceresi, 7> kTeklifHaftalari = {{
    {5, 9},
    {10, 14},
    {15, 19},
    {20, 29},
    {30, 39},
    {40, 49},
    {70, 79},
}};

// One choice of an offer: its caption, the outcome it leads to and what the player reads after it.
struct Secim {
  // The caption of the button, kept short because the explanation is in the offer's own text.
  TextPair yazi;
  // Not an index: subtract 1 before looking it up in kSonuclar. A value of 0 or above 14 would
  // read outside that array, and the compiler does not check it.
  int32_t sonuc;  // 1..14
  // Read after the outcome has been applied, so its tone has to agree with the signs in kSonuclar.
  // It names no amounts, which lets the numbers be tuned without rewriting the text.
  TextPair ardindan;
};
// Everything the player sees of an offer, except the weeks, which are in kTeklifHaftalari, and the
// amounts, which are reached through the choices.
struct Teklif {
  // A pair even though most senders are spelled the same in both languages, because some are
  // partly translated, such as "Asfalt Ayakkabı" and "Asfalt Shoes".
  TextPair kimden;
  TextPair baslik;
  TextPair metin;
  // Exactly two, in the order the buttons are listed. An offer with only one choice would still
  // compile, but its second would have no caption and outcome 0, which is not a valid outcome.
  std::array<Secim, 2> secimler;
};

inline constexpr std::array<Teklif, 7> kTeklifler = {{
    {{"Mahalle FM", "Mahalle FM"},
     {"Canlı yayın daveti", "A live radio invitation"},
     {"Semtin radyosu seni cumartesi akşamki canlı yayına çağırıyor. Birkaç soru, bir de canlı freestyle.",
      "The neighbourhood radio invites you to its Saturday night live show. A few questions and a live freestyle."},
     {{{{"Yayına katıl", "Join the show"},
        1,
        {"Freestyle'ın dinleyicileri coşturdu, radyo da küçük bir ücret ödedi.",
         "Your freestyle fired up the listeners, and the station paid a small fee."}},
       {{"Vaktim yok", "No time"},
        6,
        {"Radyo başka bir rapçiyi çağırdı. Bazı dinleyiciler burnu havada olduğunu düşünüyor.",
         "The station invited another rapper. Some listeners think you are full of yourself."}}}}},
    {{"Kaldırım Kayıt", "Kaldırım Kayıt"},
     {"Sokak freestyle çekimi", "A street freestyle shoot"},
     {"Bir video kanalı seni köprü altında tek plan bir freestyle çekimine çağırıyor. Para yok ama izlenme çok.",
      "A video channel wants you for a one-take freestyle under a bridge. No pay, but lots of views."},
     {{{{"Çekime git", "Go to the shoot"},
        2,
        {"Video kısa sürede yayıldı. Adını duymayan kalmadı.", "The video spread fast. Everyone has heard your name."}},
       {{"Boş ver", "Skip it"},
        14,
        {"Çekimi başka bir MC yaptı ve patladı. Fırsatı kaçırdın.",
         "Another MC did the shoot and it blew up. You missed the chance."}}}}},
    {{"Asfalt Ayakkabı", "Asfalt Shoes"},
     {"Reklam müziği mi, kendi klibin mi?", "An ad jingle or your own video?"},
     {"Bir ayakkabı markası reklamı için kısa bir jingle istiyor. Aynı hafta kendi klibini çekmek için de bir yönetmen "
      "buldun.",
      "A shoe brand wants a short jingle for its ad. The same week you found a director to shoot your own video."},
     {{{{"Jingle'ı yaz", "Write the jingle"},
        4,
        {"Reklam tuttu, marka cömert davrandı.", "The ad went down well and the brand paid generously."}},
       {{"Klibi kendin çek", "Shoot your own video"},
        3,
        {"Klibin bütçesi aştı ve video pek beğenilmedi.", "The video went over budget and nobody much liked it."}}}}},
    {{"Yaz Sesleri Festivali", "Yaz Sesleri Festival"},
     {"Festivalde açılış sahnesi", "Opening the festival"},
     {"Festival ana sahnenin açılışını sana vermek istiyor. Öte yandan aynı gün kendi konserini düzenleyebilirsin.",
      "The festival offers you the opening slot on the main stage. Or you could put on your own show the same day."},
     {{{{"Festivalde sahne al", "Play the festival"},
        5,
        {"Kalabalık seni sevdi, ücretin de hemen ödendi.", "The crowd loved you, and your fee was paid on the spot."}},
       {{"Kendi konserini yap", "Put on your own show"},
        7,
        {"Herkes festivaldeydi; salon boş kaldı, masrafları sen ödedin.",
         "Everyone was at the festival; the hall stayed empty and you paid the costs."}}}}},
    {{"Kanal 9", "Kanal 9"},
     {"Yetenek yarışmasında jüri koltuğu", "A seat on a talent show jury"},
     {"Bir televizyon yarışması rap bölümü için seni jüriye istiyor. Arkadaşların ise programla dalga geçmeni "
      "bekliyor.",
      "A TV talent show wants you on the jury for its rap round. Your friends expect you to mock the show instead."},
     {{{{"Jüri ol", "Join the jury"},
        8,
        {"Yorumların çok konuşuldu, kanal da iyi ödedi.",
         "Your comments were the talk of the week, and the channel paid well."}},
       {{"Programla dalga geç", "Mock the show"},
        10,
        {"Paylaşımın ters tepti, seni kibirli buldular.", "Your post backfired; people found you arrogant."}}}}},
    {{"Yıldız Plak", "Yıldız Plak"},
     {"Plak şirketinden sözleşme", "A record deal"},
     {"Büyük bir plak şirketi seninle bir single anlaşması yapmak istiyor. Bağımsız kalıp parçanı ücretsiz de "
      "yayınlayabilirsin.",
      "A big label wants to sign you for a single. You could also stay independent and release the track for free."},
     {{{{"Anlaşmayı imzala", "Sign the deal"},
        9,
        {"Şirket parçanı her yerde çaldırdı, avansın da geldi.",
         "The label got your track played everywhere and paid your advance."}},
       {{"Bağımsız kal", "Stay independent"},
        12,
        {"Parçan ücretsiz yayında; hayranlar bağımsız duruşunu çok sevdi.",
         "Your track is out for free; fans loved your independence."}}}}},
    {{"Şans Kulübü", "Şans Kulübü"},
     {"Tartışmalı reklam mı, hayır konseri mi?", "A dubious ad or a charity show?"},
     {"Bir bahis sitesi yüklü bir reklam anlaşması öneriyor. Aynı günlerde bir dernek, büyük bir hayır konserinde "
      "sahne "
      "almanı istiyor.",
      "A betting site offers a fat advertising deal. At the same time a charity asks you to headline a big benefit "
      "concert."},
     {{{{"Reklamı kabul et", "Take the ad"},
        11,
        {"Para iyi ama hayranların hayal kırıklığına uğradı.", "The money is good, but your fans are disappointed."}},
       {{"Hayır konserine çık", "Play the benefit"},
        13,
        {"Konser büyük ses getirdi; sponsorlar da sana ayrıca teşekkür etti.",
         "The concert made big news, and its sponsors thanked you with a fee of their own."}}}}},
}};

// Screen texts.
inline constexpr TextPair kProfil{"Profil", "Profile"};
inline constexpr TextPair kMesajlar{"Mesaj", "Inbox"};
inline constexpr TextPair kAkis{"Akış", "Feed"};
inline constexpr TextPair kTekliflerSekme{"Teklif", "Offers"};
inline constexpr TextPair kGundemSekme{"Haber", "News"};
inline constexpr TextPair kBilgiSekme{"Bilgi", "Facts"};
inline constexpr TextPair kTakipci{"Takipçi", "Followers"};
inline constexpr TextPair kFanSayfasi{"Hayran sayfası", "Fan pages"};
inline constexpr TextPair kHepsiniYenile{"Tüm mesajları yenile", "Refresh all messages"};
inline constexpr TextPair kProfilIpucu{
    "Şarkı ve albüm çıkardıkça, şirketinden takipçi aldıkça sayıların büyür.",
    "Your numbers grow with every song and album, and with followers your company buys."};
inline constexpr TextPair kHayranMesaji{"Hayranından mesaj", "From a fan"};
inline constexpr TextPair kArkadasMesaji{"Arkadaşından mesaj", "From a friend"};
inline constexpr TextPair kMcMesaji{"Bir MC'den mesaj", "From an MC"};
inline constexpr TextPair kYenile{"Yenile", "Refresh"};
inline constexpr TextPair kMcBos{"Feat ya da diss yapınca o MC sana yazar.",
                                 "Do a feat or a diss and that MC will write to you."};
inline constexpr TextPair kAkisBaslik{"Rap dünyasında bugün", "Today in rap"};
inline constexpr TextPair kAkisYenile{"Akışı yenile", "Refresh the feed"};
inline constexpr TextPair kTekliflerBaslik{"İş teklifleri", "Offers"};
inline constexpr TextPair kTekliflerMetni{
    "Yapımcılar, markalar ve kanallar kariyerin boyunca sana teklifler getirecek. Her teklif birkaç hafta bekler ve "
    "yalnızca bir kez gelir.",
    "Producers, brands and channels will bring you offers during your career. Each offer waits a few weeks and "
    "comes only once."};
inline constexpr TextPair kTeklifBak{"Bu haftanın teklifine bak", "See this week's offer"};
inline constexpr TextPair kTeklifYok{
    "Şu an bekleyen bir teklif yok. Haftalar geçtikçe yeni teklifler gelecek; "
    "gelince sana haber veririz.",
    "There is no offer waiting right now. New ones will come as the weeks go by; "
    "we'll let you know."};
inline constexpr TextPair kTamam{"Tamam", "OK"};
// The English is plural because it suits a range of weeks, such as 5 to 9, unlike the singular
// kHaftaEtiketi of the history page. Turkish uses the same word for both.
inline constexpr TextPair kHaftalar{"Hafta ", "Weeks "};
// Follows the number, hence the leading space: "1000" and " money" give "1000 money". It holds no
// sign, so a gain or a loss has to show in the number itself.
inline constexpr TextPair kPara{" para", " money"};
// The same words as kSohretEk of the building page, but in another namespace, so a change to one
// leaves the other as it was.
inline constexpr TextPair kSohret{" şöhret", " fame"};

}  // namespace ritmora::hayran_metinleri
