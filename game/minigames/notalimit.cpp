#include "game/minigames/notalimit.h"

#include "game/minigames/konserSureci.h"
#include "game/minigames/piano.h"
#include "runtime/app/context.h"

namespace ritmora {

notalimit::notalimit() : Controller("notalimit") {
  field("gameover", gameover);
  field("oyunses", oyunses);
  field("alkis", alkis);
}

// Other objects that touch the limit are ignored; the clock stops where it was.
void notalimit::on_collision_begin(rt::Object& other) {
  if (!other.has_tag("nota")) return;
  notalariSil(app());
  if (gameover) gameover->show();
  pianoSureci(app()).spawning = false;
  if (oyunses) oyunses->hide();
  if (alkis) alkis->show();
}

}  // namespace ritmora
