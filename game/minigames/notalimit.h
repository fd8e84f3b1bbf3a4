// The piano field's bottom limit: the first note that reaches it loses the concert.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class notalimit : public rt::Controller {
 public:
  notalimit();
  void on_collision_begin(rt::Object& other) override;

  rt::Object* gameover = nullptr;
  rt::Object* oyunses = nullptr;
  rt::Object* alkis = nullptr;
};

}  // namespace ritmora
