#include "scenes/hub/reklamlar.h"

#include "game/core/surec.h"
#include "game/data/reklam_metinleri.h"
#include "game/core/mainScene.h"
#include "game/platform/Rewardadtest.h"
#include "game/platform/UnikDontDestroy.h"
#include "game/platform/adButton.h"
#include "game/platform/adHub.h"
#include "game/platform/adRequester.h"
#include "game/platform/inter.h"
#include "game/platform/videoAds.h"
#include "game/platform/videoDugmesi.h"
#include "runtime/app/app.h"
#include "scenes/hub/reklam_yerleri.h"

namespace ritmora::hub {

namespace m = metin;

namespace {

// A video button of the first service: its caption when a video can play, and its look.
videoDugmesi& video_button(rt::Object& b, TextPair ready, int dil) {
  b.button->caption = std::string(ready(dil));
  return b.add_controller<videoDugmesi>();
}

// The DJ set's and the piano's videos: after a lost game a video brings the continue button
// (kinds "dj1" and "piano1", granted by the mini-game component); over the result a video
// triples the winnings (kinds "dj2" and "piano2", granted by the hub). Each start of a game
// offers both again.
void wire_mini_game(mainScene& ms, rt::Object& ads, videoAds* second, const PerformansVideolari& g, const char* prefix,
                    int32_t continue_kind, int32_t triple_kind, int dil) {
  rt::Object* screen = g.ekran;
  rt::Object* video = g.devam_video;
  rt::Object* cont = g.devam;
  rt::Object* triple = g.uc_kat_video;
  rt::Object* start = g.basla;
  rt::Object* result = g.sonuc;
  if (!screen || !video || !cont || !triple || !start || !result || !video->button || !triple->button) return;
  auto& mini = *ads.get<Rewardadtest>();
  const std::string p = prefix;
  mini.bind(p, *screen);
  mini.bind(p + "GO", *video);
  mini.bind(p + "Basla", *cont);

  video->button->actions = {rt::Action::call(&ms, "rewardbutontip", continue_kind), rt::Action::call(&mini, "ShowRewardVideo")};
  video->button->interactable = true;
  video_button(*video, metin::kDevamVideoHazir, dil);

  triple->button->actions = {rt::Action::call(&ms, "rewardbutontip", triple_kind)};
  triple->button->interactable = true;
  triple->add_controller<adButton>();
  video_button(*triple, metin::kUcKatVideoHazir, dil);

  start->button->actions.push_back(rt::Action::show(video));
  start->button->actions.push_back(rt::Action::show(triple));

  ads.get<adHub>()->bind(p + "videobuton", *triple);
  // The second service's list names the same panels.
  if (second) {
    second->bind(p + "1", *screen);
    second->bind(p + "GO", *video);
    second->bind(p + "Basla", *cont);
    second->bind(p + "gameover2", *result);
    second->bind(p + "videobuton", *triple);
  }
}

void build_game_videos(mainScene& ms, rt::Object& ads, videoAds* second, const ReklamYerleri& yerler, int dil) {
  ads.add_controller<Rewardadtest>();
  wire_mini_game(ms, ads, second, yerler.dj, "dj", 3, 4, dil);
  wire_mini_game(ms, ads, second, yerler.piano, "piano", 1, 2, dil);

  // The battle's prize, tripled once per battle (kind "free"), while it is not yet collected.
  rt::Object* video = yerler.savas.video;
  rt::Object* collect = yerler.savas.topla;
  if (video && video->button && collect) {
    video->button->interactable = true;
    video->add_controller<adButton>();
    auto& look = video_button(*video, metin::kUcKatVideoHazir, dil);
    look.kosul = [collect] { return collect->shown(); };
    ads.get<adHub>()->bind("savasvideobuton", *video);
    for (rt::Object* b : yerler.savas.sonraki) {
      if (b && b->button) b->button->actions.push_back(rt::Action::show(video));
    }
  }
}

}  // namespace

void build_ads(rt::Object& root, mainScene& ms, const ReklamYerleri& yerler, int dil) {
  // The first service's hub and what it preloads. No banner: a strip would cover the tab bar.
  rt::Object& ads = root.add("reklamlar");
  ads.add_controller<adHub>();
  auto& requester = ads.add_controller<adRequester>();
  requester.RewardBasedVideo = true;
  requester.Interstitial = true;
  requester.Banner = false;

  root.add("UnikDontDestroy").add_controller<UnikDontDestroy>();

  // The week card's video: kind "hafta", then the hub's video; it waits for a week's pay.
  if (rt::Object* video = yerler.hafta_video; video && video->button) {
    video->button->caption = std::string(m::kDortKatVideoHazir(dil));
    video->add_controller<adButton>();
    auto& look = video->add_controller<videoDugmesi>();
    look.kosul = [&look] { return surec(look.app()).haftaToplanabilir; };
  }

  // The bonus: each press arms 2500 for the next video of the second service watched to its end.
  videoAds* second = nullptr;
  if (rt::Object* bonus = yerler.odul_al; bonus && bonus->button) {
    bonus->button->caption = std::string(m::kVideoParaHazir(dil));
    second = &bonus->add_controller<videoAds>();
  }

  build_game_videos(ms, ads, second, yerler, dil);

  // Between weeks: an interstitial on even weeks, once per scene load, unless turned off.
  if (rt::Object* next = yerler.hafta_gec; next && next->button) {
    auto& between = next->add_controller<inter>();
    next->button->actions.push_back(rt::Action::call(&between, "showInterstitialAd"));
  }
}

}  // namespace ritmora::hub
