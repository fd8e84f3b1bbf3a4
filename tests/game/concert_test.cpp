// The concert panel on the real scene: its labels and venues by fame, the street traffic, and what
// collecting the earnings of either concert game pays. The DJ set and the piano have files of
// their own.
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

// ---- The concert panel ----

TEST(ConcertPanel, LabelsAndVenueFollowTheFameAtEveryBandBound) {
  struct Case {
    int fame;
    const char* max;
    const char* min;
    int venue;
  };
  const Case cases[] = {{-40, "1.500", "250", 1},    {0, "1.500", "250", 1},      {100, "1.500", "250", 1},
                        {101, "2.500", "500", 2},    {500, "2.500", "500", 2},    {501, "5.000", "1.000", 3},
                        {1000, "5.000", "1.000", 3}, {1001, "5.000", "1.000", 4}, {90000, "5.000", "1.000", 4}};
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
  const Case cases[] = {{-5, 750, 999, 250, 399},    {100, 750, 999, 250, 399},   {101, 1500, 2499, 600, 949},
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
  const Case cases[] = {{1, 2, true},  {1, 4, true},  {1, 7, true},   {1, 10, true}, {1, 13, true}, {1, 15, true},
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

}  // namespace
