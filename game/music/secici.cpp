#include "game/music/secici.h"

namespace ritmora::muzik {

namespace {
// The index of `caption` among one caption set, or -1.
int bul(std::span<const Secenek> set, const std::string& caption, bool turkce) {
  for (std::size_t i = 0; i < set.size(); ++i) {
    if ((turkce ? set[i].tr : set[i].en) == caption) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

bool adimla(rt::Object* label, std::span<const Secenek> set, Dil dil, Yon yon, int32_t& fiyat) {
  if (!label || !label->label || set.empty()) return false;
  const std::string& caption = label->label->text;
  bool turkce = dil != Dil::ingilizce;
  int i = bul(set, caption, turkce);
  if (i < 0 && dil == Dil::ikisi) {
    turkce = false;
    i = bul(set, caption, false);
  }
  if (i < 0) return false;
  const int n = static_cast<int>(set.size());
  const int next = (i + static_cast<int>(yon) + n) % n;
  label->label->text = std::string(turkce ? set[next].tr : set[next].en);
  fiyat = set[next].fiyat;
  return true;
}

void feat_sec(const std::string& isim, std::span<const mc::Feat> featler, int32_t ingilizce_fiyat, int32_t dil,
              rt::Object* secim, rt::Object* featIsim, int32_t& fiyat) {
  yaz(secim, isim == kFeatYok ? kFeatYokSecildi(dil) : std::string_view(isim));
  if (isim == kFeatYok) {
    fiyat = 0;
    yaz(featIsim, "");
  }
  for (const mc::Feat& f : featler) {
    if (mc::isim(f.mc) == isim) {
      fiyat = f.fiyat;
      yaz(featIsim, mc::isim(f.mc));
    }
  }
  if (dil == 2) {
    fiyat = ingilizce_fiyat;
    yaz(featIsim, kBigRapper);
  }
}

std::string ozet(int32_t dinleyici, int32_t mutluluk, int32_t sohret, int32_t dil) {
  const OzetKelimeleri& w = dil == 1 ? kOzetTr : kOzetEn;
  std::string s = std::to_string(dinleyici);
  s.append(w.dinleyici).append(std::to_string(mutluluk)).append(w.mutluluk);
  s.append(std::to_string(sohret)).append(w.sohret);
  return s;
}

}  // namespace ritmora::muzik
