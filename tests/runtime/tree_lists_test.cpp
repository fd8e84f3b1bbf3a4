// The App keeps the lists of controllers and sound sources it draws from the tree while the
// tree's shape stands still: whatever changes the shape must be seen on the next frame.
#include <gtest/gtest.h>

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

}  // namespace
