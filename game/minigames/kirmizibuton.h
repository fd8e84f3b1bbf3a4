// A pad's burn timer: counts how long its pad has been lit; past 1.5 seconds the pad burns and
// ends the game, once per game (`isover`). Pressing the lit pad hides it and calls `sifir`.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class kirmizibuton : public rt::Controller {
 public:
  kirmizibuton();
  void update() override;
  void sifir() { yanmasuresi = 0; }

  float yanmasuresi = 0;
  bool isover = false;
  rt::Object* gameover = nullptr;  // the game-over panel
};

}  // namespace ritmora
