// The hub's week: advance, the week-passing panel, collecting once per advance (also across a
// language switch), rewards, offer warnings, share bonuses and promotion links.
#include <gtest/gtest.h>

#include "build_config.h"
#include "tests/game/game_fixture.h"

namespace {

using game_testing::Game;
using game_testing::kHaftaGec;
using game_testing::kTopla;
using game_testing::start_career;

// A career on the hub whose weekly income is 808.
void career_808(Game& g) {
  // Brings the income to a known 808 = 333 + 125 + 350. The first term is a third of söhret
  // rounded down (1000 / 3), and it is the one term that differs in the collect table's sum for a
  // söhret of 4000, 1333 + 125 + 350.
  start_career(g);
  // These weeks are about the pay: the full-screen ads between weeks are off, as the settings allow.
  g.store().set_int("gecisReklami", 0);
  g.store().set_int("söhret", 1000);
  g.store().set_int("sponsorgeliri", 250);
  // haftalikgelir is derived from the stored values during a frame, so it can be checked only
  // after one has run.
  g.frames(1);
  ASSERT_EQ(g.store().get_int("haftalikgelir"), 808);
}

// Separates the two halves of payday: advancing stores the pay in haftaparasi, while para stays at
// 1000 until something is collected.
TEST(Week, AdvanceRaisesTheWeekFreezesThePayAndPaysNothing) {
  Game g;
  career_808(g);
  g.store().set_int("para", 1000);
  g.store().set_int("hafta", 7);
  g.press(kHaftaGec);
  EXPECT_EQ(g.store().get_int("hafta"), 8);
  EXPECT_EQ(g.surec().haftaparasi, 808);
  EXPECT_EQ(g.store().get_int("para"), 1000);
  EXPECT_TRUE(g.at("oyunMain/haftaSahne").visible());
  // The card's texts are compared after one more frame, which lets the hub redraw them from the
  // new values.
  g.frames(1);
  EXPECT_EQ(g.text("oyunMain/anaSayfa/haftaKarti/haftalikgelirtext"), "808");
  // 3.232 is four times the weekly pay, 4 * 808 = 3232, written with a dot between the thousands.
  EXPECT_EQ(g.text("oyunMain/anaSayfa/haftaKarti/haftaodultext"), "3.232");
}

// The two frame counts bracket the closing time: 114 frames is still under the limit, and 114 + 8
// = 122 frames is about 2.03 s at 60 frames a second.
TEST(Week, ThePassingPanelClosesTwoSecondsLaterAndCoversTheHubMeanwhile) {
  Game g;
  career_808(g);
  g.press(kHaftaGec);
  // A pay is already pending here, so it is the panel on top that blocks the collect button. The
  // same button becomes pressable at the end with nothing else done.
  EXPECT_FALSE(g.pressable(kTopla));
  EXPECT_FALSE(g.pressable(kHaftaGec));
  g.frames(114);  // 1.9 s
  EXPECT_TRUE(g.at("oyunMain/haftaSahne").shown());
  g.frames(8);  // past 2 s
  EXPECT_FALSE(g.at("oyunMain/haftaSahne").shown());
  EXPECT_TRUE(g.pressable(kTopla));
}

TEST(Week, CollectPaysThePendingPayOncePerAdvance) {
  struct Step {
    enum Kind { advance, collect, income, reload } kind;
    int32_t value = 0;  // income: new fame
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int32_t paid;
    bool collectable_at_end;
  };
  using S = Step;
  const Case cases[] = {
      {"one week", {{S::advance}, {S::collect}}, 808, false},
      {"collecting twice", {{S::advance}, {S::collect}, {S::collect}}, 808, false},
      {"two advances, one collect: the second week's pay",
       {{S::advance}, {S::income, 4000}, {S::advance}, {S::collect}},
       1333 + 125 + 350,
       false},
      {"three weeks collected",
       {{S::advance}, {S::collect}, {S::advance}, {S::collect}, {S::advance}, {S::collect}},
       3 * 808,
       false},
      {"nothing pending at launch", {{S::collect}}, 0, false},
      {"collected, then the language switched", {{S::advance}, {S::collect}, {S::reload}, {S::collect}}, 808, false},
      {"advanced, language switched, then collected", {{S::advance}, {S::reload}, {S::collect}, {S::collect}}, 808, false},
      {"advance pending", {{S::advance}}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game g;
    career_808(g);
    int32_t start = g.store().get_int("para");
    int32_t passive = 0;
    for (const Step& s : c.steps) {
      int32_t before = g.store().get_int("para");
      switch (s.kind) {
        case S::advance:
          g.press(kHaftaGec);
          g.wait(2.1f);
          break;
        case S::collect:
          g.try_press(kTopla);  // refused when nothing may be collected
          break;
        case S::income:
          g.store().set_int("söhret", s.value);
          g.frames(1);
          break;
        case S::reload: {
          g.app().load_scene("engAndroid");
          g.store().set_int("dil", 2);
          g.frames(2);
          ASSERT_EQ(g.app().scene_name(), "engAndroid");
          g.press(game_testing::kDevam);
          g.frames(1);
          break;
        }
      }
      // Passive income paid during waits is not the week's pay.
      if (s.kind != S::collect) passive += g.store().get_int("para") - before;
    }
    EXPECT_EQ(g.store().get_int("para") - start - passive, c.paid);
    EXPECT_EQ(g.pressable(kTopla), c.collectable_at_end);
    EXPECT_EQ(g.surec().haftaToplanabilir, c.collectable_at_end);
  }
}

// Contrast with the language switch above: restarting begins a new run, so a pay that was pending
// and collectable is gone, although the career itself continues from the store.
TEST(Week, TheGuardIsTheRunsAndANewLaunchStartsShut) {
  Game g;
  career_808(g);
  g.press(kHaftaGec);
  g.wait(2.1f);
  ASSERT_TRUE(g.pressable(kTopla));
  g.restart();
  g.frames(1);
  g.press(game_testing::kDevam);
  g.frames(1);
  EXPECT_EQ(g.surec().haftaparasi, 0);
  EXPECT_FALSE(g.pressable(kTopla));
}

// Calls the handlers directly, past the button. haftalikOdul pays haftaparasi each time, 2 * 808 =
// 1616, and leaves it in place, so paying once per advance depends on the guard that shuts the
// button, not on this handler.
TEST(Week, CollectHandlerItselfDoesNotClearThePendingPay) {
  Game g;
  career_808(g);
  g.store().set_int("para", 0);
  g.hub().haftaGec();
  g.hub().haftalikOdul();
  g.hub().haftalikOdul();
  EXPECT_EQ(g.store().get_int("para"), 1616);
  EXPECT_EQ(g.surec().haftaparasi, 808);
}

TEST(Rewards, ParaVerAddsTwentyFiveHundred) {
  Game g;
  start_career(g);
  g.store().set_int("para", 2147483000);
  g.hub().paraVer();
  EXPECT_EQ(g.store().get_int("para"), INT32_MAX);  // stops at the top
}

// The counter a starts at 2 and drops by one for each odulVer, and the button hides when it
// reaches 0. The counter belongs to the scene object, while odulPara belongs to the run.
TEST(Rewards, RewardButtonServesTwicePerScreenLife) {
  Game g;
  start_career(g);
  rt::Object* button = g.hub().odulAlButon;
  ASSERT_TRUE(button);
  g.hub().odulVer();
  EXPECT_TRUE(g.surec().odulPara);
  EXPECT_EQ(g.hub().a, 1);
  EXPECT_TRUE(button->shown());
  // Cleared by hand so that the next check proves the second call arms the payment again, instead
  // of seeing the value left by the first.
  g.surec().odulPara = false;  // as if the video had paid
  g.hub().odulVer();
  EXPECT_TRUE(g.surec().odulPara);
  EXPECT_EQ(g.hub().a, 0);
  EXPECT_FALSE(button->shown());

  // A fresh scene load makes it usable twice again; the armed payment is the run's.
  g.app().load_scene("trAndroid");
  g.frames(2);
  g.press(game_testing::kDevam);
  g.frames(1);
  EXPECT_EQ(g.hub().a, 2);
  EXPECT_TRUE(g.hub().odulAlButon->shown());
  EXPECT_TRUE(g.surec().odulPara);
  g.hub().odulVer();
  EXPECT_TRUE(g.hub().odulAlButon->shown());
}

TEST(Rewards, RewardKindsByButtonNumber) {
  const char* kinds[] = {"piano1", "piano2", "dj1", "dj2", "borc", "free", "hafta"};
  Game g;
  start_career(g);
  for (int x = 1; x <= 7; ++x) {
    g.hub().rewardbutontip(x);
    EXPECT_EQ(g.surec().rewardNe, kinds[x - 1]);
  }
  // Numbers outside 1 to 7 must come after the loop above, whose last call left "hafta": the
  // string is still the same afterwards.
  for (int x : {0, 8, -1}) {
    g.hub().rewardbutontip(x);
    EXPECT_EQ(g.surec().rewardNe, "hafta");
  }
}

TEST(OfferWarnings, ShownOnceAtTheirWeeksInBothLanguages) {
  struct Case {
    int32_t dil;
    int32_t hafta;
    const char* key;  // null: none
  } cases[] = {
      {1, 5, "uyari1"},  {1, 10, "uyari2"}, {1, 15, "uyari3"}, {1, 20, "uyari4"}, {1, 30, "uyari5"}, {1, 40, "uyari6"},
      {1, 70, "uyari7"}, {1, 6, nullptr},   {1, 71, nullptr},  {2, 5, "uyari1"},  {2, 70, "uyari7"}, {2, 6, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dil) + "/" + std::to_string(c.hafta));
    Game g(c.dil == 1 ? "trAndroid" : "engAndroid");
    g.store().set_int("dil", c.dil);
    start_career(g);
    g.store().set_int("dil", c.dil);
    g.store().set_int("hafta", c.hafta);
    g.frames(1);
    EXPECT_EQ(g.at("oyunMain/uyarilar").shown(), c.key != nullptr);
    int flags = 0;
    for (int i = 1; i <= 7; ++i) flags += g.store().has("uyari" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(flags, c.key ? 1 : 0);
    if (c.key) {
      EXPECT_EQ(g.store().get_int(c.key), 1);
    }
  }
}

TEST(OfferWarnings, StayingOrComingBackShowsItAgainOnlyAfterAReset) {
  Game g;
  start_career(g);
  g.store().set_int("hafta", 4);
  g.frames(1);
  g.press(kHaftaGec);  // week 5
  g.frames(1);
  ASSERT_TRUE(g.at("oyunMain/uyarilar").shown());
  g.press("oyunMain/uyarilar/uyariKart/uyariKapat");
  g.frames(60);
  EXPECT_FALSE(g.at("oyunMain/uyarilar").shown());
  // Writing week 5 again does not bring the warning back, because uyari1 is still in the store.
  g.store().set_int("hafta", 5);
  g.frames(1);
  EXPECT_FALSE(g.at("oyunMain/uyarilar").shown());

  // Deletes the career's keys, uyari1 among them, so the values a running career needs are put
  // back below before week 5 is tried again.
  g.kar().herseyisil();
  EXPECT_FALSE(g.store().has("uyari1"));
  g.store().set_string("isim", "Yeni");
  g.store().set_int("girishikaye", 1);  // the new career's welcome and guide were closed
  g.store().set_int("rehber", 1);
  g.store().set_int("hafta", 5);
  g.frames(1);
  EXPECT_TRUE(g.at("oyunMain/uyarilar").shown());
  // Its button takes the player to the fans' offers, whatever page of the tab was open last.
  g.at("oyunMain/hayran/teklifSayfa").hide();
  g.at("oyunMain/hayran/bilgiSayfa").show();
  g.press("oyunMain/uyarilar/uyariKart/uyariMesajlar");
  EXPECT_FALSE(g.at("oyunMain/uyarilar").shown());
  EXPECT_TRUE(g.at("oyunMain/hayran").shown());
  EXPECT_TRUE(g.at("oyunMain/hayran/teklifSayfa").shown());
  EXPECT_FALSE(g.at("oyunMain/hayran/bilgiSayfa").shown());
}

// Two calls in a row take para from 100 to 2600: one bonus of 2500, with the flag stopping the
// second.
TEST(ShareBonuses, PaidOnceAndTheirButtonsGo) {
  struct Case {
    const char* op;
    const char* flag;
    const char* button;
  } cases[] = {{"shareButtonDiss", "sharediss", "shareDiss"},
               {"shareButtonSarki", "sharesarki", "shareSarki"},
               {"shareButtonAlbum", "sharealbum", "shareAlbum"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Game g;
    start_career(g);
    g.store().set_int("para", 100);
    g.hub().call(c.op);
    g.hub().call(c.op);
    EXPECT_EQ(g.store().get_int("para"), 2600);
    EXPECT_EQ(g.store().get_int(c.flag), 1);
    rt::Object* b = g.hub().field_object(c.button);
    ASSERT_TRUE(b);
    g.frames(1);
    EXPECT_FALSE(b->shown());
  }
}

// A device that opens nothing.
class RefusingDevice : public rt::RecordingDevice {
 public:
  using RecordingDevice::RecordingDevice;
  // Replaces the recording entirely: the request is only counted, and false tells the caller that
  // nothing opened.
  bool open_address(std::string_view) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

TEST(PromotionLinks, OpenTheirPageAndPayTheirBonusOnce) {
  struct Case {
    const char* op;
    const char* flag;
    const char* address;
    int32_t bonus;
    // A missing flag counts as 0 for the bonus, so -1 and 0 both lead to a payment.
    int32_t flag_before;  // -1: missing
    int32_t paid;
  } cases[] = {
      {"insta", "insta", ritmora::config::photo_page_url, 5000, -1, 5000},
      {"insta", "insta", ritmora::config::photo_page_url, 5000, 1, 0},
      {"insta", "insta", ritmora::config::photo_page_url, 5000, 2, 0},  // paid only while 0
      {"youtuberOyun", "youtuber", ritmora::config::other_game_url, 5000, -1, 5000},
      {"youtuberOyun", "youtuber", ritmora::config::other_game_url, 5000, 1, 0},
      {"oyver", "insta1", ritmora::config::store_page_url, 5000, 0, 5000},
      {"oyver", "insta1", ritmora::config::store_page_url, 5000, 1, 0},
      {"steamReklam", "reklampara2", ritmora::config::desktop_edition_url, 2500, -1, 2500},
      {"steamReklam", "reklampara2", ritmora::config::desktop_edition_url, 2500, 2, 2500},  // paid unless 1
      {"steamReklam", "reklampara2", ritmora::config::desktop_edition_url, 2500, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.flag_before));
    Game g;
    start_career(g);
    g.store().set_int("para", 10);
    if (c.flag_before >= 0) g.store().set_int(c.flag, c.flag_before);
    // Taken as a starting point, so only the addresses opened by the calls below are counted.
    std::size_t opened = g.device.opened().size();
    g.hub().call(c.op);
    EXPECT_EQ(g.store().get_int("para"), 10 + c.paid);
    // Holds for the unpaid rows too: a flag that was 2 becomes 1, which is why steamReklam pays
    // from 2 once and not again.
    EXPECT_EQ(g.store().get_int(c.flag), 1);
    ASSERT_EQ(g.device.opened().size(), opened + 1);
    EXPECT_EQ(g.device.opened().back(), c.address);
    // Again: the page opens again, nothing more is paid.
    g.hub().call(c.op);
    EXPECT_EQ(g.store().get_int("para"), 10 + c.paid);
    EXPECT_EQ(g.device.opened().size(), opened + 2);
  }
}

TEST(PromotionLinks, ARefusedAddressStillWritesTheFlag) {
  // The app is put together by hand here to give it this device. The services and the store are
  // declared before the app that uses them, so they are destroyed after it.
  RefusingDevice device{"/tmp"};
  rt::RecordingAudio audio;
  rt::RecordingLog log;
  rt::ScriptedRandom random{3};
  auto store = rt::PrefStore::in_memory();
  rt::App app(*store, rt::Services{&random, &audio, &device, &log});
  ritmora::register_scenes(app);
  app.load_scene_now("trAndroid");
  app.find_path("oyunMain")->show();
  app.frame(1.0f / 60);
  auto* hub = app.first<ritmora::mainScene>();
  store->set_int("para", 0);
  for (const char* op : {"insta", "youtuberOyun", "oyver", "steamReklam"}) hub->call(op);
  EXPECT_EQ(device.asked, 4);
  // The full 17500 arrives although every open was refused: neither bonus nor flag depends on the
  // device's answer.
  EXPECT_EQ(store->get_int("para"), 3 * 5000 + 2500);
  for (const char* flag : {"insta", "youtuber", "insta1", "reklampara2"}) EXPECT_EQ(store->get_int(flag), 1) << flag;
}

}  // namespace
