#include "game/minigames/piano.h"

#include <string>

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/data/tutar.h"
#include "game/minigames/konserSureci.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/random.h"

namespace ritmora {

using rt::wrap_mul;

namespace {
void set_shown(rt::Object* o, bool shown) {
  if (o) o->set_shown(shown);
}
}  // namespace

void notalariSil(rt::Context& app) {
  for (rt::Object* o : app.find_tag("nota")) app.remove(*o);
}

piano::piano(float spawnRate_) : Controller("piano"), spawnRate(spawnRate_) {
  field("nota", nota);
  field("kalansureText", kalansureText);
  field("gelir", gelir);
  field("kazantext", kazantext);
  field("kazanc3", kazanc3);
  field("go1", go1);
  field("go2", go2);
  field("go3", go3);
  field("oyunses", oyunses);
  field("alkis", alkis);
  field("arabtn", arabtn);

  op("baslat", [this] { baslat(); });
  op("arabuton", [this] { arabuton(); });
  op("randomkazan", [this] { randomkazan(); });
  op("randomkazanlose", [this] { randomkazanlose(); });
  op("sonuc", [this] { sonuc(); });

  expose("kalansure", kalansure);
  expose("kalansure1", kalansure1);
  expose("spawnRate", spawnRate);
  expose("nextSpawn", nextSpawn);
  expose("randX", randX);
  expose("randY", randY);
}

void piano::update() {
  PianoSureci& s = pianoSureci(app());
  // 1.
  rt::set_label_text(kazanc3, tutar(wrap_mul(s.kazanc, tablo::kVideoKatsayisi), app().store().get(anahtar::dil)));
  rt::set_label_text(gelir, tutar(app().store().get(anahtar::haftalikgelir), app().store().get(anahtar::dil)));
  rt::set_label_text(kazantext, tutar(s.kazanc, app().store().get(anahtar::dil)));
  // 2.
  if (s.spawning) {
    if (app().time() > nextSpawn) {
      nextSpawn = app().time() + spawnRate;
      randX = app().random().uniform_float(tablo::kNotaXEnAz, tablo::kNotaXEnCok, "note x");
      randY = app().random().uniform_float(tablo::kNotaYEnAz, tablo::kNotaYEnCok, "note y");
      if (nota) app().instantiate(*nota, {randX, randY, 0}, nota->parent());
    }
    kalansure -= app().dt();
    if (kalansure > tablo::kHizlanmaAni && kalansure < tablo::kPianoSuresi) spawnRate = tablo::kYavasNotaAraligi;
    if (kalansure < tablo::kHizlanmaAni) spawnRate = tablo::kHizliNotaAraligi;
  }
  // 3.
  kalansure1 = static_cast<int32_t>(kalansure);
  rt::set_label_text(kalansureText, std::to_string(kalansure1));
  // 4. Win.
  if (kalansure < 0) {
    kalansure = 0;
    notalariSil(app());
    s.spawning = false;
    set_shown(go1, true);
    set_shown(go2, false);
    set_shown(go3, true);
    randomkazan();
    set_shown(oyunses, false);
    set_shown(alkis, true);
  }
}

void piano::baslat() {
  pianoSureci(app()).spawning = true;
  kalansure = tablo::kPianoSuresi;
  set_shown(oyunses, true);
  set_shown(alkis, false);
}

void piano::arabuton() {
  // Unlike baslat, this leaves kalansure alone, so a round lost with 7 seconds left goes on from
  // 7.
  pianoSureci(app()).spawning = true;
  set_shown(arabtn, false);
  set_shown(oyunses, true);
  set_shown(alkis, false);
}

void piano::randomkazan() {
  basarim::isaretle(app(), basarim::kPianoKazandi);
  pianoSureci(app()).kazanc = konserKazanci(app(), true);
}

void piano::randomkazanlose() { pianoSureci(app()).kazanc = konserKazanci(app(), false); }

void piano::sonuc() {
  basarim::isaretle(app(), basarim::kPianoKonser);
  konserSonucu(app(), pianoSureci(app()).kazanc);
}

}  // namespace ritmora
