// The diss page: a target, a severity and a type; the release costs their sum and takes a week,
// and its outcome is fixed per target. The very first diss on the device is free, pays one
// weekly income and makes the target answer on the fans screen. Nothing here is random.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/muzik_tablolari.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class diss : public rt::Controller {
 public:
  diss();

  void start() override;
  void update() override;

  void r1();
  void l1();
  void r2();
  void l2();
  void isim(const std::string& mc);
  void dissOlustur();
  // Whether the release at hand is the free first diss (a target picked, the first not yet made).
  bool bedava() const;
  // What the release at hand costs: nothing for the free first diss, else the total.
  int32_t bedel() const { return bedava() ? 0 : total; }

  int32_t f1 = muzik::kDissF1;
  int32_t f2 = muzik::kDissF2;
  int32_t f3 = muzik::kDissF3;
  int32_t total = 0;
  std::string dissIsim;  // "dissİsim"
  std::string dissMetin;
  std::string dissSonuc;
  bool sec = false;

  rt::Object* siddet = nullptr;
  rt::Object* type = nullptr;
  rt::Object* siddetText = nullptr;
  rt::Object* typeText = nullptr;
  rt::Object* ft4 = nullptr;
  rt::Object* oyunsonu = nullptr;
  rt::Object* sonuc1 = nullptr;
  rt::Object* sonuc2 = nullptr;
  rt::Object* sonuc3 = nullptr;
  rt::Object* disssayfa = nullptr;
  rt::Object* studyo = nullptr;
  rt::Object* studyogiris = nullptr;
  rt::Object* ortamenu = nullptr;
  rt::Object* magazin = nullptr;
  rt::Object* magazintext = nullptr;
  rt::Object* magaza = nullptr;

 private:
  void sohretDegisimi();
};

}  // namespace ritmora
