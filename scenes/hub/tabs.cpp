#include "scenes/hub/tabs.h"

namespace ritmora {

// One line per tab. The studio, life and shop panels keep the names the hub's rules use.
const std::vector<HubTab>& hub_tabs() {
  static const std::vector<HubTab> tabs = {
      {"studio1", {"Stüdyo", "Studio"}, nullptr},
      {"konser", {"Konser", "Concert"}, nullptr},
      {"hayran", {"Hayranlar", "Fans"}, nullptr},
      {"hayat1", {"Yaşam", "Life"}, nullptr},
      {"magaza1", {"Mağaza", "Shop"}, nullptr},
      // The career tab ("kariyersekme", build_career_tab) goes here, between the shop and the games.
      {"oyunlar", {"Oyunlar", "Games"}, nullptr},
      // The more tab ("dahasekme", build_more_tab) goes last.
  };
  return tabs;
}

}  // namespace ritmora
