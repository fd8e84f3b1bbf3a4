#include "shells/desktop/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace ritmora::desktop {

namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

bool is_cpu_rasteriser(std::string_view gl_renderer) {
  const std::string s = lower(gl_renderer);
  for (std::string_view name : {"llvmpipe", "softpipe", "software rasterizer"}) {
    if (s.find(name) != std::string::npos) return true;
  }
  // OpenSWR reports itself as "SWR (LLVM ...)"; the letters alone may sit inside other words.
  return starts_with(s, "swr ") || s == "swr" || s.find(" swr ") != std::string::npos;
}

RendererDecision choose_renderer(const RendererFacts& f) {
  if (!f.asked.empty()) return {RendererPick::asked, "SDL_RENDER_DRIVER asks for " + f.asked};
  if (!f.graphics_device) return {RendererPick::software, "no graphics device, so GL could only draw on the CPU"};
  if (!f.gl_renderer) return {RendererPick::accelerated, "a graphics device is present"};
  if (is_cpu_rasteriser(*f.gl_renderer)) return {RendererPick::software, "GL draws on the CPU: " + *f.gl_renderer};
  if (f.gl_renderer->empty()) return {RendererPick::accelerated, "a graphics device is present"};
  return {RendererPick::accelerated, "GL on " + *f.gl_renderer};
}

bool has_graphics_device(const ListFolder& list) {
  for (const std::string& name : list("/dev/dri")) {
    if (starts_with(name, "renderD") || starts_with(name, "card")) return true;
  }
  for (const std::string& name : list("/dev")) {
    if (starts_with(name, "nvidia")) return true;
  }
  return false;
}

std::vector<std::string> list_folder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

}  // namespace ritmora::desktop
