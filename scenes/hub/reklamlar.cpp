#include "scenes/hub/reklamlar.h"

#include "game/core/surec.h"
#include "game/data/reklam_metinleri.h"
#include "game/platform/UnikDontDestroy.h"
#include "game/platform/adButton.h"
#include "game/platform/adHub.h"
#include "game/platform/adRequester.h"
#include "game/platform/inter.h"
#include "game/platform/videoAds.h"
#include "game/platform/videoDugmesi.h"
#include "runtime/app/app.h"

namespace ritmora::hub {

namespace m = metin;

void build_ads(rt::Object& root, rt::Object& hub, int dil) {
  // The first service's hub and what it preloads. No banner: a strip would cover the tab bar.
  rt::Object& ads = root.add("reklamlar");
  ads.add_controller<adHub>();
  auto& requester = ads.add_controller<adRequester>();
  requester.RewardBasedVideo = true;
  requester.Interstitial = true;
  requester.Banner = false;

  root.add("UnikDontDestroy").add_controller<UnikDontDestroy>();

  // The week card's video: kind "hafta", then the hub's video; it waits for a week's pay.
  if (rt::Object* video = hub.find_path("anaSayfa/haftaKarti/haftaVideo"); video && video->button) {
    video->button->caption = std::string(m::kDortKatVideoHazir(dil));
    video->add_controller<adButton>();
    auto& look = video->add_controller<videoDugmesi>();
    look.kosul = [&look] { return surec(look.app()).haftaToplanabilir; };
  }

  // The bonus: each press arms 2500 for the next video of the second service watched to its end.
  if (rt::Object* bonus = hub.find_path("anaSayfa/odulAlButon"); bonus && bonus->button) {
    bonus->button->caption = std::string(m::kVideoParaHazir(dil));
    bonus->add_controller<videoAds>();
  }

  // Between weeks: an interstitial on even weeks, once per scene load, unless turned off.
  if (rt::Object* next = hub.find_path("anaSayfa/haftaGec"); next && next->button) {
    auto& between = next->add_controller<inter>();
    next->button->actions.push_back(rt::Action::call(&between, "showInterstitialAd"));
  }
}

}  // namespace ritmora::hub
