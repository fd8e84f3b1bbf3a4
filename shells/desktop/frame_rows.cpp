#include "shells/desktop/frame_rows.h"

#include <algorithm>
#include <cstring>

namespace ritmora::desktop {

RowBand RowBand::joined(RowBand other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(first, other.first), std::max(end, other.end)};
}

RowBand changed_rows(const rt::Framebuffer& now, std::vector<uint8_t>& shown) {
  const std::size_t row = static_cast<std::size_t>(std::max(now.width, 0)) * 4;
  const int height = std::max(now.height, 0);
  if (shown.size() != now.rgba.size() || row * static_cast<std::size_t>(height) != now.rgba.size()) {
    shown = now.rgba;
    return {0, height};
  }
  auto same = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * row;
    return std::memcmp(now.rgba.data() + at, shown.data() + at, row) == 0;
  };
  int first = 0;
  while (first < height && same(first)) ++first;
  if (first == height) return {};
  int end = height;
  while (end > first + 1 && same(end - 1)) --end;
  const std::size_t from = static_cast<std::size_t>(first) * row, to = static_cast<std::size_t>(end) * row;
  std::memcpy(shown.data() + from, now.rgba.data() + from, to - from);
  return {first, end};
}

}  // namespace ritmora::desktop
