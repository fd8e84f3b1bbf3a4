// The career tab's history page: a switch between four figures, the chart with its axes, the
// markers of what happened under it, the week now and the best week.
#include <string>

#include "game/core/gecmisSayfasi.h"
#include "game/data/gecmis_metinleri.h"
#include "scenes/hub/tabs.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

void build_history_page(HubContext& ctx, rt::Object& page, rt::PixelRect area) {
  const int dil = ctx.dil;
  auto& ctl = page.add_controller<gecmisSayfasi>();
  ui::Box a = area;

  // The figure switch.
  ui::Box switches = a.cut_top(50, 10);
  const auto cells = switches.columns(4, 8);
  for (int i = 0; i < 4; ++i) {
    ui::button(page, "gecmisSecim" + std::to_string(i + 1), cells[i], m::kGecmisGrafikleri[i](dil),
               {Action::call(&ctl, "grafikSec", i)}, i == 0 ? ButtonStyle::primary : ButtonStyle::tab);
  }

  // The chart: the axis on the left, the line, the weeks under it and the markers' strip.
  ui::Box card = a.cut_top(258, 10);
  rt::Object& chart = ui::backdrop(page, "gecmisGrafik", card, PanelStyle::card);
  ui::Box in = card.inset(10, 12, 14, 8);
  ui::Box axis = in.cut_left(64, 8);
  ui::Box strip = in.cut_bottom(28, 4);
  ui::Box weeks = in.cut_bottom(20, 4);
  const ui::LabelLook axis_look{TextStyle::caption, Tone::muted, Align::right, false};
  ui::Box axis_line = axis.inset(0, 0, 0, 52);
  ui::label(chart, "eksenUst", axis_line.aligned(axis.w, 20, ui::Along::start, ui::Along::start), "", axis_look);
  ui::label(chart, "eksenOrta", axis_line.aligned(axis.w, 20, ui::Along::start, ui::Along::centre), "", axis_look);
  ui::label(chart, "eksenAlt", axis_line.aligned(axis.w, 20, ui::Along::start, ui::Along::end), "", axis_look);
  ui::backdrop(chart, "gecmisZemin", in, PanelStyle::row);
  rt::Object& line = chart.add("cizgi");
  line.place(in.inset(4, 10, 6, 10));
  line.add_plot().thickness = 3;
  ui::backdrop(chart, "simdiNokta", ui::box(line).aligned(14, 14, ui::Along::end), PanelStyle::accent);
  auto [first, last] = weeks.split(0.5f);
  ui::label(chart, "ilkHafta", first, "", {TextStyle::caption, Tone::muted, Align::left, false});
  ui::label(chart, "sonHafta", last, "", {TextStyle::caption, Tone::muted, Align::right, false});
  for (int i = 0; i < gecmisSayfasi::kIsaret; ++i) {
    ui::button(chart, "gecmisIsaret" + std::to_string(i + 1), strip.aligned(22, 26, ui::Along::start), "◆",
               {Action::call(&ctl, "olayGoster", i)}, ButtonStyle::icon)
        .hide();
  }
  ui::label(chart, "bos", in.inset(20), m::kGecmisBos(dil), {TextStyle::body, Tone::muted});

  // The week now and the best week, then what a marker names.
  auto [now, best] = a.cut_top(28, 6).split(0.45f, 8);
  ui::label(page, "simdi", now, "", {TextStyle::small, Tone::accent, Align::left, false});
  ui::label(page, "enIyi", best, "", {TextStyle::small, Tone::gold, Align::right, false});
  ui::label(page, "olayMetni", a.cut_top(56), m::kOlayIpucu(dil), {TextStyle::caption, Tone::normal, Align::left});
}

}  // namespace ritmora
