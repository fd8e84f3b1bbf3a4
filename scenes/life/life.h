// The social screens of the hub: the fans tab, the life tab (possessions, the gambling hall,
// relationship, company) and the shop tab; and the pieces they share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/metin.h"
#include "runtime/store/pref_store.h"
#include "scenes/hub/money_gate.h"
#include "scenes/hub/tabs.h"
#include "scenes/ui/layout.h"

namespace ritmora {

void build_fans_tab(HubContext& ctx);
void build_life_tab(HubContext& ctx);
void build_shop_tab(HubContext& ctx);

namespace life {

// One page behind a switch: its object's name, the switch's caption, and what fills it.
struct Sayfa {
  std::string name;
  TextPair caption;
  std::function<void(rt::Object& page, ui::Box box)> build;
};

// A row of switches across the top of `area` and the pages below it, the first one open; the
// open page's switch is marked. Returns the page objects.
std::vector<rt::Object*> sayfali(rt::Object& parent, ui::Box area, int dil, const std::vector<Sayfa>& pages);

// The pages of the life tab.
void build_relationship_page(HubContext& ctx, rt::Object& page, ui::Box box);
void build_company_page(HubContext& ctx, rt::Object& page, ui::Box box);
// The fans tab's reading pages: the agenda and the facts.
void build_news_page(HubContext& ctx, rt::Object& page, ui::Box box);
void build_facts_page(HubContext& ctx, rt::Object& page, ui::Box box);

// A label that holds one line per entry, grown with its lines inside a scroll view so the last
// line can be scrolled to; `hint` is shown while it is empty. Returns the label.
rt::Object& growing_list(rt::Object& parent, const std::string& name, ui::Box view_box, std::string_view empty_hint);

// Locks the buy buttons the player cannot pay for yet (their price is on them), and those whose
// extra condition fails; a press on one short of money says on `kart` what it needs. The
// operations check again. Runs while `host` is on screen.
using ritmora::Kapi;
void price_gate(rt::Object& host, std::vector<Kapi> doors, eksikKarti* kart);

}  // namespace life
}  // namespace ritmora
