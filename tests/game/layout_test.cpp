// The layout kit: boxes in, rectangles out. Each table gives a box, what is done to it, and the
// boxes that must come out, so that a slip in the arithmetic names the case it broke.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/scene/object.h"
#include "runtime/scene/scene.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layout.h"
#include "tests/support/test_game.h"

namespace {

using ritmora::ui::Box;

struct Case {
  const char* what;
  std::function<std::vector<Box>()> make;
  std::vector<Box> want;
};

void expect_boxes(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Box> got = c.make();
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE("box " + std::to_string(i));
      EXPECT_FLOAT_EQ(got[i].x, c.want[i].x);
      EXPECT_FLOAT_EQ(got[i].y, c.want[i].y);
      EXPECT_FLOAT_EQ(got[i].w, c.want[i].w);
      EXPECT_FLOAT_EQ(got[i].h, c.want[i].h);
    }
  }
}

// A cut returns the strip and the rest of the box it was cut from.
template <class Cut>
std::function<std::vector<Box>()> cut(Box b, Cut c) {
  return [b, c]() mutable {
    const Box piece = c(b);
    return std::vector<Box>{piece, b};
  };
}

TEST(LayoutKit, CutsTakeAStripAndLeaveTheRestLessTheGap) {
  const Box b{10, 20, 200, 100};
  expect_boxes({
      {"left", cut(b, [](Box& r) { return r.cut_left(50); }), {{10, 20, 50, 100}, {60, 20, 150, 100}}},
      {"left with a gap", cut(b, [](Box& r) { return r.cut_left(50, 8); }), {{10, 20, 50, 100}, {68, 20, 142, 100}}},
      {"left wider than the box",
       cut(b, [](Box& r) { return r.cut_left(260, 8); }),
       {{10, 20, 200, 100}, {210, 20, 0, 100}}},
      {"right with a gap", cut(b, [](Box& r) { return r.cut_right(50, 8); }), {{160, 20, 50, 100}, {10, 20, 142, 100}}},
      {"top with a gap", cut(b, [](Box& r) { return r.cut_top(30, 6); }), {{10, 20, 200, 30}, {10, 56, 200, 64}}},
      {"top taller than the box", cut(b, [](Box& r) { return r.cut_top(130); }), {{10, 20, 200, 100}, {10, 120, 200, 0}}},
      {"bottom with a gap", cut(b, [](Box& r) { return r.cut_bottom(30, 6); }), {{10, 90, 200, 30}, {10, 20, 200, 64}}},
      {"two lefts in a row",
       [r = b]() mutable {
         const Box first = r.cut_left(40, 10);
         const Box second = r.cut_left(40, 10);
         return std::vector<Box>{first, second, r};
       },
       {{10, 20, 40, 100}, {60, 20, 40, 100}, {110, 20, 100, 100}}},
  });
}

TEST(LayoutKit, SplitsColumnsRowsAndGridsShareTheRoomLessTheGaps) {
  const Box b{0, 0, 210, 100};
  expect_boxes({
      {"split in halves with a gap",
       [b] {
         auto [l, r] = b.split(0.5f, 10);
         return std::vector<Box>{l, r};
       },
       {{0, 0, 100, 100}, {110, 0, 100, 100}}},
      {"split a quarter off",
       [b] {
         auto [l, r] = Box{20, 5, 110, 40}.split(0.25f, 10);
         return std::vector<Box>{l, r};
       },
       {{20, 5, 25, 40}, {55, 5, 75, 40}}},
      {"three columns", [b] { return b.columns(3, 15); }, {{0, 0, 60, 100}, {75, 0, 60, 100}, {150, 0, 60, 100}}},
      {"columns by weight",
       [b] {
         return b.columns(std::vector<float>{1, 2}, 0);
       },
       {{0, 0, 70, 100}, {70, 0, 140, 100}}},
      {"two rows", [b] { return b.rows(2, 10); }, {{0, 0, 210, 45}, {0, 55, 210, 45}}},
      {"a grid row by row",
       [b] { return b.grid(2, 2, 10, 10); },
       {{0, 0, 100, 45}, {110, 0, 100, 45}, {0, 55, 100, 45}, {110, 55, 100, 45}}},
      {"inset", [b] { return std::vector<Box>{b.inset(5, 10, 15, 20)}; }, {{5, 10, 190, 70}}},
      {"aligned at the end",
       [b] { return std::vector<Box>{b.aligned(50, 20, ritmora::ui::Along::end, ritmora::ui::Along::centre)}; },
       {{160, 40, 50, 20}}},
  });
}

TEST(LayoutKit, AStackHandsOutBoxesAfterAGapEach) {
  const Box area{10, 100, 300, 400};
  expect_boxes({
      {"down",
       [area] {
         ritmora::ui::Stack s(area, 8);
         const Box a = s.next(40), b = s.next(20), c = s.next(60);
         return std::vector<Box>{a, b, c};
       },
       {{10, 100, 300, 40}, {10, 148, 300, 20}, {10, 176, 300, 60}}},
      {"across",
       [area] {
         ritmora::ui::Stack s(area, 5, ritmora::ui::Stack::Direction::across);
         const Box a = s.next(100), b = s.next(50);
         return std::vector<Box>{a, b};
       },
       {{10, 100, 100, 400}, {115, 100, 50, 400}}},
      {"a skip before the next",
       [area] {
         ritmora::ui::Stack s(area, 8);
         const Box a = s.next(40);
         s.skip(12);
         const Box b = s.next(20);
         return std::vector<Box>{a, b};
       },
       {{10, 100, 300, 40}, {10, 160, 300, 20}}},
  });
  ritmora::ui::Stack s(area, 8);
  s.next(40);
  s.next(20);
  EXPECT_FLOAT_EQ(s.used(), 68);
}

TEST(LayoutKit, AGridFillsItsCellsRowByRow) {
  const Box area{0, 50, 320, 1000};
  expect_boxes({
      {"cells in turn",
       [area] {
         ritmora::ui::Grid g(area, 3, 40, 10, 6);
         std::vector<Box> out;
         for (int i = 0; i < 4; ++i) out.push_back(g.next());
         return out;
       },
       {{0, 50, 100, 40}, {110, 50, 100, 40}, {220, 50, 100, 40}, {0, 96, 100, 40}}},
      {"a cell by its index",
       [area] { return std::vector<Box>{ritmora::ui::Grid(area, 3, 40, 10, 6).cell(7)}; },
       {{110, 142, 100, 40}}},
  });
}

TEST(LayoutKit, AScrollListReachesItsLastRow) {
  rt::Scene scene("layout", nullptr);
  ritmora::ui::ScrollList list = ritmora::ui::scroll_list(scene.root(), "liste", Box{20, 100, 300, 200}, 8, 10);
  expect_boxes({{"rows from the top edge, inside the padding",
                 [&] {
                   const Box a = list.row(50), b = list.row(30);
                   return std::vector<Box>{a, b};
                 },
                 {{30, 110, 280, 50}, {30, 168, 280, 30}}}});
  list.finish();
  // The rows with the gap between them and the padding above and below.
  EXPECT_FLOAT_EQ(list.view.scroll->content_height, 10 + 50 + 8 + 30 + 10);
}

}  // namespace

namespace {

// A list label in a scroll view, as the career tab and the social screens make it.
struct GrowingList {
  testing_support::TestGame game{[](rt::Scene& s) {
    rt::Object& view = s.root().add("liste");
    view.place(Box{20, 100, 300, 200}).add_scroll();
    rt::Object& hint = ritmora::ui::label(s.root(), "bos", Box{20, 100, 300, 30}, "Henüz yok.");
    rt::Object& list = ritmora::ui::label(view, "satirlar", Box{24, 100, 280, 22}, "");
    ritmora::ui::grow_with_lines(list, 22, &hint);
  }};
  rt::Object& list() { return game.at("liste/satirlar"); }
};

TEST(LayoutKit, AGrowingListTakesItsLinesAndKeepsItsTopEdge) {
  GrowingList g;
  g.game.frames(1);
  EXPECT_TRUE(g.game.at("bos").shown());
  // One line's room, with the air under it.
  const Box empty = ritmora::ui::box(g.list());
  EXPECT_FLOAT_EQ(empty.h, 22 + 8);

  g.list().label->text = "Gece Treni\nKül ve Altın\nSon Söz";
  g.game.frames(1);
  const Box three = ritmora::ui::box(g.list());
  EXPECT_FALSE(g.game.at("bos").shown());
  EXPECT_FLOAT_EQ(three.h, 3 * 22 + 8);
  EXPECT_FLOAT_EQ(three.y, empty.y);
  EXPECT_FLOAT_EQ(three.x, empty.x);

  g.list().label->text = "";
  g.game.frames(1);
  EXPECT_TRUE(g.game.at("bos").shown());
  EXPECT_FLOAT_EQ(ritmora::ui::box(g.list()).h, 22 + 8);
  EXPECT_FLOAT_EQ(ritmora::ui::box(g.list()).y, empty.y);
}

}  // namespace
