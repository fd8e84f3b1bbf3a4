#include "game/core/yilOzeti.h"

#include <algorithm>
#include <string>

#include "game/core/anahtarlar.h"
#include "game/data/tutar.h"
#include "game/data/yil_ozeti_metinleri.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/scene/object.h"

namespace ritmora::yil {

Ozet ozet_cikar(const std::vector<gecmis::Hafta>& kayit, int32_t y) {
  Ozet o;
  o.yil = y;
  const int32_t ilk = y <= 1 ? 1 : rt::sat_mul(kYilHafta, y - 1);
  const int32_t son = rt::sat_sub(rt::sat_mul(kYilHafta, y), 1);
  const gecmis::Hafta* once = nullptr;  // the week before the year
  const gecmis::Hafta* bas = nullptr;
  const gecmis::Hafta* onceki = nullptr;
  for (const gecmis::Hafta& h : kayit) {
    if (h.hafta < ilk) {
      once = &h;
      onceki = &h;
      continue;
    }
    if (h.hafta > son) break;
    if (!bas) bas = &h;
    ++o.haftalar;
    if (h.olaylar & gecmis::kSarki) ++o.sarki;
    if (h.olaylar & gecmis::kAlbum) ++o.album;
    if (h.olaylar & gecmis::kKonser) ++o.konser;
    o.paraSon = h.para;
    o.sohretSon = h.sohret;
    o.siraSon = h.sira;
    o.sohretler.push_back(h.sohret);
    // The first week of a career grows from the fame a career starts with.
    if (onceki || y <= 1) {
      const int32_t artis = rt::sat_sub(h.sohret, onceki ? onceki->sohret : 0);
      if (artis > o.enIyiArtis) {
        o.enIyiArtis = artis;
        o.enIyiHafta = h.hafta;
      }
    }
    onceki = &h;
  }
  const gecmis::Hafta* baslangic = once ? once : bas;
  if (baslangic) {
    o.paraBas = baslangic->para;
    o.sohretBas = baslangic->sohret;
    o.siraBas = baslangic->sira;
  }
  // The first year starts where every career starts: no fame, the last rank. The money a career
  // starts with is what the last one left, so it is read from the first week.
  if (!once && y <= 1 && bas) {
    o.sohretBas = 0;
    o.siraBas = 384;
  }
  return o;
}

yilOzeti::yilOzeti() : Controller("yilOzeti") {
  field("panel", panel);
  field("baslik", baslik);
  field("sarki", sarki);
  field("album", album);
  field("konser", konser);
  field("para", para);
  field("sohret", sohret);
  field("sira", sira);
  field("enIyi", enIyi);
  field("cizgi", cizgi);
  op("kapat", [this] { kapat(); });
  expose("gosterilenYil", gosterilenYil);
}

void yilOzeti::kapat() {
  if (panel) panel->hide();
}

void yilOzeti::update() {
  rt::PrefStore& st = app().store();
  if (!st.has(anahtar::isim)) return;
  // On the birthday week itself; a counter set past it by other means waits for the next one.
  const int32_t hafta = st.get(anahtar::hafta);
  if (hafta < kYilHafta || hafta % kYilHafta != 0) return;
  const int32_t y = hafta / kYilHafta;
  if (st.get(anahtar::yilOzeti) >= y) return;
  st.set(anahtar::yilOzeti, y);
  gosterilenYil = y;
  // The year and the week before it are all the recap reads.
  doldur(ozet_cikar(gecmis::son_haftalar(st, kYilHafta + 1), y), st.get(anahtar::dil));
  if (panel) panel->show();
}

void yilOzeti::doldur(const Ozet& o, int32_t dil) {
  using namespace metin;
  auto ok = [dil](int32_t a, int32_t b) { return tutar(a, dil) + " → " + tutar(b, dil); };
  rt::set_label_text(baslik, std::string(kYilBasi(dil)) + tutar(o.yil, dil) + std::string(kYilSonu(dil)));
  rt::set_label_text(sarki, tutar(o.sarki, dil));
  rt::set_label_text(album, tutar(o.album, dil));
  rt::set_label_text(konser, tutar(o.konser, dil));
  rt::set_label_text(para, ok(o.paraBas, o.paraSon));
  rt::set_label_text(sohret, ok(o.sohretBas, o.sohretSon));
  rt::set_label_text(sira, ok(o.siraBas, o.siraSon));
  rt::set_label_text(enIyi, o.enIyiHafta > 0 ? std::string(kYilEnIyi(dil)) + tutar(o.enIyiHafta, dil) + " (+" +
                                                   tutar(o.enIyiArtis, dil) + std::string(kYilEnIyiSohret(dil))
                                             : std::string(kYilEnIyiYok(dil)));
  if (!cizgi || !cizgi->plot) return;
  rt::Plot& plot = *cizgi->plot;
  plot.points.clear();
  if (!o.sohretler.empty()) {
    // From where the year started, so a year of one week still draws a line.
    std::vector<int32_t> v{o.sohretBas};
    v.insert(v.end(), o.sohretler.begin(), o.sohretler.end());
    const auto [lo_it, hi_it] = std::minmax_element(v.begin(), v.end());
    const int64_t lo = std::min<int64_t>(*lo_it, 0);
    const int64_t hi = *hi_it > lo ? *hi_it : lo + 1;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
      const float x = static_cast<float>(i) / static_cast<float>(n - 1);
      plot.points.push_back({x, static_cast<float>(v[i] - lo) / static_cast<float>(hi - lo)});
    }
  }
  ++plot.version;
}

}  // namespace ritmora::yil
