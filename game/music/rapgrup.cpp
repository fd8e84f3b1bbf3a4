#include "game/music/rapgrup.h"

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/mc_listesi.h"
#include "game/data/muzik_tablolari.h"
#include "game/music/secici.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"

namespace ritmora {

namespace key = anahtar;
using namespace muzik;

rapgrup::rapgrup() : Controller("rapgrup") {
  field("input", input);
  field("giris", giris);
  field("sonuc", sonuc);
  field("grupismi", grupismi);
  field("ilkisimler", ilkisimler);
  field("ilkisimler1", ilkisimler1);
  field("premium", premium);

  op_text("featAt", [this](const std::string& isim) { featAt(isim); });
  op("kur", [this] { kur(); });

  expose("isimler", isimler);
}

void rapgrup::update() {
  const rt::PrefStore& st = app().store();
  if (st.get(key::grupkuruldu) == 1) {
    goster(giris, false);
    goster(sonuc, true);
  } else {
    // A career reset deletes the group while the app runs: the form comes back, so the new
    // career can found one.
    goster(giris, true);
    goster(sonuc, false);
  }
  yaz(grupismi, st.get(key::grubunadi));
  yaz(ilkisimler, isimler);
  yaz(ilkisimler1, isimler);
}

// Names outside kGrupUyeleri are ignored. Picking A and then B leaves "A-B-", with the separator
// after the last name too.
void rapgrup::featAt(const std::string& isim) {
  for (int n : mc::kGrupUyeleri) {
    if (mc::isim(n) == isim) {
      isimler.append(isim).append(kUyeAyraci);
      return;
    }
  }
}

void rapgrup::kur() {
  rt::PrefStore& st = app().store();
  if (st.get(key::para) < kGrupFiyati) {
    goster(premium, true);
    return;
  }
  anahtar::cikar(st, key::para, kGrupFiyati);
  st.set(key::grubunadi, girdi(input));
  goster(giris, false);
  goster(sonuc, true);
  anahtar::ekle(st, key::sohret, kGrupSohreti);
  st.set(key::grupkuruldu, 1);
}

}  // namespace ritmora
