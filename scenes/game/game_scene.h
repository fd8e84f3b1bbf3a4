// The two game scenes, "trAndroid" and "engAndroid", built from one layout in the language given.
#pragma once

namespace rt {
class Scene;
}

namespace ritmora {

void build_game_scene(rt::Scene& scene, int dil);
inline void build_trAndroid(rt::Scene& scene) { build_game_scene(scene, 1); }
inline void build_engAndroid(rt::Scene& scene) { build_game_scene(scene, 2); }

}  // namespace ritmora
