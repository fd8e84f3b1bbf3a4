#include "game/minigames/kumar.h"

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/data/bahis.h"
#include "game/data/kumar_tablosu.h"
#include "game/data/tutar.h"
#include "game/data/yan_oyun_metinleri.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace {
namespace m = metin;

void set_text(rt::Object* o, std::string_view text) {
  if (o && o->label) o->label->text = std::string(text);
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

void kumar::start() {
  para = 500;
  hazir = true;
  set_text(winText, m::kCarkBekleniyor(app().store().get(anahtar::dil)));
}

void kumar::update() {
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
  start_routine(spin());
  renk = std::string(r);
  st.set(anahtar::para, rt::wrap_sub(st.get(anahtar::para), para));
}

float kumar::bekleme(int32_t i, int32_t adim, float onceki) {
  float t = onceki;
  if (i > rt::round_half_even(adim / 2.0)) t = kOrta;
  if (i > rt::round_half_even(0.85 * adim)) t = kYavas;
  return t;
}

rt::Routine kumar::spin() {
  hazir = false;
  randomvalue = app().random().uniform_int(kEnAzAdim, kEnCokAdim, "cark");
  timeInterval = kHizli;
  for (int32_t i = 0; i < randomvalue; ++i) {
    object().rotate(tablo::kCarkAdimi);
    timeInterval = bekleme(i, randomvalue, timeInterval);
    co_await rt::seconds(timeInterval);
  }
  // Stop on a sector's centre.
  if (rt::round_half_even(object().rotation()) % tablo::kCarkDilimi != 0) object().rotate(tablo::kCarkAdimi);
  finalAngle = rt::round_half_even(object().rotation());
  kazanan = std::string(tablo::carkRengi(finalAngle));

  rt::PrefStore& st = app().store();
  const int32_t dil = st.get(anahtar::dil);
  if (kazanan == renk) {
    const int32_t kazanc = rt::wrap_mul(tablo::kKazancKati, para);
    set_text(winText, std::to_string(kazanc) + std::string(m::kCarkKazandin(dil)));
    st.add(anahtar::para, kazanc);
    basarim::isaretle(app(), basarim::kCarkKazandi);
  } else {
    set_text(winText, m::kCarkKaybettin(dil));
  }
  hazir = true;
}

}  // namespace ritmora
