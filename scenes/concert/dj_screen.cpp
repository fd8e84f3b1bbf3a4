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
#include "scenes/concert/result_card.h"
#include "scenes/hub/ad_slots.h"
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

rt::Object& build_dj_screen(HubContext& ctx, std::vector<Action>& acilis) {
  const int dil = ctx.dil;
  rt::Object& hub = *ctx.panel.parent();
  rt::Object& screen = ui::panel(hub, "djEkrani", ui::kEkran, PanelStyle::screen);
  screen.hide();
  auto& oyun = screen.add_controller<dj>();
  auto& kilit = screen.add_controller<toplamaKilidi>(djToplanabilir);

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
  ui::label(income_card, "djGelirBaslik", ib.cut_top(24), m::kHaftalik(dil),
            {TextStyle::caption, Tone::muted, Align::left});
  ui::label(income_card, "gelir", ib, "", {TextStyle::title, Tone::gold, Align::right});

  // Two decks; their stop buttons end the set.
  std::vector<ui::Box> decks = in.cut_top(132, 12).columns(2, 12);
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
  std::vector<ui::Box> cells = board_box.grid(3, 3, 14, 14);
  std::vector<rt::Object*> pads, lamps, slots;
  for (int i = 0; i < tablo::kPadSayisi; ++i) {
    const std::string n = std::to_string(i + 1);
    slots.push_back(&ui::image(board, "padYeri" + n, cells[i], "dj_pad_off"));
    rt::Object& pad = ui::button(board, "b" + n, cells[i], "", {}, ButtonStyle::ghost);
    pad.tag("butonlar");
    pad.hide();
    auto& burn = pad.add_controller<kirmizibuton>();
    pad.button->actions = {Action::hide(&pad), Action::call(&burn, "sifir")};
    lamps.push_back(&ui::image(pad, "bIsik" + n, cells[i], "dj_pad_lit"));
    pads.push_back(&pad);
  }
  looks.bind_list("padler", pads);
  looks.bind_list("isiklar", lamps);
  looks.bind_list("yerler", slots);
  ui::label(screen, "djIpucu", in, m::kDjKurallar(dil), {TextStyle::caption, Tone::muted});

  // The tracks: showing one plays it.
  for (int i = 1; i <= tablo::kDjParcaSayisi; ++i) {
    rt::Object& track = screen.add("ses" + std::to_string(i));
    track.add_audio("dj" + std::to_string(i), true);
    track.tag("djsesler");
    track.hide();
  }

  // The game-over panel, the result card and the start card.
  SonucKarti k = build_sonuc_karti(
      ctx, screen, kilit, {"dj", "djDevam", "gameover1", "kazanctext", "djVazgec"},
      {m::kDjBitti, m::kDjBittiMetni, m::kVazgecKazanciAl},
      {Action::call(&oyun, "sonuc"), Action::call(&kilit, "kapat"), Action::call(&oyun, "magazinac")});
  rt::Object& over = k.bitti;
  auto& over_ctl = over.add_controller<gameover>();
  // The continue button serves one continue; the next loss offers the video again.
  k.devam.button->actions = {Action::call(&oyun, "arabuton"), Action::hide(&k.devam), Action::show(&k.devam_video),
                             Action::hide(&over)};
  k.kazanci_al.button->actions = {Action::call(&over_ctl, "vazgec"), Action::call(&oyun, "randomkazanlose"),
                                  Action::show(&k.kaybettin), Action::hide(&over)};

  // The start card: a fresh 20-second set, or back to the concert panel.
  BaslangicKarti start = build_baslangic_karti(ctx, screen, "dj", m::kDjHazir, m::kDjKurallar);
  start.basla.button->actions = {Action::hide(&start.panel),   Action::hide(&k.kazandin),
                                 Action::hide(&k.kaybettin),   Action::hide(&k.sonuc),
                                 Action::hide(&over),          Action::hide(&k.devam),
                                 Action::show(&k.bitti_kart),  Action::call(&oyun, "sifirla"),
                                 Action::call(&oyun, "start"), Action::call(&kilit, "ac")};

  for (rt::Object* stop : stops) {
    auto& lose = stop->add_controller<djbuton>();
    lose.bind("gameoverScreen", over);
    stop->button->actions = {Action::call(&lose, "basincaYak")};
  }
  for (rt::Object* pad : pads) pad->get<kirmizibuton>()->bind("gameover", over);
  over_ctl.bind("kisim1", k.bitti_kart);
  over_ctl.bind("kisim2", k.sonuc);
  oyun.bind("gameover1", k.kazandin);
  oyun.bind("gameover2", over);
  oyun.bind("gameover3", k.sonuc);

  if (ctx.reklam) ctx.reklam->dj = {&screen, &k.devam_video, &k.devam, &k.sonuc, &k.uc_kat_video, &start.basla};

  acilis = hub_ustu(false);
  acilis.push_back(Action::show(&screen));
  acilis.push_back(Action::show(&start.panel));
  return screen;
}

}  // namespace ritmora
