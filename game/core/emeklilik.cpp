#include "game/core/emeklilik.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/core/gecmis.h"
#include "game/core/kariyer.h"
#include "game/data/emeklilik_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/scene/object.h"

namespace ritmora::emeklilik {

using rt::sat_add;
using rt::sat_mul;
using rt::sat_sub;

int32_t puan(const Kariyer& k) {
  int32_t p = sat_mul(k.hafta, 10);
  p = sat_add(p, sat_mul(k.sarki, 100));
  p = sat_add(p, sat_mul(k.album, 500));
  p = sat_add(p, sat_mul(k.konser, 50));
  p = sat_add(p, sat_mul(k.basarim, 250));
  return sat_add(p, sat_mul(sat_sub(385, k.enIyiSira), 20));
}

Kariyer bu_kariyer(const rt::PrefStore& st) {
  Kariyer k;
  k.isim = st.get(anahtar::isim);
  k.hafta = st.get(anahtar::hafta);
  k.sarki = st.get(anahtar::sarkisayisi);
  k.album = st.get(anahtar::albumsayisi);
  k.basarim = basarim::kazanilan_sayisi(st);
  const int32_t simdi = st.has(anahtar::siralama) ? st.get(anahtar::siralama) : 384;
  k.enIyiSira = std::clamp(simdi, 1, 384);
  for (const gecmis::Hafta& h : gecmis::oku(st)) {
    if (h.sira >= 1) k.enIyiSira = std::min(k.enIyiSira, h.sira);
    if (h.olaylar & gecmis::kKonser) ++k.konser;
  }
  k.puan = puan(k);
  return k;
}

std::string satir(const Kariyer& k) {
  std::string ad = k.isim;
  std::replace_if(
      ad.begin(), ad.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  std::string s = "\n" + ad;
  for (int32_t v : {k.hafta, k.enIyiSira, k.sarki, k.album, k.konser, k.basarim, k.puan}) s += "\t" + std::to_string(v);
  return s;
}

std::vector<Kariyer> liste(const std::string& kayit) {
  std::vector<Kariyer> out;
  std::string_view rest = kayit;
  while (!rest.empty()) {
    const std::size_t nl = rest.find('\n');
    std::string_view line = rest.substr(0, nl);
    rest = nl == std::string_view::npos ? std::string_view{} : rest.substr(nl + 1);
    if (line.empty()) continue;
    Kariyer k;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    k.isim = std::string(line.substr(0, tab));
    line.remove_prefix(tab + 1);
    int32_t* alanlar[] = {&k.hafta, &k.enIyiSira, &k.sarki, &k.album, &k.konser, &k.basarim, &k.puan};
    bool ok = true;
    for (std::size_t i = 0; i < std::size(alanlar) && ok; ++i) {
      const std::size_t t = line.find('\t');
      const std::string_view f = line.substr(0, t);
      const auto r = std::from_chars(f.data(), f.data() + f.size(), *alanlar[i]);
      ok = r.ec == std::errc() && r.ptr == f.data() + f.size() &&
           (t != std::string_view::npos) == (i + 1 < std::size(alanlar));
      line = t == std::string_view::npos ? std::string_view{} : line.substr(t + 1);
    }
    if (ok) out.push_back(std::move(k));
  }
  return out;
}

std::vector<std::string> liste_satirlari(const std::string& kayit, int32_t dil) {
  std::vector<Kariyer> l = liste(kayit);
  std::stable_sort(l.begin(), l.end(), [](const Kariyer& a, const Kariyer& b) { return a.puan > b.puan; });
  if (l.size() > static_cast<std::size_t>(kListeBoyu)) l.resize(kListeBoyu);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Kariyer& k = l[i];
    out.push_back(std::to_string(i + 1) + ". " + k.isim + " · " + tutar(k.puan, dil) +
                  std::string(metin::kOnurPuan(dil)) + "\n" + tutar(k.hafta, dil) + std::string(metin::kOnurHafta(dil)) +
                  tutar(k.enIyiSira, dil) + " · " + tutar(k.basarim, dil) + std::string(metin::kOnurBasarim(dil)));
  }
  return out;
}

emeklilik::emeklilik() : Controller("emeklilik") {
  field("dugme", dugme);
  field_list("satirlar", satirlar);
  field("bos", bos);
  field("kartIsim", kartIsim);
  field("kartHafta", kartHafta);
  field("kartSira", kartSira);
  field("kartSarki", kartSarki);
  field("kartAlbum", kartAlbum);
  field("kartKonser", kartKonser);
  field("kartBasarim", kartBasarim);
  field("kartPuan", kartPuan);
  field("kartSohret", kartSohret);
  field("kartDinlenme", kartDinlenme);
  op("kartHazirla", [this] { kartHazirla(); });
  op("emekliOl", [this] { emekliOl(); });
}

void emeklilik::update() {
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(anahtar::dil);
  const int32_t hafta = st.get(anahtar::hafta);
  if ((hafta != hafta_ || dil != dil_) && dugme && dugme->button) {
    const bool acik = st.has(anahtar::isim) && hafta >= kEmeklilikHaftasi;
    dugme->button->interactable = acik;
    rt::Object* yazi = dugme->child(dugme->name() + "Yazi");
    const std::string s = acik ? std::string(metin::kEmekliOl(dil))
                               : std::string(metin::kEmekliKilitBas(dil)) + tutar(hafta, dil) +
                                     std::string(metin::kEmekliKilitSon(dil));
    if (yazi && yazi->label) {
      rt::set_label_text(yazi, s);
    } else {
      dugme->button->caption = s;
    }
  }
  const std::string& kayit = st.get(anahtar::onurListesi);
  if (kayit.size() != liste_boyu_ || dil != dil_) {
    liste_boyu_ = kayit.size();
    const std::vector<std::string> l = liste_satirlari(kayit, dil);
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
      if (!satirlar[i]) continue;
      satirlar[i]->set_shown(i < l.size());
      if (rt::Object* yazi = satirlar[i]->child(satirlar[i]->name() + "Yazi"))
        rt::set_label_text(yazi, i < l.size() ? l[i] : "");
    }
    if (bos) bos->set_shown(l.empty());
  }
  hafta_ = hafta;
  dil_ = dil;
}

void emeklilik::kartHazirla() {
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(anahtar::dil);
  const Kariyer k = bu_kariyer(st);
  rt::set_label_text(kartIsim, k.isim);
  rt::set_label_text(kartHafta, tutar(k.hafta, dil));
  rt::set_label_text(kartSira, tutar(k.enIyiSira, dil));
  rt::set_label_text(kartSarki, tutar(k.sarki, dil));
  rt::set_label_text(kartAlbum, tutar(k.album, dil));
  rt::set_label_text(kartKonser, tutar(k.konser, dil));
  rt::set_label_text(kartBasarim, tutar(k.basarim, dil) + " / " + tutar(basarim::kSayi, dil));
  rt::set_label_text(kartPuan, tutar(k.puan, dil));
  rt::set_label_text(kartSohret, tutar(st.get(anahtar::sohret), dil));
  rt::set_label_text(kartDinlenme, tutar(toplam_dinlenme(st), dil));
}

void emeklilik::emekliOl() {
  rt::PrefStore& st = app().store();
  // Only a career that may retire: the button is locked before, and a second press after the
  // reset finds no career.
  if (!st.has(anahtar::isim) || st.get(anahtar::hafta) < kEmeklilikHaftasi) return;
  st.set(anahtar::onurListesi, st.get(anahtar::onurListesi) + satir(bu_kariyer(st)));
}

}  // namespace ritmora::emeklilik
