// Sponsors, buildings, the portrait buttons and the hub's full wipe.
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;

TEST(Sponsors, AcceptedFromTheirFameBound) {
  struct Case {
    int n;
    int32_t fame;
    bool accepted;
    int32_t money, income;
  } cases[] = {
      {1, 99, false, 0, 0},   {1, 100, true, 2500, 100},          {2, 249, false, 0, 0},  {2, 250, true, 4000, 250},
      {3, 999, false, 0, 0},  {3, 1000, true, 7500, 350},         {4, 2999, false, 0, 0}, {4, 3000, true, 10000, 500},
      {5, 4999, false, 0, 0}, {5, 5000, true, 20000, 750},        {6, 9999, false, 0, 0}, {6, 10000, true, 50000, 1000},
      {1, -5, false, 0, 0},   {6, 2000000000, true, 50000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n) + " at " + std::to_string(c.fame));
    Game g;
    start_career(g);
    g.store().set_int("söhret", c.fame);
    g.store().set_int("para", 10);
    std::string flag = "spon" + std::to_string(c.n);
    g.hub().call("sponsor" + std::to_string(c.n));
    EXPECT_EQ(g.store().get_int("para"), 10 + c.money);
    EXPECT_EQ(g.store().has("sponsorgeliri"), c.accepted);
    EXPECT_EQ(g.store().get_int("sponsorgeliri"), c.income);
    EXPECT_EQ(g.store().has(flag), c.accepted);
    rt::Object* button = g.hub().field_object(flag);
    ASSERT_TRUE(button);
    bool was = button->shown();
    g.frames(1);
    EXPECT_EQ(button->shown(), was && !c.accepted);
  }
}

TEST(Sponsors, TheLastAcceptedSponsorDecidesTheIncome) {
  Game g;
  start_career(g);
  // A fame of 10000 is enough for both sponsors used here.
  g.store().set_int("söhret", 10000);
  g.store().set_int("para", 0);
  g.hub().call("sponsor6");
  g.hub().call("sponsor2");
  // The later sponsor replaces the income, though it is the smaller one: 250, not 1000 or the sum
  // of 1250.
  EXPECT_EQ(g.store().get_int("sponsorgeliri"), 250);
  g.hub().call("sponsor2");  // no flag test in the handler: pays again
  EXPECT_EQ(g.store().get_int("para"), 50000 + 4000 + 4000);
  g.frames(1);
  // All divisions drop the remainder: 3333 from fame, 125 as half the sponsor income, and 350,
  // 3808 in all.
  EXPECT_EQ(g.store().get_int("haftalikgelir"), 10000 / 3 + 250 / 2 + 350);
}

TEST(Sponsors, AResetOffersThemAgainWhileTheirIncomeStays) {
  Game g;
  start_career(g);
  g.store().set_int("söhret", 1000);
  g.hub().call("sponsor3");
  g.frames(1);
  ASSERT_FALSE(g.hub().spon3->shown());
  g.kar().herseyisil();
  EXPECT_FALSE(g.store().has("spon3"));
  EXPECT_EQ(g.store().get_int("sponsorgeliri"), 350);
  g.frames(1);
  // The fame is gone after the reset, so its part is 0, while half of the 350 still kept gives
  // 175.
  EXPECT_EQ(g.store().get_int("haftalikgelir"), 0 + 175 + 350);
}

TEST(Buildings, BoughtFromTheirPrice) {
  struct Case {
    int32_t x, money;
    bool built;
    int32_t money_after, passive_after, fame_after;
    int site, building;  // insaat elements hidden / shown once built
  } cases[] = {
      {1, 749999, false, 749999, 500, 100, 0, 1},     {1, 750000, true, 0, 5500, 100, 0, 1},
      {1, 900000, true, 150000, 5500, 100, 0, 1},     {2, 1499999, false, 1499999, 500, 100, 2, 3},
      {2, 1500000, true, 0, 10500, 2600, 2, 3},       {3, 5000000, false, 5000000, 500, 100, -1, -1},
      {0, 5000000, false, 5000000, 500, 100, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " with " + std::to_string(c.money));
    Game g;
    start_career(g);
    g.store().set_int("para", c.money);
    g.store().set_int("söhret", 100);
    auto& insaat = g.hub().insaat;
    ASSERT_EQ(insaat.size(), 6u);
    for (auto* o : insaat) o->show();
    g.hub().insaEt(c.x);
    EXPECT_EQ(g.store().get_int("para"), c.money_after);
    EXPECT_EQ(g.store().get_int("pasifgelir"), c.passive_after);
    EXPECT_EQ(g.store().get_int("söhret"), c.fame_after);
    EXPECT_EQ(g.store().get_int("insa1"), c.built && c.x == 1 ? 1 : 0);
    EXPECT_EQ(g.store().get_int("insa2"), c.built && c.x == 2 ? 1 : 0);
    // The buy button goes at once.
    EXPECT_EQ(insaat[4]->shown(), !(c.built && c.x == 1));
    EXPECT_EQ(insaat[5]->shown(), !(c.built && c.x == 2));
    if (c.site >= 0) {
      insaat[c.building]->hide();
      g.frames(1);
      EXPECT_EQ(insaat[c.site]->shown(), !c.built);
      EXPECT_EQ(insaat[c.building]->shown(), c.built);
    }
  }
}

TEST(Buildings, SecondBuildingsFameMovesTheRankOnTheNextFrame) {
  Game g;
  start_career(g);
  g.store().set_int("söhret", 12600);
  g.frames(1);
  // 12600 / 35 is 360, which gives rank 24. At 15100 the same sum would be 384 - 431 = -47, so the
  // 5 expected below does not come from this formula.
  ASSERT_EQ(g.store().get_int("siralama"), 384 - 12600 / 35);
  g.store().set_int("para", 1500000);
  g.hub().insaEt(2);
  g.frames(1);
  EXPECT_EQ(g.store().get_int("siralama"), 5);  // 15100
}

TEST(Portraits, EachButtonStoresItsPortrait) {
  // Indexed by button number less one: button 3 stores portrait 12, which is element 11 of
  // senResimler.
  const int32_t expected[9] = {1, 2, 12, 10, 11, 4, 9, 7, 8};
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    Game g;
    start_career(g);
    // No button stores 5, so each press has to change the portrait.
    g.store().set_int("resim", 5);
    g.frames(1);
    ASSERT_TRUE(g.hub().senResimler[4]->shown());
    g.hub().call("k" + std::to_string(n));
    EXPECT_EQ(g.store().get_int("resim"), expected[n - 1]);
    // The press hides every tagged portrait at once; the chosen one appears on the next frame.
    for (rt::Object* o : g.app().find_tag("resimler")) EXPECT_FALSE(o->shown());
    g.frames(1);
    EXPECT_TRUE(g.hub().senResimler[expected[n - 1] - 1]->shown());
  }
}

TEST(Wipe, SilbunuDeletesEveryKeyBehindItsConfirmation) {
  Game g;
  start_career(g);
  g.store().set_int("para", 99999);
  g.store().set_int("sound_on", 0);
  // Called directly, the handler wipes the store without asking. The confirmation is tested
  // through the buttons below.
  g.hub().silbunu();
  EXPECT_EQ(g.store().size(), 0u);

  Game h;
  start_career(h);
  // Counted before the settings open, so neither opening them nor answering no may change the
  // number of keys.
  std::size_t keys = h.store().size();
  h.press("oyunMain/ustBilgi/hubAyarlar");
  h.app().find_path("silbunuOnay")->show();
  h.press("silbunuOnay/silbunuOnayKart/silbunuOnayHayir");
  EXPECT_EQ(h.store().size(), keys);
  h.app().find_path("silbunuOnay")->show();
  h.press("silbunuOnay/silbunuOnayKart/silbunuOnayEvet");
  EXPECT_EQ(h.store().size(), 0u);
  EXPECT_FALSE(h.at("oyunMain").shown());
}

}  // namespace
