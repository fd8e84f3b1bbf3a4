// Every sprite the game draws by code, registered by name as painters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/canvas.h"
#include "runtime/render/sprites.h"

namespace ritmora {

// Adds "portrait1".."portrait21", the icons, "logo", the buildings and "sponsor1".."sponsor6".
// Each painter draws into the widget's box, keeping its own aspect, centred.
void register_game_sprites(rt::SpriteLibrary& library);

}  // namespace ritmora

namespace ritmora::art {

// The names register_game_sprites adds, in a fixed order.
std::vector<std::string> game_sprite_names();
// Paints one of them; false for a name that is not one of the game's sprites.
bool paint_game_sprite(std::string_view name, rt::Canvas& canvas, rt::PixelRect box);

// One 540 x 960 frame with everything on it, to look the art over: the logo, the portraits,
// the icons, the sponsors and the buildings, each in the box returned by contact_sheet_boxes.
void paint_contact_sheet(rt::Canvas& canvas);
struct SheetSlot {
  std::string name;
  rt::PixelRect box;
};
std::vector<SheetSlot> contact_sheet_slots();

}  // namespace ritmora::art
