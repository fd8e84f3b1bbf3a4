// The ads of a scene: the hub's ad service objects, the keeper, and the video buttons of the
// week card and the bonus, wired onto the hub that build_hub made.
#pragma once

#include "runtime/scene/scene.h"

namespace ritmora {

namespace hub {

void build_ads(rt::Object& root, rt::Object& hub, int dil);

}  // namespace hub
}  // namespace ritmora
