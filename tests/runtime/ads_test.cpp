// The simulated ad services on their own: when loads complete, who hears the events, what a
// scene load or a lost network does to an ad, and the banner strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/services/ads.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;
using Showing = rt::SimulatedAds::Showing;

// The cast is to a reference, so a different ad service would throw std::bad_cast and fail the
// test at once.
rt::SimulatedAds& sim(TestGame& g) { return dynamic_cast<rt::SimulatedAds&>(g.app.ads()); }

// Records the events of the shared video as one line each.
int listen(rt::RewardedVideo& v, std::vector<std::string>& heard, const std::string& who) {
  // The callbacks keep a reference to heard, which must outlive the listener, but their own copy
  // of who. The returned number is what remove_listener takes.
  rt::RewardedVideoListener l;
  l.loaded = [&heard, who] { heard.push_back(who + " loaded"); };
  l.failed_to_load = [&heard, who](const std::string& m) { heard.push_back(who + " failed " + m); };
  l.opened = [&heard, who] { heard.push_back(who + " opened"); };
  l.started = [&heard, who] { heard.push_back(who + " started"); };
  l.rewarded = [&heard, who](const std::string& t, double a) {
    // Cast to int so that an amount of 1 reads "1" and not "1.000000".
    heard.push_back(who + " rewarded " + t + " " + std::to_string(static_cast<int>(a)));
  };
  l.closed = [&heard, who] { heard.push_back(who + " closed"); };
  return v.add_listener(std::move(l));
}

TEST(SimulatedAds, EveryListenerHearsEveryEventOnTheFrameThread) {
  TestGame g([](rt::Scene&) {});
  rt::RewardedVideo& v = g.app.ads().first().rewarded_video();
  std::vector<std::string> heard;
  listen(v, heard, "a");
  const int b = listen(v, heard, "b");
  v.load({}, "unit");
  g.frames(59);  // a second at 60 frames a second is not over yet
  EXPECT_TRUE(heard.empty());
  // Makes 61 frames in all, one more than the 60 that add up to a second, so rounding in the frame
  // times can't decide the result.
  g.frames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a loaded", "b loaded"}));
  heard.clear();
  v.remove_listener(b);
  v.show();
  EXPECT_TRUE(heard.empty());  // nothing arrives outside a frame
  g.frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a opened", "a started"}));
  heard.clear();
  ASSERT_TRUE(sim(g).finish());
  g.frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a rewarded Reward 1", "a closed"}));
  // Showing uses the video up: another load is needed before the next show.
  EXPECT_FALSE(v.is_loaded());
}

TEST(SimulatedAds, ASceneLoadDuringAVideoEndsItWithoutReward) {
  TestGame g([](rt::Scene&) {});
  g.app.register_scene("other", [](rt::Scene&) {});
  rt::RewardedVideo& v = g.app.ads().first().rewarded_video();
  std::vector<std::string> heard;
  listen(v, heard, "a");
  v.load({}, "unit");
  g.frames(61);
  v.show();
  ASSERT_EQ(sim(g).showing(), Showing::rewarded);
  // Nothing has been delivered yet at this point, since no frame has run after show. That is why
  // opened and started still appear in the final list, followed by closed with no reward between
  // them.
  heard.clear();
  g.app.load_scene("other");
  g.frames(3);
  EXPECT_EQ(sim(g).showing(), Showing::none);
  EXPECT_EQ(heard, (std::vector<std::string>{"a opened", "a started", "a closed"}));
}

TEST(SimulatedAds, WithoutNetworkLoadsFailAndAPlacementIsAskedForAgain) {
  TestGame g([](rt::Scene&) {});
  g.device.set_network(false);
  rt::PlacementService& second = g.app.ads().second();
  std::vector<std::string> heard;
  rt::PlacementListener l;
  l.ready = [&](const std::string& p) { heard.push_back("ready " + p); };
  l.error = [&](const std::string& m) { heard.push_back("error " + m); };
  second.add_listener(std::move(l));
  // Initializing starts the first load by itself; with the network off it ends in one error after
  // the usual second.
  second.initialize("game", true);
  g.frames(61);
  EXPECT_EQ(heard, (std::vector<std::string>{"error No network connection"}));
  heard.clear();
  g.device.set_network(true);
  second.show("rewardedVideo");  // not ready: an error, and it is prepared again
  g.frames(1);
  EXPECT_EQ(sim(g).showing(), Showing::none);
  EXPECT_EQ(heard, (std::vector<std::string>{"error Placement rewardedVideo is not ready"}));
  // The failed show started a new load, which now succeeds because the network is back. No second
  // initialize is needed.
  g.frames(61);
  EXPECT_EQ(heard.back(), "ready rewardedVideo");
  // The showing state changes inside the call, without waiting for a frame; only the events are
  // held back.
  second.show("rewardedVideo");
  EXPECT_EQ(sim(g).showing(), Showing::placement);
}

TEST(SimulatedAds, ABannerShowsOnceLoadedAndGoesWhenDestroyed) {
  TestGame g([](rt::Scene&) {});
  auto banner = g.app.ads().first().create_banner("unit", rt::BannerPosition::top);
  int loaded = 0;
  banner->events.loaded = [&] { ++loaded; };
  banner->load({});
  // Loading alone puts nothing on screen. The banner appears by itself once the load completes,
  // with no separate show call.
  EXPECT_EQ(sim(g).banners_shown(), 0);
  g.frames(61);
  EXPECT_EQ(sim(g).banners_shown(), 1);
  EXPECT_EQ(loaded, 1);
  ASSERT_NE(g.app.find_path("adBanner"), nullptr);
  EXPECT_EQ(g.app.find_path("adBanner")->pixel_rect().y, 0);
  // Destroying the handle is what takes the banner away; its object is looked for after a frame,
  // when the removal has been carried out.
  banner.reset();
  g.frames(1);
  EXPECT_EQ(sim(g).banners_shown(), 0);
  EXPECT_EQ(g.app.find_path("adBanner"), nullptr);
}

}  // namespace
