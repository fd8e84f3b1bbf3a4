// What the store's tests share: temporary folders, file reading and writing, the warnings of a
// log, a store's contents, a forked child's guard and a backend that records its commits.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include "runtime/math/wrap.h"
#include "runtime/services/log.h"
#include "runtime/store/pref_store.h"
#include "runtime/store/sqlite_backend.h"
#include "tests/support/temp_folder.h"

namespace store_testing {

namespace fs = std::filesystem;
using rt::PrefStore;

// A fresh folder per test, removed afterwards.
using TempDir = testing_support::TempFolder;

inline std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::vector<std::string> warnings(const rt::RecordingLog& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines()) {
    if (line.level >= rt::LogLevel::warning) out.push_back(line.text);
  }
  return out;
}

// Everything in a store with its kind, for comparing two of them.
inline std::map<std::string, rt::PrefValue> snapshot(const PrefStore& s) {
  std::map<std::string, rt::PrefValue> out;
  for (const auto& k : s.keys()) out[k] = *s.find(k);
  return out;
}

// Kills a forked child if the test leaves early.
struct ChildGuard {
  pid_t pid;
  ~ChildGuard() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// A first copy of the game in a forked child, holding the data folder: `play` runs there (it
// keeps its store in a variable outside, so the folder stays held), then the parent is told the
// copy is ready; `then` runs once the parent lets it go. A false from
// either ends the child with 3 (play) or 6 (then); 4 and 5 are the handshake's own failures.
class FirstCopy {
 public:
  FirstCopy(
      std::function<bool()> play, std::function<bool()> then = [] { return true; }) {
    if (pipe(ready_) != 0 || pipe(release_) != 0) return;
    guard.pid = fork();
    if (guard.pid != 0) return;
    if (!play()) _exit(3);
    char c = 'r';
    if (write(ready_[1], &c, 1) != 1) _exit(4);
    if (read(release_[0], &c, 1) != 1) _exit(5);
    _exit(then() ? 0 : 6);
  }
  // Waits until the child has played; false if it never got there.
  bool wait_ready() {
    char c = 0;
    return guard.pid > 0 && read(ready_[0], &c, 1) == 1;
  }
  bool release() {
    char c = 'g';
    return write(release_[1], &c, 1) == 1;
  }
  // Lets the child go and waits for its exit code (-1 when it did not exit by itself).
  int release_and_wait() {
    if (!release()) return -1;
    int status = 0;
    waitpid(guard.pid, &status, 0);
    guard.pid = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  ChildGuard guard{-1};

 private:
  int ready_[2] = {-1, -1};
  int release_[2] = {-1, -1};
};

// Another process plays `frames` frames of one key each and dies without closing: its WAL holds
// them, no checkpoint, as a SIGKILL leaves it.
inline void play_and_die(const TempDir& dir, int frames, const char* prefix = "kare.") {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    for (int i = 1; i <= frames; ++i) {
      s->set_int(prefix + std::to_string(i), i);
      if (!s->commit()) _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_GT(fs::file_size(dir / "ritmora.db-wal"), 0u);
}

// Records what the store hands over at commit, and can refuse like a full disk.
class RecordingBackend : public rt::PrefBackend {
 public:
  struct Call {
    bool cleared;
    std::vector<rt::PrefChange> changes;
  };
  std::unordered_map<std::string, rt::PrefValue> load() override { return initial; }
  bool commit(bool cleared, const std::vector<rt::PrefChange>& changes) override {
    calls.push_back({cleared, changes});
    return !fail;
  }
  std::unordered_map<std::string, rt::PrefValue> initial;
  std::vector<Call> calls;
  bool fail = false;
};

}  // namespace store_testing
