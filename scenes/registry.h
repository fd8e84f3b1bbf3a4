// Every scene the program knows, registered on an App; and the scene the application opens.
#pragma once

#include <string>

namespace rt {
class App;
}

namespace ritmora {

// Registers the game's two scenes and the runtime's test bench scene.
void register_scenes(rt::App& app);
// The scene the application opens first.
std::string first_scene();

}  // namespace ritmora

#include <memory>

namespace rt {
class Presenter;
}

namespace ritmora {
// The game's renderer (its theme and sprites), or null where none is built in.
std::unique_ptr<rt::Presenter> make_presenter();
}  // namespace ritmora
