// The four horses of the race, atScript (horse 1) to atScript4 (horse 4). They differ only in
// their start position and their speed: each frame of a race a horse moves up by its speed
// times 0.01 (a step per frame, so the fastest horse reaches the line first); the first at the
// line stops the race and shows the result 1.5 seconds later; then all four stand on their start
// line for a second. The animator's "walk" is whether a race runs.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/scene/controller.h"
#include "runtime/scene/geometry.h"

namespace ritmora {

class atScriptTemel : public rt::Controller {
 public:
  // Start positions, horse 1 first, and the height of the finish line.
  static constexpr std::array<rt::Vec3, 4> kBaslangic{
      {{-1.55f, -0.628f, 0}, {-0.55f, -0.628f, 0}, {0.55f, -0.628f, 0}, {1.55f, -0.628f, 0}}};
  static constexpr float kBitis = 2.88f;
  static constexpr float kAdim = 0.01f;
  static constexpr float kSonucGecikmesi = 1.5f;
  static constexpr float kBaslangicSuresi = 1.0f;

  void start() override;
  void update() override;
  void on_shown() override;
  void oyunbitir();
  void baslangicKapa();

  int32_t at() const { return at_; }
  rt::Vec3 hareket1;  // the start position, set when the horse starts

 protected:
  atScriptTemel(std::string class_name, int32_t at);

 private:
  int32_t at_;
  int32_t gorulenYaris_ = 0;
};

class atScript : public atScriptTemel {
 public:
  atScript() : atScriptTemel("atScript", 1) {}
};
class atScript2 : public atScriptTemel {
 public:
  atScript2() : atScriptTemel("atScript2", 2) {}
};
class atScript3 : public atScriptTemel {
 public:
  atScript3() : atScriptTemel("atScript3", 3) {}
};
class atScript4 : public atScriptTemel {
 public:
  atScript4() : atScriptTemel("atScript4", 4) {}
};

}  // namespace ritmora
