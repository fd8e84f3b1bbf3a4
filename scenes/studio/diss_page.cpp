// The diss page (`disssayfa`, controller `diss`): severity and type, the target list, the release
// and its result panel `oyunsonu` with the target, what happened and the result line.
#include <string>

#include "game/data/mc_listesi.h"
#include "game/data/studyo_metinleri.h"
#include "game/data/tutar.h"
#include "game/music/diss.h"
#include "scenes/studio/studio.h"
#include "scenes/studio/studio_controls.h"

namespace ritmora::studyo {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& diss_sayfasi(Sekme& s) {
  const int dil = s.dil();
  ui::Box in;
  rt::Object& page = sayfa(s, "disssayfa", m::kDissSayfasi, in);
  auto& c = page.add_controller<diss>();

  secici(page, c, in.cut_top(ui::kPressRow, ui::kRowGap), m::kSiddet, "siddet", "siddetText", "l1", "r1", dil);
  secici(page, c, in.cut_top(ui::kPressRow, ui::kRowGap), m::kTur, "type", "typeText", "l2", "r2", dil);

  // The picked target and the free first diss.
  auto& hedef = page.add_controller<dissHedefi>();
  ui::Box line = in.cut_top(30, 6);
  hedef.bind("bedava", ui::label(page, "dissBedava", line.cut_right(170), m::kIlkDissBedava(dil),
                                 {TextStyle::small, Tone::good, Align::right}));
  hedef.bind("hedef", ui::label(page, "dissHedef", line, "", {TextStyle::small, Tone::accent, Align::left, false}));

  ui::Box bottom = in.cut_bottom(58, 8);
  ui::ScrollList list = ui::scroll_list(page, "dissHedefListesi", in, ui::kRowGap, 4);
  for (std::size_t i = 0; i < mc::kDissHedefleri.size(); ++i) {
    const mc::DissHedefi& h = mc::kDissHedefleri[i];
    const std::string n = std::to_string(i + 1);
    ui::Box r = list.row(ui::kPressRow);
    rt::Object& b = ui::button(list.view, "dissHedef" + n, r, "", {Action::call(&c, "isim", std::string(h.ad()))},
                               ButtonStyle::ghost);
    ui::Box row = r.inset(12, 0);
    ui::label(b, "dissHedefFiyat" + n, row.cut_right(100), tutar(h.fiyat, dil),
              {TextStyle::number, Tone::gold, Align::right});
    if (h.mc == 0) {
      ui::label(b, "dissHedefNot" + n, row.cut_right(140, 6), m::kTopluDissAciklama(dil),
                {TextStyle::caption, Tone::muted, Align::right});
    }
    ui::label(b, "dissHedefAd" + n, row, mc::gorunen_ad(h.ad(), dil),
              {TextStyle::body, Tone::normal, Align::left, false});
  }
  list.finish();

  ui::Box tot = bottom.cut_left(170, 10);
  ui::label(page, "dissToplamBaslik", tot.cut_top(20), m::kToplam(dil), {TextStyle::caption, Tone::muted, Align::left});
  ui::label(page, "ft4", tot, "", {TextStyle::title, Tone::gold, Align::left});
  rt::Object& yayinla = ui::button(page, "dissYayinla", bottom, m::kDissYayinla(dil), {});

  rt::Controller* ozet = nullptr;
  ui::Box ek;
  rt::Object& sonu = sonuc_paneli(s, "oyunsonu", m::kDissYayinda, "sonuc2", 110, 52, m::kStudyoDevam, ozet, ek);
  auto [who, outcome] = ek.split(0.5f, 10);
  c.bind("sonuc1", ui::label(sonu, "sonuc1", who, "", {TextStyle::heading, Tone::accent, Align::left, false}));
  c.bind("sonuc2", *sonu.child("sonuc2"));
  c.bind("sonuc3", ui::label(sonu, "sonuc3", outcome, "", {TextStyle::small, Tone::gold, Align::right}));
  yayinla.button->actions = s.ctx.paid(
      {Action::call(ozet, "once"), Action::call(&c, "dissOlustur"), Action::call(ozet, "sonra")});
  // The first diss with a target is free, whatever the money.
  s.odemeler.push_back({.button = &yayinla, .fiyat = [&c] { return c.bedel(); }});

  c.bind("oyunsonu", sonu);
  c.bind("studyogiris", s.giris);
  c.bind("ortamenu", s.ctx.panel);
  c.bind("magaza", s.magaza);
  return page;
}

}  // namespace ritmora::studyo
