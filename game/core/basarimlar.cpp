#include "game/core/basarimlar.h"

#include <algorithm>
#include <string_view>

#include "game/core/kutlama.h"
#include "game/data/basarim_metinleri.h"
#include "game/data/hedef_metinleri.h"
#include "game/data/magaza_tablosu.h"
#include "game/data/tutar.h"

namespace ritmora::basarim {

namespace {

namespace mt = magaza_tablosu;

// How many things of a shop group this career bought: the possessions list names each purchase.
int32_t sahip_olunan(const rt::PrefStore& st, mt::Grup g) {
  const std::string& liste = st.get(anahtar::varliklar);
  int32_t n = 0;
  for (const mt::Esya& e : mt::kEsyalar) {
    if (e.grup != g) continue;
    for (std::size_t at = liste.find(e.ad); at != std::string::npos; at = liste.find(e.ad, at + 1)) {
      const bool basta = at > 0 && liste[at - 1] == '\n';
      const std::size_t son = at + e.ad.size();
      if (basta && (son == liste.size() || liste[son] == '\n')) {
        ++n;
        break;
      }
    }
  }
  return n;
}

}  // namespace

int32_t deger(const rt::PrefStore& st, int i) {
  const Basarim& b = kBasarimlar[i];
  switch (b.olcu) {
    case Olcu::sarki: return st.get(anahtar::sarkisayisi);
    case Olcu::album: return st.get(anahtar::albumsayisi);
    case Olcu::sohret: return st.get(anahtar::sohret);
    case Olcu::sira: return st.has(anahtar::siralama) ? st.get(anahtar::siralama) : 384;
    case Olcu::para: return st.get(anahtar::para);
    case Olcu::hafta: return st.get(anahtar::hafta);
    case Olcu::grup: return st.get(anahtar::grupkuruldu) == 1 ? 1 : 0;
    case Olcu::iliski: return st.get(anahtar::iliksi) == 1 || st.get(anahtar::evlilik) == 1 ? 1 : 0;
    case Olcu::evlilik: return st.get(anahtar::evlilik) == 1 ? 1 : 0;
    case Olcu::sponsor: {
      int32_t n = 0;
      for (const auto& k : anahtar::spon) n += st.get(k) == 1 ? 1 : 0;
      return n;
    }
    // The question now is the number of right answers plus one; 41 is the ladder finished.
    case Olcu::bilgi: return std::clamp(st.get(anahtar::yarisma), 1, 41) - 1;
    case Olcu::arac: return sahip_olunan(st, mt::Grup::araclar);
    case Olcu::mulk: return sahip_olunan(st, mt::Grup::mulkler);
    case Olcu::evcil: return sahip_olunan(st, mt::Grup::evcil);
    case Olcu::esya: return sahip_olunan(st, mt::Grup::esyalar);
    case Olcu::olay: return st.has(anahtar::basarim[i]) ? 1 : 0;
  }
  return 0;
}

bool yeterli(const Basarim& b, int32_t v) {
  if (b.olcu == Olcu::sira) return v >= 1 && v <= b.hedef;
  return v >= b.hedef;
}

bool kazanildi(const rt::PrefStore& st, int i) { return st.has(anahtar::basarim[i]); }

int kazanilan_sayisi(const rt::PrefStore& st) {
  int n = 0;
  for (int i = 0; i < kSayi; ++i) n += kazanildi(st, i) ? 1 : 0;
  return n;
}

std::string ilerleme(const rt::PrefStore& st, int i, int32_t dil) {
  if (kazanildi(st, i)) return std::string(metin::kKazanildiHafta(dil)) + tutar(st.get(anahtar::basarim[i]), dil);
  const Basarim& b = kBasarimlar[i];
  const int32_t v = deger(st, i);
  switch (b.olcu) {
    case Olcu::sira: return std::string(metin::kSiraIlerleme(dil)) + tutar(v, dil) + " / " + tutar(b.hedef, dil);
    case Olcu::olay:
    case Olcu::grup:
    case Olcu::iliski:
    case Olcu::evlilik: return std::string(metin::kHenuzYok(dil));
    default: return tutar(std::min(v, b.hedef), dil) + " / " + tutar(b.hedef, dil);
  }
}

basarimKaydi::basarimKaydi() : Controller("basarimKaydi") { field("hub", hub); }

void basarimKaydi::update() {
  rt::Context& a = app();
  rt::PrefStore& st = a.store();
  uint16_t& olaylar = a.process<Bekleyen>().olaylar;
  // No career (before creation, after a reset): nothing to earn, no news of the last one left.
  if (!st.has(anahtar::isim)) {
    olaylar = 0;
    a.process<kutlama::Kuyruk>().bekleyen.clear();
    return;
  }
  // A career waiting on the start screen earns nothing until it is played again.
  if (hub && !hub->visible()) return;
  const int32_t dil = st.get(anahtar::dil);
  const int32_t hafta = std::max(st.get(anahtar::hafta), 1);
  for (int i = 0; i < kSayi; ++i) {
    if (kazanildi(st, i)) continue;
    const Basarim& b = kBasarimlar[i];
    const bool oldu = b.olcu == Olcu::olay ? (olaylar & b.olay) != 0 : yeterli(b, deger(st, i));
    if (!oldu) continue;
    st.set(anahtar::basarim[i], hafta);
    kutlama::duyur(a, {kutlama::Tur::basarim, std::string(metin::kBasarimKazandin(dil)),
                       std::string(b.ad(dil)) + ": " + std::string(b.aciklama(dil))});
  }
  olaylar = 0;
}

}  // namespace ritmora::basarim

namespace ritmora::basarim {

basarimListesi::basarimListesi() : Controller("basarimListesi") {
  field("sayac", sayac);
  field_list("ilerlemeler", ilerlemeler);
  field_list("adlar", adlar);
}

void basarimListesi::update() {
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(anahtar::dil);
  if (dil != dil_) yazilan_.assign(ilerlemeler.size(), std::string());
  dil_ = dil;
  for (std::size_t i = 0; i < ilerlemeler.size() && i < static_cast<std::size_t>(kSayi); ++i) {
    std::string s = ilerleme(st, static_cast<int>(i), dil);
    if (s == yazilan_[i]) continue;
    const bool var = kazanildi(st, static_cast<int>(i));
    rt::set_label_text(ilerlemeler[i], s);
    if (ilerlemeler[i] && ilerlemeler[i]->label) ilerlemeler[i]->label->tone = var ? rt::Tone::good : rt::Tone::muted;
    if (i < adlar.size() && adlar[i] && adlar[i]->label)
      adlar[i]->label->tone = var ? rt::Tone::gold : rt::Tone::normal;
    yazilan_[i] = std::move(s);
  }
  rt::set_label_text(
      sayac, tutar(kazanilan_sayisi(st), dil) + " / " + tutar(kSayi, dil) + std::string(metin::kKazanildiSayisi(dil)));
}

}  // namespace ritmora::basarim
