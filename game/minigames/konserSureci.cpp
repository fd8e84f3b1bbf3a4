/*
 * Draws concert pay from the stored fame and plays the losing sound. Fame gives a band, the band a
 * table row, and the outcome one of that row's two ranges.
 */
#include "game/minigames/konserSureci.h"

#include <string_view>

#include "game/core/anahtarlar.h"

namespace ritmora {

int32_t konserKazanci(rt::App& app, bool kazandi) {
  const int bant = tablo::sohretBandi(app.store().get(anahtar::sohret));
  // Bands count from 1 and rows from 0.
  const tablo::KonserKazanci& k = tablo::kKonserKazanclari[bant - 1];
  const tablo::Aralik& a = kazandi ? k.kazanilan : k.kaybedilen;
  return app.random().uniform_int(a.enAz, a.enCok, kazandi ? "concert won" : "concert lost");
}

void PlaySound(rt::App& app, const char* clip) {
  if (std::string_view(clip) == "lose") app.audio().play_once("lose", kDjCalar);
}

}  // namespace ritmora
