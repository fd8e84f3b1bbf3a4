#include "game/platform/adButton.h"

#include "game/platform/adHub.h"
#include "game/platform/reklam.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"
#include "runtime/services/log.h"

namespace ritmora {

adButton::adButton() : Controller("adButton") {
  op("bas", [this] { bas(); });
}

void adButton::start() {
  if (object().button) object().button->actions.push_back(reklam::bagli_eylem(this, "bas", [this] { bas(); }));
}

void adButton::bas() {
  if (adHub* hub = app().first<adHub>()) {
    hub->ShowRewardBasedVideo();
  } else {
    app().log().warning("adButton: no adHub in the scene");
  }
}

}  // namespace ritmora
