#include "game/core/hedefler.h"

#include <algorithm>

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/core/kutlama.h"
#include "game/data/hedef_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"

namespace ritmora::hedef {

int32_t deger(const rt::PrefStore& st, const Hedef& h) {
  switch (h.olcu) {
    case Olcu::sarki: return st.get(anahtar::sarkisayisi);
    case Olcu::album: return st.get(anahtar::albumsayisi);
    case Olcu::sohret: return st.get(anahtar::sohret);
    case Olcu::para: return st.get(anahtar::para);
    case Olcu::sira: return st.has(anahtar::siralama) ? st.get(anahtar::siralama) : 384;
    case Olcu::grup: return st.get(anahtar::grupkuruldu) == 1 ? 1 : 0;
    case Olcu::savas: return st.has(anahtar::basarim[basarim::kSavasBasarimi]) ? 1 : 0;
  }
  return 0;
}

bool tamam(const rt::PrefStore& st, const Hedef& h) {
  const int32_t v = deger(st, h);
  switch (h.olcu) {
    case Olcu::sira: return v >= 1 && v <= h.esik;
    // A building already standing is a building goal reached, whatever the cash says now.
    case Olcu::para:
      if (h.esik == 750000 && st.get(anahtar::insa1) == 1) return true;
      if (h.esik == 1500000 && st.get(anahtar::insa2) == 1) return true;
      return v >= h.esik;
    default: return v >= h.esik;
  }
}

int sonraki(const rt::PrefStore& st) {
  for (int i = 0; i < kHedefSayisi; ++i) {
    if (!tamam(st, kHedefler[i])) return i;
  }
  return kHedefSayisi;
}

std::string yazi(const rt::PrefStore& st, const Hedef& h, int32_t dil) {
  const std::string ad(h.ad(dil));
  const int32_t v = deger(st, h);
  switch (h.olcu) {
    case Olcu::sohret:
      return std::string(metin::kHedefSohret(dil)) + tutar(v, dil) + " / " + tutar(h.esik, dil) + ": " + ad;
    case Olcu::para:
      return std::string(metin::kHedefPara(dil)) + tutar(v, dil) + " / " + tutar(h.esik, dil) + ": " + ad;
    case Olcu::sira:
      return ad + std::string(metin::kHedefSiraSimdi(dil)) + tutar(v, dil) + std::string(metin::kHedefSiraSonu(dil));
    default: return ad;
  }
}

float oran(const rt::PrefStore& st, const Hedef& h) {
  const int32_t v = deger(st, h);
  float r = 0;
  if (h.olcu == Olcu::sira) {
    // From the rank a career starts at to the rank asked.
    r = (384.0f - static_cast<float>(v)) / (384.0f - static_cast<float>(h.esik));
  } else if (h.esik > 0) {
    r = static_cast<float>(v) / static_cast<float>(h.esik);
  }
  return std::clamp(r, 0.0f, 1.0f);
}

hedefKarti::hedefKarti() : Controller("hedefKarti") {
  field("yazi", yazi);
  field("dolu", dolu);
  field("cubuk", cubuk);
  field_list("gitler", gitler);
  expose("sira", sira);
}

void hedefKarti::update() {
  rt::Context& a = app();
  rt::PrefStore& st = a.store();
  if (!st.has(anahtar::isim)) return;
  const int32_t dil = st.get(anahtar::dil);
  const int simdi = sonraki(st);
  // The place reached is kept: a goal passed since is celebrated once, on this frame.
  if (!st.has(anahtar::hedefSirasi)) {
    st.set(anahtar::hedefSirasi, simdi);
  } else {
    const int32_t onceki = st.get(anahtar::hedefSirasi);
    if (simdi > onceki && onceki >= 0 && onceki < kHedefSayisi) {
      kutlama::duyur(
          a, {kutlama::Tur::hedef, std::string(metin::kHedefTamam(dil)), std::string(kHedefler[onceki].ad(dil))});
    }
    if (simdi != onceki) st.set(anahtar::hedefSirasi, simdi);
  }
  sira = simdi;

  // The card changes only with the goal, its figure or the language.
  const bool bitti = simdi >= kHedefSayisi;
  const int32_t v = bitti ? 0 : deger(st, kHedefler[simdi]);
  if (simdi == gosterilen_sira_ && v == gosterilen_deger_ && dil == dil_) return;
  gosterilen_sira_ = simdi;
  gosterilen_deger_ = v;
  dil_ = dil;
  rt::set_label_text(this->yazi,
                     bitti ? std::string(metin::kHedeflerBitti(dil)) : hedef::yazi(st, kHedefler[simdi], dil));
  for (int y = 0; y < static_cast<int>(gitler.size()); ++y) {
    if (gitler[y]) gitler[y]->set_shown(!bitti && static_cast<int>(kHedefler[simdi].yer) == y);
  }
  // The bar's fill grows from the track's left edge.
  if (dolu && cubuk) {
    const rt::PixelRect t = cubuk->pixel_rect();
    const float r = bitti ? 1.0f : oran(st, kHedefler[simdi]);
    dolu->place({t.x, t.y, std::max(4.0f, t.w * r), t.h});
  }
}

}  // namespace ritmora::hedef
