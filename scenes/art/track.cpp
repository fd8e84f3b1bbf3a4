// The race track seen from above: turf with white rails, a dirt lane per horse, the start gate
// and the checkered finish line that cross each lane.
#include <array>
#include <vector>

#include "scenes/art/side_games_art.h"
#include "scenes/art/sprites.h"

namespace ritmora::art {

std::span<const ShapedArt> horse_art();
std::span<const ShapedArt> wheel_art();

namespace {

void turf(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, kZeminEn, kZeminBoy, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 100, 110, 4, vgrad(pen, rgb(40, 120, 64), rgb(26, 88, 48), 0, 110));
    // Mown stripes.
    for (int i = 0; i < 11; i += 2) {
      fill_rrect(pen, 0, static_cast<float>(i) * 10, 100, 10, 0, alpha(rgb(255, 255, 255), 14));
    }
    // The rails along both sides, with their posts.
    for (float x : {3.0f, 97.0f}) {
      line(pen, x, 1, x, 109, 1.6f, rgb(245, 245, 250));
      for (int i = 0; i < 11; ++i) fill_ellipse(pen, x, 5 + static_cast<float>(i) * 10, 1.1f, 1.1f, rgb(210, 210, 222));
    }
  });
}

void lane(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, kSeritEn, kSeritBoy, [](const Pen& pen) {
    fill_rrect(pen, 0, 0, 20, 100, 1.5f, hgrad(pen, rgb(150, 104, 66), rgb(176, 126, 84), 0, 20));
    // Hoof-churned dirt: a fixed scatter of darker and lighter flecks.
    for (uint32_t i = 0; i < 60; ++i) {
      const bool dark = i % 2 == 0;
      fill_ellipse(pen, 1.5f + hash01(i * 3 + 1) * 17, 1 + hash01(i * 7 + 5) * 98, 0.7f, 0.45f,
                   dark ? alpha(rgb(96, 64, 40), 150) : alpha(rgb(214, 170, 120), 150));
    }
    line(pen, 0.4f, 0, 0.4f, 100, 0.8f, alpha(neon::white, 120));
    line(pen, 19.6f, 0, 19.6f, 100, 0.8f, alpha(neon::white, 120));
  });
}

// Two rows of squares, black and white.
void finish(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, kCizgiEn, kCizgiBoy, [](const Pen& pen) {
    const float s = 2.5f;
    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < 10; ++col) {
        const bool white = (row + col) % 2 == 0;
        fill_rrect(pen, static_cast<float>(col) * s, static_cast<float>(row) * s, s, s, 0,
                   white ? rgb(250, 250, 250) : rgb(20, 18, 26));
      }
    }
  });
}

// The start gate: a red and white striped bar.
void gate(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, kCizgiEn, kCizgiBoy, [](const Pen& pen) {
    fill_rrect(pen, 0, 1, 25, 3, 1.5f, rgb(250, 250, 250));
    for (int i = 0; i < 5; ++i) fill_rrect(pen, 1 + static_cast<float>(i) * 5, 1, 2.5f, 3, 0, rgb(226, 44, 72));
    fill_ellipse(pen, 1.5f, 2.5f, 1.5f, 2.4f, rgb(60, 60, 72));
    fill_ellipse(pen, 23.5f, 2.5f, 1.5f, 2.4f, rgb(60, 60, 72));
  });
}

}  // namespace

std::span<const ShapedArt> side_game_art() {
  static const std::vector<ShapedArt> list = [] {
    std::vector<ShapedArt> v;
    for (const ShapedArt& a : horse_art()) v.push_back(a);
    v.push_back({"pist_zemin", turf, kZeminEn / kZeminBoy});
    v.push_back({"pist_serit", lane, kSeritEn / kSeritBoy});
    v.push_back({"pist_kapi", gate, kCizgiEn / kCizgiBoy});
    v.push_back({"pist_bitis", finish, kCizgiEn / kCizgiBoy});
    for (const ShapedArt& a : wheel_art()) v.push_back(a);
    return v;
  }();
  return list;
}

void add_side_game_slots(std::vector<SheetSlot>& slots) {
  // The horses in the space beside the last row of portraits, two rows of ten.
  int k = 0;
  for (const ShapedArt& a : horse_art()) {
    slots.push_back(
        {a.name, {278.0f + static_cast<float>(k % 10) * 26, 454.0f + static_cast<float>(k / 10) * 40, 24, 40}});
    ++k;
  }
  slots.push_back({"cark", {460, 622, 72, 72}});
  // The rest along the bottom edge.
  slots.push_back({"pist_zemin", {6, 930, 26, 28}});
  slots.push_back({"pist_serit", {36, 930, 6, 28}});
  slots.push_back({"pist_kapi", {48, 930, 140, 28}});
  slots.push_back({"pist_bitis", {194, 930, 140, 28}});
  slots.push_back({"cark_ok", {340, 930, 22, 28}});
  k = 0;
  for (const char* chip : {"renk_mor", "renk_kirmizi", "renk_turuncu", "renk_sari"}) {
    slots.push_back({chip, {368.0f + static_cast<float>(k) * 32, 930, 28, 28}});
    ++k;
  }
}

}  // namespace ritmora::art
