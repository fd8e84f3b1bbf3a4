// The side games' pictures: the four race horses with their walk cycle and numbered saddle
// cloths, the track (turf, lanes, start gates, the finish line), and the prize wheel with its
// eight sectors, its pointer and the four colour chips.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/render/canvas.h"
#include "scenes/art/icons.h"

namespace ritmora::art {

struct ShapedArt {
  const char* name;
  ArtPainter paint;
  float aspect;  // width over height of the design; the painter keeps it in any box
};

// "at1".."at4" (standing), "at1_y1".."at4_y4" (the four steps of the walk), "pist_zemin",
// "pist_serit", "pist_kapi", "pist_bitis", "cark", "cark_ok", "renk_mor", "renk_kirmizi",
// "renk_turuncu", "renk_sari".
std::span<const ShapedArt> side_game_art();

// The sprite of horse `at` (1 to 4): standing, or step 1 to 4 of its walk.
std::string at_sprite(int at, int adim);
inline constexpr int kYuruyusAdimi = 4;

// Design sizes, so a screen can give a sprite a box of its own shape.
inline constexpr float kAtEn = 60, kAtBoy = 100;
inline constexpr float kSeritEn = 20, kSeritBoy = 100;
inline constexpr float kCizgiEn = 25, kCizgiBoy = 5;
inline constexpr float kZeminEn = 100, kZeminBoy = 110;
inline constexpr float kOkEn = 40, kOkBoy = 50;

struct SheetSlot;
// Places the side games' art on the contact sheet, in the room the other art leaves.
void add_side_game_slots(std::vector<SheetSlot>& slots);

}  // namespace ritmora::art
