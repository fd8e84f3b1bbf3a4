#include "runtime/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "runtime/render/chart_line.h"
#include "runtime/render/label_spec.h"

namespace rt {

namespace {

// FNV-1a, 64 bits.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      // Xor before multiply is what makes this the 1a variant. The product wraps modulo 2^64,
      // which unsigned arithmetic defines.
      h ^= c[i];
      h *= 1099511628211ull;
    }
  }
  void u64(uint64_t v) { bytes(&v, sizeof v); }
  void f(float v) {
    v += 0.0f;  // -0 and +0 draw the same
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
  }
  // The length goes in first so that neighbouring strings cannot run together: caption "ab" with
  // icon "c" and caption "a" with icon "bc" feed different bytes.
  void s(const std::string& v) {
    u64(v.size());
    bytes(v.data(), v.size());
  }
  void rect(PixelRect r) {
    f(r.x);
    f(r.y);
    f(r.w);
    f(r.h);
  }
};

// Takes dx off the left and the right and dy off the top and the bottom: a box 100 wide with dx 10
// comes out 80 wide. A dx over half the width would turn the result negative, so the callers cap
// it at a tenth of the width.
PixelRect inset(PixelRect r, float dx, float dy) { return {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy}; }

// The gradient is pinned to the box's own top and bottom edges, so it travels with the box.
Paint fill_of(Color top, Color bottom, PixelRect r) {
  if (top == bottom) return Paint(top);
  return Paint::vertical(top, bottom, r.y, r.y + r.h);
}

// Where a chart's kept picture lies: the box and the line's width around it, its corner on a
// multiple of four pixels, so the gradient's dither falls as it would on the frame. Nothing of
// the chart is drawn outside it.
ClipRect plot_picture(PixelRect r, float thickness) {
  const float margin = std::ceil(thickness) + 2;
  return {static_cast<int>(std::floor((r.x - margin) / 4)) * 4, static_cast<int>(std::floor((r.y - margin) / 4)) * 4,
          static_cast<int>(std::ceil(r.x + r.w + margin)), static_cast<int>(std::ceil(r.y + r.h + margin))};
}

}  // namespace

// A library or engine passed in is borrowed and must outlive the renderer, as must the theme,
// which is held by reference. A null one is replaced by an object the renderer owns, so after
// construction sprites_ and text_ are set and the other methods use them unchecked. canvas_ draws
// into fb_, which is declared before it and so exists by then.
Renderer::Renderer(const Theme& theme, SpriteLibrary* sprites, TextEngine* text)
    : theme_(theme), sprites_(sprites), text_(text), canvas_(fb_) {
  if (!sprites_) {
    own_sprites_ = std::make_unique<SpriteLibrary>();
    sprites_ = own_sprites_.get();
  }
  if (!text_) {
    own_text_ = std::make_unique<TextEngine>();
    text_ = own_text_.get();
  }
}

Renderer::~Renderer() = default;

void Renderer::set_scale(int scale) {
  scale = std::clamp(scale, 1, 4);
  if (scale == scale_) return;
  scale_ = scale;
  k_ = static_cast<float>(scale);
  fb_ = Framebuffer(kDesignWidth * scale, kDesignHeight * scale);
  canvas_ = Canvas(fb_);
  // Kept pictures are of the old size; the next frame is drawn whole.
  painted_.clear();
  plots_.clear();
  turned_.clear();
  last_.clear();
  valid_ = false;
}

void Renderer::present(App& app) {
  ++presents_;
  // Turned pictures no longer drawn give their memory back.
  std::erase_if(turned_, [&](const Turned& t) { return t.used + kTurnedIdle < presents_; });
  items_.clear();
  if (app.has_loaded_scene()) collect(app, app.scene().root());
  // Turned pictures are turned before the frame is weighed: a new angle's damage is then the
  // picture's own pixels, not the circle its box sweeps.
  for (const Item& it : items_) {
    if (it.kind == Item::Kind::image && it.object->rotation() != 0 && it.rect.w > 0 && it.rect.h > 0)
      keep_turn(it.object->image->sprite, px(it.rect), it.object->rotation(), it.object->image->preserve_aspect);
  }
  // What lies wholly under an opaque panel drawn later cannot show: it is neither drawn nor
  // part of the signature, so a change down there draws nothing.
  hide_covered();
  Hasher h;
  h.u64(sprites_->version());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!hidden_[i]) h.u64(items_[i].hash);
  }
  if (valid_ && h.h == last_signature_) return;
  last_signature_ = h.h;
  PixelRect damage;
  const bool partial = partial_ && valid_ && sprites_->version() == last_sprites_ && damaged(damage);
  valid_ = true;
  last_sprites_ = sprites_->version();
  if (partial) {
    draw_within(app, damage);
  } else {
    draw(app);
    damage = design_screen();
  }
  last_damage_ = damage;
  ++draws_;
  // What the next frame compares with.
  last_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    last_[i] = {items_[i].kind, items_[i].object, items_[i].hash, hidden_[i] != 0, ink(items_[i]).intersect(clip_of_[i])};
  }
}

bool Renderer::damaged(PixelRect& out) const {
  // The same items in the same order, some drawn differently: the frame changes only where
  // those were and are now. Any other change draws the frame whole.
  if (last_.size() != items_.size()) return false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  auto add = [&](PixelRect r) {
    if (r.empty()) return;
    if (!any) {
      x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
      any = true;
      return;
    }
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
  };
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const Last& was = last_[i];
    if (it.kind != was.kind || it.object != was.object) return false;
    if (it.kind == Item::Kind::push_clip || it.kind == Item::Kind::pop_clip) {
      if (it.hash != was.hash) return false;  // a clip that moved changes what all inside it show
      continue;
    }
    if (it.hash == was.hash && (hidden_[i] != 0) == was.hidden) continue;
    if (!was.hidden) add(was.ink);
    if (!hidden_[i]) add(ink(it).intersect(clip_of_[i]));
  }
  if (!any) return false;  // only hidden items changed: drawn whole, as before
  // Whole pixels; however large, only the items reaching into it are drawn again.
  const float w = design_screen().w, h = design_screen().h;
  x0 = std::max(0.0f, std::floor(x0)), y0 = std::max(0.0f, std::floor(y0));
  x1 = std::min(w, std::ceil(x1)), y1 = std::min(h, std::ceil(y1));
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void Renderer::draw_within(App& app, PixelRect damage) {
  std::swap(layouts_, last_layouts_);
  layouts_.clear();
  while (canvas_.clip_depth() > 0) canvas_.pop_clip();
  canvas_.push_clip(px(damage));
  if (!frame_covered_) draw_background(px(damage));
  drawn_items_ = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const bool clip = it.kind == Item::Kind::push_clip || it.kind == Item::Kind::pop_clip;
    if (!clip && (hidden_[i] || ink(it).intersect(clip_of_[i]).intersect(damage).empty())) continue;
    draw_around(app, i);
    if (!clip) ++drawn_items_;
  }
  while (canvas_.clip_depth() > 0) canvas_.pop_clip();
  ++partial_draws_;
}

namespace {

bool inside(PixelRect a, PixelRect b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

}  // namespace

PixelRect Renderer::ink(const Item& it) const {
  // Shadows fall up to 6 pixels below a box, edges blend a pixel out, a slider's knob stands out
  // of its track, a turned picture sweeps the circle round its box.
  PixelRect r = it.rect;
  float out = 8;
  if (it.kind == Item::Kind::slider) out += r.h;
  if (it.kind == Item::Kind::plot) {
    // Drawn as its kept picture, which holds the line's width around the box.
    const ClipRect at = plot_picture(r, it.object->plot->thickness);
    return {static_cast<float>(at.x0), static_cast<float>(at.y0), static_cast<float>(at.x1 - at.x0),
            static_cast<float>(at.y1 - at.y0)};
  }
  if (it.kind == Item::Kind::image && it.object->rotation() != 0) {
    // A turned picture kept shows only where its pixels are (a wheel's disc, not its box's corners).
    const Image& img = *it.object->image;
    if (const Turned* kept = kept_turn(img.sprite, px(r), it.object->rotation(), img.preserve_aspect)) {
      // The kept picture is in frame pixels; the ink is in design pixels.
      const TurnedBitmap& p = kept->picture;
      return {static_cast<float>(p.left) / k_, static_cast<float>(p.top) / k_, static_cast<float>(p.image.w) / k_,
              static_cast<float>(p.image.h) / k_};
    }
    const float half = 0.5f * std::sqrt(r.w * r.w + r.h * r.h);
    r = {r.x + r.w * 0.5f - half, r.y + r.h * 0.5f - half, 2 * half, 2 * half};
  }
  return {r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out};
}

bool Renderer::opaque_inside(const Item& it, PixelRect& out) const {
  if (it.kind != Item::Kind::panel) return false;
  const PanelLook& look = theme_.panel(it.object->panel->style);
  if (look.top.a != 255 || look.bottom.a != 255) return false;
  // The rounded corners leave the box's inner rectangle whole, a third of the radius in (where
  // the corner's arc crosses the diagonal), and a pixel more for the blended edge.
  const PixelRect r = it.rect;
  const float rad = std::min(look.radius, std::min(r.w, r.h) * 0.5f);
  // Of a square box, only the pixels it covers whole.
  const float in = rad > 0 ? 0.3f * rad + 1 : 0;
  const float x0 = std::ceil(r.x + in), y0 = std::ceil(r.y + in);
  const float x1 = std::floor(r.x + r.w - in), y1 = std::floor(r.y + r.h - in);
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void Renderer::hide_covered() {
  const std::size_t n = items_.size();
  hidden_.assign(n, 0);
  frame_covered_ = false;
  if (!hide_covered_) return;
  // Each item's clip, as the canvas will hold it.
  const PixelRect screen = design_screen();
  clip_of_.resize(n);
  std::vector<PixelRect> clips{screen};
  for (std::size_t i = 0; i < n; ++i) {
    const Item& it = items_[i];
    if (it.kind == Item::Kind::pop_clip && clips.size() > 1) clips.pop_back();
    clip_of_[i] = clips.back();
    if (it.kind == Item::Kind::push_clip) clips.push_back(clips.back().intersect(it.rect));
  }
  // From the top down: the opaque insides seen so far hide what lies wholly within one of them.
  // The clips themselves are always kept, so the canvas's clip stack stays whole.
  covers_.clear();
  later_.assign(n, 0);
  for (std::size_t i = n; i-- > 0;) {
    const Item& it = items_[i];
    later_[i] = static_cast<uint16_t>(covers_.size());
    if (it.kind == Item::Kind::push_clip || it.kind == Item::Kind::pop_clip) continue;
    const PixelRect seen = ink(it).intersect(clip_of_[i]);
    bool covered = seen.empty();
    for (std::size_t k = 0; !covered && k < covers_.size(); ++k) covered = inside(seen, covers_[k]);
    if (covered) {
      hidden_[i] = 1;
      continue;
    }
    PixelRect solid;
    if (opaque_inside(it, solid)) {
      solid = solid.intersect(clip_of_[i]);
      if (!solid.empty() && covers_.size() < kCoversMax) covers_.push_back(solid);
    }
    if (covers_frame(it) && inside(screen, clip_of_[i])) frame_covered_ = true;
  }
}

namespace {

// Whole pixels of `r` only (inward).
ClipRect whole_inside(PixelRect r) {
  return {static_cast<int>(std::ceil(r.x)), static_cast<int>(std::ceil(r.y)), static_cast<int>(std::floor(r.x + r.w)),
          static_cast<int>(std::floor(r.y + r.h))};
}

ClipRect meet(ClipRect a, ClipRect b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

int64_t area(ClipRect r) { return r.empty() ? 0 : int64_t{r.x1 - r.x0} * (r.y1 - r.y0); }

// Whole frame pixels of a cover given in design pixels, at `k` frame pixels to a design pixel.
ClipRect whole_inside(PixelRect design, float k) {
  return whole_inside({design.x * k, design.y * k, design.w * k, design.h * k});
}

// Below that, a part costs more than the pixels it saves.
constexpr int64_t kWorthSplitting = 64 * 64;

// Calls draw(part) for parts of `in` that leave out the largest opaque insides of panels drawn
// later where they meet `focus` (a panel stores its colour into every pixel it covers whole, so
// what was there before cannot show). Each pixel of `in` outside them falls in exactly one part,
// and drawing is pixel by pixel, so the picture is the same as drawing `in` whole.
// `later` is in design pixels, `in` and `focus` in frame pixels, `k` frame pixels to a design pixel.
template <class Draw>
void around(ClipRect in, ClipRect focus, std::span<const PixelRect> later, float k, int depth, Draw&& draw) {
  ClipRect best{};
  const ClipRect seen = meet(in, focus);
  for (const PixelRect& c : later) {
    const ClipRect m = meet(seen, whole_inside(c, k));
    if (area(m) > area(best)) best = m;
  }
  if (depth == 0 || area(best) < kWorthSplitting) {
    draw(in);
    return;
  }
  const ClipRect parts[] = {{in.x0, in.y0, in.x1, best.y0},
                            {in.x0, best.y1, in.x1, in.y1},
                            {in.x0, best.y0, best.x0, best.y1},
                            {best.x1, best.y0, in.x1, best.y1}};
  for (const ClipRect& part : parts) {
    if (!part.empty()) around(part, focus, later, k, depth - 1, draw);
  }
}

bool worth_splitting(ClipRect focus, std::span<const PixelRect> later, float k) {
  for (const PixelRect& c : later) {
    if (area(meet(focus, whole_inside(c, k))) >= kWorthSplitting) return true;
  }
  return false;
}

}  // namespace

void Renderer::draw_around(App& app, std::size_t i) {
  const Item& it = items_[i];
  const PixelRect r = px(ink(it));
  const std::span<const PixelRect> later(covers_.data(), later_[i]);
  const ClipRect focus{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                       static_cast<int>(std::ceil(r.x + r.w)), static_cast<int>(std::ceil(r.y + r.h))};
  // Panels and buttons are the large fills; anything else is drawn as it is.
  if ((it.kind != Item::Kind::panel && it.kind != Item::Kind::button) ||
      !worth_splitting(meet(focus, canvas_.clip()), later, k_)) {
    draw_item(app, it);
    return;
  }
  // Nothing of the item lies outside its ink, so the parts are cut from that alone.
  around(meet(canvas_.clip(), focus), focus, later, k_, 2, [&](ClipRect part) {
    canvas_.push_clip_pixels(part);
    draw_item(app, it);
    canvas_.pop_clip();
  });
}

void Renderer::draw_background(PixelRect within) {
  const float w = static_cast<float>(fb_.width), h = static_cast<float>(fb_.height);
  const Paint bg = Paint::vertical(theme_.background_top, theme_.background_bottom, 0, h);
  const ClipRect in = meet(canvas_.clip(), whole_inside(within));
  around(in, in, covers_, k_, 3, [&](ClipRect part) {
    canvas_.push_clip_pixels(part);
    canvas_.fill_rect({0, 0, w, h}, bg);
    canvas_.pop_clip();
  });
}

bool Renderer::covers_frame(const Item& item) const {
  if (item.kind != Item::Kind::panel) return false;
  const PixelRect r = item.rect;
  const PanelLook& look = theme_.panel(item.object->panel->style);
  const PixelRect screen = design_screen();
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= screen.w && r.y + r.h >= screen.h && look.radius == 0 &&
         look.top.a == 255 && look.bottom.a == 255;
}

void Renderer::collect(App& app, Object& o) {
  if (!o.shown() || o.removed() || o.is_template()) return;
  // Each item hashes what it draws; the frame's signature is made of the items' hashes.
  Hasher h;
  bool open = false;
  auto finish = [&] {
    if (open) items_.back().hash = h.h;
    open = false;
  };
  auto add = [&](Item::Kind kind, PixelRect r, int state = 0, float a = 0, float b = 0) {
    finish();
    items_.push_back({kind, &o, r, state, a, b});
    open = true;
    h = Hasher{};
    h.u64(static_cast<uint64_t>(kind));
    h.rect(r);
    h.u64(static_cast<uint64_t>(state));
    h.f(a);
    h.f(b);
  };

  const bool boxed = o.size.x > 0 && o.size.y > 0;
  const PixelRect r = boxed ? o.pixel_rect() : PixelRect{};
  const PixelRect screen = design_screen();
  if (boxed && !app.screen_rect(o).intersect(screen).empty()) {
    if (o.panel) {
      add(Item::Kind::panel, r);
      h.u64(static_cast<uint64_t>(o.panel->style));
    }
    if (o.button) {
      const int state = !o.button->interactable ? 2 : app.pressed_object() == &o ? 1 : 0;
      add(Item::Kind::button, r, state);
      h.u64(static_cast<uint64_t>(o.button->style));
      h.s(o.button->caption);
      h.s(o.button->icon);
    }
    if (o.image) {
      add(Item::Kind::image, r);
      h.s(o.image->sprite);
      h.u64(o.image->preserve_aspect);
      h.f(o.rotation());
    }
    if (o.toggle) {
      add(Item::Kind::toggle, r, o.toggle->on ? 1 : 0);
      h.s(o.toggle->on_sprite);
      h.s(o.toggle->off_sprite);
    }
    if (o.slider) {
      const Slider& s = *o.slider;
      const float span = s.max - s.min;
      add(Item::Kind::slider, r, 0, span != 0 ? std::clamp((s.value() - s.min) / span, 0.0f, 1.0f) : 0.0f);
    }
    if (o.plot) {
      add(Item::Kind::plot, r);
      h.u64(o.plot->version);
      h.u64(static_cast<uint64_t>(o.plot->tone) | static_cast<uint64_t>(o.plot->fill_below) << 8);
      h.f(o.plot->thickness);
    }
    if (o.input) {
      int state = 0;
      if (app.focused_input() == &o) {
        state = 1;
        // Half a second on, half a second off.
        if (static_cast<int64_t>(std::floor(app.time() * 2.0f)) % 2 == 0) state |= 2;
      }
      add(Item::Kind::input, r, state);
      h.s(o.input->text);
      h.s(o.input->placeholder);
    }
    if (o.label) {
      const Label& l = *o.label;
      add(Item::Kind::label, r);
      h.s(l.text);
      h.u64(static_cast<uint64_t>(l.style) | static_cast<uint64_t>(l.tone) << 8 | static_cast<uint64_t>(l.align) << 16 |
            static_cast<uint64_t>(l.wrap) << 24 | static_cast<uint64_t>(l.fit) << 25 |
            static_cast<uint64_t>(l.bold) << 26 | static_cast<uint64_t>(l.player_text) << 27);
    }
  }
  finish();

  const bool clips = o.scroll && boxed;
  if (clips) {
    add(Item::Kind::push_clip, r);
    finish();
  }
  for (const auto& child : o.children()) collect(app, *child);
  if (clips) {
    add(Item::Kind::pop_clip, r);
    finish();
    const float content = measured_content_height(o);
    if (content > r.h + 0.5f) {
      add(Item::Kind::scrollbar, r, 0, o.scroll->offset, content);
      finish();
    }
  }
}

void Renderer::draw(App& app) {
  std::swap(layouts_, last_layouts_);
  layouts_.clear();
  while (canvas_.clip_depth() > 0) canvas_.pop_clip();
  const float w = static_cast<float>(fb_.width), h = static_cast<float>(fb_.height);
  // The stage, unless an opaque panel over all of it is drawn anyway.
  if (!frame_covered_) draw_background({0, 0, w, h});
  drawn_items_ = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (hidden_[i]) continue;
    draw_around(app, i);
    ++drawn_items_;
  }
  while (canvas_.clip_depth() > 0) canvas_.pop_clip();
}

void Renderer::draw_item(App& app, const Item& item) {
  const Object& o = *item.object;
  switch (item.kind) {
    case Item::Kind::push_clip: canvas_.push_clip(px(item.rect)); break;
    case Item::Kind::pop_clip: canvas_.pop_clip(); break;
    case Item::Kind::panel: draw_panel(o, item.rect); break;
    case Item::Kind::button: draw_button(app, o, item.rect, item.state); break;
    case Item::Kind::image: draw_sprite(o.image->sprite, item.rect, o.rotation(), o.image->preserve_aspect); break;
    case Item::Kind::toggle: draw_toggle(o, item.rect); break;
    case Item::Kind::slider: draw_slider(o, item.rect); break;
    case Item::Kind::input: draw_input(o, item.rect, item.state); break;
    case Item::Kind::label: draw_label(*o.label, item.rect); break;
    case Item::Kind::plot: draw_plot(*o.plot, item.rect); break;
    case Item::Kind::scrollbar: {
      const PixelRect r = item.rect;
      const float content = item.b, offset = item.a;
      const float bw = theme_.scrollbar_width;
      const float thumb = std::max(24.0f, r.h * r.h / content);
      const float travel = r.h - thumb;
      const float t = content > r.h ? std::clamp(offset / (content - r.h), 0.0f, 1.0f) : 0.0f;
      canvas_.fill_rounded_rect(px(PixelRect{r.x + r.w - bw - 2, r.y + travel * t, bw, thumb}), px(bw * 0.5f),
                                theme_.scrollbar);
      break;
    }
  }
}

// Finds a layout in this frame's map, then in the last frame's, and asks the text engine only when
// both miss. The reference stays good until the next draw(), since an unordered_map does not move
// its entries when it grows.
const TextLayout& Renderer::layout(const std::string& text, const TextSpec& spec, float box_w, float box_h) {
  std::string key;
  key.reserve(text.size() + 24);
  auto put = [&](const void* p, std::size_t n) { key.append(static_cast<const char*>(p), n); };
  const int nums[2] = {spec.size, spec.min_size};
  const float box[2] = {box_w + 0.0f, box_h + 0.0f};  // -0 and +0 set the same
  const char flags[3] = {static_cast<char>(spec.bold), static_cast<char>(spec.wrap), static_cast<char>(spec.fit)};
  // The key is the raw bytes of what shapes a layout. These fields have a fixed length, so the
  // text after them cannot be mistaken for a part of them. Alignment and colour are left out, as
  // they matter only when the layout is drawn.
  put(nums, sizeof nums);
  put(box, sizeof box);
  put(flags, sizeof flags);
  key += text;
  auto it = layouts_.find(key);
  if (it != layouts_.end()) return it->second;
  auto old = last_layouts_.find(key);
  // Moving leaves an emptied entry in last_layouts_. It is not met again, because layouts_ is
  // asked first, and the next draw() clears it.
  if (old != last_layouts_.end()) return layouts_.emplace(std::move(key), std::move(old->second)).first->second;
  return layouts_.emplace(std::move(key), text_->layout(text, spec, box_w, box_h)).first->second;
}

void Renderer::draw_text(const std::string& text, PixelRect box, const TextSpec& spec, Color color) {
  text_->draw_layout(canvas_, layout(text, spec, box.w, box.h), px(box), spec.align, spec.center_vertically, color,
                     scale_);
}

// A drop shadow `s` under a box `over` of corner radius `rad`. When the box is opaque only the
// shadow's rim can show (below the box, and a few pixels at its sides where the corners curve
// and the edges blend), so only that is drawn.
void Renderer::shadow_under(PixelRect over, float rad, bool opaque, PixelRect s, float srad, Color c) {
  over = px(over), s = px(s), rad = px(rad), srad = px(srad);
  if (!opaque) {
    canvas_.fill_rounded_rect(s, srad, c);
    return;
  }
  const int sx0 = static_cast<int>(std::floor(s.x)) - 1, sx1 = static_cast<int>(std::ceil(s.x + s.w)) + 1;
  const int sy0 = static_cast<int>(std::floor(s.y)) - 1, sy1 = static_cast<int>(std::ceil(s.y + s.h)) + 1;
  const int band = static_cast<int>(std::floor(over.y + over.h - rad)) - 2 * scale_;
  const int left = static_cast<int>(std::ceil(over.x)) + 3 * scale_,
            right = static_cast<int>(std::floor(over.x + over.w)) - 3 * scale_;
  if (right <= left || band <= sy0) {
    canvas_.fill_rounded_rect(s, srad, c);
    return;
  }
  // Below the straight part of the sides, too, the box covers its middle whole down to its last
  // full row (a pressed button sits a pixel lower and covers more).
  const int full = static_cast<int>(std::floor(over.y + over.h));
  const int mid0 = static_cast<int>(std::ceil(over.x + rad)), mid1 = static_cast<int>(std::floor(over.x + over.w - rad));
  const bool hole = mid1 > mid0 && full > band && band >= static_cast<int>(std::ceil(over.y)) + 1;
  const ClipRect parts[] = {{sx0, hole ? full : band, sx1, sy1},
                            {sx0, sy0, left, band},
                            {right, sy0, sx1, band},
                            {sx0, band, hole ? mid0 : sx0, full},
                            {hole ? mid1 : sx1, band, sx1, full}};
  for (const ClipRect& part : parts) {
    if (part.empty()) continue;
    canvas_.push_clip_pixels(part);
    canvas_.fill_rounded_rect(s, srad, c);
    canvas_.pop_clip();
  }
}

namespace {

void paint_plot(Canvas& canvas, const Plot& p, PixelRect r, float thickness, Color c) {
  std::vector<Vec2> line;
  line.reserve(p.points.size() + 2);
  for (const Vec2& q : p.points) line.push_back({r.x + q.x * r.w, r.y + (1 - q.y) * r.h});
  if (line.size() == 1) {
    canvas.fill_circle(line.front(), thickness, c);
    return;
  }
  if (p.fill_below) {
    std::vector<Vec2> area = line;
    area.push_back({line.back().x, r.y + r.h});
    area.push_back({line.front().x, r.y + r.h});
    canvas.fill_polygon(area, Paint::vertical(with_alpha(c, 70), with_alpha(c, 8), r.y, r.y + r.h));
  }
  stroke_chart_line(canvas, line, thickness, c);
}

}  // namespace

void Renderer::draw_plot(const Plot& p, PixelRect r) {
  if (p.points.empty()) return;
  const Color c = theme_.tone(p.tone);
  Hasher h;
  h.rect(r);
  h.bytes(&c, sizeof c);
  h.f(p.thickness);
  h.u64(p.fill_below);
  h.u64(p.points.size());
  for (const Vec2& q : p.points) {
    h.f(q.x);
    h.f(q.y);
  }
  for (PaintedPlot& kept : plots_) {
    if (kept.key == h.h) {
      kept.used = ++painted_uses_;
      canvas_.blit(kept.image, kept.left, kept.top);
      return;
    }
  }
  const float thickness = px(p.thickness);
  r = px(r);
  const ClipRect at = plot_picture(r, thickness);
  const int left = at.x0, top = at.y0, right = at.x1, bottom = at.y1;
  // Past the budget the least recently drawn goes, and its memory is painted on again: a week
  // with the page open makes a picture of the same size as the one it replaces.
  std::vector<uint8_t> pixels;
  if (plots_.size() >= kPlotsKept) {
    auto oldest = std::min_element(plots_.begin(), plots_.end(),
                                   [](const PaintedPlot& a, const PaintedPlot& b) { return a.used < b.used; });
    pixels = std::move(oldest->image.rgba);
    plots_.erase(oldest);
  }
  const int w = std::max(right - left, 0), h_px = std::max(bottom - top, 0);
  pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h_px) * 4, 0);  // transparent
  Framebuffer off(0, 0);
  off.width = w;
  off.height = h_px;
  off.rgba = std::move(pixels);
  Canvas pc(off);
  paint_plot(pc, p, {r.x - static_cast<float>(left), r.y - static_cast<float>(top), r.w, r.h}, thickness, c);
  ++plot_paints_;
  Bitmap image;
  image.w = w;
  image.h = h_px;
  image.rgba = std::move(off.rgba);
  plots_.push_back({h.h, left, top, ++painted_uses_, std::move(image)});
  canvas_.blit(plots_.back().image, left, top);
}

void Renderer::draw_panel(const Object& o, PixelRect r) {
  const PanelLook& look = theme_.panel(o.panel->style);
  const float rad = std::min(look.radius, std::min(r.w, r.h) * 0.5f);
  if (look.shadow) {
    const bool opaque = look.top.a == 255 && look.bottom.a == 255;
    shadow_under(r, rad, opaque, {r.x - 1, r.y + 3, r.w + 2, r.h + 3}, rad + 1, with_alpha(theme_.shadow, 45));
    shadow_under(r, rad, opaque, {r.x, r.y + 2, r.w, r.h}, rad, with_alpha(theme_.shadow, 70));
  }
  if (look.top.a > 0 || look.bottom.a > 0)
    canvas_.fill_rounded_rect(px(r), px(rad), px(fill_of(look.top, look.bottom, r)));
  if (look.border_width > 0 && look.border.a > 0)
    canvas_.stroke_rounded_rect(px(r), px(rad), px(look.border_width), look.border);
}

void Renderer::draw_button(App&, const Object& o, PixelRect r, int state) {
  const Button& b = *o.button;
  const ButtonLooks& looks = theme_.button(b.style);
  const ButtonLook& look = state == 1 ? looks.pressed : state == 2 ? looks.disabled : looks.normal;
  const float rad = std::min(looks.radius, std::min(r.w, r.h) * 0.5f);
  PixelRect body = r;
  if (state == 1) body.y += 1;  // pushed in under the finger
  if (look.shadow) {
    shadow_under(r, rad, look.top.a == 255 && look.bottom.a == 255, {r.x, r.y + 3, r.w, r.h}, rad, theme_.shadow);
  }
  if (look.top.a > 0 || look.bottom.a > 0) {
    canvas_.fill_rounded_rect(px(body), px(rad), px(fill_of(look.top, look.bottom, body)));
    if (state == 0) {
      // A faint gloss fading out down the upper half.
      const PixelRect gloss{body.x + 1.5f, body.y + 1.5f, body.w - 3, body.h * 0.5f};
      canvas_.fill_rounded_rect(
          px(gloss), px(std::max(0.0f, rad - 1.5f)),
          px(Paint::vertical(Color{255, 255, 255, 34}, Color{255, 255, 255, 0}, gloss.y, gloss.y + gloss.h)));
    }
  }
  if (look.border_width > 0 && look.border.a > 0)
    canvas_.stroke_rounded_rect(px(body), px(rad), px(look.border_width), look.border);

  const bool has_icon = !b.icon.empty();
  if (b.caption.empty() && !has_icon) return;
  const float pad = std::min(theme_.padding, body.w * 0.1f);
  PixelRect inner = inset(body, pad, std::min(4.0f, body.h * 0.1f));
  if (b.caption.empty()) {
    const float s = std::min(inner.w, inner.h * 0.8f);
    draw_sprite(b.icon, {body.x + (body.w - s) * 0.5f, body.y + (body.h - s) * 0.5f, s, s}, 0, true);
    return;
  }
  const TypeSize& ts = theme_.type_size(TextStyle::button);
  TextSpec spec;
  spec.size = ts.size;
  spec.min_size = ts.min_size;
  spec.bold = ts.bold;
  spec.align = Align::center;
  spec.wrap = true;
  spec.fit = true;
  if (!has_icon) {
    draw_text(b.caption, inner, spec, look.text);
    return;
  }
  // Icon and caption side by side, centred as a group.
  const float s = std::min(inner.h * 0.75f, 40.0f);
  const float gap = 8;
  const TextLayout& lay = layout(b.caption, spec, inner.w - s - gap, inner.h);
  const float group = s + gap + lay.width();
  const float x0 = body.x + (body.w - group) * 0.5f;
  draw_sprite(b.icon, {x0, body.y + (body.h - s) * 0.5f, s, s}, 0, true);
  text_->draw_layout(canvas_, lay, px(PixelRect{x0 + s + gap, inner.y, lay.width(), inner.h}), Align::left, true,
                     look.text, scale_);
}

void Renderer::draw_label(const Label& l, PixelRect r) {
  if (l.text.empty()) return;
  draw_text(l.text, r, label_spec(l, theme_), theme_.tone(l.tone));
}

void Renderer::draw_input(const Object& o, PixelRect r, int state) {
  const TextInput& in = *o.input;
  const InputLook& look = theme_.input;
  const bool focused = (state & 1) != 0;
  const float rad = std::min(look.radius, std::min(r.w, r.h) * 0.5f);
  canvas_.fill_rounded_rect(px(r), px(rad), focused ? look.box_focused : look.box);
  canvas_.stroke_rounded_rect(px(r), px(rad), px(focused ? 2.0f : 1.0f), focused ? look.border_focused : look.border);

  const PixelRect inner = inset(r, std::min(12.0f, r.w * 0.1f), 2);
  const TypeSize& ts = theme_.type_size(TextStyle::body);
  TextSpec spec;
  spec.size = ts.size;
  spec.min_size = ts.min_size;
  float caret_x = inner.x;
  canvas_.push_clip(px(inner));
  if (in.text.empty()) {
    if (!in.placeholder.empty()) {
      spec.fit = true;
      draw_text(in.placeholder, inner, spec, look.placeholder);
    }
  } else {
    // Typing keeps its size; a text longer than the box shows its end, where the caret is.
    const TextLayout& lay = layout(in.text, spec, 0, 0);
    const float w = lay.width();
    const Align align = w > inner.w ? Align::right : Align::left;
    text_->draw_layout(canvas_, lay, px(inner), align, true, look.text, scale_);
    caret_x = align == Align::right ? inner.x + inner.w - 2 : inner.x + w;
  }
  canvas_.pop_clip();
  if ((state & 2) != 0) {
    const float ch = std::min(inner.h, text_->line_height(spec.size)) * 0.85f;
    canvas_.fill_rect({std::floor(px(caret_x + 1.5f)), px(r.y + (r.h - ch) * 0.5f), px(2.0f), px(ch)}, look.caret);
  }
}

void Renderer::draw_slider(const Object& o, PixelRect r) {
  const SliderLook& look = theme_.slider;
  const Slider& s = *o.slider;
  const float span = s.max - s.min;
  const float t = span != 0 ? std::clamp((s.value() - s.min) / span, 0.0f, 1.0f) : 0.0f;
  const float kr = std::max(4.0f, std::min(r.h * 0.5f - 1, 13.0f));
  const float th = std::min(look.track_height, r.h);
  const float cy = r.y + r.h * 0.5f;
  const float x0 = r.x + kr, x1 = r.x + r.w - kr;
  const float kx = x0 + (x1 - x0) * t;
  canvas_.fill_rounded_rect(px(PixelRect{x0 - th * 0.5f, cy - th * 0.5f, x1 - x0 + th, th}), px(th * 0.5f), look.track);
  if (kx > x0) {
    canvas_.fill_rounded_rect(px(PixelRect{x0 - th * 0.5f, cy - th * 0.5f, kx - x0 + th, th}), px(th * 0.5f),
                              px(Paint::horizontal(look.fill_from, look.fill_to, x0, x1)));
  }
  canvas_.fill_circle(px(Vec2{kx, cy + 2}), px(kr), theme_.shadow);
  canvas_.fill_circle(px(Vec2{kx, cy}), px(kr), look.knob);
  canvas_.ring(px(Vec2{kx, cy}), px(kr), px(2.5f), look.knob_border);
}

void Renderer::draw_toggle(const Object& o, PixelRect r) {
  const Toggle& t = *o.toggle;
  const std::string& sprite = t.on ? t.on_sprite : t.off_sprite;
  if (!sprite.empty() && sprites_->has(sprite)) {
    draw_sprite(sprite, r, 0, true);
    return;
  }
  // No picture for this state: a switch.
  const float h = std::min(r.h * 0.7f, r.w * 0.5f);
  const float w = h * 1.8f;
  const PixelRect pill{r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
  if (t.on) {
    canvas_.fill_rounded_rect(px(pill), px(h * 0.5f),
                              px(Paint::horizontal(theme_.slider.fill_from, theme_.slider.fill_to, pill.x, pill.x + w)));
  } else {
    canvas_.fill_rounded_rect(px(pill), px(h * 0.5f), theme_.slider.track);
    canvas_.stroke_rounded_rect(px(pill), px(h * 0.5f), px(1.0f), theme_.input.border);
  }
  const float kr = h * 0.5f - 3;
  const float kx = t.on ? pill.x + w - h * 0.5f : pill.x + h * 0.5f;
  canvas_.fill_circle(px(Vec2{kx, pill.y + h * 0.5f}), px(kr), theme_.slider.knob);
}

namespace {

// Where a picture goes in its box: stretched over it, or as large as fits with its own shape.
PixelRect fitted(const Bitmap& img, PixelRect box, bool preserve_aspect) {
  PixelRect dst = box;
  if (preserve_aspect && img.w > 0 && img.h > 0) {
    const float sc = std::min(box.w / static_cast<float>(img.w), box.h / static_cast<float>(img.h));
    dst.w = static_cast<float>(img.w) * sc;
    dst.h = static_cast<float>(img.h) * sc;
    dst.x = box.x + (box.w - dst.w) * 0.5f;
    dst.y = box.y + (box.h - dst.h) * 0.5f;
  }
  return dst;
}

}  // namespace

void Renderer::draw_sprite(const std::string& name, PixelRect box, float degrees, bool preserve_aspect) {
  if (box.w <= 0 || box.h <= 0) return;
  box = px(box);  // from here on, frame pixels
  if (degrees != 0) {
    if (const Turned* kept = keep_turn(name, box, degrees, preserve_aspect)) {
      canvas_.blit(kept->picture.image, kept->picture.left, kept->picture.top);
      return;
    }
    PixelRect dst;
    if (const Bitmap* img = turn_source(name, box, preserve_aspect, dst)) {
      canvas_.draw_bitmap(*img, dst, degrees);
      return;
    }
  } else if (const Bitmap* img = sprites_->image(name)) {
    canvas_.draw_bitmap(*img, fitted(*img, box, preserve_aspect));
    return;
  } else if (const SpriteLibrary::Painter* paint = sprites_->painter(name)) {
    // Painted once into a picture of the box's size, with the box's offset within its first
    // pixel to a quarter pixel, and from then on blended as it is. The quarter keeps a moving
    // sprite (a falling note) to four pictures instead of a new one every frame.
    const float qx = std::round(box.x * 4) / 4, qy = std::round(box.y * 4) / 4;
    const float left = std::floor(qx), top = std::floor(qy);
    const PixelRect at{qx - left, qy - top, box.w, box.h};
    const int w = static_cast<int>(std::ceil(at.x + at.w)), h = static_cast<int>(std::ceil(at.y + at.h));
    const Bitmap& img = painted(name, at, w, h, *paint);
    canvas_.blit(img, static_cast<int>(left), static_cast<int>(top));
    return;
  }
  // Nobody registered this sprite: a loud frame, so it is seen on the first screenshot.
  if (!name.empty()) {
    canvas_.stroke_rect(box, px(2.0f), theme_.missing_sprite);
    canvas_.line({box.x, box.y}, {box.x + box.w, box.y + box.h}, px(1.5f), theme_.missing_sprite);
  }
}

const Bitmap* Renderer::turn_source(const std::string& name, PixelRect box, bool preserve_aspect, PixelRect& dst) {
  if (const Bitmap* img = sprites_->image(name)) {
    dst = fitted(*img, box, preserve_aspect);
    return img;
  }
  if (const SpriteLibrary::Painter* paint = sprites_->painter(name)) {
    const int w = static_cast<int>(std::ceil(box.w)), h = static_cast<int>(std::ceil(box.h));
    dst = box;
    return &painted(name, {0, 0, static_cast<float>(w), static_cast<float>(h)}, w, h, *paint);
  }
  return nullptr;
}

const Renderer::Turned* Renderer::kept_turn(const std::string& name, PixelRect box, float degrees,
                                            bool preserve_aspect) const {
  const uint64_t version = sprites_->version();
  for (const Turned& t : turned_) {
    if (t.version == version && t.degrees == degrees && t.preserve_aspect == preserve_aspect && t.box.x == box.x &&
        t.box.y == box.y && t.box.w == box.w && t.box.h == box.h && t.name == name)
      return &t;
  }
  return nullptr;
}

const Renderer::Turned* Renderer::keep_turn(const std::string& name, PixelRect box, float degrees, bool preserve_aspect) {
  if (const Turned* kept = kept_turn(name, box, degrees, preserve_aspect)) {
    const_cast<Turned*>(kept)->used = presents_;
    return kept;
  }
  const uint64_t version = sprites_->version();
  std::erase_if(turned_, [&](const Turned& t) { return t.version != version; });
  std::size_t held = 0;
  for (const Turned& k : turned_) held += k.picture.image.rgba.size();
  if (held >= kTurnedBytes) return nullptr;  // full: drawn as it is, not kept
  PixelRect dst;
  const Bitmap* img = turn_source(name, box, preserve_aspect, dst);
  if (!img) return nullptr;
  Turned t{name, box, preserve_aspect, degrees, version, presents_, {}};
  ++turns_;
  if (!turn_bitmap(*img, dst, degrees, 255, t.picture)) return nullptr;
  turned_.push_back(std::move(t));
  return &turned_.back();
}

const Bitmap& Renderer::painted(const std::string& name, PixelRect at, int w, int h, const SpriteLibrary::Painter& paint) {
  const uint64_t version = sprites_->version();
  for (Painted& p : painted_) {
    if (p.version == version && p.name == name && p.at.x == at.x && p.at.y == at.y && p.at.w == at.w && p.at.h == at.h) {
      p.used = ++painted_uses_;
      return p.image;
    }
  }
  // Pictures of an older library are of no more use; past the budget the least recently drawn go.
  std::erase_if(painted_, [&](const Painted& p) { return p.version != version; });
  const std::size_t bytes = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4;
  auto held = [&] {
    std::size_t sum = 0;
    for (const Painted& p : painted_) sum += p.image.rgba.size();
    return sum;
  };
  while (!painted_.empty() && (painted_.size() >= kPaintedMax ||
                               held() + bytes > kPaintedBytes * static_cast<std::size_t>(scale_ * scale_))) {
    painted_.erase(std::min_element(painted_.begin(), painted_.end(),
                                    [](const Painted& a, const Painted& b) { return a.used < b.used; }));
  }
  Framebuffer off(std::max(w, 0), std::max(h, 0));  // transparent
  Canvas c(off);
  paint(c, at);
  ++paints_;
  painted_.push_back({name, at, version, ++painted_uses_, Bitmap::from(off)});
  return painted_.back().image;
}

}  // namespace rt
