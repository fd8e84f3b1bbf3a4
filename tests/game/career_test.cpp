// The career summary: its start defaults, the labels it fills every frame and the total listens.
#include <gtest/gtest.h>

#include "game/data/tutar.h"

#include <climits>
#include <string>

#include "game/core/kariyer.h"
#include "scenes/registry.h"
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
  EXPECT_EQ(text(g, "dinlenme"), "5,000");
  EXPECT_EQ(text(g, "eskiSarkilar"), "\nGece\nBeton");
  EXPECT_EQ(text(g, "eskialbumler"), "\nİlk Adım");

  // A song released elsewhere shows on the next frame.
  g.store->set_int("sarkisayisi", 4);
  g.store->set_string("eskisarkilar", "\nGece\nBeton\nSon Tren");
  g.store->set_int("hafta", 11);
  g.frames(1);
  EXPECT_EQ(text(g, "sarki"), "4");
  EXPECT_EQ(text(g, "eskiSarkilar"), "\nGece\nBeton\nSon Tren");
  EXPECT_EQ(text(g, "dinlenme"), "5,500");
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

TEST_P(TotalListens, IsTheProductOfListenersAndWeeksStoppingAtTheTop) {
  const ListensCase c = GetParam();
  TestGame g(career_scene);
  g.store->set_int("aylikDin", c.aylik_din);
  g.store->set_int("hafta", c.hafta);
  EXPECT_EQ(ritmora::toplam_dinlenme(*g.store), c.toplam);
  g.frames(1);
  EXPECT_EQ(text(g, "dinlenme"), ritmora::tutar(c.toplam, 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalListens,
                         ::testing::Values(ListensCase{500, 10, 5000},  // a new career at week 10
                                           ListensCase{500, 0, 0},      // week missing after a reset
                                           ListensCase{123457, 9001, 1111236457},
                                           // 100000 x 50000 = 5e9 stops at the largest int
                                           ListensCase{100000, 50000, INT32_MAX},
                                           // exactly 2^31, one past the largest
                                           ListensCase{65536, 32768, INT32_MAX}, ListensCase{1 << 20, 4096, INT32_MAX},
                                           ListensCase{46340, 46340, 2147395600}));

// In the game's own scene the song list sits in a scroll view: a long list grows its label, and
// the view scrolls far enough to bring the last title into sight.
TEST(CareerTab, ALongSongListScrollsToItsLastTitle) {
  TestGame g;
  ritmora::register_scenes(g.app);
  g.store->set_int("dil", 1);
  g.store->set_int("dilsecim", 1);
  g.store->set_string("isim", "Deniz");
  g.store->set_int("rehber", 1);  // the first-time guide and the welcome are done
  g.store->set_int("girishikaye", 1);
  g.app.load_scene_now("trAndroid");
  g.frames(2);
  std::string titles;
  for (int i = 1; i <= 40; ++i) titles += "\nŞarkı " + std::to_string(i);
  g.store->set_string("eskisarkilar", titles);
  g.at("oyunMain").show();
  g.at("oyunMain/kariyersekme").show();
  g.frames(2);
  ASSERT_TRUE(g.app.scene().problems().empty());

  rt::Controller* k = g.app.find_controller("kariyer");
  ASSERT_NE(k, nullptr);
  rt::Object* list = k->field_object("eskiSarkilar");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->label->text, titles);
  rt::Object* view = list->parent();
  ASSERT_TRUE(view && view->scroll);
  const rt::PixelRect box = view->pixel_rect();
  // 41 lines (the stored list begins with a line feed) cannot fit the view unscrolled.
  EXPECT_GT(list->size.y, box.h);
  EXPECT_NEAR(list->pixel_rect().y, box.y, 0.5f);  // grown downward from the view's top

  g.app.wheel(box.x + box.w / 2, box.y + box.h / 2, 100000);
  g.frames(1);
  const rt::PixelRect after = list->pixel_rect();
  EXPECT_GT(view->scroll->offset, 0);
  // Scrolled to the end: the list's bottom edge meets the view's.
  EXPECT_NEAR(after.y + after.h, box.y + box.h, 1.0f);
}

}  // namespace
