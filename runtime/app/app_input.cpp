// Input: pointer, wheel and keyboard events from a shell, hit testing, presses and taps.
#include <cmath>

#include "runtime/app/app.h"
#include "runtime/app/touch_area.h"

namespace rt {

namespace {
constexpr float kDragThreshold = 8.0f;  // pixels a finger moves before a press turns into a scroll

// A button counts even when it is not interactable, so a disabled one still covers whatever lies
// behind it. A panel counts only while it blocks input.
bool takes_input(const Object& o) {
  return o.button || o.input || o.slider || o.scroll || (o.panel && o.panel->blocks_input);
}

// The search starts at the object itself, and with nested views the innermost wins. A null
// argument gives null, which the wheel case relies on when nothing is hit.
Object* scroll_view_around(Object* o) {
  for (Object* p = o; p; p = p->parent()) {
    if (p->scroll) return p;
  }
  return nullptr;
}

// Content 500 high in a view 300 high allows offsets from 0 to 200. Content shorter than the view
// pins the offset at 0, and the max keeps the clamp's bounds in order.
void scroll_by(Object& view, float pixels) {
  float max_offset = std::max(0.0f, measured_content_height(view) - view.size.y);
  view.scroll->offset = std::clamp(view.scroll->offset + pixels, 0.0f, max_offset);
}

// With a box at x 100 and width 200, a finger at 150 gives t = 0.25, so a range of 0 to 10 is set
// to 2.5. Past either end the value stops at min or max.
void set_slider_from_x(Object& o, const PixelRect& box, float px) {
  Slider& s = *o.slider;
  float t = box.w > 0 ? (px - box.x) / box.w : 0;
  s.set_value(s.min + std::clamp(t, 0.0f, 1.0f) * (s.max - s.min));
}
}  // namespace

// Clipping by each scroll view on the way up leaves an empty box once the object is scrolled fully
// out, and press refuses on that.
PixelRect App::screen_rect(const Object& o) const {
  PixelRect r = o.pixel_rect();
  for (const Object* p = o.parent(); p; p = p->parent()) {
    if (p->scroll) r = r.intersect(p->pixel_rect());
  }
  return r;
}

Object* App::hit_test(float px, float py) const {
  if (!scene_) return nullptr;
  Object* hit = nullptr;
  // Controls drawn after the hit (over it, in draw order) and their boxes: a touch that lands on
  // no control's drawing may still land in the grown touch box of one of them.
  std::vector<std::pair<Object*, PixelRect>> controls;
  std::size_t after_hit = 0;
  // Later objects in the tree are drawn on top, so the last match wins.
  std::function<void(Object&)> visit = [&](Object& o) {
    if (!o.shown() || o.removed() || o.is_template()) return;
    if (takes_input(o) && o.size.x > 0 && o.size.y > 0) {
      const PixelRect r = screen_rect(o);
      if (r.contains(px, py)) {
        hit = &o;
        after_hit = controls.size();
      }
      if (is_control(o) && !r.empty()) controls.emplace_back(&o, r);
    }
    for (std::size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i]);
  };
  visit(scene_->root());
  if (hit && is_control(*hit)) return hit;
  // The grown boxes, each cut against the drawings of the controls around it and kept inside
  // the lists that clip it; the topmost that holds the point takes the touch.
  std::vector<PixelRect> others;
  for (std::size_t i = controls.size(); i-- > after_hit;) {
    auto [o, r] = controls[i];
    if (r.w >= kMinTouchSize && r.h >= kMinTouchSize) continue;
    PixelRect reach{r.x - kMinTouchSize, r.y - kMinTouchSize, r.w + 2 * kMinTouchSize, r.h + 2 * kMinTouchSize};
    if (!reach.contains(px, py)) continue;
    others.clear();
    for (const auto& [n, nr] : controls) {
      if (n != o && !nr.intersect(reach).empty()) others.push_back(nr);
    }
    PixelRect box = touch_box(r, others);
    for (const Object* p = o->parent(); p; p = p->parent()) {
      if (p->scroll) box = box.intersect(p->pixel_rect());
    }
    if (box.contains(px, py)) return o;
  }
  return hit;
}

bool App::press(Object& b, std::string* why) {
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (!b.button) return fail("it is not a button");
  if (!b.visible()) return fail("it is not visible");
  if (!b.button->takes_presses()) return fail("it is not pressable");
  PixelRect r = screen_rect(b);
  if (r.empty()) return fail("it is scrolled out of view");
  Object* top = hit_test(r.x + r.w * 0.5f, r.y + r.h * 0.5f);
  if (top != &b) return fail("it is covered by " + (top ? top->path() : std::string("nothing")));
  if (press_feedback_) press_feedback_(b);
  run_actions(b.button->interactable ? b.button->actions : b.button->when_locked);
  return true;
}

bool App::tap(Object& o, std::string* why) {
  if (!o.visible()) {
    if (why) *why = "it is not visible";
    return false;
  }
  if (!o.collider) {
    if (why) *why = "it has no collider";
    return false;
  }
  // Copy: a tap handler may remove its own object.
  std::vector<Controller*> list;
  for (auto& c : o.controllers()) list.push_back(c.get());
  for (Controller* c : list) {
    // Tested before each handler, so once one of them removes the object the rest are skipped.
    if (!o.removed()) c->on_tap();
  }
  return true;
}

void App::run_actions(std::vector<Action>& actions) {
  // A copy: an action may rebuild what owns the list.
  std::vector<std::function<void()>> runs;
  for (auto& a : actions) {
    if (a.run) runs.push_back(a.run);
  }
  for (auto& r : runs) r();
}

void App::pointer_down(float px, float py) { input_.push_back({InputEvent::Kind::down, px, py, 0, {}}); }
void App::pointer_move(float px, float py) { input_.push_back({InputEvent::Kind::move, px, py, 0, {}}); }
void App::pointer_up(float px, float py) { input_.push_back({InputEvent::Kind::up, px, py, 0, {}}); }
void App::wheel(float px, float py, float pixels) { input_.push_back({InputEvent::Kind::wheel, px, py, pixels, {}}); }
void App::text_typed(std::string utf8) { input_.push_back({InputEvent::Kind::text, 0, 0, 0, std::move(utf8)}); }
void App::backspace() { input_.push_back({InputEvent::Kind::backspace, 0, 0, 0, {}}); }

void App::handle_input(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::down: {
      Object* top = hit_test(e.x, e.y);
      pressed_ = nullptr;
      dragging_ = nullptr;
      scroll_candidate_ = nullptr;
      drag_last_y_ = e.y;
      drag_start_y_ = e.y;
      {
        // A collider drawn above whatever widget is under the finger (or with none there) takes
        // the press as a tap: the topmost such collider, in draw order.
        Vec2 w = pixels_to_world({e.x, e.y});
        Object* tapped = nullptr;
        bool above = top == nullptr;
        scene_->root().walk([&](Object& o) {
          if (&o == top) above = true;
          if (!above || !o.collider || o.in_template() || o.is_template() || !o.visible()) return;
          Vec3 p = o.position();
          float cx = p.x + o.collider->offset.x, cy = p.y + o.collider->offset.y;
          if (std::abs(w.x - cx) <= o.collider->size.x * 0.5f && std::abs(w.y - cy) <= o.collider->size.y * 0.5f)
            tapped = &o;
        });
        if (tapped && tapped != top) {
          focused_input_ = nullptr;
          tap(*tapped);
          return;
        }
      }
      focused_input_ = (top && top->input) ? top : nullptr;
      if (!top) return;
      if (top->slider) {
        dragging_ = top;
        set_slider_from_x(*top, screen_rect(*top), e.x);
        return;
      }
      if (top->button && top->button->takes_presses()) pressed_ = top;
      // A finger that moves far enough on anything inside a list scrolls the list.
      scroll_candidate_ = scroll_view_around(top);
      return;
    }
    case InputEvent::Kind::move: {
      if (dragging_ && !dragging_->visible()) dragging_ = nullptr;  // hidden under the finger
      if (dragging_ && dragging_->slider) {
        set_slider_from_x(*dragging_, screen_rect(*dragging_), e.x);
      } else if (!dragging_ && scroll_candidate_ && std::abs(e.y - drag_start_y_) > kDragThreshold) {
        if (scroll_candidate_->visible()) {
          pressed_ = nullptr;  // the press turns into a scroll
          dragging_ = scroll_candidate_;
        }
        scroll_candidate_ = nullptr;
      }
      if (dragging_ && dragging_->scroll) scroll_by(*dragging_, drag_last_y_ - e.y);
      drag_last_y_ = e.y;
      return;
    }
    case InputEvent::Kind::up: {
      Object* b = pressed_;
      pressed_ = nullptr;
      dragging_ = nullptr;
      scroll_candidate_ = nullptr;
      if (b && !b->removed() && hit_test(e.x, e.y) == b) press(*b);
      return;
    }
    case InputEvent::Kind::wheel: {
      Object* view = scroll_view_around(hit_test(e.x, e.y));
      if (view) scroll_by(*view, e.amount);
      return;
    }
    case InputEvent::Kind::text:
      if (focused_input_ && focused_input_->visible()) focused_input_->input->append(e.text);
      return;
    case InputEvent::Kind::backspace:
      if (focused_input_ && focused_input_->visible()) focused_input_->input->backspace();
      return;
  }
}

}  // namespace rt
