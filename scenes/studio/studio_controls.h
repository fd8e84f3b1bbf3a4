// The studio's small helpers on the scene side: what a release changed, which diss target is
// picked, and the way to the shop when the money is short.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/scene/controller.h"

namespace ritmora {

// Shows what a release changed, with the sound of a release: `once` notes the status before the
// release button's operation, `sonra` compares after it. Nothing happens when no week passed
// (the money was short, or no diss target was picked).
class yayinOzeti : public rt::Controller {
 public:
  yayinOzeti();
  void once();
  void sonra();

  rt::Object* degisim = nullptr;  // the lines of what changed
  static constexpr const char* kSes = "alkis";

 private:
  int32_t para_ = 0, takipci_ = 0, fan_ = 0, sohret_ = 0, dinleyici_ = 0, hafta_ = 0;
};

// The diss page's line about the picked target and its price, and the free first diss.
class dissHedefi : public rt::Controller {
 public:
  dissHedefi();
  void update() override;

  rt::Object* hedef = nullptr;
  rt::Object* bedava = nullptr;
};

// The feat's price on a studio page, which the studio counts in its total: `fiat4` of the song
// studio or `fiat3` of the album studio on the page this helper sits on; on the album's cover the
// "ft. " line is hidden while no MC is on it.
class featFiyati : public rt::Controller {
 public:
  featFiyati();
  void update() override;

  rt::Object* fiyat = nullptr;
};

// Opens the shop as the shop tab does when a studio shows it. Its button, never pressed and
// never drawn, carries the shop tab's actions so that the screen check sees them resolve.
class magazaYonu : public rt::Controller {
 public:
  magazaYonu() : Controller("magazaYonu") {}
  void update() override;
};

}  // namespace ritmora
