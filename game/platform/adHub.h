// The first ad service's hub, one per scene: it sets the service up, loads and shows banners,
// interstitials and the shared rewarded video, and grants a watched video by the reward kind
// that a button chose before ("rewardNe").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/controller.h"
#include "runtime/services/ads.h"

namespace ritmora {

struct adUnitIds {
  std::string appId;
  std::string bannerId;
  std::string rewardedId;
  std::string interstitialId;
};

// The ids of this build.
adUnitIds build_ad_unit_ids();

class adHub : public rt::Controller {
 public:
  adHub();
  ~adHub() override;

  void start() override;

  void RequestBanner(rt::BannerPosition position);
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowInterstitial();
  void ShowRewardBasedVideo();
  void DestroyBanner();

  // Raised with the amount whenever a video rewards.
  std::vector<std::function<void(double)>> OdulVer;

  adUnitIds AndroidID;
  std::unique_ptr<rt::BannerAd> bannerView;
  std::unique_ptr<rt::InterstitialAd> interstitial;
  rt::RewardedVideo* rewardBasedVideo = nullptr;
  // The tripling buttons of the DJ and piano results, when the scene has them.
  rt::Object* djvideobuton = nullptr;
  rt::Object* pianovideobuton = nullptr;
  // The battle result's tripling button: one tripling per battle, like the mini-games'.
  rt::Object* savasvideobuton = nullptr;

 private:
  void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
  void attach(rt::AdEvents& events, const std::string& what);
  std::unique_ptr<rt::InterstitialAd> retired_;
  int listener_ = 0;
};

}  // namespace ritmora
