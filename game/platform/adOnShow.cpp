#include "game/platform/adOnShow.h"

#include "game/platform/adHub.h"
#include "runtime/app/context.h"

namespace ritmora {

adOnShow::adOnShow() : Controller("adOnShow") {
  expose("delaySecond", delaySecond);
  expose("ShowType", ShowType);
}

void adOnShow::on_shown() { start_routine(after_delay()); }

rt::Routine adOnShow::after_delay() {
  co_await rt::seconds(delaySecond);
  adHub* hub = app().first<adHub>();
  if (!hub) co_return;
  if (ShowType == 0) {
    hub->ShowInterstitial();
  } else if (ShowType == 1) {
    hub->ShowRewardBasedVideo();
  }
}

}  // namespace ritmora
