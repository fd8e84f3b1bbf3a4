#include "game/social/eglence.h"

#include "game/core/anahtarlar.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"

namespace ritmora {

eglence::eglence() : Controller("eglence") {
  field("giris", giris);
  field("evli", evli);
}

void eglence::update() {
  if (app().store().get(anahtar::evlilik) != 1) return;
  sosyal::goster(evli);
  sosyal::goster(giris, false);
}

}  // namespace ritmora
