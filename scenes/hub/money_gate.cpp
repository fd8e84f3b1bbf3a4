#include "scenes/hub/money_gate.h"

#include <string>
#include <utility>

#include "game/core/anahtarlar.h"
#include "game/data/eksik_metinleri.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace m = metin;

eksikKarti::eksikKarti(int dil) : Controller("eksikKarti"), dil_(dil) {}

void eksikKarti::soyle(rt::IntKey kasa, int32_t gerekli, int32_t sende) {
  const bool elmas = kasa.name == anahtar::diamond.name;
  if (baslik && baslik->label) baslik->label->text = std::string((elmas ? m::kEksikElmas : m::kEksikPara)(dil_));
  if (satir && satir->label) {
    satir->label->text = tutar(gerekli, dil_) + std::string((elmas ? m::kElmasGerekli : m::kGerekli)(dil_)) +
                         tutar(sende, dil_);
  }
  if (ipucu) ipucu->set_shown(!elmas);
  if (yol) {
    // Nothing in the game sells diamonds: no way to the shop, and the close button takes the row.
    yol->set_shown(!elmas);
    if (tamam) tamam->place(elmas ? tamam_tek : tamam_yanda);
  }
  object().show();
}

paraKapisi::paraKapisi(std::vector<Kapi> doors, eksikKarti* kart)
    : Controller("paraKapisi"), doors_(std::move(doors)), kart_(kart) {
  op_int("ac", [this](int32_t door) { ac(door); });
}

void paraKapisi::update() {
  const rt::PrefStore& st = app().store();
  for (const Kapi& d : doors_) {
    if (d.button && d.button->button) {
      d.button->button->interactable = st.get(d.kasa) >= d.gerekli() && (!d.also || d.also(st));
    }
  }
}

void paraKapisi::ac(int32_t door) {
  if (!kart_ || door < 0 || static_cast<std::size_t>(door) >= doors_.size()) return;
  const Kapi& d = doors_[static_cast<std::size_t>(door)];
  const int32_t sende = app().store().get(d.kasa), gerekli = d.gerekli();
  // Locked for another reason, or the balance came in since the last frame: nothing to say.
  if (sende >= gerekli) return;
  kart_->soyle(d.kasa, gerekli, sende);
}

namespace ui {

eksikKarti& eksik_karti(rt::Object& parent, std::string name, Box box, std::vector<rt::Action> yol, int dil) {
  rt::Object& card = dialog(parent, name, box, "");
  card.hide();
  auto& k = card.add_controller<eksikKarti>(dil);
  k.baslik = card.child(name + "Baslik");
  Box in = box.inset(20, 70, 20, 18);
  k.satir = &label(card, name + "Satir", in.cut_top(40, 6), "", {rt::TextStyle::title, rt::Tone::gold});
  Box buttons = in.cut_bottom(52);
  k.ipucu = &label(card, name + "Ipucu", in, m::kEksikIpucu(dil), {rt::TextStyle::caption, rt::Tone::muted});
  if (yol.empty()) {
    button(card, name + "Tamam", buttons, m::kEksikTamam(dil), {rt::Action::hide(&card)}, rt::ButtonStyle::secondary);
    return k;
  }
  auto [go, ok] = buttons.split(0.5f, 10);
  yol.insert(yol.begin(), rt::Action::hide(&card));
  k.yol = &button(card, name + "Git", go, m::kMagazayaGit(dil), std::move(yol));
  k.tamam = &button(card, name + "Tamam", ok, m::kEksikTamam(dil), {rt::Action::hide(&card)}, rt::ButtonStyle::secondary);
  k.tamam_yanda = ok;
  k.tamam_tek = buttons;
  return k;
}

paraKapisi& para_kapisi(rt::Object& host, std::vector<Kapi> doors, eksikKarti* kart) {
  std::vector<rt::Object*> buttons;
  for (const Kapi& d : doors) buttons.push_back(d.button);
  auto& gate = host.add_controller<paraKapisi>(std::move(doors), kart);
  if (kart) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (buttons[i] && buttons[i]->button) {
        buttons[i]->button->when_locked = {rt::Action::call(&gate, "ac", static_cast<int32_t>(i))};
      }
    }
  }
  return gate;
}

}  // namespace ui
}  // namespace ritmora
