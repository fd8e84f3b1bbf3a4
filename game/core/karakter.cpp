#include "game/core/karakter.h"

#include <algorithm>

#include "build_config.h"
#include "game/core/anahtarlar.h"
#include "game/core/gecmis.h"
#include "game/core/sahneAdi.h"
#include "game/core/surec.h"
#include "game/core/tutarlar.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/karakter_metinleri.h"
#include "game/data/magaza_tablosu.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/audio.h"
#include "runtime/services/device.h"

namespace ritmora {

namespace {
void set_shown(rt::Object* o, bool shown) {
  if (o) o->set_shown(shown);
}
}  // namespace

karakter::karakter() : Controller("karakter") {
  field("inputField", inputField);
  field("yasim", yasim);
  field("cins", cins);
  field_list("pic", pic, "pic", 1, kPortreSayisi);
  field("erkek1", erkek1);
  field("kiz1", kiz1);
  field("erkek", erkek);
  field("kiz", kiz);
  field("erkekilk", erkekilk);
  field("kizilk", kizilk);
  field("dilsecme", dilsecme);
  field("freeAraKisim", freeAraKisim);
  field("freeSes", freeSes);
  field("karaktersecim", karaktersecim);
  field("karaktersec", karaktersec);
  field("karakterkurulum", karakterkurulum);
  field("oyunmain", oyunmain);
  field("oyunMain", oyunMain);

  op_int("dilsec", [this](int32_t x) { dilsec(x); });
  op("baslatoyunu", [this] { baslatoyunu(); });
  op("karakter1secim", [this] { karakter1secim(); });
  op("yasArtir", [this] { yasArtir(); });
  op("yasAzalt", [this] { yasAzalt(); });
  op("cinsiyet", [this] { cinsiyet(); });
  op("cinsiyetdegis", [this] { cinsiyetdegis(); });
  op("karakterOlusum", [this] { karakterOlusum(); });
  op("newkarakter", [this] { newkarakter(); });
  op("herseyisil", [this] { herseyisil(); });
  op("deleteall", [this] { deleteall(); });
  op("susturall", [this] { susturall(); });
  op("rateus", [this] { rateus(); });
  op("sahneyiYenile", [this] { sahneyiYenile(); });
  op("disactiveAllresim", [this] { disactiveAllresim(); });
  op_text("disactiveAllresim", [this](const std::string& tag) { disactiveAllresim(tag); });
  op("disactiveAllresim1", [this] { disactiveAllresim1(); });

  expose("male", male);
  expose("isim", isim);
  expose("yas", yas);
  expose("seslerikapat", seslerikapat);
}

void karakter::start() {
  auto& store = app().store();
  seslerikapat = surec(app()).sesKapali;
  anahtar::varsayilan_yaz(store, anahtar::para);
  anahtar::varsayilan_yaz(store, anahtar::haftasayi);
  anahtar::varsayilan_yaz(store, anahtar::dil);

  // The scene of the stored language; any other value loads nothing.
  int32_t d = store.get(anahtar::dil);
  if (d == 2 && app().scene_name() != kSahneEn) {
    app().load_scene(kSahneEn);
    return;
  }
  if (d == 1 && app().scene_name() != kSahneTr) app().load_scene(kSahneTr);
}

void karakter::update() {
  auto& store = app().store();

  // The free area's sound mirrors its own shown flag.
  set_shown(freeSes, freeAraKisim && freeAraKisim->shown());

  // The language panel until a language has been chosen once. Only ever shown here.
  if (store.get(anahtar::dilsecim) != 1) set_shown(dilsecme, true);

  // Aging: each row reads the week and the birthdays counted afresh.
  for (const auto& row : tablo::kDogumGunleri) {
    if (store.get(anahtar::hafta) == row.hafta && store.get(anahtar::haftasayi) == row.haftasayi) {
      anahtar::ekle(store, anahtar::yas, 1);
      store.set(anahtar::haftasayi, row.yeniHaftasayi);
    }
  }

  // The name as typed.
  if (inputField && inputField->input) isim = inputField->input->text;

  // Age and sex labels, in the stored language.
  int32_t d = store.get(anahtar::dil);
  rt::set_label_text(yasim, std::string(metin::kYas(d)) + std::to_string(yas));
  if (male) {
    rt::set_label_text(cins, metin::kErkek(d));
    set_shown(erkek1, true);
    set_shown(kiz1, false);
    app().set_shown_tagged("resimkiz", false);
  } else {
    rt::set_label_text(cins, metin::kKadin(d));
    set_shown(erkek1, false);
    set_shown(kiz1, true);
    app().set_shown_tagged("resimerkek", false);
  }

  // The portrait shown on the creation screen; the highest number shown wins.
  Surec& sv = surec(app());
  for (int n = 1; n <= static_cast<int>(pic.size()); ++n) {
    if (pic[n - 1] && pic[n - 1]->shown()) sv.picNum = n;
  }
}

void karakter::dilsec(int32_t x) {
  auto& store = app().store();
  if (x == 2) {
    store.set(anahtar::dil, 2);
    store.set(anahtar::dilsecim, 1);
    app().load_scene(kSahneEn);
  } else if (x == 1) {
    store.set(anahtar::dil, 1);
    store.set(anahtar::dilsecim, 1);
    app().load_scene(kSahneTr);
  }
}

void karakter::baslatoyunu() {
  if (app().store().has(anahtar::isim)) {
    set_shown(oyunMain, true);
  } else {
    set_shown(karaktersecim, true);
  }
}

void karakter::karakter1secim() {
  if (app().store().get(anahtar::karakter1) != 1) return;
  set_shown(karaktersec, false);
  set_shown(oyunMain, true);
}

void karakter::yasArtir() { yas = std::min(rt::wrap_add(yas, 1), tablo::kEnBuyukYas); }

void karakter::yasAzalt() { yas = std::max(rt::wrap_sub(yas, 1), tablo::kEnKucukYas); }

void karakter::cinsiyet() { male = !male; }

void karakter::cinsiyetdegis() {
  if (erkek && erkek->visible()) {
    set_shown(kizilk, true);
    app().set_shown_tagged("resimerkek", false);
  }
  if (kiz && kiz->visible()) {
    set_shown(erkekilk, true);
    app().set_shown_tagged("resimkiz", false);
  }
}

void karakter::karakterOlusum() {
  auto& store = app().store();
  // The name as it stands now, also when it was typed in the frame of the press; a name that
  // shows no letter starts no career.
  if (inputField && inputField->input) isim = inputField->input->text;
  if (!gorunur_harf_var(isim)) return;
  store.set(anahtar::isim, isim);
  store.set(anahtar::yas, yas);
  store.set(anahtar::karakter1, 1);
  disactiveAllresim();
  set_shown(karakterkurulum, false);
  set_shown(oyunmain, true);
  store.set(anahtar::resim, surec(app()).picNum);
}

void karakter::newkarakter() {
  auto& store = app().store();
  if (inputField && inputField->input) isim = inputField->input->text;
  store.set(anahtar::isim, isim);
  store.set(anahtar::yas, yas);
  store.set(anahtar::resim, surec(app()).picNum);
}

void karakter::herseyisil() {
  surec(app()).yeniKariyer();
  auto& store = app().store();
  gecmis::sil(store);  // the history's pieces are not in the key table
  for (const anahtar::Bilgi& b : anahtar::kAnahtarlar) {
    switch (b.sifirlama) {
      case anahtar::Sifirlama::silinir: store.remove(b.ad); break;
      case anahtar::Sifirlama::sifirlanir: store.set_int(b.ad, 0); break;
      case anahtar::Sifirlama::kalir: break;
    }
  }
  // The shop's items stay owned, so the new career's list names them.
  store.set(anahtar::varliklar, magaza_tablosu::sahipOlunanlar(store));
}

void karakter::deleteall() {
  surec(app()).yeniKariyer();
  app().store().remove_all();
}

// The mute state lives for the run, so a language switch neither unmutes nor turns the next
// press into a second mute.
void karakter::susturall() {
  // What is heard decides, so the button always turns the sound the way its caption promises,
  // also after the settings' sound switch moved it.
  Surec& sv = surec(app());
  sv.sesKapali = app().audio().global_volume() > 0.0f;
  app().audio().set_global_volume(sv.sesKapali ? 0.0f : 1.0f);
  seslerikapat = sv.sesKapali;
}

// A fresh build of the stored language's scene: every screen starts from the store, as after a
// restart (a career reset must not leave the old career's rankings or sponsors on screen).
void karakter::sahneyiYenile() { app().load_scene(app().store().get(anahtar::dil) == 2 ? kSahneEn : kSahneTr); }

void karakter::rateus() { app().device().open_address(ritmora::config::store_page_url); }

void karakter::disactiveAllresim() { disactiveAllresim("resimler"); }

void karakter::disactiveAllresim(std::string_view tag) { app().set_shown_tagged(tag, false); }

void karakter::disactiveAllresim1() { disactiveAllresim(); }

}  // namespace ritmora
