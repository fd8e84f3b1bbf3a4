#include "game/platform/Rewardadtest.h"

#include "build_config.h"
#include "game/platform/reklam.h"
#include "runtime/app/context.h"
#include "runtime/scene/object.h"
#include "runtime/services/log.h"

namespace ritmora {

Rewardadtest::Rewardadtest() : Controller("Rewardadtest"), rewardedUnitId(config::ad_rewarded_unit) {
  field("dj", dj, true);
  field("piano", piano, true);
  field("djGO", djGO, true);
  field("pianoGO", pianoGO, true);
  field("djBasla", djBasla, true);
  field("pianoBasla", pianoBasla, true);
  op("ShowRewardVideo", [this] { ShowRewardVideo(); });
}

// The callbacks capture this, so they must be gone before the object is. A listener_ of 0 means
// that start never registered one.
Rewardadtest::~Rewardadtest() {
  if (video_ && listener_) video_->remove_listener(listener_);
}

// Uses video_ unchecked, so it may run only after start has set it.
void Rewardadtest::load() { video_->load(rt::AdRequest{}, rewardedUnitId); }

void Rewardadtest::start() {
  video_ = &app().ads().first().rewarded_video();
  rt::RewardedVideoListener l;
  l.loaded = [this] { app().log().info("Based Video Loaded: "); };
  l.failed_to_load = [this](const std::string&) { app().log().info("Based Video Failed To Load"); };
  l.rewarded = [this](const std::string& type, double amount) { rewarded(type, amount); };
  l.closed = [this] { load(); };
  listener_ = video_->add_listener(std::move(l));
  // Loads after registering, so that the outcome of this first load reaches the listener.
  load();
}

void Rewardadtest::ShowRewardVideo() {
  if (video_ && video_->is_loaded()) {
    video_->show();
  } else {
    app().log().info("Reward based video is not loaded yet");
  }
}

void Rewardadtest::rewarded(const std::string& type, double amount) {
  app().log().info("You have been rewarded with " + reklam::miktar_metni(amount) + " " + type);
  // Only after a lost game: with the game-over panel up (visible). A tripling video watched over
  // the result panel must not bring the continue control back.
  auto devam = [](rt::Object* game, rt::Object* over, rt::Object* basla) {
    if (!game || !game->shown() || !over || !over->visible()) return;
    over->hide();
    if (basla) basla->show();
  };
  // Both games are tried; a game that is not shown, or whose panel is not visible, is left alone.
  devam(dj, djGO, djBasla);
  devam(piano, pianoGO, pianoBasla);
}

}  // namespace ritmora
