// The look of a button that plays the first ad service's shared video: it waits while the video
// loads, asks again when loading failed, and says so when a video it started ended early.
// The button's own caption is the one shown when a video can play.
#pragma once

#include <functional>

#include "game/platform/reklam.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class videoDugmesi : public rt::Controller {
 public:
  videoDugmesi();
  ~videoDugmesi() override;
  void start() override;
  void update() override;

  // When set, the button is pressable only while it holds.
  std::function<bool()> kosul;
  // When set and it returns a text, the reward is had: the button says so and waits.
  std::function<std::string_view()> bitti;
  // For the driver: 0 loading, 1 ready, 2 no video.
  int32_t durum = 0;

 private:
  void basildi();
  reklam::VideoDugmesi look_;
  rt::RewardedVideo* video_ = nullptr;
  int listener_ = 0;
  bool pressed_ = false, watching_ = false, rewarded_ = false;
};

}  // namespace ritmora
