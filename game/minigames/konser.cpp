#include "game/minigames/konser.h"

#include <string>

#include "game/core/anahtarlar.h"
#include "game/data/konser_tablolari.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"

namespace ritmora {

namespace {
void set_text(rt::Object* o, std::string text) {
  if (o && o->label && o->label->text != text) o->label->text = std::move(text);
}
}  // namespace

konser::konser() : Controller("konser") {
  field("yer1", yer1);
  field("yer2", yer2);
  field("yer3", yer3);
  field("yer4", yer4);
  field("max", max);
  field("min", min);
  field("hafta", hafta);
}

void konser::update() {
  const rt::PrefStore& st = app().store();
  // 1.
  set_text(hafta, std::to_string(st.get(anahtar::hafta)));
  // 2.
  const tablo::KonserEtiketi& e = tablo::kKonserEtiketleri[tablo::sohretBandi(st.get(anahtar::sohret)) - 1];
  const int32_t dil = st.get(anahtar::dil);
  set_text(max, tutar(e.max, dil));
  set_text(min, tutar(e.min, dil));
  // 3. Exactly one venue shown.
  const int yer = tablo::mekan(st.get(anahtar::sohret));
  rt::Object* yerler[4] = {yer1, yer2, yer3, yer4};
  for (int i = 0; i < 4; ++i) {
    if (yerler[i]) yerler[i]->set_shown(i + 1 == yer);
  }
}

}  // namespace ritmora
