#include "game/core/gecmisSayfasi.h"

#include <algorithm>

#include "game/core/anahtarlar.h"
#include "game/data/gecmis_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"

namespace ritmora {

namespace {

void yaz(rt::Object* o, const std::string& text) {
  if (o && o->label) o->label->text = text;
}

// The caller must pass a valid figure number, since anything unknown reads as the rank.
int32_t deger(const gecmis::Hafta& h, int32_t g) {
  switch (g) {
    case gecmisSayfasi::kPara: return h.para;
    case gecmisSayfasi::kSohret: return h.sohret;
    case gecmisSayfasi::kDinleyici: return h.dinleyici;
    default: return h.sira;
  }
}

}  // namespace

gecmisSayfasi::gecmisSayfasi() : Controller("gecmisSayfasi") {
  field("cizgi", cizgi);
  field("eksenUst", eksenUst);
  field("eksenOrta", eksenOrta);
  field("eksenAlt", eksenAlt);
  field("ilkHafta", ilkHafta);
  field("sonHafta", sonHafta);
  field("simdi", simdi);
  field("simdiNokta", simdiNokta);
  field("enIyi", enIyi);
  field("bos", bos);
  field("olayMetni", olayMetni);
  field_list("isaretler", isaretler, "gecmisIsaret", 1, kIsaret);
  field_list("secimler", secimler, "gecmisSecim", 1, 4);
  op_int("grafikSec", [this](int32_t g) { grafikSec(g); });
  op_int("olayGoster", [this](int32_t i) { olayGoster(i); });
  expose("grafik", grafik);
}

// Only stores the choice; the next update sees that it differs from the figure last drawn and
// redraws.
void gecmisSayfasi::grafikSec(int32_t g) {
  if (g < kPara || g > kSira) return;
  grafik = g;
}

void gecmisSayfasi::update() {
  const int32_t dil = app().store().get(anahtar::dil);
  const bool yeni = kaydi_oku();
  if (!yeni && grafik == cizilen_grafik_ && dil == cizilen_dil_) return;
  if (yeni && olayMetni && olayMetni->label) olayMetni->label->text = std::string(metin::kOlayIpucu(dil));
  cizilen_grafik_ = grafik;
  cizilen_dil_ = dil;
  ciz();
}

bool gecmisSayfasi::kaydi_oku() {
  const rt::PrefStore& st = app().store();
  const std::size_t eski = st.has(anahtar::gecmis) ? st.get(anahtar::gecmis).size() : SIZE_MAX - 1;
  // The count as stored tells a change cheaply; what is read is the pieces as found.
  const int32_t sayac = st.get(anahtar::gecmisParca);
  const std::size_t son = sayac > 0 ? st.get_string(gecmis::parca_adi(sayac)).size() : 0;
  if (eski == okunan_eski_ && sayac == okunan_parca_ && son == okunan_son_) return false;
  const int32_t parca = gecmis::parca_sayisi(st);
  okunan_eski_ = eski;
  okunan_parca_ = sayac;
  okunan_son_ = son;
  // Only the pieces from the last one read on are decoded again; an older single record, a
  // shorter record or a whole piece that changed (a reset, a split) is read from the start.
  const bool bastan = st.has(anahtar::gecmis) || parca <= tam_parca_ ||
                      (tam_parca_ > 0 && st.get_string(gecmis::parca_adi(tam_parca_)) != tam_son_);
  if (bastan) {
    haftalar_.clear();
    tam_parca_ = 0;
    taban_boy_ = 0;
    tam_son_.clear();
    if (!gecmis::oku_ekle(st.get(anahtar::gecmis), haftalar_)) return true;
  } else {
    haftalar_.resize(taban_boy_);
  }
  for (int32_t i = tam_parca_ + 1; i <= parca; ++i) {
    const std::string& yazi = st.get_string(gecmis::parca_adi(i));
    const bool tam = gecmis::oku_ekle(yazi, haftalar_);
    if (i < parca && tam && !st.has(anahtar::gecmis)) {
      tam_parca_ = i;
      taban_boy_ = haftalar_.size();
      tam_son_ = yazi;
    }
    if (!tam) break;  // a damaged piece ends the record there
  }
  return true;
}

void gecmisSayfasi::ciz() {
  const int32_t dil = app().store().get(anahtar::dil);
  for (std::size_t i = 0; i < secimler.size(); ++i) {
    if (secimler[i] && secimler[i]->button) {
      secimler[i]->button->style = static_cast<int32_t>(i) == grafik ? rt::ButtonStyle::primary : rt::ButtonStyle::tab;
    }
  }
  const bool var = !haftalar_.empty();
  if (bos) bos->set_shown(!var);
  for (rt::Object* o : {cizgi, eksenUst, eksenOrta, eksenAlt, ilkHafta, sonHafta, simdi, simdiNokta, enIyi}) {
    if (o) o->set_shown(var);
  }
  for (rt::Object* m : isaretler) {
    if (m) m->hide();
  }
  dilimler_.clear();
  if (!var || !cizgi || !cizgi->plot) return;

  // The range of the figure; the rank is drawn with 1 at the top.
  const bool sira = grafik == kSira;
  int64_t lo = deger(haftalar_.front(), grafik), hi = lo;
  std::size_t eniyi = 0;
  for (std::size_t i = 0; i < haftalar_.size(); ++i) {
    const int64_t v = deger(haftalar_[i], grafik);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    const int64_t best = deger(haftalar_[eniyi], grafik);
    if (sira ? v < best : v > best) eniyi = i;
  }
  if (sira)
    lo = 1;
  else
    lo = std::min<int64_t>(lo, 0);
  if (hi == lo) hi = lo + 1;
  auto y_of = [&](int64_t v) {
    const float t = static_cast<float>(v - lo) / static_cast<float>(hi - lo);
    return sira ? 1.0f - t : t;
  };

  // The line: one point per week, or per stretch of weeks on a long career.
  const std::size_t n = haftalar_.size();
  const std::size_t noktalar = std::min<std::size_t>(n, kNoktaSiniri);
  rt::Plot& plot = *cizgi->plot;
  plot.points.clear();
  for (std::size_t k = 0; k < noktalar; ++k) {
    const std::size_t i = noktalar == 1 ? 0 : k * (n - 1) / (noktalar - 1);
    const float x = noktalar == 1 ? 1.0f : static_cast<float>(k) / static_cast<float>(noktalar - 1);
    plot.points.push_back({x, y_of(deger(haftalar_[i], grafik))});
  }
  ++plot.version;

  const int64_t top = sira ? lo : hi, bottom = sira ? hi : lo;
  yaz(eksenUst, tutar(static_cast<int32_t>(top), dil));
  yaz(eksenOrta, tutar(static_cast<int32_t>((top + bottom) / 2), dil));
  yaz(eksenAlt, tutar(static_cast<int32_t>(bottom), dil));
  const std::string hafta(metin::kHaftaEtiketi(dil));
  yaz(ilkHafta, hafta + tutar(haftalar_.front().hafta, dil));
  yaz(sonHafta, hafta + tutar(haftalar_.back().hafta, dil));
  const gecmis::Hafta& son = haftalar_.back();
  yaz(simdi, std::string(metin::kSimdi(dil)) + tutar(deger(son, grafik), dil));
  const gecmis::Hafta& best = haftalar_[eniyi];
  yaz(enIyi,
      std::string(metin::kEnIyiHafta(dil)) + tutar(best.hafta, dil) + " (" + tutar(deger(best, grafik), dil) + ")");

  // The dot on the week now, at the line's end.
  const rt::PixelRect box = cizgi->pixel_rect();
  if (simdiNokta) {
    const float py = box.y + (1 - plot.points.back().y) * box.h;
    simdiNokta->place({box.x + box.w - 7, py - 7, 14, 14});
  }

  // Markers: the weeks cut into stretches; a stretch where something happened gets one.
  const std::size_t dilim = std::min<std::size_t>(n, kIsaret);
  for (std::size_t d = 0; d < dilim; ++d) {
    const std::size_t a = d * n / dilim, b = (d + 1) * n / dilim;  // weeks [a, b)
    Dilim dl;
    dl.ilk = haftalar_[a].hafta;
    dl.son = haftalar_[b - 1].hafta;
    for (std::size_t i = a; i < b; ++i) {
      if (haftalar_[i].olaylar) dl.olaylar.push_back(haftalar_[i].olaylar);
    }
    const std::size_t index = dilimler_.size();
    dilimler_.push_back(std::move(dl));
    if (index >= isaretler.size() || !isaretler[index] || dilimler_.back().olaylar.empty()) continue;
    rt::Object& m = *isaretler[index];
    const float mid = n == 1 ? 1.0f : static_cast<float>(a + b - 1) * 0.5f / static_cast<float>(n - 1);
    const rt::PixelRect r = m.pixel_rect();
    m.place({std::clamp(box.x + mid * box.w - r.w * 0.5f, box.x - r.w * 0.5f, box.x + box.w - r.w * 0.5f), r.y, r.w, r.h});
    m.show();
  }
}

// Counts each event bit over the stretch and names them in bit order, so kOlaylar must follow the
// order of Olay. Two song weeks give "2 × " before the name; a single one gives the name alone.
std::string gecmisSayfasi::olay_yazisi(const Dilim& d, int32_t dil) const {
  int sayilar[gecmis::kOlayTuru] = {};
  for (uint16_t o : d.olaylar) {
    for (int k = 0; k < gecmis::kOlayTuru; ++k) sayilar[k] += (o >> k) & 1;
  }
  std::string s(metin::kHaftaEtiketi(dil));
  s += tutar(d.ilk, dil);
  if (d.son != d.ilk) s += "–" + tutar(d.son, dil);
  s += ": ";
  bool first = true;
  for (int k = 0; k < gecmis::kOlayTuru; ++k) {
    if (sayilar[k] == 0) continue;
    if (!first) s += metin::kOlaySayisiAyrac(dil);
    first = false;
    if (sayilar[k] > 1) s += std::to_string(sayilar[k]) + " × ";
    s += metin::kOlaylar[k](dil);
  }
  return s;
}

// The index counts from zero. The sign is tested before the cast, which would turn a negative
// number into a huge one.
void gecmisSayfasi::olayGoster(int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= dilimler_.size() || dilimler_[i].olaylar.empty()) return;
  yaz(olayMetni, olay_yazisi(dilimler_[i], app().store().get(anahtar::dil)));
}

}  // namespace ritmora
