// The career's weekly record: its encoding, the recorder that files a week when the counter moves
// on, and the history page that draws it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/contests/onlineGenel.h"
#include "game/core/gecmis.h"
#include "game/core/gecmisSayfasi.h"
#include "game/data/mc_listesi.h"
#include "game/minigames/dj.h"
#include "game/minigames/piano.h"
#include "game/music/diss.h"
#include "tests/game/game_fixture.h"
#include "tests/game/music_fixture.h"

namespace {

using ritmora::gecmis::Hafta;
namespace g = ritmora::gecmis;
using game_testing::Game;

// Checks the weekly record from its stored text up to the drawn page. The encoding tests build a
// string by handing ekle a week together with the one before it, null for the first, and read it
// back with oku. The Recorder tests play weeks on the real scenes and decode what the recorder
// left under the store key "gecmis". The Page tests either play weeks or plant an encoded string
// under that key, then open the page and read its plot, markers and labels.
std::string encode(const std::vector<Hafta>& weeks) {
  std::string s;
  for (std::size_t i = 0; i < weeks.size(); ++i) g::ekle(s, weeks[i], i ? &weeks[i - 1] : nullptr);
  return s;
}

TEST(History, RecordsRoundTripThroughTheirEncoding) {
  // The third case strains the encoding of changes: going from INT32_MAX to INT32_MIN is a step of
  // -(2^32 - 1), which does not fit in 32 bits although both ends do. The empty list must give an
  // empty list back.
  const std::vector<std::vector<Hafta>> cases = {
      {},
      {{1, 7500, 0, 500, 1000, 384, 350, 0}},
      // Falls as well as rises; the extremes of 32 bits both ways, every event at once.
      {{1, 7500, 0, 500, 1000, 384, 350, 0},
       {2, INT32_MAX, INT32_MIN, -5, 0, 1, INT32_MAX, (1 << g::kOlayTuru) - 1},
       {3, INT32_MIN, INT32_MAX, 0, INT32_MIN, 384, -1, g::kKonser}},
  };
  for (const auto& weeks : cases) EXPECT_EQ(g::oku(encode(weeks)), weeks);
}

TEST(History, ADamagedTailEndsTheListAtTheLastWholeWeek) {
  const std::vector<Hafta> weeks = {{1, 100, 1, 2, 3, 300, 350, 0}, {2, 200, 5, 2, 3, 290, 360, g::kSarki}};
  const std::string good = encode(weeks);
  const std::vector<std::string> damaged = {
      good + "1,2,3",                        // a record cut short
      good + "1,2,3,4,5,6,7;",               // one field missing
      good + "1,2,3,4,5,6,7,zzzz;",          // events no week can have
      good + "1,2,3,4,5,6,7,8,9;",           // one field too many
      good + "1,2,3,4,5,Ä,7,0;",             // a stray byte
      good + "1,zzzzzzzzzzzz,0,0,0,0,0,0;",  // a change that leaves 32 bits
  };
  for (const std::string& s : damaged) EXPECT_EQ(g::oku(s), weeks) << s;
  EXPECT_TRUE(g::oku("garbage").empty());
}

TEST(History, ALongCareerStaysSmall) {
  std::vector<Hafta> weeks;
  for (int w = 1; w <= 2000; ++w) {
    // Money climbs to 2,407,500 by week 2000, but its change from one week to the next stays 1200.
    // Since records hold changes, their length does not grow with the totals, and the bound of 24
    // bytes a week can hold for the entire career.
    weeks.push_back({w, 7500 + w * 1200, w / 3, 500 + w * 450, 1000 + w * 20, 384 - w / 6, 350 + w, 0});
  }
  const std::string s = encode(weeks);
  EXPECT_LT(s.size(), 2000u * 24u) << "bytes per week: " << s.size() / 2000.0;
  EXPECT_EQ(g::oku(s), weeks);
}

class Recorder : public ::testing::Test {
 protected:
  void SetUp() override { game_testing::start_career(game, "Kayıtçı"); }
  void pass_week() {
    game.press(game_testing::kHaftaGec);
    game.wait(2.1f);
  }
  std::vector<Hafta> record() { return g::oku(game.store()); }
  Game game;
};

TEST_F(Recorder, EachWeekThatEndsIsFiledWithItsFigures) {
  EXPECT_TRUE(record().empty());
  game.store().set_int("söhret", 120);
  game.store().set_int("aylikDin", 4000);
  game.frames(1);  // the hub works out the rank and the income from the new fame
  const int32_t rank = game.store().get_int("siralama"), income = game.store().get_int("haftalikgelir");
  // Fame 120 must have moved the rank off 384, or the comparison further down could pass on a
  // figure that was never recomputed.
  ASSERT_NE(rank, 384);
  pass_week();
  auto r = record();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].hafta, 1);
  EXPECT_EQ(r[0].sohret, 120);
  EXPECT_EQ(r[0].dinleyici, 4000);
  EXPECT_EQ(r[0].sira, rank);
  EXPECT_EQ(r[0].gelir, income);
  pass_week();
  pass_week();
  r = record();
  ASSERT_EQ(r.size(), 3u);
  // The record carries the number of the week that ended, not the number the counter has moved on
  // to.
  EXPECT_EQ(r[2].hafta, 3);
  // Nothing is filed twice while the week stands.
  game.frames(30);
  EXPECT_EQ(record().size(), 3u);
}

TEST_F(Recorder, TheWeeksEventsComeFromTheKeysAndFromTheScreensThatMarkThem) {
  game.store().set_int("sarkisayisi", 1);
  game.store().set_int("spon2", 1);
  game.frames(1);
  // The concert is marked by a call, while the song and the sponsor are noticed from their keys.
  // All of them must land in the same week's flags.
  g::isaretle(game.app(), g::kKonser);
  pass_week();
  game.store().set_string("dissisim", "KARA KALEM");
  game.store().set_int("iliksi", 1);
  game.frames(1);
  pass_week();
  // A third week passes with the keys still holding their new values. Its events must be 0,
  // because an event is a change within the week and not a value that happens to be set.
  pass_week();
  const auto r = record();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].olaylar, g::kSarki | g::kSponsor | g::kKonser);
  EXPECT_EQ(r[1].olaylar, g::kDiss | g::kIliski);
  EXPECT_EQ(r[2].olaylar, 0);
}

// The concerts and the battle mark their weeks themselves: a collected concert result, and a
// battle prize collected after a win (not after a loss).
TEST_F(Recorder, ConcertsAndBattlesWonMarkTheirWeeks) {
  game.app().first<ritmora::dj>()->sonuc();  // collecting a DJ set's result ends the week
  game.frames(1);
  auto& battle = *game.app().first<ritmora::onlineGenel>();
  battle.puan1 = 50;
  battle.puan2 = 50;
  battle.oduluVer();  // a tie is lost
  pass_week();
  // Now 50 against 40, a win. The mark waits in the running week until the piano result ends that
  // week, so the third record carries both the battle and the concert.
  battle.puan2 = 40;
  battle.oduluVer();
  game.app().first<ritmora::piano>()->sonuc();
  game.frames(1);
  const auto r = record();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].olaylar, g::kKonser);
  EXPECT_EQ(r[1].olaylar, 0);
  EXPECT_EQ(r[2].olaylar, g::kSavas | g::kKonser);
}

// A diss after the first shows in no key: the diss page marks its week.
TEST(HistoryMarks, ALaterDissMarksItsWeek) {
  music_testing::Studio s(1);
  auto& d = s.open<ritmora::diss>("dissGiris");
  s.g.store().set_int("ilkdiss", 0);
  s.g.store().set_int("para", 1000000);
  d.isim(std::string(ritmora::mc::isim(19)));
  s.g.frames(1);
  d.dissOlustur();
  s.g.frames(1);
  const auto r = g::oku(s.g.store());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].olaylar, g::kDiss);
}

TEST_F(Recorder, AResetDeletesTheRecordAndANewCareerStartsItsOwn) {
  pass_week();
  ASSERT_EQ(record().size(), 1u);
  game.kar().herseyisil();
  for (const char* key : {"gecmis", "gecmisParca", "gecmis.1"}) EXPECT_FALSE(game.store().has(key)) << key;
  game.frames(2);
  EXPECT_TRUE(record().empty());
  EXPECT_FALSE(game.store().has("gecmis.1"));
}

TEST_F(Recorder, TheRecordSurvivesARestartAndGoesOn) {
  pass_week();
  // This fixture has no folder, so the store stays in memory while the App is built anew. The
  // recorder has to pick up from the stored string: starting again must neither file an extra week
  // nor begin the record afresh.
  game.restart();
  game.frames(2);
  game.press(game_testing::kDevam);
  game.frames(1);
  pass_week();
  const auto r = record();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].hafta, 2);
}

// A save from before the pieces holds its whole history under "gecmis": the next week reads it
// once, splits it into pieces and files itself after it; later weeks touch only the last piece
// (a value written unchanged is no write in the store).
TEST_F(Recorder, AnOlderSavesSingleRecordIsSplitOnceAndStillReadsWhole) {
  std::vector<Hafta> old;
  for (int w = 1; w <= 250; ++w) old.push_back({w, 7500 + w * 90, w / 2, 500 + w, 1000 + w, 384 - w, 350 + w, 0});
  rt::PrefStore& st = game.store();
  st.set_string("gecmis", encode(old));
  st.set_int("hafta", 251);
  game.frames(1);
  EXPECT_EQ(record(), old) << "read whole before the split";
  pass_week();
  EXPECT_FALSE(st.has("gecmis"));
  EXPECT_EQ(st.get_int("gecmisParca"), 3);
  auto r = record();
  ASSERT_EQ(r.size(), 251u);
  EXPECT_EQ(std::vector<Hafta>(r.begin(), r.end() - 1), old);
  EXPECT_EQ(r.back().hafta, 251);
  EXPECT_EQ(g::oku(st.get_string("gecmis.1")).size(), 100u);
  EXPECT_EQ(g::oku(st.get_string("gecmis.3")).size(), 51u);

  const std::string first = st.get_string("gecmis.1"), second = st.get_string("gecmis.2");
  for (int w = 253; w <= 302; ++w) {
    st.set_int("hafta", w);  // a week passed as the hub passes it
    game.frames(1);
  }
  EXPECT_EQ(st.get_string("gecmis.1"), first);
  EXPECT_EQ(st.get_string("gecmis.2"), second);
  EXPECT_EQ(st.get_int("gecmisParca"), 4);  // the third piece filled at week 300
  r = record();
  ASSERT_EQ(r.size(), 301u);
  for (std::size_t i = 0; i < r.size(); ++i) ASSERT_EQ(r[i].hafta, static_cast<int32_t>(i + 1));
  // The last weeks come from the last pieces alone, the same as from the whole record.
  EXPECT_EQ(g::son_haftalar(st, 120), std::vector<Hafta>(r.end() - 120, r.end()));
  EXPECT_EQ(g::son_haftalar(st, 1000), r);
}

// The recorder keeps the last piece in memory; a record changed behind its back (a wipe, the
// driver) is read again, not overwritten with what it remembers.
TEST_F(Recorder, ARecordChangedBehindTheRecorderIsReadAgain) {
  pass_week();
  pass_week();
  const std::vector<Hafta> other = {{1, 5, 5, 5, 5, 5, 5, 0}, {2, 6, 6, 6, 6, 6, 6, 0}};
  game.store().set_string("gecmis.1", encode(other));
  pass_week();
  const auto r = record();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(std::vector<Hafta>(r.begin(), r.begin() + 2), other);
  EXPECT_EQ(r[2].hafta, 3);
}

// A count of pieces that does not match the pieces (set by hand, say) is not trusted: the record
// reads as the pieces found, the next week goes after them and a reset finds them all.
TEST_F(Recorder, ACountOfPiecesThatIsWrongIsNotTrusted) {
  pass_week();
  pass_week();
  for (int32_t bogus : {INT32_MAX, -4, 7}) {
    game.store().set_int("gecmisParca", bogus);
    EXPECT_EQ(record().size(), 2u) << bogus;
    EXPECT_EQ(g::son_haftalar(game.store(), 5).size(), 2u) << bogus;
  }
  pass_week();
  const auto r = record();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2].hafta, 3);
  EXPECT_EQ(game.store().get_int("gecmisParca"), 1);
  game.store().set_int("gecmisParca", 0);
  game.kar().herseyisil();
  EXPECT_FALSE(game.store().has("gecmis.1"));
}

// Adds the way to the history page on top of a started career. Tests that plant a record do so
// before open(), because the line is not rebuilt on every frame.
class Page : public Recorder {
 protected:
  ritmora::gecmisSayfasi& page() { return *game.app().first<ritmora::gecmisSayfasi>(); }
  void open() {
    game.press("oyunMain/sekmeCubugu/kariyersekmeSekme");
    game.frames(1);
    game.press("oyunMain/kariyersekme/gecmisSekme");
    game.frames(1);
  }
  rt::Plot& plot() { return *game.at("oyunMain/kariyersekme/gecmis/gecmisGrafik/cizgi").plot; }
  std::string text(const char* name) { return game.text(std::string("oyunMain/kariyersekme/gecmis/") + name); }
};

TEST_F(Page, SaysSoWhileThereIsNothingToDraw) {
  open();
  EXPECT_TRUE(game.at("oyunMain/kariyersekme/gecmis/gecmisGrafik/bos").visible());
  EXPECT_FALSE(game.at("oyunMain/kariyersekme/gecmis/gecmisGrafik/cizgi").visible());
}

TEST_F(Page, DrawsTheChosenFigureWithRankOneAtTheTop) {
  const std::vector<Hafta> weeks = {
      {1, 1000, 10, 0, 0, 300, 0, 0}, {2, 250000, 40, 0, 0, 12, 0, g::kAlbum}, {3, 9000, 20, 0, 0, 100, 0, 0}};
  game.store().set_string("gecmis", encode(weeks));
  open();
  ASSERT_EQ(plot().points.size(), 3u);
  EXPECT_FLOAT_EQ(plot().points[1].y, 1.0f);  // the money's top
  EXPECT_EQ(text("enIyi"), "En iyi hafta: 2 (250.000)");
  EXPECT_EQ(text("simdi"), "Şimdi: 9.000");
  EXPECT_EQ(text("gecmisGrafik/eksenUst"), "250.000");

  game.press("oyunMain/kariyersekme/gecmis/gecmisSecim4");
  game.frames(1);
  // The best rank is the smallest number, drawn highest.
  EXPECT_EQ(text("enIyi"), "En iyi hafta: 2 (12)");
  EXPECT_GT(plot().points[1].y, plot().points[2].y);
  EXPECT_GT(plot().points[2].y, plot().points[0].y);
  EXPECT_EQ(text("gecmisGrafik/eksenUst"), "1");
  EXPECT_EQ(text("gecmisGrafik/eksenAlt"), "300");
}

TEST_F(Page, MarkersNameWhatHappenedInTheirWeeks) {
  game.store().set_int("sarkisayisi", 1);
  game.frames(1);
  pass_week();
  // Two more songs in one week still give a single "Şarkı", since the week keeps a flag and not a
  // count.
  game.store().set_int("sarkisayisi", 3);
  game.store().set_int("albumsayisi", 1);
  game.frames(1);
  pass_week();
  open();
  const std::string m1 = "oyunMain/kariyersekme/gecmis/gecmisGrafik/gecmisIsaret1";
  const std::string m2 = "oyunMain/kariyersekme/gecmis/gecmisGrafik/gecmisIsaret2";
  game.press(m2);
  game.frames(1);
  EXPECT_EQ(text("olayMetni"), "Hafta 2: Şarkı · Albüm");
  game.press(m1);
  game.frames(1);
  EXPECT_EQ(text("olayMetni"), "Hafta 1: Şarkı");
}

TEST_F(Page, ALongCareerIsDrawnWithABoundedLineAndStretchesOfWeeks) {
  std::vector<Hafta> weeks;
  for (int w = 1; w <= 2000; ++w)
    weeks.push_back({w, w * 10, w, 0, 0, 384, 0, static_cast<uint16_t>(w % 100 == 0 ? g::kSarki : 0)});
  game.store().set_string("gecmis", encode(weeks));
  open();
  EXPECT_EQ(plot().points.size(), static_cast<std::size_t>(ritmora::gecmisSayfasi::kNoktaSiniri));
  EXPECT_FLOAT_EQ(plot().points.front().x, 0.0f);
  EXPECT_FLOAT_EQ(plot().points.back().x, 1.0f);
  game.press("oyunMain/kariyersekme/gecmis/gecmisGrafik/gecmisIsaret1");
  game.frames(1);
  EXPECT_EQ(text("olayMetni"), "Hafta 1–125: Şarkı");
  EXPECT_EQ(text("gecmisGrafik/sonHafta"), "Hafta 2.000");
}

TEST_F(Page, TheLineChangesOnlyWhenAWeekPassesOrAnotherFigureIsChosen) {
  pass_week();
  open();
  const uint64_t v = plot().version;
  game.frames(120);
  EXPECT_EQ(plot().version, v);
  // Moves the counter directly, without the week button. The version must rise by exactly one, so
  // the line is rebuilt once for the new week and not again on the second frame.
  game.store().set_int("hafta", game.store().get_int("hafta") + 1);
  game.frames(2);
  EXPECT_EQ(plot().version, v + 1);
  page().grafikSec(2);
  game.frames(1);
  EXPECT_EQ(plot().version, v + 2);
  page().grafikSec(7);  // no such figure
  game.frames(1);
  EXPECT_EQ(plot().version, v + 2);
}

// With the page open, weeks that cross into a new piece are drawn as they come, the older pieces
// not read again.
TEST_F(Page, WeeksFiledWithThePageOpenAreDrawnAcrossPieces) {
  std::vector<Hafta> old;
  for (int w = 1; w <= 98; ++w) old.push_back({w, w * 10, w, 0, 0, 384, 0, 0});
  game.store().set_string("gecmis", encode(old));
  game.store().set_int("hafta", 99);
  open();
  EXPECT_EQ(text("gecmisGrafik/sonHafta"), "Hafta 98");
  for (int w = 99; w <= 103; ++w) {
    game.store().set_int("hafta", w + 1);
    game.frames(2);
    EXPECT_EQ(text("gecmisGrafik/sonHafta"), "Hafta " + std::to_string(w)) << w;
  }
  EXPECT_EQ(game.store().get_int("gecmisParca"), 2);
  EXPECT_EQ(text("gecmisGrafik/ilkHafta"), "Hafta 1");
  EXPECT_EQ(plot().points.size(), 103u);
  page().grafikSec(1);
  game.frames(1);
  EXPECT_EQ(text("enIyi"), "En iyi hafta: 98 (98)");
}

}  // namespace
