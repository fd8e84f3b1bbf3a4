#include "scenes/studio/studio_controls.h"

#include <algorithm>
#include <string>

#include "game/core/anahtarlar.h"
#include "game/data/mc_listesi.h"
#include "game/data/muzik_tablolari.h"
#include "game/data/studyo_metinleri.h"
#include "game/data/tutar.h"
#include "game/music/album.h"
#include "game/music/diss.h"
#include "game/music/muzikYapim.h"
#include "game/music/secici.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/audio.h"

namespace ritmora {

namespace key = anahtar;

yayinOzeti::yayinOzeti() : Controller("yayinOzeti") {
  field("degisim", degisim);
  op("once", [this] { once(); });
  op("sonra", [this] { sonra(); });
}

void yayinOzeti::once() {
  const rt::PrefStore& st = app().store();
  para_ = st.get(key::para);
  takipci_ = st.get(key::takipciSayisi);
  fan_ = st.get(key::fanSayfasi);
  sohret_ = st.get(key::sohret);
  dinleyici_ = st.get(key::aylikDin);
  hafta_ = st.get(key::hafta);
}

namespace {
std::string isaretli(int32_t v, int32_t dil) { return v > 0 ? "+" + tutar(v, dil) : tutar(v, dil); }
}  // namespace

void yayinOzeti::sonra() {
  const rt::PrefStore& st = app().store();
  if (st.get(key::hafta) == hafta_) return;
  const int32_t dil = st.get(key::dil);
  std::string lines;
  auto line = [&](TextPair caption, int32_t before, int32_t after, bool always) {
    const int32_t d = rt::wrap_sub(after, before);
    if (d == 0 && !always) return;
    if (!lines.empty()) lines += '\n';
    lines.append(caption(dil)).append(": ").append(isaretli(d, dil));
  };
  // The money as the hub shows it on its next frame: floored at 0 (a court case takes it below).
  line(metin::kDegisimPara, std::max(para_, 0), std::max(st.get(key::para), 0), true);
  line(metin::kDegisimSohret, sohret_, st.get(key::sohret), true);
  line(metin::kDegisimDinleyici, dinleyici_, st.get(key::aylikDin), false);
  line(metin::kDegisimTakipci, takipci_, st.get(key::takipciSayisi), false);
  line(metin::kDegisimFan, fan_, st.get(key::fanSayfasi), false);
  lines.append("\n").append(metin::kDegisimHafta(dil)).append(": ").append(std::to_string(st.get(key::hafta)));
  muzik::yaz(degisim, lines);
  app().audio().play_once(kSes);
}

dissHedefi::dissHedefi() : Controller("dissHedefi") {
  field("hedef", hedef);
  field("bedava", bedava);
}

void dissHedefi::update() {
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(key::dil);
  // The diss controller sits on the page this helper belongs to.
  const diss* d = nullptr;
  for (rt::Object* o = &object(); o && !d; o = o->parent()) d = o->get<diss>();
  if (d && d->sec) {
    muzik::yaz(hedef, std::string(metin::kHedef(dil)) + std::string(mc::gorunen_ad(d->dissIsim, dil)) + "  ·  " +
                          tutar(d->f3, dil));
  } else {
    muzik::yaz(hedef, metin::kHedefSec(dil));
  }
  muzik::goster(bedava, st.get(key::ilkdiss) == 1);
}

featFiyati::featFiyati() : Controller("featFiyati") { field("fiyat", fiyat); }

void featFiyati::update() {
  const int32_t dil = app().store().get(key::dil);
  const rt::Object& page = object();
  if (const muzikYapim* s = page.get<muzikYapim>())
    muzik::yaz(fiyat, tutar(s->fiat4, dil));
  else if (const album* a = page.get<album>()) {
    muzik::yaz(fiyat, tutar(a->fiat3, dil));
    // The cover's "ft. " line only when someone is on the album.
    muzik::goster(a->featatilan, !muzik::metni(a->featIsim).empty());
  }
}

void magazaYonu::update() {
  object().hide();
  if (object().button) {
    for (const rt::Action& a : object().button->actions) {
      if (a.run) a.run();
    }
  }
}

}  // namespace ritmora
