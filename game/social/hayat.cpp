#include "game/social/hayat.h"

#include "game/core/anahtarlar.h"
#include "game/data/magaza_tablosu.h"
#include "game/social/varlik_adlari.h"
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
  if (!st.has(key::varliklar)) st.set(key::varliklar, magaza_tablosu::sahipOlunanlar(st));
}

// The list is put into the player's language only when the stored list or the language changed.
void hayat::update() {
  const rt::PrefStore& st = app().store();
  const std::string& stored = st.get(key::varliklar);
  const int32_t dil = st.get(key::dil);
  if (stored != kayitli_ || dil != dil_) {
    kayitli_ = stored;
    dil_ = dil;
    gosterilen_ = sosyal::varliklar_dilde(stored, dil);
  }
  sosyal::yaz(varliklar, gosterilen_);
}

void hayat::kumar() {
  rt::PrefStore& st = app().store();
  // With 1 energy the visit opens and leaves 0; with 0 nothing happens.
  if (st.get(key::energy) <= 0) return;
  st.add(key::energy, -1);
  sosyal::goster(kumarsalon);
}

}  // namespace ritmora
