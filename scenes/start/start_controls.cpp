#include "scenes/start/start_controls.h"

#include "game/core/anahtarlar.h"
#include "game/core/karakter.h"
#include "game/core/sahneAdi.h"
#include "game/data/giris_metinleri.h"
#include "runtime/app/context.h"
#include "runtime/services/audio.h"

namespace ritmora {

portreSecici::portreSecici() : Controller("portreSecici") {
  field_list("pic", pic, "pic", 1, karakter::kPortreSayisi);
  field("portreSayac", portreSayac);
  op("ileri", [this] { adim(1); });
  op("geri", [this] { adim(-1); });
}

std::vector<int> portreSecici::set_() const {
  const karakter* k = app().first<karakter>();
  const char* tag = (!k || k->male) ? "resimerkek" : "resimkiz";
  std::vector<int> set;
  for (int i = 0; i < static_cast<int>(pic.size()); ++i) {
    if (pic[i] && pic[i]->has_tag(tag)) set.push_back(i);
  }
  return set;
}

// The highest shown one, as the character controller counts it.
int portreSecici::current_(const std::vector<int>& set) const {
  int at = -1;
  for (int j = 0; j < static_cast<int>(set.size()); ++j) {
    if (pic[set[j]]->shown()) at = j;
  }
  return at;
}

void portreSecici::adim(int yon) {
  std::vector<int> set = set_();
  if (set.empty()) return;
  int n = static_cast<int>(set.size());
  int at = current_(set);
  int next = at < 0 ? 0 : ((at + yon) % n + n) % n;
  for (int i : set) pic[i]->hide();
  pic[set[next]]->show();
}

void portreSecici::update() {
  std::vector<int> set = set_();
  int at = current_(set);
  if (portreSayac && portreSayac->label)
    portreSayac->label->text = std::to_string(at < 0 ? 0 : at + 1) + " / " + std::to_string(set.size());
}

sesDugmesi::sesDugmesi() : Controller("sesDugmesi") {
  field_list("dugmeler", dugmeler);
  field("sesIkonu", sesIkonu);
  field("sesKaydirici", sesKaydirici);
}

void sesDugmesi::update() {
  // The real state: what the player hears, whichever button or switch silenced it.
  int32_t dil = app().store().get(anahtar::dil);
  std::string_view caption = app().audio().global_volume() <= 0.0f ? metin::kSesKapali(dil) : metin::kSesAcik(dil);
  for (rt::Object* b : dugmeler) {
    if (b && b->button) b->button->caption = std::string(caption);
  }
  // The settings' sound icon shows the same state.
  const float volume = app().audio().global_volume();
  if (sesIkonu && sesIkonu->toggle) sesIkonu->toggle->on = volume > 0.0f;
  // And its slider, without running the switch: the mute button changed what is heard, not
  // the stored setting. Only once the settings are open: the switch sets its slider from the
  // store when it starts, and a knob moved before that would read to it as a change.
  if (sesKaydirici && sesKaydirici->visible() && sesKaydirici->slider && sesKaydirici->slider->value() != volume) {
    sesKaydirici->slider->show_value(volume);
  }
}

void baslaDugmesi::update() {
  rt::Object& b = object();
  if (!b.button) return;
  const int durum = isim_.input && gorunur_harf_var(isim_.input->text) ? 1 : 0;
  if (durum == durum_) return;
  durum_ = durum;
  // Still pressable: a name typed in the frame of the press counts (the press reads the field).
  b.button->style = durum == 1 ? rt::ButtonStyle::primary : rt::ButtonStyle::secondary;
  b.button->caption = std::string(durum == 1 ? metin::kKariyereBasla(dil_) : metin::kOnceAdYaz(dil_));
}

kariyerKarti::kariyerKarti() : Controller("kariyerKarti") {
  field("kayitliKariyer", kayitliKariyer);
  field("devam", devam);
}

void kariyerKarti::update() {
  if (!kayitliKariyer || !kayitliKariyer->label) return;
  const rt::PrefStore& st = app().store();
  int32_t dil = st.get(anahtar::dil);
  const bool kariyer = st.get(anahtar::karakter1) == 1 && st.has(anahtar::isim);
  if (devam && devam->button) devam->button->interactable = kariyer;
  if (kariyer) {
    kayitliKariyer->label->text = std::string(metin::kKayitliKariyer(dil)) + st.get(anahtar::isim);
  } else {
    kayitliKariyer->label->text = std::string(metin::kKariyerYok(dil));
  }
}

}  // namespace ritmora
