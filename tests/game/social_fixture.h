// What the life screens' tests share: reading a label that may be missing, and the management
// company's controller.
#pragma once

#include <string>

#include "game/social/sirket.h"
#include "runtime/scene/object.h"
#include "tests/game/game_fixture.h"

namespace social_testing {

// The text of an object's label, "<none>" when the object or its label is missing.
inline std::string text_of(const rt::Object* o) { return o && o->label ? o->label->text : std::string("<none>"); }

// The management company's controller on the life screen.
inline ritmora::sirket& company(game_testing::Game& g) { return *g.app().first<ritmora::sirket>(); }

}  // namespace social_testing
