// The character controller: first defaults, the scene of the stored language, aging, the
// creation screen, continue, reset and wipe, mute and the store page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "build_config.h"
#include "tests/game/game_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using game_testing::Game;
namespace fs = std::filesystem;

TEST(FreshStore, OneCharacterStartAndOneHubFrameWriteExactlyTheCoreDefaults) {
  Game g;
  g.at("oyunMain").show();  // the hub on screen from the first frame
  g.frames(1);
  std::map<std::string, int32_t> expected{
      {"para", 7500},
      {"haftasayi", 0},
      {"dil", 1},
      {"rehber", 0},
      {"pasifgelir", 500},
      {"diamond", 5},
      {"mutluluk", 50},
      {"energy", 5},
      {"söhret", 0},
      {"aylikDin", 500},
      {"hafta", 1},
      {"takipciSayisi", 1000},
      {"fanSayfasi", 1},
      {"siralama", 384},
      // recomputed every frame: 0 / 3 + 0 + 0 / 2 + 350
      {"haftalikgelir", 350},
      // the sound and music switches' defaults, written at scene start
      {"sound_on", 1},
      {"music_on", 1},
  };
  std::map<std::string, int32_t> found;
  for (const std::string& k : g.store().keys()) {
    const rt::PrefValue* v = g.store().find(k);
    ASSERT_TRUE(std::holds_alternative<int32_t>(*v)) << k;
    found[k] = std::get<int32_t>(*v);
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(g.app().scene_name(), "trAndroid");
}

// With the hub left closed only five keys appear. The other twelve of the full set therefore
// depend on the hub being on screen, not on the character controller's start.
TEST(FreshStore, CharacterDefaultsAloneBeforeTheHubIsOpened) {
  Game g;
  g.frames(1);
  std::set<std::string> keys;
  for (const std::string& k : g.store().keys()) keys.insert(k);
  EXPECT_EQ(keys, (std::set<std::string>{"para", "haftasayi", "dil", "sound_on", "music_on"}));
  // The language panel is up until a language has been chosen once.
  EXPECT_TRUE(g.at("dilsecme").visible());
}

TEST(StartHandler, LoadsTheSceneOfTheStoredLanguage) {
  struct Case {
    int32_t dil;
    const char* opened;
    const char* after;
  } cases[] = {
      {1, "trAndroid", "trAndroid"},   {1, "engAndroid", "trAndroid"},  {2, "trAndroid", "engAndroid"},
      {2, "engAndroid", "engAndroid"}, {7, "engAndroid", "engAndroid"}, {0, "trAndroid", "trAndroid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + " " + c.opened);
    Game g(c.opened);
    g.store().set_int("dil", c.dil);
    g.frames(2);
    EXPECT_EQ(g.app().scene_name(), c.after);
    EXPECT_EQ(g.store().get_int("dil"), c.dil);  // an existing value is never replaced
  }
}

TEST(Language, ChoosingEnglishStoresItAndEveryLaterStartLandsInEnglish) {
  // The store is kept in this folder so that it outlives the restart further down; the folder has
  // to live as long as the game that uses it.
  testing_support::TempFolder dir("language");
  Game g("trAndroid", dir.str());
  g.frames(1);
  g.press("dilsecme/english");
  g.frames(1);
  EXPECT_EQ(g.app().scene_name(), "engAndroid");
  EXPECT_EQ(g.store().get_int("dil"), 2);
  EXPECT_EQ(g.store().get_int("dilsecim"), 1);
  // The freshly loaded scene needs a frame of its own before its language panel reflects the
  // stored dilsecim.
  g.frames(1);
  EXPECT_FALSE(g.at("dilsecme").shown());

  // The restart opens the Turkish scene on purpose: ending up in English can then only come from
  // the stored value 2.
  g.restart("trAndroid");
  g.frames(2);
  EXPECT_EQ(g.app().scene_name(), "engAndroid");
  EXPECT_FALSE(g.at("dilsecme").shown());
  EXPECT_EQ(g.at("karaktersec/baslat").button->caption, "PLAY");
}

TEST(Language, OtherValuesOfTheChoiceDoNothing) {
  Game g;
  g.frames(1);
  // These are the neighbours of the valid choices 1 and 2, and a negative number. One game takes
  // all three in turn, and dilsecim must stay absent, or the language panel would not be offered
  // again.
  for (int32_t x : {0, 3, -1}) {
    g.kar().dilsec(x);
    g.frames(1);
    EXPECT_EQ(g.app().scene_name(), "trAndroid");
    EXPECT_FALSE(g.store().has("dilsecim"));
  }
}

TEST(Career, CreatedCareerSurvivesARestartAndIsContinued) {
  testing_support::TempFolder dir("continue");
  Game g("trAndroid", dir.str());
  g.frames(1);
  g.press("dilsecme/turkce");
  g.frames(2);
  g.press(game_testing::kBaslat);
  g.frames(1);
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text("Deniz Ay");
  // The form starts at age 15, so two presses give the 17 expected below; one step forward from
  // portrait 1 gives resim 2.
  g.press("karaktersecim/karakterkurulum/yasArtirButon");
  g.press("karaktersecim/karakterkurulum/yasArtirButon");
  g.press("karaktersecim/karakterkurulum/portreIleri");
  // The number of the chosen portrait is worked out during a frame from which picture is shown, so
  // a frame has to pass between the arrow and the create button.
  g.frames(1);
  g.press(game_testing::kOlustur);
  g.frames(1);
  EXPECT_EQ(g.store().get_string("isim"), "Deniz Ay");
  EXPECT_EQ(g.store().get_int("yas"), 17);
  EXPECT_EQ(g.store().get_int("resim"), 2);
  EXPECT_EQ(g.store().get_int("karakter1"), 1);
  EXPECT_TRUE(g.at("oyunMain").visible());
  EXPECT_FALSE(g.at("karaktersecim/karakterkurulum").shown());
  // The hub blocks the start screens under it.
  EXPECT_FALSE(g.pressable(game_testing::kBaslat));

  g.restart();
  g.frames(1);
  EXPECT_FALSE(g.at("oyunMain").visible());
  EXPECT_FALSE(g.at("dilsecme").shown());
  g.press(game_testing::kDevam);
  g.frames(1);
  EXPECT_TRUE(g.at("oyunMain").visible());
  EXPECT_FALSE(g.at("karaktersec").shown());
  EXPECT_EQ(g.text("oyunMain/ustBilgi/isim"), "Deniz Ay");
}

TEST(Career, StartAndContinueButtonsByStoredCareer) {
  struct Case {
    bool isim;
    int32_t karakter1;
    bool via_continue;
    bool hub, creation, start_hidden;
  } cases[] = {
      {false, 0, false, false, true, false},  // start without a career: creation
      {true, 1, false, true, false, false},   // start with a career: the hub, nothing hidden
      {true, 1, true, true, false, true},     // continue: the hub, the start screen hidden
      {true, 0, true, false, false, false},   // continue after a reset: nothing happens
      {false, 0, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.isim) + std::to_string(c.karakter1) + std::to_string(c.via_continue));
    Game g;
    g.store().set_int("dilsecim", 1);
    if (c.isim) g.store().set_string("isim", "");  // presence is what counts, even of an empty name
    if (c.karakter1 || c.isim) g.store().set_int("karakter1", c.karakter1);
    g.frames(1);
    // Continuing needs a career: without one the button is locked, and the line under it says why.
    const bool career = c.isim && c.karakter1 == 1;
    EXPECT_EQ(g.pressable(game_testing::kDevam), career);
    if (c.via_continue && !career) {
      g.app().find_controller("karakter")->call("karakter1secim");
    } else {
      g.press(c.via_continue ? game_testing::kDevam : game_testing::kBaslat);
    }
    g.frames(1);
    EXPECT_EQ(g.at("oyunMain").shown(), c.hub);
    EXPECT_EQ(g.at("karaktersecim").shown(), c.creation);
    EXPECT_EQ(!g.at("karaktersec").shown(), c.start_hidden);
  }
}

TEST(Aging, BirthdayRowsNeedTheirWeekAndTheBirthdaysBefore) {
  struct Case {
    int32_t hafta, haftasayi;
    int32_t yas_after, haftasayi_after;
  } cases[] = {
      {52, 0, 21, 1},  {104, 1, 21, 2}, {156, 2, 21, 3}, {208, 3, 21, 4}, {260, 4, 21, 5},
      {104, 0, 20, 0},  // the week-52 birthday was missed: none at 104
      {260, 0, 20, 0}, {53, 0, 20, 0},  {51, 0, 20, 0},  {300, 5, 20, 5}, {52, 1, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hafta) + "/" + std::to_string(c.haftasayi));
    Game g;
    g.store().set_int("hafta", c.hafta);
    g.store().set_int("haftasayi", c.haftasayi);
    g.store().set_int("yas", 20);
    g.frames(1);
    EXPECT_EQ(g.store().get_int("yas"), c.yas_after);
    EXPECT_EQ(g.store().get_int("haftasayi"), c.haftasayi_after);
    // Staying in the same week changes nothing more.
    g.frames(30);
    EXPECT_EQ(g.store().get_int("yas"), c.yas_after);
    EXPECT_EQ(g.store().get_int("haftasayi"), c.haftasayi_after);
  }
}

TEST(Aging, FiveBirthdaysInOrderThenNoMore) {
  Game g;
  g.store().set_int("yas", 15);
  // Weeks 312 and 364 are also multiples of 52 but have no birthday, so the age stops at 15 + 5 =
  // 20.
  for (int32_t week : {52, 104, 156, 208, 260, 312, 364}) {
    g.store().set_int("hafta", week);
    g.frames(1);
  }
  EXPECT_EQ(g.store().get_int("yas"), 20);
  EXPECT_EQ(g.store().get_int("haftasayi"), 5);
}

// The limits hold press by press: 14 presses up from 15 would give 29 but stop at 25, and three
// presses down from 15 change nothing.
TEST(Creation, AgeButtonsStayWithin15And25AndTheLabelFollows) {
  struct Case {
    int32_t dil;
    const char* button;
    int presses;
    int32_t start, expected;
    const char* label;
  } cases[] = {
      {1, "yasArtirButon", 14, 15, 25, "Yaş: 25"}, {1, "yasAzaltButon", 3, 15, 15, "Yaş: 15"},
      {2, "yasAzaltButon", 14, 25, 15, "Age: 15"}, {2, "yasArtirButon", 1, 25, 25, "Age: 25"},
      {1, "yasArtirButon", 2, 20, 22, "Yaş: 22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Game g(c.dil == 1 ? "trAndroid" : "engAndroid");
    g.store().set_int("dil", c.dil);
    g.store().set_int("dilsecim", 1);
    g.frames(1);
    g.press(game_testing::kBaslat);
    g.frames(1);
    // Sets the age on the controller directly so that a case can begin at either limit. It comes
    // after the form is opened.
    g.kar().yas = c.start;
    for (int i = 0; i < c.presses; ++i) g.press(std::string(game_testing::kKurulum) + "/" + c.button);
    EXPECT_EQ(g.kar().yas, c.expected);
    EXPECT_FALSE(g.store().has("yas"));  // the buttons never write the store
    // The presses change the age at once, but the label is only rewritten by a frame.
    g.frames(1);
    EXPECT_EQ(g.text(std::string(game_testing::kKurulum) + "/yasim"), c.label);
  }
}

TEST(Creation, HighestShownPortraitIsTheChosenOne) {
  // Men are 1..11, women 12..21; the frame first hides the set of the other sex.
  struct Case {
    std::vector<int> shown;
    bool male;
    int32_t expected;
  } cases[] = {
      {{3, 7}, true, 7},  {{7, 3}, true, 7}, {{12, 15}, false, 15}, {{3, 15}, false, 15},
      {{3, 15}, true, 3}, {{21}, false, 21}, {{1}, true, 1},        {{2, 11, 5}, true, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Game g;
    g.frames(1);
    auto& pics = g.kar().pic;
    for (auto* p : pics) p->hide();
    for (int n : c.shown) pics[n - 1]->show();
    g.kar().male = c.male;
    g.frames(1);
    EXPECT_EQ(g.surec().picNum, c.expected);
  }
}

TEST(Creation, PortraitDetectionReadsTheOwnShownFlagNotTheScreen) {
  Game g;
  g.frames(1);
  // The creation screen is closed, but its portraits keep their own flags.
  ASSERT_FALSE(g.at("karaktersecim").visible());
  auto& pics = g.kar().pic;
  // The array counts from 0 and portraits from 1: index 2 is portrait 3, index 14 is portrait 15
  // and index 13 is portrait 14.
  pics[0]->hide();
  pics[2]->show();
  pics[14]->show();
  g.kar().male = false;  // women shown: the men's set is hidden, 15 stays
  g.frames(1);
  EXPECT_EQ(g.surec().picNum, 15);
  pics[14]->hide();
  pics[13]->show();
  g.frames(1);
  EXPECT_EQ(g.surec().picNum, 14);
}

// Each arrow wraps inside the set of the chosen sex, 1 to 11 or 12 to 21, and switching sex starts
// at the first portrait of the new set.
TEST(Creation, ArrowsStepThroughTheChosenSexOnlyAndTheSwitchChangesSet) {
  Game g;
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press(game_testing::kBaslat);
  g.frames(1);
  std::string k = game_testing::kKurulum;
  EXPECT_EQ(g.surec().picNum, 1);
  g.press(k + "/portreGeri");  // wraps to the last man
  g.frames(1);
  EXPECT_EQ(g.surec().picNum, 11);
  // Two presses without a frame between them still count as two steps, from 11 round to 1 and on
  // to 2.
  g.press(k + "/portreIleri");
  g.press(k + "/portreIleri");
  g.frames(1);
  EXPECT_EQ(g.surec().picNum, 2);
  EXPECT_EQ(g.text(k + "/cins"), "ERKEK");

  g.press(k + "/cinsiyetButon");
  g.frames(1);
  EXPECT_FALSE(g.kar().male);
  EXPECT_EQ(g.text(k + "/cins"), "KADIN");
  EXPECT_EQ(g.surec().picNum, 12);
  EXPECT_FALSE(g.at(k + "/pic2").shown());
  EXPECT_TRUE(g.at(k + "/kiz1").shown());
  EXPECT_FALSE(g.at(k + "/erkek1").shown());
  g.press(k + "/portreGeri");
  g.frames(1);
  EXPECT_EQ(g.surec().picNum, 21);
  // Counts over all 21 portraits, so a picture left on in either set would be noticed.
  int shown = 0;
  for (auto* p : g.kar().pic) shown += p->shown() ? 1 : 0;
  EXPECT_EQ(shown, 1);

  g.press(k + "/cinsiyetButon");
  g.frames(1);
  EXPECT_TRUE(g.kar().male);
  // Switching back gives portrait 1, not the 2 chosen before the first switch.
  EXPECT_EQ(g.surec().picNum, 1);
  g.press(k + "/olustur");
  EXPECT_EQ(g.store().get_int("resim"), 1);
}

// What a career leaves behind: every key a reset deletes, and a sample of those it keeps.
struct Fate {
  const char* key;
  // True for a key stored as text, false for an integer; it picks the setter when the store is
  // filled.
  bool text;
};
const Fate kDeleted[] = {
    {"isim", true},         {"yas", false},           {"söhret", false},        {"rehber", false},
    {"mutluluk", false},    {"hafta", false},         {"aylikDin", false},      {"siralama", false},
    {"resim", false},       {"eskialbumler", true},   {"eskisarkilar", true},   {"iliksi", false},
    {"sevgili", true},      {"evlilik", false},       {"haftalikgelir", false}, {"sarkisayisi", false},
    {"albumsayisi", false}, {"haftasayi", false},     {"grubunadi", true},      {"grupkuruldu", false},
    {"uyari1", false},      {"uyari2", false},        {"uyari3", false},        {"uyari4", false},
    {"uyari5", false},      {"uyari6", false},        {"uyari7", false},        {"pasifgelir", false},
    {"girishikaye", false}, {"takipciSayisi", false}, {"fanSayfasi", false},    {"spon1", false},
    {"spon2", false},       {"spon3", false},         {"spon4", false},         {"spon5", false},
    {"spon6", false},       {"flow", false},          {"flex", false},          {"rhyme", false},
    {"lirik", false},
};
const Fate kKept[] = {
    {"para", false},     {"diamond", false}, {"energy", false},     {"sponsorgeliri", false},
    {"insa1", false},    {"insa2", false},   {"a1", false},         {"p5", false},
    {"s3", false},       {"kisi4", false},   {"insta", false},      {"sharediss", false},
    {"teklif2", false},  {"secenek1", true}, {"freepaket1", false}, {"bonus", false},
    {"yarisma", false},  {"dil", false},     {"dilsecim", false},   {"sound_on", false},
    {"music_on", false}, {"featisim", true}, {"featOrdiss", true},  {"ilkdiss", false},
    {"sosyal1", false},
};

void fill_career(rt::PrefStore& st) {
  int32_t v = 3;
  for (const Fate& f : kDeleted) f.text ? st.set_string(f.key, "x") : st.set_int(f.key, v++);
  for (const Fate& f : kKept) f.text ? st.set_string(f.key, "kalan") : st.set_int(f.key, v++);
  st.set_int("dil", 1);
  st.set_int("dilsecim", 1);
  st.set_int("karakter1", 1);
  st.set_int("para", 123456);
  st.set_string("varlıklar", "\nESKİ");
}

TEST(Reset, ConfirmedResetDeletesTheCareerAndKeepsTheRest) {
  Game g;
  fill_career(g.store());
  std::map<std::string, rt::PrefValue> before;
  for (const Fate& f : kKept) before[f.key] = *g.store().find(f.key);
  g.frames(1);
  g.press("karaktersec/ayarlarAc");
  g.press("ayarlar/ayarKart/sifirlaButon");
  // Opening the question changes nothing.
  EXPECT_TRUE(g.store().has("isim"));
  g.press("sifirlaOnay/sifirlaOnayKart/sifirlaOnayEvet");
  for (const Fate& f : kDeleted) EXPECT_FALSE(g.store().has(f.key)) << f.key;
  for (const Fate& f : kKept) EXPECT_EQ(*g.store().find(f.key), before[f.key]) << f.key;
  ASSERT_TRUE(g.store().has("karakter1"));
  EXPECT_EQ(g.store().get_int("karakter1"), 0);
  EXPECT_EQ(g.store().get_int("para"), 123456);
  // The old list goes; the items still owned (the motorbike, the monkey) make the new one.
  EXPECT_EQ(g.store().get_string("varlıklar"), "\nMOTOR\nMAYMUN");

  // Back on the start screen: continue does nothing, start opens a fresh creation form.
  g.frames(1);
  EXPECT_FALSE(g.at("ayarlar").shown());
  g.press(game_testing::kDevam);
  g.frames(1);
  EXPECT_FALSE(g.at("oyunMain").shown());
  g.press(game_testing::kBaslat);
  g.frames(1);
  EXPECT_TRUE(g.pressable(game_testing::kOlustur));
  g.at("karaktersecim/karakterkurulum/inputField").input->set_text("Yeni Ses");
  g.press(game_testing::kOlustur);
  g.frames(1);
  // A new career with the old money; the hub's defaults come back on its first frame.
  EXPECT_GE(g.store().get_int("para"), 123456);
  EXPECT_EQ(g.store().get_int("hafta"), 1);
  EXPECT_EQ(g.store().get_int("pasifgelir"), 500);
  EXPECT_EQ(g.store().get_int("karakter1"), 1);
}

TEST(Reset, CancelLeavesTheStoreAlone) {
  Game g;
  fill_career(g.store());
  // Counted before the first frame, so the test also requires that a filled store gains no default
  // keys.
  std::size_t keys = g.store().size();
  g.frames(1);
  g.press("karaktersec/ayarlarAc");
  g.press("ayarlar/ayarKart/sifirlaButon");
  g.press("sifirlaOnay/sifirlaOnayKart/sifirlaOnayHayir");
  g.press("ayarlar/ayarKart/silButon");
  g.press("silOnay/silOnayKart/silOnayHayir");
  EXPECT_EQ(g.store().size(), keys);
  EXPECT_FALSE(g.at("sifirlaOnay").shown());
  EXPECT_FALSE(g.at("silOnay").shown());
}

TEST(Wipe, ConfirmedWipeDeletesEveryKeyAndTheNextStartIsAFirstLaunch) {
  Game g;
  fill_career(g.store());
  g.frames(1);
  g.press("karaktersec/ayarlarAc");
  g.press("ayarlar/ayarKart/silButon");
  g.press("silOnay/silOnayKart/silOnayEvet");
  EXPECT_EQ(g.store().size(), 0u);
  EXPECT_EQ(g.store().get_int("dil"), 0);
  // The scene is built afresh, and the language is asked again.
  g.frames(2);
  EXPECT_TRUE(g.at("dilsecme").visible());
  g.press("dilsecme/turkce");
  g.frames(2);
  EXPECT_EQ(g.store().get_int("para"), 7500);
  EXPECT_EQ(g.store().get_int("dil"), 1);
  EXPECT_FALSE(g.store().has("isim"));
}

// The language default is written when a scene starts, not on every frame. Three frames after the
// wipe still read 0; loading a scene writes 1, even when that scene is the English one.
TEST(Wipe, ReadingTheLanguageAfterAWipeGivesZeroUntilTheNextSceneStart) {
  Game g;
  g.frames(1);
  g.kar().deleteall();
  EXPECT_EQ(g.store().get_int("dil"), 0);
  g.frames(3);
  EXPECT_EQ(g.store().get_int("dil"), 0);
  g.app().load_scene_now("engAndroid");
  g.frames(1);
  EXPECT_EQ(g.store().get_int("dil"), 1);
}

// The mute lives in the audio service's volume, which a scene load doesn't touch, and no key for
// it reaches the store. The caption is brought up to date by a frame, the volume by the press
// itself.
TEST(Mute, StateLastsTheRunSoAReloadStaysSilentUntilPressed) {
  Game g;
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press("karaktersec/sessizButon");
  EXPECT_EQ(g.audio.global_volume(), 0.0f);
  g.frames(1);
  EXPECT_EQ(g.at("karaktersec/sessizButon").button->caption, "Ses: Kapalı");
  g.app().load_scene_now("trAndroid");
  g.frames(2);
  EXPECT_EQ(g.audio.global_volume(), 0.0f);
  EXPECT_EQ(g.at("karaktersec/sessizButon").button->caption, "Ses: Kapalı");
  g.press("karaktersec/sessizButon");  // one press unmutes, as the caption promises
  EXPECT_EQ(g.audio.global_volume(), 1.0f);
  g.press("karaktersec/sessizButon");
  EXPECT_EQ(g.audio.global_volume(), 0.0f);
  EXPECT_FALSE(g.store().has("seslerikapat"));
}

// The caption and the next press go by the actual volume rather than a flag of the button's own:
// from 0, set elsewhere, one press gives 1.
TEST(Mute, FollowsWhatTheSoundSwitchDid) {
  Game g;
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.audio.set_global_volume(0.0f);  // the settings' switch turned the sound off
  g.frames(1);
  EXPECT_EQ(g.at("karaktersec/sessizButon").button->caption, "Ses: Kapalı");
  g.press("karaktersec/sessizButon");
  EXPECT_EQ(g.audio.global_volume(), 1.0f);
}

TEST(Rate, OpensTheStorePage) {
  Game g;
  g.store().set_int("dilsecim", 1);
  g.frames(1);
  g.press("karaktersec/puanla");
  // The count must hold before the first entry is read, so this stops the test instead of reading
  // past the end.
  ASSERT_EQ(g.device.opened().size(), 1u);
  EXPECT_EQ(g.device.opened()[0], ritmora::config::store_page_url);
}

TEST(Portraits, HideEveryObjectOfATag) {
  Game g;
  g.frames(1);
  auto& senResimler = g.hub().senResimler;
  // Everything is shown first, so that finding it all hidden afterwards proves the call did it.
  for (auto* p : senResimler) p->show();
  g.kar().disactiveAllresim();
  EXPECT_TRUE(std::none_of(senResimler.begin(), senResimler.end(), [](rt::Object* o) { return o->shown(); }));
  // Given a tag, the call hides the objects of that tag instead; here those are portraits 1 to 11,
  // at indices 0 to 10.
  g.kar().disactiveAllresim("resimerkek");
  for (int n = 1; n <= 11; ++n) EXPECT_FALSE(g.kar().pic[n - 1]->shown());
}

}  // namespace
