#include "game/core/siralamascript.h"

#include <string>
#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/data/siralama_isimleri.h"
#include "runtime/app/app.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace {
void yaz(rt::Object* o, std::string_view text) {
  if (o && o->label) o->label->text = std::string(text);
}
void gizle(rt::Object* o) {
  if (o) o->hide();
}
}  // namespace

siralamascript::siralamascript() : Controller("siralamascript") {
  field("trsira", trsira);
  field("trisim", trisim);
  field("trkarakter", trkarakter);
  field("tr1", tr1);
  field("tr3", tr3);
  field("tr5", tr5);
  field("globalsira", globalsira);
  field("globalisim", globalisim);
  field("glkarakter", glkarakter);
  field("gl1", gl1);
  field("gl3", gl3);
  field("gl5", gl5);
}

void siralamascript::update() {
  namespace ad = siralama_isimleri;
  const rt::PrefStore& store = app().store();
  const int32_t r = store.get(anahtar::siralama);
  const std::string& isim = store.get(anahtar::isim);

  yaz(trsira, std::to_string(r));
  yaz(trisim, isim);
  // The global rank is always twice the national one.
  yaz(globalsira, std::to_string(rt::wrap_mul(r, 2)));
  yaz(globalisim, isim);

  // The steps run in this order and may overwrite each other; what they write stays written
  // while the screen lives, even if the rank falls again.
  if (r == 5) {
    yaz(tr5, isim);
    gizle(trkarakter);
  }
  if (r == 3) {
    yaz(tr3, isim);
    gizle(trkarakter);
    yaz(tr5, ad::kUlusalA);
  }
  if (r == 1) {
    yaz(tr1, isim);
    gizle(trkarakter);
    yaz(tr5, ad::kUlusalA);
    yaz(tr3, ad::kUlusalB);
  }
  if (r == 3) {
    yaz(gl5, isim);
    gizle(glkarakter);
  }
  if (r == 1) {
    yaz(gl3, isim);
    gizle(glkarakter);
    yaz(gl5, ad::kDunyaC);
  }
  if (store.get(anahtar::sohret) >= 50001) {
    yaz(gl1, isim);
    gizle(glkarakter);
    yaz(gl5, ad::kDunyaC);
    yaz(gl3, ad::kDunyaD);
  }
}

}  // namespace ritmora
