#include "runtime/render/png.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "runtime/services/private_files.h"

namespace rt {
namespace {

// stb hands back the context it was given, here the output vector; appending keeps the order
// however many calls deliver the bytes.
void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

}  // namespace

// Encoded in memory and written to a fresh file renamed into place: a link planted where the
// picture goes (the share image in the cache) is replaced, its target never written.
bool write_png(const Framebuffer& frame, const std::string& path, bool with_alpha, std::string* error) {
  const std::vector<uint8_t> bytes = encode_png(frame, with_alpha);
  if (bytes.empty()) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return replace_file(path, bytes.data(), bytes.size(), error);
}

bool write_png(const Bitmap& image, const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!image.empty()) stbi_write_png_to_func(append_bytes, &bytes, image.w, image.h, 4, image.rgba.data(), image.w * 4);
  if (bytes.empty()) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return replace_file(path, bytes.data(), bytes.size(), error);
}

std::vector<uint8_t> encode_png(const Framebuffer& frame, bool with_alpha) {
  std::vector<uint8_t> out;
  if (frame.width <= 0 || frame.height <= 0) return out;
  if (with_alpha) {
    stbi_write_png_to_func(append_bytes, &out, frame.width, frame.height, 4, frame.rgba.data(), frame.width * 4);
  } else {
    const std::vector<uint8_t> rgb = frame.rgb();
    stbi_write_png_to_func(append_bytes, &out, frame.width, frame.height, 3, rgb.data(), frame.width * 3);
  }
  return out;
}

bool read_png(const std::string& path, Framebuffer& out, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The last argument makes stb expand the pixels to four channels, so the w * h * 4 copy below
  // fits even a grey picture.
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
