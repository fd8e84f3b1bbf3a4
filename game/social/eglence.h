// The leisure screen: its entry view, and the married view it keeps once the player married.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class eglence : public rt::Controller {
 public:
  eglence();
  void update() override;

  rt::Object* giris = nullptr;
  rt::Object* evli = nullptr;
};

}  // namespace ritmora
