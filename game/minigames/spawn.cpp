#include "game/minigames/spawn.h"

#include <vector>

#include "runtime/app/context.h"

namespace ritmora {

spawn::spawn() : Controller("spawn") {
  field("araba1", araba1);
  field("araba3", araba3);
  field("altkonum", altkonum);
  field("ustkonum", ustkonum);
  expose("timer", timer);
  expose("timer1", timer1);
}

void spawn::update() {
  timer += app().dt();
  if (!(timer > timer1)) return;
  timer = 0;
  // Both roads exist whenever the spawner runs; the scene check holds them to it.
  std::vector<rt::Object*> alt = app().find_tag("altyol");
  std::vector<rt::Object*> ust = app().find_tag("yukariYol");
  if (araba1 && altkonum && !alt.empty()) app().instantiate(*araba1, altkonum->position(), alt.front());
  if (araba3 && ustkonum && !ust.empty()) app().instantiate(*araba3, ustkonum->position(), ust.front());
}

}  // namespace ritmora
