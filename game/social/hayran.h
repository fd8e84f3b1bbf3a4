// The fans screen: the profile, a fan's direct message, a friend's message, the reply of the
// MC of the last feature or diss, three posts of the feed, and the seven offers that each open
// in their own window of weeks and are decided once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/scene/controller.h"

namespace ritmora {

class hayran : public rt::Controller {
 public:
  hayran();

  void start() override;
  void update() override;

  void karistir();
  void arkadasMesajDegis();
  void mcMesajDegis();
  void dmMesajDegis();
  void twitterGuncelle();
  void teklifButon();
  void teklifSet(int32_t x);
  void secenekler(int32_t x);
  void resimKapa();

  // The offer whose window holds `hafta` (1..7), or 0 when none does.
  static int32_t teklif_haftasi(int32_t hafta);

  std::vector<rt::Object*> senResimler;  // bound by the scene
  rt::Object* instaIsim = nullptr;
  rt::Object* takipciSayisi = nullptr;
  rt::Object* fanSayfasi = nullptr;
  rt::Object* hayranIsim = nullptr;
  rt::Object* hayranText = nullptr;
  rt::Object* arkadasIsim = nullptr;
  rt::Object* arkadasText = nullptr;
  rt::Object* mcIsim = nullptr;
  rt::Object* mcText = nullptr;
  rt::Object* twitIsim1 = nullptr;
  rt::Object* twitIsim2 = nullptr;
  rt::Object* twitIsim3 = nullptr;
  rt::Object* twitText1 = nullptr;
  rt::Object* twitText2 = nullptr;
  rt::Object* twitText3 = nullptr;
  std::vector<rt::Object*> teklifKisimlar;  // 7, bound by the scene
  rt::Object* girisKisim = nullptr;
  rt::Object* uyari = nullptr;

  // The text lists the scene provides; they start as the game's own lists.
  std::vector<std::string> arkadasIsimler;
  std::vector<std::string> arkadasMesajlar;
  std::vector<std::string> hayranisimler;
  std::vector<std::string> hayranmesajlar;
  std::vector<std::string> mcisimler;
  std::vector<std::string> mctextler;
};

}  // namespace ritmora
