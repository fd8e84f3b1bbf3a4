// Diss tracks on the real scenes: the free first diss, releases without a new pick, and what
// each outcome charges and does to its target.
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

// ---- Diss tracks ----

TEST(Disses, TheFirstDissIsFreePaysTheWeekAndMakesTheTargetAnswer) {
  Studio s(1);
  diss& d = s.open<diss>("dissGiris");
  rt::PrefStore& st = s.g.store();
  EXPECT_EQ(st.get_int("ilkdiss"), 1);
  st.set_int("para", 0);
  d.isim(name_of(2));
  s.g.frames(1);
  const int32_t gelir = st.get_int("haftalikgelir"), hafta = st.get_int("hafta"), sohret = st.get_int("söhret");
  s.press("disssayfa/dissYayinla");
  EXPECT_EQ(st.get_int("para"), gelir);
  EXPECT_EQ(st.get_int("hafta"), hafta + 1);
  EXPECT_EQ(st.get_int("söhret"), sohret + 30);
  EXPECT_EQ(st.get_int("ilkdiss"), 0);
  EXPECT_EQ(st.get_string("dissisim"), name_of(2));
  EXPECT_EQ(st.get_string("featOrdiss"), "diss");
  EXPECT_EQ(s.g.text("oyunMain/magazin/magazinKart/magazintext"),
            name_of(2) +
                "'e bulaştığın için onun tayfası sana kinlendi. Sana Re-Diss hazırlıyorlar. Ama bu seni "
                "yıldırmasın, meyve veren ağaç taşlanır.");
  s.g.frames(1);
  EXPECT_EQ(s.text("oyunsonu/sonuc1"), name_of(2));
  EXPECT_EQ(s.text("oyunsonu/sonuc3"), "+30 ŞÖHRET PUANI");
  EXPECT_TRUE(s.visible("oyunMain/studio1/oyunsonu"));
  EXPECT_FALSE(d.sec);
}

TEST(Disses, AReleaseWithoutANewPickDoesNothingOrOpensTheShop) {
  Studio s(1);
  diss& d = s.open<diss>("dissGiris");
  rt::PrefStore& st = s.g.store();
  // With the flag at 0 the disses below take the paid path.
  st.set_int("ilkdiss", 0);
  d.isim(name_of(19));
  s.g.frames(1);
  st.set_int("para", 1000000);
  // This release uses up the pick made by isim(), which sets up the state the rest of the test
  // needs.
  d.dissOlustur();
  s.g.frames(1);
  s.close_gossip();
  s.press("oyunsonu/oyunsonuTamam");
  s.press("studyogiris/dissGiris");
  s.g.frames(1);
  // The copy of the whole store catches a change to any key, not only to money or the week.
  const auto before = s.store();
  d.dissOlustur();  // money covers the total: nothing
  EXPECT_EQ(s.store(), before);
  EXPECT_TRUE(s.shown("oyunMain/studio1/disssayfa"));
  // One below the total is the largest balance that still fails the price check.
  st.set_int("para", d.total - 1);
  const auto poor = s.store();
  d.dissOlustur();  // money short: the shop, also with no target
  EXPECT_EQ(s.store(), poor);
  s.g.frames(2);
  EXPECT_TRUE(s.visible("oyunMain/magaza1"));
}

struct DissCase {
  int dil;
  std::string target;
  int32_t para_before;  // -1: exactly the total
  int32_t para_after;   // relative to zero when para_before is -1
  int32_t sohret;
};

class DissOutcomes : public ::testing::TestWithParam<DissCase> {};

TEST_P(DissOutcomes, ChargeTheTotalAndApplyTheTargetsChange) {
  const DissCase& c = GetParam();
  Studio s(c.dil);
  diss& d = s.open<diss>("dissGiris");
  rt::PrefStore& st = s.g.store();
  st.set_int("ilkdiss", 0);
  d.isim(c.target);
  s.g.frames(1);
  st.set_int("para", c.para_before < 0 ? d.total : c.para_before);
  const int32_t sohret = st.get_int("söhret"), hafta = st.get_int("hafta");
  d.dissOlustur();
  EXPECT_EQ(st.get_int("para"), c.para_after);
  EXPECT_EQ(st.get_int("söhret"), sohret + c.sohret);
  EXPECT_EQ(st.get_int("hafta"), hafta + 1);
  EXPECT_FALSE(st.has("dissisim"));
  EXPECT_EQ(s.g.text("oyunMain/magazin/magazinKart/magazintext"),
            c.dil == 1 ? "YouTube ve Spotify'da trendlerdesin! Yeni şarkın bomba etkisi yarattı."
                       : "You're trending on YouTube and Spotify! Your new diss made a huge splash.");
}

INSTANTIATE_TEST_SUITE_P(Studio, DissOutcomes,
                         ::testing::Values(
                             // Target 3 takes money below zero.
                             DissCase{1, name_of(4), -1, -5000, -80}, DissCase{2, name_of(4), -1, -5000, -40},
                             DissCase{1, name_of(1), -1, 0, -40}, DissCase{1, name_of(60), 20000, 20000 - 14500, 50},
                             // The group diss.
                             DissCase{1, "TOPLU DISS", -1, 0, 100}, DissCase{2, "TOPLU DISS", 52500, 0, 140},
                             // Outside the table: 10000, no change but the English one.
                             DissCase{1, name_of(61), -1, 0, 0}, DissCase{2, name_of(61), 12500, 0, 40}));

TEST(DissOutcomes, ATargetOutsideTheTableKeepsThePreviousTexts) {
  Studio s(2);
  diss& d = s.open<diss>("dissGiris");
  d.isim(name_of(8));
  d.isim("NOBODY");
  EXPECT_EQ(d.f3, 10000);
  EXPECT_EQ(d.dissSonuc, "+50 FAME POINTS");
  EXPECT_EQ(d.dissIsim, "NOBODY");
}

// Every row's result line states the fame change it applies, and its story says what happened.
TEST(DissOutcomes, EveryResultLineStatesItsFameChange) {
  int helping = 0, hurting = 0;
  for (const ritmora::mc::DissHedefi& h : ritmora::mc::kDissHedefleri) {
    SCOPED_TRACE(std::string(h.ad()));
    // The English story of the same row tells of the same MC.
    const std::string_view en =
        ritmora::mc::kDissHikayeleriEn[static_cast<std::size_t>(&h - ritmora::mc::kDissHedefleri.data())];
    if (h.mc != 0) {
      EXPECT_NE(en.find(h.ad()), std::string_view::npos) << en;
    }
    const std::string line(h.sonuc);
    const std::string fame = (h.sohret > 0 ? "+" : "") + std::to_string(h.sohret) + " ŞÖHRET PUANI";
    EXPECT_EQ(line.substr(0, fame.size()), fame);
    EXPECT_EQ(h.para != 0, line.find("PARA") != std::string::npos);
    EXPECT_FALSE(h.hikaye.empty());
    (h.sohret > 0 ? helping : hurting) += 1;
  }
  EXPECT_EQ(helping, 12);
  EXPECT_EQ(hurting, 8);
}

}  // namespace
