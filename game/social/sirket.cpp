#include "game/social/sirket.h"

#include <iterator>
#include <string>

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/sirket_tablosu.h"
#include "game/data/tutar.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace key = anahtar;
namespace stb = sirket_tablosu;
using sosyal::yaz;

static_assert(key::s.size() == stb::kStudyo.size(), "each studio upgrade has its level key s1 .. s5");
static_assert(key::kisi.size() == stb::kCalisanlar.size(), "each member of staff has a hired key kisi1 .. kisi9");

sirket::sirket() : Controller("sirket") {
  field_list("kisi", kisi);
  field("takipci", takipci);
  field("sayfa", sayfa);
  field("s1", s1);
  field("s2", s2);
  field("s3", s3);
  field("s4", s4);
  field("s5", s5);
  op_int("kisiler", [this](int32_t x) { kisiler(x); });
  op_int("sosyalMedya", [this](int32_t x) { sosyalMedya(x); });
  op_int("studyo", [this](int32_t x) { studyo(x); });
}

void sirket::start() {
  for (rt::IntKey k : key::s) key::varsayilan_yaz(app().store(), k);
}

void sirket::update() {
  const rt::PrefStore& st = app().store();
  yaz(takipci, tutar(st.get(key::takipciSayisi), st.get(key::dil)));
  yaz(sayfa, tutar(st.get(key::fanSayfasi), st.get(key::dil)));
  rt::Object* levels[] = {s1, s2, s3, s4, s5};
  static_assert(std::size(levels) == key::s.size(), "one level label for each studio upgrade");
  for (std::size_t i = 0; i < std::size(levels); ++i) yaz(levels[i], std::to_string(st.get(key::s[i])));
  auto show = [this](std::size_t i) {
    if (i < kisi.size()) sosyal::goster(kisi[i]);
  };
  for (std::size_t i = 0; i < key::kisi.size(); ++i) {
    if (st.get(key::kisi[i]) == 1) show(i);
  }
  if (st.get(key::sosyal1) == 1) show(9);
  if (st.get(key::sosyal2) == 1) show(10);
}

void sirket::kisiler(int32_t x) {
  if (x < 1 || x > static_cast<int32_t>(stb::kCalisanlar.size())) return;
  const std::size_t i = static_cast<std::size_t>(x - 1);
  rt::PrefStore& st = app().store();
  const int32_t price = stb::kCalisanlar[i].fiyat;
  if (st.get(key::para) < price) return;
  st.set(key::kisi[i], 1);
  anahtar::ekle(st, key::para, -price);
}

void sirket::sosyalMedya(int32_t x) {
  if (x < 1 || x > static_cast<int32_t>(stb::kSosyal.size())) return;
  const stb::Sosyal& row = stb::kSosyal[static_cast<std::size_t>(x - 1)];
  rt::PrefStore& st = app().store();
  if (st.get(key::para) < row.fiyat) return;
  switch (row.etki) {
    case stb::SosyalEtki::hesap1: st.set(key::sosyal1, 1); break;
    case stb::SosyalEtki::hesap2: st.set(key::sosyal2, 1); break;
    case stb::SosyalEtki::takipci: anahtar::ekle(st, key::takipciSayisi, row.miktar); break;
    case stb::SosyalEtki::fanSayfasi: anahtar::ekle(st, key::fanSayfasi, row.miktar); break;
  }
  anahtar::ekle(st, key::para, -row.fiyat);
}

void sirket::studyo(int32_t x) {
  if (x < 1 || x > static_cast<int32_t>(stb::kStudyo.size())) return;
  const std::size_t i = static_cast<std::size_t>(x - 1);
  rt::PrefStore& st = app().store();
  const int32_t price = stb::kStudyo[i].fiyat;
  if (st.get(key::para) < price) return;
  st.add(key::s[i], 1);
  anahtar::ekle(st, key::para, -price);
}

SirketDurumu sirket_durumu(const rt::PrefStore& st) {
  SirketDurumu d;
  for (std::size_t i = 0; i < key::kisi.size() && i < stb::kCalisanlar.size(); ++i) {
    if (st.get(key::kisi[i]) != 1) continue;
    d.ekip = rt::wrap_add(d.ekip, 1);
    d.itibar = rt::wrap_add(d.itibar, stb::kCalisanlar[i].itibar);
  }
  const std::pair<rt::IntKey, const stb::Sosyal&> hesaplar[] = {{key::sosyal1, stb::kSosyal[0]},
                                                                {key::sosyal2, stb::kSosyal[1]}};
  for (const auto& [k, row] : hesaplar) {
    if (st.get(k) != 1) continue;
    d.hesap = rt::wrap_add(d.hesap, 1);
    d.itibar = rt::wrap_add(d.itibar, row.itibar);
  }
  for (rt::IntKey k : key::s) {
    // A level the company has not made yet stands at its first.
    const int32_t level = st.has(k) ? st.get(k) : 1;
    d.studyo = rt::wrap_add(d.studyo, level);
    if (level > 1) d.itibar = rt::wrap_add(d.itibar, rt::wrap_sub(level, 1));
  }
  return d;
}

sirketItibari::sirketItibari() : Controller("sirketItibari") { field("yazi", yazi); }

void sirketItibari::update() {
  const rt::PrefStore& st = app().store();
  const SirketDurumu d = sirket_durumu(st);
  const int32_t dil = st.get(key::dil);
  // Written when the company or the language changes.
  if (yazildi_ && d == son_ && dil == dil_) return;
  yazildi_ = true;
  son_ = d;
  dil_ = dil;
  yaz(yazi, std::string(stb::kSirketItibari(dil)) + std::to_string(d.itibar) + " (" + std::to_string(d.ekip) + "/9" +
                std::string(stb::kItibarEkip(dil)) + std::to_string(d.hesap) + "/2" +
                std::string(stb::kItibarHesap(dil)) + std::to_string(d.studyo) + ")");
}

}  // namespace ritmora
