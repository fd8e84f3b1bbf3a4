#include "game/minigames/atScript.h"

#include "game/minigames/atYarisi.h"
#include "runtime/app/context.h"

namespace ritmora {

atScriptTemel::atScriptTemel(std::string class_name, int32_t at) : Controller(std::move(class_name)), at_(at) {
  op("oyunbitir", [this] { oyunbitir(); });
  op("baslangicKapa", [this] { baslangicKapa(); });
}

void atScriptTemel::start() {
  hareket1 = kBaslangic[static_cast<std::size_t>(at_ - 1)];
  gorulenYaris_ = atYarisiSureci(app()).yarisNo;
}

void atScriptTemel::update() {
  AtYarisiSureci& s = atYarisiSureci(app());
  rt::Object& o = object();
  // A new race always starts from the line, even when it was started on the very frame the
  // last one's horses were sent back.
  if (gorulenYaris_ != s.yarisNo) {
    gorulenYaris_ = s.yarisNo;
    o.set_position(hareket1);
  }
  if (s.oyunbasladi) {
    rt::Vec3 p = o.position();
    p.y += s.speed[static_cast<std::size_t>(at_ - 1)] * kAdim;
    o.set_position(p);
  }
  if (o.animator) o.animator->set_bool("walk", s.oyunbasladi);
  if (o.position().y >= kBitis) {
    // The horse stays past the line until it is put back, so without this test later frames would
    // schedule the result again.
    if (s.oyunbasladi) {
      invoke("oyunbitir", kSonucGecikmesi);
      s.sonucuVerecek = o.alive_token();
    }
    s.oyunbasladi = false;
  }
  if (s.baslangic) o.set_position(hareket1);
}

// Horses only move while they are seen, so a race that ended with the screen closed left them
// where they stopped; back on the screen with nothing running or pending, they wait on the line.
void atScriptTemel::on_shown() {
  const AtYarisiSureci& s = atYarisiSureci(app());
  if (s.yarisNo != 0 && !s.oyunbasladi && !s.sonucBekleniyor)
    object().set_position(kBaslangic[static_cast<std::size_t>(at_ - 1)]);
}

void atScriptTemel::oyunbitir() {
  AtYarisiSureci& s = atYarisiSureci(app());
  s.baslangic = true;
  invoke("baslangicKapa", kBaslangicSuresi);
  atYarisiSonucu(app());
}

void atScriptTemel::baslangicKapa() { atYarisiSureci(app()).baslangic = false; }

}  // namespace ritmora
