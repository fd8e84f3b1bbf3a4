#include "game/platform/resimkayit.h"

#include "game/core/anahtarlar.h"
#include "game/core/surec.h"
#include "runtime/app/context.h"

namespace ritmora {

resimkayit::resimkayit() : Controller("resimkayit") {}

void resimkayit::update() { app().store().set(anahtar::resim, surec(app()).picNum); }

}  // namespace ritmora
