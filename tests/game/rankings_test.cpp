// The rankings: the own rows and the places of the two top lists that the player's name takes
// as the rank and the fame grow.
#include <gtest/gtest.h>

#include <string>

#include "game/core/siralamascript.h"
#include "game/data/siralama_isimleri.h"
#include "tests/support/test_game.h"

namespace {

using testing_support::TestGame;
namespace ad = ritmora::siralama_isimleri;

// Names the scene gives the places before the code writes any.
constexpr const char* kTr1 = "sahne tr1";
constexpr const char* kTr3 = "sahne tr3";
constexpr const char* kTr5 = "sahne tr5";
constexpr const char* kGl1 = "sahne gl1";
constexpr const char* kGl3 = "sahne gl3";
constexpr const char* kGl5 = "sahne gl5";
constexpr const char* kIsim = "Deniz";

void rankings_scene(rt::Scene& scene) {
  rt::Object& panel = scene.root().add("siralamapanel");
  panel.place({0, 0, 540, 960}).add_panel(rt::PanelStyle::screen);
  panel.add_controller<ritmora::siralamascript>();
  auto label = [](rt::Object& parent, const char* name, const char* text) {
    parent.add(name).place({0, 0, 100, 30}).add_label(text);
  };
  label(panel, "tr1", kTr1);
  label(panel, "tr3", kTr3);
  label(panel, "tr5", kTr5);
  label(panel, "gl1", kGl1);
  label(panel, "gl3", kGl3);
  label(panel, "gl5", kGl5);
  rt::Object& tr = panel.add("trkarakter");
  label(tr, "trsira", "");
  label(tr, "trisim", "");
  rt::Object& gl = panel.add("glkarakter");
  label(gl, "globalsira", "");
  label(gl, "globalisim", "");
}

struct Row {
  int32_t siralama, sohret;
  std::string tr1, tr3, tr5, gl1, gl3, gl5;
  bool tr_row_shown, gl_row_shown;
};

std::string label(TestGame& g, const char* path) { return g.at(path).label->text; }

class Rankings : public ::testing::TestWithParam<Row> {};

TEST_P(Rankings, PlacesAndOwnRowsForRankAndFame) {
  const Row& r = GetParam();
  TestGame g(rankings_scene);
  ASSERT_TRUE(g.app.scene().problems().empty());
  g.store->set_string("isim", kIsim);
  g.store->set_int("siralama", r.siralama);
  g.store->set_int("söhret", r.sohret);
  g.frames(1);

  EXPECT_EQ(label(g, "siralamapanel/trkarakter/trsira"), std::to_string(r.siralama));
  EXPECT_EQ(label(g, "siralamapanel/trkarakter/trisim"), kIsim);
  EXPECT_EQ(label(g, "siralamapanel/glkarakter/globalsira"), std::to_string(r.siralama * 2));
  EXPECT_EQ(label(g, "siralamapanel/glkarakter/globalisim"), kIsim);
  EXPECT_EQ(label(g, "siralamapanel/tr1"), r.tr1);
  EXPECT_EQ(label(g, "siralamapanel/tr3"), r.tr3);
  EXPECT_EQ(label(g, "siralamapanel/tr5"), r.tr5);
  EXPECT_EQ(label(g, "siralamapanel/gl1"), r.gl1);
  EXPECT_EQ(label(g, "siralamapanel/gl3"), r.gl3);
  EXPECT_EQ(label(g, "siralamapanel/gl5"), r.gl5);
  EXPECT_EQ(g.at("siralamapanel/trkarakter").shown(), r.tr_row_shown);
  EXPECT_EQ(g.at("siralamapanel/glkarakter").shown(), r.gl_row_shown);
}

const std::string A(ad::kUlusalA), B(ad::kUlusalB), C(ad::kDunyaC), D(ad::kDunyaD);

INSTANTIATE_TEST_SUITE_P(Cases, Rankings,
                         ::testing::Values(
                             // A new career: own rows 384 and 768, the lists as the scene made them.
                             Row{384, 0, kTr1, kTr3, kTr5, kGl1, kGl3, kGl5, true, true},
                             // Rank 4 is inside the list but takes no place the code writes.
                             Row{4, 0, kTr1, kTr3, kTr5, kGl1, kGl3, kGl5, true, true},
                             // National place 5; the global list unchanged (global rank 10).
                             Row{5, 0, kTr1, kTr3, kIsim, kGl1, kGl3, kGl5, false, true},
                             // National places 3 and 5 show the player and A; global place 5 the player.
                             Row{3, 0, kTr1, kIsim, A, kGl1, kGl3, kIsim, false, false},
                             // Rank 1 with fame 30000: national 1, 3, 5 are the player, B, A; global 3 the player, 5 C.
                             Row{1, 30000, kIsim, B, A, kGl1, kIsim, C, false, false},
                             // Fame 50000 is not yet enough for global place 1.
                             Row{1, 50000, kIsim, B, A, kGl1, kIsim, C, false, false},
                             // Fame 50001 at rank 1: global 1 the player, 3 D, 5 C.
                             Row{1, 50001, kIsim, B, A, kIsim, D, C, false, false},
                             // Fame alone, far down the chart: global place 1 and the own global row hidden.
                             Row{384, 50001, kTr1, kTr3, kTr5, kIsim, D, C, true, false}));

TEST(RankingsLifetime, WrittenPlacesStayWhenTheRankFallsAgain) {
  TestGame g(rankings_scene);
  g.store->set_string("isim", kIsim);
  g.store->set_int("siralama", 5);
  g.frames(1);
  g.store->set_int("siralama", 6);
  g.frames(1);
  EXPECT_EQ(label(g, "siralamapanel/tr5"), kIsim);
  EXPECT_FALSE(g.at("siralamapanel/trkarakter").shown());
  EXPECT_EQ(label(g, "siralamapanel/trkarakter/trsira"), "6");
}

TEST(RankingsLifetime, ClimbingFromFiveToOneEndsWithTheTopOrder) {
  TestGame g(rankings_scene);
  g.store->set_string("isim", kIsim);
  for (int32_t r : {5, 3, 1}) {
    g.store->set_int("siralama", r);
    g.frames(1);
  }
  EXPECT_EQ(label(g, "siralamapanel/tr1"), kIsim);
  EXPECT_EQ(label(g, "siralamapanel/tr3"), B);
  EXPECT_EQ(label(g, "siralamapanel/tr5"), A);
  EXPECT_EQ(label(g, "siralamapanel/gl3"), kIsim);
  EXPECT_EQ(label(g, "siralamapanel/gl5"), C);
  EXPECT_EQ(label(g, "siralamapanel/gl1"), kGl1);
}

}  // namespace
