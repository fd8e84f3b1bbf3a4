// The fans tab's two reading pages: the rap agenda and the facts, each with a button for
// another; the agenda also opens the gossip page.
#include "game/data/haber_metinleri.h"
#include "game/social/bilgiler.h"
#include "game/social/gundem.h"
#include "scenes/life/life.h"
#include "scenes/ui/kit.h"

namespace ritmora::life {

namespace {

namespace hb = haber_metinleri;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

// A card with a title and the text, and the buttons under it. Returns the text label.
rt::Object& reading_card(rt::Object& page, const std::string& prefix, ui::Box& box, TextPair title, TextPair note,
                         int dil) {
  ui::Box card = box.cut_top(box.h - 140, 12);
  ui::backdrop(page, prefix + "Kart", card, PanelStyle::card);
  ui::Box in = card.inset(22, 16);
  ui::label(page, prefix + "Baslik", in.cut_top(40, 10), title(dil), {TextStyle::title, Tone::accent});
  ui::label(page, prefix + "Not", in.cut_bottom(24), note(dil), {TextStyle::caption, Tone::muted});
  return ui::label(page, "yazi", in, "", {TextStyle::heading, Tone::normal});
}

}  // namespace

void build_news_page(HubContext& ctx, rt::Object& page, ui::Box box) {
  auto& g = page.add_controller<gundem>();
  ui::Box in = box;
  g.bind("yazi", reading_card(page, "gundem", in, hb::kGundemBaslik, hb::kTurkceNotu, ctx.dil));
  ui::button(page, "gundemRandom", in.cut_top(60, 10), hb::kBaskaHaber(ctx.dil), {Action::call(&g, "random")});
  ui::button(page, "magazinAc", in.cut_top(56), hb::kMagazinAc(ctx.dil), {Action::show("oyunMain/magazin")},
             ButtonStyle::secondary);
}

void build_facts_page(HubContext& ctx, rt::Object& page, ui::Box box) {
  auto& b = page.add_controller<bilgiler>();
  ui::Box in = box;
  b.bind("yazi", reading_card(page, "bilgi", in, hb::kBilgiBaslik, hb::kBilgiNotu, ctx.dil));
  ui::button(page, "bilgiRandom", in.cut_top(60), hb::kBaskaBilgi(ctx.dil), {Action::call(&b, "random")});
}

}  // namespace ritmora::life
