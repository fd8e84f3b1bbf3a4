// Preloads the hub's ads a second after the scene starts, per its flags, and logs the amount of
// every reward the hub announces.
#pragma once

#include "runtime/app/routine.h"
#include "runtime/scene/controller.h"
#include "runtime/services/ads.h"

namespace ritmora {

class adHub;

class adRequester : public rt::Controller {
 public:
  adRequester();
  void start() override;
  void OnODUL(double amount);

  bool Interstitial = false;
  bool RewardBasedVideo = false;
  bool Banner = false;
  rt::BannerPosition BannerPostion = rt::BannerPosition::bottom;

 private:
  rt::Routine preload();
  adHub* hub_ = nullptr;
};

}  // namespace ritmora
