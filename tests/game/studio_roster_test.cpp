// The roster of MCs on the real scenes: every picker, target and member button passes its MC's
// exact name, and the tables know their MCs.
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

// ---- The roster ----

// The text that a button's first call passes, or "" when it calls nothing with text.
std::string passed(const rt::Object& o, const std::string& op) {
  if (!o.button) return "";
  for (const rt::Action& a : o.button->actions) {
    if (a.kind == rt::Action::Kind::call && a.op == op && a.arg == rt::ArgKind::text) return a.text_arg;
  }
  return "";
}

// Every row of the pickers, the target list and the member buttons passes its MC's exact name,
// and the name it shows is the one it passes, in both scenes.
TEST(Roster, EveryButtonPassesItsMcsExactName) {
  namespace mc = ritmora::mc;
  for (int dil : {1, 2}) {
    SCOPED_TRACE(dil);
    Studio s(dil);
    const std::string st = "oyunMain/studio1/";
    for (const mc::Feat& f : mc::kSarkiFeatleri) {
      const std::string n = std::to_string(f.mc);
      EXPECT_EQ(passed(s.g.at(st + "studyo/mcSecim/mcSecimListe/mcSecimMc" + n), "featAt"), name_of(f.mc));
      EXPECT_EQ(s.g.text(st + "studyo/mcSecim/mcSecimListe/mcSecimMc" + n + "/mcSecimAd" + n), name_of(f.mc));
    }
    for (const mc::Feat& f : mc::kAlbumFeatleri) {
      const std::string n = std::to_string(f.mc);
      EXPECT_EQ(passed(s.g.at(st + "albumStudyo/albumMcSecim/albumMcSecimListe/albumMcSecimMc" + n), "featAt"),
                name_of(f.mc));
    }
    EXPECT_EQ(passed(s.g.at(st + "studyo/mcSecim/mcSecimYok"), "featAt"), "YOK");
    EXPECT_EQ(passed(s.g.at(st + "albumStudyo/albumMcSecim/albumMcSecimYok"), "featAt"), "YOK");
    for (std::size_t i = 0; i < mc::kDissHedefleri.size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const std::string path = st + "disssayfa/dissHedefListesi/dissHedef" + n;
      EXPECT_EQ(passed(s.g.at(path), "isim"), std::string(mc::kDissHedefleri[i].ad()));
      // The button passes the exact name; the group diss reads as "GROUP DISS" in English.
      EXPECT_EQ(s.g.text(path + "/dissHedefAd" + n), std::string(mc::gorunen_ad(mc::kDissHedefleri[i].ad(), dil)));
    }
    for (int n : mc::kGrupUyeleri) {
      EXPECT_EQ(passed(s.g.at(st + "grupSayfa/giris/grupUyeListesi/uye" + std::to_string(n)), "featAt"), name_of(n));
    }
  }
}

TEST(Roster, ThePickersShowThePriceThatAPickSets) {
  for (int dil : {1, 2}) {
    SCOPED_TRACE(dil);
    Studio s(dil);
    muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
    for (int n : {1, 18, 40, 54}) {
      m.featAt(name_of(n));
      s.g.frames(1);
      const std::string i = std::to_string(n);
      EXPECT_EQ(s.text("studyo/mcSecim/mcSecimListe/mcSecimMc" + i + "/mcSecimFiyat" + i), s.text("studyo/featFiyat"));
    }
  }
}

TEST(Roster, NamesAreUniqueUpperCaseAndTheTablesKnowTheirMcs) {
  std::set<std::string_view> seen(ritmora::mc::kIsimler.begin(), ritmora::mc::kIsimler.end());
  EXPECT_EQ(seen.size(), 76u);
  EXPECT_EQ(seen.count("YOK"), 0u);
  EXPECT_EQ(seen.count("BIG RAPPER"), 0u);
  for (std::string_view n : ritmora::mc::kIsimler) {
    for (char ch : n) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << n;
  }
  for (std::size_t i = 0; i < ritmora::mc::kSarkiFeatleri.size(); ++i)
    EXPECT_EQ(ritmora::mc::kSarkiFeatleri[i].mc, int(i) + 1);
  std::set<int> album_mcs;
  for (const auto& f : ritmora::mc::kAlbumFeatleri) album_mcs.insert(f.mc);
  EXPECT_EQ(album_mcs.size(), 57u);
  EXPECT_EQ(album_mcs.count(32), 0u);
  EXPECT_EQ(*album_mcs.rbegin(), 58);
}

}  // namespace
