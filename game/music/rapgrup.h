// The rap group: members picked from the group's MCs, a name, and the founding price. A founded
// group raises fame at once and adds to every weekly income for the rest of the career.
#pragma once

#include <string>

#include "runtime/scene/controller.h"

namespace ritmora {

class rapgrup : public rt::Controller {
 public:
  rapgrup();

  void update() override;

  void featAt(const std::string& isim);
  void kur();

  // The members picked since the app started, each followed by "-".
  std::string isimler;

  rt::Object* input = nullptr;
  rt::Object* giris = nullptr;
  rt::Object* sonuc = nullptr;
  rt::Object* grupismi = nullptr;
  rt::Object* ilkisimler = nullptr;
  rt::Object* ilkisimler1 = nullptr;
  rt::Object* premium = nullptr;
};

}  // namespace ritmora
