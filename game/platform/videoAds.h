// The second ad service's rewarded video on a button: pressable once the placement is ready; a
// video watched to its end grants by the first panel of the list that is shown (the DJ and
// piano tripling and continue panels), else pays the armed 2500.
#pragma once

#include <string>

#include "game/platform/reklam.h"
#include "runtime/scene/controller.h"
#include "runtime/services/ads.h"

namespace ritmora {

class videoAds : public rt::Controller {
 public:
  videoAds();
  ~videoAds() override;
  void start() override;
  void update() override;
  void ShowRewardedVideo();

  std::string gameId;
  std::string placementId;
  bool testMode = true;
  rt::Object* button = nullptr;
  rt::Object* dj1 = nullptr;
  rt::Object* piano1 = nullptr;
  rt::Object* djGO = nullptr;
  rt::Object* pianoGO = nullptr;
  rt::Object* djBasla = nullptr;
  rt::Object* pianoBasla = nullptr;
  rt::Object* djgameover2 = nullptr;
  rt::Object* pianogameover2 = nullptr;
  rt::Object* djvideobuton = nullptr;
  rt::Object* pianovideobuton = nullptr;

 private:
  void finished(const std::string& placement, rt::PlacementResult result);
  reklam::VideoDugmesi look_;
  int listener_ = 0;
  bool watching_ = false;
};

}  // namespace ritmora
