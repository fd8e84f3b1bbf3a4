// The goal always in view and the achievements: which goal comes next at each threshold, the
// card's words, what each achievement needs, and the watcher that files and announces them once.
#include <gtest/gtest.h>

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

// A career well under way, step by step: each step reaches the goals before it.
void bis(rt::PrefStore& s, int upto) {
  if (upto > 0) s.set_int("sarkisayisi", 1);
  if (upto > 3) s.set_int("albumsayisi", 1);
  if (upto > 6) s.set_int("basarim19", 3);
  if (upto > 9) s.set_int("grupkuruldu", 1);
}

TEST(Goals, TheNextGoalAtEachThreshold) {
  struct Case {
    const char* what;
    Kurulum setup;
    int next;
    const char* tr;
  };
  const Case cases[] = {
      {"a new career", [](rt::PrefStore&) {}, 0, "İlk şarkın"},
      {"a song, 99 fame", [](rt::PrefStore& s) { bis(s, 1); s.set_int("söhret", 99); }, 1, "Şöhret 99 / 100: İlk sponsor açılır"},
      {"fame 100 opens the sponsor, not the stage", [](rt::PrefStore& s) { bis(s, 1); s.set_int("söhret", 100); }, 2,
       "Şöhret 100 / 101: Kulüp Sahnesi açılır"},
      {"fame 101 leaves the album", [](rt::PrefStore& s) { bis(s, 1); s.set_int("söhret", 101); }, 3, "İlk albümün"},
      {"an album comes before fame", [](rt::PrefStore& s) { bis(s, 1); s.set_int("söhret", 5000); }, 3, "İlk albümün"},
      {"an album, 199 fame", [](rt::PrefStore& s) { bis(s, 4); s.set_int("söhret", 199); }, 4,
       "Şöhret 199 / 200: Yeni adaylar seni kabul eder"},
      {"fame 250: the battle", [](rt::PrefStore& s) { bis(s, 4); s.set_int("söhret", 250); }, 6, "İlk kapışma galibiyetin"},
      {"a battle won, 499 fame", [](rt::PrefStore& s) { bis(s, 7); s.set_int("söhret", 499); }, 7,
       "Şöhret 499 / 500: Bütün adaylar seni kabul eder"},
      {"fame 501: the group", [](rt::PrefStore& s) { bis(s, 7); s.set_int("söhret", 501); }, 9, "Rap grubunu kur"},
      {"the group, fame 1000", [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 1000); }, 11,
       "Şöhret 1.000 / 1.001: Stadyum açılır"},
      {"fame 3000, rank 299", [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 3000); s.set_int("siralama", 299); }, 13,
       "İlk 100'e gir · şimdi 299."},
      {"rank 101 is not the top 100", [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 4000); s.set_int("siralama", 101); },
       13, "İlk 100'e gir · şimdi 101."},
      {"rank 100, fame 4999", [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 4999); s.set_int("siralama", 100); }, 14,
       "Şöhret 4.999 / 5.000: Beşinci sponsor açılır"},
      {"money short of the building",
       [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 5000); s.set_int("siralama", 100); s.set_int("para", 749999); },
       15, "Para 749.999 / 750.000: İlk binanı yaptır"},
      {"money enough for it",
       [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 5000); s.set_int("siralama", 100); s.set_int("para", 750000); },
       16, "İlk 10'a gir · şimdi 100."},
      {"the building standing, the money spent",
       [](rt::PrefStore& s) { bis(s, 10); s.set_int("söhret", 5000); s.set_int("siralama", 100); s.set_int("insa1", 1); },
       16, "İlk 10'a gir · şimdi 100."},
      {"rank 2 is short of the top", [](rt::PrefStore& s) {
         bis(s, 10); s.set_int("söhret", 20000); s.set_int("siralama", 2); s.set_int("insa1", 1); }, 20,
       "Listenin zirvesine çık · şimdi 2."},
      {"everything", [](rt::PrefStore& s) {
         bis(s, 10); s.set_int("söhret", 25000); s.set_int("siralama", 1); s.set_int("insa1", 1); s.set_int("insa2", 1); },
       h::kHedefSayisi, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto st = rt::PrefStore::in_memory();
    c.setup(*st);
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
  auto owns = [](const char* name) { return [name](rt::PrefStore& s) { s.set_string("varlıklar", std::string("\nKEDİ\n") + name); }; };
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
      {24, owns("KÖPEK"), owns("MOTOR")},
      {25, owns("MOTORX"), owns("VİLLA")},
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
      {b::kDiss, 5},         {b::kDjKonser, 12},   {b::kPianoKonser, 13}, {b::kDjKazandi, 14},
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
