#include "scenes/art/app_icon.h"

#include "scenes/art/lettering.h"
#include "scenes/art/shapes.h"

namespace ritmora::art {

void paint_app_icon(rt::Canvas& canvas, rt::PixelRect box) {
  with_pen(canvas, box, 100, 100, [](const Pen& pen) {
    // The tile, in the stage's purple, with a rim of light.
    fill_rrect(pen, 2, 2, 96, 96, 22, vgrad(pen, rgb(58, 24, 104), rgb(14, 8, 30), 2, 98));
    stroke(pen, rounded_rect_path(3, 3, 94, 94, 21), 1.5f, rt::Paint(alpha(rgb(160, 110, 255), 120)), true);
    // The record: black vinyl with grooves catching the light.
    fill_ellipse(pen, 50, 52, 38, 38, rt::Paint(rgb(12, 10, 18)));
    for (float r : {34.0f, 29.0f, 24.0f}) ring(pen, 50, 52, r, 0.8f, rt::Paint(alpha(rgb(120, 100, 160), 110)));
    ring(pen, 50, 52, 37.5f, 1.2f, rt::Paint(rgb(63, 232, 255)));
    // The label, with the wordmark's R.
    fill_ellipse(pen, 50, 52, 17, 17, vgrad(pen, rgb(255, 90, 190), rgb(200, 40, 140), 35, 69));
    Lettering look;
    look.height = 16;
    look.weight = 4;
    look.slant = 0.12f;
    draw_lettering_centred(pen, "R", 50.5f, 52, look, rt::Paint(rgb(255, 255, 255)));
  });
}

}  // namespace ritmora::art
