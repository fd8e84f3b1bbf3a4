// The beat pad's screen: the tempo with its arrows, start and stop, which beat plays, and the
// nine pads. The controller and its four loops sit beside the panel, not in it, so closing the
// panel silences the loops instead of pausing them.
#include <string>

#include "game/data/yan_oyun_metinleri.h"
#include "game/minigames/ses.h"
#include "scenes/games/side_games.h"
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

rt::Object& build_beat_pad(HubContext& ctx) {
  const int dil = ctx.dil;
  GameScreen screen = game_screen(ctx, "beatPad", m::kBeatPadBaslik);
  rt::Object& panel = screen.panel;

  rt::Object& sound = ui::group(*ctx.panel.parent(), "beatPadSes");
  auto& pad = sound.add_controller<ses>();
  const char* loop_clips[4] = {"beat60", "beat80", "beat100", "beat120"};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    rt::Object& loop = sound.add("ses" + n);
    loop.add_audio(loop_clips[i], true);
    loop.hide();
    pad.bind("ses" + n, loop);
  }
  pad.bind("bu", panel);

  ui::Box body = screen.content.inset(20, 16);
  // The tempo card: arrows round the number, start and stop under it.
  ui::Box card = body.cut_top(206, 12);
  ui::backdrop(panel, "tempoKart", card, PanelStyle::card);
  ui::Box in = card.inset(16, 12);
  ui::label(panel, "tempoBaslik", in.cut_top(26, 4), m::kTempo(dil), {TextStyle::caption, Tone::muted});
  ui::Box row = in.cut_top(76, 12);
  auto cols = row.columns({1, 2, 1}, 12);
  ui::button(panel, "tempoSol", cols[0], m::kBahisAzalt(dil), {Action::call(&pad, "left")}, ButtonStyle::secondary);
  pad.bind("bpm", ui::label(panel, "bpm", cols[1], "60", {TextStyle::huge, Tone::gold}));
  ui::button(panel, "tempoSag", cols[2], m::kBahisArtir(dil), {Action::call(&pad, "right")}, ButtonStyle::secondary);
  auto [go, stop] = in.split(0.62f, 12);
  ui::button(panel, "ritimBaslat", go, m::kRitmiBaslat(dil), {Action::call(&pad, "start")});
  ui::button(panel, "ritimDurdur", stop, m::kRitmiDurdur(dil), {Action::call(&pad, "dur")}, ButtonStyle::ghost);

  pad.bind("calan", ui::label(panel, "calan", body.cut_top(32, 12), m::kSessiz(dil), {TextStyle::body, Tone::accent}));

  ui::Box hint = body.cut_bottom(56, 12);
  ui::label(panel, "beatIpucu", hint, m::kBeatIpucu(dil), {TextStyle::caption, Tone::muted});
  // The nine pads, square where the height allows.
  const float side = std::min((body.w - 24) / 3, (body.h - 24) / 3);
  ui::Box pads = body.centred(side * 3 + 24, side * 3 + 24);
  auto cells = pads.grid(3, 3, 12, 12);
  for (int i = 0; i < 9; ++i) {
    const std::string n = std::to_string(i + 1);
    ui::button(panel, "b" + n, cells[static_cast<std::size_t>(i)], m::kPadAdlari[static_cast<std::size_t>(i)](dil),
               {Action::call(&pad, "b" + n)}, ButtonStyle::pad);
  }
  return panel;
}

}  // namespace ritmora
