// PNG files of frames: screenshots, the share image and golden images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/render/canvas.h"
#include "runtime/render/framebuffer.h"

namespace rt {

// Writes the frame as PNG, RGBA or (with_alpha false) RGB of 24 bits a pixel. On failure returns
// false and says why in `error`.
bool write_png(const Framebuffer& frame, const std::string& path, bool with_alpha, std::string* error = nullptr);
bool write_png(const Bitmap& image, const std::string& path, std::string* error = nullptr);

// The same PNG bytes in memory, for the share sheet, which takes data rather than a file.
std::vector<uint8_t> encode_png(const Framebuffer& frame, bool with_alpha);

// Reads a PNG into an RGBA frame; false when the file is missing or not a PNG.
bool read_png(const std::string& path, Framebuffer& out, std::string* error = nullptr);

}  // namespace rt
