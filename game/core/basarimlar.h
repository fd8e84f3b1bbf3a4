// Achievements: thirty milestones of a career, each with its progress, kept under a key of its own
// ("basarim1" .. "basarim30", the week it was earned) that a career reset deletes with the
// career's other counts. Most are read from the store; what the store does not keep (a concert
// given, a side game won) is marked by the screen where it happens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/data/metin.h"
#include "runtime/app/context.h"
#include "runtime/scene/controller.h"

namespace ritmora::basarim {

// Moments the store keeps no trace of; marked with isaretle() where they happen.
enum Olay : uint16_t {
  kDjKonser = 1 << 0,
  kPianoKonser = 1 << 1,
  kDjKazandi = 1 << 2,
  kPianoKazandi = 1 << 3,
  kAtKazandi = 1 << 4,
  kCarkKazandi = 1 << 5,
  kSavasKazandi = 1 << 6,
  kDiss = 1 << 7,
};

// What an achievement measures.
enum class Olcu : uint8_t {
  sarki,
  album,
  sohret,
  sira,
  para,
  hafta,
  grup,
  iliski,
  evlilik,
  sponsor,
  bilgi,
  arac,
  mulk,
  evcil,
  esya,
  olay,  // one of the moments above
};

struct Basarim {
  TextPair ad;
  TextPair aciklama;
  Olcu olcu;
  int32_t hedef;  // the figure to reach (for the rank: the rank to reach or beat)
  uint16_t olay;  // for Olcu::olay
};

inline constexpr int kSayi = static_cast<int>(anahtar::basarim.size());

// In the order of their keys: entry i is kept under "basarim<i+1>".
inline constexpr std::array<Basarim, kSayi> kBasarimlar = {{
    {{"İlk Şarkı", "First Song"}, {"Bir şarkı yayınla", "Release a song"}, Olcu::sarki, 1, 0},
    {{"Seri Üretim", "On a Roll"}, {"10 şarkı yayınla", "Release 10 songs"}, Olcu::sarki, 10, 0},
    {{"Hit Makinesi", "Hit Machine"}, {"50 şarkı yayınla", "Release 50 songs"}, Olcu::sarki, 50, 0},
    {{"İlk Albüm", "First Album"}, {"Bir albüm yayınla", "Release an album"}, Olcu::album, 1, 0},
    {{"Diskografi", "Discography"}, {"5 albüm yayınla", "Release 5 albums"}, Olcu::album, 5, 0},
    {{"İlk Diss", "First Diss"}, {"Bir diss parçası yayınla", "Release a diss track"}, Olcu::olay, 1, kDiss},
    {{"Tanınan Yüz", "Known Face"}, {"1.000 şöhrete ulaş", "Reach 1,000 fame"}, Olcu::sohret, 1000, 0},
    {{"Yıldız", "Star"}, {"10.000 şöhrete ulaş", "Reach 10,000 fame"}, Olcu::sohret, 10000, 0},
    {{"Efsane", "Legend"}, {"50.000 şöhrete ulaş", "Reach 50,000 fame"}, Olcu::sohret, 50000, 0},
    {{"İlk 100", "Top 100"}, {"Listede ilk 100'e gir", "Reach the top 100"}, Olcu::sira, 100, 0},
    {{"İlk 10", "Top 10"}, {"Listede ilk 10'a gir", "Reach the top 10"}, Olcu::sira, 10, 0},
    {{"Zirve", "Number One"}, {"Listenin zirvesine çık", "Top the chart"}, Olcu::sira, 1, 0},
    {{"İlk DJ Seti", "First DJ Set"}, {"Bir DJ seti çal", "Play a DJ set"}, Olcu::olay, 1, kDjKonser},
    {{"İlk Piyano Konseri", "First Piano Gig"}, {"Bir piyano konseri ver", "Give a piano concert"}, Olcu::olay, 1, kPianoKonser},
    {{"DJ Şampiyonu", "DJ Champion"}, {"Bir DJ setini kazan", "Win a DJ set"}, Olcu::olay, 1, kDjKazandi},
    {{"Piyano Ustası", "Piano Master"}, {"Bir piyano konserini kazan", "Win a piano concert"}, Olcu::olay, 1, kPianoKazandi},
    {{"Şanslı At", "Lucky Horse"}, {"At yarışında kazan", "Win a horse race"}, Olcu::olay, 1, kAtKazandi},
    {{"Çark Döndü", "Wheel of Luck"}, {"Çarkta kazan", "Win on the wheel"}, Olcu::olay, 1, kCarkKazandi},
    {{"Kapışma Galibi", "Battle Winner"}, {"Bir kapışma kazan", "Win a rap battle"}, Olcu::olay, 1, kSavasKazandi},
    {{"Bilgi Küpü", "Know-It-All"},
     {"Bilgi yarışmasındaki 40 sorunun hepsini bil", "Answer all 40 trivia questions"},
     Olcu::bilgi,
     40,
     0},
    {{"Ekip", "Crew"}, {"Rap grubunu kur", "Found your rap group"}, Olcu::grup, 1, 0},
    {{"Aşk", "In Love"}, {"Bir ilişkiye başla", "Start a relationship"}, Olcu::iliski, 1, 0},
    {{"Düğün", "Wedding"}, {"Evlen", "Get married"}, Olcu::evlilik, 1, 0},
    {{"Sponsorlu", "Sponsored"}, {"Bir sponsorla anlaş", "Sign a sponsor"}, Olcu::sponsor, 1, 0},
    {{"Direksiyonda", "On Wheels"}, {"Bir araç al", "Buy a vehicle"}, Olcu::arac, 1, 0},
    {{"Ev Sahibi", "Homeowner"}, {"Bir mülk al", "Buy a property"}, Olcu::mulk, 1, 0},
    {{"Can Dostu", "Best Friend"}, {"Bir evcil hayvan al", "Get a pet"}, Olcu::evcil, 1, 0},
    {{"Tarz Sahibi", "Stylish"}, {"Bir eşya al", "Buy an item"}, Olcu::esya, 1, 0},
    {{"Bir Yıl", "One Year"}, {"52. haftaya ulaş", "Reach week 52"}, Olcu::hafta, 52, 0},
    {{"Milyoner", "Millionaire"}, {"Kasanda 1.000.000 olsun", "Have 1,000,000 in cash"}, Olcu::para, 1000000, 0},
}};

// The place of the battle-won achievement, which the hub's goals also read.
inline constexpr int kSavasBasarimi = 18;

// Marks a moment for the achievements; the watcher files it on its next frame.
struct Bekleyen {
  uint16_t olaylar = 0;
};
inline void isaretle(rt::Context& app, Olay o) { app.process<Bekleyen>().olaylar |= o; }

// The figure an achievement measures now (for a moment: 1 once earned, else 0).
int32_t deger(const rt::PrefStore& st, int i);
// Whether the figure reaches the achievement (the rank: at or above the rank asked).
bool yeterli(const Basarim& b, int32_t deger);
bool kazanildi(const rt::PrefStore& st, int i);
int kazanilan_sayisi(const rt::PrefStore& st);
// The progress as the list shows it: "3 / 10", "Sıra 348 / 100", "✓ Hafta 12".
std::string ilerleme(const rt::PrefStore& st, int i, int32_t dil);

// Watches the store while a career is played and files each achievement the moment it is
// reached: its key gets the week, and the banner announces it once.
class basarimKaydi : public rt::Controller {
 public:
  basarimKaydi();
  void update() override;

  rt::Object* hub = nullptr;  // achievements are filed while the career is played, on the hub
};

}  // namespace ritmora::basarim

namespace ritmora::basarim {

// The achievements page: each row's progress, earned rows marked, and the count earned.
class basarimListesi : public rt::Controller {
 public:
  basarimListesi();
  void update() override;

  rt::Object* sayac = nullptr;           // "12 / 30 kazanıldı"
  std::vector<rt::Object*> ilerlemeler;  // one per achievement
  std::vector<rt::Object*> adlar;

 private:
  std::vector<std::string> yazilan_;
  int32_t dil_ = -1;
};

}  // namespace ritmora::basarim
