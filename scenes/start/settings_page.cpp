// The one settings page, over everything: the start screen's button, the hub's gear and the more
// tab's last switch all open it. Language, the sound, music and ads switches, the snow, the mute
// button and the rating, then the way back to the start, and apart from them the two that erase.
#include <string>
#include <vector>

#include "game/core/karakter.h"
#include "game/core/mainScene.h"
#include "game/data/daha_metinleri.h"
#include "game/data/giris_metinleri.h"
#include "game/data/hub_metinleri.h"
#include "game/data/reklam_metinleri.h"
#include "game/platform/ReklamAyari.h"
#include "game/platform/SoundManager.h"
#include "scenes/start/start_screens.h"
#include "scenes/ui/kit.h"

namespace ritmora::start {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

namespace {

// Shows the one of two buttons that changes the snow now: the snow can be started and stopped
// from the hub's home page and from the settings, and both pairs follow it.
class karDugmeleri : public rt::Controller {
 public:
  karDugmeleri(rt::Object* snow, rt::Object* on, rt::Object* off)
      : Controller("karDugmeleri"), snow_(snow), on_(on), off_(off) {}
  void update() override {
    const bool falling = snow_ && snow_->shown();
    if (on_->shown() == falling) on_->set_shown(!falling);
    if (off_->shown() != falling) off_->set_shown(falling);
  }

 private:
  rt::Object* snow_;
  rt::Object* on_;
  rt::Object* off_;
};

// A switch row: the icon that shows the state and flips it, the caption, "off", the
// two-position slider and "on". `row_name` and "Button" make the icon's path the switch looks
// for.
template <class Switch>
void switch_row(rt::Object& parent, const char* row_name, const char* op, ui::Box r, TextPair caption,
                const char* icon_on, const char* icon_off, int dil) {
  rt::Object& row = ui::backdrop(parent, row_name, r, PanelStyle::row);
  const std::string n(row_name);
  ui::Box in = r.inset(10, 0);
  const ui::Box icon_at = in.cut_left(56, 10).centred(56, 56);
  const ui::Box on_at = in.cut_right(52, 6);
  const ui::Box slider_at = in.cut_right(110, 6).centred(110, 40);
  const ui::Box off_at = in.cut_right(70, 4);
  ui::label(row, n + "Baslik", in, caption(dil), {TextStyle::heading, Tone::normal, Align::left});
  ui::label(row, n + "Kapali", off_at, m::kKapali(dil), {TextStyle::caption, Tone::muted, Align::right});
  rt::Object& s = row.add("Slider");
  s.place(slider_at);
  rt::Slider& slider = s.add_slider();
  slider.min = 0;
  slider.max = 1;
  slider.whole_numbers = true;
  slider.set_value(1);  // on until the store says otherwise; set before the change is wired
  auto& ctl = s.add_controller<Switch>();
  slider.on_change = {Action::call(&ctl, op)};
  ui::label(row, n + "Acik", on_at, m::kAcik(dil), {TextStyle::caption, Tone::muted, Align::left});

  rt::Object& icon = ui::button(row, "Button", icon_at, "", {Action::call(&ctl, "cevir")}, ButtonStyle::icon);
  icon.add_toggle(icon_on, icon_off);
}

}  // namespace

void snow_switch(rt::Object& host, rt::Object& snow, rt::Object& on, rt::Object& off) {
  host.add_controller<karDugmeleri>(&snow, &on, &off);
}

rt::Object& build_settings(rt::Object& ayar, int dil, karakter& k, rt::Object& hub, std::vector<Action> to_start) {
  const ui::Box frame{24, 56, 492, 848};
  rt::Object& card = ui::dialog(ayar, "ayarKart", frame, m::kAyarlar(dil));
  ui::Box body = frame.inset(20, 72, 20, 20);

  ui::label(card, "dilBaslik", body.cut_top(26, 4), m::kDil(dil), {TextStyle::small, Tone::muted});
  const auto [tr, en] = body.cut_top(56, 14).split(0.5f, 12);
  ui::button(card, "ayarTurkce", tr, m::kTurkce, {Action::call(&k, "dilsec", 1)},
             dil == 1 ? ButtonStyle::primary : ButtonStyle::secondary);
  ui::button(card, "ayarEnglish", en, m::kEnglish, {Action::call(&k, "dilsec", 2)},
             dil == 2 ? ButtonStyle::primary : ButtonStyle::secondary);

  // The switches keep their choice in the store; the ads one turns off only the interstitials.
  switch_row<SoundManager>(card, "SoundButton", "SwitchSound", body.cut_top(68, 8), m::kSes, "icon_sound_on",
                           "icon_sound_off", dil);
  switch_row<MusicManager>(card, "MusicButton", "SwitchMusic", body.cut_top(68, 8), m::kMuzik, "icon_music_on",
                           "icon_music_off", dil);
  switch_row<ReklamAyari>(card, "AdsButton", "SwitchAds", body.cut_top(68, 2), m::kGecisReklami, "icon_ads_on",
                          "icon_ads_off", dil);
  ui::label(card, "reklamIpucu", body.cut_top(24, 2), m::kGecisReklamiIpucu(dil), {TextStyle::caption, Tone::muted});
  ui::label(card, "ayarIpucu", body.cut_top(40, 8), m::kAyarIpucu(dil), {TextStyle::caption, Tone::muted});

  // The snow, as on the hub's home page: of the two buttons only the one that changes it now.
  mainScene* ms = hub.get<mainScene>();
  const ui::Box snow_at = body.cut_top(52, 10);
  rt::Object& snow_on = ui::button(card, "ayarKarAc", snow_at, m::kKarYagsin(dil), {Action::call(ms, "karAc")},
                                   ButtonStyle::secondary);
  rt::Object& snow_off = ui::button(card, "ayarKarKapat", snow_at, m::kKariDurdur(dil), {Action::call(ms, "karKapat")},
                                    ButtonStyle::secondary);
  snow_off.hide();
  if (rt::Object* snow = hub.child("kar")) snow_switch(card, *snow, snow_on, snow_off);

  const auto [mute, rate] = body.cut_top(52, 22).split(0.5f, 12);
  ui::button(card, "ayarSessiz", mute, m::kSesAcik(dil), {Action::call(&k, "susturall")}, ButtonStyle::secondary);
  ui::button(card, "ayarPuanla", rate, m::kPuanla(dil), {Action::call(&k, "rateus")}, ButtonStyle::secondary);
  ui::button(card, "anaMenuButon", body.cut_top(52, 22), m::kAnaMenu(dil), std::move(to_start), ButtonStyle::secondary);

  // Along the foot: close, and above it the two that erase, each behind its question.
  ui::button(card, "ayarKapat", body.cut_bottom(52, 10), m::kKapat(dil), {Action::hide(&ayar)}, ButtonStyle::ghost);
  const auto [reset, wipe] = body.cut_bottom(52).split(0.5f, 12);
  ui::button(card, "sifirlaButon", reset, m::kSifirla(dil), {Action::show(kSifirlaOnay)}, ButtonStyle::danger);
  ui::button(card, "silButon", wipe, m::kHepsiniSil(dil), {Action::show(kSilOnay)}, ButtonStyle::danger);

  // Applies the stored switches from the scene's first frame, before the settings are opened.
  // (on the scene's root: a hidden page's controllers do not start).
  if (rt::Object* root = ayar.parent()) root->add("SesAyarlari").add_controller<sesAyarlari>();
  return card;
}

}  // namespace ritmora::start
