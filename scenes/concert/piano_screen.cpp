// The piano concert's screen: the clock and the weekly income on top, the field the notes fall
// through, the keyboard at the bottom with the limit just above it, and over them the start
// card, the game-over panel and the result card.
#include <string>
#include <vector>

#include "game/data/konser_metinleri.h"
#include "game/data/konser_tablolari.h"
#include "game/minigames/nota.h"
#include "game/minigames/notalimit.h"
#include "game/minigames/piano.h"
#include "game/minigames/toplamaKilidi.h"
#include "runtime/scene/geometry.h"
#include "scenes/concert/concert.h"
#include "scenes/concert/result_card.h"
#include "scenes/hub/ad_slots.h"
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
  ui::label(screen, "pianoGelirBaslik", income.cut_left(200), m::kHaftalik(dil),
            {TextStyle::caption, Tone::muted, Align::left});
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

  // The game-over panel, the result card and the start card.
  SonucKarti k = build_sonuc_karti(ctx, screen, kilit, {"piano", "arabtn", "go1", "kazantext", "pianoKazanciAl"},
                                   {m::kPianoBitti, m::kPianoBittiMetni, m::kKazanciAl},
                                   {Action::call(&oyun, "sonuc"), Action::call(&kilit, "kapat")});
  rt::Object& over = k.bitti;
  // `arabuton` hides the continue button again; the next loss offers the video again.
  k.devam.button->actions = {Action::call(&oyun, "arabuton"), Action::show(&k.devam_video), Action::hide(&over)};
  k.kazanci_al.button->actions = {Action::call(&oyun, "randomkazanlose"), Action::show(&k.kaybettin),
                                  Action::hide(&over), Action::show(&k.sonuc)};

  BaslangicKarti start = build_baslangic_karti(ctx, screen, "piano", m::kPianoHazir, m::kPianoKurallar);
  start.basla.button->actions = {Action::hide(&start.panel),    Action::hide(&k.kazandin), Action::hide(&k.kaybettin),
                                 Action::hide(&k.sonuc),        Action::hide(&over),       Action::hide(&k.devam),
                                 Action::call(&oyun, "baslat"), Action::call(&kilit, "ac")};

  sinir.bind("gameover", over);
  sinir.bind("oyunses", music);
  sinir.bind("alkis", applause);
  oyun.bind("oyunses", music);
  oyun.bind("alkis", applause);
  oyun.bind("arabtn", k.devam);
  oyun.bind("go1", k.kazandin);
  oyun.bind("go2", over);
  oyun.bind("go3", k.sonuc);

  if (ctx.reklam) ctx.reklam->piano = {&screen, &k.devam_video, &k.devam, &k.sonuc, &k.uc_kat_video, &start.basla};

  acilis = hub_ustu(false);
  acilis.push_back(Action::show(&screen));
  acilis.push_back(Action::show(&start.panel));
  return screen;
}

}  // namespace ritmora
