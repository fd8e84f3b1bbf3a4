// The career tab: the career summary with the released songs and albums in lists that scroll,
// and the rankings with the national and global top lists. Two pages behind a switch at the top.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/core/kariyer.h"
#include "game/core/siralamascript.h"
#include "game/data/gecmis_metinleri.h"
#include "game/data/kariyer_metinleri.h"
#include "game/data/siralama_isimleri.h"
#include "game/social/sirket.h"
#include "scenes/hub/career_extras.h"
#include "scenes/hub/tabs.h"
#include "scenes/hub/widgets.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {

constexpr float kSatir = 22;  // list line height at the small size, with some air

// A card holding a title and a scroll view with one growing label; returns the label.
rt::Object& title_list(rt::Object& parent, const std::string& name, ui::Box r, std::string_view title,
                       std::string_view empty_hint) {
  rt::Object& card = ui::backdrop(parent, name + "Kart", r, rt::PanelStyle::card);
  ui::Box in = r.inset(12, 8, 12, 10);
  ui::label(card, name + "Baslik", in.cut_top(30, 6).inset(4, 0), title,
            {rt::TextStyle::heading, rt::Tone::accent, rt::Align::left});
  const ui::Box view_box = in;
  rt::Object& hint = ui::label(card, name + "Bos", in.cut_top(30), empty_hint,
                               {rt::TextStyle::small, rt::Tone::muted, rt::Align::left});
  rt::Object& view = card.add(name + "Liste");
  view.place(view_box).add_scroll();
  rt::Object& list = ui::label(view, name, view_box.inset(4, 0, 12, 0).cut_top(kSatir), "",
                               {rt::TextStyle::small, rt::Tone::normal, rt::Align::left});
  ui::grow_with_lines(list, kSatir, &hint);
  return list;
}

// A stat: its caption above, its number below; returns the number label.
rt::Object& stat(rt::Object& parent, const std::string& name, ui::Box r, std::string_view caption,
                 rt::Tone tone = rt::Tone::normal) {
  ui::backdrop(parent, name + "Kutu", r, rt::PanelStyle::row);
  ui::Box in = r.inset(8, 6, 8, 0);
  ui::label(parent, name + "Baslik", in.cut_top(22), caption,
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::center});
  return ui::label(parent, name, in.cut_top(34), "", {rt::TextStyle::number, tone, rt::Align::center});
}

void build_summary(HubContext& ctx, rt::Object& page, ui::Box a) {
  const int dil = ctx.dil;
  auto& k = page.add_controller<kariyer>();

  // Who and where: the name, then four figures in a row.
  const ui::Box head = a.cut_top(150, 4);
  ui::backdrop(page, "kariyerKunye", head, rt::PanelStyle::accent);
  ui::Box who = head.inset(16, 8);
  ui::label(page, "kariyerSanatciBaslik", who.cut_top(20), metin::kSanatci(dil),
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::left});
  rt::Object& isim = ui::label(page, "kariyerIsim", who.cut_top(40, 8), "",
                               {rt::TextStyle::title, rt::Tone::normal, rt::Align::left, false, true});
  const std::vector<ui::Box> cells = who.cut_top(66).columns(4, 8);
  rt::Object& siralama = stat(page, "kariyerSiralama", cells[0], metin::kListeSirasi(dil), rt::Tone::accent);
  rt::Object& sarki = stat(page, "kariyerSarki", cells[1], metin::kSarkiSayisi(dil));
  rt::Object& album = stat(page, "kariyerAlbum", cells[2], metin::kAlbumSayisi(dil));
  rt::Object& dinlenme = stat(page, "kariyerDinlenme", cells[3], metin::kToplamDinlenme(dil), rt::Tone::gold);
  ui::label(page, "kariyerDinlenmeNot", a.cut_top(20, 2), metin::kDinlenmeAciklama(dil),
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::right});

  // What the company adds up to, then the two lists side by side in what is left.
  rt::Object& company = ui::label(page, "kariyerSirket", a.cut_top(22, 6), "",
                                  {rt::TextStyle::caption, rt::Tone::accent, rt::Align::left, false});
  company.label->fit = true;
  page.add_controller<sirketItibari>().bind("yazi", company);
  a.cut_bottom(kKariyerAyak, 10);  // the foot holds the achievements and retirement buttons
  const auto [songs, albums] = a.split(0.5f, 10);
  rt::Object& sarkilar = title_list(page, "kariyerSarkilar", songs, metin::kSarkilarim(dil), metin::kBosListe(dil));
  rt::Object& albumler = title_list(page, "kariyerAlbumler", albums, metin::kAlbumlerim(dil), metin::kBosListe(dil));

  // Bound by hand: the hub has its own "isim" and "siralama" labels.
  k.bind("isim", isim);
  k.bind("siralama", siralama);
  k.bind("sarki", sarki);
  k.bind("album", album);
  k.bind("dinlenme", dinlenme);
  k.bind("eskiSarkilar", sarkilar);
  k.bind("eskialbumler", albumler);
}

constexpr float kSiraSatiri = 42, kSiraAraligi = 5, kKendiSatiri = 72;
// A top list's card: its title, five rows, the own row a little apart, and a margin.
constexpr float kListeKarti = 46 + 5 * kSiraSatiri + 4 * kSiraAraligi + kSiraAraligi + 6 + kKendiSatiri + 10;

// One top list: five places, then the player's own row below them.
void chart(rt::Object& page, const std::string& prefix, ui::Box r, std::string_view title,
           const std::array<std::string_view, 5>& names, const std::string& own_row, const std::string& own_rank,
           const std::string& own_name, std::string_view you) {
  ui::backdrop(page, prefix + "Kart", r, rt::PanelStyle::card);
  ui::Box in = r.inset(8, 8, 8, 0);
  ui::label(page, prefix + "Baslik", in.cut_top(30, 8).inset(4, 0), title,
            {rt::TextStyle::heading, rt::Tone::accent, rt::Align::left});
  ui::Stack rows(in, kSiraAraligi);
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    const ui::Box row = rows.next(kSiraSatiri);
    ui::backdrop(page, prefix + "Satir" + n, row, rt::PanelStyle::row);
    ui::Box line = row.inset(6, 0);
    ui::label(page, prefix + "Yer" + n, line.cut_left(40, 2), "#" + n,
              {rt::TextStyle::number, i == 0 ? rt::Tone::gold : rt::Tone::muted, rt::Align::left});
    // Places 1, 3 and 5 are the ones the rankings write ("tr1", "gl3", ...).
    // The player's name takes a place when the charts reach the top.
    ui::label(page, prefix + n, line, names[i], {rt::TextStyle::small, rt::Tone::normal, rt::Align::left, false, true});
  }
  // The own row: a rank and a name, kept apart from the list until the player is in it.
  rows.skip(6);
  const ui::Box own = rows.next(kKendiSatiri);
  rt::Object& row = ui::backdrop(page, own_row, own, rt::PanelStyle::accent);
  ui::Box in_own = own.inset(10, 2, 10, 4);
  ui::Box top = in_own.cut_top(36);
  ui::label(row, own_row + "Sen", top.cut_left(60).inset(0, 2), you,
            {rt::TextStyle::caption, rt::Tone::accent, rt::Align::left});
  ui::label(row, own_rank, top, "", {rt::TextStyle::number, rt::Tone::gold, rt::Align::right});
  ui::label(row, own_name, in_own.cut_top(30), "",
            {rt::TextStyle::small, rt::Tone::normal, rt::Align::left, false, true});
}

void build_rankings(HubContext& ctx, rt::Object& page, ui::Box a) {
  const int dil = ctx.dil;
  page.add_controller<siralamascript>();
  // The two lists side by side, the hint under them.
  const auto [tr, gl] = a.cut_top(std::min(a.h - 34, kListeKarti), 6).split(0.5f, 10);
  chart(page, "tr", tr, metin::kTurkiyeListesi(dil), siralama_isimleri::kUlusal, "trkarakter", "trsira", "trisim",
        metin::kSenSiradasin(dil));
  chart(page, "gl", gl, metin::kDunyaListesi(dil), siralama_isimleri::kDunya, "glkarakter", "globalsira", "globalisim",
        metin::kSenSiradasin(dil));
  ui::label(page, "siralamaIpucu", a.cut_top(24), metin::kSiralamaIpucu(dil),
            {rt::TextStyle::caption, rt::Tone::muted, rt::Align::center});
}

}  // namespace

void build_career_tab(HubContext& ctx) {
  const int dil = ctx.dil;
  ui::Box area = ui::Box(ctx.area).inset(12, 8, 12, 8);
  const std::vector<ui::Box> cells = area.cut_top(50, 12).columns(3, 8);

  // Three pages behind a switch at the top: the summary, the rankings, the history.
  struct Page {
    const char* name;
    const char* switch_name;
    TextPair caption;
    void (*build)(HubContext&, rt::Object&, ui::Box);
  };
  const Page list[] = {{"kariyerozet", "kariyerOzetSekme", metin::kKariyerOzeti, build_summary},
                       {"siralamalar", "siralamaSekme", metin::kSiralamalar, build_rankings},
                       {"gecmis", "gecmisSekme", metin::kGecmis,
                        [](HubContext& c, rt::Object& o, ui::Box b) { build_history_page(c, o, b); }}};
  std::vector<rt::Object*> pages;
  for (const Page& p : list) {
    rt::Object& o = ui::group(ctx.panel, p.name);
    if (!pages.empty()) o.hide();
    p.build(ctx, o, area);
    pages.push_back(&o);
  }
  std::vector<rt::Object*> switches;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    std::vector<rt::Action> actions{rt::Action::show(pages[i])};
    for (rt::Object* other : pages) {
      if (other != pages[i]) actions.push_back(rt::Action::hide(other));
    }
    switches.push_back(&ui::button(ctx.panel, list[i].switch_name, cells[i], list[i].caption(dil), std::move(actions),
                                   rt::ButtonStyle::tab));
  }
  // The open page's switch is marked, as the hub marks its open tab.
  auto& mark = ui::group(ctx.panel, "kariyerSekmeVurgusu").add_controller<sekmeVurgusu>();
  mark.bind_list("sekmeler", switches);
  mark.bind_list("paneller", pages);
  build_career_extras(ctx, *pages.front(), area, {area.x, area.bottom() - kKariyerAyak, area.w, kKariyerAyak});
}

}  // namespace ritmora
