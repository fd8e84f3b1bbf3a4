// Skill training on the real scenes: each item at its price and not below, and its buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/mc_listesi.h"
#include "game/music/YETENEK.h"
#include "game/music/album.h"
#include "game/music/diss.h"
#include "game/music/muzikYapim.h"
#include "game/music/rapgrup.h"
#include "runtime/services/random.h"
#include "tests/game/music_fixture.h"

namespace {

using music_testing::name_of;
using music_testing::Studio;
using ritmora::album;
using ritmora::diss;
using ritmora::muzikYapim;
using ritmora::rapgrup;

// ---- Skill training ----

struct Training {
  bool elmas;
  int32_t item;
  int32_t balance;
  std::string key;
  int32_t gain;  // 0: nothing bought
  // The balance after the purchase; it is not checked when nothing is bought.
  int32_t left;
};

class Trainings : public ::testing::TestWithParam<Training> {};

TEST_P(Trainings, BuyAtThePriceAndNotBelow) {
  const Training& c = GetParam();
  Studio s(1);
  s.open<ritmora::YETENEK>("yetenekGiris");
  rt::PrefStore& st = s.g.store();
  const char* kasa = c.elmas ? "diamond" : "para";
  st.set_int(kasa, c.balance);
  // The cases outside items 1 to 6 have no skill to watch and carry an empty key, which must not
  // be looked up.
  const int32_t before = c.key.empty() ? 0 : st.get_int(c.key);
  // Taken after the balance is set, so a refused purchase has to leave exactly this state.
  const auto all = s.store();
  auto& y = *s.g.app().first<ritmora::YETENEK>();
  c.elmas ? y.elmaslaal(c.item) : y.paraylaAl(c.item);
  // The return matters: a refusal keeps its balance, so {false, 1, 49999} still holds 49999 and
  // would fail against the 0 in its left column.
  if (c.gain == 0) {
    EXPECT_EQ(s.store(), all);
    return;
  }
  EXPECT_EQ(st.get_int(kasa), c.left);
  EXPECT_EQ(st.get_int(c.key), before + c.gain);
}

INSTANTIATE_TEST_SUITE_P(
    Studio, Trainings,
    ::testing::Values(Training{false, 1, 50000, "flow", 5, 0}, Training{false, 1, 49999, "flow", 0, 0},
                      Training{false, 2, 60000, "flex", 5, 10000}, Training{false, 3, 50000, "rhyme", 5, 0},
                      Training{false, 4, 50000, "lirik", 5, 0}, Training{false, 5, 150000, "pasifgelir", 500, 0},
                      Training{false, 5, 149999, "pasifgelir", 0, 0}, Training{false, 6, 750000, "pasifgelir", 2500, 0},
                      Training{true, 1, 5, "flow", 5, 0}, Training{true, 4, 4, "lirik", 0, 0},
                      Training{true, 5, 29, "pasifgelir", 500, 0}, Training{true, 5, 28, "pasifgelir", 0, 0},
                      Training{true, 6, 129, "pasifgelir", 2500, 0}, Training{false, 0, 1000000, "", 0, 0},
                      Training{false, 7, 1000000, "", 0, 0}, Training{true, -1, 1000, "", 0, 0},
                      Training{true, 7, 1000, "", 0, 0}));

TEST(Trainings, TheButtonsPassTheirItems) {
  Studio s(2);
  s.press("studyogiris/yetenekGiris");
  rt::PrefStore& st = s.g.store();
  st.set_int("diamond", 258);
  s.g.frames(1);
  const int32_t pasif = st.get_int("pasifgelir");
  s.press("yetenekSayfa/elmaslaal6");
  s.press("yetenekSayfa/elmaslaal6");
  EXPECT_EQ(st.get_int("diamond"), 0);
  EXPECT_EQ(st.get_int("pasifgelir"), pasif + 5000);
  st.set_int("para", 50000);
  s.g.frames(1);
  s.press("yetenekSayfa/paraylaAl3");
  EXPECT_EQ(st.get_int("rhyme"), 5);
  EXPECT_EQ(st.get_int("para"), 0);
}

TEST(Trainings, AButtonLooksPressableOnlyWhileTheBalanceCoversItsPrice) {
  Studio s(1);
  s.press("studyogiris/yetenekGiris");
  rt::PrefStore& st = s.g.store();
  // pressable() takes the path from the root of the scene, while press() takes it from the studio
  // page.
  const std::string page = std::string(music_testing::kStudyo) + "/yetenekSayfa/";
  // One below the price of item 5, yet enough for the 50000 of item 4; the 29 diamonds draw the
  // same line between items 5 and 6.
  st.set_int("para", 149999);
  st.set_int("diamond", 29);
  s.g.frames(1);
  EXPECT_TRUE(s.g.pressable(page + "paraylaAl4"));
  EXPECT_FALSE(s.g.pressable(page + "paraylaAl5"));
  EXPECT_TRUE(s.g.pressable(page + "elmaslaal5"));
  EXPECT_FALSE(s.g.pressable(page + "elmaslaal6"));
  s.press("yetenekSayfa/elmaslaal5");
  s.g.frames(1);
  // The purchase spent all 29 diamonds, so after a frame even the cheapest item at 5 must look
  // closed.
  EXPECT_FALSE(s.g.pressable(page + "elmaslaal1"));
}

}  // namespace
