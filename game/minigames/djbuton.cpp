#include "game/minigames/djbuton.h"

#include "game/minigames/dj.h"
#include "game/minigames/konserSureci.h"
#include "runtime/app/context.h"

namespace ritmora {

djbuton::djbuton() : Controller("djbuton") {
  field("gameoverScreen", gameoverScreen);
  op("basincaYak", [this] { basincaYak(); });
}

void djbuton::basincaYak() {
  DjSureci& s = djSureci(app());
  if (!s.isStarted) return;
  s.isStarted = false;
  if (gameoverScreen) gameoverScreen->show();
  PlaySound(app(), "lose");
  disactiveAll(app());
  disactiveAllses(app());
}

}  // namespace ritmora
