#include "game/social/gundem.h"

#include "game/core/anahtarlar.h"
#include "game/data/haber_metinleri.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace hb = haber_metinleri;

namespace {
// Entry n (from 1) in the stored language.
std::string_view madde(rt::Context& app, std::size_t n) {
  return (app.store().get(anahtar::dil) == 1 ? hb::kGundem : hb::kGundemEn)[n - 1];
}
}  // namespace

gundem::gundem() : Controller("gundem") {
  field("yazi", yazi);
  op("random", [this] { random(); });
}

void gundem::start() { sosyal::yaz(yazi, madde(app(), hb::kIlkGundem)); }

void gundem::random() {
  const int32_t n = app().random().uniform_int(1, static_cast<int32_t>(hb::kGundem.size()), "gundem");
  sosyal::yaz(yazi, madde(app(), static_cast<std::size_t>(n)));
}

}  // namespace ritmora
