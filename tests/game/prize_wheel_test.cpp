// The prize wheel played on the real scenes: its stops, pauses, refusals, payouts and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/minigames/atScript.h"
#include "game/minigames/atYarisi.h"
#include "game/minigames/kumar.h"
#include "game/minigames/ses.h"
#include "scenes/games/games.h"
#include "scenes/ui/kit.h"
#include "tests/game/game_fixture.h"
#include "tests/game/side_games_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;
using namespace ritmora;
using side_games_testing::open_game;

// ---- Prize wheel ----

// The wheel in a hall of its own over the hub, built as the life screen's gambling hall is.
struct Wheel {
  Game& g;
  rt::Object* hall = nullptr;
  kumar* k = nullptr;

  explicit Wheel(Game& game, int dil = 1) : g(game) {
    start_career(g);
    rt::Object& hub = g.at("oyunMain");
    hall = &ui::panel(hub, "carkSalonu", ui::kEkran, rt::PanelStyle::screen);
    HubContext ctx{g.app().scene(), dil, *hall, ui::kEkran, g.hub(), g.kar(), ""};
    build_prize_wheel(*hall, ui::Box(ui::kEkran).inset(16, 86, 16, 20), ctx);
    g.app().scene().resolve_subtree(*hall);
    for (const std::string& p : g.app().scene().problems()) ADD_FAILURE() << p;
    k = dynamic_cast<kumar*>(g.at("oyunMain/carkSalonu/cark").controllers().front().get());
    g.store().set_int("pasifgelir", 0);
    g.frames(1);
  }
  rt::Object& wheel() { return g.at("oyunMain/carkSalonu/cark"); }
  void press(const std::string& name) { g.press("oyunMain/carkSalonu/" + name); }
  std::string colour_button(int i) { return "carkSalonuRenk" + std::to_string(i); }
  int32_t para() { return g.store().get(anahtar::para); }
  void spin_out() {
    for (int n = 0; n < 1000 && !k->hazir; ++n) g.frames(1);
    g.frames(1);  // the screen catches up: the buttons open again
  }
};

TEST(PrizeWheel, StopsForEveryStepCountFromZeroAndFromOtherAngles) {
  struct Case {
    float from;
    int32_t steps;
    int32_t angle;
    const char* colour;
  };
  const Case cases[] = {
      {0, 20, 90, "TURUNCU"},
      {0, 21, 135, "SARI"},
      {0, 22, 135, "SARI"},
      {0, 23, 180, "MOR"},
      {0, 24, 180, "MOR"},
      {0, 25, 225, "KIRMIZI"},
      {0, 26, 225, "KIRMIZI"},
      {0, 27, 270, "TURUNCU"},
      {0, 28, 270, "TURUNCU"},
      {0, 29, 315, "SARI"},
      {45, 20, 135, "SARI"},
      {315, 21, 90, "TURUNCU"},
      {270, 29, 225, "KIRMIZI"},
      {180, 20, 270, "TURUNCU"},
      // Off a sector: 112.5 is taken to 112 (halves to even), not a multiple of 45, one step more.
      {22.5f, 20, 135, "SARI"},
      // From an angle the scene might give: 100 is no multiple, one step more to 122.5, read 122.
      {10, 20, 122, "SARI"},
      // 337.5 + 20 steps is 67.5, read 68: one more step to 90.
      {337.5f, 20, 90, "TURUNCU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.steps));
    Game g;
    Wheel w(g);
    w.wheel().set_rotation(c.from);
    g.store().set_int("para", 1000);
    g.random.queue_int(c.steps);
    w.press(w.colour_button(1));
    EXPECT_EQ(w.k->randomvalue, c.steps);
    w.spin_out();
    EXPECT_EQ(w.k->finalAngle, c.angle);
    EXPECT_EQ(w.k->kazanan, c.colour);
    EXPECT_NEAR(w.wheel().rotation(), static_cast<float>(c.angle), 0.5f);
  }
}

// The moments the wheel turns, measured on the game's clock in frames of 10 ms.
std::vector<float> turn_gaps(int32_t steps) {
  Game g;
  Wheel w(g);
  g.store().set_int("para", 1000);
  g.random.queue_int(steps);
  std::vector<float> at;
  float t = 0;
  float last = w.wheel().rotation();
  w.press(w.colour_button(1));
  at.push_back(0);  // the first step turns at once
  last = w.wheel().rotation();
  while (!w.k->hazir && t < 10) {
    g.frames(1, 0.01f);
    t += 0.01f;
    if (w.wheel().rotation() != last) {
      last = w.wheel().rotation();
      at.push_back(t);
    }
  }
  std::vector<float> gaps;
  for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
  // The last gap is the pause after the last step, which ends in the snap or the stop.
  gaps.push_back(t - at.back());
  return gaps;
}

TEST(PrizeWheel, PausesSlowDownAfterHalfAndAfterEightyFivePercentOfTheSteps) {
  // 20 steps: 0 to 10 wait 0.1 s, 11 to 17 wait 0.2 s, 18 and 19 wait 0.4 s; 20 steps end on a
  // sector, so no snap step.
  const std::vector<float> twenty = turn_gaps(20);
  ASSERT_EQ(twenty.size(), 20u);
  for (std::size_t i = 0; i < 20; ++i) EXPECT_NEAR(twenty[i], i <= 10 ? 0.1f : i <= 17 ? 0.2f : 0.4f, 0.011f) << i;
  // 21 steps: 10.5 goes to 10 and 17.85 to 18; the snap turns at the end of the last pause.
  const std::vector<float> twentyone = turn_gaps(21);
  ASSERT_EQ(twentyone.size(), 22u);
  for (std::size_t i = 0; i < 21; ++i) EXPECT_NEAR(twentyone[i], i <= 10 ? 0.1f : i <= 18 ? 0.2f : 0.4f, 0.011f) << i;
  EXPECT_NEAR(twentyone[21], 0.0f, 0.011f);
}

TEST(PrizeWheel, ABetOfAllTheMoneyIsRefusedAndPressesDuringASpinChangeNothing) {
  Game g;
  Wheel w(g);
  g.store().set_int("para", 500);
  g.frames(1);
  EXPECT_FALSE(g.pressable("oyunMain/carkSalonu/" + w.colour_button(2)));
  w.k->kirmizi();
  EXPECT_EQ(w.para(), 500);
  EXPECT_TRUE(w.k->hazir);
  EXPECT_EQ(g.random.queued_ints(), 0u);

  g.store().set_int("para", 501);
  g.frames(1);
  g.random.queue_int(20);
  w.press(w.colour_button(2));
  EXPECT_EQ(w.para(), 1);
  EXPECT_EQ(w.k->renk, "KIRMIZI");
  g.frames(5);
  for (const char* b : {"carkSalonuBahisSol", "carkSalonuBahisSag"})
    EXPECT_FALSE(g.pressable(std::string("oyunMain/carkSalonu/") + b));
  g.store().set_int("para", 100000);
  w.k->right();
  w.k->left();
  w.k->sari();
  EXPECT_EQ(w.k->para, 500);
  EXPECT_EQ(w.k->renk, "KIRMIZI");
  EXPECT_EQ(w.para(), 100000);
  w.spin_out();
  EXPECT_EQ(w.k->kazanan, "TURUNCU");
  EXPECT_EQ(w.para(), 100000);
  EXPECT_EQ(g.text("oyunMain/carkSalonu/winText"), "KAYBETTİNİZ");
}

TEST(PrizeWheel, PayoutAndTextsInBothLanguages) {
  struct Case {
    int dil;
    int32_t steps;
    int colour;  // the button pressed, 1 purple .. 4 yellow
    int32_t para_after;
    const char* text;
  };
  const Case cases[] = {
      {1, 20, 3, 2500, "2000\nKAZANDINIZ"},  // orange at 90
      {2, 20, 3, 2500, "2000\nYOU WON"},
      {1, 21, 3, 500, "KAYBETTİNİZ"},     // yellow at 135
      {2, 23, 1, 2500, "2000\nYOU WON"},  // purple at 180
      {2, 25, 1, 500, "YOU LOST"},
      {3, 25, 2, 2500, "2000\nYOU WON"},  // red at 225; a "dil" other than 1 reads English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + ", " + std::to_string(c.steps) + " steps");
    Game g(c.dil == 1 ? "trAndroid" : "engAndroid");
    g.store().set_int("dil", c.dil == 1 ? 1 : 2);
    Wheel w(g, c.dil == 1 ? 1 : 2);
    EXPECT_EQ(g.text("oyunMain/carkSalonu/winText"), c.dil == 1 ? "Sonuç Bekleniyor" : "Waiting");
    g.store().set_int("dil", c.dil);
    g.store().set_int("para", 1000);
    g.random.queue_int(c.steps);
    w.press(w.colour_button(c.colour));
    EXPECT_EQ(w.para(), 500);
    w.spin_out();
    EXPECT_EQ(w.para(), c.para_after);
    EXPECT_EQ(g.text("oyunMain/carkSalonu/winText"), c.text);
  }
}

TEST(PrizeWheel, ThePayoutStopsAtTheTop) {
  Game g;
  Wheel w(g);
  // The largest bet won on a balance near the top: the money stops at the maximum.
  for (int i = 0; i < 10; ++i) w.press("carkSalonuBahisSag");
  g.frames(1);
  ASSERT_EQ(w.k->para, 10000000);
  g.store().set_int("para", INT32_MAX - 5);
  g.frames(1);
  g.random.queue_int(20);
  w.press(w.colour_button(3));
  EXPECT_EQ(w.para(), INT32_MAX - 5 - 10000000);
  while (!w.k->hazir) {
    g.frames(1);
    if (w.k->hazir) {
      // Read on the frame the spin ends, before the hub floors the money.
      EXPECT_EQ(w.para(), INT32_MAX);
    }
  }
  EXPECT_EQ(g.text("oyunMain/carkSalonu/winText"), "40000000\nKAZANDINIZ");
}

TEST(PrizeWheel, TheBetWrapsAtBothEndsAndTheWheelKeepsItsAngle) {
  Game g;
  Wheel w(g);
  w.press("carkSalonuBahisSol");
  g.frames(1);
  EXPECT_EQ(w.k->para, 10000000);
  EXPECT_EQ(g.text("oyunMain/carkSalonu/paramiktari"), "10.000.000");
  w.press("carkSalonuBahisSag");
  g.frames(1);
  EXPECT_EQ(w.k->para, 500);
  g.store().set_int("para", 5000);
  g.random.queue_int(20);
  w.press(w.colour_button(1));
  w.spin_out();
  EXPECT_EQ(w.k->finalAngle, 90);
  // The next spin goes on from there: 90 + 21 steps and the snap is 225.
  g.random.queue_int(21);
  w.press(w.colour_button(2));
  w.spin_out();
  EXPECT_EQ(w.k->finalAngle, 225);
  EXPECT_EQ(w.para(), 5000 - 500 - 500 + 2000);
}

}  // namespace
