#include "runtime/ui/theme.h"

namespace rt {
namespace {

// Each cast keeps the low 8 bits, so no masks are needed: for 0x241047, >> 16 gives 0x24, >> 8
// gives 0x2410, cut to 0x10, and the last cast keeps 0x47.
constexpr Color rgb(uint32_t hex, uint8_t a = 255) {
  return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8), static_cast<uint8_t>(hex), a};
}

// There is no range check: a new role needs a bigger array in theme.h as well, or its write lands
// past the end.
template <class E>
constexpr std::size_t at(E e) {
  return static_cast<std::size_t>(e);
}

Theme make_default() {
  Theme t;
  // A club at night: deep purple above, navy below.
  t.background_top = rgb(0x241047);
  t.background_bottom = rgb(0x070B22);

  // Text tones stay above 5:1 contrast on the stage, cards and rows (normal above 13:1); button
  // captions above 4.5:1 on their fills, disabled ones included.
  t.tones[at(Tone::normal)] = rgb(0xF5F2FF);
  t.tones[at(Tone::muted)] = rgb(0xB4ADD6);
  t.tones[at(Tone::accent)] = rgb(0x3FE8FF);  // neon cyan
  t.tones[at(Tone::gold)] = rgb(0xFFD046);    // money
  t.tones[at(Tone::good)] = rgb(0x4DF5A5);
  t.tones[at(Tone::bad)] = rgb(0xFF8591);
  t.tones[at(Tone::dark)] = rgb(0x140A2A);  // on light or neon fills

  t.type[at(TextStyle::body)] = {20, 13, false};
  t.type[at(TextStyle::small)] = {17, 12, false};
  t.type[at(TextStyle::caption)] = {15, 11, false};
  t.type[at(TextStyle::heading)] = {26, 16, true};
  t.type[at(TextStyle::title)] = {34, 20, true};
  t.type[at(TextStyle::huge)] = {54, 28, true};
  t.type[at(TextStyle::number)] = {24, 14, true};
  t.type[at(TextStyle::button)] = {21, 13, true};

  t.shadow = rgb(0x000000, 110);
  t.corner_radius = 14;
  t.small_radius = 8;

  t.panels[at(PanelStyle::screen)] = {t.background_top, t.background_bottom, {0, 0, 0, 0}, 0, 0, false};
  t.panels[at(PanelStyle::card)] = {rgb(0x2A1A55), rgb(0x1D1340), rgb(0x4A3590), 1, 16, true};
  t.panels[at(PanelStyle::bar)] = {rgb(0x1A0F38), rgb(0x120A2A), rgb(0x3FE8FF, 90), 1, 0, true};
  t.panels[at(PanelStyle::overlay)] = {rgb(0x05030F, 185), rgb(0x05030F, 215), {0, 0, 0, 0}, 0, 0, false};
  t.panels[at(PanelStyle::banner)] = {rgb(0xFF3FA8), rgb(0x8B2BE2), rgb(0xFFA3DA), 1, 14, true};
  t.panels[at(PanelStyle::row)] = {rgb(0x21164A), rgb(0x1B1240), rgb(0x35266B), 1, 10, false};
  t.panels[at(PanelStyle::accent)] = {rgb(0x0C3A5A), rgb(0x0A2444), rgb(0x3FE8FF), 2, 14, true};
  t.panels[at(PanelStyle::dim)] = {rgb(0x000000, 120), rgb(0x000000, 120), {0, 0, 0, 0}, 0, 0, false};

  const ButtonLook off{rgb(0x3A3058), rgb(0x2E2648), rgb(0x4C4270), 1, rgb(0xAAA3C8), false};
  auto& primary = t.buttons[at(ButtonStyle::primary)];
  primary.normal = {rgb(0xE0288F), rgb(0xB0136E), rgb(0xFF9CD6), 1, rgb(0xFFFFFF), true};
  primary.pressed = {rgb(0x9A0F5E), rgb(0x760A48), rgb(0xE0559F), 1, rgb(0xFFE3F2), false};
  primary.disabled = off;
  primary.radius = 16;

  auto& secondary = t.buttons[at(ButtonStyle::secondary)];
  secondary.normal = {rgb(0x123357), rgb(0x0C2140), rgb(0x3FE8FF), 2, rgb(0xD6FAFF), true};
  secondary.pressed = {rgb(0x0B5572), rgb(0x083E58), rgb(0x9AF3FF), 2, rgb(0xFFFFFF), false};
  secondary.disabled = off;
  secondary.radius = 16;

  auto& tab = t.buttons[at(ButtonStyle::tab)];
  tab.normal = {rgb(0x22174A), rgb(0x1A1140), rgb(0x3B2C72), 1, rgb(0xCFC8EE), false};
  tab.pressed = {rgb(0x3C2880), rgb(0x2E1E66), rgb(0x3FE8FF), 1, rgb(0xFFFFFF), false};
  tab.disabled = off;
  tab.radius = 10;

  auto& danger = t.buttons[at(ButtonStyle::danger)];
  danger.normal = {rgb(0xD8344A), rgb(0xB81F38), rgb(0xFFA1AA), 1, rgb(0xFFFFFF), true};
  danger.pressed = {rgb(0xA51E32), rgb(0x7E1426), rgb(0xE0606F), 1, rgb(0xFFE6E9), false};
  danger.disabled = off;
  danger.radius = 16;

  auto& ghost = t.buttons[at(ButtonStyle::ghost)];
  ghost.normal = {rgb(0xFFFFFF, 0), rgb(0xFFFFFF, 0), rgb(0x3FE8FF, 0), 0, rgb(0x3FE8FF), false};
  ghost.pressed = {rgb(0xFFFFFF, 36), rgb(0xFFFFFF, 36), rgb(0x3FE8FF, 0), 0, rgb(0xFFFFFF), false};
  ghost.disabled = {rgb(0xFFFFFF, 0), rgb(0xFFFFFF, 0), rgb(0, 0), 0, rgb(0x8A83A8), false};
  ghost.radius = 12;

  auto& icon = t.buttons[at(ButtonStyle::icon)];
  icon.normal = {rgb(0x33216A), rgb(0x24174F), rgb(0x6B52C8), 1, rgb(0xFFFFFF), true};
  icon.pressed = {rgb(0x4E33A0), rgb(0x3A2680), rgb(0x3FE8FF), 1, rgb(0xFFFFFF), false};
  icon.disabled = off;
  icon.radius = 12;

  // The rhythm pads: big dark keys that light up magenta under a finger.
  auto& pad = t.buttons[at(ButtonStyle::pad)];
  pad.normal = {rgb(0x2D1B62), rgb(0x1A1042), rgb(0xFF52B4), 2, rgb(0xFFFFFF), true};
  pad.pressed = {rgb(0xFF7AC6), rgb(0xFF3FA8), rgb(0xFFFFFF), 2, rgb(0x140A2A), false};
  pad.disabled = off;
  pad.radius = 18;

  t.input = {rgb(0x140C30), rgb(0x1A1040), rgb(0x4A3A86), rgb(0x3FE8FF),
             rgb(0xF5F2FF), rgb(0x8F88B0), rgb(0x3FE8FF), 10};
  t.slider = {rgb(0x2C2152), rgb(0xFF52B4), rgb(0x3FE8FF), rgb(0xFFFFFF), rgb(0xFF52B4), 8};
  t.scrollbar = rgb(0xB4ADD6, 140);
  t.missing_sprite = rgb(0xFF00FF, 160);
  t.scrollbar_width = 4;
  t.spacing = 12;
  t.padding = 16;
  return t;
}

}  // namespace

// Built on the first call; C++ runs that initialisation once even when several threads arrive
// together. The reference stays valid until the program exits.
const Theme& default_theme() {
  static const Theme theme = make_default();
  return theme;
}

}  // namespace rt
