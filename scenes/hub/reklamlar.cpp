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

namespace ritmora::hub {

namespace m = metin;

namespace {

rt::Object* find(rt::Object& hub, const char* name) { return hub.find_descendant(name); }

// A video button of the first service: its caption when a video can play, and its look.
videoDugmesi& video_button(rt::Object& b, TextPair ready, int dil) {
  b.button->caption = std::string(ready(dil));
  return b.add_controller<videoDugmesi>();
}

// The DJ set's and the piano's videos: after a lost game a video brings the continue button
// (kinds "dj1" and "piano1", granted by the mini-game component); over the result a video
// triples the winnings (kinds "dj2" and "piano2", granted by the hub). Each start of a game
// offers both again.
struct MiniGame {
  const char* screen;
  const char* over;      // the game-over panel
  const char* video;     // the continue video on it
  const char* cont;      // the continue button the video brings
  const char* result;    // the result panel
  const char* triple;    // the tripling video on it
  const char* start;     // the start button of a game
  int32_t continue_kind, triple_kind;
};

void wire_mini_game(rt::Object& hub, rt::Object& ads, const MiniGame& g, const char* prefix, int dil) {
  rt::Object* screen = find(hub, g.screen);
  rt::Object* video = find(hub, g.video);
  rt::Object* cont = find(hub, g.cont);
  rt::Object* triple = find(hub, g.triple);
  rt::Object* start = find(hub, g.start);
  rt::Object* result = find(hub, g.result);
  if (!screen || !video || !cont || !triple || !start || !result || !video->button || !triple->button) return;
  mainScene* ms = hub.get<mainScene>();
  auto& mini = *ads.get<Rewardadtest>();
  const std::string p = prefix;
  mini.bind(p, *screen);
  mini.bind(p + "GO", *video);
  mini.bind(p + "Basla", *cont);

  video->button->actions = {rt::Action::call(ms, "rewardbutontip", g.continue_kind), rt::Action::call(&mini, "ShowRewardVideo")};
  video->button->interactable = true;
  video_button(*video, metin::kDevamVideoHazir, dil);

  triple->button->actions = {rt::Action::call(ms, "rewardbutontip", g.triple_kind)};
  triple->button->interactable = true;
  triple->add_controller<adButton>();
  video_button(*triple, metin::kUcKatVideoHazir, dil);

  start->button->actions.push_back(rt::Action::show(video));
  start->button->actions.push_back(rt::Action::show(triple));

  ads.get<adHub>()->bind(p + "videobuton", *triple);
  // The second service's list names the same panels.
  if (videoAds* second = hub.find_descendant("odulAlButon") ? hub.find_descendant("odulAlButon")->get<videoAds>() : nullptr) {
    second->bind(p + "1", *screen);
    second->bind(p + "GO", *video);
    second->bind(p + "Basla", *cont);
    second->bind(p + "gameover2", *result);
    second->bind(p + "videobuton", *triple);
  }
}

void build_game_videos(rt::Object& hub, rt::Object& ads, int dil) {
  ads.add_controller<Rewardadtest>();
  wire_mini_game(hub, ads, {"djEkrani", "djOyunBitti", "djDevamVideo", "djDevam", "djKazanc", "djUcKatVideo", "djBasla", 3, 4},
                 "dj", dil);
  wire_mini_game(hub, ads,
                 {"pianoEkrani", "pianoOyunBitti", "pianoDevamVideo", "arabtn", "pianoKazanc", "pianoUcKatVideo", "pianoBasla", 1, 2},
                 "piano", dil);

  // The battle's prize, tripled once per battle (kind "free"), while it is not yet collected.
  rt::Object* video = find(hub, "odulVideo");
  rt::Object* collect = find(hub, "odulTopla");
  if (video && video->button && collect) {
    video->button->interactable = true;
    video->add_controller<adButton>();
    auto& look = video_button(*video, metin::kUcKatVideoHazir, dil);
    look.kosul = [collect] { return collect->shown(); };
    ads.get<adHub>()->bind("savasvideobuton", *video);
    for (const char* onward : {"yeniSavas", "lobiyeDon"}) {
      if (rt::Object* b = find(hub, onward); b && b->button) b->button->actions.push_back(rt::Action::show(video));
    }
  }
}

}  // namespace

void build_ads(rt::Object& root, rt::Object& hub, int dil) {
  // The first service's hub and what it preloads. No banner: a strip would cover the tab bar.
  rt::Object& ads = root.add("reklamlar");
  ads.add_controller<adHub>();
  auto& requester = ads.add_controller<adRequester>();
  requester.RewardBasedVideo = true;
  requester.Interstitial = true;
  requester.Banner = false;

  root.add("UnikDontDestroy").add_controller<UnikDontDestroy>();

  // The week card's video: kind "hafta", then the hub's video; it waits for a week's pay.
  if (rt::Object* video = hub.find_path("anaSayfa/haftaKarti/haftaVideo"); video && video->button) {
    video->button->caption = std::string(m::kDortKatVideoHazir(dil));
    video->add_controller<adButton>();
    auto& look = video->add_controller<videoDugmesi>();
    look.kosul = [&look] { return surec(look.app()).haftaToplanabilir; };
  }

  // The bonus: each press arms 2500 for the next video of the second service watched to its end.
  if (rt::Object* bonus = hub.find_path("anaSayfa/odulAlButon"); bonus && bonus->button) {
    bonus->button->caption = std::string(m::kVideoParaHazir(dil));
    bonus->add_controller<videoAds>();
  }

  build_game_videos(hub, ads, dil);

  // Between weeks: an interstitial on even weeks, once per scene load, unless turned off.
  if (rt::Object* next = hub.find_path("anaSayfa/haftaGec"); next && next->button) {
    auto& between = next->add_controller<inter>();
    next->button->actions.push_back(rt::Action::call(&between, "showInterstitialAd"));
  }
}

}  // namespace ritmora::hub
