// The goal always in view and the achievements: which goal comes next at each threshold, the
// card's words, what each achievement needs, and the watcher that files and announces them once.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "game/core/basarimlar.h"
#include "game/core/hedefler.h"
#include "game/core/kutlama.h"
#include "runtime/store/pref_store.h"
#include "tests/game/game_fixture.h"

namespace {

namespace h = ritmora::hedef;
namespace b = ritmora::basarim;
using game_testing::Game;
using Kurulum = std::function<void(rt::PrefStore&)>;

// A career at a point of its way: the goals before `adim` reached by what they count, then the
// figures the rest measure. A figure left at -1 stays unwritten.
struct Durum {
  int adim;  // 1: a song, 4: an album too, 7: a battle won too, 10: the group too
  int32_t sohret = -1, siralama = -1, para = -1;
  bool insa1 = false, insa2 = false;
  void yaz(rt::PrefStore& s) const {
    if (adim > 0) s.set_int("sarkisayisi", 1);
    if (adim > 3) s.set_int("albumsayisi", 1);
    if (adim > 6) s.set_int("basarim19", 3);
    if (adim > 9) s.set_int("grupkuruldu", 1);
    if (sohret >= 0) s.set_int("söhret", sohret);
    if (siralama >= 0) s.set_int("siralama", siralama);
    if (para >= 0) s.set_int("para", para);
    if (insa1) s.set_int("insa1", 1);
    if (insa2) s.set_int("insa2", 1);
  }
};

TEST(Goals, TheNextGoalAtEachThreshold) {
  struct Case {
    const char* what;
    Durum durum;
    int next;
    const char* tr;
  };
  // clang-format off
  const Case cases[] = {
      {"a new career",                          {0},                         0,  "İlk şarkın"},
      {"a song, 99 fame",                       {1, 99},                     1,  "Şöhret 99 / 100: İlk sponsor açılır"},
      {"fame 100 opens the sponsor only",       {1, 100},                    2,  "Şöhret 100 / 101: Kulüp Sahnesi açılır"},
      {"fame 101 leaves the album",             {1, 101},                    3,  "İlk albümün"},
      {"an album comes before fame",            {1, 5000},                   3,  "İlk albümün"},
      {"an album, 199 fame",                    {4, 199},                    4,  "Şöhret 199 / 200: Yeni adaylar seni kabul eder"},
      {"fame 250: the battle",                  {4, 250},                    6,  "İlk kapışma galibiyetin"},
      {"a battle won, 499 fame",                {7, 499},                    7,  "Şöhret 499 / 500: Bütün adaylar seni kabul eder"},
      {"fame 501: the group",                   {7, 501},                    9,  "Rap grubunu kur"},
      {"the group, fame 1000",                  {10, 1000},                  11, "Şöhret 1.000 / 1.001: Stadyum açılır"},
      {"fame 3000, rank 299",                   {10, 3000, 299},             13, "İlk 100'e gir · şimdi 299."},
      {"rank 101 is not the top 100",           {10, 4000, 101},             13, "İlk 100'e gir · şimdi 101."},
      {"rank 100, fame 4999",                   {10, 4999, 100},             14, "Şöhret 4.999 / 5.000: Beşinci sponsor açılır"},
      {"money short of the building",           {10, 5000, 100, 749999},     15, "Para 749.999 / 750.000: İlk binanı yaptır"},
      {"money enough for it",                   {10, 5000, 100, 750000},     16, "İlk 10'a gir · şimdi 100."},
      {"the building standing, money spent",    {10, 5000, 100, 0, true},    16, "İlk 10'a gir · şimdi 100."},
      {"rank 2 is short of the top",            {10, 20000, 2, 0, true},     20, "Listenin zirvesine çık · şimdi 2."},
      {"everything",                            {10, 25000, 1, 0, true, true}, h::kHedefSayisi, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto st = rt::PrefStore::in_memory();
    c.durum.yaz(*st);
    const int next = h::sonraki(*st);
    EXPECT_EQ(next, c.next);
    if (next < h::kHedefSayisi) {
      EXPECT_EQ(h::yazi(*st, h::kHedefler[next], 1), c.tr);
    }
  }
}

TEST(Goals, TheCardsWordsInEnglishAndTheBar) {
  auto st = rt::PrefStore::in_memory();
  st->set_int("söhret", 812);
  EXPECT_EQ(h::yazi(*st, h::kHedefler[11], 2), "Fame 812 / 1,001: The Stadium opens");
  EXPECT_FLOAT_EQ(h::oran(*st, h::kHedefler[11]), 812.0f / 1001.0f);
  st->set_int("siralama", 242);
  EXPECT_EQ(h::yazi(*st, h::kHedefler[13], 2), "Reach the top 100 · now #242");
  EXPECT_FLOAT_EQ(h::oran(*st, h::kHedefler[13]), 0.5f);
  st->set_int("siralama", 384);
  EXPECT_FLOAT_EQ(h::oran(*st, h::kHedefler[13]), 0.0f);
  st->set_int("siralama", INT32_MIN);
  EXPECT_FLOAT_EQ(h::oran(*st, h::kHedefler[13]), 1.0f);
  st->set_int("söhret", -40);
  EXPECT_FLOAT_EQ(h::oran(*st, h::kHedefler[1]), 0.0f);
}

TEST(Goals, AGoalReachedIsCelebratedOnceAndTheNextShown) {
  Game g;
  game_testing::start_career(g);
  EXPECT_EQ(g.store().get_int("hedefSirasi"), 0);
  EXPECT_EQ(g.text("oyunMain/anaSayfa/hedefKarti/hedefYazi"), "İlk şarkın");
  g.store().set_int("sarkisayisi", 1);
  g.frames(1);
  EXPECT_EQ(g.store().get_int("hedefSirasi"), 1);
  EXPECT_EQ(g.text("oyunMain/anaSayfa/hedefKarti/hedefYazi"), "Şöhret 0 / 100: İlk sponsor açılır");
  EXPECT_TRUE(g.at("oyunMain/anaSayfa/hedefKarti/hedefGitSponsor").shown());
  EXPECT_FALSE(g.at("oyunMain/anaSayfa/hedefKarti/hedefGitSarki").shown());
  // The goal, then the achievement of the song, each once.
  EXPECT_EQ(g.text("kutlamaKatmani/kutlama/kutlamaBaslik"), "Hedef tamam!");
  EXPECT_EQ(g.text("kutlamaKatmani/kutlama/kutlamaMetni"), "İlk şarkın");
  g.wait(3.1f);
  EXPECT_EQ(g.text("kutlamaKatmani/kutlama/kutlamaBaslik"), "Başarım kazandın!");
  g.wait(6.0f);
  EXPECT_FALSE(g.at("kutlamaKatmani/kutlama").shown());
  EXPECT_EQ(g.audio.plays("coin"), 1);  // the goal's; the achievement shows silently
  // A goal lost again (fame falls back) is shown again, and is news again once reached.
  g.store().set_int("söhret", 100);
  g.frames(1);
  EXPECT_EQ(g.store().get_int("hedefSirasi"), 2);
  g.store().set_int("söhret", 50);
  g.frames(1);
  EXPECT_EQ(g.store().get_int("hedefSirasi"), 1);
  g.store().set_int("söhret", 100);
  g.frames(1);
  g.wait(3.1f);
  EXPECT_EQ(g.text("kutlamaKatmani/kutlama/kutlamaMetni"), "İlk sponsor açılır");
}

// Each achievement just short of its mark and at it.
TEST(Achievements, EachConditionAtItsMark) {
  struct Case {
    int index;
    Kurulum below, at;
  };
  auto i = [](const char* k, int32_t v) { return [k, v](rt::PrefStore& s) { s.set_int(k, v); }; };
  auto none = [](rt::PrefStore&) {};
  auto owns = [](const char* name) {
    return [name](rt::PrefStore& s) { s.set_string("varlıklar", std::string("\nKEDİ\n") + name); };
  };
  const Case cases[] = {
      {0, i("sarkisayisi", 0), i("sarkisayisi", 1)},
      {1, i("sarkisayisi", 9), i("sarkisayisi", 10)},
      {2, i("sarkisayisi", 49), i("sarkisayisi", 50)},
      {3, i("albumsayisi", 0), i("albumsayisi", 1)},
      {4, i("albumsayisi", 4), i("albumsayisi", 5)},
      {6, i("söhret", 999), i("söhret", 1000)},
      {7, i("söhret", 9999), i("söhret", 10000)},
      {8, i("söhret", 49999), i("söhret", 50000)},
      {9, i("siralama", 101), i("siralama", 100)},
      {10, i("siralama", 11), i("siralama", 10)},
      {11, i("siralama", 2), i("siralama", 1)},
      {19, i("yarisma", 40), i("yarisma", 41)},
      {20, i("grupkuruldu", 0), i("grupkuruldu", 1)},
      {21, i("iliksi", 0), i("iliksi", 1)},
      {21, i("iliksi", 0), i("evlilik", 1)},
      {22, i("iliksi", 1), i("evlilik", 1)},
      {23, i("spon1", 0), i("spon4", 1)},
      // A longer name on its line is another thing.
      {24, owns("MOTORX"), owns("MOTOR")},
      {25, owns("KÖPEK"), owns("VİLLA")},
      {26, none, owns("MAYMUN")},
      {27, owns("KEDİ"), owns("SAAT")},
      {28, i("hafta", 51), i("hafta", 52)},
      {29, i("para", 999999), i("para", 1000000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(b::kBasarimlar[c.index].ad.tr));
    auto below = rt::PrefStore::in_memory();
    c.below(*below);
    EXPECT_FALSE(b::yeterli(b::kBasarimlar[c.index], b::deger(*below, c.index)));
    auto at = rt::PrefStore::in_memory();
    c.at(*at);
    EXPECT_TRUE(b::yeterli(b::kBasarimlar[c.index], b::deger(*at, c.index)));
  }
  // A question number the game never writes, at either end of 32 bits.
  auto odd = rt::PrefStore::in_memory();
  odd->set_int("yarisma", INT32_MIN);
  EXPECT_EQ(b::deger(*odd, 19), 0);
  odd->set_int("yarisma", INT32_MAX);
  EXPECT_EQ(b::deger(*odd, 19), 40);
  // Owned flags of an earlier career do not count: only what this career bought.
  auto st = rt::PrefStore::in_memory();
  st->set_int("a1", 1);
  EXPECT_EQ(b::deger(*st, 24), 0);
}

TEST(Achievements, TheProgressLines) {
  auto st = rt::PrefStore::in_memory();
  st->set_int("sarkisayisi", 3);
  st->set_int("söhret", 1234);
  st->set_int("siralama", 349);
  st->set_int("yarisma", 12);
  EXPECT_EQ(b::ilerleme(*st, 1, 1), "3 / 10");
  EXPECT_EQ(b::ilerleme(*st, 6, 2), "1,000 / 1,000");
  EXPECT_EQ(b::ilerleme(*st, 9, 1), "Sıra 349 / 100");
  EXPECT_EQ(b::ilerleme(*st, 19, 2), "11 / 40");
  EXPECT_EQ(b::ilerleme(*st, 14, 1), "Henüz değil");
  st->set_int("basarim2", 17);
  EXPECT_EQ(b::ilerleme(*st, 1, 2), "✓ Week 17");
}

// Every moment the store keeps no trace of files exactly its own achievement, once.
TEST(Achievements, EachMarkedMomentFilesItsOwnAchievementOnce) {
  const std::pair<b::Olay, int> moments[] = {
      {b::kDiss, 5},          {b::kDjKonser, 12},  {b::kPianoKonser, 13}, {b::kDjKazandi, 14},
      {b::kPianoKazandi, 15}, {b::kAtKazandi, 16}, {b::kCarkKazandi, 17}, {b::kSavasKazandi, 18},
  };
  for (const auto& [olay, index] : moments) {
    SCOPED_TRACE(index);
    Game g;
    game_testing::start_career(g);
    g.store().set_int("hafta", 7);
    g.frames(1);
    const int before = b::kazanilan_sayisi(g.store());
    b::isaretle(g.app(), olay);
    g.frames(1);
    EXPECT_EQ(g.store().get_int(std::string("basarim") + std::to_string(index + 1)), 7);
    EXPECT_EQ(b::kazanilan_sayisi(g.store()), before + 1);
    // The second time is no news; the banner holds only the first.
    const auto queued = g.app().process<ritmora::kutlama::Kuyruk>().bekleyen.size();
    b::isaretle(g.app(), olay);
    g.frames(1);
    EXPECT_EQ(g.app().process<ritmora::kutlama::Kuyruk>().bekleyen.size(), queued);
    EXPECT_EQ(g.store().get_int(std::string("basarim") + std::to_string(index + 1)), 7);
  }
}

// A moment marked while no career is on (a result arriving after the career was left) is not
// carried into the next career.
TEST(Achievements, AMomentWithoutACareerIsNotCarriedIntoTheNext) {
  Game g;
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  b::isaretle(g.app(), b::kAtKazandi);
  g.frames(1);
  game_testing::start_career(g);
  g.frames(2);
  EXPECT_FALSE(g.store().has("basarim17"));
}

}  // namespace
