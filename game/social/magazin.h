// The gossip panel: the headline and story of the career's week, for the weeks that have one.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class magazin : public rt::Controller {
 public:
  magazin();
  void update() override;

  rt::Object* baslik = nullptr;
  rt::Object* metin = nullptr;
};

}  // namespace ritmora
