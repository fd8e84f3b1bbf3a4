// Input: the topmost visible widget takes the press, panels block what lies beneath them.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

class Presses : public rt::Controller {
 public:
  Presses() : Controller("presses") {
    op_text("bas", [this](const std::string& who) { log.push_back(who); });
  }
  std::vector<std::string> log;
};

// A press and its release at one point, and the frame that handles them.
void click_at(TestGame& g, float x, float y) {
  g.app.pointer_down(x, y);
  g.app.pointer_up(x, y);
  g.frames(1);
}

struct Screen {
  Presses* p = nullptr;
  TestGame g{[this](rt::Scene& s) {
    p = &s.root().add("gm").add_controller<Presses>();
    rt::Object& start = s.root().add("start");
    start.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
    start.add("basla").place({170, 400, 200, 80}).add_button("Başla").actions = {
        rt::Action::call("presses", "bas", std::string("basla"))};
    rt::Object& hub = s.root().add("hub");  // drawn above the start screen
    hub.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
    hub.add("ileri").place({20, 20, 100, 60}).add_button("İleri").actions = {
        rt::Action::call("presses", "bas", std::string("ileri"))};
    hub.hide();
    rt::Object& list = s.root().add("liste");
    list.place({300, 600, 200, 100}).add_scroll();
    list.add("satir1").place({300, 600, 200, 60}).add_button().actions = {
        rt::Action::call("presses", "bas", std::string("satir1"))};
    list.add("satir2").place({300, 700, 200, 60}).add_button().actions = {
        rt::Action::call("presses", "bas", std::string("satir2"))};
  }};
  void click(float x, float y) { click_at(g, x, y); }
};

TEST(Input, AClickPressesTheButtonUnderThePointer) {
  Screen s;
  s.click(270, 440);
  EXPECT_EQ(s.p->log, std::vector<std::string>{"basla"});
}

TEST(Input, APanelAboveBlocksTheButtonsBeneath) {
  Screen s;
  s.g.at("hub").show();
  s.click(270, 440);
  EXPECT_TRUE(s.p->log.empty());
  std::string why;
  EXPECT_FALSE(s.g.app.press(s.g.at("start/basla"), &why));
  EXPECT_EQ(why, "it is covered by hub");
  s.click(70, 50);
  EXPECT_EQ(s.p->log, std::vector<std::string>{"ileri"});
}

TEST(Input, EveryPressGetsTheShellsFeedback) {
  Screen s;
  std::vector<std::string> order;
  s.g.app.set_press_feedback([&](rt::Object& b) { order.push_back("click " + b.name()); });
  s.click(270, 440);
  s.g.app.pointer_down(20, 900);  // nothing to press there: no click
  s.g.app.pointer_up(20, 900);
  s.g.frames(1);
  EXPECT_EQ(order, std::vector<std::string>{"click basla"});
  EXPECT_EQ(s.p->log, std::vector<std::string>{"basla"});
}

TEST(Input, HiddenOrNotPressableButtonsTakeNoPress) {
  Screen s;
  std::string why;
  EXPECT_FALSE(s.g.app.press(s.g.at("hub/ileri"), &why));
  EXPECT_EQ(why, "it is not visible");
  s.g.at("start/basla").button->interactable = false;
  s.click(270, 440);
  EXPECT_TRUE(s.p->log.empty());
  EXPECT_FALSE(s.g.app.press(s.g.at("start/basla"), &why));
  EXPECT_EQ(why, "it is not pressable");
}

TEST(Input, AScrollViewClipsItsContentAndScrolls) {
  Screen s;
  std::string why;
  // The second row lies below the view's box: out of reach until the list scrolls.
  EXPECT_FALSE(s.g.app.press(s.g.at("liste/satir2"), &why));
  s.g.app.wheel(400, 650, 80);
  s.g.frames(1);
  EXPECT_FLOAT_EQ(s.g.at("liste").scroll->offset, 60);  // clamped to the content's height
  EXPECT_TRUE(s.g.app.press(s.g.at("liste/satir2"), &why)) << why;
  EXPECT_EQ(s.p->log, std::vector<std::string>{"satir2"});
}

// A row template waits below the rows for the list to stamp copies of it. A screen that opens
// its list by showing every child shows the template too, yet it is never drawn and takes no
// room: the wheel stops where the drawn scroll bar ends, at the lowest row, and a drag as well.
TEST(Input, AScrollListStopsAtItsLastShownRowNotAtItsTemplate) {
  TestGame g([](rt::Scene& s) {
    rt::Object& list = s.root().add("liste");
    list.place({0, 100, 300, 200}).add_scroll();
    for (int i = 0; i < 4; ++i) list.add("satir" + std::to_string(i)).place({0, 100.0f + i * 70.0f, 300, 60}).hide();
    list.add_template("kalip", [](rt::Object& o) { o.place({0, 2000, 300, 60}); });
  });
  rt::Object& list = g.at("liste");
  for (const auto& c : list.children()) c->show();
  const float content = rt::measured_content_height(list);
  ASSERT_FLOAT_EQ(content, 270);  // four rows: 3 * 70 + 60
  g.app.wheel(150, 200, 5000);
  g.frames(1);
  EXPECT_FLOAT_EQ(list.scroll->offset, content - 200);
  g.app.wheel(150, 200, -5000);
  g.frames(1);
  EXPECT_FLOAT_EQ(list.scroll->offset, 0);
  g.app.pointer_down(150, 290);
  for (float y = 280; y >= -2000; y -= 40) g.app.pointer_move(150, y);
  g.app.pointer_up(150, -2000);
  g.frames(1);
  EXPECT_FLOAT_EQ(list.scroll->offset, content - 200);
}

TEST(Input, AReleaseOutsideTheButtonCancelsThePress) {
  Screen s;
  s.g.app.pointer_down(270, 440);
  s.g.app.pointer_up(20, 20);
  s.g.frames(1);
  EXPECT_TRUE(s.p->log.empty());
}

TEST(Input, TypingGoesToTheFocusedInput) {
  TestGame g([](rt::Scene& s) { s.root().add("isim").place({100, 100, 300, 60}).add_input(); });
  g.app.pointer_down(250, 130);
  g.app.pointer_up(250, 130);
  g.app.text_typed("Çağrı");
  g.app.backspace();
  g.frames(1);
  EXPECT_EQ(g.at("isim").input->text, "Çağr");
}

// A control drawn smaller than a fingertip answers a touch beside it, the gap to a neighbour split
// half-way, and never through a panel above it.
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
  void touch(float x, float y) { click_at(g, x, y); }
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
