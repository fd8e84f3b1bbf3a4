// The fans tab: the profile, the inbox with a fan's, a friend's and an MC's message, the feed,
// the offers, and the two reading pages (the agenda and the facts). Pages behind a switch.
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/core/mainScene.h"
#include "game/data/hayran_metinleri.h"
#include "game/data/tutar.h"
#include "game/social/hayran.h"
#include "runtime/app/context.h"
#include "scenes/life/life.h"
#include "scenes/ui/kit.h"

namespace ritmora {

namespace {

namespace hm = hayran_metinleri;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

// The profile follows a portrait change made elsewhere: the fans screen only ever shows the
// stored portrait, so the one it showed before is put away through its own operation.
class profilResmi : public rt::Controller {
 public:
  explicit profilResmi(hayran& h) : Controller("profilResmi"), h_(h) {}
  // Compares the stored portrait number with the last one seen and does nothing while they agree.
  // On a change the old portrait is put away before the refresh; in the reverse order the new one
  // could be put away too.
  void update() override {
    const int32_t r = app().store().get(anahtar::resim);
    if (r == last_) return;
    last_ = r;
    h_.resimKapa();
    // Called directly so that the new portrait does not have to wait for the fans controller's own
    // next update.
    h_.update();
  }

 private:
  hayran& h_;
  // Starting at 0 means a stored 0 counts as no change, while any other stored number triggers one
  // refresh on the first update.
  int32_t last_ = 0;
};

void build_profile(HubContext& ctx, hayran& h, rt::Object& page, ui::Box box) {
  const int dil = ctx.dil;
  ui::Box card = box;
  ui::Box top = card.cut_top(190, 14);
  ui::Box pic = top.cut_left(190, 16);
  ui::backdrop(page, "profilCerceve", pic, PanelStyle::accent);
  ui::label(page, "profilResimYok", pic, "♪", {TextStyle::huge, Tone::accent});
  std::vector<rt::Object*> portraits;
  for (int n = 1; n <= mainScene::kResim; ++n) {
    rt::Object& p = ui::image(page, "hayranResim" + std::to_string(n), pic.inset(6), "portrait" + std::to_string(n));
    p.hide();
    portraits.push_back(&p);
  }
  h.bind_list("senResimler", portraits);
  page.add_controller<profilResmi>(h);

  ui::Box who = top;
  h.bind("instaIsim", ui::label(page, "instaIsim", who.cut_top(44, 10), "",
                                {TextStyle::title, Tone::normal, Align::left, false, true}));
  auto stat = [&](const char* name, TextPair caption, Tone tone) {
    ui::Box row = who.cut_top(64, 8);
    ui::backdrop(page, std::string(name) + "Kutu", row, PanelStyle::row);
    ui::Box in = row.inset(12, 4);
    ui::label(page, std::string(name) + "Baslik", in.cut_top(22), caption(dil),
              {TextStyle::caption, Tone::muted, Align::left});
    return &ui::label(page, name, in, "", {TextStyle::number, tone, Align::left});
  };
  h.bind("takipciSayisi", *stat("takipciSayisi", hm::kTakipci, Tone::accent));
  h.bind("fanSayfasi", *stat("fanSayfasi", hm::kFanSayfasi, Tone::gold));

  ui::label(page, "profilIpucu", card.cut_top(60, 12), hm::kProfilIpucu(dil), {TextStyle::caption, Tone::muted});
  ui::button(page, "karistir", card.cut_top(64), hm::kHepsiniYenile(dil), {Action::call(&h, "karistir")});
}

// A message card: who wrote, what, and a button that draws another.
void message(rt::Object& page, ui::Box r, const char* sender, const char* text, TextPair caption,
             std::string_view first_sender, std::string_view first_text, Action refresh, int dil, hayran& h) {
  rt::Object& card = ui::backdrop(page, std::string(sender) + "Kart", r, PanelStyle::card);
  ui::Box in = r.inset(14, 8);
  ui::Box side = in.cut_right(108, 10);
  ui::label(card, std::string(sender) + "Baslik", in.cut_top(20), caption(dil),
            {TextStyle::caption, Tone::muted, Align::left});
  h.bind(sender, ui::label(card, sender, in.cut_top(30, 2), first_sender,
                           {TextStyle::heading, Tone::accent, Align::left, false}));
  h.bind(text, ui::label(card, text, in, first_text, {TextStyle::small, Tone::normal, Align::left}));
  ui::button(card, std::string(sender) + "Yenile", side.centred(side.w, 48), hm::kYenile(dil), {std::move(refresh)},
             ButtonStyle::secondary);
}

void build_inbox(HubContext& ctx, hayran& h, rt::Object& page, ui::Box box) {
  const int dil = ctx.dil;
  const std::vector<ui::Box> rows = box.rows(3, 10);
  const bool tr = dil == 1;
  message(page, rows[0], "hayranIsim", "hayranText", hm::kHayranMesaji, hm::kHayranIsimler[0],
          (tr ? hm::kHayranMesajlar : hm::kHayranMesajlarEn)[0], Action::call(&h, "dmMesajDegis"), dil, h);
  message(page, rows[1], "arkadasIsim", "arkadasText", hm::kArkadasMesaji, hm::kArkadasIsimler[0],
          (tr ? hm::kArkadasMesajlar : hm::kArkadasMesajlarEn)[0], Action::call(&h, "arkadasMesajDegis"), dil, h);
  message(page, rows[2], "mcIsim", "mcText", hm::kMcMesaji, "", hm::kMcBos(dil), Action::call(&h, "mcMesajDegis"), dil,
          h);
}

void build_feed(HubContext& ctx, hayran& h, rt::Object& page, ui::Box box) {
  const int dil = ctx.dil;
  ui::Box in = box;
  ui::label(page, "akisBaslik", in.cut_top(30, 6), hm::kAkisBaslik(dil), {TextStyle::heading, Tone::accent, Align::left});
  ui::button(page, "twitterGuncelle", in.cut_bottom(56, 10), hm::kAkisYenile(dil),
             {Action::call(&h, "twitterGuncelle")});
  const std::vector<ui::Box> rows = in.rows(3, 8);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    ui::Box r = rows[static_cast<std::size_t>(i)];
    rt::Object& post = ui::backdrop(page, "twit" + n, r, PanelStyle::row);
    ui::Box p = r.inset(14, 6);
    h.bind("twitIsim" + n, ui::label(post, "twitIsim" + n, p.cut_top(26), hm::kMcIsimler[i],
                                     {TextStyle::body, Tone::accent, Align::left, false}));
    const std::string_view text = (dil == 1 ? hm::kMcTextler : hm::kMcTextlerEn)[i];
    h.bind("twitText" + n, ui::label(post, "twitText" + n, p, text, {TextStyle::small, Tone::normal, Align::left}));
  }
}

// Builds the effect line of a choice, money first and then fame. Money is left out when it is 0;
// fame is printed even when it is 0, and then without a plus.
std::string outcome_line(int32_t outcome, int dil) {
  // Outcomes count from 1. A 0 would wrap to a huge index after the cast, so each choice in the
  // offer table must name a real outcome.
  const hm::Sonuc& s = hm::kSonuclar[static_cast<std::size_t>(outcome - 1)];
  auto signed_amount = [dil](int32_t v) { return (v > 0 ? "+" : "") + tutar(v, dil); };
  std::string line;
  if (s.para != 0) line.append(signed_amount(s.para)).append(hm::kPara(dil)).append("   ");
  line.append(signed_amount(s.sohret)).append(hm::kSohret(dil));
  return line;
}

// Offer k (1..7): who offers what, and two choices; a choice applies its outcome, decides the
// offer for good and shows what came of it.
rt::Object& offer_panel(HubContext& ctx, hayran& h, rt::Object& page, ui::Box box, int k, rt::Object& entry) {
  const int dil = ctx.dil;
  const hm::Teklif& t = hm::kTeklifler[static_cast<std::size_t>(k - 1)];
  const hm::TeklifPenceresi& w = hm::kTeklifHaftalari[static_cast<std::size_t>(k - 1)];
  const std::string n = std::to_string(k);
  rt::Object& panel = ui::panel(page, "teklif" + n + "Kisim", box, PanelStyle::card);
  panel.hide();
  ui::Box in = box.inset(18, 12);
  ui::label(panel, "teklif" + n + "Kimden", in.cut_top(22, 2),
            std::string(t.kimden(dil)) + "  ·  " + std::string(hm::kHaftalar(dil)) + std::to_string(w.ilk) + "–" +
                std::to_string(w.son),
            {TextStyle::caption, Tone::muted, Align::left});
  ui::label(panel, "teklif" + n + "Baslik", in.cut_top(36, 6), t.baslik(dil),
            {TextStyle::heading, Tone::accent, Align::left});
  ui::label(panel, "teklif" + n + "Metin", in.cut_top(120, 10), t.metin(dil),
            {TextStyle::body, Tone::normal, Align::left});

  rt::Object& choices = ui::group(panel, "teklif" + n + "Secimler");
  const std::vector<ui::Box> rows = in.rows(2, 10);
  for (int c = 0; c < 2; ++c) {
    const hm::Secim& s = t.secimler[static_cast<std::size_t>(c)];
    const std::string cn = n + "_" + std::to_string(c + 1);
    rt::Object& result = ui::panel(panel, "teklifSonuc" + cn, in, PanelStyle::row);
    result.hide();
    ui::Box rin = in.inset(14, 10);
    ui::label(result, "teklifSonucMetin" + cn, rin.cut_top(70, 6), s.ardindan(dil), {TextStyle::body, Tone::normal});
    ui::label(
        result, "teklifSonucEtki" + cn, rin.cut_top(30, 6), outcome_line(s.sonuc, dil),
        {TextStyle::heading, hm::kSonuclar[static_cast<std::size_t>(s.sonuc - 1)].sohret > 0 ? Tone::good : Tone::bad});
    ui::button(result, "teklifSonucTamam" + cn, rin.cut_bottom(52), hm::kTamam(dil),
               {Action::hide(&panel), Action::hide(&result), Action::show(&entry)});

    ui::Box r = rows[static_cast<std::size_t>(c)];
    ui::button(choices, "teklif" + cn, r, s.yazi(dil),
               ctx.paid({Action::call(&h, "secenekler", s.sonuc), Action::call(&h, "teklifSet", k),
                         Action::hide(&choices), Action::show(&result)}),
               c == 0 ? ButtonStyle::primary : ButtonStyle::secondary);
  }
  return panel;
}

void build_offers(HubContext& ctx, hayran& h, rt::Object& page, ui::Box box) {
  const int dil = ctx.dil;
  // Made first because every offer panel's closing button needs its address. The offer panels fill
  // the same box and, being made later, lie over it.
  rt::Object& entry = ui::panel(page, "girisKisim", box, PanelStyle::card);
  ui::Box in = box.inset(20, 16);
  ui::label(entry, "teklifGirisBaslik", in.cut_top(40, 8), hm::kTekliflerBaslik(dil), {TextStyle::title, Tone::accent});
  ui::label(entry, "teklifGirisMetin", in.cut_top(130, 10), hm::kTekliflerMetni(dil), {TextStyle::body, Tone::muted});
  ui::button(entry, "teklifButon", in.cut_top(70), hm::kTeklifBak(dil), {Action::call(&h, "teklifButon")});
  h.bind("girisKisim", entry);

  std::vector<rt::Object*> panels;
  // The list is in offer order, so offer k is entry k - 1. The count must match both offer tables,
  // which are read without a bounds check.
  for (int k = 1; k <= 7; ++k) panels.push_back(&offer_panel(ctx, h, page, box, k, entry));
  h.bind_list("teklifKisimlar", panels);

  // Over the entry: nothing is waiting this week.
  rt::Object& notice = ui::panel(page, "uyari", box.inset(30, 60), PanelStyle::accent);
  notice.hide();
  // Repeats the notice's own inset before adding the padding; change the two together or the
  // contents will drift out of the frame.
  ui::Box nin = box.inset(30, 60).inset(20, 20);
  ui::button(notice, "uyariTamam", nin.cut_bottom(56), hm::kTamam(dil), {Action::hide(&notice)});
  ui::label(notice, "uyariMetin", nin, hm::kTeklifYok(dil), {TextStyle::body, Tone::normal});
  h.bind("uyari", notice);
}

}  // namespace

void build_fans_tab(HubContext& ctx) {
  auto& h = ctx.panel.add_controller<hayran>();
  const ui::Box area = ui::Box(ctx.area).inset(12, 8, 12, 10);
  life::sayfali(
      ctx.panel, area, ctx.dil,
      {
          {"profilSayfa", hm::kProfil, [&](rt::Object& p, ui::Box b) { build_profile(ctx, h, p, b); }},
          {"mesajSayfa", hm::kMesajlar, [&](rt::Object& p, ui::Box b) { build_inbox(ctx, h, p, b); }},
          {"akisSayfa", hm::kAkis, [&](rt::Object& p, ui::Box b) { build_feed(ctx, h, p, b); }},
          {"teklifSayfa", hm::kTekliflerSekme, [&](rt::Object& p, ui::Box b) { build_offers(ctx, h, p, b); }},
          {"gundemSayfa", hm::kGundemSekme, [&](rt::Object& p, ui::Box b) { life::build_news_page(ctx, p, b); }},
          {"bilgiSayfa", hm::kBilgiSekme, [&](rt::Object& p, ui::Box b) { life::build_facts_page(ctx, p, b); }},
      });
}

}  // namespace ritmora
