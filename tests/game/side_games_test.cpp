// The side games played on the real scenes: the beat pad's tempo, loops and pads; the horse race
// with its bet, its lock while it runs, the finish, the result and the horses' return; the prize
// wheel's stops, pauses, refusals, payouts and texts.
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

namespace {

using game_testing::Game;
using game_testing::start_career;
using namespace ritmora;

constexpr const char* kOyunlarSekme = "oyunMain/sekmeCubugu/oyunlarSekme";

void open_game(Game& g, const std::string& id) {
  g.press(kOyunlarSekme);
  g.frames(1);
  g.press("oyunMain/oyunlar/" + id + "Kart/" + id + "Giris");
  g.frames(1);
}

// ---- Beat pad ----

struct BeatPad {
  Game& g;
  void press(const char* name) { g.press(std::string("beatPad/") + name); }
  bool loop(int i) { return g.at("oyunMain/beatPadSes/ses" + std::to_string(i)).shown(); }
  int playing() {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += loop(i) ? i : 0;
    return n;
  }
};

TEST(BeatPad, TempoArrowsCycleBothWays) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  EXPECT_EQ(g.text("beatPad/bpm"), "60");
  const char* up[] = {"80", "100", "120", "60"};
  for (const char* t : up) {
    pad.press("tempoSag");
    g.frames(1);
    EXPECT_EQ(g.text("beatPad/bpm"), t);
  }
  const char* down[] = {"120", "100", "80", "60"};
  for (const char* t : down) {
    pad.press("tempoSol");
    g.frames(1);
    EXPECT_EQ(g.text("beatPad/bpm"), t);
  }
}

TEST(BeatPad, StartPlaysTheShownTempoAndArrowsWaitForTheNextStart) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  EXPECT_EQ(pad.playing(), 0);
  pad.press("tempoSag");
  pad.press("tempoSag");
  g.frames(1);
  pad.press("ritimBaslat");
  g.frames(1);
  EXPECT_EQ(pad.playing(), 3);  // only the 100 loop
  EXPECT_TRUE(g.audio.source_playing("beat100"));
  pad.press("tempoSol");
  g.frames(3);
  EXPECT_EQ(g.text("beatPad/bpm"), "80");
  EXPECT_EQ(pad.playing(), 3);
  pad.press("ritimBaslat");
  g.frames(1);
  EXPECT_EQ(pad.playing(), 2);
  EXPECT_TRUE(g.audio.source_playing("beat80"));
  EXPECT_FALSE(g.audio.source_playing("beat100"));
  pad.press("ritimDurdur");
  g.frames(1);
  EXPECT_EQ(pad.playing(), 0);
  EXPECT_FALSE(g.audio.source_playing("beat80"));
}

TEST(BeatPad, ClosingThePanelSilencesTheLoopAndTheTempoStays) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  pad.press("tempoSag");
  g.frames(1);
  pad.press("ritimBaslat");
  g.frames(1);
  ASSERT_TRUE(g.audio.source_playing("beat80"));
  pad.press("beatPadKapat");
  g.frames(2);
  EXPECT_EQ(pad.playing(), 0);
  EXPECT_FALSE(g.audio.source_playing("beat80"));
  // Back on the pad: silent, at the tempo left.
  g.press("oyunMain/oyunlar/beatpadKart/beatpadGiris");
  g.frames(2);
  EXPECT_EQ(pad.playing(), 0);
  EXPECT_EQ(g.text("beatPad/bpm"), "80");
}

TEST(BeatPad, EachPadPlaysItsClipAtOnceAndPressesOverlap) {
  Game g;
  start_career(g);
  open_game(g, "beatpad");
  BeatPad pad{g};
  for (int i = 1; i <= 9; ++i) {
    const std::string clip(ses::kPadSesleri[static_cast<std::size_t>(i - 1)]);
    const std::string b = "b" + std::to_string(i);
    // Three presses within one frame: three copies, none cut off by the next.
    pad.press(b.c_str());
    pad.press(b.c_str());
    pad.press(b.c_str());
    EXPECT_EQ(g.audio.plays(clip), 3) << b;
  }
  EXPECT_EQ(g.audio.plays("not1"), 3);
  EXPECT_EQ(g.audio.plays("no9"), 3);
  // With a loop running too.
  pad.press("ritimBaslat");
  g.frames(1);
  pad.press("b5");
  EXPECT_EQ(g.audio.plays("no5"), 4);
  EXPECT_TRUE(g.audio.source_playing("beat60"));
}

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
  for (int at = 1; at <= 4; ++at) EXPECT_FALSE(g.at(r.path("at" + std::to_string(at))).animator->get_bool("walk")) << at;
  // The horses stand still and the result waits 1.5 seconds.
  const float y1 = r.horse(1).y;
  g.wait(1.4f);
  EXPECT_EQ(r.horse(1).y, y1);
  EXPECT_EQ(r.para(), 0);
  EXPECT_EQ(g.text(r.path("sonuctext")), "bekleniyor...");
  g.wait(0.1f);
  EXPECT_EQ(r.para(), 2000);
  g.frames(1);
  EXPECT_EQ(g.text(r.path("sonuctext")), "2000 kazandin ! ");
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
  EXPECT_EQ(g.text(r.path("sonuctext")), "you lose..");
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

TEST(HorseRace, ResultTextsFollowTheLanguageAndAnotherDilLeavesThemButPays) {
  struct Case {
    int32_t dil_at_result;
    bool win;
    std::string text;
  };
  const Case cases[] = {
      {1, true, "2000 kazandin ! "}, {1, false, "kaybettin.."},  {2, true, "2000 you won ! "},
      {2, false, "you lose.."},      {3, true, "bekleniyor..."}, {3, false, "bekleniyor..."},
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
      {0, 20, 90, "TURUNCU"},   {0, 21, 135, "SARI"},      {0, 22, 135, "SARI"},   {0, 23, 180, "MOR"},
      {0, 24, 180, "MOR"},      {0, 25, 225, "KIRMIZI"},   {0, 26, 225, "KIRMIZI"}, {0, 27, 270, "TURUNCU"},
      {0, 28, 270, "TURUNCU"},  {0, 29, 315, "SARI"},      {45, 20, 135, "SARI"},  {315, 21, 90, "TURUNCU"},
      {270, 29, 225, "KIRMIZI"}, {180, 20, 270, "TURUNCU"},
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
  for (std::size_t i = 0; i < 21; ++i)
    EXPECT_NEAR(twentyone[i], i <= 10 ? 0.1f : i <= 18 ? 0.2f : 0.4f, 0.011f) << i;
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
  for (const char* b : {"carkSalonuBahisSol", "carkSalonuBahisSag"}) EXPECT_FALSE(g.pressable(std::string("oyunMain/carkSalonu/") + b));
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
  EXPECT_EQ(g.text("oyunMain/carkSalonu/winText"), "KAYBETTINIZ");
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
      {1, 21, 3, 500, "KAYBETTINIZ"},  // yellow at 135
      {2, 23, 1, 2500, "2000\nYOU WON"},  // purple at 180
      {2, 25, 1, 500, "LOSE"},
      {3, 25, 2, 2500, "2000\nYOU WON"},  // red at 225; a "dil" other than 1 reads English
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + ", " + std::to_string(c.steps) + " steps");
    Game g(c.dil == 1 ? "trAndroid" : "engAndroid");
    g.store().set_int("dil", c.dil == 1 ? 1 : 2);
    Wheel w(g, c.dil == 1 ? 1 : 2);
    EXPECT_EQ(g.text("oyunMain/carkSalonu/winText"), c.dil == 1 ? "Sonuc Bekleniyor" : "Waiting");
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

TEST(PrizeWheel, ThePayoutWrapsAroundLikeEveryAmount) {
  Game g;
  Wheel w(g);
  // The largest bet won on a balance near the top: four times the bet wraps past the maximum.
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
      const int64_t expected = static_cast<int64_t>(INT32_MAX) - 5 - 10000000 + 40000000 - (int64_t{1} << 32);
      EXPECT_EQ(w.para(), static_cast<int32_t>(expected));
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
