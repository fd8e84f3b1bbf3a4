// The street traffic behind the concert panel: every four seconds a truck sets off along the
// lower road and a car along the upper one. It serves no rule and touches no stored state.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class spawn : public rt::Controller {
 public:
  spawn();
  void update() override;

  float timer = 0;
  float timer1 = 4.0f;
  rt::Object* araba1 = nullptr;  // the truck template (lower road)
  rt::Object* araba3 = nullptr;  // the car template (upper road)
  rt::Object* altkonum = nullptr;
  rt::Object* ustkonum = nullptr;
};

}  // namespace ritmora
