#include "game/social/bilgiler.h"

#include "game/data/haber_metinleri.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace hb = haber_metinleri;

bilgiler::bilgiler() : Controller("bilgiler") {
  field("yazi", yazi);
  op("random", [this] { random(); });
}

void bilgiler::start() { sosyal::yaz(yazi, hb::kBilgiler[hb::kIlkBilgi - 1]); }

void bilgiler::random() {
  const int32_t n = app().random().uniform_int(1, static_cast<int32_t>(hb::kBilgiler.size()), "bilgiler");
  sosyal::yaz(yazi, hb::kBilgiler[static_cast<std::size_t>(n - 1)]);
}

}  // namespace ritmora
