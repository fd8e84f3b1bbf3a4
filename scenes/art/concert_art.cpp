// The concert screens' pictures. Venues are drawn in a 200 x 100 design space, vehicles in
// 100 x 60, pads and notes in 100 x 100.
#include "scenes/art/concert_art.h"

#include <array>
#include <cmath>
#include <string>

namespace ritmora::art {

namespace {

// Heads and shoulders of a crowd along the bottom, `count` of them, darker towards the back.
void crowd(const Pen& pen, int count, float top, Color c, uint32_t seed) {
  // Each figure reads hash01 at seed plus i with a different offset (0, 97, 31 and 53), so place,
  // height, tone and raised hand vary separately. No state is kept between calls, and a count of
  // zero or less draws nothing and never reaches the division.
  for (int i = 0; i < count; ++i) {
    // The half step keeps f strictly between 0 and 1. With count 7 it runs from about 0.07 to
    // 0.93, which puts the figures between x 24.6 and 175.4 before the jitter.
    const float f = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const float x = 12 + f * 176 + (hash01(seed + i) - 0.5f) * 6;
    // Heads start at top and use at most half of the way to 96 while hash01 stays within 0 to 1,
    // so top 76 gives y from 76 to 86.
    const float y = top + hash01(seed + 97 + i) * (96 - top) * 0.5f;
    const Color tone = darker(c, static_cast<int>(hash01(seed + 31 + i) * 80));
    fill_ellipse(pen, x, y + 9, 6.5f, 6, tone);
    fill_ellipse(pen, x, y, 3.6f, 4, tone);
    if (hash01(seed + 53 + i) > 0.8f) line(pen, x + 3, y + 5, x + 6, y - 6, 2, tone);  // a raised hand
  }
}

// A cone of stage light from (x, 0) down to a pool on the floor.
void beam(const Pen& pen, float x, float to_x, float floor, Color c) {
  // The cone is 4 units wide at the ceiling and 32 at the floor. The pool reaches 18 to either
  // side and overlaps the foot of the cone, and the two translucent fills add up to a brighter
  // spot there.
  fill(pen, polygon_path({{x - 2, 0}, {x + 2, 0}, {to_x + 16, floor}, {to_x - 16, floor}}), alpha(c, 46));
  fill_ellipse(pen, to_x, floor, 18, 3.5f, alpha(c, 70));
}

// The gradient takes absolute design coordinates, so it has to run from y to y + h rather than
// from 0 to h. The venues pass their beams a floor 2 units below this y, so the pools land on the
// boards and not on the edge.
void stage_floor(const Pen& pen, float x, float y, float w, float h, Color top, Color bottom) {
  fill_rrect(pen, x, y, w, h, 1.5f, vgrad(pen, top, bottom, y, y + h));
  line(pen, x, y, x + w, y, 0.8f, alpha(neon::white, 90));
}

// y grows downwards, so the stand rises by subtracting. The head spans floor - 26.8 to floor -
// 21.2 and so overlaps the top of the stand at floor - 22, leaving no gap.
void mic(const Pen& pen, float x, float floor) {
  line(pen, x, floor, x, floor - 22, 1.2f, rgb(190, 190, 205));
  fill_ellipse(pen, x, floor - 24, 2.2f, 2.8f, rgb(60, 60, 72));
}

void paint_yer1(rt::Canvas& c, rt::PixelRect box) {  // the neighbourhood café
  // Shapes go on from back to front, and the order matters: the beam must follow the stage to
  // light it, and the crowd comes last so that it stands in front of everything.
  with_pen(c, box, 200, 100, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 200, 100, 6, vgrad(pen, rgb(92, 48, 36), rgb(52, 28, 24), 0, 100));
    for (int row = 0; row < 7; ++row) {  // bricks
      const float y = 4 + row * 8.0f;
      for (int k = 0; k < 11; ++k) {
        // Odd rows shift by 9, half the pitch of 18, to give a running bond.
        const float x = (row % 2 ? 9 : 0) + k * 18.0f;
        // Only odd rows stop here: at k = 10 their x is 189 and the brick would end at 206. Even
        // rows reach x 180, end at 197 and keep all eleven bricks.
        if (x + 17 > 200) break;
        fill_rrect(pen, x + 1, y, 16, 6.5f, 1, alpha(rgb(150, 74, 52), 120));
      }
    }
    for (int i = 0; i < 9; ++i) {  // a string of bulbs
      const float x = 14 + i * 21.5f, y = 8 + std::sin(static_cast<float>(i) * 1.1f) * 3;
      fill_ellipse(pen, x, y, 3.4f, 3.4f, alpha(neon::yellow, 80));
      fill_ellipse(pen, x, y, 1.6f, 1.6f, rgb(255, 240, 180));
    }
    stage_floor(pen, 60, 62, 80, 9, rgb(150, 104, 60), rgb(96, 64, 36));
    beam(pen, 100, 100, 64, neon::yellow);
    mic(pen, 100, 62);
    crowd(pen, 7, 76, rgb(40, 22, 26), 11);
  });
}

void paint_yer2(rt::Canvas& c, rt::PixelRect box) {  // the club stage
  with_pen(c, box, 200, 100, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 200, 100, 6, vgrad(pen, rgb(44, 16, 86), rgb(16, 8, 40), 0, 100));
    for (int i = 0; i < 4; ++i)
      line(pen, 10, 14 + i * 9.0f, 190, 14 + i * 9.0f, 0.8f, alpha(neon::magenta, 60 - i * 12));
    stage_floor(pen, 40, 56, 120, 10, rgb(70, 40, 130), rgb(34, 18, 70));
    fill_rrect(pen, 78, 44, 44, 13, 2, vgrad(pen, rgb(30, 30, 44), rgb(12, 12, 20), 44, 57));  // the booth
    line(pen, 80, 46, 120, 46, 1, neon::cyan);
    beam(pen, 40, 70, 58, neon::magenta);
    beam(pen, 100, 100, 58, neon::cyan);
    beam(pen, 160, 130, 58, neon::violet);
    crowd(pen, 14, 70, rgb(20, 10, 40), 23);
  });
}

void paint_yer3(rt::Canvas& c, rt::PixelRect box) {  // the concert hall
  with_pen(c, box, 200, 100, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 200, 100, 6, vgrad(pen, rgb(12, 30, 80), rgb(6, 10, 32), 0, 100));
    fill_rrect(pen, 10, 6, 180, 4, 1, rgb(150, 160, 180));  // the truss
    // Each brace runs 9 across and the full 4 of the truss's height. The last one ends at x 183,
    // inside the truss, which ends at 190.
    for (int i = 0; i < 10; ++i) line(pen, 12 + i * 18.0f, 6, 21 + i * 18.0f, 10, 0.8f, rgb(90, 100, 120));
    for (int side = 0; side < 2; ++side) {  // speaker stacks
      // The stacks are 18 wide, so 12 and 170 leave the same margin of 12 on both sides.
      const float x = side ? 170 : 12;
      fill_rrect(pen, x, 26, 18, 34, 2, rgb(24, 24, 32));
      for (int k = 0; k < 3; ++k) ring(pen, x + 9, 32 + k * 11.0f, 3.6f, 1.2f, rgb(90, 90, 110));
    }
    stage_floor(pen, 32, 56, 136, 11, rgb(40, 60, 120), rgb(20, 30, 70));
    const Color beams[5] = {neon::cyan, neon::magenta, neon::yellow, neon::violet, neon::cyan};
    // The lamps are 35 apart but the pools only 20, so the beams converge: the first goes from 30
    // to 60, the middle one falls straight at 100 and the last goes from 170 to 140.
    for (int i = 0; i < 5; ++i) beam(pen, 30 + i * 35.0f, 60 + i * 20.0f, 58, beams[i]);
    mic(pen, 100, 56);
    crowd(pen, 28, 66, rgb(8, 14, 40), 37);
  });
}

void paint_yer4(rt::Canvas& c, rt::PixelRect box) {  // the stadium
  with_pen(c, box, 200, 100, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 200, 100, 6, vgrad(pen, rgb(8, 6, 30), rgb(30, 10, 50), 0, 100));
    for (uint32_t i = 0; i < 24; ++i)
      fill_ellipse(pen, 4 + hash01(i + 3) * 192, 2 + hash01(i + 71) * 24, 0.6f, 0.6f, neon::white);
    const Color sparks[3] = {neon::gold, neon::magenta, neon::cyan};
    for (int f = 0; f < 3; ++f)
      fill(pen, star_path(40 + f * 60.0f, 12 + (f % 2) * 6.0f, 8, 2.5f, 8), alpha(sparks[f], 200));
    for (int tier = 0; tier < 3; ++tier)  // the stands
      fill_rrect(pen, 0, 30 + tier * 8.0f, 200, 7, 0, alpha(rgb(60, 40, 110), static_cast<uint8_t>(150 - tier * 30)));
    for (int s = 0; s < 2; ++s) {  // the big screens
      const float x = s ? 150 : 20;
      fill_rrect(pen, x, 30, 30, 18, 2, rgb(20, 20, 30));
      fill_rrect(pen, x + 2, 32, 26, 14, 1, vgrad(pen, neon::magenta, neon::violet, 32, 46));
    }
    stage_floor(pen, 50, 54, 100, 10, rgb(90, 60, 160), rgb(40, 20, 80));
    for (int i = 0; i < 6; ++i) beam(pen, 20 + i * 32.0f, 70 + i * 12.0f, 56, i % 2 ? neon::cyan : neon::gold);
    crowd(pen, 44, 64, rgb(14, 8, 36), 59);
  });
}

// The street in front of the venue, 496 x 96: two parallel roads down to the right, lamps and
// the dark shapes of the houses between them. The vehicles drive on the roads' centre lines.
void road(const Pen& pen, float x0, float x1, float h) {
  fill(pen, polygon_path({{x0 - 34, 0}, {x0 + 34, 0}, {x1 + 34, h}, {x1 - 34, h}}),
       vgrad(pen, rgb(58, 52, 78), rgb(40, 36, 58), 0, h));
  line(pen, x0 - 34, 0, x1 - 34, h, 1.2f, alpha(neon::white, 60));
  line(pen, x0 + 34, 0, x1 + 34, h, 1.2f, alpha(neon::white, 60));
  for (int i = 0; i < 6; ++i) {  // the dashes of the centre line
    const float f0 = i / 6.0f + 0.03f, f1 = f0 + 0.08f;
    line(pen, x0 + (x1 - x0) * f0, h * f0, x0 + (x1 - x0) * f1, h * f1, 1.6f, alpha(neon::yellow, 170));
  }
}

void paint_sokak(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 496, 96, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 496, 96, 8, vgrad(pen, rgb(26, 18, 52), rgb(14, 10, 30), 0, 96));
    for (int i = 0; i < 5; ++i) {  // houses to the left, then between the roads, then to the right
      // Height shrinks by the same 10 that y grows, so both house sizes stand on y 94.
      fill_rrect(pen, 4 + i * 14.0f, 40 + (i % 2) * 10.0f, 12, 54 - (i % 2) * 10.0f, 1, rgb(20, 14, 40));
      fill_rrect(pen, 300 + i * 16.0f, 4 + (i % 3) * 6.0f, 13, 30, 1, rgb(20, 14, 40));
      fill_rrect(pen, 440 + i * 11.0f, 2 + (i % 2) * 8.0f, 10, 40, 1, rgb(20, 14, 40));
      // Windows repeat their house's x and y formula with 3 and 6 added, so a change to the houses
      // has to be made here too.
      fill_rrect(pen, 7 + i * 14.0f, 46 + (i % 2) * 10.0f, 3, 3, 0.5f, alpha(neon::yellow, 150));
      fill_rrect(pen, 304 + i * 16.0f, 10 + (i % 3) * 6.0f, 3, 3, 0.5f, alpha(neon::yellow, 150));
    }
    // The roads are drawn after the houses because the second one cuts across the middle row and
    // has to cover it.
    road(pen, 100, 274, 96);
    road(pen, 264, 435, 96);
    for (int i = 0; i < 3; ++i) {  // lamps along the space between the roads
      const float x = 196 + i * 44.0f, y = 10 + i * 34.0f;
      line(pen, x, y, x, y + 16, 1.2f, rgb(120, 120, 140));
      fill_ellipse(pen, x, y, 7, 7, alpha(neon::yellow, 60));
      fill_ellipse(pen, x, y, 2.4f, 2.4f, rgb(255, 240, 190));
    }
  });
}

void wheel(const Pen& pen, float x, float y, float r) {
  fill_ellipse(pen, x, y, r, r, rgb(24, 24, 30));
  fill_ellipse(pen, x, y, r * 0.45f, r * 0.45f, rgb(170, 170, 185));
}

void paint_kamyon(rt::Canvas& c, rt::PixelRect box) {  // a delivery truck, facing right
  with_pen(c, box, 100, 60, [](const Pen& pen) {
    fill_rrect(pen, 4, 10, 62, 34, 3, vgrad(pen, rgb(240, 240, 250), rgb(180, 184, 200), 10, 44));
    fill_rrect(pen, 10, 18, 50, 14, 2, vgrad(pen, neon::magenta, neon::violet, 18, 32));  // the tour's livery
    fill(pen, polygon_path({{68, 18}, {86, 18}, {96, 32}, {96, 44}, {68, 44}}),
         vgrad(pen, rgb(255, 196, 40), rgb(220, 130, 20), 18, 44));
    fill(pen, polygon_path({{72, 22}, {84, 22}, {91, 32}, {72, 32}}), rgb(120, 200, 240));
    wheel(pen, 20, 46, 7);
    wheel(pen, 52, 46, 7);
    wheel(pen, 82, 46, 7);
  });
}

void paint_araba(rt::Canvas& c, rt::PixelRect box) {  // a small car, facing left
  with_pen(c, box, 100, 60, [](const Pen& pen) {
    fill(pen, polygon_path({{30, 18}, {66, 18}, {78, 30}, {94, 32}, {96, 44}, {4, 44}, {6, 32}, {20, 30}}),
         vgrad(pen, rgb(63, 232, 255), rgb(20, 130, 200), 18, 44));
    // The two panes leave x 48 to 52 uncovered, and the body colour showing through forms the
    // pillar.
    fill(pen, polygon_path({{33, 22}, {48, 22}, {48, 30}, {25, 30}}), rgb(200, 235, 255));
    fill(pen, polygon_path({{52, 22}, {64, 22}, {72, 30}, {52, 30}}), rgb(200, 235, 255));
    fill_ellipse(pen, 6, 36, 3, 2, neon::yellow);  // the headlight
    wheel(pen, 24, 45, 8);
    wheel(pen, 76, 45, 8);
  });
}

void pad_body(const Pen& pen, Color top, Color bottom, Color rim) {
  fill_rrect(pen, 4, 4, 92, 92, 16, vgrad(pen, top, bottom, 4, 96));
  stroke(pen, rounded_rect_path(4, 4, 92, 92, 16), 3, rim, true);
}

void paint_pad_off(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    pad_body(pen, rgb(40, 28, 80), rgb(22, 14, 48), rgb(80, 60, 150));
    // The lines fall at 27, 50 and 73, the quarters of the 92-unit body that starts at 4.
    for (int i = 1; i < 4; ++i) {
      line(pen, 4 + i * 23.0f, 14, 4 + i * 23.0f, 86, 0.8f, alpha(neon::white, 18));
      line(pen, 14, 4 + i * 23.0f, 86, 4 + i * 23.0f, 0.8f, alpha(neon::white, 18));
    }
  });
}

// The halo fills the whole square and shows unmixed only in the margin pad_body leaves around
// itself. The lit and hot pads both come through here and differ only in colour, so their shapes
// coincide when one replaces the other.
void glow_pad(const Pen& pen, Color core, Color edge) {
  fill_rrect(pen, 0, 0, 100, 100, 20, alpha(edge, 70));
  pad_body(pen, lighter(core, 90), core, lighter(edge, 120));
  fill_ellipse(pen, 50, 50, 26, 26, alpha(neon::white, 110));
  fill_ellipse(pen, 50, 50, 12, 12, neon::white);
}

void paint_pad_lit(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) { glow_pad(pen, rgb(20, 190, 230), neon::cyan); });
}

void paint_pad_hot(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) { glow_pad(pen, rgb(230, 60, 40), neon::orange); });
}

void paint_pad_burnt(rt::Canvas& c, rt::PixelRect box) {
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    pad_body(pen, rgb(46, 36, 36), rgb(20, 16, 18), rgb(120, 50, 40));
    Path crack;
    crack.move(30, 20).line(46, 42).line(38, 56).line(60, 72).line(56, 84);
    stroke(pen, crack, 3, rgb(10, 8, 8));
    // The scorch is translucent and lies over the crack, which therefore still shows through it.
    fill_ellipse(pen, 50, 50, 20, 14, alpha(rgb(0, 0, 0), 90));
  });
}

void paint_plak(rt::Canvas& c, rt::PixelRect box) {  // a record on a platter
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    fill_ellipse(pen, 50, 50, 48, 48, rgb(60, 60, 74));
    fill_ellipse(pen, 50, 50, 44, 44, rgb(14, 12, 18));
    // Grooves at radius 18, 24, 30 and 36 stay between the label at 13 and the edge of the disc at
    // 44.
    for (int i = 0; i < 4; ++i) ring(pen, 50, 50, 18 + i * 6.0f, 0.7f, alpha(neon::white, 30));
    fill_ellipse(pen, 50, 50, 13, 13, vgrad(pen, neon::magenta, neon::violet, 37, 63));
    fill_ellipse(pen, 50, 50, 2, 2, neon::white);
  });
}

void paint_nota(rt::Canvas& c, rt::PixelRect box) {  // a glowing eighth note
  with_pen(c, box, 100, 100, [](const Pen& pen) {
    fill_ellipse(pen, 50, 50, 46, 46, alpha(neon::cyan, 60));
    fill_ellipse(pen, 50, 50, 38, 38, vgrad(pen, rgb(40, 30, 110), rgb(20, 14, 60), 12, 88));
    ring(pen, 50, 50, 38, 3, neon::cyan);
    fill_ellipse(pen, 42, 64, 12, 9, neon::white);
    // The stem starts at the height of the head's centre and near its right edge, which is at 54,
    // so the two white shapes merge without a seam.
    line(pen, 52, 64, 52, 26, 5, neon::white);
    fill(pen, polygon_path({{50, 24}, {68, 34}, {68, 44}, {54, 36}}), neon::white);
  });
}

void paint_tuslar(rt::Canvas& c, rt::PixelRect box) {  // two octaves of keys
  with_pen(c, box, 280, 40, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 280, 40, 4, rgb(14, 10, 26));
    for (int k = 0; k < 14; ++k)
      fill_rrect(pen, 2 + k * 19.7f, 2, 18.5f, 36, 2, vgrad(pen, rgb(250, 250, 255), rgb(200, 200, 215), 2, 38));
    constexpr std::array<bool, 7> black{true, true, false, true, true, true, false};
    for (int k = 0; k < 13; ++k) {
      if (!black[k % 7]) continue;
      fill_rrect(pen, 14 + k * 19.7f, 2, 11, 22, 1.5f, vgrad(pen, rgb(50, 40, 80), rgb(10, 8, 20), 2, 24));
    }
  });
}

constexpr std::array<NamedArt, 14> kConcertArt{{
    {"konser_yer1", paint_yer1},
    {"konser_yer2", paint_yer2},
    {"konser_yer3", paint_yer3},
    {"konser_yer4", paint_yer4},
    {"konser_kamyon", paint_kamyon},
    {"konser_araba", paint_araba},
    {"dj_pad_off", paint_pad_off},
    {"dj_pad_lit", paint_pad_lit},
    {"dj_pad_hot", paint_pad_hot},
    {"dj_pad_burnt", paint_pad_burnt},
    {"dj_plak", paint_plak},
    {"piano_nota", paint_nota},
    {"piano_tuslar", paint_tuslar},
    {"konser_sokak", paint_sokak},
}};

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const NamedArt> concert_art() { return kConcertArt; }

std::vector<SheetSlot> concert_sheet_slots() {
  std::vector<SheetSlot> slots;
  for (int i = 0; i < 4; ++i)
    slots.push_back({"konser_yer" + std::to_string(i + 1),
                     {10.0f + static_cast<float>(i % 2) * 265, 10.0f + static_cast<float>(i / 2) * 135, 255, 128}});
  slots.push_back({"konser_sokak", {22, 282, 496, 96}});
  slots.push_back({"konser_kamyon", {20, 390, 200, 120}});
  slots.push_back({"konser_araba", {250, 390, 200, 120}});
  const char* square[] = {"dj_pad_off", "dj_pad_lit", "dj_pad_hot", "dj_pad_burnt", "dj_plak", "piano_nota"};
  for (int i = 0; i < 6; ++i)
    slots.push_back(
        {square[i], {10.0f + static_cast<float>(i % 3) * 175, 530.0f + static_cast<float>(i / 3) * 170, 160, 160}});
  slots.push_back({"piano_tuslar", {20, 880, 500, 72}});
  return slots;
}

void paint_concert_sheet(rt::Canvas& canvas) {
  // Only the background follows the canvas size. It is painted first, since it would otherwise
  // cover the sprites.
  canvas.fill_rect({0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())},
                   rt::Paint::vertical({34, 22, 60, 255}, {12, 10, 22, 255}, 0, static_cast<float>(canvas.height())));
  for (const SheetSlot& s : concert_sheet_slots()) paint_game_sprite(s.name, canvas, s.box);
}

}  // namespace ritmora::art
