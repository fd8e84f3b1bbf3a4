// The career summary: counts, total listens, the rank and the titles released so far, read from
// the store every frame. Apart from two counters it defaults on start it writes nothing.
#pragma once

#include <cstdint>

#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora {

// Total listens: the monthly listeners times the weeks played, as a wrapping 32-bit product.
int32_t toplam_dinlenme(const rt::PrefStore& store);

class kariyer : public rt::Controller {
 public:
  kariyer();

  void start() override;
  void update() override;

  rt::Object* isim = nullptr;
  rt::Object* siralama = nullptr;
  rt::Object* sarki = nullptr;
  rt::Object* album = nullptr;
  rt::Object* dinlenme = nullptr;
  rt::Object* eskiSarkilar = nullptr;
  rt::Object* eskialbumler = nullptr;
};

}  // namespace ritmora
