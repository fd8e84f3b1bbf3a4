#include "game/core/kariyer.h"

#include <string>

#include "game/core/anahtarlar.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

int32_t toplam_dinlenme(const rt::PrefStore& store) {
  return rt::sat_mul(store.get(anahtar::aylikDin), store.get(anahtar::hafta));
}

kariyer::kariyer() : Controller("kariyer") {
  field("isim", isim);
  field("siralama", siralama);
  field("sarki", sarki);
  field("album", album);
  field("dinlenme", dinlenme);
  field("eskiSarkilar", eskiSarkilar);
  field("eskialbumler", eskialbumler);
}

void kariyer::start() {
  rt::PrefStore& store = app().store();
  anahtar::varsayilan_yaz(store, anahtar::sarkisayisi);
  anahtar::varsayilan_yaz(store, anahtar::albumsayisi);
}

void kariyer::update() {
  const rt::PrefStore& store = app().store();
  // The title lists are shown as stored: each title after a line feed.
  rt::set_label_text(eskialbumler, store.get(anahtar::eskialbumler));
  // Titles and the name go out unchanged, while the figures pass through tutar with the stored
  // language.
  rt::set_label_text(eskiSarkilar, store.get(anahtar::eskisarkilar));
  rt::set_label_text(isim, store.get(anahtar::isim));
  const int32_t dil = store.get(anahtar::dil);
  rt::set_label_text(siralama, tutar(store.get(anahtar::siralama), dil));
  rt::set_label_text(sarki, tutar(store.get(anahtar::sarkisayisi), dil));
  rt::set_label_text(album, tutar(store.get(anahtar::albumsayisi), dil));
  rt::set_label_text(dinlenme, tutar(toplam_dinlenme(store), dil));
}

}  // namespace ritmora
