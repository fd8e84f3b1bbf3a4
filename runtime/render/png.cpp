#include "runtime/render/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <vector>

namespace rt {

bool write_png(const Framebuffer& frame, const std::string& path, bool with_alpha, std::string* error) {
  int ok;
  if (with_alpha) {
    ok = stbi_write_png(path.c_str(), frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4);
  } else {
    std::vector<uint8_t> rgb = frame.rgb();
    ok = stbi_write_png(path.c_str(), frame.width, frame.height, 3, rgb.data(), frame.width * 3);
  }
  if (!ok && error) *error = "cannot write " + path;
  return ok != 0;
}

bool read_png(const std::string& path, Framebuffer& out, std::string* error) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = "cannot read " + path;
    return false;
  }
  out = Framebuffer(w, h);
  out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace rt
