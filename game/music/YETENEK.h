// Skill training: five points of one of the four rap skills, or more passive income, paid with
// money or with diamonds. No state and no per-frame work.
#pragma once

#include <cstdint>

#include "runtime/scene/controller.h"

namespace ritmora {

class YETENEK : public rt::Controller {
 public:
  YETENEK();

  // Item x, 1 to 6; any other x does nothing, as does a balance below the price.
  void paraylaAl(int32_t x);
  void elmaslaal(int32_t x);
};

}  // namespace ritmora
