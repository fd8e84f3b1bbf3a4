// The album studio: number of songs, level and production quality, a feat and a title; the
// release costs their sum, counts as a week, pays one weekly income and raises fame, happiness,
// monthly listeners and the fan pages. Dearer than a song, it gains more per unit spent.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/muzik_tablolari.h"
#include "runtime/scene/controller.h"

namespace ritmora {

class album : public rt::Controller {
 public:
  album();

  void start() override;
  void update() override;

  void r1();
  void l1();
  void r2();
  void l2();
  void r4();
  void l4();
  void featsifirla();
  void featAt(const std::string& isim);
  void sarkiYap();  // "sarkıYap"

  int32_t fiat1 = muzik::kAlbumFiat1;
  int32_t fiat2 = muzik::kAlbumFiat2;
  int32_t fiat3 = muzik::kAlbumFiat3;
  int32_t fiat4 = muzik::kAlbumFiat4;
  int32_t total = 0;
  int32_t dinleyici = 0;

  rt::Object* text1 = nullptr;
  rt::Object* text2 = nullptr;
  rt::Object* text3 = nullptr;
  rt::Object* text4 = nullptr;
  rt::Object* text5 = nullptr;
  rt::Object* text6 = nullptr;
  rt::Object* text8 = nullptr;
  rt::Object* text9 = nullptr;
  rt::Object* featIsim = nullptr;
  rt::Object* featatilan = nullptr;
  rt::Object* inputField = nullptr;
  rt::Object* sarkiIsimtext = nullptr;  // "sarkiİsimtext"
  rt::Object* sarkiciIsim = nullptr;
  rt::Object* afterSarki = nullptr;
  rt::Object* sarkiAciklama = nullptr;
  rt::Object* featisim = nullptr;
  rt::Object* albumMenu = nullptr;
  rt::Object* studyo = nullptr;
  rt::Object* studyogiris = nullptr;
  rt::Object* disssayfa = nullptr;
  rt::Object* ortamenu = nullptr;
  rt::Object* magazin = nullptr;
  rt::Object* magazintext = nullptr;
  rt::Object* magaza = nullptr;
};

}  // namespace ritmora
