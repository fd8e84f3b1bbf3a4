// The car of the upper road ("üstaraba"): it drives up and to the left by a fixed step each
// frame and is gone 6.5 seconds after it set off.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class ustaraba : public rt::Controller {
 public:
  explicit ustaraba(float speed_ = 0) : Controller("üstaraba"), speed(speed_) { expose("speed", speed); }
  void start() override;
  void update() override;
  // Its 6.5 seconds count from its making, also on a screen hidden before its first frame.
  void omurBaslat();

  float speed;

 private:
  bool omur_ = false;
};

}  // namespace ritmora
