#include "shells/desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace ritmora::desktop {

Letterbox fit_letterbox(int out_w, int out_h, int design_w, int design_h, int frame_scale) {
  Letterbox box;
  box.frame_scale = std::max(frame_scale, 1);
  design_w *= box.frame_scale;
  design_h *= box.frame_scale;
  if (out_w <= 0 || out_h <= 0 || design_w <= 0 || design_h <= 0) return box;
  float scale = std::min(static_cast<float>(out_w) / design_w, static_cast<float>(out_h) / design_h);
  const float whole = std::floor(scale);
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
  if (box.scale <= 0) return {-1, -1};
  const float per_design = box.scale * static_cast<float>(box.frame_scale);
  return {(out_x - box.x) / per_design, (out_y - box.y) / per_design};
}

rt::Vec2 design_to_output(const Letterbox& box, float design_x, float design_y) {
  const float per_design = box.scale * static_cast<float>(box.frame_scale);
  return {box.x + design_x * per_design, box.y + design_y * per_design};
}

int frame_scale_for(int window_w, int window_h, int drawable_w, int drawable_h, int forced) {
  if (forced == 1 || forced == 2) return forced;
  if (window_w <= 0 || window_h <= 0) return 1;
  return drawable_w >= 2 * window_w && drawable_h >= 2 * window_h ? 2 : 1;
}

bool inside_design(rt::Vec2 p, int design_w, int design_h) {
  return p.x >= 0 && p.y >= 0 && p.x < design_w && p.y < design_h;
}

}  // namespace ritmora::desktop
