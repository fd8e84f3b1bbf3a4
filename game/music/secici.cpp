#include "game/music/secici.h"

#include "game/core/sahneAdi.h"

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
  // A reference to the label's own text, so the search must finish before the new caption is
  // written.
  const std::string& caption = label->label->text;
  bool turkce = dil != Dil::ingilizce;
  int i = bul(set, caption, turkce);
  if (i < 0 && dil == Dil::ikisi) {
    turkce = false;
    i = bul(set, caption, false);
  }
  if (i < 0) return false;
  const int n = static_cast<int>(set.size());
  // Adding n keeps the left side from going negative: with 4 entries, a step left from 0 gives (0
  // - 1 + 4) % 4 = 3.
  const int next = (i + static_cast<int>(yon) + n) % n;
  label->label->text = std::string(turkce ? set[next].tr : set[next].en);
  fiyat = set[next].fiyat;
  return true;
}

void feat_sec(const std::string& isim, std::span<const mc::Feat> featler, int32_t ingilizce_fiyat, int32_t dil,
              rt::Object* secim, rt::Object* featIsim, int32_t& fiyat) {
  yaz(secim, isim == kFeatYok ? kFeatYokSecildi(dil) : std::string_view(isim));
  // No feat costs nothing and credits no one, in both languages.
  if (isim == kFeatYok) {
    fiyat = 0;
    yaz(featIsim, "");
    return;
  }
  for (const mc::Feat& f : featler) {
    if (mc::isim(f.mc) == isim) {
      fiyat = feat_fiyati(f, ingilizce_fiyat, dil);
      yaz(featIsim, dil == 2 ? kBigRapper : mc::isim(f.mc));
    }
  }
}

int32_t feat_fiyati(const mc::Feat& f, int32_t ingilizce_fiyat, int32_t dil) {
  return dil == 2 ? ingilizce_fiyat : f.fiyat;
}

std::string yayin_adi(rt::Object* input, std::string_view adsiz, int32_t numara) {
  std::string ad = girdi(input);
  if (!gorunur_harf_var(ad)) ad = std::string(adsiz) + std::to_string(numara);
  if (input && input->input) input->input->set_text("");
  return ad;
}

// No separators are added here, so any spacing has to be part of the words.
std::string ozet(int32_t dinleyici, int32_t mutluluk, int32_t sohret, int32_t dil) {
  const OzetKelimeleri& w = dil == 1 ? kOzetTr : kOzetEn;
  std::string s = std::to_string(dinleyici);
  s.append(w.dinleyici).append(std::to_string(mutluluk)).append(w.mutluluk);
  s.append(std::to_string(sohret)).append(w.sohret);
  return s;
}

}  // namespace ritmora::muzik
