#include "game/minigames/kamyon.h"

#include "game/data/konser_tablolari.h"
#include "runtime/app/context.h"

namespace ritmora {

void kamyon::start() { omurBaslat(); }

void kamyon::omurBaslat() {
  if (omur_) return;
  omur_ = true;
  app().remove(object(), tablo::kAracOmru);
}

// Per frame, not per second: the rules move vehicles by frames.
void kamyon::update() {
  rt::Vec3 p = object().position();
  const float* d = tablo::kKamyonYonu;
  object().set_position({p.x + d[0] * speed, p.y + d[1] * speed, p.z + d[2] * speed});
}

}  // namespace ritmora
