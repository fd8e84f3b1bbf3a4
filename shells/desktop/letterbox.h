// Fitting the portrait design frame into a window of any shape: the largest picture that keeps
// the aspect, centred, with black bars around it; and the way back from window points to design
// pixels for the pointer.
#pragma once

#include "runtime/render/framebuffer.h"
#include "runtime/scene/geometry.h"

namespace ritmora::desktop {

struct Letterbox {
  // The picture in output pixels (the drawable, which is larger than the window on HiDPI).
  int x = 0, y = 0, w = 0, h = 0;
  float scale = 1;       // output pixels per frame pixel
  bool nearest = false;  // a whole-number scale: nearest sampling keeps every pixel sharp
  int frame_scale = 1;   // frame pixels per design pixel (2 when the game draws at twice its size)
};

// For output of out_w x out_h pixels, and a frame of frame_scale times the design size. A scale
// less than 2% above a whole number (at least 1) is snapped down to it and sampled nearest: a
// slightly wider bar costs less than blurring every edge. Any other scale is sampled linearly,
// since uneven nearest rows make text wobble.
Letterbox fit_letterbox(int out_w, int out_h, int design_w = rt::kDesignWidth, int design_h = rt::kDesignHeight,
                        int frame_scale = 1);

// The frame scale for a window: 2 when its drawable has at least twice its points each way (a
// HiDPI screen), else 1; `forced` (1 or 2, from RITMORA_SCALE) wins when given.
int frame_scale_for(int window_w, int window_h, int drawable_w, int drawable_h, int forced = 0);

// An output pixel position to design pixels; points in the bars land outside [0, design).
rt::Vec2 output_to_design(const Letterbox& box, float out_x, float out_y);
// A design point to output pixels (the smoke test and the sheet use the same mapping).
rt::Vec2 design_to_output(const Letterbox& box, float design_x, float design_y);

bool inside_design(rt::Vec2 p, int design_w = rt::kDesignWidth, int design_h = rt::kDesignHeight);

}  // namespace ritmora::desktop
