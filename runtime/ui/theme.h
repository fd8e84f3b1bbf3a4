// The one look of the whole game: a dark stage with neon accents. Widgets name style roles
// (runtime/ui/style.h); this is where the roles become colours, type sizes and shapes, so a
// change of look is a change here and nowhere else.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/ui/style.h"

namespace rt {

// A type size: the size a text starts at and the smallest it may shrink to before it is cut.
struct TypeSize {
  int size = 20;
  int min_size = 12;
  bool bold = false;
};

struct PanelLook {
  Color top{}, bottom{};  // vertical gradient; equal colours for a flat fill
  Color border{0, 0, 0, 0};
  float border_width = 0;
  float radius = 0;
  bool shadow = false;  // a soft drop shadow under the panel
};

struct ButtonLook {
  Color top{}, bottom{};  // fill gradient
  Color border{0, 0, 0, 0};
  float border_width = 0;
  Color text{};
  bool shadow = true;
};

// A button style in its three states.
struct ButtonLooks {
  ButtonLook normal, pressed, disabled;
  float radius = 14;
};

struct InputLook {
  Color box{}, box_focused{};
  Color border{}, border_focused{};
  Color text{}, placeholder{}, caret{};
  float radius = 10;
};

struct SliderLook {
  Color track{}, fill_from{}, fill_to{}, knob{}, knob_border{};
  float track_height = 8;
};

struct Theme {
  // The stage behind everything, top to bottom.
  Color background_top{}, background_bottom{};
  std::array<Color, 7> tones{};          // by Tone
  std::array<TypeSize, 8> type{};        // by TextStyle
  std::array<PanelLook, 8> panels{};     // by PanelStyle
  std::array<ButtonLooks, 7> buttons{};  // by ButtonStyle
  InputLook input;
  SliderLook slider;
  Color shadow{};
  Color scrollbar{};
  Color missing_sprite{};  // what stands in for a sprite nobody registered
  float scrollbar_width = 4;
  float spacing = 12;  // between widgets
  float padding = 16;  // inside cards and buttons
  float corner_radius = 14;
  float small_radius = 8;

  Color tone(Tone t) const { return tones[static_cast<std::size_t>(t)]; }
  const TypeSize& type_size(TextStyle s) const { return type[static_cast<std::size_t>(s)]; }
  const PanelLook& panel(PanelStyle s) const { return panels[static_cast<std::size_t>(s)]; }
  const ButtonLooks& button(ButtonStyle s) const { return buttons[static_cast<std::size_t>(s)]; }
};

const Theme& default_theme();

}  // namespace rt
