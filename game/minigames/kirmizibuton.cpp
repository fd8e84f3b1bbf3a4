#include "game/minigames/kirmizibuton.h"

#include "game/data/konser_tablolari.h"
#include "game/minigames/dj.h"
#include "game/minigames/konserSureci.h"
#include "runtime/app/context.h"

namespace ritmora {

kirmizibuton::kirmizibuton() : Controller("kirmizibuton") {
  field("gameover", gameover);
  op("sifir", [this] { sifir(); });
  expose("yanmasuresi", yanmasuresi);
  expose("isover", isover);
}

// Counts whenever its pad is shown, game or not.
void kirmizibuton::update() {
  yanmasuresi += app().dt();
  if (yanmasuresi > tablo::kYanmaSuresi && !isover) {
    if (gameover) gameover->show();
    isover = true;
    djSureci(app()).isStarted = false;
    PlaySound(app(), "lose");
    disactiveAllses(app());
    disactiveAll(app());
  }
}

}  // namespace ritmora
