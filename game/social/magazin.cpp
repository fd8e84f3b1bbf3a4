#include "game/social/magazin.h"

#include "game/core/anahtarlar.h"
#include "game/data/haber_metinleri.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"

namespace ritmora {

namespace hb = haber_metinleri;

namespace {
const hb::Magazin* haftanin(int32_t week) {
  for (const hb::Magazin& m : hb::kMagazin)
    if (m.hafta == week) return &m;
  return nullptr;
}
std::string_view yazisi(const rt::Object* o) {
  return o && o->label ? std::string_view(o->label->text) : std::string_view();
}
}  // namespace

magazin::magazin() : Controller("magazin") {
  field("baslik", baslik);
  field("metin", metin);
}

// Each opening settles what it shows: a week's gossip the player has not seen yet; else, once
// the page has shown anything, the next fresh headline that is not the one seen last.
void magazin::on_shown() {
  const hb::Magazin* week = haftanin(app().store().get(anahtar::hafta));
  taze_ = nullptr;
  if ((week && week != gosterilenHafta_) || sonBaslik_.empty()) return;
  const int32_t dil = app().store().get(anahtar::dil);
  for (std::size_t k = 0; k < hb::kTazeMagazin.size(); ++k) {
    const hb::Magazin& m = hb::kTazeMagazin[(sira_ + k) % hb::kTazeMagazin.size()];
    if (m.baslik(dil) == sonBaslik_) continue;
    sira_ = (sira_ + k + 1) % hb::kTazeMagazin.size();
    taze_ = &m;
    return;
  }
}

void magazin::update() {
  const int32_t dil = app().store().get(anahtar::dil);
  const hb::Magazin* week = haftanin(app().store().get(anahtar::hafta));
  if (week && week != gosterilenHafta_) {
    gosterilenHafta_ = week;
    taze_ = nullptr;
  }
  if (const hb::Magazin* m = taze_ ? taze_ : week) {
    sosyal::yaz(baslik, m->baslik(dil));
    sosyal::yaz(metin, m->metin(dil));
  }
  sonBaslik_ = yazisi(baslik);
}

}  // namespace ritmora
