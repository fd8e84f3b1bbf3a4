// The sound maker of the page's workers: one game clip at a time, by its index in the game's
// list, as 16-bit samples the page passes on to the game and keeps for later visits.
#include <emscripten.h>

#include <string>

#include "runtime/audio/clip.h"
#include "scenes/sounds/sound_library.h"

namespace {
rt::Pcm16 made;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int sounds_version() { return static_cast<int>(scenes::kSoundsVersion); }
EMSCRIPTEN_KEEPALIVE int sound_count() { return static_cast<int>(scenes::game_clip_names().size()); }
EMSCRIPTEN_KEEPALIVE const char* sound_name(int i) {
  static std::string name;
  name = std::string(scenes::game_clip_names()[static_cast<std::size_t>(i)]);
  return name.c_str();
}
// Makes clip `i`; its samples stay until the next call.
EMSCRIPTEN_KEEPALIVE const int16_t* make_sound(int i) {
  made = scenes::make_game_clip(scenes::game_clip_names()[static_cast<std::size_t>(i)]);
  return made.data();
}
EMSCRIPTEN_KEEPALIVE int made_channels() { return made.channels(); }
EMSCRIPTEN_KEEPALIVE int made_frames() { return static_cast<int>(made.frames()); }

}  // extern "C"

int main() { return 0; }
