// The check the build runs on the game's scenes: every binding and action resolves (an unknown
// operation is found here, not when its button is first pressed) and every picture an image,
// an icon or a toggle names is in the sprite library.
#include <iostream>
#include <string>
#include <vector>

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
  }
  if (problems == 0) std::cout << "scene check: both game scenes resolve every name\n";
  return problems == 0 ? 0 : 1;
}

}  // namespace ritmora::cli
