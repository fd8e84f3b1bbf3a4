// The hub's frame: chart rank, weekly income, passive income, the money floor, the panels kept
// in step with the store, and the menu operations.
#include <gtest/gtest.h>

#include "game/data/tutar.h"

#include <algorithm>

#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;

// Drives the hub by writing store keys on a running game, stepping a known number of frames and
// reading back keys, labels and panels. Within a frame the hub works out rank and income, pays
// passive income and raises negative money to zero. Some labels are written before those steps, so
// tests often run a second frame before reading them. The menu operations act at once and are
// checked without a frame. shown_count skips null entries and looks at an object's own shown
// state.
int shown_count(const std::vector<rt::Object*>& v) {
  return static_cast<int>(std::count_if(v.begin(), v.end(), [](rt::Object* o) { return o && o->shown(); }));
}

TEST(Rank, FameBandsFormulaFloorAndTheUnchangedLowBand) {
  struct Case {
    int32_t fame;
    int32_t before;  // -1: no rank stored yet
    int32_t expected;
  } cases[] = {
      {0, -1, 384},   {30, 284, 284}, {-500, 200, 200},    {31, 100, 384}, {35, -1, 383},
      {69, -1, 383},  {70, -1, 382},  {3500, -1, 284},     {13404, -1, 2}, {13405, -1, 1},
      {14000, -1, 1}, {14999, -1, 1}, {15000, -1, 5},      {19999, -1, 5}, {20000, -1, 3},
      {24999, -1, 3}, {25000, -1, 1}, {2000000000, -1, 1}, {30, 0, 1},     {30, -7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fame) + " from " + std::to_string(c.before));
    Game g;
    start_career(g);
    g.store().set_int("söhret", c.fame);
    if (c.before == -1)
      g.store().remove("siralama");
    else
      g.store().set_int("siralama", c.before);
    g.frames(1);
    EXPECT_EQ(g.store().get_int("siralama"), c.expected);
    g.frames(1);
    EXPECT_EQ(g.text("oyunMain/ustBilgi/siralama"), std::to_string(c.expected));
  }
}

TEST(Rank, LowFameAfterHighKeepsTheOldRank) {
  Game g;
  start_career(g);
  g.store().set_int("söhret", 3500);
  g.frames(1);
  EXPECT_EQ(g.store().get_int("siralama"), 284);
  // Fame 30 lies in the band that leaves the rank alone, so 284 stays. Several frames show that it
  // does not drift back later either.
  g.store().set_int("söhret", 30);
  g.frames(5);
  EXPECT_EQ(g.store().get_int("siralama"), 284);
}

TEST(WeeklyIncome, FameGroupAndSponsorIncome) {
  struct Case {
    int32_t fame, group, sponsor, expected;
  } cases[] = {
      {1000, 0, 250, 808}, {0, 0, 0, 350},   {1000, 1, 250, 2308},    {-10, 0, 0, 347},
      {2, 0, 1, 350},      {-7, 0, -3, 347}, {30000, 0, 1000, 10850}, {2147483647, 0, 0, 715827882 + 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fame) + "/" + std::to_string(c.group) + "/" + std::to_string(c.sponsor));
    Game g;
    start_career(g);
    g.store().set_int("söhret", c.fame);
    g.store().set_int("grupkuruldu", c.group);
    g.store().set_int("sponsorgeliri", c.sponsor);
    int32_t before = g.store().get_int("haftalikgelir");
    g.frames(1);
    EXPECT_EQ(g.store().get_int("haftalikgelir"), c.expected);
    // The label shows the income as it stood before the frame's recomputation.
    EXPECT_EQ(g.text("oyunMain/ustBilgi/gelir"), ritmora::tutar(before, 1));
    g.frames(1);
    EXPECT_EQ(g.text("oyunMain/ustBilgi/gelir"), ritmora::tutar(c.expected, 1));
  }
}

TEST(PassiveIncome, OnePaymentPerPeriodStrictlyOverOneSecond) {
  // Frame times that float adds exactly: a period ends on the first frame past one second.
  struct Case {
    float dt;
    int frames;
    int payments;
  } cases[] = {
      {1.0f, 10, 5},    // 1.0 is not over, 2.0 is: every second frame
      {0.5f, 9, 3},     // 1.5 s: every third frame
      {0.25f, 20, 4},   // 1.25 s: every fifth
      {0.125f, 27, 3},  // 1.125 s: every ninth
      {2.0f, 3, 3},     // every frame of more than a second pays once, the excess is dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    Game g;
    start_career(g);
    // start_career has already run frames that count toward the period, so the clock is set back
    // to make the first period start here.
    g.hub().sure = 0;
    g.store().set_int("para", 1000);
    // The frame counts are whole numbers of periods: at 0.25 s a period ends on the fifth frame,
    // so 20 frames make 4. A payment is the whole part of pasifgelir / 60, which is 8 for the
    // career's starting value.
    g.frames(c.frames, c.dt);
    EXPECT_EQ(g.store().get_int("para"), 1000 + c.payments * 8);
    // The clock restarts from exactly 0 after a payment. Carrying the excess over would leave 0.25
    // after a period of 1.25 seconds.
    EXPECT_EQ(g.hub().sure, 0.0f);
  }
}

TEST(PassiveIncome, SixtiethFramesPayOnceAboutEverySixtyOneFrames) {
  Game g;
  start_career(g);
  g.hub().sure = 0;
  g.store().set_int("para", 0);
  g.store().set_int("pasifgelir", 600);  // 10 a period
  // The frame on which the float sum of 1/60 first exceeds 1 ends a period.
  float sum = 0;
  int period = 0;
  // Adds in float just as the hub's clock does, because rounding decides whether the sum passes 1
  // on frame 60 or 61. A fixed count would tie the test to one rounding.
  while (!(sum > 1.0f)) {
    sum += 1.0f / 60.0f;
    ++period;
  }
  ASSERT_TRUE(period == 60 || period == 61);
  g.frames(period - 1);
  EXPECT_EQ(g.store().get_int("para"), 0);
  g.frames(1);
  EXPECT_EQ(g.store().get_int("para"), 10);
  // Nine more periods make ten payments of 10. Multiplying the period works because the clock
  // returns to exactly 0 after each payment, so no rounding builds up.
  g.frames(period * 9);
  EXPECT_EQ(g.store().get_int("para"), 100);
}

TEST(PassiveIncome, TheRemainderBelowSixtyIsNeverPaid) {
  struct Case {
    int32_t pasif, per_period;
  } cases[] = {{59, 0}, {60, 1}, {119, 1}, {500, 8}, {5500, 91}, {-120, -2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasif);
    Game g;
    start_career(g);
    g.hub().sure = 0;
    // Starts above zero so that the payment of -2 shows as 98 and is not hidden by the floor at 0.
    g.store().set_int("para", 100);
    g.store().set_int("pasifgelir", c.pasif);
    // The first frame brings the clock to exactly 1, which does not pay yet; the second takes it
    // over 1 and pays once.
    g.frames(2, 1.0f);  // one payment
    EXPECT_EQ(g.store().get_int("para"), 100 + c.per_period);
    EXPECT_EQ(g.text("oyunMain/ustBilgi/pasifgelir"), ritmora::tutar(c.pasif, 1) + "/dk");
  }
}

TEST(Money, NegativeMoneyIsRaisedToZeroAndTheLabelFollowsNextFrame) {
  Game g;
  start_career(g);
  g.store().set_int("para", -500);
  // Only a few sixtieths of a second have been played since the career began, so no passive
  // payment falls in these frames and the money stays at exactly 0.
  g.frames(1);
  EXPECT_EQ(g.store().get_int("para"), 0);
  g.frames(1);
  EXPECT_EQ(g.text("oyunMain/ustBilgi/para"), "0");
  EXPECT_EQ(g.text("oyunMain/cuzdan/paragostergesi"), "0");
}

TEST(Status, LabelsShowTheStore) {
  Game g;
  start_career(g, "Rüzgâr");
  auto& st = g.store();
  st.set_int("yas", 19);
  st.set_int("söhret", 1234);
  st.set_int("mutluluk", 77);
  st.set_int("hafta", 12);
  st.set_int("aylikDin", 4321);
  st.set_int("diamond", 9);
  st.set_int("flow", 3);
  st.set_int("lirik", 8);
  // One frame is enough here, since the labels copy values that were in the store before the frame
  // began.
  g.frames(1);
  std::string h = "oyunMain/ustBilgi/";
  EXPECT_EQ(g.text(h + "isim"), "Rüzgâr");
  EXPECT_EQ(g.text(h + "age"), "19");
  EXPECT_EQ(g.text(h + "söhret"), "1.234");
  EXPECT_EQ(g.text(h + "mutluluk"), "77");
  EXPECT_EQ(g.text(h + "hafta"), "12");
  EXPECT_EQ(g.text(h + "aylikDin"), "4.321");
  EXPECT_EQ(g.text(h + "diamond"), "9");
  EXPECT_EQ(g.text("oyunMain/cuzdan/elmasgosterge"), "9");
  EXPECT_EQ(g.text("oyunMain/yetenekler/flow"), "3");
  EXPECT_EQ(g.text("oyunMain/yetenekler/lirik"), "8");
  EXPECT_EQ(g.text("oyunMain/yetenekler/rhyme"), "0");
}

TEST(Portrait, HubShowsTheStoredPortraitInBothLanguages) {
  struct Case {
    int32_t dil;
    int32_t resim;
    int shown_index;  // -1: none
  } cases[] = {{1, 3, 2},   {1, 21, 20}, {1, 1, 0},   {1, 0, -1}, {1, 22, -1},
               {1, -4, -1}, {2, 3, 2},   {2, 21, 20}, {2, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + "/" + std::to_string(c.resim));
    Game g(c.dil == 1 ? "trAndroid" : "engAndroid");
    g.store().set_int("dil", c.dil);
    g.store().set_int("dilsecim", 1);
    g.store().set_string("isim", "A");
    g.store().set_int("resim", c.resim);
    g.frames(1);
    g.at("oyunMain").show();
    g.frames(2);
    auto& pics = g.hub().senResimler;
    EXPECT_EQ(shown_count(pics), c.shown_index < 0 ? 0 : 1);
    if (c.shown_index >= 0) {
      EXPECT_TRUE(pics[c.shown_index]->visible());
    }
  }
}

TEST(Portrait, ResimKapaHidesAllUntilTheNextFrameShowsTheStoredOne) {
  Game g;
  start_career(g);
  g.hub().resimKapa();
  g.store().set_int("resim", 5);
  g.frames(1);
  ASSERT_EQ(shown_count(g.hub().senResimler), 1);
  ASSERT_TRUE(g.hub().senResimler[4]->shown());
  // Hides the portrait at once but leaves the stored number alone, which is why the next frame
  // brings entry 4 back. Hiding a portrait for longer would need the key to change.
  g.hub().resimKapa();
  EXPECT_EQ(shown_count(g.hub().senResimler), 0);
  g.frames(1);
  EXPECT_TRUE(g.hub().senResimler[4]->shown());
}

TEST(Panels, StoryGuideAndNetworkFollowTheStore) {
  struct Case {
    int32_t girishikaye, energy, rehber;
    bool network;
    bool story, guide, banner;
  } cases[] = {
      {0, 5, 0, true, true, true, false},   {0, 4, 0, true, false, true, false},  {1, 5, 1, false, false, false, true},
      {0, 6, 1, false, false, false, true}, {1, 5, 2, true, false, false, false},
  };
  for (const Case& c : cases) {
    Game g;
    start_career(g);
    g.store().set_int("girishikaye", c.girishikaye);
    g.store().set_int("energy", c.energy);
    g.store().set_int("rehber", c.rehber);
    g.device.set_network(c.network);
    g.frames(1);
    EXPECT_EQ(g.at("oyunMain/hikaye").shown(), c.story);
    EXPECT_EQ(g.at("oyunMain/rehber").shown(), c.guide);
    EXPECT_EQ(g.at("oyunMain/internetUyari").shown(), c.banner);
  }
}

TEST(Panels, GuideAndWelcomeCloseForGoodThroughTheirButtons) {
  Game g;
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press(game_testing::kBaslat);
  g.frames(1);
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text("Rehberli");
  g.press(game_testing::kOlustur);
  g.frames(2);
  ASSERT_TRUE(g.at("oyunMain/hikaye").visible());
  ASSERT_TRUE(g.at("oyunMain/rehber").visible());
  // The welcome lies over the guide and takes the presses first.
  EXPECT_FALSE(g.pressable("oyunMain/rehber/rehberSayfa1/rehberIleri1"));
  g.press("oyunMain/hikaye/hikayeKart/hikayeBitir");
  g.frames(1);
  EXPECT_EQ(g.store().get_int("girishikaye"), 1);
  EXPECT_FALSE(g.at("oyunMain/hikaye").shown());
  for (int page = 1; page <= 3; ++page) {
    g.press("oyunMain/rehber/rehberSayfa" + std::to_string(page) + "/rehberIleri" + std::to_string(page));
  }
  g.press("oyunMain/rehber/rehberSayfa4/rehberGeri4");
  g.press("oyunMain/rehber/rehberSayfa3/rehberIleri3");
  EXPECT_EQ(g.store().get_int("rehber"), 0);
  g.press("oyunMain/rehber/rehberSayfa4/rehberBitir");
  g.frames(1);
  EXPECT_EQ(g.store().get_int("rehber"), 1);
  EXPECT_FALSE(g.at("oyunMain/rehber").shown());
  EXPECT_TRUE(g.pressable(game_testing::kHaftaGec));
}

TEST(Panels, NeitherTheNetworkBannerNorTheSnowBlockPlay) {
  Game g;
  start_career(g);
  g.device.set_network(false);
  g.press("oyunMain/anaSayfa/karAcButon");
  g.frames(2);
  ASSERT_TRUE(g.at("oyunMain/kar").visible());
  ASSERT_TRUE(g.at("oyunMain/internetUyari").visible());
  // Flakes drift down the screen.
  rt::Vec3 before = g.at("oyunMain/kar/tane1").position();
  g.frames(30);
  EXPECT_LT(g.at("oyunMain/kar/tane1").position().y, before.y);
  // One button each from the main page, the snow controls, the tab bar and the status bar, so that
  // a full-screen layer catching presses would show up.
  for (const char* b : {game_testing::kHaftaGec, "oyunMain/anaSayfa/karKapatButon", "oyunMain/sekmeCubugu/konserSekme",
                        "oyunMain/ustBilgi/hubAyarlar"}) {
    EXPECT_TRUE(g.pressable(b)) << b;
  }
  // Nothing of the banner takes a press over its own box.
  rt::PixelRect r = g.app().screen_rect(g.at("oyunMain/internetUyari"));
  // The middle of the banner may lie over nothing or over some part of the hub, so null is a fair
  // answer. What must not come back is the banner itself or a panel tagged "orta".
  rt::Object* top = g.app().hit_test(r.x + r.w / 2, r.y + r.h / 2);
  EXPECT_TRUE(top == nullptr || (top != &g.at("oyunMain/internetUyari") && !top->has_tag("orta")));
  g.press("oyunMain/anaSayfa/karKapatButon");
  EXPECT_FALSE(g.at("oyunMain/kar").shown());
}

TEST(Music, HubMusicStopsWhileTheConcertPanelIsOpen) {
  Game g;
  start_career(g);
  g.frames(1);
  EXPECT_TRUE(g.audio.source_playing("anases"));
  g.press("oyunMain/sekmeCubugu/konserSekme");
  g.frames(2);
  EXPECT_FALSE(g.at("oyunMain/BackgroundMusic").shown());
  EXPECT_FALSE(g.audio.source_playing("anases"));
  g.press("oyunMain/konser/konserKapat");
  g.frames(2);
  EXPECT_TRUE(g.audio.source_playing("anases"));
  // The second start shows that the source was really stopped and started again, not left running
  // behind the panel.
  EXPECT_EQ(g.audio.source_starts("anases"), 2);
}

TEST(Menu, TheTrioOperationsKeepOnlyTheirOwnPanel) {
  struct Case {
    const char* op;
    bool studio, life, shop;
  } cases[] = {
      {"sekmekapa1", true, false, false}, {"sekmekapa2", false, true, false}, {"sekmekapa3", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Game g;
    start_career(g);
    for (auto* p : {g.hub().studio1, g.hub().hayat1, g.hub().magaza1, g.hub().konser}) p->show();
    g.hub().call(c.op);
    EXPECT_EQ(g.hub().studio1->shown(), c.studio);
    EXPECT_EQ(g.hub().hayat1->shown(), c.life);
    EXPECT_EQ(g.hub().magaza1->shown(), c.shop);
    EXPECT_TRUE(g.hub().konser->shown());  // not one of the trio
    g.hub().sekmekapa();
    for (rt::Object* o : g.app().find_tag("orta")) EXPECT_FALSE(o->shown()) << o->name();
  }
}

TEST(Menu, EveryTabOpensItsPanelAloneAndItsCrossClosesIt) {
  Game g;
  start_career(g);
  const auto& panels = g.app().find_tag("orta");
  // Guards the loop below, which would pass without checking anything if the tag were found on no
  // object.
  ASSERT_GE(panels.size(), 6u);
  for (rt::Object* p : panels) {
    SCOPED_TRACE(p->name());
    // Button paths are built from the panel's name, so a panel tagged "orta" without a matching
    // "Sekme" button fails here. Panels are not closed between presses: opening the next one has
    // to shut the one before.
    g.press("oyunMain/sekmeCubugu/" + p->name() + "Sekme");
    for (rt::Object* q : panels) EXPECT_EQ(q->shown(), q == p) << q->name();
  }
  rt::Object* last = panels.back();
  g.press("oyunMain/" + last->name() + "/" + last->name() + "Kapat");
  for (rt::Object* q : panels) EXPECT_FALSE(q->shown()) << q->name();
}

TEST(Menu, MenuleriKapatHidesTheTagGivenAndSnowOpensAndCloses) {
  Game g;
  start_career(g);
  g.hub().senResimler[3]->show();
  // No frame runs between showing and hiding, since the hub would set the portraits from the store
  // again and blur what the call did.
  g.hub().menuleriKapat("resimler");
  EXPECT_EQ(shown_count(g.hub().senResimler), 0);
  g.hub().karAc();
  EXPECT_TRUE(g.hub().kar->shown());
  g.hub().karKapat();
  EXPECT_FALSE(g.hub().kar->shown());
}

TEST(MoneyPopup, APayingPressShowsWhatItEarnedForAMoment) {
  Game g;
  start_career(g);
  g.store().set_int("söhret", 1000);
  g.store().set_int("sponsorgeliri", 250);
  // Lets the hub work out the income from the new fame and sponsor before the week ends: 350 + 333
  // + 125 = 808, the sum the popup must name.
  g.frames(1);
  g.press(game_testing::kHaftaGec);
  g.wait(2.1f);
  g.press(game_testing::kTopla);
  auto& pops = g.hub().paracikicaklar;
  ASSERT_EQ(shown_count(pops), 1);
  // Passive income may also have been paid during the wait, but the popup names what this press
  // earned and not the whole rise in money.
  EXPECT_EQ(pops[0]->label->text, "+808");
  // The money display follows the popups a frame later, both when one appears and when the last
  // has gone.
  g.frames(1);
  EXPECT_TRUE(g.hub().paragosterge->shown());
  g.wait(1.5f);
  EXPECT_EQ(shown_count(pops), 0);
  g.frames(1);
  EXPECT_FALSE(g.hub().paragosterge->shown());
}

}  // namespace

namespace {

// Every shown label with text, other than the pop-up itself, whose box the pop-up crosses.
std::string written_under(Game& g, rt::Object& popup) {
  const rt::PixelRect p = g.app().screen_rect(popup);
  std::string found;
  g.app().scene().root().walk([&](rt::Object& o) {
    if (&o == &popup || !o.label || o.label->text.empty() || !o.visible()) return;
    if (!g.app().screen_rect(o).intersect(p).empty()) found += o.path() + " ";
  });
  return found;
}

}  // namespace

TEST(MoneyPopup, RisesWhereNothingIsWritten) {
  for (const char* tab : {"", "studio1", "dahasekme", "magaza1"}) {
    SCOPED_TRACE(tab);
    Game g;
    start_career(g);
    g.store().set_int("diamond", 12345);
    g.store().set_int("para", 1234567);
    if (*tab) g.press(std::string("oyunMain/sekmeCubugu/") + tab + "Sekme");
    g.frames(1);
    rt::Controller* popup = g.app().find_controller("paraPopup");
    ASSERT_NE(popup, nullptr);
    popup->call("once");
    g.store().set_int("para", g.store().get_int("para") + 2500);
    popup->call("sonra");
    rt::Object& first = g.at("oyunMain/paraCikislari/paraCikis1");
    ASSERT_TRUE(first.visible());
    for (int n = 0; n < 200 && first.visible(); ++n) {
      EXPECT_EQ(written_under(g, first), "") << "frame " << n;
      g.frames(1);
    }
    EXPECT_FALSE(first.visible());
  }
}
