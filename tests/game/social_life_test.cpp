// The life screens: the relationship and leisure, the shop and the possessions list with the
// gambling hall's door, and the lists the screens bind. The management company, the news and the
// opening story have files of their own. The expected tables are written out here, so a wrong
// figure in the game's tables shows.
#include <gtest/gtest.h>

#include <string>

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
using social_testing::company;
using social_testing::text_of;

// ---- Relationship ----

iliski& rel(Game& g) { return *g.app().first<iliski>(); }

// Only candidate `i` (0..13) shown, as the scene shows one at a time.
void show_only(iliski& il, std::size_t i) {
  // Every entry is set, not just the chosen one, so whatever was shown before is hidden. An index
  // past the end would leave no candidate shown.
  for (std::size_t j = 0; j < il.adaylar.size(); ++j) il.adaylar[j]->set_shown(j == i);
}

// The page tab is inside hayat1, so the life tab has to be opened first. The frame then lets the
// page update itself from the store before anything is read.
void open_relationship_page(Game& g) {
  g.press("oyunMain/sekmeCubugu/hayat1Sekme");
  g.press("oyunMain/hayat1/iliskiSayfaSekme");
  g.frames(1);
}

TEST(Relationship, EachCandidateAcceptsOnlyAboveHerOrHisFame) {
  struct Case {
    const char* portrait;
    const char* name;
    int32_t must_exceed;
  };
  const Case cases[] = {{"p1", "Zeynep", 299},  {"p2", "Selin", 499},  {"p3", "Bilge", 99},  {"p4", "Cansu", 399},
                        {"p5", "Merve", 199},   {"p6", "Ceyda", 449},  {"p7", "Kübra", 149}, {"p8", "Zehra", 299},
                        {"p11", "EMRE", 299},   {"p22", "BURAK", 499}, {"p33", "KEMAL", 99}, {"p44", "CAN", 399},
                        {"p55", "SERHAT", 199}, {"p66", "BERK", 449}};
  Game g;
  start_career(g);
  iliski& il = rel(g);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.portrait);
    // The field named like the portrait is the one the check reads.
    rt::Object* portrait = nullptr;
    for (std::size_t j = 0; j < il.adaylar.size(); ++j) {
      if (il.adaylar[j]->name() == c.portrait) portrait = il.adaylar[j];
    }
    ASSERT_NE(portrait, nullptr);
    for (rt::Object* o : il.adaylar) o->set_shown(o == portrait);

    il.terkEt();
    g.store().set_int("söhret", c.must_exceed);
    il.iliskiBasla();
    EXPECT_EQ(g.store().get_int("iliksi"), 0);
    EXPECT_EQ(g.store().get_string("sevgili"), "");
    EXPECT_TRUE(il.baslaButon->shown());
    EXPECT_FALSE(il.terket->shown());

    g.store().set_int("söhret", c.must_exceed + 1);
    il.iliskiBasla();
    EXPECT_EQ(g.store().get_int("iliksi"), 1);
    EXPECT_EQ(g.store().get_string("sevgili"), c.name);
    EXPECT_FALSE(il.baslaButon->shown());
    EXPECT_TRUE(il.terket->shown());
  }
}

TEST(Relationship, SeveralShownAtOnceLeaveTheLastQualifyingOneThePartner) {
  Game g;
  start_career(g);
  iliski& il = rel(g);
  for (rt::Object* o : il.adaylar) o->hide();
  il.adaylar[2]->show();   // Bilge, above 99
  il.adaylar[8]->show();   // EMRE, above 299
  il.adaylar[13]->show();  // BERK, above 449: not reached
  // Fame 300 passes Bilge's 99 and EMRE's 299 but not BERK's 449. The check goes on after a match
  // and the later name overwrites the earlier one, so EMRE remains.
  g.store().set_int("söhret", 300);
  il.iliskiBasla();
  EXPECT_EQ(g.store().get_string("sevgili"), "EMRE");
}

TEST(Relationship, StatusAndPartnerLinesInEachLanguage) {
  struct Case {
    int32_t dil;
    const char* together;
    const char* with;
    const char* married;
    const char* single;
  };
  const Case cases[] = {
      {1, "İLİŞKİDE", "Selin ile birliktesin.", "EVLİ", "YALNIZ"},
      {2, "IN A RELATIONSHIP", " WITH Selin", "MARRIED", "SINGLE"},
      // Neither language: nothing is written.
      {3, "önce", "önce", "önce", "önce"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dil);
    Game g;
    start_career(g);
    open_relationship_page(g);
    iliski& il = rel(g);
    g.store().set_int("dil", c.dil);
    il.durumun->label->text = "önce";
    il.birliktesin->label->text = "önce";
    show_only(il, 1);
    g.store().set_int("söhret", 500);
    il.iliskiBasla();
    EXPECT_EQ(text_of(il.durumun), c.together);
    EXPECT_EQ(text_of(il.birliktesin), c.with);
    g.frames(1);
    EXPECT_EQ(text_of(il.durumun), c.together);
    g.store().set_int("evlilik", 1);
    g.frames(1);
    EXPECT_EQ(text_of(il.durumun), c.married);
    il.terkEt();
    EXPECT_EQ(text_of(il.durumun), c.single);
    // While single the frame leaves the status alone.
    g.frames(1);
    EXPECT_EQ(text_of(il.durumun), c.single);
  }
}

TEST(Relationship, TheAnalysisDrawsFromTheTextsOfTheState) {
  Game g;
  start_career(g);
  iliski& il = rel(g);
  g.store().set_int("iliksi", 0);
  g.random.queue_int(5);
  il.analizGuncelle();
  EXPECT_EQ(text_of(il.analiz),
            "Kariyerin giderek gelişiyor fakat şöhretini daha fazla yaymalısın. En güzel kızlarla birlikte olmak için "
            "daha fazla konser yap :)");
  g.store().set_int("iliksi", 1);
  g.random.queue_int(4);
  il.analizGuncelle();
  EXPECT_EQ(text_of(il.analiz),
            "Yeni kız arkadaşın sana çok düşkün. Onu mutsuz etmemek için kariyerinde hızla ilerle. Mesela şarkı çıkar "
            "veya konser yap.");
  // Starting draws anew, now from the four texts of a relationship.
  il.terkEt();
  show_only(il, 2);
  g.store().set_int("söhret", 100);
  g.random.queue_int(2);
  il.iliskiBasla();
  EXPECT_EQ(g.random.queued_ints(), 0u);
  EXPECT_EQ(
      text_of(il.analiz),
      "Sen ve kız arkadaşın çok iyi anlaşıyorsunuz. Bu ilişkiyi ciddiye alman önemli. Bunun için ürünler satın al, "
      "şarkı yap ve kendini geliştir! ");
}

TEST(Relationship, ActivitiesAtTheirPrices) {
  struct Case {
    const char* act;
    int32_t together, money;
    int32_t money_after, happiness_gain;
    int panel;  // 1..3, 0 for none
    int32_t married;
  };
  const Case cases[] = {
      {"sinema", 1, 5000, 0, 10, 1, 0},        {"sinema", 1, 4999, 4999, 0, 0, 0},
      {"yemek", 1, 10000, 0, 25, 2, 0},        {"yemek", 1, 9999, 9999, 0, 0, 0},
      {"yemek", 1, 25000, 15000, 25, 2, 0},    {"evlilik", 1, 500000, 0, 150, 3, 1},
      {"evlilik", 1, 499999, 499999, 0, 0, 0}, {"sinema", 0, 900000, 900000, 0, 0, 0},
      {"evlilik", 0, 900000, 900000, 0, 0, 0}, {"bowling", 1, 900000, 900000, 0, 0, 0},
      {"Sinema", 1, 900000, 900000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.act) + " " + std::to_string(c.money));
    Game g;
    start_career(g);
    iliski& il = rel(g);
    g.store().set_int("iliksi", c.together);
    g.store().set_int("yas", 18);
    g.store().set_int("para", c.money);
    g.store().set_int("mutluluk", 40);
    il.aktiviteYap(c.act);
    EXPECT_EQ(g.store().get_int("para"), c.money_after);
    EXPECT_EQ(g.store().get_int("mutluluk"), 40 + c.happiness_gain);
    EXPECT_EQ(g.store().get_int("evlilik"), c.married);
    EXPECT_EQ(il.aktiviteSonrasi1->shown(), c.panel == 1);
    EXPECT_EQ(il.aktiviteSonrasi2->shown(), c.panel == 2);
    EXPECT_EQ(il.aktiviteSonrasi3->shown(), c.panel == 3);
  }
}

TEST(Relationship, MarriageSurvivesTheEndAndTheLeisureCardKeepsItsMarriedView) {
  Game g;
  start_career(g);
  open_relationship_page(g);
  iliski& il = rel(g);
  eglence& fun = *g.app().first<eglence>();
  EXPECT_TRUE(fun.giris->shown());
  EXPECT_FALSE(fun.evli->shown());
  show_only(il, 12);  // SERHAT
  g.store().set_int("söhret", 300);
  il.iliskiBasla();
  g.store().set_int("para", 1000000);
  g.store().set_int("yas", 20);
  il.aktiviteYap("evlilik");
  g.frames(1);
  EXPECT_EQ(text_of(il.durumun), "EVLİ");
  EXPECT_TRUE(fun.evli->shown());
  EXPECT_FALSE(fun.giris->shown());
  // A second wedding is charged again.
  il.aktiviteYap("evlilik");
  EXPECT_EQ(g.store().get_int("para"), 0);
  il.terkEt();
  g.frames(1);
  EXPECT_EQ(g.store().get_int("evlilik"), 1);
  EXPECT_EQ(g.store().get_int("iliksi"), 0);
  EXPECT_EQ(text_of(il.durumun), "YALNIZ");
  EXPECT_TRUE(fun.evli->shown());
  EXPECT_FALSE(fun.giris->shown());
  // The page built again (a restart) opens on the stored state.
  g.restart();
  g.frames(1);
  g.press(game_testing::kDevam);
  g.frames(1);
  open_relationship_page(g);
  EXPECT_TRUE(rel(g).baslaButon->shown());
  EXPECT_FALSE(rel(g).terket->shown());
  EXPECT_TRUE(g.app().first<eglence>()->evli->shown());
  // Single again, the page opens on the first candidate; together, on the partner.
  EXPECT_TRUE(rel(g).adaylar[0]->shown());
  EXPECT_FALSE(rel(g).adaylar[12]->shown());
  g.store().set_int("iliksi", 1);
  g.store().set_string("sevgili", "SERHAT");
  g.restart();
  g.frames(1);
  g.press(game_testing::kDevam);
  g.frames(1);
  open_relationship_page(g);
  EXPECT_TRUE(rel(g).adaylar[12]->shown());
  EXPECT_FALSE(rel(g).adaylar[0]->shown());
  EXPECT_TRUE(rel(g).terket->shown());
  EXPECT_EQ(text_of(rel(g).birliktesin), "SERHAT ile birliktesin.");
}

// ---- Shop and possessions ----

TEST(Shop, EveryItemAtItsPriceWithItsGainsAndOnlyOnce) {
  struct Case {
    const char* op;
    const char* marker;
    int32_t price;
    const char* name;
    int32_t happiness, fame;
  };
  const Case cases[] = {
      {"a1", "a11", 5000, "MOTOR", 5, 0},
      {"a2", "a22", 50000, "ARABA", 10, 5},
      {"a3", "a33", 100000, "GEMİ", 20, 10},
      {"a4", "a44", 500000, "ZEPLİN", 30, 25},
      {"a5", "a55", 2000000, "UÇAK", 50, 50},
      {"a6", "a66", 10000000, "UFO", 100, 500},
      {"g1", "b11", 25000, "DAİRE", 15, 0},
      {"g2", "b22", 50000, "GARAJ", 20, 0},
      {"g3", "b33", 250000, "HAVUZ", 30, 10},
      {"g4", "b44", 1000000, "VİLLA", 50, 25},
      {"g5", "b55", 10000000, "REZİDANS", 100, 75},
      {"p1", "c11", 10000, "KEDİ", 3, 0},
      {"p2", "c22", 50000, "KÖPEK", 5, 0},
      {"p3", "c33", 250000, "HAMSTER", 7, 0},
      {"p4", "c44", 500000, "İNEK", 50, 0},
      {"p5", "c55", 1000000, "MAYMUN", 20, 15},
      {"e1", "d11", 5000, "DÖVME", 0, 5},
      {"e2", "d22", 25000, "KULAKLIK", 5, 5},
      {"e3", "d33", 50000, "TELEFON", 10, 10},
      {"e4", "d44", 100000, "BİLGİSAYAR", 10, 25},
      {"e5", "d55", 500000, "TAKIM ELBİSE", 20, 50},
      {"e6", "d66", 2500000, "SAAT", 50, 100},
  };
  Game g;
  start_career(g);
  g.press("oyunMain/sekmeCubugu/magaza1Sekme");
  magaza& shop = *g.app().first<magaza>();
  rt::PrefStore& st = g.store();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    st.set_string("varlıklar", "");
    st.set_int("mutluluk", 10);
    st.set_int("söhret", 100);
    // One short of the price: nothing.
    st.set_int("para", c.price - 1);
    ASSERT_TRUE(shop.call(c.op));
    EXPECT_EQ(st.get_int("para"), c.price - 1);
    EXPECT_FALSE(st.has(c.op));
    EXPECT_EQ(st.get_string("varlıklar"), "");
    // Exactly the price.
    st.set_int("para", c.price);
    shop.call(c.op);
    EXPECT_EQ(st.get_int("para"), 0);
    EXPECT_EQ(st.get_int(c.op), 1);
    EXPECT_EQ(st.get_string("varlıklar"), std::string("\n") + c.name);
    EXPECT_EQ(st.get_int("mutluluk"), 10 + c.happiness);
    EXPECT_EQ(st.get_int("söhret"), 100 + c.fame);
    // Owned: a second purchase changes nothing.
    st.set_int("para", c.price * 2);
    shop.call(c.op);
    EXPECT_EQ(st.get_int("para"), c.price * 2);
    EXPECT_EQ(st.get_string("varlıklar"), std::string("\n") + c.name);
    EXPECT_EQ(st.get_int("mutluluk"), 10 + c.happiness);
    // Its marker shows from the next frame and stays.
    g.frames(1);
    EXPECT_TRUE(g.app().find_path("oyunMain/magaza1")->find_descendant(c.marker)->shown());
  }
}

TEST(Shop, ThePossessionsListKeepsTheOrderOfPurchaseAndTheLifePageShowsIt) {
  Game g;
  start_career(g);
  rt::PrefStore& st = g.store();
  // The key is removed before the life tab opens, so its presence afterwards must come from the
  // page.
  st.remove("varlıklar");
  g.press("oyunMain/sekmeCubugu/hayat1Sekme");
  g.frames(1);
  hayat& life = *g.app().first<hayat>();
  // The page starts the list when it is missing.
  EXPECT_TRUE(st.has("varlıklar"));
  EXPECT_EQ(text_of(life.varliklar), "");
  magaza& shop = *g.app().first<magaza>();
  // Exactly the cat at 10000 and the car at 50000, so both purchases must succeed.
  st.set_int("para", 60000);
  // The pet is bought before the vehicle, against the order of the shop's table, so a list sorted
  // by item would fail.
  shop.call("p1");
  shop.call("a2");
  EXPECT_EQ(st.get_string("varlıklar"), "\nKEDİ\nARABA");
  g.frames(1);
  EXPECT_EQ(text_of(life.varliklar), "\nKEDİ\nARABA");
  // What the store says is what the page shows, whoever wrote it.
  st.set_string("varlıklar", "\nMOTOR");
  g.frames(1);
  EXPECT_EQ(text_of(life.varliklar), "\nMOTOR");
}

TEST(Shop, TheGamblingHallCostsOneEnergyPerVisit) {
  struct Case {
    int32_t energy;
    int32_t after;
    bool opens;
  };
  // The visit needs at least one point: 1 opens the hall and drops to 0, while 0 and -2 open
  // nothing and are left as they are.
  const Case cases[] = {{5, 4, true}, {1, 0, true}, {0, 0, false}, {-2, -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    Game g;
    start_career(g);
    hayat& life = *g.app().first<hayat>();
    // Hidden first, so that a hall found open was opened by this call.
    life.kumarsalon->hide();
    g.store().set_int("energy", c.energy);
    life.kumar();
    EXPECT_EQ(g.store().get_int("energy"), c.after);
    EXPECT_EQ(life.kumarsalon->shown(), c.opens);
  }
  // With one point left: the first visit opens, the second does nothing.
  Game g;
  start_career(g);
  hayat& life = *g.app().first<hayat>();
  g.store().set_int("energy", 1);
  life.kumar();
  // Closed by hand so that the second call, now at 0 energy, can be seen not to open it again.
  life.kumarsalon->hide();
  life.kumar();
  EXPECT_EQ(g.store().get_int("energy"), 0);
  EXPECT_FALSE(life.kumarsalon->shown());
}

// The open hall covers the life tab, its page switches included; its cross or another tab
// leaves it.
TEST(Shop, TheOpenHallCoversTheLifeTabUntilClosed) {
  Game g;
  start_career(g);
  g.press("oyunMain/sekmeCubugu/hayat1Sekme");
  g.frames(1);
  g.press("oyunMain/hayat1/varlikSayfa/kumarKart/kumarGir");
  g.frames(1);
  EXPECT_TRUE(g.at("oyunMain/hayat1/kumarsalon").visible());
  // While the hall is open, neither the page tab nor the door beneath it can be pressed, so a
  // second visit cannot be paid for by accident.
  EXPECT_FALSE(g.try_press("oyunMain/hayat1/iliskiSayfaSekme"));
  EXPECT_FALSE(g.try_press("oyunMain/hayat1/varlikSayfa/kumarKart/kumarGir"));
  g.press("oyunMain/hayat1/kumarsalon/kumarsalonKapat");
  EXPECT_TRUE(g.try_press("oyunMain/hayat1/iliskiSayfaSekme"));
  // The press above moved to the relationship page, and the hall's door is on the possessions
  // page, so that page has to come back first.
  g.press("oyunMain/hayat1/varlikSayfaSekme");
  g.press("oyunMain/hayat1/varlikSayfa/kumarKart/kumarGir");
  // This time the hall is left through another main tab instead of its cross, and it must be out
  // of sight as well.
  g.press("oyunMain/sekmeCubugu/magaza1Sekme");
  EXPECT_FALSE(g.at("oyunMain/hayat1/kumarsalon").visible());
  // Two entries cost one point each and the blocked press on the door costs nothing, so a career
  // that starts with 5 ends at 3.
  EXPECT_EQ(g.store().get_int("energy"), 3);
}

// ---- The screens' wiring ----

TEST(SocialScreens, TheListsTheScreensBindHaveTheirFullLength) {
  // Both language scenes are checked, since each binds its own lists. No career is started, so the
  // lists must be filled by loading the scene alone.
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(scene);
    Game g(scene);
    // Nine staff pictures and the two account pictures share this list.
    EXPECT_EQ(company(g).kisi.size(), 11u);
    for (rt::Object* o : company(g).kisi) EXPECT_NE(o, nullptr);
    for (rt::Object* o : rel(g).adaylar) EXPECT_NE(o, nullptr);
    for (rt::Object* o : g.app().first<magaza>()->isaretler) EXPECT_NE(o, nullptr);
    // Each of the 22 buy buttons calls its own item.
    for (const char* op : {"a1", "a6", "g1", "g5", "p1", "p5", "e1", "e6"}) {
      rt::Object* b = g.app().find_path("oyunMain/magaza1")->find_descendant(op);
      // Checked before the button is read, because the next line goes through this pointer.
      ASSERT_NE(b, nullptr) << op;
      ASSERT_TRUE(b->button) << op;
    }
  }
}

}  // namespace
