#include "game/music/diss.h"

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/core/gecmis.h"
#include "game/core/tutarlar.h"
#include "game/data/mc_listesi.h"
#include "game/data/tutar.h"
#include "game/music/secici.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace key = anahtar;
using namespace muzik;
using rt::wrap_add;

namespace {
const mc::DissHedefi* hedef(const std::string& ad) {
  for (const mc::DissHedefi& h : mc::kDissHedefleri) {
    if (h.ad() == ad) return &h;
  }
  return nullptr;
}
// Puts the words of a result line into English.
void ingilizceye(std::string& line, std::string_view tr, std::string_view en) {
  for (std::size_t at; (at = line.find(tr)) != std::string::npos;) line.replace(at, tr.size(), en);
}
}  // namespace

diss::diss() : Controller("diss") {
  field("siddet", siddet);
  field("type", type);
  field("siddetText", siddetText);
  field("typeText", typeText);
  field("ft4", ft4);
  field("oyunsonu", oyunsonu);
  field("sonuc1", sonuc1);
  field("sonuc2", sonuc2);
  field("sonuc3", sonuc3);
  field("disssayfa", disssayfa);
  field("studyo", studyo);
  field("studyogiris", studyogiris);
  field("ortamenu", ortamenu);
  field("magazin", magazin);
  field("magazintext", magazintext);
  field("magaza", magaza);

  op("r1", [this] { r1(); });
  op("l1", [this] { l1(); });
  op("r2", [this] { r2(); });
  op("l2", [this] { l2(); });
  op_text("isim", [this](const std::string& mc) { isim(mc); });
  op("dissOlustur", [this] { dissOlustur(); });

  expose("f1", f1);
  expose("f2", f2);
  expose("f3", f3);
  expose("total", total);
  expose("dissİsim", dissIsim);
  expose("dissMetin", dissMetin);
  expose("dissSonuc", dissSonuc);
  expose("sec", sec);
}

void diss::start() {
  rt::PrefStore& st = app().store();
  const int32_t dil = st.get(key::dil);
  // A language other than 1 or 2 leaves the captions as the scene has them.
  if (dil == 2) {
    yaz(siddet, kDissSiddet[0].en);
    yaz(type, kDissTur[0].en);
  } else if (dil == 1) {
    yaz(siddet, kDissSiddet[0].tr);
    yaz(type, kDissTur[0].tr);
  }
  // dissOlustur reads this key later: 1 there means the free first diss has not been used.
  key::varsayilan_yaz(st, key::ilkdiss);
}

void diss::update() {
  const int32_t dil = app().store().get(key::dil);
  total = wrap_add(wrap_add(f1, f2), f3);
  yaz(siddetText, tutar(f1, dil));
  yaz(typeText, tutar(f2, dil));
  yaz(ft4, tutar(total, dil));
  yaz(sonuc1, mc::gorunen_ad(dissIsim, dil));
  yaz(sonuc2, dissMetin);
  yaz(sonuc3, dissSonuc);
}

// Both caption sets step whatever the language, each within itself.
void diss::r1() { adimla(siddet, kDissSiddet, Dil::ikisi, Yon::sag, f1); }
void diss::l1() { adimla(siddet, kDissSiddet, Dil::ikisi, Yon::sol, f1); }
void diss::r2() { adimla(type, kDissTur, Dil::ikisi, Yon::sag, f2); }
void diss::l2() { adimla(type, kDissTur, Dil::ikisi, Yon::sol, f2); }

void diss::isim(const std::string& mc) {
  dissIsim = mc;
  sec = true;
  f3 = mc::kBilinmeyenHedefFiyati;
  if (const mc::DissHedefi* h = hedef(mc)) {
    f3 = h->fiyat;
    dissSonuc = std::string(h->sonuc);
    dissMetin = std::string(h->hikaye);
    if (app().store().get(key::dil) != 1) {
      dissMetin = std::string(mc::kDissHikayeleriEn[static_cast<std::size_t>(h - mc::kDissHedefleri.data())]);
      ingilizceye(dissSonuc, mc::kSohretPuani, mc::kSohretPuaniEn);
      ingilizceye(dissSonuc, mc::kParaKelimesi, mc::kParaKelimesiEn);
    }
  }
}

void diss::sohretDegisimi() {
  rt::PrefStore& st = app().store();
  if (const mc::DissHedefi* h = hedef(dissIsim)) {
    anahtar::ekle(st, key::sohret, h->sohret);
    // The court case of target 3: money may go below zero here.
    if (h->para != 0) anahtar::ekle(st, key::para, h->para);
  }
  if (st.get(key::dil) == 2) anahtar::ekle(st, key::sohret, kIngilizceDissSohreti);
}

bool diss::bedava() const { return sec && app().store().get(key::ilkdiss) == 1; }

void diss::dissOlustur() {
  rt::PrefStore& st = app().store();
  // The first diss: free, whatever the money, and it pays the week.
  if (bedava()) {
    goster(disssayfa, false);
    goster(studyogiris, true);
    goster(studyo, false);
    anahtar::ekle(st, key::hafta, 1);
    goster(ortamenu, true);
    sec = false;
    st.set(key::ilkdiss, 0);
    goster(oyunsonu, true);
    goster(magazin, true);
    st.set(key::dissisim, dissIsim);
    st.set(key::featOrdiss, kDiss);
    anahtar::ekle(st, key::para, st.get(key::haftalikgelir));
    const int32_t dil = st.get(key::dil);
    yaz(magazintext, std::string(mc::gorunen_ad(dissIsim, dil)) + std::string(kIlkDissMagazinSonu(dil)));
    sohretDegisimi();
    return;
  }
  if (st.get(key::para) < total) {
    goster(magaza, true);
    goster(studyo, false);
    return;
  }
  if (!sec) return;
  // Only the first diss shows in the keys; the later ones go into the history from here.
  gecmis::isaretle(app(), gecmis::kDiss);
  basarim::isaretle(app(), basarim::kDiss);
  goster(disssayfa, false);
  goster(studyogiris, true);
  goster(studyo, false);
  anahtar::ekle(st, key::hafta, 1);
  sec = false;
  anahtar::cikar(st, key::para, total);
  goster(oyunsonu, true);
  goster(ortamenu, true);
  goster(magazin, true);
  yaz(magazintext, kDissMagazin(st.get(key::dil)));
  sohretDegisimi();
}

}  // namespace ritmora
