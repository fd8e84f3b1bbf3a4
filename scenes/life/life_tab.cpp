// The life tab: what the player owns and the gambling hall's door, the relationship, and the
// management company. Three pages behind a switch.
#include <string>

#include "game/core/anahtarlar.h"
#include "game/core/mainScene.h"
#include "game/data/iliski_metinleri.h"
#include "game/data/magaza_tablosu.h"
#include "game/data/sirket_tablosu.h"
#include "game/social/hayat.h"
#include "runtime/app/context.h"
#include "scenes/games/games.h"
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

// Shows the energy left and lets the hall's door look closed once it is gone. Only the view.
class enerjiGostergesi : public rt::Controller {
 public:
  enerjiGostergesi(rt::Object& label, rt::Object& door, int dil)
      : Controller("enerjiGostergesi"), label_(label), door_(door), dil_(dil) {}
  void update() override {
    const int32_t e = app().store().get(anahtar::energy);
    if (shown_ && e == e_) return;
    shown_ = true;
    e_ = e;
    label_.label->text = std::string(mt::kEnerji(dil_)) + std::to_string(e) + " ⚡";
    door_.button->interactable = e > 0;
  }

 private:
  rt::Object& label_;
  rt::Object& door_;
  int dil_;
  bool shown_ = false;
  int32_t e_ = 0;
};

// The gambling hall: a screen over the hub with its title and a way out; the wheel fills the rest.
// It belongs to the life panel: any other tab (each hides the life panel) leaves it, coming back
// to the life tab finds the visit still open, and the tab bar, drawn after the middle panels,
// stays on top of it.
rt::Object& build_hall(HubContext& ctx) {
  ui::Box screen = ui::kEkran;
  rt::Object& hall = ui::panel(ctx.panel, "kumarsalon", screen, PanelStyle::screen);
  hall.hide();
  ui::Box in = screen.inset(16, 20, 16, 140);
  ui::Box head = in.cut_top(56, 10);
  ui::button(hall, "kumarsalonKapat", head.cut_right(56), "✕", {Action::hide(&hall)}, ButtonStyle::icon);
  ui::label(hall, "kumarsalonBaslik", head, mt::kKumarBaslik(ctx.dil), {TextStyle::title, Tone::gold, Align::left});
  build_prize_wheel(hall, in, ctx);
  return hall;
}

hayat& build_belongings(HubContext& ctx, rt::Object& page, ui::Box box) {
  const int dil = ctx.dil;
  auto& h = page.add_controller<hayat>();
  ui::Box in = box;
  ui::Box hall_card = in.cut_bottom(176, 12);

  ui::Box list_card = in;
  ui::backdrop(page, "varlikKart", list_card, PanelStyle::card);
  ui::Box lin = list_card.inset(14, 10);
  ui::Box head = lin.cut_top(40, 6);
  ui::button(page, "magazayaGit", head.cut_right(170), mt::kMagazayaGit(dil),
             {Action::call(&ctx.hub, "sekmekapa3"), Action::call(&ctx.hub, "menuleriKapat", std::string("ortadiger")),
              Action::show("oyunMain/magaza1")},
             ButtonStyle::secondary);
  ui::label(page, "varlikBaslik", head, mt::kVarliklarBaslik(dil), {TextStyle::heading, Tone::accent, Align::left});
  h.bind("varliklar", life::growing_list(page, "varliklar", lin, mt::kVarlikYok(dil)));

  rt::Object& hc = ui::backdrop(page, "kumarKart", hall_card, PanelStyle::accent);
  ui::Box hin = hall_card.inset(16, 10);
  ui::Box top = hin.cut_top(32, 4);
  rt::Object& energy = ui::label(hc, "enerji", top.cut_right(150), "", {TextStyle::heading, Tone::gold, Align::right});
  ui::label(hc, "kumarKartBaslik", top, mt::kKumarBaslik(dil), {TextStyle::heading, Tone::normal, Align::left});
  ui::label(hc, "kumarMetin", hin.cut_top(56, 8), mt::kKumarMetni(dil), {TextStyle::caption, Tone::muted, Align::left});
  rt::Object& door = ui::button(hc, "kumarGir", hin, mt::kKumarGir(dil), {Action::call(&h, "kumar")});
  hc.add_controller<enerjiGostergesi>(energy, door, dil);
  return h;
}

}  // namespace

void build_life_tab(HubContext& ctx) {
  const ui::Box area = ui::Box(ctx.area).inset(12, 8, 12, 10);
  hayat* h = nullptr;
  life::sayfali(
      ctx.panel, area, ctx.dil,
      {
          {"varlikSayfa", mt::kVarliklarSekme, [&](rt::Object& p, ui::Box b) { h = &build_belongings(ctx, p, b); }},
          {"iliskiSayfa", iliski_metinleri::kIliskiSekme,
           [&](rt::Object& p, ui::Box b) { life::build_relationship_page(ctx, p, b); }},
          {"sirketSayfa", sirket_tablosu::kSirketSekme,
           [&](rt::Object& p, ui::Box b) { life::build_company_page(ctx, p, b); }},
      });
  // Made last, so it lies over the pages and their switches.
  h->bind("kumarsalon", build_hall(ctx));
}

}  // namespace ritmora
