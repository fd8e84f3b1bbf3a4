#include "game/core/siralamascript.h"

#include <string>
#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/data/siralama_isimleri.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace {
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

  rt::set_label_text(trsira, std::to_string(r));
  rt::set_label_text(trisim, isim);
  // The global rank is always twice the national one.
  rt::set_label_text(globalsira, std::to_string(rt::wrap_mul(r, 2)));
  rt::set_label_text(globalisim, isim);

  // The steps run in this order and may overwrite each other; what they write stays written
  // while the screen lives, even if the rank falls again.
  if (r == 5) {
    rt::set_label_text(tr5, isim);
    gizle(trkarakter);
  }
  if (r == 3) {
    rt::set_label_text(tr3, isim);
    gizle(trkarakter);
    rt::set_label_text(tr5, ad::kUlusalA);
  }
  if (r == 1) {
    rt::set_label_text(tr1, isim);
    gizle(trkarakter);
    rt::set_label_text(tr5, ad::kUlusalA);
    rt::set_label_text(tr3, ad::kUlusalB);
  }
  if (r == 3) {
    rt::set_label_text(gl5, isim);
    gizle(glkarakter);
  }
  if (r == 1) {
    rt::set_label_text(gl3, isim);
    gizle(glkarakter);
    rt::set_label_text(gl5, ad::kDunyaC);
  }
  if (store.get(anahtar::sohret) >= 50001) {
    rt::set_label_text(gl1, isim);
    gizle(glkarakter);
    rt::set_label_text(gl5, ad::kDunyaC);
    rt::set_label_text(gl3, ad::kDunyaD);
  }
}

}  // namespace ritmora
