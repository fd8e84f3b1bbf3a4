#include "game/platform/adRequester.h"

#include "game/data/reklam_tablolari.h"
#include "game/platform/adHub.h"
#include "game/platform/reklam.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"
#include "runtime/services/log.h"

namespace ritmora {

adRequester::adRequester() : Controller("adRequester") {
  expose("Interstitial", Interstitial);
  expose("RewardBasedVideo", RewardBasedVideo);
  expose("Banner", Banner);
}

void adRequester::start() {
  hub_ = object().get<adHub>();
  if (!hub_) {
    app().log().warning("adRequester without an adHub on " + object().name());
    return;
  }
  hub_->OdulVer.push_back([this](double amount) { OnODUL(amount); });
  start_routine(preload());
}

rt::Routine adRequester::preload() {
  co_await rt::seconds(tablo::kReklamOnYuklemeGecikmesi);
  // Each flag stands alone: with Interstitial and Banner set and RewardBasedVideo clear, two
  // requests go out.
  if (RewardBasedVideo) hub_->RequestRewardBasedVideo();
  if (Interstitial) hub_->RequestInterstitial();
  if (Banner) hub_->RequestBanner(BannerPostion);
}

void adRequester::OnODUL(double amount) {
  app().log().info("odulu aldik Miktar -> [ " + reklam::miktar_metni(amount) + " ]");
}

}  // namespace ritmora
