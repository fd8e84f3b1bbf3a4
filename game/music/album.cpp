#include "game/music/album.h"

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/mc_listesi.h"
#include "game/data/tutar.h"
#include "game/music/secici.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace key = anahtar;
using namespace muzik;
using rt::wrap_add;
using rt::wrap_div;
using rt::wrap_mul;
using rt::wrap_sub;

album::album() : Controller("album") {
  field("text1", text1);
  field("text2", text2);
  field("text3", text3);
  field("text4", text4);
  field("text5", text5);
  field("text6", text6);
  field("text8", text8);
  field("text9", text9);
  field("featIsim", featIsim);
  field("featatilan", featatilan);
  field("inputField", inputField);
  // The registered name has a dotted capital letter that the C++ member lacks, so a search for one
  // does not find the other.
  field("sarkiİsimtext", sarkiIsimtext);
  field("sarkiciIsim", sarkiciIsim);
  field("afterSarki", afterSarki);
  field("sarkiAciklama", sarkiAciklama);
  field("featisim", featisim);
  field("albumMenu", albumMenu);
  field("studyo", studyo);
  field("studyogiris", studyogiris);
  field("disssayfa", disssayfa);
  field("ortamenu", ortamenu);
  field("magazin", magazin);
  field("magazintext", magazintext);
  field("magaza", magaza);

  op("r1", [this] { r1(); });
  op("l1", [this] { l1(); });
  op("r2", [this] { r2(); });
  op("l2", [this] { l2(); });
  op("r4", [this] { r4(); });
  op("l4", [this] { l4(); });
  op("featsifirla", [this] { featsifirla(); });
  op_text("featAt", [this](const std::string& isim) { featAt(isim); });
  op("sarkıYap", [this] { sarkiYap(); });

  expose("fiat1", fiat1);
  expose("fiat2", fiat2);
  expose("fiat3", fiat3);
  expose("fiat4", fiat4);
  expose("total", total);
  expose("dinleyici", dinleyici);
}

void album::start() {
  // Any language value other than 1 gets the English captions.
  const bool tr = app().store().get(key::dil) == 1;
  yaz(text1, kAlbumSarkiSayisi[0].tr);
  yaz(text2, tr ? kAlbumSeviye[0].tr : kAlbumSeviye[0].en);
  yaz(text3, tr ? kSarkiEkstra[0].tr : kSarkiEkstra[0].en);
  yaz(text4, tr ? kAlbumKalite[0].tr : kAlbumKalite[0].en);
}

void album::update() {
  const rt::PrefStore& st = app().store();
  const int32_t dil = st.get(key::dil);
  yaz(sarkiIsimtext, girdi(inputField));
  yaz(sarkiciIsim, st.get(key::isim));
  total = wrap_add(wrap_add(fiat1, fiat2), wrap_add(fiat3, fiat4));
  yaz(text5, tutar(fiat1, dil));
  yaz(text6, tutar(fiat2, dil));
  yaz(text8, tutar(fiat4, dil));
  yaz(text9, tutar(total, dil));
  // No MC, no "ft." on the cover.
  yaz(featatilan, metni(featIsim).empty() ? std::string() : std::string(kFeatOnEki) + metni(featIsim));
}

// The number of songs reads the same in both languages.
void album::r1() { adimla(text1, kAlbumSarkiSayisi, Dil::turkce, Yon::sag, fiat1); }
void album::l1() { adimla(text1, kAlbumSarkiSayisi, Dil::turkce, Yon::sol, fiat1); }
void album::r2() { adimla(text2, kAlbumSeviye, dil_kumesi(app().store().get(key::dil)), Yon::sag, fiat2); }
void album::l2() { adimla(text2, kAlbumSeviye, dil_kumesi(app().store().get(key::dil)), Yon::sol, fiat2); }
void album::r4() { adimla(text4, kAlbumKalite, dil_kumesi(app().store().get(key::dil)), Yon::sag, fiat4); }
void album::l4() { adimla(text4, kAlbumKalite, dil_kumesi(app().store().get(key::dil)), Yon::sol, fiat4); }

void album::featsifirla() {
  yaz(featIsim, "");
  fiat3 = 0;
  yaz(text3, kSecmekIcin(app().store().get(key::dil)));
}

void album::featAt(const std::string& isim) {
  feat_sec(isim, mc::kAlbumFeatleri, kAlbumIngilizceFeat, app().store().get(key::dil), text3, featIsim, fiat3);
}

void album::sarkiYap() {
  rt::PrefStore& st = app().store();
  const int32_t T = total;
  // 1.
  if (st.get(key::para) < T) {
    goster(magaza, true);
    goster(studyo, false);
    return;
  }
  // 2 - 4.
  goster(disssayfa, false);
  goster(studyogiris, true);
  goster(studyo, false);
  anahtar::ekle(st, key::hafta, 1);
  anahtar::ekle(st, key::para, st.get(key::haftalikgelir));
  goster(albumMenu, false);
  goster(featisim, false);
  goster(ortamenu, true);
  // 5 - 7.
  dinleyici = app().random().uniform_int(wrap_mul(kAlbumDinleyiciAlt, T), wrap_sub(wrap_mul(kAlbumDinleyiciUst, T), 1),
                                         "dinleyici");
  goster(afterSarki, true);
  anahtar::cikar(st, key::para, T);
  goster(magazin, true);
  yaz(magazintext, kAlbumMagazin(st.get(key::dil)));
  // 8.
  const int32_t sohret = wrap_div(T, kAlbumSohretBolen);
  const int32_t mutluluk = wrap_div(T, kAlbumMutlulukBolen);
  anahtar::ekle(st, key::sohret, sohret);
  st.set(key::mutluluk, wrap_add(st.get(key::mutluluk), mutluluk));
  anahtar::ekle(st, key::fanSayfasi, app().random().uniform_int(kFanSayfasiEnAz, kFanSayfasiEnCok, "fanSayfasi"));
  anahtar::ekle(st, key::aylikDin, dinleyici);
  // 9.
  yaz(sarkiAciklama, ozet(dinleyici, mutluluk, sohret, st.get(key::dil)));
  // 10, 11.
  st.set(key::albumsayisi, wrap_add(st.get(key::albumsayisi), 1));
  const std::string ad = yayin_adi(inputField, kAdsizAlbum(st.get(key::dil)), st.get(key::albumsayisi));
  st.set(key::eskialbumler, st.get(key::eskialbumler) + "\n" + ad);
}

}  // namespace ritmora
