#include "scenes/ui/kit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/girdi_metinleri.h"
#include "runtime/render/label_spec.h"
#include "runtime/render/text.h"
#include "runtime/scene/controller.h"
#include "runtime/scene/geometry.h"
#include "runtime/ui/theme.h"

namespace ritmora::ui {

rt::Object& panel(rt::Object& parent, std::string name, rt::PixelRect r, rt::PanelStyle style) {
  rt::Object& o = parent.add(std::move(name));
  o.place(r).add_panel(style);
  return o;
}

rt::Object& backdrop(rt::Object& parent, std::string name, rt::PixelRect r, rt::PanelStyle style) {
  rt::Object& o = panel(parent, std::move(name), r, style);
  // This flag is the only difference from panel(), and is set on the panel that call has just
  // attached.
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
  l.player_text = look.player_text;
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

namespace {

// Shows why the field beside it refused what was typed, until the text next changes with
// nothing refused.
class girdiUyarisi : public rt::Controller {
 public:
  // Keeps a reference to the field, so the field must outlive this controller; input() adds both
  // under the same parent.
  girdiUyarisi(rt::Object& field, int dil) : Controller("girdiUyarisi"), field_(field), dil_(dil) {}
  void update() override {
    rt::Object& hint = object();
    if (!hint.label || !field_.input) return;
    const rt::TextInput& in = *field_.input;
    const bool changed = in.text != seen_;
    // Recorded before the refusal is looked at, so a change that arrives together with a refusal
    // counts as seen and does not clear the message a frame later.
    seen_ = in.text;
    using R = rt::TextInput::Refusal;
    std::string why;
    switch (in.refused) {
      case R::none:
        // With "Ay" in the field and a character refused, the message stays while the text is
        // still "Ay"; typing on to "Ayl" clears it.
        if (changed) hint.label->text.clear();
        return;
      case R::broken: why = metin::kGirdiBozuk(dil_); break;
      case R::control: why = metin::kGirdiKontrol(dil_); break;
      case R::direction: why = metin::kGirdiYon(dil_); break;
      case R::undrawable: why = metin::kGirdiCizilemez(dil_); break;
      case R::too_long:
        // The limit is read from the field, so the message names the same number that input() set.
        why = std::string(metin::kGirdiUzun(dil_)) + std::to_string(in.max_codepoints) +
              std::string(metin::kGirdiKarakter(dil_));
        break;
    }
    if (hint.label->text != why) hint.label->text = why;
  }

 private:
  rt::Object& field_;
  int dil_;
  std::string seen_;
};

// The fonts, read once and only asked about their cover and widths.
const rt::TextEngine& fonts() {
  // Built at the first call and shared by all later ones.
  static const rt::TextEngine engine;
  return engine;
}

}  // namespace

namespace {
// Keeps a wrapping label as tall as its lines, its top edge in place.
class sarmaBoyu : public rt::Controller {
 public:
  sarmaBoyu(float min_h) : Controller("sarmaBoyu"), min_h_(min_h) {}
  void update() override {
    rt::Object& o = object();
    if (!o.label || o.label->text == seen_) return;
    seen_ = o.label->text;
    const rt::TextSpec spec = rt::label_spec(*o.label, rt::default_theme());
    const float w = o.size.x;
    const float h = std::max(min_h_, std::ceil(fonts().layout(seen_, spec, w, 0).height()) + 2);
    if (h == o.size.y) return;
    // y grows upward in world units: moving the centre down by half the growth keeps the top.
    o.local_position.y -= (h - o.size.y) * 0.5f / rt::kPixelsPerUnit;
    o.size.y = h;
  }

 private:
  float min_h_;
  std::string seen_;
};
}  // namespace

rt::Object& wrapped_list(rt::Object& parent, const std::string& name, rt::PixelRect view_box, LabelLook look) {
  rt::Object& view = parent.add(name + "Kutu");
  view.place(view_box).add_scroll();
  look.wrap = true;
  rt::Object& l = label(view, name, {view_box.x, view_box.y, view_box.w, view_box.h}, "", look);
  l.label->fit = false;
  l.add_controller<sarmaBoyu>(view_box.h);
  return l;
}

// Both font variants must have the glyph. Without usable fonts every code point passes, since
// otherwise a field would refuse all typing.
bool font_can_draw(char32_t cp) {
  if (!fonts().ok()) return true;
  return fonts().has_glyph(cp, false) && fonts().has_glyph(cp, true);
}

void one_size_captions(const std::vector<rt::Object*>& buttons) {
  const rt::Theme& theme = rt::default_theme();
  // The same box, 6 pixels in from each side, serves for measuring and for the label, so a caption
  // that fits here also fits where it is drawn.
  auto inner = [&](const rt::Object& b) {
    const rt::PixelRect r = b.pixel_rect();
    return rt::PixelRect{r.x + 6, r.y, r.w - 12, r.h};
  };
  rt::TextStyle chosen = rt::TextStyle::caption;
  // Tried from the largest down, and the first style that fits every button wins. With 88 pixels
  // inside, a caption of 95 at button size and 84 at small size makes the whole row small. If none
  // fits, caption is kept; without usable fonts the button size is taken.
  for (rt::TextStyle style : {rt::TextStyle::button, rt::TextStyle::small, rt::TextStyle::caption}) {
    bool fits = true;
    for (const rt::Object* b : buttons) {
      if (!b || !b->button) continue;
      const std::string& text = b->button->caption;
      fits = fits && (!fonts().ok() || fonts().measure(text, theme.type_size(style).size, true) <= inner(*b).w);
    }
    if (fits) {
      chosen = style;
      break;
    }
  }
  for (rt::Object* b : buttons) {
    if (!b || !b->button || b->button->caption.empty()) continue;
    // label() copies the caption, so it must run before the clear below. A second call finds the
    // captions empty and adds no second label.
    rt::Object& l = label(*b, b->name() + "Yazi", inner(*b), b->button->caption, {chosen, rt::Tone::normal});
    l.label->bold = true;
    l.label->wrap = false;
    b->button->caption.clear();
  }
}

rt::Object& input(rt::Object& parent, std::string name, rt::PixelRect r, rt::PixelRect hint,
                  std::string_view placeholder, int max_chars, int dil) {
  rt::Object& o = parent.add(name);
  rt::TextInput& in = o.place(r).add_input();
  in.placeholder = std::string(placeholder);
  in.max_codepoints = max_chars;
  in.drawable = font_can_draw;
  rt::Object& h = label(parent, name + "Uyari", hint, "", {rt::TextStyle::caption, rt::Tone::bad, rt::Align::left});
  h.add_controller<girdiUyarisi>(o, dil);
  return o;
}

rt::Object& dialog(rt::Object& parent, std::string name, rt::PixelRect card, std::string_view title) {
  rt::Object& o = panel(parent, std::move(name), card, rt::PanelStyle::card);
  label(o, o.name() + "Baslik", {card.x + 20, card.y + 18, card.w - 40, 44}, title,
        {rt::TextStyle::heading, rt::Tone::accent});
  return o;
}

namespace {

class satirBoyu : public rt::Controller {
 public:
  satirBoyu(float line_height, rt::Object* hint) : Controller("satirBoyu"), line_(line_height), hint_(hint) {}
  void update() override {
    rt::Object& o = object();
    if (!o.label) return;
    if (hint_) hint_->set_shown(o.label->text.empty());
    const float lines = static_cast<float>(std::count(o.label->text.begin(), o.label->text.end(), '\n') + 1);
    const float h = std::max(line_, lines * line_ + 8);
    if (h == o.size.y) return;
    // Keep the top edge where it is; y grows upward in world units.
    o.local_position.y -= (h - o.size.y) * 0.5f / rt::kPixelsPerUnit;
    o.size.y = h;
  }

 private:
  float line_;
  rt::Object* hint_;
};

}  // namespace

void grow_with_lines(rt::Object& list, float line_height, rt::Object* empty_hint) {
  list.add_controller<satirBoyu>(line_height, empty_hint);
}

// The view must already be placed, because its box is read here. The bottom is not inset: rows may
// run past the view's lower edge.
ScrollList::ScrollList(rt::Object& v, float gap, float padding)
    : view(v), rows_(box(v).inset(padding, padding, padding, 0), gap), padding_(padding) {}

Box ScrollList::row(float height) { return rows_.next(height); }

// Three rows of 50 with gap 8 and padding 8 use 166 and give a height of 182. Rows taken after
// this call are not counted.
void ScrollList::finish() { view.scroll->content_height = rows_.used() + 2 * padding_; }

ScrollList scroll_list(rt::Object& parent, std::string name, Box r, float gap, float padding) {
  rt::Object& v = parent.add(std::move(name));
  v.place(r).add_scroll();
  return ScrollList(v, gap, padding);
}

}  // namespace ritmora::ui
