#include "scenes/hub/hub.h"

#include <string>
#include <vector>

#include "game/core/haftaKilidi.h"
#include "game/core/karakter.h"
#include "game/core/mainScene.h"
#include "game/core/surec.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/hub_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "scenes/hub/ad_slots.h"
#include "scenes/hub/ads.h"
#include "scenes/hub/career_extras.h"
#include "scenes/hub/tabs.h"
#include "scenes/hub/widgets.h"
#include "scenes/life/overlays.h"
#include "scenes/start/start_screens.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layout.h"

namespace ritmora {

std::vector<rt::Action> HubContext::paid(std::vector<rt::Action> actions) const {
  actions.insert(actions.begin(), rt::Action::call("paraPopup", "once"));
  actions.push_back(rt::Action::call("paraPopup", "sonra"));
  return actions;
}

namespace hub {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

namespace {

// The wallet's line over the middle panels: the money and the diamonds again, where the shop and
// the studios need them; the money pop-ups rise left of it.
constexpr ui::Box kCuzdanSatiri{206, 274, 266, 36};

// A status value under its caption; the value label carries the controller's field name.
rt::Object& stat(rt::Object& parent, mainScene& ms, const char* field, ui::Box r, TextPair caption, int dil,
                 Tone tone = Tone::normal) {
  ui::label(parent, std::string(field) + "Baslik", r.cut_top(20), caption(dil),
            {TextStyle::caption, Tone::muted, Align::left});
  rt::Object& v = ui::label(parent, field, r, "", {TextStyle::number, tone, Align::left});
  ms.bind(field, v);
  return v;
}

void build_header(rt::Object& hub, mainScene& ms, int dil) {
  ui::Box screen = ui::kEkran;
  const ui::Box header = screen.cut_top(234);
  rt::Object& h = ui::backdrop(hub, "ustBilgi", header, PanelStyle::bar);
  // The portrait and beside it the name, age, week and money; under them six figures.
  ui::Box inner = header.inset(12, 10, 12, 6);
  ui::Box top = inner.cut_top(116, 8);
  const ui::Box figures = inner.cut_top(94);
  const ui::Box portrait = top.cut_left(114, 12).inset(0, 2, 0, 0);
  ui::Box name_row = top.cut_top(40, 2);
  // Settings, reachable from the hub too, at the end of the name's row.
  const ui::Box gear = name_row.cut_right(52, 8).aligned(52, 52, ui::Along::start, ui::Along::start);

  // The player's portrait: one picture per portrait, the stored one shown.
  ui::backdrop(h, "portreCercevesi", portrait, PanelStyle::accent);
  ui::label(h, "portreYok", portrait, "♪", {TextStyle::huge, Tone::accent});
  std::vector<rt::Object*> portraits;
  for (int n = 1; n <= mainScene::kResim; ++n) {
    rt::Object& p = ui::image(h, "senResim" + std::to_string(n), portrait.inset(4), "portrait" + std::to_string(n));
    p.tag("resimler");
    p.hide();
    portraits.push_back(&p);
  }
  ms.bind_list("senResimler", portraits);
  h.add_controller<bosPortre>(portraits);

  rt::Object& name = ui::label(h, "isim", name_row, "", {TextStyle::heading, Tone::normal, Align::left, true, true});
  ms.bind("isim", name);
  // Beside the portrait: age and week on one line, then the money and the diamonds.
  ui::Box line = top.cut_top(26, 2);
  ui::label(h, "ageBaslik", line.cut_left(46, 2), m::kYasKisa(dil), {TextStyle::small, Tone::muted, Align::left});
  ms.bind("age", ui::label(h, "age", line.cut_left(56, 8), "", {TextStyle::body, Tone::normal, Align::left}));
  ui::label(h, "haftaBaslik", line.cut_left(70, 2), m::kHaftaKisa(dil), {TextStyle::small, Tone::muted, Align::left});
  ms.bind("hafta", ui::label(h, "hafta", line, "", {TextStyle::body, Tone::accent, Align::left}));

  ui::Box money = top.cut_top(46);
  ui::label(h, "paraBaslik", money.cut_left(64, 4).inset(0, 8, 0, 4), m::kPara(dil),
            {TextStyle::small, Tone::muted, Align::left});
  ms.bind("para", ui::label(h, "para", money.cut_left(188, 6), "", {TextStyle::title, Tone::gold, Align::left}));
  ui::label(h, "elmasIsareti", money.cut_left(28, 2).inset(0, 4, 0, 2), "◆", {TextStyle::heading, Tone::accent});
  ms.bind("diamond", ui::label(h, "diamond", money, "", {TextStyle::title, Tone::accent, Align::left}));

  // Six figures under their captions, three to a row.
  const std::vector<ui::Box> cells = figures.grid(3, 2, 6, 2);
  stat(h, ms, "söhret", cells[0], m::kSohret, dil, Tone::accent);
  stat(h, ms, "mutluluk", cells[1], m::kMutluluk, dil, Tone::good);
  stat(h, ms, "siralama", cells[2], m::kSiralama, dil);
  stat(h, ms, "aylikDin", cells[3], m::kAylikDinleyici, dil);
  stat(h, ms, "gelir", cells[4], m::kHaftalikGelir, dil, Tone::gold);
  stat(h, ms, "pasifgelir", cells[5], m::kPasifGelir, dil, Tone::gold);

  ui::button(h, "hubAyarlar", gear, "⚙", {Action::show(start::kAyarlar)}, ButtonStyle::icon);

  // The four skills on a strip under the header, each its caption and its value.
  const ui::Box strip_box = screen.cut_top(32);
  rt::Object& strip = ui::backdrop(hub, "yetenekler", strip_box, PanelStyle::row);
  struct Skill {
    const char* field;
    TextPair caption;
  };
  const Skill skills[4] = {{"flow", m::kFlow}, {"flex", m::kFlex}, {"rhyme", m::kKafiye}, {"lirik", m::kLirik}};
  const std::vector<ui::Box> columns = strip_box.inset(12, 4, 0, 4).columns(4);
  for (int i = 0; i < 4; ++i) {
    ui::Box col = columns[i];
    ui::label(strip, std::string(skills[i].field) + "Baslik", col.cut_left(70), skills[i].caption(dil),
              {TextStyle::caption, Tone::muted, Align::left});
    ms.bind(skills[i].field,
            ui::label(strip, skills[i].field, col.cut_left(56), "", {TextStyle::small, Tone::normal, Align::left}));
  }
}

// The home page under the middle panels: the week's pay and the next-week button.
void build_home(rt::Object& hub, mainScene& ms, haftaKilidi& kilit, int dil, const HubContext& paying, bool collectable) {
  rt::Object& home = ui::group(hub, "anaSayfa");
  ui::label(home, "buHafta", {20, 272, 240, 36}, m::kBuHafta(dil), {TextStyle::heading, Tone::normal, Align::left});

  // The week card, top to bottom: where the pay stands, the pay, what a video would make of it,
  // and the two ways to take it.
  const ui::Box frame{16, 314, 508, 224};
  rt::Object& card = ui::panel(home, "haftaKarti", frame, PanelStyle::card);
  ui::Box body = frame.inset(20, 14, 20, 20);
  ui::label(card, "bekleyenBaslik", body.cut_top(24), m::kBekleyenKazanc(dil), {TextStyle::small, Tone::muted});
  ms.bind("haftalikgelirtext",
          ui::label(card, "haftalikgelirtext", body.cut_top(66, 6), "", {TextStyle::huge, Tone::gold}));
  ui::Box video_line = body.cut_top(30, 20);
  ui::label(card, "dortKatBaslik", video_line.cut_left(250, 8), m::kVideoylaDortKat(dil),
            {TextStyle::small, Tone::muted, Align::right});
  ms.bind("haftaodultext",
          ui::label(card, "haftaodultext", video_line, "", {TextStyle::number, Tone::gold, Align::left}));
  ui::Box take = body;
  rt::Object& collect = ui::button(card, "haftaTopla", take.cut_left(220, 12), m::kTopla(dil),
                                   paying.paid({Action::call(&ms, "haftalikOdul"), Action::call(&kilit, "kapat")}));
  collect.button->interactable = collectable;
  kilit.bind("haftaTopla", collect);
  // The video that quadruples the pay comes with the advertising hooks.
  rt::Object& video = ui::button(card, "haftaVideo", take, m::kDortKatVideo(dil),
                                 {Action::call(&ms, "rewardbutontip", 7)}, ButtonStyle::secondary);
  video.button->interactable = false;
  paying.reklam->hafta_video = &video;

  // Under the card: the next week with its hint, the video reward, the snow switch.
  ui::Box below{16, 546, 508, 274};
  below.cut_top(kHedefKarti.h, 6);  // the goal card, built after the tabs it opens
  rt::Object& next = ui::button(
      home, "haftaGec", below.cut_top(58, 4), m::kSonrakiHafta(dil),
      {Action::call(&ms, "haftaGec"), Action::show("oyunMain/haftaSahne"), Action::call(&kilit, "ac")});
  rt::Object& hint = ui::label(home, "haftaIpucu", below.cut_top(34, 2).inset(8, 0), m::kHaftaIpucu(dil),
                               {TextStyle::caption, Tone::muted});
  paying.reklam->hafta_gec = &next;
  auto& words = home.add_controller<haftaKartiYazisi>(dil);
  words.baslik = card.child("bekleyenBaslik");
  words.ipucu = &hint;
  words.gec = &next;

  rt::Object& odul = ui::button(
      home, "odulAlButon", below.cut_top(50, 12),
      std::string(m::kVideoParaBas(dil)) + tutar(tablo::kParaVer, dil) + std::string(m::kVideoParaSon(dil)),
      paying.paid({Action::call(&ms, "odulVer")}), ButtonStyle::secondary);
  odul.button->interactable = false;
  ms.bind("odulAlButon", odul);
  paying.reklam->odul_al = &odul;

  // One snow switch: the two buttons share a place and only the one that changes the snow
  // now is shown.
  const ui::Box snow = below.cut_top(50);
  ui::button(home, "karAcButon", snow, m::kKarYagsin(dil), {Action::call(&ms, "karAc")}, ButtonStyle::ghost);
  rt::Object& snow_off = ui::button(home, "karKapatButon", snow, m::kKariDurdur(dil), {Action::call(&ms, "karKapat")},
                                    ButtonStyle::ghost);
  snow_off.hide();
}

void build_coming_soon(HubContext& ctx) {
  ui::Box a = ui::Box(ctx.area).inset(20, 120, 20, 0);
  ui::label(ctx.panel, ctx.panel.name() + "Yakinda", a.cut_top(60, 10), m::kYakinda(ctx.dil),
            {TextStyle::title, Tone::accent});
  ui::label(ctx.panel, ctx.panel.name() + "YakindaMetni", a.cut_top(120).inset(20, 0), m::kYakindaMetni(ctx.dil),
            {TextStyle::body, Tone::muted});
}

// The tab bar and the middle panels it opens. The studio, life and shop tabs close the other
// two of their trio with their own operation, and the remaining middle panels by tag.
void build_tabs(rt::Scene& scene, rt::Object& hub, mainScene& ms, karakter& k, int dil, ReklamYerleri& yerler,
                rt::Object*& fans) {
  const auto& tabs = hub_tabs();
  std::vector<rt::Object*> panels;
  for (const HubTab& tab : tabs) {
    rt::Object& p = ui::panel(hub, tab.id, kOrta, PanelStyle::card);
    p.tag("orta");
    if (!tab.in_trio()) p.tag("ortadiger");
    p.hide();
    // The title bar: the tab's name, and the close button at its end.
    ui::Box title_bar = ui::Box(kOrta).inset(18, 8, 8, 0).cut_top(44);
    const ui::Box close = title_bar.cut_right(48);
    ui::label(p, tab.id + "Baslik", title_bar.inset(0, 2).cut_left(240), tab.caption(dil),
              {TextStyle::heading, Tone::accent, Align::left});
    ui::button(p, tab.id + "Kapat", close, "✕", {Action::call(&ms, "sekmekapa")}, ButtonStyle::icon);
    HubContext ctx{scene, dil, p, kOrtaIcerik, ms, k, start::kSilbunuOnay, &yerler};
    if (tab.build) {
      tab.build(ctx);
    } else {
      build_coming_soon(ctx);
    }
    if (tab.id == "hayran") fans = &p;
    panels.push_back(&p);
  }

  // The money and diamonds again, above the middle panels, where the shop and studios need them.
  rt::Object& wallet = ui::group(hub, "cuzdan");
  ui::Box line = kCuzdanSatiri;
  ui::label(wallet, "kasaBaslik", line.cut_left(58, 4).inset(0, 2, 0, 0), m::kKasa(dil),
            {TextStyle::caption, Tone::muted, Align::right});
  // One line each: a long amount shrinks instead of breaking the chip in two.
  ms.bind("paragostergesi", ui::label(wallet, "paragostergesi", line.cut_left(114, 2), "",
                                      {TextStyle::number, Tone::gold, Align::left, false}));
  ui::label(wallet, "kasaElmas", line.cut_left(16), "◆", {TextStyle::small, Tone::accent});
  ms.bind("elmasgosterge",
          ui::label(wallet, "elmasgosterge", line, "", {TextStyle::number, Tone::accent, Align::left, false}));
  std::vector<rt::Object*> covers;
  if (rt::Object* hall = hub.find_path("hayat1/kumarsalon")) covers.push_back(hall);
  wallet.add_controller<cuzdanOrtusu>().bind_list("ortuler", covers);

  // The tab bar along the foot: the tabs in two rows.
  const ui::Box bar_box = ui::Box(ui::kEkran).cut_bottom(130);
  rt::Object& bar = ui::panel(hub, "sekmeCubugu", bar_box, PanelStyle::bar);
  auto& highlight = bar.add_controller<sekmeVurgusu>();
  std::vector<rt::Object*> buttons;
  const int cols = (static_cast<int>(tabs.size()) + 1) / 2;
  ui::Grid cells(bar_box.inset(6, 8, 6, 0), cols, 54, 8, 6);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const HubTab& tab = tabs[i];
    buttons.push_back(&ui::button(bar, tab.id + "Sekme", cells.next(), tab.caption(dil),
                                  tab.open_actions(ms, *panels[i]), ButtonStyle::tab));
  }
  ui::one_size_captions(buttons);
  highlight.bind_list("sekmeler", buttons);
  highlight.bind_list("paneller", panels);
}

void build_overlays(rt::Object& hub, mainScene& ms, int dil, rt::Object* fans) {
  // Notices in a column over the skills strip, each a banner with its line.
  ui::Stack notices(ui::Box{60, 236, 420, 98}, 4);
  auto notice = [&](const char* name, const char* text_name, std::string_view text) -> rt::Object& {
    const ui::Box b = notices.next(30);
    rt::Object& o = ui::backdrop(hub, name, b, PanelStyle::banner);
    o.hide();
    ui::label(o, text_name, b.inset(10, 0), text, {TextStyle::caption, Tone::normal});
    return o;
  };
  // A small notice when offline; the game needs no network, so it never blocks.
  ms.bind("internetUyari", notice("internetUyari", "internetMetni", m::kInternetYok(dil)));
  // The same kind of notice while saving fails; it goes once a save works again.
  // A second copy of the game, whose saves would go over the first one's, says whose career it is.
  const bool elsewhere = ms.app().store().held_by_another_copy();
  ms.bind("kayitUyari", notice("kayitUyari", "kayitMetni", elsewhere ? m::kBaskaKopyaAcik(dil) : m::kKayitYok(dil)));
  // Once after a damaged save: restored from the copy of a date, started anew, or its last moves
  // lost with a write-ahead log after a crash.
  rt::Object& restored = notice("kurtarmaUyari", "kurtarmaMetni", "");
  rt::Object& restored_text = *restored.child("kurtarmaMetni");
  ms.bind("kurtarmaUyari", restored);
  ms.bind("kurtarmaMetni", restored_text);

  // Snow over the hub: flakes only, nothing that takes a press.
  rt::Object& snow = ui::group(hub, "kar");
  snow.add_controller<karYagisi>();
  for (int i = 0; i < 36; ++i) {
    float x = 10 + static_cast<float>((i * 149) % 520);
    float y = static_cast<float>((i * 263) % 960);
    float s = 14 + static_cast<float>((i * 7) % 14);
    ui::label(snow, "tane" + std::to_string(i + 1), {x, y, s + 8, s + 8}, "❄",
              {i % 3 == 0 ? TextStyle::heading : TextStyle::body, Tone::normal});
  }
  snow.hide();
  ms.bind("kar", snow);

  // Money pop-ups rise for a moment over the portrait, a picture with nothing written on it, each
  // on a chip of its own; the indicator follows them.
  rt::Object& pops = ui::group(hub, "paraCikislari");
  auto& popup = pops.add_controller<paraPopup>();
  std::vector<rt::Object*> list;
  for (int i = 0; i < mainScene::kParaCikicak; ++i) {
    rt::Object& p = ui::label(pops, "paraCikis" + std::to_string(i + 1), {16, 88, 106, 34}, "",
                              {TextStyle::heading, Tone::good, Align::center, false});
    p.add_panel(PanelStyle::dim).blocks_input = false;
    p.hide();
    list.push_back(&p);
  }
  ms.bind_list("paracikicaklar", list);
  popup.bind_list("paracikicaklar", list);
  // Under the gear, by the money line.
  rt::Object& gosterge = ui::label(hub, "paragosterge", ui::Box{420, 64, 108, 22}, m::kKazanildi(dil),
                                   {TextStyle::caption, Tone::good, Align::right});
  gosterge.hide();
  ms.bind("paragosterge", gosterge);

  // The week going by: closes itself two seconds after the press.
  rt::Object& week = ui::panel(hub, "haftaSahne", ui::kEkran, PanelStyle::overlay);
  week.hide();
  const ui::Box week_card{50, 350, 440, 240};
  ui::backdrop(week, "haftaSahneKart", week_card, PanelStyle::accent);
  ui::Box week_body = week_card.inset(0, 16, 0, 0);
  ui::label(week, "haftaSahneNota", week_body.cut_top(70, 4), "♪ ♫ ♪", {TextStyle::title, Tone::accent});
  ui::label(week, "haftaSahneBaslik", week_body.cut_top(56, 4).inset(20, 0), m::kHaftaGecti(dil),
            {TextStyle::title, Tone::normal});
  ui::label(week, "haftaSahneMetin", week_body.cut_top(60).inset(20, 0), m::kKazancHazir(dil),
            {TextStyle::body, Tone::gold});
  ms.bind("haftaSahne", week);

  // An offer is waiting (shown at fixed weeks in Turkish).
  rt::Object& offer = ui::panel(hub, "uyarilar", ui::kEkran, PanelStyle::overlay);
  offer.hide();
  const ui::Box offer_card{36, 320, 468, 330};
  rt::Object& oc = ui::dialog(offer, "uyariKart", offer_card, m::kTeklifBaslik(dil));
  ui::Box offer_body = offer_card.inset(24, 72, 24, 30);
  ui::label(oc, "uyariMetni", offer_body.cut_top(130), m::kTeklifMetni(dil), {TextStyle::body, Tone::normal});
  ui::Box offer_buttons = offer_body.cut_bottom(70);
  std::vector<Action> to_fans{Action::hide(&offer), Action::call(&ms, "sekmekapa")};
  if (fans) {
    to_fans.push_back(Action::show(fans));
    // The fans tab opens on its offers page, where the waiting offer is, whatever page was last.
    if (rt::Object* offers = fans->child("teklifSayfa")) {
      for (auto& page : fans->children()) {
        const std::string& n = page->name();
        if (n.size() > 5 && n.ends_with("Sayfa"))
          to_fans.push_back(page.get() == offers ? Action::show(offers) : Action::hide(page.get()));
      }
    }
  }
  ui::button(oc, "uyariMesajlar", offer_buttons.cut_left(240, 12), m::kMesajlaraGit(dil), std::move(to_fans));
  ui::button(oc, "uyariKapat", offer_buttons, m::kSonra(dil), {Action::hide(&offer)}, ButtonStyle::secondary);
  ms.bind("uyarilar", offer);

  // The gossip panel that the week's gossip, the studios and the concerts share.
  rt::Object& gossip = ui::panel(hub, "magazin", ui::kEkran, PanelStyle::overlay);
  gossip.hide();
  build_gossip_panel(gossip, dil);

  // The first-time guide: a few pages; finishing or skipping it closes it for good.
  rt::Object& guide = ui::panel(hub, "rehber", ui::kEkran, PanelStyle::overlay);
  guide.hide();
  const int pages = static_cast<int>(m::kRehber.size());
  std::vector<rt::Object*> page_objects;
  // Each page: its number and text under the title, back and forward along the foot.
  const ui::Box guide_card{36, 250, 468, 460};
  ui::Box guide_body = guide_card.inset(24, 66, 24, 36);
  const ui::Box guide_no = guide_body.cut_top(24, 10);
  const ui::Box guide_text = guide_body.cut_top(220);
  ui::Box guide_foot = guide_body.cut_bottom(70);
  const ui::Box guide_back = guide_foot.cut_left(130, 12);
  const ui::Box guide_next = guide_foot;
  for (int i = 0; i < pages; ++i) {
    rt::Object& pg = ui::dialog(guide, "rehberSayfa" + std::to_string(i + 1), guide_card, m::kRehber[i].baslik(dil));
    if (i != 0) pg.hide();
    ui::label(pg, "rehberNo" + std::to_string(i + 1), guide_no, std::to_string(i + 1) + " / " + std::to_string(pages),
              {TextStyle::caption, Tone::muted});
    ui::label(pg, "rehberMetin" + std::to_string(i + 1), guide_text, m::kRehber[i].metin(dil),
              {TextStyle::body, Tone::normal});
    page_objects.push_back(&pg);
  }
  for (int i = 0; i < pages; ++i) {
    rt::Object& pg = *page_objects[i];
    std::string n = std::to_string(i + 1);
    if (i > 0) {
      ui::button(pg, "rehberGeri" + n, guide_back, m::kGeriDon(dil),
                 {Action::hide(&pg), Action::show(page_objects[i - 1])}, ButtonStyle::secondary);
    } else {
      ui::button(pg, "rehberGec", guide_back, m::kGec(dil), {Action::call(&ms, "rehberbitir"), Action::hide(&guide)},
                 ButtonStyle::ghost);
    }
    if (i + 1 < pages) {
      ui::button(pg, "rehberIleri" + n, guide_next, m::kIleri(dil),
                 {Action::hide(&pg), Action::show(page_objects[i + 1])});
    } else {
      ui::button(pg, "rehberBitir", guide_next, m::kBaslayalim(dil),
                 {Action::call(&ms, "rehberbitir"), Action::hide(&guide)});
    }
  }
  ms.bind("rehber", guide);

  // The opening story's welcome; its questions come with the story screen.
  rt::Object& story = ui::panel(hub, "hikaye", ui::kEkran, PanelStyle::overlay);
  story.hide();
  build_story_panel(story, ms, dil);
  ms.bind("hikaye", story);
}

}  // namespace

rt::Object& build_hub(rt::Scene& scene, rt::Object& root, int dil, karakter& k) {
  rt::Object& hub = ui::panel(root, "oyunMain", ui::kEkran, PanelStyle::screen);
  hub.hide();
  auto& ms = hub.add_controller<mainScene>();
  auto& kilit = hub.add_controller<haftaKilidi>();
  bool collectable = scene.app() ? surec(*scene.app()).haftaToplanabilir : false;

  build_header(hub, ms, dil);
  rt::Object* fans = nullptr;
  // The home page and the tabs' screens record their video buttons here for the ads.
  ReklamYerleri yerler;
  HubContext paying{scene, dil, hub, kOrtaIcerik, ms, k, start::kSilbunuOnay, &yerler};
  build_home(hub, ms, kilit, dil, paying, collectable);
  build_tabs(scene, hub, ms, k, dil, yerler, fans);
  build_goal_card(hub, ms, dil);
  build_overlays(hub, ms, dil, fans);
  build_celebrations(root, hub, dil);
  build_ads(root, ms, yerler, dil);
  // The home page's snow buttons follow the snow, which the settings change too.
  rt::Object& home = *hub.child("anaSayfa");
  start::snow_switch(home, *hub.child("kar"), *home.child("karAcButon"), *home.child("karKapatButon"));

  // The hub's music; its player's name is the one the music switch sets the volume of.
  rt::Object& music = hub.add("BackgroundMusic");
  music.add_audio("anases", true);
  ms.bind("anases", music);
  return hub;
}

}  // namespace hub
}  // namespace ritmora
