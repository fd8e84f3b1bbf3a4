// The career tab's achievements page: every achievement with its progress, earned ones marked.
#include <string>
#include <vector>

#include "game/core/basarimlar.h"
#include "game/data/basarim_metinleri.h"
#include "scenes/hub/career_extras.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& build_achievements_page(HubContext& ctx, rt::PixelRect pages) {
  const int dil = ctx.dil;
  rt::Object& page = ui::group(ctx.panel, "basarimSayfa");
  page.hide();
  auto& ctl = page.add_controller<basarim::basarimListesi>();
  ui::Box a = pages;
  ui::Box head = a.cut_top(48, 6);
  ui::button(page, "basarimGeri", head.cut_left(120, 10), m::kBasarimGeri(dil), {}, ButtonStyle::ghost);
  rt::Object& count = ui::label(page, "basarimSayac", head.cut_right(150), "",
                                {TextStyle::small, Tone::gold, Align::right, false});
  ui::label(page, "basarimBaslik", head, m::kBasarimlar(dil), {TextStyle::heading, Tone::accent, Align::left, false});

  ui::ScrollList list = ui::scroll_list(page, "basarimListe", a, 6, 4);
  std::vector<rt::Object*> names, progress;
  for (int i = 0; i < basarim::kSayi; ++i) {
    const basarim::Basarim& b = basarim::kBasarimlar[i];
    const std::string n = std::to_string(i + 1);
    ui::Box row = list.row(52);
    ui::backdrop(list.view, "basarimSatir" + n, row, PanelStyle::row);
    ui::Box in = row.inset(12, 4);
    ui::Box right = in.cut_right(150, 8);
    names.push_back(&ui::label(list.view, "basarimAdi" + n, in.cut_top(24), b.ad(dil),
                               {TextStyle::small, Tone::normal, Align::left, false}));
    ui::label(list.view, "basarimAciklama" + n, in, b.aciklama(dil),
              {TextStyle::caption, Tone::muted, Align::left, false});
    progress.push_back(
        &ui::label(list.view, "basarimIlerleme" + n, right, "", {TextStyle::small, Tone::muted, Align::right, false}));
  }
  list.finish();
  ctl.bind("sayac", count);
  ctl.bind_list("adlar", names);
  ctl.bind_list("ilerlemeler", progress);
  return page;
}

}  // namespace ritmora
