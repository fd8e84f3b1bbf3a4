// The career tab: the career summary with the released songs and albums in lists that scroll,
// and the rankings with the national and global top lists. Two pages behind a switch at the top.
#include <algorithm>
#include <array>
#include <string>

#include "game/core/kariyer.h"
#include "game/core/siralamascript.h"
#include "game/social/sirket.h"
#include "game/data/gecmis_metinleri.h"
#include "game/data/kariyer_metinleri.h"
#include "game/data/siralama_isimleri.h"
#include "runtime/scene/geometry.h"
#include "scenes/hub/career_extras.h"
#include "scenes/hub/tabs.h"
#include "scenes/hub/widgets.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {

// Grows a list label with its lines so that its scroll view can reach the last title, and shows
// the hint of an empty list. Only the layout: the text is the summary's business.
class listeBoyu : public rt::Controller {
 public:
  listeBoyu(float line_height, rt::Object* hint) : Controller("listeBoyu"), line_(line_height), hint_(hint) {}
  void update() override {
    rt::Object& o = object();
    if (!o.label) return;
    if (hint_) hint_->set_shown(o.label->text.empty());
    const float lines = static_cast<float>(std::count(o.label->text.begin(), o.label->text.end(), '\n') + 1);
    const float h = std::max(line_, lines * line_ + 8);
    if (h == o.size.y) return;
    // Keep the top edge where it is; y grows upward in world units.
    o.local_position.y -= (h - o.size.y) * 0.5f / rt::kPixelsPerUnit;
    o.size.y = h;
  }

 private:
  float line_;
  rt::Object* hint_;
};

constexpr float kSatir = 22;  // list line height at the small size, with some air

// A card holding a title and a scroll view with one growing label; returns the label.
rt::Object& title_list(rt::Object& parent, const std::string& name, rt::PixelRect r, std::string_view title,
                       std::string_view empty_hint) {
  rt::Object& card = ui::backdrop(parent, name + "Kart", r, rt::PanelStyle::card);
  ui::label(card, name + "Baslik", {r.x + 16, r.y + 8, r.w - 32, 30}, title,
            {rt::TextStyle::heading, rt::Tone::accent, rt::Align::left});
  const rt::PixelRect view_box{r.x + 12, r.y + 44, r.w - 24, r.h - 54};
  rt::Object& hint = ui::label(card, name + "Bos", {view_box.x, view_box.y, view_box.w, 30}, empty_hint,
            {rt::TextStyle::small, rt::Tone::muted, rt::Align::left});
  rt::Object& view = card.add(name + "Liste");
  view.place(view_box).add_scroll();
  rt::Object& list = ui::label(view, name, {view_box.x + 4, view_box.y, view_box.w - 16, kSatir}, "",
                               {rt::TextStyle::small, rt::Tone::normal, rt::Align::left});
  list.add_controller<listeBoyu>(kSatir, &hint);
  return list;
}

// A stat: its caption above, its number below; returns the number label.
rt::Object& stat(rt::Object& parent, const std::string& name, rt::PixelRect r, std::string_view caption,
                 rt::Tone tone = rt::Tone::normal) {
  ui::backdrop(parent, name + "Kutu", r, rt::PanelStyle::row);
  ui::label(parent, name + "Baslik", {r.x + 8, r.y + 6, r.w - 16, 22}, caption,
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::center});
  return ui::label(parent, name, {r.x + 8, r.y + 28, r.w - 16, 34}, "", {rt::TextStyle::number, tone, rt::Align::center});
}

void build_summary(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  const int dil = ctx.dil;
  auto& k = page.add_controller<kariyer>();

  // Who and where.
  const rt::PixelRect head{a.x, a.y, a.w, 150};
  ui::backdrop(page, "kariyerKunye", head, rt::PanelStyle::accent);
  ui::label(page, "kariyerSanatciBaslik", {head.x + 16, head.y + 8, 200, 22}, metin::kSanatci(dil),
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::left});
  rt::Object& isim = ui::label(page, "kariyerIsim", {head.x + 16, head.y + 28, head.w - 32, 40}, "",
                               {rt::TextStyle::title, rt::Tone::normal, rt::Align::left, false, true});
  const float cell = (head.w - 32 - 3 * 8) / 4;
  auto cell_at = [&](int i) { return rt::PixelRect{head.x + 16 + i * (cell + 8), head.y + 76, cell, 66}; };
  rt::Object& siralama = stat(page, "kariyerSiralama", cell_at(0), metin::kListeSirasi(dil), rt::Tone::accent);
  rt::Object& sarki = stat(page, "kariyerSarki", cell_at(1), metin::kSarkiSayisi(dil));
  rt::Object& album = stat(page, "kariyerAlbum", cell_at(2), metin::kAlbumSayisi(dil));
  rt::Object& dinlenme = stat(page, "kariyerDinlenme", cell_at(3), metin::kToplamDinlenme(dil), rt::Tone::gold);
  ui::label(page, "kariyerDinlenmeNot", {a.x, head.y + head.h + 4, a.w, 20}, metin::kDinlenmeAciklama(dil),
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::right});

  // What the company adds up to, then the two lists side by side in what is left.
  const float company_y = head.y + head.h + 26;
  rt::Object& company = ui::label(page, "kariyerSirket", {a.x, company_y, a.w, 22}, "",
                                  {rt::TextStyle::caption, rt::Tone::accent, rt::Align::left, false});
  company.label->fit = true;
  page.add_controller<sirketItibari>().bind("yazi", company);
  const float top = company_y + 28;
  const float each = (a.w - 10) / 2;
  const float h = a.y + a.h - top - 56;  // the foot holds the achievements and retirement buttons
  rt::Object& sarkilar =
      title_list(page, "kariyerSarkilar", {a.x, top, each, h}, metin::kSarkilarim(dil), metin::kBosListe(dil));
  rt::Object& albumler = title_list(page, "kariyerAlbumler", {a.x + each + 10, top, each, h},
                                    metin::kAlbumlerim(dil), metin::kBosListe(dil));

  // Bound by hand: the hub has its own "isim" and "siralama" labels.
  k.bind("isim", isim);
  k.bind("siralama", siralama);
  k.bind("sarki", sarki);
  k.bind("album", album);
  k.bind("dinlenme", dinlenme);
  k.bind("eskiSarkilar", sarkilar);
  k.bind("eskialbumler", albumler);
}

// One top list: five places, then the player's own row below them.
void chart(rt::Object& page, const std::string& prefix, rt::PixelRect r, std::string_view title,
           const std::array<std::string_view, 5>& names, const std::string& own_row, const std::string& own_rank,
           const std::string& own_name, std::string_view you) {
  ui::backdrop(page, prefix + "Kart", r, rt::PanelStyle::card);
  ui::label(page, prefix + "Baslik", {r.x + 12, r.y + 8, r.w - 24, 30}, title,
            {rt::TextStyle::heading, rt::Tone::accent, rt::Align::left});
  const float row_h = 42;
  for (int i = 0; i < 5; ++i) {
    const rt::PixelRect row{r.x + 8, r.y + 46 + i * (row_h + 5), r.w - 16, row_h};
    ui::backdrop(page, prefix + "Satir" + std::to_string(i + 1), row, rt::PanelStyle::row);
    ui::label(page, prefix + "Yer" + std::to_string(i + 1), {row.x + 6, row.y, 40, row_h}, "#" + std::to_string(i + 1),
              {rt::TextStyle::number, i == 0 ? rt::Tone::gold : rt::Tone::muted, rt::Align::left});
    // Places 1, 3 and 5 are the ones the rankings write ("tr1", "gl3", ...).
    // The player's name takes a place when the charts reach the top.
    ui::label(page, prefix + std::to_string(i + 1), {row.x + 48, row.y, row.w - 54, row_h}, names[i],
              {rt::TextStyle::small, rt::Tone::normal, rt::Align::left, false, true});
  }
  // The own row: a rank and a name, kept apart from the list until the player is in it.
  const rt::PixelRect own{r.x + 8, r.y + 46 + 5 * (row_h + 5) + 6, r.w - 16, 72};
  rt::Object& row = ui::backdrop(page, own_row, own, rt::PanelStyle::accent);
  ui::label(row, own_row + "Sen", {own.x + 10, own.y + 4, 60, 32}, you,
            {rt::TextStyle::caption, rt::Tone::accent, rt::Align::left});
  ui::label(row, own_rank, {own.x + 70, own.y + 2, own.w - 80, 36}, "",
            {rt::TextStyle::number, rt::Tone::gold, rt::Align::right});
  ui::label(row, own_name, {own.x + 10, own.y + 38, own.w - 20, 30}, "",
            {rt::TextStyle::small, rt::Tone::normal, rt::Align::left, false, true});
}

void build_rankings(HubContext& ctx, rt::Object& page, rt::PixelRect a) {
  const int dil = ctx.dil;
  page.add_controller<siralamascript>();
  // The two lists side by side.
  const float w = (a.w - 10) / 2;
  const float h = std::min(a.h - 34, 46 + 5 * 47.0f + 6 + 72 + 10);
  chart(page, "tr", {a.x, a.y, w, h}, metin::kTurkiyeListesi(dil), siralama_isimleri::kUlusal, "trkarakter", "trsira",
        "trisim", metin::kSenSiradasin(dil));
  chart(page, "gl", {a.x + w + 10, a.y, w, h}, metin::kDunyaListesi(dil), siralama_isimleri::kDunya, "glkarakter",
        "globalsira", "globalisim", metin::kSenSiradasin(dil));
  ui::label(page, "siralamaIpucu", {a.x, a.y + h + 6, a.w, 24}, metin::kSiralamaIpucu(dil),
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::center});
}

}  // namespace

void build_career_tab(HubContext& ctx) {
  const int dil = ctx.dil;
  const rt::PixelRect area = ctx.area;
  const rt::PixelRect pages{area.x + 12, area.y + 58, area.w - 24, area.h - 66};

  rt::Object& ozet = ui::group(ctx.panel, "kariyerozet");
  rt::Object& siralama = ui::group(ctx.panel, "siralamalar");
  rt::Object& gecmis = ui::group(ctx.panel, "gecmis");
  siralama.hide();
  gecmis.hide();
  build_summary(ctx, ozet, pages);
  build_rankings(ctx, siralama, pages);
  build_history_page(ctx, gecmis, pages);

  // The switch between the three pages.
  const auto cells = ui::Box(area).inset(12, 8, 12, 0).cut_top(42).columns(3, 8);
  rt::Object& a = ui::button(ctx.panel, "kariyerOzetSekme", cells[0], metin::kKariyerOzeti(dil),
                             {rt::Action::show(&ozet), rt::Action::hide(&siralama), rt::Action::hide(&gecmis)},
                             rt::ButtonStyle::tab);
  rt::Object& b = ui::button(ctx.panel, "siralamaSekme", cells[1], metin::kSiralamalar(dil),
                             {rt::Action::show(&siralama), rt::Action::hide(&ozet), rt::Action::hide(&gecmis)},
                             rt::ButtonStyle::tab);
  rt::Object& c = ui::button(ctx.panel, "gecmisSekme", cells[2], metin::kGecmis(dil),
                             {rt::Action::show(&gecmis), rt::Action::hide(&ozet), rt::Action::hide(&siralama)},
                             rt::ButtonStyle::tab);
  // The open page's switch is marked, as the hub marks its open tab.
  auto& mark = ui::group(ctx.panel, "kariyerSekmeVurgusu").add_controller<sekmeVurgusu>();
  mark.bind_list("sekmeler", {&a, &b, &c});
  mark.bind_list("paneller", {&ozet, &siralama, &gecmis});
  build_career_extras(ctx, ozet, pages, {pages.x, pages.y + pages.h - 46, pages.w, 46});
}

}  // namespace ritmora
