// The prize wheel of the gambling hall. The player sets a bet and bets on one of four colours;
// the wheel (the object this controller sits on) turns in steps of 22.5 degrees, slowing down,
// stops on a multiple of 45 degrees and pays four times the bet when it stops on the colour.
//
// Angles: the wheel starts at 0 with purple centred under the pointer at the top; a growing
// angle turns it counter-clockwise on screen, bringing the sector painted 45 degrees clockwise
// of purple (red) under the pointer, as the colour table says.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"

namespace rt {
class App;
}

namespace ritmora {

// A spin under way, for the run: its outcome is known when it starts, so a spin whose wheel
// went with its scene (a language switch while it turns) is settled by the next wheel, once.
struct CarkSureci {
  bool bekliyor = false;
  int32_t bahis = 0;
  std::string renk, kazanan;
  int32_t aci = 0;
  std::shared_ptr<const bool> carki;  // the wheel turning it; false once that wheel is gone
  bool gosterilecek = false;          // settled without its wheel: the next wheel shows it
};

// Pays the spin under way by its known outcome, once.
void carkiKapat(rt::Context& app);

// Keeps watch, from the hub, over a spin whose wheel went with its scene, and settles it at
// once: the hall may not be opened again for a while (it costs energy).
class carkBekcisi : public rt::Controller {
 public:
  carkBekcisi();
  void update() override;
};

class kumar : public rt::Controller {
 public:
  static constexpr int32_t kEnAzAdim = 20, kEnCokAdim = 29;
  static constexpr float kHizli = 0.1f, kOrta = 0.2f, kYavas = 0.4f;

  kumar();
  ~kumar() override;
  void start() override;
  void update() override;

  void right();
  void left();
  void mor();
  void kirmizi();
  void turuncu();
  void sari();

  // The pause after step `i` of a spin of `adim` steps, as the spin sets it.
  static float bekleme(int32_t i, int32_t adim, float onceki);

  int32_t para = 500;   // the bet
  std::string renk;     // the colour bet on
  std::string kazanan;  // the colour the wheel stopped on
  bool hazir = false;   // no spin is running
  int32_t randomvalue = 0;
  float timeInterval = 0;
  int32_t finalAngle = 0;

  rt::Object* winText = nullptr;
  rt::Object* paramiktari = nullptr;
  // Optional: the money, a hint of what the player can do, and the controls to lock.
  rt::Object* kasa = nullptr;
  rt::Object* ipucu = nullptr;
  std::vector<rt::Object*> renkler;  // the four colour buttons
  std::vector<rt::Object*> oklar;    // the bet arrows

 private:
  void oyna(std::string_view r);
  rt::Routine spin();
  // Pays the spin under way by its known outcome and says so.
  void sonuclandir();
  std::shared_ptr<bool> canli_ = std::make_shared<bool>(true);
};

}  // namespace ritmora
