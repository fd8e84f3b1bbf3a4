// The life screen: the list of possessions, and the entrance to the gambling hall, which costs
// one point of energy per visit.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/scene/controller.h"

namespace ritmora {

class hayat : public rt::Controller {
 public:
  hayat();
  void start() override;
  void update() override;
  void kumar();

  rt::Object* varliklar = nullptr;
  rt::Object* kumarsalon = nullptr;

 private:
  std::string kayitli_, gosterilen_;  // the stored list and the list as shown
  int32_t dil_ = 0;
};

}  // namespace ritmora
