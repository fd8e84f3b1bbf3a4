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
  uint64_t u = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
  char buf[16];
  int n = 0;
  do {
    const int d = static_cast<int>(u % 36);
    buf[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    u /= 36;
  } while (u > 0);
  while (n > 0) out += buf[--n];
}

bool oku36(std::string_view s, int64_t& v) {
  bool neg = !s.empty() && s.front() == '-';
  if (neg) s.remove_prefix(1);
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
  const int64_t farklar[] = {int64_t{h.hafta} - p.hafta,         int64_t{h.para} - p.para,
                             int64_t{h.sohret} - p.sohret,       int64_t{h.dinleyici} - p.dinleyici,
                             int64_t{h.takipci} - p.takipci,     int64_t{h.sira} - p.sira,
                             int64_t{h.gelir} - p.gelir};
  for (int64_t f : farklar) {
    yaz36(kayit, f);
    kayit += kAyrac;
  }
  yaz36(kayit, h.olaylar);
  kayit += kBitis;
}

std::vector<Hafta> oku(std::string_view kayit) {
  std::vector<Hafta> out;
  Hafta son{};
  while (!kayit.empty()) {
    const auto end = kayit.find(kBitis);
    if (end == std::string_view::npos) break;  // a record cut short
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
    if (!ok || n != 8 || !son_alan) break;
    Hafta h;
    ok = int32e(son.hafta + v[0], h.hafta) && int32e(son.para + v[1], h.para) && int32e(son.sohret + v[2], h.sohret) &&
         int32e(son.dinleyici + v[3], h.dinleyici) && int32e(son.takipci + v[4], h.takipci) &&
         int32e(son.sira + v[5], h.sira) && int32e(son.gelir + v[6], h.gelir) && v[7] >= 0 && v[7] < (1 << kOlayTuru);
    if (!ok) break;
    h.olaylar = static_cast<uint16_t>(v[7]);
    out.push_back(h);
    son = h;
  }
  return out;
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
    std::string kayit = st.get(anahtar::gecmis);
    const std::vector<Hafta> eski = oku(kayit);
    if (eski.empty() || eski.back().hafta < son_hafta_) {
      Hafta h;
      h.hafta = son_hafta_;
      h.para = st.get(anahtar::para);
      h.sohret = st.get(anahtar::sohret);
      h.dinleyici = st.get(anahtar::aylikDin);
      h.takipci = st.get(anahtar::takipciSayisi);
      h.sira = st.get(anahtar::siralama);
      h.gelir = st.get(anahtar::haftalikgelir);
      h.olaylar = olaylar;
      ekle(kayit, h, eski.empty() ? nullptr : &eski.back());
      st.set(anahtar::gecmis, kayit);
    }
    olaylar = 0;
  }
  son_hafta_ = hafta;
}

}  // namespace ritmora::gecmis
