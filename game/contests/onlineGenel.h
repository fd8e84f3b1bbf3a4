// The online rap battle. The player asks for an opponent and waits while the game pretends to
// search; then three rounds follow, each a pick of one of four punch lines (or a random one
// when the ten seconds run out), the opponent's answer and both sides' points, run by delayed
// calls. The higher total wins a prize drawn from the outcome's range in the player's fame band.
// MC packs, bought with money or diamonds, renew the player's lines and add a bonus to every
// punch. Nothing goes over a network: name, portrait, lines and points are drawn here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/savas_tablolari.h"
#include "runtime/app/context.h"
#include "runtime/scene/controller.h"

namespace ritmora {

// The prize of the last battle lives for the run of the application: a rewarded video may
// multiply it before it is collected, and a scene load does not lose it.
struct SavasSureci {
  int32_t odul = 0;
  void expose(rt::ValueTable& t) { t.emplace_back("odul", &odul); }
};
inline SavasSureci& savas_sureci(rt::Context& app) { return app.process<SavasSureci>(); }

class onlineGenel : public rt::Controller {
 public:
  onlineGenel();

  void start() override;
  void update() override;

  // Bound to buttons.
  void rakipBul();
  void butonlar(int32_t x);
  void oduluVer();
  void mcPaketPara(int32_t x);
  void mcPaketelmas(int32_t x);
  void randomResim();

  // Delayed steps of a round, and the draws they share.
  void araKisimGec();
  void rakipKisimKapat();
  void basaDon();
  void odulver();
  void sozleriDegistir();

  // Screen state.
  int32_t puan1 = 0;
  int32_t puan2 = 0;
  int32_t kalanraunt = tablo::kRauntSayisi;
  float kalansurefloat = tablo::kSecimSuresi;
  int32_t kalansure = 0;
  int32_t punchPuanInt = 0;
  bool winaldi = false;
  float rakipbuluyorsayi = 0;
  float rakipbuluyorsayiInt = 0;
  int32_t randomBeklemeSuresi = 0;
  int32_t rakipRandomSayi = 0;

  // The lines: the general ones and the three packs' (the scene may hand in others).
  std::vector<std::string> punchs;
  std::vector<std::string> paket1;
  std::vector<std::string> paket2;
  std::vector<std::string> paket3;

  // Labels.
  rt::Object* soz1 = nullptr;
  rt::Object* soz2 = nullptr;
  rt::Object* soz3 = nullptr;
  rt::Object* soz4 = nullptr;
  rt::Object* buyukPunch = nullptr;
  rt::Object* punchPuan = nullptr;
  rt::Object* puan1text = nullptr;
  rt::Object* puan2text = nullptr;
  rt::Object* kalanraunttext = nullptr;
  rt::Object* kalansuretext = nullptr;
  rt::Object* flex = nullptr;
  rt::Object* flow = nullptr;
  rt::Object* rhyme = nullptr;
  rt::Object* liric = nullptr;
  rt::Object* isim = nullptr;
  rt::Object* rakipIsim = nullptr;
  rt::Object* rakipbuluyortext = nullptr;
  rt::Object* odultext = nullptr;
  rt::Object* odultext1 = nullptr;
  // Portraits: element N-1 of senResimler shows portrait N; rakipResimler has 21.
  std::vector<rt::Object*> senResimler;
  std::vector<rt::Object*> rakipResimler;
  // Panels and indicators.
  rt::Object* oyunAramaSahne = nullptr;
  rt::Object* oyunSahne = nullptr;
  rt::Object* senKisim = nullptr;
  rt::Object* araKisim = nullptr;
  rt::Object* rakipKisim = nullptr;
  rt::Object* gameover = nullptr;
  rt::Object* win = nullptr;
  rt::Object* lose = nullptr;

 private:
  const std::string& random_punch();
  std::span<const std::string> kaynak() const;
  void ingilizceSozler();
};

}  // namespace ritmora
