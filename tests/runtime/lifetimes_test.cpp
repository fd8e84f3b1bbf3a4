// What happens when objects go while something still points at them, and other edges of the
// loop's bookkeeping: actions to removed controllers, loads inside a frame, sounds of removed
// subtrees, hidden inputs, tag lists changed while they are walked.
#include <gtest/gtest.h>

#include "runtime/app/keeper.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Counts its "say" calls in an integer owned by the test, so the count can still be read after the
// controller has been deleted.
class Counter : public rt::Controller {
 public:
  explicit Counter(int* sink) : Controller("counter"), sink_(sink) {
    op("say", [this] { ++*sink_; });
  }
  // Tests swap this between frames to run code from inside the update phase.
  std::function<void()> on_update;
  void update() override {
    if (on_update) on_update();
  }

 private:
  int* sink_;
};

TEST(Lifetimes, AButtonWhoseTargetWasRemovedDoesNothing) {
  int said = 0;
  TestGame g([&](rt::Scene& s) {
    rt::Object& gone = s.root().add("gider");
    gone.add_controller<Counter>(&said);
    s.root().add("b").place({0, 0, 100, 100}).add_button().actions = {rt::Action::call("counter", "say"),
                                                                      rt::Action::hide("gider")};
  });
  ASSERT_TRUE(g.app.scene().problems().empty());
  ASSERT_TRUE(g.app.press(g.at("b")));
  EXPECT_EQ(said, 1);
  g.app.remove(g.at("gider"));
  ASSERT_TRUE(g.app.press(g.at("b")));  // removed, not yet deleted
  g.frames(1);                          // now deleted
  ASSERT_TRUE(g.app.press(g.at("b")));
  EXPECT_EQ(said, 1);
}

TEST(Lifetimes, ASceneCannotBeLoadedAtOnceFromInsideAFrame) {
  int said = 0;
  Counter* c = nullptr;
  TestGame g([&](rt::Scene& s) { c = &s.root().add("x").add_controller<Counter>(&said); });
  g.app.register_scene("other", [](rt::Scene& s) { s.root().add("y"); });
  // The immediate load is called from an update, and its `logic_error` travels out through
  // `frames`.
  c->on_update = [&] { g.app.load_scene_now("other"); };
  EXPECT_THROW(g.frames(1), std::logic_error);
  // The plain load is allowed here because it is only a request; by the end of the frame the scene
  // has changed. `c` belonged to the old scene and must not be used after that.
  c->on_update = [&] { g.app.load_scene("other"); };
  g.frames(1);
  EXPECT_EQ(g.app.scene_name(), "other");
  g.app.load_scene_now("test");  // between frames it is fine
  EXPECT_EQ(g.app.scene_name(), "test");
}

TEST(Lifetimes, ACallMadeDuringAFrameWaitsForTheNextOneEvenWithNoDelay) {
  int said = 0;
  Counter* c = nullptr;
  TestGame g([&](rt::Scene& s) { c = &s.root().add("x").add_controller<Counter>(&said); });
  c->on_update = [&] {
    g.app.invoke(*c, "say", 0.0f);
    // Clearing the hook keeps the second frame from scheduling another call. It stands last
    // because it destroys the lambda that is running.
    c->on_update = nullptr;
  };
  g.frames(1);
  EXPECT_EQ(said, 0);
  g.frames(1);
  EXPECT_EQ(said, 1);
}

TEST(Lifetimes, RemovingAnObjectSilencesEverySoundBelowIt) {
  TestGame g([](rt::Scene& s) { s.root().add("panel").add("muzik").add_audio("anases", true); });
  g.frames(1);
  ASSERT_TRUE(g.audio.source_playing("anases"));
  // Only the parent is removed; the sound belongs to its child and must stop with it.
  g.app.remove(g.at("panel"));
  g.frames(1);
  EXPECT_FALSE(g.audio.source_playing("anases"));
}

TEST(Lifetimes, AHiddenInputTakesNoTyping) {
  TestGame g([](rt::Scene& s) { s.root().add("isim").place({100, 100, 300, 60}).add_input(); });
  // Pressing and releasing inside the box gives the input its focus, without which the typing
  // below would go nowhere.
  g.app.pointer_down(250, 130);
  g.app.pointer_up(250, 130);
  g.app.text_typed("Ece");
  g.frames(1);
  g.at("isim").hide();
  g.app.text_typed("abc");
  // Backspace is tried as well, since a hidden input that still took it would end up as "Ec".
  g.app.backspace();
  g.frames(1);
  EXPECT_EQ(g.at("isim").input->text, "Ece");
}

TEST(Lifetimes, TheFirstOfTwoKeepersInOneSceneStays) {
  TestGame g([](rt::Scene& s) {
    s.root().add("ilk").add_controller<rt::Keeper>();
    s.root().add("ikinci").add_controller<rt::Keeper>();
  });
  // Each keeper gets the chance to start; the later one in scene order gives way, and its object
  // goes with it.
  g.frames(2);
  EXPECT_NE(g.app.find_path("ilk"), nullptr);
  EXPECT_EQ(g.app.find_path("ikinci"), nullptr);
}

TEST(Lifetimes, RemovingTaggedObjectsWhileGoingThroughThemRemovesThemAll) {
  TestGame g([](rt::Scene& s) {
    for (int i = 0; i < 4; ++i) s.root().add("nota" + std::to_string(i)).tag("nota");
  });
  // Each removal changes what the tag finds, so the loop depends on walking a list that removals
  // leave alone; otherwise it could skip objects.
  for (rt::Object* o : g.app.find_tag("nota")) g.app.remove(*o);
  // No frame has run yet: removed objects drop out of tag searches at once, even though their
  // deletion waits for a frame.
  EXPECT_TRUE(g.app.find_tag("nota").empty());
}

TEST(Lifetimes, ControllersInsideTemplatesAreNeverFound) {
  int said = 0;
  TestGame g(
      [&](rt::Scene& s) { s.root().add_template("kalip", [&](rt::Object& o) { o.add_controller<Counter>(&said); }); });
  EXPECT_EQ(g.app.first<Counter>(), nullptr);
  EXPECT_EQ(g.app.find_controller("counter"), nullptr);
}

}  // namespace
