// The trivia ladder: forty questions in a fixed order. The player always faces the next
// unanswered one; a right answer pays and moves on, a wrong one costs nothing and leaves the
// question in place. The number of the current question is stored, so the ladder is climbed
// once per installation; after the fortieth only the final view remains.
#pragma once

#include <cstdint>

#include "runtime/scene/controller.h"

namespace ritmora {

class bilgiyaris : public rt::Controller {
 public:
  bilgiyaris();

  void start() override;
  void update() override;

  void b1() { cevapla(1); }
  void b2() { cevapla(2); }
  void b3() { cevapla(3); }
  void b4() { cevapla(4); }

  rt::Object* soru = nullptr;
  rt::Object* cevap1 = nullptr;
  rt::Object* cevap2 = nullptr;
  rt::Object* cevap3 = nullptr;
  rt::Object* cevap4 = nullptr;
  rt::Object* hafta = nullptr;  // the current question's number
  rt::Object* giris = nullptr;
  rt::Object* oyun = nullptr;
  rt::Object* win = nullptr;
  rt::Object* lose = nullptr;
  rt::Object* son = nullptr;

 private:
  void cevapla(int n);
};

}  // namespace ritmora
