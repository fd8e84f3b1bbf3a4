// The horse race played on the real scenes: its bet, its lock while it runs, the finish, the
// result and the horses' return.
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

// ---- Horse race ----

constexpr const char* kRace = "atYarisiEkran/";

struct Race {
  Game& g;
  AtYarisiSureci& s() { return atYarisiSureci(g.app()); }
  std::string path(const std::string& name) { return kRace + name; }
  void back(int at) { g.press(path("atSec" + std::to_string(at))); }
  rt::Vec3 horse(int at) { return g.at(path("at" + std::to_string(at))).position(); }
  int32_t para() { return g.store().get(anahtar::para); }
  void speeds(float a, float b, float c, float d) {
    for (float v : {a, b, c, d}) g.random.queue_float(v);
  }
  // Frames until a horse reaches the line; the number of frames it took.
  int run_to_finish() {
    int n = 0;
    while (s().oyunbasladi && n < 2000) {
      g.frames(1);
      ++n;
    }
    return n;
  }
};

TEST(HorseRace, ABetOfAllTheMoneyRunsAndAWinPaysFourTimes) {
  Game g;
  start_career(g);
  open_game(g, "atyarisi");
  Race r{g};
  g.store().set_int("para", 500);
  g.store().set_int("pasifgelir", 0);
  g.frames(1);
  r.speeds(1.1f, 0.9f, 1.15f, 0.8f);
  r.back(3);
  EXPECT_EQ(r.para(), 0);
  EXPECT_EQ(r.s().oynananAt, 3);
  EXPECT_EQ(r.s().enhizliat, 3);
  EXPECT_TRUE(r.s().oyunbasladi);
  g.frames(1);
  EXPECT_TRUE(g.at(r.path("at1")).animator->get_bool("walk"));
  // One frame: each horse a hundredth of its speed up the track, not scaled by the frame time.
  EXPECT_NEAR(r.horse(1).y, -0.628f + 0.011f, 1e-5);
  EXPECT_NEAR(r.horse(4).y, -0.628f + 0.008f, 1e-5);
  EXPECT_FLOAT_EQ(r.horse(2).x, -0.55f);

  const int frames = r.run_to_finish() + 1;  // the frame above
  // Horse 3 covers 3.508 units at 0.0115 a frame.
  EXPECT_EQ(frames, static_cast<int>(std::ceil((2.88f + 0.628f) / 0.0115f)));
  EXPECT_GE(r.horse(3).y, 2.88f);
  EXPECT_LT(r.horse(1).y, 2.88f);
  // On the finishing frame the horses before the winner in the scene still walked, those after
  // it already stood; from the next frame all stand.
  EXPECT_TRUE(g.at(r.path("at1")).animator->get_bool("walk"));
  EXPECT_FALSE(g.at(r.path("at4")).animator->get_bool("walk"));
  g.frames(1);
  for (int at = 1; at <= 4; ++at)
    EXPECT_FALSE(g.at(r.path("at" + std::to_string(at))).animator->get_bool("walk")) << at;
  // The horses stand still and the result waits 1.5 seconds.
  const float y1 = r.horse(1).y;
  g.wait(1.4f);
  EXPECT_EQ(r.horse(1).y, y1);
  EXPECT_EQ(r.para(), 0);
  EXPECT_EQ(g.text(r.path("sonuctext")), "bekleniyor...");
  g.wait(0.1f);
  EXPECT_EQ(r.para(), 2000);
  g.frames(1);
  EXPECT_EQ(g.text(r.path("sonuctext")), "2000 kazandın ! ");
  // All four back on the line for a second.
  for (int at = 1; at <= 4; ++at) {
    const rt::Vec3 start = atScriptTemel::kBaslangic[static_cast<std::size_t>(at - 1)];
    EXPECT_FLOAT_EQ(r.horse(at).x, start.x);
    EXPECT_FLOAT_EQ(r.horse(at).y, start.y);
  }
  EXPECT_TRUE(r.s().baslangic);
  g.wait(1.05f);
  EXPECT_FALSE(r.s().baslangic);
}

TEST(HorseRace, ALostBetIsGoneAndTheTextSaysSoInEnglish) {
  Game g("engAndroid");
  g.store().set_int("dil", 2);
  start_career(g);
  open_game(g, "atyarisi");
  Race r{g};
  g.store().set_int("para", 3000);
  g.store().set_int("pasifgelir", 0);
  g.frames(1);
  EXPECT_EQ(g.text(r.path("sonuctext")), "waiting...");
  g.press(r.path("bahisSag"));  // 1000
  g.frames(1);
  r.speeds(0.7f, 1.2f, 0.9f, 1.0f);
  r.back(1);
  EXPECT_EQ(r.para(), 2000);
  r.run_to_finish();
  g.wait(1.6f);
  EXPECT_EQ(r.para(), 2000);
  EXPECT_EQ(g.text(r.path("sonuctext")), "you lost..");
  // A win in English: four times the bet, the text after it.
  r.speeds(1.2f, 0.7f, 0.7f, 0.7f);
  r.back(1);
  r.run_to_finish();
  g.wait(1.6f);
  EXPECT_EQ(r.para(), 5000);
  EXPECT_EQ(g.text(r.path("sonuctext")), "4000 you won ! ");
}

TEST(HorseRace, ABetAboveTheMoneyAndPressesDuringTheRaceChangeNothing) {
  Game g;
  start_career(g);
  open_game(g, "atyarisi");
  Race r{g};
  g.store().set_int("para", 499);
  g.store().set_int("pasifgelir", 0);
  g.frames(1);
  // The horse buttons look shut and say why; the rule refuses too.
  EXPECT_FALSE(g.pressable(r.path("atSec1")));
  g.app().first<atYarisi>()->oyunuBaslat(1);
  EXPECT_EQ(r.para(), 499);
  EXPECT_FALSE(r.s().oyunbasladi);
  EXPECT_EQ(g.random.queued_floats(), 0u);

  g.store().set_int("para", 10000);
  g.frames(1);
  r.speeds(0.8f, 0.9f, 1.0f, 1.1f);
  r.back(2);
  g.frames(10);
  // Arrows and horses are shut until the result; the rules refuse as well.
  for (const char* b : {"bahisSol", "bahisSag", "atSec1", "atSec4"}) EXPECT_FALSE(g.pressable(r.path(b))) << b;
  atYarisi& race = *g.app().first<atYarisi>();
  race.right();
  race.left();
  race.oyunuBaslat(4);
  EXPECT_EQ(r.s().para, 500);
  EXPECT_EQ(r.s().oynananAt, 2);
  EXPECT_EQ(r.para(), 9500);
  r.run_to_finish();
  // Still shut between the finish and the result: the stake is the one placed and no race
  // starts on the old finish line.
  g.wait(1.0f);
  race.right();
  race.oyunuBaslat(4);
  EXPECT_EQ(r.s().para, 500);
  EXPECT_EQ(r.para(), 9500);
  g.wait(0.6f);
  EXPECT_EQ(r.s().enhizliat, 4);
  EXPECT_EQ(r.para(), 9500);
  g.frames(1);
  EXPECT_TRUE(g.pressable(r.path("bahisSag")));
  EXPECT_TRUE(g.pressable(r.path("atSec1")));
  // A race started while the horses are still back on the line runs from the line.
  r.speeds(1.2f, 0.7f, 0.7f, 0.7f);
  r.back(1);
  g.frames(1);
  EXPECT_NEAR(r.horse(1).y, -0.628f + 0.012f, 1e-5);
}

TEST(HorseRace, ARaceSettledWithTheScreenClosedPaysAndTheHorsesWaitOnTheLine) {
  Game g;
  start_career(g);
  open_game(g, "atyarisi");
  Race r{g};
  g.store().set_int("para", 1000);
  g.store().set_int("pasifgelir", 0);
  g.frames(1);
  r.speeds(1.2f, 0.7f, 0.7f, 0.7f);
  r.back(1);
  r.run_to_finish();
  // Closed in the 1.5 seconds before the result: the result still comes.
  g.press(r.path("atYarisiEkranKapat"));
  g.wait(3.0f);
  EXPECT_EQ(r.para(), 2500);
  EXPECT_FALSE(r.s().baslangic);
  EXPECT_GE(r.horse(1).y, 2.88f);  // not seen, not moved
  g.press("oyunMain/oyunlar/atyarisiKart/atyarisiGiris");
  g.frames(1);
  for (int at = 1; at <= 4; ++at)
    EXPECT_FLOAT_EQ(r.horse(at).y, atScriptTemel::kBaslangic[static_cast<std::size_t>(at - 1)].y) << at;
  EXPECT_EQ(g.text(r.path("sonuctext")), "2000 kazandın ! ");
}

TEST(HorseRace, ResultTextsFollowTheLanguageAndAnotherDilLeavesThemButPays) {
  struct Case {
    int32_t dil_at_result;
    bool win;
    std::string text;
  };
  const Case cases[] = {
      {1, true, "2000 kazandın ! "}, {1, false, "kaybettin.."},  {2, true, "2000 you won ! "},
      {2, false, "you lost.."},      {3, true, "bekleniyor..."}, {3, false, "bekleniyor..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil_at_result) + (c.win ? " win" : " loss"));
    Game g;
    start_career(g);
    open_game(g, "atyarisi");
    Race r{g};
    g.store().set_int("para", 1000);
    g.store().set_int("pasifgelir", 0);
    g.frames(1);
    r.speeds(1.2f, 1.0f, 1.0f, 1.0f);
    r.back(c.win ? 1 : 2);
    g.store().set_int("dil", c.dil_at_result);
    r.run_to_finish();
    g.wait(1.6f);
    EXPECT_EQ(r.s().sonuc, c.text);
    EXPECT_EQ(r.para(), c.win ? 2500 : 500);
  }
}

TEST(HorseRace, AWinOnABalanceNearTheTopStopsAtTheTop) {
  Game g;
  start_career(g);
  open_game(g, "atyarisi");
  Race r{g};
  g.press(r.path("bahisSol"));  // 10000000
  g.store().set_int("para", INT32_MAX - 5);
  g.store().set_int("pasifgelir", 0);
  g.frames(1);
  r.speeds(0.7f, 0.7f, 0.7f, 1.2f);
  r.back(4);
  EXPECT_EQ(r.para(), INT32_MAX - 5 - 10000000);
  r.run_to_finish();
  // The result comes in the timers after the frame handlers, so the hub has not floored it yet.
  for (int n = 0; n < 200 && r.s().sonucBekleniyor; ++n) g.frames(1);
  EXPECT_EQ(r.para(), INT32_MAX);
  g.frames(1);
  EXPECT_EQ(g.text(r.path("sonuctext")), "40000000 kazandın ! ");
}

TEST(HorseRace, TheBetWrapsAtBothEndsAndOutlivesThePanel) {
  Game g;
  start_career(g);
  open_game(g, "atyarisi");
  Race r{g};
  g.press(r.path("bahisSol"));
  g.frames(1);
  EXPECT_EQ(r.s().para, 10000000);
  g.press(r.path("bahisSag"));
  g.press(r.path("bahisSag"));
  g.frames(1);
  EXPECT_EQ(r.s().para, 1000);
  g.press(r.path("atYarisiEkranKapat"));
  g.frames(1);
  g.press("oyunMain/oyunlar/atyarisiKart/atyarisiGiris");
  g.frames(1);
  EXPECT_EQ(r.s().para, 1000);
  EXPECT_EQ(g.text(r.path("paratext")), "1.000");
}

}  // namespace
