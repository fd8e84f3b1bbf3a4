// The prize wheel: eight sectors of 45 degrees, purple centred at the top and then, going
// clockwise, red, orange and yellow, twice round (the colour table of the rules). The wheel
// turns as a picture; the pointer above it stands still.
#include <array>

#include "scenes/art/side_games_art.h"

namespace ritmora::art {

namespace {

constexpr Color kRim{34, 22, 52, 255};

// Clockwise from the top, as the colour table counts: purple, red, orange, yellow.
constexpr std::array<Color, 4> kSektor{neon::violet, neon::red, neon::orange, neon::yellow};

void wheel(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, 100, 100, [](const Pen& pen) {
    fill_ellipse(pen, 50, 50, 50, 50, kRim);
    fill_ellipse(pen, 50, 50, 47.5f, 47.5f, vgrad(pen, rgb(255, 214, 90), rgb(200, 140, 30), 2, 98));
    const float r = 44;
    for (int k = 0; k < 8; ++k) {
      // Arc angles start at the right and grow clockwise; the top is -90.
      const float mid = -90.0f + 45.0f * static_cast<float>(k);
      Path pie;
      pie.move(50, 50).arc(50, 50, r, r, mid - 22.5f, mid + 22.5f);
      const Color c = kSektor[static_cast<std::size_t>(k % 4)];
      fill(pen, pie, c);
      // A lighter band near the rim, so the sectors read as lit.
      Path band;
      band.move(50, 50).arc(50, 50, r * 0.95f, r * 0.95f, mid - 21, mid + 21);
      fill(pen, band, alpha(lighter(c, 60), 90));
      fill(pen, pie.scaled(0.72f, 0.72f, 50, 50), c);
      // A star in the middle of the sector.
      const Vec2 p = Path().arc(50, 50, 30, 30, mid, mid).last();
      fill(pen, star_path(p.x, p.y, 5, 2.2f, 5), alpha(neon::white, 200));
    }
    // Dividers between the sectors.
    for (int k = 0; k < 8; ++k) {
      const float edge = -90.0f + 45.0f * static_cast<float>(k) + 22.5f;
      Path spoke;
      spoke.move(50, 50).arc(50, 50, r, r, edge, edge);
      stroke(pen, spoke, 1.6f, alpha(neon::white, 230));
    }
    ring(pen, 50, 50, r + 0.8f, 1.6f, alpha(kRim, 220));
    // Bulbs around the rim, one at each sector's centre and edge.
    for (int k = 0; k < 16; ++k) {
      Path at;
      const float a = -90.0f + 22.5f * static_cast<float>(k);
      at.arc(50, 50, 46, 46, a, a);
      const Vec2 p = at.last();
      fill_ellipse(pen, p.x, p.y, 1.6f, 1.6f, k % 2 ? rgb(255, 250, 230) : rgb(255, 240, 160));
    }
    // The hub.
    fill_ellipse(pen, 50, 50, 10, 10, kRim);
    fill_ellipse(pen, 50, 50, 8, 8, vgrad(pen, rgb(255, 226, 120), rgb(214, 150, 30), 42, 58));
    fill(pen, star_path(50, 50, 6, 2.6f, 5), neon::white);
    highlight(pen, 38, 30, 16, 9, 40);
  });
}

// The pointer at the top of the wheel, its tip down on the sector that pays.
void pointer(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, kOkEn, kOkBoy, [](const Pen& pen) {
    const Path body = Path().move(20, 49).line(4, 20).arc(20, 17, 16, 15, 180, 360).line(36, 20).line(20, 49);
    fill(pen, body, kRim);
    const Path inner = Path().move(20, 44).line(8, 20).arc(20, 17, 12, 11, 180, 360).line(32, 20).line(20, 44);
    fill(pen, inner, vgrad(pen, rgb(255, 250, 240), rgb(214, 218, 236), 5, 44));
    fill_ellipse(pen, 20, 17, 5, 5, neon::magenta);
    highlight(pen, 16, 13, 3, 2, 90);
  });
}

template <int K>
void chip(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, 100, 100, [](const Pen& pen) {
    fill_ellipse(pen, 50, 50, 48, 48, kRim);
    fill_ellipse(pen, 50, 50, 41, 41, kSektor[K]);
    ring(pen, 50, 50, 34, 3, alpha(neon::white, 170));
    highlight(pen, 38, 34, 16, 10, 70);
  });
}

}  // namespace

std::span<const ShapedArt> wheel_art() {
  static const std::array<ShapedArt, 6> list{{
      {"cark", wheel, 1.0f},
      {"cark_ok", pointer, kOkEn / kOkBoy},
      {"renk_mor", chip<0>, 1.0f},
      {"renk_kirmizi", chip<1>, 1.0f},
      {"renk_turuncu", chip<2>, 1.0f},
      {"renk_sari", chip<3>, 1.0f},
  }};
  return list;
}

}  // namespace ritmora::art
