// The fans screen: the offer windows and their decided flags, the fourteen outcomes, the MC's
// reply after a feat or a diss, the fan and feed draws landing in the right labels.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "game/social/hayran.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using game_testing::Game;
using game_testing::start_career;
using ritmora::hayran;

// The controller is looked up on every call, so a test that restarts the game gets the current one
// by calling this again.
hayran& fans(Game& g) { return *g.app().first<hayran>(); }

// Which offer panel is open (1..7), 0 for none.
int open_offer(hayran& h) {
  // The scan stops at the first shown panel, so a second open one would go unnoticed. A test that
  // calls teklifButon several times has to hide the panels in between.
  for (std::size_t i = 0; i < h.teklifKisimlar.size(); ++i) {
    if (h.teklifKisimlar[i]->shown()) return static_cast<int>(i + 1);
  }
  return 0;
}

TEST(FansOffers, EachWindowOpensItsOfferAtItsFirstAndLastWeekAndTheGapsShowTheNotice) {
  struct Case {
    int32_t week;
    int offer;  // 0: the notice
  };
  const Case cases[] = {{1, 0},  {4, 0},  {5, 1},  {9, 1},  {10, 2},  {14, 2}, {15, 3}, {19, 3},
                        {20, 4}, {29, 4}, {30, 5}, {39, 5}, {40, 6},  {49, 6}, {50, 0}, {60, 0},
                        {69, 0}, {70, 7}, {79, 7}, {80, 0}, {500, 0}, {-3, 0}};
  Game g;
  start_career(g);
  hayran& h = fans(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    for (rt::Object* p : h.teklifKisimlar) p->hide();
    h.uyari->hide();
    h.girisKisim->show();
    g.store().set_int("hafta", c.week);
    h.teklifButon();
    EXPECT_EQ(open_offer(h), c.offer);
    EXPECT_EQ(h.uyari->shown(), c.offer == 0);
    // The entry goes only when an offer opens; the notice leaves it as it was.
    EXPECT_EQ(h.girisKisim->shown(), c.offer == 0);
  }
}

TEST(FansOffers, ADecidedOfferNeverOpensAgainAlsoAfterARestart) {
  // The folder is declared outside the inner block so that it outlives the game, which keeps its
  // store there across the restart.
  const testing_support::TempFolder dir("fans");
  {
    Game g("trAndroid", dir.str());
    start_career(g);
    fans(g).teklifSet(5);
    EXPECT_EQ(g.store().get_int("teklif5"), 1);
    g.store().set_int("hafta", 9);
    // Written straight to the store, so the offer button is shown to obey the key itself and not
    // only a call to teklifSet.
    g.store().set_int("teklif1", 1);
    g.frames(1);
    g.restart();
    g.frames(1);
    // Taken only after the restart, so that the reference belongs to the restarted game.
    hayran& h = fans(g);
    // Week 9 lies in the window of offer 1, and weeks 30 and 39 are the first and last of offer 5.
    // Both are decided, so each week must give the notice, which is hidden first to prove that
    // this call shows it.
    for (int32_t week : {9, 30, 39}) {
      g.store().set_int("hafta", week);
      h.uyari->hide();
      h.teklifButon();
      EXPECT_EQ(open_offer(h), 0) << week;
      EXPECT_TRUE(h.uyari->shown()) << week;
    }
    // The next window's offer is still open: week 10 and no "teklif2".
    g.store().set_int("hafta", 10);
    h.teklifButon();
    EXPECT_EQ(open_offer(h), 2);
  }
}

// The number is not checked against the seven panels: 12 still writes teklif12. That teklif1 stays
// unwritten shows the whole number goes into the key.
TEST(FansOffers, TeklifSetWritesTheKeyOfAnyNumber) {
  Game g;
  start_career(g);
  fans(g).teklifSet(3);
  fans(g).teklifSet(12);
  EXPECT_EQ(g.store().get_int("teklif3"), 1);
  EXPECT_EQ(g.store().get_int("teklif12"), 1);
  EXPECT_FALSE(g.store().has("teklif1"));
}

TEST(FansOffers, TheFourteenOutcomesAndTheTwoOutOfRange) {
  struct Case {
    int32_t x, money, fame;
  };
  const Case cases[] = {{1, 1000, 50},   {2, 0, 75},    {3, -2500, -70}, {4, 1500, 50}, {5, 3000, 60},     {6, 0, -20},
                        {7, -3000, -70}, {8, 3500, 75}, {9, 4000, 80},   {10, 0, -50},  {11, 10000, -100}, {12, 0, 120},
                        {13, 7500, 250}, {14, 0, -50},  {0, 0, 0},       {15, 0, 0},    {-1, 0, 0}};
  Game g;
  start_career(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    g.store().set_int("para", 1000);
    g.store().set_int("söhret", 300);
    fans(g).secenekler(c.x);
    EXPECT_EQ(g.store().get_int("para"), 1000 + c.money);
    EXPECT_EQ(g.store().get_int("söhret"), 300 + c.fame);
  }
}

TEST(FansOffers, AnOutcomeMayTakeMoneyBelowZeroUntilTheHubFloorsIt) {
  Game g;
  start_career(g);
  g.store().set_int("para", 1000);
  g.store().set_int("söhret", 0);
  // Outcome 3 takes 2500 and 70, so 1000 becomes -1500 and 0 becomes -70. Both are read with no
  // frame in between, which shows that secenekler itself applies no floor.
  fans(g).secenekler(3);
  EXPECT_EQ(g.store().get_int("para"), -1500);
  EXPECT_EQ(g.store().get_int("söhret"), -70);
}

TEST(FansMessages, TheMcRepliesAfterAFeatAfterADissAndWithNeither) {
  struct Case {
    const char* kind;
    int32_t draw;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"feat", 1, "Kuzgun Beyaz", "Birlikte yaptığımız düet çok iyiydi dostum ! Bunu tekrarlayalım.."},
      {"feat", 5, "Kuzgun Beyaz", "İnsanlar feat'imize hayran kaldı. Hakkını vermeliyim çok iyi işti.."},
      {"diss", 3, "Mor Şimşek", "Mikrofon başında sallamak kolay kanka konserime gelsene bi :) "},
      {"diss", 5, "Mor Şimşek", "Kardeşim yapacağın şarkılara dikkat et ! Tüm kariyerin bir telefonuma bakar !"},
      {"", 0, "", ""},
      {"Feat", 0, "", ""},
  };
  Game g;
  start_career(g);
  g.store().set_string("featisim", "Kuzgun Beyaz");
  g.store().set_string("dissisim", "Mor Şimşek");
  hayran& h = fans(g);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The old text tells clearing from leaving alone: with neither kind, both labels must end
    // empty. The kind is matched with its case, so "Feat" counts as neither.
    h.mcIsim->label->text = "eski";
    h.mcText->label->text = "eski";
    g.store().set_string("featOrdiss", c.kind);
    // A draw of 0 in the table means that no draw is expected, so nothing is queued. A queued
    // number left over would fail the count at the end of the case.
    if (c.draw) g.random.queue_int(c.draw);
    h.mcMesajDegis();
    EXPECT_EQ(h.mcIsim->label->text, c.name);
    EXPECT_EQ(h.mcText->label->text, c.text);
    EXPECT_EQ(g.random.queued_ints(), 0u);
  }
}

TEST(FansMessages, TheFansFixedNamesAndMessagesByDraw) {
  struct Case {
    int32_t name_draw, text_draw;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "Selin", "Sesine ve kalemine çok güveniyorum. Bir an önce şarkı çıkarmalısın!"},
      {4, 8, "Elif", "Bayılıyorum sana :) "},
      {8, 7, "İrem", "Piyasada çok kaşınan var dostum. Müdahale etmelisin."},
      {10, 10, "Sarp", "Son şarkın biraz kötüydü açıkçası. Sen de diğerleri gibi olma lütfen"},
      {11, 11, "Elif", "Sana laf atanlara cevap vermeyecek misin ?"},
  };
  Game g;
  start_career(g);
  hayran& h = fans(g);
  for (const Case& c : cases) {
    g.random.queue_int(c.name_draw);
    g.random.queue_int(c.text_draw);
    h.dmMesajDegis();
    EXPECT_EQ(h.hayranIsim->label->text, c.name);
    EXPECT_EQ(h.hayranText->label->text, c.text);
  }
}

// karistir refreshes friend, MC, fan and feed in that order, each from its own draws.
TEST(FansMessages, RefreshingAllDrawsInTheOrderFriendMcFanFeed) {
  Game g;
  start_career(g);
  hayran& h = fans(g);
  g.store().set_string("featOrdiss", "feat");
  g.store().set_string("featisim", "Beton Kalem");
  // The friend takes 8 and 4, the MC 2, the fan 11 and 9, the feed's names 0, 18 and 5 and its
  // texts 14, 0 and 7. The MC uses one draw because the name comes from featisim. One draw more or
  // less would shift every later label.
  for (int32_t v : {8, 4, 2, 11, 9, 0, 18, 5, 14, 0, 7}) g.random.queue_int(v);
  h.karistir();
  EXPECT_EQ(g.random.queued_ints(), 0u);
  EXPECT_EQ(h.arkadasIsim->label->text, h.arkadasIsimler[8]);
  EXPECT_EQ(h.arkadasText->label->text, h.arkadasMesajlar[4]);
  EXPECT_EQ(h.mcIsim->label->text, "Beton Kalem");
  EXPECT_EQ(h.mcText->label->text, "Çıkardığımız şarkı bomba gibiydi kanka !");
  EXPECT_EQ(h.hayranIsim->label->text, "Elif");
  EXPECT_EQ(h.hayranText->label->text, "Daha fazla feat at lütfen !");
  EXPECT_EQ(h.twitIsim1->label->text, h.mcisimler[0]);
  EXPECT_EQ(h.twitIsim2->label->text, h.mcisimler[18]);
  EXPECT_EQ(h.twitIsim3->label->text, h.mcisimler[5]);
  EXPECT_EQ(h.twitText1->label->text, h.mctextler[14]);
  EXPECT_EQ(h.twitText2->label->text, h.mctextler[0]);
  EXPECT_EQ(h.twitText3->label->text, h.mctextler[7]);
}

// The lists the scene provides hold at least the entries the draws reach; a shorter list leaves
// the label as it was instead of reading past its end.
TEST(FansMessages, ListsCoverTheirDrawsAndAShortListIsNotReadPastItsEnd) {
  Game g;
  start_career(g);
  hayran& h = fans(g);
  // Each minimum is one above the highest index drawn: 9 names allow index 8, and 19 feed names
  // allow index 18.
  EXPECT_GE(h.arkadasIsimler.size(), 9u);
  EXPECT_GE(h.arkadasMesajlar.size(), 5u);
  EXPECT_GE(h.hayranisimler.size(), 12u);
  EXPECT_GE(h.hayranmesajlar.size(), 12u);
  EXPECT_GE(h.mcisimler.size(), 19u);
  EXPECT_GE(h.mctextler.size(), 15u);
  // With two names left, draw 8 is past the end and the old name must stay. The message list is
  // uncut, so its draw of 0 still has to land.
  h.arkadasIsimler.resize(2);
  h.arkadasIsim->label->text = "önceki";
  g.random.queue_int(8);
  g.random.queue_int(0);
  h.arkadasMesajDegis();
  EXPECT_EQ(h.arkadasIsim->label->text, "önceki");
  EXPECT_EQ(h.arkadasText->label->text, h.arkadasMesajlar[0]);
}

TEST(FansProfile, TheProfileFollowsTheStoreWhileTheTabIsOpen) {
  Game g;
  start_career(g, "Asfalt Prens");
  g.store().set_int("resim", 4);
  g.store().set_int("takipciSayisi", 123456);
  g.store().set_int("fanSayfasi", 3);
  g.press("oyunMain/sekmeCubugu/hayranSekme");
  g.frames(2);
  hayran& h = fans(g);
  EXPECT_EQ(h.instaIsim->label->text, "Asfalt Prens");
  EXPECT_EQ(h.takipciSayisi->label->text, "123.456");
  EXPECT_EQ(h.fanSayfasi->label->text, "3");
  EXPECT_TRUE(h.senResimler[3]->visible());
  // No portrait for a number outside the list; the labels still follow.
  h.resimKapa();
  g.store().set_int("resim", 0);
  g.store().set_int("fanSayfasi", 4);
  g.frames(1);
  for (rt::Object* p : h.senResimler) EXPECT_FALSE(p->shown());
  EXPECT_EQ(h.fanSayfasi->label->text, "4");
}

// A portrait chosen elsewhere while the tab is open replaces the one shown, never adds to it.
TEST(FansProfile, APortraitChangeLeavesOnlyTheNewPortraitShown) {
  Game g;
  start_career(g);
  g.store().set_int("resim", 4);
  g.press("oyunMain/sekmeCubugu/hayranSekme");
  g.frames(2);
  hayran& h = fans(g);
  g.store().set_int("resim", 7);
  g.frames(2);
  // Number 7 is index 6. The whole list is checked, so portrait 4 left showing at index 3 would
  // fail.
  for (std::size_t i = 0; i < h.senResimler.size(); ++i) EXPECT_EQ(h.senResimler[i]->shown(), i == 6) << i;
}

}  // namespace
