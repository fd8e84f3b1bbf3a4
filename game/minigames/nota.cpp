#include "game/minigames/nota.h"

#include "runtime/app/context.h"

namespace ritmora {

void nota::on_tap() { app().remove(object()); }

void dusenNotalar::on_tap() { app().remove(object()); }

}  // namespace ritmora
