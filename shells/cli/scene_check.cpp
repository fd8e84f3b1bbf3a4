// The check the build runs on the game's scenes: every binding and action resolves (an unknown
// operation is found here, not when its button is first pressed) and every picture an image,
// an icon or a toggle names is in the sprite library. It also reports every control, on every
// screen shown or not, whose touch box is under a fingertip's size.
#include <iostream>
#include <map>
#include <sstream>
#include <string>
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
  std::vector<std::string> out;
  for (const auto& [panel, controls] : by_panel) {
    for (const rt::Object* o : controls) {
      std::vector<rt::PixelRect> others;
      for (const rt::Object* n : controls) {
        if (n != o) others.push_back(n->pixel_rect());
      }
      const rt::PixelRect drawn = o->pixel_rect();
      const rt::PixelRect box = rt::touch_box(drawn, others);
      if (box.w >= rt::kMinTouchSize && box.h >= rt::kMinTouchSize) continue;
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
    const std::vector<std::string> small = small_touch_boxes(app);
    std::cout << "touch boxes in " << name << ": " << small.size() << " under " << rt::kMinTouchSize << "x"
              << rt::kMinTouchSize << " design pixels\n";
    for (const std::string& s : small) std::cout << "  small touch box: " << s << "\n";
  }
  if (problems == 0) std::cout << "scene check: both game scenes resolve every name\n";
  return problems == 0 ? 0 : 1;
}

}  // namespace ritmora::cli
