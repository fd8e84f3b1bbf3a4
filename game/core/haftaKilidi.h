// The collect button's guard: the pay of one week advance can be collected once. The next-week
// button's wiring opens it (`ac`), the collect button's closes it (`kapat`); the button is
// pressable exactly while it is open. The state is the run's, so a language switch between
// collecting and the next advance keeps the button shut.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class haftaKilidi : public rt::Controller {
 public:
  haftaKilidi();
  void start() override { yenile(); }
  void update() override { yenile(); }

  void ac();
  void kapat();

  rt::Object* haftaTopla = nullptr;  // the collect button

 private:
  void yenile();
};

}  // namespace ritmora
