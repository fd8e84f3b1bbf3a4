// A losing control of the DJ board: pressed while a set is running, it ends the set.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class djbuton : public rt::Controller {
 public:
  djbuton();
  void basincaYak();

  rt::Object* gameoverScreen = nullptr;
};

}  // namespace ritmora
