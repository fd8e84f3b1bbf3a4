/*
 * Packs a frame's four-byte pixels into three, dropping alpha without blending, so a
 * half-transparent red pixel comes out full red.
 */
#include "runtime/render/framebuffer.h"

namespace rt {

std::vector<uint8_t> Framebuffer::rgb() const {
  std::vector<uint8_t> out(static_cast<std::size_t>(width) * height * 3);
  const std::size_t n = static_cast<std::size_t>(width) * height;
  for (std::size_t i = 0; i < n; ++i) {
    out[i * 3 + 0] = rgba[i * 4 + 0];
    out[i * 3 + 1] = rgba[i * 4 + 1];
    out[i * 3 + 2] = rgba[i * 4 + 2];
  }
  return out;
}

}  // namespace rt
