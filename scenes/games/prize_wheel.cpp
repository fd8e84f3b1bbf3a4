// The prize wheel of the gambling hall: the money, the result, the wheel under its pointer, the
// bet with its arrows, a button per colour and a hint. The wheel's picture carries the rules'
// controller, so the spin turns it.
#include <algorithm>
#include <string>

#include "game/data/yan_oyun_metinleri.h"
#include "game/minigames/kumar.h"
#include "scenes/art/side_games_art.h"
#include "scenes/games/games.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {
namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::TextStyle;
using rt::Tone;
}  // namespace

void build_prize_wheel(rt::Object& hall, rt::PixelRect area, HubContext& ctx) {
  const int dil = ctx.dil;
  const std::string p = hall.name();
  ui::Box body = ui::Box(area).inset(12, 4, 12, 8);

  // The money and the result above the wheel.
  ui::Box top = body.cut_top(28, 4);
  ui::label(hall, p + "KasaBaslik", top.cut_left(top.w / 2 - 4), m::kKasaYazisi(dil),
            {TextStyle::caption, Tone::muted, Align::right});
  rt::Object& kasa = ui::label(hall, p + "Kasa", top.inset(8, 0, 0, 0), "",
                               {TextStyle::number, Tone::gold, Align::left, false});
  rt::Object& win = ui::label(hall, "winText", body.cut_top(56, 4), "", {TextStyle::heading, Tone::gold});

  // Under the wheel: the hint, the colours and the bet, from the bottom up.
  rt::Object& hint = ui::label(hall, p + "Ipucu", body.cut_bottom(36, 6), "", {TextStyle::caption, Tone::muted});
  // The colours two by two, so each name fits beside its chip in both languages.
  auto colours = body.cut_bottom(2 * 46 + 8, 8).grid(2, 2, 10, 8);
  auto bet = body.cut_bottom(56, 10).columns({1, 2, 1}, 12);

  // The wheel as large as the rest allows, the pointer over its top edge.
  const float ok_h = std::clamp(body.h * 0.12f, 26.0f, 52.0f);
  const float d = std::max(0.0f, std::min(body.w, body.h - ok_h * 0.55f));
  ui::Box wheel_box = body.aligned(d, d, ui::Along::centre, ui::Along::end);
  rt::Object& wheel = ui::image(hall, "cark", wheel_box, "cark");
  auto& spin = wheel.add_controller<kumar>();
  // On the scene's root, so it keeps watch on every screen, the start screen too.
  rt::Object* root = &hall;
  while (root->parent()) root = root->parent();
  root->add_controller<carkBekcisi>();
  ui::image(hall, "carkOk",
            ui::Box(wheel_box)
                .aligned(ok_h * art::kOkEn / art::kOkBoy, ok_h, ui::Along::centre, ui::Along::start)
                .moved(0, -ok_h * 0.55f),
            "cark_ok");

  rt::Object& sol = ui::button(hall, p + "BahisSol", bet[0], m::kBahisAzalt(dil), {Action::call(&spin, "left")},
                               ButtonStyle::secondary);
  ui::Box mid = bet[1];
  ui::label(hall, p + "BahisBaslik", mid.cut_top(18), m::kBahis(dil), {TextStyle::caption, Tone::muted});
  rt::Object& amount = ui::label(hall, "paramiktari", mid, "", {TextStyle::title, Tone::gold, Align::center, false});
  rt::Object& sag = ui::button(hall, p + "BahisSag", bet[2], m::kBahisArtir(dil), {Action::call(&spin, "right")},
                               ButtonStyle::secondary);

  struct Colour {
    const char* op;
    const char* chip;
  };
  const Colour list[4] = {
      {"mor", "renk_mor"}, {"kirmizi", "renk_kirmizi"}, {"turuncu", "renk_turuncu"}, {"sari", "renk_sari"}};
  std::vector<rt::Object*> buttons;
  for (std::size_t i = 0; i < 4; ++i) {
    rt::Object& b = ui::button(hall, p + "Renk" + std::to_string(i + 1), colours[i], m::kRenkAdlari[i](dil),
                               ctx.paid({Action::call(&spin, list[i].op)}), ButtonStyle::secondary);
    b.button->icon = list[i].chip;
    buttons.push_back(&b);
  }

  spin.bind("winText", win);
  spin.bind("paramiktari", amount);
  spin.bind("kasa", kasa);
  spin.bind("ipucu", hint);
  spin.bind_list("renkler", buttons);
  spin.bind_list("oklar", {&sol, &sag});
}

}  // namespace ritmora
