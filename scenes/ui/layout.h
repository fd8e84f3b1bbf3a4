// The layout kit: boxes that place what goes into them, so a screen's builder reads like a table
// of what is on it. A child's box is worked out from its parent's (`ui::box(card).inset(20)`), so
// moving a card moves everything on it. Rows, columns, stacks and grids do the arithmetic; they
// place objects and never rename them, so every object keeps its path.
//
//   Box card = ui::box(ui::panel(home, "haftaKarti", area.cut_top(254), PanelStyle::card)).inset(20);
//   ui::label(card_obj, "baslik", card.cut_top(24), ...);
//   auto [left, right] = card.cut_bottom(74).split(0.5f, 12);
//
// All boxes are in design pixels, relative to the screen, because that is what Object::place takes.
#pragma once

#include <array>
#include <vector>

#include "runtime/scene/object.h"

namespace ritmora::ui {

enum class Along : unsigned char { start, centre, end };

struct Box {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr Box() = default;
  constexpr Box(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}
  constexpr Box(rt::PixelRect r) : x(r.x), y(r.y), w(r.w), h(r.h) {}  // NOLINT: a box is a rect
  constexpr operator rt::PixelRect() const { return {x, y, w, h}; }   // NOLINT

  float right() const { return x + w; }
  float bottom() const { return y + h; }

  // A part of this box, given relative to its top-left corner.
  Box at(float dx, float dy, float bw, float bh) const { return {x + dx, y + dy, bw, bh}; }
  // The box moved by (dx, dy).
  Box moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
  // The box shrunk on every side, or by a horizontal and a vertical margin, or side by side.
  Box inset(float all) const { return inset(all, all, all, all); }
  Box inset(float horizontal, float vertical) const { return inset(horizontal, vertical, horizontal, vertical); }
  Box inset(float left, float top, float right_, float bottom_) const;
  // A box of the given size inside this one, aligned on each axis.
  Box aligned(float bw, float bh, Along horizontal = Along::centre, Along vertical = Along::centre) const;
  Box centred(float bw, float bh) const { return aligned(bw, bh); }

  // Cuts a strip off one side and returns it; this box keeps the rest, less the gap.
  Box cut_top(float height, float gap = 0);
  Box cut_bottom(float height, float gap = 0);
  Box cut_left(float width, float gap = 0);
  Box cut_right(float width, float gap = 0);

  // Two boxes side by side: the first takes `share` of the width less the gap.
  std::array<Box, 2> split(float share, float gap = 0) const;
  // Equal columns or rows with gaps between them.
  std::vector<Box> columns(int n, float gap = 0) const;
  std::vector<Box> rows(int n, float gap = 0) const;
  // Columns by weight: {1, 2, 1} gives the middle one twice the width of the others.
  std::vector<Box> columns(const std::vector<float>& weights, float gap = 0) const;
  // A grid of equal cells, row by row.
  std::vector<Box> grid(int cols, int rows_, float gap_x, float gap_y) const;
};

// The box of an object that was placed, for laying out its children relative to it.
Box box(const rt::Object& o);

// Hands out boxes one after another down a column (or along a row), each after a gap.
class Stack {
 public:
  enum class Direction : unsigned char { down, across };
  explicit Stack(Box area, float gap = 0, Direction d = Direction::down) : area_(area), gap_(gap), dir_(d) {}
  // The next box, `size` tall (down) or wide (across), spanning the stack's other side.
  Box next(float size);
  // Leaves an extra space before the next box.
  void skip(float size);
  // How far the boxes reach from the area's start (their sizes and the gaps between them).
  float used() const { return used_; }

 private:
  Box area_;
  float gap_;
  Direction dir_;
  float used_ = 0;
  bool any_ = false;
};

// Boxes of a grid filled cell by cell, row by row, as many rows as needed.
class Grid {
 public:
  Grid(Box area, int cols, float cell_h, float gap_x, float gap_y)
      : area_(area), cols_(cols), cell_h_(cell_h), gap_x_(gap_x), gap_y_(gap_y) {}
  Box next();
  Box cell(int index) const;

 private:
  Box area_;
  int cols_;
  float cell_h_, gap_x_, gap_y_;
  int count_ = 0;
};

}  // namespace ritmora::ui
