// The side games' screens: the beat pad and the horse race (each a full screen over the hub,
// opened from the games tab), and what they share: the screen's frame with its title and close
// button, and the horses' walk.
#pragma once

#include <string>

#include "runtime/scene/controller.h"
#include "scenes/hub/tabs.h"
#include "scenes/ui/layout.h"

namespace ritmora {

rt::Object& build_beat_pad(HubContext& ctx);
rt::Object& build_horse_race(HubContext& ctx);

// A hidden full-screen panel over the hub with a title bar and a close button; `content` is
// what is left below the bar.
struct GameScreen {
  rt::Object& panel;
  ui::Box bar;
  ui::Box content;
};
GameScreen game_screen(HubContext& ctx, const std::string& name, TextPair title);

// Steps a horse's picture through its walk while its animator's "walk" is on, and shows it
// standing otherwise.
class yuruyus : public rt::Controller {
 public:
  static constexpr float kAdimlarSaniyede = 8;
  explicit yuruyus(int at) : Controller("yuruyus"), at_(at) {}
  void update() override;

 private:
  int at_;
  float t_ = 0;
};

}  // namespace ritmora
