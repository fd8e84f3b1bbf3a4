// Keeps the stored portrait in step with the one shown on the creation screen, every frame
// while its object is visible, even before the career is created.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class resimkayit : public rt::Controller {
 public:
  resimkayit();
  void update() override;
};

}  // namespace ritmora
