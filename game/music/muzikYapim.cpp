#include "game/music/muzikYapim.h"

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/mc_listesi.h"
#include "game/data/tutar.h"
#include "game/music/secici.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace key = anahtar;
using namespace muzik;
using rt::wrap_add;
using rt::wrap_div;
using rt::wrap_mul;
using rt::wrap_sub;

// Field and operation names are strings matched from outside, so they must keep their exact
// spelling, dotted İ and dotless ı included, even where the C++ member is spelled differently.
muzikYapim::muzikYapim() : Controller("muzikYapim") {
  field("text1", text1);
  field("text2", text2);
  field("text3", text3);
  field("text4", text4);
  field("text5", text5);
  field("text6", text6);
  field("text7", text7);
  field("text8", text8);
  field("featIsim", featIsim);
  field("featatilan", featatilan);
  field("inputField", inputField);
  field("sarkiİsimtext", sarkiIsimtext);
  field("sarkiciIsim", sarkiciIsim);
  field("afterSarki", afterSarki);
  field("sarkiAciklama", sarkiAciklama);
  field("mcSecim", mcSecim);
  field("studyo", studyo);
  field("studyogiris", studyogiris);
  field("disssayfa", disssayfa);
  field("ortamenu", ortamenu);
  field("magazin", magazin);
  field("magazintext", magazintext);
  field("magaza", magaza);
  field("featisimtext", featisimtext);

  op("r1", [this] { r1(); });
  op("l1", [this] { l1(); });
  op("r2", [this] { r2(); });
  op("l2", [this] { l2(); });
  op("r3", [this] { r3(); });
  op("l3", [this] { l3(); });
  op("featsifirla", [this] { featsifirla(); });
  op_text("featAt", [this](const std::string& isim) { featAt(isim); });
  op("sarkıYap", [this] { sarkiYap(); });

  expose("fiat1", fiat1);
  expose("fiat2", fiat2);
  expose("fiat3", fiat3);
  expose("fiat4", fiat4);
  expose("total", total);
  expose("dinleyici", dinleyici);
  expose("featatilanisim", featatilanisim);
}

// Writes captions only. The matching prices come from the field initialisers, so the first entry
// of each table and its kSarkiFiat constant have to agree.
void muzikYapim::start() {
  const int32_t dil = app().store().get(key::dil);
  yaz(text1, dil == 1 ? kSarkiSeviye[0].tr : kSarkiSeviye[0].en);
  yaz(text2, dil == 1 ? kSarkiTarz[0].tr : kSarkiTarz[0].en);
  yaz(text3, dil == 1 ? kSarkiEkstra[0].tr : kSarkiEkstra[0].en);
}

void muzikYapim::update() {
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(key::dil);
  yaz(featatilan, metni(featIsim));
  yaz(sarkiIsimtext, girdi(inputField));
  yaz(sarkiciIsim, st.get(key::isim));
  yaz(text4, tutar(fiat1, dil));
  yaz(text5, tutar(fiat2, dil));
  yaz(text6, tutar(fiat3, dil));
  yaz(text7, tutar(total, dil));
  total = wrap_add(wrap_add(fiat1, fiat2), wrap_add(fiat3, fiat4));
}

// The label's text is the selector's state: adimla looks it up in the table of the current
// language. A text from outside that table makes the arrow do nothing and leaves the price alone.
void muzikYapim::r1() { adimla(text1, kSarkiSeviye, dil_kumesi(app().store().get(key::dil)), Yon::sag, fiat1); }
void muzikYapim::l1() { adimla(text1, kSarkiSeviye, dil_kumesi(app().store().get(key::dil)), Yon::sol, fiat1); }
void muzikYapim::r2() { adimla(text2, kSarkiTarz, dil_kumesi(app().store().get(key::dil)), Yon::sag, fiat2); }
void muzikYapim::l2() { adimla(text2, kSarkiTarz, dil_kumesi(app().store().get(key::dil)), Yon::sol, fiat2); }
// The extra is a toggle: both arrows flip it.
void muzikYapim::r3() { adimla(text3, kSarkiEkstra, dil_kumesi(app().store().get(key::dil)), Yon::sag, fiat3); }
void muzikYapim::l3() { adimla(text3, kSarkiEkstra, dil_kumesi(app().store().get(key::dil)), Yon::sol, fiat3); }

void muzikYapim::featsifirla() {
  yaz(featIsim, "");
  fiat4 = 0;
  // Cleared, so the fans hear from no one.
  featatilanisim.clear();
}

void muzikYapim::featAt(const std::string& isim) {
  featatilanisim = isim;
  feat_sec(isim, mc::kSarkiFeatleri, kSarkiIngilizceFeat, app().store().get(key::dil), text8, featIsim, fiat4);
}

void muzikYapim::sarkiYap() {
  rt::PrefStore& st = app().store();
  const int32_t T = total;
  // 1. Too little money: off to the shop.
  if (st.get(key::para) < T) {
    goster(studyo, false);
    goster(magaza, true);
    return;
  }
  // 2, 3.
  goster(disssayfa, false);
  goster(studyogiris, true);
  goster(studyo, false);
  goster(magazin, true);
  yaz(magazintext, kSarkiMagazin(st.get(key::dil)));
  // 4, 5. One week and its income.
  anahtar::ekle(st, key::para, st.get(key::haftalikgelir));
  anahtar::ekle(st, key::hafta, 1);
  // 6, 7. The featured MC answers on the fans screen.
  st.set(key::featisim, featatilanisim);
  yaz(featisimtext, featatilanisim == kFeatYok ? std::string() : featatilanisim);
  featatilanisim.clear();
  yaz(text8, kSecmekIcin(st.get(key::dil)));
  st.set(key::featOrdiss, kFeat);
  // 8, 9.
  anahtar::ekle(st, key::takipciSayisi, app().random().uniform_int(kTakipciEnAz, kTakipciEnCok, "takipci"));
  dinleyici = app().random().uniform_int(wrap_mul(kSarkiDinleyiciAlt, T), wrap_sub(wrap_mul(kSarkiDinleyiciUst, T), 1),
                                         "dinleyici");
  goster(afterSarki, true);
  // 10, 11.
  anahtar::cikar(st, key::para, T);
  goster(ortamenu, true);
  const int32_t sohret = wrap_div(T, kSarkiSohretBolen);
  const int32_t mutluluk = wrap_div(T, kSarkiMutlulukBolen);
  anahtar::ekle(st, key::sohret, sohret);
  st.set(key::mutluluk, wrap_add(st.get(key::mutluluk), mutluluk));
  anahtar::ekle(st, key::aylikDin, dinleyici);
  // 12. The summary shows exactly what was just added.
  yaz(sarkiAciklama, ozet(dinleyici, mutluluk, sohret, st.get(key::dil)));
  // 13, 14.
  st.set(key::sarkisayisi, wrap_add(st.get(key::sarkisayisi), 1));
  goster(mcSecim, false);
  const std::string ad = yayin_adi(inputField, kAdsizSarki(st.get(key::dil)), st.get(key::sarkisayisi));
  st.set(key::eskisarkilar, st.get(key::eskisarkilar) + "\n" + ad);
}

}  // namespace ritmora
