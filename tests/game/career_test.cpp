// The career summary: its start defaults, the labels it fills every frame and the total listens.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/core/kariyer.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;

void career_scene(rt::Scene& scene) {
  rt::Object& panel = scene.root().add("kariyerpanel");
  panel.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  panel.add_controller<ritmora::kariyer>();
  for (const char* name : {"isim", "siralama", "sarki", "album", "dinlenme", "eskiSarkilar", "eskialbumler"}) {
    panel.add(name).place({0, 0, 200, 40}).add_label("sahne");
  }
}

std::string text(TestGame& g, const char* name) { return g.at(std::string("kariyerpanel/") + name).label->text; }

TEST(Career, StartWritesTheCountsOnlyWhenMissing) {
  TestGame g(career_scene);
  g.store->set_int("albumsayisi", 4);
  g.frames(1);
  ASSERT_TRUE(g.store->has("sarkisayisi"));
  EXPECT_EQ(g.store->get_int("sarkisayisi"), 0);
  EXPECT_EQ(g.store->get_int("albumsayisi"), 4);
  EXPECT_TRUE(g.app.scene().problems().empty());
}

TEST(Career, TheStartDefaultsWaitForTheScreenToBeShown) {
  TestGame g(career_scene);
  g.at("kariyerpanel").hide();
  g.frames(2);
  EXPECT_FALSE(g.store->has("sarkisayisi"));
  g.at("kariyerpanel").show();
  g.frames(1);
  EXPECT_TRUE(g.store->has("sarkisayisi"));
  EXPECT_TRUE(g.store->has("albumsayisi"));
}

TEST(Career, LabelsFollowTheStoreEveryFrame) {
  TestGame g(career_scene);
  g.store->set_string("isim", "Deniz");
  g.store->set_int("siralama", 217);
  g.store->set_int("sarkisayisi", 3);
  g.store->set_int("albumsayisi", 1);
  g.store->set_int("aylikDin", 500);
  g.store->set_int("hafta", 10);
  g.store->set_string("eskisarkilar", "\nGece\nBeton");
  g.store->set_string("eskialbumler", "\nİlk Adım");
  g.frames(1);
  EXPECT_EQ(text(g, "isim"), "Deniz");
  EXPECT_EQ(text(g, "siralama"), "217");
  EXPECT_EQ(text(g, "sarki"), "3");
  EXPECT_EQ(text(g, "album"), "1");
  EXPECT_EQ(text(g, "dinlenme"), "5000");
  EXPECT_EQ(text(g, "eskiSarkilar"), "\nGece\nBeton");
  EXPECT_EQ(text(g, "eskialbumler"), "\nİlk Adım");

  // A song released elsewhere shows on the next frame.
  g.store->set_int("sarkisayisi", 4);
  g.store->set_string("eskisarkilar", "\nGece\nBeton\nSon Tren");
  g.store->set_int("hafta", 11);
  g.frames(1);
  EXPECT_EQ(text(g, "sarki"), "4");
  EXPECT_EQ(text(g, "eskiSarkilar"), "\nGece\nBeton\nSon Tren");
  EXPECT_EQ(text(g, "dinlenme"), "5500");
}

TEST(Career, EmptyListsShowEmptyLabels) {
  TestGame g(career_scene);
  g.frames(1);
  EXPECT_EQ(text(g, "eskiSarkilar"), "");
  EXPECT_EQ(text(g, "eskialbumler"), "");
  EXPECT_EQ(text(g, "isim"), "");
  EXPECT_EQ(text(g, "sarki"), "0");
}

struct ListensCase {
  int32_t aylik_din, hafta, toplam;
};

class TotalListens : public ::testing::TestWithParam<ListensCase> {};

TEST_P(TotalListens, IsTheWrappingProductOfListenersAndWeeks) {
  const ListensCase c = GetParam();
  TestGame g(career_scene);
  g.store->set_int("aylikDin", c.aylik_din);
  g.store->set_int("hafta", c.hafta);
  EXPECT_EQ(ritmora::toplam_dinlenme(*g.store), c.toplam);
  g.frames(1);
  EXPECT_EQ(text(g, "dinlenme"), std::to_string(c.toplam));
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalListens,
                         ::testing::Values(ListensCase{500, 10, 5000},        // a new career at week 10
                                           ListensCase{500, 0, 0},            // week missing after a reset
                                           ListensCase{123457, 9001, 1111236457},
                                           // 100000 x 50000 = 5e9 wraps past 2^32 to a positive value
                                           ListensCase{100000, 50000, 705032704},
                                           // exactly 2^31 wraps to the smallest int
                                           ListensCase{65536, 32768, INT32_MIN},
                                           ListensCase{1 << 20, 4096, 0}));

}  // namespace
