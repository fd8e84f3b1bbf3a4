/*
 * Prints the running scene as indented text by a depth-first walk from the root's children. A
 * hidden, removed or template object ends the walk at that point, so its whole subtree stays out
 * of the listing, even children that are themselves shown.
 */
#include "shells/cli/screen_dump.h"

#include <ostream>
#include <string>

#include "runtime/app/app.h"

namespace ritmora::cli {

namespace {
// Turns a newline into the two characters \n, so a label of several lines still fills one output
// line. Quotes and backslashes pass unescaped, so the result is for reading and not script syntax.
std::string one_line(const std::string& s) {
  std::string r;
  for (char c : s) r += c == '\n' ? std::string("\\n") : std::string(1, c);
  return r;
}

void dump(const rt::Object& o, int depth, std::ostream& out) {
  if (!o.shown() || o.removed() || o.is_template()) return;
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name();
  if (o.label) out << "  \"" << one_line(o.label->text) << "\"";
  if (o.button) {
    out << "  [button";
    if (!o.button->caption.empty()) out << " \"" << one_line(o.button->caption) << "\"";
    if (!o.button->interactable) out << ", not pressable";
    out << "]";
  }
  if (o.input) out << "  [input \"" << one_line(o.input->text) << "\"]";
  if (o.slider) out << "  [slider " << o.slider->value() << "]";
  if (o.toggle) out << "  [toggle " << (o.toggle->on ? "on" : "off") << "]";
  if (o.image) out << "  [image " << o.image->sprite << "]";
  if (!o.tags().empty()) {
    out << "  #";
    for (std::size_t i = 0; i < o.tags().size(); ++i) out << (i ? "," : "") << o.tags()[i];
  }
  out << "\n";
  for (auto& c : o.children()) dump(*c, depth + 1, out);
}
}  // namespace

void dump_screen(rt::App& app, std::ostream& out) {
  out << "scene " << app.scene_name() << "\n";
  for (auto& c : app.scene().root().children()) dump(*c, 1, out);
}

}  // namespace ritmora::cli
