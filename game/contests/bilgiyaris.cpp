#include "game/contests/bilgiyaris.h"

#include <string>

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/bilgi_sorulari.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace key = anahtar;

namespace {
void set_text(rt::Object* o, std::string_view text) {
  if (o && o->label) o->label->text = std::string(text);
}
void set_shown(rt::Object* o, bool shown) {
  if (o) o->set_shown(shown);
}
// The row of question k, or null for a value the game never stores.
const tablo::Soru* soru_no(int32_t k) {
  if (k < 1 || k > tablo::kSoruSayisi) return nullptr;
  // Questions count from 1 and rows from 0, so question 1 is row 0.
  return &tablo::kSorular[static_cast<std::size_t>(k - 1)];
}
}  // namespace

bilgiyaris::bilgiyaris() : Controller("bilgiyaris") {
  field("soru", soru);
  field("cevap1", cevap1);
  field("cevap2", cevap2);
  field("cevap3", cevap3);
  field("cevap4", cevap4);
  field("hafta", hafta);
  field("giris", giris);
  field("oyun", oyun);
  field("win", win);
  field("lose", lose);
  field("son", son);
  op("b1", [this] { b1(); });
  op("b2", [this] { b2(); });
  op("b3", [this] { b3(); });
  op("b4", [this] { b4(); });
}

void bilgiyaris::start() { anahtar::varsayilan_yaz(app().store(), key::yarisma); }

void bilgiyaris::update() {
  const int32_t k = app().store().get(key::yarisma);
  if (k == tablo::kBilgiBitti) {
    for (rt::Object* o : {giris, oyun, win, lose}) set_shown(o, false);
    set_shown(son, true);
  }
  set_text(hafta, std::to_string(k));
  if (const tablo::Soru* s = soru_no(k)) {
    // In English the same question and options, in the same order.
    const bool tr = app().store().get(key::dil) == 1;
    const tablo::SoruEn& en = tablo::kSorularEn[static_cast<std::size_t>(k - 1)];
    set_text(soru, tr ? s->soru : en.soru);
    rt::Object* const labels[4] = {cevap1, cevap2, cevap3, cevap4};
    for (std::size_t i = 0; i < 4; ++i) set_text(labels[i], tr ? s->secenekler[i] : en.secenekler[i]);
  }
}

void bilgiyaris::cevapla(int n) {
  rt::PrefStore& st = app().store();
  const tablo::Soru* s = soru_no(st.get(key::yarisma));
  if (s && s->dogru == n) {
    st.set(key::yarisma, rt::wrap_add(st.get(key::yarisma), 1));
    anahtar::ekle(st, key::para, tablo::kBilgiOdulu);
    set_shown(oyun, false);
    set_shown(giris, true);
    set_shown(win, true);
  } else {
    set_shown(oyun, false);
    set_shown(giris, true);
    set_shown(lose, true);
  }
}

}  // namespace ritmora
