// The beat pad: a free instrument. Four tempos, one drum loop per tempo (showing a loop's object
// plays it), nine pads that play their sample at once and overlap. No money, nothing stored.
//
// The controller sits outside the pad's panel `bu`, so it still runs when the panel is closed
// and can silence the loops then; the loops are its own children for the same reason.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "runtime/app/context.h"
#include "runtime/scene/controller.h"

namespace ritmora {

// The tempo lives as long as the program: it survives closing the panel and a scene load, and
// is 60 again at the next start.
struct SesSureci {
  int32_t hiz = 60;
  void expose(rt::ValueTable& t) { t.emplace_back("ses.hiz", &hiz); }
};

class ses : public rt::Controller {
 public:
  static constexpr std::array<int32_t, 4> kTempolar{60, 80, 100, 120};
  // The pads' clips, pad 1 first.
  static constexpr std::array<std::string_view, 9> kPadSesleri{"not1", "no2", "no3", "no4", "no5",
                                                               "no6",  "no7", "no8", "no9"};
  // The audio player the pads play through.
  static constexpr std::string_view kCalar = "beatPad";

  ses();
  void update() override;

  void b(int pad);  // b1 .. b9
  void right();
  void left();
  void start_loop();  // the operation "start": the loop of the tempo shown in `bpm`
  void dur();         // silences the loop without closing the panel

  rt::Object* bpm = nullptr;
  rt::Object* ses1 = nullptr;
  rt::Object* ses2 = nullptr;
  rt::Object* ses3 = nullptr;
  rt::Object* ses4 = nullptr;
  rt::Object* bu = nullptr;
  rt::Object* calan = nullptr;  // optional: says which loop plays

 private:
  int32_t& hiz();
  void loops_shown(int which);  // 1 .. 4, or 0 for none
};

// Plays one of the nine pad clips once through the pad's player; any other name does nothing.
void PlaySound(rt::Context& app, std::string_view clip);

}  // namespace ritmora
