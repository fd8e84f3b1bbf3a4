// The character controller: the start of the game (first defaults, the scene of the stored
// language), the language choice, character creation, career reset and full wipe, aging, the
// mute switch and the store-page link. It sits on an object that stays visible for the whole
// life of the scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/cekirdek_tablolari.h"
#include "runtime/scene/controller.h"

namespace ritmora {

// The two game scenes, one per language.
inline constexpr const char* kSahneTr = "trAndroid";
inline constexpr const char* kSahneEn = "engAndroid";

class karakter : public rt::Controller {
 public:
  karakter();

  void start() override;
  void update() override;

  void dilsec(int32_t x);
  void baslatoyunu();
  void karakter1secim();
  void yasArtir();
  void yasAzalt();
  void cinsiyet();
  void cinsiyetdegis();
  void karakterOlusum();
  void newkarakter();
  void herseyisil();
  void deleteall();
  void susturall();
  void rateus();
  void sahneyiYenile();
  void disactiveAllresim();
  void disactiveAllresim(std::string_view tag);
  void disactiveAllresim1();

  // Creation state.
  bool male = true;
  std::string isim;
  int32_t yas = 15;
  bool seslerikapat = false;  // mirrors the run's mute state (Surec::sesKapali)

  // Scene objects.
  rt::Object* inputField = nullptr;
  rt::Object* yasim = nullptr;
  rt::Object* cins = nullptr;
  std::vector<rt::Object*> pic;  // pic1 .. pic21
  rt::Object* erkek1 = nullptr;
  rt::Object* kiz1 = nullptr;
  rt::Object* erkek = nullptr;
  rt::Object* kiz = nullptr;
  rt::Object* erkekilk = nullptr;
  rt::Object* kizilk = nullptr;
  rt::Object* dilsecme = nullptr;
  rt::Object* freeAraKisim = nullptr;
  rt::Object* freeSes = nullptr;
  rt::Object* karaktersecim = nullptr;
  rt::Object* karaktersec = nullptr;
  rt::Object* karakterkurulum = nullptr;
  rt::Object* oyunmain = nullptr;
  rt::Object* oyunMain = nullptr;

  static constexpr int kPortreSayisi = tablo::kPortreSayisi;
};

}  // namespace ritmora
