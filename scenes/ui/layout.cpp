#include "scenes/ui/layout.h"

#include <algorithm>

namespace ritmora::ui {

namespace {
float at_least_zero(float v) { return v > 0 ? v : 0; }

// A size larger than the room gives a negative offset: 140 centred in 100 starts at -20 and sticks
// out equally on both sides.
float offset_for(Along a, float room, float size) {
  switch (a) {
    case Along::start: return 0;
    case Along::centre: return (room - size) * 0.5f;
    case Along::end: return room - size;
  }
  return 0;
}
}  // namespace

Box Box::inset(float left, float top, float right_, float bottom_) const {
  return {x + left, y + top, at_least_zero(w - left - right_), at_least_zero(h - top - bottom_)};
}

Box Box::aligned(float bw, float bh, Along horizontal, Along vertical) const {
  return {x + offset_for(horizontal, w, bw), y + offset_for(vertical, h, bh), bw, bh};
}

// Cutting 30 with gap 10 from a height of 100 returns 30 and leaves 60, starting 40 lower. The cut
// and its gap never take more than the box has.
Box Box::cut_top(float height, float gap) {
  Box piece{x, y, w, std::min(height, h)};
  float taken = std::min(h, height + gap);
  y += taken;
  h -= taken;
  return piece;
}

Box Box::cut_bottom(float height, float gap) {
  float ph = std::min(height, h);
  // Placed from the old height, so this must come before h shrinks; y stays as it is.
  Box piece{x, y + h - ph, w, ph};
  h = at_least_zero(h - height - gap);
  return piece;
}

Box Box::cut_left(float width, float gap) {
  Box piece{x, y, std::min(width, w), h};
  float taken = std::min(w, width + gap);
  x += taken;
  w -= taken;
  return piece;
}

Box Box::cut_right(float width, float gap) {
  float pw = std::min(width, w);
  Box piece{x + w - pw, y, pw, h};
  w = at_least_zero(w - width - gap);
  return piece;
}

std::array<Box, 2> Box::split(float share, float gap) const {
  // The gap comes off first: a width of 212 with gap 12 and share 0.5 gives two boxes of 100, the
  // second 112 to the right.
  float first = (w - gap) * share;
  return {Box{x, y, first, h}, Box{x + first + gap, y, at_least_zero(w - gap - first), h}};
}

std::vector<Box> Box::columns(int n, float gap) const { return columns(std::vector<float>(std::max(n, 0), 1.0f), gap); }

std::vector<Box> Box::columns(const std::vector<float>& weights, float gap) const {
  std::vector<Box> out;
  if (weights.empty()) return out;
  float total = 0;
  for (float wt : weights) total += wt;
  // Weights 1, 2, 1 in a width of 220 with gap 10 share 200, giving 50, 100 and 50.
  const float room = at_least_zero(w - gap * static_cast<float>(weights.size() - 1));
  float cx = x;
  for (float wt : weights) {
    // Weights that add up to zero give empty columns instead of a division by zero.
    float cw = total > 0 ? room * wt / total : 0;
    out.push_back({cx, y, cw, h});
    cx += cw + gap;
  }
  return out;
}

std::vector<Box> Box::rows(int n, float gap) const {
  std::vector<Box> out;
  if (n <= 0) return out;
  const float rh = at_least_zero(h - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) out.push_back({x, y + static_cast<float>(i) * (rh + gap), w, rh});
  return out;
}

std::vector<Box> Box::grid(int cols, int rows_, float gap_x, float gap_y) const {
  std::vector<Box> out;
  for (const Box& row : rows(rows_, gap_y)) {
    for (const Box& cell : row.columns(cols, gap_x)) out.push_back(cell);
  }
  return out;
}

Box box(const rt::Object& o) { return Box(o.pixel_rect()); }

Box Stack::next(float size) {
  // The gap goes before each box but the first: two boxes of 50 with gap 8 start at 0 and 58, and
  // used_ ends at 108.
  if (any_) used_ += gap_;
  any_ = true;
  Box b = dir_ == Direction::down ? Box{area_.x, area_.y + used_, area_.w, size}
                                  : Box{area_.x + used_, area_.y, size, area_.h};
  used_ += size;
  return b;
}

// Leaves any_ alone, so a skip before the first box brings no gap with it.
void Stack::skip(float size) { used_ += size; }

Box Grid::cell(int index) const {
  // cols_ must not be zero. With 3 columns, index 5 is column 2 of row 1.
  const int col = index % cols_, row = index / cols_;
  const float cw = at_least_zero(area_.w - gap_x_ * static_cast<float>(cols_ - 1)) / static_cast<float>(cols_);
  return {area_.x + static_cast<float>(col) * (cw + gap_x_), area_.y + static_cast<float>(row) * (cell_h_ + gap_y_), cw,
          cell_h_};
}

Box Grid::next() { return cell(count_++); }

}  // namespace ritmora::ui
