// The career tab's retirement page: the retire button (open from week 52), the Hall of Fame of
// past careers, and the way out: a first confirmation, the final card with its score and a share
// button, a second confirmation, then the career reset.
#include <string>
#include <vector>

#include "game/core/emeklilik.h"
#include "game/core/karakter.h"
#include "game/data/basarim_metinleri.h"
#include "game/data/emeklilik_metinleri.h"
#include "game/platform/ShareButton1.h"
#include "scenes/hub/career_extras.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

namespace {

// A question with a yes and a no, over everything.
rt::Object& question(rt::Object& root, const std::string& name, int dil, TextPair soru, TextPair aciklama,
                     TextPair evet, std::vector<Action> yes) {
  rt::Object& d = ui::panel(root, name, ui::kEkran, PanelStyle::overlay);
  d.hide();
  const ui::Box frame{40, 300, 460, 340};
  rt::Object& card = ui::dialog(d, name + "Kart", frame, soru(dil));
  ui::Box in = frame.inset(24, 76, 24, 24);
  ui::label(card, name + "Metin", in.cut_top(150, 10), aciklama(dil), {TextStyle::body, Tone::normal});
  auto [no_box, yes_box] = in.cut_bottom(66).split(0.45f, 12);
  ui::button(card, name + "Hayir", no_box, m::kEmekliVazgec(dil), {Action::hide(&d)}, ButtonStyle::secondary);
  yes.insert(yes.begin(), Action::hide(&d));
  ui::button(card, name + "Evet", yes_box, evet(dil), std::move(yes), ButtonStyle::danger);
  return d;
}

}  // namespace

rt::Object& build_retirement_page(HubContext& ctx, rt::PixelRect pages) {
  const int dil = ctx.dil;
  rt::Object& root = ctx.scene.root();
  rt::Object& page = ui::group(ctx.panel, "emeklilikSayfa");
  page.hide();
  auto& ctl = page.add_controller<emeklilik::emeklilik>();
  ui::Box a = pages;
  ui::Box head = a.cut_top(48, 6);
  ui::button(page, "emeklilikGeri", head.cut_left(120, 10), m::kBasarimGeri(dil), {}, ButtonStyle::ghost);
  ui::label(page, "emeklilikBaslik", head, m::kEmeklilikDugme(dil),
            {TextStyle::heading, Tone::accent, Align::left, false});
  ui::label(page, "emeklilikAciklama", a.cut_top(48, 6), m::kEmeklilikAciklama(dil),
            {TextStyle::caption, Tone::muted, Align::left});

  // The final card and its two confirmations sit over the whole screen.
  rt::Object& card_panel = ui::panel(root, "emeklilikKarti", ui::kEkran, PanelStyle::overlay);
  card_panel.hide();
  rt::Object& ikinci = question(
      root, "emekliOnay2", dil, m::kEmekliSoru2, m::kEmekliAciklama2, m::kEmekliEvet,
      {Action::call(&ctl, "emekliOl"), Action::hide(&card_panel), Action::call(&ctx.karakterCtl, "herseyisil"),
       Action::call(&ctx.karakterCtl, "sahneyiYenile"), Action::hide("oyunMain"), Action::hide("karaktersecim"),
       Action::show("karaktersecim/karakterkurulum"), Action::show("karaktersec")});
  rt::Object& birinci = question(root, "emekliOnay1", dil, m::kEmekliSoru1, m::kEmekliAciklama1, m::kEmekliKartaBak,
                                 {Action::call(&ctl, "kartHazirla"), Action::show(&card_panel)});

  rt::Object& retire = ui::button(page, "emekliOlDugme", a.cut_top(56, 12), m::kEmekliOl(dil), {Action::show(&birinci)},
                                  ButtonStyle::danger);

  // The Hall of Fame.
  rt::Object& hall = ui::backdrop(page, "onurKart", a, PanelStyle::card);
  ui::Box hin = a.inset(14, 8);
  ui::label(hall, "onurBaslik", hin.cut_top(30, 6), m::kOnurListesi(dil),
            {TextStyle::heading, Tone::gold, Align::left, false});
  rt::Object& empty = ui::label(hall, "onurBos", hin.aligned(hin.w, 30, ui::Along::start, ui::Along::start),
                                m::kOnurBos(dil), {TextStyle::small, Tone::muted, Align::left});
  // A row a career, best first.
  ui::ScrollList rows = ui::scroll_list(hall, "onurListe", hin, 6, 2);
  std::vector<rt::Object*> hall_rows;
  for (int i = 0; i < emeklilik::kListeBoyu; ++i) {
    const std::string n = std::to_string(i + 1);
    const ui::Box r = rows.row(52);
    rt::Object& row = ui::backdrop(rows.view, "onurSatir" + n, r, PanelStyle::row);
    ui::label(row, "onurSatir" + n + "Yazi", r.inset(10, 4), "", {TextStyle::small, Tone::normal, Align::left});
    row.hide();
    hall_rows.push_back(&row);
  }
  rows.finish();

  // The final card: the career added up, the score and its formula, share, end.
  const ui::Box frame{26, 80, 488, 800};
  rt::Object& card = ui::panel(card_panel, "kariyerKarti", frame, PanelStyle::card);
  ui::Box in = frame.inset(20, 16, 20, 20);
  ui::label(card, "kartBaslik", in.cut_top(32, 4), m::kKariyerKarti(dil),
            {TextStyle::heading, Tone::accent, Align::center, false});
  rt::Object& isim = ui::label(card, "kartIsim", in.cut_top(46, 10), "",
                               {TextStyle::title, Tone::normal, Align::center, false});
  rt::Object& hafta = hub::figure_row(card, in, "kartHafta", m::kKartHafta(dil), Tone::normal, 38, 4, 220);
  rt::Object& sira = hub::figure_row(card, in, "kartSira", m::kKartSira(dil), Tone::accent, 38, 4, 220);
  rt::Object& sarki = hub::figure_row(card, in, "kartSarki", m::kKartSarki(dil), Tone::normal, 38, 4, 220);
  rt::Object& album = hub::figure_row(card, in, "kartAlbum", m::kKartAlbum(dil), Tone::normal, 38, 4, 220);
  rt::Object& konser = hub::figure_row(card, in, "kartKonser", m::kKartKonser(dil), Tone::normal, 38, 4, 220);
  rt::Object& basarim = hub::figure_row(card, in, "kartBasarim", m::kKartBasarim(dil), Tone::good, 38, 4, 220);
  rt::Object& sohret = hub::figure_row(card, in, "kartSohret", m::kKartSohret(dil), Tone::accent, 38, 4, 220);
  rt::Object& dinlenme = hub::figure_row(card, in, "kartDinlenme", m::kKartDinlenme(dil), Tone::gold, 38, 4, 220);
  in.cut_top(0, 6);
  ui::Box score = in.cut_top(70, 6);
  ui::backdrop(card, "kartPuanKutu", score, PanelStyle::accent);
  ui::label(card, "kartPuanBaslik", score.cut_top(24).inset(12, 2), m::kKartPuan(dil), {TextStyle::caption, Tone::muted});
  rt::Object& puan = ui::label(card, "kartPuan", score, "", {TextStyle::title, Tone::gold, Align::center, false});
  ui::label(card, "kartFormul", in.cut_top(64, 10), m::kPuanFormulu(dil), {TextStyle::caption, Tone::muted});
  ui::Box foot = in.cut_bottom(60, 12);
  ui::Box share_line = in.cut_bottom(56);
  rt::Object& share_obj = card.add("kartPaylasim");
  auto& share = share_obj.add_controller<ShareButton1>();
  ui::button(card, "kartPaylas", share_line, m::kKartPaylas(dil), {Action::call(&share, "ClickShareButton")},
             ButtonStyle::secondary);
  auto [back_box, end_box] = foot.split(0.45f, 12);
  ui::button(card, "kartVazgec", back_box, m::kEmekliVazgec(dil), {Action::hide(&card_panel)}, ButtonStyle::ghost);
  ui::button(card, "kariyeriBitir", end_box, m::kKariyeriBitir(dil), {Action::show(&ikinci)}, ButtonStyle::danger);

  ctl.bind("dugme", retire);
  ctl.bind_list("satirlar", hall_rows);
  ctl.bind("bos", empty);
  ctl.bind("kartIsim", isim);
  ctl.bind("kartHafta", hafta);
  ctl.bind("kartSira", sira);
  ctl.bind("kartSarki", sarki);
  ctl.bind("kartAlbum", album);
  ctl.bind("kartKonser", konser);
  ctl.bind("kartBasarim", basarim);
  ctl.bind("kartPuan", puan);
  ctl.bind("kartSohret", sohret);
  ctl.bind("kartDinlenme", dinlenme);
  return page;
}

void build_career_extras(HubContext& ctx, rt::Object& summary, rt::PixelRect pages, rt::PixelRect foot) {
  const int dil = ctx.dil;
  rt::Object& achievements = build_achievements_page(ctx, pages);
  rt::Object& retirement = build_retirement_page(ctx, pages);
  // The tab's own page switches close these pages too; each of these closes the tab's pages.
  std::vector<rt::Object*> others;
  for (const char* n : {"kariyerozet", "siralamalar", "gecmis"}) {
    if (rt::Object* p = ctx.panel.child(n)) others.push_back(p);
  }
  for (const char* n : {"kariyerOzetSekme", "siralamaSekme", "gecmisSekme"}) {
    rt::Object* b = ctx.panel.child(n);
    if (!b || !b->button) continue;
    b->button->actions.push_back(Action::hide(&achievements));
    b->button->actions.push_back(Action::hide(&retirement));
  }
  auto open = [&](rt::Object& mine, rt::Object& other) {
    std::vector<Action> a{Action::show(&mine), Action::hide(&other)};
    for (rt::Object* p : others) a.push_back(Action::hide(p));
    return a;
  };
  auto back = [&](rt::Object& mine) { return std::vector<Action>{Action::hide(&mine), Action::show(&summary)}; };
  if (rt::Object* b = achievements.child("basarimGeri")) b->button->actions = back(achievements);
  if (rt::Object* b = retirement.child("emeklilikGeri")) b->button->actions = back(retirement);

  auto [left, right] = ui::Box(foot).split(0.5f, 10);
  ui::button(summary, "basarimlarDugme", left, m::kBasarimlarDugme(dil), open(achievements, retirement),
             ButtonStyle::secondary);
  ui::button(summary, "emeklilikDugme", right, m::kEmeklilikDugme(dil), open(retirement, achievements),
             ButtonStyle::secondary);
}

}  // namespace ritmora
