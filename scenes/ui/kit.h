// Small builders for the game's screens, so a screen's layout reads as a list of widgets with
// their boxes. Every widget names a style role; the theme gives the look.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/object.h"
#include "scenes/ui/layout.h"

namespace ritmora::ui {

inline constexpr float kW = 540;
inline constexpr float kH = 960;
inline constexpr rt::PixelRect kEkran{0, 0, kW, kH};

// A panel that takes the presses over its box.
rt::Object& panel(rt::Object& parent, std::string name, rt::PixelRect r, rt::PanelStyle style = rt::PanelStyle::card);
// A panel drawn for looks only: presses go through it.
rt::Object& backdrop(rt::Object& parent, std::string name, rt::PixelRect r, rt::PanelStyle style);
// A plain object without a widget, to group others.
rt::Object& group(rt::Object& parent, std::string name);

struct LabelLook {
  rt::TextStyle style = rt::TextStyle::body;
  rt::Tone tone = rt::Tone::normal;
  rt::Align align = rt::Align::center;
  bool wrap = true;
  bool player_text = false;  // what a player typed: shrinks to fit before it is cut
};
rt::Object& label(rt::Object& parent, std::string name, rt::PixelRect r, std::string_view text, LabelLook look = {});

rt::Object& button(rt::Object& parent, std::string name, rt::PixelRect r, std::string_view caption,
                   std::vector<rt::Action> actions, rt::ButtonStyle style = rt::ButtonStyle::primary);

rt::Object& image(rt::Object& parent, std::string name, rt::PixelRect r, std::string sprite);

// A one-line text field of at most `max_chars` characters that the game's fonts can draw, with
// a hint label under it (`name` + "Uyari", in `hint`) that says why a character was refused.
rt::Object& input(rt::Object& parent, std::string name, rt::PixelRect r, rt::PixelRect hint,
                  std::string_view placeholder, int max_chars, int dil);
// Whether the game's fonts have a glyph for the code point (an emoji has none).
bool font_can_draw(char32_t cp);

// A label of text that grows without limit (a list the player builds): it wraps in a scroll
// view of `view_box` and grows downwards with its lines, so it never leaves its box.
rt::Object& wrapped_list(rt::Object& parent, const std::string& name, rt::PixelRect view_box, LabelLook look);

// Sets the captions of a row of buttons (tabs, say) in one size, each on one line: the largest of
// the button, small and caption type sizes at which every caption fits its button. The caption
// moves into a child label (`name` + "Yazi"), which the driver reads as the button's text.
void one_size_captions(const std::vector<rt::Object*>& buttons);

// A card with a title on top: the common frame of a dialog.
rt::Object& dialog(rt::Object& parent, std::string name, rt::PixelRect card, std::string_view title);

// Makes a list label inside a scroll view grow with its lines (`line_height` each, and some air
// below the last), its top edge kept, so that the view can reach the last line; `empty_hint`,
// when given, is shown while the list is empty. Only the layout: the text is its owner's.
void grow_with_lines(rt::Object& list, float line_height, rt::Object* empty_hint);

// A list that scrolls: a clipped view over its box, with rows handed out from its top edge.
// Rows are placed as children of `view` in the boxes that row() returns.
class ScrollList {
 public:
  ScrollList(rt::Object& view, float gap, float padding);
  rt::Object& view;
  Box row(float height);
  // Fixes the content height to the rows handed out, so the last row can be scrolled into view.
  void finish();

 private:
  Stack rows_;
  float padding_;
};
ScrollList scroll_list(rt::Object& parent, std::string name, Box r, float gap = 8, float padding = 8);

// A pressable list row on a 6-pixel gap: with half the gap each side it is over a fingertip tall.
inline constexpr float kRowGap = 6;
inline constexpr float kPressRow = 56;

}  // namespace ritmora::ui
