// Hair styles and headwear of the bust portraits.
#include <algorithm>
#include <cmath>

#include "scenes/art/shapes.h"

namespace ritmora::art {

namespace {

// Hair close to the skull: the crown `vtop` above the head, `vside` out at the temples, a hairline
// at `hairline` in the middle of the forehead, sideburns down to `side_y`. Symmetric.
Path cap_path(const FaceGeom& g, float vtop, float vside, float hairline, float side_y) {
  // The curve reaches its widest x here at the fixed height y = 40 whatever side_y is, so a caller
  // passing 36 gets an edge that turns back up from 40 to 36 at the temple.
  const float ox = 50 + g.brow_w + vside;
  Path p;
  p.move(50, g.top - vtop)
      .cubic(50 + (g.brow_w + vside) * 0.56f, g.top - vtop, ox, g.top + 8 - vtop * 0.5f, ox, 40)
      .line(50 + g.brow_w + vside * 0.5f, side_y)
      .line(50 + g.brow_w - 1.8f, side_y)
      .cubic(50 + g.brow_w - 2.2f, hairline + 6, 50 + g.brow_w - 6, hairline + 0.5f, 50, hairline);
  // Only the right half is drawn, starting and ending on the centre line x = 50, and the mirroring
  // adds the left half. A last point off x = 50 would leave the hairline with a kink in the
  // middle.
  p.mirror_close();
  return p;
}

// Faded sides: hair thinning from the temple down to the sideburn.
void faded_sides(const Pen& pen, const FaceGeom& g, Color hair, float from_y) {
  // Inside the head's outline: from the temple, where the top hair ends, down to the sideburn.
  const float x = 50 + g.brow_w;
  Path side;
  side.move(x - 1.6f, from_y)
      .quad(x + 0.35f, from_y + 2, x + 0.35f, 40)
      .quad(x + 0.3f, 45, 50 + g.cheek_w + 0.1f, 48.5f)
      .line(50 + g.cheek_w - 1.9f, 48.5f)
      .quad(x - 2.0f, 42, x - 4.5f, from_y + 0.5f);
  // The gradient runs only up and down, from from_y to the end of the sideburn at 48.5, so one
  // paint serves both sides of the head. Callers pass a from_y of 30 to 36, under the edge of the
  // top hair they fill afterwards.
  const rt::Paint paint = vgrad(pen, alpha(hair, 220), alpha(hair, 50), from_y, 48.5f);
  fill(pen, side, paint);
  fill(pen, side.mirrored(), paint);
}

// The afro's volume and the part of it over the forehead share one paint, so no seam shows.
rt::Paint afro_paint(const Pen& pen, Color hair) { return vgrad(pen, lighter(hair, 40), darker(hair, 40), 5, 58); }

// Light running along combed hair.
void sheen(const Pen& pen, const Path& strokes_path, Color hair, uint8_t strength, float width = 0.9f) {
  stroke(pen, strokes_path, width, alpha(lighter(hair, 110), strength));
}

// A braid from a to b: overlapping lobes leaning left and right.
void braid(const Pen& pen, Vec2 a, Vec2 b, float width, Color hair) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  // Lobes are spaced about 0.9 widths apart but stand 1.12 widths high, so they overlap. A cornrow
  // end 45.07 long and 2.6 wide gives 45.07 / 2.34 = 19.3, so n = 19 and the loop draws 20 lobes.
  // The floor of 3 also keeps n from being zero in the division below; width must be above zero.
  const int n = std::max(3, static_cast<int>(len / (width * 0.9f)));
  // A dark core goes down first, so the notches between lobes show shaded hair and not what lies
  // behind the braid. This line talks to the canvas directly, hence the explicit pen.at and pen.px
  // conversions.
  pen.c().line(pen.at(a), pen.at(b), pen.px(width * 0.8f), darker(hair, 50), true);
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    const float side = (i % 2 == 0) ? 1.0f : -1.0f;
    // The lean is applied to x alone and not across the braid's direction, which suits braids that
    // hang nearly straight down. A level braid would get no zigzag from it.
    const float x = a.x + dx * t + side * width * 0.14f, y = a.y + dy * t;
    fill_ellipse(pen, x, y, width * 0.5f, width * 0.56f, i % 2 == 0 ? hair : lighter(hair, 22));
    // The crease flips its slope with side: it falls to the right on even lobes and rises to the
    // right on odd ones, which gives the plaited look.
    line(pen, x - width * 0.32f, y - side * width * 0.2f, x + width * 0.32f, y + side * width * 0.25f, width * 0.13f,
         alpha(darker(hair, 120), 170));
  }
}

// A closed wavy lock from (x0, y0) to (x1, y1), `w0` wide at the top and `w1` at the bottom.
Path wavy_lock(float x0, float y0, float x1, float y1, float w0, float w1, float waves, float amp) {
  // 24 steps give 25 points down each edge. The wave is made of straight segments, so many more
  // waves would need a larger count to stay smooth.
  constexpr int kN = 24;
  std::vector<Vec2> left, right;
  for (int i = 0; i <= kN; ++i) {
    const float t = static_cast<float>(i) / kN;
    int32_t s = 0, c = 0;
    rt::fixed_sin_cos(t * waves * 360.0f, &s, &c);
    // The sine comes back as 16.16 fixed point, so dividing by 65536 brings it to -1..1. The
    // factor t * 3 lets the sway grow from nothing at the root to its full amp a third of the way
    // down, which keeps the lock's top steady on the head.
    const float wob = static_cast<float>(s) / 65536.0f * amp * std::min(1.0f, t * 3);
    const float cx = x0 + (x1 - x0) * t + wob, cy = y0 + (y1 - y0) * t;
    // The last pair of points is pulled in to 60 percent to blunt the tip. With w1 = 11.5 the half
    // width there is 3.45 instead of 5.75.
    const float w = (w0 + (w1 - w0) * t) * 0.5f * (i == kN ? 0.6f : 1.0f);
    left.push_back({cx - w, cy});
    right.push_back({cx + w, cy});
  }
  Path p;
  p.move(left[0].x, left[0].y);
  for (std::size_t i = 1; i < left.size(); ++i) p.line(left[i].x, left[i].y);
  // The right edge is walked from bottom to top so the outline goes round once without crossing
  // itself. Testing i before decrementing it lets the unsigned index reach 0 and stop there.
  for (std::size_t i = right.size(); i-- > 0;) p.line(right[i].x, right[i].y);
  return p;
}

// One curl: a ball of hair with its shadow and a glint.
void curl(const Pen& pen, float x, float y, float r, Color hair) {
  fill_ellipse(pen, x, y, r, r, hair);
  // A ringlet's turn, open at the top left where the light falls.
  Path turn;
  // The sweep is 270 degrees, from 290 round to 560, which is 200 again. The gap left between 200
  // and 290 is where the glint below sits, at 200 to 250, so the two arcs must be moved together.
  turn.arc(x, y, r * 0.58f, r * 0.58f, 290, 560);
  stroke(pen, turn, r * 0.17f, alpha(darker(hair, 120), 105));
  Path glint;
  glint.arc(x, y, r * 0.72f, r * 0.72f, 200, 250);
  stroke(pen, glint, r * 0.16f, alpha(lighter(hair, 120), 110));
}

// The standard long-hair side locks lying over the shoulders.
void front_locks(const Pen& pen, Color hair, bool wavy) {
  for (int side : {-1, 1}) {
    Path lock;
    if (wavy) {
      lock = wavy_lock(32.2f, 44, 30.5f, 97, 6.5f, 11.5f, 2.2f, 2.2f);
    } else {
      lock.move(30.0f, 45)
          .cubic(29.5f, 60, 29, 78, 26, 98)
          .line(38.5f, 98)
          .cubic(38.8f, 86, 39.6f, 72, 36.4f, 62)
          .cubic(35.0f, 56, 34.4f, 50, 34.7f, 45);
    }
    if (side > 0) lock = lock.mirrored();
    fill(pen, lock, hair);
    Path shine;
    const float s = static_cast<float>(side);
    shine.move(50 + s * 17.5f, 50).cubic(50 + s * 18.5f, 64, 50 + s * 18.5f, 78, 50 + s * 20.5f, 93);
    sheen(pen, shine, hair, 70, 0.8f);
  }
}

// A hairline parted at `part_x`, the larger side swept across the forehead.
Path parted_top(const FaceGeom& g, float part_x, float fringe_y) {
  // Two separate contours start at the same point on the part, so a single fill paints both sides
  // with one gradient. fringe_y only moves the left one, which crosses the forehead.
  Path p;
  // Right of the part.
  p.move(part_x, g.top + 1.0f)
      .cubic(part_x + 6, g.top - 1.8f, 50 + g.brow_w + 2.2f, g.top + 5, 50 + g.brow_w + 2.4f, 40)
      .line(50 + g.brow_w + 3, 52)
      .line(50 + g.brow_w - 0.8f, 52)
      .cubic(50 + g.brow_w - 1, 42, 50 + g.brow_w - 3.5f, 33, part_x, g.top + 1.0f);
  // Left of it, sweeping across.
  p.move(part_x, g.top + 1.0f)
      .cubic(part_x - 7, g.top + 6, 40, fringe_y - 4, 50 - g.brow_w + 1.5f, fringe_y + 4)
      .line(50 - g.brow_w + 0.8f, 52)
      .line(50 - g.brow_w - 3, 52)
      .cubic(50 - g.brow_w - 2.4f, 38, 50 - g.brow_w + 1, g.top - 2.5f, 50, g.top - 2.5f)
      .quad(part_x - 3, g.top - 2, part_x, g.top + 1.0f);
  return p;
}

// Shared by the short and the long curly styles. The layers go from the back forward: a plain cap,
// the ring over the crown, a row behind the forehead, then the fringe, each overlapping the one
// before.
void curly_top(const Pen& pen, const FaceGeom& g, Color hair, float hairline) {
  // The flat cap keeps scalp from showing between the round curls laid on top of it.
  fill(pen, cap_path(g, 1.5f, 1.2f, hairline, 44), hair);
  // Outer ring of curls, then an inner one, then the fringe.
  for (int i = 0; i <= 10; ++i) {
    // Eleven curls go from 180 to 360 degrees, left temple over the crown to the right temple.
    // Since y grows downwards the sine is negative there and lifts them: at i = 5 the angle is 270
    // and y comes to g.top - 1.2.
    const float a = 180.0f + 18.0f * static_cast<float>(i);
    int32_t s = 0, c = 0;
    rt::fixed_sin_cos(a, &s, &c);
    const float x = 50 + static_cast<float>(c) / 65536.0f * (g.brow_w + 0.8f);
    const float y = 37 + static_cast<float>(s) / 65536.0f * (37 - g.top + 1.2f);
    curl(pen, x, y, 3.6f, hair);
  }
  for (int i = 0; i <= 5; ++i) {
    // Six curls from x = 38.5 to 61.5, even about the centre line. The abs term lowers the outer
    // ones, by 1.38 at the ends, to follow the round of the head.
    const float x = 38.5f + static_cast<float>(i) * 4.6f;
    curl(pen, x, g.top + 4.5f + std::abs(x - 50) * 0.12f, 3.4f, lighter(hair, 12));
  }
  for (int i = 0; i <= 4; ++i) {
    const float x = 40.5f + static_cast<float>(i) * 4.75f;
    // The centres sit 1.2 above the hairline with a radius of 3, so the middle of the fringe hangs
    // about 1.8 below it.
    curl(pen, x, hairline - 1.2f + std::abs(x - 50) * 0.1f, 3.0f, hair);
  }
}

}  // namespace

// False for the styles whose hair falls over the temples. The default answers true, so a new style
// that covers the ears has to be listed here.
bool ears_visible(Hair style) {
  switch (style) {
    case Hair::long_straight:
    case Hair::long_wavy:
    case Hair::box_braids:
    case Hair::curly_long:
    case Hair::bob: return false;
    default: return true;
  }
}

// The hair that lies behind the head. Several of these shapes fill straight across the middle, so
// they must be painted before the face or they would cover it; draw_hair_front then adds the part
// in front. Styles with no case here have nothing behind the head.
void draw_hair_back(const Pen& pen, const FaceGeom& g, Hair style, Color hair, Color tie) {
  // The masses behind the head are darker than the front hair, so the locks and fringes drawn
  // later stand out against them.
  const Color back = darker(hair, 55);
  switch (style) {
    case Hair::afro: {
      const Path afro = bumpy_ellipse(50, 31, 30, 26.5f, 22, 2.4f);
      fill(pen, afro, afro_paint(pen, hair));
      // Texture: little arcs scattered over the volume.
      for (uint32_t i = 0; i < 34; ++i) {
        // Odd seeds give x and even ones y, so no seed is used twice and the two coordinates do
        // not follow each other.
        const float x = 24 + hash01(i * 2 + 1) * 52, y = 8 + hash01(i * 2 + 2) * 44;
        const float dx = (x - 50) / 28, dy = (y - 31) / 24;
        // Drops arcs near the rim. The limit 0.85 shrinks the 28 by 24 ellipse to about 25.8 by
        // 22.1, well inside the 30 by 26.5 volume, so no arc floats outside the hair.
        if (dx * dx + dy * dy > 0.85f) continue;
        Path a;
        a.arc(x, y, 1.6f, 1.6f, 200, 320);
        stroke(pen, a, 0.5f, alpha(lighter(hair, 90), 90));
      }
      break;
    }
    case Hair::afro_puffs:
      for (int side : {-1, 1}) {
        const float x = 50 + static_cast<float>(side) * 18.5f;
        fill(pen, bumpy_ellipse(x, 19.5f, 12.5f, 12, 14, 1.8f, side * 40.0f), vgrad(pen, lighter(hair, 40), hair, 8, 30));
        for (uint32_t i = 0; i < 8; ++i) {
          Path a;
          // The loop index is unsigned, so adding side = -1 wraps round to a plain subtraction: i
          // = 0 takes seed 49 on the left and 51 on the right. That keeps the texture of the two
          // puffs from matching speck for speck.
          a.arc(x - 6 + hash01(i + 50 + side) * 12, 13 + hash01(i + 70 + side) * 12, 1.4f, 1.4f, 200, 320);
          stroke(pen, a, 0.45f, alpha(lighter(hair, 90), 90));
        }
      }
      break;
    case Hair::cornrows:
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        // Just the hanging ends, two a side, starting at y = 47 and spreading outwards by 2.5 as
        // they fall. The rows on the scalp come from draw_hair_front.
        for (float dx : {17.8f, 20.6f}) braid(pen, {50 + s * dx, 47}, {50 + s * (dx + 2.5f), 92}, 2.6f, hair);
      }
      break;
    case Hair::box_braids: {
      Path mass;
      mass.move(50, g.top - 2).cubic(62, g.top - 2, 70.5f, 27, 71.5f, 42).cubic(72.5f, 60, 76, 80, 77, 104).line(50, 104);
      mass.mirror_close();
      fill(pen, mass, back);
      for (int i = 0; i < 12; ++i) {
        const float x = 27 + static_cast<float>(i) * 4.2f;
        // Skips the strands at 43.8, 48, 52.2 and 56.4, which would lie in the middle behind the
        // face and neck. The eight left over fan outwards: the one at x = 27 ends near 24.2.
        if (x > 42 && x < 58) continue;
        line(pen, x, 46, x + (x - 50) * 0.12f, 100, 0.7f, alpha(darker(hair, 130), 160));
      }
      break;
    }
    case Hair::long_straight:
    case Hair::long_wavy: {
      const bool wavy = style == Hair::long_wavy;
      // Waves need more room, so the wavy mass is 4 units wider on each side below the crown; both
      // styles share the rest of the outline.
      const float w = wavy ? 4 : 0;
      Path mass;
      mass.move(50, g.top - 2.5f)
          .cubic(62, g.top - 2.5f, 71 + w, 29, 71.5f + w, 44)
          .cubic(72 + w, 62, 74 + w, 82, 75 + w, 100)
          .line(50, 100);
      mass.mirror_close();
      fill(pen, mass, back);
      break;
    }
    case Hair::curly_long: {
      fill(pen, bumpy_ellipse(50, 50, 31, 41, 26, 2.8f), vgrad(pen, lighter(hair, 20), darker(hair, 60), 10, 90));
      for (uint32_t i = 0; i < 40; ++i) {
        const float x = 20 + hash01(i * 3 + 7) * 60, y = 12 + hash01(i * 3 + 8) * 80;
        const float dx = (x - 50) / 29, dy = (y - 50) / 39;
        // The limit 0.9 holds centres to about 27.5 across and 37 down. Adding the curl radius of
        // 2.6 gives 30.1 and 39.6, still inside the 31 by 41 mass along both axes.
        if (dx * dx + dy * dy > 0.9f) continue;
        curl(pen, x, y, 2.6f, darker(hair, 25));
      }
      break;
    }
    case Hair::curly: fill(pen, bumpy_ellipse(50, 32, 20.8f, 15.5f, 16, 2.2f), hair); break;
    case Hair::bun:
    case Hair::man_bun: {
      const bool big = style == Hair::bun;
      // The heights 12.5 and 15 are repeated as ty in draw_hair_front, where the combed strands
      // run up to the bun. Change both together or the strands will miss it.
      const float r = big ? 8.6f : 6.0f, y = big ? 12.5f : 15.0f;
      fill(pen, bumpy_ellipse(50, y, r, r * 0.92f, 7, 0.7f, 20), hair);
      Path swirl;
      swirl.arc(50, y, r * 0.6f, r * 0.55f, 150, 420);
      stroke(pen, swirl, 0.7f, alpha(darker(hair, 110), 140));
      Path shine;
      shine.arc(50, y, r * 0.78f, r * 0.72f, 200, 260);
      sheen(pen, shine, hair, 90);
      fill_rrect(pen, 50 - r * 0.55f, y + r * 0.7f, r * 1.1f, 2.0f, 1.0f, tie);
      break;
    }
    case Hair::ponytail: {
      Path tail;
      // One-sided on purpose of shape: the tail leaves the crown at x = 56 and falls on the right,
      // so it is not mirrored. Its root has to stay near the tie that draw_hair_front puts at x =
      // 57.
      tail.move(56, 16)
          .cubic(68, 12, 77, 24, 76.5f, 44)
          .cubic(76, 62, 73, 78, 68, 92)
          .cubic(69.5f, 76, 69.2f, 58, 67.8f, 44)
          .cubic(66.8f, 32, 62, 24, 56, 22);
      fill(pen, tail, hgrad(pen, hair, darker(hair, 70), 60, 77));
      Path shine;
      shine.move(66, 18).cubic(73, 24, 74, 40, 72.5f, 60);
      sheen(pen, shine, hair, 80);
      break;
    }
    case Hair::bob: {
      Path mass;
      // The outer edge repeats the two curves of the bob in draw_hair_front exactly. If only one
      // of them is changed, a dark rim or a gap appears along the side.
      mass.move(50, g.top - 3).cubic(63, g.top - 3, 71.5f, 28, 71.5f, 44).cubic(71.5f, 54, 71, 62, 70, 65.5f).line(50, 66);
      mass.mirror_close();
      fill(pen, mass, back);
      break;
    }
    default: break;
  }
}

void draw_hair_front(const Pen& pen, const FaceGeom& g, Hair style, Color hair, Color tie) {
  switch (style) {
    case Hair::fade: {
      faded_sides(pen, g, hair, 31);
      Path top;
      top.move(50, g.top - 4.5f)
          .cubic(58, g.top - 5.2f, 66.2f, g.top - 3, 67.4f, 31)
          .line(66.8f, 34.5f)
          .line(65.3f, 35.2f)
          .cubic(64.2f, 31, 58.5f, 29.6f, 50, 29.8f);
      top.mirror_close();
      fill(pen, top, vgrad(pen, lighter(hair, 30), hair, g.top - 5, 32));
      for (int i = 0; i < 7; ++i) {
        const float x = 39 + static_cast<float>(i) * 3.7f;
        line(pen, x, g.top - 2.2f + std::abs(x - 50) * 0.12f, x + 0.8f, g.top + 2.8f, 0.6f,
             alpha(lighter(hair, 100), 80));
      }
      break;
    }
    case Hair::buzz: {
      const Path cap = cap_path(g, 0.8f, 0.6f, 30.5f, 44);
      fill(pen, cap, alpha(hair, 215));
      for (uint32_t i = 0; i < 40; ++i) {
        const float x = 36 + hash01(i + 300) * 28, y = g.top + 1 + hash01(i + 400) * 9;
        fill_ellipse(pen, x, y, 0.35f, 0.35f, alpha(lighter(hair, 120), 90));
      }
      highlight(pen, 44, 25, 6, 2.5f, 40);
      break;
    }
    case Hair::bald: {
      faded_sides(pen, g, alpha(hair, 90), 36);
      highlight(pen, 44, 26.5f, 6.5f, 3.2f, 80);
      highlight(pen, 42.5f, 25.8f, 2.5f, 1.2f, 90);
      break;
    }
    case Hair::afro: {
      Path front;
      front.move(50, 17).line(69.8f, 17).line(69.8f, 45).line(66.2f, 45);
      const Vec2 pts[] = {{65.4f, 40}, {63.6f, 35.4f}, {60.2f, 32.3f}, {55.3f, 30.7f}, {50, 30.3f}};
      Vec2 prev{66.2f, 45};
      for (Vec2 v : pts) {
        front.quad((prev.x + v.x) * 0.5f - 0.4f, (prev.y + v.y) * 0.5f + 1.6f, v.x, v.y);
        prev = v;
      }
      front.mirror_close();
      fill(pen, front, afro_paint(pen, hair));
      break;
    }
    case Hair::afro_puffs: {
      fill(pen, cap_path(g, 1.2f, 0.8f, 30, 44), vgrad(pen, lighter(hair, 30), hair, g.top, 40));
      line(pen, 50, g.top - 0.8f, 50, 30.6f, 0.6f, alpha(darker(hair, 140), 200));
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        fill_ellipse(pen, 50 + s * 11.8f, g.top + 2.3f, 2.6f, 1.6f, tie);
        Path comb;
        comb.move(50 + s * 3, 30.5f).quad(50 + s * 6, 26, 50 + s * 11, g.top + 3);
        sheen(pen, comb, hair, 70, 0.6f);
      }
      break;
    }
    case Hair::cornrows: {
      fill(pen, cap_path(g, 1.0f, 0.8f, 30, 44), hair);
      for (int i = -3; i <= 3; ++i) {
        const float fx = static_cast<float>(i);
        const float x0 = 50 + fx * 4.3f;
        const float y0 = 30.6f + (fx * 4.3f / 16) * (fx * 4.3f / 16) * 9;
        const float x1 = 50 + fx * 2.2f;
        Path row;
        row.move(x0, y0).quad(x0 + (x1 - x0) * 0.3f, (y0 + g.top) * 0.5f, x1, g.top - 0.3f);
        stroke(pen, row, 2.3f, lighter(hair, 30));
        // The plaits' stitches.
        const auto& pts = row.contours().front();
        for (std::size_t k = 1; k < pts.size(); k += 2) {
          line(pen, pts[k].x - 0.9f, pts[k].y - 0.4f, pts[k].x + 0.9f, pts[k].y + 0.4f, 0.35f,
               alpha(darker(hair, 100), 200));
        }
      }
      break;
    }
    case Hair::box_braids: {
      const Path cap = cap_path(g, 1.4f, 1.0f, 30.5f, 46);
      fill(pen, cap, hair);
      line(pen, 50, g.top - 1.2f, 50, 31, 0.6f, alpha(darker(hair, 150), 220));
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        for (int i = 0; i < 5; ++i) {
          const float fi = static_cast<float>(i);
          const Vec2 a{50 + s * (17.2f - fi * 0.5f), 35 + fi * 3.0f};
          const Vec2 b{50 + s * (27.5f - fi * 3.0f), 99};
          braid(pen, a, b, 3.1f, i % 2 ? lighter(hair, 16) : hair);
          if (i == 1 || i == 3) {
            const float t = 0.72f - fi * 0.05f;
            fill_rrect(pen, a.x + (b.x - a.x) * t - 1.5f, a.y + (b.y - a.y) * t - 1, 3, 2, 0.8f, tie);
          }
        }
      }
      break;
    }
    case Hair::long_straight:
    case Hair::long_wavy: {
      const bool wavy = style == Hair::long_wavy;
      front_locks(pen, hair, wavy);
      const Path top = parted_top(g, wavy ? 44 : 56.5f, 31);
      const Path& use = wavy ? top.mirrored() : top;
      fill(pen, use, vgrad(pen, lighter(hair, 30), hair, g.top - 3, 36));
      Path shine;
      if (wavy) {
        shine.move(46, g.top + 0.5f).cubic(52, g.top + 5, 58, 28, 63, 37);
      } else {
        shine.move(53, g.top + 1).cubic(47, g.top + 6, 41, 29, 37.5f, 37);
      }
      sheen(pen, shine, hair, 80, 1.1f);
      break;
    }
    case Hair::curly_long: {
      curly_top(pen, g, hair, 32);
      for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        // A lock underneath joins the ringlets into one fall of hair.
        Path lock = wavy_lock(50 + s * 18.6f, 40, 50 + s * 23.5f, 96, 8, 10, 2, 1.2f);
        fill(pen, lock, darker(hair, 20));
        for (int i = 0; i < 10; ++i) {
          const float t = static_cast<float>(i) / 9.0f;
          const float jitter = (hash01(static_cast<uint32_t>(i * 2 + side + 40)) - 0.5f) * 2.0f;
          const float x = 50 + s * (18.6f + t * 5.0f + jitter + ((i % 2) ? 1.4f : -1.0f));
          curl(pen, x, 42 + t * 52, 4.3f - t * 0.4f, i % 2 ? hair : lighter(hair, 14));
        }
      }
      break;
    }
    case Hair::curly: curly_top(pen, g, hair, 33); break;
    case Hair::bun:
    case Hair::man_bun: {
      const bool man = style == Hair::man_bun;
      if (man) faded_sides(pen, g, hair, 33);
      const Path cap = man ? cap_path(g, 1.0f, 0.2f, 30.5f, 36) : cap_path(g, 1.2f, 0.9f, 30.2f, 44);
      fill(pen, cap, vgrad(pen, lighter(hair, 28), hair, g.top - 1, 40));
      const float ty = man ? 15 : 12.5f;
      for (int i = -2; i <= 2; ++i) {
        const float fi = static_cast<float>(i);
        Path comb;
        comb.move(50 + fi * 5.5f, 31 + std::abs(fi) * 1.2f).quad(50 + fi * 4.2f, 25, 50 + fi * 1.2f, ty + 7);
        sheen(pen, comb, hair, 60, 0.55f);
      }
      if (!man) {
        for (int side : {-1, 1}) {
          Path loose;
          const float s = static_cast<float>(side);
          loose.move(50 + s * 15.6f, 36).cubic(50 + s * 17, 42, 50 + s * 15.4f, 48, 50 + s * 16.4f, 54);
          stroke(pen, loose, 0.8f, hair);
        }
      }
      break;
    }
    case Hair::ponytail: {
      fill(pen, cap_path(g, 1.3f, 0.9f, 30.2f, 44), vgrad(pen, lighter(hair, 30), hair, g.top - 1, 40));
      for (int i = -2; i <= 2; ++i) {
        const float fi = static_cast<float>(i);
        Path comb;
        comb.move(50 + fi * 5, 31 + std::abs(fi)).quad(52 + fi * 3, 24, 57, g.top - 0.6f);
        sheen(pen, comb, hair, 60, 0.55f);
      }
      fill_ellipse(pen, 57, g.top - 2.4f, 2.8f, 2.0f, tie);
      break;
    }
    case Hair::bob: {
      Path p;
      p.move(50, g.top - 3)
          .cubic(63, g.top - 3, 71.5f, 28, 71.5f, 44)
          .cubic(71.5f, 54, 71, 62, 70, 65.5f)
          .line(64.6f, 65)
          .cubic(65.3f, 58, 66.3f, 50, 66.1f, 40)
          .line(64.2f, 36.2f)
          .line(60.6f, 35.0f)
          .line(57.1f, 36.4f)
          .line(53.6f, 35.1f)
          .line(50, 36.4f);
      p.mirror_close();
      fill(pen, p, vgrad(pen, lighter(hair, 35), hair, g.top - 3, 50));
      Path shine;
      shine.arc(50, 36, 17.5f, 13.5f, 205, 250);
      sheen(pen, shine, hair, 110, 1.4f);
      break;
    }
    case Hair::twists: {
      faded_sides(pen, g, hair, 30);
      fill(pen, cap_path(g, 0.8f, 0.4f, 30, 36), hair);
      const int order[] = {0, 8, 1, 7, 2, 6, 3, 5, 4};
      for (int i : order) {
        const float fi = static_cast<float>(i);
        const float x = 36.2f + fi * 3.45f;
        const float top = 11.5f + std::abs(x - 50) * 0.42f + hash01(static_cast<uint32_t>(i) + 900) * 1.6f;
        const float bottom = 30 + std::abs(x - 50) * 0.18f;
        const Color c = i % 2 ? lighter(hair, 18) : hair;
        fill_rrect(pen, x - 1.75f, top, 3.5f, bottom - top, 1.75f, c);
        for (float y = top + 2; y < bottom - 1; y += 2.2f) {
          line(pen, x - 1.3f, y, x + 1.3f, y + 1.0f, 0.4f, alpha(darker(hair, 120), 170));
        }
      }
      break;
    }
    case Hair::swept: {
      faded_sides(pen, g, hair, 32);
      Path p;
      p.move(33.6f, 38)
          .cubic(31.8f, 24, 40, 12.5f, 55, 12.4f)
          .cubic(66, 12.6f, 70.6f, 21, 68.6f, 33.5f)
          .line(67.2f, 37)
          .line(65.8f, 37.2f)
          .cubic(64, 30.5f, 58, 28, 52, 28.6f)
          .cubic(45, 29.2f, 38.6f, 32, 35.6f, 38.2f);
      fill(pen, p, vgrad(pen, lighter(hair, 40), hair, 12, 36));
      for (int i = 0; i < 4; ++i) {
        const float fi = static_cast<float>(i);
        Path s;
        s.move(38 + fi * 3, 30 - fi * 1.5f)
            .cubic(42 + fi * 3, 18 - fi, 55 + fi * 2, 15 + fi * 0.5f, 64 + fi * 0.8f, 22 + fi * 2);
        sheen(pen, s, hair, 60, 0.6f);
      }
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Headwear

void draw_headwear_back(const Pen& pen, const FaceGeom&, Headwear hw, Color main, Color) {
  // The hood is the one headwear with a part behind the head. It fills across the middle, so it
  // has to be painted before the face.
  if (hw != Headwear::hood) return;
  Path hood;
  hood.move(50, 8.5f).cubic(64, 8.5f, 75.5f, 20, 75.5f, 42).cubic(75.5f, 58, 77.5f, 70, 80.5f, 82).line(50, 82);
  hood.mirror_close();
  fill(pen, hood, darker(main, 30));
  // A second pass over the same outline adds the shading, a faint light on the left turning to a
  // dark tint on the right, without touching the base colour.
  fill(pen, hood, hgrad(pen, alpha(neon::white, 24), alpha(darker(main, 200), 80), 25, 76));
  // Its dark inside around the face.
  fill(pen, ellipse_path(50, 46, 19.5f, 30), alpha(darker(main, 200), 150));
}

// Drawn over the head. The cap is the only one that uses the hair colour, for the fade below its
// edge. The beanie and the hood ignore the face geometry and sit at fixed coordinates, while the
// bandana takes its shape from it.
void draw_headwear_front(const Pen& pen, const FaceGeom& g, Headwear hw, Color main, Color second, Color hair) {
  switch (hw) {
    case Headwear::none: break;
    case Headwear::cap: {
      faded_sides(pen, g, hair, 30);
      Path crown;
      crown.move(50, 11.5f).cubic(61, 11.5f, 69.5f, 19, 69.2f, 33.5f).line(50, 31.5f);
      crown.mirror_close();
      fill(pen, crown, vgrad(pen, lighter(main, 40), main, 11, 33));
      fill(pen, crown, hgrad(pen, alpha(neon::white, 0), alpha(darker(main, 200), 70), 52, 70));
      for (int side : {-1, 1}) {
        Path seam;
        seam.move(50, 12).quad(50 + static_cast<float>(side) * 8, 18, 50 + static_cast<float>(side) * 10, 32);
        stroke(pen, seam, 0.45f, alpha(darker(main, 120), 170));
      }
      fill_ellipse(pen, 50, 22.5f, 4.6f, 4.6f, second);
      fill(pen, star_path(50, 22.8f, 3.1f, 1.3f, 5), main);
      fill_ellipse(pen, 50, 11.9f, 1.9f, 1.1f, darker(main, 60));
      Path brim;
      brim.move(28.2f, 33.4f).quad(50, 27.2f, 71.8f, 33.4f).line(72.8f, 37.2f).quad(50, 32.4f, 27.2f, 37.2f);
      fill(pen, brim, vgrad(pen, lighter(main, 20), darker(main, 30), 28, 37));
      Path under;
      // The upper edge is the brim's lower edge run the other way, with the same ends and control
      // point, so no skin shows between the two. Move both curves together.
      under.move(27.2f, 37.2f).quad(50, 32.4f, 72.8f, 37.2f).line(72.2f, 38.6f).quad(50, 34.8f, 27.8f, 38.6f);
      fill(pen, under, darker(second, 100));
      Path stitch;
      stitch.move(30, 35.3f).quad(50, 29.9f, 70, 35.3f);
      stroke(pen, stitch, 0.35f, alpha(lighter(main, 120), 150));
      break;
    }
    case Headwear::beanie: {
      Path dome;
      // The dome ends in a flat edge at y = 30. The cuff spans about 25 to 34.7 in the middle, so
      // it covers that edge and must be filled later.
      dome.move(50, 9.5f).cubic(62, 9.5f, 70.5f, 18, 70.5f, 30).line(50, 30);
      dome.mirror_close();
      fill(pen, dome, vgrad(pen, lighter(main, 30), main, 9, 30));
      for (int i = -4; i <= 4; ++i) {
        const float fi = static_cast<float>(i);
        Path rib;
        rib.move(50 + fi * 4.5f, 28).quad(50 + fi * 4.2f, 18, 50 + fi * 1.8f, 10.5f);
        stroke(pen, rib, 0.5f, alpha(darker(main, 110), 130));
      }
      fill(pen, bumpy_ellipse(50, 8.2f, 5, 4.6f, 9, 0.8f), second);
      highlight(pen, 48.5f, 6.8f, 1.8f, 1.2f, 90);
      Path cuff;
      cuff.move(29.4f, 27.6f).quad(50, 22.4f, 70.6f, 27.6f).line(70.4f, 37.2f).quad(50, 32.2f, 29.6f, 37.2f);
      fill(pen, cuff, vgrad(pen, darker(main, 20), darker(main, 60), 23, 37));
      for (int i = 0; i <= 14; ++i) {
        const float x = 31 + static_cast<float>(i) * 2.7f;
        const float dip = (x - 50) * (x - 50) / 400.0f * 5.0f;
        line(pen, x, 27.4f - 5 + dip + 0.6f, x, 36.6f - 5 + dip + 0.2f, 0.45f, alpha(darker(main, 120), 140));
      }
      fill_rrect(pen, 54.5f, 27.6f, 6, 3.6f, 0.6f, second);
      break;
    }
    case Headwear::bandana: {
      const Path cloth = cap_path(g, 1.6f, 1.3f, 29.5f, 36);
      fill(pen, cloth, main);
      fill(pen, cloth, hgrad(pen, alpha(neon::white, 20), alpha(darker(main, 200), 70), 36, 70));
      // Its print: small teardrops and dots.
      for (uint32_t i = 0; i < 26; ++i) {
        const float x = 36 + hash01(i + 600) * 28, y = g.top + 0.5f + hash01(i + 700) * 7.5f;
        const float dx = (x - 50) / 16, dy = (y - 30) / 10;
        // Keeps the print inside a 16 by 10 ellipse round (50, 30), so the specks in the corners
        // of the random box do not land off the cloth.
        if (dx * dx + dy * dy > 1.0f) continue;
        fill_ellipse(pen, x, y, 0.7f, 0.5f, alpha(second, 220));
      }
      Path band;
      band.move(32.4f, 30.4f).quad(50, 25.2f, 67.6f, 30.4f).line(67.9f, 34.4f).quad(50, 29.4f, 32.1f, 34.4f);
      fill(pen, band, darker(main, 35));
      for (uint32_t i = 0; i < 9; ++i) {
        const float x = 35 + static_cast<float>(i) * 3.7f;
        // Bends the row of dots along the band: 28.8 at x = 50, dropping to about 31.2 at x = 35.
        const float y = 31.6f - (1 - ((x - 50) / 18) * ((x - 50) / 18)) * 3.4f + 0.6f;
        fill_ellipse(pen, x, y, 0.6f, 0.6f, alpha(second, 200));
      }
      // The knot and its ends, at the side.
      fill_ellipse(pen, 68.6f, 31.5f, 2.6f, 2.2f, darker(main, 20));
      // The two tails go on after the knot, the second and darker one over the first, so they read
      // as separate folds.
      fill(pen, polygon_path({{69, 31}, {75.5f, 34}, {76, 38.5f}, {70.5f, 33.8f}}), darker(main, 10));
      fill(pen, polygon_path({{68.6f, 32.6f}, {73, 39}, {71.2f, 43}, {67.6f, 33.6f}}), darker(main, 45));
      break;
    }
    case Headwear::hood: {
      Path rim;
      rim.move(34.6f, 74).cubic(29.2f, 60, 28.6f, 40, 33.2f, 27).cubic(37.2f, 16.2f, 45, 14.2f, 50, 14.2f);
      rim.mirror_close();
      // Stroked and not filled, which leaves the face open inside the rim. The shadow has to come
      // after it, because it lies partly on the rim's inner edge.
      stroke(pen, rim, 4.6f, lighter(main, 22));
      // The fold's shadow just inside the rim.
      stroke(pen, rim.scaled(0.9f, 0.93f, 50, 46), 1.0f, alpha(darker(main, 200), 110));
      break;
    }
  }
}

}  // namespace ritmora::art
