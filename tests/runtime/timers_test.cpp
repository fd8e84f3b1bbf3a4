// Delayed calls and routines: when they are due, what they survive and what ends them.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Keeps what ran on it in plain fields, so a test can read the effect of a delayed call or a
// routine without looking into the App.
class Timed : public rt::Controller {
 public:
  Timed() : Controller("timed") {
    // The name must match the one later() passes to invoke().
    op("bip", [this] {
      ++beeps;
      // Counts in memory the test owns, which can still be read once the controller has been
      // removed.
      if (sink) ++*sink;
    });
  }
  rt::Routine steps(float pause, int n) {
    // The count goes up before each wait, and finished is set after the last one. With n = 3 the
    // count is 1 at the start and 3 after two waits, and finished turns true after the third.
    for (int i = 0; i < n; ++i) {
      ++count;
      co_await rt::seconds(pause);
    }
    finished = true;
  }
  rt::Routine until_flag() {
    co_await rt::until([this] { return flag; });
    finished = true;
  }
  void run(rt::Routine r) { start_routine(std::move(r)); }
  void later(float s) { invoke("bip", s); }
  int beeps = 0, count = 0;
  int* sink = nullptr;  // outlives the controller
  bool flag = false, finished = false;
};

struct Fixture {
  Timed* t = nullptr;
  // Must stay below t. Building g runs the lambda that sets t, and members are initialized in the
  // order they are declared, so with g first the nullptr initializer would wipe the pointer.
  TestGame g{[this](rt::Scene& s) { t = &s.root().add("holder").add_controller<Timed>(); }};
};

TEST(DelayedCalls, RunOnceTheirTimeHasPassed) {
  // A wait of t is due on the first frame after which t seconds of frame time have passed.
  struct Case {
    float delay, dt;
    int frames_before, frames_due;
  };
  // With 0.5 s frames a 2 s delay is still waiting after three (1.5 s) and due on the fourth. A
  // zero delay waits for the first frame, and a frame longer than the delay makes the call once.
  for (Case c : {Case{2.0f, 0.5f, 3, 4}, Case{0.5f, 0.25f, 1, 2}, Case{0.0f, 0.1f, 0, 1}, Case{1.0f, 2.0f, 0, 1}}) {
    Fixture f;
    f.t->later(c.delay);
    f.g.frames(c.frames_before, c.dt);
    EXPECT_EQ(f.t->beeps, 0) << "delay " << c.delay << " dt " << c.dt;
    f.g.frames(c.frames_due - c.frames_before, c.dt);
    EXPECT_EQ(f.t->beeps, 1) << "delay " << c.delay << " dt " << c.dt;
    f.g.frames(5, c.dt);
    EXPECT_EQ(f.t->beeps, 1);
  }
}

TEST(DelayedCalls, GoOnWhileHiddenAndEndWithTheirObject) {
  Fixture f;
  f.t->later(0.5f);
  f.g.at("holder").hide();
  f.g.frames(3, 0.25f);
  EXPECT_EQ(f.t->beeps, 1);
  int after_removal = 0;
  // Set after the first call has run, so it counts the second one alone. From the removal on, the
  // test reads this local and leaves f.t alone.
  f.t->sink = &after_removal;
  f.t->later(0.5f);
  f.g.app.remove(f.g.at("holder"));
  f.g.frames(3, 0.25f);
  EXPECT_EQ(after_removal, 0);
}

TEST(Routines, RunAtOnceUpToTheirFirstWait) {
  Fixture f;
  f.t->run(f.t->steps(0.25f, 3));
  EXPECT_EQ(f.t->count, 1);
  f.g.frames(1, 0.25f);
  EXPECT_EQ(f.t->count, 2);
  f.g.frames(1, 0.25f);
  EXPECT_EQ(f.t->count, 3);
  EXPECT_FALSE(f.t->finished);
  f.g.frames(1, 0.25f);
  EXPECT_TRUE(f.t->finished);
  EXPECT_EQ(f.g.app.routines_running(), 0u);
}

TEST(Routines, GoOnWhileTheirObjectIsHidden) {
  Fixture f;
  f.t->run(f.t->steps(0.1f, 20));
  f.g.at("holder").hide();
  f.g.frames(30, 0.1f);
  EXPECT_TRUE(f.t->finished);
}

TEST(Routines, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
  Fixture f;
  f.t->run(f.t->until_flag());
  f.g.frames(3);
  EXPECT_FALSE(f.t->finished);
  f.t->flag = true;
  EXPECT_FALSE(f.t->finished);  // checked by the frame, not at once
  f.g.frames(1);
  EXPECT_TRUE(f.t->finished);
}

TEST(Routines, EndWhenTheirObjectIsRemovedOrTheSceneUnloads) {
  Fixture f;
  f.g.app.register_scene("other", [](rt::Scene& s) { s.root().add("x"); });
  f.t->run(f.t->steps(0.1f, 100));
  f.g.app.remove(f.g.at("holder"));
  // The routine has about 100 waits to go, so it cannot have ended by itself within this frame.
  f.g.frames(1);
  EXPECT_EQ(f.g.app.routines_running(), 0u);

  Fixture h;
  h.g.app.register_scene("other", [](rt::Scene& s) { s.root().add("x"); });
  h.t->run(h.t->steps(0.1f, 100));
  h.g.app.load_scene("other");
  h.g.frames(1);
  EXPECT_EQ(h.g.app.scene_name(), "other");
  EXPECT_EQ(h.g.app.routines_running(), 0u);
  h.g.frames(10);
}

TEST(Routines, SecondsWaitsCountFloatFrameTime) {
  // 0.1 s pauses at 60 frames a second: the float sums decide, the same on every machine.
  Fixture f;
  f.t->run(f.t->steps(0.1f, 10));
  int frames = 0;
  // The limit keeps a routine that never finishes from hanging the test.
  while (!f.t->finished && frames < 200) {
    f.g.frames(1);
    ++frames;
  }
  float per_wait = 0;
  int frames_per_wait = 0;
  // Adds up one wait from zero in the same float steps. Multiplying by ten below holds if each
  // pause starts its count afresh, with nothing carried over from the frame that ended the one
  // before.
  while (per_wait < 0.1f) {
    per_wait += 1.0f / 60.0f;
    ++frames_per_wait;
  }
  EXPECT_EQ(frames, 10 * frames_per_wait);
}

}  // namespace
