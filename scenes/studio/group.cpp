// The rap group (controller `rapgrup`): the founding form `giris` with the member buttons, the
// name and the found button; the founded group `sonuc`; the `premium` notice when money is short.
#include <string>

#include "game/data/cekirdek_tablolari.h"
#include "game/data/mc_listesi.h"
#include "game/data/muzik_tablolari.h"
#include "game/data/studyo_metinleri.h"
#include "game/data/tutar.h"
#include "game/music/rapgrup.h"
#include "scenes/studio/studio.h"

namespace ritmora::studyo {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& grup_sayfasi(Sekme& s) {
  const int dil = s.dil();
  ui::Box in;
  rt::Object& page = sayfa(s, "grupSayfa", m::kGrupBaslik, in);
  auto& c = page.add_controller<rapgrup>();

  // The form.
  rt::Object& giris = ui::group(page, "giris");
  ui::Box form = in;
  ui::label(giris, "grupIpucu", form.cut_top(40, 6), m::kGrupIpucu(dil), {TextStyle::caption, Tone::muted});
  ui::Box found = form.cut_bottom(56, 4);
  const ui::Box hint = form.cut_bottom(18, 2);
  c.bind("input", girdi(giris, "grupAdiGirdi", form.cut_bottom(46, 8), hint, m::kGrupAdi, dil, 24));
  ui::Box members = form.cut_bottom(54, 8);
  ui::backdrop(giris, "grupUyeKutu", members, PanelStyle::row);
  ui::Box mb = members.inset(10, 4);
  ui::label(giris, "grupUyeBaslik", mb.cut_left(80, 6), m::kUyeler(dil), {TextStyle::caption, Tone::muted, Align::left});
  // No limit on members: the list wraps and scrolls in its row.
  ui::wrapped_list(giris, "ilkisimler", mb, {TextStyle::small, Tone::accent, Align::left});

  // Two member buttons a row; the same MC may be picked twice.
  ui::ScrollList list = ui::scroll_list(giris, "grupUyeListesi", form, ui::kRowGap, 4);
  const auto& uyeler = mc::kGrupUyeleri;
  for (std::size_t i = 0; i < uyeler.size(); i += 2) {
    const auto cells = list.row(ui::kPressRow).columns(2, 6);
    for (std::size_t j = 0; j < 2 && i + j < uyeler.size(); ++j) {
      const int n = uyeler[i + j];
      const std::string isim(mc::isim(n));
      ui::button(list.view, "uye" + std::to_string(n), cells[j], isim, {Action::call(&c, "featAt", isim)},
                 ButtonStyle::ghost);
    }
  }
  list.finish();
  ui::button(giris, "kur", found, std::string(m::kGrubuKur(dil)) + tutar(muzik::kGrupFiyati, dil),
             s.ctx.paid({Action::call(&c, "kur")}));

  // The founded group.
  rt::Object& sonuc = ui::backdrop(page, "sonuc", in, PanelStyle::accent);
  sonuc.hide();
  ui::Box done = in.inset(20, 16);
  ui::label(sonuc, "grupKurulduBaslik", done.cut_top(40, 6), m::kGrupKuruldu(dil), {TextStyle::heading, Tone::gold});
  ui::label(sonuc, "grupismi", done.cut_top(56, 8), "", {TextStyle::title, Tone::normal, Align::center, true, true});
  ui::label(sonuc, "grupGeliri", done.cut_bottom(40),
            std::string(m::kGrupGeliriOn(dil)) + tutar(tablo::kGrupGeliri, dil) + std::string(m::kGrupGeliriSon(dil)),
            {TextStyle::caption, Tone::good});
  ui::label(sonuc, "grupSonucUyeBaslik", done.cut_top(24, 4), m::kUyeler(dil), {TextStyle::caption, Tone::muted});
  ui::wrapped_list(sonuc, "ilkisimler1", done, {TextStyle::body, Tone::accent});

  // Short of money.
  rt::Object& premium = ui::panel(page, "premium", s.alan, PanelStyle::overlay);
  premium.hide();
  ui::Box card = s.alan.centred(440, 260);
  rt::Object& pc = ui::dialog(premium, "premiumKart", card, m::kParaYetmiyor(dil));
  ui::Box pin = card.inset(24, 70, 24, 20);
  ui::button(pc, "premiumKapat", pin.cut_bottom(56), m::kTamamButon(dil), {Action::hide(&premium)});
  ui::label(
      pc, "premiumMetni", pin,
      std::string(m::kGrupParaGerekOn(dil)) + tutar(muzik::kGrupFiyati, dil) + std::string(m::kGrupParaGerekSon(dil)),
      {TextStyle::body, Tone::normal});
  return page;
}

}  // namespace ritmora::studyo
