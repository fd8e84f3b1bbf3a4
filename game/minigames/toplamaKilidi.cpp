#include "game/minigames/toplamaKilidi.h"

#include "game/minigames/konserSureci.h"

namespace ritmora {

bool& djToplanabilir(rt::Context& app) { return djSureci(app).toplanabilir; }
bool& pianoToplanabilir(rt::Context& app) { return pianoSureci(app).toplanabilir; }

toplamaKilidi::toplamaKilidi(bool& (*acik)(rt::Context&)) : Controller("toplamaKilidi"), acik_(acik) {
  field_list("toplaButonlari", toplaButonlari);
  op("ac", [this] { ac(); });
  op("kapat", [this] { kapat(); });
}

void toplamaKilidi::ac() {
  acik_(app()) = true;
  yenile();
}

// Shut at once, so a second press in the same frame finds it closed.
void toplamaKilidi::kapat() {
  acik_(app()) = false;
  yenile();
}

void toplamaKilidi::yenile() {
  for (rt::Object* b : toplaButonlari) {
    if (b && b->button) b->button->interactable = acik_(app());
  }
}

}  // namespace ritmora
