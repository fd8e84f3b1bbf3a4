// The concert panel, the DJ set and the piano concert on the real scene: the panel's labels and
// venues by fame, the street traffic, the DJ board's clock, pads, burns and the three ways a set
// ends, the piano's notes, rates, limit and win, and what collecting pays.
//
// Frames of 1/64 s are used where timings are counted, so that every sum of frame times is exact.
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
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using ritmora::dj;
using ritmora::piano;

constexpr float kDt = 1.0f / 64.0f;

constexpr const char* kKonserSekme = "oyunMain/sekmeCubugu/konserSekme";
constexpr const char* kDjGiris = "oyunMain/konser/djSetiKart/djSetiGiris";
constexpr const char* kPianoGiris = "oyunMain/konser/pianoKonseriKart/pianoKonseriGiris";
constexpr const char* kDj = "oyunMain/djEkrani";
constexpr const char* kDjBasla = "oyunMain/djEkrani/djBaslangic/djBaslangicKart/djBasla";
constexpr const char* kDjBitti = "oyunMain/djEkrani/djOyunBitti";
constexpr const char* kDjKart = "oyunMain/djEkrani/djOyunBitti/djBittiKart";
constexpr const char* kDjSonuc = "oyunMain/djEkrani/djKazanc";
constexpr const char* kDjTopla = "oyunMain/djEkrani/djKazanc/djKazancKart/djTopla";
constexpr const char* kPiano = "oyunMain/pianoEkrani";
constexpr const char* kPianoBasla = "oyunMain/pianoEkrani/pianoBaslangic/pianoBaslangicKart/pianoBasla";
constexpr const char* kPianoBitti = "oyunMain/pianoEkrani/pianoOyunBitti";
constexpr const char* kPianoKart = "oyunMain/pianoEkrani/pianoOyunBitti/pianoBittiKart";
constexpr const char* kPianoSonuc = "oyunMain/pianoEkrani/pianoKazanc";
constexpr const char* kPianoTopla = "oyunMain/pianoEkrani/pianoKazanc/pianoKazancKart/pianoTopla";

std::string pad(int i) { return std::string(kDj) + "/padTahtasi/b" + std::to_string(i); }
std::string track(int i) { return std::string(kDj) + "/ses" + std::to_string(i); }

// A career on the hub with the concert panel open, no passive income to move the money.
void open_concerts(Game& g, int dil = 1) {
  g.store().set_int("dil", dil);
  game_testing::start_career(g);
  g.store().set_int("pasifgelir", 0);
  g.press(kKonserSekme);
  g.frames(1, kDt);
}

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
int notes(Game& g) { return static_cast<int>(g.app().find_tag("nota").size()); }

// ---- The concert panel ----

TEST(ConcertPanel, LabelsAndVenueFollowTheFameAtEveryBandBound) {
  struct Case {
    int fame;
    const char* max;
    const char* min;
    int venue;
  };
  const Case cases[] = {{-40, "1500", "250", 1}, {0, "1500", "250", 1},    {100, "1500", "250", 1},
                        {101, "2500", "500", 2}, {500, "2500", "500", 2},  {501, "5000", "1000", 3},
                        {1000, "5000", "1000", 3}, {1001, "5000", "1000", 4}, {90000, "5000", "1000", 4}};
  Game g;
  open_concerts(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fame);
    g.store().set_int("söhret", c.fame);
    g.store().set_int("hafta", 7 + c.venue);
    g.frames(1, kDt);
    EXPECT_EQ(g.text("oyunMain/konser/max"), c.max);
    EXPECT_EQ(g.text("oyunMain/konser/min"), c.min);
    EXPECT_EQ(g.text("oyunMain/konser/hafta"), std::to_string(7 + c.venue));
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(g.at("oyunMain/konser/yer" + std::to_string(v)).shown(), v == c.venue) << v;
  }
}

// The spawner's first frame is the one after the tab opened; a pair leaves on the frame its
// timer passes 4 seconds, and that frame starts the next count from zero.
TEST(StreetTraffic, APairJustOverEveryFourSecondsEachGoneAfterSixAndAHalf) {
  Game g;
  open_concerts(g);  // one frame of the spawner has run
  rt::Object& lower = *g.app().find_tag("altyol").front();
  rt::Object& upper = *g.app().find_tag("yukariYol").front();
  auto count = [](rt::Object& road) {
    int n = 0;
    for (const auto& c : road.children()) n += (!c->removed() && !c->is_template()) ? 1 : 0;
    return n;
  };
  const int frames_to_pass_four = 257;  // 257/64 s is the first sum over 4
  g.frames(frames_to_pass_four - 2, kDt);
  EXPECT_EQ(count(lower), 0);
  EXPECT_EQ(count(upper), 0);
  g.frames(1, kDt);
  ASSERT_EQ(count(lower), 1);
  ASSERT_EQ(count(upper), 1);
  rt::Object* truck = lower.children().back().get();
  rt::Object* car = upper.children().back().get();
  EXPECT_TRUE(truck->get<ritmora::kamyon>());
  EXPECT_TRUE(car->get<ritmora::ustaraba>());
  // Born at the markers (and moved one step since).
  const auto* k = truck->get<ritmora::kamyon>();
  rt::Vec3 alt = g.at("oyunMain/konser/sokak/altkonum").position();
  rt::Vec3 ust = g.at("oyunMain/konser/sokak/ustkonum").position();
  EXPECT_FLOAT_EQ(truck->position().x, alt.x);
  EXPECT_FLOAT_EQ(truck->position().y, alt.y);
  EXPECT_FLOAT_EQ(car->position().x, ust.x);
  EXPECT_FLOAT_EQ(car->position().y, ust.y);
  EXPECT_EQ(truck->rotation(), 0.0f);
  g.frames(1, kDt);
  EXPECT_NEAR(truck->position().x, alt.x + 0.72f * k->speed, 1e-5f);
  EXPECT_NEAR(truck->position().y, alt.y - 0.4f * k->speed, 1e-5f);

  g.frames(frames_to_pass_four - 2, kDt);  // the frame before the second pair's
  EXPECT_EQ(count(lower), 1);
  g.frames(1, kDt);
  EXPECT_EQ(count(lower), 2);
  EXPECT_EQ(count(upper), 2);

  // The first pair is 8 s old; at 6.4 s from its creation it was still there, by 6.6 s gone.
  Game h;
  open_concerts(h);
  h.frames(frames_to_pass_four - 1, kDt);
  rt::Object& road = *h.app().find_tag("altyol").front();
  ASSERT_EQ(count(road), 1);
  rt::Object* first = road.children().back().get();
  h.frames(static_cast<int>(6.4f * 64), kDt);
  EXPECT_FALSE(first->removed());
  h.frames(static_cast<int>(0.2f * 64), kDt);
  EXPECT_EQ(count(road), 1);  // only the second truck, born 4 s after the first
  EXPECT_NE(road.children().back().get(), first);
}

// Vehicles step by frames, not by seconds: the same frames move them as far at any frame time.
TEST(StreetTraffic, VehiclesMoveByAFixedStepPerFrame) {
  for (float dt : {1.0f / 64.0f, 1.0f / 30.0f}) {
    SCOPED_TRACE(dt);
    Game g;
    open_concerts(g);
    g.wait(4.1f, dt);
    rt::Object& truck = *g.app().find_tag("altyol").front()->children().back();
    rt::Object& car = *g.app().find_tag("yukariYol").front()->children().back();
    const float ks = truck.get<ritmora::kamyon>()->speed, cs = car.get<ritmora::ustaraba>()->speed;
    ASSERT_GT(ks, 0);
    ASSERT_GT(cs, 0);
    rt::Vec3 t0 = truck.position(), c0 = car.position();
    g.frames(10, dt);
    EXPECT_NEAR(truck.position().x - t0.x, 10 * 0.72f * ks, 1e-4f);
    EXPECT_NEAR(truck.position().y - t0.y, 10 * -0.4f * ks, 1e-4f);
    EXPECT_NEAR(car.position().x - c0.x, 10 * -0.493f * cs, 1e-4f);
    EXPECT_NEAR(car.position().y - c0.y, 10 * 0.276f * cs, 1e-4f);
  }
}

// ---- Earnings, shared by both games ----

// The queued draws are refused outside the range asked for, so the bounds are checked exactly.
TEST(ConcertPay, EachBandDrawsItsWonAndLostRangeInclusive) {
  struct Case {
    int fame;
    int won_lo, won_hi, lost_lo, lost_hi;
  };
  const Case cases[] = {{-5, 750, 999, 250, 399},     {100, 750, 999, 250, 399},   {101, 1500, 2499, 600, 949},
                        {500, 1500, 2499, 600, 949}, {501, 2500, 3499, 700, 999}, {7000, 2500, 3499, 700, 999}};
  Game g;
  open_concerts(g);
  dj& d = *g.app().first<dj>();
  piano& p = *g.app().first<piano>();
  int32_t& dk = ritmora::djSureci(g.app()).kazanc;
  int32_t& pk = ritmora::pianoSureci(g.app()).kazanc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fame);
    g.store().set_int("söhret", c.fame);
    for (int v : {c.won_lo, c.won_hi}) {
      g.random.queue_int(v);
      d.randomkazan();
      EXPECT_EQ(dk, v);
      g.random.queue_int(v);
      p.randomkazan();
      EXPECT_EQ(pk, v);
    }
    for (int v : {c.lost_lo, c.lost_hi}) {
      g.random.queue_int(v);
      d.randomkazanlose();
      EXPECT_EQ(dk, v);
      g.random.queue_int(v);
      p.randomkazanlose();
      EXPECT_EQ(pk, v);
    }
    // A refused value stays queued; the widest draw takes it away again.
    auto refused = [&](int v, auto draw) {
      g.random.queue_int(v);
      EXPECT_THROW(draw(), rt::ScriptedValueError) << v;
      EXPECT_EQ(g.random.uniform_int(INT32_MIN, INT32_MAX), v);
    };
    for (int v : {c.won_lo - 1, c.won_hi + 1}) {
      refused(v, [&] { d.randomkazan(); });
      refused(v, [&] { p.randomkazan(); });
    }
    for (int v : {c.lost_lo - 1, c.lost_hi + 1}) {
      refused(v, [&] { d.randomkazanlose(); });
      refused(v, [&] { p.randomkazanlose(); });
    }
  }
}

// Collecting adds the pay, moves the week on and pays a week's income; it does not clear the
// pay, so the handler called twice pays twice.
TEST(ConcertPay, SonucPaysTheEarningsAndAWeekAndRepeatsWhenCalledAgain) {
  struct Case {
    int kazanc, para, gelir, after_one;
  };
  const Case cases[] = {{800, 1000, 350, 2150}, {1600, 0, 500, 2100}, {0, 40, 350, 390}};
  for (bool on_piano : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.kazanc) + (on_piano ? " piano" : " dj"));
      Game g;
      open_concerts(g);
      (on_piano ? ritmora::pianoSureci(g.app()).kazanc : ritmora::djSureci(g.app()).kazanc) = c.kazanc;
      g.store().set_int("para", c.para);
      g.store().set_int("haftalikgelir", c.gelir);
      const int hafta = g.store().get_int("hafta");
      auto collect = [&] { on_piano ? g.app().first<piano>()->sonuc() : g.app().first<dj>()->sonuc(); };
      collect();
      EXPECT_EQ(g.store().get_int("para"), c.after_one);
      EXPECT_EQ(g.store().get_int("hafta"), hafta + 1);
      collect();
      EXPECT_EQ(g.store().get_int("para"), c.after_one + c.kazanc + c.gelir);
      EXPECT_EQ(g.store().get_int("hafta"), hafta + 2);
    }
  }
}

TEST(ConcertPay, GossipAfterTheDjSetOnlyInTurkishAndOnlyInItsWeeks) {
  struct Case {
    int dil, hafta;
    bool opens;
  };
  const Case cases[] = {{1, 2, true},  {1, 4, true},  {1, 7, true},  {1, 10, true}, {1, 13, true}, {1, 15, true},
                        {1, 20, true}, {1, 3, false}, {1, 21, false}, {2, 2, false}, {2, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + "/" + std::to_string(c.hafta));
    Game g(c.dil == 1 ? "trAndroid" : "engAndroid");
    open_concerts(g, c.dil);
    rt::Object& magazin = g.at("oyunMain/magazin");
    magazin.hide();
    g.store().set_int("hafta", c.hafta);
    g.app().first<dj>()->magazinac();
    EXPECT_EQ(magazin.shown(), c.opens);
  }
}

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
  EXPECT_FALSE(t.g.pressable(std::string(kDjKart) + "/djDevamVideo"));
  EXPECT_FALSE(t.g.at(std::string(kDjKart) + "/djDevam").shown());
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
    EXPECT_EQ(t.g.text(std::string(kDjSonuc) + "/djKazancKart/kazanctext"), std::to_string(k));
    EXPECT_EQ(t.g.text(std::string(kDjSonuc) + "/djKazancKart/kazanc3"), std::to_string(3 * k));
    EXPECT_EQ(lit_pads(t.g), 0);
    EXPECT_EQ(shown_tracks(t.g), 0);
    EXPECT_EQ(t.g.audio.plays("lose"), 0);
    EXPECT_FALSE(t.g.pressable(std::string(kDjSonuc) + "/djKazancKart/djUcKatVideo"));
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
  EXPECT_FALSE(t.g.pressable(std::string(kPianoKart) + "/pianoDevamVideo"));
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
  EXPECT_EQ(t.g.text(std::string(kPianoSonuc) + "/pianoKazancKart/kazanc3"), "1197");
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
