#include "scenes/start/start_screens.h"

#include <string>

#include "build_config.h"
#include "game/core/karakter.h"
#include "game/core/mainScene.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/giris_metinleri.h"
#include "game/platform/resimkayit.h"
#include "scenes/art/portraits.h"
#include "scenes/start/start_controls.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layout.h"

namespace ritmora::start {

namespace m = metin;
using rt::Action;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;
using ui::LabelLook;

namespace {

// The longest stage name: it fits the hub's name line and the charts' rows.
constexpr int kAdUzunlugu = 20;

// The portraits are drawn men first, then women.
constexpr int kSonErkek = art::kFirstWomanPortrait - 1;

void build_start_screen(rt::Object& root, int dil, karakter& k) {
  rt::Object& s = ui::panel(root, "karaktersec", ui::kEkran, PanelStyle::screen);
  s.add_controller<kariyerKarti>();

  // The lit card: the logo, the slogan, three of the faces a career can have, a line under them.
  const ui::Box light{24, 60, 492, 450};
  ui::backdrop(s, "isik", light, PanelStyle::accent);
  ui::image(s, "logo", light.at(81, 16, 330, 141), "logo");
  ui::label(s, "slogan", light.at(40, 162, 412, 64), m::kSlogan(dil), {TextStyle::body, Tone::muted});
  const int faces[3] = {4, 14, 9};
  const std::vector<ui::Box> showcase = light.at(36, 252, 420, 128).columns(3, 18);
  for (int i = 0; i < 3; ++i) {
    ui::image(s, "vitrin" + std::to_string(i + 1), showcase[i], "portrait" + std::to_string(faces[i]));
  }
  ui::label(s, "vitrinAlti", light.at(0, 392, 492, 40), m::kVitrin(dil), {TextStyle::caption, Tone::muted});

  // Play, continue, and what career there is to continue.
  ui::Box choices{60, 540, 420, 218};
  ui::button(s, "baslat", choices.cut_top(88, 16).inset(30, 0), m::kOyna(dil), {Action::call(&k, "baslatoyunu")});
  ui::button(s, "devam", choices.cut_top(68, 6).inset(30, 0), m::kDevam(dil), {Action::call(&k, "karakter1secim")},
             ButtonStyle::secondary);
  ui::label(s, "kayitliKariyer", choices.cut_top(40), "",
            {TextStyle::caption, Tone::muted, rt::Align::center, true, true});

  // Sound, rating and settings in one row along the foot.
  const std::vector<ui::Box> foot = ui::Box{24, 830, 492, 58}.columns(3, 12);
  ui::button(s, "sessizButon", foot[0], m::kSesAcik(dil), {Action::call(&k, "susturall")}, ButtonStyle::secondary);
  ui::button(s, "puanla", foot[1], m::kPuanla(dil), {Action::call(&k, "rateus")}, ButtonStyle::secondary);
  ui::button(s, "ayarlarAc", foot[2], m::kAyarlar(dil), {Action::show(kAyarlar)}, ButtonStyle::secondary);
  ui::label(s, "surum", {0, 904, 540, 30}, std::string("v") + ritmora::config::version,
            {TextStyle::caption, Tone::muted});
}

void build_creation(rt::Object& root, int dil, karakter& k) {
  rt::Object& secim = ui::panel(root, "karaktersecim", ui::kEkran, PanelStyle::screen);
  secim.hide();
  rt::Object& kur = ui::panel(secim, "karakterkurulum", ui::kEkran, PanelStyle::screen);
  kur.add_controller<portreSecici>();
  // The portrait shown here is the stored one even before the career is created.
  kur.add_controller<resimkayit>();
  auto& secici = *kur.get<portreSecici>();

  const ui::Box screen = ui::kEkran;
  ui::label(kur, "kurulumBaslik", screen.at(20, 26, 500, 50), m::kOlusturBaslik(dil), {TextStyle::title, Tone::normal});
  ui::label(kur, "gorunum", screen.at(20, 80, 500, 28), m::kGorunum(dil), {TextStyle::small, Tone::muted});

  // The portraits, one shown at a time in the frame, stepped by the arrows beside it within the
  // chosen sex's set; the count under it.
  const ui::Box frame = screen.at(125, 116, 290, 290);
  ui::backdrop(kur, "portreCerceve", frame, PanelStyle::accent);
  rt::Object* first_man = nullptr;
  rt::Object* first_woman = nullptr;
  for (int n = 1; n <= tablo::kPortreSayisi; ++n) {
    rt::Object& p = ui::image(kur, "pic" + std::to_string(n), frame.inset(10), "portrait" + std::to_string(n));
    p.tag(n <= kSonErkek ? "resimerkek" : "resimkiz");
    if (n == 1) first_man = &p;
    if (n == kSonErkek + 1) first_woman = &p;
    if (n != 1) p.hide();
  }
  k.bind("erkekilk", *first_man);
  k.bind("kizilk", *first_woman);
  const float arrow_w = 76, arrow_h = 90, arrow_gap = 13;
  const float arrow_y = frame.y + (frame.h - arrow_h) / 2;
  ui::button(kur, "portreGeri", {frame.x - arrow_gap - arrow_w, arrow_y, arrow_w, arrow_h}, "◀",
             {Action::call(&secici, "geri")}, ButtonStyle::secondary);
  ui::button(kur, "portreIleri", {frame.right() + arrow_gap, arrow_y, arrow_w, arrow_h}, "▶",
             {Action::call(&secici, "ileri")}, ButtonStyle::secondary);
  ui::label(kur, "portreSayac", {frame.x + 45, frame.bottom() + 4, 200, 26}, "", {TextStyle::caption, Tone::muted});

  // Sex: the indicator and its label; the switch first changes the portrait set, then the sex.
  ui::Box sex = screen.at(40, 446, 464, 64);
  const ui::Box sign = sex.cut_left(64, 4);
  const ui::Box sex_name = sex.cut_left(146, 4);
  rt::Object& erkek1 = ui::label(kur, "erkek1", sign, "♂", {TextStyle::title, Tone::accent});
  erkek1.add("erkek");
  rt::Object& kiz1 = ui::label(kur, "kiz1", sign, "♀", {TextStyle::title, Tone::accent});
  kiz1.add("kiz");
  kiz1.hide();
  ui::label(kur, "cins", sex_name, "", {TextStyle::heading, Tone::normal, rt::Align::left});
  ui::button(kur, "cinsiyetButon", sex.inset(0, 4), m::kCinsiyetDegistir(dil),
             {Action::call(&k, "cinsiyetdegis"), Action::call(&k, "cinsiyet")}, ButtonStyle::secondary);

  // The form, top to bottom: the name with the line that says what it refused, the age, and the
  // two buttons.
  ui::Box form = screen.at(40, 528, 460, 392);
  ui::label(kur, "sahneAdi", form.cut_top(26, 4), m::kSahneAdi(dil), {TextStyle::small, Tone::muted, rt::Align::left});
  const ui::Box name = form.cut_top(56);
  rt::Object& isim = ui::input(kur, "inputField", name, form.cut_top(20, 2), m::kAdYaz(dil), kAdUzunlugu, dil);
  ui::label(kur, "yasBaslik", form.cut_top(26, 4), m::kYasin(dil), {TextStyle::small, Tone::muted, rt::Align::left});
  ui::Box age = form.cut_top(66, 32);
  ui::button(kur, "yasAzaltButon", age.cut_left(90, 10), "−", {Action::call(&k, "yasAzalt")}, ButtonStyle::secondary);
  ui::button(kur, "yasArtirButon", age.cut_right(90, 10), "+", {Action::call(&k, "yasArtir")}, ButtonStyle::secondary);
  ui::label(kur, "yasim", age, "", {TextStyle::heading, Tone::normal});
  rt::Object& olustur = ui::button(kur, "olustur", form.cut_top(86, 14), m::kKariyereBasla(dil),
                                   {Action::call(&k, "karakterOlusum")});
  olustur.add_controller<baslaDugmesi>(isim, dil);
  ui::button(kur, "kurulumGeri", form.cut_top(56), m::kGeri(dil), {Action::hide(&secim)}, ButtonStyle::ghost);
}

// A confirmation: a dimmed screen and a card with the question, what it means, and two buttons.
rt::Object& confirmation(rt::Object& root, const char* name, int dil, TextPair soru, TextPair aciklama, TextPair evet,
                         std::vector<Action> on_yes) {
  rt::Object& o = ui::panel(root, name, ui::kEkran, PanelStyle::overlay);
  o.hide();
  const ui::Box frame{36, 290, 468, 380};
  rt::Object& card = ui::dialog(o, std::string(name) + "Kart", frame, soru(dil));
  // Under the title: what it means, then yes and no side by side.
  ui::Box body = frame.inset(24, 72, 24, 32);
  ui::label(card, std::string(name) + "Metin", body.cut_top(170), aciklama(dil), {TextStyle::body, Tone::normal});
  const auto [yes, no] = body.cut_bottom(74).split(0.5f, 12);
  on_yes.insert(on_yes.begin(), Action::hide(&o));
  ui::button(card, std::string(name) + "Evet", yes, evet(dil), std::move(on_yes), ButtonStyle::danger);
  ui::button(card, std::string(name) + "Hayir", no, m::kVazgec(dil), {Action::hide(&o)}, ButtonStyle::secondary);
  return o;
}

}  // namespace

void build_start_screens(rt::Object& root, int dil, karakter& k) {
  build_start_screen(root, dil, k);
  build_creation(root, dil, k);
}

void build_dialogs(rt::Object& root, int dil, karakter& k, rt::Object& hub) {
  rt::Object* start_screen = root.child("karaktersec");
  rt::Object* creation = root.child("karaktersecim");
  rt::Object* setup = creation ? creation->child("karakterkurulum") : nullptr;

  // Settings: a page on the game's own background rather than a dimmed screen, so opening it
  // draws the page alone and not the hub beneath.
  rt::Object& ayar = ui::panel(root, kAyarlar, ui::kEkran, PanelStyle::screen);
  ayar.hide();

  // Every way back to the start screen: the dialogs and the hub close, the creation panel closes
  // with its form ready for the next career, and nothing is left over the start screen's buttons.
  auto back_to_start = [&](std::vector<Action> first) {
    for (Action a : {Action::hide(&ayar), Action::hide(&hub), Action::hide(creation), Action::show(setup),
                     Action::show(start_screen)})
      first.push_back(std::move(a));
    return first;
  };
  rt::Object& card = build_settings(ayar, dil, k, hub, back_to_start({}));

  // After a reset or a wipe the player is back on the start screen with a fresh creation form; a
  // reset also builds the scene anew, so the new career sees nothing of the old one's screens.
  confirmation(root, kSifirlaOnay, dil, m::kSifirlaSoru, m::kSifirlaAciklama, m::kSifirlaEvet,
               back_to_start({Action::call(&k, "herseyisil"), Action::call(&k, "sahneyiYenile")}));
  confirmation(root, kSilOnay, dil, m::kSilSoru, m::kSilAciklama, m::kSilEvet,
               back_to_start({Action::call(&k, "deleteall"), Action::call(&k, "sahneyiYenile")}));
  confirmation(root, kSilbunuOnay, dil, m::kSilSoru, m::kSilAciklama, m::kSilEvet,
               back_to_start({Action::call(hub.get<mainScene>(), "silbunu"), Action::call(&k, "sahneyiYenile")}));

  // The language choice, above everything; the character controller shows it until chosen.
  rt::Object& d = ui::panel(root, "dilsecme", ui::kEkran, PanelStyle::screen);
  d.hide();
  ui::image(d, "dilLogo", {95, 150, 350, 150}, "logo");
  ui::label(d, "dilSecBaslik", {30, 330, 480, 60}, m::kDilBaslik, {TextStyle::heading, Tone::accent});
  const std::vector<ui::Box> languages = ui::Box{90, 440, 360, 196}.rows(2, 20);
  ui::button(d, "turkce", languages[0], m::kTurkce, {Action::call(&k, "dilsec", 1)});
  ui::button(d, "english", languages[1], m::kEnglish, {Action::call(&k, "dilsec", 2)});
  ui::label(d, "dilAciklama", {40, 680, 460, 70}, m::kDilAciklama, {TextStyle::small, Tone::muted});

  // The mute buttons' captions follow the mute state.
  if (rt::Object* gm = root.child("GameManager")) {
    if (auto* s = gm->get<sesDugmesi>()) {
      std::vector<rt::Object*> buttons;
      if (rt::Object* b = start_screen ? start_screen->child("sessizButon") : nullptr) buttons.push_back(b);
      if (rt::Object* b = card.child("ayarSessiz")) buttons.push_back(b);
      s->bind_list("dugmeler", buttons);
      if (rt::Object* icon = card.find_path("SoundButton/Button")) s->bind("sesIkonu", *icon);
      if (rt::Object* knob = card.find_path("SoundButton/Slider")) s->bind("sesKaydirici", *knob);
    }
  }
}

}  // namespace ritmora::start
