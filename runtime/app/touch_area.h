// Touch areas: a finger is larger than a mouse pointer, so a control drawn smaller than a
// fingertip answers a touch in a larger box around it. The box never reaches into a neighbour:
// where two grown boxes would meet, the space between the two drawings is split half-way.
#pragma once

#include <vector>

#include "runtime/scene/geometry.h"
#include "runtime/scene/object.h"

namespace rt {

// 44 CSS pixels on a 390-pixel-wide phone, in design pixels (540 across): the least a fingertip
// is sure to hit.
inline constexpr float kMinTouchSize = 61.0f;

// What a finger presses: buttons, text fields and sliders.
bool is_control(const Object& o);

// The box that answers a touch on a control drawn at `drawn`: at least kMinTouchSize each way
// about its centre, moved inside the design frame, then cut half-way to every neighbour's
// drawing it would reach. A neighbour whose drawing overlaps `drawn` cuts nothing.
PixelRect touch_box(PixelRect drawn, const std::vector<PixelRect>& neighbours);

}  // namespace rt
