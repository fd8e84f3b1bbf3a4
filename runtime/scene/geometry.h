// World units and design pixels. Positions that the rules read and set are world units: origin
// at the centre of the screen, y up, 96 pixels a unit at the 540 x 960 design size. Widget boxes
// are sized in design pixels. This is the one place that converts between the two.
#pragma once

#include "runtime/render/framebuffer.h"

namespace rt {

inline constexpr float kPixelsPerUnit = 96.0f;

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// A rectangle in design pixels, top-left origin, y down.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  PixelRect intersect(const PixelRect& o) const;
  bool empty() const { return w <= 0 || h <= 0; }
};

inline Vec2 world_to_pixels(Vec2 world) {
  return {kDesignWidth * 0.5f + world.x * kPixelsPerUnit, kDesignHeight * 0.5f - world.y * kPixelsPerUnit};
}

inline Vec2 pixels_to_world(Vec2 px) {
  return {(px.x - kDesignWidth * 0.5f) / kPixelsPerUnit, (kDesignHeight * 0.5f - px.y) / kPixelsPerUnit};
}

// The centre, in world units, of a box given by its top-left corner and size in design pixels.
inline Vec3 world_centre_of(PixelRect r) {
  Vec2 c = pixels_to_world({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
  return {c.x, c.y, 0};
}

inline PixelRect PixelRect::intersect(const PixelRect& o) const {
  float x0 = x > o.x ? x : o.x;
  float y0 = y > o.y ? y : o.y;
  float x1 = (x + w) < (o.x + o.w) ? (x + w) : (o.x + o.w);
  float y1 = (y + h) < (o.y + o.h) ? (y + h) : (o.y + o.h);
  return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

}  // namespace rt
