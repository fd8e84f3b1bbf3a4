// Helpers of the screens before a career: stepping through the portraits, the mute button's
// caption, and the start screen's line about the saved career.
#pragma once

#include <vector>

#include "runtime/scene/controller.h"

namespace ritmora {

// Steps through the creation screen's portraits within the set of the chosen sex: shows one,
// hides the rest of the set, and writes "3 / 11" into its counter.
class portreSecici : public rt::Controller {
 public:
  portreSecici();
  void update() override;
  void adim(int yon);  // +1 next, -1 previous

  std::vector<rt::Object*> pic;  // pic1 .. pic21
  rt::Object* portreSayac = nullptr;

 private:
  std::vector<int> set_() const;  // indices of the chosen sex's portraits
  int current_(const std::vector<int>& set) const;
};

// Keeps the mute buttons' captions and the settings' sound icon in step with what is heard.
class sesDugmesi : public rt::Controller {
 public:
  sesDugmesi();
  void update() override;
  std::vector<rt::Object*> dugmeler;   // bound by the scene
  rt::Object* sesIkonu = nullptr;      // the more tab's sound switch icon, when the scene has one
  rt::Object* sesKaydirici = nullptr;  // and its slider
};

// The creation screen's start button: until the stage name shows a letter it says a name is
// needed, and a press starts nothing.
class baslaDugmesi : public rt::Controller {
 public:
  baslaDugmesi(rt::Object& isim, int dil) : Controller("baslaDugmesi"), isim_(isim), dil_(dil) {}
  void update() override;

 private:
  rt::Object& isim_;
  int dil_;
  int durum_ = -1;
};

// Tells the start screen whether a career can be continued, and whose; without one the continue
// button looks locked, and the line under it says why.
class kariyerKarti : public rt::Controller {
 public:
  kariyerKarti();
  void update() override;
  rt::Object* kayitliKariyer = nullptr;
  rt::Object* devam = nullptr;
};

}  // namespace ritmora
