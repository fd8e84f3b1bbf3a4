// The opening story: its templates with empty and given answers in both languages, and three
// answers leading step by step to the story with the player's name.
#include <gtest/gtest.h>

#include <string>

#include "game/social/bilgiler.h"
#include "game/social/eglence.h"
#include "game/social/gundem.h"
#include "game/social/hayat.h"
#include "game/social/iliski.h"
#include "game/social/magaza.h"
#include "game/social/magazin.h"
#include "game/social/sirket.h"
#include "game/social/story.h"
#include "tests/game/game_fixture.h"
#include "tests/game/social_fixture.h"

namespace {

using game_testing::Game;
using game_testing::start_career;
using namespace ritmora;
using social_testing::text_of;

// ---- The opening story ----

TEST(Story, TheTemplatesWithEmptyAndGivenAnswersInBothLanguages) {
  const std::string tr_mid =
      "'da yeni bir MC doğuyor. Bu olay Türkçe Rap için mükemmel bir olay. Onun bu müziğe başlama sebebi ise ";
  const std::string tr_mid2 =
      ". Ne olursa olsun, önemli olan bu müziğe kattıklarıdır. Bakalım yeni MC kariyerinde kimlerle featler "
      "oluşturacak, kaç albüm çıkaracak, kimlere diss atacak, nasıl ilişkiler kuracak. Sıkı durun, çok iyi ";
  const std::string en1 = "A new MC is born in ";
  const std::string en2 = ". It is great news for Turkish rap. His reason for taking up this music: ";
  const std::string en3 =
      ". Whatever the reason, what counts is what he brings to it. Let's see who he makes feats with, how many albums "
      "he puts out, who he disses and what relationships he builds in his new career. Hold tight: some really good ";
  const std::string en2_her = ". It is great news for Turkish rap. Her reason for taking up this music: ";
  const std::string en3_her =
      ". Whatever the reason, what counts is what she brings to it. Let's see who she makes feats with, how many "
      "albums she puts out, who she disses and what relationships she builds in her new career. Hold tight: some "
      "really good ";
  struct Case {
    int32_t dil;
    bool answered;
    std::string story;
    int32_t resim = 3;  // a man's portrait; 12 and on are women's
  };
  const Case cases[] = {
      {1, false, tr_mid + tr_mid2 + " parçalar yolda !"},
      {1, true, "Adana" + tr_mid + "sokakların sesini duyurmak" + tr_mid2 + "sert parçalar yolda !"},
      {2, false, en1 + en2 + en3 + " tracks are on the way!"},
      {2, true, en1 + "Adana" + en2 + "sokakların sesini duyurmak" + en3 + "sert tracks are on the way!"},
      // A woman's story speaks of her; the Turkish one has no pronoun to change.
      {2, true, en1 + "Adana" + en2_her + "sokakların sesini duyurmak" + en3_her + "sert tracks are on the way!", 12},
      {2, true, en1 + "Adana" + en2_her + "sokakların sesini duyurmak" + en3_her + "sert tracks are on the way!", 21},
      {1, true, "Adana" + tr_mid + "sokakların sesini duyurmak" + tr_mid2 + "sert parçalar yolda !", 12},
      // Any language but Turkish reads the English story.
      {0, true, en1 + "Adana" + en2 + "sokakların sesini duyurmak" + en3 + "sert tracks are on the way!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + (c.answered ? " answered" : " empty"));
    auto st = rt::PrefStore::in_memory();
    st->set_int("dil", c.dil);
    st->set_int("resim", c.resim);
    if (c.answered) {
      st->set_string("secenek1", "Adana");
      st->set_string("secenek2", "sokakların sesini duyurmak");
      st->set_string("secenek3", "sert");
    }
    EXPECT_EQ(hikaye_metni(*st), c.story);
  }
}

TEST(Story, ThreeAnswersLeadStepByStepToTheStoryWithThePlayersName) {
  Game g;
  // Language 1 gives the Turkish story that the checks at the end look for.
  g.store().set_int("dil", 1);
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press(game_testing::kBaslat);
  g.frames(1);
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text("Yeraltı Sesi");
  g.frames(1);
  g.press(game_testing::kOlustur);
  g.frames(2);
  // Everything below works on the story controller, so the test stops here if creating the player
  // did not lead to the introduction.
  ASSERT_TRUE(g.at("oyunMain/hikaye").visible());
  story& s = *g.app().first<story>();
  // Comparing all four panels at once also catches a step that shows its panel but leaves the
  // previous one up.
  auto steps = [&] { return std::array<bool, 4>{s.p1->shown(), s.p2->shown(), s.p3->shown(), s.p4->shown()}; };
  EXPECT_EQ(steps(), (std::array<bool, 4>{true, false, false, false}));
  // The answers are passed straight to the handlers. Each must swap the panels at once, as no
  // frame runs until the last one is in.
  s.secenekB1("Bursa");
  EXPECT_EQ(g.store().get_string("secenek1"), "Bursa");
  EXPECT_EQ(steps(), (std::array<bool, 4>{false, true, false, false}));
  s.secenekB2("içindeki öfkeyi kâğıda dökmek");
  EXPECT_EQ(steps(), (std::array<bool, 4>{false, false, true, false}));
  s.secenekB3("karanlık");
  EXPECT_EQ(steps(), (std::array<bool, 4>{false, false, false, true}));
  // The name and the finished story are read only after a frame with the fourth panel up.
  g.frames(1);
  EXPECT_EQ(text_of(s.isim), "Yeraltı Sesi");
  const std::string story_text = text_of(s.yazi);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // story begins with the player's city.
  EXPECT_EQ(story_text.rfind("Bursa'da yeni bir MC doğuyor.", 0), 0u) << story_text;
  EXPECT_NE(story_text.find("sebebi ise içindeki öfkeyi kâğıda dökmek."), std::string::npos);
  EXPECT_TRUE(story_text.ends_with("çok iyi karanlık parçalar yolda !")) << story_text;
  // The answers outlast the introduction.
  g.press("oyunMain/hikaye/hikayeKart/hikayeBitir");
  EXPECT_EQ(g.store().get_int("girishikaye"), 1);
  EXPECT_EQ(g.store().get_string("secenek3"), "karanlık");
}

}  // namespace
