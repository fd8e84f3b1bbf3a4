// The crash loop: ritmora-cli plays long careers on one data folder and is killed with SIGKILL at
// random moments. After each kill the save must pass SQLite's integrity check and hold exactly
// the marker keys of the frames that committed.
//
// How we know what committed: the played script is a real career script with a marker block
// after each of its lines. The block sets kill.frame.K = K and kill.last = K (and kill.round) in
// one frame, runs that frame, then asks the driver for kill.last, which it prints (flushed) only
// after the frame, and so its commit, is done. The save must then hold kill.frame.1 .. kill.frame.L
// and no other marker, with L = kill.last, and L at least the last value the driver printed.
//
// No start may set a file aside or warn about the store in the game's log.
//
// Each kill is aimed at a marker frame, not at a moment: it comes after the driver acknowledged a
// frame drawn at random, somewhere within the time that frame's line took in the unkilled run (a
// restart's close and start, a week's good copy, or a plain frame), so nearly every round lands
// its kill however fast or loaded the machine is. The loop runs until it has its kills or its seconds are up; then it
// judges the kills it landed, and says how many.
//
// Usage: crash_loop CLI FOLDER KILLS SECONDS SEED [SCRIPT...] (scripts under tests/scripts; default:
// a set of long careers)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Careers across both scenes and most screens: weeks, sponsors, buildings, rankings, concerts,
// contests, the studio, life and a side game. (Scripts whose presses hang on exact timing, like
// the concert games, fall out of step with the marker frames and are left out.)
const char* const kScripts[] = {
    "game/career_weeks_sponsor_building_rankings_tr.rit",
    "game/career_weeks_sponsor_building_rankings_en.rit",
    "concert/concert_panel_tr.rit",
    "concert/concert_panel_en.rit",
    "contests/battle_won_tr.rit",
    "contests/battle_lost_en.rit",
    "contests/trivia_ladder_en.rit",
    "studio/disses_en.rit",
    "studio/album_tr.rit",
    "studio/song_with_feat_tr.rit",
    "studio/training_and_group_en.rit",
    "life/dating_and_marriage_tr.rit",
    "life/shopping_and_belongings_tr.rit",
    "games/horse_race_tr.rit",
};

struct Career {
  std::string name;
  std::vector<std::string> args;
  std::string text;  // the script with its marker blocks
  // Markers set right after a line that deletes the whole career (the settings' delete): the
  // game itself wipes the earlier markers there, so the save then starts its run at that marker.
  std::vector<int> starts{1};
  int frames = 0;  // marker frames in the script
  // From the last whole unkilled run: how long the driver took from the start to the first marker
  // frame's acknowledgement, and from each to the next (the last to its end).
  std::vector<double> gaps;
};

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Career instrument(const std::string& rel) {
  Career c;
  c.name = rel;
  std::istringstream in(read_file(fs::path(RITMORA_SOURCE_DIR) / "tests" / "scripts" / rel));
  std::string line;
  bool first = true;
  // Whatever the folder holds from the last kill, the career starts anew: cleared, then reopened
  // as a player reopens the game.
  c.text = "wipe\nrestart\n";
  int k = 0;
  while (std::getline(in, line)) {
    if (first && line.rfind("# args: ", 0) == 0) {
      std::istringstream a(line.substr(8));
      for (std::string w; a >> w;) c.args.push_back(w);
    }
    first = false;
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    // Expectations are left out: the marker frames shift the game's timing a little, and the
    // loop is about the save, not about the script's verdicts.
    if (line.compare(start, 7, "expect ") == 0) continue;
    c.text += line + "\n";
    ++k;
    // Either question of the whole wipe: the settings' own, or the hub's.
    if (line.find("silOnayEvet") != std::string::npos || line.find("silbunuOnayEvet") != std::string::npos)
      c.starts.push_back(k);
    c.text += "set int kill.frame." + std::to_string(k) + " " + std::to_string(k) + "\n";
    c.text += "set int kill.last " + std::to_string(k) + "\nset int kill.round ROUND\nframes 1\nget kill.last\n";
  }
  c.frames = k;
  return c;
}

struct Run {
  bool killed = false;
  int status = 0;
  int acked = 0;                 // the last kill.last the driver printed
  std::vector<double> acked_at;  // seconds from the start at which each marker frame was acknowledged
  double seconds = 0;            // the whole run
  std::string err;
};

// When a round's kill comes: `delay` seconds after the driver acknowledged marker frame `after`
// (0: after its start; < 0: never).
struct Aim {
  int after = -1;
  double delay = 0;
};

// Plays `text` (ROUND replaced) and kills the driver where `aim` says.
Run play(const std::string& cli, const fs::path& folder, const Career& c, int round, Aim aim) {
  std::string text = c.text;
  std::string r = std::to_string(round);
  for (std::size_t at; (at = text.find("ROUND")) != std::string::npos;) text.replace(at, 5, r);
  fs::path script = folder.parent_path() / "career.rit";
  std::ofstream(script, std::ios::binary | std::ios::trunc) << text;

  int out[2];
  if (pipe(out) != 0) std::abort();
  fs::path err_path = folder.parent_path() / "driver.err";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    close(out[0]);
    std::vector<std::string> argv_s = {cli, "--data-dir", folder.string()};
    argv_s.insert(argv_s.end(), c.args.begin(), c.args.end());
    argv_s.push_back(script.string());
    std::vector<char*> argv;
    for (auto& s : argv_s) argv.push_back(s.data());
    argv.push_back(nullptr);
    execv(cli.c_str(), argv.data());
    _exit(127);
  }
  close(out[1]);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Run run;
  std::string buffer;
  auto parse = [&] {
    std::size_t nl;
    while ((nl = buffer.find('\n')) != std::string::npos) {
      std::string l = buffer.substr(0, nl);
      buffer.erase(0, nl + 1);
      if (l.rfind("kill.last = int ", 0) == 0) run.acked = std::atoi(l.c_str() + 16);
    }
    while (static_cast<int>(run.acked_at.size()) < run.acked)
      run.acked_at.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  };
  bool armed = false;
  Clock::time_point kill_at{};
  for (;;) {
    int wait_ms = 1000;
    if (!armed && aim.after >= 0 && run.acked >= aim.after) {
      armed = true;
      kill_at = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(aim.delay));
    }
    if (armed) {
      double left = std::chrono::duration<double>(kill_at - Clock::now()).count();
      if (left <= 0) {
        kill(pid, SIGKILL);
        run.killed = true;
        break;
      }
      wait_ms = static_cast<int>(left * 1000) + 1;
    }
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, wait_ms) <= 0) continue;
    char chunk[4096];
    ssize_t n = read(out[0], chunk, sizeof chunk);
    if (n <= 0) break;  // the driver finished by itself
    buffer.append(chunk, static_cast<std::size_t>(n));
    parse();
  }
  // What it printed before dying was printed after its frame committed: it counts too.
  char chunk[4096];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) buffer.append(chunk, static_cast<std::size_t>(n));
  parse();
  close(out[0]);
  waitpid(pid, &run.status, 0);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (run.killed && !(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)) run.killed = false;
  run.err = read_file(err_path);
  return run;
}

// The career's gaps from a whole run's acknowledgements.
void time_frames(Career& c, const Run& whole) {
  c.gaps.assign(static_cast<std::size_t>(std::max(1, c.frames)), 0.0);
  double before = 0;
  for (std::size_t k = 0; k < c.gaps.size(); ++k) {
    const double at = k < whole.acked_at.size() ? whole.acked_at[k] : whole.seconds;
    c.gaps[k] = std::max(0.0, at - before);
    before = at;
  }
}

// The save as SQLite sees it, without the store's own repairs. Empty on success, else what is wrong.
std::string check_save(const fs::path& folder, const std::vector<Career>& careers, int round, const Run& run,
                       int& last_out) {
  fs::path db_path = folder / "ritmora.db";
  last_out = 0;
  std::error_code ec;
  if (!fs::exists(db_path, ec) || fs::file_size(db_path, ec) == 0) {
    return run.acked > 0 ? "the save is missing after frame " + std::to_string(run.acked) + " was acknowledged" : "";
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::string e = sqlite3_errmsg(db);
    sqlite3_close(db);
    return "cannot open the save: " + e;
  }
  // Left as the crash left it: no checkpoint on closing this look.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::string problem;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::string v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      if (v != "ok") problem += "integrity_check: " + v + "; ";
    }
  } else {
    problem = std::string("integrity_check: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  std::map<int, int> frames;
  int last = 0, saved_round = 0;
  bool has_table = sqlite3_prepare_v2(db, "SELECT key, int_value FROM prefs WHERE key LIKE 'kill.%'", -1, &st,
                                      nullptr) == SQLITE_OK;
  while (has_table && sqlite3_step(st) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    int v = sqlite3_column_int(st, 1);
    if (key == "kill.last")
      last = v;
    else if (key == "kill.round")
      saved_round = v;
    else if (key.rfind("kill.frame.", 0) == 0)
      frames[std::atoi(key.c_str() + 11)] = v;
    else
      problem += "unknown marker " + key + "; ";
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  if (!has_table && run.acked > 0) problem += "no prefs table; ";
  // Exactly the frames first..last, each holding its number, where first is 1 or the latest
  // marker after the game's own wipe in the career that wrote them (kill.round says which: a
  // kill before this round's own wipe was saved leaves the round before's markers).
  const Career& owner = saved_round == 0 ? careers.back()
                                         : careers[static_cast<std::size_t>(saved_round) % careers.size()];
  int first = 1;
  for (int s : owner.starts) {
    if (s <= last && frames.count(s) && !frames.count(s - 1)) first = std::max(first, s);
  }
  if (static_cast<int>(frames.size()) != last - first + 1) {
    problem += std::to_string(frames.size()) + " frame markers for kill.last " + std::to_string(last) + "; ";
  }
  for (auto [k, v] : frames) {
    if (k < first || k > last || v != k) {
      problem += "marker kill.frame." + std::to_string(k) + " = " + std::to_string(v) + " beside kill.last " +
                 std::to_string(last) + "; ";
      break;
    }
  }
  if (run.acked > 0 && (saved_round != round || last < run.acked)) {
    problem += "frame " + std::to_string(run.acked) + " of round " + std::to_string(round) +
               " was acknowledged, the save holds frame " + std::to_string(last) + " of round " +
               std::to_string(saved_round) + "; ";
  }
  last_out = last;
  return problem;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: crash_loop CLI FOLDER KILLS SECONDS SEED [SCRIPT...]\n");
    return 2;
  }
  std::string cli = argv[1];
  fs::path work = argv[2];
  int kills_wanted = std::atoi(argv[3]);
  double seconds_allowed = std::atof(argv[4]);
  std::mt19937 rng(static_cast<uint32_t>(std::atoi(argv[5])));
  auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
  fs::remove_all(work);
  fs::create_directories(work);
  fs::path folder = work / "data";

  // Each career played once whole, unkilled: the instrumented script must play to its end, and
  // the times of its acknowledgements give the range of a kill's delay after its frame.
  std::vector<Career> careers;
  std::vector<std::string> scripts(std::begin(kScripts), std::end(kScripts));
  if (argc > 6) scripts.assign(argv + 6, argv + argc);
  for (const std::string& rel : scripts) {
    Career c = instrument(rel);
    Run whole = play(cli, folder, c, 0, Aim{});
    time_frames(c, whole);
    if (!WIFEXITED(whole.status) || WEXITSTATUS(whole.status) != 0) {
      std::fprintf(stderr, "FAIL: %s does not play to its end unkilled (status %d):\n%s\n", rel.c_str(), whole.status,
                   whole.err.c_str());
      return 1;
    }
    careers.push_back(std::move(c));
  }

  int kills = 0, rounds = 0, failures = 0, acked_total = 0;
  long frames_checked = 0;
  int missed = 0;
  // Past its seconds the loop still lands a first kill (CTest's limit bounds that).
  while (kills < kills_wanted && (elapsed() < seconds_allowed || kills == 0)) {
    ++rounds;
    Career& c = careers[static_cast<std::size_t>(rounds) % careers.size()];
    // Any frame but the last (a kill after it may find the driver gone), then a moment within
    // the time the next line took.
    std::uniform_int_distribution<int> frame(0, std::max(0, c.frames - 1));
    const int after = frame(rng);
    std::uniform_real_distribution<double> delay(0.0, c.gaps[static_cast<std::size_t>(after)]);
    Run run = play(cli, folder, c, rounds, Aim{after, delay(rng)});
    if (!run.killed) {  // finished before its moment came: not a kill; its times are the newer
      ++missed;
      if (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) time_frames(c, run);
      continue;
    }
    ++kills;
    int last = 0;
    std::string problem = check_save(folder, careers, rounds, run, last);
    frames_checked += last;
    acked_total += run.acked;
    if (!problem.empty()) {
      ++failures;
      std::fprintf(stderr, "FAIL: kill %d (round %d, %s, acknowledged frame %d): %s\n", kills, rounds, c.name.c_str(),
                   run.acked, problem.c_str());
      if (failures >= 5) break;
    }
  }
  // A kill must never look like damage to the next start.
  int set_aside = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find("damaged") != std::string::npos) ++set_aside;
  }
  if (set_aside > 0) {
    ++failures;
    std::fprintf(stderr, "FAIL: %d files were set aside as damaged after the kills\n", set_aside);
  }
  // Nor may any start warn about the store (a WAL taken for another store's, commits counted
  // as lost): the game's log keeps every start's warnings.
  {
    std::istringstream log(read_file(folder / "ritmora.log"));
    int warned = 0;
    for (std::string line; std::getline(log, line);) {
      if (line.find("[warning] store:") == std::string::npos) continue;
      if (++warned <= 3) std::fprintf(stderr, "FAIL: a start warned: %s\n", line.c_str());
    }
    if (warned > 0) {
      ++failures;
      std::fprintf(stderr, "FAIL: %d warnings of the store after the kills\n", warned);
    }
  }
  // One line for CI's figures (.ci/run gathers every line that starts with "figure: ").
  std::printf(
      "figure: crash loop: %d kills in %d rounds (%d finished first) over %zu careers in %.0f s, %ld "
      "committed frames checked, %d acknowledged, %d failures\n",
      kills, rounds, missed, careers.size(), elapsed(), frames_checked, acked_total, failures);
  // A slow machine lands fewer kills in the time: those it landed are judged all the same.
  if (kills < kills_wanted) {
    std::printf("crash loop: %d of the %d kills wanted landed before %.0f s were up\n", kills, kills_wanted,
                seconds_allowed);
  }
  return failures == 0 ? 0 : 1;
}
