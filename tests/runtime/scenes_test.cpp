// Scene loads: at the end of the frame, everything starts afresh, process-wide values and the
// keeper object survive.
#include <gtest/gtest.h>

#include "runtime/app/keeper.h"
#include "tests/support/test_game.h"

namespace {

struct RunValues {
  int32_t starts = 0;
  // The table gets a pointer to the live field, so a lookup by name sees the current value.
  void expose(rt::ValueTable& t) { t.emplace_back("starts", &starts); }
};

// Counts in two places: starts lives in the process-wide values and outlasts a scene, frames lives
// in the controller and begins at zero with each new one.
class Counter : public rt::Controller {
 public:
  Counter() : Controller("counter") {}
  void start() override { ++app().process<RunValues>().starts; }
  void update() override { ++frames; }
  int frames = 0;
};

void scene_a(rt::Scene& s) {
  s.root().add("ui").add_controller<Counter>();
  s.root().add("kalici").add_controller<rt::Keeper>();
}
void scene_b(rt::Scene& s) {
  s.root().add("ui2").add_controller<Counter>();
  // Both scenes bring a keeper under the same name, so every load creates a duplicate that has to
  // give way.
  s.root().add("kalici").add_controller<rt::Keeper>();
}

struct Fixture {
  testing_support::TestGame g;
  Fixture() {
    g.app.register_scene("a", scene_a);
    g.app.register_scene("b", scene_b);
    // Loads at once, without running a frame, so controllers have not started yet when a test
    // begins.
    g.app.load_scene_now("a");
  }
};

TEST(SceneLoads, HappenAtTheEndOfTheFrameAndStartEveryControllerAfresh) {
  Fixture f;
  f.g.frames(3);
  Counter* first = f.g.app.first<Counter>();
  EXPECT_EQ(first->frames, 3);
  // Only a request: scene a still runs the next frame in full and is replaced at its end.
  f.g.app.load_scene("b");
  EXPECT_EQ(f.g.app.scene_name(), "a");
  f.g.frames(1);
  EXPECT_EQ(f.g.app.scene_name(), "b");
  f.g.frames(1);
  // Looked up again, because the earlier pointer belonged to the scene that is gone.
  Counter* second = f.g.app.first<Counter>();
  EXPECT_EQ(second->frames, 1);
  EXPECT_EQ(f.g.app.process<RunValues>().starts, 2);  // survived the load
  ASSERT_NE(f.g.app.process_value("starts"), nullptr);
}

TEST(SceneLoads, OnlyTheFirstKeeperStays) {
  Fixture f;
  f.g.frames(1);
  rt::Object* kept = f.g.app.find_path("kalici");
  ASSERT_NE(kept, nullptr);
  f.g.app.load_scene("b");
  f.g.frames(2);
  auto keepers = f.g.app.controllers_of("keeper");
  ASSERT_EQ(keepers.size(), 1u);
  // Compares addresses, so a new object with the same name would not pass.
  EXPECT_EQ(&keepers[0]->object(), kept);
  f.g.app.load_scene("a");
  f.g.frames(2);
  EXPECT_EQ(f.g.app.controllers_of("keeper").size(), 1u);
  EXPECT_EQ(&f.g.app.controllers_of("keeper")[0]->object(), kept);
}

TEST(SceneLoads, ProcessValuesVanishWithTheProgram) {
  Fixture f;
  f.g.frames(1);
  EXPECT_EQ(f.g.app.process<RunValues>().starts, 1);
  Fixture again;  // a new run of the program
  // No frame has run here, so nothing has started. Both apps are alive at once, which shows that
  // the values belong to the app and not to a global.
  EXPECT_EQ(again.g.app.process<RunValues>().starts, 0);
}

}  // namespace
