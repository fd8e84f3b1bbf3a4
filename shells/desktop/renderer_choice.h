// Which of SDL's renderers puts the game's pictures on the screen. The game draws every picture
// on the CPU; SDL only copies it into the window, so GL is worth its start (over 100 ms) and its
// presents only on a real graphics device. Without one, GL could only be a CPU rasteriser, and
// SDL's software renderer does the same copy for far less.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ritmora::desktop {

enum class RendererPick {
  asked,        // the one named in SDL_RENDER_DRIVER
  software,     // SDL's software renderer, into the window's own surface
  accelerated,  // SDL's first accelerated renderer (GL on Linux)
};

struct RendererFacts {
  std::string asked;             // SDL_RENDER_DRIVER; empty when unset
  bool graphics_device = false;  // a GPU's device node exists
  // Once the accelerated renderer is made: what GL says renders (GL_RENDERER); none before.
  std::optional<std::string> gl_renderer;
};

struct RendererDecision {
  RendererPick pick;
  std::string why;  // one line for the log
};

// Asked first, then before the renderer is made (without gl_renderer), and again with what GL
// reports once the accelerated one is made: `software` then means swap to it.
RendererDecision choose_renderer(const RendererFacts& facts);

// Mesa's and others' CPU rasterisers, by the renderer string GL reports.
bool is_cpu_rasteriser(std::string_view gl_renderer);

// The names in a folder (empty when it cannot be read).
using ListFolder = std::function<std::vector<std::string>(const std::string& folder)>;
// A render node or card under /dev/dri, or an NVIDIA device node, as `list` sees /dev.
bool has_graphics_device(const ListFolder& list);
// The real folder, through std::filesystem.
std::vector<std::string> list_folder(const std::string& folder);

}  // namespace ritmora::desktop
