#include "game/social/hayat.h"

#include "game/core/anahtarlar.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"

namespace ritmora {

namespace key = anahtar;

hayat::hayat() : Controller("hayat") {
  field("varliklar", varliklar);
  field("kumarsalon", kumarsalon);
  op("kumar", [this] { kumar(); });
}

void hayat::start() {
  rt::PrefStore& st = app().store();
  if (!st.has(key::varliklar)) st.set(key::varliklar, "");
}

void hayat::update() { sosyal::yaz(varliklar, app().store().get(key::varliklar)); }

void hayat::kumar() {
  rt::PrefStore& st = app().store();
  if (st.get(key::energy) <= 0) return;
  st.add(key::energy, -1);
  sosyal::goster(kumarsalon);
}

}  // namespace ritmora
