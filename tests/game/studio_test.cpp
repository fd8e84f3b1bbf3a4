// The studio's rules on the real scenes: the option selectors, the feat prices, song and album
// releases with their draws at the bounds. Disses, skill training, the rap group and the roster
// have files of their own.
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

// ---- Option selectors ----

struct Step {
  int dil;
  std::string page;    // entrance button
  std::string button;  // below the page
  int presses;
  std::string label;    // below the page
  std::string caption;  // after the presses
  std::string price;    // the controller's value after the presses
  int32_t fiyat;
};

class Selectors : public ::testing::TestWithParam<Step> {};

TEST_P(Selectors, StepWithWrapAroundAndSetThePriceOfTheCaptionSteppedTo) {
  const Step& c = GetParam();
  Studio s(c.dil);
  s.press("studyogiris/" + c.page);
  s.g.frames(1);
  const std::string page = c.page == "sarkiGiris"   ? "studyo/"
                           : c.page == "albumGiris" ? "albumStudyo/albumMenu/"
                                                    : "disssayfa/";
  for (int i = 0; i < c.presses; ++i) s.press(page + c.button);
  s.g.frames(1);
  EXPECT_EQ(s.text(page + c.label), c.caption);
  rt::Controller* ctrl = c.page == "sarkiGiris"   ? static_cast<rt::Controller*>(s.g.app().first<muzikYapim>())
                         : c.page == "albumGiris" ? static_cast<rt::Controller*>(s.g.app().first<album>())
                                                  : static_cast<rt::Controller*>(s.g.app().first<diss>());
  const rt::ValueRef* v = ctrl->value(c.price);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(*std::get<int32_t*>(*v), c.fiyat);
}

INSTANTIATE_TEST_SUITE_P(Studio, Selectors,
                         ::testing::Values(
                             // Song level, both directions, both languages.
                             Step{1, "sarkiGiris", "text1Sag", 1, "text1", "ORTA", "fiat1", 1500},
                             Step{1, "sarkiGiris", "text1Sag", 2, "text1", "YÜKSEK", "fiat1", 5000},
                             Step{1, "sarkiGiris", "text1Sag", 3, "text1", "DÜŞÜK", "fiat1", 500},
                             Step{1, "sarkiGiris", "text1Sol", 1, "text1", "YÜKSEK", "fiat1", 5000},
                             Step{2, "sarkiGiris", "text1Sol", 2, "text1", "MEDIUM", "fiat1", 1500},
                             Step{2, "sarkiGiris", "text1Sag", 1, "text1", "MEDIUM", "fiat1", 1500},
                             // Song style.
                             Step{1, "sarkiGiris", "text2Sag", 1, "text2", "PROTEST", "fiat2", 5000},
                             Step{1, "sarkiGiris", "text2Sol", 1, "text2", "BATTLE", "fiat2", 10000},
                             Step{2, "sarkiGiris", "text2Sag", 3, "text2", "MELANCHOLIC", "fiat2", 1000},
                             // The extra is a toggle on both arrows.
                             Step{1, "sarkiGiris", "text3Sag", 1, "text3", "VAR", "fiat3", 3000},
                             Step{1, "sarkiGiris", "text3Sol", 1, "text3", "VAR", "fiat3", 3000},
                             Step{1, "sarkiGiris", "text3Sol", 2, "text3", "YOK", "fiat3", 0},
                             Step{2, "sarkiGiris", "text3Sag", 1, "text3", "YES", "fiat3", 3000},
                             // Album: number of songs, level, production quality.
                             Step{1, "albumGiris", "text1Sag", 5, "text1", "10", "fiat1", 25000},
                             Step{1, "albumGiris", "text1Sag", 6, "text1", "5", "fiat1", 12500},
                             Step{2, "albumGiris", "text1Sol", 1, "text1", "10", "fiat1", 25000},
                             Step{1, "albumGiris", "text2Sag", 2, "text2", "YÜKSEK", "fiat2", 50000},
                             Step{2, "albumGiris", "text2Sol", 1, "text2", "HIGH", "fiat2", 50000},
                             Step{1, "albumGiris", "text4Sag", 1, "text4", "NORMAL", "fiat4", 20000},
                             Step{1, "albumGiris", "text4Sol", 1, "text4", "KALİTELİ", "fiat4", 60000},
                             Step{2, "albumGiris", "text4Sag", 2, "text4", "HIGH", "fiat4", 60000},
                             // Diss severity and type.
                             Step{1, "dissGiris", "siddetSag", 2, "siddet", "SAĞLAM", "f1", 3000},
                             Step{2, "dissGiris", "siddetSol", 1, "siddet", "PERFECT", "f1", 3000},
                             Step{2, "dissGiris", "siddetSag", 1, "siddet", "STRONG", "f1", 2000},
                             Step{1, "dissGiris", "typeSag", 1, "type", "FLOW", "f2", 3000},
                             Step{2, "dissGiris", "typeSol", 1, "type", "FLEX", "f2", 5000}));

TEST(Selectors, ACaptionThatMatchesNothingChangesNothing) {
  Studio s(1);
  muzikYapim& c = s.open<muzikYapim>("sarkiGiris");
  // An English caption in the Turkish scene is not one of its captions.
  c.text1->label->text = "MEDIUM";
  // The step starts from the caption on the label. With no match there is no position to step
  // from, so caption and price must both stay as they were.
  c.r1();
  EXPECT_EQ(c.text1->label->text, "MEDIUM");
  // 500 is the price of the starting level, so the price was neither cleared nor moved on.
  EXPECT_EQ(c.fiat1, 500);
  // The song page is left first, since the album is opened from the studio entrance.
  s.back("studyo");
  album& a = s.open<album>("albumGiris");
  a.text4->label->text = "11";
  a.l4();
  EXPECT_EQ(a.text4->label->text, "11");
  // 5000 is the starting price of the production quality, the third value beside the 20000 and
  // 60000 of the selector cases.
  EXPECT_EQ(a.fiat4, 5000);
}

TEST(Selectors, TheDissRecognisesTheOtherLanguagesCaptionsAndStaysWithinThem) {
  Studio s(1);
  diss& d = s.open<diss>("dissGiris");
  // Unlike the song and album selectors, the diss accepts captions of the other language. The step
  // then stays in that language: WEAK goes to STRONG at 2000, not to a Turkish caption.
  d.siddet->label->text = "WEAK";
  d.r1();
  EXPECT_EQ(d.siddet->label->text, "STRONG");
  EXPECT_EQ(d.f1, 2000);
}

// ---- Feat prices ----

struct FeatCase {
  int dil;
  bool album;
  // The picks are made in this order on one page, so a later one can show what it leaves of an
  // earlier one.
  std::vector<std::string> picks;
  int32_t fiyat;
  // The name of the last pick that the table knew, which can differ from the last pick itself.
  std::string featIsim;
};

class Feats : public ::testing::TestWithParam<FeatCase> {};

TEST_P(Feats, PriceAndRecognisedName) {
  const FeatCase& c = GetParam();
  Studio s(c.dil);
  // The picker shows the pick; "no feat" in the player's language.
  const std::string shown = c.picks.back() == "YOK" && c.dil != 1 ? "No feat" : c.picks.back();
  if (c.album) {
    album& a = s.open<album>("albumGiris");
    for (const std::string& p : c.picks) a.featAt(p);
    s.g.frames(1);
    EXPECT_EQ(a.fiat3, c.fiyat);
    EXPECT_EQ(a.featIsim->label->text, c.featIsim);
    EXPECT_EQ(a.featatilan->label->text, c.featIsim.empty() ? "" : "ft. " + c.featIsim);
    EXPECT_EQ(a.text3->label->text, shown);
  } else {
    muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
    for (const std::string& p : c.picks) m.featAt(p);
    s.g.frames(1);
    EXPECT_EQ(m.fiat4, c.fiyat);
    EXPECT_EQ(m.featIsim->label->text, c.featIsim);
    EXPECT_EQ(m.featatilan->label->text, c.featIsim);
    EXPECT_EQ(m.text8->label->text, shown);
    EXPECT_EQ(m.featatilanisim, c.picks.back());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Studio, Feats,
    ::testing::Values(
        FeatCase{1, false, {name_of(1)}, 7000, name_of(1)}, FeatCase{1, false, {name_of(18)}, 4000, name_of(18)},
        FeatCase{1, false, {name_of(54)}, 20000, name_of(54)}, FeatCase{1, false, {name_of(57)}, 20000, name_of(57)},
        FeatCase{1, false, {"YOK"}, 0, ""},
        // Names the song table does not know keep the price: MC 58 is an album MC, and case counts.
        FeatCase{1, false, {name_of(58)}, 1500, ""}, FeatCase{1, false, {name_of(6), "kral kobra"}, 10000, name_of(6)},
        FeatCase{1, false, {name_of(20), "YOK"}, 0, ""},
        // In English every MC is the big rapper at one price; no feat costs nothing there too,
        // and a name no MC has keeps the price.
        FeatCase{2, false, {"YOK"}, 0, ""}, FeatCase{2, false, {name_of(54)}, 3000, "BIG RAPPER"},
        FeatCase{2, false, {name_of(54), "YOK"}, 0, ""}, FeatCase{2, false, {"NOBODY"}, 1500, ""},
        FeatCase{1, true, {name_of(1)}, 30000, name_of(1)}, FeatCase{1, true, {name_of(18)}, 17000, name_of(18)},
        FeatCase{1, true, {name_of(58)}, 15000, name_of(58)}, FeatCase{1, true, {name_of(31)}, 25000, name_of(31)},
        FeatCase{1, true, {name_of(33)}, 10000, name_of(33)},
        // MC 32 makes no albums.
        FeatCase{1, true, {name_of(32)}, 0, ""}, FeatCase{1, true, {name_of(54), name_of(59)}, 40000, name_of(54)},
        FeatCase{2, true, {"YOK"}, 0, ""}, FeatCase{2, true, {name_of(3)}, 10000, "BIG RAPPER"}));

TEST(Feats, ResettingClearsTheNameAndThePrice) {
  Studio s(1);
  muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
  EXPECT_EQ(m.fiat4, 1500);  // charged before any pick
  m.featAt(name_of(6));
  s.press("studyo/featSifirla");
  s.g.frames(1);
  // Resetting goes to 0 and not back to the 1500 that the page starts with.
  EXPECT_EQ(m.fiat4, 0);
  EXPECT_EQ(m.featIsim->label->text, "");
  EXPECT_EQ(s.text("studyo/featFiyat"), "0");
  s.back("studyo");
  album& a = s.open<album>("albumGiris");
  a.featAt(name_of(6));
  s.press("albumStudyo/albumMenu/albumFeatSifirla");
  // The price is already 0 without a frame in between, so the reset itself writes it.
  EXPECT_EQ(a.fiat3, 0);
  EXPECT_EQ(a.text3->label->text, "Seçmek için tıklayın.");
}

TEST(Feats, TheFeatAndTheProductionQualityArePricedApart) {
  Studio s(1);
  album& a = s.open<album>("albumGiris");
  a.featAt(name_of(54));
  // Two steps take the quality from 5000 over 20000 to 60000, while the feat stays at 40000.
  a.r4();
  a.r4();
  EXPECT_EQ(a.fiat3, 40000);
  EXPECT_EQ(a.fiat4, 60000);
  // Dropping the feat must clear its own price only; if the two shared a field, the 60000 would be
  // lost here.
  a.featAt("YOK");
  EXPECT_EQ(a.fiat3, 0);
  EXPECT_EQ(a.fiat4, 60000);
  // Ten songs, high level, high quality and the MC 54 feat.
  for (int i = 0; i < 5; ++i) a.r1();
  // One step to the left from the lowest level wraps to the highest, at 50000.
  a.l2();
  a.featAt(name_of(54));
  s.g.frames(1);
  EXPECT_EQ(a.total, 25000 + 50000 + 40000 + 60000);
  // The label shows the sum of the four prices with a dot between the thousands.
  EXPECT_EQ(s.text("albumStudyo/albumMenu/text9"), "175.000");
}

// ---- Song releases ----

// Releases the song through its button with the two draws queued.
void release_song(Studio& s, int32_t takipci, int32_t dinleyici) {
  // The order matters: the song draws followers first and listeners second, and each queued value
  // is checked against the bounds of the draw that takes it.
  s.g.random.queue_int(takipci);
  s.g.random.queue_int(dinleyici);
  s.press("studyo/sarkiYayinla");
}

// One release with both draws fixed. The listeners are given for the Turkish total and scaled up
// for the English one.
struct SongRelease {
  int dil;
  int32_t takipci;
  int32_t dinleyici;  // at the bounds of 5 T .. 7 T - 1, T = 3000
  std::string ozet;
};

class SongReleases : public ::testing::TestWithParam<SongRelease> {};

TEST_P(SongReleases, PayTheWeekChargeTheTotalAndRaiseEverything) {
  const SongRelease& c = GetParam();
  Studio s(c.dil);
  muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
  m.inputField->input->set_text("Gece Treni");
  m.featAt(name_of(40));  // 1500 in Turkish, 3000 in English
  s.g.frames(1);
  const int32_t T = c.dil == 1 ? 3000 : 4500;
  ASSERT_EQ(m.total, T);
  rt::PrefStore& st = s.g.store();
  st.set_int("para", T);  // exactly enough
  const int32_t gelir = st.get_int("haftalikgelir");
  const int32_t hafta = st.get_int("hafta"), sohret = st.get_int("söhret"), mutluluk = st.get_int("mutluluk");
  const int32_t takipci = st.get_int("takipciSayisi"), aylik = st.get_int("aylikDin");
  const int32_t dinleyici = c.dil == 1 ? c.dinleyici : c.dinleyici * 3 / 2;
  release_song(s, c.takipci, dinleyici);

  EXPECT_EQ(st.get_int("para"), gelir);
  EXPECT_EQ(st.get_int("hafta"), hafta + 1);
  EXPECT_EQ(st.get_int("söhret"), sohret + T / 120);
  EXPECT_EQ(st.get_int("mutluluk"), mutluluk + T / 500);
  EXPECT_EQ(st.get_int("takipciSayisi"), takipci + c.takipci);
  EXPECT_EQ(st.get_int("aylikDin"), aylik + dinleyici);
  EXPECT_EQ(st.get_int("sarkisayisi"), 1);
  EXPECT_EQ(st.get_string("eskisarkilar"), "\nGece Treni");
  EXPECT_EQ(st.get_string("featisim"), name_of(40));
  EXPECT_EQ(st.get_string("featOrdiss"), "feat");
  EXPECT_EQ(m.dinleyici, dinleyici);
  EXPECT_EQ(m.text8->label->text, c.dil == 1 ? "Seçmek için tıklayın." : "Tap to choose.");
  EXPECT_EQ(m.featatilanisim, "");
  EXPECT_EQ(s.text("afterSarki/sarkiAciklama"), std::to_string(dinleyici) + c.ozet);
  EXPECT_EQ(s.text("afterSarki/featisimtext"), name_of(40));
  EXPECT_EQ(s.g.text("oyunMain/magazin/magazinKart/magazintext"),
            c.dil == 1 ? "YouTube ve Spotify'da trendlerdesin! Yeni şarkın bomba etkisi yarattı."
                       : "Your new song is a hit and everyone loves it. Keep the songs and albums coming!");
  EXPECT_TRUE(s.visible("oyunMain/studio1/afterSarki"));
  EXPECT_TRUE(s.visible("oyunMain/magazin"));
  EXPECT_FALSE(s.shown("oyunMain/studio1/studyo"));
  EXPECT_TRUE(s.shown("oyunMain/studio1/studyogiris"));
  EXPECT_EQ(s.g.audio.plays("alkis"), 1);

  // The hub's next frame shows the new figures.
  s.g.frames(1);
  EXPECT_EQ(s.g.text("oyunMain/ustBilgi/hafta"), std::to_string(hafta + 1));
  EXPECT_EQ(s.g.text("oyunMain/ustBilgi/söhret"), std::to_string(sohret + T / 120));
}

INSTANTIATE_TEST_SUITE_P(Studio, SongReleases,
                         ::testing::Values(SongRelease{1, 20000, 15000, "  AYLIK DİNLENME\n6 MUTLULUK\n25 ŞÖHRET PUANI"},
                                           SongRelease{1, 49999, 20999, "  AYLIK DİNLENME\n6 MUTLULUK\n25 ŞÖHRET PUANI"},
                                           SongRelease{2, 20000, 15000, "  LISTENERS\n9 HAPPINESS\n37 FAME"},
                                           SongRelease{2, 49999, 20999, "  LISTENERS\n9 HAPPINESS\n37 FAME"}));

TEST(SongReleases, TheDrawsStayWithinTheirBounds) {
  Studio s(1);
  muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
  s.g.frames(1);
  s.g.store().set_int("para", 100000);
  // One listener below 5 T and one follower above the range are outside their draws.
  s.g.random.queue_int(20000);
  // The total is 3000 without a pick, so 5 T is 15000 and this is one below. The follower value
  // before it is valid, so the error can only come from the listeners.
  s.g.random.queue_int(14999);
  EXPECT_THROW(m.sarkiYap(), rt::ScriptedValueError);
  // A new studio for each bound keeps the state left by the interrupted release out of the next
  // case.
  Studio t(1);
  muzikYapim& n = t.open<muzikYapim>("sarkiGiris");
  t.g.frames(1);
  t.g.store().set_int("para", 100000);
  // Followers end at 49999. One queued value is enough, because this first draw already throws.
  t.g.random.queue_int(50000);
  EXPECT_THROW(n.sarkiYap(), rt::ScriptedValueError);
  Studio u(1);
  muzikYapim& o = u.open<muzikYapim>("sarkiGiris");
  u.g.frames(1);
  u.g.store().set_int("para", 100000);
  u.g.random.queue_int(20000);
  u.g.random.queue_int(21000);  // 7 T
  EXPECT_THROW(o.sarkiYap(), rt::ScriptedValueError);
}

TEST(SongReleases, OneBelowTheTotalOpensTheShopAndChangesNoKey) {
  for (int dil : {1, 2}) {
    SCOPED_TRACE(dil);
    Studio s(dil);
    muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
    s.g.frames(1);
    // One below the total must fail, while the release test above passes with exactly the total,
    // which fixes the comparison at "at least".
    s.g.store().set_int("para", m.total - 1);
    const auto before = s.store();
    s.press("studyo/sarkiYayinla");
    EXPECT_EQ(s.store(), before);
    EXPECT_FALSE(s.shown("oyunMain/studio1/studyo"));
    EXPECT_FALSE(s.visible("oyunMain/studio1/afterSarki"));
    // The applause belongs to a release that went through, so a refused one must stay silent.
    EXPECT_EQ(s.g.audio.plays("alkis"), 0);
    s.g.frames(2);
    EXPECT_TRUE(s.visible("oyunMain/magaza1"));
  }
}

TEST(SongReleases, ASecondReleaseKeepsTheChoicesAndStoresAnEmptyFeat) {
  Studio s(1);
  muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
  // The level moves to ORTA at 1500, a choice that can be recognised after the first release.
  m.r1();
  m.featAt(name_of(6));
  m.inputField->input->set_text("Bir");
  s.g.frames(1);
  rt::PrefStore& st = s.g.store();
  st.set_int("para", 1000000);
  m.sarkiYap();
  s.close_gossip();
  s.press("afterSarki/afterSarkiTamam");
  s.press("studyogiris/sarkiGiris");
  // Only the title is changed before the second release; the feat is deliberately not picked
  // again.
  m.inputField->input->set_text("İki");
  s.g.frames(1);
  // Read again here because the first release changed the balance and raised fame.
  const int32_t para = st.get_int("para"), gelir = st.get_int("haftalikgelir");
  m.sarkiYap();
  EXPECT_EQ(m.fiat4, 10000);
  EXPECT_EQ(m.text1->label->text, "ORTA");
  // The feat is still charged at 10000 although its name was cleared: 1500 + 1000 + 0 + 10000 =
  // 12500, with one weekly income added.
  EXPECT_EQ(st.get_int("para"), para + gelir - (1500 + 1000 + 0 + 10000));
  EXPECT_EQ(st.get_string("featisim"), "");
  EXPECT_EQ(st.get_string("eskisarkilar"), "\nBir\nİki");
  EXPECT_EQ(st.get_int("sarkisayisi"), 2);
}

// ---- Album releases ----

struct AlbumRelease {
  int dil;
  int32_t dinleyici;  // 6 T .. 8 T - 1, T = 22500
  int32_t fan;
  std::string ozet;
};

class AlbumReleases : public ::testing::TestWithParam<AlbumRelease> {};

TEST_P(AlbumReleases, PayTheWeekAndAddFanPagesInsteadOfFollowers) {
  const AlbumRelease& c = GetParam();
  Studio s(c.dil);
  album& a = s.open<album>("albumGiris");
  a.inputField->input->set_text("Beton ve Gül");
  s.g.frames(1);
  ASSERT_EQ(a.total, 22500);
  rt::PrefStore& st = s.g.store();
  st.set_int("para", 22500);
  s.g.frames(1);  // the release button unlocks on the frame that sees the money
  const int32_t gelir = st.get_int("haftalikgelir"), fan = st.get_int("fanSayfasi");
  const int32_t takipci = st.get_int("takipciSayisi"), sohret = st.get_int("söhret"), mutluluk = st.get_int("mutluluk");
  s.g.random.queue_int(c.dinleyici);
  s.g.random.queue_int(c.fan);
  s.press("albumStudyo/albumMenu/albumYayinla");
  EXPECT_EQ(st.get_int("para"), gelir);
  EXPECT_EQ(st.get_int("söhret"), sohret + 225);
  EXPECT_EQ(st.get_int("mutluluk"), mutluluk + 56);
  EXPECT_EQ(st.get_int("fanSayfasi"), fan + c.fan);
  EXPECT_EQ(st.get_int("takipciSayisi"), takipci);
  EXPECT_EQ(st.get_int("albumsayisi"), 1);
  EXPECT_EQ(st.get_string("eskialbumler"), "\nBeton ve Gül");
  EXPECT_FALSE(st.has("featisim"));
  EXPECT_FALSE(st.has("featOrdiss"));
  EXPECT_EQ(s.text("afterAlbum/albumAciklama"), std::to_string(c.dinleyici) + c.ozet);
  EXPECT_EQ(
      s.g.text("oyunMain/magazin/magazinKart/magazintext"),
      c.dil == 1
          ? "Albümün rap piyasasında bomba etkisi yarattı. Bir dahaki albümünde diğer MC'ler de yer almak istiyor."
          : "Your new album is a hit and everyone loves it. The other MCs want in on your next one!");
  EXPECT_FALSE(s.shown("oyunMain/studio1/albumStudyo/albumMenu"));
  EXPECT_FALSE(s.shown("oyunMain/studio1/albumStudyo/featisim"));
  // Opening the studio again brings the menu back.
  s.close_gossip();
  s.press("afterAlbum/afterAlbumTamam");
  s.press("studyogiris/albumGiris");
  EXPECT_TRUE(s.visible("oyunMain/studio1/albumStudyo/albumMenu"));
}

INSTANTIATE_TEST_SUITE_P(Studio, AlbumReleases,
                         ::testing::Values(AlbumRelease{1, 135000, 1, "  AYLIK DİNLENME\n56 MUTLULUK\n225 ŞÖHRET PUANI"},
                                           AlbumRelease{1, 179999, 4, "  AYLIK DİNLENME\n56 MUTLULUK\n225 ŞÖHRET PUANI"},
                                           AlbumRelease{2, 135000, 4, "  LISTENERS\n56 HAPPINESS\n225 FAME"}));

TEST(AlbumReleases, OneBelowOpensTheShopAndTheDrawsHaveTheirBounds) {
  Studio s(1);
  album& a = s.open<album>("albumGiris");
  s.g.frames(1);
  s.g.store().set_int("para", 22499);
  s.g.frames(1);
  const auto before = s.store();
  // The locked release says what it needs; the shop is behind the card.
  s.press("albumStudyo/albumMenu/albumYayinla");
  EXPECT_EQ(s.store(), before);
  EXPECT_TRUE(s.shown("oyunMain/studio1/albumStudyo"));
  EXPECT_TRUE(s.shown("oyunMain/studio1/eksikPara"));
  s.press("eksikPara/eksikParaGit");
  s.g.frames(1);
  EXPECT_EQ(s.store(), before);
  EXPECT_FALSE(s.shown("oyunMain/studio1/albumStudyo"));
  EXPECT_TRUE(s.shown("oyunMain/magaza1"));
  Studio t(1);
  album& b = t.open<album>("albumGiris");
  t.g.frames(1);
  t.g.store().set_int("para", 22500);
  t.g.random.queue_int(135000);
  t.g.random.queue_int(5);
  EXPECT_THROW(b.sarkiYap(), rt::ScriptedValueError);
  (void)a;
}

TEST(AlbumReleases, TwoReleasesInARowCostTheSameAndEachTakesItsOwnTitle) {
  Studio s(1);
  album& a = s.open<album>("albumGiris");
  rt::PrefStore& st = s.g.store();
  st.set_int("para", 500000);
  // The field is empty after each release; a second one with nothing typed gets a title.
  for (const char* typed : {"Aynı", ""}) {
    a.inputField->input->set_text(typed);
    s.g.frames(1);
    const int32_t para = st.get_int("para"), gelir = st.get_int("haftalikgelir");
    a.sarkiYap();
    EXPECT_EQ(st.get_int("para"), para + gelir - 22500);
    EXPECT_EQ(a.inputField->input->text, "");
    s.g.frames(1);
  }
  EXPECT_EQ(st.get_string("eskialbumler"), "\nAynı\nAlbüm 2");
  EXPECT_EQ(st.get_int("albumsayisi"), 2);
}

TEST(SongReleases, ATitleOfOnlyBlanksNamesTheSongByItsNumber) {
  struct Case {
    int dil;
    const char* typed;
    const char* listed;
  };
  for (const Case& c : {Case{1, "", "\nŞarkı 1"}, Case{2, "   ", "\nSong 1"}, Case{1, "\u200d\u00a0", "\nŞarkı 1"},
                        Case{2, " Yol ", "\n Yol "}}) {
    Studio s(c.dil);
    muzikYapim& m = s.open<muzikYapim>("sarkiGiris");
    m.inputField->input->set_text(c.typed);
    s.g.frames(1);
    s.g.store().set_int("para", 100000);
    release_song(s, 30000, 16000);
    EXPECT_EQ(s.g.store().get_string("eskisarkilar"), c.listed) << c.typed;
    EXPECT_EQ(m.inputField->input->text, "");
  }
}

}  // namespace
