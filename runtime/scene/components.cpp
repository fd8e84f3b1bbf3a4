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
// Length in bytes of the UTF-8 sequence starting with `c`, or 0 for a continuation/invalid byte.
int utf8_length(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 0;
}

int count_codepoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}
}  // namespace

void TextInput::set_text(std::string_view utf8) {
  text.clear();
  append(utf8);
}

void TextInput::append(std::string_view utf8) {
  int have = count_codepoints(text);
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto c = static_cast<unsigned char>(utf8[i]);
    int len = utf8_length(c);
    if (len == 0 || i + len > utf8.size()) {  // broken sequence: skip the byte
      ++i;
      continue;
    }
    bool valid = true;
    for (int k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) valid = false;
    }
    if (!valid) {
      ++i;
      continue;
    }
    bool control = len == 1 && (c < 0x20 || c == 0x7F);
    if (!control && have < max_codepoints) {
      text.append(utf8.substr(i, len));
      ++have;
    }
    i += len;
  }
}

void TextInput::backspace() {
  if (text.empty()) return;
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  text.erase(i);
}

void Slider::set_value(float v) {
  if (std::isnan(v)) return;
  if (v < min) v = min;
  if (v > max) v = max;
  if (whole_numbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  for (auto& a : on_change) {
    if (a.run) a.run();
  }
}

}  // namespace rt
