// Purchases that say what they need before they are pressed in vain. While the balance ("para",
// or "diamond") is below a button's price, the button looks locked, and a press on it opens the
// screen's card: "22.500 gerekli, sende 13.150", with the way to the shop where the screen has one
// (the studios' jump to the shop) and a close button. The rule behind each button keeps its own
// check; the gate only speaks first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "runtime/scene/components.h"
#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"
#include "scenes/ui/layout.h"

namespace ritmora {

// The card: hidden until a locked press opens it with what that press needs.
class eksikKarti : public rt::Controller {
 public:
  explicit eksikKarti(int dil);
  void soyle(rt::IntKey kasa, int32_t gerekli, int32_t sende);

  rt::Object* baslik = nullptr;
  rt::Object* satir = nullptr;
  rt::Object* ipucu = nullptr;  // how money comes in (nothing in the game brings diamonds)
  rt::Object* yol = nullptr;    // the way to the shop; null on a screen without one
  rt::Object* tamam = nullptr;  // the close button: beside the way to the shop, or alone across
  rt::PixelRect tamam_yanda{}, tamam_tek{};

 private:
  int dil_;
};

// A guarded button: its price (`fiyat()` when given, else `price`), the balance it is paid from,
// and an extra condition that must hold too (an item not yet owned, say).
struct Kapi {
  rt::Object* button;
  int32_t price = 0;
  std::function<bool(const rt::PrefStore&)> also = nullptr;
  std::function<int32_t()> fiyat = nullptr;
  rt::IntKey kasa = anahtar::para;
  int32_t gerekli() const { return fiyat ? fiyat() : price; }
};

// Locks its buttons every frame while it is on screen (so a week's pay unlocks them at once);
// with a card, a press on a button locked for want of money opens the card.
class paraKapisi : public rt::Controller {
 public:
  paraKapisi(std::vector<Kapi> doors, eksikKarti* kart);
  void update() override;
  void ac(int32_t door);

 private:
  std::vector<Kapi> doors_;
  eksikKarti* kart_;
};

namespace ui {

// The card, hidden, over `box` of `parent`: its button to the shop runs `yol` after closing the
// card; with `yol` empty the card has only its close button.
eksikKarti& eksik_karti(rt::Object& parent, std::string name, Box box, std::vector<rt::Action> yol, int dil);

// Guards `doors` with a gate on `host`, which must be on screen while they are.
paraKapisi& para_kapisi(rt::Object& host, std::vector<Kapi> doors, eksikKarti* kart);

}  // namespace ui
}  // namespace ritmora
