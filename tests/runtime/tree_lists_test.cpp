// The App keeps the lists of controllers and sound sources it draws from the tree while the
// tree's shape stands still: whatever changes the shape must be seen on the next frame.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

class Starts : public rt::Controller {
 public:
  explicit Starts(int* n) : Controller("starts"), n_(n) {}
  void start() override { ++*n_; }

 private:
  int* n_;
};

TEST(TreeLists, ControllersAddedBetweenFramesStartOnTheNext) {
  int started = 0;
  TestGame g([&](rt::Scene& s) { s.root().add("a").add_controller<Starts>(&started); });
  g.frames(3);
  EXPECT_EQ(started, 1);
  // A controller on an object that exists already, and one on a new object.
  g.at("a").add_controller<Starts>(&started);
  g.frames(1);
  EXPECT_EQ(started, 2);
  g.at("a").add("b").add_controller<Starts>(&started);
  g.frames(1);
  EXPECT_EQ(started, 3);
  // A removed one is gone from the list before it is deleted.
  g.app.remove(g.at("a"));
  g.frames(2);
  EXPECT_EQ(g.app.controllers_of("starts").size(), 0u);
}

TEST(TreeLists, SourcesFollowShowingHidingAddingAndRemoving) {
  TestGame g([](rt::Scene& s) {
    s.root().add("muzik").add_audio("loop_a", true);
    s.root().add("kapali").add_audio("loop_b", true);
    s.root().child("kapali")->hide();
  });
  g.frames(1);
  EXPECT_TRUE(g.audio.source_playing("loop_a"));
  EXPECT_FALSE(g.audio.source_playing("loop_b"));
  // Showing and hiding change no shape: the kept list still sees them.
  g.at("kapali").show();
  g.at("muzik").hide();
  g.frames(1);
  EXPECT_TRUE(g.audio.source_playing("loop_b"));
  EXPECT_FALSE(g.audio.source_playing("loop_a"));
  // A source added to an object that was there before, and a removed one.
  g.at("muzik").show();
  g.at("muzik").add("alt").add_audio("loop_c", true);
  g.frames(1);
  EXPECT_TRUE(g.audio.source_playing("loop_c"));
  g.app.remove(g.at("kapali"));
  g.frames(2);
  EXPECT_FALSE(g.audio.source_playing("loop_b"));
  EXPECT_TRUE(g.audio.source_playing("loop_a"));
}

// A game with a controller, a sound source and a template holding a controller, for two games
// side by side.
void two_games_scene(rt::Scene& s, int* started) {
  rt::Object& a = s.root().add("a");
  a.add_controller<Starts>(started);
  a.add("ses").add_audio("loop_a", true);
  s.root().add_template("kalip", [started](rt::Object& o) { o.add_controller<Starts>(started); });
}

TEST(TreeLists, AChangeInOneGamesTreeLeavesTheOtherGamesListsAsTheyWere) {
  struct Case {
    const char* what;
    std::function<void(TestGame&, int*)> change;
  };
  const Case cases[] = {
      {"an object added", [](TestGame& g, int*) { g.at("a").add("yeni"); }},
      {"a controller added", [](TestGame& g, int* started) { g.at("a").add_controller<Starts>(started); }},
      {"a sound source added", [](TestGame& g, int*) { g.at("a").add("alt").add_audio("loop_b", true); }},
      {"an object removed and deleted", [](TestGame& g, int*) { g.app.remove(g.at("a/ses")); }},
      {"a template copied under a parent",
       [](TestGame& g, int*) { g.app.instantiate(*g.app.scene().root().child("kalip"), {}, &g.at("a")); }},
      {"a template's own contents", [](TestGame& g, int*) { g.app.scene().root().child("kalip")->add("ic"); }},
      {"an object moved to the top to outlive its scene",
       [](TestGame& g, int*) { g.app.keep_across_loads(g.at("a/ses")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int started_a = 0, started_b = 0;
    TestGame a([&](rt::Scene& s) { two_games_scene(s, &started_a); });
    TestGame b([&](rt::Scene& s) { two_games_scene(s, &started_b); });
    a.frames(2);
    b.frames(2);
    const uint64_t a_controllers = a.app.controller_list_rebuilds();
    const uint64_t a_sources = a.app.source_list_rebuilds();
    const uint64_t b_controllers = b.app.controller_list_rebuilds();
    const uint64_t b_sources = b.app.source_list_rebuilds();
    // A tree standing still is not walked again.
    a.frames(1);
    b.frames(1);
    EXPECT_EQ(a.app.controller_list_rebuilds(), a_controllers);
    EXPECT_EQ(a.app.source_list_rebuilds(), a_sources);

    c.change(a, &started_a);
    a.frames(2);
    b.frames(2);
    EXPECT_GT(a.app.controller_list_rebuilds(), a_controllers);
    EXPECT_GT(a.app.source_list_rebuilds(), a_sources);
    EXPECT_EQ(b.app.controller_list_rebuilds(), b_controllers);
    EXPECT_EQ(b.app.source_list_rebuilds(), b_sources);
    // The other game still plays on its kept lists.
    EXPECT_EQ(started_b, 1);
    EXPECT_TRUE(b.audio.source_playing("loop_a"));
    EXPECT_EQ(b.app.controllers_of("starts").size(), 1u);
  }
}

TEST(TreeLists, ShowingAndHidingAndAnotherGamesLoadWalkNoTree) {
  int started_a = 0, started_b = 0;
  TestGame a([&](rt::Scene& s) { two_games_scene(s, &started_a); });
  TestGame b([&](rt::Scene& s) { two_games_scene(s, &started_b); });
  a.app.register_scene("ikinci", [&](rt::Scene& s) { s.root().add("b").add_controller<Starts>(&started_a); });
  a.frames(1);
  b.frames(1);
  const uint64_t a_controllers = a.app.controller_list_rebuilds();
  const uint64_t b_controllers = b.app.controller_list_rebuilds();
  a.at("a").hide();
  a.frames(1);
  a.at("a").show();
  a.frames(1);
  EXPECT_EQ(a.app.controller_list_rebuilds(), a_controllers);
  // A whole scene loaded in one game: the other keeps its lists.
  a.app.load_scene_now("ikinci");
  a.frames(1);
  b.frames(1);
  EXPECT_GT(a.app.controller_list_rebuilds(), a_controllers);
  EXPECT_EQ(b.app.controller_list_rebuilds(), b_controllers);
  EXPECT_EQ(a.app.controllers_of("starts").size(), 1u);
  EXPECT_EQ(started_a, 2);
}

}  // namespace
