// The hub of a career (`oyunMain`, controller `mainScene`): the status header, the week card and
// the next-week button, the tab bar and its middle panels, and the hub's overlays.
#pragma once

#include "runtime/scene/scene.h"

namespace ritmora {

class karakter;

namespace hub {

// Where the middle panels sit, in design pixels.
inline constexpr rt::PixelRect kOrta{8, 270, 524, 556};
inline constexpr rt::PixelRect kOrtaIcerik{8, 326, 524, 500};

rt::Object& build_hub(rt::Scene& scene, rt::Object& root, int dil, karakter& k);

}  // namespace hub
}  // namespace ritmora
