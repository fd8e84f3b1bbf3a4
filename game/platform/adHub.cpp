#include "game/platform/adHub.h"

#include "build_config.h"
#include "game/core/surec.h"
#include "game/data/reklam_tablolari.h"
#include "game/platform/reklam.h"
#include "runtime/app/context.h"
#include "runtime/services/log.h"

namespace ritmora {

adUnitIds build_ad_unit_ids() {
  return {config::ad_app_id, config::ad_banner_unit, config::ad_rewarded_unit, config::ad_interstitial_unit};
}

adHub::adHub() : Controller("adHub"), AndroidID(build_ad_unit_ids()) {
  field("djvideobuton", djvideobuton, true);
  field("pianovideobuton", pianovideobuton, true);
  field("savasvideobuton", savasvideobuton, true);
  op("RequestInterstitial", [this] { RequestInterstitial(); });
  op("RequestRewardBasedVideo", [this] { RequestRewardBasedVideo(); });
  op("ShowInterstitial", [this] { ShowInterstitial(); });
  op("ShowRewardBasedVideo", [this] { ShowRewardBasedVideo(); });
  op("DestroyBanner", [this] { DestroyBanner(); });
  op_int("RequestBanner", [this](int32_t p) {
    if (p >= 0 && p <= static_cast<int32_t>(rt::BannerPosition::center))
      RequestBanner(static_cast<rt::BannerPosition>(p));
  });
}

// Two of the callbacks capture this and must not outlive the hub.
adHub::~adHub() {
  if (rewardBasedVideo && listener_) rewardBasedVideo->remove_listener(listener_);
}

// Only prepares the service and the listener; it requests no ad itself.
void adHub::start() {
  // The simulated ads are drawn by the game itself, so there is nothing to pause them for.
  rt::AdService& service = app().ads().first();
  service.initialize(AndroidID.appId);
  rewardBasedVideo = &service.rewarded_video();
  rt::Log& log = app().log();
  rt::RewardedVideoListener l;
  l.loaded = [&log] { log.info("HandleRewardBasedVideoLoaded event received"); };
  l.failed_to_load = [&log](const std::string& m) {
    log.info("HandleRewardBasedVideoFailedToLoad event received with message: " + m);
  };
  l.opened = [&log] { log.info("HandleRewardBasedVideoOpened event received"); };
  l.started = [&log] { log.info("HandleRewardBasedVideoStarted event received"); };
  l.rewarded = [this](const std::string& type, double amount) { HandleRewardBasedVideoRewarded(type, amount); };
  l.closed = [this] {
    app().log().info("RewardBasedVideoClosed event received");
    RequestRewardBasedVideo();
  };
  l.left_application = [&log] { log.info("HandleRewardBasedVideoLeftApplication event received"); };
  listener_ = rewardBasedVideo->add_listener(std::move(l));
}

// Assigns the handlers outright, replacing whatever was set, so extra behaviour has to be added
// after this call. The callbacks run later, so each keeps its own copy of what.
void adHub::attach(rt::AdEvents& e, const std::string& what) {
  rt::Log& log = app().log();
  e.loaded = [&log, what] { log.info("Handle" + what + "Loaded event received"); };
  e.failed_to_load = [&log, what](const std::string& m) {
    log.info("Handle" + what + "FailedToLoad event received with message: " + m);
  };
  e.opened = [&log, what] { log.info("Handle" + what + "Opened event received"); };
  e.closed = [&log, what] { log.info("Handle" + what + "Closed event received"); };
  e.left_application = [&log, what] { log.info("Handle" + what + "LeftApplication event received"); };
}

void adHub::RequestBanner(rt::BannerPosition position) {
  // Removes the previous banner first, so the hub holds one at most.
  DestroyBanner();
  bannerView = app().ads().first().create_banner(AndroidID.bannerId, position);
  attach(bannerView->events, "Ad");
  bannerView->load(reklam::hub_istegi());
}

void adHub::RequestInterstitial() {
  if (interstitial) interstitial->destroy();
  // The old one is kept until the next request: this may run from inside its own closed event.
  retired_ = std::move(interstitial);
  interstitial = app().ads().first().create_interstitial(AndroidID.interstitialId);
  attach(interstitial->events, "Interstitial");
  // One is always being prepared: a closed interstitial asks for the next.
  auto logged = interstitial->events.closed;
  // The logging handler was copied beforehand because this assignment overwrites it.
  interstitial->events.closed = [this, logged] {
    logged();
    RequestInterstitial();
  };
  interstitial->load(reklam::hub_istegi());
}

void adHub::RequestRewardBasedVideo() {
  // Does nothing before start, when there is no video yet.
  if (rewardBasedVideo) rewardBasedVideo->load(reklam::hub_istegi(), AndroidID.rewardedId);
}

void adHub::ShowInterstitial() {
  if (interstitial && interstitial->is_loaded()) {
    interstitial->show();
  } else {
    app().log().info("Interstitial is not ready yet");
  }
}

void adHub::ShowRewardBasedVideo() {
  if (rewardBasedVideo && rewardBasedVideo->is_loaded()) {
    rewardBasedVideo->show();
  } else {
    // Nothing plays on this press: it asks for a video, and a later press can show it once loaded.
    RequestRewardBasedVideo();
    app().log().info("Reward based video ad is not ready yet");
  }
}

void adHub::DestroyBanner() {
  if (bannerView) bannerView->destroy();
  bannerView.reset();
}

void adHub::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
  app().log().info("RewardBasedVideoRewarded event received for " + reklam::miktar_metni(amount) + " " + type);
  // A copy: a listener may change the list.
  auto listeners = OdulVer;
  for (auto& f : listeners) f(amount);
  // The kind stays chosen: the next video without a new choice grants it again.
  Surec& sv = surec(app());
  const std::string& kind = sv.rewardNe;
  for (const tablo::RewardNeOdulu& row : tablo::kRewardNeOdulleri) {
    if (row.rewardNe != kind) continue;
    switch (row.odul) {
      case tablo::ReklamOdulu::carp:
        // The week's pay grows once, and only while it waits to be collected.
        if (row.deger == "haftaparasi") {
          if (!sv.haftaToplanabilir || sv.haftaCarpildi) break;
          sv.haftaCarpildi = true;
        }
        reklam::carp(app(), row.deger, row.miktar);
        break;
      case tablo::ReklamOdulu::para: reklam::para_ekle(app(), row.miktar); break;
      case tablo::ReklamOdulu::devam:
      case tablo::ReklamOdulu::yok: break;
    }
    reklam::goster(*this, row.gizle, false);
  }
  RequestRewardBasedVideo();
}

}  // namespace ritmora
