// A keeper keeps its object alive across scene loads. The first one stays: a keeper that starts
// while another is already kept (one that came with a newly loaded scene, or a second one in the
// same scene) removes its own object at once.
#pragma once

#include <string>

#include "runtime/app/context.h"

namespace rt {

class Keeper : public Controller {
 public:
  explicit Keeper(std::string class_name = "keeper") : Controller(std::move(class_name)) {}
  void start() override {
    for (Controller* other : app().controllers_of(class_name())) {
      if (other != this && app().kept_across_loads(other->object())) {
        app().remove(object());
        return;
      }
    }
    app().keep_across_loads(object());
  }
};

}  // namespace rt
