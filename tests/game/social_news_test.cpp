// The agenda, the facts and the gossip: where they start, drawing over their whole tables, and
// the gossip following the week.
#include <gtest/gtest.h>

#include <string>

#include "game/data/haber_metinleri.h"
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
using social_testing::text_of;

// ---- Agenda, facts, gossip ----

TEST(News, TheAgendaAndTheFactsStartWhereTheyShouldAndDrawOverTheirWholeTables) {
  Game g;
  start_career(g);
  // The fan tab and then its agenda page are pressed, and a frame is run, before the first
  // headline is read.
  g.press("oyunMain/sekmeCubugu/hayranSekme");
  g.press("oyunMain/hayran/gundemSayfaSekme");
  g.frames(1);
  gundem& news = *g.app().first<gundem>();
  bilgiler& facts = *g.app().first<bilgiler>();
  const std::string first_headline = text_of(news.yazi);
  EXPECT_FALSE(first_headline.empty());
  // Headline 1 may come again.
  g.random.queue_int(1);
  // This draw takes the queued 1 and has to give the headline the page opened with, so the agenda
  // starts on entry 1 of its table.
  news.random();
  EXPECT_EQ(text_of(news.yazi), first_headline);
  // A draw of 19 must reach a headline of its own: the checks below rule out both a repeat of
  // headline 1 and an empty text.
  g.random.queue_int(19);
  news.random();
  const std::string last_headline = text_of(news.yazi);
  EXPECT_NE(last_headline, first_headline);
  EXPECT_FALSE(last_headline.empty());

  g.press("oyunMain/hayran/bilgiSayfaSekme");
  g.frames(1);
  const std::string third_fact = text_of(facts.yazi);
  EXPECT_EQ(third_fact, "Hip-hop'un dört temel öğesi MC'lik, DJ'lik, breakdance ve grafitidir.");
  // The page opened on the same text that a draw of 3 gives, so the facts start on entry 3, unlike
  // the agenda.
  g.random.queue_int(3);
  facts.random();
  EXPECT_EQ(text_of(facts.yazi), third_fact);
  g.random.queue_int(22);
  facts.random();
  EXPECT_NE(text_of(facts.yazi), third_fact);
  g.random.queue_int(1);
  facts.random();
  EXPECT_EQ(text_of(facts.yazi), "Hip-hop kültürü 1970'lerde New York'un Bronx bölgesinde doğdu.");
  // With none left, all five queued numbers (1, 19, 3, 22, 1) were used, so the texts above came
  // from them.
  EXPECT_EQ(g.random.queued_ints(), 0u);
}

TEST(News, TheGossipFollowsTheWeekAndKeepsTheLastOneBetweenTableWeeks) {
  struct Case {
    int32_t week;
    const char* headline;
    const char* story;  // nullptr: not checked (the week-4 story is ours)
  };
  const Case cases[] = {
      {2, "sahnelerde\nyeni bir star", "İzmir'de bir rap konserinde sahne alan genç rapçi, yoğun ilgi topladı."},
      {3, "sahnelerde\nyeni bir star", "İzmir'de bir rap konserinde sahne alan genç rapçi, yoğun ilgi topladı."},
      {4, "piyasa karışık", nullptr},
      {7, "herkes bekleyişte", "Rap piyasası ayakta! İnsanlar daha fazla konser ve şarkı bekliyor. "},
      {9, "herkes bekleyişte", "Rap piyasası ayakta! İnsanlar daha fazla konser ve şarkı bekliyor. "},
      {10, "daha fazla gerek!", "Konser biletleri artık bitmiyor. Belki de toplu diss atmalısın!"},
      {13, "düetler bekleniyor",
       "Sahnelerde tozu dumana katan rapçiye ilgi arttı. Herkes onunla şarkı yapmak istiyor! "},
      {15, "t-rap dalgası yayılıyor",
       "İnsanlar oldschool rapi unutmaya başladı. T-Rap'çilere sağlam bir diss atmanın vakti gelmedi mi?"},
      {20, "zirve tek kişiliktir", "Kariyerinin zirvesindeki MC, dinleyicileriyle yeniden buluştu!"},
      {21, "zirve tek kişiliktir", "Kariyerinin zirvesindeki MC, dinleyicileriyle yeniden buluştu!"},
      {400, "zirve tek kişiliktir", "Kariyerinin zirvesindeki MC, dinleyicileriyle yeniden buluştu!"},
  };
  Game g;
  start_career(g);
  g.at("oyunMain/magazin").show();
  magazin& gossip = *g.app().first<magazin>();
  // Before the first table week the panel keeps its own opening texts.
  g.store().set_int("hafta", 1);
  g.frames(1);
  const std::string opening = text_of(gossip.baslik);
  EXPECT_NE(opening, "sahnelerde\nyeni bir star");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.week);
    g.store().set_int("hafta", c.week);
    g.frames(1);
    EXPECT_EQ(text_of(gossip.baslik), c.headline);
    if (c.story) {
      EXPECT_EQ(text_of(gossip.metin), c.story);
    }
  }
  g.store().set_int("hafta", 4);
  g.frames(1);
  EXPECT_FALSE(text_of(gossip.metin).empty());
  EXPECT_NE(text_of(gossip.metin), "Kariyerinin zirvesindeki MC, dinleyicileriyle yeniden buluştu!");
}

// Opened again and again over a career's first weeks (the week moving on between some openings,
// staying between others), in both languages, the page never opens on the headline the player
// saw last; a week's own gossip still shows the first time it comes.
TEST(News, TheGossipNeverShowsTheSameHeadlineTwiceInARow) {
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(scene);
    Game g(scene);
    g.store().set_int("dil", std::string_view(scene) == "trAndroid" ? 1 : 2);
    start_career(g);
    rt::Object& panel = g.at("oyunMain/magazin");
    magazin& gossip = *g.app().first<magazin>();
    std::string last;
    int week_gossip = 0;
    for (int opening = 0; opening < 60; ++opening) {
      const int32_t week = 1 + opening / 2;  // two openings a week
      g.store().set_int("hafta", week);
      panel.show();
      g.frames(2);
      const std::string shown = text_of(gossip.baslik);
      EXPECT_NE(shown, last) << "week " << week;
      for (const auto& m : haber_metinleri::kMagazin) {
        if (m.hafta == week && opening % 2 == 0) {
          EXPECT_EQ(shown, m.baslik(g.store().get_int("dil")));
          ++week_gossip;
        }
      }
      last = shown;
      panel.hide();
      g.frames(1);
    }
    EXPECT_EQ(week_gossip, 7);
  }
}

}  // namespace
