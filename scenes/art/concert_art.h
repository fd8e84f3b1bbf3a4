// The concert screens' pictures: the four venues by fame, the truck and the car of the street
// outside, the DJ board's pads (dark, lit, hot, burnt) and record, the piano's falling note and
// its keyboard. Painters like the rest of the game's art, keeping their aspect in their box.
#pragma once

#include <span>

#include <vector>

#include "scenes/art/icons.h"
#include "scenes/art/sprites.h"

namespace ritmora::art {

// konser_yer1 .. konser_yer4, konser_kamyon, konser_araba, dj_pad_off, dj_pad_lit, dj_pad_hot,
// dj_pad_burnt, dj_plak, piano_nota, piano_tuslar.
std::span<const NamedArt> concert_art();

// A second 540 x 960 sheet to look these over, each in its slot.
std::vector<SheetSlot> concert_sheet_slots();
void paint_concert_sheet(rt::Canvas& canvas);

}  // namespace ritmora::art
