#include "game/social/magazin.h"

#include "game/core/anahtarlar.h"
#include "game/data/haber_metinleri.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"

namespace ritmora {

magazin::magazin() : Controller("magazin") {
  field("baslik", baslik);
  field("metin", metin);
}

void magazin::update() {
  const int32_t week = app().store().get(anahtar::hafta);
  for (const haber_metinleri::Magazin& m : haber_metinleri::kMagazin) {
    if (m.hafta != week) continue;
    sosyal::yaz(baslik, m.baslik);
    sosyal::yaz(metin, m.metin);
  }
}

}  // namespace ritmora
