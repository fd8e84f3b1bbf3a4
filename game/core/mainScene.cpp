#include "game/core/mainScene.h"

#include <algorithm>

#include "build_config.h"
#include "game/core/anahtarlar.h"
#include "game/core/surec.h"
#include "game/core/tutarlar.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/hub_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/device.h"

namespace ritmora {

namespace key = anahtar;

static_assert(key::spon.size() == tablo::kSponsorlar.size(), "each sponsor has its signed key spon1 .. spon6");
using rt::wrap_add;
using rt::wrap_div;
using rt::wrap_mul;
using rt::wrap_sub;

namespace {
// A count as a figure, an amount with the thousands marked as the language writes them.
void set_number(rt::Object* o, int32_t v) { rt::set_label_text(o, std::to_string(v)); }
void set_amount(rt::Object* o, int32_t v, int32_t dil) { rt::set_label_text(o, tutar(v, dil)); }
void set_shown(rt::Object* o, bool shown) {
  if (o) o->set_shown(shown);
}
}  // namespace

mainScene::mainScene() : Controller("mainScene") {
  field("isim", isim);
  field("age", age);
  field("para", para);
  field("söhret", sohret);
  field("mutluluk", mutluluk);
  field("siralama", siralama);
  field("hafta", hafta);
  field("aylikDin", aylikDin);
  field("diamond", diamond);
  field("pasifgelir", pasifgelir);
  field("gelir", gelir);
  field("flow", flow);
  field("flex", flex);
  field("rhyme", rhyme);
  field("lirik", lirik);
  field("paragostergesi", paragostergesi);
  field("elmasgosterge", elmasgosterge);
  field("haftalikgelirtext", haftalikgelirtext);
  field("haftaodultext", haftaodultext);
  field("paragosterge", paragosterge);
  field_list("paracikicaklar", paracikicaklar);
  field("internetUyari", internetUyari);
  field("kayitUyari", kayitUyari);
  field("kurtarmaUyari", kurtarmaUyari);
  field("kurtarmaMetni", kurtarmaMetni);
  field("shareDiss", shareDiss);
  field("shareSarki", shareSarki);
  field("shareAlbum", shareAlbum);
  field("uyarilar", uyarilar);
  field("rehber", rehber);
  field("hikaye", hikaye);
  field("konser", konser);
  field("anases", anases);
  field_list("senResimler", senResimler);
  field_list("insaat", insaat);
  field("spon1", spon1);
  field("spon2", spon2);
  field("spon3", spon3);
  field("spon4", spon4);
  field("spon5", spon5);
  field("spon6", spon6);
  field("magaza1", magaza1);
  field("hayat1", hayat1);
  field("studio1", studio1);
  field("kar", kar);
  field("haftaSahne", haftaSahne);
  field("odulAlButon", odulAlButon);

  op_text("menuleriKapat", [this](const std::string& t) { menuleriKapat(t); });
  op("sekmekapa", [this] { sekmekapa(); });
  op("sekmekapa1", [this] { sekmekapa1(); });
  op("sekmekapa2", [this] { sekmekapa2(); });
  op("sekmekapa3", [this] { sekmekapa3(); });
  op("karAc", [this] { karAc(); });
  op("karKapat", [this] { karKapat(); });
  op("resimKapa", [this] { resimKapa(); });
  op("rehberbitir", [this] { rehberbitir(); });
  op("hikayesil", [this] { hikayesil(); });

  op("haftaGec", [this] { haftaGec(); });
  op("sahnekapat", [this] { sahnekapat(); });
  op("kurtarmaKapat", [this] { set_shown(kurtarmaUyari, false); });
  op("haftalikOdul", [this] { haftalikOdul(); });
  op("paraVer", [this] { paraVer(); });
  op("odulVer", [this] { odulVer(); });
  op_int("rewardbutontip", [this](int32_t x) { rewardbutontip(x); });
  op("teklifUyari", [this] { teklifUyari(); });
  op("shareButtonDiss", [this] { shareButtonDiss(); });
  op("shareButtonSarki", [this] { shareButtonSarki(); });
  op("shareButtonAlbum", [this] { shareButtonAlbum(); });
  op("insta", [this] { insta(); });
  op("youtuberOyun", [this] { youtuberOyun(); });
  op("oyver", [this] { oyver(); });
  op("steamReklam", [this] { steamReklam(); });

  for (int n = 1; n <= 6; ++n) op("sponsor" + std::to_string(n), [this, n] { sponsor(n); });
  op_int("insaEt", [this](int32_t x) { insaEt(x); });
  for (int n = 1; n <= 9; ++n) op("k" + std::to_string(n), [this, n] { k(n); });
  op("silbunu", [this] { silbunu(); });

  expose("sure", sure);
  expose("fullsure", fullsure);
  expose("a", a);
}

void mainScene::start() {
  app().set_shown_tagged("resimler", false);
  // A save found damaged at this start: one short notice of what became of the career.
  rt::StartNote note = app().store().take_start_note();
  if (note.kind == rt::StartNote::Kind::none) return;
  int32_t dil = app().store().get(key::dil);
  std::string text(note.kind == rt::StartNote::Kind::restored      ? metin::kKurtarildi(dil)
                   : note.kind == rt::StartNote::Kind::lost_recent ? metin::kSonHamlelerKayboldu(dil)
                                                                   : metin::kYenidenBasladi(dil));
  if (std::size_t at = text.find("{tarih}"); at != std::string::npos) text.replace(at, 7, note.copy_date);
  rt::set_label_text(kurtarmaMetni, text);
  set_shown(kurtarmaUyari, true);
  invoke("kurtarmaKapat", 8.0f);
}

void mainScene::update() {
  rt::PrefStore& st = app().store();
  Surec& sv = surec(app());

  // No-network notice.
  set_shown(internetUyari, !app().device().network_reachable());
  // A full disk or a read-only folder: play goes on from memory, and the player knows.
  set_shown(kayitUyari, st.saving_fails());

  // Share bonus buttons go once paid; nothing here brings them back.
  if (st.get(key::sharediss) == 1) set_shown(shareDiss, false);
  if (st.get(key::sharesarki) == 1) set_shown(shareSarki, false);
  if (st.get(key::sharealbum) == 1) set_shown(shareAlbum, false);

  // What a "hafta" video would make of the pending pay, or made of it.
  set_amount(haftaodultext, sv.haftaCarpildi ? sv.haftaparasi : rt::sat_mul(sv.haftaparasi, tablo::kHaftaVideoCarpani),
             st.get(key::dil));

  // Offer warnings, in both languages: an English player with an offer waiting is told too.
  teklifUyari();

  // The money indicator follows the pop-ups.
  bool popup = std::any_of(paracikicaklar.begin(), paracikicaklar.end(), [](rt::Object* o) { return o && o->shown(); });
  set_shown(paragosterge, popup);

  // Skills and the second money and diamond displays.
  set_amount(flow, st.get(key::flow), st.get(key::dil));
  set_amount(flex, st.get(key::flex), st.get(key::dil));
  set_amount(rhyme, st.get(key::rhyme), st.get(key::dil));
  set_amount(lirik, st.get(key::lirik), st.get(key::dil));
  set_amount(paragostergesi, st.get(key::para), st.get(key::dil));
  set_amount(elmasgosterge, st.get(key::diamond), st.get(key::dil));

  // Passive income: one sixtieth of the per-minute amount once more than a period has passed.
  sure += app().dt();
  if (sure > fullsure) {
    sure = 0;
    anahtar::ekle(st, key::para, wrap_div(st.get(key::pasifgelir), tablo::kPasifBolen));
  }

  // The diamonds and the passive income per minute.
  set_amount(diamond, st.get(key::diamond), st.get(key::dil));
  rt::set_label_text(pasifgelir, tutar(st.get(key::pasifgelir), st.get(key::dil)) +
                                     std::string(st.get(key::dil) == 1 ? tablo::kDakika : tablo::kDakikaEn));

  // The hub's music pauses while the concert screen is open.
  set_shown(anases, !(konser && konser->shown()));

  // The weekly income as it stood before this frame's recomputation.
  set_amount(gelir, st.get(key::haftalikgelir), st.get(key::dil));

  // Weekly income.
  int32_t income = wrap_div(st.get(key::sohret), tablo::kGelirSohretBolen);
  income = rt::sat_add(income, rt::sat_mul(st.get(key::grupkuruldu), tablo::kGrupGeliri));
  income = rt::sat_add(income, wrap_div(st.get(key::sponsorgeliri), tablo::kSponsorBolen));
  income = rt::sat_add(income, tablo::kTabanGelir);
  st.set(key::haftalikgelir, income);

  // The opening story.
  set_shown(hikaye, st.get(key::girishikaye) == 0 && st.get(key::energy) == 5);

  // Core defaults.
  for (rt::IntKey d :
       {key::rehber, key::pasifgelir, key::diamond, key::mutluluk, key::energy, key::sohret, key::aylikDin, key::hafta})
    key::varsayilan_yaz(st, d);

  // Finished buildings replace their construction sites.
  for (std::size_t i = 0; i < tablo::kBinalar.size(); ++i) {
    const auto& bina = tablo::kBinalar[i];
    if (st.get(i == 0 ? key::insa1 : key::insa2) != 1) continue;
    if (static_cast<int>(insaat.size()) > std::max(bina.santiyeEleman, bina.binaEleman)) {
      set_shown(insaat[bina.santiyeEleman], false);
      set_shown(insaat[bina.binaEleman], true);
    }
  }

  // The followers and the fan page start from their defaults.
  key::varsayilan_yaz(st, key::takipciSayisi);
  key::varsayilan_yaz(st, key::fanSayfasi);

  // The pending pay.
  set_amount(haftalikgelirtext, sv.haftaparasi, st.get(key::dil));

  // The chart rank starts from its default.
  key::varsayilan_yaz(st, key::siralama);

  // The first-time guide until it was finished.
  set_shown(rehber, st.get(key::rehber) == 0);

  // Status.
  rt::set_label_text(isim, st.get(key::isim));
  set_number(age, st.get(key::yas));
  set_amount(para, st.get(key::para), st.get(key::dil));
  set_amount(sohret, st.get(key::sohret), st.get(key::dil));
  set_amount(mutluluk, st.get(key::mutluluk), st.get(key::dil));
  set_amount(siralama, st.get(key::siralama), st.get(key::dil));
  set_number(hafta, st.get(key::hafta));
  set_amount(aylikDin, st.get(key::aylikDin), st.get(key::dil));

  // Chart rank from fame; at 30 or less it stays as it was.
  int32_t fame = st.get(key::sohret);
  bool banded = false;
  for (const auto& band : tablo::kSabitSiralama) {
    if (fame >= band.enAz && fame <= band.enCok) {
      st.set(key::siralama, band.siralama);
      banded = true;
    }
  }
  if (!banded && fame >= tablo::kSiralamaEsik && fame <= tablo::kSiralamaFormulSonu)
    st.set(key::siralama, wrap_sub(tablo::kSiralamaTaban, wrap_div(fame, tablo::kSiralamaAdim)));
  if (st.get(key::siralama) <= 0) st.set(key::siralama, 1);

  // Money never stays below zero.
  if (st.get(key::para) < 0) st.set(key::para, 0);

  // The stored portrait, in both languages (the portrait page promises it on this screen).
  {
    int32_t r = st.get(key::resim);
    if (r >= 1 && r <= static_cast<int32_t>(senResimler.size())) set_shown(senResimler[r - 1], true);
  }

  // Accepted sponsors leave the offer list.
  for (int n = 1; n <= 6; ++n) {
    if (st.get(key::spon[n - 1]) == 1) set_shown(spon_button(n), false);
  }
}

rt::Object* mainScene::spon_button(int n) const {
  switch (n) {
    case 1: return spon1;
    case 2: return spon2;
    case 3: return spon3;
    case 4: return spon4;
    case 5: return spon5;
    case 6: return spon6;
    default: return nullptr;
  }
}

// ---- Menu ----

void mainScene::menuleriKapat(const std::string& tag) { app().set_shown_tagged(tag, false); }

void mainScene::sekmekapa() { app().set_shown_tagged("orta", false); }

void mainScene::sekmekapa1() {
  set_shown(magaza1, false);
  set_shown(hayat1, false);
}

void mainScene::sekmekapa2() {
  set_shown(magaza1, false);
  set_shown(studio1, false);
}

void mainScene::sekmekapa3() {
  set_shown(studio1, false);
  set_shown(hayat1, false);
}

void mainScene::karAc() { set_shown(kar, true); }

void mainScene::karKapat() { set_shown(kar, false); }

void mainScene::resimKapa() {
  for (rt::Object* o : senResimler) set_shown(o, false);
}

void mainScene::rehberbitir() { app().store().set(key::rehber, 1); }

void mainScene::hikayesil() { app().store().set(key::girishikaye, 1); }

// ---- Weeks and rewards ----

void mainScene::haftaGec() {
  // A quiet moment: the week before is whole, so the save's good copy is refreshed from it.
  app().store().quiet_moment();
  rt::PrefStore& st = app().store();
  anahtar::ekle(st, key::hafta, 1);
  surec(app()).haftaparasi = st.get(key::haftalikgelir);
  invoke("sahnekapat", 2.0f);
}

void mainScene::sahnekapat() { set_shown(haftaSahne, false); }

void mainScene::haftalikOdul() {
  rt::PrefStore& st = app().store();
  anahtar::ekle(st, key::para, surec(app()).haftaparasi);
}

void mainScene::paraVer() {
  rt::PrefStore& st = app().store();
  anahtar::ekle(st, key::para, tablo::kParaVer);
}

void mainScene::odulVer() {
  surec(app()).odulPara = true;
  int32_t before = a;
  a = wrap_sub(a, 1);
  if (before == 1) set_shown(odulAlButon, false);
}

void mainScene::rewardbutontip(int32_t x) {
  if (x >= 1 && x <= static_cast<int32_t>(tablo::kOdulTurleri.size()))
    surec(app()).rewardNe = std::string(tablo::kOdulTurleri[x - 1]);
}

void mainScene::teklifUyari() {
  rt::PrefStore& st = app().store();
  for (std::size_t i = 0; i < key::uyari.size(); ++i) {
    if (st.get(key::uyari[i]) != 1 && st.get(key::hafta) == tablo::kUyariHaftalari[i]) {
      st.set(key::uyari[i], 1);
      set_shown(uyarilar, true);
    }
  }
}

namespace {
void share_bonus(rt::PrefStore& st, rt::IntKey flag) {
  if (st.get(flag) != 1) anahtar::ekle(st, key::para, tablo::kPaylasimBonusu);
  st.set(flag, 1);
}
}  // namespace

void mainScene::shareButtonDiss() { share_bonus(app().store(), key::sharediss); }
void mainScene::shareButtonSarki() { share_bonus(app().store(), key::sharesarki); }
void mainScene::shareButtonAlbum() { share_bonus(app().store(), key::sharealbum); }

namespace {
// When a link's bonus is due: three links pay while their flag is 0, the desktop one while it is not 1.
enum class Odenir { sifirken, birDegilken };

// The page opens first; whether the platform could open it does not matter to the bonus.
void promotion_link(rt::Context& app, const char* address, rt::IntKey flag, int32_t bonus, Odenir when) {
  rt::PrefStore& st = app.store();
  app.device().open_address(address);
  int32_t f = st.get(flag);
  if (when == Odenir::sifirken ? f == 0 : f != 1) anahtar::ekle(st, key::para, bonus);
  st.set(flag, 1);
}
}  // namespace

void mainScene::insta() {
  promotion_link(app(), ritmora::config::photo_page_url, key::insta, tablo::kLinkBonusu, Odenir::sifirken);
}
void mainScene::youtuberOyun() {
  promotion_link(app(), ritmora::config::other_game_url, key::youtuber, tablo::kLinkBonusu, Odenir::sifirken);
}
void mainScene::oyver() {
  promotion_link(app(), ritmora::config::store_page_url, key::insta1, tablo::kLinkBonusu, Odenir::sifirken);
}
void mainScene::steamReklam() {
  promotion_link(app(), ritmora::config::desktop_edition_url, key::reklampara2, tablo::kMasaustuLinkBonusu,
                 Odenir::birDegilken);
}

// ---- Sponsors, buildings, portraits ----

void mainScene::sponsor(int n) {
  if (n < 1 || n > static_cast<int>(tablo::kSponsorlar.size())) return;
  const tablo::Sponsor& s = tablo::kSponsorlar[n - 1];
  rt::PrefStore& st = app().store();
  if (st.get(key::sohret) < s.sohret) return;
  anahtar::ekle(st, key::para, s.para);
  st.set(key::sponsorgeliri, s.gelir);
  st.set(key::spon[n - 1], 1);
}

void mainScene::insaEt(int32_t x) {
  rt::PrefStore& st = app().store();
  auto hide_element = [this](int i) {
    if (i < static_cast<int>(insaat.size())) set_shown(insaat[i], false);
  };
  if (x == 1) {
    const tablo::Bina& b = tablo::kBinalar[0];
    if (st.get(key::para) < b.fiyat) return;
    st.set(key::insa1, 1);
    anahtar::ekle(st, key::pasifgelir, b.pasifgelir);
    hide_element(b.butonEleman);
    anahtar::cikar(st, key::para, b.fiyat);
  } else if (x == 2) {
    const tablo::Bina& b = tablo::kBinalar[1];
    if (st.get(key::para) < b.fiyat) return;
    st.set(key::insa2, 1);
    anahtar::ekle(st, key::sohret, b.sohret);
    anahtar::ekle(st, key::pasifgelir, b.pasifgelir);
    anahtar::cikar(st, key::para, b.fiyat);
    hide_element(b.butonEleman);
  }
}

void mainScene::k(int n) {
  if (n < 1 || n > static_cast<int>(tablo::kPortreDugmeleri.size())) return;
  app().set_shown_tagged("resimler", false);
  app().store().set(key::resim, tablo::kPortreDugmeleri[n - 1]);
}

void mainScene::silbunu() {
  surec(app()).yeniKariyer();
  app().store().remove_all();
}

}  // namespace ritmora
