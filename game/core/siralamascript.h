// The rankings: the player's own national and global rows, and the two top lists into which the
// player's name moves as the chart rank improves. Reads the store every frame, writes only labels.
#pragma once

#include "runtime/scene/controller.h"

namespace ritmora {

class siralamascript : public rt::Controller {
 public:
  siralamascript();

  void update() override;

  // The player's own national row and its labels.
  rt::Object* trsira = nullptr;
  rt::Object* trisim = nullptr;
  rt::Object* trkarakter = nullptr;
  // Names at national places 1, 3 and 5.
  rt::Object* tr1 = nullptr;
  rt::Object* tr3 = nullptr;
  rt::Object* tr5 = nullptr;
  // The player's own global row and its labels.
  rt::Object* globalsira = nullptr;
  rt::Object* globalisim = nullptr;
  rt::Object* glkarakter = nullptr;
  // Names at global places 1, 3 and 5.
  rt::Object* gl1 = nullptr;
  rt::Object* gl3 = nullptr;
  rt::Object* gl5 = nullptr;
};

}  // namespace ritmora
