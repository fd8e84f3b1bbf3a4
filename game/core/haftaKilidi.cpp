#include "game/core/haftaKilidi.h"

#include "game/core/surec.h"

namespace ritmora {

haftaKilidi::haftaKilidi() : Controller("haftaKilidi") {
  field("haftaTopla", haftaTopla);
  op("ac", [this] { ac(); });
  op("kapat", [this] { kapat(); });
}

void haftaKilidi::ac() {
  surec(app()).haftaToplanabilir = true;
  surec(app()).haftaCarpildi = false;
  yenile();
}

// Shut at once, not on the next frame, so a second press in the same frame finds it closed.
void haftaKilidi::kapat() {
  surec(app()).haftaToplanabilir = false;
  yenile();
}

void haftaKilidi::yenile() {
  if (haftaTopla && haftaTopla->button) haftaTopla->button->interactable = surec(app()).haftaToplanabilir;
}

}  // namespace ritmora
