#include "game/social/iliski.h"

#include <tuple>

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/iliski_metinleri.h"
#include "game/social/cinsiyet.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace key = anahtar;
namespace im = iliski_metinleri;
using sosyal::goster;
using sosyal::gosteriliyor;
using sosyal::yaz;

static_assert(std::tuple_size_v<decltype(iliski::adaylar)> == im::kAdaylar.size(), "one portrait for each candidate");

iliski::iliski() : Controller("iliski") {
  field("durumun", durumun);
  field("birliktesin", birliktesin);
  field("analiz", analiz);
  field("terket", terket);
  field("baslaButon", baslaButon);
  for (std::size_t i = 0; i < im::kAdaylar.size(); ++i) field(std::string(im::kAdaylar[i].portre), adaylar[i]);
  field("aktiviteSonrası1", aktiviteSonrasi1);
  field("aktiviteSonrası2", aktiviteSonrasi2);
  field("aktiviteSonrası3", aktiviteSonrasi3);

  op("iliskiBasla", [this] { iliskiBasla(); });
  op("terkEt", [this] { terkEt(); });
  op_text("aktiviteYap", [this](const std::string& a) { aktiviteYap(a); });
  op("analizGuncelle", [this] { analizGuncelle(); });
}

void iliski::update() {
  const rt::PrefStore& st = app().store();
  // Outside a relationship the label is left alone and keeps the text terkEt() wrote.
  if (st.get(key::iliksi) != 1) return;
  const int32_t dil = st.get(key::dil);
  if (dil != 1 && dil != 2) return;
  yaz(durumun, (st.get(key::evlilik) == 1 ? im::kEvli : im::kIliskide)(dil));
}

void iliski::iliskiBasla() {
  rt::PrefStore& st = app().store();
  for (std::size_t i = 0; i < im::kAdaylar.size(); ++i) {
    const im::Aday& a = im::kAdaylar[i];
    // Only a shown portrait counts, and fame must exceed the threshold: with a threshold of 100,
    // 100 fails and 101 passes.
    if (!gosteriliyor(adaylar[i]) || st.get(key::sohret) <= a.sohretEsigi) continue;
    st.set(key::iliksi, 1);
    analizGuncelle();
    st.set(key::sevgili, a.isim);
    goster(terket);
    const int32_t dil = st.get(key::dil);
    if (dil == 2) {
      yaz(durumun, im::kIliskide(2));
      yaz(birliktesin, std::string(im::kIleOnEk) + st.get(key::sevgili));
    } else if (dil == 1) {
      yaz(durumun, im::kIliskide(1));
      yaz(birliktesin, st.get(key::sevgili) + std::string(im::kIleSonEk));
    }
    goster(baslaButon, false);
  }
}

void iliski::terkEt() {
  rt::PrefStore& st = app().store();
  st.set(key::iliksi, 0);
  st.set(key::sevgili, "");
  goster(terket, false);
  const int32_t dil = st.get(key::dil);
  if (dil == 1 || dil == 2) yaz(durumun, im::kYalniz(dil));
  analizGuncelle();
  goster(baslaButon);
}

void iliski::aktiviteYap(const std::string& act) {
  rt::PrefStore& st = app().store();
  if (st.get(key::iliksi) != 1) return;
  rt::Object* panels[3] = {aktiviteSonrasi1, aktiviteSonrasi2, aktiviteSonrasi3};
  for (std::size_t i = 0; i < im::kAktiviteler.size(); ++i) {
    const im::Aktivite& a = im::kAktiviteler[i];
    if (act != a.ad || st.get(key::para) < a.fiyat) continue;
    if (i == 2 && st.get(key::yas) < im::kEvlilikYasi) continue;
    anahtar::ekle(st, key::para, -a.fiyat);
    goster(panels[i]);
    if (i == 2) st.set(key::evlilik, 1);
    st.add(key::mutluluk, a.mutluluk);
  }
}

// While single the text speaks of the candidates on show (of the sex the character looks for when
// none is); in a relationship of the partner.
bool iliski::kadinlarHakkinda() const {
  const rt::PrefStore& st = app().store();
  if (st.get(key::iliksi) == 1) {
    for (const im::Aday& a : im::kAdaylar)
      if (a.isim == st.get(key::sevgili)) return a.kadin;
  }
  for (std::size_t i = 0; i < im::kAdaylar.size(); ++i)
    if (gosteriliyor(adaylar[i])) return im::kAdaylar[i].kadin;
  return !sosyal::kadin_karakter(st);
}

void iliski::analizGuncelle() {
  rt::Random& rnd = app().random();
  const int32_t dil = app().store().get(key::dil);
  const bool kadin = kadinlarHakkinda();
  if (app().store().get(key::iliksi) == 1) {
    yaz(analiz, im::kIliskiAnaliz[static_cast<std::size_t>(rnd.uniform_int(1, 4, "analiz") - 1)](dil, kadin));
  } else {
    yaz(analiz, im::kYalnizAnaliz[static_cast<std::size_t>(rnd.uniform_int(1, 5, "analiz") - 1)](dil, kadin));
  }
}

}  // namespace ritmora
