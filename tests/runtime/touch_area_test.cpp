// Touch areas: a control drawn smaller than a fingertip answers a touch around it, never in a
// neighbour's drawing or past the half-way line to it, and never through a panel above it.
#include <gtest/gtest.h>

#include "runtime/app/touch_area.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

struct BoxCase {
  const char* what;
  rt::PixelRect drawn;
  std::vector<rt::PixelRect> neighbours;
  rt::PixelRect want;
};

TEST(TouchBox, GrowsToAFingertipAndStopsHalfWayToANeighbour) {
  const float m = rt::kMinTouchSize;
  const std::vector<BoxCase> cases = {
      {"large enough", {100, 100, 80, 70}, {}, {100, 100, 80, 70}},
      {"small, alone: about its centre", {100, 100, 40, 30}, {}, {100 - (m - 40) / 2, 100 - (m - 30) / 2, m, m}},
      {"a neighbour 10 px to the right", {100, 100, 40, 30}, {{150, 100, 40, 30}}, {100 - (m - 40) / 2, 100 - (m - 30) / 2, 145 - (100 - (m - 40) / 2), m}},
      {"a neighbour just above", {100, 100, 40, 30}, {{100, 60, 40, 36}}, {100 - (m - 40) / 2, 98, m, 100 - (m - 30) / 2 + m - 98}},
      {"a far neighbour cuts nothing", {100, 100, 40, 30}, {{300, 100, 40, 30}}, {100 - (m - 40) / 2, 100 - (m - 30) / 2, m, m}},
      {"an overlapping drawing cuts nothing", {100, 100, 40, 30}, {{120, 110, 40, 30}}, {100 - (m - 40) / 2, 100 - (m - 30) / 2, m, m}},
      {"at the frame's corner it moves inside", {0, 0, 30, 30}, {}, {0, 0, m, m}},
      {"at the frame's foot it moves inside", {200, 930, 40, 30}, {}, {200 - (m - 40) / 2, rt::kDesignHeight - m, m, m}},
  };
  for (const BoxCase& c : cases) {
    const rt::PixelRect got = rt::touch_box(c.drawn, c.neighbours);
    EXPECT_FLOAT_EQ(got.x, c.want.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.want.y) << c.what;
    EXPECT_FLOAT_EQ(got.w, c.want.w) << c.what;
    EXPECT_FLOAT_EQ(got.h, c.want.h) << c.what;
  }
}

TEST(TouchBox, TwoNeighboursGrowIntoTheGapWithoutMeeting) {
  const rt::PixelRect a{100, 100, 40, 30}, b{146, 100, 40, 30};
  const rt::PixelRect ga = rt::touch_box(a, {b}), gb = rt::touch_box(b, {a});
  EXPECT_FLOAT_EQ(ga.x + ga.w, 143);
  EXPECT_FLOAT_EQ(gb.x, 143);
}

class Presses : public rt::Controller {
 public:
  Presses() : Controller("presses") {
    op_text("bas", [this](const std::string& who) { log.push_back(who); });
  }
  std::vector<std::string> log;
};

struct Row {
  Presses* p = nullptr;
  TestGame g{[this](rt::Scene& s) {
    p = &s.root().add("gm").add_controller<Presses>();
    rt::Object& screen = s.root().add("ekran");
    screen.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
    // Two small buttons 10 px apart, as a strip of tabs draws them.
    for (auto [name, x] : {std::pair{"sol", 100.0f}, std::pair{"sag", 150.0f}}) {
      screen.add(name).place({x, 400, 40, 30}).add_button("•").actions = {
          rt::Action::call("presses", "bas", std::string(name))};
    }
    rt::Object& cover = s.root().add("ortu");
    cover.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::overlay);
    cover.hide();
  }};
  void touch(float x, float y) {
    g.app.pointer_down(x, y);
    g.app.pointer_up(x, y);
    g.frames(1);
  }
};

TEST(TouchArea, ATouchBesideASmallButtonPressesIt) {
  Row r;
  r.touch(120, 390);  // above the drawing, inside the fingertip's box
  r.touch(92, 415);   // left of it
  EXPECT_EQ(r.p->log, (std::vector<std::string>{"sol", "sol"}));
}

TEST(TouchArea, TheGapBetweenTwoButtonsIsSplitHalfWay) {
  Row r;
  r.touch(144, 415);
  r.touch(146, 415);
  EXPECT_EQ(r.p->log, (std::vector<std::string>{"sol", "sag"}));
}

TEST(TouchArea, ATouchOutsideTheFingertipsBoxPressesNothing) {
  Row r;
  r.touch(120, 360);
  r.touch(60, 415);
  EXPECT_TRUE(r.p->log.empty());
}

TEST(TouchArea, APanelAboveTakesTheTouchAroundTheButtonsBeneath) {
  Row r;
  r.g.at("ortu").show();
  r.touch(120, 390);
  EXPECT_TRUE(r.p->log.empty());
}

}  // namespace
