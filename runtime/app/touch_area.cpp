#include "runtime/app/touch_area.h"

#include <algorithm>

namespace rt {

bool is_control(const Object& o) { return o.button || o.input || o.slider; }

namespace {
// Grows [start, start + size) to at least kMinTouchSize about its centre; one drawn inside
// [0, limit) stays inside it (a list's rows further down scroll, and are left as they are).
void grow(float& start, float& size, float limit) {
  if (size >= kMinTouchSize) return;
  const bool inside = start >= 0 && start + size <= limit;
  start -= (kMinTouchSize - size) * 0.5f;
  size = kMinTouchSize;
  if (inside) start = std::clamp(start, 0.0f, std::max(0.0f, limit - size));
}
}  // namespace

PixelRect touch_box(PixelRect drawn, const std::vector<PixelRect>& neighbours) {
  PixelRect box = drawn;
  grow(box.x, box.w, kDesignWidth);
  grow(box.y, box.h, kDesignHeight);
  float left = box.x, top = box.y, right = box.x + box.w, bottom = box.y + box.h;
  const float dl = drawn.x, dt = drawn.y, dr = drawn.x + drawn.w, db = drawn.y + drawn.h;
  for (const PixelRect& n : neighbours) {
    if (n.empty()) continue;
    const float nl = n.x, nt = n.y, nr = n.x + n.w, nb = n.y + n.h;
    // Only a neighbour the grown box reaches, and that lies wholly to one side of the drawing.
    if (nl >= right || nr <= left || nt >= bottom || nb <= top) continue;
    if (nl >= dr)
      right = std::min(right, std::max(dr, (dr + nl) * 0.5f));
    else if (nr <= dl)
      left = std::max(left, std::min(dl, (dl + nr) * 0.5f));
    else if (nt >= db)
      bottom = std::min(bottom, std::max(db, (db + nt) * 0.5f));
    else if (nb <= dt)
      top = std::max(top, std::min(dt, (dt + nb) * 0.5f));
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace rt
