// The race horses seen from above, running up the screen: coat, mane, tail and legs, and a
// saddle cloth with the horse's number. The walk is four steps of a four-beat gait: each leg
// swings forward and back a quarter step after the one before, the head nods and the tail
// swings with it.
#include <array>
#include <string>

#include "scenes/art/lettering.h"
#include "scenes/art/side_games_art.h"

namespace ritmora::art {

namespace {

struct AtRengi {
  Color coat, shade, mane, cloth, number;
};
constexpr std::array<AtRengi, 4> kAtRenkleri{{
    {{150, 92, 50, 255}, {104, 60, 30, 255}, {40, 26, 20, 255}, {226, 44, 72, 255}, {255, 255, 255, 255}},  // bay, red
    {{62, 54, 58, 255}, {34, 28, 32, 255}, {18, 14, 16, 255}, {40, 110, 255, 255}, {255, 255, 255, 255}},  // black, blue
    {{200, 112, 56, 255}, {150, 76, 34, 255}, {230, 190, 140, 255}, {255, 206, 40, 255}, {30, 24, 40, 255}},  // chestnut, gold
    {{196, 196, 204, 255}, {140, 140, 152, 255}, {96, 96, 108, 255}, {0, 170, 120, 255}, {255, 255, 255, 255}},  // grey, green
}};

constexpr Color kLine{30, 22, 26, 255};
constexpr Color kHoof{40, 32, 30, 255};

// -1 .. 1 over the four steps; step 0 is standing.
float swing(int step, float phase) {
  if (step == 0) return 0;
  static constexpr std::array<float, 4> kWave{0.0f, 1.0f, 0.0f, -1.0f};
  const int i = (step - 1 + static_cast<int>(phase * 4)) % 4;
  return kWave[static_cast<std::size_t>(i)];
}

void leg(const Pen& pen, float x, float y, float dy, const AtRengi& c) {
  const float top = y + dy;
  fill_rrect(pen, x - 4.2f, top - 1.2f, 8.4f, 18.4f, 4, kLine);
  fill_rrect(pen, x - 3, top, 6, 16, 3, vgrad(pen, c.coat, c.shade, top, top + 16));
  fill_rrect(pen, x - 3, top + (dy < 0 ? 0 : 12), 6, 4, 2, kHoof);
}

void horse(rt::Canvas& canvas, rt::PixelRect box, int at, int step) {
  const AtRengi& c = kAtRenkleri[static_cast<std::size_t>(at - 1)];
  with_pen(canvas, box, kAtEn, kAtBoy, [&](const Pen& pen) {
    // Legs under the body: front pair and hind pair, diagonals a half step apart.
    const float stride = 5;
    leg(pen, 15.5f, 26, -stride * swing(step, 0.0f), c);   // left fore
    leg(pen, 44.5f, 26, -stride * swing(step, 0.5f), c);   // right fore
    leg(pen, 15.5f, 64, -stride * swing(step, 0.25f), c);  // left hind
    leg(pen, 44.5f, 64, -stride * swing(step, 0.75f), c);  // right hind

    // Tail, swinging against the hind legs.
    const float sway = 5 * swing(step, 0.25f);
    Path tail;
    tail.move(30, 78).cubic(30 + sway * 0.4f, 85, 30 + sway, 89, 30 + sway * 1.4f, 95.5f);
    stroke(pen, tail, 6.5f, kLine);
    stroke(pen, tail, 4.5f, c.mane);

    // Body, then neck and head reaching up.
    const Path body = ellipse_path(30, 54, 14.5f, 27);
    stroke(pen, body, 2.4f, kLine, true);
    fill(pen, body, hgrad(pen, c.shade, c.coat, 15, 30));
    fill(pen, ellipse_path(33, 54, 8, 22), alpha(c.coat, 160));
    const float nod = step == 0 ? 0 : 1.6f * swing(step, 0.0f);
    const Path neck = polygon_path({{22, 34}, {38, 34}, {35, 20 + nod}, {25, 20 + nod}});
    fill(pen, neck, c.coat);
    const Path head = ellipse_path(30, 14 + nod, 6.8f, 10.5f);
    stroke(pen, head, 2.2f, kLine, true);
    fill(pen, head, vgrad(pen, c.coat, c.shade, 4 + nod, 24 + nod));
    fill_ellipse(pen, 30, 6 + nod, 3.6f, 2.6f, alpha(kLine, 120));  // muzzle
    // Ears at the back of the head, pricked forward and out.
    for (float side : {-1.0f, 1.0f}) {
      const float ex = 30 + side * 5.5f;
      fill(pen, polygon_path({{ex - 2.4f, 22 + nod}, {ex + 2.4f, 22 + nod}, {ex + side * 2.2f, 15.5f + nod}}), kLine);
      fill(pen, polygon_path({{ex - 1.4f, 21 + nod}, {ex + 1.4f, 21 + nod}, {ex + side * 1.8f, 17 + nod}}), c.shade);
    }
    // Mane down the neck.
    line(pen, 30, 17 + nod, 30, 36, 3.4f, c.mane);

    // Saddle cloth with the number, and the saddle's seat.
    fill_rrect(pen, 17.5f, 43, 25, 24, 4, kLine);
    fill_rrect(pen, 18.8f, 44.3f, 22.4f, 21.4f, 3.2f, c.cloth);
    line(pen, 19.5f, 47, 40.5f, 47, 1.2f, alpha(neon::white, 150));
    line(pen, 19.5f, 63, 40.5f, 63, 1.2f, alpha(neon::white, 150));
    Lettering look;
    look.weight = 2.6f;
    draw_lettering_fitted(pen, std::to_string(at), 30, 55.5f, 14, 12, look, c.number);
    highlight(pen, 24, 40, 4, 7, 60);
  });
}

template <int At, int Step>
void paint_horse(rt::Canvas& c, rt::PixelRect box) {
  horse(c, box, At, Step);
}

}  // namespace

std::string at_sprite(int at, int adim) {
  std::string name = "at" + std::to_string(at);
  if (adim > 0) name += "_y" + std::to_string(adim);
  return name;
}

// Defined with the rest of the side games' art (track.cpp).
std::span<const ShapedArt> horse_art() {
  static const std::array<ShapedArt, 20> list{{
      {"at1", paint_horse<1, 0>, kAtEn / kAtBoy},    {"at1_y1", paint_horse<1, 1>, kAtEn / kAtBoy},
      {"at1_y2", paint_horse<1, 2>, kAtEn / kAtBoy}, {"at1_y3", paint_horse<1, 3>, kAtEn / kAtBoy},
      {"at1_y4", paint_horse<1, 4>, kAtEn / kAtBoy}, {"at2", paint_horse<2, 0>, kAtEn / kAtBoy},
      {"at2_y1", paint_horse<2, 1>, kAtEn / kAtBoy}, {"at2_y2", paint_horse<2, 2>, kAtEn / kAtBoy},
      {"at2_y3", paint_horse<2, 3>, kAtEn / kAtBoy}, {"at2_y4", paint_horse<2, 4>, kAtEn / kAtBoy},
      {"at3", paint_horse<3, 0>, kAtEn / kAtBoy},    {"at3_y1", paint_horse<3, 1>, kAtEn / kAtBoy},
      {"at3_y2", paint_horse<3, 2>, kAtEn / kAtBoy}, {"at3_y3", paint_horse<3, 3>, kAtEn / kAtBoy},
      {"at3_y4", paint_horse<3, 4>, kAtEn / kAtBoy}, {"at4", paint_horse<4, 0>, kAtEn / kAtBoy},
      {"at4_y1", paint_horse<4, 1>, kAtEn / kAtBoy}, {"at4_y2", paint_horse<4, 2>, kAtEn / kAtBoy},
      {"at4_y3", paint_horse<4, 3>, kAtEn / kAtBoy}, {"at4_y4", paint_horse<4, 4>, kAtEn / kAtBoy},
  }};
  return list;
}

}  // namespace ritmora::art
