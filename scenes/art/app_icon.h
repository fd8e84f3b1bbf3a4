// The game's icon, for the desktop's launcher: a record on a stage-coloured tile with the R of
// the wordmark on its label. Drawn by code like every other picture of the game.
#pragma once

#include "runtime/render/canvas.h"

namespace ritmora::art {

void paint_app_icon(rt::Canvas& canvas, rt::PixelRect box);

}  // namespace ritmora::art
