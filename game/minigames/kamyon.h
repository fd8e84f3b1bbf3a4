// The truck of the lower road: it drives down and to the right by a fixed step each frame and
// is gone 6.5 seconds after it set off.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class kamyon : public rt::Controller {
 public:
  explicit kamyon(float speed_ = 0) : Controller("kamyon"), speed(speed_) { expose("speed", speed); }
  void start() override;
  void update() override;
  // Its 6.5 seconds count from its making, also on a screen hidden before its first frame.
  void omurBaslat();

  float speed;

 private:
  bool omur_ = false;
};

}  // namespace ritmora
