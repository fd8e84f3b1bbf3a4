#include "scenes/life/overlays.h"

#include "game/core/mainScene.h"
#include "game/data/hub_metinleri.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {
namespace m = metin;
using rt::Action;
using rt::TextStyle;
using rt::Tone;
}  // namespace

void build_story_panel(rt::Object& story, mainScene& ms, int dil) {
  ui::Box card{36, 270, 468, 420};
  rt::Object& sc = ui::dialog(story, "hikayeKart", card, m::kHikayeBaslik(dil));
  ui::Box in = card.inset(24, 70, 24, 24);
  ui::button(sc, "hikayeBitir", in.cut_bottom(76), m::kHikayeBasla(dil),
             {Action::call(&ms, "hikayesil"), Action::hide(&story)});
  ui::label(sc, "hikayeMetni", in.cut_top(220), m::kHikayeMetni(dil), {TextStyle::body, Tone::normal});
}

void build_gossip_panel(rt::Object& gossip, int dil) {
  ui::Box card{36, 250, 468, 460};
  rt::Object& gc = ui::dialog(gossip, "magazinKart", card, m::kMagazinBaslik(dil));
  ui::Box in = card.inset(24, 76, 24, 20);
  ui::label(gc, "baslik", in.cut_top(64, 8), m::kMagazinIlkBaslik(dil), {TextStyle::heading, Tone::gold});
  ui::label(gc, "metin", in.cut_top(110, 10), m::kMagazinIlkMetin(dil), {TextStyle::body, Tone::muted});
  ui::button(gc, "magazinKapat", in.cut_bottom(70), m::kTamam(dil), {Action::hide(&gossip)});
  ui::label(gc, "magazintext", in, "", {TextStyle::body, Tone::normal});
}

}  // namespace ritmora
