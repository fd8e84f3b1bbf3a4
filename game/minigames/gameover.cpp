#include "game/minigames/gameover.h"

#include "runtime/scene/object.h"

namespace ritmora {

gameover::gameover() : Controller("gameover") {
  field("kisim1", kisim1);
  field("kisim2", kisim2);
  op("vazgec", [this] { vazgec(); });
}

// The panel opens on its first part.
void gameover::on_shown() {
  if (kisim1) kisim1->show();
}

void gameover::vazgec() {
  if (kisim1) kisim1->hide();
  if (kisim2) kisim2->show();
}

}  // namespace ritmora
