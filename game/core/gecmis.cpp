#include "game/core/gecmis.h"

#include <algorithm>
#include <climits>

#include "game/core/anahtarlar.h"

namespace ritmora::gecmis {

namespace {

constexpr char kBitis = ';';
constexpr char kAyrac = ',';

void yaz36(std::string& out, int64_t v) {
  if (v < 0) out += '-';
  // Adding 1 before negating keeps the lowest int64 value from overflowing. For -5 this gives 4,
  // and the 1 added back makes 5.
  uint64_t u = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
  char buf[16];
  int n = 0;
  do {
    const int d = static_cast<int>(u % 36);
    // Digits come out lowest first and are turned round by the last loop: 71 gives z, then 1, and
    // is written as 1z.
    buf[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    u /= 36;
  } while (u > 0);
  while (n > 0) out += buf[--n];
}

bool oku36(std::string_view s, int64_t& v) {
  bool neg = !s.empty() && s.front() == '-';
  if (neg) s.remove_prefix(1);
  // Twelve base-36 digits still fit in an int64, thirteen may not, so longer fields are refused
  // before the sum can overflow.
  if (s.empty() || s.size() > 12) return false;
  int64_t u = 0;
  for (char c : s) {
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'z' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    u = u * 36 + d;
  }
  v = neg ? -u : u;
  return true;
}

bool int32e(int64_t v, int32_t& out) {
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

void ekle(std::string& kayit, const Hafta& h, const Hafta* o) {
  const Hafta sifir{};
  const Hafta& p = o ? *o : sifir;
  const int64_t farklar[] = {int64_t{h.hafta} - p.hafta,     int64_t{h.para} - p.para,
                             int64_t{h.sohret} - p.sohret,   int64_t{h.dinleyici} - p.dinleyici,
                             int64_t{h.takipci} - p.takipci, int64_t{h.sira} - p.sira,
                             int64_t{h.gelir} - p.gelir};
  for (int64_t f : farklar) {
    yaz36(kayit, f);
    kayit += kAyrac;
  }
  yaz36(kayit, h.olaylar);
  kayit += kBitis;
}

bool oku_ekle(std::string_view kayit, std::vector<Hafta>& out, const Hafta* taban) {
  Hafta son = taban ? *taban : Hafta{};
  while (!kayit.empty()) {
    const auto end = kayit.find(kBitis);
    if (end == std::string_view::npos) return false;  // a record cut short
    std::string_view rec = kayit.substr(0, end);
    kayit.remove_prefix(end + 1);
    int64_t v[8];
    int n = 0;
    bool ok = true;
    bool son_alan = false;
    while (ok && n < 8) {
      const auto comma = rec.find(kAyrac);
      ok = oku36(rec.substr(0, comma), v[n++]);
      son_alan = comma == std::string_view::npos;
      if (son_alan) break;
      rec.remove_prefix(comma + 1);
    }
    if (!ok || n != 8 || !son_alan) return false;
    Hafta h;
    ok = int32e(son.hafta + v[0], h.hafta) && int32e(son.para + v[1], h.para) && int32e(son.sohret + v[2], h.sohret) &&
         int32e(son.dinleyici + v[3], h.dinleyici) && int32e(son.takipci + v[4], h.takipci) &&
         int32e(son.sira + v[5], h.sira) && int32e(son.gelir + v[6], h.gelir) && v[7] >= 0 && v[7] < (1 << kOlayTuru);
    if (!ok) return false;
    h.olaylar = static_cast<uint16_t>(v[7]);
    out.push_back(h);
    son = h;
  }
  return true;
}

std::vector<Hafta> oku(std::string_view kayit) {
  std::vector<Hafta> out;
  oku_ekle(kayit, out);
  return out;
}

std::string parca_adi(int32_t i) { return "gecmis." + std::to_string(i); }

int32_t parca_sayisi(const rt::PrefStore& st) {
  const int32_t n = st.get(anahtar::gecmisParca);
  if (n >= 0 && n < INT32_MAX && (n == 0 || st.has(parca_adi(n))) && !st.has(parca_adi(n + 1))) return n;
  int32_t found = 0;
  while (st.has(parca_adi(found + 1))) ++found;
  return found;
}

std::vector<Hafta> oku(const rt::PrefStore& st) {
  std::vector<Hafta> out;
  if (!oku_ekle(st.get(anahtar::gecmis), out)) return out;
  const int32_t parcalar = parca_sayisi(st);
  for (int32_t i = 1; i <= parcalar; ++i) {
    if (!oku_ekle(st.get_string(parca_adi(i)), out)) break;
  }
  return out;
}

std::vector<Hafta> son_haftalar(const rt::PrefStore& st, std::size_t n) {
  // Pieces from the last one back until they hold n weeks; an older single record last of all.
  std::vector<std::vector<Hafta>> parcalar;
  std::size_t toplam = 0;
  for (int32_t i = parca_sayisi(st); i >= 1 && toplam < n; --i) {
    parcalar.emplace_back();
    oku_ekle(st.get_string(parca_adi(i)), parcalar.back());
    toplam += parcalar.back().size();
  }
  if (toplam < n && st.has(anahtar::gecmis)) {
    parcalar.push_back(oku(st.get(anahtar::gecmis)));
    toplam += parcalar.back().size();
  }
  std::vector<Hafta> out;
  out.reserve(std::min(n, toplam));
  for (auto it = parcalar.rbegin(); it != parcalar.rend(); ++it) out.insert(out.end(), it->begin(), it->end());
  if (out.size() > n) out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(n));
  return out;
}

void sil(rt::PrefStore& st) {
  // Every piece found, whatever the count says.
  for (int32_t i = 1; st.has(parca_adi(i)); ++i) st.remove(parca_adi(i));
  st.remove(anahtar::gecmisParca);
  st.remove(anahtar::gecmis);
}

gecmisKaydi::gecmisKaydi() : Controller("gecmisKaydi") {}

gecmisKaydi::Anlik gecmisKaydi::anlik() const {
  const rt::PrefStore& st = app().store();
  Anlik a;
  a.sarki = st.get(anahtar::sarkisayisi);
  a.album = st.get(anahtar::albumsayisi);
  for (const auto& k : anahtar::spon) a.sponsorlar += st.get(k) != 0 ? 1 : 0;
  a.binalar = (st.get(anahtar::insa1) != 0 ? 1 : 0) + (st.get(anahtar::insa2) != 0 ? 1 : 0);
  a.iliski = st.get(anahtar::iliksi);
  a.evlilik = st.get(anahtar::evlilik);
  a.dissisim = st.get(anahtar::dissisim);
  return a;
}

void gecmisKaydi::start() {
  son_hafta_ = app().store().get(anahtar::hafta);
  // Taken as the baseline, so songs and sponsors already in the store do not count as new events
  // on the first update.
  onceki_ = anlik();
}

void gecmisKaydi::update() {
  rt::Context& a = app();
  rt::PrefStore& st = a.store();
  const int32_t hafta = st.get(anahtar::hafta);
  const Anlik simdi = anlik();
  uint16_t& olaylar = a.process<Bekleyen>().olaylar;
  // What the keys tell of this frame.
  if (simdi.sarki > onceki_.sarki) olaylar |= kSarki;
  if (simdi.album > onceki_.album) olaylar |= kAlbum;
  if (simdi.dissisim != onceki_.dissisim && !simdi.dissisim.empty()) olaylar |= kDiss;
  if (simdi.sponsorlar > onceki_.sponsorlar) olaylar |= kSponsor;
  if (simdi.binalar > onceki_.binalar) olaylar |= kBina;
  if (simdi.iliski != 0 && onceki_.iliski == 0) olaylar |= kIliski;
  if (simdi.evlilik != 0 && onceki_.evlilik == 0) olaylar |= kEvlilik;
  onceki_ = simdi;

  if (!st.has(anahtar::isim)) {
    // No career (before creation, after a reset): nothing to record, nothing carried over.
    olaylar = 0;
    son_hafta_ = hafta;
    return;
  }
  // A week counter not yet written reads as week 1, the hub's default.
  son_hafta_ = std::max(son_hafta_, 1);
  if (hafta > son_hafta_) {
    Hafta h;
    h.hafta = son_hafta_;
    h.para = st.get(anahtar::para);
    h.sohret = st.get(anahtar::sohret);
    h.dinleyici = st.get(anahtar::aylikDin);
    h.takipci = st.get(anahtar::takipciSayisi);
    h.sira = st.get(anahtar::siralama);
    h.gelir = st.get(anahtar::haftalikgelir);
    h.olaylar = olaylar;
    dosyala(st, h);
    olaylar = 0;
  }
  son_hafta_ = hafta;
}

bool gecmisKaydi::kopya_gecerli(const rt::PrefStore& st) const {
  return parca_sayisi_ >= 0 && st.get(anahtar::gecmisParca) == parca_sayisi_ && !st.has(anahtar::gecmis) &&
         !st.has(parca_adi(parca_sayisi_ + 1)) &&
         (parca_sayisi_ == 0 || st.get_string(parca_adi(parca_sayisi_)) == parca_);
}

void gecmisKaydi::kopya_yukle(const rt::PrefStore& st) {
  parca_sayisi_ = parca_sayisi(st);
  std::vector<Hafta> haftalar;
  if (parca_sayisi_ > 0) oku_ekle(st.get_string(parca_adi(parca_sayisi_)), haftalar);
  // Written again from its whole weeks, so a damaged tail goes at the next week.
  parca_.clear();
  for (std::size_t i = 0; i < haftalar.size(); ++i) ekle(parca_, haftalar[i], i ? &haftalar[i - 1] : nullptr);
  parca_kayit_ = static_cast<int32_t>(haftalar.size());
  son_var_ = !haftalar.empty();
  if (son_var_) {
    son_ = haftalar.back();
  } else if (parca_sayisi_ > 1) {
    const std::vector<Hafta> onceki = oku(st.get_string(parca_adi(parca_sayisi_ - 1)));
    son_var_ = !onceki.empty();
    if (son_var_) son_ = onceki.back();
  }
}

void gecmisKaydi::dosyala(rt::PrefStore& st, const Hafta& h) {
  if (!kopya_gecerli(st)) {
    if (st.has(anahtar::gecmis)) {
      // An older save's single record: read whole once and written again as pieces.
      const std::vector<Hafta> hepsi = oku(st);
      sil(st);
      int32_t parca = 0;
      std::string yazi;
      for (std::size_t i = 0; i < hepsi.size(); ++i) {
        const bool yeni = i % kParcaBoyu == 0;
        if (yeni) yazi.clear();
        ekle(yazi, hepsi[i], yeni ? nullptr : &hepsi[i - 1]);
        if (i + 1 == hepsi.size() || (i + 1) % kParcaBoyu == 0) st.set_string(parca_adi(++parca), yazi);
      }
      if (parca > 0) st.set(anahtar::gecmisParca, parca);
    }
    kopya_yukle(st);
  }
  if (son_var_ && son_.hafta >= h.hafta) return;  // filed already
  if (parca_sayisi_ == 0 || parca_kayit_ >= kParcaBoyu) {
    ++parca_sayisi_;
    parca_.clear();
    parca_kayit_ = 0;
  }
  ekle(parca_, h, parca_kayit_ > 0 ? &son_ : nullptr);
  ++parca_kayit_;
  son_ = h;
  son_var_ = true;
  st.set_string(parca_adi(parca_sayisi_), parca_);
  st.set(anahtar::gecmisParca, parca_sayisi_);
}

}  // namespace ritmora::gecmis
