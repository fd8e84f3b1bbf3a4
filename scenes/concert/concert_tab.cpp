// The concert panel: the week and the band's earnings figures, the venue that matches the fame
// with the street outside it, and the two performances.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/data/konser_metinleri.h"
#include "game/data/konser_tablolari.h"
#include "game/minigames/kamyon.h"
#include "game/minigames/konser.h"
#include "game/minigames/spawn.h"
#include "game/minigames/ustaraba.h"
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

// One figure under its caption; the value label carries the controller's field name.
void figure(rt::Object& parent, const std::string& name, ui::Box b, TextPair caption, int dil, Tone tone) {
  ui::label(parent, name + "Baslik", b.cut_top(22), caption(dil), {TextStyle::caption, Tone::muted});
  ui::label(parent, name, b, "", {TextStyle::title, tone});
}

// The street outside: two parallel roads running down to the right, a truck coming down the
// lower one and a car going up the upper one. The view clips what drives past its edges.
constexpr float kTruckSpeed = 0.0107f;  // world units per frame, per unit of direction
constexpr float kCarSpeed = 0.0156f;

void build_street(rt::Object& parent, ui::Box b) {
  rt::Object& view = parent.add("sokak");
  view.place(b).add_scroll().content_height = b.h;  // clips, never scrolls
  ui::image(view, "sokakResmi", b, "konser_sokak");
  rt::Object& lower = ui::group(view, "altyolNesne");
  lower.tag("altyol");
  rt::Object& upper = ui::group(view, "yukariYolNesne");
  upper.tag("yukariYol");

  // Where vehicles appear: just outside the view, on their road.
  rt::Object& alt = ui::group(view, "altkonum");
  alt.set_position(rt::world_centre_of({b.x + b.w * 0.13f, b.y - 20, 0, 0}));
  rt::Object& ust = ui::group(view, "ustkonum");
  ust.set_position(rt::world_centre_of({b.x + b.w * 0.95f, b.y + b.h + 20, 0, 0}));

  auto& sp = view.add_controller<spawn>();
  rt::Object& truck = view.add_template("araba1", [](rt::Object& o) {
    o.tag("arac");
    o.size = {64, 38};
    o.add_image("konser_kamyon");
    o.add_controller<kamyon>(kTruckSpeed);
  });
  rt::Object& car = view.add_template("araba3", [](rt::Object& o) {
    o.tag("arac");
    o.size = {56, 34};
    o.add_image("konser_araba");
    o.add_controller<ustaraba>(kCarSpeed);
  });
  sp.bind("araba1", truck);
  sp.bind("araba3", car);
  sp.bind("altkonum", alt);
  sp.bind("ustkonum", ust);
}

void build_venues(rt::Object& parent, ui::Box b, int dil) {
  const ui::Box pic = b.centred(b.h * 2, b.h);  // the venues are drawn twice as wide as high
  // One picture for each venue the fame can reach ("yer1" .. "yer4", which the panel shows).
  static_assert(m::kMekanlar.size() == 4 && tablo::mekan(std::numeric_limits<int32_t>::max()) == 4 && tablo::mekan(0) == 1,
                "the concert panel draws four venues");
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    rt::Object& yer = ui::image(parent, "yer" + n, pic, "konser_yer" + n);
    if (i != 0) yer.hide();
    rt::Object& tag = ui::backdrop(
        yer, "mekanEtiketi" + n, pic.inset(10).aligned(200, 32, ui::Along::start, ui::Along::end), PanelStyle::banner);
    ui::label(tag, "mekanAdi" + n, ui::box(tag).inset(8, 2), m::kMekanlar[i](dil), {TextStyle::small, Tone::normal});
  }
}

// An entry to one performance: its name as the button, a line under it.
void entry(rt::Object& parent, const std::string& name, ui::Box b, TextPair caption, TextPair blurb, int dil,
           std::vector<Action> open) {
  rt::Object& card = ui::backdrop(parent, name + "Kart", b, PanelStyle::card);
  ui::Box in = ui::box(card).inset(10);
  ui::label(card, name + "Aciklama", in.cut_bottom(26, 6), blurb(dil), {TextStyle::caption, Tone::muted});
  ui::button(card, name + "Giris", in, caption(dil), std::move(open));
}

}  // namespace

std::vector<Action> hub_ustu(bool shown) {
  std::vector<Action> out;
  for (const char* path : {"oyunMain/sekmeCubugu", "oyunMain/cuzdan"})
    out.push_back(shown ? Action::show(path) : Action::hide(path));
  return out;
}

void build_concert_tab(HubContext& ctx) {
  const int dil = ctx.dil;
  rt::Object& p = ctx.panel;
  auto& k = p.add_controller<konser>();

  ui::Box a = ui::Box(ctx.area).inset(14, 6);
  ui::Box figures = a.cut_top(68, 8);
  ui::label(p, "konserKazancBaslik", figures.cut_top(20), m::kKonserKazancBaslik(dil),
            {TextStyle::caption, Tone::accent});
  std::vector<ui::Box> cols = figures.columns(3, 8);
  figure(p, "hafta", cols[0], m::kKonserHafta, dil, Tone::accent);
  figure(p, "max", cols[1], m::kKonserEnCok, dil, Tone::gold);
  figure(p, "min", cols[2], m::kKonserEnAz, dil, Tone::gold);

  ui::Box stage = a.cut_top(150, 6);
  build_venues(p, stage, dil);
  build_street(p, a.cut_top(96, 6));
  ui::label(p, "mekanIpucu", a.cut_top(22, 6), m::kMekanIpucu(dil), {TextStyle::caption, Tone::muted});

  std::vector<Action> dj_open, piano_open;
  build_dj_screen(ctx, dj_open);
  build_piano_screen(ctx, piano_open);
  auto [left, right] = a.cut_top(104, 6).split(0.5f, 10);
  entry(p, "djSeti", left, m::kDjSeti, m::kDjSetiAciklama, dil, std::move(dj_open));
  entry(p, "pianoKonseri", right, m::kPianoKonseri, m::kPianoAciklama, dil, std::move(piano_open));
  ui::label(p, "konserIpucu", a, m::kKonserIpucu(dil), {TextStyle::caption, Tone::muted});

  // The labels and venues are the panel's own; bind them so no other object of the same name is taken.
  for (const char* f : {"hafta", "max", "min"}) k.bind(f, *p.child(f));
  for (int i = 1; i <= 4; ++i) k.bind("yer" + std::to_string(i), *p.child("yer" + std::to_string(i)));
}

}  // namespace ritmora
