// The trivia ladder's screen: the entry view with the current question's number, the question
// with its four answers, the right and wrong notes over the entry view, and the final view.
#include <string>

#include "game/contests/bilgiyaris.h"
#include "game/data/bilgi_metinleri.h"
#include "game/data/bilgi_sorulari.h"
#include "game/data/hub_metinleri.h"
#include "game/data/tutar.h"
#include "scenes/games/contests.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {
namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;
}  // namespace

rt::Object& build_trivia_screen(HubContext& ctx) {
  const int dil = ctx.dil;
  ui::Box content;
  rt::Object& screen = contest_screen(ctx, "bilgiyaris", m::kBilgiBaslik, content);
  auto& ctl = screen.add_controller<bilgiyaris>();
  auto put = [&ctl](const char* field, rt::Object& o) -> rt::Object& {
    ctl.bind(field, o);
    return o;
  };
  const std::string prize = "+" + tutar(tablo::kBilgiOdulu, dil);

  // The entry view: where the player stands on the ladder.
  rt::Object& giris = put("giris", ui::group(screen, "giris"));
  {
    ui::Box a = content.inset(8, 16, 8, 0);
    ui::backdrop(giris, "merdivenKart", a.cut_top(150, 16), PanelStyle::accent);
    ui::Box card = ui::box(*giris.children().back()).inset(16, 10);
    ui::label(giris, "soruNoBaslik", card.cut_top(24), m::kSoruNo(dil), {TextStyle::caption, Tone::muted});
    auto [number, total] = card.split(0.5f, 6);
    put("hafta", ui::label(giris, "hafta", number, "", {TextStyle::huge, Tone::gold, Align::right}));
    ui::label(giris, "soruToplam", total, "/ " + std::to_string(tablo::kSoruSayisi),
              {TextStyle::title, Tone::muted, Align::left});
    ui::label(giris, "bilgiIpucu", a.cut_top(74, 8), m::kBilgiIpucu(dil), {TextStyle::body, Tone::normal});
    ui::Box line = a.cut_top(30, 8);
    ui::label(giris, "dogruBasinaBaslik", line.cut_left(line.w * 0.6f, 8), m::kDogruBasina(dil),
              {TextStyle::caption, Tone::muted, Align::right});
    ui::label(giris, "dogruBasina", line, prize, {TextStyle::number, Tone::good, Align::left});
    ui::label(giris, "sorularTurkce", a.cut_top(24, 8), m::kSorularKonu(dil), {TextStyle::caption, Tone::muted});
    ui::button(giris, "soruyaGec", a.cut_top(64).centred(300, 64), m::kSoruyaGec(dil), {});
  }

  // The question and its four answers; every answer may pay.
  rt::Object& oyun = put("oyun", ui::panel(screen, "oyun", content, PanelStyle::card));
  oyun.hide();
  {
    ui::Box a = content.inset(4, 6, 4, 0);
    ui::backdrop(oyun, "soruKart", a.cut_top(132, 10), PanelStyle::accent);
    put("soru",
        ui::label(oyun, "soru", ui::box(*oyun.children().back()).inset(14, 8), "", {TextStyle::heading, Tone::normal}));
    ui::Box back = a.cut_bottom(50, 12);
    const auto answers = a.rows(4, 8);
    const char* labels[4] = {"cevap1", "cevap2", "cevap3", "cevap4"};
    const char* ops[4] = {"b1", "b2", "b3", "b4"};
    const char* marks[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
      ui::Box r = answers[static_cast<std::size_t>(i)];
      rt::Object& b = ui::button(oyun, ops[i], r, "", ctx.paid({Action::call(&ctl, ops[i])}), ButtonStyle::secondary);
      ui::Box in = r.inset(12, 2);
      ui::label(b, std::string(ops[i]) + "Harf", in.cut_left(30, 8), marks[i], {TextStyle::heading, Tone::accent});
      put(labels[i], ui::label(b, labels[i], in, "", {TextStyle::body, Tone::normal, Align::left}));
    }
    ui::button(oyun, "oyunGeri", back.centred(220, 50), m::kGeriDon(dil), {Action::hide(&oyun), Action::show(&giris)},
               ButtonStyle::ghost);
  }
  // The entry view's button opens the question.
  giris.find_descendant("soruyaGec")->button->actions = {Action::hide(&giris), Action::show(&oyun)};

  // A note over the entry view after each answer: go on, or just close it.
  auto note = [&](const char* name, TextPair title, Tone tone, std::string text, TextPair go) -> rt::Object& {
    rt::Object& p = put(name, ui::panel(screen, name, content, PanelStyle::overlay));
    p.hide();
    ui::Box card = content.centred(content.w - 40, 260);
    ui::backdrop(p, std::string(name) + "Kart", card, PanelStyle::card);
    ui::Box in = card.inset(20, 18);
    ui::label(p, std::string(name) + "Baslik", in.cut_top(50, 6), title(dil), {TextStyle::title, tone});
    ui::label(p, std::string(name) + "Metin", in.cut_top(70, 6), text, {TextStyle::body, Tone::normal});
    auto [next, close] = in.cut_bottom(60).split(0.6f, 10);
    ui::button(p, std::string(name) + "Devam", next, go(dil),
               {Action::hide(&p), Action::hide(&giris), Action::show(&oyun)});
    ui::button(p, std::string(name) + "Kapat", close, m::kBilgiKapat(dil), {Action::hide(&p)}, ButtonStyle::ghost);
    return p;
  };
  note("win", m::kDogru, Tone::good, prize, m::kSonrakiSoru);
  note("lose", m::kYanlis, Tone::bad, std::string(m::kYanlisMetni(dil)), m::kTekrarDene);

  // The final view, for good once the fortieth is answered.
  rt::Object& son = put("son", ui::panel(screen, "son", content, PanelStyle::card));
  son.hide();
  {
    ui::Box a = content.inset(16, 40, 16, 20);
    ui::label(son, "sonYildiz", a.cut_top(70, 6), "★ ★ ★", {TextStyle::huge, Tone::gold});
    ui::label(son, "sonBaslik", a.cut_top(50, 8), m::kSonBaslik(dil), {TextStyle::title, Tone::accent});
    ui::label(son, "sonMetin", a.cut_top(80, 12), m::kSonMetni(dil), {TextStyle::body, Tone::normal});
    ui::label(son, "sonKazancBaslik", a.cut_top(24), m::kToplamKazanc(dil), {TextStyle::caption, Tone::muted});
    ui::label(son, "sonKazanc", a.cut_top(50), tutar(tablo::kSoruSayisi * tablo::kBilgiOdulu, dil),
              {TextStyle::huge, Tone::gold});
  }
  return screen;
}

}  // namespace ritmora
