// The more tab: sponsors, the two buildings, the portrait change, sharing and the promotion
// links, and the settings with the sound and music switches. Five pages behind a switch at the
// top, so that every button is on screen without scrolling.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/core/mainScene.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/daha_metinleri.h"
#include "game/data/hub_metinleri.h"
#include "game/data/reklam_metinleri.h"
#include "game/data/tutar.h"
#include "game/platform/ReklamAyari.h"
#include "game/platform/ShareButton1.h"
#include "game/platform/SoundManager.h"
#include "game/platform/sharebutton.h"
#include "scenes/art/sponsors.h"
#include "scenes/hub/tabs.h"
#include "scenes/hub/widgets.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

void build_sponsors(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  const int dil = ctx.dil;
  ui::label(page, "sponsorIpucu", {a.x, a.y, a.w, 36}, m::kSponsorIpucu(dil), {TextStyle::caption, Tone::muted});
  const float w = (a.w - 10) / 2, h = (a.h - 44 - 2 * 8) / 3;
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    const tablo::Sponsor& s = tablo::kSponsorlar[i];
    const rt::PixelRect r{a.x + (i % 2) * (w + 10), a.y + 44 + (i / 2) * (h + 8), w, h};
    rt::Object& card = ui::backdrop(page, "sponsorKart" + n, r, PanelStyle::card);
    ui::image(card, "sponsorLogo" + n, {r.x + 8, r.y + 8, 58, 58}, art::sponsors()[i].sprite);
    ui::label(card, "sponsorAdi" + n, {r.x + 72, r.y + 4, r.w - 80, 28}, art::sponsors()[i].name,
              {TextStyle::body, Tone::normal, Align::left, false}).label->bold = true;
    ui::label(card, "sponsorTuru" + n, {r.x + 72, r.y + 30, r.w - 80, 20}, m::kSponsorTurleri[i](dil),
              {TextStyle::caption, Tone::muted, Align::left, false});
    ui::label(card, "sponsorSohret" + n, {r.x + 72, r.y + 50, r.w - 80, 22},
              std::string(m::kSohretGerekir(dil)) + tutar(s.sohret, dil) + "+",
              {TextStyle::caption, Tone::accent, Align::left});
    ui::label(card, "sponsorPara" + n, {r.x + 8, r.y + h - 46, r.w - 120, 20},
              std::string(m::kPesin(dil)) + tutar(s.para, dil), {TextStyle::caption, Tone::gold, Align::left});
    ui::label(card, "sponsorGelir" + n, {r.x + 8, r.y + h - 26, r.w - 120, 20},
              std::string("+").append(tutar(s.gelir / tablo::kSponsorBolen, dil)).append(m::kHaftada(dil)),
              {TextStyle::caption, Tone::good, Align::left});
    // Under the button: what stays once the deal is signed and the button is gone.
    ui::label(card, "sponsorImzali" + n, {r.x + r.w - 112, r.y + h - 50, 104, 42}, m::kImzalandi(dil),
              {TextStyle::small, Tone::good});
    // "spon1" .. "spon6": the hub hides the button once the sponsor is taken.
    rt::Object& sign = ui::button(card, "spon" + n, {r.x + r.w - 112, r.y + h - 50, 104, 42}, m::kImzala(dil),
                                  ctx.paid({Action::call(&ctx.hub, "sponsor" + n)}));
    // Until the fame is there: the fame line says what is needed, the button how far it is,
    // and the bar along its foot shows it.
    rt::Object& bar = ui::backdrop(card, "sponsorCubuk" + n, {r.x + r.w - 108, r.y + h - 6, 96, 4}, PanelStyle::dim);
    ui::backdrop(bar, "sponsorDolu" + n, {r.x + r.w - 108, r.y + h - 6, 4, 4}, PanelStyle::accent);
    auto& lock = card.add_controller<kilitGostergesi>(anahtar::sohret, s.sohret, std::string(m::kImzala(dil)),
                                                      [dil, need = s.sohret](int32_t have) {
                                                        return tutar(have, dil) + " / " + tutar(need, dil);
                                                      });
    lock.dugme = &sign;
    lock.etiket = card.child("sponsorSohret" + n);
    lock.etiket_acik = std::string(m::kSohretGerekir(dil)) + tutar(s.sohret, dil) + "+";
    lock.etiket_kilitli = std::string(m::kSohretGerekli(dil)) + tutar(s.sohret, dil) + std::string(m::kSohretGerekliSon(dil));
    lock.cubuk = &bar;
  }
}

// One building: its site with the buy button on it, and the finished building in its place.
// Returns {site, building, buy button}.
std::array<rt::Object*, 3> building(HubContext& ctx, rt::Object& page, int x, rt::PixelRect r, TextPair name) {
  const int dil = ctx.dil;
  const std::string n = std::to_string(x);
  const tablo::Bina& b = tablo::kBinalar[x - 1];
  ui::backdrop(page, "binaKart" + n, r, PanelStyle::card);
  ui::label(page, "binaAdi" + n, {r.x + 10, r.y + 8, r.w - 20, 32}, name(dil), {TextStyle::heading, Tone::accent});
  std::string effect = "+";
  effect.append(tutar(b.pasifgelir, dil)).append(m::kPasifDakika(dil));
  if (b.sohret != 0) effect.append(", +").append(tutar(b.sohret, dil)).append(m::kSohretEk(dil));
  ui::label(page, "binaEtki" + n, {r.x + 10, r.y + 42, r.w - 20, 44}, effect, {TextStyle::caption, Tone::good});
  const rt::PixelRect pic{r.x + 14, r.y + 92, r.w - 28, r.w - 28};

  // Buying hides the button; a restart hides the site, and with it the button on it.
  rt::Object& site = ui::image(page, "insaat_alani" + n, pic, "insaat_site" + n);
  ui::label(site, "insaatYazisi" + n, {pic.x, pic.y + pic.h - 30, pic.w, 26}, m::kInsaAlani(dil),
            {TextStyle::caption, Tone::muted});
  const std::string price = std::string(m::kSatinAl(dil)) + tutar(b.fiyat, dil);
  rt::Object& buy = ui::button(site, "insaEt" + n, {r.x + 10, r.y + r.h - 66, r.w - 20, 56}, price,
                               {Action::call(&ctx.hub, "insaEt", x)});
  // Until the cash is there: the button sets the cash against the price, the bar how far it is.
  rt::Object& bar = ui::backdrop(site, "insaCubuk" + n, {r.x + 10, r.y + r.h - 80, r.w - 20, 8}, PanelStyle::dim);
  ui::backdrop(bar, "insaDolu" + n, {r.x + 10, r.y + r.h - 80, 8, 8}, PanelStyle::accent);
  auto& lock = site.add_controller<kilitGostergesi>(anahtar::para, b.fiyat, price, [dil, fiyat = b.fiyat](int32_t have) {
    return std::string(m::kKasaFiyat(dil)) + tutar(have, dil) + " / " + tutar(fiyat, dil);
  });
  lock.dugme = &buy;
  lock.cubuk = &bar;

  rt::Object& done = ui::image(page, "bina" + n, pic, "bina" + n);
  done.hide();
  ui::label(done, "binaSenin" + n, {r.x + 10, r.y + r.h - 60, r.w - 20, 44}, m::kSenin(dil),
            {TextStyle::heading, Tone::gold});
  return {&site, &done, &buy};
}

void build_buildings(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  const float w = (a.w - 10) / 2;
  auto one = building(ctx, page, 1, {a.x, a.y, w, a.h}, m::kBina1Adi);
  auto two = building(ctx, page, 2, {a.x + w + 10, a.y, w, a.h}, m::kBina2Adi);
  // Sites 0 and 2, buildings 1 and 3, buy buttons 4 and 5, as the hub's rules count them.
  ctx.hub.bind_list("insaat", {one[0], one[1], two[0], two[1], one[2], two[2]});
}

void build_portraits(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  ui::label(page, "portreIpucu", {a.x, a.y, a.w, 32}, m::kPortreIpucu(ctx.dil), {TextStyle::caption, Tone::muted});
  const float gap = 10;
  const float size = std::min((a.w - 2 * gap) / 3, (a.h - 40 - 2 * gap) / 3);
  const float left = a.x + (a.w - 3 * size - 2 * gap) / 2;
  std::vector<rt::Object*> buttons;
  for (int i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i + 1);
    const rt::PixelRect r{left + (i % 3) * (size + gap), a.y + 40 + (i / 3) * (size + gap), size, size};
    rt::Object& b = ui::button(page, "portreSec" + n, r, "", {Action::call(&ctx.hub, "k" + n)}, ButtonStyle::ghost);
    buttons.push_back(&b);
    // The picture the button stores: k3 is portrait 12, not 3.
    ui::image(b, "portreSecResim" + n, {r.x + 8, r.y + 8, r.w - 16, r.h - 16},
              "portrait" + std::to_string(tablo::kPortreDugmeleri[i]));
  }
  // The portrait on the main screen now is the marked one.
  std::vector<int32_t> numbers(tablo::kPortreDugmeleri.begin(), tablo::kPortreDugmeleri.end());
  page.add_controller<secimVurgusu>(anahtar::resim, std::move(numbers)).bind_list("dugmeler", buttons);
}

void build_sharing(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  const int dil = ctx.dil;
  ui::label(page, "paylasIpucu", {a.x, a.y, a.w, 34}, m::kPaylasIpucu(dil), {TextStyle::caption, Tone::muted});

  // The plain screenshot share, which stays when the three bonuses have been taken.
  const float half = (a.w - 10) / 2;
  rt::Object& shot = ui::button(page, "resimPaylas", {a.x, a.y + 40 + 3 * 56, half, 50}, m::kEkranPaylas(dil), {},
                                ButtonStyle::secondary);
  auto& share = shot.add_controller<ShareButton1>();
  shot.button->actions = {Action::call(&share, "ClickShareButton")};

  // "shareDiss", "shareSarki", "shareAlbum": the hub hides each once its bonus was paid.
  struct Bonus {
    const char* name;
    const char* op;
    TextPair caption;
  };
  const Bonus bonuses[3] = {{"shareDiss", "shareButtonDiss", m::kDissPaylas},
                            {"shareSarki", "shareButtonSarki", m::kSarkiPaylas},
                            {"shareAlbum", "shareButtonAlbum", m::kAlbumPaylas}};
  // The rows close up as the bonuses go, the plain shares under them.
  auto& column = page.add_controller<sikiListe>(a.y + 40);
  for (int i = 0; i < 3; ++i) {
    rt::Object& b = ui::button(page, bonuses[i].name, {a.x, a.y + 40 + i * 56, a.w, 50},
                               std::string(bonuses[i].caption(dil)) + "  (+" + tutar(tablo::kPaylasimBonusu, dil) + ")",
                               ctx.paid({Action::call(&ctx.hub, bonuses[i].op), Action::call(&share, "ClickShareButton")}));
    column.satirlar.push_back({{&b}, 56});
  }

  rt::Object& text = ui::button(page, "shareButton", {a.x + half + 10, a.y + 40 + 3 * 56, half, 50}, m::kOyunuOner(dil),
                                {}, ButtonStyle::secondary);
  auto& recommend = text.add_controller<sharebutton>();
  text.button->actions = {Action::call(&recommend, "ShareText")};
  column.satirlar.push_back({{&shot, &text}, 56});

  const float links_top = a.y + 40 + 4 * 56 + 8;
  rt::Object& heading = ui::label(page, "baglantiBaslik", {a.x, links_top, a.w, 30}, m::kBaglantilar(dil),
                                  {TextStyle::heading, Tone::accent, Align::left});
  column.satirlar.push_back({{&heading}, 36, 8});
  struct Link {
    const char* name;
    const char* op;
    TextPair caption;
    int32_t bonus;
    rt::IntKey key;
    bool nonzero_paid;
  };
  // The key each link's bonus is noted in, and whether any value but 0 means paid.
  const Link links[4] = {{"instaButon", "insta", m::kInstagram, tablo::kLinkBonusu, anahtar::insta, true},
                         {"digerOyunButon", "youtuberOyun", m::kDigerOyun, tablo::kLinkBonusu, anahtar::youtuber, true},
                         {"oyVerButon", "oyver", m::kOyVer, tablo::kLinkBonusu, anahtar::insta1, true},
                         {"masaustuButon", "steamReklam", m::kMasaustu, tablo::kMasaustuLinkBonusu, anahtar::reklampara2, false}};
  auto& bonus_words = page.add_controller<bonusYazisi>();
  std::vector<rt::Object*> pair;
  for (int i = 0; i < 4; ++i) {
    const rt::PixelRect r{a.x + (i % 2) * (half + 10), links_top + 36 + (i / 2) * 56, half, 50};
    const std::string plain(links[i].caption(dil));
    const std::string with_bonus = plain + "  (+" + tutar(links[i].bonus, dil) + ")";
    rt::Object& b = ui::button(page, links[i].name, r, with_bonus, ctx.paid({Action::call(&ctx.hub, links[i].op)}),
                               ButtonStyle::ghost);
    bonus_words.satirlar.push_back({&b, links[i].key, links[i].nonzero_paid, with_bonus, plain});
    pair.push_back(&b);
    if (pair.size() == 2) {
      column.satirlar.push_back({pair, 56});
      pair.clear();
    }
  }
}

// A switch row: caption, "off", the two-position slider, "on", and the icon that shows the state
// and flips it when pressed. `row_name` and "Button" make the icon's path the switch looks for.
template <class Switch>
void switch_row(rt::Object& page, const char* row_name, const char* op, rt::PixelRect r, TextPair caption,
                const char* icon_on, const char* icon_off, int dil) {
  rt::Object& row = ui::backdrop(page, row_name, r, PanelStyle::row);
  ui::label(row, std::string(row_name) + "Baslik", {r.x + 76, r.y, 120, r.h}, caption(dil),
            {TextStyle::heading, Tone::normal, Align::left});
  ui::label(row, std::string(row_name) + "Kapali", {r.x + 196, r.y, 70, r.h}, m::kKapali(dil),
            {TextStyle::caption, Tone::muted, Align::right});
  rt::Object& s = row.add("Slider");
  s.place({r.x + 274, r.y + r.h / 2 - 20, 120, 40});
  rt::Slider& slider = s.add_slider();
  slider.min = 0;
  slider.max = 1;
  slider.whole_numbers = true;
  slider.set_value(1);  // on until the store says otherwise; set before the change is wired
  auto& ctl = s.add_controller<Switch>();
  slider.on_change = {Action::call(&ctl, op)};
  ui::label(row, std::string(row_name) + "Acik", {r.x + 400, r.y, 60, r.h}, m::kAcik(dil),
            {TextStyle::caption, Tone::muted, Align::left});

  rt::Object& icon = ui::button(row, "Button", {r.x + 10, r.y + r.h / 2 - 28, 56, 56}, "", {Action::call(&ctl, "cevir")},
                                ButtonStyle::icon);
  icon.add_toggle(icon_on, icon_off);
}

void build_settings(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  const int dil = ctx.dil;
  switch_row<SoundManager>(page, "SoundButton", "SwitchSound", {a.x, a.y, a.w, 80}, m::kSes, "icon_sound_on",
                           "icon_sound_off", dil);
  switch_row<MusicManager>(page, "MusicButton", "SwitchMusic", {a.x, a.y + 92, a.w, 80}, m::kMuzik, "icon_music_on",
                           "icon_music_off", dil);
  switch_row<ReklamAyari>(page, "AdsButton", "SwitchAds", {a.x, a.y + 184, a.w, 80}, m::kGecisReklami, "icon_ads_on",
                          "icon_ads_off", dil);
  ui::label(page, "reklamIpucu", {a.x, a.y + 266, a.w, 24}, m::kGecisReklamiIpucu(dil), {TextStyle::caption, Tone::muted});
  ui::label(page, "ayarIpucu", {a.x, a.y + 296, a.w, 40}, m::kAyarIpucu(dil), {TextStyle::caption, Tone::muted});
  // The full wipe asks first, in the same dialog as the one of the settings.
  ui::button(page, "silbunuButon", {a.x, a.y + a.h - 64, a.w, 56}, m::kHerseyiSil(dil), {Action::show(ctx.silbunuOnay)},
             ButtonStyle::danger);
}

}  // namespace

void build_more_tab(HubContext& ctx) {
  const int dil = ctx.dil;
  const rt::PixelRect area = ctx.area;
  const rt::PixelRect pages{area.x + 12, area.y + 58, area.w - 24, area.h - 66};

  struct Page {
    const char* name;
    TextPair caption;
    void (*build)(HubContext&, rt::Object&, rt::PixelRect);
  };
  const Page list[] = {{"sponsorSayfa", m::kSponsorSekme, build_sponsors},
                       {"yatirimSayfa", m::kYatirimSekme, build_buildings},
                       {"gorunumSayfa", m::kGorunumSekme, build_portraits},
                       {"paylasSayfa", m::kPaylasSekme, build_sharing},
                       {"ayarSayfa", m::kAyarSekme, build_settings}};
  const int n = static_cast<int>(std::size(list));
  std::vector<rt::Object*> objects;
  for (int i = 0; i < n; ++i) {
    rt::Object& p = ui::group(ctx.panel, list[i].name);
    if (i != 0) p.hide();
    list[i].build(ctx, p, pages);
    objects.push_back(&p);
  }
  const float gap = 6, w = (area.w - 24 - gap * (n - 1)) / n;
  std::vector<rt::Object*> switches;
  for (int i = 0; i < n; ++i) {
    std::vector<Action> actions;
    for (int j = 0; j < n; ++j) actions.push_back(j == i ? Action::show(objects[j]) : Action::hide(objects[j]));
    switches.push_back(&ui::button(ctx.panel, std::string(list[i].name) + "Sekme",
                                   {area.x + 12 + i * (w + gap), area.y + 8, w, 42}, list[i].caption(dil),
                                   std::move(actions), ButtonStyle::tab));
  }
  ui::one_size_captions(switches);
  // The open page's switch is marked, as the hub marks its open tab.
  auto& mark = ui::group(ctx.panel, "dahaSekmeVurgusu").add_controller<sekmeVurgusu>();
  mark.bind_list("sekmeler", switches);
  mark.bind_list("paneller", objects);

  // Applies the stored switches from the scene's first frame, before the settings are opened.
  ctx.scene.root().add("SesAyarlari").add_controller<sesAyarlari>();
}

}  // namespace ritmora
