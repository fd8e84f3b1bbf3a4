// Skill training (controller `YETENEK`): six items, each bought with money or with diamonds.
#include <string>

#include "game/data/cekirdek_tablolari.h"
#include "game/data/muzik_tablolari.h"
#include "game/data/studyo_metinleri.h"
#include "game/data/tutar.h"
#include "game/music/YETENEK.h"
#include "scenes/studio/studio.h"

namespace ritmora::studyo {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& yetenek_sayfasi(Sekme& s) {
  const int dil = s.dil();
  ui::Box in;
  rt::Object& page = sayfa(s, "yetenekSayfa", m::kYetenekBaslik, in);
  auto& c = page.add_controller<YETENEK>();

  ui::label(page, "yetenekIpucu", in.cut_bottom(40, 6), m::kYetenekIpucu(dil), {TextStyle::caption, Tone::muted});
  const auto rows = in.rows(static_cast<int>(muzik::kEgitimler.size()), 6);
  for (std::size_t i = 0; i < muzik::kEgitimler.size(); ++i) {
    const muzik::Egitim& e = muzik::kEgitimler[i];
    const int32_t x = static_cast<int32_t>(i + 1);
    const std::string n = std::to_string(x);
    ui::backdrop(page, "egitimSatir" + n, rows[i], PanelStyle::row);
    ui::Box r = rows[i].inset(10, 6);
    rt::Object& elmas = ui::button(page, "elmaslaal" + n, r.cut_right(92, 8), "◆ " + tutar(e.elmas, dil),
                                   s.ctx.paid({Action::call(&c, "elmaslaal", x)}), ButtonStyle::secondary);
    rt::Object& para = ui::button(page, "paraylaAl" + n, r.cut_right(128, 8), tutar(e.para, dil),
                                  s.ctx.paid({Action::call(&c, "paraylaAl", x)}));
    // Each locked while the balance is short, saying what it needs.
    s.odemeler.push_back({.button = &elmas, .price = e.elmas, .kasa = anahtar::diamond});
    s.odemeler.push_back({.button = &para, .price = e.para});
    std::string what = std::string(m::kEgitimAdlari[i](dil)) + " +" + tutar(e.artis, dil);
    if (e.anahtar.name == anahtar::pasifgelir.name) what += m::kDakikada(dil);
    ui::label(page, "egitimAdi" + n, r, what, {TextStyle::body, Tone::normal, Align::left, false});
  }
  return page;
}

}  // namespace ritmora::studyo
