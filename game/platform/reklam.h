// What the ad components share: the hub's ad request, the grants of a watched video, and the
// look of a button that plays a video.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/data/metin.h"
#include "runtime/scene/components.h"
#include "runtime/services/ads.h"

namespace rt {
class Context;
class Controller;
class Object;
}  // namespace rt

namespace ritmora::reklam {

// The request of every load the hub makes (test devices, keyword, audience, colour).
rt::AdRequest hub_istegi();

// An amount as the services print it: "1" for 1.0, "2.5" for 2.5.
std::string miktar_metni(double amount);

// Multiplies the run value `name` in place, wrapping; false when the run has no such number.
bool carp(rt::Context& app, std::string_view name, int32_t by);
// Adds to the stored money; the hub's money pop-up and coin follow when the scene has them.
void para_ekle(rt::Context& app, int32_t amount);
// Shows or hides the object a controller's field points to, when it is bound.
void goster(const rt::Controller& c, std::string_view field, bool shown);
// Whether the object of a field is bound and itself shown.
bool gorunur(const rt::Controller& c, std::string_view field);

// An action made after the scene was built (a component hooking its button at start), already
// bound to what it runs.
rt::Action bagli_eylem(rt::Controller* c, std::string op, std::function<void()> run);

// A video button's caption and pressability: ready, loading, failed to load (pressable: the
// press asks again), and a short notice after a video that ended early. Only what changed is
// written to the button.
class VideoDugmesi {
 public:
  enum class Durum : uint8_t { yukleniyor, hazir, yok };

  // `hazir` is the caption when a video can play; the others come from the ad texts.
  void bagla(rt::Object* button, std::string hazir, int32_t dil);
  void durum(Durum d);
  // Whether the screen allows the video now (a week's pay to quadruple, say).
  void izin(bool allowed);
  Durum durum() const { return durum_; }
  // Says "ended early, no reward" for a few seconds, then the state's caption again.
  void yarida(float now);
  void guncelle(float now);
  // A caption that says the video's reward is already had; the button waits while it is set.
  void bitti(std::string_view text);

 private:
  void yaz();
  rt::Object* button_ = nullptr;
  std::string hazir_;
  std::string bitti_;
  int32_t dil_ = 1;
  bool izin_ = true;
  Durum durum_ = Durum::yukleniyor;
  float notice_until_ = -1;
  bool noticed_ = false;
};

}  // namespace ritmora::reklam
