// The hub's goal card: the next goal, the progress to it, and a button to the screen where it is
// reached; and the celebration banner that announces goals and achievements.
#include <array>
#include <string>
#include <vector>

#include "game/core/basarimlar.h"
#include "game/core/hedefler.h"
#include "game/core/kutlama.h"
#include "game/data/hedef_metinleri.h"
#include "scenes/hub/career_extras.h"
#include "scenes/ui/kit.h"

namespace ritmora::hub {

namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

namespace {

// Where each kind of goal is reached: a tab, and the page in it to open (its sibling pages are
// closed). A page the tab does not have is left out, and the tab opens as it was.
struct Yer {
  const char* ad;  // the button's name: "hedefGit" + ad
  const char* sekme;
  const char* sayfa;
  std::vector<const char*> kardesler;
};

const std::array<Yer, hedef::kYerSayisi>& yerler() {
  static const std::vector<const char*> studyo = {"studyogiris", "studyo",       "albumStudyo",
                                                  "disssayfa",   "yetenekSayfa", "grupSayfa"};
  static const std::vector<const char*> daha = {"sponsorSayfa", "yatirimSayfa", "gorunumSayfa", "paylasSayfa",
                                                "ayarSayfa"};
  static const std::vector<const char*> yasam = {"varlikSayfa", "iliskiSayfa", "sirketSayfa"};
  static const std::vector<const char*> kariyer = {"kariyerozet", "siralamalar", "gecmis", "basarimSayfa",
                                                   "emeklilikSayfa"};
  static const std::array<Yer, hedef::kYerSayisi> list = {{
      {"Sarki", "studio1", "studyo", studyo},
      {"Album", "studio1", "albumStudyo", studyo},
      {"Grup", "studio1", "grupSayfa", studyo},
      {"Konser", "konser", nullptr, {}},
      {"Iliski", "hayat1", "iliskiSayfa", yasam},
      {"Sponsor", "dahasekme", "sponsorSayfa", daha},
      {"Yatirim", "dahasekme", "yatirimSayfa", daha},
      {"Savas", "oyunlar", nullptr, {}},
      {"Siralama", "kariyersekme", "siralamalar", kariyer},
  }};
  return list;
}

std::vector<Action> acilis(rt::Object& hub, mainScene& ms, const Yer& y) {
  for (const HubTab& tab : hub_tabs()) {
    if (tab.id != y.sekme) continue;
    rt::Object* panel = hub.child(tab.id);
    if (!panel) return {};
    std::vector<Action> a = tab.open_actions(ms, *panel);
    rt::Object* sayfa = y.sayfa ? panel->child(y.sayfa) : nullptr;
    if (!sayfa) return a;
    for (const char* k : y.kardesler) {
      rt::Object* o = panel->child(k);
      if (o && o != sayfa) a.push_back(Action::hide(o));
    }
    a.push_back(Action::show(sayfa));
    return a;
  }
  return {};
}

}  // namespace

void build_goal_card(rt::Object& hub, mainScene& ms, int dil) {
  rt::Object* home = hub.child("anaSayfa");
  rt::Object& parent = home ? *home : hub;
  const ui::Box frame = kHedefKarti;
  rt::Object& card = ui::backdrop(parent, "hedefKarti", frame, PanelStyle::accent);
  auto& ctl = card.add_controller<hedef::hedefKarti>();
  ui::Box in = frame.inset(14, 6, 10, 6);
  const ui::Box go = in.cut_right(96, 10).aligned(96, 42);
  ui::label(card, "hedefBaslik", in.cut_top(17), m::kHedefBaslik(dil),
            {TextStyle::caption, Tone::muted, Align::left, false});
  rt::Object& line = ui::label(card, "hedefYazi", in.cut_top(22, 3), "",
                               {TextStyle::small, Tone::normal, Align::left, false});
  rt::Object& track = ui::backdrop(card, "hedefCubuk", in.cut_top(5), PanelStyle::dim);
  rt::Object& fill = ui::backdrop(track, "hedefDolu", ui::box(track).aligned(4, 5, ui::Along::start), PanelStyle::accent);
  std::vector<rt::Object*> buttons;
  for (const Yer& y : yerler()) {
    rt::Object& b = ui::button(card, std::string("hedefGit") + y.ad, go, m::kHedefGit(dil), acilis(hub, ms, y),
                               ButtonStyle::primary);
    b.hide();
    buttons.push_back(&b);
  }
  ctl.bind("yazi", line);
  ctl.bind("cubuk", track);
  ctl.bind("dolu", fill);
  ctl.bind_list("gitler", buttons);
}

void build_celebrations(rt::Object& root, rt::Object& hub, int dil) {
  // The banner lies over everything built so far (the side games' screens too), so news earned
  // there is seen there; presses go through it. The layer itself is always shown, so the
  // achievements' watcher on it also forgets moments marked while no career is on.
  rt::Object& layer = ui::group(root, "kutlamaKatmani");
  layer.add_controller<basarim::basarimKaydi>().bind("hub", hub);
  auto& afis = layer.add_controller<kutlama::kutlamaAfisi>();
  const ui::Box frame{28, 132, 484, 92};
  rt::Object& banner = ui::backdrop(layer, "kutlama", frame, PanelStyle::accent);
  banner.hide();
  ui::Box in = frame.inset(16, 10);
  rt::Object& title = ui::label(banner, "kutlamaBaslik", in.cut_top(30, 4), m::kHedefTamam(dil),
                                {TextStyle::heading, Tone::gold, Align::center, false});
  rt::Object& text = ui::label(banner, "kutlamaMetni", in, "", {TextStyle::small, Tone::normal, Align::center});
  afis.bind("afis", banner);
  afis.bind("baslik", title);
  afis.bind("metin", text);
  afis.bind("hub", hub);
  build_year_recap(hub, dil);
  std::vector<rt::Object*> cards;
  for (const char* name : {"oyunMain/yilOzetiPaneli", "emeklilikKarti", "emekliOnay1", "emekliOnay2"}) {
    if (rt::Object* o = root.find_path(name)) cards.push_back(o);
  }
  afis.bind_list("bekletenler", cards);
}

}  // namespace ritmora::hub
