// The agenda: one of the scene's headlines, another on demand.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class gundem : public rt::Controller {
 public:
  gundem();
  void start() override;
  void random();

  rt::Object* yazi = nullptr;
};

}  // namespace ritmora
