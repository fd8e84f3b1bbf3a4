// The drawing vocabulary every sprite of the game is made of: a pen working in a 100-unit design
// space fitted into the sprite's box, curved paths, and the parts of a bust portrait (heads, hair,
// faces, beards, clothes, accessories) plus the skin tones and colours they come in.
//
// Everything is plain code with fixed curve subdivision and the canvas's own sine, so a sprite
// paints the same pixels on every machine.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "runtime/render/canvas.h"

namespace ritmora::art {

using rt::Color;
using rt::Vec2;

// ---------------------------------------------------------------------------------------------
// Pen and paths

// Maps design units to pixels: pixel = origin + unit * scale.
struct Pen {
  rt::Canvas* canvas = nullptr;
  float ox = 0, oy = 0, k = 1;

  Vec2 at(float x, float y) const { return {ox + x * k, oy + y * k}; }
  Vec2 at(Vec2 p) const { return at(p.x, p.y); }
  float px(float units) const { return units * k; }
  rt::Canvas& c() const { return *canvas; }
};

// The largest design area of `design_w` x `design_h` units that fits `box`, centred (the sprite
// keeps its aspect whatever the widget's box).
Pen fit(rt::Canvas& c, rt::PixelRect box, float design_w = 100, float design_h = 100);

// The whole pixels inside a box: sprites paint only there, so nothing leaks past a fractional edge.
rt::PixelRect inner_pixels(rt::PixelRect box);

// Runs `draw(pen)` with a pen fitted to `box` and the canvas clipped to the box's whole pixels,
// so a painter never marks anything outside its box.
template <class F>
void with_pen(rt::Canvas& c, rt::PixelRect box, float design_w, float design_h, F&& draw) {
  const rt::PixelRect inner = inner_pixels(box);
  if (inner.empty()) return;
  c.push_clip(inner);
  draw(fit(c, inner, design_w, design_h));
  c.pop_clip();
}

// Contours in design units built from lines, curves and arcs. Arcs take degrees with 0 pointing
// right and 90 pointing down (screen y).
class Path {
 public:
  Path& move(float x, float y);
  Path& line(float x, float y);
  Path& quad(float cx, float cy, float x, float y);
  Path& cubic(float ax, float ay, float bx, float by, float x, float y);
  Path& arc(float cx, float cy, float rx, float ry, float deg0, float deg1);
  // Appends the open contour reflected about x = axis, in reverse, which closes a left-right
  // symmetric shape drawn as its right (or left) half from the axis down to the axis.
  Path& mirror_close(float axis = 50);
  // Adds another path's contours.
  Path& add(const Path& other);

  Path mirrored(float axis = 50) const;
  Path translated(float dx, float dy) const;
  // Scaled about (cx, cy).
  Path scaled(float sx, float sy, float cx, float cy) const;
  // Turned `degrees` clockwise on screen about (cx, cy).
  Path rotated(float degrees, float cx, float cy) const;

  const std::vector<std::vector<Vec2>>& contours() const { return contours_; }
  bool empty() const { return contours_.empty(); }
  Vec2 last() const;

 private:
  std::vector<std::vector<Vec2>> contours_;
};

// Ready-made outlines.
Path ellipse_path(float cx, float cy, float rx, float ry);
Path rounded_rect_path(float x, float y, float w, float h, float r);
Path polygon_path(std::initializer_list<Vec2> pts);
// A closed outline whose radius swings `bump` units `bumps` times around (afros, curls, clouds).
Path bumpy_ellipse(float cx, float cy, float rx, float ry, int bumps, float bump, float phase_deg = 0);
// A star with `points` tips, the first pointing up.
Path star_path(float cx, float cy, float r_out, float r_in, int points);

void fill(const Pen& pen, const Path& path, const rt::Paint& paint, rt::FillRule rule = rt::FillRule::non_zero);
// Each contour stroked as an open line (closed when `closed`), round ends and joins.
void stroke(const Pen& pen, const Path& path, float width, const rt::Paint& paint, bool closed = false);
void fill_ellipse(const Pen& pen, float cx, float cy, float rx, float ry, const rt::Paint& paint);
void fill_rrect(const Pen& pen, float x, float y, float w, float h, float r, const rt::Paint& paint);
void line(const Pen& pen, float x0, float y0, float x1, float y1, float width, const rt::Paint& paint);
void ring(const Pen& pen, float cx, float cy, float r, float width, const rt::Paint& paint);

// Gradients given in design units.
rt::Paint vgrad(const Pen& pen, Color top, Color bottom, float y0, float y1);
rt::Paint hgrad(const Pen& pen, Color left, Color right, float x0, float x1);

// ---------------------------------------------------------------------------------------------
// Colours

Color rgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
Color darker(Color c, int t255);   // towards black
Color lighter(Color c, int t255);  // towards white
Color alpha(Color c, uint8_t a);

// Skin from light (0) to deep (kSkinTones - 1).
inline constexpr int kSkinTones = 10;
struct SkinTone {
  Color base, shade, light, lip, blush;
};
SkinTone skin_tone(int index);

// A few neon pairs for backgrounds and accents.
namespace neon {
inline constexpr Color magenta{255, 46, 170, 255};
inline constexpr Color pink{255, 105, 180, 255};
inline constexpr Color violet{150, 70, 255, 255};
inline constexpr Color indigo{70, 50, 200, 255};
inline constexpr Color blue{40, 110, 255, 255};
inline constexpr Color cyan{0, 220, 255, 255};
inline constexpr Color teal{0, 200, 170, 255};
inline constexpr Color lime{150, 255, 60, 255};
inline constexpr Color yellow{255, 225, 40, 255};
inline constexpr Color orange{255, 130, 30, 255};
inline constexpr Color red{255, 50, 80, 255};
inline constexpr Color gold{255, 196, 40, 255};
inline constexpr Color night{18, 12, 38, 255};
inline constexpr Color ink{22, 18, 30, 255};
inline constexpr Color white{255, 255, 255, 255};
}  // namespace neon

// ---------------------------------------------------------------------------------------------
// Bust parts. The head sits in a 100 x 100 portrait: crown near y 21, eyes on y 46, chin near
// y 68, shoulders from y 75 down past the bottom edge.

enum class FaceShape : uint8_t { oval, round, square, heart, long_face };
enum class EyeStyle : uint8_t { round, almond, sleepy, wide, narrow };
enum class BrowStyle : uint8_t { straight, arched, angry, thin, raised };
enum class NoseStyle : uint8_t { button, straight, wide, pointed };
enum class MouthStyle : uint8_t { smile, grin, smirk, neutral, lips, lips_smile, open_smile };
enum class Beard : uint8_t { none, stubble, full, goatee, moustache, chinstrap, moustache_goatee };
enum class Hair : uint8_t {
  fade,        // short on top, faded sides, sharp line-up
  afro,        // round volume
  afro_puffs,  // two puffs on top
  cornrows,    // braided close to the head, braids hanging behind
  box_braids,  // long braids falling in front of the shoulders
  long_straight,
  long_wavy,
  bun,  // hair pulled up into a knot
  man_bun,
  buzz,
  curly,  // short curls
  curly_long,
  ponytail,
  bob,
  twists,  // short twists standing up
  swept,   // longer top swept to one side
  bald,
};
enum class Headwear : uint8_t { none, cap, beanie, bandana, hood };
enum class Outfit : uint8_t { tee, vneck, hoodie, jacket, bomber, leather, tank, turtleneck, shirt, camisole };

// How the head is built, for the parts that follow its outline.
struct FaceGeom {
  float top = 21, brow_w = 17, cheek_w = 16.5f, jaw_w = 13, jaw_y = 60, chin_w = 5, chin_y = 68;
};
FaceGeom face_geom(FaceShape shape);
Path face_outline(const FaceGeom& g);

void draw_neck(const Pen& pen, const SkinTone& skin, bool slim);
void draw_ears(const Pen& pen, const FaceGeom& g, const SkinTone& skin);
void draw_face(const Pen& pen, const FaceGeom& g, const SkinTone& skin, bool blush);
// `skin` is the face's plain colour, painted around the eye to trim the iris to the lids.
void draw_eyes(const Pen& pen, EyeStyle style, Color iris, bool lashes, Color skin);
void draw_brows(const Pen& pen, BrowStyle style, Color colour);
void draw_nose(const Pen& pen, NoseStyle style, const SkinTone& skin);
void draw_mouth(const Pen& pen, MouthStyle style, const SkinTone& skin, Color lipstick);
void draw_beard(const Pen& pen, const FaceGeom& g, Beard style, Color hair);

// Hair behind the head (volume, long lengths, tails) and in front of it (top, fringe). `tie`
// colours hair ties and beads.
void draw_hair_back(const Pen& pen, const FaceGeom& g, Hair style, Color hair, Color tie);
void draw_hair_front(const Pen& pen, const FaceGeom& g, Hair style, Color hair, Color tie);
// Whether a style leaves the ears in sight (earrings go on them).
bool ears_visible(Hair style);

// Headwear over the hair: the part behind the head (a hood's back) and the part in front.
void draw_headwear_back(const Pen& pen, const FaceGeom& g, Headwear hw, Color main, Color second);
void draw_headwear_front(const Pen& pen, const FaceGeom& g, Headwear hw, Color main, Color second, Color hair);

// Clothes from the shoulders down: `main` is the garment, `second` the trim or the shirt under it.
void draw_outfit(const Pen& pen, Outfit outfit, Color main, Color second, bool slim, const SkinTone& skin);
// The parts of a garment that sit behind the neck (a hood lying down); drawn before the neck.
void draw_outfit_back(const Pen& pen, Outfit outfit, Color main, bool slim);

void draw_sunglasses(const Pen& pen, Color frame, Color lens, bool aviator);
void draw_glasses(const Pen& pen, Color frame);
void draw_chain(const Pen& pen, Color metal, bool pendant, bool slim);
void draw_choker(const Pen& pen, Color colour);
void draw_earrings(const Pen& pen, const FaceGeom& g, Color metal, bool hoops);
void draw_headphones(const Pen& pen, const FaceGeom& g, Color band, Color cups, bool on_neck);
enum class Piercing : uint8_t { nose_ring, brow_bar, lip_ring, septum };
void draw_piercing(const Pen& pen, Piercing where, Color metal);

// A soft glint: a translucent white ellipse (gloss on round things, the forehead's light).
void highlight(const Pen& pen, float cx, float cy, float rx, float ry, uint8_t strength);
// A four-pointed sparkle.
void sparkle(const Pen& pen, float cx, float cy, float r, Color c);

// A deterministic value in [0, 1) from an integer: texture without a random source.
float hash01(uint32_t n);

}  // namespace ritmora::art
