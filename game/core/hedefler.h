// The goal always in view: an ordered list of what the career can reach next (the next venue,
// sponsor, partner, building, rank band, the first album, the group, the first battle won), each
// read from what the game already stores. The hub's card shows the first goal not yet reached
// and celebrates when it is.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/metin.h"
#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora::hedef {

// What a goal measures.
enum class Olcu : uint8_t {
  sarki,   // songs released, at least
  album,   // albums released, at least
  sohret,  // fame, at least
  para,    // money, at least (or the building it pays for already built)
  sira,    // chart rank, at most
  grup,    // the rap group founded
  savas,   // a battle won (its achievement earned)
};

// The screen where a goal is reached; the hub wires each to its tab and page.
enum class Yer : uint8_t { sarki, album, grup, konser, iliski, sponsor, yatirim, savas, siralama };
inline constexpr int kYerSayisi = 9;

struct Hedef {
  Olcu olcu;
  int32_t esik;
  TextPair ad;
  Yer yer;
};

inline constexpr std::array<Hedef, 22> kHedefler = {{
    {Olcu::sarki, 1, {"İlk şarkın", "Your first song"}, Yer::sarki},
    {Olcu::sohret, 100, {"İlk sponsor açılır", "The first sponsor opens"}, Yer::sponsor},
    {Olcu::sohret, 101, {"Kulüp Sahnesi açılır", "The Club Stage opens"}, Yer::konser},
    {Olcu::album, 1, {"İlk albümün", "Your first album"}, Yer::album},
    {Olcu::sohret, 200, {"Yeni adaylar seni kabul eder", "New partners say yes"}, Yer::iliski},
    {Olcu::sohret, 250, {"İkinci sponsor açılır", "The second sponsor opens"}, Yer::sponsor},
    {Olcu::savas, 1, {"İlk kapışma galibiyetin", "Your first battle won"}, Yer::savas},
    {Olcu::sohret, 500, {"Bütün adaylar seni kabul eder", "Every partner says yes"}, Yer::iliski},
    {Olcu::sohret, 501, {"Konser Salonu açılır", "The Concert Hall opens"}, Yer::konser},
    {Olcu::grup, 1, {"Rap grubunu kur", "Found your rap group"}, Yer::grup},
    {Olcu::sohret, 1000, {"Üçüncü sponsor açılır", "The third sponsor opens"}, Yer::sponsor},
    {Olcu::sohret, 1001, {"Stadyum açılır", "The Stadium opens"}, Yer::konser},
    {Olcu::sohret, 3000, {"Dördüncü sponsor açılır", "The fourth sponsor opens"}, Yer::sponsor},
    {Olcu::sira, 100, {"İlk 100'e gir", "Reach the top 100"}, Yer::siralama},
    {Olcu::sohret, 5000, {"Beşinci sponsor açılır", "The fifth sponsor opens"}, Yer::sponsor},
    {Olcu::para, 750000, {"İlk binanı yaptır", "Build your first building"}, Yer::yatirim},
    {Olcu::sira, 10, {"İlk 10'a gir", "Reach the top 10"}, Yer::siralama},
    {Olcu::sohret, 10000, {"Altıncı sponsor açılır", "The sixth sponsor opens"}, Yer::sponsor},
    {Olcu::sira, 5, {"İlk 5'e gir", "Reach the top 5"}, Yer::siralama},
    {Olcu::sira, 3, {"İlk 3'e gir", "Reach the top 3"}, Yer::siralama},
    {Olcu::sira, 1, {"Listenin zirvesine çık", "Top the chart"}, Yer::siralama},
    {Olcu::para, 1500000, {"İkinci binanı yaptır", "Build your second building"}, Yer::yatirim},
}};
inline constexpr int kHedefSayisi = static_cast<int>(kHedefler.size());

// The figure a goal measures, as stored now.
int32_t deger(const rt::PrefStore& st, const Hedef& h);
bool tamam(const rt::PrefStore& st, const Hedef& h);
// The place of the first goal not yet reached; kHedefSayisi once all are.
int sonraki(const rt::PrefStore& st);
// The card's line: "Şöhret 812 / 1.000: Konser Salonu açılır", "İlk albümün", "İlk 100'e gir · şimdi 348.".
std::string yazi(const rt::PrefStore& st, const Hedef& h, int32_t dil);
// How far along the goal is, 0 to 1, for the card's bar.
float oran(const rt::PrefStore& st, const Hedef& h);

// The hub's goal card: shows the next goal and a bar, and the one button of the goal's screen
// (`gitler`, one per Yer, all in one place). When the goal shown is reached it is celebrated and
// the next takes its place; the place reached is stored, so a restart celebrates nothing twice.
class hedefKarti : public rt::Controller {
 public:
  hedefKarti();
  void update() override;

  rt::Object* yazi = nullptr;   // the goal's line
  rt::Object* dolu = nullptr;   // the bar's fill, a child of its track
  rt::Object* cubuk = nullptr;  // the bar's track
  std::vector<rt::Object*> gitler;
  int32_t sira = -1;  // the goal shown, for the driver

 private:
  int32_t gosterilen_sira_ = -1, gosterilen_deger_ = 0;
  int32_t dil_ = -1;
};

}  // namespace ritmora::hedef
