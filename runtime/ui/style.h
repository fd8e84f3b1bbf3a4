// Style roles. Widgets name a role; the theme (one place for the whole game) turns roles into
// colours, type sizes and shapes. No screen picks a colour of its own.
#pragma once

#include <cstdint>

namespace rt {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend bool operator==(Color, Color) = default;
};

enum class TextStyle : uint8_t { body, small, caption, heading, title, huge, number, button };
enum class Tone : uint8_t { normal, muted, accent, gold, good, bad, dark };
enum class Align : uint8_t { left, center, right };
enum class PanelStyle : uint8_t { screen, card, bar, overlay, banner, row, accent, dim };
enum class ButtonStyle : uint8_t { primary, secondary, tab, danger, ghost, icon, pad };

}  // namespace rt
