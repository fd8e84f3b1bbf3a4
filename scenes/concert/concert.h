// The concert tab's middle panel and the two paid performances it opens, each a full-screen
// panel of its own over the hub.
#pragma once

#include <vector>

#include "runtime/scene/controller.h"
#include "scenes/hub/tabs.h"

namespace ritmora {

void build_concert_tab(HubContext& ctx);
// Each builds its screen as a hidden child of the hub and returns it; `acilis` are the actions
// that open it from the concert panel.
rt::Object& build_dj_screen(HubContext& ctx, std::vector<rt::Action>& acilis);
rt::Object& build_piano_screen(HubContext& ctx, std::vector<rt::Action>& acilis);

// The hub's tab bar and wallet lie above the middle panels and the screens made with them; a
// performance's screen hides them while it is open (false) and brings them back when it closes.
std::vector<rt::Action> hub_ustu(bool shown);

// The DJ board's looks: a lit pad warms up as its burn timer runs, and the slot of a pad that
// burnt out stays charred until the next set.
class padTahtasi : public rt::Controller {
 public:
  padTahtasi();
  void update() override;

  std::vector<rt::Object*> padler;   // b1 .. b9
  std::vector<rt::Object*> isiklar;  // the picture on each pad
  std::vector<rt::Object*> yerler;   // the slot under each pad
};

}  // namespace ritmora
