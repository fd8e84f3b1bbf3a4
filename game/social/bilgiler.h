// The facts panel: one piece of rap trivia, another on demand.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class bilgiler : public rt::Controller {
 public:
  bilgiler();
  void start() override;
  void random();

  rt::Object* yazi = nullptr;
};

}  // namespace ritmora
