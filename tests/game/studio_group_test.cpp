// The rap group on the real scenes: founding at the price, the notice below it, and the form
// coming back after a career reset.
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

// ---- The rap group ----

TEST(Group, FoundingAtThePriceRaisesFameAndTheWeeklyIncome) {
  Studio s(1);
  rapgrup& r = s.open<rapgrup>("grupGiris");
  rt::PrefStore& st = s.g.store();
  r.featAt(name_of(1));
  r.featAt(name_of(1));
  r.featAt(name_of(20));  // not a group MC
  r.featAt(name_of(58));
  r.featAt(name_of(76));
  EXPECT_EQ(r.isimler, name_of(1) + "-" + name_of(1) + "-" + name_of(58) + "-" + name_of(76) + "-");
  s.g.at("oyunMain/studio1/grupSayfa/giris/grupAdiGirdi").input->set_text("Kuzey Tayfası");
  s.g.frames(1);
  const int32_t gelir = st.get_int("haftalikgelir"), sohret = st.get_int("söhret");
  st.set_int("para", 150000);
  s.press("grupSayfa/giris/kur");
  EXPECT_EQ(st.get_int("para"), 0);
  EXPECT_EQ(st.get_int("söhret"), sohret + 500);
  EXPECT_EQ(st.get_int("grupkuruldu"), 1);
  EXPECT_EQ(st.get_string("grubunadi"), "Kuzey Tayfası");
  s.g.frames(1);
  EXPECT_FALSE(s.shown("oyunMain/studio1/grupSayfa/giris"));
  EXPECT_TRUE(s.visible("oyunMain/studio1/grupSayfa/sonuc"));
  EXPECT_EQ(s.text("grupSayfa/sonuc/grupismi"), "Kuzey Tayfası");
  EXPECT_EQ(s.text("grupSayfa/sonuc/ilkisimler1Kutu/ilkisimler1"), r.isimler);
  // fame / 3 grows by 166, the group adds 1500.
  EXPECT_EQ(st.get_int("haftalikgelir"), gelir + 1500 + (sohret + 500) / 3 - sohret / 3);
}

TEST(Group, OneBelowThePriceShowsTheNoticeAndChangesNothing) {
  Studio s(2);
  s.open<rapgrup>("grupGiris");
  s.g.frames(1);
  s.g.store().set_int("para", 149999);
  // The copy is taken after the balance is set, so it differs later only if kur writes something.
  const auto before = s.store();
  s.press("grupSayfa/giris/kur");
  EXPECT_EQ(s.store(), before);
  EXPECT_TRUE(s.visible("oyunMain/studio1/grupSayfa/premium"));
  // The notice comes up while the form stays open behind it.
  EXPECT_TRUE(s.visible("oyunMain/studio1/grupSayfa/giris"));
}

TEST(Group, FoundingWithNoMembersAndNoNameIsAccepted) {
  Studio s(1);
  rapgrup& r = s.open<rapgrup>("grupGiris");
  s.g.store().set_int("para", 200000);
  r.kur();
  s.g.frames(1);
  EXPECT_EQ(s.g.store().get_int("grupkuruldu"), 1);
  EXPECT_EQ(s.g.store().get_string("grubunadi"), "");
  EXPECT_EQ(s.text("grupSayfa/giris/ilkisimlerKutu/ilkisimler"), "");
}

TEST(Group, ACareerResetBringsTheFormBackWithoutARestart) {
  Studio s(1);
  rapgrup& r = s.open<rapgrup>("grupGiris");
  s.g.store().set_int("para", 200000);
  r.kur();
  s.g.frames(1);
  // Without the result page showing first, the return of the form below would prove nothing.
  ASSERT_TRUE(s.visible("oyunMain/studio1/grupSayfa/sonuc"));
  // The reset acts on the store while the group page stays open; one frame is enough for the page
  // to follow it.
  s.g.kar().herseyisil();
  s.g.frames(1);
  EXPECT_TRUE(s.visible("oyunMain/studio1/grupSayfa/giris"));
  EXPECT_FALSE(s.shown("oyunMain/studio1/grupSayfa/sonuc"));
  // The price has to be met again after the reset, and the same controller must be able to found a
  // second group.
  s.g.store().set_int("para", 150000);
  r.kur();
  EXPECT_EQ(s.g.store().get_int("grupkuruldu"), 1);
}

}  // namespace
