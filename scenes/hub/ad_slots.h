// The objects the ads are wired onto, recorded by the screens that make them (the hub's home,
// the concert screens, the battle) and handed by the hub's builder to build_ads, so that the
// wiring holds the objects themselves rather than their names.
#pragma once

#include <array>

#include "runtime/scene/scene.h"

namespace ritmora {

// A paid performance's videos: after a lost game one brings the continue button, over the
// result one triples the winnings; each start of a game offers both again.
struct PerformansVideolari {
  rt::Object* ekran = nullptr;         // the performance's screen
  rt::Object* devam_video = nullptr;   // the continue video on the game-over panel
  rt::Object* devam = nullptr;         // the continue button the video brings
  rt::Object* sonuc = nullptr;         // the result panel
  rt::Object* uc_kat_video = nullptr;  // the tripling video on it
  rt::Object* basla = nullptr;         // the start button of a game
};

// The battle's prize video, the collect button whose press ends its offer, and the ways on
// ("yeniSavas", "lobiyeDon") that offer it again.
struct SavasVideosu {
  rt::Object* video = nullptr;
  rt::Object* topla = nullptr;
  std::array<rt::Object*, 2> sonraki{};
};

struct ReklamYerleri {
  rt::Object* hafta_video = nullptr;  // the week card's video
  rt::Object* odul_al = nullptr;      // the bonus button under the card
  rt::Object* hafta_gec = nullptr;    // next week
  PerformansVideolari dj, piano;
  SavasVideosu savas;
};

}  // namespace ritmora
