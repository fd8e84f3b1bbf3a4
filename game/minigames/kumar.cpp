#include "game/minigames/kumar.h"

#include <cmath>

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/core/tutarlar.h"
#include "game/data/bahis.h"
#include "game/data/kumar_tablosu.h"
#include "game/data/tutar.h"
#include "game/data/yan_oyun_metinleri.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/scene/object.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace {
namespace m = metin;

void set_text(rt::Object* o, std::string_view text) {
  if (o && o->label) o->label->text = std::string(text);
}

CarkSureci& carkSureci(rt::Context& app) { return app.process<CarkSureci>(); }

// An angle in [0, 360), as the wheel's object keeps it.
float olcekle(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

// Where a wheel at `aci` degrees stops after `adim` steps, on a sector's centre, as the spin
// turns it.
int32_t durdugu_aci(float aci, int32_t adim) {
  for (int32_t i = 0; i < adim; ++i) aci = olcekle(aci + tablo::kCarkAdimi);
  if (rt::round_half_even(aci) % tablo::kCarkDilimi != 0) aci = olcekle(aci + tablo::kCarkAdimi);
  return rt::round_half_even(aci);
}

void set_pressable(const std::vector<rt::Object*>& list, bool pressable) {
  for (rt::Object* o : list)
    if (o && o->button) o->button->interactable = pressable;
}
}  // namespace

kumar::kumar() : Controller("kumar") {
  field("winText", winText);
  field("paramiktari", paramiktari);
  field("kasa", kasa, true);
  field("ipucu", ipucu, true);
  field_list("renkler", renkler);
  field_list("oklar", oklar);
  op("right", [this] { right(); });
  op("left", [this] { left(); });
  op("mor", [this] { mor(); });
  op("kirmizi", [this] { kirmizi(); });
  op("turuncu", [this] { turuncu(); });
  op("sari", [this] { sari(); });
  expose("para", para);
  expose("renk", renk);
  expose("kazanan", kazanan);
  expose("hazir", hazir);
  expose("randomvalue", randomvalue);
  expose("timeInterval", timeInterval);
  expose("finalAngle", finalAngle);
}

void carkiKapat(rt::Context& app) {
  CarkSureci& cs = carkSureci(app);
  if (!cs.bekliyor) return;
  cs.bekliyor = false;
  if (cs.kazanan == cs.renk) anahtar::ekle(app.store(), anahtar::para, rt::sat_mul(tablo::kKazancKati, cs.bahis));
}

namespace {
bool carki_gitti(const CarkSureci& cs) { return cs.bekliyor && (!cs.carki || !*cs.carki); }
}  // namespace

carkBekcisi::carkBekcisi() : Controller("carkBekcisi") {}

void carkBekcisi::update() {
  CarkSureci& cs = carkSureci(app());
  if (!carki_gitti(cs)) return;
  carkiKapat(app());
  cs.gosterilecek = true;
}

kumar::~kumar() { *canli_ = false; }

void kumar::start() {
  para = 500;
  hazir = true;
  set_text(winText, m::kCarkBekleniyor(app().store().get(anahtar::dil)));
}

void kumar::update() {
  // A spin whose wheel is gone is settled here, or was by the hub: this wheel shows its result.
  CarkSureci& cs = carkSureci(app());
  if (hazir && (carki_gitti(cs) || cs.gosterilecek)) {
    renk = cs.renk;
    para = cs.bahis;
    object().set_rotation(static_cast<float>(cs.aci));
    sonuclandir();
  }
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(anahtar::dil);
  const int32_t money = st.get(anahtar::para);
  set_text(paramiktari, tutar(para, dil));
  set_text(kasa, tutar(money, dil));
  set_pressable(oklar, hazir);
  set_pressable(renkler, hazir && para < money);
  set_text(ipucu, !hazir ? m::kCarkDonuyor(dil) : para < money ? m::kCarkIpucu(dil) : m::kCarkTumPara(dil));
}

void kumar::right() {
  if (hazir) para = tablo::bahisSonraki(para);
}

void kumar::left() {
  if (hazir) para = tablo::bahisOnceki(para);
}

void kumar::mor() { oyna(tablo::kMor); }
void kumar::kirmizi() { oyna(tablo::kKirmizi); }
void kumar::turuncu() { oyna(tablo::kTuruncu); }
void kumar::sari() { oyna(tablo::kSari); }

void kumar::oyna(std::string_view r) {
  rt::PrefStore& st = app().store();
  // A bet of all the money is refused: it must be strictly less.
  if (!hazir || !(para < st.get(anahtar::para))) return;
  // The colour first: the spin knows its outcome from its start.
  renk = std::string(r);
  start_routine(spin());
  anahtar::cikar(st, anahtar::para, para);
}

// The pause grows in stages, keeping the previous value until a threshold is passed. In a spin of
// 20 steps, i = 0 to 10 wait 0.1 s, 11 to 17 wait 0.2 s, and 18 and 19 wait 0.4 s. The 0.85 test
// comes second because its steps pass the first test too.
float kumar::bekleme(int32_t i, int32_t adim, float onceki) {
  float t = onceki;
  if (i > rt::round_half_even(adim / 2.0)) t = kOrta;
  if (i > rt::round_half_even(0.85 * adim)) t = kYavas;
  return t;
}

rt::Routine kumar::spin() {
  hazir = false;
  randomvalue = app().random().uniform_int(kEnAzAdim, kEnCokAdim, "cark");
  CarkSureci& cs = carkSureci(app());
  cs = {true, para, renk, "", durdugu_aci(object().rotation(), randomvalue), canli_};
  cs.kazanan = std::string(tablo::carkRengi(cs.aci));
  timeInterval = kHizli;
  for (int32_t i = 0; i < randomvalue; ++i) {
    object().rotate(tablo::kCarkAdimi);
    timeInterval = bekleme(i, randomvalue, timeInterval);
    co_await rt::seconds(timeInterval);
  }
  // Stop on a sector's centre.
  if (rt::round_half_even(object().rotation()) % tablo::kCarkDilimi != 0) object().rotate(tablo::kCarkAdimi);
  sonuclandir();
}

void kumar::sonuclandir() {
  CarkSureci& cs = carkSureci(app());
  if (!cs.bekliyor && !cs.gosterilecek) return;
  carkiKapat(app());
  cs.gosterilecek = false;
  finalAngle = cs.aci;
  kazanan = cs.kazanan;
  const int32_t dil = app().store().get(anahtar::dil);
  if (kazanan == renk) {
    const int32_t kazanc = rt::sat_mul(tablo::kKazancKati, para);
    set_text(winText, std::to_string(kazanc) + std::string(m::kCarkKazandin(dil)));
    basarim::isaretle(app(), basarim::kCarkKazandi);
  } else {
    set_text(winText, m::kCarkKaybettin(dil));
  }
  hazir = true;
}

}  // namespace ritmora
