// Keeps its object alive across scene loads; a copy that comes with a newly loaded scene (after
// a language switch) removes itself, so exactly one exists while the game runs.
#pragma once

#include "runtime/app/keeper.h"

namespace ritmora {

class UnikDontDestroy : public rt::Keeper {
 public:
  UnikDontDestroy() : Keeper("UnikDontDestroy") {}
};

}  // namespace ritmora
