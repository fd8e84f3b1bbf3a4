// Each time its object is shown, shows an interstitial (0) or the rewarded video (1) of the
// hub after a delay.
#pragma once

#include <cstdint>

#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class adOnShow : public rt::Controller {
 public:
  adOnShow();
  void on_shown() override;

  float delaySecond = 0;
  int32_t ShowType = 0;

 private:
  rt::Routine after_delay();
};

}  // namespace ritmora
