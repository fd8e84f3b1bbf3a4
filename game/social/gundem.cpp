#include "game/social/gundem.h"

#include "game/data/haber_metinleri.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace hb = haber_metinleri;

gundem::gundem() : Controller("gundem") {
  field("yazi", yazi);
  op("random", [this] { random(); });
}

void gundem::start() { sosyal::yaz(yazi, hb::kGundem[hb::kIlkGundem - 1]); }

void gundem::random() {
  const int32_t n = app().random().uniform_int(1, static_cast<int32_t>(hb::kGundem.size()), "gundem");
  sosyal::yaz(yazi, hb::kGundem[static_cast<std::size_t>(n - 1)]);
}

}  // namespace ritmora
