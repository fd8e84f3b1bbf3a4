// The career screen's buildings: two construction sites, and what stands there once they are
// finished (the recording studio and the record label's tower). Transparent around them, so
// they sit on whatever the screen shows.
#include <array>
#include <cmath>

#include "scenes/art/icons.h"
#include "scenes/art/lettering.h"

namespace ritmora::art {

namespace {

constexpr Color kLine{30, 24, 44, 255};
constexpr Color kCraneYellow{255, 196, 36, 255};
constexpr Color kSteel{150, 160, 180, 255};

// The speckles take x from hash inputs 11 to 36 and y from 41 to 66. The two ranges don't overlap,
// so x and y don't repeat each other's values, and fixed inputs keep the speckles in place from
// frame to frame. With hashes between 0 and 1 they land at y 90.5 to 97.5, inside the slab's 88 to
// 99.
void ground(const Pen& pen) {
  fill_rrect(pen, 1, 88, 98, 11, 3, vgrad(pen, rgb(126, 96, 70), rgb(78, 58, 44), 88, 99));
  for (uint32_t i = 0; i < 26; ++i) {
    fill_ellipse(pen, 3 + hash01(i + 11) * 94, 90.5f + hash01(i + 41) * 7, 0.7f, 0.5f, alpha(rgb(200, 170, 130), 110));
  }
}

void pavement(const Pen& pen) {
  fill_rrect(pen, 1, 89, 98, 10, 3, vgrad(pen, rgb(120, 118, 140), rgb(70, 68, 90), 89, 99));
  line(pen, 2, 90, 98, 90, 0.8f, alpha(neon::white, 70));
}

// A lattice girder from a to b, `w` thick, with its zigzag.
void lattice(const Pen& pen, Vec2 a, Vec2 b, float w, Color c, int bays) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  // With dx or dy zero, this sum is the exact length, and crane() passes only upright or level
  // girders. The floor of 0.001 keeps a girder of no length from dividing by zero.
  const float len = std::max(0.001f, std::abs(dx) + std::abs(dy));
  // Unit normal (axis-aligned girders only need the simple case, but keep it general).
  const float nx = -dy / len * w * 0.5f, ny = dx / len * w * 0.5f;
  const Vec2 a1{a.x + nx, a.y + ny}, a2{a.x - nx, a.y - ny}, b1{b.x + nx, b.y + ny}, b2{b.x - nx, b.y - ny};
  // The chords are 16% of the girder's width but at least 0.5 thick: 0.8 for the 5 wide mast,
  // about 0.51 for the 3.2 wide jib.
  const float t = std::max(0.5f, w * 0.16f);
  // The dark lines are 0.7 wider than the coloured chords drawn over them at the end, which leaves
  // an outline of 0.35 on either side. The zigzag goes between the two passes, so the chords cover
  // its corners.
  line(pen, a1.x, a1.y, b1.x, b1.y, t + 0.7f, kLine);
  line(pen, a2.x, a2.y, b2.x, b2.y, t + 0.7f, kLine);
  Path zig;
  // Walks bays + 1 points along the girder, even ones on the a2 chord and odd ones on a1, so
  // consecutive points cross from side to side. Needs at least one bay: with none, f would be 0
  // divided by 0.
  for (int i = 0; i <= bays; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(bays);
    const Vec2 s = i % 2 ? a1 : a2;
    const Vec2 p{s.x + dx * f, s.y + dy * f};
    if (i == 0) {
      zig.move(p.x, p.y);
    } else {
      zig.line(p.x, p.y);
    }
  }
  stroke(pen, zig, t * 0.8f, c);
  line(pen, a1.x, a1.y, b1.x, b1.y, t, c);
  line(pen, a2.x, a2.y, b2.x, b2.y, t, c);
}

// A tower crane: mast from the ground up to `top`, the jib reaching out to `reach_x` with its
// counterweight at `tail_x`, the hook hanging at (hook_x, hook_y).
void crane(const Pen& pen, float mast_x, float ground_y, float top, float reach_x, float tail_x, float hook_x,
           float hook_y) {
  lattice(pen, {mast_x, ground_y}, {mast_x, top + 4}, 5, kCraneYellow, static_cast<int>((ground_y - top) / 4));
  lattice(pen, {reach_x, top + 2}, {tail_x, top + 2}, 3.2f, kCraneYellow,
          static_cast<int>(std::abs(tail_x - reach_x) / 3));
  // The peak and its ties.
  line(pen, mast_x, top + 2, mast_x, top - 6, 1.6f, kCraneYellow);
  line(pen, mast_x, top - 6, reach_x + (mast_x - reach_x) * 0.35f, top + 0.5f, 0.6f, kLine);
  line(pen, mast_x, top - 6, tail_x - (tail_x - mast_x) * 0.2f, top + 0.5f, 0.6f, kLine);
  const float cw = tail_x > mast_x ? tail_x - 6 : tail_x;
  fill_rrect(pen, cw, top + 3.5f, 6, 5, 0.8f, rgb(140, 140, 150));
  // Cab on the jib's side of the mast.
  const float cab = reach_x < mast_x ? mast_x - 6.5f : mast_x - 0.5f;
  fill_rrect(pen, cab, top + 4, 7, 5.5f, 1, rgb(240, 240, 245));
  fill_rrect(pen, cab + (reach_x < mast_x ? 1 : 2), top + 5, 4, 2.6f, 0.6f, rgb(90, 190, 240));
  // Trolley, cable and hook.
  fill_rrect(pen, hook_x - 2, top + 3.4f, 4, 2, 0.5f, kLine);
  line(pen, hook_x, top + 5, hook_x, hook_y, 0.45f, kLine);
  Path hook;
  hook.move(hook_x, hook_y).arc(hook_x + 1.1f, hook_y + 1.1f, 1.1f, 1.1f, 180, 450);
  stroke(pen, hook, 0.7f, kLine);
}

void scaffold(const Pen& pen, float x0, float x1, float y0, float y1, float level) {
  const Color pipe = kSteel;
  for (float x : {x0, x1}) line(pen, x, y0, x, y1, 1.0f, pipe);
  // Decks go up from the bottom, one level apart, and stop short of y0, where the top rail goes:
  // 40 to 88 with a level of 12 gives decks at 76, 64 and 52. The level must be positive, or the
  // loop never ends.
  for (float y = y1 - level; y > y0; y -= level) {
    fill_rrect(pen, x0 - 1, y, x1 - x0 + 2, 1.8f, 0.4f, rgb(170, 120, 70));
    line(pen, x0, y + level, x1, y, 0.6f, alpha(pipe, 220));
  }
  line(pen, x0, y0, x1, y0, 0.8f, pipe);
}

// Red and white barrier boards along the front.
void barrier(const Pen& pen, float x0, float x1, float y) {
  for (float px = x0 + 2; px < x1; px += 16) fill_rrect(pen, px, y - 1, 1.6f, 12, 0.5f, rgb(60, 56, 70));
  for (float by : {y, y + 5}) {
    // The clip is given in canvas pixels, so the pen's origin and scale are applied by hand here,
    // while the fill helpers take design units. It has to match the board drawn just below.
    const rt::PixelRect board{pen.ox + x0 * pen.k, pen.oy + by * pen.k, (x1 - x0) * pen.k, 3.4f * pen.k};
    pen.c().push_clip(board);
    fill_rrect(pen, x0, by, x1 - x0, 3.4f, 0.6f, neon::white);
    // The slanted stripes start before the board and run past its end so that no corner stays
    // bare; the clip trims the overhang. Each is 3.5 wide in a step of 7, so red and white share
    // the board equally.
    for (float x = x0 - 4; x < x1 + 4; x += 7) {
      fill(pen, polygon_path({{x, by + 3.4f}, {x + 3.5f, by + 3.4f}, {x + 6, by}, {x + 2.5f, by}}), rgb(240, 60, 50));
    }
    // Popped before the outline, whose outer half lies outside the board and would be cut off, and
    // so that later drawing isn't clipped to it.
    pen.c().pop_clip();
    stroke(pen, rounded_rect_path(x0, by, x1 - x0, 3.4f, 0.6f), 0.4f, alpha(kLine, 160), true);
  }
}

void cone(const Pen& pen, float x, float y) {
  fill_rrect(pen, x - 4, y - 1.2f, 8, 1.6f, 0.5f, rgb(60, 56, 70));
  fill(pen, polygon_path({{x - 3, y - 1}, {x - 0.8f, y - 10}, {x + 0.8f, y - 10}, {x + 3, y - 1}}), rgb(255, 120, 30));
  fill(pen, polygon_path({{x - 2.1f, y - 4.5f}, {x - 1.5f, y - 7}, {x + 1.5f, y - 7}, {x + 2.1f, y - 4.5f}}),
       neon::white);
}

// Lit and dark windows, decided by a fixed hash so the building looks the same every frame.
void window_grid(const Pen& pen, float x0, float y0, int cols, int rows, float w, float h, float gx, float gy,
                 uint32_t seed, Color lit, Color dark) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const bool on = hash01(seed + static_cast<uint32_t>(r * 31 + c)) < 0.55f;
      fill_rrect(pen, x0 + static_cast<float>(c) * (w + gx), y0 + static_cast<float>(r) * (h + gy), w, h, 0.5f,
                 on ? lit : dark);
    }
  }
}

// ---------------------------------------------------------------------------------------------

void site1(rt::Canvas& c, rt::PixelRect box) {
  // Coordinates are in a 100 by 100 space that the pen fits into the box. Later shapes cover
  // earlier ones, so the order runs from the back to the front: ground, frame, crane, then barrier
  // and cones.
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    ground(pen);
    // A low frame going up: two floors of concrete, rebar out of the top.
    const Color concrete = rgb(176, 178, 190), concrete_dark = rgb(124, 126, 142);
    fill_rrect(pen, 20, 73, 19, 15, 0.5f, rgb(190, 96, 70));
    for (float y = 75.5f; y < 88; y += 2.6f) line(pen, 20, y, 39, y, 0.35f, alpha(rgb(120, 50, 40), 200));
    for (float x : {18.0f, 38.0f, 58.0f}) {
      fill_rrect(pen, x - 2, 52, 4, 36, 0.4f, vgrad(pen, concrete, concrete_dark, 52, 88));
      // The three bars fan out from 1 to 1.5 units off the middle. Their feet start at 52, and the
      // slab drawn later from 50 hides them, so the rods seem to come out of the concrete.
      for (float dx : {-1.0f, 0.0f, 1.0f}) line(pen, x + dx, 52, x + dx * 1.5f, 45.5f, 0.45f, rgb(120, 70, 50));
    }
    fill_rrect(pen, 13, 69.5f, 50, 3.5f, 0.5f, concrete);
    fill_rrect(pen, 13, 50, 50, 3.6f, 0.5f, concrete);
    line(pen, 13, 53.6f, 63, 53.6f, 0.5f, concrete_dark);
    line(pen, 13, 73, 63, 73, 0.5f, concrete_dark);
    scaffold(pen, 5, 12, 40, 88, 12);
    // The hook hangs at x 40, y 40, and the beam below is centred on it, 31 to 49; move the two
    // together.
    crane(pen, 78, 88, 12, 24, 96, 40, 40);
    // A steel beam on the hook.
    fill_rrect(pen, 31, 41.5f, 18, 2.6f, 0.4f, rgb(200, 70, 50));
    line(pen, 40, 41.6f, 33, 41.6f, 0.3f, kLine);
    barrier(pen, 2, 66, 79);
    cone(pen, 73, 89);
    cone(pen, 92, 89);
  });
}

void site2(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    ground(pen);
    // A steel skeleton six storeys up; the lower two already wear their glass.
    const Color rust = rgb(196, 84, 56), rust_dark = rgb(130, 50, 40);
    const float x0 = 30, x1 = 70, top = 28;
    fill_rrect(pen, x0, 68, x1 - x0, 20, 0.5f, vgrad(pen, rgb(90, 170, 230), rgb(40, 90, 160), 68, 88));
    for (float x = x0 + 5; x < x1; x += 5) line(pen, x, 68, x, 88, 0.4f, alpha(neon::white, 90));
    fill(pen, polygon_path({{x0 + 3, 88}, {x0 + 12, 68}, {x0 + 17, 68}, {x0 + 8, 88}}), alpha(neon::white, 50));
    for (float x : {x0, 43.3f, 56.6f, x1})
      fill_rrect(pen, x - 1.3f, top, 2.6f, 88 - top, 0.3f, vgrad(pen, rust, rust_dark, top, 88));
    for (float y = top; y <= 78; y += 10) {
      fill_rrect(pen, x0 - 1.5f, y, x1 - x0 + 3, 2.2f, 0.3f, rust);
      line(pen, x0 - 1.5f, y + 2.2f, x1 + 1.5f, y + 2.2f, 0.4f, rust_dark);
    }
    for (float y : {38.0f, 58.0f}) {
      line(pen, x0 + 1, y + 2, 43.3f - 1, y + 10, 0.6f, rust_dark);
      line(pen, 43.3f - 1, y + 2, x0 + 1, y + 10, 0.6f, rust_dark);
    }
    // Safety netting on one side.
    fill_rrect(pen, 56.6f, top + 2, x1 - 56.6f + 1.3f, 30, 0.3f, alpha(rgb(60, 200, 120), 110));
    for (float y = top + 4; y < top + 32; y += 3)
      line(pen, 56.6f, y, x1 + 1.3f, y, 0.25f, alpha(rgb(20, 120, 60), 160));
    // The site lift on its rail.
    line(pen, 73.5f, top, 73.5f, 88, 1.0f, kSteel);
    fill_rrect(pen, 71.5f, 52, 6, 7, 0.6f, rgb(255, 200, 40));
    fill_rrect(pen, 72.5f, 53.2f, 4, 3, 0.4f, rgb(90, 190, 240));
    crane(pen, 16, 88, 8, 66, 6, 50, 24);
    crane(pen, 86, 88, 30, 60, 97, 66, 44);
    // A beam being lifted to the top floor.
    fill_rrect(pen, 42, 25.5f, 16, 2.4f, 0.4f, rust);
    // The hoarding, with the site's name on it.
    fill_rrect(pen, 2, 76, 96, 13, 1, vgrad(pen, rgb(40, 90, 200), rgb(24, 56, 140), 76, 89));
    for (float x = 2; x < 98; x += 12) line(pen, x, 76, x, 89, 0.4f, alpha(neon::night, 120));
    fill_rrect(pen, 30, 78, 40, 9, 1.5f, rgb(255, 214, 40));
    Lettering sign;
    sign.height = 5.4f, sign.weight = 1.3f, sign.tracking = 0.25f;
    draw_lettering_fitted(pen, "INSAAT", 50, 82.5f, 34, 5.4f, sign, kLine);
    cone(pen, 95, 99);
  });
}

void studio(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    pavement(pen);
    // Rooftop kit.
    fill_rrect(pen, 66, 36, 14, 9, 1, rgb(120, 124, 146));
    for (float x = 68; x < 79; x += 2.5f) line(pen, x, 38, x, 43, 0.6f, rgb(80, 84, 104));
    Path dish;
    dish.arc(20, 38, 5, 5, 160, 340);
    fill(pen, dish, rgb(220, 224, 236));
    line(pen, 20, 38, 20, 45, 1, rgb(120, 124, 146));
    // The building.
    const Path body = rounded_rect_path(6, 44, 88, 46, 3);
    // Painted after the rooftop kit: the walls start at 44 and the kit's feet reach 45, so box and
    // dish pole seem to stand on the roof.
    fill(pen, body, vgrad(pen, rgb(78, 44, 122), rgb(40, 24, 70), 44, 90));
    fill_rrect(pen, 4, 42.5f, 92, 4, 1.5f, rgb(100, 62, 150));
    line(pen, 6, 47.5f, 94, 47.5f, 1.1f, neon::magenta);
    line(pen, 6, 47.5f, 94, 47.5f, 3.0f, alpha(neon::magenta, 60));
    // The sign on the roof, lit.
    fill_rrect(pen, 24, 22, 52, 17, 3, alpha(neon::magenta, 60));
    fill_rrect(pen, 26, 24, 48, 13, 2.5f, rgb(24, 14, 40));
    stroke(pen, rounded_rect_path(26, 24, 48, 13, 2.5f), 0.9f, neon::magenta, true);
    line(pen, 34, 37, 32, 42.5f, 1, rgb(90, 84, 110));
    line(pen, 66, 37, 68, 42.5f, 1, rgb(90, 84, 110));
    Lettering sign;
    sign.height = 7, sign.weight = 1.5f, sign.tracking = 0.3f;
    // The glow is the same lettering made fatter and drawn first, under the sharp letters. Height
    // and weight both grow by 2.1, from 7 to 9.1 and from 1.5 to 3.6; keep the two in step when
    // changing the sign.
    Lettering glow = sign;
    glow.weight = 3.6f;
    glow.height = 9.1f;
    draw_lettering_fitted(pen, "STUDIO", 50, 30.5f, 42, 9.1f, glow, alpha(neon::cyan, 70));
    draw_lettering_fitted(pen, "STUDIO", 50, 30.5f, 40, 7, sign, rgb(170, 250, 255));
    // The control room window: a desk and two monitors against warm light.
    fill_rrect(pen, 12, 54, 42, 24, 1.5f, vgrad(pen, rgb(255, 196, 120), rgb(255, 110, 90), 54, 78));
    fill(pen, polygon_path({{14, 78}, {18, 70}, {48, 70}, {52, 78}}), rgb(50, 30, 60));
    for (float x = 21; x < 46; x += 3) line(pen, x, 71.5f, x - 0.6f, 75, 0.6f, alpha(neon::cyan, 200));
    fill_rrect(pen, 16, 60, 5, 8, 0.8f, rgb(60, 36, 70));
    fill_rrect(pen, 45, 60, 5, 8, 0.8f, rgb(60, 36, 70));
    fill_ellipse(pen, 18.5f, 65.5f, 1.4f, 1.4f, rgb(110, 80, 120));
    fill_ellipse(pen, 47.5f, 65.5f, 1.4f, 1.4f, rgb(110, 80, 120));
    // Microphone stand behind the glass.
    line(pen, 33, 58, 33, 70, 0.8f, rgb(60, 36, 70));
    fill_rrect(pen, 31.6f, 55.5f, 2.8f, 4.6f, 1.4f, rgb(60, 36, 70));
    // The frame comes after the room behind it, so its stroke covers the edges of the warm light.
    stroke(pen, rounded_rect_path(12, 54, 42, 24, 1.5f), 1.4f, rgb(30, 18, 46), true);
    line(pen, 33, 54, 33, 78, 0.9f, alpha(rgb(30, 18, 46), 200));
    fill(pen, polygon_path({{14, 56}, {20, 56}, {15, 66}, {14, 66}}), alpha(neon::white, 60));
    // The door and the light over it.
    fill_rrect(pen, 64, 62, 18, 27, 1.2f, vgrad(pen, rgb(30, 20, 46), rgb(20, 14, 30), 62, 89));
    line(pen, 73, 62, 73, 89, 0.6f, rgb(70, 50, 100));
    fill_ellipse(pen, 71, 76, 0.8f, 0.8f, rgb(220, 200, 255));
    fill_ellipse(pen, 75, 76, 0.8f, 0.8f, rgb(220, 200, 255));
    fill_rrect(pen, 62, 51, 22, 8, 2, alpha(neon::red, 70));
    fill_rrect(pen, 63, 52, 20, 6, 1.5f, rgb(230, 30, 50));
    Lettering air;
    air.height = 3.6f, air.weight = 0.9f, air.tracking = 0.25f;
    draw_lettering_fitted(pen, "ON AIR", 73, 55, 17, 3.6f, air, neon::white);
    // A lamp by the door.
    fill_ellipse(pen, 88, 66, 4, 4, alpha(neon::yellow, 60));
    fill_rrect(pen, 87, 64.5f, 2, 3, 0.6f, rgb(255, 236, 160));
  });
}

void tower(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    pavement(pen);
    // Low wings either side.
    fill_rrect(pen, 10, 58, 22, 32, 1, vgrad(pen, rgb(54, 60, 110), rgb(30, 32, 66), 58, 90));
    window_grid(pen, 13, 61, 4, 6, 3, 2.6f, 1.8f, 1.8f, 77, rgb(255, 214, 120), rgb(70, 80, 130));
    fill_rrect(pen, 68, 66, 22, 24, 1, vgrad(pen, rgb(54, 60, 110), rgb(30, 32, 66), 66, 90));
    window_grid(pen, 71, 69, 4, 4, 3, 2.6f, 1.8f, 1.8f, 91, rgb(255, 214, 120), rgb(70, 80, 130));
    // The glass tower.
    const float x0 = 32, x1 = 68, top = 16;
    fill_rrect(pen, x0, top, x1 - x0, 90 - top, 1, vgrad(pen, rgb(90, 190, 250), rgb(30, 60, 150), top, 90));
    for (float x = x0 + 4; x < x1; x += 4) line(pen, x, top, x, 90, 0.35f, alpha(neon::night, 110));
    for (float y = top + 4; y < 90; y += 4) line(pen, x0, y, x1, y, 0.35f, alpha(neon::night, 110));
    for (uint32_t i = 0; i < 30; ++i) {
      const float wx = x0 + 0.5f + std::floor(hash01(i + 500) * 9) * 4,
                  wy = top + 0.5f + std::floor(hash01(i + 600) * 18) * 4;
      fill_rrect(pen, wx, wy, 3, 3, 0.2f, alpha(rgb(255, 226, 150), 150));
    }
    // Sky on the glass.
    fill(pen, polygon_path({{x0, 50}, {x0 + 14, top}, {x0 + 22, top}, {x0, 66}}), alpha(neon::white, 40));
    fill(pen, polygon_path({{x0 + 10, 90}, {x1, 40}, {x1, 52}, {x0 + 20, 90}}), alpha(neon::white, 26));
    stroke(pen, rounded_rect_path(x0, top, x1 - x0, 90 - top, 1), 0.8f, rgb(20, 30, 70), true);
    // The crown with the label's record on it, and the mast.
    fill(pen, polygon_path({{x0 - 1, top + 1}, {x0 + 4, 6}, {x1 - 4, 6}, {x1 + 1, top + 1}}), rgb(30, 28, 60));
    line(pen, x0 - 1, top + 1, x1 + 1, top + 1, 1.0f, neon::magenta);
    line(pen, 50, 6, 50, 1.5f, 0.8f, rgb(140, 140, 160));
    fill_ellipse(pen, 50, 1.6f, 1.3f, 1.3f, alpha(neon::red, 90));
    fill_ellipse(pen, 50, 1.6f, 0.7f, 0.7f, neon::red);
    fill_ellipse(pen, 50, 25, 7.8f, 7.8f, alpha(neon::magenta, 70));
    fill_ellipse(pen, 50, 25, 6.6f, 6.6f, rgb(20, 16, 28));
    for (float r : {3.4f, 4.6f, 5.8f}) ring(pen, 50, 25, r, 0.3f, alpha(neon::white, 60));
    fill_ellipse(pen, 50, 25, 2.3f, 2.3f, vgrad(pen, neon::yellow, neon::magenta, 22.7f, 27.3f));
    fill_ellipse(pen, 50, 25, 0.5f, 0.5f, rgb(20, 16, 28));
    // Entrance.
    fill_rrect(pen, 42, 80, 16, 2, 0.6f, rgb(240, 240, 250));
    fill_rrect(pen, 44, 82, 12, 7.5f, 0.4f, vgrad(pen, rgb(255, 236, 180), rgb(255, 180, 100), 82, 89.5f));
    line(pen, 50, 82, 50, 89.5f, 0.5f, rgb(120, 90, 60));
  });
}

// Pairs a name with its paint function. The count is written out, so a fifth building needs a 5
// here, and a count above the number of entries would leave an empty one at the end.
constexpr std::array<NamedArt, 4> kBuildings{{
    {"insaat_site1", site1},
    {"insaat_site2", site2},
    {"bina1", studio},
    {"bina2", tower},
}};

}  // namespace

// Only a view: the table is a constant that lives as long as the program, so the span never goes
// stale.
std::span<const NamedArt> building_art() { return kBuildings; }

}  // namespace ritmora::art
