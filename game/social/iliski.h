// The relationship screen: asking out the candidate whose portrait is shown once the player is
// famous enough, breaking up, dates that raise happiness, the wedding, and a short analysis of
// the player's love life.
#pragma once

#include <array>
#include <string>

#include "runtime/scene/controller.h"

namespace ritmora {

class iliski : public rt::Controller {
 public:
  iliski();

  void update() override;

  void iliskiBasla();
  void terkEt();
  void aktiviteYap(const std::string& act);
  void analizGuncelle();

  rt::Object* durumun = nullptr;
  rt::Object* birliktesin = nullptr;
  rt::Object* analiz = nullptr;
  rt::Object* terket = nullptr;
  rt::Object* baslaButon = nullptr;
  // p1 .. p8, p11, p22, p33, p44, p55, p66, in the candidates' order.
  std::array<rt::Object*, 14> adaylar{};
  rt::Object* aktiviteSonrasi1 = nullptr;  // "aktiviteSonrası1"
  rt::Object* aktiviteSonrasi2 = nullptr;
  rt::Object* aktiviteSonrasi3 = nullptr;

 private:
  bool kadinlarHakkinda() const;
};

}  // namespace ritmora
