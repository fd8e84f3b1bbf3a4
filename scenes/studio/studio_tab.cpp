// The studio tab: the entrance `studyogiris` with a card per page, the pages, and the way to the
// shop that the studios take when the money is short.
#include <string>
#include <vector>

#include "game/core/mainScene.h"
#include "game/data/studyo_metinleri.h"
#include "scenes/studio/studio.h"
#include "scenes/studio/studio_controls.h"

namespace ritmora {

namespace {
namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::TextStyle;
using rt::Tone;

// A card of the entrance: the whole card is the button; its title and a line under it.
void kart(rt::Object& giris, const std::string& name, ui::Box r, TextPair title, TextPair blurb,
          std::vector<Action> actions, ButtonStyle style, int dil) {
  rt::Object& b = ui::button(giris, name, r, "", std::move(actions), style);
  ui::Box in = r.inset(14, 10);
  ui::label(b, name + "Baslik", in.cut_top(36, 4), title(dil), {TextStyle::heading, Tone::normal});
  ui::label(b, name + "Aciklama", in, blurb(dil), {TextStyle::caption, Tone::muted});
}
}  // namespace

void build_studio_tab(HubContext& ctx) {
  const int dil = ctx.dil;
  rt::Object& giris = ui::group(ctx.panel, "studyogiris");

  // The shop, opened as its own tab opens it: the studio closes with the other middle panels.
  rt::Object& yon = ctx.panel.add("magazaYonu");
  yon.hide();
  yon.add_controller<magazaYonu>();
  rt::Object* hub = ctx.panel.parent();
  yon.add_button().actions = {Action::call(&ctx.hub, "sekmekapa3"),
                              Action::call(&ctx.hub, "menuleriKapat", std::string("ortadiger")),
                              Action::show((hub ? hub->path() + "/" : std::string()) + "magaza1")};

  studyo::Sekme s{ctx, giris, yon, ui::Box(ctx.area).inset(12, 8, 12, 12), {}};
  rt::Object& sarki = studyo::sarki_sayfasi(s);
  rt::Object& album = studyo::album_sayfasi(s);
  rt::Object& diss = studyo::diss_sayfasi(s);
  rt::Object& yetenek = studyo::yetenek_sayfasi(s);
  rt::Object& grup = studyo::grup_sayfasi(s);
  // Back from the shop, the studio opens at its entrance, whichever page sent the player there.
  for (rt::Object* page : {&sarki, &album, &diss, &yetenek, &grup}) yon.button->actions.push_back(Action::hide(page));
  yon.button->actions.push_back(Action::show(&giris));
  // Over every page: what a release short of money needs, and the way to the shop behind it.
  eksikKarti& eksik = ui::eksik_karti(ctx.panel, "eksikPara", s.alan.centred(460, 280), {Action::show(&yon)}, dil);
  ui::para_kapisi(ctx.panel, std::move(s.odemeler), &eksik);

  ui::Box in = s.alan;
  ui::label(giris, "studyoGirisBaslik", in.cut_top(30, 8), m::kStudyoGiris(dil),
            {TextStyle::heading, Tone::accent, Align::left});
  auto open = [&](rt::Object& page) { return std::vector<Action>{Action::hide(&giris), Action::show(&page)}; };
  auto [song, alb] = in.cut_top(170, 10).split(0.5f, 10);
  kart(giris, "sarkiGiris", song, m::kSarkiYapKart, m::kSarkiYapAciklama, open(sarki), ButtonStyle::primary, dil);
  // A release closes the album menu and the feat line; opening the studio brings them back.
  std::vector<Action> albumAc = open(album);
  albumAc.push_back(Action::show(album.child("albumMenu")));
  albumAc.push_back(Action::show(album.child("featisim")));
  kart(giris, "albumGiris", alb, m::kAlbumYapKart, m::kAlbumYapAciklama, std::move(albumAc), ButtonStyle::primary, dil);
  kart(giris, "dissGiris", in.cut_top(100, 10), m::kDissKart, m::kDissAciklama, open(diss), ButtonStyle::secondary, dil);
  auto [skills, group] = in.split(0.5f, 10);
  kart(giris, "yetenekGiris", skills, m::kYetenekKart, m::kYetenekAciklama, open(yetenek), ButtonStyle::secondary, dil);
  kart(giris, "grupGiris", group, m::kGrupKart, m::kGrupAciklama, open(grup), ButtonStyle::secondary, dil);
}

}  // namespace ritmora
