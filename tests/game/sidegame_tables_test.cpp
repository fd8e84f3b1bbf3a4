// The side games' tables and pure rules: the bet steps with their wrap-around, the race's winner
// from given speeds, the wheel's colour table and its pause schedule.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "game/data/bahis.h"
#include "game/data/kumar_tablosu.h"
#include "game/minigames/atYarisi.h"
#include "game/minigames/kumar.h"

namespace {

using namespace ritmora;

TEST(BetSteps, ArrowsWalkTheListAndWrapAtBothEnds) {
  struct Case {
    int32_t from, next, previous;
  };
  const Case cases[] = {
      {500, 1000, 10000000},        {1000, 2500, 500},        {15000, 50000, 5000}, {1000000, 5000000, 250000},
      {5000000, 10000000, 1000000}, {10000000, 500, 5000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(tablo::bahisSonraki(c.from), c.next);
    EXPECT_EQ(tablo::bahisOnceki(c.from), c.previous);
  }
  // Eleven presses either way come back to the start.
  int32_t up = 500, down = 500;
  for (int i = 0; i < 11; ++i) {
    up = tablo::bahisSonraki(up);
    down = tablo::bahisOnceki(down);
  }
  EXPECT_EQ(up, 500);
  EXPECT_EQ(down, 500);
}

TEST(BetSteps, AValueOffTheListLandsBackOnIt) {
  EXPECT_EQ(tablo::bahisSonraki(0), 500);
  EXPECT_EQ(tablo::bahisSonraki(700), 1000);
  EXPECT_EQ(tablo::bahisOnceki(700), 500);
  EXPECT_EQ(tablo::bahisSonraki(-5), 500);
  EXPECT_EQ(tablo::bahisOnceki(-5), 10000000);
  EXPECT_EQ(tablo::bahisSonraki(INT32_MAX), 500);
  EXPECT_EQ(tablo::bahisOnceki(INT32_MAX), 10000000);
}

TEST(HorseRace, TheFastestHorseWinsAndTiesGoToTheLowestNumber) {
  struct Case {
    std::array<float, 4> speed;
    int32_t winner;
  };
  const Case cases[] = {
      {{1.1f, 0.9f, 1.15f, 0.8f}, 3}, {{1.2f, 0.7f, 0.7f, 0.7f}, 1},   {{0.7f, 0.8f, 0.9f, 1.2f}, 4},
      {{0.9f, 1.1f, 1.1f, 0.8f}, 2},  // tie for the top speed: the lower number
      {{1.0f, 0.9f, 1.0f, 1.0f}, 1},  {{0.8f, 0.9f, 1.05f, 1.05f}, 3}, {{1.0f, 1.0f, 1.0f, 1.0f}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(enHizliAt(c.speed), c.winner) << c.speed[0] << " " << c.speed[1] << " " << c.speed[2] << " " << c.speed[3];
  }
}

TEST(PrizeWheel, ColourTableEdges) {
  struct Case {
    int32_t angle;
    std::string_view colour;
  };
  const Case cases[] = {
      {0, "MOR"},       {22, "MOR"},      {23, "KIRMIZI"},  {45, "KIRMIZI"},  {67, "KIRMIZI"},  {68, "TURUNCU"},
      {90, "TURUNCU"},  {112, "TURUNCU"}, {113, "SARI"},    {135, "SARI"},    {157, "SARI"},    {158, "MOR"},
      {180, "MOR"},     {202, "MOR"},     {203, "KIRMIZI"}, {225, "KIRMIZI"}, {247, "KIRMIZI"}, {248, "TURUNCU"},
      {270, "TURUNCU"}, {292, "TURUNCU"}, {293, "SARI"},    {315, "SARI"},    {337, "SARI"},    {338, "MOR"},
      {360, "MOR"},     {-1, ""},         {361, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tablo::carkRengi(c.angle), c.colour) << c.angle;
}

// The pause after each step, with halves of the step count sent to the even neighbour.
TEST(PrizeWheel, PauseScheduleFor20And21Steps) {
  auto schedule = [](int32_t steps) {
    std::vector<float> pauses;
    float t = kumar::kHizli;
    for (int32_t i = 0; i < steps; ++i) pauses.push_back(t = kumar::bekleme(i, steps, t));
    return pauses;
  };
  const std::vector<float> twenty = schedule(20);
  for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(twenty[i], i <= 10 ? 0.1f : i <= 17 ? 0.2f : 0.4f) << i;
  // 21 / 2 = 10.5 goes to 10; 0.85 * 21 = 17.85 goes to 18.
  const std::vector<float> twentyone = schedule(21);
  for (int i = 0; i < 21; ++i) EXPECT_FLOAT_EQ(twentyone[i], i <= 10 ? 0.1f : i <= 18 ? 0.2f : 0.4f) << i;
  // 23 / 2 = 11.5 goes to 12, so step 12 is still quick.
  const std::vector<float> twentythree = schedule(23);
  EXPECT_FLOAT_EQ(twentythree[12], 0.1f);
  EXPECT_FLOAT_EQ(twentythree[13], 0.2f);
}

}  // namespace
