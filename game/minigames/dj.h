// The DJ set: a track plays while pads on a board of nine light one after another; every lit
// pad must be pressed within 1.5 seconds (its burn timer, `kirmizibuton`) and no losing control
// (`djbuton`) may be pressed. Surviving 20 seconds wins. Win or lose, the concert pays by fame
// band, and collecting advances the career by a week and pays a week's income.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/scene/controller.h"

namespace ritmora {

class dj : public rt::Controller {
 public:
  dj();
  void update() override;

  void sifirla();
  // The operation "start"; not the controller's start handler, which must not begin a set.
  void setBaslat();
  void arabuton();
  void randomkazan();
  void randomkazanlose();
  void sonuc();
  void magazinac();

  std::vector<rt::Object*> pads;    // b1 .. b9
  std::vector<rt::Object*> sesler;  // ses1 .. ses11
  rt::Object* zaman = nullptr;
  rt::Object* gelir = nullptr;
  rt::Object* kazanctext = nullptr;
  rt::Object* kazanc3 = nullptr;
  rt::Object* gameover1 = nullptr;
  rt::Object* gameover2 = nullptr;
  rt::Object* gameover3 = nullptr;
  rt::Object* magazin = nullptr;

  int32_t x = 0;
  float z = 0;
  int32_t sure1 = 0;
  int32_t muziksayi = 1;

 private:
  void padYak();
};

// Hides every pad ("butonlar") or every music track ("djsesler").
void disactiveAll(rt::Context& app);
void disactiveAllses(rt::Context& app);

}  // namespace ritmora
