#include "runtime/scene/components.h"

#include <cmath>

namespace rt {

Action Action::call(Controller* c, std::string op) {
  Action a;
  a.controller = c;
  a.op = std::move(op);
  return a;
}
Action Action::call(Controller* c, std::string op, int32_t arg) {
  Action a = call(c, std::move(op));
  a.arg = ArgKind::integer;
  a.int_arg = arg;
  return a;
}
Action Action::call(Controller* c, std::string op, std::string arg) {
  Action a = call(c, std::move(op));
  a.arg = ArgKind::text;
  a.text_arg = std::move(arg);
  return a;
}
Action Action::call(std::string controller_class, std::string op) {
  Action a;
  a.controller_class = std::move(controller_class);
  a.op = std::move(op);
  return a;
}
Action Action::call(std::string controller_class, std::string op, int32_t arg) {
  Action a = call(std::move(controller_class), std::move(op));
  a.arg = ArgKind::integer;
  a.int_arg = arg;
  return a;
}
Action Action::call(std::string controller_class, std::string op, std::string arg) {
  Action a = call(std::move(controller_class), std::move(op));
  a.arg = ArgKind::text;
  a.text_arg = std::move(arg);
  return a;
}
Action Action::show(Object* o) {
  Action a;
  a.kind = Kind::show;
  a.object = o;
  return a;
}
Action Action::hide(Object* o) {
  Action a;
  a.kind = Kind::hide;
  a.object = o;
  return a;
}
Action Action::show(std::string path) {
  Action a;
  a.kind = Kind::show;
  a.object_path = std::move(path);
  return a;
}
Action Action::hide(std::string path) {
  Action a;
  a.kind = Kind::hide;
  a.object_path = std::move(path);
  return a;
}

// Names targets by class or path, not by pointer: call("Shop", "buy", 3) gives `call Shop.buy(3)`,
// while an action made from a Controller pointer reads `call controller.buy(3)`.
std::string Action::describe() const {
  switch (kind) {
    case Kind::show: return std::string("show ").append(object_path);
    case Kind::hide: return std::string("hide ").append(object_path);
    case Kind::call: break;
  }
  std::string s = "call ";
  s += controller_class.empty() ? std::string_view("controller") : std::string_view(controller_class);
  s += '.';
  s += op;
  if (arg == ArgKind::integer) s.append("(").append(std::to_string(int_arg)).append(")");
  if (arg == ArgKind::text) s.append("(\"").append(text_arg).append("\")");
  return s;
}

namespace {
// Counts the bytes that are not continuation bytes (10xxxxxx), which equals the number of
// characters in well-formed text: C3 A9 counts as one.
int count_codepoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}
}  // namespace

// `utf8` must not view this field's own text, which is emptied before it is read.
void TextInput::set_text(std::string_view utf8) {
  text.clear();
  append(utf8);
}

bool is_control_code_point(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool is_direction_control(char32_t cp) {
  return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

namespace {
// The well-formed sequence at the start of `s` (RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF): its length and code point, or 0 when the first byte starts none.
int decode_one(std::string_view s, char32_t& cp) {
  // `s` must not be empty, since the first byte is read unchecked.
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  int len;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (c < 0x80) {
    cp = c;
    return 1;
  } else if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
    // These four second-byte limits shut out what the lead byte alone would let through: E0 80
    // would be overlong, ED A0 a surrogate, F0 80 overlong, F4 90 past U+10FFFF.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end of a sequence cut
  // short.
  if (s.size() < static_cast<std::size_t>(len)) return 0;
  if (b(1) < lo || b(1) > hi) return 0;
  for (int k = 1; k < len; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  return len;
}
}  // namespace

void TextInput::append(std::string_view utf8) {
  int have = count_codepoints(text);
  refused = Refusal::none;
  auto refuse = [this](Refusal why) {
    if (refused == Refusal::none) refused = why;
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const int len = decode_one(utf8.substr(i), cp);
    if (len == 0) {  // a broken sequence: its first byte goes, the rest is read afresh
      refuse(Refusal::broken);
      ++i;
      continue;
    }
    if (is_control_code_point(cp))
      refuse(Refusal::control);
    else if (is_direction_control(cp))
      refuse(Refusal::direction);
    else if (drawable && !drawable(cp))
      refuse(Refusal::undrawable);
    else if (have >= max_codepoints)
      refuse(Refusal::too_long);
    else {
      text.append(utf8.substr(i, static_cast<std::size_t>(len)));
      ++have;
    }
    i += static_cast<std::size_t>(len);
  }
}

void TextInput::backspace() {
  refused = Refusal::none;
  if (text.empty()) return;
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  // For 61 E2 82 AC, `i` has walked from 3 back to 1, so the whole three-byte character goes and
  // `a` stays.
  text.erase(i);
}

void Slider::set_value(float v) {
  const float before = value_;
  show_value(v);
  // Compares the stored values, not the request: a slider resting at max 1 and asked for 2 stays
  // at 1 and runs nothing.
  if (value_ == before) return;
  // `value_` is already new here, so actions read the new value; they must not add to or remove
  // from `on_change` during the loop.
  for (auto& a : on_change) {
    if (a.run) a.run();
  }
}

void Slider::show_value(float v) {
  // NaN fails both comparisons below and would be stored, so the old value is kept instead.
  if (std::isnan(v)) return;
  if (v < min) v = min;
  if (v > max) v = max;
  if (whole_numbers) v = std::round(v);
  value_ = v;
}

}  // namespace rt
