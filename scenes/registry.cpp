#include "scenes/registry.h"

#include "runtime/app/app.h"
#include "scenes/testbed/testbed.h"

namespace ritmora {

void register_scenes(rt::App& app) {
  app.register_scene(testbed::kSceneName, testbed::build);
  app.register_scene(testbed::kOtherSceneName, testbed::build_other);
}

std::string first_scene() { return testbed::kSceneName; }

std::unique_ptr<rt::Presenter> make_presenter() { return nullptr; }

}  // namespace ritmora
