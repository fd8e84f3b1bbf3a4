#include "game/minigames/ses.h"

#include <algorithm>
#include <string>

#include "game/core/anahtarlar.h"
#include "game/data/yan_oyun_metinleri.h"
#include "runtime/services/audio.h"

namespace ritmora {

void PlaySound(rt::Context& app, std::string_view clip) {
  if (std::find(ses::kPadSesleri.begin(), ses::kPadSesleri.end(), clip) == ses::kPadSesleri.end()) return;
  app.audio().play_once(clip, ses::kCalar);
}

ses::ses() : Controller("ses") {
  field("bpm", bpm);
  field("ses1", ses1);
  field("ses2", ses2);
  field("ses3", ses3);
  field("ses4", ses4);
  field("bu", bu);
  field("calan", calan, true);
  // i is captured by value, so each operation keeps its own pad number after the loop ends.
  for (int i = 1; i <= 9; ++i) op("b" + std::to_string(i), [this, i] { b(i); });
  op("right", [this] { right(); });
  op("left", [this] { left(); });
  op("start", [this] { start_loop(); });
  op("dur", [this] { dur(); });
}

int32_t& ses::hiz() { return app().process<SesSureci>().hiz; }

void ses::b(int pad) {
  if (pad >= 1 && pad <= 9) PlaySound(app(), kPadSesleri[static_cast<std::size_t>(pad - 1)]);
}

// Wraps round the list: after 120 comes 60. A tempo not in the list also goes to the first entry,
// and the end test must come before it + 1 is formed.
void ses::right() {
  auto it = std::find(kTempolar.begin(), kTempolar.end(), hiz());
  hiz() = (it == kTempolar.end() || it + 1 == kTempolar.end()) ? kTempolar.front() : *(it + 1);
}

void ses::left() {
  auto it = std::find(kTempolar.begin(), kTempolar.end(), hiz());
  hiz() = (it == kTempolar.end() || it == kTempolar.begin()) ? kTempolar.back() : *(it - 1);
}

void ses::loops_shown(int which) {
  rt::Object* loops[4] = {ses1, ses2, ses3, ses4};
  for (int i = 0; i < 4; ++i)
    if (loops[i]) loops[i]->set_shown(i + 1 == which);
}

void ses::start_loop() {
  // What the label shows is what starts, as the player reads it.
  const std::string shown = bpm && bpm->label ? bpm->label->text : std::to_string(hiz());
  // The tempo's position picks the loop: 80 is index 1 and shows loop 2. Text that matches no
  // tempo leaves the loops as they are.
  for (std::size_t i = 0; i < kTempolar.size(); ++i) {
    if (shown == std::to_string(kTempolar[i])) {
      loops_shown(static_cast<int>(i) + 1);
      return;
    }
  }
}

void ses::dur() { loops_shown(0); }

void ses::update() {
  if (bpm && bpm->label) bpm->label->text = std::to_string(hiz());
  // Done before the caption below is built, so closing the panel reads as silence in the same
  // frame.
  if (!bu || !bu->shown()) loops_shown(0);
  if (calan && calan->label) {
    const int32_t dil = app().store().get(anahtar::dil);
    rt::Object* loops[4] = {ses1, ses2, ses3, ses4};
    std::string text(metin::kSessiz(dil));
    for (std::size_t i = 0; i < 4; ++i) {
      if (loops[i] && loops[i]->shown()) {
        text = std::string(metin::kCalan(dil)) + std::to_string(kTempolar[i]) + " BPM";
      }
    }
    calan->label->text = std::move(text);
  }
}

}  // namespace ritmora
