// A button whose presses show the hub's rewarded video.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class adButton : public rt::Controller {
 public:
  adButton();
  void start() override;
  void bas();
};

}  // namespace ritmora
