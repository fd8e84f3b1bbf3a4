#include "game/contests/onlineGenel.h"

#include <cmath>

#include "game/core/anahtarlar.h"
#include "game/core/basarimlar.h"
#include "game/core/gecmis.h"
#include "game/core/tutarlar.h"
#include "game/data/savas_sozleri.h"
#include "game/data/tutar.h"
#include "runtime/math/wrap.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace key = anahtar;
using rt::wrap_add;
using rt::wrap_sub;

namespace {
void set_text(rt::Object* o, std::string text) {
  if (o && o->label) o->label->text = std::move(text);
}
std::string text_of(const rt::Object* o) { return o && o->label ? o->label->text : std::string(); }
void set_shown(rt::Object* o, bool shown) {
  if (o) o->set_shown(shown);
}
template <std::size_t N>
std::vector<std::string> lines(const std::array<std::string_view, N>& table) {
  // Each view becomes an owned string, which gives the general lines and the packs one type that
  // kaynak can return as a span.
  return {table.begin(), table.end()};
}
}  // namespace

void onlineGenel::start() { ingilizceSozler(); }

// The English scene's battle is rapped in English.
void onlineGenel::ingilizceSozler() {
  if (app().store().get(key::dil) == 1) return;
  punchs = lines(metin::kPunchlarEn);
  paket1 = lines(metin::kPaket1En);
  paket2 = lines(metin::kPaket2En);
  paket3 = lines(metin::kPaket3En);
}

onlineGenel::onlineGenel()
    : Controller("onlineGenel"),
      punchs(lines(metin::kPunchlar)),
      paket1(lines(metin::kPaket1)),
      paket2(lines(metin::kPaket2)),
      paket3(lines(metin::kPaket3)) {
  field("soz1", soz1);
  field("soz2", soz2);
  field("soz3", soz3);
  field("soz4", soz4);
  field("buyukPunch", buyukPunch);
  field("punchPuan", punchPuan);
  field("puan1text", puan1text);
  field("puan2text", puan2text);
  field("kalanraunttext", kalanraunttext);
  field("kalansuretext", kalansuretext);
  field("flex", flex);
  field("flow", flow);
  field("rhyme", rhyme);
  field("liric", liric);
  field("isim", isim);
  field("rakipIsim", rakipIsim);
  field("rakipbuluyortext", rakipbuluyortext);
  field("odultext", odultext);
  field("odultext1", odultext1);
  field_list("senResimler", senResimler);
  field_list("rakipResimler", rakipResimler);
  field("oyunAramaSahne", oyunAramaSahne);
  field("oyunSahne", oyunSahne);
  field("senKisim", senKisim);
  field("araKisim", araKisim);
  field("rakipKisim", rakipKisim);
  field("gameover", gameover);
  field("win", win);
  field("lose", lose);

  // The delayed calls name their step by string, so the names given to invoke further down must
  // stay equal to the ones registered here.
  op("rakipBul", [this] { rakipBul(); });
  op_int("butonlar", [this](int32_t x) { butonlar(x); });
  op("oduluVer", [this] { oduluVer(); });
  op_int("mcPaketPara", [this](int32_t x) { mcPaketPara(x); });
  op_int("mcPaketelmas", [this](int32_t x) { mcPaketelmas(x); });
  op("randomResim", [this] { randomResim(); });
  op("araKisimGec", [this] { araKisimGec(); });
  op("rakipKisimKapat", [this] { rakipKisimKapat(); });
  op("basaDon", [this] { basaDon(); });

  expose("puan1", puan1);
  expose("puan2", puan2);
  expose("kalanraunt", kalanraunt);
  expose("kalansurefloat", kalansurefloat);
  expose("kalansure", kalansure);
  expose("punchPuanInt", punchPuanInt);
  expose("winaldi", winaldi);
  expose("rakipbuluyorsayi", rakipbuluyorsayi);
  expose("randomBeklemeSuresi", randomBeklemeSuresi);
  expose("rakipRandomSayi", rakipRandomSayi);
}

void onlineGenel::update() {
  rt::PrefStore& st = app().store();

  // 1. The player's portrait; a prize screen or a new opponent may have hidden it.
  const int32_t resim = st.get(key::resim);
  // Portraits count from 1 and the list from 0; a stored number outside the list shows nothing.
  // The call only shows and hides no other portrait.
  if (resim >= 1 && resim <= static_cast<int32_t>(senResimler.size())) set_shown(senResimler[resim - 1], true);

  // 2. Prize, last punch, skills and name.
  const int32_t dil = st.get(key::dil);
  const int32_t odul = savas_sureci(app()).odul;
  set_text(odultext, tutar(odul, dil));
  set_text(odultext1, tutar(odul, dil));
  set_text(punchPuan, std::to_string(punchPuanInt));
  set_text(flex, std::to_string(st.get(key::flex)));
  set_text(flow, std::to_string(st.get(key::flow)));
  set_text(rhyme, std::to_string(st.get(key::rhyme)));
  set_text(liric, std::to_string(st.get(key::lirik)));
  set_text(isim, st.get(key::isim));

  // 3. The search: the counter shows the whole seconds it stood at when the frame began.
  kalansure = static_cast<int32_t>(kalansurefloat);
  rakipbuluyorsayiInt = std::trunc(rakipbuluyorsayi);
  set_text(rakipbuluyortext, std::to_string(static_cast<int32_t>(rakipbuluyorsayiInt)));
  if (oyunAramaSahne && oyunAramaSahne->shown()) {
    rakipbuluyorsayi += app().dt();
  } else {
    rakipbuluyorsayi = 0;
  }
  // The comparison is strict, so a counter held at 0 outside the search cannot pass it even while
  // the wait is still its initial 0. With a wait of 5, a counter at exactly 5.0 goes on waiting
  // and the battle opens on the first frame above it.
  if (rakipbuluyorsayi > static_cast<float>(randomBeklemeSuresi)) {
    rakipbuluyorsayi = 0;
    randomResim();
    rakipRandomSayi = app().random().uniform_int(tablo::kRakipNoEnAz, tablo::kRakipNoEnCok, "battle opponent");
    set_text(rakipIsim, "Player" + std::to_string(rakipRandomSayi));
    puan1 = 0;
    puan2 = 0;
    kalanraunt = tablo::kRauntSayisi;
    set_shown(oyunAramaSahne, false);
    set_shown(oyunSahne, true);
    set_shown(senKisim, true);
    sozleriDegistir();
  }

  // 4. The player's clock: when it runs out, one of the four lines goes off by itself.
  if (senKisim && senKisim->shown()) {
    kalansurefloat -= app().dt();
    if (kalansurefloat < 0) {
      // A timeout takes the same path as a button press. butonlar hides senKisim, which stops this
      // clock until basaDon shows the panel again, so a single timeout cannot pick twice.
      butonlar(app().random().uniform_int(1, tablo::kSozSecenegi, "battle timeout pick"));
      kalansurefloat = tablo::kSecimSuresi;
    }
  }

  // 5. The last round is over: the prize, from last frame's standing.
  if (kalanraunt == 0) {
    // Refilling the counter at once makes this block run a single time per battle; left at 0, it
    // would draw a new prize on every update.
    kalanraunt = tablo::kRauntSayisi;
    odulver();
    set_shown(gameover, true);
    set_shown(senKisim, false);
    set_shown(oyunSahne, false);
  }

  // 6. Ahead or not; a tie is not a win.
  winaldi = puan1 > puan2;
  set_shown(win, winaldi);
  set_shown(lose, !winaldi);

  // 7. Scores and counters.
  set_text(puan1text, std::to_string(puan1));
  set_text(puan2text, std::to_string(puan2));
  set_text(kalansuretext, std::to_string(kalansure));
  set_text(kalanraunttext, std::to_string(kalanraunt));
}

void onlineGenel::rakipBul() {
  randomBeklemeSuresi = app().random().uniform_int(tablo::kAramaEnAz, tablo::kAramaEnCok, "battle search");
  set_shown(oyunAramaSahne, true);
}

void onlineGenel::randomResim() {
  for (rt::Object* o : senResimler) set_shown(o, false);
  for (rt::Object* o : rakipResimler) set_shown(o, false);
  const int32_t r = app().random().uniform_int(0, tablo::kRakipResimSayisi - 1, "battle portrait");
  // The draw covers the full portrait count whatever the scene supplied, so a shorter list can
  // leave the opponent without a portrait but is never read past its end.
  if (r < static_cast<int32_t>(rakipResimler.size())) set_shown(rakipResimler[r], true);
}

std::span<const std::string> onlineGenel::kaynak() const {
  // The first pack owned, in pack order, replaces the general lines.
  const rt::PrefStore& st = app().store();
  if (st.get(key::freepaket[0]) == 1) return paket1;
  if (st.get(key::freepaket[1]) == 1) return paket2;
  if (st.get(key::freepaket[2]) == 1) return paket3;
  return punchs;
}

void onlineGenel::sozleriDegistir() {
  const std::span<const std::string> source = kaynak();
  // An empty source would make the upper bound below -1 and index outside the span; the labels
  // keep their old text instead.
  if (source.empty()) return;
  const int32_t last = static_cast<int32_t>(source.size()) - 1;
  // Each label gets its own draw, so the same line can appear on more than one button.
  for (rt::Object* soz : {soz1, soz2, soz3, soz4}) {
    set_text(soz, source[app().random().uniform_int(0, last, "battle line")]);
  }
}

// The opponent's lines come from the general list even when the player owns a pack. The result is
// a reference, either into punchs or to the static empty string, so it must not be kept across a
// change to punchs.
const std::string& onlineGenel::random_punch() {
  static const std::string none;
  if (punchs.empty()) return none;
  return punchs[app().random().uniform_int(0, static_cast<int32_t>(punchs.size()) - 1, "battle opponent line")];
}

void onlineGenel::butonlar(int32_t x) {
  rt::Object* const picks[4] = {soz1, soz2, soz3, soz4};
  // Must come before picks is indexed: valid choices are 1 to kSozSecenegi, which may not exceed
  // the four entries of the array.
  if (x < 1 || x > tablo::kSozSecenegi) return;
  set_text(buyukPunch, text_of(picks[x - 1]));
  set_shown(senKisim, false);
  set_shown(araKisim, true);
  // The stored bonus belongs to the player's punches alone; rakipKisimKapat adds none. A draw of
  // 40 with a bonus of 10 shows 50 and adds 50 to puan1.
  const int32_t points = wrap_add(app().random().uniform_int(tablo::kPunchEnAz, tablo::kPunchEnCok, "battle punch"),
                                  app().store().get(key::bonus));
  punchPuanInt = points;
  puan1 = wrap_add(puan1, points);
  invoke("araKisimGec", tablo::kAraKisimSuresi);
  // Both delays count from the pick, not from each other. The answer delay has to be the longer
  // one for the panels to follow in order, and the opponent's panel stays open for the difference:
  // with delays of 2 and 5 seconds, for 3 seconds.
  const int32_t answer = app().random().uniform_int(tablo::kRakipCevapEnAz, tablo::kRakipCevapEnCok, "battle answer");
  invoke("rakipKisimKapat", static_cast<float>(answer));
}

void onlineGenel::araKisimGec() {
  set_shown(araKisim, false);
  set_text(buyukPunch, random_punch());
  set_shown(rakipKisim, true);
}

void onlineGenel::rakipKisimKapat() {
  set_shown(rakipKisim, false);
  set_text(buyukPunch, random_punch());
  set_shown(araKisim, true);
  const int32_t points = app().random().uniform_int(tablo::kPunchEnAz, tablo::kPunchEnCok, "battle opponent punch");
  punchPuanInt = points;
  puan2 = wrap_add(puan2, points);
  invoke("basaDon", tablo::kRakipPuanSuresi);
}

void onlineGenel::basaDon() {
  set_shown(araKisim, false);
  sozleriDegistir();
  set_shown(senKisim, true);
  kalansurefloat = tablo::kSecimSuresi;
  // Counts a round only after both sides have scored. Starting from 3, the third call reaches 0,
  // and update then closes the player's panel that was just shown here.
  kalanraunt = wrap_sub(kalanraunt, 1);
}

void onlineGenel::odulver() {
  const tablo::OdulBandi& band = tablo::odul_bandi(app().store().get(key::sohret));
  savas_sureci(app()).odul = winaldi
                                 ? app().random().uniform_int(band.galibiyetEnAz, band.galibiyetEnCok, "battle prize")
                                 : app().random().uniform_int(band.yenilgiEnAz, band.yenilgiEnCok, "battle prize");
}

void onlineGenel::oduluVer() {
  rt::PrefStore& st = app().store();
  if (puan1 > puan2) gecmis::isaretle(app(), gecmis::kSavas);
  if (puan1 > puan2) basarim::isaretle(app(), basarim::kSavasKazandi);
  anahtar::ekle(st, key::para, savas_sureci(app()).odul);
}

void onlineGenel::mcPaketPara(int32_t x) {
  if (x < 1 || x > tablo::kPaketSayisi) return;
  rt::PrefStore& st = app().store();
  if (st.get(key::para) < tablo::kPaketPara) return;
  st.set(key::freepaket[x - 1], 1);
  st.set(key::bonus, tablo::kPaketBonusu);
  anahtar::cikar(st, key::para, tablo::kPaketPara);
}

void onlineGenel::mcPaketelmas(int32_t x) {
  if (x < 1 || x > tablo::kPaketSayisi) return;
  rt::PrefStore& st = app().store();
  if (st.get(key::diamond) < tablo::kPaketElmas) return;
  st.set(key::freepaket[x - 1], 1);
  st.set(key::bonus, tablo::kPaketBonusu);
  anahtar::cikar(st, key::diamond, tablo::kPaketElmas);
}

}  // namespace ritmora
