// The hub's celebrations: a goal reached or an achievement earned is announced once on a banner
// with a sound. Whoever notices it queues the news here; the banner shows the queue one by one.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/app/context.h"
#include "runtime/scene/controller.h"

namespace ritmora::kutlama {

enum class Tur : uint8_t { hedef, basarim };

struct Duyuru {
  Tur tur = Tur::hedef;
  std::string baslik;  // "Hedef tamam!", "Başarım kazandın!"
  std::string metin;   // what was reached
};

// Lives for the run, like the other process-wide values: news queued on one screen is shown on
// the hub whichever screen it came from.
struct Kuyruk {
  std::deque<Duyuru> bekleyen;
};

inline void duyur(rt::Context& app, Duyuru d) { app.process<Kuyruk>().bekleyen.push_back(std::move(d)); }

// Shows the queued news one at a time for `kSure` seconds, a goal with the coin sound, while the
// hub is on screen.
class kutlamaAfisi : public rt::Controller {
 public:
  static constexpr float kSure = 3.0f;
  kutlamaAfisi();
  void update() override;
  void kapat();

  rt::Object* afis = nullptr;  // the banner; presses go through it but its close button
  rt::Object* baslik = nullptr;
  rt::Object* metin = nullptr;
  rt::Object* hub = nullptr;             // news waits while no career is on screen ...
  std::vector<rt::Object*> bekletenler;  // ... and while a card of its own is up (a recap, a retirement)
  int32_t gosterilen = 0;                // how many were shown this run, for the driver

 private:
  float kalan_ = 0;
};

}  // namespace ritmora::kutlama
