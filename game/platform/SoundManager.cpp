#include "game/platform/SoundManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/core/anahtarlar.h"
#include "game/core/surec.h"
#include "runtime/app/context.h"
#include "runtime/math/wrap.h"
#include "runtime/services/audio.h"

namespace ritmora {

namespace {

// The icon: the object at `path`, looked up from the switch's surroundings outward and last
// from the scene's root, so that the switch next to it wins when a screen has two of a kind.
rt::Object* find_icon(rt::Object& from, std::string_view path) {
  for (rt::Object* at = from.parent(); at; at = at->parent()) {
    if (rt::Object* o = at->find_path(path); o && !o->removed()) return o;
  }
  return nullptr;
}

}  // namespace

SesAnahtari::SesAnahtari(std::string class_name, std::string switch_op, rt::IntKey key, std::string_view button_path)
    : Controller(std::move(class_name)), switch_op_(std::move(switch_op)), key_(key), button_path_(button_path) {
  op(switch_op_, [this] { Switch(); });
  op("cevir", [this] { cevir(); });
  expose("deger", deger);
}

void SesAnahtari::start() {
  rt::PrefStore& store = app().store();
  anahtar::varsayilan_yaz(store, key_);
  m_soundSlider = &object();
  if (m_soundSlider->slider) {
    rt::Slider& slider = *m_soundSlider->slider;
    bool wired = false;
    for (const rt::Action& a : slider.on_change) {
      wired = wired || (a.kind == rt::Action::Kind::call && a.controller == this && a.op == switch_op_);
    }
    if (!wired) {
      rt::Action change = rt::Action::call(this, switch_op_);
      // Resolved here: the scene resolved its own actions before this one existed.
      change.run = [this] { Switch(); };
      slider.on_change.push_back(std::move(change));
    }
    // A change runs Switch, which applies and stores the value; the scene's starting value 1
    // makes a stored 0 such a change.
    slider.set_value(static_cast<float>(store.get(key_)));
  }
  if (m_soundSlider->slider) deger = m_soundSlider->slider->value();
  m_soundButton = find_icon(object(), button_path_);
  // The icon starts in step with the switch; from here on each change flips it.
  if (m_soundButton && m_soundButton->toggle && m_soundSlider->slider) {
    m_soundButton->toggle->on = m_soundSlider->slider->value() >= 0.5f;
  }
}

void SesAnahtari::Switch() {
  // The slider may move before the start (the screen opened and moved in one go).
  rt::Object& self = m_soundSlider ? *m_soundSlider : object();
  if (!self.slider) return;
  const float v = self.slider->value();
  deger = v;
  uygula(v);
  app().store().set(key_, rt::truncate_to_int(v));
  if (m_soundButton && m_soundButton->toggle) m_soundButton->toggle->flip();
}

void SesAnahtari::cevir() {
  rt::Object& self = m_soundSlider ? *m_soundSlider : object();
  if (!self.slider) return;
  rt::Slider& s = *self.slider;
  s.set_value(s.value() >= 0.5f ? s.min : s.max);
}

SoundManager::SoundManager() : SesAnahtari("SoundManager", "SwitchSound", anahtar::sound_on, "SoundButton/Button") {}

void SoundManager::uygula(float volume) { app().audio().set_global_volume(volume); }

MusicManager::MusicManager() : SesAnahtari("MusicManager", "SwitchMusic", anahtar::music_on, "MusicButton/Button") {}

void MusicManager::uygula(float volume) { app().audio().set_player_volume(kMuzikCalar, volume); }

sesAyarlari::sesAyarlari() : Controller("sesAyarlari") {}

void sesAyarlari::start() {
  rt::PrefStore& store = app().store();
  // The switches' defaults belong to the scene's start, before any switch reads them.
  anahtar::varsayilan_yaz(store, anahtar::sound_on);
  anahtar::varsayilan_yaz(store, anahtar::music_on);
  // Once per run: a language switch builds a new scene, and must not undo the mute button.
  Surec& sv = surec(app());
  if (sv.sesAyarlariUygulandi) return;
  sv.sesAyarlariUygulandi = true;
  // What the switch's slider would hold: the stored value within 0 .. 1.
  auto volume = [&store](rt::IntKey k) { return std::clamp(static_cast<float>(store.get(k)), 0.0f, 1.0f); };
  app().audio().set_global_volume(volume(anahtar::sound_on));
  app().audio().set_player_volume(kMuzikCalar, volume(anahtar::music_on));
}

}  // namespace ritmora
