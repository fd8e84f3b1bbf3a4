// The check the build runs on the game's scenes: every binding and action resolves (an unknown
// operation is found here, not when its button is first pressed) and every picture an image,
// an icon or a toggle names is in the sprite library, and every control, on every screen shown
// or not, answers a touch of a fingertip's size.
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/app/touch_area.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/object.h"
#include "runtime/scene/scene.h"
#include "shells/cli/driver.h"
#include "shells/cli/session.h"

namespace ritmora::cli {

std::vector<std::string> scene_problems(rt::App& app) {
  std::vector<std::string> out = app.scene().problems();
  // The driver's presenter draws through the renderer it holds.
  rt::Presenter* presenter = app.presenter();
  if (auto* on_demand = dynamic_cast<OnDemandPresenter*>(presenter)) presenter = &on_demand->drawing();
  auto* renderer = dynamic_cast<rt::Renderer*>(presenter);
  if (!renderer) return out;
  const rt::SpriteLibrary& sprites = renderer->sprites();
  auto need = [&](const rt::Object& o, const std::string& sprite, const char* what) {
    if (sprite.empty() || sprites.has(sprite)) return;
    out.push_back(std::string(what) + " of " + o.path() + " names the sprite \"" + sprite +
                  "\", which the sprite library lacks");
  };
  app.scene().root().walk([&](rt::Object& o) {
    if (o.image) need(o, o.image->sprite, "the image");
    if (o.button) need(o, o.button->icon, "the icon");
    if (o.toggle) {
      need(o, o.toggle->on_sprite, "the toggle");
      need(o, o.toggle->off_sprite, "the toggle");
    }
  });
  return out;
}

std::vector<std::string> small_touch_boxes(rt::App& app) {
  // Controls on the same panel are neighbours: a screen's panels are shown and hidden whole.
  auto panel_of = [](const rt::Object& o) {
    const rt::Object* p = o.parent();
    while (p && !p->panel && p->parent()) p = p->parent();
    return p;
  };
  std::map<const rt::Object*, std::vector<const rt::Object*>> by_panel;
  app.scene().root().walk([&](rt::Object& o) {
    if (rt::is_control(o) && !o.is_template() && !o.in_template() && !o.pixel_rect().empty())
      by_panel[panel_of(o)].push_back(&o);
  });
  // Within a panel, pages take turns: two controls on two different pages hidden whole (the
  // studio's song, album and diss pages), or on two parts that one press swaps (a page and the
  // entrance it replaces), are never shown together, so they are not neighbours.
  auto page_of = [&](const rt::Object& o) {
    const rt::Object* stop = panel_of(o);
    const rt::Object* page = nullptr;
    for (const rt::Object* p = o.parent(); p && p != stop; p = p->parent()) {
      if (!p->shown()) page = p;
    }
    return page;
  };
  std::set<std::pair<const rt::Object*, const rt::Object*>> swapped;
  app.scene().root().walk([&](rt::Object& o) {
    if (!o.button) return;
    for (const rt::Action& shown : o.button->actions) {
      if (shown.kind != rt::Action::Kind::show || !shown.object) continue;
      for (const rt::Action& hidden : o.button->actions) {
        if (hidden.kind != rt::Action::Kind::hide || !hidden.object || hidden.object == shown.object) continue;
        swapped.insert({shown.object, hidden.object});
        swapped.insert({hidden.object, shown.object});
      }
    }
  });
  auto apart = [&](const rt::Object& a, const rt::Object& b) {
    const rt::Object* pa = page_of(a);
    const rt::Object* pb = page_of(b);
    if (pa && pb && pa != pb) return true;
    // Only the two sides below where a's and b's ancestries meet.
    auto holds = [](const rt::Object* outer, const rt::Object& o) {
      for (const rt::Object* p = &o; p; p = p->parent()) {
        if (p == outer) return true;
      }
      return false;
    };
    for (const rt::Object* x = &a; x && !holds(x, b); x = x->parent()) {
      for (const rt::Object* y = &b; y && !holds(y, a); y = y->parent()) {
        if (swapped.count({x, y})) return true;
      }
    }
    return false;
  };
  std::vector<std::string> out;
  for (const auto& [panel, controls] : by_panel) {
    for (const rt::Object* o : controls) {
      std::vector<rt::PixelRect> others;
      for (const rt::Object* n : controls) {
        if (n != o && !apart(*o, *n)) others.push_back(n->pixel_rect());
      }
      const rt::PixelRect drawn = o->pixel_rect();
      const rt::PixelRect box = rt::touch_box(drawn, others);
      // A hundredth of a pixel is the rounding of rows that divide a box in thirds.
      constexpr float kRounding = 0.01f;
      if (box.w + kRounding >= rt::kMinTouchSize && box.h + kRounding >= rt::kMinTouchSize) continue;
      std::ostringstream line;
      line << o->path() << ": drawn " << drawn.w << "x" << drawn.h << ", touched " << box.w << "x" << box.h;
      out.push_back(line.str());
    }
  }
  return out;
}

int check_scenes(Session& session, std::ostream& err) {
  int problems = 0;
  for (const char* name : {"trAndroid", "engAndroid"}) {
    rt::App& app = session.app();
    if (!app.has_scene(name)) {
      err << "scene check: no scene " << name << "\n";
      ++problems;
      continue;
    }
    app.load_scene_now(name);
    for (const std::string& p : scene_problems(app)) {
      err << "scene " << name << ": " << p << "\n";
      ++problems;
    }
    // A control a finger cannot be sure to hit fails the build like a name that does not resolve.
    const std::vector<std::string> small = small_touch_boxes(app);
    std::cout << "touch boxes in " << name << ": " << small.size() << " under " << rt::kMinTouchSize << "x"
              << rt::kMinTouchSize << " design pixels\n";
    for (const std::string& s : small) {
      err << "scene " << name << ": small touch box: " << s << "\n";
      ++problems;
    }
  }
  if (problems == 0)
    std::cout << "scene check: both game scenes resolve every name, and every control answers a touch of "
              << rt::kMinTouchSize << "x" << rt::kMinTouchSize << " design pixels\n";
  return problems == 0 ? 0 : 1;
}

}  // namespace ritmora::cli
