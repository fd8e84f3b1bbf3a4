// The rows of a new picture that differ from the one last sent to the window: a money counter
// that moves changes a few dozen rows of the 960, and only those need to reach the texture.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/render/framebuffer.h"

namespace ritmora::desktop {

// Rows [first, end) of the picture.
struct RowBand {
  int first = 0, end = 0;
  bool empty() const { return end <= first; }
  int rows() const { return empty() ? 0 : end - first; }
  // The smallest band holding both.
  RowBand joined(RowBand other) const;
};

// Compares `now` with `shown` (the pixels last sent) and brings `shown` up to date: the band from
// the first to the last changed row, empty when nothing changed. A `shown` of another size (or
// an empty one: nothing sent yet, or the texture was lost) gives every row.
RowBand changed_rows(const rt::Framebuffer& now, std::vector<uint8_t>& shown);

}  // namespace ritmora::desktop
