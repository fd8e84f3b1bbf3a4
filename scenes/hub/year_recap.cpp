// The year's recap: a card over the hub at each birthday week with what the year brought, the
// year's fame as a chart, and a share button (the screenshot share).
#include <string>

#include "game/core/yilOzeti.h"
#include "game/data/yil_ozeti_metinleri.h"
#include "game/platform/ShareButton1.h"
#include "scenes/hub/career_extras.h"
#include "scenes/ui/kit.h"

namespace ritmora::hub {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& figure_row(rt::Object& card, ui::Box& in, const std::string& name, std::string_view caption, Tone tone,
                       float height, float gap, float caption_w) {
  ui::Box row = in.cut_top(height, gap);
  ui::backdrop(card, name + "Satir", row, PanelStyle::row);
  ui::Box r = row.inset(12, (height - 34) / 2);
  ui::label(card, name + "Baslik", r.cut_left(caption_w, 6), caption, {TextStyle::small, Tone::muted, Align::left});
  return ui::label(card, name, r, "", {TextStyle::number, tone, Align::right, false});
}

void build_year_recap(rt::Object& hub, int dil) {
  auto& ctl = hub.add_controller<yil::yilOzeti>();
  rt::Object& panel = ui::panel(hub, "yilOzetiPaneli", ui::kEkran, PanelStyle::overlay);
  panel.hide();
  const ui::Box frame{26, 90, 488, 780};
  rt::Object& card = ui::panel(panel, "yilKart", frame, PanelStyle::card);
  ui::Box in = frame.inset(20, 16, 20, 20);
  rt::Object& title = ui::label(card, "yilBaslik", in.cut_top(44, 10), "",
                                {TextStyle::title, Tone::accent, Align::center, false});

  // The year's releases and concerts, three numbers side by side.
  const auto cells = in.cut_top(78, 10).columns(3, 8);
  auto count = [&](const char* name, const ui::Box& b, TextPair caption) -> rt::Object& {
    ui::backdrop(card, std::string(name) + "Kutu", b, PanelStyle::row);
    ui::Box c = b.inset(6, 6);
    ui::label(card, std::string(name) + "Baslik", c.cut_top(22), caption(dil), {TextStyle::caption, Tone::muted});
    return ui::label(card, name, c, "", {TextStyle::number, Tone::normal});
  };
  rt::Object& sarki = count("yilSarki", cells[0], m::kYilSarki);
  rt::Object& album = count("yilAlbum", cells[1], m::kYilAlbum);
  rt::Object& konser = count("yilKonser", cells[2], m::kYilKonser);

  // Money, fame and rank from the year's start to its end, a row each.
  rt::Object& para = figure_row(card, in, "yilPara", m::kYilPara(dil), Tone::gold, 44, 6, 150);
  rt::Object& sohret = figure_row(card, in, "yilSohret", m::kYilSohret(dil), Tone::accent, 44, 6, 150);
  rt::Object& sira = figure_row(card, in, "yilSira", m::kYilSira(dil), Tone::normal, 44, 6, 150);
  rt::Object& best = ui::label(card, "yilEnIyi", in.cut_top(30, 8), "", {TextStyle::small, Tone::gold, Align::center});

  // The chart of the year's fame.
  ui::label(card, "yilGrafikBaslik", in.cut_top(24, 4), m::kYilGrafik(dil),
            {TextStyle::caption, Tone::muted, Align::left});
  ui::Box foot = in.cut_bottom(64);
  in.cut_bottom(0, 12);
  rt::Object& chart = ui::backdrop(card, "yilGrafik", in, PanelStyle::row);
  rt::Object& line = chart.add("yilCizgi");
  line.place(in.inset(10, 12));
  line.add_plot().thickness = 3;

  // Share the card as it is on screen, or carry on.
  auto [share_box, close_box] = foot.split(0.5f, 12);
  rt::Object& share_obj = card.add("yilPaylasim");
  auto& share = share_obj.add_controller<ShareButton1>();
  ui::button(card, "yilPaylas", share_box, m::kYilPaylas(dil), {Action::call(&share, "ClickShareButton")},
             ButtonStyle::secondary);
  ui::button(card, "yilDevam", close_box, m::kYilDevam(dil), {Action::call(&ctl, "kapat")});

  ctl.bind("panel", panel);
  ctl.bind("baslik", title);
  ctl.bind("sarki", sarki);
  ctl.bind("album", album);
  ctl.bind("konser", konser);
  ctl.bind("para", para);
  ctl.bind("sohret", sohret);
  ctl.bind("sira", sira);
  ctl.bind("enIyi", best);
  ctl.bind("cizgi", line);
}

}  // namespace ritmora::hub
