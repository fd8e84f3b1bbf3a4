// The pieces the studio pages share: the page frame, option selectors, title inputs, the feat
// row, the MC picker and the release result panels.
#include <string>

#include "game/data/muzik_tablolari.h"
#include "game/data/studyo_metinleri.h"
#include "game/data/tutar.h"
#include "game/music/secici.h"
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

rt::Object& sayfa(Sekme& s, std::string name, TextPair title, ui::Box& icerik) {
  rt::Object& page = ui::group(s.ctx.panel, name);
  page.hide();
  icerik = s.alan;
  ui::Box head = icerik.cut_top(40, 8);
  ui::button(page, name + "Geri", head.cut_left(96, 12), m::kStudyoGeri(s.dil()),
             {Action::hide(&page), Action::show(&s.giris)}, ButtonStyle::ghost);
  ui::label(page, name + "Baslik", head, title(s.dil()), {TextStyle::heading, Tone::accent, Align::left});
  return page;
}

// The row's other objects are named after `value`, so it must be unique on the page: "siddet"
// gives "siddetSatir", "siddetSol" and so on. `left_op` and `right_op` must be operations that `c`
// has registered.
void secici(rt::Object& page, rt::Controller& c, ui::Box row, TextPair caption, const std::string& value,
            const std::string& price, const char* left_op, const char* right_op, int dil) {
  ui::backdrop(page, value + "Satir", row, PanelStyle::row);
  ui::Box in = row.inset(8, 4);
  ui::label(page, value + "Baslik", in.cut_left(104, 6), caption(dil), {TextStyle::small, Tone::muted, Align::left});
  ui::label(page, price, in.cut_right(96, 6), "", {TextStyle::number, Tone::gold, Align::right});
  ui::button(page, value + "Sol", in.cut_left(44, 6), "‹", {Action::call(&c, left_op)}, ButtonStyle::secondary);
  ui::button(page, value + "Sag", in.cut_right(44, 6), "›", {Action::call(&c, right_op)}, ButtonStyle::secondary);
  // Placed last to get the middle of the row. The caption, price and two arrows take 110 + 102 +
  // 50 + 50 = 312 of the width, gaps included.
  ui::label(page, value, in, "", {TextStyle::heading, Tone::normal, Align::center, false});
}

rt::Object& girdi(rt::Object& parent, std::string name, ui::Box r, ui::Box hint, TextPair placeholder, int dil, int max) {
  return ui::input(parent, std::move(name), r, hint, placeholder(dil), max, dil);
}

rt::Object& feat_satiri(rt::Object& page, rt::Object& parent, rt::Controller& c, ui::Box row, const std::string& on,
                        const std::string& secim, std::string_view ilk, int dil) {
  ui::backdrop(parent, on + "Satir", row, PanelStyle::row);
  ui::Box f = row.inset(8, 4);
  ui::label(parent, on + "Baslik", f.cut_left(70, 6), m::kFeatBaslik(dil), {TextStyle::small, Tone::muted, Align::left});
  // The feat's price counts in the total, also before any pick.
  page.add_controller<featFiyati>().bind(
      "fiyat", ui::label(parent, on + "Fiyat", f.cut_right(96, 6), "", {TextStyle::number, Tone::gold, Align::right}));
  ui::button(parent, on + "Sifirla", f.cut_right(44, 6), "✕", {Action::call(&c, "featsifirla")}, ButtonStyle::ghost);
  auto [pick, known] = f.split(0.6f, 6);
  rt::Object& sec = ui::button(parent, on + "Sec", pick, "", {}, ButtonStyle::secondary);
  ui::label(sec, secim, pick.inset(6, 0), ilk, {TextStyle::small, Tone::normal, Align::center, false});
  ui::label(parent, "featIsim", known, "", {TextStyle::small, Tone::accent, Align::center, false});
  return sec;
}

rt::Object& mc_secici(rt::Object& page, rt::Controller& c, std::string name, ui::Box box,
                      std::span<const mc::Feat> feats, int32_t english_price, int dil) {
  rt::Object& picker = ui::panel(page, name, box, PanelStyle::card);
  picker.hide();
  ui::Box in = box.inset(12);
  ui::label(picker, name + "Baslik", in.cut_top(34, 6), m::kMcSec(dil), {TextStyle::heading, Tone::accent});
  auto [none, close] = in.cut_bottom(ui::kPressRow, 12).split(0.5f, 10);
  ui::button(picker, name + "Yok", none, m::kFeatYokButon(dil),
             {Action::call(&c, "featAt", std::string(muzik::kFeatYok)), Action::hide(&picker)}, ButtonStyle::secondary);
  ui::button(picker, name + "Kapat", close, m::kStudyoKapat(dil), {Action::hide(&picker)}, ButtonStyle::ghost);
  ui::ScrollList list = ui::scroll_list(picker, name + "Liste", in, ui::kRowGap, 4);
  for (const mc::Feat& f : feats) {
    const std::string n = std::to_string(f.mc);
    const std::string isim(mc::isim(f.mc));
    ui::Box r = list.row(ui::kPressRow);
    rt::Object& b = ui::button(list.view, name + "Mc" + n, r, "",
                               {Action::call(&c, "featAt", isim), Action::hide(&picker)}, ButtonStyle::ghost);
    ui::Box row = r.inset(12, 0);
    ui::label(b, name + "Fiyat" + n, row.cut_right(110), tutar(muzik::feat_fiyati(f, english_price, dil), dil),
              {TextStyle::number, Tone::gold, Align::right});
    ui::label(b, name + "Ad" + n, row, isim, {TextStyle::body, Tone::normal, Align::left, false});
  }
  list.finish();
  return picker;
}

rt::Object& sonuc_paneli(Sekme& s, std::string name, TextPair title, const std::string& aciklama, float aciklama_h,
                         float ek_h, TextPair close, rt::Controller*& ozet, ui::Box& ek) {
  const int dil = s.dil();
  rt::Object& panel = ui::panel(s.ctx.panel, name, s.alan, PanelStyle::accent);
  panel.hide();
  auto& helper = panel.add_controller<yayinOzeti>();
  ozet = &helper;
  ui::Box in = s.alan.inset(20, 14);
  ui::label(panel, name + "Baslik", in.cut_top(44, 6), title(dil), {TextStyle::title, Tone::gold});
  ui::label(panel, aciklama, in.cut_top(aciklama_h, 6), "", {TextStyle::body, Tone::normal});
  ek = in.cut_top(ek_h, 8);
  ui::button(panel, name + "Tamam", in.cut_bottom(62), close(dil), {Action::hide(&panel)});
  ui::label(panel, name + "NeDegisti", in.cut_top(26, 4), m::kNeDegisti(dil),
            {TextStyle::caption, Tone::muted, Align::left});
  // Sized for its longest list, six lines, so that it sits under its caption.
  helper.bind("degisim",
              ui::label(panel, name + "Degisim", in.cut_top(140), "", {TextStyle::body, Tone::normal, Align::left}));
  return panel;
}

}  // namespace ritmora::studyo
