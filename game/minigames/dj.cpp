#include "game/minigames/dj.h"

#include <algorithm>
#include <string>

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/data/tutar.h"
#include "game/minigames/kirmizibuton.h"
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

void disactiveAll(rt::Context& app) { app.set_shown_tagged("butonlar", false); }
void disactiveAllses(rt::Context& app) { app.set_shown_tagged("djsesler", false); }

dj::dj() : Controller("dj") {
  field_list("b", pads, "b", 1, tablo::kPadSayisi);
  field_list("ses", sesler, "ses", 1, tablo::kDjParcaSayisi);
  field("zaman", zaman);
  field("gelir", gelir);
  field("kazanctext", kazanctext);
  field("kazanc3", kazanc3);
  field("gameover1", gameover1);
  field("gameover2", gameover2);
  field("gameover3", gameover3);
  field("magazin", magazin);

  op("sifirla", [this] { sifirla(); });
  op("start", [this] { setBaslat(); });
  op("arabuton", [this] { arabuton(); });
  op("randomkazan", [this] { randomkazan(); });
  op("randomkazanlose", [this] { randomkazanlose(); });
  op("sonuc", [this] { sonuc(); });
  op("magazinac", [this] { magazinac(); });

  expose("x", x);
  expose("z", z);
  expose("sure1", sure1);
  expose("muziksayi", muziksayi);
}

void dj::update() {
  DjSureci& s = djSureci(app());
  const rt::PrefStore& st = app().store();
  // 1.
  rt::set_label_text(gelir, tutar(st.get(anahtar::haftalikgelir), st.get(anahtar::dil)));
  // 2.
  if (s.isStarted) {
    z += app().dt();
    s.sure -= app().dt();
  }
  // 3.
  sure1 = static_cast<int32_t>(s.sure);
  rt::set_label_text(zaman, std::to_string(sure1));
  // 4. At exactly 100 both tests apply; the quicker one fires first and resets z.
  const int32_t fame = st.get(anahtar::sohret);
  if (fame <= tablo::kHizliPadSohreti && z > tablo::kPadAraligi && s.isStarted) {
    padYak();
    z = 0;
  }
  if (fame >= tablo::kHizliPadSohreti && z > tablo::kHizliPadAraligi && s.isStarted) {
    padYak();
    z = 0;
  }
  // 6. Win.
  if (s.sure < 0 && s.isStarted) {
    s.isStarted = false;
    set_shown(gameover1, true);
    set_shown(gameover2, false);
    set_shown(gameover3, true);
    randomkazan();
    disactiveAll(app());
    disactiveAllses(app());
  }
  // 7.
  rt::set_label_text(kazanctext, tutar(s.kazanc, app().store().get(anahtar::dil)));
  rt::set_label_text(kazanc3, tutar(wrap_mul(s.kazanc, tablo::kVideoKatsayisi), app().store().get(anahtar::dil)));
}

// 5. A pad that is already lit stays lit and keeps its count; one lit anew starts from zero.
void dj::padYak() {
  x = app().random().uniform_int(1, tablo::kPadSayisi, "dj pad");
  rt::Object* pad = x >= 1 && x <= static_cast<int32_t>(pads.size()) ? pads[x - 1] : nullptr;
  if (!pad) return;
  // Drawing the same pad twice gains the player no time: one lit for 1.2 seconds still burns once
  // it passes 1.5.
  if (!pad->shown()) {
    if (auto* k = pad->get<kirmizibuton>()) k->sifir();
  }
  pad->show();
}

void dj::sifirla() {
  djSureci(app()).sure = tablo::kDjSuresi;
  disactiveAll(app());
  // A fresh game: every pad may end it again.
  for (rt::Object* pad : pads) {
    if (auto* k = pad ? pad->get<kirmizibuton>() : nullptr) k->isover = false;
  }
}

void dj::setBaslat() {
  // The clock is not refilled here, so sifirla has to run first. After a win the time left is
  // still negative, and the next update would count as another win.
  djSureci(app()).isStarted = true;
  muziksayi = app().random().uniform_int(1, tablo::kDjParcaSayisi, "dj track");
  if (muziksayi >= 1 && muziksayi <= static_cast<int32_t>(sesler.size())) set_shown(sesler[muziksayi - 1], true);
}

// Resumes a stopped set with the time left and the same track: a set lost with 8 seconds to go
// continues from 8. Lit pads are hidden first so that none burns at once, and a pad that has
// already burned keeps isover until sifirla.
void dj::arabuton() {
  disactiveAll(app());
  djSureci(app()).isStarted = true;
  if (muziksayi >= 1 && muziksayi <= static_cast<int32_t>(sesler.size())) set_shown(sesler[muziksayi - 1], true);
}

void dj::randomkazan() {
  basarim::isaretle(app(), basarim::kDjKazandi);
  djSureci(app()).kazanc = konserKazanci(app(), true);
}

void dj::randomkazanlose() { djSureci(app()).kazanc = konserKazanci(app(), false); }

void dj::sonuc() {
  basarim::isaretle(app(), basarim::kDjKonser);
  konserSonucu(app(), djSureci(app()).kazanc);
}

void dj::magazinac() {
  const rt::PrefStore& st = app().store();
  // The magazine opens only when dil is 1. The week tested is the stored one, so after sonuc it is
  // the new week.
  if (st.get(anahtar::dil) != 1) return;
  const int32_t h = st.get(anahtar::hafta);
  if (std::find(tablo::kDjMagazinHaftalari.begin(), tablo::kDjMagazinHaftalari.end(), h) !=
      tablo::kDjMagazinHaftalari.end())
    set_shown(magazin, true);
}

}  // namespace ritmora
