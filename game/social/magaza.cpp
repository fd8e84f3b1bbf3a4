#include "game/social/magaza.h"

#include <string>
#include <tuple>

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/magaza_tablosu.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"

namespace ritmora {

namespace key = anahtar;
using magaza_tablosu::kEsyalar;

static_assert(std::tuple_size_v<decltype(magaza::isaretler)> == kEsyalar.size(),
              "one owned marker for each row of the catalogue");

magaza::magaza() : Controller("magaza") {
  for (std::size_t i = 0; i < kEsyalar.size(); ++i) {
    field(std::string(kEsyalar[i].isaret), isaretler[i]);
    op(std::string(kEsyalar[i].sahip.name), [this, i] { satinAl(i); });
  }
}

void magaza::update() {
  const rt::PrefStore& st = app().store();
  for (std::size_t i = 0; i < kEsyalar.size(); ++i) {
    if (st.has(kEsyalar[i].sahip)) sosyal::goster(isaretler[i]);
  }
}

void magaza::satinAl(std::size_t i) {
  if (i >= kEsyalar.size()) return;
  const magaza_tablosu::Esya& e = kEsyalar[i];
  rt::PrefStore& st = app().store();
  if (st.get(key::para) < e.fiyat || st.has(e.sahip)) return;
  anahtar::ekle(st, key::para, -e.fiyat);
  st.set(key::varliklar, st.get(key::varliklar) + "\n" + std::string(e.ad));
  st.set(e.sahip, 1);
  if (e.mutluluk != 0) st.add(key::mutluluk, e.mutluluk);
  if (e.sohret != 0) anahtar::ekle(st, key::sohret, e.sohret);
}

}  // namespace ritmora
