#include "game/music/YETENEK.h"

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/muzik_tablolari.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace key = anahtar;

namespace {
// Items count from 1, so x = 1 reads index 0; out of range gives null and the callers do nothing.
const muzik::Egitim* egitim(int32_t x) {
  if (x < 1 || x > static_cast<int32_t>(muzik::kEgitimler.size())) return nullptr;
  return &muzik::kEgitimler[static_cast<std::size_t>(x - 1)];
}

void al(rt::PrefStore& st, const muzik::Egitim& e, rt::IntKey kasa, int32_t fiyat) {
  if (st.get(kasa) < fiyat) return;
  anahtar::cikar(st, kasa, fiyat);
  anahtar::ekle(st, e.anahtar, e.artis);
}
}  // namespace

YETENEK::YETENEK() : Controller("YETENEK") {
  op_int("paraylaAl", [this](int32_t x) { paraylaAl(x); });
  op_int("elmaslaal", [this](int32_t x) { elmaslaal(x); });
}

void YETENEK::paraylaAl(int32_t x) {
  if (const muzik::Egitim* e = egitim(x)) al(app().store(), *e, key::para, e->para);
}

void YETENEK::elmaslaal(int32_t x) {
  if (const muzik::Egitim* e = egitim(x)) al(app().store(), *e, key::diamond, e->elmas);
}

}  // namespace ritmora
