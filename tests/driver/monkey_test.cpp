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
  s.store().set_int("para", -1);
  EXPECT_EQ(ritmora::cli::broken_invariant(s), "para is -1 with the hub shown");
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
    EXPECT_EQ(ritmora::cli::broken_invariant(s), c.broken) << c.key << " " << c.value;
    s.store().set_int(c.key, before);
  }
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
