// Horse-race betting: the player sets a bet, backs one of four horses and the race starts. The
// winner is fixed when it starts (each horse draws a speed, the fastest wins); the horses only
// run it out (atScript.h). A win pays four times the bet.
//
// From the start of a race until its result is shown the bet and the horses are locked, so the
// stake is the one placed and a new race never starts while the old one is unsettled.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/app/context.h"
#include "runtime/scene/controller.h"

namespace ritmora {

// The race's values live as long as the program (the bet survives closing the panel).
struct AtYarisiSureci {
  int32_t para = 500;        // the bet, one of the bet steps
  int32_t oynananAt = 0;     // the horse the player backed, 1 to 4
  int32_t enhizliat = 0;     // the fastest horse of the current race (0 before the first)
  bool oyunbasladi = false;  // a race is running
  bool baslangic = false;    // the horses are being put back on their start line
  std::string sonuc;         // the result text
  // The winner of the last race whose result was shown, named under the result while the
  // horses stand back at the line (0: none yet, or a race is on).
  int32_t kazanan = 0;
  std::array<float, 4> speed{1, 1, 1, 1};  // each horse's speed, horse 1 first
  // A race was started and its result is not yet shown.
  bool sonucBekleniyor = false;
  // Counts races, so each horse goes to its start line when a new one begins.
  int32_t yarisNo = 0;
  // The horse that will show the result; a result whose horse is gone (its scene unloaded)
  // is settled by the race screen instead of being lost.
  std::shared_ptr<const bool> sonucuVerecek;

  void expose(rt::ValueTable& t) {
    t.emplace_back("atYarisi.para", &para);
    t.emplace_back("atYarisi.oynananAt", &oynananAt);
    t.emplace_back("atYarisi.enhizliat", &enhizliat);
    t.emplace_back("atYarisi.oyunbasladi", &oyunbasladi);
    t.emplace_back("atYarisi.baslangic", &baslangic);
    t.emplace_back("atYarisi.sonuc", &sonuc);
    t.emplace_back("atYarisi.sonucBekleniyor", &sonucBekleniyor);
    t.emplace_back("atYarisi.kazanan", &kazanan);
    t.emplace_back("atScript.speed", &speed[0]);
    t.emplace_back("atScript2.speed", &speed[1]);
    t.emplace_back("atScript3.speed", &speed[2]);
    t.emplace_back("atScript4.speed", &speed[3]);
  }
};

inline AtYarisiSureci& atYarisiSureci(rt::Context& app) { return app.process<AtYarisiSureci>(); }

// The winner of given speeds: the fastest; of horses tied for the top speed, the lowest-numbered.
int32_t enHizliAt(const std::array<float, 4>& speed);

// The result of the race, 1.5 seconds after the finish: the text, and four times the bet when
// the backed horse won. Does nothing when no result is waiting.
void atYarisiSonucu(rt::Context& app);

class atYarisi : public rt::Controller {
 public:
  static constexpr float kEnYavas = 0.7f, kEnHizli = 1.2f;

  atYarisi();
  void start() override;
  void update() override;

  void right();
  void left();
  void oyunuBaslat(int32_t at);

  rt::Object* paratext = nullptr;
  rt::Object* sonuctext = nullptr;
  // Optional: the money, a hint of what the player can do, and the controls to lock.
  rt::Object* kasa = nullptr;
  rt::Object* ipucu = nullptr;
  rt::Object* kazanantext = nullptr;  // the winner, under the result
  std::vector<rt::Object*> atlar;     // the four horse buttons
  std::vector<rt::Object*> oklar;     // the bet arrows

 private:
  bool kilitli() const;
};

}  // namespace ritmora
