// How a label's text is set: its style's type size, the label's own switches, and, for text a
// player typed, a floor low enough that the text shrinks to fit before it is ever cut. The
// renderer draws with it and the random player's check measures with it.
#pragma once

#include <algorithm>

#include "runtime/render/text.h"
#include "runtime/scene/components.h"
#include "runtime/ui/theme.h"

namespace rt {

// The smallest size player text shrinks to: a twenty-letter name of wide letters fits a half
// row at it.
inline constexpr int kPlayerTextMinSize = 6;

inline TextSpec label_spec(const Label& l, const Theme& theme) {
  const TypeSize& ts = theme.type_size(l.style);
  TextSpec spec;
  spec.size = ts.size;
  spec.min_size = l.player_text ? std::min(ts.min_size, kPlayerTextMinSize) : ts.min_size;
  spec.bold = ts.bold || l.bold;
  spec.align = l.align;
  spec.wrap = l.wrap;
  spec.fit = l.fit;
  return spec;
}

}  // namespace rt
