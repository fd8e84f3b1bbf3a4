// The frame loop: the order of its phases, start and frame handlers, visibility at each turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/store/pref_store.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// Writes what happens to it into a shared journal.
class Recorder : public rt::Controller {
 public:
  Recorder(std::string id, std::vector<std::string>* journal)
      : Controller("recorder"), id_(std::move(id)), j_(journal) {
    op("tick", [this] { j_->push_back(id_ + ".call"); });
  }
  void start() override { j_->push_back(id_ + ".start"); }
  void update() override {
    j_->push_back(id_ + ".update");
    if (on_update) on_update();
  }
  void on_shown() override { j_->push_back(id_ + ".shown"); }
  std::function<void()> on_update;

 private:
  std::string id_;
  std::vector<std::string>* j_;
};

// Stands in for drawing: it journals the moment of rendering and hands out a small framebuffer
// that it never draws into.
class JournalPresenter : public rt::Presenter {
 public:
  explicit JournalPresenter(std::vector<std::string>* j) : j_(j) {}
  void present(rt::App&) override { j_->push_back("render"); }
  const rt::Framebuffer& frame() const override { return fb_; }

 private:
  std::vector<std::string>* j_;
  rt::Framebuffer fb_{4, 4};
};

TEST(FrameLoop, StartsOnceBeforeTheFirstFrameHandlerInSceneOrder) {
  std::vector<std::string> j;
  TestGame g([&](rt::Scene& s) {
    s.root().add("a").add_controller<Recorder>("a", &j);
    s.root().add("b").add_controller<Recorder>("b", &j);
  });
  g.frames(2);
  EXPECT_EQ(j, (std::vector<std::string>{"a.shown", "a.start", "b.shown", "b.start", "a.update", "b.update", "a.update",
                                         "b.update"}));
}

TEST(FrameLoop, HandlerHiddenEarlierInTheFrameIsSkippedAndShownOneStartsNextFrame) {
  std::vector<std::string> j;
  Recorder* a = nullptr;
  TestGame g([&](rt::Scene& s) {
    a = &s.root().add("a").add_controller<Recorder>("a", &j);
    s.root().add("b").add_controller<Recorder>("b", &j);
    s.root().add("c").add_controller<Recorder>("c", &j);
    // Hidden while the scene is built, c neither starts nor updates in the first frame.
    s.root().child("c")->hide();
  });
  g.frames(1);
  j.clear();
  // a comes first in scene order, so its update can change b and c before their turns.
  a->on_update = [&] {
    g.at("b").hide();
    g.at("c").show();
  };
  g.frames(1);
  // b was hidden by a before its turn; c was shown during the frame and starts on the next.
  EXPECT_EQ(j, (std::vector<std::string>{"a.update"}));
  // Without this, a would go on hiding b and showing c in each frame. b stays hidden, which is why
  // it is missing from the expected list.
  a->on_update = nullptr;
  j.clear();
  g.frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"c.shown", "c.start", "a.update", "c.update"}));
}

TEST(FrameLoop, PhasesRunInTheDocumentedOrder) {
  std::vector<std::string> j;
  JournalPresenter presenter(&j);
  Recorder* a = nullptr;
  TestGame g([&](rt::Scene& s) { a = &s.root().add("a").add_controller<Recorder>("a", &j); });
  g.app.set_presenter(&presenter);
  // This frame gets the one-time shown and start entries out of the way before the journal is
  // cleared.
  g.frames(1);
  j.clear();
  // A delayed call due now, a routine waiting for the end of the frame, and a store write.
  g.app.invoke(*a, "tick", 0.0f);
  // The coroutine takes the journal as a parameter, which is copied into its own frame. A
  // capturing lambda would keep the pointer in the closure, which could be gone by the time the
  // routine resumes.
  struct Ends {
    static rt::Routine run(std::vector<std::string>* j) {
      co_await rt::end_of_frame();
      j->push_back("end-of-frame");
    }
  };
  g.app.start_routine(a->object(), Ends::run(&j));
  g.store->set_int("k", 1);
  EXPECT_TRUE(g.store->has_pending_changes());
  g.frames(1);
  // The call with no delay was made between frames, so it runs in this one, after the updates and
  // before rendering. The routine resumes once rendering is done.
  EXPECT_EQ(j, (std::vector<std::string>{"a.update", "a.call", "render", "end-of-frame"}));
  EXPECT_FALSE(g.store->has_pending_changes());  // committed at the end of the frame
}

TEST(FrameLoop, FrameAndProgramTimeAreFloats) {
  TestGame g([](rt::Scene& s) { s.root().add("x"); });
  for (int i = 0; i < 3; ++i) g.app.frame(0.1f);
  float expected = 0.0f;
  // The sum repeats the loop's own additions because rounding matters: three times 0.1f is about
  // 0.3000000045, but a float accumulator ends at about 0.3000000119. Time kept in a double would
  // fail the exact comparison.
  for (int i = 0; i < 3; ++i) expected += 0.1f;
  EXPECT_EQ(g.app.time(), expected);  // the float sum, not the exact 0.3
  EXPECT_EQ(g.app.dt(), 0.1f);
}

TEST(FrameLoop, FocusReachesVisibleControllers) {
  struct Focus : rt::Controller {
    Focus() : Controller("focus") {}
    void on_focus(bool f) override { seen.push_back(f); }
    std::vector<bool> seen;
  };
  Focus* shown = nullptr;
  Focus* hidden = nullptr;
  TestGame g([&](rt::Scene& s) {
    shown = &s.root().add("a").add_controller<Focus>();
    hidden = &s.root().add("b").add_controller<Focus>();
    s.root().child("b")->hide();
  });
  // No frame runs in this test, so the focus change has to reach controllers directly from the
  // call.
  g.app.set_focus(false);
  g.app.set_focus(true);
  EXPECT_EQ(shown->seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(hidden->seen.empty());
}

TEST(Controllers, OperationsAreKeyedByNameAndArgumentKind) {
  struct Ops : rt::Controller {
    Ops() : Controller("ops") {
      // Three handlers share the name "f" without replacing one another, because the kind of
      // argument is part of the key.
      op("f", [this] { last = "none"; });
      op_int("f", [this](int32_t v) { last = "int " + std::to_string(v); });
      op_text("f", [this](const std::string& t) { last = "text " + t; });
    }
    std::string last;
  } ops;
  EXPECT_TRUE(ops.call("f"));
  EXPECT_EQ(ops.last, "none");
  EXPECT_TRUE(ops.call("f", 3));
  EXPECT_EQ(ops.last, "int 3");
  EXPECT_TRUE(ops.call("f", std::string("orta")));
  EXPECT_EQ(ops.last, "text orta");
  // An unknown name is reported through the return value, not by an exception.
  EXPECT_FALSE(ops.call("g"));
}

}  // namespace
