// PNG files of frames: screenshots, the share image and golden images.
#pragma once

#include <string>

#include "runtime/render/framebuffer.h"

namespace rt {

// Writes the frame as PNG, RGBA or (with_alpha false) RGB of 24 bits a pixel. On failure returns
// false and says why in `error`.
bool write_png(const Framebuffer& frame, const std::string& path, bool with_alpha, std::string* error = nullptr);

// Reads a PNG into an RGBA frame; false when the file is missing or not a PNG.
bool read_png(const std::string& path, Framebuffer& out, std::string* error = nullptr);

}  // namespace rt
