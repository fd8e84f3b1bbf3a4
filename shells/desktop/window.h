// The desktop game: an SDL window and sound card around the runtime, on one data folder.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/services/log.h"
#include "shells/desktop/folders.h"

namespace ritmora::desktop {

struct RunOptions {
  Folders folders;
  std::string scene;             // empty: the game's first scene
  std::optional<uint64_t> seed;  // none: a fresh seed each run
  // With `print_timings`, the time from `started` to the first picture shown is printed on
  // standard output once it is shown.
  bool print_timings = false;
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Exit status when there is no display to open a window on.
inline constexpr int kNoDisplay = 3;

// Plays until the player closes the window (or the process is asked to stop); 0 after a clean
// close, kNoDisplay without a display, 2 for an unknown scene, 1 for other failures.
int run_window(const RunOptions& options, rt::Log& log);

}  // namespace ritmora::desktop
