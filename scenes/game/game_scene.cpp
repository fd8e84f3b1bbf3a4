#include "scenes/game/game_scene.h"

#include "game/core/gecmis.h"
#include "game/core/karakter.h"
#include "runtime/app/context.h"
#include "runtime/scene/scene.h"
#include "runtime/services/audio.h"
#include "scenes/hub/hub.h"
#include "scenes/start/start_controls.h"
#include "scenes/start/start_screens.h"

namespace ritmora {

// Draw order, bottom to top: the start screens, the hub above them (so it blocks their buttons
// once shown), then settings, confirmations and the language choice.
void build_game_scene(rt::Scene& scene, int dil) {
  rt::Object& root = scene.root();
  // Every press answers with a click through the game's audio, whatever the button does.
  if (rt::Context* app = scene.app()) {
    app->set_press_feedback([app](rt::Object&) { app->audio().play_once("click"); });
  }

  // The character controller runs whichever panel is on screen.
  rt::Object& gm = root.add("GameManager");
  auto& k = gm.add_controller<karakter>();
  gm.add_controller<sesDugmesi>();
  // The career's weekly record, kept whichever screen is open.
  gm.add_controller<gecmis::gecmisKaydi>();

  start::build_start_screens(root, dil, k);
  rt::Object& hub = hub::build_hub(scene, root, dil, k);
  // Creation opens the hub under its other name.
  k.bind("oyunmain", hub);

  // The online battle's break screen `freeAraKisim` and its sound `freeSes` are made by the
  // battle's own screen, inside it.

  start::build_dialogs(root, dil, k, hub);
}

}  // namespace ritmora
