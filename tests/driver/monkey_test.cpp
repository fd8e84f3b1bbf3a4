// The monkey and the invariants it checks: each invariant is broken on purpose and must be
// named; a run is reproducible from its seed, and its replay script plays the same game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/scene/object.h"
#include "shells/cli/driver.h"
#include "shells/cli/monkey.h"
#include "tests/support/temp_folder.h"

namespace {

using ritmora::cli::Options;
using ritmora::cli::Session;
using testing_support::TempFolder;

Options options_in(const TempFolder& dir, std::string scene) {
  Options o;
  o.data_dir = dir.str();
  o.scene = std::move(scene);
  return o;
}

// Runs script lines, stopping at the first that does not pass.
void play(Session& s, std::initializer_list<const char*> lines) {
  std::ostringstream out;
  ritmora::cli::LineRunner runner(s, out);
  for (const char* line : lines) {
    std::string why;
    ASSERT_EQ(runner.run(line, &why), 0) << line << ": " << why;
  }
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Invariants, HoldOnAFreshStartAndNameEachBreak) {
  TempFolder dir("invariants");
  Session s(options_in(dir, "testbed"));
  play(s, {"frames 1"});
  EXPECT_EQ(ritmora::cli::broken_invariant(s), "");

  // A label whose text cannot fit its box.
  rt::Object* label = s.app().find_path("Canvas/etiket");
  ASSERT_NE(label, nullptr);
  label->label->text = std::string(400, 'W');
  EXPECT_NE(ritmora::cli::broken_invariant(s).find("the text of Canvas/etiket"), std::string::npos);
  label->label->text = "0";
  EXPECT_EQ(ritmora::cli::broken_invariant(s), "");

  // A stored key of the wrong kind.
  s.store().set_string("para", "çok");
  EXPECT_NE(ritmora::cli::broken_invariant(s).find("the stored key para holds a text"), std::string::npos);
  s.store().remove("para");

  // Nothing left to press: every button and field of the canvas hidden.
  s.app().find_path("Canvas")->hide();
  EXPECT_NE(ritmora::cli::broken_invariant(s).find("dead end"), std::string::npos);
}

TEST(Invariants, MoneyBelowZeroWithTheHubShownIsBroken) {
  TempFolder dir("invariants-hub");
  Session s(options_in(dir, ""));
  play(s, {"frames 1", "press dilsecme/turkce", "frames 1", "press karaktersec/baslat", "frames 1",
           "type karaktersecim/karakterkurulum/inputField \"Ece\"", "press karaktersecim/karakterkurulum/olustur",
           "frames 2", "expect visible oyunMain", "check"});
  EXPECT_EQ(ritmora::cli::broken_frame_invariant(s), "");
  s.store().set_int("para", -1);
  EXPECT_EQ(ritmora::cli::broken_frame_invariant(s), "para is -1 with the hub shown");
  // Between a press and the next frame the money may stand below zero: the after-action check
  // leaves it to the frame's.
  EXPECT_EQ(ritmora::cli::broken_invariant(s), "");
  s.store().set_int("para", 0);
  // Values only the rules write, out of what the rules can make.
  struct Case {
    const char* key;
    int32_t value;
    const char* broken;  // "" when it holds
  };
  for (const Case& c : {Case{"hafta", 0, "hafta is 0 with the hub shown"}, Case{"hafta", 1, ""},
                        Case{"siralama", 0, "siralama is 0 with the hub shown"}, Case{"siralama", 1, ""},
                        Case{"siralama", 384, ""}, Case{"siralama", 385, "siralama is 385 with the hub shown"}}) {
    const int32_t before = s.store().get_int(c.key);
    s.store().set_int(c.key, c.value);
    EXPECT_EQ(ritmora::cli::broken_frame_invariant(s), c.broken) << c.key << " " << c.value;
    s.store().set_int(c.key, before);
  }
  // The same values off the hub are no one's business yet.
  s.app().find_path("oyunMain")->hide();
  s.store().set_int("para", -1);
  EXPECT_EQ(ritmora::cli::broken_frame_invariant(s), "");
}

// KORALEV's court case takes the money below zero inside the press that releases the diss; the
// hub's own next frame floors it before anything is drawn or saved. A watched run judges it as
// that frame leaves it, so the case passes, while a frame that leaves a broken value fails.
TEST(Invariants, MoneyBelowZeroIsJudgedAsTheNextFrameLeavesIt) {
  TempFolder dir("invariants-court");
  Session s(options_in(dir, ""));
  std::ostringstream out;
  ritmora::cli::LineRunner runner(s, out);
  auto run = [&](const std::string& line) {
    std::string why;
    const int rc = runner.run(line, &why);
    return rc == 0 ? std::string() : std::to_string(rc) + ": " + why;
  };
  ASSERT_EQ(run("watch"), "");
  for (const char* line :
       {"frames 1", "press dilsecme/english", "frames 2", "press karaktersec/baslat", "frames 1",
        "type karaktersecim/karakterkurulum/inputField \"Ece\"", "press karaktersecim/karakterkurulum/olustur",
        "frames 3", "press oyunMain/hikaye/hikayeKart/hikayeBitir", "press oyunMain/rehber/rehberSayfa1/rehberGec",
        "frames 1", "press oyunMain/sekmeCubugu/studio1Sekme", "frames 1",
        "press oyunMain/studio1/studyogiris/dissGiris", "frames 2",
        // The first diss is free and pays the week; the court case comes with the next.
        "press oyunMain/studio1/disssayfa/dissHedefListesi/dissHedef2", "frames 2",
        "press oyunMain/studio1/disssayfa/dissYayinla", "frames 1", "press oyunMain/magazin/magazinKart/magazinKapat",
        "frames 1", "press oyunMain/studio1/oyunsonu/oyunsonuTamam", "frames 1",
        "press oyunMain/studio1/studyogiris/dissGiris", "frames 1",
        "press oyunMain/studio1/disssayfa/dissHedefListesi/dissHedef3", "frames 2",
        // With exactly the price in money, the court's 5,000 take it below zero.
        "expect text oyunMain/studio1/disssayfa/ft4 \"17,500\"", "set int para 17500", "frames 1",
        "press oyunMain/studio1/disssayfa/dissYayinla", "expect int para -5000", "expect visible oyunMain"}) {
    ASSERT_EQ(run(line), "") << line;
  }
  // Judged here, between the press and the frame, the money would be broken...
  EXPECT_EQ(ritmora::cli::broken_frame_invariant(s), "para is -5000 with the hub shown");
  // ...but the check after an action leaves it to the frame, and the frame leaves it at zero.
  EXPECT_EQ(run("check"), "");
  const int64_t watched = runner.frames_watched();
  EXPECT_EQ(run("frames 1"), "");
  EXPECT_EQ(runner.frames_watched(), watched + 1);
  EXPECT_EQ(run("expect int para 0"), "");

  // What a frame leaves broken fails the watched line, at the first frame of its run.
  ASSERT_EQ(run("set int hafta 0"), "");
  EXPECT_EQ(run("frames 5"),
            "1: expected every invariant holding after each frame, found after frame 1 of 5: hafta is 0 with the "
            "hub shown");
}

TEST(Monkey, TheSameSeedPlaysTheSameGameAndItsReplayPasses) {
  TempFolder a("monkey-a"), b("monkey-b"), c("monkey-c"), d("monkey-d");
  std::string replay[2];
  int index = 0;
  for (const TempFolder* dir : {&a, &b}) {
    Options o = options_in(*dir, "");
    o.seed = 11;
    Session s(o);
    ritmora::cli::MonkeyOptions m;
    m.actions = 150;
    m.seed = 11;
    std::ostringstream out, err;
    ASSERT_EQ(ritmora::cli::run_monkey(s, m, out, err), 0) << err.str();
    replay[index++] = slurp(dir->path() / "monkey-11.rit");
  }
  EXPECT_EQ(replay[0], replay[1]);
  EXPECT_NE(replay[0].find("\npress "), std::string::npos);
  // The first command turns the frame watch on, so a replay judges every frame as the monkey did.
  {
    std::istringstream lines(replay[0]);
    std::string first;
    while (std::getline(lines, first) && first.rfind("#", 0) == 0) {
    }
    EXPECT_EQ(first, "watch");
  }
  EXPECT_EQ(replay[0].substr(replay[0].size() - 6), "check\n");

  // Another seed plays another game.
  {
    Options o = options_in(c, "");
    o.seed = 12;
    Session s(o);
    ritmora::cli::MonkeyOptions m{150, 12, ""};
    std::ostringstream out, err;
    ASSERT_EQ(ritmora::cli::run_monkey(s, m, out, err), 0) << err.str();
    EXPECT_NE(slurp(c.path() / "monkey-12.rit"), replay[0]);
  }

  // The replay, run as a script on an empty folder, ends with its check passing.
  Options o = options_in(d, "");
  o.seed = 11;
  Session s(o);
  std::istringstream in(replay[0]);
  std::ostringstream out, err;
  EXPECT_EQ(ritmora::cli::run_script(s, in, out, err), 0) << err.str();
}

TEST(Monkey, AFailurePrintsTheSeedAndLeavesAReplayEndingInTheCheck) {
  TempFolder dir("monkey-fail");
  Options o = options_in(dir, "testbed");
  o.seed = 5;
  Session s(o);
  s.store().set_string("para", "bozuk");  // broken before the first action
  ritmora::cli::MonkeyOptions m{50, 5, (dir / "tekrar.rit").string()};
  std::ostringstream out, err;
  EXPECT_EQ(ritmora::cli::run_monkey(s, m, out, err), 1);
  EXPECT_NE(err.str().find("seed 5, action 1"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("the stored key para holds a text"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("tekrar.rit"), std::string::npos) << err.str();
  const std::string replay = slurp(dir / "tekrar.rit");
  EXPECT_EQ(replay.rfind("# args: --seed 5 --scene testbed\n", 0), 0u) << replay;
  EXPECT_EQ(replay.substr(replay.size() - 6), "check\n");
}

}  // namespace
