// The song studio (`studyo`, controller `muzikYapim`): level, style and the extra, the feat picked
// from the MC picker, the title and the release.
#include <string>

#include "game/data/muzik_tablolari.h"
#include "game/data/studyo_metinleri.h"
#include "game/music/muzikYapim.h"
#include "scenes/studio/studio.h"

namespace ritmora::studyo {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& sarki_sayfasi(Sekme& s) {
  const int dil = s.dil();
  ui::Box in;
  rt::Object& page = sayfa(s, "studyo", m::kSarkiStudyosu, in);
  auto& c = page.add_controller<muzikYapim>();

  // What the song will be called and who is on it.
  ui::Box cover = in.cut_top(62, 8);
  ui::backdrop(page, "sarkiKapak", cover, PanelStyle::card);
  ui::Box cv = cover.inset(12, 4);
  rt::Object& title = ui::label(page, "sarkiİsimtext", cv.cut_top(30), "",
                                {TextStyle::heading, Tone::normal, Align::left, false, true});
  title.label->fit = true;
  auto [artist, feat] = cv.split(0.5f, 8);
  ui::label(page, "sarkiciIsim", artist, "", {TextStyle::small, Tone::muted, Align::left, false, true});
  ui::label(page, "featatilan", feat, "", {TextStyle::small, Tone::accent, Align::right, false});

  secici(page, c, in.cut_top(46, 6), m::kSeviye, "text1", "text4", "l1", "r1", dil);
  secici(page, c, in.cut_top(46, 6), m::kTarz, "text2", "text5", "l2", "r2", dil);
  secici(page, c, in.cut_top(46, 6), m::kEkstra, "text3", "text6", "l3", "r3", dil);

  // The feat: the button opens the picker and shows the name passed; the recognised MC beside it.
  rt::Object& secButon = feat_satiri(page, page, c, in.cut_top(46, 8), "feat", "text8", muzik::kSecmekIcin(dil), dil);

  const ui::Box field = in.cut_top(46, 2);
  rt::Object& name = girdi(page, "sarkiAdiGirdi", field, in.cut_top(18, 4), m::kSarkiAdi, dil);
  c.bind("inputField", name);

  // The total and the release, which pays through the hub's money pop-up.
  ui::Box bottom = in.cut_bottom(58);
  ui::label(page, "yayinIpucu", in, m::kYayinIpucu(dil), {TextStyle::caption, Tone::muted});
  ui::Box tot = bottom.cut_left(170, 10);
  ui::label(page, "toplamBaslik", tot.cut_top(20), m::kToplam(dil), {TextStyle::caption, Tone::muted, Align::left});
  ui::label(page, "text7", tot, "", {TextStyle::title, Tone::gold, Align::left});
  rt::Object& yayinla = ui::button(page, "sarkiYayinla", bottom, m::kYayinla(dil), {});

  // Over the page: the picker.
  rt::Object& picker = mc_secici(page, c, "mcSecim", s.alan, mc::kSarkiFeatleri, muzik::kSarkiIngilizceFeat, dil);
  secButon.button->actions = {Action::show(&picker)};

  // The result, over every page of the tab.
  rt::Controller* ozet = nullptr;
  ui::Box ek;
  rt::Object& after = sonuc_paneli(s, "afterSarki", m::kSarkiYayinda, "sarkiAciklama", 84, 30, m::kHarika, ozet, ek);
  ui::label(after, "featisimtext", ek, "", {TextStyle::small, Tone::accent});
  yayinla.button->actions = s.ctx.paid(
      {Action::call(ozet, "once"), Action::call(&c, "sarkıYap"), Action::call(ozet, "sonra")});
  s.odemeler.push_back({.button = &yayinla, .fiyat = [&c] { return c.total; }});

  c.bind("afterSarki", after);
  c.bind("sarkiAciklama", *after.child("sarkiAciklama"));
  c.bind("featisimtext", *after.child("featisimtext"));
  c.bind("studyogiris", s.giris);
  c.bind("ortamenu", s.ctx.panel);
  c.bind("magaza", s.magaza);
  return page;
}

}  // namespace ritmora::studyo
