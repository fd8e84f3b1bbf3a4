// The DJ set's screen: the clock and the weekly income, two decks with their stop buttons (the
// losing controls), the board of nine pads, the eleven tracks, and over them the start card, the
// game-over panel and the result card.
#include <string>
#include <vector>

#include "game/data/konser_metinleri.h"
#include "game/data/konser_tablolari.h"
#include "game/minigames/dj.h"
#include "game/minigames/djbuton.h"
#include "game/minigames/gameover.h"
#include "game/minigames/kirmizibuton.h"
#include "game/minigames/toplamaKilidi.h"
#include "scenes/concert/concert.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {
namespace m = metin;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

constexpr float kIlikSinir = 0.6f;  // seconds lit before a pad looks hot
}  // namespace

// build_dj_screen fills these lists through bind_list under the same strings, so a renamed field
// has to change in both places.
padTahtasi::padTahtasi() : Controller("padTahtasi") {
  field_list("padler", padler);
  field_list("isiklar", isiklar);
  field_list("yerler", yerler);
}

// Only changes pictures: it reads each pad's kirmizibuton and never writes to it. Index i must
// mean the same pad in all three lists, and the loop stops at the shortest one.
void padTahtasi::update() {
  for (std::size_t i = 0; i < padler.size() && i < isiklar.size() && i < yerler.size(); ++i) {
    // A null pad, or one without a kirmizibuton, is skipped and keeps the pictures it has.
    const auto* k = padler[i] ? padler[i]->get<kirmizibuton>() : nullptr;
    if (!k) continue;
    // Strictly greater: at exactly 0.6 the pad still looks lit, at 0.61 it looks hot.
    const char* lamp = k->yanmasuresi > kIlikSinir ? "dj_pad_hot" : "dj_pad_lit";
    if (isiklar[i] && isiklar[i]->image && isiklar[i]->image->sprite != lamp) isiklar[i]->image->sprite = lamp;
    // The burnt look goes on the slot, which is not a child of the pad and so can be seen while
    // the pad is hidden.
    const char* slot = k->isover ? "dj_pad_burnt" : "dj_pad_off";
    if (yerler[i] && yerler[i]->image && yerler[i]->image->sprite != slot) yerler[i]->image->sprite = slot;
  }
}

// Actions and bindings point at objects and controllers, so each target has to be made before the
// button that uses it; that is why some wiring waits until the end. Panels made later lie on top:
// game over, then result, then the start card.
rt::Object& build_dj_screen(HubContext& ctx, std::vector<Action>& acilis) {
  const int dil = ctx.dil;
  // The screen hangs beside the concert panel, not inside it. The panel must already have a
  // parent, as the pointer is used unchecked.
  rt::Object& hub = *ctx.panel.parent();
  rt::Object& screen = ui::panel(hub, "djEkrani", ui::kEkran, PanelStyle::screen);
  screen.hide();
  auto& oyun = screen.add_controller<dj>();
  auto& kilit = screen.add_controller<toplamaKilidi>(djToplanabilir);

  // Each cut takes a strip off what is left of the box, so the order of these statements is the
  // order on the screen from top to bottom.
  ui::Box in = ui::Box(ui::kEkran).inset(16, 14);
  ui::Box top = in.cut_top(52, 8);
  ui::label(screen, "djBaslik", top, m::kDjBaslik(dil), {TextStyle::title, Tone::accent, Align::left});

  // The clock and the weekly income.
  auto [clock, income] = in.cut_top(76, 10).split(0.5f, 10);
  rt::Object& clock_card = ui::backdrop(screen, "djSureKart", clock, PanelStyle::row);
  ui::Box cb = ui::box(clock_card).inset(10, 4);
  ui::label(clock_card, "djSureBaslik", cb.cut_left(80), m::kSure(dil), {TextStyle::small, Tone::muted, Align::left});
  ui::label(clock_card, "zaman", cb, "20", {TextStyle::huge, Tone::accent, Align::right});
  rt::Object& income_card = ui::backdrop(screen, "djGelirKart", income, PanelStyle::row);
  ui::Box ib = ui::box(income_card).inset(10, 4);
  ui::label(income_card, "djGelirBaslik", ib.cut_top(24), m::kHaftalik(dil), {TextStyle::caption, Tone::muted, Align::left});
  ui::label(income_card, "gelir", ib, "", {TextStyle::title, Tone::gold, Align::right});

  // Two decks; their stop buttons end the set.
  std::vector<ui::Box> decks = in.cut_top(132, 12).columns(2, 12);
  // Kept for the loop near the end: the stop buttons need the game-over panel, which does not
  // exist yet.
  std::vector<rt::Object*> stops;
  for (int i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i + 1);
    rt::Object& deck = ui::backdrop(screen, "deck" + n, decks[i], PanelStyle::card);
    ui::Box d = ui::box(deck).inset(10);
    ui::image(deck, "plak" + n, d.cut_left(d.h, 10), "dj_plak");
    stops.push_back(&ui::button(deck, "durdur" + n, d.centred(d.w, 60), m::kDurdur(dil), {}, ButtonStyle::danger));
  }

  // The board: a slot for each pad, the pad over it when lit.
  ui::Box board_box = in.cut_top(in.w, 12);
  rt::Object& board = ui::group(screen, "padTahtasi");
  auto& looks = board.add_controller<padTahtasi>();
  // Nine cells, indexed by pad below, so kPadSayisi must not exceed 9.
  std::vector<ui::Box> cells = board_box.grid(3, 3, 14, 14);
  std::vector<rt::Object*> pads, lamps, slots;
  for (int i = 0; i < tablo::kPadSayisi; ++i) {
    const std::string n = std::to_string(i + 1);
    // Slot first, pad second in the same cell, so a shown pad covers its slot and a hidden one
    // uncovers it.
    slots.push_back(&ui::image(board, "padYeri" + n, cells[i], "dj_pad_off"));
    rt::Object& pad = ui::button(board, "b" + n, cells[i], "", {}, ButtonStyle::ghost);
    pad.tag("butonlar");
    pad.hide();
    auto& burn = pad.add_controller<kirmizibuton>();
    // A press hides the pad and calls "sifir" on that pad's own kirmizibuton; the other pads are
    // not touched.
    pad.button->actions = {Action::hide(&pad), Action::call(&burn, "sifir")};
    // A child of the pad, so it appears and disappears with it.
    lamps.push_back(&ui::image(pad, "bIsik" + n, cells[i], "dj_pad_lit"));
    pads.push_back(&pad);
  }
  // All three lists were filled in one loop, which gives padTahtasi::update its matching indices.
  looks.bind_list("padler", pads);
  looks.bind_list("isiklar", lamps);
  looks.bind_list("yerler", slots);
  ui::label(screen, "djIpucu", in, m::kDjKurallar(dil), {TextStyle::caption, Tone::muted});

  // The tracks: showing one plays it.
  for (int i = 1; i <= tablo::kDjParcaSayisi; ++i) {
    rt::Object& track = screen.add("ses" + std::to_string(i));
    track.add_audio("dj" + std::to_string(i), true);
    track.tag("djsesler");
    // Hidden from the start, as a shown track would play at once.
    track.hide();
  }

  // The game-over panel: continue after a video, or give up and take the loss pay.
  rt::Object& over = ui::panel(screen, "djOyunBitti", ui::kEkran, PanelStyle::overlay);
  over.hide();
  auto& over_ctl = over.add_controller<gameover>();
  // The height adds up: 324 less the insets of 76 and 20 leaves 228, which is the text 80 + 10,
  // the video row 64 + 10 and the give-up button 64. A change to one row has to be carried into
  // this box.
  ui::Box oc{40, 318, 460, 324};  // as tall as its content
  rt::Object& part1 = ui::dialog(over, "djBittiKart", oc, m::kDjBitti(dil));
  ui::Box ob = oc.inset(24, 76, 24, 20);
  ui::label(part1, "djBittiMetni", ob.cut_top(80, 10), m::kDjBittiMetni(dil), {TextStyle::body, Tone::normal});
  ui::Box video_row = ob.cut_top(64, 10);
  // The video button until a video is watched; the continue button, made after it, lies on top
  // of it once shown and serves one continue.
  rt::Object& video = ui::button(part1, "djDevamVideo", video_row, m::kDevamVideo(dil), {}, ButtonStyle::secondary);
  video.button->interactable = false;
  rt::Object& cont = ui::button(part1, "djDevam", video_row, m::kDevamEt(dil), {}, ButtonStyle::primary);
  // By hiding itself the button uncovers the video button again for the next game over.
  cont.button->actions = {Action::call(&oyun, "arabuton"), Action::hide(&cont), Action::hide(&over)};
  cont.hide();  // a watched video brings it up
  video.button->actions = {Action::show(&cont)};

  // The result card, for a win and, after giving up, for a loss.
  rt::Object& result = ui::panel(screen, "djKazanc", ui::kEkran, PanelStyle::overlay);
  // The result panel is a child of the screen, not of the game-over panel, so it can stay up when
  // that one is hidden.
  result.hide();
  ui::Box rc{40, 295, 460, 370};  // as tall as its content
  rt::Object& card = ui::panel(result, "djKazancKart", rc, PanelStyle::card);
  ui::Box rb = rc.inset(24, 20);
  ui::Box title = rb.cut_top(50, 6);
  rt::Object& won = ui::label(card, "gameover1", title, m::kKonserKazandin(dil), {TextStyle::title, Tone::accent});
  // Both titles share one box, so at most one may be shown: dj is handed this one as "gameover1",
  // the give-up button shows the other, and the start button hides both.
  won.hide();
  rt::Object& lost = ui::label(card, "djKayipBaslik", title, m::kKonserKaybettin(dil), {TextStyle::heading, Tone::accent});
  lost.hide();
  ui::label(card, "djKazancBaslik", rb.cut_top(24), m::kKazanc(dil), {TextStyle::small, Tone::muted});
  ui::label(card, "kazanctext", rb.cut_top(76, 6), "0", {TextStyle::huge, Tone::gold});
  auto [three_caption, three] = rb.cut_top(34, 10).split(0.55f, 8);
  ui::label(card, "djUcKatBaslik", three_caption, m::kUcKatBaslik(dil), {TextStyle::small, Tone::muted, Align::right});
  ui::label(card, "kazanc3", three, "0", {TextStyle::number, Tone::gold, Align::left});
  rt::Object& triple = ui::button(card, "djUcKatVideo", rb.cut_top(56, 12), m::kUcKatVideo(dil), {}, ButtonStyle::secondary);
  triple.button->interactable = false;
  // The calls on dj and the lock come first, then the panels close. Result and game over are
  // hidden one by one, not just along with the screen, so they are not still up at the next
  // opening.
  std::vector<Action> toplama{Action::call(&oyun, "sonuc"), Action::call(&kilit, "kapat"), Action::call(&oyun, "magazinac"),
                              Action::hide(&result), Action::hide(&over), Action::hide(&screen)};
  // Undoes the hub_ustu(false) of the opening actions; without it the tab bar and wallet would
  // stay hidden. The returned vector lives until the loop ends, so its actions can be moved out.
  for (Action& a : hub_ustu(true)) toplama.push_back(std::move(a));
  rt::Object& collect = ui::button(card, "djTopla", rb.cut_top(76), m::kToplaHafta(dil), ctx.paid(std::move(toplama)));
  kilit.bind_list("toplaButonlari", {&collect});

  // Belongs to the game-over card and takes its last strip, but is made only here because its
  // actions need the loss title from the result card.
  ui::button(part1, "djVazgec", ob.cut_top(64), m::kVazgecKazanciAl(dil),
             {Action::call(&over_ctl, "vazgec"), Action::call(&oyun, "randomkazanlose"), Action::show(&lost),
              Action::hide(&over)},
             ButtonStyle::ghost);

  // The start card: a fresh 20-second set, or back to the concert panel.
  rt::Object& start = ui::panel(screen, "djBaslangic", ui::kEkran, PanelStyle::overlay);
  // The start card's buttons are cut from the bottom, so the spare height, 264 - 130 - 76 = 58,
  // falls between the rules and the buttons.
  ui::Box sc{40, 300, 460, 360};
  rt::Object& sk = ui::dialog(start, "djBaslangicKart", sc, m::kDjHazir(dil));
  ui::Box sb = sc.inset(24, 76, 24, 20);
  ui::label(sk, "djKurallar", sb.cut_top(120, 10), m::kDjKurallar(dil), {TextStyle::body, Tone::normal});
  auto [back, go] = sb.cut_bottom(76).split(0.35f, 12);
  std::vector<Action> geri{Action::hide(&screen)};
  for (Action& a : hub_ustu(true)) geri.push_back(std::move(a));
  ui::button(sk, "djGeri", back, m::kKonserGeri(dil), std::move(geri), ButtonStyle::secondary);
  // First clears what an earlier set may have left up, titles, panels and the continue button, and
  // brings the game-over card back into its panel. Only then is dj reset and started and the
  // lock's "ac" called.
  ui::button(sk, "djBasla", go, m::kBasla(dil),
             {Action::hide(&start), Action::hide(&won), Action::hide(&lost), Action::hide(&result), Action::hide(&over),
              Action::hide(&cont), Action::show(&part1), Action::call(&oyun, "sifirla"), Action::call(&oyun, "start"),
              Action::call(&kilit, "ac")});

  // Each stop button gets a djbuton of its own, all bound to the one game-over panel.
  for (rt::Object* stop : stops) {
    auto& lose = stop->add_controller<djbuton>();
    lose.bind("gameoverScreen", over);
    stop->button->actions = {Action::call(&lose, "basincaYak")};
  }
  // The pads lead to the same panel as the stop buttons, here under the field name "gameover".
  for (rt::Object* pad : pads) pad->get<kirmizibuton>()->bind("gameover", over);
  over_ctl.bind("kisim1", part1);
  over_ctl.bind("kisim2", result);
  // These field names differ from the names of the panels they stand for, "djOyunBitti" and
  // "djKazanc", so the bindings have to be spelled out.
  oyun.bind("gameover1", won);
  oyun.bind("gameover2", over);
  oyun.bind("gameover3", result);

  // Replaces whatever the caller's vector held. The start card is shown explicitly because the
  // start button hides it; otherwise a second visit would open straight on the board.
  acilis = hub_ustu(false);
  acilis.push_back(Action::show(&screen));
  acilis.push_back(Action::show(&start));
  return screen;
}

}  // namespace ritmora
