// The mini-games' video on the first ad service: after a lost DJ set or piano game, a watched
// video replaces the game-over panel by the continue control.
#pragma once

#include <string>

#include "runtime/scene/controller.h"
#include "runtime/services/ads.h"

namespace ritmora {

class Rewardadtest : public rt::Controller {
 public:
  Rewardadtest();
  ~Rewardadtest() override;
  void start() override;
  void ShowRewardVideo();

  std::string rewardedUnitId;
  rt::Object* dj = nullptr;
  rt::Object* piano = nullptr;
  rt::Object* djGO = nullptr;
  rt::Object* pianoGO = nullptr;
  rt::Object* djBasla = nullptr;
  rt::Object* pianoBasla = nullptr;

 private:
  void rewarded(const std::string& type, double amount);
  void load();
  rt::RewardedVideo* video_ = nullptr;
  int listener_ = 0;
};

}  // namespace ritmora
