// Bodies, swept collisions and taps.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Counts only contacts with objects tagged "nota", and sums them up so that a contact reported
// twice would show.
class Limit : public rt::Controller {
 public:
  Limit() : Controller("limit") {}
  void on_collision_begin(rt::Object& other) override {
    if (other.has_tag("nota")) ++hits;
  }
  int hits = 0;
};

// Keeps the name of everything it meets, so a test can compare the whole list and notice a missing
// or extra contact.
class Note : public rt::Controller {
 public:
  Note() : Controller("note") {}
  void on_collision_begin(rt::Object& other) override { met.push_back(other.name()); }
  void on_tap() override { ++taps; }
  std::vector<std::string> met;
  int taps = 0;
};

struct Field {
  // The pointers must be declared before the game. Members are initialised in order, and the
  // game's build function fills them; declared after it, they would be set back to null.
  Limit* limit = nullptr;
  Note* note = nullptr;
  TestGame g{[this](rt::Scene& s) {
    rt::Object& n = s.root().add("nota");
    n.tag("nota");
    n.local_position = {0, 4, 0};
    // Only the note gets a body and falls; the limit has just a collider and stays where it is.
    n.add_body();
    n.add_collider({0.4f, 0.4f});
    note = &n.add_controller<Note>();
    rt::Object& l = s.root().add("notalimit");
    l.local_position = {0, -4.5f, 0};
    l.add_collider({6, 0.02f});  // thinner than any frame's fall
    limit = &l.add_controller<Limit>();
  }};
};

TEST(Physics, AFallingBodyMeetsAThinLimitAtAnyFrameTime) {
  for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f, 0.25f, 0.5f}) {
    Field f;
    // The cap of 400 frames ends the loop if the contact never comes, so a miss fails the check
    // instead of hanging.
    for (int i = 0; i < 400 && f.limit->hits == 0; ++i) f.g.app.frame(dt);
    EXPECT_EQ(f.limit->hits, 1) << "dt " << dt;
    EXPECT_EQ(f.note->met, std::vector<std::string>{"notalimit"}) << "both sides hear of it";
    for (int i = 0; i < 20; ++i) f.g.app.frame(dt);
    EXPECT_EQ(f.limit->hits, 1) << "a contact begins once, dt " << dt;
  }
}

TEST(Physics, GravityScaleAndVelocityMoveTheBody) {
  Field f;
  rt::Object& n = f.g.at("nota");
  n.body->gravity_scale = 0;
  n.body->velocity = {1, -2};
  // Four quarter-second frames make one second: x goes from 0 to 1 and y from 4 to 2.
  f.g.frames(4, 0.25f);
  EXPECT_NEAR(n.position().x, 1.0f, 1e-5);
  EXPECT_NEAR(n.position().y, 2.0f, 1e-5);
}

TEST(Physics, HiddenObjectsDoNotCollide) {
  Field f;
  f.g.at("notalimit").hide();
  // Ten seconds of falling, ample for the way down to the limit.
  for (int i = 0; i < 200; ++i) f.g.app.frame(0.05f);
  EXPECT_EQ(f.limit->hits, 0);
}

TEST(Physics, ATapOnTheColliderReachesItsControllers) {
  Field f;
  // Without gravity the note stays under the tapped point while the frame runs.
  f.g.at("nota").body->gravity_scale = 0;
  // The note sits at world (0, 4): design pixels (270, 96).
  f.g.app.pointer_down(270, 96);
  f.g.frames(1);
  EXPECT_EQ(f.note->taps, 1);
  f.g.app.pointer_down(20, 900);  // nothing there
  f.g.frames(1);
  EXPECT_EQ(f.note->taps, 1);
  std::string why;
  f.g.at("nota").hide();
  // A direct tap on a hidden object is refused, and the reason comes back through the second
  // argument.
  EXPECT_FALSE(f.g.app.tap(f.g.at("nota"), &why));
  EXPECT_EQ(why, "it is not visible");
}

}  // namespace
