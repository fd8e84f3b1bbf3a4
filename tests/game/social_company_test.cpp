// The management company: staff, social media accounts and studio items at their prices, and
// arguments outside its tables. The expected tables are written out here, so a wrong figure shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/social/bilgiler.h"
#include "game/social/eglence.h"
#include "game/social/gundem.h"
#include "game/social/hayat.h"
#include "game/social/iliski.h"
#include "game/social/magaza.h"
#include "game/social/magazin.h"
#include "game/social/sirket.h"
#include "game/social/story.h"
#include "tests/game/game_fixture.h"
#include "tests/game/social_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;
using namespace ritmora;
using social_testing::company;
using social_testing::text_of;

// ---- The management company ----

void open_company(Game& g) {
  // The main tab goes first because the company's page tab sits inside hayat1, and the frame gives
  // the page one update before a test reads its labels or pictures.
  g.press("oyunMain/sekmeCubugu/hayat1Sekme");
  g.press("oyunMain/hayat1/sirketSayfaSekme");
  g.frames(1);
}

// Each hire is tried one short of the price and then at exactly the price, which pins the check to
// money at or above it. For x = 1, 4999 is refused and stays 4999, while 5000 writes kisi1 = 1 and
// leaves 0. One game serves all nine hires, so money is set again before each call.
TEST(Company, StaffAtTheirPricesChargedEveryTime) {
  const int32_t prices[9] = {5000, 50000, 500000, 10000, 100000, 1000000, 15000, 150000, 1500000};
  Game g;
  start_career(g);
  open_company(g);
  sirket& s = company(g);
  rt::PrefStore& st = g.store();
  for (int32_t x = 1; x <= 9; ++x) {
    SCOPED_TRACE(x);
    const int32_t price = prices[x - 1];
    const std::string k = "kisi" + std::to_string(x);
    st.set_int("para", price - 1);
    s.kisiler(x);
    // Asking whether the key exists is stricter than reading it, since a refused hire must not
    // even store a zero.
    EXPECT_FALSE(st.has(k));
    EXPECT_EQ(st.get_int("para"), price - 1);
    g.frames(1);
    // Keys count from 1 and the list from 0, so kisi9 goes with index 8.
    EXPECT_FALSE(s.kisi[static_cast<std::size_t>(x - 1)]->shown());
    st.set_int("para", price);
    s.kisiler(x);
    EXPECT_EQ(st.get_int(k), 1);
    EXPECT_EQ(st.get_int("para"), 0);
    g.frames(1);
    EXPECT_TRUE(s.kisi[static_cast<std::size_t>(x - 1)]->shown());
    // Hired again: charged again, nothing else changes.
    st.set_int("para", price + 7);
    // The odd 7 shows that exactly one price was taken: 5007 - 5000 = 7 for the first hire.
    s.kisiler(x);
    EXPECT_EQ(st.get_int(k), 1);
    EXPECT_EQ(st.get_int("para"), 7);
  }
}

TEST(Company, SocialMediaAccountsFollowersAndFanPages) {
  struct Case {
    int32_t x, price;
    int32_t sosyal1, sosyal2, followers, pages;  // gains
    const char* shown;                           // the followers as the page writes them
  };
  const Case cases[] = {
      {1, 50000, 1, 0, 0, 0, "500"},
      {2, 250000, 0, 1, 0, 0, "500"},
      {3, 10000, 0, 0, 10000, 0, "10.500"},
      {4, 100000, 0, 0, 100000, 0, "100.500"},
      {5, 1000000, 0, 0, 1000000, 0, "1.000.500"},
      {6, 30000, 0, 0, 0, 1, "500"},
      {7, 50000, 0, 0, 0, 2, "500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Game g;
    start_career(g);
    open_company(g);
    sirket& s = company(g);
    rt::PrefStore& st = g.store();
    st.set_int("takipciSayisi", 500);
    st.set_int("fanSayfasi", 2);
    st.set_int("para", c.price - 1);
    s.sosyalMedya(c.x);
    EXPECT_EQ(st.get_int("para"), c.price - 1);
    EXPECT_EQ(st.get_int("takipciSayisi"), 500);
    EXPECT_EQ(st.get_int("fanSayfasi"), 2);
    EXPECT_FALSE(st.has("sosyal1") || st.has("sosyal2"));
    st.set_int("para", c.price);
    s.sosyalMedya(c.x);
    EXPECT_EQ(st.get_int("para"), 0);
    EXPECT_EQ(st.get_int("sosyal1"), c.sosyal1);
    EXPECT_EQ(st.get_int("sosyal2"), c.sosyal2);
    EXPECT_EQ(st.get_int("takipciSayisi"), 500 + c.followers);
    EXPECT_EQ(st.get_int("fanSayfasi"), 2 + c.pages);
    g.frames(1);
    EXPECT_EQ(text_of(s.takipci), c.shown);
    EXPECT_EQ(text_of(s.sayfa), std::to_string(2 + c.pages));
    EXPECT_EQ(s.kisi[9]->shown(), c.sosyal1 == 1);
    EXPECT_EQ(s.kisi[10]->shown(), c.sosyal2 == 1);
  }
}

TEST(Company, StudioItemsStartAtOneAndRiseALevelPerPrice) {
  const int32_t prices[5] = {1000, 5000, 10000, 20000, 50000};
  Game g;
  start_career(g);
  open_company(g);
  sirket& s = company(g);
  rt::PrefStore& st = g.store();
  rt::Object* labels[5] = {s.s1, s.s2, s.s3, s.s4, s.s5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(st.get_int("s" + std::to_string(i + 1)), 1);
    EXPECT_EQ(text_of(labels[i]), "1");
  }
  for (int32_t x = 1; x <= 5; ++x) {
    SCOPED_TRACE(x);
    const std::string k = "s" + std::to_string(x);
    st.set_int("para", prices[x - 1]);
    s.studyo(x);
    EXPECT_EQ(st.get_int(k), 2);
    EXPECT_EQ(st.get_int("para"), 0);
    // Money is 0 here, so this call must be refused and the level stays at 2.
    s.studyo(x);
    EXPECT_EQ(st.get_int(k), 2);
    // Every level costs the same, with no top.
    st.set_int(k, 99);
    st.set_int("para", prices[x - 1] * 2);
    s.studyo(x);
    s.studyo(x);
    EXPECT_EQ(st.get_int(k), 101);
    EXPECT_EQ(st.get_int("para"), 0);
    g.frames(1);
    EXPECT_EQ(text_of(labels[x - 1]), "101");
  }
}

TEST(Company, ArgumentsOutsideTheTablesChangeNothing) {
  Game g;
  start_career(g);
  open_company(g);
  sirket& s = company(g);
  rt::PrefStore& st = g.store();
  // Enough money for any price in the tables, so a refusal can come only from the argument. The
  // amount still fits below the int32 limit of 2147483647.
  st.set_int("para", 2000000000);
  st.set_int("takipciSayisi", 5);
  st.set_int("fanSayfasi", 5);
  for (int32_t x : {0, 10, -1, 2147483647}) s.kisiler(x);
  // The lowest int32 is written as a subtraction because 2147483648 does not fit an int, and a
  // wider type would break the braced list, whose elements must share one type.
  for (int32_t x : {0, 8, -3, -2147483647 - 1}) s.sosyalMedya(x);
  for (int32_t x : {0, 6, -1}) s.studyo(x);
  EXPECT_EQ(st.get_int("para"), 2000000000);
  EXPECT_EQ(st.get_int("takipciSayisi"), 5);
  EXPECT_EQ(st.get_int("fanSayfasi"), 5);
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(st.has("kisi" + std::to_string(i))) << i;
  // Studio levels begin at 1, so an untouched item reads 1 instead of having no key.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(st.get_int("s" + std::to_string(i)), 1) << i;
  EXPECT_FALSE(st.has("sosyal1") || st.has("sosyal2"));
}

}  // namespace

// ---- What the company adds up to ----

TEST(CompanyStanding, EachHireAccountAndLevelAddsItsPoints) {
  struct Case {
    std::vector<std::pair<std::string, int32_t>> keys;
    SirketDurumu want;
  } cases[] = {
      // Nothing bought, and the levels not made yet: they stand at their first.
      {{}, {0, 0, 5, 0}},
      // The levels as the company first makes them: 1 each, no points.
      {{{"s1", 1}, {"s2", 1}, {"s3", 1}, {"s4", 1}, {"s5", 1}}, {0, 0, 5, 0}},
      // A hire of each tier: 1, 2 and 3 points; a flag other than 1 is not a hire.
      {{{"kisi1", 1}, {"kisi5", 1}, {"kisi9", 1}, {"kisi2", 2}}, {3, 0, 5, 6}},
      // The two accounts: 2 and 3.
      {{{"sosyal1", 1}, {"sosyal2", 1}}, {0, 2, 5, 5}},
      // A point per level above the first.
      {{{"s1", 4}, {"s2", 1}, {"s3", 2}}, {0, 0, 9, 4}},
  };
  for (const Case& c : cases) {
    auto st = rt::PrefStore::in_memory();
    for (const auto& [k, v] : c.keys) st->set_int(k, v);
    const SirketDurumu d = sirket_durumu(*st);
    SCOPED_TRACE(c.keys.empty() ? std::string("empty") : c.keys.front().first);
    EXPECT_EQ(d.ekip, c.want.ekip);
    EXPECT_EQ(d.hesap, c.want.hesap);
    EXPECT_EQ(d.studyo, c.want.studyo);
    EXPECT_EQ(d.itibar, c.want.itibar);
  }
}
