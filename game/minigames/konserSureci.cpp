#include "game/minigames/konserSureci.h"

#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/core/gecmis.h"
#include "game/core/tutarlar.h"
#include "runtime/math/wrap.h"
#include "runtime/services/audio.h"
#include "runtime/services/random.h"

namespace ritmora {

int32_t konserKazanci(rt::Context& app, bool kazandi) {
  const int bant = tablo::sohretBandi(app.store().get(anahtar::sohret));
  const tablo::KonserKazanci& k = tablo::kKonserKazanclari[bant - 1];
  const tablo::Aralik& a = kazandi ? k.kazanilan : k.kaybedilen;
  return app.random().uniform_int(a.enAz, a.enCok, kazandi ? "concert won" : "concert lost");
}

void konserSonucu(rt::Context& app, int32_t kazanc) {
  gecmis::isaretle(app, gecmis::kKonser);
  rt::PrefStore& st = app.store();
  anahtar::ekle(st, anahtar::para, kazanc);
  anahtar::ekle(st, anahtar::hafta, 1);
  anahtar::ekle(st, anahtar::para, st.get(anahtar::haftalikgelir));
}

void PlaySound(rt::Context& app, const char* clip) {
  if (std::string_view(clip) == "lose") app.audio().play_once("lose", kDjCalar);
}

}  // namespace ritmora
