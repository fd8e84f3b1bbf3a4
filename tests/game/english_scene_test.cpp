// The English scene speaks English only: every text of its tree, hidden or shown, after the
// screens that draw texts have drawn from every entry of their tables, is free of Turkish letters
// and words. Names (the MCs, the candidates, the staff, the labels of the offers) and the
// language choice are the same in both languages and are left out.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <string_view>

#include "game/data/bilgi_sorulari.h"
#include "game/data/haber_metinleri.h"
#include "game/data/hayran_metinleri.h"
#include "game/data/iliski_metinleri.h"
#include "game/data/mc_listesi.h"
#include "game/data/muzik_tablolari.h"
#include "game/data/savas_sozleri.h"
#include "game/data/sirket_tablosu.h"
#include "game/social/bilgiler.h"
#include "game/social/gundem.h"
#include "game/social/hayran.h"
#include "game/social/iliski.h"
#include "game/social/magazin.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using namespace ritmora;

// Letters only Turkish uses among the two languages, and Turkish words of the game's texts.
bool looks_turkish(const std::string& t) {
  for (std::string_view letter : {"ğ", "Ğ", "ş", "Ş", "ı", "İ", "ç", "Ç", "ö", "Ö", "ü", "Ü"})
    if (t.find(letter) != std::string::npos) return true;
  for (std::string_view word : {" ve ", " bir ", " için", "YOK", "/dk", "sarki", "kazandin", "Sonuc", "hafta", "TOPLU"})
    if (t.find(word) != std::string::npos) return true;
  return false;
}

// The names that stay as they are in English.
std::string without_names(std::string t) {
  auto cut = [&t](std::string_view name) {
    if (name.empty()) return;
    for (std::size_t at; (at = t.find(name)) != std::string::npos;) t.erase(at, name.size());
  };
  for (int n = 1; n <= mc::kMcSayisi; ++n) cut(mc::isim(n));
  for (std::string_view n : hayran_metinleri::kMcIsimler) cut(n);
  for (std::string_view n : hayran_metinleri::kArkadasIsimler) cut(n);
  for (std::string_view n : hayran_metinleri::kHayranIsimler) cut(n);
  for (const auto& a : iliski_metinleri::kAdaylar) cut(a.isim);
  for (const auto& o : hayran_metinleri::kTeklifler) cut(o.kimden.en);
  for (const auto& c : sirket_tablosu::kCalisanlar) cut(c.isim);
  return t;
}

// Every label and caption of the scene's tree that reads as Turkish, with its path.
std::set<std::string> turkish_texts(Game& g) {
  std::set<std::string> out;
  g.app().scene().root().walk([&](rt::Object& o) {
    // The language choice and the other language's switch name themselves in their language.
    const std::string& n = o.name();
    if (n == "turkce" || n == "ayarTurkce" || n == "dilSecBaslik" || n == "dilAciklama") return;
    for (const std::string* t : {o.label ? &o.label->text : nullptr, o.button ? &o.button->caption : nullptr}) {
      if (t && looks_turkish(without_names(*t))) out.insert(o.path() + ": " + *t);
    }
  });
  return out;
}

class EnglishScene : public ::testing::TestWithParam<int> {};

// A man's and a woman's career, with every drawn table walked through its entries.
TEST_P(EnglishScene, ShowsNoTurkishOnAnyScreen) {
  Game g("engAndroid");
  g.store().set_int("dil", 2);
  game_testing::start_career(g);
  g.store().set_int("resim", GetParam());
  g.store().set_int("pasifgelir", 500);
  g.frames(2);
  std::set<std::string> found = turkish_texts(g);

  // The agenda and the facts, entry by entry.
  gundem& news = *g.app().first<gundem>();
  bilgiler& facts = *g.app().first<bilgiler>();
  for (int i = 1; i <= static_cast<int>(haber_metinleri::kGundem.size()); ++i) {
    g.random.queue_int(i);
    news.random();
    found.merge(turkish_texts(g));
  }
  for (int i = 1; i <= static_cast<int>(haber_metinleri::kBilgiler.size()); ++i) {
    g.random.queue_int(i);
    facts.random();
    found.merge(turkish_texts(g));
  }
  // The fans' messages and the feed, entry by entry, and the MCs' replies.
  hayran& fans = *g.app().first<hayran>();
  g.at("oyunMain/hayran").show();
  g.frames(1);
  for (int i = 0; i < hayran_metinleri::kHayranSayisi; ++i) {
    g.random.queue_int(0);
    g.random.queue_int(i);
    fans.dmMesajDegis();
    if (i < hayran_metinleri::kArkadasMesajSayisi) {
      g.random.queue_int(0);
      g.random.queue_int(i);
      fans.arkadasMesajDegis();
    }
    found.merge(turkish_texts(g));
  }
  for (int i = 0; i < hayran_metinleri::kMcTextSayisi; ++i) {
    for (int k = 0; k < 3; ++k) g.random.queue_int(0);
    for (int k = 0; k < 3; ++k) g.random.queue_int(i);
    fans.twitterGuncelle();
    found.merge(turkish_texts(g));
  }
  for (const char* kind : {"feat", "diss"}) {
    g.store().set_string("featOrdiss", kind);
    g.store().set_string("featisim", std::string(mc::isim(3)));
    g.store().set_string("dissisim", std::string(mc::isim(4)));
    for (int i = 1; i <= 5; ++i) {
      g.random.queue_int(i);
      fans.mcMesajDegis();
      found.merge(turkish_texts(g));
    }
  }
  // The gossip of every week that has some, and the fresh headlines of the openings after.
  rt::Object& gossip = g.at("oyunMain/magazin");
  for (const auto& m : haber_metinleri::kMagazin) {
    g.store().set_int("hafta", m.hafta);
    gossip.show();
    g.frames(1);
    found.merge(turkish_texts(g));
    gossip.hide();
    g.frames(1);
  }
  for (std::size_t i = 0; i < haber_metinleri::kTazeMagazin.size(); ++i) {
    gossip.show();
    g.frames(1);
    found.merge(turkish_texts(g));
    gossip.hide();
    g.frames(1);
  }
  // The advice, single and in a relationship with a woman and with a man.
  iliski& love = *g.app().first<iliski>();
  for (const auto& partner : {iliski_metinleri::kAdaylar[0], iliski_metinleri::kAdaylar[8]}) {
    g.store().set_int("iliksi", 0);
    for (int i = 1; i <= 5; ++i) {
      g.random.queue_int(i);
      love.analizGuncelle();
      found.merge(turkish_texts(g));
    }
    g.store().set_int("iliksi", 1);
    g.store().set_string("sevgili", std::string(partner.isim));
    for (int i = 1; i <= 4; ++i) {
      g.random.queue_int(i);
      love.analizGuncelle();
      found.merge(turkish_texts(g));
    }
  }
  // The offer warning, as it comes at week 5.
  g.store().set_int("hafta", 5);
  g.frames(1);
  EXPECT_TRUE(g.at("oyunMain/uyarilar").shown());
  found.merge(turkish_texts(g));

  for (const std::string& t : found) ADD_FAILURE() << t;
}

INSTANTIATE_TEST_SUITE_P(Careers, EnglishScene, ::testing::Values(3, 15));

// Every English entry of the drawn tables is free of Turkish letters, names aside.
TEST(EnglishTables, HoldNoTurkish) {
  auto check = [](std::string_view t) { EXPECT_FALSE(looks_turkish(without_names(std::string(t)))) << t; };
  for (std::string_view t : haber_metinleri::kGundemEn) check(t);
  for (std::string_view t : haber_metinleri::kBilgilerEn) check(t);
  for (const auto& m : haber_metinleri::kMagazin) check(m.baslik.en), check(m.metin.en);
  for (const auto& m : haber_metinleri::kTazeMagazin) check(m.baslik.en), check(m.metin.en);
  for (std::string_view t : hayran_metinleri::kArkadasMesajlarEn) check(t);
  for (std::string_view t : hayran_metinleri::kHayranMesajlarEn) check(t);
  for (std::string_view t : hayran_metinleri::kFeatCevaplariEn) check(t);
  for (std::string_view t : hayran_metinleri::kDissCevaplariEn) check(t);
  for (std::string_view t : hayran_metinleri::kMcTextlerEn) check(t);
  for (const auto& y : iliski_metinleri::kYalnizAnaliz) check(y.kadin.en), check(y.erkek.en);
  for (const auto& y : iliski_metinleri::kIliskiAnaliz) check(y.kadin.en), check(y.erkek.en);
  for (const auto& q : tablo::kSorularEn) {
    check(q.soru);
    for (std::string_view o : q.secenekler) check(o);
  }
  for (std::string_view t : mc::kDissHikayeleriEn) check(t);
  for (const auto* lines : {&metin::kPunchlarEn})
    for (std::string_view t : *lines) check(t);
  for (std::string_view t : metin::kPaket1En) check(t);
  for (std::string_view t : metin::kPaket2En) check(t);
  for (std::string_view t : metin::kPaket3En) check(t);
  // Capitals written the English way: no dotted capital I.
  for (std::string_view t : {muzik::kOzetEn.dinleyici, muzik::kOzetEn.mutluluk, muzik::kOzetEn.sohret}) check(t);
}

}  // namespace

namespace {

// A player pressing about every screen of the English scene, with money, fame and diamonds to
// open every door: no text that any of those presses brings up reads as Turkish. The simulated
// advertising overlay is the ad services' own (it names itself in both languages) and is left out.
TEST(EnglishScene, RandomPressesOnEveryScreenBringUpNoTurkish) {
  Game g("engAndroid");
  g.store().set_int("dil", 2);
  game_testing::start_career(g);
  std::set<std::string> found;
  std::mt19937 pick(7);
  int pressed = 0;
  for (int step = 0; step < 4000; ++step) {
    g.store().set_int("para", 50000000);
    g.store().set_int("söhret", 30000);
    g.store().set_int("diamond", 5000);
    std::vector<rt::Object*> buttons;
    g.app().scene().root().walk([&](rt::Object& o) {
      const std::string& n = o.name();
      if (!o.button || !o.visible() || !o.button->interactable) return;
      // Not the way to Turkish, and not the end of the career.
      if (n == "turkce" || n == "ayarTurkce" || n.find("Sil") != std::string::npos || n.starts_with("sil") ||
          n.find("sifirla") != std::string::npos)
        return;
      buttons.push_back(&o);
    });
    ASSERT_FALSE(buttons.empty()) << "step " << step;
    if (g.app().press(*buttons[pick() % buttons.size()], nullptr)) ++pressed;
    g.frames(3);
    ASSERT_EQ(g.app().scene_name(), "engAndroid") << "step " << step;
    for (const std::string& t : turkish_texts(g))
      if (!t.starts_with("adOverlay/")) found.insert(t);
  }
  EXPECT_GT(pressed, 1000);  // it did play: presses a covering panel refuses do not count
  for (const std::string& t : found) ADD_FAILURE() << t;
}

}  // namespace
