/*
 * Fits the design frame into an output size and converts points both ways through the resulting
 * box, so the pointer and the drawn picture share one mapping.
 */
#include "shells/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace ritmora::desktop {

Letterbox fit_letterbox(int out_w, int out_h, int design_w, int design_h) {
  Letterbox box;
  if (out_w <= 0 || out_h <= 0 || design_w <= 0 || design_h <= 0) return box;
  float scale = std::min(static_cast<float>(out_w) / design_w, static_cast<float>(out_h) / design_h);
  const float whole = std::floor(scale);
  // A 400x600 design in 810x1300 gives 2.025, within 0.04 of 2, so the picture becomes 800x1200 at
  // (5, 50).
  if (whole >= 1 && scale - whole < 0.02f * whole) {
    scale = whole;
    box.nearest = true;
  }
  box.scale = scale;
  box.w = std::min(out_w, static_cast<int>(std::lround(design_w * scale)));
  box.h = std::min(out_h, static_cast<int>(std::lround(design_h * scale)));
  box.x = (out_w - box.w) / 2;
  box.y = (out_h - box.h) / 2;
  return box;
}

rt::Vec2 output_to_design(const Letterbox& box, float out_x, float out_y) {
  // Guards the division; (-1, -1) also fails inside_design, so such a point hits nothing.
  if (box.scale <= 0) return {-1, -1};
  return {(out_x - box.x) / box.scale, (out_y - box.y) / box.scale};
}

rt::Vec2 design_to_output(const Letterbox& box, float design_x, float design_y) {
  return {box.x + design_x * box.scale, box.y + design_y * box.scale};
}

bool inside_design(rt::Vec2 p, int design_w, int design_h) {
  return p.x >= 0 && p.y >= 0 && p.x < design_w && p.y < design_h;
}

}  // namespace ritmora::desktop
