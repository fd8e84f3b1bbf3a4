// The sound and music switches: two-position sliders (0 off, 1 on) whose value is the volume and
// is kept in the store, each with an icon that shows its state.
//
// The controller sits on the slider's own object. The scene wires the slider's change to the
// switch operation (the start hooks it when the scene did not), gives the slider min 0, max 1,
// whole numbers and the value 1 before the start, and shows the icon "on".
#pragma once

#include <string_view>

#include "runtime/scene/controller.h"
#include "runtime/store/pref_store.h"

namespace ritmora {

class SesAnahtari : public rt::Controller {
 public:
  void start() override;

  // Applies the slider's value, stores it, and flips the icon.
  void Switch();
  // Moves the slider to the other position (the icon's press), which runs the change.
  void cevir();

  rt::Object* m_soundSlider = nullptr;  // the switch's own object, carrying the slider
  rt::Object* m_soundButton = nullptr;  // the icon, when the scene has one
  // The slider's position as last applied, for the driver ("SoundManager.deger").
  float deger = 0;

 protected:
  SesAnahtari(std::string class_name, std::string switch_op, rt::IntKey key, std::string_view button_path);
  // Sets the volume this switch controls.
  virtual void uygula(float volume) = 0;

 private:
  std::string switch_op_;
  rt::IntKey key_;
  std::string_view button_path_;
};

// The global output volume, "sound_on", the icon at "SoundButton/Button".
class SoundManager : public SesAnahtari {
 public:
  SoundManager();
  void SwitchSound() { Switch(); }

 protected:
  void uygula(float volume) override;
};

// The volume of the hub music's player "BackgroundMusic", "music_on", the icon at
// "MusicButton/Button".
class MusicManager : public SesAnahtari {
 public:
  MusicManager();
  void SwitchMusic() { Switch(); }

 protected:
  void uygula(float volume) override;
};

// The audio player of the hub's music: the object carrying its source has this name.
inline constexpr std::string_view kMuzikCalar = "BackgroundMusic";

// Writes the two switches' defaults when missing and applies the stored values, from the scene's
// first frame. The switches themselves start only once their screen is first shown, which may
// be never in a run; without this a stored "off" would not hold at launch.
class sesAyarlari : public rt::Controller {
 public:
  sesAyarlari();
  void start() override;
};

}  // namespace ritmora
