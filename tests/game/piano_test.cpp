// The piano concert on the real scene: its notes, rates, limit and win, and what collecting pays.
// Frames of 1/64 s where timings are counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/minigames/dj.h"
#include "game/minigames/djbuton.h"
#include "game/minigames/kamyon.h"
#include "game/minigames/kirmizibuton.h"
#include "game/minigames/konserSureci.h"
#include "game/minigames/notalimit.h"
#include "game/minigames/piano.h"
#include "game/minigames/spawn.h"
#include "game/minigames/ustaraba.h"
#include "runtime/services/ads.h"
#include "tests/game/concert_fixture.h"
#include "tests/game/game_fixture.h"

namespace {

using concert_testing::kDt;
using concert_testing::open_concerts;
using game_testing::Game;
using ritmora::dj;
using ritmora::piano;

constexpr const char* kPianoGiris = "oyunMain/konser/pianoKonseriKart/pianoKonseriGiris";
constexpr const char* kPiano = "oyunMain/pianoEkrani";
constexpr const char* kPianoBasla = "oyunMain/pianoEkrani/pianoBaslangic/pianoBaslangicKart/pianoBasla";
constexpr const char* kPianoBitti = "oyunMain/pianoEkrani/pianoOyunBitti";
constexpr const char* kPianoKart = "oyunMain/pianoEkrani/pianoOyunBitti/pianoBittiKart";
constexpr const char* kPianoSonuc = "oyunMain/pianoEkrani/pianoKazanc";
constexpr const char* kPianoTopla = "oyunMain/pianoEkrani/pianoKazanc/pianoKazancKart/pianoTopla";

int notes(Game& g) { return static_cast<int>(g.app().find_tag("nota").size()); }

// ---- The piano ----

struct PianoGame {
  Game g;
  explicit PianoGame(int fame = 0) {
    open_concerts(g);
    g.store().set_int("söhret", fame);
    g.wait(2.0f, kDt);  // past the first note's program time
    g.press(kPianoGiris);
    g.frames(1, kDt);
    g.press(kPianoBasla);
  }
  piano& p() { return *g.app().first<piano>(); }
  ritmora::PianoSureci& s() { return ritmora::pianoSureci(g.app()); }
};

TEST(Piano, TheFirstNoteComesOnTheFirstFrameWhereTheDrawPutsIt) {
  struct Case {
    float x, y;
  };
  for (Case c : {Case{-2.15f, 3.4f}, Case{2.15f, 4.2f}, Case{0.3f, 3.9f}}) {
    SCOPED_TRACE(c.x);
    PianoGame t;
    EXPECT_EQ(notes(t.g), 0);
    t.g.random.queue_float(c.x);
    t.g.random.queue_float(c.y);
    t.g.frames(1, kDt);
    ASSERT_EQ(notes(t.g), 1);
    rt::Object& n = *t.g.app().find_tag("nota").front();
    EXPECT_FLOAT_EQ(n.position().x, c.x);
    EXPECT_NEAR(n.position().y, c.y, 0.05f);  // one physics step since
    EXPECT_EQ(n.rotation(), 0.0f);
    EXPECT_FLOAT_EQ(t.p().nextSpawn, t.g.app().time() + t.p().spawnRate);
  }
  // Draws outside the field are refused.
  PianoGame t;
  t.g.random.queue_float(2.2f);
  EXPECT_THROW(t.g.frames(1, kDt), rt::ScriptedValueError);
}

// The rate by the time left; exactly 10 or 20 keeps the rate in force.
TEST(Piano, SpawnRateByTimeLeft) {
  struct Case {
    float before, after_rate;
  };
  const float keep = 0.3f;
  const Case cases[] = {{20.25f, keep}, {20.0f, 0.75f}, {15.25f, 0.75f}, {10.5f, 0.75f},
                        {10.25f, keep}, {10.0f, 0.56f}, {3.0f, 0.56f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    PianoGame t;
    t.p().kalansure = c.before;
    t.p().spawnRate = keep;
    t.g.frames(1, 0.25f);
    EXPECT_FLOAT_EQ(t.p().kalansure, c.before - 0.25f);
    EXPECT_FLOAT_EQ(t.p().spawnRate, c.after_rate);
  }
}

// Notes fall by themselves; a tap takes one away.
TEST(Piano, NotesFallAndATapRemovesOne) {
  PianoGame t;
  t.g.frames(1, kDt);
  rt::Object& n = *t.g.app().find_tag("nota").front();
  const float y0 = n.position().y;
  t.g.frames(20, kDt);
  EXPECT_LT(n.position().y, y0 - 0.1f);
  const int before = notes(t.g);
  ASSERT_TRUE(t.g.app().tap(n));
  EXPECT_EQ(notes(t.g), before - 1);
}

// A finger on a note takes it away, though the note lies over the piano's panel; a finger beside
// it takes nothing.
TEST(Piano, AFingerOnANoteTapsItOverThePanel) {
  PianoGame t;
  t.g.random.queue_float(-1.0f);
  t.g.random.queue_float(3.6f);
  t.g.frames(30, kDt);
  ASSERT_EQ(notes(t.g), 1);
  rt::Object& n = *t.g.app().find_tag("nota").front();
  rt::Vec3 w = n.position();
  rt::Vec2 px = rt::world_to_pixels({w.x, w.y});
  t.g.app().pointer_down(px.x + 120, px.y);  // beside it
  t.g.app().pointer_up(px.x + 120, px.y);
  t.g.frames(1, kDt);
  EXPECT_EQ(notes(t.g), 1);
  w = n.position();
  px = rt::world_to_pixels({w.x, w.y});
  t.g.app().pointer_down(px.x, px.y);
  t.g.app().pointer_up(px.x, px.y);
  t.g.frames(1, kDt);
  EXPECT_EQ(notes(t.g), 0);
  EXPECT_TRUE(t.s().spawning);
}

// Keeping the field clear through 20 s wins; the note made on the winning frame goes too.
TEST(Piano, SurvivingTwentySecondsWinsWithNoNoteLeft) {
  PianoGame t(600);
  int f = 0;
  while (t.s().spawning && f < 1400) {
    for (rt::Object* n : t.g.app().find_tag("nota")) t.g.app().tap(*n);
    t.g.frames(1, kDt);
    ++f;
  }
  EXPECT_EQ(f, 1281);
  EXPECT_EQ(notes(t.g), 0);
  EXPECT_EQ(t.p().kalansure, 0.0f);
  EXPECT_TRUE(t.g.at(kPianoSonuc).visible());
  EXPECT_TRUE(t.g.at(std::string(kPianoSonuc) + "/pianoKazancKart/go1").visible());
  EXPECT_FALSE(t.g.at(kPianoBitti).shown());
  EXPECT_GE(t.s().kazanc, 2500);
  EXPECT_LE(t.s().kazanc, 3499);
  EXPECT_FALSE(t.g.at(std::string(kPiano) + "/oyunses").shown());
  EXPECT_TRUE(t.g.at(std::string(kPiano) + "/alkis").shown());
  EXPECT_EQ(t.g.text(std::string(kPiano) + "/pianoSureKart/kalansureText"), "0");
  // A note due on the winning frame itself is cleared with the rest.
  PianoGame u;
  u.p().kalansure = kDt / 2;
  u.p().nextSpawn = 0;
  u.g.frames(1, kDt);
  EXPECT_FALSE(u.s().spawning);
  EXPECT_EQ(notes(u.g), 0);
}

// The first note that reaches the limit loses: the field is cleared, the clock stops.
TEST(Piano, ANoteReachingTheLimitLoses) {
  PianoGame t;
  int f = 0;
  while (t.s().spawning && f < 600) {
    t.g.frames(1, kDt);
    ++f;
  }
  ASSERT_FALSE(t.s().spawning);
  EXPECT_GT(f * kDt, 1.0f);  // it took a note a while to fall
  EXPECT_EQ(notes(t.g), 0);
  EXPECT_TRUE(t.g.at(kPianoBitti).visible());
  EXPECT_FALSE(t.g.at(kPianoSonuc).shown());
  EXPECT_FALSE(t.g.at(std::string(kPiano) + "/oyunses").shown());
  EXPECT_TRUE(t.g.at(std::string(kPiano) + "/alkis").shown());
  const float left = t.p().kalansure;
  t.g.frames(30, kDt);
  EXPECT_EQ(t.p().kalansure, left);
  EXPECT_EQ(notes(t.g), 0);
  EXPECT_FALSE(t.g.at(std::string(kPianoKart) + "/arabtn").shown());
  // A video closed early leaves the game-over card as it was.
  ASSERT_TRUE(t.g.pressable(std::string(kPianoKart) + "/pianoDevamVideo"));
  t.g.press(std::string(kPianoKart) + "/pianoDevamVideo");
  ASSERT_TRUE(dynamic_cast<rt::SimulatedAds&>(t.g.app().ads()).skip());
  t.g.frames(1, kDt);
  EXPECT_TRUE(t.g.at(std::string(kPianoKart) + "/pianoDevamVideo").shown());
  EXPECT_FALSE(t.g.at(std::string(kPianoKart) + "/arabtn").shown());
}

TEST(Piano, OnlyNotesTriggerTheLimit) {
  PianoGame t;
  auto& limit = *t.g.at(std::string(kPiano) + "/notaAlani/notalimit").get<ritmora::notalimit>();
  limit.on_collision_begin(t.g.at(std::string(kPiano) + "/klavye"));
  EXPECT_TRUE(t.s().spawning);
  EXPECT_FALSE(t.g.at(kPianoBitti).shown());
}

// Continuing after a loss: an empty field, a note on the first frame, the time that was left.
TEST(Piano, ContinueStartsWithAnEmptyFieldAndTheTimeLeft) {
  PianoGame t;
  while (t.s().spawning) t.g.frames(1, kDt);
  const float left = t.p().kalansure;
  ASSERT_GT(left, 0.0f);
  t.g.frames(60, kDt);
  t.g.at(std::string(kPianoKart) + "/arabtn").show();  // what the video grants
  t.g.press(std::string(kPianoKart) + "/arabtn");
  EXPECT_TRUE(t.s().spawning);
  EXPECT_FALSE(t.g.at(std::string(kPianoKart) + "/arabtn").shown());
  EXPECT_TRUE(t.g.at(std::string(kPiano) + "/oyunses").shown());
  EXPECT_FALSE(t.g.at(std::string(kPiano) + "/alkis").shown());
  EXPECT_FALSE(t.g.at(kPianoBitti).shown());
  EXPECT_EQ(notes(t.g), 0);
  t.g.frames(1, kDt);
  EXPECT_EQ(notes(t.g), 1);
  EXPECT_FLOAT_EQ(t.p().kalansure, left - kDt);
}

// Taking the loss pay draws it first; collecting works once, then the hub is back.
TEST(Piano, TheLossPayIsDrawnThenCollectedOnce) {
  PianoGame t(50);
  while (t.s().spawning) t.g.frames(1, kDt);
  t.g.store().set_int("para", 0);
  t.g.random.queue_int(399);
  t.g.press(std::string(kPianoKart) + "/pianoKazanciAl");
  EXPECT_EQ(t.s().kazanc, 399);
  EXPECT_TRUE(t.g.at(std::string(kPianoSonuc) + "/pianoKazancKart/pianoKayipBaslik").visible());
  t.g.frames(1, kDt);
  EXPECT_EQ(t.g.text(std::string(kPianoSonuc) + "/pianoKazancKart/kazanc3"), "1.197");
  const int gelir = t.g.store().get_int("haftalikgelir");
  const int hafta = t.g.store().get_int("hafta");
  t.g.press(kPianoTopla);
  EXPECT_EQ(t.g.store().get_int("para"), 399 + gelir);
  EXPECT_EQ(t.g.store().get_int("hafta"), hafta + 1);
  EXPECT_FALSE(t.g.at(kPiano).shown());
  EXPECT_TRUE(t.g.at("oyunMain/cuzdan").shown());
  t.g.at(kPiano).show();
  t.g.at(kPianoSonuc).show();
  t.g.frames(1, kDt);
  EXPECT_FALSE(t.g.pressable(kPianoTopla));
}

}  // namespace
