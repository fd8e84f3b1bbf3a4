// The falling-notes piano: notes appear at random places above the field and fall; each must be
// tapped before it reaches the bottom limit (`notalimit`). Surviving 20 seconds wins. The pay is
// drawn by fame band as for the DJ set, and collecting advances the career by a week.
#pragma once

#include <cstdint>

#include "runtime/scene/controller.h"

namespace ritmora {

class piano : public rt::Controller {
 public:
  explicit piano(float spawnRate_);
  void update() override;

  void baslat();
  void arabuton();
  void randomkazan();
  void randomkazanlose();
  void sonuc();

  rt::Object* nota = nullptr;  // the note template
  rt::Object* kalansureText = nullptr;
  rt::Object* gelir = nullptr;
  rt::Object* kazantext = nullptr;
  rt::Object* kazanc3 = nullptr;
  rt::Object* go1 = nullptr;
  rt::Object* go2 = nullptr;
  rt::Object* go3 = nullptr;
  rt::Object* oyunses = nullptr;
  rt::Object* alkis = nullptr;
  rt::Object* arabtn = nullptr;

  float kalansure = 20.0f;
  int32_t kalansure1 = 0;
  float spawnRate;
  float nextSpawn = 1.5f;  // program time
  float randX = 0, randY = 0;
};

// Removes every note in play (tag "nota").
void notalariSil(rt::Context& app);

}  // namespace ritmora
