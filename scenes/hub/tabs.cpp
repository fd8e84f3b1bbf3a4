#include "scenes/hub/tabs.h"

#include "game/core/mainScene.h"
#include "scenes/concert/concert.h"
#include "scenes/games/games.h"
#include "scenes/life/life.h"
#include "scenes/studio/studio.h"

namespace ritmora {

// For example, "konser" yields menuleriKapat("orta") and the show; "studio1" yields sekmekapa1,
// menuleriKapat("ortadiger") and the show.
std::vector<rt::Action> HubTab::open_actions(mainScene& ms, rt::Object& panel) const {
  std::vector<rt::Action> actions;
  // No default: a new TabOpening value without a case here would still count as in_trio and close
  // only "ortadiger".
  switch (opening) {
    case TabOpening::closesAll: actions.push_back(rt::Action::call(&ms, "menuleriKapat", std::string("orta"))); break;
    case TabOpening::trio1: actions.push_back(rt::Action::call(&ms, "sekmekapa1")); break;
    case TabOpening::trio2: actions.push_back(rt::Action::call(&ms, "sekmekapa2")); break;
    case TabOpening::trio3: actions.push_back(rt::Action::call(&ms, "sekmekapa3")); break;
  }
  // The trio's own operations leave the other middle panels alone.
  if (in_trio()) actions.push_back(rt::Action::call(&ms, "menuleriKapat", std::string("ortadiger")));
  // Must come last, since closing "orta" hides this panel too.
  actions.push_back(rt::Action::show(&panel));
  return actions;
}

// One line per tab. The studio, life and shop panels keep the names the hub's rules use.
const std::vector<HubTab>& hub_tabs() {
  // Built once on the first call, so the returned reference stays valid; entries without a fourth
  // value get closesAll.
  static const std::vector<HubTab> tabs = {
      {"studio1", {"Stüdyo", "Studio"}, build_studio_tab, TabOpening::trio1},
      {"konser", {"Konser", "Concert"}, build_concert_tab},
      {"hayran", {"Hayranlar", "Fans"}, build_fans_tab},
      {"hayat1", {"Yaşam", "Life"}, build_life_tab, TabOpening::trio2},
      {"magaza1", {"Mağaza", "Shop"}, build_shop_tab, TabOpening::trio3},
      {"kariyersekme", {"Kariyer", "Career"}, build_career_tab},
      {"oyunlar", {"Oyunlar", "Games"}, build_games_tab},
      {"dahasekme", {"Daha Fazla", "More"}, build_more_tab},
  };
  return tabs;
}

}  // namespace ritmora
