#include "scenes/life/overlays.h"

#include <string>

#include "game/core/mainScene.h"
#include "game/data/hikaye_metinleri.h"
#include "game/data/hub_metinleri.h"
#include "game/social/magazin.h"
#include "game/social/story.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {
namespace m = metin;
namespace hk = hikaye_metinleri;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;
}  // namespace

namespace {

// The story card's one way out: "skip" while the questions run, "start the career" under the
// story. Only the caption and the look; the button closes the introduction either way.
class hikayeCikisi : public rt::Controller {
 public:
  hikayeCikisi(rt::Object& button, rt::Object& last, int dil)
      : Controller("hikayeCikisi"), button_(button), last_(last), dil_(dil) {}
  void update() override {
    const bool done = last_.shown();
    if (done == done_) return;
    done_ = done;
    button_.button->caption = std::string(done ? hk::kBasla(dil_) : m::kGec(dil_));
    button_.button->style = done ? ButtonStyle::primary : ButtonStyle::ghost;
  }

 private:
  rt::Object& button_;
  rt::Object& last_;
  int dil_;
  bool done_ = false;
};

}  // namespace

// Three questions, one step each, then the story. The first step also welcomes the player; the
// button under the card skips the questions, and under the story starts the career.
void build_story_panel(rt::Object& hikaye, mainScene& ms, int dil) {
  const ui::Box card{24, 96, 492, 780};
  rt::Object& sc = ui::panel(hikaye, "hikayeKart", card, PanelStyle::card);
  auto& st = sc.add_controller<story>();
  ui::Box body = card.inset(24, 22);
  const ui::Box exit_box = body.cut_bottom(60, 12);
  const char* ops[3] = {"secenekB1", "secenekB2", "secenekB3"};
  rt::Object* steps[4] = {};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    rt::Object& step = ui::group(sc, "p" + n);
    if (i != 0) step.hide();
    steps[i] = &step;
    ui::Box in = body;
    // The later steps hold only the question: it sits in the middle of the card.
    constexpr float kSoruBlogu = 24 + 6 + 56 + 14 + 4 * 66 + 3 * 12;
    if (i != 0) in.cut_top((in.h - kSoruBlogu) / 2);
    if (i == 0) {
      ui::label(step, "hikayeBaslik", in.cut_top(44, 8), m::kHikayeBaslik(dil), {TextStyle::title, Tone::accent});
      ui::label(step, "hikayeMetni", in.cut_top(150, 10), m::kHikayeMetni(dil), {TextStyle::body, Tone::normal});
    }
    ui::label(step, "adim" + n, in.cut_top(24, 6), std::string(hk::kAdim(dil)) + n + " / 3",
              {TextStyle::caption, Tone::muted});
    ui::label(step, "soru" + n, in.cut_top(56, 14), hk::kSorular[static_cast<std::size_t>(i)].soru(dil),
              {TextStyle::heading, Tone::gold});
    const auto& answers = hk::kSorular[static_cast<std::size_t>(i)].cevaplar;
    const std::vector<ui::Box> rows = in.cut_top(4 * 66 + 3 * 12).rows(4, 12);
    for (std::size_t a = 0; a < answers.size(); ++a) {
      const std::string text(answers[a](dil));
      ui::button(step, "cevap" + n + "_" + std::to_string(a + 1), rows[a], text, {Action::call(&st, ops[i], text)},
                 a % 2 == 0 ? ButtonStyle::primary : ButtonStyle::secondary);
    }
  }
  // The story, with the player's name over it.
  rt::Object& last = ui::group(sc, "p4");
  last.hide();
  steps[3] = &last;
  ui::Box in = body;
  constexpr float kHikayeBlogu = 30 + 4 + 48 + 10 + 360;
  in.cut_top((in.h - kHikayeBlogu) / 2);
  ui::label(last, "hikayeSonBaslik", in.cut_top(30, 4), hk::kHikayeBaslik(dil), {TextStyle::caption, Tone::muted});
  rt::Object& name = ui::label(last, "isim", in.cut_top(48, 10), "",
                               {TextStyle::title, Tone::accent, Align::center, true, true});
  rt::Object& text = ui::label(last, "yazi", in.cut_top(360), "", {TextStyle::body, Tone::normal, Align::left});
  rt::Object& exit = ui::button(sc, "hikayeBitir", exit_box, m::kGec(dil),
                                {Action::call(&ms, "hikayesil"), Action::hide(&hikaye)}, ButtonStyle::ghost);
  sc.add_controller<hikayeCikisi>(exit, last, dil);
  st.bind("p1", *steps[0]).bind("p2", *steps[1]).bind("p3", *steps[2]).bind("p4", *steps[3]);
  st.bind("isim", name).bind("yazi", text);
}

void build_gossip_panel(rt::Object& gossip, int dil) {
  gossip.add_controller<magazin>();
  ui::Box card{36, 250, 468, 460};
  rt::Object& gc = ui::dialog(gossip, "magazinKart", card, m::kMagazinBaslik(dil));
  ui::Box in = card.inset(24, 76, 24, 20);
  ui::label(gc, "baslik", in.cut_top(64, 8), m::kMagazinIlkBaslik(dil), {TextStyle::heading, Tone::gold});
  ui::label(gc, "metin", in.cut_top(110, 10), m::kMagazinIlkMetin(dil), {TextStyle::body, Tone::muted});
  ui::button(gc, "magazinKapat", in.cut_bottom(70), m::kTamam(dil), {Action::hide(&gossip)});
  ui::label(gc, "magazintext", in, "", {TextStyle::body, Tone::normal});
}

}  // namespace ritmora
