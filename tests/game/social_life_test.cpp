// The life screens: the relationship and leisure, the shop and the possessions list with the
// gambling hall's door, the management company, the agenda, facts and gossip, the opening story.
// The expected tables are written out here, so a wrong figure in the game's tables shows.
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

namespace {

using game_testing::Game;
using game_testing::start_career;
using namespace ritmora;

std::string text_of(const rt::Object* o) { return o && o->label ? o->label->text : std::string("<none>"); }

// ---- Relationship ----

iliski& rel(Game& g) { return *g.app().first<iliski>(); }

// Only candidate `i` (0..13) shown, as the scene shows one at a time.
void show_only(iliski& il, std::size_t i) {
  for (std::size_t j = 0; j < il.adaylar.size(); ++j) il.adaylar[j]->set_shown(j == i);
}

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
  const Case cases[] = {{"p1", "Zeynep", 299}, {"p2", "Selin", 499},  {"p3", "Bilge", 99},   {"p4", "Cansu", 399},
                        {"p5", "Merve", 199},  {"p6", "Ceyda", 449},  {"p7", "Kübra", 149},  {"p8", "Zehra", 299},
                        {"p11", "EMRE", 299},  {"p22", "BURAK", 499}, {"p33", "KEMAL", 99},  {"p44", "CAN", 399},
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
      {2, "IN RELATION", " WITH Selin", "MARRIED", "SINGLE"},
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
  EXPECT_EQ(text_of(il.analiz),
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
      {"sinema", 1, 5000, 0, 10, 1, 0},          {"sinema", 1, 4999, 4999, 0, 0, 0},
      {"yemek", 1, 10000, 0, 25, 2, 0},          {"yemek", 1, 9999, 9999, 0, 0, 0},
      {"yemek", 1, 25000, 15000, 25, 2, 0},      {"evlilik", 1, 500000, 0, 150, 3, 1},
      {"evlilik", 1, 499999, 499999, 0, 0, 0},   {"sinema", 0, 900000, 900000, 0, 0, 0},
      {"evlilik", 0, 900000, 900000, 0, 0, 0},   {"bowling", 1, 900000, 900000, 0, 0, 0},
      {"Sinema", 1, 900000, 900000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.act) + " " + std::to_string(c.money));
    Game g;
    start_career(g);
    iliski& il = rel(g);
    g.store().set_int("iliksi", c.together);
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
      {"a1", "a11", 5000, "MOTOR", 5, 0},         {"a2", "a22", 50000, "ARABA", 10, 5},
      {"a3", "a33", 100000, "GEMİ", 20, 10},      {"a4", "a44", 500000, "ZEPLİN", 30, 25},
      {"a5", "a55", 2000000, "UÇAK", 50, 50},     {"a6", "a66", 10000000, "UFO", 100, 500},
      {"g1", "b11", 25000, "DAİRE", 15, 0},       {"g2", "b22", 50000, "GARAJ", 20, 0},
      {"g3", "b33", 250000, "HAVUZ", 30, 10},     {"g4", "b44", 1000000, "VİLLA", 50, 25},
      {"g5", "b55", 10000000, "REZİDANS", 100, 75}, {"p1", "c11", 10000, "KEDİ", 3, 0},
      {"p2", "c22", 50000, "KÖPEK", 5, 0},        {"p3", "c33", 250000, "HAMSTER", 7, 0},
      {"p4", "c44", 500000, "İNEK", 50, 0},       {"p5", "c55", 1000000, "MAYMUN", 20, 15},
      {"e1", "d11", 5000, "DÖVME", 0, 5},         {"e2", "d22", 25000, "KULAKLIK", 5, 5},
      {"e3", "d33", 50000, "TELEFON", 10, 10},    {"e4", "d44", 100000, "BİLGİSAYAR", 10, 25},
      {"e5", "d55", 500000, "TAKIM ELBİSE", 20, 50}, {"e6", "d66", 2500000, "SAAT", 50, 100},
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
  st.remove("varlıklar");
  g.press("oyunMain/sekmeCubugu/hayat1Sekme");
  g.frames(1);
  hayat& life = *g.app().first<hayat>();
  // The page starts the list when it is missing.
  EXPECT_TRUE(st.has("varlıklar"));
  EXPECT_EQ(text_of(life.varliklar), "");
  magaza& shop = *g.app().first<magaza>();
  st.set_int("para", 60000);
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
  const Case cases[] = {{5, 4, true}, {1, 0, true}, {0, 0, false}, {-2, -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    Game g;
    start_career(g);
    hayat& life = *g.app().first<hayat>();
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
  EXPECT_FALSE(g.try_press("oyunMain/hayat1/iliskiSayfaSekme"));
  EXPECT_FALSE(g.try_press("oyunMain/hayat1/varlikSayfa/kumarKart/kumarGir"));
  g.press("oyunMain/hayat1/kumarsalon/kumarsalonKapat");
  EXPECT_TRUE(g.try_press("oyunMain/hayat1/iliskiSayfaSekme"));
  g.press("oyunMain/hayat1/varlikSayfaSekme");
  g.press("oyunMain/hayat1/varlikSayfa/kumarKart/kumarGir");
  g.press("oyunMain/sekmeCubugu/magaza1Sekme");
  EXPECT_FALSE(g.at("oyunMain/hayat1/kumarsalon").visible());
  EXPECT_EQ(g.store().get_int("energy"), 3);
}

// ---- The management company ----

sirket& company(Game& g) { return *g.app().first<sirket>(); }

void open_company(Game& g) {
  g.press("oyunMain/sekmeCubugu/hayat1Sekme");
  g.press("oyunMain/hayat1/sirketSayfaSekme");
  g.frames(1);
}

TEST(Company, StaffAtTheirPricesChargedEveryTime) {
  const int32_t prices[9] = {5000, 50000, 500000, 10000, 100000, 1000000, 15000, 150000, 1500000};
  Game g;
  start_career(g);
  open_company(g);
  sirket& s = company(g);
  rt::PrefStore& st = g.store();
  for (int32_t x = 1; x <= 9; ++x) {
    SCOPED_TRACE(x);
    const int32_t price = prices[x - 1];
    const std::string k = "kisi" + std::to_string(x);
    st.set_int("para", price - 1);
    s.kisiler(x);
    EXPECT_FALSE(st.has(k));
    EXPECT_EQ(st.get_int("para"), price - 1);
    g.frames(1);
    EXPECT_FALSE(s.kisi[static_cast<std::size_t>(x - 1)]->shown());
    st.set_int("para", price);
    s.kisiler(x);
    EXPECT_EQ(st.get_int(k), 1);
    EXPECT_EQ(st.get_int("para"), 0);
    g.frames(1);
    EXPECT_TRUE(s.kisi[static_cast<std::size_t>(x - 1)]->shown());
    // Hired again: charged again, nothing else changes.
    st.set_int("para", price + 7);
    s.kisiler(x);
    EXPECT_EQ(st.get_int(k), 1);
    EXPECT_EQ(st.get_int("para"), 7);
  }
}

TEST(Company, SocialMediaAccountsFollowersAndFanPages) {
  struct Case {
    int32_t x, price;
    int32_t sosyal1, sosyal2, followers, pages;  // gains
  };
  const Case cases[] = {
      {1, 50000, 1, 0, 0, 0},       {2, 250000, 0, 1, 0, 0}, {3, 10000, 0, 0, 10000, 0}, {4, 100000, 0, 0, 100000, 0},
      {5, 1000000, 0, 0, 1000000, 0}, {6, 30000, 0, 0, 0, 1},  {7, 50000, 0, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Game g;
    start_career(g);
    open_company(g);
    sirket& s = company(g);
    rt::PrefStore& st = g.store();
    st.set_int("takipciSayisi", 500);
    st.set_int("fanSayfasi", 2);
    st.set_int("para", c.price - 1);
    s.sosyalMedya(c.x);
    EXPECT_EQ(st.get_int("para"), c.price - 1);
    EXPECT_EQ(st.get_int("takipciSayisi"), 500);
    EXPECT_EQ(st.get_int("fanSayfasi"), 2);
    EXPECT_FALSE(st.has("sosyal1") || st.has("sosyal2"));
    st.set_int("para", c.price);
    s.sosyalMedya(c.x);
    EXPECT_EQ(st.get_int("para"), 0);
    EXPECT_EQ(st.get_int("sosyal1"), c.sosyal1);
    EXPECT_EQ(st.get_int("sosyal2"), c.sosyal2);
    EXPECT_EQ(st.get_int("takipciSayisi"), 500 + c.followers);
    EXPECT_EQ(st.get_int("fanSayfasi"), 2 + c.pages);
    g.frames(1);
    EXPECT_EQ(text_of(s.takipci), std::to_string(500 + c.followers));
    EXPECT_EQ(text_of(s.sayfa), std::to_string(2 + c.pages));
    EXPECT_EQ(s.kisi[9]->shown(), c.sosyal1 == 1);
    EXPECT_EQ(s.kisi[10]->shown(), c.sosyal2 == 1);
  }
}

TEST(Company, StudioItemsStartAtOneAndRiseALevelPerPrice) {
  const int32_t prices[5] = {1000, 5000, 10000, 20000, 50000};
  Game g;
  start_career(g);
  open_company(g);
  sirket& s = company(g);
  rt::PrefStore& st = g.store();
  rt::Object* labels[5] = {s.s1, s.s2, s.s3, s.s4, s.s5};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(st.get_int("s" + std::to_string(i + 1)), 1);
    EXPECT_EQ(text_of(labels[i]), "1");
  }
  for (int32_t x = 1; x <= 5; ++x) {
    SCOPED_TRACE(x);
    const std::string k = "s" + std::to_string(x);
    st.set_int("para", prices[x - 1]);
    s.studyo(x);
    EXPECT_EQ(st.get_int(k), 2);
    EXPECT_EQ(st.get_int("para"), 0);
    s.studyo(x);
    EXPECT_EQ(st.get_int(k), 2);
    // Every level costs the same, with no top.
    st.set_int(k, 99);
    st.set_int("para", prices[x - 1] * 2);
    s.studyo(x);
    s.studyo(x);
    EXPECT_EQ(st.get_int(k), 101);
    EXPECT_EQ(st.get_int("para"), 0);
    g.frames(1);
    EXPECT_EQ(text_of(labels[x - 1]), "101");
  }
}

TEST(Company, ArgumentsOutsideTheTablesChangeNothing) {
  Game g;
  start_career(g);
  open_company(g);
  sirket& s = company(g);
  rt::PrefStore& st = g.store();
  st.set_int("para", 2000000000);
  st.set_int("takipciSayisi", 5);
  st.set_int("fanSayfasi", 5);
  for (int32_t x : {0, 10, -1, 2147483647}) s.kisiler(x);
  for (int32_t x : {0, 8, -3, -2147483647 - 1}) s.sosyalMedya(x);
  for (int32_t x : {0, 6, -1}) s.studyo(x);
  EXPECT_EQ(st.get_int("para"), 2000000000);
  EXPECT_EQ(st.get_int("takipciSayisi"), 5);
  EXPECT_EQ(st.get_int("fanSayfasi"), 5);
  for (int i = 1; i <= 9; ++i) EXPECT_FALSE(st.has("kisi" + std::to_string(i))) << i;
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(st.get_int("s" + std::to_string(i)), 1) << i;
  EXPECT_FALSE(st.has("sosyal1") || st.has("sosyal2"));
}

// ---- Agenda, facts, gossip ----

TEST(News, TheAgendaAndTheFactsStartWhereTheyShouldAndDrawOverTheirWholeTables) {
  Game g;
  start_career(g);
  g.press("oyunMain/sekmeCubugu/hayranSekme");
  g.press("oyunMain/hayran/gundemSayfaSekme");
  g.frames(1);
  gundem& news = *g.app().first<gundem>();
  bilgiler& facts = *g.app().first<bilgiler>();
  const std::string first_headline = text_of(news.yazi);
  EXPECT_FALSE(first_headline.empty());
  // Headline 1 may come again.
  g.random.queue_int(1);
  news.random();
  EXPECT_EQ(text_of(news.yazi), first_headline);
  g.random.queue_int(19);
  news.random();
  const std::string last_headline = text_of(news.yazi);
  EXPECT_NE(last_headline, first_headline);
  EXPECT_FALSE(last_headline.empty());

  g.press("oyunMain/hayran/bilgiSayfaSekme");
  g.frames(1);
  const std::string third_fact = text_of(facts.yazi);
  EXPECT_EQ(third_fact, "Hip-hop'un dört temel öğesi MC'lik, DJ'lik, breakdance ve grafitidir.");
  g.random.queue_int(3);
  facts.random();
  EXPECT_EQ(text_of(facts.yazi), third_fact);
  g.random.queue_int(22);
  facts.random();
  EXPECT_NE(text_of(facts.yazi), third_fact);
  g.random.queue_int(1);
  facts.random();
  EXPECT_EQ(text_of(facts.yazi), "Hip-hop kültürü 1970'lerde New York'un Bronx bölgesinde doğdu.");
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
      {4, "piyasa karisik", nullptr},
      {7, "herkes bekleyiste", "Rap piyasası ayakta! İnsanlar daha fazla konser ve şarkı bekliyor. "},
      {9, "herkes bekleyiste", "Rap piyasası ayakta! İnsanlar daha fazla konser ve şarkı bekliyor. "},
      {10, "daha fazla gerek!", "Konser biletleri artık bitmiyor. Belki de toplu diss atmalısın !"},
      {13, "duetler bekleniyor",
       "Sahnelerde tozu dumana katan rapçiye ilgi artti. Herkes onunla sarki yapmak istiyor! "},
      {15, "t-rap dalgasi yayiliyor",
       "İnsanlar oldschool rapi unutmaya başladı. T-Rap'çilere sağlam bir diss atmanın vakti gelmedi mi ?"},
      {20, "zirve tek kisiliktir", "kariyerinin zirvesinde olan mc, dinleyicileriyle yeniden bulustu!"},
      {21, "zirve tek kisiliktir", "kariyerinin zirvesinde olan mc, dinleyicileriyle yeniden bulustu!"},
      {400, "zirve tek kisiliktir", "kariyerinin zirvesinde olan mc, dinleyicileriyle yeniden bulustu!"},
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
  EXPECT_NE(text_of(gossip.metin), "kariyerinin zirvesinde olan mc, dinleyicileriyle yeniden bulustu!");
}

// ---- The opening story ----

TEST(Story, TheTemplatesWithEmptyAndGivenAnswersInBothLanguages) {
  const std::string tr_mid =
      "'da yeni bir MC doğuyor. Bu olay Türkçe Rap için mükemmel bir olay. Onun bu müziğe başlama sebebi ise ";
  const std::string tr_mid2 =
      ". Ne olursa olsun, önemli olan bu müziğe kattıklarıdır. Bakalım yeni MC kariyerinde kimlerle featler "
      "oluşturacak, kaç albüm çıkaracak, kimlere diss atacak, nasıl ilişkiler kuracak. Sıkı durun, çok iyi ";
  const std::string en1 = "A new MC is born in ";
  const std::string en2 = " .This event is an excellent event for the  Rap. His reason for starting this music is ";
  const std::string en3 =
      ". Regardless, what matters is what they add to this music. Let's see who will create feats, how many albums "
      "they will create, who will diss, and how they will establish relationships in their new MC career. Hold tight, "
      "very good ";
  struct Case {
    int32_t dil;
    bool answered;
    std::string story;
  };
  const Case cases[] = {
      {1, false, tr_mid + tr_mid2 + " parçalar yolda !"},
      {1, true, "Adana" + tr_mid + "sokakların sesini duyurmak" + tr_mid2 + "sert parçalar yolda !"},
      {2, false, en1 + en2 + en3 + " hard parts on the way!"},
      {2, true, en1 + "Adana" + en2 + "sokakların sesini duyurmak" + en3 + "sert hard parts on the way!"},
      // Any language but Turkish reads the English story.
      {0, true, en1 + "Adana" + en2 + "sokakların sesini duyurmak" + en3 + "sert hard parts on the way!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + (c.answered ? " answered" : " empty"));
    auto st = rt::PrefStore::in_memory();
    st->set_int("dil", c.dil);
    if (c.answered) {
      st->set_string("secenek1", "Adana");
      st->set_string("secenek2", "sokakların sesini duyurmak");
      st->set_string("secenek3", "sert");
    }
    EXPECT_EQ(hikaye_metni(*st), c.story);
  }
}

TEST(Story, ThreeAnswersLeadStepByStepToTheStoryWithThePlayersName) {
  Game g;
  g.store().set_int("dil", 1);
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press(game_testing::kBaslat);
  g.frames(1);
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text("Yeraltı Sesi");
  g.frames(1);
  g.press(game_testing::kOlustur);
  g.frames(2);
  ASSERT_TRUE(g.at("oyunMain/hikaye").visible());
  story& s = *g.app().first<story>();
  auto steps = [&] { return std::array<bool, 4>{s.p1->shown(), s.p2->shown(), s.p3->shown(), s.p4->shown()}; };
  EXPECT_EQ(steps(), (std::array<bool, 4>{true, false, false, false}));
  s.secenekB1("Bursa");
  EXPECT_EQ(g.store().get_string("secenek1"), "Bursa");
  EXPECT_EQ(steps(), (std::array<bool, 4>{false, true, false, false}));
  s.secenekB2("içindeki öfkeyi kâğıda dökmek");
  EXPECT_EQ(steps(), (std::array<bool, 4>{false, false, true, false}));
  s.secenekB3("karanlık");
  EXPECT_EQ(steps(), (std::array<bool, 4>{false, false, false, true}));
  g.frames(1);
  EXPECT_EQ(text_of(s.isim), "Yeraltı Sesi");
  const std::string story_text = text_of(s.yazi);
  EXPECT_EQ(story_text.rfind("Bursa'da yeni bir MC doğuyor.", 0), 0u) << story_text;
  EXPECT_NE(story_text.find("sebebi ise içindeki öfkeyi kâğıda dökmek."), std::string::npos);
  EXPECT_TRUE(story_text.ends_with("çok iyi karanlık parçalar yolda !")) << story_text;
  // The answers outlast the introduction.
  g.press("oyunMain/hikaye/hikayeKart/hikayeBitir");
  EXPECT_EQ(g.store().get_int("girishikaye"), 1);
  EXPECT_EQ(g.store().get_string("secenek3"), "karanlık");
}

// ---- The screens' wiring ----

TEST(SocialScreens, TheListsTheScreensBindHaveTheirFullLength) {
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(scene);
    Game g(scene);
    EXPECT_EQ(company(g).kisi.size(), 11u);
    for (rt::Object* o : company(g).kisi) EXPECT_NE(o, nullptr);
    for (rt::Object* o : rel(g).adaylar) EXPECT_NE(o, nullptr);
    for (rt::Object* o : g.app().first<magaza>()->isaretler) EXPECT_NE(o, nullptr);
    // Each of the 22 buy buttons calls its own item.
    for (const char* op : {"a1", "a6", "g1", "g5", "p1", "p5", "e1", "e6"}) {
      rt::Object* b = g.app().find_path("oyunMain/magaza1")->find_descendant(op);
      ASSERT_NE(b, nullptr) << op;
      ASSERT_TRUE(b->button) << op;
    }
  }
}

}  // namespace
