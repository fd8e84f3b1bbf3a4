// A keeper keeps its object alive across scene loads. The first one stays: a copy that arrives
// with a newly loaded scene (the same layout loaded again) removes its own object at once.
#pragma once

#include <string>

#include "runtime/app/app.h"

namespace rt {

class Keeper : public Controller {
 public:
  explicit Keeper(std::string class_name = "keeper") : Controller(std::move(class_name)) {}
  void start() override {
    if (app().controllers_of(class_name()).size() > 1) {
      app().remove(object());
    } else {
      app().keep_across_loads(object());
    }
  }
};

}  // namespace rt
