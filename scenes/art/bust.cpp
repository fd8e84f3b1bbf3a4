// Faces, clothes and accessories of the bust portraits.
#include <algorithm>

#include "scenes/art/shapes.h"

namespace ritmora::art {

namespace {

// Eyes sit at 50 - 7.7 and 50 + 7.7, the face's middle being x = 50. The glasses repeat these
// places as plain numbers and the beard and lip ring build on kMouthY, so moving a feature means
// checking them too.
constexpr float kEyeY = 46.5f;
constexpr float kEyeDx = 7.7f;
constexpr float kMouthY = 60.0f;

// The neck's half width, and where the collar of a garment opens.
float neck_half(bool slim) { return slim ? 6.6f : 8.0f; }
// This is the right collar point; the left one is 100 minus it, 41.4 for the slim 58.6. It lies a
// little outside the neck's edge, at 50 + 6.6 = 56.6 for the same build.
float collar_x(bool slim) { return slim ? 58.6f : 60.4f; }

// The body from the shoulders down, right half mirrored; its top edge dips at the neck by `notch`
// (0 for a high collar), as a U (crew), a V, or a wide scoop.
enum class Neckline : uint8_t { crew, vee, scoop, high };

Path torso(bool slim, Neckline neck, float depth) {
  const float nx = collar_x(slim);
  Path p;
  const float top = 75.6f;
  switch (neck) {
    case Neckline::crew: p.move(50, top + depth).quad(nx - 3.5f, top + depth, nx, top); break;
    case Neckline::vee: p.move(50, top + depth).line(nx, top); break;
    case Neckline::scoop:
      p.move(50, top + depth).cubic(55, top + depth, nx + 3, top + depth * 0.6f, nx + 2, top);
      break;
    case Neckline::high: p.move(50, top).line(nx, top); break;
  }
  if (slim) {
    p.cubic(67, 76.2f, 78, 78.8f, 86, 86.5f).cubic(89.5f, 90, 91.5f, 96, 92.5f, 104);
  } else {
    p.cubic(70, 75.8f, 83, 77.4f, 91, 84).cubic(96, 88.5f, 99, 95, 100.5f, 104);
  }
  p.line(50, 104);
  p.mirror_close();
  return p;
}

// The neckline's own curve (for collar trims), from the left collar point to the right one.
Path neckline_curve(bool slim, Neckline neck, float depth) {
  const float nx = collar_x(slim), top = 75.6f;
  Path p;
  p.move(100 - nx, top);
  switch (neck) {
    case Neckline::crew:
      p.quad(100 - nx + 3.5f, top + depth, 50, top + depth).quad(nx - 3.5f, top + depth, nx, top);
      break;
    case Neckline::vee: p.line(50, top + depth).line(nx, top); break;
    case Neckline::scoop:
      p.cubic(100 - nx - 3, top + depth * 0.6f, 45, top + depth, 50, top + depth)
          .cubic(55, top + depth, nx + 3, top + depth * 0.6f, nx, top);
      break;
    case Neckline::high: p.line(nx, top); break;
  }
  return p;
}

// Lays two translucent washes over a shape that already has its colour. Both reuse the garment's
// own path, so the shading stops at its edge. Call it after the base fill and before trims and
// prints, which would otherwise be tinted too.
void shade_body(const Pen& pen, const Path& body, Color main) {
  // Light from the upper left: the far shoulder and the bottom fall into shadow.
  fill(pen, body, hgrad(pen, alpha(neon::white, 0), alpha(darker(main, 200), 70), 55, 98));
  fill(pen, body, vgrad(pen, alpha(neon::white, 36), alpha(neon::white, 0), 75, 90));
}

// Soft creases on the sleeves, where arm meets body.
void sleeve_folds(const Pen& pen, Color main, bool slim) {
  const Color fold = alpha(darker(main, 110), 120);
  const float x = slim ? 80 : 84;
  Path r;
  r.move(x, 84).quad(x + 1.5f, 93, x - 0.5f, 104);
  stroke(pen, r, 0.9f, fold);
  stroke(pen, r.mirrored(), 0.9f, fold);
}

Path lens_shape(float cx, float cy, float hw, float up, float down, float tilt) {
  // Inner corner on the nose side (smaller x on the right eye), outer corner a touch higher.
  Path p;
  // The curve goes from the inner corner over the upper lid to the outer corner, then back along
  // the lower lid. draw_eyes() repeats these control points for the skin patches and the lid line,
  // so a change here has to be made there as well, or the lids won't follow the white.
  p.move(cx - hw, cy + 0.2f)
      .cubic(cx - hw * 0.55f, cy - up, cx + hw * 0.45f, cy - up - tilt * 0.3f, cx + hw, cy - tilt)
      .cubic(cx + hw * 0.5f, cy + down, cx - hw * 0.5f, cy + down, cx - hw, cy + 0.2f);
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Head

FaceGeom face_geom(FaceShape shape) {
  // Oval is whatever FaceGeom starts with; the other shapes replace widths, jaw and chin. None
  // touches top, so the head's upper end is the same for them all.
  FaceGeom g;
  switch (shape) {
    case FaceShape::oval: break;
    case FaceShape::round:
      g.brow_w = 17.6f, g.cheek_w = 17.6f, g.jaw_w = 15.2f, g.jaw_y = 61, g.chin_w = 7.5f, g.chin_y = 67;
      break;
    case FaceShape::square:
      g.brow_w = 17.6f, g.cheek_w = 17.3f, g.jaw_w = 16.2f, g.jaw_y = 61.5f, g.chin_w = 8.8f, g.chin_y = 68;
      break;
    case FaceShape::heart:
      g.brow_w = 17.6f, g.cheek_w = 16.3f, g.jaw_w = 11.8f, g.jaw_y = 61, g.chin_w = 3.6f, g.chin_y = 67.6f;
      break;
    case FaceShape::long_face:
      g.brow_w = 16.4f, g.cheek_w = 16.0f, g.jaw_w = 13.2f, g.jaw_y = 63, g.chin_w = 5.8f, g.chin_y = 70;
      break;
  }
  return g;
}

// Traces the right profile from the top of the head through brow, cheek, jaw and chin, then
// mirrors it. The control points on both sides of the brow and cheek points share their x, and
// those round the jaw point lie on one line through it, so the outline has no corners there. Brow
// and cheek heights are fixed at 40 and 50; only jaw and chin move.
Path face_outline(const FaceGeom& g) {
  Path p;
  p.move(50, g.top)
      .cubic(50 + g.brow_w * 0.56f, g.top, 50 + g.brow_w, g.top + 8, 50 + g.brow_w, 40)
      .cubic(50 + g.brow_w, 44, 50 + g.cheek_w, 46, 50 + g.cheek_w, 50)
      .cubic(50 + g.cheek_w, 54.5f, 50 + g.jaw_w + 1.5f, g.jaw_y - 3, 50 + g.jaw_w, g.jaw_y)
      .cubic(50 + g.jaw_w - 1.5f, g.jaw_y + 3, 50 + g.chin_w + 2.5f, g.chin_y - 0.3f, 50 + g.chin_w, g.chin_y)
      .quad(50 + g.chin_w * 0.4f, g.chin_y + 0.5f, 50, g.chin_y + 0.5f);
  p.mirror_close();
  return p;
}

// The neck runs from 56, above the chins set in face_geom() at 67 to 70, down to 96, below the
// collar. Both ends are meant to be covered, so paint it before the face and the clothes.
void draw_neck(const Pen& pen, const SkinTone& skin, bool slim) {
  const float h = neck_half(slim);
  Path p;
  p.move(50, 56).line(50 + h, 56).line(50 + h, 71).quad(50 + h + 0.4f, 76.5f, 50 + h + 5, 79).line(50 + h + 5, 96).line(50, 96);
  p.mirror_close();
  fill(pen, p, vgrad(pen, darker(skin.shade, 40), skin.shade, 62, 80));
  // The jaw's shadow on the neck.
  fill_ellipse(pen, 50, 66, h + 1, 5.5f, alpha(darker(skin.shade, 90), 110));
}

void draw_ears(const Pen& pen, const FaceGeom& g, const SkinTone& skin) {
  for (int side : {-1, 1}) {
    // Measured from the cheek's width, so the ears follow the face shape. Centred 0.3 outside the
    // cheek with a half width of 3.4, they reach about 3.1 into the face; painted before
    // draw_face(), that inner part is hidden.
    const float x = 50 + static_cast<float>(side) * (g.cheek_w + 0.3f);
    fill_ellipse(pen, x, 50, 3.4f, 5.8f, skin.base);
    fill_ellipse(pen, x + static_cast<float>(side) * 0.7f, 50.2f, 1.7f, 3.6f, skin.shade);
    fill_ellipse(pen, x + static_cast<float>(side) * 0.4f, 49.2f, 1.0f, 2.2f, alpha(skin.base, 170));
  }
}

void draw_face(const Pen& pen, const FaceGeom& g, const SkinTone& skin, bool blush) {
  const Path face = face_outline(g);
  fill(pen, face, skin.base);
  // Shading kept off the eyes so the lids can be painted in the plain base colour.
  fill(pen, face, hgrad(pen, alpha(skin.shade, 0), alpha(skin.shade, 150), 62.2f, 50 + g.cheek_w + 1));
  fill(pen, face, vgrad(pen, alpha(skin.shade, 0), alpha(skin.shade, 120), g.jaw_y - 4, g.chin_y + 1));
  highlight(pen, 45, 31.5f, 8, 4.5f, 40);
  fill_ellipse(pen, 40.5f, 53, 3.2f, 2.0f, alpha(skin.light, 70));
  if (blush) {
    fill_ellipse(pen, 41, 54, 3.8f, 2.2f, skin.blush);
    fill_ellipse(pen, 59, 54, 3.8f, 2.2f, skin.blush);
  }
}

// The skin argument must be the face's plain base colour, as patches of it are painted over the
// face to shape the lids. Call this after draw_face() and before draw_brows(): for wide eyes the
// upper patch reaches 46.5 - 3.9 - 2.6 = 40, high enough to cover part of a brow.
void draw_eyes(const Pen& pen, EyeStyle style, Color iris, bool lashes, Color skin) {
  // Style: half width, how far the upper lid rises, how far the lower one drops, outer corner lift.
  float hw = 3.6f, up = 3.3f, down = 2.6f, tilt = 0.4f, iris_r = 2.05f;
  switch (style) {
    case EyeStyle::round: break;
    case EyeStyle::almond: up = 3.0f, down = 2.0f, tilt = 1.0f; break;
    case EyeStyle::sleepy: up = 1.7f, down = 2.2f, tilt = 0.2f; break;
    case EyeStyle::wide: hw = 3.8f, up = 3.9f, down = 3.0f, iris_r = 2.2f; break;
    case EyeStyle::narrow: up = 2.1f, down = 1.5f, tilt = 0.7f, iris_r = 1.9f; break;
  }
  const Color lid = rgb(34, 22, 26);
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    const float cx = 50 + s * kEyeDx;
    // Built as the right eye, mirrored about its own centre for the left one.
    Path white = lens_shape(cx, kEyeY, hw, up, down, tilt);
    // Flipping about the eye's own centre keeps it in place and turns the lifted corner outward on
    // both sides. The other eye paths below get the same treatment.
    if (side < 0) white = white.mirrored(cx);
    fill(pen, white, rgb(250, 248, 245));
    // The iris sits under the upper lid; its overflow is painted over by the lid below.
    const float iy = kEyeY + 0.1f;
    // Shifted 0.3 towards the nose on both sides. The lid curve rises about three quarters of
    // `up`, so a sleepy eye opens only some 1.3 above the middle against an iris radius of 2.05;
    // the rest is what the upper patch must hide.
    fill_ellipse(pen, cx - s * 0.3f, iy, iris_r, iris_r, iris);
    fill_ellipse(pen, cx - s * 0.3f, iy, iris_r * 0.62f, iris_r * 0.62f, darker(iris, 120));
    fill_ellipse(pen, cx - s * 0.3f, iy, iris_r * 0.42f, iris_r * 0.42f, rgb(14, 10, 12));
    // The offset of 0.75 isn't multiplied by s, so the glint sits on the same side in both eyes,
    // as from one light.
    fill_ellipse(pen, cx - s * 0.3f + 0.75f, iy - 0.8f, 0.62f, 0.62f, alpha(neon::white, 235));
    // Skin above the upper lid and below the lower one hides the round iris outside the lens.
    Path above;
    // The lower edge follows the lid curve but runs 0.6 past each corner, and the upper edge lies
    // 2.6 above it, enough to cover the iris sticking out. It stays filled with skin up to there,
    // so a larger iris may need a taller patch.
    above.move(cx - hw - 0.6f, kEyeY + 0.2f)
        .cubic(cx - hw * 0.55f, kEyeY - up, cx + hw * 0.45f, kEyeY - up - tilt * 0.3f, cx + hw + 0.6f, kEyeY - tilt)
        .line(cx + hw + 0.6f, kEyeY - up - 2.6f)
        .line(cx - hw - 0.6f, kEyeY - up - 2.6f);
    Path below;
    below.move(cx - hw - 0.6f, kEyeY + 0.2f)
        .cubic(cx - hw * 0.5f, kEyeY + down, cx + hw * 0.5f, kEyeY + down, cx + hw + 0.6f, kEyeY - tilt)
        .line(cx + hw + 0.6f, kEyeY + down + 1.6f)
        .line(cx - hw - 0.6f, kEyeY + down + 1.6f);
    if (side < 0) {
      above = above.mirrored(cx);
      below = below.mirrored(cx);
    }
    // The patches go over the iris and under the lid lines and the crease, which lie on or inside
    // the painted area and would otherwise be partly wiped out.
    fill(pen, above, skin);
    fill(pen, below, skin);
    // Upper lid line, lower lid hint.
    Path lidline;
    lidline.move(cx - hw, kEyeY + 0.2f)
        .cubic(cx - hw * 0.55f, kEyeY - up, cx + hw * 0.45f, kEyeY - up - tilt * 0.3f, cx + hw, kEyeY - tilt);
    // The flick is added before mirroring, so it points away from the nose on both eyes.
    if (lashes) lidline.line(cx + hw + 1.5f, kEyeY - tilt - 1.3f);
    Path lower;
    lower.move(cx - hw * 0.6f, kEyeY + down * 0.78f).quad(cx + hw * 0.2f, kEyeY + down + 0.1f, cx + hw * 0.9f, kEyeY + 0.2f);
    if (side < 0) {
      lidline = lidline.mirrored(cx);
      lower = lower.mirrored(cx);
    }
    stroke(pen, lidline, lashes ? 1.15f : 0.95f, lid);
    stroke(pen, lower, 0.45f, alpha(lid, 90));
    // The crease above the lid.
    Path crease;
    crease.move(cx - hw * 0.7f, kEyeY - up - 0.9f).quad(cx, kEyeY - up - 1.9f, cx + hw * 0.8f, kEyeY - up - 0.5f - tilt);
    if (side < 0) crease = crease.mirrored(cx);
    stroke(pen, crease, 0.45f, alpha(lid, 70));
  }
}

void draw_brows(const Pen& pen, BrowStyle style, Color colour) {
  struct B {
    Vec2 inner, mid, outer;
    float t_in, t_out;
  };
  // Gives points for a right brow, inner end first, whichever side is asked for; the loop mirrors
  // them for the left. The side matters only for raised, where the right brow's middle sits at
  // 37.6 and the left one's at 40.6.
  auto shape = [&](BrowStyle st, bool right) -> B {
    switch (st) {
      case BrowStyle::straight: return {{53.4f, 41.2f}, {57.8f, 40.2f}, {62.2f, 40.8f}, 2.0f, 1.0f};
      case BrowStyle::arched: return {{53.4f, 41.4f}, {57.6f, 38.6f}, {62.4f, 40.6f}, 1.8f, 0.8f};
      case BrowStyle::angry: return {{53.2f, 42.4f}, {57.6f, 40.6f}, {62.4f, 39.4f}, 2.1f, 1.0f};
      case BrowStyle::thin: return {{53.6f, 41.3f}, {57.8f, 38.9f}, {62.6f, 40.5f}, 1.2f, 0.55f};
      case BrowStyle::raised:
        return right ? B{{53.4f, 40.6f}, {57.6f, 37.6f}, {62.4f, 39.6f}, 1.9f, 0.9f}
                     : B{{53.4f, 41.4f}, {57.8f, 40.6f}, {62.2f, 41.0f}, 1.9f, 0.9f};
    }
    return {};
  };
  for (bool right : {false, true}) {
    const B b = shape(style, right);
    const float tm = (b.t_in + b.t_out) * 0.55f;
    Path p;
    // Outlines the brow along its top, round the outer tip and back underneath. A quadratic curve
    // moves only half as far as its control point, hence the wide offsets at the middle: for
    // straight, with ends 2.0 and 1.0 thick, the middle still comes out about 2.0, so the taper
    // falls on the outer half.
    p.move(b.inner.x, b.inner.y - b.t_in * 0.5f)
        .quad(b.mid.x, b.mid.y - tm * 0.9f, b.outer.x, b.outer.y - b.t_out * 0.5f)
        .quad(b.outer.x + 0.6f, b.outer.y, b.outer.x, b.outer.y + b.t_out * 0.5f)
        .quad(b.mid.x, b.mid.y + tm * 0.6f, b.inner.x, b.inner.y + b.t_in * 0.5f)
        .quad(b.inner.x - 0.5f, b.inner.y, b.inner.x, b.inner.y - b.t_in * 0.5f);
    fill(pen, right ? p : p.mirrored(), colour);
  }
}

void draw_nose(const Pen& pen, NoseStyle style, const SkinTone& skin) {
  const Color sh = alpha(darker(skin.shade, 40), 210);
  const Color soft = alpha(skin.shade, 150);
  // The bridge's light.
  fill_ellipse(pen, 49.3f, 50, 0.9f, 3.2f, alpha(skin.light, 80));
  switch (style) {
    case NoseStyle::button: {
      Path b;
      b.move(47.9f, 54.2f).quad(50, 55.9f, 52.1f, 54.2f);
      stroke(pen, b, 0.9f, sh);
      fill_ellipse(pen, 50, 52.9f, 1.2f, 0.9f, alpha(skin.light, 110));
      break;
    }
    case NoseStyle::straight: {
      Path side;
      // A line down one side of the bridge only, the right one, which draw_face() also shades.
      side.move(51.6f, 46.5f).quad(52.9f, 51, 52.5f, 53.6f);
      stroke(pen, side, 0.7f, soft);
      Path b;
      b.move(47.3f, 54.3f).quad(48.6f, 55.6f, 50, 55.5f).quad(51.4f, 55.6f, 52.7f, 54.3f);
      stroke(pen, b, 0.9f, sh);
      break;
    }
    case NoseStyle::wide: {
      Path b;
      b.move(47.6f, 55.0f).quad(50, 56.2f, 52.4f, 55.0f);
      stroke(pen, b, 0.9f, sh);
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        Path wing;
        wing.move(50 + s * 2.2f, 52.6f).quad(50 + s * 4.4f, 53.4f, 50 + s * 3.2f, 55.3f);
        stroke(pen, wing, 0.85f, sh);
      }
      fill_ellipse(pen, 50, 53.4f, 1.4f, 1.0f, alpha(skin.light, 100));
      break;
    }
    case NoseStyle::pointed: {
      Path shadow;
      // A closed sliver of shade that starts and ends at (51.2, 47), filled rather than stroked so
      // it can widen towards the tip.
      shadow.move(51.2f, 47).quad(53.2f, 52.5f, 52.4f, 54.6f).quad(50.5f, 55.8f, 48.4f, 55).quad(51, 55, 51.2f, 47);
      fill(pen, shadow, alpha(skin.shade, 120));
      Path b;
      b.move(48.2f, 54.9f).quad(50, 56.0f, 52.2f, 54.7f);
      stroke(pen, b, 0.8f, sh);
      break;
    }
  }
}

// Lipstick is used by open_smile, lips and lips_smile; the other styles draw with tones taken from
// the skin and ignore it.
void draw_mouth(const Pen& pen, MouthStyle style, const SkinTone& skin, Color lipstick) {
  const float y = kMouthY;
  const Color line_c = darker(skin.lip, 110);
  switch (style) {
    case MouthStyle::smile: {
      Path m;
      m.move(45.4f, y - 0.8f).quad(50, y + 2.4f, 54.6f, y - 0.8f);
      stroke(pen, m, 1.0f, line_c);
      Path lower;
      lower.move(47.6f, y + 2.6f).quad(50, y + 3.5f, 52.4f, y + 2.6f);
      stroke(pen, lower, 0.7f, alpha(skin.shade, 150));
      break;
    }
    case MouthStyle::grin:
    case MouthStyle::open_smile: {
      const bool lips = style == MouthStyle::open_smile;
      Path m;
      m.move(44.6f, y - 1.0f).quad(50, y + 0.6f, 55.4f, y - 1.0f).quad(50, y + 6.2f, 44.6f, y - 1.0f);
      if (lips) {
        // The mouth's own shape, enlarged about its middle and filled first, so the dark opening
        // painted next leaves a rim of lip: the corner at 44.6 moves out to 50 - 5.4 * 1.12 =
        // 43.95. A grin has no rim and gets a thin outline at the end instead.
        Path rim = m.scaled(1.12f, 1.18f, 50, y + 1.2f);
        fill(pen, rim, lipstick);
      }
      fill(pen, m, rgb(92, 22, 34));
      fill_ellipse(pen, 50, y + 3.5f, 2.8f, 1.2f, rgb(214, 92, 104));
      Path teeth;
      teeth.move(45.3f, y - 0.6f).quad(50, y + 0.9f, 54.7f, y - 0.6f).quad(50, y + 2.7f, 45.3f, y - 0.6f);
      fill(pen, teeth, rgb(252, 250, 246));
      if (!lips) stroke(pen, m, 0.5f, alpha(line_c, 200), true);
      break;
    }
    case MouthStyle::smirk: {
      Path m;
      // One corner ends 1.6 higher than the other, and a short stroke carries it on into the
      // cheek.
      m.move(45.8f, y + 0.4f).quad(50, y + 1.7f, 54.4f, y - 1.2f);
      stroke(pen, m, 1.0f, line_c);
      line(pen, 54.3f, y - 1.2f, 55.2f, y - 1.8f, 0.7f, line_c);
      Path lower;
      lower.move(48, y + 2.7f).quad(50, y + 3.4f, 52, y + 2.5f);
      stroke(pen, lower, 0.7f, alpha(skin.shade, 150));
      break;
    }
    case MouthStyle::neutral: {
      Path m;
      m.move(46.2f, y + 0.3f).quad(50, y + 0.9f, 53.8f, y + 0.3f);
      stroke(pen, m, 1.0f, line_c);
      Path lower;
      lower.move(47.6f, y + 2.4f).quad(50, y + 3.4f, 52.4f, y + 2.4f);
      stroke(pen, lower, 0.8f, alpha(skin.shade, 160));
      break;
    }
    case MouthStyle::lips:
    case MouthStyle::lips_smile: {
      const bool up = style == MouthStyle::lips_smile;
      // For a smile the corners go up by 0.9 and the middle of the seam goes down by 0.5, which
      // bends an otherwise nearly level line.
      const float cy = up ? y - 0.9f : y;  // corners
      const float mid = up ? y + 1.0f : y + 0.5f;
      Path upper;
      // The upper lip's last curve and the lower lip's first run through the same points, the
      // corners and (50, mid + 0.3), so the two fills meet without a gap. The seam is stroked last
      // along that curve to cover the join; change the three together.
      upper.move(45.0f, cy)
          .cubic(46.5f, y - 1.6f, 48.0f, y - 2.3f, 48.7f, y - 2.0f)
          .quad(49.4f, y - 1.6f, 50, y - 1.3f)
          .quad(50.6f, y - 1.6f, 51.3f, y - 2.0f)
          .cubic(52.0f, y - 2.3f, 53.5f, y - 1.6f, 55.0f, cy)
          .quad(50, mid + 0.3f, 45.0f, cy);
      Path lower;
      lower.move(45.0f, cy).quad(50, mid + 0.3f, 55.0f, cy).cubic(54, y + 3.8f, 46, y + 3.8f, 45.0f, cy);
      fill(pen, lower, lipstick);
      fill(pen, upper, darker(lipstick, 45));
      fill_ellipse(pen, 50.8f, y + 2.2f, 2.0f, 0.7f, alpha(neon::white, 90));
      Path seam;
      seam.move(45.2f, cy).quad(50, mid + 0.3f, 54.8f, cy);
      stroke(pen, seam, 0.55f, darker(lipstick, 120));
      break;
    }
  }
}

void draw_beard(const Pen& pen, const FaceGeom& g, Beard style, Color hair) {
  if (style == Beard::none) return;
  const Color dark = darker(hair, 30);
  auto full_shape = [&](float grow, bool bare_mouth) {
    Path p;
    p.move(50, 57.3f)
        .quad(53, 56.4f, 56.2f, 58.2f)
        .quad(60.4f, 57.6f, 62.6f, 53.2f)
        .line(50 + g.cheek_w + 0.2f, 46.5f)
        .cubic(50 + g.cheek_w + 0.4f + grow * 0.3f, 55, 50 + g.jaw_w + 1.5f + grow, g.jaw_y - 1,
               50 + g.jaw_w + grow * 0.7f, g.jaw_y + 1.5f + grow * 0.3f)
        .cubic(50 + g.jaw_w - 1 + grow * 0.3f, g.jaw_y + 5 + grow, 50 + g.chin_w + 3, g.chin_y + 0.4f + grow * 1.2f, 50,
               g.chin_y + 0.6f + grow * 1.3f);
    p.mirror_close();
    if (bare_mouth) p.add(ellipse_path(50, kMouthY + 0.7f, 4.9f, 2.3f));
    return p;
  };
  auto moustache = [&](float droop) {
    Path m;
    m.move(50, 56.7f).quad(53.8f, 56.0f, 56.2f + droop * 0.3f, 59.6f + droop).quad(53.6f, 58.7f, 50, 59.0f);
    m.mirror_close();
    return m;
  };
  auto chin_patch = [&](float w) {
    Path c;
    c.move(50, kMouthY + 2.9f)
        .quad(50 + w * 0.7f, kMouthY + 2.6f, 50 + w, kMouthY + 3.6f)
        .quad(50 + w + 0.3f, g.chin_y, 50, g.chin_y + 1.6f);
    c.mirror_close();
    return c;
  };
  switch (style) {
    case Beard::none: break;
    case Beard::stubble:
      // Shadow over the jaw and the upper lip, with no bare patch round the mouth.
      fill(pen, full_shape(0, false), alpha(hair, 52));
      break;
    case Beard::full: {
      const Path b = full_shape(2.2f, true);
      fill(pen, b, dark, rt::FillRule::even_odd);
      fill(pen, b, vgrad(pen, alpha(neon::white, 0), alpha(neon::white, 34), 56, g.chin_y + 3), rt::FillRule::even_odd);
      fill(pen, moustache(0.4f), dark);
      // Strands at the chin.
      for (int i = 0; i < 6; ++i) {
        const float x = 45.5f + static_cast<float>(i) * 1.8f;
        line(pen, x, g.chin_y - 1.5f, x + 0.3f, g.chin_y + 1.2f, 0.45f, alpha(lighter(hair, 60), 110));
      }
      break;
    }
    case Beard::goatee:
      fill(pen, chin_patch(4.2f), dark);
      fill(pen, moustache(0), alpha(hair, 90));
      break;
    case Beard::moustache: fill(pen, moustache(0.6f), dark); break;
    case Beard::moustache_goatee: {
      fill(pen, moustache(0.2f), dark);
      fill(pen, chin_patch(4.6f), dark);
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        line(pen, 50 + s * 5.6f, 59.4f, 50 + s * 4.8f, kMouthY + 3.6f, 1.0f, dark);
      }
      break;
    }
    case Beard::chinstrap: {
      Path strap;
      strap.move(50 - g.cheek_w - 0.1f, 47)
          .cubic(50 - g.cheek_w, 55, 50 - g.jaw_w - 1, g.jaw_y - 1, 50 - g.jaw_w + 0.5f, g.jaw_y + 1.5f)
          .cubic(50 - g.jaw_w + 3, g.jaw_y + 5.5f, 50 - g.chin_w - 2, g.chin_y + 0.2f, 50, g.chin_y + 0.2f)
          .cubic(50 + g.chin_w + 2, g.chin_y + 0.2f, 50 + g.jaw_w - 3, g.jaw_y + 5.5f, 50 + g.jaw_w - 0.5f, g.jaw_y + 1.5f)
          .cubic(50 + g.jaw_w + 1, g.jaw_y - 1, 50 + g.cheek_w, 55, 50 + g.cheek_w + 0.1f, 47);
      stroke(pen, strap, 2.3f, dark);
      fill_ellipse(pen, 50, kMouthY + 4.0f, 1.1f, 1.3f, dark);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Clothes

void draw_outfit_back(const Pen& pen, Outfit outfit, Color main, bool slim) {
  // Only the hood has a part behind the neck, so the other outfits draw nothing here. Call it
  // before draw_neck(); its lower edge at 80 then disappears under the body that draw_outfit()
  // adds, whose collar points are at 75.6.
  if (outfit != Outfit::hoodie) return;
  // The hood lying behind the neck.
  const float w = slim ? 15.5f : 17.5f;
  Path hood;
  hood.move(50, 66.5f).cubic(50 + w * 0.5f, 66.5f, 50 + w, 69.5f, 50 + w, 80).line(50, 80);
  hood.mirror_close();
  fill(pen, hood, darker(main, 70));
  stroke(pen, hood, 0.7f, alpha(darker(main, 140), 160), true);
}

void draw_outfit(const Pen& pen, Outfit outfit, Color main, Color second, bool slim, const SkinTone& skin) {
  const Color edge = darker(main, 90);
  switch (outfit) {
    case Outfit::tee:
    case Outfit::vneck: {
      const bool v = outfit == Outfit::vneck;
      const Neckline nl = v ? Neckline::vee : Neckline::crew;
      const float depth = v ? 11.0f : 4.8f;
      const Path body = torso(slim, nl, depth);
      fill(pen, body, main);
      shade_body(pen, body, main);
      stroke(pen, neckline_curve(slim, nl, depth), 1.7f, v ? second : edge);
      sleeve_folds(pen, main, slim);
      // A small print on the chest.
      const float px = slim ? 62 : 64;
      fill(pen, star_path(px, 91, 3.6f, 1.5f, 5), second);
      break;
    }
    case Outfit::hoodie: {
      const Path body = torso(slim, Neckline::crew, 4.2f);
      fill(pen, body, main);
      shade_body(pen, body, main);
      sleeve_folds(pen, main, slim);
      const float nx = collar_x(slim);
      // The hood's front edge crossing at the chest, the right side over the left.
      Path left;
      left.move(100 - nx - 0.5f, 75).cubic(100 - nx - 1, 81, 44, 86, 51, 89);
      Path right = left.mirrored();
      stroke(pen, left, 3.6f, lighter(main, 25));
      stroke(pen, left, 0.6f, alpha(edge, 160));
      stroke(pen, right, 3.6f, lighter(main, 40));
      stroke(pen, right, 0.6f, alpha(edge, 160));
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        Path cord;
        cord.move(50 + s * 3.4f, 85.5f).quad(50 + s * 3.9f, 91, 50 + s * 3.1f, 97);
        stroke(pen, cord, 0.9f, second);
        fill_rrect(pen, 50 + s * 3.1f - 0.8f, 96.4f, 1.6f, 3.0f, 0.6f, darker(second, 60));
      }
      break;
    }
    case Outfit::jacket:
    case Outfit::leather: {
      const bool leather = outfit == Outfit::leather;
      const Path body = torso(slim, Neckline::crew, 4.5f);
      fill(pen, body, main);
      shade_body(pen, body, main);
      if (leather) {
        // Shine on the hide.
        Path gloss;
        gloss.move(20, 82).quad(28, 79, 36, 80);
        stroke(pen, gloss, 1.6f, alpha(neon::white, 70));
        Path gloss2 = gloss.mirrored().translated(2, 1);
        stroke(pen, gloss2, 1.2f, alpha(neon::white, 45));
      }
      sleeve_folds(pen, main, slim);
      // The shirt under the open front.
      const float nx = collar_x(slim) - 1.2f;
      Path shirt;
      shirt.move(50, 80.5f).quad(nx - 3, 80.5f, nx, 75.6f).line(nx + 3.5f, 104).line(50, 104);
      shirt.mirror_close();
      fill(pen, shirt, second);
      fill(pen, shirt, vgrad(pen, alpha(darker(second, 120), 90), alpha(darker(second, 120), 0), 75, 86));
      Path collar;
      collar.move(100 - nx, 75.6f).quad(100 - nx + 3, 80.5f, 50, 80.5f).quad(nx - 3, 80.5f, nx, 75.6f);
      stroke(pen, collar, 1.3f, darker(second, 60));
      // Lapels, folded back along the opening.
      for (int side : {-1, 1}) {
        Path lapel;
        if (leather) {
          lapel.move(nx - 0.8f, 74.2f).line(nx + 8.5f, 76.5f).line(nx + 4.6f, 90).line(nx + 2.6f, 86.5f).line(nx + 0.6f, 78);
        } else {
          lapel.move(nx - 0.8f, 74.4f).line(nx + 5.5f, 76).line(nx + 3.6f, 84).line(nx + 2.8f, 104).line(nx + 1.6f, 104);
        }
        if (side < 0) lapel = lapel.mirrored();
        fill(pen, lapel, darker(main, 45));
        stroke(pen, lapel, 0.5f, alpha(darker(main, 150), 200), true);
      }
      if (leather) {
        Path zip;
        zip.move(nx + 5, 90).quad(nx + 6.2f, 97, nx + 6.5f, 104);
        stroke(pen, zip, 0.8f, rgb(200, 204, 214));
        for (int side : {-1, 1}) {
          const float x = side < 0 ? 100 - (nx + 7.8f) : nx + 7.8f;
          fill_ellipse(pen, x, 77.2f, 0.7f, 0.7f, rgb(220, 224, 232));
        }
      }
      break;
    }
    case Outfit::bomber: {
      const Path body = torso(slim, Neckline::crew, 4.0f);
      fill(pen, body, main);
      shade_body(pen, body, main);
      sleeve_folds(pen, main, slim);
      const Path rib = neckline_curve(slim, Neckline::crew, 4.0f);
      stroke(pen, rib, 3.4f, second);
      stroke(pen, rib.translated(0, 0.2f), 0.4f, alpha(darker(second, 110), 200));
      line(pen, 50, 80.5f, 50, 104, 0.9f, rgb(196, 200, 210));
      fill_rrect(pen, 49.1f, 81.5f, 1.8f, 3.4f, 0.5f, rgb(220, 222, 230));
      // The sleeve pocket and its zip.
      const float px = slim ? 82 : 86;
      fill_rrect(pen, px - 3, 88, 6, 4.5f, 1, darker(main, 50));
      line(pen, px - 2.2f, 89.2f, px + 2.2f, 89.2f, 0.5f, rgb(210, 212, 220));
      break;
    }
    case Outfit::tank:
    case Outfit::camisole: {
      const Path body = torso(slim, Neckline::high, 0);
      fill(pen, body, skin.base);
      fill(pen, body, hgrad(pen, alpha(skin.shade, 0), alpha(skin.shade, 150), 52, 95));
      fill(pen, body, vgrad(pen, alpha(skin.shade, 170), alpha(skin.shade, 0), 75.5f, 81));
      // Collarbones.
      for (int side : {-1, 1}) {
        Path bone;
        bone.move(45, 80.5f).quad(40, 79.2f, 34, 80);
        stroke(pen, side < 0 ? bone : bone.mirrored(), 0.7f, alpha(skin.shade, 170));
      }
      highlight(pen, slim ? 25 : 22, 84, 6, 2.5f, 30);
      Path top;
      if (outfit == Outfit::tank) {
        top.move(50, 88.5f)
            .quad(56, 88.5f, 57.6f, 77.2f)
            .line(62.6f, 76.9f)
            .quad(63.4f, 88, 72, 94.5f)
            .line(74, 104)
            .line(50, 104);
      } else {
        top.move(50, 88.5f).quad(53.5f, 85.2f, 58, 85).quad(64, 84.6f, 68.5f, 89).line(72.5f, 104).line(50, 104);
      }
      top.mirror_close();
      fill(pen, top, main);
      shade_body(pen, top, main);
      if (outfit == Outfit::camisole) {
        for (int side : {-1, 1}) {
          const float s = static_cast<float>(side);
          line(pen, 50 + s * 9.6f, 85.4f, 50 + s * 8.7f, 76.2f, 1.1f, darker(main, 30));
        }
        stroke(pen, polygon_path({{44, 88}, {50, 86.2f}, {56, 88}}), 0.6f, alpha(second, 200));
      } else {
        Path trim;
        trim.move(57.6f, 77.2f).quad(56, 88.5f, 50, 88.5f).quad(44, 88.5f, 42.4f, 77.2f);
        stroke(pen, trim, 1.0f, second);
      }
      break;
    }
    case Outfit::turtleneck: {
      const Path body = torso(slim, Neckline::high, 0);
      fill(pen, body, main);
      shade_body(pen, body, main);
      sleeve_folds(pen, main, slim);
      const float h = neck_half(slim) + 0.9f;
      Path tube;
      tube.move(50, 63.5f).line(50 + h, 63.5f).quad(50 + h + 1.2f, 70, 50 + h + 2, 78.5f).quad(56, 79.8f, 50, 79.8f);
      tube.mirror_close();
      fill(pen, tube, lighter(main, 18));
      fill(pen, tube, hgrad(pen, alpha(neon::white, 0), alpha(darker(main, 160), 70), 50, 50 + h + 2));
      for (float y : {67.5f, 71.5f, 75.5f}) {
        Path fold;
        fold.move(50 - h, y - 0.6f).quad(50, y + 1.6f, 50 + h, y - 0.6f);
        stroke(pen, fold, 0.7f, alpha(darker(main, 110), 150));
      }
      break;
    }
    case Outfit::shirt: {
      const Path body = torso(slim, Neckline::vee, 8.0f);
      fill(pen, body, main);
      shade_body(pen, body, main);
      sleeve_folds(pen, main, slim);
      const float nx = collar_x(slim);
      for (int side : {-1, 1}) {
        Path flap;
        flap.move(50.6f, 84).line(nx - 1.2f, 73.6f).line(nx + 2.2f, 76).line(nx - 1.5f, 86.2f);
        if (side < 0) flap = flap.mirrored();
        fill(pen, flap, lighter(main, 30));
        stroke(pen, flap, 0.5f, alpha(edge, 220), true);
      }
      line(pen, 50, 84, 50, 104, 0.6f, alpha(edge, 200));
      for (float y : {89.0f, 95.5f, 102.0f}) fill_ellipse(pen, 51.3f, y, 0.8f, 0.8f, second);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Accessories

void draw_sunglasses(const Pen& pen, Color frame, Color lens, bool aviator) {
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    Path glass;
    if (aviator) {
      // Teardrop: wide at the top, dropping towards the cheek.
      glass.move(51.6f, 42.6f)
          .cubic(55, 41.6f, 60.5f, 41.6f, 63.2f, 42.6f)
          .cubic(64.4f, 46, 62.8f, 51.6f, 58.4f, 51.8f)
          .cubic(54.2f, 52, 51.4f, 48.6f, 51.6f, 42.6f);
    } else {
      glass.move(51.4f, 42.0f)
          .line(64.2f, 41.4f)
          .quad(64.8f, 47.4f, 62.4f, 49.8f)
          .quad(57.5f, 51.6f, 53.2f, 49.6f)
          .quad(51.2f, 47.4f, 51.4f, 42.0f);
    }
    if (side < 0) glass = glass.mirrored();
    fill(pen, glass, vgrad(pen, darker(lens, 120), lens, 42, 51));
    // Glare, well inside the lens.
    Path glare = polygon_path({{56.0f, 43.4f}, {58.6f, 43.2f}, {55.2f, 49.2f}, {53.6f, 48.4f}});
    if (side < 0) glare = glare.mirrored().translated(-1.4f, 0);
    fill(pen, glare, alpha(neon::white, 80));
    stroke(pen, glass, aviator ? 0.8f : 1.3f, frame, true);
    // Arm to the ear.
    line(pen, 50 + s * 14.2f, 42.6f, 50 + s * 17.2f, 44, 1.1f, frame);
  }
  // Bridge.
  Path bridge;
  bridge.move(48.6f, 43.4f).quad(50, 42.2f, 51.4f, 43.4f);
  stroke(pen, bridge, aviator ? 0.8f : 1.4f, frame);
  if (aviator) line(pen, 48.2f, 42.0f, 51.8f, 42.0f, 0.6f, frame);
}

void draw_glasses(const Pen& pen, Color frame) {
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    // The lenses are 11.4 wide, so they span 52 to 63.4 and 36.6 to 48, with centres at 57.7 and
    // 42.3, the same as the eyes at 50 plus and minus kEyeDx.
    const float x = side > 0 ? 52.0f : 36.6f;
    fill_rrect(pen, x, 42.3f, 11.4f, 8.6f, 3.0f, alpha(neon::white, 34));
    // This outline goes straight to the canvas, which works in pixels, so place, size, radius and
    // line width are converted by hand. The filled lens above takes design units.
    const Vec2 a = pen.at(x, 42.3f);
    pen.c().stroke_rounded_rect({a.x, a.y, pen.px(11.4f), pen.px(8.6f)}, pen.px(3.0f), pen.px(1.1f), frame);
    line(pen, x + 2.2f, 44.2f, x + 4.2f, 43.8f, 0.5f, alpha(neon::white, 150));
    line(pen, 50 + s * 13.4f, 44.6f, 50 + s * 17, 45.4f, 1.0f, frame);
  }
  Path bridge;
  bridge.move(48.4f, 45.0f).quad(50, 43.6f, 51.6f, 45.0f);
  stroke(pen, bridge, 1.0f, frame);
}

void draw_chain(const Pen& pen, Color metal, bool pendant, bool slim) {
  const float w = slim ? 5.8f : 7.4f;
  const Vec2 a{50 - w, 74.8f}, b{50, slim ? 88.0f : 90.5f}, e{50 + w, 74.8f};
  Path curve;
  curve.move(a.x, a.y).quad(b.x, b.y + 1, e.x, e.y);
  stroke(pen, curve, 1.4f, darker(metal, 60));
  stroke(pen, curve.translated(0, -0.2f), 0.8f, metal);
  // Links.
  const auto& pts = curve.contours().front();
  for (std::size_t i = 1; i + 1 < pts.size(); i += 2)
    fill_ellipse(pen, pts[i].x, pts[i].y, 0.55f, 0.55f, lighter(metal, 120));
  if (pendant) {
    const float y = b.y + 3.2f;
    fill_ellipse(pen, 50, y, 3.3f, 3.3f, darker(metal, 40));
    fill_ellipse(pen, 50, y, 2.6f, 2.6f, metal);
    // A microphone on the medallion.
    fill_rrect(pen, 49.0f, y - 1.9f, 2.0f, 2.6f, 1.0f, darker(metal, 110));
    line(pen, 50, y + 0.7f, 50, y + 1.8f, 0.5f, darker(metal, 110));
    highlight(pen, 48.9f, y - 1.3f, 0.9f, 0.6f, 150);
  }
}

void draw_choker(const Pen& pen, Color colour) {
  Path band;
  // Spans 6.4 either side of the middle, just inside the slim neck's half width of 6.6. It takes
  // no build, so on the broad neck of 8 it would stop short of the edges.
  band.move(43.6f, 70.0f).quad(50, 73.2f, 56.4f, 70.0f);
  stroke(pen, band, 1.8f, colour);
  fill_ellipse(pen, 50, 72.9f, 0.9f, 0.9f, rgb(236, 230, 255));
}

void draw_earrings(const Pen& pen, const FaceGeom& g, Color metal, bool hoops) {
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    // Follows the cheek like the ears do, slightly further out. The ear ends at 50 + 5.8 = 55.8: a
    // stud at 55.2 sits on the lobe, and a hoop of radius 2.8 centred at 58.7 starts right below
    // it.
    const float x = 50 + s * (g.cheek_w + 0.9f);
    if (hoops) {
      ring(pen, x, 58.7f, 2.8f, 0.75f, metal);
      fill_ellipse(pen, x - 1.2f, 57, 0.4f, 0.4f, alpha(neon::white, 200));
    } else {
      fill_ellipse(pen, x, 55.2f, 1.1f, 1.1f, metal);
      sparkle(pen, x - 0.3f, 54.8f, 1.4f, alpha(neon::white, 220));
    }
  }
}

void draw_headphones(const Pen& pen, const FaceGeom& g, Color band, Color cups, bool on_neck) {
  if (on_neck) {
    // Resting on the collarbones: the yokes rise behind the neck, the cups face up and out.
    for (int side : {-1, 1}) {
      const float s = static_cast<float>(side);
      const float x = 50 + s * 12.8f, y = 79.5f;
      Path yoke;
      yoke.move(x + s * 4.6f, y - 1).quad(x + s * 4.2f, 71.5f, 50 + s * 8.2f, 70.5f);
      stroke(pen, yoke, 1.7f, band);
      Path shell;
      shell.move(x - 5.4f, y - 1.4f)
          .cubic(x - 5.6f, y + 4.6f, x + 5.6f, y + 4.6f, x + 5.4f, y - 1.4f)
          .cubic(x + 4.8f, y - 4.6f, x - 4.8f, y - 4.6f, x - 5.4f, y - 1.4f);
      fill(pen, shell, vgrad(pen, cups, darker(cups, 90), y - 4, y + 4));
      // The cushion, seen from above.
      fill_ellipse(pen, x, y - 1.6f, 4.3f, 2.1f, rgb(40, 38, 48));
      fill_ellipse(pen, x, y - 1.4f, 2.5f, 1.0f, rgb(70, 66, 80));
      highlight(pen, x - s * 2.2f, y + 1.6f, 1.4f, 0.8f, 110);
    }
    return;
  }
  Path arc;
  arc.arc(50, 44, g.brow_w + 4.6f, 28.5f, 192, 348);
  stroke(pen, arc, 3.0f, band);
  stroke(pen, arc.translated(0, 0.9f).scaled(0.96f, 0.98f, 50, 44), 0.8f, alpha(lighter(band, 90), 170));
  for (int side : {-1, 1}) {
    const float s = static_cast<float>(side);
    const float x = 50 + s * (g.cheek_w + 2.4f);
    fill_rrect(pen, x - 3.6f, 43, 7.2f, 13.5f, 3.4f, darker(cups, 70));
    fill_rrect(pen, x - 3.0f + s * 0.9f, 44, 5.2f, 11.5f, 2.6f, cups);
    fill_rrect(pen, x - 1.2f + s * 1.2f, 46.5f, 2.0f, 6.4f, 1.0f, lighter(cups, 120));
  }
}

void draw_piercing(const Pen& pen, Piercing where, Color metal) {
  switch (where) {
    case Piercing::nose_ring: {
      Path r;
      // An end angle above 360 keeps the sweep going forward past zero: 200 to 480 covers 280
      // degrees and leaves a gap of 80 where the ring enters the skin. The lip ring does the same
      // with 290.
      r.arc(53.0f, 55.6f, 1.2f, 1.2f, 200, 480);
      stroke(pen, r, 0.5f, metal);
      break;
    }
    case Piercing::brow_bar:
      // Two balls above and below the outer part of the right brow; the bar between them isn't
      // drawn, as it would run behind the brow.
      fill_ellipse(pen, 61.2f, 38.4f, 0.75f, 0.75f, metal);
      fill_ellipse(pen, 62.4f, 42.4f, 0.75f, 0.75f, metal);
      break;
    case Piercing::lip_ring: {
      Path r;
      r.arc(52.4f, kMouthY + 3.3f, 1.1f, 1.1f, 250, 540);
      stroke(pen, r, 0.5f, metal);
      break;
    }
    case Piercing::septum: {
      Path r;
      r.arc(50, 55.2f, 1.4f, 1.3f, 10, 170);
      stroke(pen, r, 0.55f, metal);
      break;
    }
  }
}

}  // namespace ritmora::art
