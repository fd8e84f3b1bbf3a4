// The DJ set's game-over panel: its first part when it opens (continue or give up), its second
// once the player gives up (the loss earnings to collect).
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class gameover : public rt::Controller {
 public:
  gameover();
  void on_shown() override;
  void vazgec();

  rt::Object* kisim1 = nullptr;
  rt::Object* kisim2 = nullptr;
};

}  // namespace ritmora
