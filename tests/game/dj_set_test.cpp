// The DJ set on the real scene: the board's clock, pads, burns, the three ways a set ends, and
// what collecting pays. Frames of 1/64 s where timings are counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/data/tutar.h"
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

constexpr const char* kDjGiris = "oyunMain/konser/djSetiKart/djSetiGiris";
constexpr const char* kDj = "oyunMain/djEkrani";
constexpr const char* kDjBasla = "oyunMain/djEkrani/djBaslangic/djBaslangicKart/djBasla";
constexpr const char* kDjBitti = "oyunMain/djEkrani/djOyunBitti";
constexpr const char* kDjKart = "oyunMain/djEkrani/djOyunBitti/djBittiKart";
constexpr const char* kDjSonuc = "oyunMain/djEkrani/djKazanc";
constexpr const char* kDjTopla = "oyunMain/djEkrani/djKazanc/djKazancKart/djTopla";

std::string pad(int i) { return std::string(kDj) + "/padTahtasi/b" + std::to_string(i); }
std::string track(int i) { return std::string(kDj) + "/ses" + std::to_string(i); }

int lit_pads(Game& g) {
  int n = 0;
  for (int i = 1; i <= 9; ++i) n += g.at(pad(i)).visible() ? 1 : 0;
  return n;
}
int shown_tracks(Game& g) {
  int n = 0;
  for (int i = 1; i <= 11; ++i) n += g.at(track(i)).shown() ? 1 : 0;
  return n;
}
// Presses every lit pad, as a quick player does.
void press_lit_pads(Game& g) {
  for (int i = 1; i <= 9; ++i)
    if (g.at(pad(i)).visible()) g.press(pad(i));
}
ritmora::kirmizibuton& burn(Game& g, int i) { return *g.at(pad(i)).get<ritmora::kirmizibuton>(); }

// ---- The DJ set ----

struct DjSet {
  Game g;
  explicit DjSet(int fame = 0, int track_no = 4) {
    open_concerts(g);
    g.store().set_int("söhret", fame);
    g.press(kDjGiris);
    g.frames(1, kDt);
    g.random.queue_int(track_no);
    g.press(kDjBasla);
  }
  ritmora::DjSureci& s() { return ritmora::djSureci(g.app()); }
};

TEST(DjSet, OpeningTheScreenWaitsForStart) {
  Game g;
  open_concerts(g);
  g.press(kDjGiris);
  g.frames(30, kDt);
  EXPECT_FALSE(ritmora::djSureci(g.app()).isStarted);
  EXPECT_EQ(shown_tracks(g), 0);
  EXPECT_EQ(g.text(std::string(kDj) + "/djSureKart/zaman"), "20");
  EXPECT_TRUE(g.pressable(kDjBasla));
}

// 0.5 s below fame 100, 0.37 s from 100: with a new pad each time, count the lit pads.
TEST(DjSet, PadsLightByFame) {
  struct Case {
    int fame;
    int first_frame;  // the first frame whose sum passes the interval
    int lit_after_102;
  };
  const Case cases[] = {{-3, 33, 3}, {99, 33, 3}, {100, 24, 4}, {101, 24, 4}, {2000, 24, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fame);
    DjSet t(c.fame);
    for (int i = 1; i <= 4; ++i) t.g.random.queue_int(i);
    t.g.frames(c.first_frame - 1, kDt);
    EXPECT_EQ(lit_pads(t.g), 0);
    t.g.frames(1, kDt);
    EXPECT_EQ(lit_pads(t.g), 1);
    EXPECT_TRUE(t.g.at(pad(1)).visible());
    t.g.frames(102 - c.first_frame, kDt);
    EXPECT_EQ(lit_pads(t.g), c.lit_after_102);
    EXPECT_TRUE(t.s().isStarted);
  }
}

TEST(DjSet, APadDrawnAgainStaysLitAndKeepsItsCount) {
  DjSet t;
  t.g.random.queue_int(5);
  t.g.random.queue_int(5);
  t.g.frames(33, kDt);
  ASSERT_TRUE(t.g.at(pad(5)).visible());
  t.g.frames(33, kDt);  // drawn again
  EXPECT_EQ(lit_pads(t.g), 1);
  EXPECT_GT(burn(t.g, 5).yanmasuresi, 0.5f);
}

// A lit pad left alone burns just over 1.5 s after it lit, and the burn ends the set.
TEST(DjSet, AnUnpressedPadBurnsAfterOneAndAHalfSeconds) {
  DjSet t(0, 9);
  t.g.random.queue_int(3);
  t.g.frames(33, kDt);
  ASSERT_TRUE(t.g.at(pad(3)).visible());
  // Every other pad is pressed, so pad 3 is the one that burns.
  int frames = 0;
  while (t.s().isStarted && frames < 200) {
    for (int i = 1; i <= 9; ++i)
      if (i != 3 && t.g.at(pad(i)).visible()) t.g.press(pad(i));
    t.g.frames(1, kDt);
    ++frames;
  }
  const float lit_for = frames * kDt;
  EXPECT_GT(lit_for, 1.5f);
  EXPECT_LE(lit_for, 1.5f + 2 * kDt);
  EXPECT_TRUE(burn(t.g, 3).isover);
  EXPECT_TRUE(t.g.at(kDjBitti).visible());
  EXPECT_TRUE(t.g.at(std::string(kDjKart)).visible());
  EXPECT_EQ(t.g.audio.plays("lose"), 1);
  EXPECT_EQ(lit_pads(t.g), 0);
  EXPECT_EQ(shown_tracks(t.g), 0);
  // The clock stops where the set ended; the slot stays charred.
  const float left = t.s().sure;
  t.g.frames(20, kDt);
  EXPECT_EQ(t.s().sure, left);
  EXPECT_EQ(t.g.at(std::string(kDj) + "/padTahtasi/padYeri3").image->sprite, "dj_pad_burnt");
  EXPECT_FALSE(t.g.at(std::string(kDjKart) + "/djDevam").shown());
  // A video watched to its end puts the continue button in the video's place.
  ASSERT_TRUE(t.g.pressable(std::string(kDjKart) + "/djDevamVideo"));
  t.g.press(std::string(kDjKart) + "/djDevamVideo");
  ASSERT_TRUE(dynamic_cast<rt::SimulatedAds&>(t.g.app().ads()).finish());
  t.g.frames(1, kDt);
  EXPECT_FALSE(t.g.at(std::string(kDjKart) + "/djDevamVideo").shown());
  EXPECT_TRUE(t.g.pressable(std::string(kDjKart) + "/djDevam"));
}

// Pressing a lit pad puts it out and restarts its count.
TEST(DjSet, PressingALitPadPutsItOut) {
  DjSet t;
  t.g.random.queue_int(2);
  t.g.frames(33 + 60, kDt);
  ASSERT_TRUE(t.g.at(pad(2)).visible());
  EXPECT_GT(burn(t.g, 2).yanmasuresi, 0.9f);
  t.g.press(pad(2));
  EXPECT_FALSE(t.g.at(pad(2)).shown());
  EXPECT_EQ(burn(t.g, 2).yanmasuresi, 0.0f);
}

// The stop buttons lose the set only while it runs.
TEST(DjSet, AStopButtonLosesOnlyWhileASetRuns) {
  Game g;
  open_concerts(g);
  g.press(kDjGiris);
  g.frames(1, kDt);
  rt::Object& stop = g.at(std::string(kDj) + "/deck1/durdur1");
  auto& lose = *stop.get<ritmora::djbuton>();
  lose.basincaYak();  // before any set
  EXPECT_FALSE(g.at(kDjBitti).shown());
  EXPECT_EQ(g.audio.plays("lose"), 0);
  g.random.queue_int(6);
  g.press(kDjBasla);
  g.frames(40, kDt);
  g.press(std::string(kDj) + "/deck2/durdur2");
  EXPECT_FALSE(ritmora::djSureci(g.app()).isStarted);
  EXPECT_TRUE(g.at(kDjBitti).shown());
  EXPECT_EQ(g.audio.plays("lose"), 1);
  EXPECT_EQ(lit_pads(g), 0);
  EXPECT_EQ(shown_tracks(g), 0);
  lose.basincaYak();  // the set is over: nothing more
  EXPECT_EQ(g.audio.plays("lose"), 1);
}

// 20 s exactly is not yet a win; the first frame below 0 is, with the win pay drawn.
TEST(DjSet, SurvivingTwentySecondsWins) {
  for (int fame : {0, 300}) {
    SCOPED_TRACE(fame);
    DjSet t(fame, 11);
    EXPECT_TRUE(t.g.at(track(11)).shown());
    EXPECT_EQ(shown_tracks(t.g), 1);
    std::string zaman = std::string(kDj) + "/djSureKart/zaman";
    for (int f = 0; f < 1280; ++f) {
      press_lit_pads(t.g);
      t.g.frames(1, kDt);
      if (f == 0) {
        EXPECT_EQ(t.g.text(zaman), "19");
      }
      if (f == 1280 - 63) {
        EXPECT_EQ(t.g.text(zaman), "0");
      }
    }
    EXPECT_TRUE(t.s().isStarted);
    EXPECT_FALSE(t.g.at(kDjSonuc).shown());
    press_lit_pads(t.g);
    t.g.frames(1, kDt);
    EXPECT_FALSE(t.s().isStarted);
    EXPECT_TRUE(t.g.at(kDjSonuc).visible());
    EXPECT_TRUE(t.g.at(std::string(kDjSonuc) + "/djKazancKart/gameover1").visible());
    EXPECT_FALSE(t.g.at(kDjBitti).shown());
    const int k = t.s().kazanc;
    if (fame == 0) {
      EXPECT_GE(k, 750);
      EXPECT_LE(k, 999);
    } else {
      EXPECT_GE(k, 1500);
      EXPECT_LE(k, 2499);
    }
    // Amounts with the Turkish thousands marks.
    EXPECT_EQ(t.g.text(std::string(kDjSonuc) + "/djKazancKart/kazanctext"), ritmora::tutar(k, 1));
    EXPECT_EQ(t.g.text(std::string(kDjSonuc) + "/djKazancKart/kazanc3"), ritmora::tutar(3 * k, 1));
    EXPECT_EQ(lit_pads(t.g), 0);
    EXPECT_EQ(shown_tracks(t.g), 0);
    EXPECT_EQ(t.g.audio.plays("lose"), 0);
    EXPECT_TRUE(t.g.pressable(std::string(kDjSonuc) + "/djKazancKart/djUcKatVideo"));
  }
}

// Continuing (the button a watched video brings up) keeps the time left and the track.
TEST(DjSet, ContinueResumesWithTheTimeLeftAndTheSameTrack) {
  DjSet t(0, 8);
  for (int f = 0; f < 806; ++f) {
    press_lit_pads(t.g);
    t.g.frames(1, kDt);
  }
  t.g.press(std::string(kDj) + "/deck1/durdur1");
  EXPECT_FLOAT_EQ(t.s().sure, 20.0f - 806 * kDt);  // 7.40625
  t.g.frames(30, kDt);
  t.g.at(std::string(kDjKart) + "/djDevam").show();  // what the video grants
  t.g.press(std::string(kDjKart) + "/djDevam");
  EXPECT_TRUE(t.s().isStarted);
  EXPECT_FALSE(t.g.at(kDjBitti).shown());
  EXPECT_EQ(t.g.app().first<dj>()->muziksayi, 8);
  EXPECT_TRUE(t.g.at(track(8)).shown());
  EXPECT_EQ(shown_tracks(t.g), 1);
  EXPECT_FLOAT_EQ(t.s().sure, 7.40625f);
  EXPECT_FALSE(t.g.at(std::string(kDjKart) + "/djDevam").shown());  // one continue per loss
  t.g.frames(1, kDt);
  EXPECT_EQ(t.g.text(std::string(kDj) + "/djSureKart/zaman"), "7");
  // 7.40625 s more and one frame win the set.
  for (int f = 0; f < 474 && t.s().isStarted; ++f) {
    press_lit_pads(t.g);
    t.g.frames(1, kDt);
  }
  EXPECT_FALSE(t.s().isStarted);
  EXPECT_TRUE(t.g.at(kDjSonuc).visible());
}

// A fresh set clears the burns: every pad can end every set, and a pad lit when a set ended
// starts its count anew when it lights in the next one.
TEST(DjSet, AFreshSetClearsBurnsAndAPadLitAnewCountsFromZero) {
  DjSet t(0, 1);
  t.g.random.queue_int(3);
  t.g.frames(33, kDt);
  ASSERT_TRUE(t.g.at(pad(3)).visible());
  t.g.frames(100, kDt);
  ASSERT_FALSE(t.s().isStarted);  // pad 3, lit first, burnt first
  EXPECT_TRUE(burn(t.g, 3).isover);
  EXPECT_EQ(t.g.audio.plays("lose"), 1);
  // Give up, collect (in a week without gossip), and play again: pad 3 burns again.
  t.g.store().set_int("hafta", 30);
  t.g.press(std::string(kDjKart) + "/djVazgec");
  t.g.press(kDjTopla);
  t.g.frames(1, kDt);
  t.g.press(kDjGiris);
  t.g.frames(1, kDt);
  t.g.random.queue_int(2);
  t.g.random.queue_int(3);
  t.g.press(kDjBasla);
  EXPECT_FALSE(burn(t.g, 3).isover);
  // `z` kept its count from the last set, so the first pad may light early.
  for (int f = 0; f < 40 && !t.g.at(pad(3)).visible(); ++f) t.g.frames(1, kDt);
  ASSERT_TRUE(t.g.at(pad(3)).visible());
  EXPECT_LT(burn(t.g, 3).yanmasuresi, 2 * kDt);
  t.g.frames(100, kDt);
  EXPECT_FALSE(t.s().isStarted);
  EXPECT_EQ(t.g.audio.plays("lose"), 2);
}

// Giving up draws the loss pay before it is collected; the collect button works once per set.
TEST(DjSet, GivingUpDrawsTheLossPayAndItIsCollectedOnce) {
  DjSet t(200, 5);
  t.g.frames(20, kDt);
  t.g.press(std::string(kDj) + "/deck1/durdur1");
  t.g.store().set_int("para", 1000);
  t.g.random.queue_int(700);
  t.g.press(std::string(kDjKart) + "/djVazgec");
  EXPECT_EQ(t.s().kazanc, 700);
  EXPECT_TRUE(t.g.at(kDjSonuc).visible());
  EXPECT_TRUE(t.g.at(std::string(kDjSonuc) + "/djKazancKart/djKayipBaslik").visible());
  EXPECT_FALSE(t.g.at(std::string(kDjSonuc) + "/djKazancKart/gameover1").visible());
  t.g.frames(1, kDt);
  EXPECT_EQ(t.g.text(std::string(kDjSonuc) + "/djKazancKart/kazanctext"), "700");
  const int gelir = t.g.store().get_int("haftalikgelir");
  const int hafta = t.g.store().get_int("hafta");
  ASSERT_TRUE(t.g.pressable(kDjTopla));
  t.g.press(kDjTopla);
  EXPECT_EQ(t.g.store().get_int("para"), 1000 + 700 + gelir);
  EXPECT_EQ(t.g.store().get_int("hafta"), hafta + 1);
  EXPECT_FALSE(t.g.at(kDj).shown());
  EXPECT_TRUE(t.g.at("oyunMain/sekmeCubugu").shown());
  EXPECT_TRUE(t.g.at("oyunMain/konser").visible());
  // Shown again without a new set, the result cannot be collected a second time.
  t.g.at(kDj).show();
  t.g.at(kDjSonuc).show();
  t.g.frames(1, kDt);
  EXPECT_FALSE(t.g.pressable(kDjTopla));
  EXPECT_EQ(t.g.store().get_int("hafta"), hafta + 1);
}

}  // namespace
