// PNG files from frames: screenshots, the share picture and the golden images of the tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/render/canvas.h"
#include "runtime/render/framebuffer.h"

namespace rt {

enum class PngChannels : uint8_t { rgb, rgba };

// Writes the frame; RGB drops the alpha channel (screens are opaque). False when the file
// cannot be written.
bool write_png(const std::string& path, const Framebuffer& fb, PngChannels channels = PngChannels::rgb);
bool write_png(const std::string& path, const Bitmap& img);
// The PNG bytes in memory, for sharing without a file.
std::vector<uint8_t> encode_png(const Framebuffer& fb, PngChannels channels = PngChannels::rgb);
// Reads any PNG as RGBA; nothing when the file is missing or not a picture.
std::optional<Bitmap> read_png(const std::string& path);

}  // namespace rt
