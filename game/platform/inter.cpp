#include "game/platform/inter.h"

#include "build_config.h"
#include "game/core/anahtarlar.h"
#include "runtime/app/context.h"

namespace ritmora {

inter::inter() : Controller("inter"), interstitialUnitId(config::ad_interstitial_unit) {
  op("showInterstitialAd", [this] { showInterstitialAd(); });
  op("showInterstitialAd1", [this] { showInterstitialAd1(); });
}

void inter::start() {
  interstitial = app().ads().first().create_interstitial(interstitialUnitId);
  interstitial->load(rt::AdRequest{});
}

void inter::showInterstitialAd() {
  // The player may turn the ads between weeks off in the settings.
  const rt::PrefStore& st = app().store();
  // A missing key counts as ads on; a stored 0 is what turns them off.
  if (st.has(anahtar::gecisReklami) && st.get(anahtar::gecisReklami) == 0) return;
  // Week 4 can show the ad, week 5 cannot.
  if (interstitial && interstitial->is_loaded() && app().store().get(anahtar::hafta) % 2 == 0) interstitial->show();
}

void inter::showInterstitialAd1() {
  if (interstitial && interstitial->is_loaded()) interstitial->show();
}

}  // namespace ritmora
