#include "game/minigames/spawn.h"

#include <vector>

#include "game/minigames/kamyon.h"
#include "game/minigames/ustaraba.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"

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
  // Each vehicle's time runs from here, even if its screen closes before its first frame.
  if (araba1 && altkonum && !alt.empty()) {
    rt::Object& v = app().instantiate(*araba1, altkonum->position(), alt.front());
    if (auto* k = v.get<kamyon>()) k->omurBaslat();
  }
  if (araba3 && ustkonum && !ust.empty()) {
    rt::Object& v = app().instantiate(*araba3, ustkonum->position(), ust.front());
    if (auto* u = v.get<ustaraba>()) u->omurBaslat();
  }
}

}  // namespace ritmora
