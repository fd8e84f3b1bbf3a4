// The shop tab: the 22 possessions in four groups behind a switch, each card with its gains, its
// price on the buy button and, once bought, the owned marker over the button.
#include <string>
#include <vector>

#include "game/data/magaza_tablosu.h"
#include "game/data/tutar.h"
#include "game/social/magaza.h"
#include "scenes/life/life.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {

namespace mt = magaza_tablosu;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

// A gain of zero leaves its part out. The two-space gap goes in only after a happiness part, so a
// possession with fame alone starts at its plus sign, and one with neither gets an empty text.
std::string gains(const mt::Esya& e, int dil) {
  std::string s;
  if (e.mutluluk != 0) s.append("+").append(tutar(e.mutluluk, dil)).append(mt::kMutlulukKisa(dil));
  if (e.sohret != 0) {
    if (!s.empty()) s.append("  ");
    s.append("+").append(tutar(e.sohret, dil)).append(mt::kSohretKisa(dil));
  }
  return s;
}

// A page of the shop is a grid of two cards by three, every card on screen without scrolling.
constexpr int kSutun = 2, kSatir = 3;
constexpr bool fits_a_page(mt::Grup g) { return mt::grup_boyu(g) <= static_cast<std::size_t>(kSutun * kSatir); }
static_assert(fits_a_page(mt::Grup::araclar) && fits_a_page(mt::Grup::mulkler) && fits_a_page(mt::Grup::evcil) &&
                  fits_a_page(mt::Grup::esyalar),
              "a group of the shop has more possessions than its page has cards");

void build_group(HubContext& ctx, magaza& shop, rt::Object& page, ui::Box box, mt::Grup group,
                 std::vector<life::Kapi>& doors) {
  const int dil = ctx.dil;
  ui::Box in = box;
  ui::label(page, page.name() + "Ipucu", in.cut_bottom(36, 6), mt::kMagazaIpucu(dil), {TextStyle::caption, Tone::muted});
  const std::vector<ui::Box> cells = in.grid(kSutun, kSatir, 10, 8);
  std::size_t cell = 0;
  for (std::size_t i = 0; i < mt::kEsyalar.size(); ++i) {
    const mt::Esya& e = mt::kEsyalar[i];
    if (e.grup != group) continue;
    const std::string id(e.sahip.name);
    ui::Box r = cells[cell++];
    rt::Object& card = ui::backdrop(page, "esya_" + id, r, PanelStyle::row);
    ui::Box b = r.inset(10, 6);
    ui::Box buy = b.cut_bottom(46, 4);
    ui::label(card, "esyaAdi_" + id, b.cut_top(28), e.yazi(dil), {TextStyle::heading, Tone::normal, Align::left, false});
    ui::label(card, "esyaEtki_" + id, b, gains(e, dil), {TextStyle::caption, Tone::good, Align::left});
    rt::Object& button = ui::button(card, id, buy, std::string(mt::kSatinAl(dil)) + tutar(e.fiyat, dil),
                                    ctx.paid({Action::call(&shop, id)}));
    doors.push_back({&button, e.fiyat});
    rt::Object& owned = ui::panel(card, std::string(e.isaret), buy, PanelStyle::accent);
    owned.hide();
    ui::label(owned, std::string(e.isaret) + "Yazi", buy, mt::kSenin(dil), {TextStyle::heading, Tone::gold});
    shop.bind(e.isaret, owned);
  }
}

}  // namespace

void build_shop_tab(HubContext& ctx) {
  auto& shop = ctx.panel.add_controller<magaza>();
  const ui::Box area = ui::Box(ctx.area).inset(12, 8, 12, 10);
  std::vector<life::Sayfa> pages;
  std::vector<life::Kapi> doors;
  const char* names[4] = {"aracSayfa", "mulkSayfa", "evcilSayfa", "esyaSayfa"};
  for (int g = 0; g < 4; ++g) {
    const auto group = static_cast<mt::Grup>(g);
    pages.push_back(
        {names[g], mt::kGrupAdlari[static_cast<std::size_t>(g)],
         [&ctx, &shop, &doors, group](rt::Object& p, ui::Box b) { build_group(ctx, shop, p, b, group, doors); }});
  }
  life::sayfali(ctx.panel, area, ctx.dil, pages);
  // Over the shop's pages: what an item short of money needs.
  life::price_gate(ctx.panel, std::move(doors),
                   &ui::eksik_karti(ctx.panel, "eksikPara", area.centred(460, 280), {}, ctx.dil));
}

}  // namespace ritmora
