// One interstitial per scene load: loaded at the start, shown between weeks on even weeks (or
// at once by the second operation), never loaded again.
#pragma once

#include <memory>
#include <string>

#include "runtime/scene/controller.h"
#include "runtime/services/ads.h"

namespace ritmora {

class inter : public rt::Controller {
 public:
  inter();
  void start() override;
  void showInterstitialAd();
  void showInterstitialAd1();

  std::string interstitialUnitId;
  std::unique_ptr<rt::InterstitialAd> interstitial;
};

}  // namespace ritmora
