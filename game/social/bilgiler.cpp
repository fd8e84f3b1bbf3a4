#include "game/social/bilgiler.h"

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
  return (app.store().get(anahtar::dil) == 1 ? hb::kBilgiler : hb::kBilgilerEn)[n - 1];
}
}  // namespace

bilgiler::bilgiler() : Controller("bilgiler") {
  field("yazi", yazi);
  op("random", [this] { random(); });
}

void bilgiler::start() { sosyal::yaz(yazi, madde(app(), hb::kIlkBilgi)); }

void bilgiler::random() {
  const int32_t n = app().random().uniform_int(1, static_cast<int32_t>(hb::kBilgiler.size()), "bilgiler");
  sosyal::yaz(yazi, madde(app(), static_cast<std::size_t>(n)));
}

}  // namespace ritmora
