// The concert panel: the week, the venue that matches the fame, and the band's two earnings
// figures, all redrawn from the store every frame while the panel is shown.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class konser : public rt::Controller {
 public:
  konser();
  void update() override;

  rt::Object* yer1 = nullptr;  // fame 100 or less
  rt::Object* yer2 = nullptr;  // 101 to 500
  rt::Object* yer3 = nullptr;  // 501 to 1000
  rt::Object* yer4 = nullptr;  // 1001 or more
  rt::Object* max = nullptr;
  rt::Object* min = nullptr;
  rt::Object* hafta = nullptr;
};

}  // namespace ritmora
