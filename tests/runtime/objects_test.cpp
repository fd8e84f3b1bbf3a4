// The object tree: visibility, finding by tag and path, templates and their copies, removal,
// positions and rotation.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

// The tree most tests here start from. Four things carry the tag "resimler", but one is a
// template, so a find must give three. The order of creation matters, because the tests index into
// the results.
void three_tagged(rt::Scene& s) {
  rt::Object& panel = s.root().add("panel");
  panel.add("a").tag("resimler");
  panel.add("b").tag("resimler");
  s.root().add("c").tag("resimler").tag("orta");
  // Hides only the panel; its children keep their own flag, which is what separates shown() from
  // visible().
  panel.hide();
  s.root().add_template("kalip", [](rt::Object& o) { o.tag("resimler"); });
}

TEST(Objects, OwnFlagAndVisibilityDiffer) {
  TestGame g(three_tagged);
  rt::Object& a = g.at("panel/a");
  EXPECT_TRUE(a.shown());
  EXPECT_FALSE(a.visible());  // its parent is hidden
  g.at("panel").show();
  EXPECT_TRUE(a.visible());
}

TEST(Objects, FindByTagCoversHiddenObjectsButNotTemplates) {
  TestGame g(three_tagged);
  const auto& found = g.app.find_tag("resimler");
  // Stops the test if the count is wrong, since the lines below index into the result.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->path(), "panel/a");
  EXPECT_EQ(found[2]->path(), "c");
  // Hides by the object's own flag, and reaches "a" even though its panel is already hidden.
  g.app.set_shown_tagged("resimler", false);
  EXPECT_FALSE(g.at("panel/a").shown());
  EXPECT_FALSE(g.at("c").shown());
  EXPECT_EQ(g.app.find_tag("orta").size(), 1u);
  EXPECT_TRUE(g.app.find_tag("yok").empty());
}

TEST(Objects, CopiesOfATemplateAreFoundInCreationOrderAndRemovedAtOnce) {
  TestGame g(three_tagged);
  rt::Object& kalip = *g.app.scene().find_path("kalip");
  EXPECT_EQ(g.app.find_path("kalip"), nullptr);  // a template is never found
  rt::Object& first = g.app.instantiate(kalip, {1, 2, 0});
  rt::Object& second = g.app.instantiate(kalip, {-1, 0.5f, 0}, &g.at("panel"));
  EXPECT_EQ(g.app.find_tag("resimler").size(), 5u);
  EXPECT_EQ(g.app.find_tag("resimler")[3], &first);
  EXPECT_FLOAT_EQ(second.position().x, -1);
  EXPECT_FLOAT_EQ(second.position().y, 0.5f);
  EXPECT_EQ(second.parent(), &g.at("panel"));
  g.app.remove(first);
  EXPECT_EQ(g.app.find_tag("resimler").size(), 4u);  // gone from finds at once
  EXPECT_FALSE(first.visible());
  g.frames(1);                                          // deleted at the end of the frame
  EXPECT_EQ(g.app.scene().find_path("kalip"), &kalip);  // the template itself stays
}

TEST(Objects, DelayedRemovalWaitsForItsTime) {
  TestGame g(three_tagged);
  rt::Object& c = g.at("c");
  g.app.remove(c, 0.5f);
  // One frame of a quarter second, half of the delay. The second one brings the sum to exactly
  // 0.5, and that is enough for the removal.
  g.frames(1, 0.25f);
  EXPECT_NE(g.app.find_path("c"), nullptr);
  g.frames(1, 0.25f);
  EXPECT_EQ(g.app.find_path("c"), nullptr);
  EXPECT_TRUE(g.app.find_tag("orta").empty());
}

TEST(Objects, RemovingAParentRemovesItsChildren) {
  TestGame g(three_tagged);
  g.app.remove(g.at("panel"));
  // "a" and "b" went with their panel before any frame ran, which leaves only "c".
  EXPECT_EQ(g.app.find_tag("resimler").size(), 1u);
  g.frames(1);
  EXPECT_EQ(g.app.find_path("panel/a"), nullptr);
}

TEST(Objects, RotationReadsBackInZeroTo360) {
  struct Case {
    float set, expected;
  };
  for (Case c : {Case{0, 0}, Case{22.5f, 22.5f}, Case{360, 0}, Case{-22.5f, 337.5f}, Case{720.5f, 0.5f}, Case{-360, 0},
                 Case{1e-7f - 360.0f, 0}}) {
    rt::Object* o = nullptr;
    TestGame g([&](rt::Scene& s) { o = &s.root().add("w"); });
    o->set_rotation(c.set);
    EXPECT_NEAR(o->rotation(), c.expected, 1e-4) << "set " << c.set;
    EXPECT_GE(o->rotation(), 0.0f);
    EXPECT_LT(o->rotation(), 360.0f);
  }
}

TEST(Objects, WorldPositionsAddUpThroughParents) {
  TestGame g([](rt::Scene& s) {
    rt::Object& p = s.root().add("p");
    p.local_position = {1, 1, 0};
    p.add("c").local_position = {0.5f, -2, 0};
  });
  rt::Object& c = g.at("p/c");
  // Parent plus own offset: 1 + 0.5 = 1.5 across and 1 - 2 = -1 up.
  EXPECT_FLOAT_EQ(c.position().x, 1.5f);
  EXPECT_FLOAT_EQ(c.position().y, -1);
  // set_position takes a world position, so the local one becomes what is left after the parent: 0
  // - 1 = -1.
  c.set_position({0, 0, 0});
  EXPECT_FLOAT_EQ(c.local_position.x, -1);
  EXPECT_FLOAT_EQ(c.position().x, 0);
}

TEST(Objects, PlaceConvertsDesignPixelsToWorldUnits) {
  // The rectangle covers the whole 540 by 960 design field, so its centre, pixel (270, 480), must
  // land on the world's origin.
  TestGame g([](rt::Scene& s) { s.root().add("full").place({0, 0, 540, 960}); });
  rt::Object& full = g.at("full");
  EXPECT_FLOAT_EQ(full.position().x, 0);
  EXPECT_FLOAT_EQ(full.position().y, 0);
  rt::PixelRect r = full.pixel_rect();
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.w, 540);
  // The top of the field is y = 5 world units.
  rt::Vec2 top = rt::pixels_to_world({270, 0});
  // Pixel y grows downwards and world y upwards. The 480 pixels from centre to top are 5 units, or
  // 96 pixels each.
  EXPECT_FLOAT_EQ(top.y, 5);
}

TEST(Objects, FieldsBindByNameAndUnresolvedOnesAreReported) {
  struct Needs : rt::Controller {
    Needs() : Controller("needs") {
      field("etiket", etiket);
      field("yok", yok);
      // The last argument marks the field as optional: it stays null without being reported, while
      // "yok" above is a problem.
      field("istege", istege, true);
      // Collects the numbered objects from 1 to 2, "pic1" and "pic2", in that order.
      field_list("pic", pics, "pic", 1, 2);
    }
    rt::Object *etiket = nullptr, *yok = nullptr, *istege = nullptr;
    std::vector<rt::Object*> pics;
  };
  Needs* n = nullptr;
  TestGame g([&](rt::Scene& s) {
    n = &s.root().add("ekran").add_controller<Needs>();
    s.root().add("baska").add("etiket");  // the only one of that name: found outside the subtree
    // These children are added after the controller that needs them, so fields can be bound only
    // once the whole tree is built.
    s.root().child("ekran")->add("pic1");
    s.root().child("ekran")->add("pic2");
  });
  EXPECT_EQ(n->etiket, &g.at("baska/etiket"));
  EXPECT_EQ(n->pics.size(), 2u);
  EXPECT_EQ(n->pics[1], &g.at("ekran/pic2"));
  EXPECT_EQ(n->istege, nullptr);
  // Four bindings and a single problem: three were found or optional, and the one left is named by
  // controller and field.
  ASSERT_EQ(g.app.scene().problems().size(), 1u);
  EXPECT_NE(g.app.scene().problems()[0].find("needs.yok"), std::string::npos);
}

TEST(Objects, ActionsResolveToOperationsOfTheRightArgumentKind) {
  struct Ops : rt::Controller {
    Ops() : Controller("ops") {
      // The operation is registered with an int argument, so a call without one does not match it
      // even though the name is right.
      op_int("dilsec", [this](int32_t v) { chosen = v; });
    }
    int32_t chosen = 0;
  };
  TestGame g([&](rt::Scene& s) {
    s.root().add("gm").add_controller<Ops>();
    // Of the three buttons only this one is sound. The next one leaves out the argument and the
    // last one names a path that is not there; both are reported in the order the buttons were
    // made.
    s.root().add("iyi").add_button().actions = {rt::Action::call("ops", "dilsec", 2)};
    s.root().add("kotu").add_button().actions = {rt::Action::call("ops", "dilsec")};
    s.root().add("yok").add_button().actions = {rt::Action::show("nerede/bu")};
  });
  const auto& problems = g.app.scene().problems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("kotu"), std::string::npos);
  EXPECT_NE(problems[1].find("nerede/bu"), std::string::npos);
  // Runs the action directly, without a tap, and the 2 given above has to reach the controller.
  g.at("iyi").button->actions[0].run();
  EXPECT_EQ(g.app.first<Ops>()->chosen, 2);
}

}  // namespace

namespace {

// What a scroll list holds: its set height, else down to its lowest shown child, counted from
// its top edge whatever the offset; hidden children and templates take no room.
TEST(Objects, AScrollViewsContentHeightCountsOnlyShownChildren) {
  TestGame g([](rt::Scene& s) {
    rt::Object& list = s.root().add("liste");
    // Children are placed in field pixels and not relative to the list, so the list's top at 100
    // has to be taken off when measuring.
    list.place({0, 100, 200, 300}).add_scroll();
    list.add("a").place({0, 100, 200, 80});
    list.add("b").place({0, 190, 200, 80});
    list.add("gizli").place({0, 900, 200, 80}).hide();
    list.add_template("kalip", [](rt::Object& o) { o.place({0, 2000, 200, 80}); });
  });
  rt::Object& list = g.at("liste");
  // The lowest shown child ends at 190 + 80 = 270, and 270 - 100 = 170. The hidden one and the
  // template lie further down and would give far more.
  EXPECT_FLOAT_EQ(rt::measured_content_height(list), 170);
  list.scroll->offset = 50;  // scrolled: the children moved up, the content did not shrink
  g.at("liste/a").place({0, 50, 200, 80});
  // Moved up by the offset, this child ends at 220: 220 - 100 + 50 is again 170.
  g.at("liste/b").place({0, 140, 200, 80});
  EXPECT_FLOAT_EQ(rt::measured_content_height(list), 170);
  // A height that is set wins over the measured one.
  list.scroll->content_height = 640;
  EXPECT_FLOAT_EQ(rt::measured_content_height(list), 640);
  EXPECT_FLOAT_EQ(rt::measured_content_height(g.at("liste/a")), 0);  // not a scroll view
}

}  // namespace
