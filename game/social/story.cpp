#include "game/social/story.h"

#include "game/core/anahtarlar.h"
#include "game/data/hikaye_metinleri.h"
#include "game/social/cinsiyet.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"

namespace ritmora {

namespace key = anahtar;
namespace hk = hikaye_metinleri;
using sosyal::goster;

std::string hikaye_metni(const rt::PrefStore& st) {
  const std::string& a1 = st.get(key::secenek[0]);
  const std::string& a2 = st.get(key::secenek[1]);
  const std::string& a3 = st.get(key::secenek[2]);
  std::string s;
  if (st.get(key::dil) == 1) {
    s.append(a1).append(hk::kTr1).append(a2).append(hk::kTr2).append(a3).append(hk::kTr3);
  } else {
    const bool she = sosyal::kadin_karakter(st);
    s.append(hk::kEn0).append(a1).append(hk::kEn1(she)).append(a2).append(hk::kEn2(she)).append(a3).append(hk::kEn3);
  }
  return s;
}

story::story() : Controller("story") {
  field("p1", p1);
  field("p2", p2);
  field("p3", p3);
  field("p4", p4);
  field("isim", isim);
  field("yazi", yazi);
  op_text("secenekB1", [this](const std::string& s) { secenekB1(s); });
  op_text("secenekB2", [this](const std::string& s) { secenekB2(s); });
  op_text("secenekB3", [this](const std::string& s) { secenekB3(s); });
}

void story::update() {
  const rt::PrefStore& st = app().store();
  sosyal::yaz(isim, st.get(key::isim));
  sosyal::yaz(yazi, hikaye_metni(st));
}

void story::secenekB1(const std::string& s) {
  app().store().set(key::secenek[0], s);
  goster(p1, false);
  goster(p2);
}

void story::secenekB2(const std::string& s) {
  app().store().set(key::secenek[1], s);
  goster(p2, false);
  goster(p3);
}

void story::secenekB3(const std::string& s) {
  app().store().set(key::secenek[2], s);
  goster(p3, false);
  goster(p4);
}

}  // namespace ritmora
