#include "scenes/hub/ads.h"

#include "game/core/mainScene.h"
#include "game/core/surec.h"
#include "game/data/reklam_metinleri.h"
#include "game/platform/Rewardadtest.h"
#include "game/platform/UnikDontDestroy.h"
#include "game/platform/adButton.h"
#include "game/platform/adHub.h"
#include "game/platform/adRequester.h"
#include "game/platform/inter.h"
#include "game/platform/videoAds.h"
#include "game/platform/videoDugmesi.h"
#include "runtime/app/context.h"
#include "scenes/hub/ad_slots.h"

#include <stdexcept>
#include <string>

namespace ritmora::hub {

namespace m = metin;

namespace {

// An object the ads are wired onto, as its screen recorded it. A screen that stops recording
// one is a fault of the build, not of a player's game: it fails the scene's build loudly
// instead of leaving a button without its video.
rt::Object& recorded(rt::Object* o, const char* what) {
  if (!o) throw std::logic_error(std::string("ads: no screen recorded ") + what);
  return *o;
}

rt::Object& recorded_button(rt::Object* o, const char* what) {
  rt::Object& b = recorded(o, what);
  if (!b.button) throw std::logic_error(std::string("ads: ") + what + " is not a button");
  return b;
}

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
  rt::Object* screen = &recorded(g.ekran, "a performance's screen");
  rt::Object* video = &recorded_button(g.devam_video, "a performance's continue video");
  rt::Object* cont = &recorded(g.devam, "a performance's continue button");
  rt::Object* triple = &recorded_button(g.uc_kat_video, "a performance's tripling video");
  rt::Object* start = &recorded_button(g.basla, "a performance's start button");
  rt::Object* result = &recorded(g.sonuc, "a performance's result panel");
  auto& mini = *ads.get<Rewardadtest>();
  const std::string p = prefix;
  mini.bind(p, *screen);
  mini.bind(p + "GO", *video);
  mini.bind(p + "Basla", *cont);

  video->button->actions = {rt::Action::call(&ms, "rewardbutontip", continue_kind),
                            rt::Action::call(&mini, "ShowRewardVideo")};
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
  rt::Object* video = &recorded_button(yerler.savas.video, "the battle's video");
  rt::Object* collect = &recorded(yerler.savas.topla, "the battle's collect button");
  video->button->interactable = true;
  video->add_controller<adButton>();
  auto& look = video_button(*video, metin::kUcKatVideoHazir, dil);
  look.kosul = [collect] { return collect->shown(); };
  ads.get<adHub>()->bind("savasvideobuton", *video);
  for (rt::Object* b : yerler.savas.sonraki) {
    recorded_button(b, "a way on from the battle").button->actions.push_back(rt::Action::show(video));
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
  {
    rt::Object& video = recorded_button(yerler.hafta_video, "the week card's video");
    video.button->caption = std::string(m::kDortKatVideoHazir(dil));
    video.add_controller<adButton>();
    auto& look = video.add_controller<videoDugmesi>();
    look.kosul = [&look] { return surec(look.app()).haftaToplanabilir; };
    look.bitti = [&look, dil]() -> std::string_view {
      return surec(look.app()).haftaCarpildi ? m::kDortKatOldu(dil) : std::string_view();
    };
  }

  // The bonus: each press arms 2500 for the next video of the second service watched to its end.
  rt::Object& bonus = recorded_button(yerler.odul_al, "the bonus button");
  bonus.button->caption = std::string(m::kVideoParaHazir(dil));
  videoAds* second = &bonus.add_controller<videoAds>();

  build_game_videos(ms, ads, second, yerler, dil);

  // Between weeks: an interstitial on even weeks, once per scene load, unless turned off.
  rt::Object& next = recorded_button(yerler.hafta_gec, "the next-week button");
  auto& between = next.add_controller<inter>();
  next.button->actions.push_back(rt::Action::call(&between, "showInterstitialAd"));
}

}  // namespace ritmora::hub
