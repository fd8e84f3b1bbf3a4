// Capital letters drawn as pen strokes, for wordmarks inside sprites (the game's logo, sponsor
// badges, a studio sign). Sprites cannot reach the text engine, and a logo should not change
// with the font anyway.
#pragma once

#include <string_view>

#include "scenes/art/shapes.h"

namespace ritmora::art {

struct Lettering {
  float height = 10;      // cap height in design units
  float weight = 2;       // stroke width in design units
  float tracking = 0.3f;  // extra space between letters, in cap heights
  float slant = 0;        // x shift per unit of height going up (0.2 leans forward)
};

// Width of the word in design units. Letters are A-Z, 0-9 and space; others are skipped.
float lettering_width(std::string_view text, const Lettering& look);

// Draws the word with its top-left at (x, y).
void draw_lettering(const Pen& pen, std::string_view text, float x, float y, const Lettering& look,
                    const rt::Paint& paint);
// Centred on (cx, cy).
void draw_lettering_centred(const Pen& pen, std::string_view text, float cx, float cy, const Lettering& look,
                            const rt::Paint& paint);
// Largest lettering of `look`'s proportions that fits `max_w` x `max_h`, centred on (cx, cy).
void draw_lettering_fitted(const Pen& pen, std::string_view text, float cx, float cy, float max_w, float max_h,
                           Lettering look, const rt::Paint& paint);

}  // namespace ritmora::art
