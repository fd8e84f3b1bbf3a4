// The components an object can carry. Each is plain data the rules read and set; the App
// dispatches their events and the renderer draws them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/scene/geometry.h"
#include "runtime/ui/style.h"

namespace rt {

class Object;
class Controller;

enum class ArgKind : uint8_t { none, integer, text };

// What a button press (or a slider change) does: call an operation of a controller, or show or
// hide an object. Targets are given by pointer or by name and resolved when the scene is built.
struct Action {
  enum class Kind : uint8_t { call, show, hide };
  Kind kind = Kind::call;
  Controller* controller = nullptr;  // call: the target ...
  std::string controller_class;      // ... or the first controller of this class
  std::string controller_path;       // ... optionally the one on this object path
  std::string op;
  ArgKind arg = ArgKind::none;
  int32_t int_arg = 0;
  std::string text_arg;
  Object* object = nullptr;   // show / hide: the target ...
  std::string object_path;    // ... or its path
  std::function<void()> run;  // filled in when the scene is built

  static Action call(Controller* c, std::string op);
  static Action call(Controller* c, std::string op, int32_t arg);
  static Action call(Controller* c, std::string op, std::string arg);
  static Action call(std::string controller_class, std::string op);
  static Action call(std::string controller_class, std::string op, int32_t arg);
  static Action call(std::string controller_class, std::string op, std::string arg);
  static Action show(Object* o);
  static Action hide(Object* o);
  static Action show(std::string path);
  static Action hide(std::string path);
  std::string describe() const;
};

struct Label {
  std::string text;
  TextStyle style = TextStyle::body;
  Tone tone = Tone::normal;
  Align align = Align::center;
  bool wrap = true;  // wrap words inside the box
  bool fit = true;   // shrink the type until the text fits the box, then cut with an ellipsis
  bool bold = false;
  bool player_text = false;  // typed by a player: shrinks past the style's smallest size first
};

struct Panel {
  PanelStyle style = PanelStyle::card;
  bool blocks_input = true;  // a panel takes the presses over its area
};

struct Button {
  std::string caption;  // drawn centred; a child label may be used instead
  std::string icon;     // optional sprite drawn before the caption
  ButtonStyle style = ButtonStyle::primary;
  bool interactable = true;
  std::vector<Action> actions;
  // What a press does while the button is not interactable: say what it needs. Without these a
  // press on a locked button does nothing.
  std::vector<Action> when_locked;
  bool takes_presses() const { return interactable || !when_locked.empty(); }
};

// A one-line text field. It takes only well-formed UTF-8 without control characters (C0, C1,
// line breaks) or text-direction controls, only characters `drawable` accepts (the fonts' cover,
// set by the scene), and at most `max_codepoints` characters. What is refused is not typed; the
// last refusal says why, so the screen can tell the player.
struct TextInput {
  enum class Refusal : unsigned char { none, broken, control, direction, undrawable, too_long };

  std::string text;
  std::string placeholder;
  int max_codepoints = 24;
  std::function<bool(char32_t)> drawable;  // empty: every character that passes the other rules
  Refusal refused = Refusal::none;         // of the last set_text or append; none when all was taken

  // Sets the text under the rules above.
  void set_text(std::string_view utf8);
  // Appends typed text under the same rules; removes one code point.
  void append(std::string_view utf8);
  void backspace();
};

// Whether a code point is a control character, a line or paragraph break, or a text-direction
// control: never part of a name or a title.
bool is_control_code_point(char32_t cp);
bool is_direction_control(char32_t cp);

struct Slider {
  float min = 0, max = 1;
  bool whole_numbers = false;
  std::vector<Action> on_change;
  float value() const { return value_; }
  // Sets the value (clamped, rounded when whole numbers) and, when it changed, runs on_change,
  // whether a player or the code moved it.
  void set_value(float v);
  // Sets the value under the same rules without running on_change: to show a state that was
  // changed elsewhere.
  void show_value(float v);

 private:
  float value_ = 0;
};

// A button picture that flips between two sprites.
struct Toggle {
  std::string on_sprite, off_sprite;
  bool on = true;
  void flip() { on = !on; }
};

struct Image {
  std::string sprite;
  bool preserve_aspect = true;
};

// Children of a scroll view are laid out from its top edge and moved up by `offset` pixels.
struct ScrollView {
  float offset = 0;          // pixels scrolled, 0 .. max(0, content_height - box height)
  float content_height = 0;  // pixels; 0 means: measured from the children
};

// A line through points of the unit square (x to the right, y up), drawn inside the object's box,
// with a faint area under it. Whoever changes the points bumps `version`: that is all a redraw
// compares, so a long line costs nothing while it stands still.
struct Plot {
  std::vector<Vec2> points;
  Tone tone = Tone::accent;
  float thickness = 3;
  bool fill_below = true;
  uint64_t version = 0;
};

struct Body2D {
  Vec2 velocity;  // world units per second
  float gravity_scale = 1;
};

// An axis-aligned box in world units around the object's position.
struct BoxCollider {
  Vec2 size{1, 1};
  Vec2 offset;
};

struct AudioSource {
  std::string clip;
  bool loop = true;
  // Runtime state: the source currently playing, 0 when silent.
  uint64_t playing = 0;
};

struct Animator {
  std::map<std::string, bool, std::less<>> params;
  void set_bool(std::string_view name, bool v) { params[std::string(name)] = v; }
  bool get_bool(std::string_view name) const {
    auto it = params.find(name);
    return it != params.end() && it->second;
  }
};

}  // namespace rt
