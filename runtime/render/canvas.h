// Software drawing into a Framebuffer. Everything a screen shows goes through here.
//
// Pixels must come out identical on every machine (golden images, the share picture), so the
// rasteriser works in integers: coordinates are turned into 24.8 fixed point on entry, coverage
// is counted over 16 sub-rows with exact horizontal area at span ends, blending is 8-bit integer
// "over" on straight alpha, and rotation uses our own sine rather than the C library's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/render/framebuffer.h"
#include "runtime/scene/geometry.h"
#include "runtime/ui/style.h"

namespace rt {

// An RGBA picture, 8 bits a channel, straight (not premultiplied) alpha, rows from the top.
// (Named Bitmap because rt::Image is the scene component that names a sprite.)
struct Bitmap {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int width, int height) : w(width), h(height), rgba(static_cast<std::size_t>(width) * height * 4, 0) {}
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
  bool empty() const { return w <= 0 || h <= 0; }
  static Bitmap from(const Framebuffer& fb) {
    Bitmap b;
    b.w = fb.width;
    b.h = fb.height;
    b.rgba = fb.rgba;
    return b;
  }
};

// What fills a shape: one colour, or a two-colour gradient across [start, end] along one axis
// (y for vertical, x for horizontal, in design pixels). Gradients are dithered with a fixed 4x4
// pattern so dark backgrounds do not band.
struct Paint {
  enum class Kind : uint8_t { solid, vertical, horizontal };
  Kind kind = Kind::solid;
  Color from{}, to{};
  float start = 0, end = 0;

  Paint() = default;
  Paint(Color c) : from(c), to(c) {}  // NOLINT: a colour is a paint
  static Paint vertical(Color top, Color bottom, float y0, float y1) { return {Kind::vertical, top, bottom, y0, y1}; }
  static Paint horizontal(Color left, Color right, float x0, float x1) {
    return {Kind::horizontal, left, right, x0, x1};
  }

 private:
  Paint(Kind k, Color a, Color b, float s, float e) : kind(k), from(a), to(b), start(s), end(e) {}
};

enum class FillRule : uint8_t { non_zero, even_odd };

// A clip box in whole pixels, [x0, x1) x [y0, y1).
struct ClipRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  friend bool operator==(ClipRect, ClipRect) = default;
};

class Canvas {
 public:
  explicit Canvas(Framebuffer& target);

  Framebuffer& target() { return *fb_; }
  int width() const { return fb_->width; }
  int height() const { return fb_->height; }

  // Clip stack. Each push intersects with the clip in force (edges rounded to whole pixels).
  void push_clip(PixelRect r);
  void push_clip_pixels(ClipRect r);  // exact whole pixels
  void pop_clip();
  ClipRect clip() const { return clip_; }
  std::size_t clip_depth() const { return clips_.size(); }

  // Sets every pixel inside the clip to `c`, alpha included (no blending).
  void clear(Color c);

  void fill_rect(PixelRect r, const Paint& p);
  // Outline drawn inside the rectangle.
  void stroke_rect(PixelRect r, float thickness, const Paint& p);
  void fill_rounded_rect(PixelRect r, float radius, const Paint& p);
  // Outline of a rounded rectangle, drawn inside its edge.
  void stroke_rounded_rect(PixelRect r, float radius, float thickness, const Paint& p);
  void fill_ellipse(Vec2 centre, float rx, float ry, const Paint& p);
  void fill_circle(Vec2 centre, float r, const Paint& p) { fill_ellipse(centre, r, r, p); }
  // A ring of the given thickness inside the ellipse's edge.
  void stroke_ellipse(Vec2 centre, float rx, float ry, float thickness, const Paint& p);
  void ring(Vec2 centre, float r, float thickness, const Paint& p) { stroke_ellipse(centre, r, r, thickness, p); }
  // Any polygon, convex or not, self-crossing allowed; the rule decides what is inside.
  void fill_polygon(std::span<const Vec2> points, const Paint& p, FillRule rule = FillRule::non_zero);
  // Several contours filled together (holes, or shapes that overlap without double blending).
  void fill_path(std::span<const std::vector<Vec2>> contours, const Paint& p, FillRule rule = FillRule::non_zero);
  void line(Vec2 a, Vec2 b, float thickness, const Paint& p, bool round_caps = false);
  // Connected segments with round joins, blended once as one shape.
  void polyline(std::span<const Vec2> points, float thickness, const Paint& p, bool closed = false);

  // A picture stretched over `dst`, turned `degrees` counter-clockwise on screen about the centre
  // of `dst`, sampled bilinearly, its alpha times `opacity`.
  void draw_bitmap(const Bitmap& img, PixelRect dst, float degrees = 0, uint8_t opacity = 255);
  // A picture blended as it is, pixel for pixel, its top-left at (x, y).
  void blit(const Bitmap& img, int x, int y);
  // An 8-bit coverage mask (glyphs) blended in one colour with its top-left at (x, y).
  void draw_mask(const uint8_t* mask, int w, int h, int stride, int x, int y, Color c);

  // Blends one colour into a pixel with 0..255 coverage; exposed for painters that go pixel by pixel.
  void blend_pixel(int x, int y, Color c, int coverage = 255);

 private:
  // `mid0`, `mid1`: pixel columns that the shape's spans mostly cover whole (between corners).
  template <class Spans>
  void raster(float top, float bottom, const Paint& p, Spans&& spans, int mid0 = 0, int mid1 = 0);
  void fill_rect_fx(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Paint& p);
  void fill_contours(std::span<const std::vector<Vec2>> contours, const Paint& p, FillRule rule);
  void blend_row(int y, int x0, int x1, const int* cov, const Paint& p);

  // Corner insets of rounded rectangles for one radius (24.8), by depth into the corner; -1
  // where not yet worked out. A screen uses a handful of radii over and over.
  struct CornerTable {
    int64_t rad = -1;
    uint64_t used = 0;
    std::vector<int32_t> inset;
  };
  int32_t* corner_table(int64_t rad);

  // The rows of a rounded shape's top or bottom corners: its pixel rows [y0, y1), the left corner
  // in columns [x0, mid0), whole sub-rows between, the right corner in [mid1, x1). Each corner's
  // coverage is kept as a mask, named by everything it depends on: the radii and where the edges
  // fall within their pixels, not where the shape stands nor how wide it is.
  struct Band {
    int y0, y1, x0, mid0, mid1, x1;
    std::array<int64_t, 7> left, right;
  };
  struct CornerMask {
    std::array<int64_t, 7> key{};
    int w = 0, h = 0;
    bool ok = false;            // false: the shape's middle is not whole there; drawn as usual
    std::vector<uint16_t> cov;  // w x h, out of kFull
    std::vector<uint16_t> mid;  // per row, the coverage of every column between the corners
  };
  template <class Spans>
  bool corner_band(const Band& b, const Paint& p, Spans&& spans);
  template <class Spans>
  const CornerMask& corner_mask(const std::array<int64_t, 7>& key, const Band& b, bool left, Spans& spans);
  // A small ellipse or ring drawn whole from its kept mask; false where it does not fit one.
  template <class Spans>
  bool masked(const std::array<int64_t, 7>& key, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Paint& p,
              Spans& spans);
  std::unordered_map<uint64_t, CornerMask> masks_;

  Framebuffer* fb_;
  ClipRect clip_;
  CornerTable corners_[8];
  uint64_t corner_uses_ = 0;
  std::vector<ClipRect> clips_;
  std::vector<int> cover_;  // per-pixel coverage of the row being filled
  std::vector<int> delta_;  // run starts and ends, summed across the row
  std::vector<int> row_;    // scratch for rectangles
  // A polygon edge that the sub-row being filled crosses, and where.
  struct ActiveEdge {
    int64_t x;
    int64_t q, rem;  // the edge's offset from its top x so far, and what the division left over
    int64_t y;       // the sub-row x was worked out for
    int dir;
    uint32_t edge;
  };
  std::vector<ActiveEdge> active_;
};

// A picture turned as Canvas::draw_bitmap turns it, kept to be drawn again: blitting `image` at
// (left, top) blends the very pixels draw_bitmap would. Only what shows is kept.
struct TurnedBitmap {
  int left = 0, top = 0;
  Bitmap image;
};
// False (and `out` empty) when the turned picture would span more than this many pixels.
constexpr int64_t kTurnedMaxPixels = int64_t{4096} * 4096;
bool turn_bitmap(const Bitmap& img, PixelRect dst, float degrees, uint8_t opacity, TurnedBitmap& out);

// Sine and cosine of an angle in degrees, as 16.16 fixed point, the same on every machine.
void fixed_sin_cos(float degrees, int32_t* sin16, int32_t* cos16);

// Colour helpers for themes and painters.
inline Color with_alpha(Color c, uint8_t a) { return {c.r, c.g, c.b, a}; }
Color mix(Color a, Color b, int t255);  // a at 0, b at 255

}  // namespace rt
