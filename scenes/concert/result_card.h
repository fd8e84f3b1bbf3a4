// The cards over a paid performance's screen, alike for the DJ set and the piano concert: the
// start card, the game-over panel and the result card. Their names are the performance's prefix
// and a fixed ending ("djKazanc", "pianoKazanc"), but for the few that the performance's
// controller knows by names of its own.
#pragma once

#include <string>
#include <vector>

#include "game/data/metin.h"
#include "game/minigames/toplamaKilidi.h"
#include "runtime/scene/controller.h"
#include "scenes/hub/tabs.h"

namespace ritmora {

// The result card's line under the amount: what a video would make of it, until a video has
// tripled it (its button gone), then that it was tripled.
class ucKatYazisi : public rt::Controller {
 public:
  ucKatYazisi(rt::Object& video, rt::Object& baslik, rt::Object& tutar, int dil)
      : Controller("ucKatYazisi"), video_(video), baslik_(baslik), tutar_(tutar), dil_(dil) {}
  void update() override;

 private:
  rt::Object& video_;
  rt::Object& baslik_;
  rt::Object& tutar_;
  int dil_;
  int durum_ = -1;
};

struct KartAdlari {
  std::string on;          // the prefix: "dj", "piano"
  std::string devam;       // the continue button
  std::string kazandin;    // the win title
  std::string kazanc;      // the amount
  std::string kazanci_al;  // the button that gives up and takes the loss pay
};

struct KartMetinleri {
  TextPair bitti;        // the game-over title
  TextPair bitti_metni;  // and its text
  TextPair kazanci_al;   // the give-up button
};

// What the performance wires itself: the continue and give-up buttons come without actions.
struct SonucKarti {
  rt::Object& bitti;       // the game-over panel, hidden
  rt::Object& bitti_kart;  // its card
  rt::Object& devam;       // continue, hidden until a video is watched
  rt::Object& sonuc;       // the result panel, hidden
  rt::Object& kazandin;    // its win title, hidden
  rt::Object& kaybettin;   // its loss title, hidden
  rt::Object& kazanci_al;
  rt::Object& devam_video;   // the continue video, not pressable until the ads wire it
  rt::Object& uc_kat_video;  // the result's tripling video, likewise
};

// Builds the game-over panel and the result card on `screen`. The collect button runs `toplama`
// (the performance's own operations), then closes the cards and the screen and brings back the
// hub's top, all as a payment; `kilit` guards it.
SonucKarti build_sonuc_karti(HubContext& ctx, rt::Object& screen, toplamaKilidi& kilit, const KartAdlari& ad,
                             const KartMetinleri& metin, std::vector<rt::Action> toplama);

struct BaslangicKarti {
  rt::Object& panel;  // shown when the screen opens
  rt::Object& basla;  // the start button, without actions
};

// The start card on `screen`: the title, the rules, back to the concert panel, and start.
BaslangicKarti build_baslangic_karti(HubContext& ctx, rt::Object& screen, const std::string& on, TextPair baslik,
                                     TextPair kurallar);

}  // namespace ritmora
