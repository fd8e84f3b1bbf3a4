// The online rap battle's screen: the player's card on top; under it the lobby (the search
// button and the MC packs), and over the lobby in turn the search, the stage with its three
// rounds, and the result with the prize.
#include <array>
#include <string>

#include "game/contests/onlineGenel.h"
#include "game/core/anahtarlar.h"
#include "game/core/mainScene.h"
#include "game/data/hub_metinleri.h"
#include "game/data/savas_metinleri.h"
#include "game/data/savas_sozleri.h"
#include "game/data/savas_tablolari.h"
#include "game/data/tutar.h"
#include "runtime/app/context.h"
#include "scenes/games/contests.h"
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

// The packs on sale: an owned pack shows its badge instead of its buy buttons (buying it again
// would only charge again), and a buy button the player cannot afford yet looks so.
class paketVitrini : public rt::Controller {
 public:
  struct Satir {
    rt::Object* sende = nullptr;
    rt::Object* para = nullptr;
    rt::Object* elmas = nullptr;
  };
  explicit paketVitrini(rt::Object& bonus) : Controller("paketVitrini"), bonus_(&bonus) {}
  std::array<Satir, tablo::kPaketSayisi> satirlar{};

  void update() override {
    const rt::PrefStore& st = app().store();
    for (int i = 0; i < tablo::kPaketSayisi; ++i) {
      const Satir& s = satirlar[static_cast<std::size_t>(i)];
      const bool owned = st.get(anahtar::freepaket[static_cast<std::size_t>(i)]) == 1;
      s.sende->set_shown(owned);
      s.para->set_shown(!owned);
      s.elmas->set_shown(!owned);
      s.para->button->interactable = st.get(anahtar::para) >= tablo::kPaketPara;
      s.elmas->button->interactable = st.get(anahtar::diamond) >= tablo::kPaketElmas;
    }
    bonus_->label->text = "+" + std::to_string(st.get(anahtar::bonus));
  }

 private:
  rt::Object* bonus_;
};

// The result panel's own view: the final score from the battle's counters, the note that a tie
// goes to the opponent (on a tie only), and the way on (a new battle or the lobby) once the
// prize is collected, with a note until then.
class savasSonucu : public rt::Controller {
 public:
  savasSonucu(onlineGenel& battle, rt::Object& skor, rt::Object& tie, rt::Object& collect, rt::Object& note,
              std::array<rt::Object*, 2> onward)
      : Controller("savasSonucu"),
        battle_(&battle),
        skor_(&skor),
        tie_(&tie),
        collect_(&collect),
        note_(&note),
        onward_(onward) {}
  void update() override {
    skor_->label->text = std::to_string(battle_->puan1) + "  –  " + std::to_string(battle_->puan2);
    tie_->set_shown(battle_->puan1 == battle_->puan2);
    const bool collected = !collect_->shown();
    note_->set_shown(!collected);
    for (rt::Object* b : onward_) b->button->interactable = collected;
  }

 private:
  onlineGenel* battle_;
  rt::Object* skor_;
  rt::Object* tie_;
  rt::Object* collect_;
  rt::Object* note_;
  std::array<rt::Object*, 2> onward_;
};

// Whose punch the interlude shows: the player's after the pick, the opponent's after its turn.
// It sits on the stage, so it sees the turns come and go while the interlude is hidden.
class araKisimSirasi : public rt::Controller {
 public:
  araKisimSirasi(rt::Object& sen, rt::Object& rakip, rt::Object& caption, int dil)
      : Controller("araKisimSirasi"), sen_(&sen), rakip_(&rakip), caption_(&caption), dil_(dil) {}
  void update() override {
    if (sen_->shown()) rakibin_ = false;
    if (rakip_->shown()) rakibin_ = true;
    caption_->label->text = rakibin_ ? metin::kRakibinPuani(dil_) : metin::kSeninPuanin(dil_);
    caption_->label->tone = rakibin_ ? rt::Tone::bad : rt::Tone::accent;
  }

 private:
  rt::Object* sen_;
  rt::Object* rakip_;
  rt::Object* caption_;
  int dil_;
  bool rakibin_ = false;
};

struct Builder {
  HubContext& ctx;
  rt::Object& screen;
  onlineGenel& ctl;
  int dil;

  rt::Object& put(const char* field, rt::Object& o) {
    ctl.bind(field, o);
    return o;
  }

  // The player's card: portrait, name and the four skills.
  void player_card(ui::Box card) {
    ui::backdrop(screen, "oyuncuKart", card, PanelStyle::row);
    ui::Box in = card.inset(6);
    ui::Box pic = in.cut_left(in.h, 12);
    ui::label(screen, "oyuncuPortreYok", pic, "♪", {TextStyle::title, Tone::accent});
    std::vector<rt::Object*> portraits;
    for (int n = 1; n <= tablo::kRakipResimSayisi; ++n) {
      rt::Object& p = ui::image(screen, "senResim" + std::to_string(n), pic, "portrait" + std::to_string(n));
      p.hide();
      portraits.push_back(&p);
    }
    ctl.bind_list("senResimler", portraits);
    put("isim",
        ui::label(screen, "isim", in.cut_top(34, 2), "", {TextStyle::heading, Tone::normal, Align::left, false, true}));
    struct Skill {
      const char* field;
      TextPair caption;
    };
    const Skill skills[4] = {{"flow", m::kFlow}, {"flex", m::kFlex}, {"rhyme", m::kKafiye}, {"liric", m::kLirik}};
    const auto cells = in.columns(4, 6);
    for (int i = 0; i < 4; ++i) {
      ui::Box c = cells[static_cast<std::size_t>(i)];
      ui::label(screen, std::string(skills[i].field) + "Baslik", c.cut_top(18), skills[i].caption(dil),
                {TextStyle::caption, Tone::muted, Align::left});
      put(skills[i].field, ui::label(screen, skills[i].field, c, "", {TextStyle::number, Tone::normal, Align::left}));
    }
  }

  rt::Object& collect_button_slot(rt::Object& parent, ui::Box r, rt::Object*& collect) {
    ui::label(parent, "odulToplandi", r, m::kToplandi(dil), {TextStyle::heading, Tone::good});
    // Once per battle: the press takes the button away until the next battle starts.
    rt::Object& b = ui::button(parent, "odulTopla", r, "", {}, ButtonStyle::primary);
    b.button->actions = ctx.paid({Action::call(&ctl, "oduluVer"), Action::hide(&b)});
    auto [caption, amount] = ui::Box(r).inset(16, 0).split(0.55f, 8);
    ui::label(b, "odulToplaYazi", caption, m::kOdulTopla(dil), {TextStyle::button, Tone::normal, Align::left, false});
    put("odultext1", ui::label(b, "odultext1", amount, "", {TextStyle::number, Tone::gold, Align::right, false}));
    collect = &b;
    return b;
  }

  // Returns the search button, whose actions are set once the result panel exists.
  rt::Object& lobby(ui::Box a) {
    rt::Object& lobi = ui::group(screen, "lobi");
    ui::label(lobi, "savasIpucu", a.cut_top(40, 6), m::kSavasIpucu(dil), {TextStyle::caption, Tone::muted});
    rt::Object& find = ui::button(lobi, "rakipBul", a.cut_top(56, 6), m::kRakipBul(dil), {});
    ui::Box line = a.cut_top(22, 6);
    ui::label(lobi, "bonusBaslik", line.cut_left(130), m::kPunchBonusu(dil),
              {TextStyle::caption, Tone::muted, Align::left});
    rt::Object& bonus = ui::label(lobi, "bonusDegeri", line.cut_left(60), "",
                                  {TextStyle::caption, Tone::good, Align::left});
    ui::label(lobi, "sozlerTurkce", line, m::kSozlerTurkce(dil), {TextStyle::caption, Tone::muted, Align::right});

    ui::label(lobi, "paketlerBaslik", a.cut_top(26), m::kPaketlerBaslik(dil),
              {TextStyle::heading, Tone::accent, Align::left});
    ui::label(lobi, "paketIpucu", a.cut_top(30), m::kPaketIpucu(dil), {TextStyle::caption, Tone::muted, Align::left});
    auto& shop = lobi.add_controller<paketVitrini>(bonus);
    const auto rows = a.rows(tablo::kPaketSayisi, 6);
    for (int i = 0; i < tablo::kPaketSayisi; ++i) {
      const int x = i + 1;
      const std::string n = std::to_string(x);
      ui::Box row = rows[static_cast<std::size_t>(i)];
      ui::backdrop(lobi, "paket" + n, row, PanelStyle::row);
      ui::Box in = row.inset(10, 4);
      ui::Box buys = in.cut_right(296);
      ui::label(lobi, "paketAdi" + n, in.cut_top(in.h * 0.55f), m::kPaketAdlari[static_cast<std::size_t>(i)](dil),
                {TextStyle::body, Tone::normal, Align::left, false})
          .label->bold = true;
      const std::size_t count = m::paket_sozleri(x).size();
      ui::label(lobi, "paketSoz" + n, in, std::to_string(count) + " " + std::string(m::kSoz(dil)),
                {TextStyle::caption, Tone::muted, Align::left});
      auto [money, gems] = buys.split(0.56f, 8);
      auto& s = shop.satirlar[static_cast<std::size_t>(i)];
      s.sende = &ui::label(lobi, "paketSende" + n, buys, m::kPaketSende(dil),
                           {TextStyle::heading, Tone::good, Align::right});
      s.para = &ui::button(lobi, "paketPara" + n, money, tutar(tablo::kPaketPara, dil),
                           ctx.paid({Action::call(&ctl, "mcPaketPara", x)}), ButtonStyle::secondary);
      s.elmas = &ui::button(lobi, "paketElmas" + n, gems, "◆ " + tutar(tablo::kPaketElmas, dil),
                            ctx.paid({Action::call(&ctl, "mcPaketelmas", x)}), ButtonStyle::secondary);
    }
    return find;
  }

  void search(ui::Box a) {
    rt::Object& p = put("oyunAramaSahne", ui::panel(screen, "oyunAramaSahne", a, PanelStyle::card));
    p.hide();
    ui::Box in = a.inset(20);
    in.cut_top(30);
    ui::label(p, "aramaBaslik", in.cut_top(44, 10), m::kRakipAraniyor(dil), {TextStyle::title, Tone::accent});
    auto [count, unit] = in.cut_top(90, 10).split(0.5f, 8);
    put("rakipbuluyortext", ui::label(p, "rakipbuluyortext", count, "0", {TextStyle::huge, Tone::gold, Align::right}));
    ui::label(p, "aramaSaniye", unit, m::kSaniye(dil), {TextStyle::heading, Tone::muted, Align::left});
    ui::label(p, "aramaIpucu", in.cut_top(50, 10), m::kAramaIpucu(dil), {TextStyle::body, Tone::muted});
    // Leaving the search stops it; the counter starts again from zero next time.
    ui::button(p, "aramaVazgec", in.cut_bottom(52).centred(220, 52), m::kAramaVazgec(dil), {Action::hide(&p)},
               ButtonStyle::secondary);
  }

  void stage(ui::Box a) {
    rt::Object& st = put("oyunSahne", ui::panel(screen, "oyunSahne", a, PanelStyle::card));
    st.hide();
    ui::Box s = a.inset(8);

    // Scores: the player, the rounds left, the opponent.
    const auto cols = s.cut_top(96, 6).columns({1.2f, 0.8f, 1.2f}, 6);
    ui::Box me = cols[0], mid = cols[1], them = cols[2];
    ui::backdrop(st, "senSkorKart", me, PanelStyle::row);
    ui::label(st, "senBaslik", me.inset(8, 4).cut_top(22), m::kSen(dil), {TextStyle::caption, Tone::muted});
    put("puan1text", ui::label(st, "puan1text", me.inset(8, 26, 8, 4), "0", {TextStyle::huge, Tone::accent}));
    ui::label(st, "vs", mid.cut_top(40), "VS", {TextStyle::title, Tone::gold});
    ui::label(st, "kalanRauntBaslik", mid.cut_top(20), m::kKalanRaunt(dil), {TextStyle::caption, Tone::muted});
    put("kalanraunttext", ui::label(st, "kalanraunttext", mid, "3", {TextStyle::number, Tone::normal}));
    ui::backdrop(st, "rakipSkorKart", them, PanelStyle::row);
    ui::Box t = them.inset(6);
    ui::Box pic = t.cut_left(t.h * 0.8f, 6).centred(t.h * 0.8f, t.h * 0.8f);
    std::vector<rt::Object*> portraits;
    for (int n = 1; n <= tablo::kRakipResimSayisi; ++n) {
      rt::Object& p = ui::image(st, "rakipResim" + std::to_string(n), pic, "portrait" + std::to_string(n));
      p.hide();
      portraits.push_back(&p);
    }
    ctl.bind_list("rakipResimler", portraits);
    put("rakipIsim",
        ui::label(st, "rakipIsim", t.cut_top(22), "", {TextStyle::caption, Tone::normal, Align::center, false}));
    put("puan2text", ui::label(st, "puan2text", t, "0", {TextStyle::huge, Tone::bad}));

    // The line being performed, and under it whose turn it is.
    ui::Box turn = s;
    ui::Box line = s.cut_top(96, 6);
    ui::backdrop(st, "buyukPunchKart", line, PanelStyle::accent);
    put("buyukPunch", ui::label(st, "buyukPunch", line.inset(14, 8), "", {TextStyle::heading, Tone::normal}));

    // The interlude after each punch: its points, with the crowd (the sound mirrors it).
    rt::Object& ara = put("araKisim", ui::backdrop(st, "freeAraKisim", s, PanelStyle::row));
    ara.hide();
    ui::Box pts = s.inset(12).centred(s.w - 24, 110);
    rt::Object& whose = ui::label(ara, "punchSahibi", pts.cut_top(30), "", {TextStyle::heading, Tone::accent});
    put("punchPuan", ui::label(ara, "punchPuan", pts.cut_top(60), "", {TextStyle::huge, Tone::gold}));
    ui::label(ara, "punchPuanBirim", pts, m::kPuanKazandi(dil), {TextStyle::caption, Tone::muted});

    rt::Object& rakip = put("rakipKisim", ui::backdrop(st, "rakipKisim", s, PanelStyle::row));
    rakip.hide();
    ui::Box r = s.inset(12).centred(s.w - 24, 100);
    ui::label(rakip, "rakipNota", r.cut_top(50), "♪ ♫ ♪", {TextStyle::title, Tone::accent});
    ui::label(rakip, "rakipAtiyor", r, m::kRakipAtiyor(dil), {TextStyle::heading, Tone::normal});

    // The player's turn covers the line and picks one of four before the clock runs out.
    rt::Object& me_turn = put("senKisim", ui::panel(st, "senKisim", turn, PanelStyle::card));
    me_turn.hide();
    ui::Box in = turn.inset(4);
    ui::Box head = in.cut_top(30, 6);
    ui::label(me_turn, "sozunuSec", head.cut_left(head.w * 0.6f), m::kSozunuSec(dil),
              {TextStyle::heading, Tone::accent, Align::left});
    put("kalansuretext",
        ui::label(me_turn, "kalansuretext", head.cut_right(44), "", {TextStyle::number, Tone::gold, Align::right}));
    ui::label(me_turn, "sureBaslik", head, m::kSavasSure(dil), {TextStyle::caption, Tone::muted, Align::right});
    const auto picks = in.rows(tablo::kSozSecenegi, 6);
    const char* soz[4] = {"soz1", "soz2", "soz3", "soz4"};
    for (int i = 0; i < tablo::kSozSecenegi; ++i) {
      ui::Box b = picks[static_cast<std::size_t>(i)];
      rt::Object& button = ui::button(me_turn, "sozSec" + std::to_string(i + 1), b, "",
                                      {Action::call(&ctl, "butonlar", i + 1)}, ButtonStyle::secondary);
      put(soz[i], ui::label(button, soz[i], b.inset(14, 2), "", {TextStyle::body, Tone::normal, Align::left}));
    }
    st.add_controller<araKisimSirasi>(me_turn, rakip, whose, dil);
  }

  void result(ui::Box a, rt::Object*& collect) {
    rt::Object& g = put("gameover", ui::panel(screen, "gameover", a, PanelStyle::card));
    g.hide();
    ui::Box in = a.inset(16, 10);
    ui::Box outcome = in.cut_top(44, 2);
    rt::Object& won = put("win", ui::group(g, "win"));
    ui::label(won, "kazandin", outcome, m::kKazandin(dil), {TextStyle::title, Tone::gold});
    rt::Object& lost = put("lose", ui::group(g, "lose"));
    ui::label(lost, "kaybettin", outcome, m::kKaybettin(dil), {TextStyle::title, Tone::bad});
    ui::Box note = in.cut_top(20, 4);
    rt::Object& tie = ui::label(lost, "beraberlik", note, m::kBeraberlikKaybeder(dil), {TextStyle::caption, Tone::muted});
    ui::Box score = in.cut_top(30, 8);
    ui::label(g, "skorBaslik", score.cut_left(score.w * 0.4f), m::kSkor(dil),
              {TextStyle::caption, Tone::muted, Align::right});
    rt::Object& skor = ui::label(g, "skor", score.inset(10, 0, 0, 0), "", {TextStyle::number, Tone::normal, Align::left});
    ui::label(g, "odulBaslik", in.cut_top(20), m::kOdul(dil), {TextStyle::caption, Tone::muted});
    put("odultext", ui::label(g, "odultext", in.cut_top(46, 6), "", {TextStyle::huge, Tone::gold}));
    collect_button_slot(g, in.cut_top(56, 12), collect);
    // The video that triples the prize comes with the advertising hooks; until then it says so.
    rt::Object& video = ui::button(g, "odulVideo", in.cut_top(50, 4), m::kOdulUcKatVideo(dil),
                                   {Action::call(&ctx.hub, "rewardbutontip", 6)}, ButtonStyle::secondary);
    video.button->interactable = false;
    rt::Object& video_note = ui::label(g, "videoYok", in.cut_top(20), m::kSavasVideoNotu(dil),
                                       {TextStyle::caption, Tone::muted});
    // The way on opens once the prize is in the player's pocket.
    auto [again, back] = in.cut_bottom(52).split(0.5f, 10);
    rt::Object& yeni = ui::button(g, "yeniSavas", again, m::kYeniSavas(dil),
                                  {Action::hide(&g), Action::show(collect), Action::call(&ctl, "rakipBul")});
    rt::Object& lobi = ui::button(g, "lobiyeDon", back, m::kLobiyeDon(dil), {Action::hide(&g), Action::show(collect)},
                                  ButtonStyle::ghost);
    g.add_controller<savasSonucu>(ctl, skor, tie, *collect, video_note, std::array<rt::Object*, 2>{&yeni, &lobi});
    if (ctx.reklam) ctx.reklam->savas = {&video, collect, {&yeni, &lobi}};
  }
};

}  // namespace

rt::Object& build_battle_screen(HubContext& ctx) {
  ui::Box content;
  rt::Object& screen = contest_screen(ctx, "onlineGenel", m::kSavasBaslik, content);
  auto& ctl = screen.add_controller<onlineGenel>();
  Builder b{ctx, screen, ctl, ctx.dil};
  b.player_card(content.cut_top(84, 8));
  // Drawn in this order: the lobby at the bottom, then the search, the stage and the result.
  rt::Object& find = b.lobby(content);
  b.search(content);
  b.stage(content);
  rt::Object* collect = nullptr;
  b.result(content, collect);
  // A new battle brings back the collect button that the last collect took away.
  find.button->actions = {Action::show(collect), Action::call(&ctl, "rakipBul")};

  // The crowd's cheer while the interlude is up (the character controller keeps it in step).
  rt::Object& cheer = screen.add("freeSes");
  cheer.add_audio("alkis", false);
  cheer.hide();
  return screen;
}

}  // namespace ritmora
