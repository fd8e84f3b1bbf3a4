#include "scenes/concert/result_card.h"

#include "game/data/konser_metinleri.h"
#include "game/data/reklam_metinleri.h"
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
}  // namespace

void ucKatYazisi::update() {
  const int durum = video_.shown() ? 0 : 1;
  if (durum == durum_) return;
  durum_ = durum;
  if (baslik_.label) baslik_.label->text = std::string(durum == 0 ? m::kUcKatBaslik(dil_) : m::kUcKatOldu(dil_));
  // Tripled: the amount above is the tripled pay, so no second figure beside it.
  tutar_.set_shown(durum == 0);
}

SonucKarti build_sonuc_karti(HubContext& ctx, rt::Object& screen, toplamaKilidi& kilit, const KartAdlari& ad,
                             const KartMetinleri& metin, std::vector<Action> toplama) {
  const int dil = ctx.dil;

  // The game-over panel: continue after a video, or give up and take the loss pay.
  rt::Object& over = ui::panel(screen, ad.on + "OyunBitti", ui::kEkran, PanelStyle::overlay);
  over.hide();
  ui::Box oc{40, 318, 460, 324};  // as tall as its content
  rt::Object& ok = ui::dialog(over, ad.on + "BittiKart", oc, metin.bitti(dil));
  ui::Box ob = oc.inset(24, 76, 24, 20);
  ui::label(ok, ad.on + "BittiMetni", ob.cut_top(80, 10), metin.bitti_metni(dil), {TextStyle::body, Tone::normal});
  ui::Box video_row = ob.cut_top(64, 10);
  // The video button until a video is watched; the continue button, made after it, lies on top
  // of it once shown.
  rt::Object& video = ui::button(ok, ad.on + "DevamVideo", video_row, m::kDevamVideo(dil), {}, ButtonStyle::secondary);
  video.button->interactable = false;
  rt::Object& cont = ui::button(ok, ad.devam, video_row, m::kDevamEt(dil), {}, ButtonStyle::primary);
  cont.hide();  // a watched video brings it up
  video.button->actions = {Action::show(&cont)};

  // The result card, for a win and, after giving up, for a loss.
  rt::Object& result = ui::panel(screen, ad.on + "Kazanc", ui::kEkran, PanelStyle::overlay);
  result.hide();
  ui::Box rc{40, 295, 460, 370};  // as tall as its content
  rt::Object& card = ui::panel(result, ad.on + "KazancKart", rc, PanelStyle::card);
  ui::Box rb = rc.inset(24, 20);
  ui::Box heading = rb.cut_top(50, 6);
  rt::Object& won = ui::label(card, ad.kazandin, heading, m::kKonserKazandin(dil), {TextStyle::title, Tone::accent});
  won.hide();
  rt::Object& lost = ui::label(card, ad.on + "KayipBaslik", heading, m::kKonserKaybettin(dil),
                               {TextStyle::heading, Tone::accent});
  lost.hide();
  ui::label(card, ad.on + "KazancBaslik", rb.cut_top(24), m::kKazanc(dil), {TextStyle::small, Tone::muted});
  ui::label(card, ad.kazanc, rb.cut_top(76, 6), "0", {TextStyle::huge, Tone::gold});
  auto [three_caption, three] = rb.cut_top(34, 10).split(0.55f, 8);
  rt::Object& three_label = ui::label(card, ad.on + "UcKatBaslik", three_caption, m::kUcKatBaslik(dil),
                                      {TextStyle::small, Tone::muted, Align::right});
  rt::Object& three_amount = ui::label(card, "kazanc3", three, "0", {TextStyle::number, Tone::gold, Align::left});
  rt::Object& triple = ui::button(card, ad.on + "UcKatVideo", rb.cut_top(56, 12), m::kUcKatVideo(dil), {},
                                  ButtonStyle::secondary);
  triple.button->interactable = false;
  card.add_controller<ucKatYazisi>(triple, three_label, three_amount, dil);
  toplama.push_back(Action::hide(&result));
  toplama.push_back(Action::hide(&over));
  toplama.push_back(Action::hide(&screen));
  for (Action& a : hub_ustu(true)) toplama.push_back(std::move(a));
  rt::Object& collect = ui::button(card, ad.on + "Topla", rb.cut_top(76), m::kToplaHafta(dil),
                                   ctx.paid(std::move(toplama)));
  kilit.bind_list("toplaButonlari", {&collect});

  // Made after the result card, below the continue row.
  rt::Object& give_up = ui::button(ok, ad.kazanci_al, ob.cut_top(64), metin.kazanci_al(dil), {}, ButtonStyle::ghost);

  return {over, ok, cont, result, won, lost, give_up, video, triple};
}

BaslangicKarti build_baslangic_karti(HubContext& ctx, rt::Object& screen, const std::string& on, TextPair baslik,
                                     TextPair kurallar) {
  const int dil = ctx.dil;
  rt::Object& start = ui::panel(screen, on + "Baslangic", ui::kEkran, PanelStyle::overlay);
  ui::Box sc{40, 300, 460, 360};
  rt::Object& sk = ui::dialog(start, on + "BaslangicKart", sc, baslik(dil));
  ui::Box sb = sc.inset(24, 76, 24, 20);
  ui::label(sk, on + "Kurallar", sb.cut_top(120, 10), kurallar(dil), {TextStyle::body, Tone::normal});
  auto [back, go] = sb.cut_bottom(76).split(0.35f, 12);
  std::vector<Action> geri{Action::hide(&screen)};
  for (Action& a : hub_ustu(true)) geri.push_back(std::move(a));
  ui::button(sk, on + "Geri", back, m::kKonserGeri(dil), std::move(geri), ButtonStyle::secondary);
  rt::Object& go_button = ui::button(sk, on + "Basla", go, m::kBasla(dil), {});
  return {start, go_button};
}

}  // namespace ritmora
