#include "runtime/render/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace rt {
namespace {

void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

}  // namespace

bool write_png(const std::string& path, const Framebuffer& fb, PngChannels channels) {
  if (fb.width <= 0 || fb.height <= 0) return false;
  if (channels == PngChannels::rgba) {
    return stbi_write_png(path.c_str(), fb.width, fb.height, 4, fb.rgba.data(), fb.width * 4) != 0;
  }
  const std::vector<uint8_t> rgb = fb.rgb();
  return stbi_write_png(path.c_str(), fb.width, fb.height, 3, rgb.data(), fb.width * 3) != 0;
}

bool write_png(const std::string& path, const Bitmap& img) {
  if (img.empty()) return false;
  return stbi_write_png(path.c_str(), img.w, img.h, 4, img.rgba.data(), img.w * 4) != 0;
}

std::vector<uint8_t> encode_png(const Framebuffer& fb, PngChannels channels) {
  std::vector<uint8_t> out;
  if (fb.width <= 0 || fb.height <= 0) return out;
  if (channels == PngChannels::rgba) {
    stbi_write_png_to_func(append_bytes, &out, fb.width, fb.height, 4, fb.rgba.data(), fb.width * 4);
  } else {
    const std::vector<uint8_t> rgb = fb.rgb();
    stbi_write_png_to_func(append_bytes, &out, fb.width, fb.height, 3, rgb.data(), fb.width * 3);
  }
  return out;
}

std::optional<Bitmap> read_png(const std::string& path) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) return std::nullopt;
  Bitmap img(w, h);
  std::copy(data, data + static_cast<std::size_t>(w) * h * 4, img.rgba.begin());
  stbi_image_free(data);
  return img;
}

}  // namespace rt
