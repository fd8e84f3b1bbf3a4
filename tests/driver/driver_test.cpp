// The driver's verdicts: 0 when every expectation holds, 1 with the line and what was found
// when one does not, 2 with a clear message for an error in the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/scene/object.h"
#include "shells/cli/driver.h"
#include "tests/support/temp_folder.h"

namespace {

// Feeds short scripts to the command line driver and checks the exit code and the printed text.
// The helper gives each script a session of its own on the bench scene, with a temporary data
// folder, so no stored value passes from one script to the next. Output from get is compared
// whole, while error messages are searched for their telling part, which leaves the words around
// it free to change. The command line test calls run_main with real arguments, and the scene check
// works on a session's object tree directly.
struct ScriptRun {
  int code;
  std::string out, err;
};

// The folder is declared before the session and so is destroyed after it, when the session can no
// longer write there.
ScriptRun run(const std::string& script) {
  testing_support::TempFolder dir("driver-test");
  ritmora::cli::Options o;
  o.data_dir = dir.str();
  o.scene = "testbed";
  ritmora::cli::Session s(o);
  std::istringstream in(script);
  std::ostringstream out, err;
  int code = ritmora::cli::run_script(s, in, out, err);
  return {code, out.str(), err.str()};
}

TEST(Driver, AScriptWhoseExpectationsHoldExitsZero) {
  ScriptRun r = run("# a comment\n\nframes 1\nexpect text Canvas/etiket \"0\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST(Driver, AFailedExpectationNamesTheLineAndWhatWasFound) {
  ScriptRun r = run("frames 1\nset int para 5\nexpect int para 6\nframes 1\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("line 3: expect int para 6"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("expected: int 6"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("found:    int 5"), std::string::npos) << r.err;
}

TEST(Driver, ErrorsInTheScriptExitTwoWithAMessage) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {Case{"jump 3\n", "unknown command jump"},
                 Case{"press Canvas/yok\n", "no object or controller Canvas/yok"},
                 Case{"press Canvas/kapali\n", "it is not pressable"},
                 Case{"call sayac uc\n", "no operation uc"},
                 Case{"call yok artir\n", "no controller yok"},
                 Case{"expect value sayac.nope 1\n", "no value sayac.nope"},
                 Case{"frames x\n", "not a 32-bit integer: x"},
                 Case{"set str isim \"open\n", "not closed"},
                 Case{"rng int 7\ncall sayac zar\n", "outside the draw 1..6"},
                 Case{"share done\n", "no share sheet is open"},
                 Case{"ad finish\n", "line 1: ad finish\n  error: no ad on screen to finish"},
                 Case{"ad close\n", "ad takes finish, skip or fail"},
                 Case{"expect ad video\n", "expect ad takes none, interstitial or rewarded"},
                 Case{"load nowhere\n", "no scene named nowhere"},
                 Case{"dt 1e-50\n", "the frame time must lie between"},
                 Case{"dt nan\n", "not a number: nan"},
                 Case{"wait -1\n", "wait takes a time of 0 seconds or more"},
                 Case{"wait nan\n", "not a number: nan"},
                 Case{"wait 1e300\n", "takes more than 2^31 frames"},
                 Case{"frames 1\nset str isim \"a\\x4\"\n", "\\x takes two hex digits"},
                 Case{"slide Canvas/ses 1e300\n", "out of the range of a float"},
                 Case{"set str isim \"a\"b\n", "must be followed by a space"},
                 Case{"watch on\n", "watch takes nothing or off"}}) {
    ScriptRun r = run(c.script);
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " said: " << r.err;
  }
}

// `watch` judges each frame as it ends: a broken frame fails its line like `check`, naming the
// frame of the run; without it (or after `watch off`) the same frames pass.
TEST(Driver, AWatchedFrameThatBreaksAnInvariantFailsItsLine) {
  struct Case {
    const char* script;
    int code;
    const char* message;  // in what the driver printed ("" for none)
  };
  for (Case c : {Case{"frames 1\nwatch\nset str para \"x\"\nframes 3\n", 1,
                      "line 4: frames 3\n  expected: every invariant holding after each frame\n"
                      "  found:    after frame 1 of 3: the stored key para holds a text"},
                 Case{"watch\nframes 2\nset str hafta \"x\"\nwait 0.1\n", 1,
                      "line 4: wait 0.1\n  expected: every invariant holding after each frame\n"
                      "  found:    after frame 1 of 6: the stored key hafta holds a text"},
                 Case{"frames 1\nset str para \"x\"\nframes 3\n", 0, ""},
                 Case{"watch\nwatch off\nset str para \"x\"\nframes 3\n", 0, ""},
                 Case{"watch\nframes 3\nset int para 5\nframes 1\nexpect int para 5\n", 0, ""}}) {
    ScriptRun r = run(c.script);
    EXPECT_EQ(r.code, c.code) << c.script << " said: " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " said: " << r.err;
  }
}

TEST(Driver, ANulByteInALineIsAnErrorAndTheLineIsNamed) {
  // The NUL is added as a single char, because a std::string made from a literal would end at it.
  ScriptRun r = run(std::string("frames 1\nset str isim \"a") + '\0' + "b\"\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("line 2: a NUL byte"), std::string::npos) << r.err;
}

TEST(Driver, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  ScriptRun r = run(
      "\xEF\xBB\xBF"
      "frames 1\nset str isim \"\xEF\xBB\xBFx\"\nexpect str isim \"\xEF\xBB\xBFx\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST(Driver, TextsCarryBytesWrittenInHex) {
  // The script's own escape takes exactly two digits, so \x01b is byte 1 followed by the letter b.
  ScriptRun r = run("set str isim \"a\\x01b\\xff\"\nget isim\n");
  EXPECT_EQ(r.code, 0) << r.err;
  // Byte 1 is printed back as an escape, while ff comes out as the raw byte.
  EXPECT_EQ(r.out, "isim = str \"a\\x01b\xff\"\n");
}

// The command line refuses what it cannot mean, before any frame runs.
TEST(Driver, TheCommandLineRefusesABadFrameTimeAndAFolderAsScript) {
  testing_support::TempFolder dir("driver-cmd");
  const std::string script = (dir / "one_second.rit").string();
  std::ofstream(script) << "wait 1\n";
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  for (const Case& c :
       {Case{{"--dt", "0.5", script}, 0}, Case{{"--dt", "1e-30", script}, 2}, Case{{"--dt", "nan", script}, 2},
        Case{{"--dt", "1e300", script}, 2}, Case{{"--dt", "-0.5", script}, 2}, Case{{dir.str()}, 2}}) {
    std::vector<std::string> words{"ritmora-cli", "--data-dir", (dir / "data").string(), "--scene", "testbed"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    testing::internal::CaptureStderr();
    const int code = ritmora::cli::run_main(static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.code) << c.args[0] << " " << c.args.back() << ": " << err;
    EXPECT_EQ(err.empty(), c.code == 0) << err;
  }
}

// The testbed scene on a data folder of its own, for the scene check's tests.
struct TestbedSession {
  testing_support::TempFolder dir{"scene-check"};
  ritmora::cli::Session s{options(dir)};
  static ritmora::cli::Options options(const testing_support::TempFolder& d) {
    ritmora::cli::Options o;
    o.data_dir = d.str();
    o.scene = "testbed";
    return o;
  }
};

TEST(SceneCheck, NamesASpriteTheLibraryLacksAndPassesTheGameScenes) {
  TestbedSession t;
  ritmora::cli::Session& s = t.s;
  EXPECT_TRUE(ritmora::cli::scene_problems(s.app()).empty());
  s.app().scene().root().add("bozuk").place({0, 0, 10, 10}).add_image("boyle_bir_resim_yok");
  const auto problems = ritmora::cli::scene_problems(s.app());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("bozuk names the sprite \"boyle_bir_resim_yok\""), std::string::npos) << problems[0];

  std::ostringstream err;
  EXPECT_EQ(ritmora::cli::check_scenes(s, err), 0) << err.str();
}

// Two 40-pixel buttons 4 pixels apart, one over the other: each touch box grows freely away from
// the other and stops half-way towards it, 40 + 10.5 + 2 pixels tall.
TEST(SceneCheck, NamesControlsTooCloseToGrowAndNotPagesThatTakeTurns) {
  TestbedSession t;
  ritmora::cli::Session& s = t.s;
  EXPECT_TRUE(ritmora::cli::small_touch_boxes(s.app()).empty());
  rt::Object& panel = s.app().scene().root().add("kutu").place({0, 0, 540, 960});
  panel.add_panel();
  rt::Object& first = panel.add("sayfaBir").place({0, 0, 540, 960});
  rt::Object& second = panel.add("sayfaIki").place({0, 0, 540, 960});
  first.add("ust").place({100, 100, 40, 40}).add_button("A");
  second.add("alt").place({100, 144, 40, 40}).add_button("B");
  struct Case {
    const char* what;
    bool second_hidden, swapped;
    std::size_t small;
  };
  for (const Case& c : {Case{"both shown", false, false, 2}, Case{"one hidden, shown beside", true, false, 2},
                        Case{"a press swaps them", true, true, 0}}) {
    if (c.second_hidden) second.hide();
    if (c.swapped) second.child("alt")->button->actions = {rt::Action::hide(&second), rt::Action::show(&first)};
    const auto small = ritmora::cli::small_touch_boxes(s.app());
    ASSERT_EQ(small.size(), c.small) << c.what;
    if (c.small) {
      EXPECT_NE(small[0].find("kutu/sayfaBir/ust: drawn 40x40, touched 61x52.5"), std::string::npos) << small[0];
    }
  }
  // Both pages hidden at the start take turns too.
  second.child("alt")->button->actions.clear();
  first.hide();
  EXPECT_TRUE(ritmora::cli::small_touch_boxes(s.app()).empty());
}

// A name that does not exist prints missing and is no error, so the exit code stays 0. The dotted
// name reads a controller's value and not the store.
TEST(Driver, GetPrintsKindAndValue) {
  ScriptRun r = run("set int söhret 35\nset str isim \"Ece\"\nget söhret\nget isim\nget yok\nget sayac.count\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "söhret = int 35\nisim = str \"Ece\"\nyok = missing\nsayac.count = int 0\n");
}

TEST(Driver, TheStoreSurvivesARestartButProcessValuesDoNot) {
  ScriptRun r = run(
      "frames 1\nset int para 9\nexpect value bench.loads 1\nrestart\nframes 1\nexpect int para 9\n"
      "expect value bench.loads 1\n");
  EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace
