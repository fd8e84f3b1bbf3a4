// The song studio: three option selectors, a feat, a title, and the release that costs their
// sum, counts as a week, pays one weekly income and raises fame, happiness, monthly listeners and
// followers. The studio's choices live as long as the app runs; a release keeps them.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/muzik_tablolari.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class muzikYapim : public rt::Controller {
 public:
  muzikYapim();

  void start() override;
  void update() override;

  void r1();
  void l1();
  void r2();
  void l2();
  void r3();
  void l3();
  void featsifirla();
  void featAt(const std::string& isim);
  void sarkiYap();  // "sarkıYap"

  int32_t fiat1 = muzik::kSarkiFiat1;
  int32_t fiat2 = muzik::kSarkiFiat2;
  int32_t fiat3 = muzik::kSarkiFiat3;
  int32_t fiat4 = muzik::kSarkiFiat4;
  int32_t total = 0;
  int32_t dinleyici = 0;
  std::string featatilanisim;

  rt::Object* text1 = nullptr;
  rt::Object* text2 = nullptr;
  rt::Object* text3 = nullptr;
  rt::Object* text4 = nullptr;
  rt::Object* text5 = nullptr;
  rt::Object* text6 = nullptr;
  rt::Object* text7 = nullptr;
  rt::Object* text8 = nullptr;
  rt::Object* featIsim = nullptr;
  rt::Object* featatilan = nullptr;
  rt::Object* inputField = nullptr;
  rt::Object* sarkiIsimtext = nullptr;  // "sarkiİsimtext"
  rt::Object* sarkiciIsim = nullptr;
  rt::Object* afterSarki = nullptr;
  rt::Object* sarkiAciklama = nullptr;
  rt::Object* mcSecim = nullptr;
  rt::Object* studyo = nullptr;
  rt::Object* studyogiris = nullptr;
  rt::Object* disssayfa = nullptr;
  rt::Object* ortamenu = nullptr;
  rt::Object* magazin = nullptr;
  rt::Object* magazintext = nullptr;
  rt::Object* magaza = nullptr;
  rt::Object* featisimtext = nullptr;
};

}  // namespace ritmora
