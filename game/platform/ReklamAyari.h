// The settings switch for the full-screen ads between weeks: "gecisReklami", 1 (on) by default,
// the icon at "AdsButton/Button". Turning it off leaves the rewarded videos, which only ever
// play when the player asks.
#pragma once

#include "game/platform/SoundManager.h"

namespace ritmora {

class ReklamAyari : public SesAnahtari {
 public:
  ReklamAyari();
  void SwitchAds() { Switch(); }

 protected:
  void uygula(float) override {}
};

}  // namespace ritmora
