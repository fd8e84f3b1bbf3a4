// The frame the game draws into: RGBA, 8 bits a channel, at the portrait design size.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

inline constexpr int kDesignWidth = 540;
inline constexpr int kDesignHeight = 960;

struct Framebuffer {
  int width = kDesignWidth;
  int height = kDesignHeight;
  std::vector<uint8_t> rgba = std::vector<uint8_t>(static_cast<std::size_t>(kDesignWidth) * kDesignHeight * 4, 0);

  Framebuffer() = default;
  Framebuffer(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  // The frame without alpha: RGB, 24 bits a pixel, rows from the top.
  std::vector<uint8_t> rgb() const;
};

}  // namespace rt
