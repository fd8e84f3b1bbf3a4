// The more tab: sponsors, the two buildings, the portrait change, sharing and the promotion
// links. Four pages behind a switch at the top, so that every button is on screen without
// scrolling; the switch's last button opens the settings.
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
#include "game/platform/ShareButton1.h"
#include "game/platform/sharebutton.h"
#include "scenes/art/sponsors.h"
#include "scenes/hub/tabs.h"
#include "scenes/hub/widgets.h"
#include "scenes/start/start_screens.h"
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

void build_sponsors(HubContext& ctx, rt::Object& page, ui::Box a) {
  const int dil = ctx.dil;
  ui::label(page, "sponsorIpucu", a.cut_top(36, 8), m::kSponsorIpucu(dil), {TextStyle::caption, Tone::muted});
  const std::vector<ui::Box> cards = a.grid(2, 3, 10, 8);
  static_assert(tablo::kSponsorlar.size() == 6, "the sponsor page is a grid of two by three cards");
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    const tablo::Sponsor& s = tablo::kSponsorlar[i];
    const ui::Box r = cards[i];
    rt::Object& card = ui::backdrop(page, "sponsorKart" + n, r, PanelStyle::card);
    // The logo on the left, the name, the kind and the fame needed beside it.
    ui::image(card, "sponsorLogo" + n, r.at(8, 8, 58, 58), art::sponsors()[i].sprite);
    ui::Box info = r.inset(72, 4, 8, 0);
    ui::label(card, "sponsorAdi" + n, info.cut_top(26), art::sponsors()[i].name,
              {TextStyle::body, Tone::normal, Align::left, false})
        .label->bold = true;
    ui::label(card, "sponsorTuru" + n, info.cut_top(20), m::kSponsorTurleri[i](dil),
              {TextStyle::caption, Tone::muted, Align::left, false});
    ui::label(card, "sponsorSohret" + n, info.cut_top(22),
              std::string(m::kSohretGerekir(dil)) + tutar(s.sohret, dil) + "+",
              {TextStyle::caption, Tone::accent, Align::left});
    // Along the foot: the cash and the weekly income, and the sign button with its bar.
    ui::Box foot = r.inset(8, 0, 8, 0).cut_bottom(50);
    ui::Box sign_box = foot.cut_right(104);
    ui::Box pay = foot.inset(0, 4, 0, 6);
    ui::label(card, "sponsorPara" + n, pay.cut_top(20), std::string(m::kPesin(dil)) + tutar(s.para, dil),
              {TextStyle::caption, Tone::gold, Align::left});
    ui::label(card, "sponsorGelir" + n, pay.cut_top(20),
              std::string("+").append(tutar(s.gelir / tablo::kSponsorBolen, dil)).append(m::kHaftada(dil)),
              {TextStyle::caption, Tone::good, Align::left});
    const ui::Box sign_at = sign_box.cut_top(42);
    // Under the button: what stays once the deal is signed and the button is gone.
    ui::label(card, "sponsorImzali" + n, sign_at, m::kImzalandi(dil), {TextStyle::small, Tone::good});
    // "spon1" .. "spon6": the hub hides the button once the sponsor is taken.
    rt::Object& sign = ui::button(card, "spon" + n, sign_at, m::kImzala(dil),
                                  ctx.paid({Action::call(&ctx.hub, "sponsor" + n)}));
    // Until the fame is there: the fame line says what is needed, the button how far it is,
    // and the bar along its foot shows it.
    const ui::Box bar_at = sign_box.inset(4, 2, 4, 0).cut_top(4);
    rt::Object& bar = ui::backdrop(card, "sponsorCubuk" + n, bar_at, PanelStyle::dim);
    ui::backdrop(bar, "sponsorDolu" + n, bar_at.at(0, 0, 4, 4), PanelStyle::accent);
    auto& lock = card.add_controller<kilitGostergesi>(
        anahtar::sohret, s.sohret, std::string(m::kImzala(dil)),
        [dil, need = s.sohret](int32_t have) { return tutar(have, dil) + " / " + tutar(need, dil); });
    lock.dugme = &sign;
    lock.etiket = card.child("sponsorSohret" + n);
    lock.etiket_acik = std::string(m::kSohretGerekir(dil)) + tutar(s.sohret, dil) + "+";
    lock.etiket_kilitli = std::string(m::kSohretGerekli(dil)) + tutar(s.sohret, dil) +
                          std::string(m::kSohretGerekliSon(dil));
    lock.cubuk = &bar;
  }
}

// One building: its site with the buy button on it, and the finished building in its place.
// Returns {site, building, buy button}.
std::array<rt::Object*, 3> building(HubContext& ctx, rt::Object& page, int x, ui::Box r, TextPair name) {
  const int dil = ctx.dil;
  const std::string n = std::to_string(x);
  const tablo::Bina& b = tablo::kBinalar[x - 1];
  ui::backdrop(page, "binaKart" + n, r, PanelStyle::card);
  // Top to bottom: the name, what it brings, the picture, and along the foot the buy button.
  ui::Box in = r.inset(10, 8, 10, 10);
  ui::label(page, "binaAdi" + n, in.cut_top(32, 2), name(dil), {TextStyle::heading, Tone::accent});
  std::string effect = "+";
  effect.append(tutar(b.pasifgelir, dil)).append(m::kPasifDakika(dil));
  if (b.sohret != 0) effect.append(", +").append(tutar(b.sohret, dil)).append(m::kSohretEk(dil));
  ui::label(page, "binaEtki" + n, in.cut_top(44, 6), effect, {TextStyle::caption, Tone::good});
  const ui::Box pic = in.at(4, 0, in.w - 8, in.w - 8);
  const ui::Box buy_at = in.cut_bottom(56, 6);
  const ui::Box bar_at = in.cut_bottom(8);

  // Buying hides the button; a restart hides the site, and with it the button on it.
  rt::Object& site = ui::image(page, "insaat_alani" + n, pic, "insaat_site" + n);
  ui::label(site, "insaatYazisi" + n, pic.inset(0, pic.h - 30, 0, 4), m::kInsaAlani(dil),
            {TextStyle::caption, Tone::muted});
  const std::string price = std::string(m::kSatinAl(dil)) + tutar(b.fiyat, dil);
  rt::Object& buy = ui::button(site, "insaEt" + n, buy_at, price, {Action::call(&ctx.hub, "insaEt", x)});
  // Until the cash is there: the button sets the cash against the price, the bar how far it is.
  rt::Object& bar = ui::backdrop(site, "insaCubuk" + n, bar_at, PanelStyle::dim);
  ui::backdrop(bar, "insaDolu" + n, bar_at.at(0, 0, 8, 8), PanelStyle::accent);
  auto& lock = site.add_controller<kilitGostergesi>(anahtar::para, b.fiyat, price, [dil, fiyat = b.fiyat](int32_t have) {
    return std::string(m::kKasaFiyat(dil)) + tutar(have, dil) + " / " + tutar(fiyat, dil);
  });
  lock.dugme = &buy;
  lock.cubuk = &bar;

  rt::Object& done = ui::image(page, "bina" + n, pic, "bina" + n);
  done.hide();
  ui::label(done, "binaSenin" + n, buy_at.inset(0, 6), m::kSenin(dil), {TextStyle::heading, Tone::gold});
  return {&site, &done, &buy};
}

void build_buildings(HubContext& ctx, rt::Object& page, ui::Box a) {
  static_assert(tablo::kBinalar.size() == 2, "the investment page shows two buildings side by side");
  const auto [left, right] = a.split(0.5f, 10);
  auto one = building(ctx, page, 1, left, m::kBina1Adi);
  auto two = building(ctx, page, 2, right, m::kBina2Adi);
  // Sites 0 and 2, buildings 1 and 3, buy buttons 4 and 5, as the hub's rules count them.
  ctx.hub.bind_list("insaat", {one[0], one[1], two[0], two[1], one[2], two[2]});
}

void build_portraits(HubContext& ctx, rt::Object& page, ui::Box a) {
  ui::label(page, "portreIpucu", a.cut_top(32, 8), m::kPortreIpucu(ctx.dil), {TextStyle::caption, Tone::muted});
  // Nine square buttons, three by three, as large as the page allows, centred across it.
  const float gap = 10;
  const float size = std::min((a.w - 2 * gap) / 3, (a.h - 2 * gap) / 3);
  static_assert(tablo::kPortreDugmeleri.size() == 9, "the portrait page is a grid of three by three");
  const std::vector<ui::Box> cells =
      a.aligned(3 * size + 2 * gap, 3 * size + 2 * gap, ui::Along::centre, ui::Along::start).grid(3, 3, gap, gap);
  std::vector<rt::Object*> buttons;
  for (int i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i + 1);
    rt::Object& b = ui::button(page, "portreSec" + n, cells[i], "", {Action::call(&ctx.hub, "k" + n)},
                               ButtonStyle::ghost);
    buttons.push_back(&b);
    // The picture the button stores: k3 is portrait 12, not 3.
    ui::image(b, "portreSecResim" + n, cells[i].inset(8), "portrait" + std::to_string(tablo::kPortreDugmeleri[i]));
  }
  // The portrait on the main screen now is the marked one.
  std::vector<int32_t> numbers(tablo::kPortreDugmeleri.begin(), tablo::kPortreDugmeleri.end());
  page.add_controller<secimVurgusu>(anahtar::resim, std::move(numbers)).bind_list("dugmeler", buttons);
}

void build_sharing(HubContext& ctx, rt::Object& page, ui::Box a) {
  const int dil = ctx.dil;
  constexpr float kRow = 50, kGap = 6;
  ui::label(page, "paylasIpucu", a.cut_top(34, kGap), m::kPaylasIpucu(dil), {TextStyle::caption, Tone::muted});
  // A column of rows: the three bonus shares, the two plain shares, then the links, two a row.
  ui::Stack rows(a, kGap);

  // "shareDiss", "shareSarki", "shareAlbum": the hub hides each once its bonus was paid.
  struct Bonus {
    const char* name;
    const char* op;
    TextPair caption;
  };
  const Bonus bonuses[3] = {{"shareDiss", "shareButtonDiss", m::kDissPaylas},
                            {"shareSarki", "shareButtonSarki", m::kSarkiPaylas},
                            {"shareAlbum", "shareButtonAlbum", m::kAlbumPaylas}};
  std::array<ui::Box, 3> bonus_rows;
  for (ui::Box& r : bonus_rows) r = rows.next(kRow);
  const auto [shot_at, text_at] = rows.next(kRow).split(0.5f, 10);

  // The plain screenshot share, which stays when the three bonuses have been taken.
  rt::Object& shot = ui::button(page, "resimPaylas", shot_at, m::kEkranPaylas(dil), {}, ButtonStyle::secondary);
  auto& share = shot.add_controller<ShareButton1>();
  shot.button->actions = {Action::call(&share, "ClickShareButton")};

  // The rows close up as the bonuses go, the plain shares under them.
  auto& column = page.add_controller<sikiListe>(a.y);
  for (int i = 0; i < 3; ++i) {
    rt::Object& b = ui::button(
        page, bonuses[i].name, bonus_rows[i],
        std::string(bonuses[i].caption(dil)) + "  (+" + tutar(tablo::kPaylasimBonusu, dil) + ")",
        ctx.paid({Action::call(&ctx.hub, bonuses[i].op), Action::call(&share, "ClickShareButton")}));
    column.satirlar.push_back({{&b}, kRow + kGap});
  }

  rt::Object& text = ui::button(page, "shareButton", text_at, m::kOyunuOner(dil), {}, ButtonStyle::secondary);
  auto& recommend = text.add_controller<sharebutton>();
  text.button->actions = {Action::call(&recommend, "ShareText")};
  column.satirlar.push_back({{&shot, &text}, kRow + kGap});

  rows.skip(8);
  rt::Object& heading = ui::label(page, "baglantiBaslik", rows.next(30), m::kBaglantilar(dil),
                                  {TextStyle::heading, Tone::accent, Align::left});
  column.satirlar.push_back({{&heading}, 30 + kGap, 8});
  struct Link {
    const char* name;
    const char* op;
    TextPair caption;
    int32_t bonus;
    rt::IntKey key;
    bool nonzero_paid;
  };
  // The key each link's bonus is noted in, and whether any value but 0 means paid.
  const Link links[4] = {
      {"instaButon", "insta", m::kInstagram, tablo::kLinkBonusu, anahtar::insta, true},
      {"digerOyunButon", "youtuberOyun", m::kDigerOyun, tablo::kLinkBonusu, anahtar::youtuber, true},
      {"oyVerButon", "oyver", m::kOyVer, tablo::kLinkBonusu, anahtar::insta1, true},
      {"masaustuButon", "steamReklam", m::kMasaustu, tablo::kMasaustuLinkBonusu, anahtar::reklampara2, false}};
  auto& bonus_words = page.add_controller<bonusYazisi>();
  for (int pair = 0; pair < 2; ++pair) {
    const auto halves = rows.next(kRow).split(0.5f, 10);
    std::vector<rt::Object*> row;
    for (int side = 0; side < 2; ++side) {
      const Link& l = links[pair * 2 + side];
      const std::string plain(l.caption(dil));
      const std::string with_bonus = plain + "  (+" + tutar(l.bonus, dil) + ")";
      rt::Object& b = ui::button(page, l.name, halves[side], with_bonus, ctx.paid({Action::call(&ctx.hub, l.op)}),
                                 ButtonStyle::ghost);
      bonus_words.satirlar.push_back({&b, l.key, l.nonzero_paid, with_bonus, plain});
      row.push_back(&b);
    }
    column.satirlar.push_back({row, kRow + kGap});
  }
}

}  // namespace

void build_more_tab(HubContext& ctx) {
  const int dil = ctx.dil;
  ui::Box area = ui::Box(ctx.area).inset(12, 8, 12, 8);
  const ui::Box bar = area.cut_top(42, 8);

  struct Page {
    const char* name;
    TextPair caption;
    void (*build)(HubContext&, rt::Object&, ui::Box);
  };
  const Page list[] = {{"sponsorSayfa", m::kSponsorSekme, build_sponsors},
                       {"yatirimSayfa", m::kYatirimSekme, build_buildings},
                       {"gorunumSayfa", m::kGorunumSekme, build_portraits},
                       {"paylasSayfa", m::kPaylasSekme, build_sharing}};
  const int n = static_cast<int>(std::size(list));
  std::vector<rt::Object*> objects;
  for (int i = 0; i < n; ++i) {
    rt::Object& p = ui::group(ctx.panel, list[i].name);
    if (i != 0) p.hide();
    list[i].build(ctx, p, area);
    objects.push_back(&p);
  }
  // The switch: one button per page, and last the settings, which open the game's one settings
  // page over everything, the one the hub's gear and the start screen open.
  const std::vector<ui::Box> cells = bar.columns(n + 1, 6);
  std::vector<rt::Object*> switches;
  for (int i = 0; i < n; ++i) {
    std::vector<Action> actions;
    for (int j = 0; j < n; ++j) actions.push_back(j == i ? Action::show(objects[j]) : Action::hide(objects[j]));
    switches.push_back(&ui::button(ctx.panel, std::string(list[i].name) + "Sekme", cells[i], list[i].caption(dil),
                                   std::move(actions), ButtonStyle::tab));
  }
  rt::Object& settings = ui::button(ctx.panel, "ayarSayfaSekme", cells[n], m::kAyarlarSekme(dil),
                                    {Action::show(start::kAyarlar)}, ButtonStyle::tab);
  std::vector<rt::Object*> captions = switches;
  captions.push_back(&settings);
  ui::one_size_captions(captions);
  // The open page's switch is marked, as the hub marks its open tab.
  auto& mark = ui::group(ctx.panel, "dahaSekmeVurgusu").add_controller<sekmeVurgusu>();
  mark.bind_list("sekmeler", switches);
  mark.bind_list("paneller", objects);
}

}  // namespace ritmora
