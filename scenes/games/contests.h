// The two contests of the games tab, the online rap battle and the trivia ladder, and the frame
// their screens share.
#pragma once

#include <string>

#include "game/data/metin.h"
#include "runtime/scene/controller.h"
#include "scenes/hub/tabs.h"
#include "scenes/ui/layout.h"

namespace ritmora {

// Each returns its screen: a child of the hub over the games tab's box, hidden.
rt::Object& build_battle_screen(HubContext& ctx);
rt::Object& build_trivia_screen(HubContext& ctx);

// Closes a contest's screen as soon as the games tab under it closes, so that whichever tab the
// player opens next is not hidden behind it.
class sekmeyleKapan : public rt::Controller {
 public:
  explicit sekmeyleKapan(rt::Object& tab) : Controller("sekmeyleKapan"), tab_(&tab) {}
  void update() override {
    if (!tab_->shown()) object().hide();
  }

 private:
  rt::Object* tab_;
};

// A contest's screen: a panel over the games tab with the title on the left and a close button
// on the right, as the tabs have. Returns the screen and, in `content`, the box under the title.
rt::Object& contest_screen(HubContext& ctx, const std::string& name, TextPair title, ui::Box& content);

}  // namespace ritmora
