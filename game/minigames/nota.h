// A falling note's tap behaviours: a tap removes the note. The rules name two that do the same.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class nota : public rt::Controller {
 public:
  nota() : Controller("nota") {}
  void on_tap() override;
};

class dusenNotalar : public rt::Controller {
 public:
  dusenNotalar() : Controller("düsenNotalar") {}
  void on_tap() override;
};

}  // namespace ritmora
