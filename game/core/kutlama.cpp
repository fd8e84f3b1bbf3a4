#include "game/core/kutlama.h"

#include "runtime/scene/object.h"
#include "runtime/services/audio.h"

namespace ritmora::kutlama {

kutlamaAfisi::kutlamaAfisi() : Controller("kutlamaAfisi") {
  field("afis", afis);
  field("baslik", baslik);
  field("metin", metin);
  field("hub", hub);
  field_list("bekletenler", bekletenler);
  op("kapat", [this] { kapat(); });
  expose("gosterilen", gosterilen);
}

void kutlamaAfisi::kapat() {
  kalan_ = 0;
  if (afis) afis->hide();
}

void kutlamaAfisi::update() {
  // Paused, not lost: the news on the banner comes back with the rest of its time.
  bool bekle = hub && !hub->visible();
  for (rt::Object* o : bekletenler) bekle = bekle || (o && o->visible());
  if (bekle) {
    if (afis) afis->hide();
    return;
  }
  if (kalan_ > 0) {
    if (afis) afis->show();
    kalan_ -= app().dt();
    if (kalan_ > 0) return;
    kapat();
  }
  auto& kuyruk = app().process<Kuyruk>().bekleyen;
  if (kuyruk.empty()) return;
  Duyuru d = std::move(kuyruk.front());
  kuyruk.pop_front();
  rt::set_label_text(baslik, d.baslik);
  rt::set_label_text(metin, d.metin);
  if (afis) afis->show();
  kalan_ = kSure;
  ++gosterilen;
  // A goal rings the coin. An achievement comes with the press that earned it, which already has
  // its own sound (the applause of a release, the coin of money), so it shows without one.
  if (d.tur == Tur::hedef) app().audio().play_once("coin");
}

}  // namespace ritmora::kutlama
