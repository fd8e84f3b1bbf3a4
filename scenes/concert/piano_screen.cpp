// The piano concert's screen: the clock and the weekly income on top, the field the notes fall
// through, the keyboard at the bottom with the limit just above it, and over them the start
// card, the game-over panel and the result card.
#include <string>
#include <vector>

#include "game/data/konser_metinleri.h"
#include "game/data/konser_tablolari.h"
#include "game/minigames/notalimit.h"
#include "game/minigames/nota.h"
#include "game/minigames/piano.h"
#include "game/minigames/toplamaKilidi.h"
#include "runtime/scene/geometry.h"
#include "scenes/concert/concert.h"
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

// How a note falls: it leaves with a small push and gravity does the rest, about two seconds
// from the top of the field to the limit.
constexpr float kNotaHizi = -0.8f;      // world units per second at the start
constexpr float kNotaYercekimi = 0.3f;  // share of the runtime's gravity
constexpr float kNotaBoyu = 76;         // pixels
}  // namespace

rt::Object& build_piano_screen(HubContext& ctx, std::vector<Action>& acilis) {
  const int dil = ctx.dil;
  rt::Object& hub = *ctx.panel.parent();
  rt::Object& screen = ui::panel(hub, "pianoEkrani", ui::kEkran, PanelStyle::screen);
  screen.hide();
  auto& oyun = screen.add_controller<piano>(tablo::kIlkNotaAraligi);
  auto& kilit = screen.add_controller<toplamaKilidi>(pianoToplanabilir);

  ui::Box in = ui::Box(ui::kEkran).inset(16, 12);
  ui::Box top = in.cut_top(60, 8);
  auto [title, clock] = top.split(0.55f, 8);
  ui::label(screen, "pianoBaslik", title, m::kPianoBaslik(dil), {TextStyle::heading, Tone::accent, Align::left});
  rt::Object& clock_card = ui::backdrop(screen, "pianoSureKart", clock, PanelStyle::row);
  ui::Box cb = ui::box(clock_card).inset(10, 2);
  ui::label(clock_card, "pianoSureBaslik", cb.cut_left(60), m::kSure(dil), {TextStyle::small, Tone::muted, Align::left});
  ui::label(clock_card, "kalansureText", cb, "20", {TextStyle::title, Tone::accent, Align::right});

  // The keyboard and the income along the bottom; the limit lies just above the keys.
  ui::Box bottom = in.cut_bottom(110, 0);
  ui::Box income = bottom.cut_bottom(30, 6);
  ui::label(screen, "pianoGelirBaslik", income.cut_left(200), m::kHaftalik(dil), {TextStyle::caption, Tone::muted, Align::left});
  ui::label(screen, "gelir", income, "", {TextStyle::number, Tone::gold, Align::right});
  ui::image(screen, "klavye", bottom, "piano_tuslar");

  // The notes fall in front of everything but the cards.
  rt::Object& field = ui::group(screen, "notaAlani");
  rt::Object& tmpl = field.add_template("nota", [](rt::Object& o) {
    o.tag("nota");
    o.size = {kNotaBoyu, kNotaBoyu};
    o.add_image("piano_nota");
    o.add_body().gravity_scale = kNotaYercekimi;
    o.body->velocity = {0, kNotaHizi};
    o.add_collider({kNotaBoyu / rt::kPixelsPerUnit, kNotaBoyu / rt::kPixelsPerUnit});
    // The rules name two tap behaviours that do the same; the second finds the note gone.
    o.add_controller<nota>();
    o.add_controller<dusenNotalar>();
  });
  oyun.bind("nota", tmpl);
  rt::Object& limit = field.add("notalimit");
  limit.set_position(rt::world_centre_of({0, bottom.y - 4, ui::kW, 8}));
  limit.add_collider({ui::kW / rt::kPixelsPerUnit, 8 / rt::kPixelsPerUnit});
  auto& sinir = limit.add_controller<notalimit>();

  // The music while a game runs, the applause when it ends.
  rt::Object& music = screen.add("oyunses");
  music.add_audio("piano", true);
  music.hide();
  rt::Object& applause = screen.add("alkis");
  applause.add_audio("alkis", false);
  applause.hide();

  // The game-over panel: continue after a video, or take the loss pay.
  rt::Object& over = ui::panel(screen, "pianoOyunBitti", ui::kEkran, PanelStyle::overlay);
  over.hide();
  ui::Box oc{40, 318, 460, 324};  // as tall as its content
  rt::Object& ok = ui::dialog(over, "pianoBittiKart", oc, m::kPianoBitti(dil));
  ui::Box ob = oc.inset(24, 76, 24, 20);
  ui::label(ok, "pianoBittiMetni", ob.cut_top(80, 10), m::kPianoBittiMetni(dil), {TextStyle::body, Tone::normal});
  ui::Box video_row = ob.cut_top(64, 10);
  // The video button until a video is watched; the continue button, made after it, lies on top
  // of it once shown (`arabuton` hides it again).
  rt::Object& video = ui::button(ok, "pianoDevamVideo", video_row, m::kDevamVideo(dil), {}, ButtonStyle::secondary);
  video.button->interactable = false;
  rt::Object& cont = ui::button(ok, "arabtn", video_row, m::kDevamEt(dil),
                                {Action::call(&oyun, "arabuton"), Action::hide(&over)}, ButtonStyle::primary);
  cont.hide();  // a watched video brings it up
  video.button->actions = {Action::show(&cont)};

  // The result card.
  rt::Object& result = ui::panel(screen, "pianoKazanc", ui::kEkran, PanelStyle::overlay);
  result.hide();
  ui::Box rc{40, 295, 460, 370};  // as tall as its content
  rt::Object& card = ui::panel(result, "pianoKazancKart", rc, PanelStyle::card);
  ui::Box rb = rc.inset(24, 20);
  ui::Box heading = rb.cut_top(50, 6);
  rt::Object& won = ui::label(card, "go1", heading, m::kKonserKazandin(dil), {TextStyle::title, Tone::accent});
  won.hide();
  rt::Object& lost = ui::label(card, "pianoKayipBaslik", heading, m::kKonserKaybettin(dil), {TextStyle::heading, Tone::accent});
  lost.hide();
  ui::label(card, "pianoKazancBaslik", rb.cut_top(24), m::kKazanc(dil), {TextStyle::small, Tone::muted});
  ui::label(card, "kazantext", rb.cut_top(76, 6), "0", {TextStyle::huge, Tone::gold});
  auto [three_caption, three] = rb.cut_top(34, 10).split(0.55f, 8);
  ui::label(card, "pianoUcKatBaslik", three_caption, m::kUcKatBaslik(dil), {TextStyle::small, Tone::muted, Align::right});
  ui::label(card, "kazanc3", three, "0", {TextStyle::number, Tone::gold, Align::left});
  rt::Object& triple = ui::button(card, "pianoUcKatVideo", rb.cut_top(56, 12), m::kUcKatVideo(dil), {}, ButtonStyle::secondary);
  triple.button->interactable = false;
  std::vector<Action> toplama{Action::call(&oyun, "sonuc"), Action::call(&kilit, "kapat"), Action::hide(&result),
                              Action::hide(&over), Action::hide(&screen)};
  for (Action& a : hub_ustu(true)) toplama.push_back(std::move(a));
  rt::Object& collect = ui::button(card, "pianoTopla", rb.cut_top(76), m::kToplaHafta(dil), ctx.paid(std::move(toplama)));
  kilit.bind_list("toplaButonlari", {&collect});

  ui::button(ok, "pianoKazanciAl", ob.cut_top(64), m::kKazanciAl(dil),
             {Action::call(&oyun, "randomkazanlose"), Action::show(&lost), Action::hide(&over), Action::show(&result)},
             ButtonStyle::ghost);

  // The start card.
  rt::Object& start = ui::panel(screen, "pianoBaslangic", ui::kEkran, PanelStyle::overlay);
  ui::Box sc{40, 300, 460, 360};
  rt::Object& sk = ui::dialog(start, "pianoBaslangicKart", sc, m::kPianoHazir(dil));
  ui::Box sb = sc.inset(24, 76, 24, 20);
  ui::label(sk, "pianoKurallar", sb.cut_top(120, 10), m::kPianoKurallar(dil), {TextStyle::body, Tone::normal});
  auto [back, go] = sb.cut_bottom(76).split(0.35f, 12);
  std::vector<Action> geri{Action::hide(&screen)};
  for (Action& a : hub_ustu(true)) geri.push_back(std::move(a));
  ui::button(sk, "pianoGeri", back, m::kKonserGeri(dil), std::move(geri), ButtonStyle::secondary);
  ui::button(sk, "pianoBasla", go, m::kBasla(dil),
             {Action::hide(&start), Action::hide(&won), Action::hide(&lost), Action::hide(&result), Action::hide(&over),
              Action::hide(&cont), Action::call(&oyun, "baslat"), Action::call(&kilit, "ac")});

  sinir.bind("gameover", over);
  sinir.bind("oyunses", music);
  sinir.bind("alkis", applause);
  for (const char* f : {"oyunses", "alkis", "arabtn", "go1"}) oyun.bind(f, *screen.find_descendant(f));
  oyun.bind("go2", over);
  oyun.bind("go3", result);

  acilis = hub_ustu(false);
  acilis.push_back(Action::show(&screen));
  acilis.push_back(Action::show(&start));
  return screen;
}

}  // namespace ritmora
