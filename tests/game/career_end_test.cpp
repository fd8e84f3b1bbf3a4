// A career that adds up and ends well: the year's recap from the weekly record, the career score,
// the Hall of Fame's lines, and a reset that keeps the Hall of Fame while it deletes the career's
// goals, achievements and recaps.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/anahtarlar.h"
#include "game/core/emeklilik.h"
#include "game/core/gecmis.h"
#include "game/core/yilOzeti.h"
#include "runtime/store/pref_store.h"
#include "tests/game/game_fixture.h"

namespace {

namespace g = ritmora::gecmis;
namespace y = ritmora::yil;
namespace e = ritmora::emeklilik;
using game_testing::Game;

g::Hafta week(int32_t w, int32_t para, int32_t sohret, int32_t sira, uint16_t olaylar = 0) {
  g::Hafta h;
  h.hafta = w;
  h.para = para;
  h.sohret = sohret;
  h.sira = sira;
  h.olaylar = olaylar;
  return h;
}

TEST(YearRecap, EachYearCountsItsOwnWeeks) {
  const std::vector<g::Hafta> record = {
      week(1, 7500, 10, 384),
      week(2, 9000, 60, 383, g::kSarki),
      week(3, 9500, 260, 377, g::kSarki | g::kKonser),
      week(51, 20000, 300, 376, g::kAlbum),
      // Week 52 ends in the second year.
      week(52, 25000, 1300, 347, g::kSarki | g::kAlbum),
      week(103, 30000, 1200, 350, g::kKonser),
      week(104, 31000, 1250, 349),
  };
  struct Case {
    int32_t yil;
    int32_t haftalar, sarki, album, konser;
    int32_t paraBas, paraSon, sohretBas, sohretSon, siraBas, siraSon;
    int32_t enIyiHafta, enIyiArtis;
  };
  const Case cases[] = {
      // The first year starts at no fame and the last rank; its first week grew fame by 10.
      {1, 4, 2, 1, 1, 7500, 20000, 0, 300, 384, 376, 3, 200},
      {2, 2, 1, 1, 1, 20000, 30000, 300, 1200, 376, 350, 52, 1000},
      {3, 1, 0, 0, 0, 30000, 31000, 1200, 1250, 350, 349, 104, 50},
      {4, 0, 0, 0, 0, 31000, 0, 1250, 0, 349, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yil);
    const y::Ozet o = y::ozet_cikar(record, c.yil);
    EXPECT_EQ(o.haftalar, c.haftalar);
    EXPECT_EQ(o.sarki, c.sarki);
    EXPECT_EQ(o.album, c.album);
    EXPECT_EQ(o.konser, c.konser);
    EXPECT_EQ(o.paraBas, c.paraBas);
    EXPECT_EQ(o.paraSon, c.paraSon);
    EXPECT_EQ(o.sohretBas, c.sohretBas);
    EXPECT_EQ(o.sohretSon, c.sohretSon);
    EXPECT_EQ(o.siraBas, c.siraBas);
    EXPECT_EQ(o.siraSon, c.siraSon);
    EXPECT_EQ(o.enIyiHafta, c.enIyiHafta);
    EXPECT_EQ(o.enIyiArtis, c.enIyiArtis);
    EXPECT_EQ(o.sohretler.size(), static_cast<std::size_t>(c.haftalar));
  }
  // Falling all year: no best week; extremes do not overflow.
  const std::vector<g::Hafta> falling = {week(1, 0, INT32_MAX, 1), week(2, 0, INT32_MIN, 384)};
  EXPECT_EQ(y::ozet_cikar(falling, 1).enIyiHafta, 1);
  EXPECT_EQ(y::ozet_cikar({week(5, 0, -5, 384), week(6, 0, -9, 384)}, 1).enIyiHafta, 0);
}

TEST(YearRecap, ShownOnceAtTheBirthdayWeek) {
  Game game;
  game_testing::start_career(game);
  game.store().set_int("gecisReklami", 0);
  game.store().set_int("hafta", 51);
  game.frames(1);
  EXPECT_FALSE(game.at("oyunMain/yilOzetiPaneli").shown());
  game.press(game_testing::kHaftaGec);
  game.frames(1);
  EXPECT_TRUE(game.at("oyunMain/yilOzetiPaneli").shown());
  EXPECT_EQ(game.store().get_int("yilOzeti"), 1);
  // The year's achievement waits under the card and is announced once it closes.
  EXPECT_TRUE(game.store().has("basarim29"));
  game.wait(4.0f);
  EXPECT_FALSE(game.at("kutlamaKatmani/kutlama").shown());
  game.press("oyunMain/yilOzetiPaneli/yilKart/yilDevam");
  game.frames(1);
  EXPECT_FALSE(game.at("oyunMain/yilOzetiPaneli").shown());
  EXPECT_TRUE(game.at("kutlamaKatmani/kutlama").shown());
  EXPECT_EQ(game.text("kutlamaKatmani/kutlama/kutlamaMetni"), "Bir Yıl: 52. haftaya ulaş");
  game.store().set_int("hafta", 103);
  game.frames(1);
  EXPECT_FALSE(game.at("oyunMain/yilOzetiPaneli").shown());
  // Only the birthday week itself: a counter set past it waits for the next.
  game.store().set_int("hafta", 105);
  game.frames(1);
  EXPECT_FALSE(game.at("oyunMain/yilOzetiPaneli").shown());
  game.store().set_int("hafta", 104);
  game.frames(1);
  EXPECT_TRUE(game.at("oyunMain/yilOzetiPaneli").shown());
  EXPECT_EQ(game.text("oyunMain/yilOzetiPaneli/yilKart/yilBaslik"), "2. Yılın Özeti");
}

TEST(Retirement, TheScoreFormula) {
  struct Case {
    e::Kariyer k;
    int32_t puan;
  };
  auto k = [](int32_t hafta, int32_t sira, int32_t sarki, int32_t album, int32_t konser, int32_t basarim) {
    e::Kariyer c;
    c.hafta = hafta;
    c.enIyiSira = sira;
    c.sarki = sarki;
    c.album = album;
    c.konser = konser;
    c.basarim = basarim;
    return c;
  };
  const Case cases[] = {
      {k(52, 384, 0, 0, 0, 0), 540},
      {k(52, 350, 4, 0, 0, 3), 2370},
      {k(60, 384, 0, 2, 0, 2), 2120},
      {k(300, 1, 80, 12, 40, 30), 3000 + 8000 + 6000 + 2000 + 7500 + 7680},
      // A career counter beyond reason stops the score at the top, as the amounts stop.
      {k(INT32_MAX, 384, 0, 0, 0, 0), INT32_MAX},
      {k(100, INT32_MIN, 0, 0, 0, 0), INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(e::puan(c.k), c.puan);
}

TEST(Retirement, TheCareerNowReadsItsBestRankAndConcertsFromTheRecord) {
  auto st = rt::PrefStore::in_memory();
  std::string record;
  const std::vector<g::Hafta> weeks = {week(1, 0, 0, 384), week(2, 0, 0, 212, g::kKonser),
                                       week(3, 0, 0, 290, g::kKonser)};
  for (std::size_t i = 0; i < weeks.size(); ++i) g::ekle(record, weeks[i], i ? &weeks[i - 1] : nullptr);
  st->set_string("gecmis", record);
  st->set_string("isim", "Ayaz");
  st->set_int("hafta", 4);
  st->set_int("siralama", 300);
  st->set_int("sarkisayisi", 2);
  st->set_int("basarim1", 2);
  const e::Kariyer k = e::bu_kariyer(*st);
  EXPECT_EQ(k.isim, "Ayaz");
  EXPECT_EQ(k.enIyiSira, 212);
  EXPECT_EQ(k.konser, 2);
  EXPECT_EQ(k.basarim, 1);
  EXPECT_EQ(k.puan, 40 + 200 + 100 + 250 + (385 - 212) * 20);
}

TEST(Retirement, HallOfFameLinesRoundTripAndSkipDamage) {
  e::Kariyer a;
  a.isim = "Tab\tbu\nisim";
  a.hafta = 70;
  a.enIyiSira = 12;
  a.sarki = 9;
  a.album = 2;
  a.konser = 3;
  a.basarim = 11;
  a.puan = e::puan(a);
  e::Kariyer b = a;
  b.isim = "İkinci";
  b.puan = 99999;
  const std::string stored = e::satir(a) + "\nbozuk satır\nYarım\t1\t2" + e::satir(b) + "\nSon\t1\t2\t3\t4\t5\t6\t7\t8";
  const std::vector<e::Kariyer> l = e::liste(stored);
  ASSERT_EQ(l.size(), 2u);
  e::Kariyer cleaned = a;
  cleaned.isim = "Tab bu isim";
  EXPECT_EQ(l[0], cleaned);
  EXPECT_EQ(l[1], b);
  // Best first on the page, a row a career, in the page's language.
  EXPECT_EQ(e::liste_satirlari(stored, 2),
            (std::vector<std::string>{"1. İkinci · 99,999 points\n70 weeks · best rank 12 · 11 achievements",
                                      "2. Tab bu isim · 12,960 points\n70 weeks · best rank 12 · 11 achievements"}));
  // At most ten careers are listed.
  std::string many;
  for (int i = 0; i < 14; ++i) {
    e::Kariyer c = a;
    c.isim = "K" + std::to_string(i);
    c.puan = i;
    many += e::satir(c);
  }
  const std::vector<std::string> page = e::liste_satirlari(many, 1);
  ASSERT_EQ(page.size(), 10u);
  EXPECT_EQ(page.front().rfind("1. K13 · 13 puan\n", 0), 0u);
  EXPECT_EQ(page.back().rfind("10. K4 · 4 puan\n", 0), 0u);
}

TEST(Retirement, AResetKeepsTheHallOfFameAndDeletesTheCareersGoalsAndAchievements) {
  Game game;
  game_testing::start_career(game, "Bitti");
  game.store().set_int("gecisReklami", 0);
  game.store().set_int("hafta", 52);
  game.store().set_int("sarkisayisi", 1);
  game.frames(2);
  ASSERT_TRUE(game.store().has("basarim1"));
  ASSERT_TRUE(game.store().has("hedefSirasi"));
  ASSERT_TRUE(game.store().has("yilOzeti"));
  game.app().find_controller("emeklilik")->call("emekliOl");
  const std::string hall = game.store().get_string("onurListesi");
  EXPECT_EQ(e::liste(hall).size(), 1u);
  // The reset through the settings, as a player does it.
  game.press("oyunMain/yilOzetiPaneli/yilKart/yilDevam");
  game.press("oyunMain/ustBilgi/hubAyarlar");
  game.frames(1);
  game.press("ayarlar/ayarKart/sifirlaButon");
  game.frames(1);
  game.press("sifirlaOnay/sifirlaOnayKart/sifirlaOnayEvet");
  game.frames(2);
  ASSERT_FALSE(game.store().has("isim"));
  for (const ritmora::anahtar::Bilgi& b : ritmora::anahtar::kAnahtarlar) {
    const std::string_view ad = b.ad;
    if (ad.starts_with("basarim") || ad == "hedefSirasi" || ad == "yilOzeti") {
      EXPECT_FALSE(game.store().has(ad)) << ad;
    }
  }
  EXPECT_EQ(game.store().get_string("onurListesi"), hall);
  // A retire pressed again with no career writes nothing more.
  game.app().find_controller("emeklilik")->call("emekliOl");
  EXPECT_EQ(game.store().get_string("onurListesi"), hall);
  // A new career keeps it too; only the full wipe clears it.
  game_testing::start_career(game, "Yeni");
  EXPECT_EQ(game.store().get_string("onurListesi"), hall);
  game.kar().deleteall();
  EXPECT_FALSE(game.store().has("onurListesi"));
}

TEST(Retirement, LockedBeforeWeekFiftyTwoAndSaysSo) {
  Game game;
  game_testing::start_career(game);
  game.store().set_int("hafta", 51);
  game.press("oyunMain/sekmeCubugu/kariyersekmeSekme");
  game.frames(1);
  game.press("oyunMain/kariyersekme/kariyerozet/emeklilikDugme");
  game.frames(1);
  const char* button = "oyunMain/kariyersekme/emeklilikSayfa/emekliOlDugme";
  EXPECT_FALSE(game.pressable(button));
  game.app().find_controller("emeklilik")->call("emekliOl");
  EXPECT_FALSE(game.store().has("onurListesi"));
  game.store().set_int("hafta", 52);
  game.frames(1);
  game.press("oyunMain/yilOzetiPaneli/yilKart/yilDevam");
  game.frames(1);
  EXPECT_TRUE(game.pressable(button));
}

}  // namespace
