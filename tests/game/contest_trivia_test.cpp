// The trivia ladder, played through its screen: every question's right option where the ladder
// puts it, wrong answers that change nothing, the final view after the fortieth, values of
// "yarisma" the game never writes, and the question table itself (its texts, the facts about
// this game that it asks, and that every text fits its label) in both scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "game/contests/bilgiyaris.h"
#include "game/data/bilgi_sorulari.h"
#include "game/data/cekirdek_tablolari.h"
#include "game/data/savas_tablolari.h"
#include "runtime/render/text.h"
#include "runtime/ui/theme.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;
namespace tablo = ritmora::tablo;

constexpr const char* kEkran = "oyunMain/bilgiyaris";
constexpr const char* kSoruyaGec = "oyunMain/bilgiyaris/giris/soruyaGec";

std::string cevap(int n) { return "oyunMain/bilgiyaris/oyun/b" + std::to_string(n); }

// The ladder's answer key, written out on its own: the right option and its questions.
int right_option(int question) {
  static const std::array<std::set<int>, 4> key{{
      {3, 6, 9, 14, 18, 22, 27, 30, 33, 36},
      {2, 7, 10, 16, 20, 23, 25, 29, 34, 37, 39},
      {1, 5, 12, 13, 15, 17, 19, 21, 24, 28, 31, 32, 38},
      {4, 8, 11, 26, 35, 40},
  }};
  int found = 0;
  for (int n = 1; n <= 4; ++n) {
    if (key[static_cast<std::size_t>(n - 1)].count(question)) {
      EXPECT_EQ(found, 0) << "question " << question << " has two right options";
      found = n;
    }
  }
  return found;
}

const tablo::Soru& row(int question) { return tablo::kSorular[static_cast<std::size_t>(question - 1)]; }

// A career on the hub with the trivia screen open and no passive income moving the money.
struct Trivia {
  Game g;
  explicit Trivia(const char* scene = "trAndroid") : g(scene) {
    if (std::string(scene) == "engAndroid") g.store().set_int("dil", 2);
    start_career(g);
    g.store().set_int("pasifgelir", 0);
    g.press("oyunMain/sekmeCubugu/oyunlarSekme");
    g.frames(1);
    g.press("oyunMain/oyunlar/triviaKart/triviaGiris");
    g.frames(1);
  }
  ritmora::bilgiyaris& ctl() { return *g.app().first<ritmora::bilgiyaris>(); }
  bool shown(const char* field) { return ctl().field_object(field)->visible(); }
  std::string text(const char* field) { return ctl().field_object(field)->label->text; }
  int32_t yarisma() { return g.store().get_int("yarisma"); }
  int32_t para() { return g.store().get_int("para"); }
  // Opens the question view from whatever lies over the entry view.
  void open_question() {
    if (shown("win"))
      g.press("oyunMain/bilgiyaris/win/winDevam");
    else if (shown("lose"))
      g.press("oyunMain/bilgiyaris/lose/loseDevam");
    else
      g.press(kSoruyaGec);
    g.frames(1);
  }
};

TEST(Trivia, AFreshInstallationStartsAtQuestionOneAndTheNumberOutlastsARestart) {
  Trivia t;
  EXPECT_EQ(t.yarisma(), 1);
  EXPECT_EQ(t.g.text("oyunMain/bilgiyaris/giris/hafta"), "1");
  EXPECT_EQ(t.text("soru"), row(1).soru);
  EXPECT_TRUE(t.shown("giris"));
  EXPECT_FALSE(t.shown("oyun"));
  t.open_question();
  t.g.press(cevap(3));
  t.g.frames(1);
  EXPECT_EQ(t.yarisma(), 2);
  t.g.restart();
  EXPECT_EQ(t.g.store().get_int("yarisma"), 2);
}

TEST(Trivia, EveryQuestionPaysForItsRightOptionOnlyAndTheLadderEndsInTheFinalView) {
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(scene);
    Trivia t(scene);
    const int32_t start = t.para();
    for (int k = 1; k <= tablo::kSoruSayisi; ++k) {
      SCOPED_TRACE("question " + std::to_string(k));
      const int right = right_option(k);
      ASSERT_NE(right, 0) << "question " << k << " is missing from the key";
      ASSERT_EQ(row(k).dogru, right);
      EXPECT_EQ(t.g.text("oyunMain/bilgiyaris/giris/hafta"), std::to_string(k));
      // The three wrong options, each tried as a player would: only the wrong-answer note.
      for (int n = 1; n <= 4; ++n) {
        if (n == right) continue;
        t.open_question();
        const bool en = std::string_view(scene) == "engAndroid";
        const tablo::SoruEn& row_en = tablo::kSorularEn[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(t.text("soru"), en ? row_en.soru : row(k).soru);
        EXPECT_EQ(t.text("cevap1"), en ? row_en.secenekler[0] : row(k).secenekler[0]);
        EXPECT_EQ(t.text("cevap4"), en ? row_en.secenekler[3] : row(k).secenekler[3]);
        t.g.press(cevap(n));
        t.g.frames(1);
        EXPECT_TRUE(t.shown("lose")) << "option " << n;
        EXPECT_FALSE(t.shown("win"));
        EXPECT_FALSE(t.shown("oyun"));
        EXPECT_EQ(t.yarisma(), k);
        EXPECT_EQ(t.para(), start + (k - 1) * 500);
      }
      t.open_question();
      t.g.press(cevap(right));
      t.g.frames(1);
      EXPECT_EQ(t.yarisma(), k + 1);
      EXPECT_EQ(t.para(), start + k * 500);
      if (k < tablo::kSoruSayisi) {
        EXPECT_TRUE(t.shown("win"));
        EXPECT_TRUE(t.shown("giris"));
      }
    }
    // From the frame after the fortieth only the final view is left, and the number reads 41.
    EXPECT_TRUE(t.shown("son"));
    for (const char* field : {"giris", "oyun", "win", "lose"}) EXPECT_FALSE(t.shown(field)) << field;
    EXPECT_EQ(t.g.text("oyunMain/bilgiyaris/giris/hafta"), "41");
    EXPECT_EQ(t.para(), start + 20000);
    // The last question's texts stay on the labels; an answer now pays nothing.
    EXPECT_EQ(t.text("soru"), std::string_view(scene) == "engAndroid" ? tablo::kSorularEn[39].soru : row(40).soru);
    t.ctl().b4();
    t.g.frames(1);
    EXPECT_EQ(t.yarisma(), 41);
    EXPECT_EQ(t.para(), start + 20000);
    EXPECT_TRUE(t.shown("son"));
  }
}

TEST(Trivia, ANumberTheGameNeverWritesKeepsTheLabelsAndMakesEveryAnswerWrong) {
  for (int32_t bad : {0, -1, 42, 1000, INT32_MIN}) {
    SCOPED_TRACE(bad);
    Trivia t;
    t.g.store().set_int("yarisma", 7);
    t.g.frames(1);
    t.g.store().set_int("yarisma", bad);
    t.g.frames(1);
    EXPECT_EQ(t.g.text("oyunMain/bilgiyaris/giris/hafta"), std::to_string(bad));
    EXPECT_EQ(t.text("soru"), row(7).soru);
    EXPECT_EQ(t.text("cevap2"), row(7).secenekler[1]);
    const int32_t para = t.para();
    for (int n = 1; n <= 4; ++n) {
      t.open_question();
      t.g.press(cevap(n));
      t.g.frames(1);
      EXPECT_TRUE(t.shown("lose")) << n;
      EXPECT_EQ(t.yarisma(), bad);
      EXPECT_EQ(t.para(), para);
    }
    EXPECT_FALSE(t.shown("son"));
  }
}

TEST(Trivia, TheNotesLeadBackToTheQuestionOrJustClose) {
  Trivia t;
  t.open_question();
  t.g.press(cevap(1));
  t.g.frames(1);
  ASSERT_TRUE(t.shown("lose"));
  // Closing the note leaves the entry view, with the same question waiting.
  t.g.press("oyunMain/bilgiyaris/lose/loseKapat");
  t.g.frames(1);
  EXPECT_FALSE(t.shown("lose"));
  EXPECT_TRUE(t.shown("giris"));
  EXPECT_TRUE(t.g.pressable(kSoruyaGec));
  t.open_question();
  EXPECT_EQ(t.text("soru"), row(1).soru);
  // The question view can be left without answering.
  t.g.press("oyunMain/bilgiyaris/oyun/oyunGeri");
  t.g.frames(1);
  EXPECT_TRUE(t.shown("giris"));
  EXPECT_EQ(t.yarisma(), 1);
  // Leaving the games tab closes the contest's screen.
  t.g.press("oyunMain/sekmeCubugu/kariyersekmeSekme");
  t.g.frames(1);
  EXPECT_FALSE(t.g.at(kEkran).shown());
}

TEST(TriviaTable, EveryRowHasOneQuestionAndFourDistinctOptions) {
  std::set<std::string_view> questions;
  for (int k = 1; k <= tablo::kSoruSayisi; ++k) {
    SCOPED_TRACE("question " + std::to_string(k));
    const tablo::Soru& s = row(k);
    EXPECT_FALSE(s.soru.empty());
    EXPECT_EQ(s.soru.back(), '?');
    EXPECT_TRUE(questions.insert(s.soru).second) << "asked twice";
    EXPECT_EQ(s.dogru, right_option(k));
    std::set<std::string_view> options;
    for (std::string_view o : s.secenekler) {
      EXPECT_FALSE(o.empty());
      EXPECT_TRUE(options.insert(o).second) << "option offered twice: " << o;
      // Well-formed UTF-8: nothing decodes to the replacement character.
      EXPECT_EQ(rt::decode_utf8(o).find(U'\uFFFD'), std::u32string::npos) << o;
    }
    EXPECT_EQ(rt::decode_utf8(s.soru).find(U'\uFFFD'), std::u32string::npos);
  }
}

// The questions about this game must stay true when its rules change: each names the table
// that holds the answer.
TEST(TriviaTable, TheQuestionsAboutTheGameAgreeWithItsOwnTables) {
  const std::string age = std::to_string(tablo::kEnKucukYas) + " ile " + std::to_string(tablo::kEnBuyukYas);
  struct Case {
    int question;
    std::string answer;
  } cases[] = {
      {33, std::to_string(tablo::kPortreSayisi)}, {34, std::to_string(tablo::kRauntSayisi)},
      {35, std::to_string(tablo::kPaketElmas)},   {36, age},
      {37, std::to_string(tablo::kPaketBonusu)},  {39, std::to_string(static_cast<int>(tablo::kSecimSuresi))},
      {40, std::to_string(tablo::kBilgiOdulu)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("question " + std::to_string(c.question));
    const tablo::Soru& s = row(c.question);
    EXPECT_NE(s.soru.find("Ritmora"), std::string_view::npos) << s.soru;
    EXPECT_EQ(s.secenekler[static_cast<std::size_t>(s.dogru - 1)], c.answer);
    // No wrong option happens to be the game's value as well.
    EXPECT_EQ(std::count(s.secenekler.begin(), s.secenekler.end(), c.answer), 1);
  }
}

// Every question and option fits its label at its style's full size, in both scenes, each in
// its own language.
TEST(TriviaTable, EveryTextFitsItsLabelAtFullSize) {
  rt::TextEngine engine;
  ASSERT_TRUE(engine.ok()) << engine.error();
  const rt::Theme& theme = rt::default_theme();
  for (const char* scene : {"trAndroid", "engAndroid"}) {
    SCOPED_TRACE(scene);
    Trivia t(scene);
    t.open_question();
    for (int k = 1; k <= tablo::kSoruSayisi; ++k) {
      t.g.store().set_int("yarisma", k);
      t.g.frames(1);
      for (const char* field : {"soru", "cevap1", "cevap2", "cevap3", "cevap4"}) {
        const rt::Object& o = *t.ctl().field_object(field);
        const rt::Label& l = *o.label;
        const rt::TypeSize& ts = theme.type_size(l.style);
        rt::TextSpec spec;
        spec.size = ts.size;
        spec.min_size = ts.min_size;
        spec.bold = ts.bold || l.bold;
        spec.wrap = l.wrap;
        spec.fit = l.fit;
        const rt::PixelRect r = t.g.app().screen_rect(o);
        ASSERT_FALSE(r.empty()) << field;
        const rt::TextLayout lay = engine.layout(l.text, spec, r.w, r.h);
        EXPECT_FALSE(lay.cut) << "question " << k << " " << field << ": " << l.text;
        EXPECT_EQ(lay.size, ts.size) << "question " << k << " " << field << " is shrunk: " << l.text;
      }
    }
  }
}

TEST(Trivia, TheEnglishSceneAsksTheSameQuestionsInEnglish) {
  Trivia tr;
  Trivia en("engAndroid");
  ASSERT_EQ(en.g.app().scene_name(), "engAndroid");
  EXPECT_EQ(tr.text("soru"), "Hip-hop kültürünün doğduğu yer olarak bilinen New York ilçesi hangisidir?");
  EXPECT_EQ(en.text("soru"), "Which New York borough is known as the birthplace of hip-hop culture?");
  EXPECT_EQ(en.text("cevap3"), tr.text("cevap3"));
  EXPECT_EQ(en.g.text("oyunMain/bilgiyaris/giris/sorularTurkce"), "On hip-hop, Turkish rap and Ritmora.");
  EXPECT_EQ(en.g.at(kSoruyaGec).button->caption, "To the Question");
}

}  // namespace
