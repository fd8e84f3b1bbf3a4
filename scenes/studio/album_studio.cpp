// The album studio (controller `album`): the number of songs, the level and the production
// quality in the album menu, the feat picked from the MC picker, the title and the release.
#include <string>

#include "game/data/muzik_tablolari.h"
#include "game/data/studyo_metinleri.h"
#include "game/music/album.h"
#include "scenes/studio/studio.h"

namespace ritmora::studyo {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

rt::Object& album_sayfasi(Sekme& s) {
  const int dil = s.dil();
  ui::Box in;
  rt::Object& page = sayfa(s, "albumStudyo", m::kAlbumStudyosu, in);
  auto& c = page.add_controller<album>();

  // The cover: the title, the artist and, in `featisim`, who is on it.
  ui::Box cover = in.cut_top(62, 8);
  ui::backdrop(page, "albumKapak", cover, PanelStyle::card);
  ui::Box cv = cover.inset(12, 4);
  ui::label(page, "sarkiİsimtext", cv.cut_top(30), "", {TextStyle::heading, Tone::normal, Align::left, false, true});
  auto [artist, feat] = cv.split(0.5f, 8);
  ui::label(page, "sarkiciIsim", artist, "", {TextStyle::small, Tone::muted, Align::left, false, true});
  rt::Object& featisim = ui::group(page, "featisim");
  ui::label(featisim, "featatilan", feat, "", {TextStyle::small, Tone::accent, Align::right, false});

  // The menu the release closes; opening the album studio brings it back.
  rt::Object& menu = ui::group(page, "albumMenu");
  secici(menu, c, in.cut_top(46, 6), m::kSarkiSayisiSecici, "text1", "text5", "l1", "r1", dil);
  secici(menu, c, in.cut_top(46, 6), m::kSeviye, "text2", "text6", "l2", "r2", dil);
  secici(menu, c, in.cut_top(46, 6), m::kProduksiyon, "text4", "text8", "l4", "r4", dil);

  rt::Object& secButon = feat_satiri(page, menu, c, in.cut_top(46, 8), "albumFeat", "text3", "", dil);

  const ui::Box field = in.cut_top(46, 2);
  rt::Object& name = girdi(menu, "albumAdiGirdi", field, in.cut_top(18, 4), m::kAlbumAdi, dil);
  c.bind("inputField", name);

  ui::Box bottom = in.cut_bottom(58);
  ui::label(menu, "albumYayinIpucu", in, m::kYayinIpucu(dil), {TextStyle::caption, Tone::muted});
  ui::Box tot = bottom.cut_left(170, 10);
  ui::label(menu, "albumToplamBaslik", tot.cut_top(20), m::kToplam(dil), {TextStyle::caption, Tone::muted, Align::left});
  ui::label(menu, "text9", tot, "", {TextStyle::title, Tone::gold, Align::left});
  rt::Object& yayinla = ui::button(menu, "albumYayinla", bottom, m::kYayinla(dil), {});

  rt::Object& picker = mc_secici(page, c, "albumMcSecim", s.alan, mc::kAlbumFeatleri, muzik::kAlbumIngilizceFeat, dil);
  secButon.button->actions = {Action::show(&picker)};

  rt::Controller* ozet = nullptr;
  ui::Box ek;
  rt::Object& after = sonuc_paneli(s, "afterAlbum", m::kAlbumYayinda, "albumAciklama", 84, 0, m::kHarika, ozet, ek);
  yayinla.button->actions = s.ctx.paid(
      {Action::call(ozet, "once"), Action::hide(&picker), Action::call(&c, "sarkıYap"), Action::call(ozet, "sonra")});
  s.odemeler.push_back({.button = &yayinla, .fiyat = [&c] { return c.total; }});

  c.bind("afterSarki", after);
  c.bind("sarkiAciklama", *after.child("albumAciklama"));
  c.bind("studyo", page);
  c.bind("studyogiris", s.giris);
  c.bind("ortamenu", s.ctx.panel);
  c.bind("magaza", s.magaza);
  return page;
}

}  // namespace ritmora::studyo
