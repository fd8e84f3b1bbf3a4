#include "game/minigames/atYarisi.h"

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/core/tutarlar.h"
#include "game/data/bahis.h"
#include "game/data/kumar_tablosu.h"
#include "game/data/tutar.h"
#include "game/data/yan_oyun_metinleri.h"
#include "runtime/math/wrap.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace {
namespace m = metin;

// The race's texts test for 2 (English) and 1 (Turkish); any other "dil" leaves them alone.
void yaz(std::string& sonuc, int32_t dil, const std::string& tr, const std::string& en) {
  if (dil == 2) sonuc = en;
  if (dil == 1) sonuc = tr;
}

void set_text(rt::Object* o, std::string_view text) {
  if (o && o->label) o->label->text = std::string(text);
}

void set_pressable(const std::vector<rt::Object*>& list, bool pressable) {
  for (rt::Object* o : list)
    if (o && o->button) o->button->interactable = pressable;
}
}  // namespace

int32_t enHizliAt(const std::array<float, 4>& speed) {
  int32_t best = 0;
  // The strict comparison keeps the earlier horse on a tie: with speeds 0.9, 1.1, 1.1, 0.8 best
  // moves to index 1, the equal value at index 2 does not replace it, and the result is horse 2.
  for (int32_t i = 1; i < 4; ++i)
    if (speed[static_cast<std::size_t>(i)] > speed[static_cast<std::size_t>(best)]) best = i;
  return best + 1;
}

void atYarisiSonucu(rt::Context& app) {
  AtYarisiSureci& s = atYarisiSureci(app);
  if (!s.sonucBekleniyor) return;
  s.sonucBekleniyor = false;
  s.sonucuVerecek.reset();
  rt::PrefStore& st = app.store();
  const int32_t dil = st.get(anahtar::dil);
  s.kazanan = s.enhizliat;
  if (s.enhizliat == s.oynananAt) {
    const int32_t kazanc = rt::sat_mul(tablo::kKazancKati, s.para);
    yaz(s.sonuc, dil, std::to_string(kazanc) + std::string(m::kAtKazandin.tr),
        std::to_string(kazanc) + std::string(m::kAtKazandin.en));
    anahtar::ekle(st, anahtar::para, kazanc);
    basarim::isaretle(app, basarim::kAtKazandi);
  } else {
    yaz(s.sonuc, dil, std::string(m::kAtKaybettin.tr), std::string(m::kAtKaybettin.en));
  }
}

atYarisi::atYarisi() : Controller("atYarisi") {
  field("paratext", paratext);
  field("sonuctext", sonuctext);
  field("kasa", kasa, true);
  field("ipucu", ipucu, true);
  field("kazanantext", kazanantext, true);
  field_list("atlar", atlar);
  field_list("oklar", oklar);
  op("right", [this] { right(); });
  op("left", [this] { left(); });
  op_int("oyunuBaslat", [this](int32_t at) { oyunuBaslat(at); });
}

bool atYarisi::kilitli() const {
  const AtYarisiSureci& s = atYarisiSureci(app());
  // Both flags are needed: oyunbasladi drops at the finish line, while sonucBekleniyor keeps the
  // lock until the result is out.
  return s.oyunbasladi || s.sonucBekleniyor;
}

void atYarisi::start() {
  AtYarisiSureci& s = atYarisiSureci(app());
  const int32_t dil = app().store().get(anahtar::dil);
  yaz(s.sonuc, dil, std::string(m::kAtBekleniyor.tr), std::string(m::kAtBekleniyor.en));
}

void atYarisi::right() {
  if (kilitli()) return;
  AtYarisiSureci& s = atYarisiSureci(app());
  s.para = tablo::bahisSonraki(s.para);
}

void atYarisi::left() {
  if (kilitli()) return;
  AtYarisiSureci& s = atYarisiSureci(app());
  s.para = tablo::bahisOnceki(s.para);
}

void atYarisi::oyunuBaslat(int32_t at) {
  if (at < 1 || at > 4) return;
  AtYarisiSureci& s = atYarisiSureci(app());
  rt::PrefStore& st = app().store();
  if (st.get(anahtar::para) < s.para || kilitli()) return;
  s.oynananAt = at;
  anahtar::cikar(st, anahtar::para, s.para);
  for (float& v : s.speed) v = app().random().uniform_float(kEnYavas, kEnHizli, "at hizi");
  s.enhizliat = enHizliAt(s.speed);
  s.oyunbasladi = true;
  s.baslangic = false;
  s.sonucBekleniyor = true;
  s.sonucuVerecek.reset();
  s.yarisNo = rt::wrap_add(s.yarisNo, 1);
  s.kazanan = 0;
  const int32_t dil = st.get(anahtar::dil);
  yaz(s.sonuc, dil, std::string(m::kAtBekleniyor.tr), std::string(m::kAtBekleniyor.en));
}

void atYarisi::update() {
  AtYarisiSureci& s = atYarisiSureci(app());
  // A finished race whose result went with its scene (a language switch in the 1.5 seconds):
  // settle it here, so the money is paid and the controls open again.
  if (s.sonucBekleniyor && !s.oyunbasladi && s.sonucuVerecek && !*s.sonucuVerecek) {
    s.baslangic = false;
    atYarisiSonucu(app());
  }
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(anahtar::dil);
  const int32_t para = st.get(anahtar::para);
  set_text(paratext, tutar(s.para, dil));
  set_text(sonuctext, s.sonuc);
  if (s.kazanan >= 1 && s.kazanan <= 4) {
    std::string w(m::kAtKazanani(dil));
    if (auto at = w.find('#'); at != std::string::npos) w.replace(at, 1, std::to_string(s.kazanan));
    set_text(kazanantext, w);
  } else {
    set_text(kazanantext, "");
  }
  set_text(kasa, tutar(para, dil));
  const bool kilit = kilitli();
  set_pressable(oklar, !kilit);
  set_pressable(atlar, !kilit && para >= s.para);
  if (kilit) {
    std::string t(m::kYarisSuruyor(dil));
    if (auto at = t.find('#'); at != std::string::npos) t.replace(at, 1, std::to_string(s.oynananAt));
    set_text(ipucu, t);
  } else {
    set_text(ipucu, para < s.para ? m::kAtParaYetmiyor(dil) : m::kAtSec(dil));
  }
}

}  // namespace ritmora
