// The horse race's screen: the track with its four lanes (where the horses' start positions
// put them), the result, the bet with its arrows, a button per horse and a hint.
#include <algorithm>
#include <string>

#include "game/data/yan_oyun_metinleri.h"
#include "game/minigames/atScript.h"
#include "game/minigames/atYarisi.h"
#include "scenes/art/side_games_art.h"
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

constexpr float kAtBoyu = 92;  // a horse's picture, in pixels
// The width follows from the height through the picture's own proportions, so changing kAtBoyu
// alone resizes the horse without stretching it. The lane and line heights below are derived the
// other way, from kSeritEni.
constexpr float kAtEni = kAtBoyu * art::kAtEn / art::kAtBoy;
constexpr float kSeritEni = 96;
constexpr float kSeritBoyu = kSeritEni * art::kSeritBoy / art::kSeritEn;
constexpr float kCizgiBoyu = kSeritEni * art::kCizgiBoy / art::kCizgiEn;

// Each helper passes 0 for the other coordinate, which is right only while a pixel axis depends on
// its own world axis alone.
float pixel_x(float world_x) { return rt::world_to_pixels({world_x, 0}).x; }
float pixel_y(float world_y) { return rt::world_to_pixels({0, world_y}).y; }

// Horse is the controller type that runs this lane. The number `at` counts from 1 and picks the
// start position, the object's name and the picture, so 0 or 5 would index outside the four
// starts. Positions are centres while a box starts at its top left corner, hence the half sizes
// taken off.
template <class Horse>
rt::Object& horse(rt::Object& panel, int at) {
  const rt::Vec3 start = atScriptTemel::kBaslangic[static_cast<std::size_t>(at - 1)];
  const ui::Box box(pixel_x(start.x) - kAtEni / 2, pixel_y(start.y) - kAtBoyu / 2, kAtEni, kAtBoyu);
  rt::Object& o = ui::image(panel, "at" + std::to_string(at), box, art::at_sprite(at, 0));
  o.add_animator();
  o.add_controller<Horse>();
  o.add_controller<yuruyus>(at);
  return o;
}

// The lanes run from above the finish line to below the horses at the start; the finish line
// lies where a horse's nose is when it reaches the finishing height, the gate just before the
// noses at the start.
void track(rt::Object& panel) {
  const float top = pixel_y(atScriptTemel::kBitis) - kAtBoyu / 2 - 40;
  // Pixel y grows downward, so this fixes the lanes' bottom edge 14 pixels below the standing
  // horses and goes up by the strip's height.
  const float lane_top = pixel_y(atScriptTemel::kBaslangic[0].y) + kAtBoyu / 2 + 14 - kSeritBoyu;
  // Lanes 1 and 4 are taken as the outermost, so the start positions must run from left to right.
  // The turf reaches 48 + 24 = 72 pixels beyond their centres.
  const float left = pixel_x(atScriptTemel::kBaslangic[0].x) - kSeritEni / 2 - 24;
  const float right = pixel_x(atScriptTemel::kBaslangic[3].x) + kSeritEni / 2 + 24;
  const float turf_h = (right - left) * art::kZeminBoy / art::kZeminEn;
  ui::image(panel, "pistZemin", ui::Box(left, std::min(top, lane_top) - 8, right - left, turf_h), "pist_zemin");
  // A position is the middle of a 92 pixel picture, so the nose is 46 pixels above it. The gate
  // adds 6 more and lies 52 above the start.
  const float finish_y = pixel_y(atScriptTemel::kBitis) - kAtBoyu / 2;
  const float gate_y = pixel_y(atScriptTemel::kBaslangic[0].y) - kAtBoyu / 2 - 6;
  for (int at = 1; at <= 4; ++at) {
    const std::string n = std::to_string(at);
    const float cx = pixel_x(atScriptTemel::kBaslangic[static_cast<std::size_t>(at - 1)].x);
    ui::image(panel, "serit" + n, ui::Box(cx - kSeritEni / 2, lane_top, kSeritEni, kSeritBoyu), "pist_serit");
    ui::image(panel, "bitis" + n, ui::Box(cx - kSeritEni / 2, finish_y - kCizgiBoyu / 2, kSeritEni, kCizgiBoyu),
              "pist_bitis");
    ui::image(panel, "kapi" + n, ui::Box(cx - kSeritEni / 2, gate_y - kCizgiBoyu / 2, kSeritEni, kCizgiBoyu),
              "pist_kapi");
  }
}

}  // namespace

rt::Object& build_horse_race(HubContext& ctx) {
  const int dil = ctx.dil;
  GameScreen screen = game_screen(ctx, "atYarisiEkran", m::kAtYarisiBaslik);
  rt::Object& panel = screen.panel;
  auto& race = panel.add_controller<atYarisi>();

  // The money, on the title bar, clear of the close button.
  ui::Box cash = screen.bar.inset(16, 14).cut_right(56 + 14 + 170).cut_left(170);
  ui::label(panel, "atKasaBaslik", cash.cut_top(20), m::kKasaYazisi(dil),
            {TextStyle::caption, Tone::muted, Align::right});
  race.bind("kasa", ui::label(panel, "atKasa", cash, "", {TextStyle::number, Tone::gold, Align::right, false}));

  track(panel);
  horse<atScript>(panel, 1);
  horse<atScript2>(panel, 2);
  horse<atScript3>(panel, 3);
  horse<atScript4>(panel, 4);

  // Under the track.
  ui::Box below = screen.content;
  below.cut_top(pixel_y(atScriptTemel::kBaslangic[0].y) + kAtBoyu / 2 + 24 - below.y);
  ui::Box body = below.inset(20, 0, 20, 16);
  race.bind("sonuctext", ui::label(panel, "sonuctext", body.cut_top(40, 2), "", {TextStyle::heading, Tone::gold}));
  race.bind("kazanantext", ui::label(panel, "kazanantext", body.cut_top(24, 4), "", {TextStyle::body, Tone::normal}));

  ui::Box row = body.cut_top(64, 10);
  auto cols = row.columns({1, 2, 1}, 12);
  rt::Object& sol = ui::button(panel, "bahisSol", cols[0], m::kBahisAzalt(dil), {Action::call(&race, "left")},
                               ButtonStyle::secondary);
  ui::Box mid = cols[1];
  ui::label(panel, "bahisBaslik", mid.cut_top(20), m::kBahis(dil), {TextStyle::caption, Tone::muted});
  race.bind("paratext", ui::label(panel, "paratext", mid, "", {TextStyle::title, Tone::gold, Align::center, false}));
  rt::Object& sag = ui::button(panel, "bahisSag", cols[2], m::kBahisArtir(dil), {Action::call(&race, "right")},
                               ButtonStyle::secondary);
  race.bind_list("oklar", {&sol, &sag});

  auto buttons = body.cut_top(72, 8).columns(4, 10);
  std::vector<rt::Object*> atlar;
  for (int at = 1; at <= 4; ++at) {
    const std::string n = std::to_string(at);
    rt::Object& b = ui::button(panel, "atSec" + n, buttons[static_cast<std::size_t>(at - 1)], n,
                               ctx.paid({Action::call(&race, "oyunuBaslat", at)}));
    b.button->icon = art::at_sprite(at, 0);
    atlar.push_back(&b);
  }
  race.bind_list("atlar", atlar);
  race.bind("ipucu", ui::label(panel, "atIpucu", body.cut_top(44), "", {TextStyle::caption, Tone::muted}));
  return panel;
}

}  // namespace ritmora
