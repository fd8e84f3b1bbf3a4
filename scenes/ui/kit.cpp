#include "scenes/ui/kit.h"

namespace ritmora::ui {

rt::Object& panel(rt::Object& parent, std::string name, rt::PixelRect r, rt::PanelStyle style) {
  rt::Object& o = parent.add(std::move(name));
  o.place(r).add_panel(style);
  return o;
}

rt::Object& backdrop(rt::Object& parent, std::string name, rt::PixelRect r, rt::PanelStyle style) {
  rt::Object& o = panel(parent, std::move(name), r, style);
  o.panel->blocks_input = false;
  return o;
}

rt::Object& group(rt::Object& parent, std::string name) { return parent.add(std::move(name)); }

rt::Object& label(rt::Object& parent, std::string name, rt::PixelRect r, std::string_view text, LabelLook look) {
  rt::Object& o = parent.add(std::move(name));
  rt::Label& l = o.place(r).add_label(std::string(text));
  l.style = look.style;
  l.tone = look.tone;
  l.align = look.align;
  l.wrap = look.wrap;
  return o;
}

rt::Object& button(rt::Object& parent, std::string name, rt::PixelRect r, std::string_view caption,
                   std::vector<rt::Action> actions, rt::ButtonStyle style) {
  rt::Object& o = parent.add(std::move(name));
  rt::Button& b = o.place(r).add_button(std::string(caption));
  b.style = style;
  b.actions = std::move(actions);
  return o;
}

rt::Object& image(rt::Object& parent, std::string name, rt::PixelRect r, std::string sprite) {
  rt::Object& o = parent.add(std::move(name));
  o.place(r).add_image(std::move(sprite));
  return o;
}

rt::Object& dialog(rt::Object& parent, std::string name, rt::PixelRect card, std::string_view title) {
  rt::Object& o = panel(parent, std::move(name), card, rt::PanelStyle::card);
  label(o, o.name() + "Baslik", {card.x + 20, card.y + 18, card.w - 40, 44}, title, {rt::TextStyle::heading, rt::Tone::accent});
  return o;
}

ScrollList::ScrollList(rt::Object& v, float gap, float padding)
    : view(v), rows_(box(v).inset(padding, padding, padding, 0), gap), padding_(padding) {}

Box ScrollList::row(float height) { return rows_.next(height); }

void ScrollList::finish() { view.scroll->content_height = rows_.used() + 2 * padding_; }

ScrollList scroll_list(rt::Object& parent, std::string name, Box r, float gap, float padding) {
  rt::Object& v = parent.add(std::move(name));
  v.place(r).add_scroll();
  return ScrollList(v, gap, padding);
}

}  // namespace ritmora::ui
