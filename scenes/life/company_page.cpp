// The life tab's company page: the team, the social-media accounts and packages, and the studio
// items with their levels. Three pages behind a switch of their own.
#include <string>
#include <vector>

#include "game/data/sirket_tablosu.h"
#include "game/data/tutar.h"
#include "game/social/sirket.h"
#include "scenes/art/partners.h"
#include "scenes/life/life.h"
#include "scenes/ui/kit.h"

namespace ritmora::life {

namespace {

namespace stb = sirket_tablosu;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

// A marker over a buy button once the thing is bought; it takes the presses, so a bought
// member or account is not paid for twice by mistake.
rt::Object& bought_marker(rt::Object& parent, const std::string& name, ui::Box r, TextPair text, int dil) {
  // The marker takes the same box as the button it covers. Callers make the button first and the
  // marker second, so the marker lies on top.
  rt::Object& m = ui::panel(parent, name, r, PanelStyle::accent);
  m.hide();
  ui::label(m, name + "Yazi", r, text(dil), {TextStyle::heading, Tone::good});
  return m;
}

// What a purchase that only raises the company's standing brings, then its price.
std::string itibar_fiyat(int32_t itibar, int32_t fiyat, int dil) {
  return "+" + std::to_string(itibar) + std::string(stb::kItibarArtisi(dil)) + tutar(fiyat, dil);
}

void build_team(HubContext& ctx, sirket& s, rt::Object& page, ui::Box box, std::vector<rt::Object*>& kisi,
                std::vector<Kapi>& doors) {
  const int dil = ctx.dil;
  const std::vector<ui::Box> cells = box.grid(3, 3, 8, 8);
  for (std::size_t i = 0; i < stb::kCalisanlar.size(); ++i) {
    const stb::Calisan& c = stb::kCalisanlar[i];
    const std::string n = std::to_string(i + 1);
    ui::Box cell = cells[i];
    rt::Object& card = ui::backdrop(page, "calisan" + n, cell, PanelStyle::row);
    ui::Box in = cell.inset(8, 6);
    ui::Box buy = in.cut_bottom(40, 4);
    ui::Box face = in.cut_left(in.h, 6);
    ui::image(card, "calisanResim" + n, face, art::team_sprite(static_cast<int>(i)));
    ui::label(card, "calisanIsim" + n, in.cut_top(in.h * 0.5f), c.isim, {TextStyle::small, Tone::normal, Align::left})
        .label->bold = true;
    ui::label(card, "calisanGorev" + n, in, c.gorev(dil), {TextStyle::caption, Tone::accent, Align::left});
    doors.push_back(
        {&ui::button(card, "kisiler" + n, buy, itibar_fiyat(c.itibar, c.fiyat, dil),
                     ctx.paid({Action::call(&s, "kisiler", static_cast<int32_t>(i + 1))}), ButtonStyle::secondary),
         c.fiyat});
    kisi.push_back(&bought_marker(card, "kisi" + n, buy, stb::kEkipte, dil));
  }
}

void build_social(HubContext& ctx, sirket& s, rt::Object& page, ui::Box box, std::vector<rt::Object*>& kisi,
                  std::vector<Kapi>& doors) {
  const int dil = ctx.dil;
  ui::Box in = box;
  // The counts the packages raise.
  const std::vector<ui::Box> stats = in.cut_top(62, 10).columns(2, 10);
  auto stat = [&](const char* name, ui::Box r, TextPair caption, Tone tone) -> rt::Object& {
    ui::backdrop(page, std::string(name) + "Kutu", r, PanelStyle::row);
    ui::Box b = r.inset(12, 4);
    ui::label(page, std::string(name) + "Baslik", b.cut_top(20), caption(dil),
              {TextStyle::caption, Tone::muted, Align::left});
    return ui::label(page, name, b, "", {TextStyle::number, tone, Align::left});
  };
  s.bind("takipci", stat("takipci", stats[0], stb::kTakipci, Tone::accent));
  s.bind("sayfa", stat("sayfa", stats[1], stb::kSayfa, Tone::gold));

  // The two accounts, then the five packages.
  const std::vector<ui::Box> accounts = in.cut_top(96, 10).columns(2, 10);
  for (int i = 0; i < 2; ++i) {
    const stb::Sosyal& row = stb::kSosyal[static_cast<std::size_t>(i)];
    const std::string n = std::to_string(i + 1);
    ui::Box r = accounts[static_cast<std::size_t>(i)];
    rt::Object& card = ui::backdrop(page, "hesap" + n, r, PanelStyle::card);
    ui::Box b = r.inset(10, 8);
    ui::Box buy = b.cut_bottom(44, 4);
    // The video channel and the podcast, each with its picture.
    ui::image(card, "hesapResim" + n, b.cut_left(b.h, 8), i == 0 ? "icon_followers" : "icon_listeners");
    ui::label(card, "hesapAdi" + n, b, row.yazi(dil), {TextStyle::body, Tone::normal, Align::left});
    doors.push_back({&ui::button(card, "sosyalMedya" + n, buy, itibar_fiyat(row.itibar, row.fiyat, dil),
                                 ctx.paid({Action::call(&s, "sosyalMedya", i + 1)}), ButtonStyle::secondary),
                     row.fiyat});
    kisi.push_back(&bought_marker(card, "hesapAcik" + n, buy, stb::kAcik, dil));
  }
  const std::vector<ui::Box> cells = in.grid(2, 3, 8, 8);
  for (int x = 3; x <= 7; ++x) {
    const stb::Sosyal& row = stb::kSosyal[static_cast<std::size_t>(x - 1)];
    doors.push_back({&ui::button(page, "sosyalMedya" + std::to_string(x), cells[static_cast<std::size_t>(x - 3)],
                                 std::string(row.yazi(dil)) + "\n" + tutar(row.fiyat, dil),
                                 ctx.paid({Action::call(&s, "sosyalMedya", x)}), ButtonStyle::secondary),
                     row.fiyat});
  }
}

void build_studio(HubContext& ctx, sirket& s, rt::Object& page, ui::Box box, std::vector<Kapi>& doors) {
  const int dil = ctx.dil;
  const std::vector<ui::Box> rows = box.rows(5, 8);
  for (std::size_t i = 0; i < stb::kStudyo.size(); ++i) {
    const stb::StudyoEsyasi& item = stb::kStudyo[i];
    const std::string n = std::to_string(i + 1);
    ui::Box r = rows[i];
    rt::Object& row = ui::backdrop(page, "studyoEsya" + n, r, PanelStyle::row);
    ui::Box in = r.inset(12, 6);
    ui::Box buy = in.cut_right(190, 10);
    ui::Box level = in.cut_right(90, 8);
    ui::label(row, "studyoAdi" + n, in, item.yazi(dil), {TextStyle::body, Tone::normal, Align::left});
    ui::Box lv = level;
    ui::label(row, "studyoSeviye" + n, lv.cut_top(18), stb::kSeviye(dil), {TextStyle::caption, Tone::muted});
    s.bind("s" + n, ui::label(row, "s" + n, lv, "", {TextStyle::number, Tone::accent}));
    doors.push_back(
        {&ui::button(row, "studyo" + n, buy, itibar_fiyat(1, item.fiyat, dil),
                     ctx.paid({Action::call(&s, "studyo", static_cast<int32_t>(i + 1))}), ButtonStyle::secondary),
         item.fiyat});
  }
}

}  // namespace

void build_company_page(HubContext& ctx, rt::Object& page, ui::Box box) {
  auto& s = page.add_controller<sirket>();
  std::vector<rt::Object*> kisi;
  std::vector<Kapi> doors;
  sayfali(
      page, box, ctx.dil,
      {
          {"ekipSayfa", stb::kEkipSekme, [&](rt::Object& p, ui::Box b) { build_team(ctx, s, p, b, kisi, doors); }},
          {"sosyalSayfa", stb::kSosyalSekme, [&](rt::Object& p, ui::Box b) { build_social(ctx, s, p, b, kisi, doors); }},
          {"studyoSayfa", stb::kStudyoSekme, [&](rt::Object& p, ui::Box b) { build_studio(ctx, s, p, b, doors); }},
      });
  s.bind_list("kisi", kisi);
  // Over the company's pages: what a purchase short of money needs.
  price_gate(page, std::move(doors), &ui::eksik_karti(page, "eksikPara", ui::box(page).centred(460, 280), {}, ctx.dil));
}

}  // namespace ritmora::life
