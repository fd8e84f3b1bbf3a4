// Texts of the hub: status captions, the week card, the overlays and the first-time guide.
#pragma once

#include <array>

#include "game/data/metin.h"

namespace ritmora::metin {

// Status header.
inline constexpr TextPair kYasKisa{"Yaş", "Age"};
// The Turkish text comes first in a pair and the English second. Both sides are plain literals, so
// swapping them still compiles and shows the wrong language.
inline constexpr TextPair kHaftaKisa{"Hafta", "Week"};
inline constexpr TextPair kPara{"Para", "Money"};
inline constexpr TextPair kSohret{"Şöhret", "Fame"};
inline constexpr TextPair kMutluluk{"Mutluluk", "Happiness"};
// The caption ends in the number sign with no space after it, so a rank of 12 written straight
// behind it reads "Chart rank #12".
inline constexpr TextPair kSiralama{"Sıralama #", "Chart rank #"};
inline constexpr TextPair kAylikDinleyici{"Aylık dinleyici", "Monthly listeners"};
inline constexpr TextPair kHaftalikGelir{"Haftalık gelir", "Weekly income"};
// Kept apart from the weekly income because the two reach the player differently: by the guide
// below, weekly pay is set aside until it is collected, while passive income flows into the cash
// every second.
inline constexpr TextPair kPasifGelir{"Pasif gelir", "Passive income"};
inline constexpr TextPair kFlow{"Flow", "Flow"};
inline constexpr TextPair kFlex{"Flex", "Flex"};
inline constexpr TextPair kKafiye{"Kafiye", "Rhyme"};
inline constexpr TextPair kLirik{"Lirik", "Lyrics"};
inline constexpr TextPair kKasa{"Kasa", "Cash"};

// Home page and the week.
inline constexpr TextPair kBuHafta{"Bu Hafta", "This Week"};
inline constexpr TextPair kBekleyenKazanc{"Bekleyen kazanç", "Pending pay"};
inline constexpr TextPair kVideoylaDortKat{"Videoyla 4 katı:", "4× with a video:"};
inline constexpr TextPair kTopla{"Topla", "Collect"};
inline constexpr TextPair kDortKatVideo{"▶ 4 Kat · Video (yakında)", "▶ 4× · Video (soon)"};
inline constexpr TextPair kSonrakiHafta{"Sonraki Hafta ▶", "Next Week ▶"};
inline constexpr TextPair kHaftaIpucu{"Haftayı geçir, sonra kazancını topla. Her haftanın parası bir kez toplanır.",
                                      "Pass the week, then collect your pay. Each week's pay can be collected once."};
inline constexpr TextPair kVideoPara{"▶ Video izle, 2500 kazan (yakında)", "▶ Watch a video, earn 2500 (soon)"};
inline constexpr TextPair kKarYagsin{"❄ Kar Yağsın", "❄ Let It Snow"};
inline constexpr TextPair kKariDurdur{"Karı Durdur", "Stop the Snow"};
inline constexpr TextPair kHaftaGecti{"Bir hafta geçti…", "A week goes by…"};
inline constexpr TextPair kKazancHazir{"Kazancın hazır. Toplamayı unutma!",
                                       "Your pay is ready. Don't forget to collect it!"};
inline constexpr TextPair kKazanildi{"▲ Kazanç", "▲ Earned"};

// Overlays.
inline constexpr TextPair kInternetYok{"İnternet bağlantısı yok. Oyun çevrimdışı da oynanır.",
                                       "No internet connection. The game plays offline too."};
// After a damaged save: where the career came from. {tarih} is the copy's date.
inline constexpr TextPair kKurtarildi{"Kariyer {tarih} tarihli yedekten geri yüklendi.",
                                      "Career restored from the copy of {tarih}."};
// After a crash whose last commits were lost: the career goes on from the file's last save.
inline constexpr TextPair kSonHamlelerKayboldu{"Son oynadıkların kayboldu; kariyer önceki kayıttan sürüyor.",
                                               "Your last moves were lost; the career went back."};
inline constexpr TextPair kYenidenBasladi{"Kayıt okunamadı; kariyer yeniden başladı.",
                                          "The save could not be read; started anew."};
inline constexpr TextPair kKayitYok{"Oyun şu an kaydedilemiyor; oynamaya devam.",
                                    "The game cannot save right now; play on."};
// The same notice when another copy of the game holds the data folder.
inline constexpr TextPair kBaskaKopyaAcik{"Bu kariyer oyunun başka bir kopyasında açık.",
                                          "Another copy of the game has this career open."};
inline constexpr TextPair kTeklifBaslik{"Yeni bir teklif var!", "You have a new offer!"};
// The text sends the player to the Fans tab by name, so it has to follow if that tab is ever
// renamed.
inline constexpr TextPair kTeklifMetni{
    "Bir yapımcı seninle çalışmak istiyor. Hayranlar sekmesindeki mesajlarına göz at; teklifler uzun süre beklemez.",
    "A producer wants to work with you. Check your messages in the Fans tab; offers don't wait for long."};
inline constexpr TextPair kMesajlaraGit{"Mesajlara Git", "Go to Messages"};
inline constexpr TextPair kSonra{"Sonra", "Later"};

inline constexpr TextPair kHikayeBaslik{"Mikrofon artık sende", "The mic is yours now"};
// Adjacent literals join into one string, and the comma after the second piece separates Turkish
// from English. Dropping that comma would run both languages together. Each broken line keeps its
// space at the end, without which "yeni " and "bir" would become one word.
inline constexpr TextPair kHikayeMetni{
    "Mahallenin en iyi kafiyecisi olarak başladın. Şimdi hedef çok daha büyük: Türkçe rapin zirvesi. Her hafta yeni "
    "bir fırsat, her şarkı yeni bir adım.",
    "You started out as the best rhymer on your block. Now the goal is much bigger: the top of the Turkish rap "
    "scene. Every week is a new chance, every song a new step."};
inline constexpr TextPair kHikayeBasla{"Hikâye başlasın", "Let the story begin"};

// The first-time guide, page by page.
struct RehberSayfasi {
  // The heading and body are both pairs, so one page carries its two languages and no second table
  // has to be kept in step.
  TextPair baslik;
  TextPair metin;
};
// The outer braces belong to std::array and the next ones to the plain array inside it; each page
// then holds two pairs. The size is written out: a fifth page does not compile until the 4 is
// raised, and removing a page without lowering it leaves a blank one at the end. The second page
// quotes the captions of kSonrakiHafta and kTopla, so renaming those buttons means editing the
// guide too.
inline constexpr std::array<RehberSayfasi, 4> kRehber{{
    {{"Hoş geldin!", "Welcome!"},
     {"Burası senin merkezin. Üstte paran, şöhretin, sıralaman ve haftan her an güncel durur.",
      "This is your hub. The top of the screen shows your money, fame, chart rank and week, always up to date."}},
    {{"Zaman haftalarla akar", "Time moves in weeks"},
     {"Sonraki Hafta'ya bas: hafta ilerler ve haftalık gelirin kenara ayrılır. Sonra Topla'ya basıp parayı al. Her "
      "haftanın parası bir kez toplanır.",
      "Press Next Week: the week moves on and your weekly pay is set aside. Then press Collect to take it. Each "
      "week's pay can be collected once."}},
    {{"Şöhret her şeydir", "Fame is everything"},
     {"Şarkı ve albüm çıkar, konser ver. Şöhretin arttıkça haftalık gelirin büyür, listede yükselirsin ve "
      "sponsorlar kapını çalar.",
      "Release songs and albums, play concerts. As your fame grows, your weekly income rises, you climb the chart "
      "and sponsors come knocking."}},
    {{"Para uyurken de gelir", "Money while you sleep"},
     {"Pasif gelirin her saniye kasana akar. Bina alırsan bu akış katlanır. Hadi, sahne seni bekliyor!",
      "Your passive income flows into your cash every second. Buy buildings and that stream multiplies. Go on, the "
      "stage is waiting!"}},
}};
inline constexpr TextPair kIleri{"İleri", "Next"};
// Reads the same as kGeri in the concert texts but needs its own name: both headers fill the
// namespace ritmora::metin, and a shared name would be a redefinition wherever both are included.
inline constexpr TextPair kGeriDon{"Geri", "Back"};
inline constexpr TextPair kGec{"Geç", "Skip"};
inline constexpr TextPair kBaslayalim{"Başlayalım!", "Let's go!"};

// A tab whose screen is still to come.
inline constexpr TextPair kYakinda{"Yakında", "Coming soon"};
inline constexpr TextPair kYakindaMetni{
    "Bu bölüm hazırlanıyor. Şimdilik haftaları geçir, kazancını topla ve şöhretini büyüt.",
    "This part is still in the works. For now, pass the weeks, collect your pay and grow your fame."};
// The gossip panel, before the first week that has gossip of its own.
inline constexpr TextPair kMagazinBaslik{"Magazin", "Gossip"};
inline constexpr TextPair kMagazinIlkBaslik{"kulislerde sessizlik", "all quiet backstage"};
inline constexpr TextPair kMagazinIlkMetin{"Rap dünyası yeni bir ismin çıkışını bekliyor. O isim sen olabilirsin.",
                                           "The rap world is waiting for a new name. It could be yours."};
inline constexpr TextPair kTamam{"Tamam", "OK"};
// Carries its brackets but no leading space, so whatever joins it to a caption has to supply one.
inline constexpr TextPair kYakindaKisa{"(yakında)", "(soon)"};
inline constexpr TextPair kOynaKisa{"Oyna", "Play"};
// What a locked deal or purchase needs: the fame figure, or the cash against the price.
inline constexpr TextPair kSohretGerekli{"Şöhret ", "Needs "};
// Closes the sentence that kSohretGerekli opens. With 500 between them the halves read "Şöhret 500
// gerekli" and "Needs 500 fame"; the spaces around the figure are part of the strings.
inline constexpr TextPair kSohretGerekliSon{" gerekli", " fame"};
inline constexpr TextPair kKasaFiyat{"Kasa ", "Cash "};
// The week card as the week's pay stands: collected, or waiting and lost to the next week.
inline constexpr TextPair kKazancToplandi{"Bu haftanın kazancı toplandı ✓", "This week's pay is collected ✓"};
inline constexpr TextPair kKazancBekliyor{"Bekleyen kazanç: toplamayı unutma", "Pay waiting: collect it"};
// The caption of kSonrakiHafta with the cost of pressing it added, for a week whose pay is still
// waiting. Keep the wording and arrow of the two alike.
inline constexpr TextPair kGecKazancGider{"Sonraki Hafta ▶ (toplanmayan kazanç gider)",
                                          "Next Week ▶ (uncollected pay is lost)"};
// Spells out what the order of the two buttons means: pay not collected before the next week
// starts is gone and does not add up with the new pay.
inline constexpr TextPair kToplamadanGecme{"Toplamadan haftayı geçirirsen bu haftanın kazancı kaybolur.",
                                           "Pass the week before collecting and this week's pay is lost."};
inline constexpr TextPair kToplandiIpucu{"Kazancın kasada. Yeni kazanç için haftayı geçir.",
                                         "Your pay is in the cash. Pass the week for new pay."};
// The video reward button, around the amount written with its thousands marks.
inline constexpr TextPair kVideoParaBas{"▶ Video izle, ", "▶ Watch a video, earn "};
// Turkish puts its verb after the amount and English before it, which is why the halves differ in
// what they hold. With 2,500 between them the English reads "▶ Watch a video, earn 2,500 (soon)".
inline constexpr TextPair kVideoParaSon{" kazan (yakında)", " (soon)"};

}  // namespace ritmora::metin
