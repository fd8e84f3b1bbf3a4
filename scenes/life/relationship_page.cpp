// The life tab's relationship page: one candidate at a time with arrows to browse, the status
// and partner lines, the analysis, and the leisure card with the dates and the wedding (its
// married view once the player married). The result of an activity opens over the page.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/data/iliski_metinleri.h"
#include "game/data/tutar.h"
#include "game/social/eglence.h"
#include "game/social/iliski.h"
#include "runtime/app/context.h"
#include "runtime/store/pref_store.h"
#include "scenes/art/partners.h"
#include "scenes/art/portraits.h"
#include "scenes/life/life.h"
#include "scenes/ui/kit.h"

namespace ritmora::life {

namespace {

namespace im = iliski_metinleri;
using rt::Action;
using rt::Align;
using rt::ButtonStyle;
using rt::PanelStyle;
using rt::TextStyle;
using rt::Tone;

// Shows exactly one candidate's portrait, name and fame figure, among the women or the men.
// It starts with the sex opposite to the player's portrait; the player may switch. Only the view:
// asking is the relationship screen's.
class adaySecici : public rt::Controller {
 public:
  adaySecici(std::array<rt::Object*, 14> portraits, rt::Object& name, rt::Object& need, int dil)
      : Controller("adaySecici"), portraits_(portraits), name_(name), need_(need), dil_(dil) {
    op("sonraki", [this] { step(1); });
    op("onceki", [this] { step(-1); });
    op("kadinlar", [this] { choose(true); });
    op("erkekler", [this] { choose(false); });
    expose("sira", sira_);
  }
  // Opens on the partner while a relationship is on, else on the first candidate of the sex
  // opposite to the player's portrait.
  void start() override {
    const rt::PrefStore& st = app().store();
    const int32_t r = st.get(anahtar::resim);
    choose(!(r >= art::kFirstWomanPortrait && r <= art::kPortraitCount));
    if (st.get(anahtar::iliksi) != 1) return;
    for (std::size_t i = 0; i < im::kAdaylar.size(); ++i) {
      if (im::kAdaylar[i].isim != st.get(anahtar::sevgili)) continue;
      women_ = im::kAdaylar[i].kadin;
      const std::vector<int> s = set();
      pos_ = static_cast<int>(std::find(s.begin(), s.end(), static_cast<int>(i)) - s.begin());
      refresh();
      return;
    }
  }
  // The ask button looks pressable only when the shown candidate would say yes.
  // The activities' hint shows only while there is no one to go out with.
  void update() override {
    const rt::PrefStore& st = app().store();
    const int32_t fame = st.get(anahtar::sohret);
    if (ask && ask->button)
      ask->button->interactable = fame > im::kAdaylar[static_cast<std::size_t>(sira_)].sohretEsigi;
    if (hint) hint->set_shown(st.get(anahtar::iliksi) != 1);
  }

  rt::Object* ask = nullptr;   // the relationship screen's start button
  rt::Object* hint = nullptr;  // "activities need a relationship"

 private:
  std::vector<int> set() const {
    std::vector<int> out;
    for (int i = 0; i < 14; ++i) {
      if (im::kAdaylar[static_cast<std::size_t>(i)].kadin == women_) out.push_back(i);
    }
    return out;
  }
  void choose(bool women) {
    women_ = women;
    pos_ = 0;
    refresh();
  }
  void step(int d) {
    const int n = static_cast<int>(set().size());
    pos_ = ((pos_ + d) % n + n) % n;
    refresh();
  }
  void refresh() {
    const std::vector<int> s = set();
    sira_ = s[static_cast<std::size_t>(pos_)];
    for (int i = 0; i < 14; ++i) portraits_[static_cast<std::size_t>(i)]->set_shown(i == sira_);
    const im::Aday& a = im::kAdaylar[static_cast<std::size_t>(sira_)];
    name_.label->text = std::string(a.isim);
    need_.label->text = std::string(im::kEnAzSohret(dil_)) + tutar(a.sohretEsigi + 1, dil_) +
                        std::string(im::kOlmali(dil_));
  }

  std::array<rt::Object*, 14> portraits_;
  rt::Object& name_;
  rt::Object& need_;
  int dil_;
  bool women_ = true;
  int pos_ = 0;
  int32_t sira_ = 0;
};

// The wedding button says what it needs while the character is too young to marry; the press
// itself is refused by the relationship screen and the button looks locked through its gate.
class evlilikYasi : public rt::Controller {
 public:
  evlilikYasi(rt::Object& button, std::string open, std::string young)
      : Controller("evlilikYasi"), button_(button), open_(std::move(open)), young_(std::move(young)) {}
  void update() override {
    const std::string& want = app().store().get(anahtar::yas) < im::kEvlilikYasi ? young_ : open_;
    if (button_.button && button_.button->caption != want) button_.button->caption = want;
  }

 private:
  rt::Object& button_;
  std::string open_, young_;
};

// What an activity's result looks like: a card over the page that the player closes.
rt::Object& result_panel(rt::Object& page, ui::Box box, int i, int dil) {
  const im::Aktivite& a = im::kAktiviteler[static_cast<std::size_t>(i)];
  const std::string n = std::to_string(i + 1);
  rt::Object& p = ui::panel(page, "aktiviteSonrası" + n, box, PanelStyle::accent);
  p.hide();
  ui::Box in = box.inset(30, 40);
  ui::label(p, "aktiviteBaslik" + n, in.cut_top(44, 10), a.yazi(dil), {TextStyle::title, Tone::gold});
  ui::label(p, "aktiviteMetin" + n, in.cut_top(120, 10), a.sonuc(dil), {TextStyle::body, Tone::normal});
  ui::label(p, "aktiviteEtki" + n, in.cut_top(36, 10),
            "-" + tutar(a.fiyat, dil) + "   +" + tutar(a.mutluluk, dil) + std::string(im::kMutlulukEk(dil)),
            {TextStyle::heading, Tone::good});
  ui::button(p, "aktiviteTamam" + n, in.cut_bottom(60), im::kTamam(dil), {Action::hide(&p)});
  return p;
}

}  // namespace

void build_relationship_page(HubContext& ctx, rt::Object& page, ui::Box box) {
  const int dil = ctx.dil;
  auto& il = page.add_controller<iliski>();
  const rt::PrefStore* store = ctx.scene.app() ? &ctx.scene.app()->store() : nullptr;
  const bool together = store && store->get(anahtar::iliksi) == 1;

  ui::Box in = box;
  ui::Box top = in.cut_top(220, 10);

  // The candidate, between the arrows that browse.
  ui::Box cand = top.cut_left(240, 10);
  ui::backdrop(page, "adayKart", cand, PanelStyle::card);
  ui::Box cin = cand.inset(10, 8);
  const std::vector<ui::Box> sexes = cin.cut_bottom(34, 4).columns(2, 6);
  ui::Box need_box = cin.cut_bottom(20, 2);
  ui::Box name_box = cin.cut_bottom(28, 2);
  ui::Box prev = cin.cut_left(34, 4);
  ui::Box next = cin.cut_right(34, 4);
  const float side = std::min(cin.w, cin.h);
  ui::Box pic = cin.centred(side, side);
  std::array<rt::Object*, 14> portraits{};
  static_assert(std::tuple_size_v<decltype(portraits)> == im::kAdaylar.size(), "one portrait for each candidate");
  for (std::size_t i = 0; i < im::kAdaylar.size(); ++i) {
    rt::Object& p = ui::image(page, std::string(im::kAdaylar[i].portre), pic, art::partner_sprite(static_cast<int>(i)));
    p.hide();
    portraits[i] = &p;
  }
  rt::Object& name = ui::label(page, "adayIsim", name_box, "", {TextStyle::heading, Tone::normal});
  rt::Object& need = ui::label(page, "adayEsik", need_box, "", {TextStyle::caption, Tone::muted});
  auto& browse = page.add_controller<adaySecici>(portraits, name, need, dil);
  ui::button(page, "adayOnceki", prev.centred(prev.w, 56), "◀", {Action::call(&browse, "onceki")}, ButtonStyle::ghost);
  ui::button(page, "adaySonraki", next.centred(next.w, 56), "▶", {Action::call(&browse, "sonraki")}, ButtonStyle::ghost);
  ui::button(page, "adayKadinlar", sexes[0], im::kKadinlar(dil), {Action::call(&browse, "kadinlar")}, ButtonStyle::tab);
  ui::button(page, "adayErkekler", sexes[1], im::kErkekler(dil), {Action::call(&browse, "erkekler")}, ButtonStyle::tab);

  // The status and the two controls, of which one is shown.
  ui::backdrop(page, "durumKart", top, PanelStyle::card);
  ui::Box sin = top.inset(14, 10);
  ui::label(page, "durumBaslik", sin.cut_top(20, 2), im::kDurumBaslik(dil),
            {TextStyle::caption, Tone::muted, Align::left});
  std::string status(im::kBaslangicDurum(dil));
  std::string with(im::kBaslangicBirlikte(dil));
  if (together) {
    status = (store->get(anahtar::evlilik) == 1 ? im::kEvli : im::kIliskide)(dil);
    with = dil == 2 ? std::string(im::kIleOnEk) + store->get(anahtar::sevgili)
                    : store->get(anahtar::sevgili) + std::string(im::kIleSonEk);
  }
  il.bind("durumun",
          ui::label(page, "durumun", sin.cut_top(40, 4), status, {TextStyle::title, Tone::accent, Align::left}));
  ui::Box controls = sin.cut_bottom(58);
  il.bind("birliktesin", ui::label(page, "birliktesin", sin, with, {TextStyle::body, Tone::normal, Align::left}));
  rt::Object& ask = ui::button(page, "baslaButon", controls, im::kTeklifEt(dil), {Action::call(&il, "iliskiBasla")});
  rt::Object& leave = ui::button(page, "terket", controls, im::kAyril(dil), {Action::call(&il, "terkEt")},
                                 ButtonStyle::danger);
  ask.set_shown(!together);
  leave.set_shown(together);
  il.bind("baslaButon", ask).bind("terket", leave);
  browse.ask = &ask;

  // The analysis, and leisure: the dates and the wedding; once married, the dates only.
  ui::Box fun = in;
  ui::backdrop(page, "eglenceKart", fun, PanelStyle::card);
  ui::Box fin = fun.inset(14, 10);
  ui::Box fhead = fin.cut_top(34, 4);
  ui::button(page, "analizGuncelle", fhead.cut_right(120), im::kYorumla(dil), {Action::call(&il, "analizGuncelle")},
             ButtonStyle::ghost);
  ui::label(page, "eglenceBaslik", fhead, im::kEglenceBaslik(dil), {TextStyle::heading, Tone::accent, Align::left});
  il.bind("analiz", ui::label(page, "analiz", fin.cut_top(52, 6), im::kBaslangicAnaliz(dil),
                              {TextStyle::caption, Tone::muted, Align::left}));
  browse.hint = &ui::label(page, "eglenceIpucu", fin.cut_bottom(20, 4), im::kEglenceIpucu(dil),
                           {TextStyle::caption, Tone::muted});
  rt::Object& leisure = ui::group(page, "eglence");
  auto& eg = leisure.add_controller<eglence>();
  rt::Object& entry = ui::group(leisure, "giris");
  rt::Object& married = ui::group(leisure, "evli");
  married.hide();
  std::vector<Kapi> doors;
  auto activity_button = [&](rt::Object& parent, std::size_t i, ui::Box r, const std::string& suffix) {
    const im::Aktivite& a = im::kAktiviteler[i];
    rt::Object& b = ui::button(parent, std::string(a.ad) + suffix, r,
                               std::string(a.yazi(dil)) + "\n" + tutar(a.fiyat, dil),
                               ctx.paid({Action::call(&il, "aktiviteYap", std::string(a.ad))}),
                               i == 2 ? ButtonStyle::primary : ButtonStyle::secondary);
    if (i == 2) {
      doors.push_back({&b, a.fiyat, [](const rt::PrefStore& st) {
                         return st.get(anahtar::iliksi) == 1 && st.get(anahtar::yas) >= im::kEvlilikYasi;
                       }});
      const std::string young = std::string(a.yazi(dil)) + "\n" + std::string(im::kEvlilikYasiGerekir(dil));
      b.add_controller<evlilikYasi>(b, b.button->caption, young);
      return;
    }
    doors.push_back({&b, a.fiyat, [](const rt::PrefStore& st) { return st.get(anahtar::iliksi) == 1; }});
  };
  {
    const std::vector<ui::Box> cols = fin.columns(3, 8);
    for (std::size_t i = 0; i < 3; ++i) activity_button(entry, i, cols[i], "Buton");
  }
  {
    std::vector<ui::Box> cols = fin.columns(3, 8);
    ui::label(married, "evliBaslik", cols[2], im::kEvliBaslik(dil), {TextStyle::body, Tone::gold});
    for (std::size_t i = 0; i < 2; ++i) activity_button(married, i, cols[i], "EvliButon");
  }
  eg.bind("giris", entry).bind("evli", married);
  price_gate(leisure, std::move(doors), &ui::eksik_karti(page, "eksikPara", box.centred(460, 280), {}, dil));

  for (int i = 0; i < 3; ++i) il.bind("aktiviteSonrası" + std::to_string(i + 1), result_panel(page, box, i, dil));
  for (std::size_t i = 0; i < portraits.size(); ++i) il.bind(std::string(im::kAdaylar[i].portre), *portraits[i]);
}

}  // namespace ritmora::life
