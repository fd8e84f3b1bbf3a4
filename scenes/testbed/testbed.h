// The test bench: a small scene of the runtime's own, not the game's, on which the driver's
// scripts prove the runtime (presses, covers, timers, routines, physics, taps, scene loads).
#pragma once

namespace rt {
class Scene;
}

namespace ritmora::testbed {
inline constexpr const char* kSceneName = "testbed";
inline constexpr const char* kOtherSceneName = "testbed2";
void build(rt::Scene& scene);
void build_other(rt::Scene& scene);
}  // namespace ritmora::testbed
