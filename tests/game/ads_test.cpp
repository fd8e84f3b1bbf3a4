// The ads as the game uses them: what a watched video grants, what an early close leaves, the
// interstitial between weeks and the keeper, on the real scenes with the simulated services.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/platform/Rewardadtest.h"
#include "game/platform/adHub.h"
#include "game/platform/videoAds.h"
#include "runtime/services/ads.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::kHaftaGec;
using game_testing::kTopla;
using game_testing::start_career;
using Showing = rt::SimulatedAds::Showing;

constexpr const char* kVideo = "oyunMain/anaSayfa/haftaKarti/haftaVideo";
constexpr const char* kBonus = "oyunMain/anaSayfa/odulAlButon";

rt::SimulatedAds& ads(Game& g) { return dynamic_cast<rt::SimulatedAds&>(g.app().ads()); }

// Stand-ins for the winnings of the mini-games and the battle where the scene has none.
struct Kazanclar {
  int32_t piano = 0, dj = 0, odul = 0;
  void expose(rt::ValueTable& t) {
    t.emplace_back("piano.kazanc", &piano);
    t.emplace_back("dj.kazanc", &dj);
    t.emplace_back("odul", &odul);
  }
};

int32_t& run_value(Game& g, const std::string& name) {
  if (!g.app().process_value(name)) g.app().process<Kazanclar>();
  const rt::ValueRef* v = g.app().process_value(name);
  return *std::get<int32_t*>(*v);
}

// A career on the hub with its preloads done (asked a second after the start, loaded a second
// later); the ads between weeks stay as the game starts.
void career(Game& g) {
  start_career(g);
  g.store().set_int("söhret", 1000);
  g.store().set_int("sponsorgeliri", 250);
  g.wait(2.1f);
  ASSERT_EQ(g.store().get_int("haftalikgelir"), 808);
}

// Shows the hub's video, lets it end as `how` says, and lets its events arrive.
void watch(Game& g, bool to_the_end = true) {
  g.app().first<ritmora::adHub>()->ShowRewardBasedVideo();
  ASSERT_EQ(ads(g).showing(), Showing::rewarded);
  if (to_the_end) {
    ads(g).finish();
  } else {
    ads(g).skip();
  }
  g.frames(1);
  g.wait(1.1f);  // the hub loads the next one
}

TEST(Ads, FirstServiceGrantsByTheKindChosenBefore) {
  struct Case {
    const char* kind;
    const char* value;  // run value multiplied, or "" for the money
    int32_t before, after;
  };
  for (const Case& c :
       {Case{"piano2", "piano.kazanc", 120, 360}, Case{"dj2", "dj.kazanc", 700, 2100},
        Case{"free", "odul", 5000, 15000}, Case{"hafta", "haftaparasi", 808, 3232}, Case{"borc", "", 1000, 3500},
        Case{"dj1", "", 1000, 1000}, Case{"piano1", "", 1000, 1000}, Case{"", "", 1000, 1000}}) {
    SCOPED_TRACE(c.kind);
    Game g;
    career(g);
    g.store().set_int("pasifgelir", 0);
    g.surec().rewardNe = c.kind;
    // The week's pay grows only while it waits to be collected.
    g.surec().haftaToplanabilir = true;
    int32_t* v = nullptr;
    if (*c.value) {
      v = &run_value(g, c.value);
      *v = c.before;
    } else {
      g.store().set_int("para", c.before);
    }
    watch(g);
    EXPECT_EQ(v ? *v : g.store().get_int("para"), c.after);
  }
}

TEST(Ads, TheWeeksVideoQuadruplesOneWeeksPayOnce) {
  Game g;
  career(g);
  g.store().set_int("gecisReklami", 0);
  g.press(kHaftaGec);
  g.wait(2.1f);
  ASSERT_TRUE(g.pressable(kVideo));
  g.press(kVideo);
  EXPECT_EQ(g.surec().rewardNe, "hafta");
  ads(g).finish();
  g.frames(1);
  EXPECT_EQ(g.surec().haftaparasi, 3232);
  EXPECT_TRUE(g.log.contains("RewardBasedVideoRewarded event received for 1 Reward"));
  EXPECT_TRUE(g.log.contains("odulu aldik Miktar -> [ 1 ]"));
  // The kind stays chosen, but the next video finds this pay grown already: nothing more.
  g.wait(1.1f);
  EXPECT_FALSE(g.pressable(kVideo));
  EXPECT_EQ(g.at(kVideo).button->caption, "4 katına çıktı ✓");
  g.app().first<ritmora::adHub>()->ShowRewardBasedVideo();
  ads(g).finish();
  g.frames(1);
  EXPECT_EQ(g.surec().haftaparasi, 3232);
  const int32_t before = g.store().get_int("para");
  g.press(kTopla);
  EXPECT_EQ(g.store().get_int("para") - before, 3232);
  // Collected: nothing left to quadruple, so the video waits for the next week; a collected
  // pay grows no more either.
  g.wait(1.1f);
  EXPECT_FALSE(g.pressable(kVideo));
  g.app().first<ritmora::adHub>()->ShowRewardBasedVideo();
  ads(g).finish();
  g.frames(1);
  EXPECT_EQ(g.surec().haftaparasi, 3232);
  // The next week's pay waits: the video can quadruple it.
  g.press(kHaftaGec);
  g.wait(2.1f);
  EXPECT_EQ(g.at(kVideo).button->caption, "▶ 4 Kat · Video");
  EXPECT_TRUE(g.pressable(kVideo));
}

TEST(Ads, BorcPaysEachWatchedVideo) {
  Game g;
  career(g);
  g.store().set_int("pasifgelir", 0);
  g.store().set_int("para", 100);
  g.surec().rewardNe = "borc";
  watch(g);
  watch(g);
  EXPECT_EQ(g.store().get_int("para"), 5100);
}

TEST(Ads, AVideoEndedEarlyGrantsNothingAndTheButtonSaysSo) {
  Game g;
  career(g);
  g.store().set_int("gecisReklami", 0);
  g.press(kHaftaGec);
  g.wait(2.1f);
  const std::string ready = g.at(kVideo).button->caption;
  g.press(kVideo);
  g.wait(2.0f);  // part of the video
  ads(g).skip();
  g.frames(1);
  EXPECT_EQ(g.surec().haftaparasi, 808);
  EXPECT_EQ(g.at(kVideo).button->caption, "Yarıda kaldı · ödül yok");
  g.wait(3.1f);
  EXPECT_EQ(g.at(kVideo).button->caption, ready);
  EXPECT_TRUE(g.pressable(kVideo));
}

TEST(Ads, AVideoPlayedToItsEndRewardsWithoutATap) {
  Game g;
  career(g);
  g.store().set_int("pasifgelir", 0);
  g.store().set_int("para", 0);
  g.surec().rewardNe = "borc";
  g.app().first<ritmora::adHub>()->ShowRewardBasedVideo();
  g.wait(5.1f);
  EXPECT_EQ(g.store().get_int("para"), 2500);
  // Closing after the end takes nothing away and grants nothing more.
  g.press("adOverlay/adCard/adClose");
  g.frames(2);
  EXPECT_EQ(ads(g).showing(), Showing::none);
  EXPECT_EQ(g.store().get_int("para"), 2500);
}

// The second service's panels, bound to stand-in objects shown as a test says.
struct Panels {
  explicit Panels(Game& g) : va(*g.app().first<ritmora::videoAds>()) {
    for (const char* n : {"dj1", "piano1", "djGO", "pianoGO", "djBasla", "pianoBasla", "djgameover2", "pianogameover2",
                          "djvideobuton", "pianovideobuton"}) {
      rt::Object& o = g.app().scene().root().add(std::string("test_") + n);
      o.hide();
      va.bind(n, o);
    }
  }
  rt::Object& at(const char* n) { return *va.field_object(n); }
  ritmora::videoAds& va;
};

TEST(Ads, SecondServiceGrantsByTheFirstShownPanel) {
  Game g;
  career(g);
  Panels p(g);
  int32_t& dj = run_value(g, "dj.kazanc");
  dj = 400;
  p.at("djgameover2").show();
  p.at("dj1").show();
  p.at("djGO").show();
  p.at("djvideobuton").show();
  g.surec().odulPara = true;
  ASSERT_TRUE(g.pressable(kBonus));
  p.va.ShowRewardedVideo();
  ads(g).finish();
  g.frames(1);
  // Only the tripling: the continue row and the armed money wait.
  EXPECT_EQ(dj, 1200);
  EXPECT_FALSE(p.at("djvideobuton").shown());
  EXPECT_TRUE(p.at("djGO").shown());
  EXPECT_FALSE(p.at("djBasla").shown());
  EXPECT_TRUE(g.surec().odulPara);

  // With the result panel gone, the continue row comes first.
  p.at("djgameover2").hide();
  g.wait(1.1f);
  p.va.ShowRewardedVideo();
  ads(g).finish();
  g.frames(1);
  EXPECT_FALSE(p.at("djGO").shown());
  EXPECT_TRUE(p.at("djBasla").shown());
  EXPECT_EQ(dj, 1200);
}

TEST(Ads, SkippedBonusVideoKeepsTheMoneyArmed) {
  Game g;
  career(g);
  g.store().set_int("pasifgelir", 0);
  g.store().set_int("para", 0);
  g.press(kBonus);
  EXPECT_TRUE(g.surec().odulPara);
  EXPECT_EQ(ads(g).showing(), Showing::placement);
  ads(g).skip();
  g.frames(1);
  EXPECT_EQ(g.store().get_int("para"), 0);
  EXPECT_TRUE(g.surec().odulPara);
  EXPECT_EQ(g.at(kBonus).button->caption, "Yarıda kaldı · ödül yok");
  // The second press, once the placement is ready again: paid, disarmed, and the button is gone.
  g.wait(3.2f);
  ASSERT_TRUE(g.pressable(kBonus));
  g.press(kBonus);
  ads(g).finish();
  g.frames(1);
  EXPECT_EQ(g.store().get_int("para"), 2500);
  EXPECT_FALSE(g.surec().odulPara);
  EXPECT_FALSE(g.at(kBonus).shown());
}

TEST(Ads, InterstitialOnEvenWeeksOncePerSceneLoad) {
  Game g;
  career(g);
  // What is on screen right after the advance into `week`; the week panel is let close after.
  auto advance_to = [&](int32_t week) {
    g.store().set_int("hafta", week - 1);
    g.press(kHaftaGec);
    g.frames(1);
    const Showing shown = ads(g).showing();
    if (shown != Showing::none) ads(g).skip();
    g.wait(2.1f);
    return shown;
  };
  EXPECT_EQ(advance_to(7), Showing::none);
  EXPECT_EQ(advance_to(8), Showing::interstitial);
  EXPECT_EQ(advance_to(10), Showing::none);

  // A new scene load brings a new one.
  g.store().set_int("dil", 2);
  g.app().load_scene("engAndroid");
  g.frames(2);
  g.press(game_testing::kDevam);
  g.wait(2.1f);
  EXPECT_EQ(advance_to(12), Showing::interstitial);
}

TEST(Ads, ThePlayerCanTurnTheAdsBetweenWeeksOff) {
  Game g;
  career(g);
  g.store().set_int("gecisReklami", 0);
  g.store().set_int("hafta", 7);
  g.press(kHaftaGec);
  g.frames(1);
  EXPECT_EQ(ads(g).showing(), Showing::none);
}

TEST(Ads, WithoutNetworkTheVideoButtonOffersToTryAgain) {
  Game g;
  g.device.set_network(false);
  career(g);
  g.press(kHaftaGec);
  g.wait(2.1f);
  EXPECT_EQ(g.at(kVideo).button->caption, "Video yok · tekrar dene");
  EXPECT_EQ(g.at(kBonus).button->caption, "Video yok · tekrar dene");
  EXPECT_TRUE(g.log.contains("HandleRewardBasedVideoFailedToLoad event received with message: No network connection"));
  g.device.set_network(true);
  g.press(kVideo);
  EXPECT_TRUE(g.log.contains("Reward based video ad is not ready yet"));
  EXPECT_EQ(ads(g).showing(), Showing::none);
  EXPECT_FALSE(g.pressable(kVideo));  // loading again
  g.wait(1.1f);
  EXPECT_TRUE(g.pressable(kVideo));
  g.press(kVideo);
  EXPECT_EQ(ads(g).showing(), Showing::rewarded);
}

TEST(Ads, OneKeeperSurvivesALanguageSwitch) {
  Game g;
  g.frames(2);
  auto keepers = g.app().controllers_of("UnikDontDestroy");
  ASSERT_EQ(keepers.size(), 1u);
  rt::Object* first = &keepers[0]->object();
  for (auto [scene, dil] : {std::pair{"engAndroid", 2}, std::pair{"trAndroid", 1}}) {
    g.store().set_int("dil", dil);
    g.app().load_scene(scene);
    g.frames(2);
    keepers = g.app().controllers_of("UnikDontDestroy");
    ASSERT_EQ(keepers.size(), 1u) << scene;
    EXPECT_EQ(&keepers[0]->object(), first) << scene;
  }
}

TEST(Ads, MiniGameVideoContinuesOnlyAfterALostGame) {
  Game g;
  career(g);
  auto& root = g.app().scene().root();
  auto& rw = root.add("test_minigame").add_controller<ritmora::Rewardadtest>();
  std::vector<rt::Object*> o;
  for (const char* n : {"dj", "djGO", "djBasla"}) {
    rt::Object& x = root.add(std::string("test_") + n);
    rw.bind(n, x);
    o.push_back(&x);
  }
  g.app().scene().resolve_subtree(rw.object());
  g.wait(1.1f);
  o[2]->hide();
  // Over the result panel (no game-over panel up): a tripling video brings no continue.
  o[1]->hide();
  rw.ShowRewardVideo();
  ads(g).finish();
  g.frames(1);
  EXPECT_FALSE(o[2]->shown());
  // After a lost game: the continue control replaces the game-over panel.
  o[1]->show();
  g.wait(1.1f);
  rw.ShowRewardVideo();
  ads(g).finish();
  g.frames(1);
  EXPECT_FALSE(o[1]->shown());
  EXPECT_TRUE(o[2]->shown());
  EXPECT_TRUE(g.log.contains("You have been rewarded with 1 Reward"));
}

}  // namespace
