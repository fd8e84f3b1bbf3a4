// The ads of a scene: the hub's ad service objects, the keeper, and the video buttons of the
// week card, the bonus, the concerts and the battle, wired onto the objects that the hub's
// screens recorded in `yerler` as build_hub made them.
#pragma once

#include "runtime/scene/scene.h"
#include "scenes/hub/ad_slots.h"

namespace ritmora {

class mainScene;

namespace hub {

void build_ads(rt::Object& root, mainScene& ms, const ReklamYerleri& yerler, int dil);

}  // namespace hub
}  // namespace ritmora
