#include "scenes/registry.h"

#include "runtime/app/app.h"
#include "runtime/render/renderer.h"
#include "scenes/art/sprites.h"
#include "scenes/game/game_scene.h"
#include "scenes/testbed/testbed.h"

namespace ritmora {

namespace {
// Holds the sprite library so that it exists before the renderer that draws from it.
struct GameSprites {
  rt::SpriteLibrary library;
};

// The renderer with the game's theme and the sprites the game draws by code.
class GamePresenter : private GameSprites, public rt::Renderer {
 public:
  GamePresenter() : rt::Renderer(rt::default_theme(), &library) { register_game_sprites(library); }
};
}  // namespace

void register_scenes(rt::App& app) {
  app.register_scene("trAndroid", build_trAndroid);
  app.register_scene("engAndroid", build_engAndroid);
  app.register_scene(testbed::kSceneName, testbed::build);
  app.register_scene(testbed::kOtherSceneName, testbed::build_other);
}

std::string first_scene() { return "trAndroid"; }

std::unique_ptr<rt::Presenter> make_presenter() { return std::make_unique<GamePresenter>(); }

}  // namespace ritmora
