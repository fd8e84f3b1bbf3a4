// The hub's tabs, in one list (tabs.cpp): each opens its own middle panel, tagged "orta", that
// its builder fills. A screen slots into the hub by adding its entry and its own files; a tab
// without a builder shows a "coming soon" page.
#pragma once

#include <string>
#include <vector>

#include "game/data/metin.h"
#include "runtime/scene/components.h"
#include "runtime/scene/scene.h"

namespace ritmora {

class mainScene;
class karakter;
struct ReklamYerleri;

struct HubContext {
  rt::Scene& scene;
  int dil;             // the language the scene is built for: 1 Turkish, 2 English
  rt::Object& panel;   // the tab's middle panel, tagged "orta", already placed and styled
  rt::PixelRect area;  // the part of the panel free for content (below its title bar)
  mainScene& hub;      // bind list fields explicitly: hub.bind_list("insaat", {...})
  karakter& karakterCtl;
  // Path of the full-wipe confirmation whose confirm button calls mainScene.silbunu:
  // a wipe button shows it with rt::Action::show(ctx.silbunuOnay) (the settings page's own wipe
  // asks in its own dialog).
  const char* silbunuOnay;
  // Wraps a paying button's actions so the hub's money pop-up shows what the press earned.
  std::vector<rt::Action> paid(std::vector<rt::Action> actions) const;
  // Where a screen records the objects the ads are wired onto (ad_slots.h); null where
  // a screen is built without the hub's ads.
  ReklamYerleri* reklam = nullptr;
};

using TabBuilder = void (*)(HubContext&);

// How a tab's button clears the middle area before it shows its own panel.
enum class TabOpening : unsigned char {
  closesAll,  // hides every middle panel ("orta")
  trio1,      // the studio: the rules' own sekmekapa1 closes the life and shop panels
  trio2,      // life: sekmekapa2
  trio3,      // the shop: sekmekapa3
};

struct HubTab {
  std::string id;    // the name of the middle panel ("studio1", "konser", ...)
  TextPair caption;  // on the tab button and the panel's title
  TabBuilder build;  // null: a "coming soon" page
  TabOpening opening = TabOpening::closesAll;
  // The tags the panel carries besides "orta"; the trio's panels lack "ortadiger".
  bool in_trio() const { return opening != TabOpening::closesAll; }
  // What the tab's button does: close what its opening says, then show `panel`.
  std::vector<rt::Action> open_actions(mainScene& ms, rt::Object& panel) const;
};

// The tabs in the order of the tab bar.
const std::vector<HubTab>& hub_tabs();

// Tab builders of the screens that have their own files.
void build_career_tab(HubContext& ctx);
void build_more_tab(HubContext& ctx);
// The career tab's third page: the career's history as charts.
void build_history_page(HubContext& ctx, rt::Object& page, rt::PixelRect area);

}  // namespace ritmora
