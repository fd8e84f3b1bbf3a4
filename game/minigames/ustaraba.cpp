#include "game/minigames/ustaraba.h"

#include "game/data/konser_tablolari.h"
#include "runtime/app/context.h"

namespace ritmora {

void ustaraba::start() { omurBaslat(); }

void ustaraba::omurBaslat() {
  if (omur_) return;
  omur_ = true;
  app().remove(object(), tablo::kAracOmru);
}

void ustaraba::update() {
  rt::Vec3 p = object().position();
  const float* d = tablo::kArabaYonu;
  object().set_position({p.x + d[0] * speed, p.y + d[1] * speed, p.z + d[2] * speed});
}

}  // namespace ritmora
