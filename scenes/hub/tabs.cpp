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
      {"kariyersekme", {"Kariyer", "Career"}, build_career_tab},
      {"oyunlar", {"Oyunlar", "Games"}, nullptr},
      {"dahasekme", {"Daha Fazla", "More"}, build_more_tab},
  };
  return tabs;
}

}  // namespace ritmora
