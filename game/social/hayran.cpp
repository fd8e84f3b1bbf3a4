#include "game/social/hayran.h"

#include "game/core/anahtarlar.h"
#include "game/core/tutarlar.h"
#include "game/data/hayran_metinleri.h"
#include "game/data/muzik_tablolari.h"
#include "game/data/tutar.h"
#include "game/social/yazdir.h"
#include "runtime/app/context.h"
#include "runtime/services/random.h"

namespace ritmora {

namespace key = anahtar;
namespace hm = hayran_metinleri;
using sosyal::goster;
using sosyal::yaz;

namespace {
template <class Table>
std::vector<std::string> liste(const Table& t) {
  // Copies the table into strings, giving the object lists of its own that can differ in length
  // from the table.
  return {t.begin(), t.end()};
}

// Entry i of a list, or nothing when the scene gave a shorter list than the draw expects.
void yaz_listeden(rt::Object* o, const std::vector<std::string>& list, int32_t i) {
  if (i >= 0 && i < static_cast<int32_t>(list.size())) yaz(o, list[static_cast<std::size_t>(i)]);
}
}  // namespace

hayran::hayran()
    : Controller("hayran"),
      arkadasIsimler(liste(hm::kArkadasIsimler)),
      arkadasMesajlar(liste(hm::kArkadasMesajlar)),
      hayranisimler(liste(hm::kHayranIsimler)),
      hayranmesajlar(liste(hm::kHayranMesajlar)),
      mcisimler(liste(hm::kMcIsimler)),
      mctextler(liste(hm::kMcTextler)) {
  field_list("senResimler", senResimler);
  field("instaIsim", instaIsim);
  field("takipciSayisi", takipciSayisi);
  field("fanSayfasi", fanSayfasi);
  field("hayranIsim", hayranIsim);
  field("hayranText", hayranText);
  field("arkadasIsim", arkadasIsim);
  field("arkadasText", arkadasText);
  field("mcIsim", mcIsim);
  field("mcText", mcText);
  field("twitIsim1", twitIsim1);
  field("twitIsim2", twitIsim2);
  field("twitIsim3", twitIsim3);
  field("twitText1", twitText1);
  field("twitText2", twitText2);
  field("twitText3", twitText3);
  field_list("teklifKisimlar", teklifKisimlar);
  field("girisKisim", girisKisim);
  field("uyari", uyari);

  op("karistir", [this] { karistir(); });
  op("arkadasMesajDegis", [this] { arkadasMesajDegis(); });
  op("mcMesajDegis", [this] { mcMesajDegis(); });
  op("dmMesajDegis", [this] { dmMesajDegis(); });
  op("twitterGuncelle", [this] { twitterGuncelle(); });
  op("teklifButon", [this] { teklifButon(); });
  op_int("teklifSet", [this](int32_t x) { teklifSet(x); });
  op_int("secenekler", [this](int32_t x) { secenekler(x); });
  op("resimKapa", [this] { resimKapa(); });
  // These two names are accepted as operations and do nothing.
  op("right", [] {});
  op("Reset", [] {});
}

// The lists speak the player's language; the names are the same in both.
void hayran::start() {
  if (app().store().get(key::dil) == 1) return;
  arkadasMesajlar = liste(hm::kArkadasMesajlarEn);
  hayranmesajlar = liste(hm::kHayranMesajlarEn);
  mctextler = liste(hm::kMcTextlerEn);
}

void hayran::update() {
  const rt::PrefStore& st = app().store();
  const int32_t r = st.get(key::resim);
  if (r >= 1 && r <= static_cast<int32_t>(senResimler.size())) goster(senResimler[static_cast<std::size_t>(r - 1)]);
  yaz(instaIsim, st.get(key::isim));
  yaz(takipciSayisi, tutar(st.get(key::takipciSayisi), st.get(key::dil)));
  yaz(fanSayfasi, tutar(st.get(key::fanSayfasi), st.get(key::dil)));
}

void hayran::karistir() {
  arkadasMesajDegis();
  mcMesajDegis();
  dmMesajDegis();
  twitterGuncelle();
}

void hayran::arkadasMesajDegis() {
  yaz_listeden(arkadasIsim, arkadasIsimler, app().random().uniform_int(0, hm::kArkadasIsimSayisi - 1, "arkadas isim"));
  yaz_listeden(arkadasText, arkadasMesajlar,
               app().random().uniform_int(0, hm::kArkadasMesajSayisi - 1, "arkadas mesaj"));
}

void hayran::mcMesajDegis() {
  const rt::PrefStore& st = app().store();
  const std::string& kind = st.get(key::featOrdiss);
  const std::array<std::string_view, 5>* replies = nullptr;
  // A song with no MC on it brings no thanks from anyone.
  const std::string& feat = st.get(key::featisim);
  const bool kimse = feat.empty() || feat == muzik::kFeatYok;
  if (kind == "feat" && !kimse) {
    yaz(mcIsim, st.get(key::featisim));
    replies = st.get(key::dil) == 1 ? &hm::kFeatCevaplari : &hm::kFeatCevaplariEn;
  } else if (kind == "diss") {
    yaz(mcIsim, st.get(key::dissisim));
    replies = st.get(key::dil) == 1 ? &hm::kDissCevaplari : &hm::kDissCevaplariEn;
  } else {
    yaz(mcIsim, "");
    yaz(mcText, "");
    return;
  }
  const int32_t n = app().random().uniform_int(1, 5, "mc mesaj");
  yaz(mcText, (*replies)[static_cast<std::size_t>(n - 1)]);
}

void hayran::dmMesajDegis() {
  yaz_listeden(hayranIsim, hayranisimler, app().random().uniform_int(0, hm::kHayranSayisi - 1, "hayran isim"));
  yaz_listeden(hayranText, hayranmesajlar, app().random().uniform_int(0, hm::kHayranSayisi - 1, "hayran mesaj"));
}

void hayran::twitterGuncelle() {
  rt::Random& rnd = app().random();
  // Each slot gets its own draw, so two of the three can show the same name; the texts below work
  // alike.
  for (rt::Object* o : {twitIsim1, twitIsim2, twitIsim3})
    yaz_listeden(o, mcisimler, rnd.uniform_int(0, hm::kMcIsimSayisi - 1, "twit isim"));
  for (rt::Object* o : {twitText1, twitText2, twitText3})
    yaz_listeden(o, mctextler, rnd.uniform_int(0, hm::kMcTextSayisi - 1, "twit text"));
}

int32_t hayran::teklif_haftasi(int32_t hafta) {
  for (std::size_t i = 0; i < hm::kTeklifHaftalari.size(); ++i) {
    if (hafta >= hm::kTeklifHaftalari[i].ilk && hafta <= hm::kTeklifHaftalari[i].son)
      return static_cast<int32_t>(i + 1);
  }
  return 0;
}

void hayran::teklifButon() {
  const rt::PrefStore& st = app().store();
  const int32_t k = teklif_haftasi(st.get(key::hafta));
  // The test for 0 must come first, since k - 1 is used as an index. A key holding 1 marks the
  // offer as dealt with, and the player gets uyari instead, as in a week without an offer.
  if (k != 0 && st.get(key::teklif[static_cast<std::size_t>(k - 1)]) != 1) {
    if (k <= static_cast<int32_t>(teklifKisimlar.size())) goster(teklifKisimlar[static_cast<std::size_t>(k - 1)]);
    goster(girisKisim, false);
    return;
  }
  goster(uyari);
}

void hayran::teklifSet(int32_t x) {
  // The key is "teklif" and the number, whatever the number is.
  app().store().set_int("teklif" + std::to_string(x), 1);
}

void hayran::secenekler(int32_t x) {
  if (x < 1 || x > static_cast<int32_t>(hm::kSonuclar.size())) return;
  const hm::Sonuc& s = hm::kSonuclar[static_cast<std::size_t>(x - 1)];
  rt::PrefStore& st = app().store();
  anahtar::ekle(st, key::para, s.para);
  anahtar::ekle(st, key::sohret, s.sohret);
}

void hayran::resimKapa() {
  for (rt::Object* o : senResimler) goster(o, false);
}

}  // namespace ritmora
