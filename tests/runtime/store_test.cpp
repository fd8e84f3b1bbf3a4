/*
 * Exercises the preference store over three kinds of storage: plain memory, a backend that records
 * each commit, and real SQLite files in a temporary folder. The first tests settle what keys,
 * kinds and defaults mean, the next look at which changes a commit hands over and what a refused
 * commit leaves behind. The rest kill, damage, block or fill up the save on disk and check what
 * survives. A store answers reads from memory even when nothing could be written, so these tests
 * mostly open a second store on the same folder to learn what the file really holds.
 */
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

namespace fs = std::filesystem;
using rt::PrefStore;

namespace {

// A fresh folder per test, removed afterwards.
using TempDir = testing_support::TempFolder;

// Binary mode keeps the bytes as they are, which the comparisons of whole database files need. A
// file that cannot be opened reads as an empty string.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so writing "" leaves a file of zero bytes, which is how the empty save is made.
// The stream closes on return, so a store opened next sees all that was written.
void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> warnings(const rt::RecordingLog& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines()) {
    // Relies on LogLevel being ordered: levels above warning count as well, lower ones are
    // dropped.
    if (line.level >= rt::LogLevel::warning) out.push_back(line.text);
  }
  return out;
}

// Everything in a store with its kind, for comparing two of them.
std::map<std::string, rt::PrefValue> snapshot(const PrefStore& s) {
  std::map<std::string, rt::PrefValue> out;
  // The dereference needs no check because the key was just listed by the same store. The sorted
  // map makes two snapshots compare equal whatever order the keys came in.
  for (const auto& k : s.keys()) out[k] = *s.find(k);
  return out;
}

// Kills a forked child if the test leaves early.
struct ChildGuard {
  pid_t pid;
  ~ChildGuard() {
    // A test that has reaped its child itself sets pid to 0 to disarm the guard. The check matters
    // for more than tidiness: kill(0, ...) would signal the whole process group, the test runner
    // included.
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

// Records what the store hands over at commit, and can refuse like a full disk.
class RecordingBackend : public rt::PrefBackend {
 public:
  struct Call {
    bool cleared;
    std::vector<rt::PrefChange> changes;
  };
  std::unordered_map<std::string, rt::PrefValue> load() override { return initial; }
  bool commit(bool cleared, const std::vector<rt::PrefChange>& changes) override {
    // Recorded before the answer is given, so refused commits are in `calls` too and a test can
    // count every attempt.
    calls.push_back({cleared, changes});
    return !fail;
  }
  // Filled before the backend is moved into a store; `fail`, by contrast, is switched during a
  // test through a raw pointer kept from before the move.
  std::unordered_map<std::string, rt::PrefValue> initial;
  std::vector<Call> calls;
  bool fail = false;
};

// ---- semantics ------------------------------------------------------------------------------

struct Expect {
  std::string key;
  // Tells a missing key from one that merely reads as 0 and "". A key of the other kind reads as
  // the default as well: an int has the text "", a string has the number 0.
  bool present;
  int32_t as_int;
  std::string as_text;
};

struct SemanticsCase {
  const char* name;
  // Runs twice per case, on a memory store and on a SQLite store, both new, so it may depend on
  // nothing but the store it is given.
  std::function<void(PrefStore&)> act;
  std::vector<Expect> expect;
};

// Each entry is a name, the writes to make and what every listed key must read as afterwards. Keys
// that must be absent are listed too, with present set to false. The text with a NUL passes its
// length of 3, since a string built from the bare literal would end after the "a".
std::vector<SemanticsCase> semantics_cases() {
  return {
      {"missing key reads zero and empty", [](PrefStore&) {}, {{"yok", false, 0, ""}}},
      {"int", [](PrefStore& s) { s.set_int("para", -250); }, {{"para", true, -250, ""}}},
      {"int extremes",
       [](PrefStore& s) {
         // Both ends of the range must come back as ordinary values, so neither can serve as a
         // mark for a missing key.
         s.set_int("alt", INT32_MIN);
         s.set_int("ust", INT32_MAX);
       },
       {{"alt", true, INT32_MIN, ""}, {"ust", true, INT32_MAX, ""}}},
      {"string", [](PrefStore& s) { s.set_string("isim", "Ayşe"); }, {{"isim", true, 0, "Ayşe"}}},
      {"empty string is still present", [](PrefStore& s) { s.set_string("bos", ""); }, {{"bos", true, 0, ""}}},
      {"zero int is still present", [](PrefStore& s) { s.set_int("sifir", 0); }, {{"sifir", true, 0, ""}}},
      {"string replaces int",
       [](PrefStore& s) {
         // A key has one kind at a time: after the second write the 5 must be gone, and get_int
         // gives 0 rather than the old number.
         s.set_int("k", 5);
         s.set_string("k", "beş");
       },
       {{"k", true, 0, "beş"}}},
      {"int replaces string",
       [](PrefStore& s) {
         s.set_string("k", "yedi");
         s.set_int("k", 7);
       },
       {{"k", true, 7, ""}}},
      {"digits in a string are not an int", [](PrefStore& s) { s.set_string("n", "42"); }, {{"n", true, 0, "42"}}},
      {"remove", [](PrefStore& s) {
         s.set_int("a", 1);
         s.set_int("b", 2);
         s.remove("a");
       },
       {{"a", false, 0, ""}, {"b", true, 2, ""}}},
      {"remove missing does nothing", [](PrefStore& s) {
         s.set_int("a", 1);
         s.remove("nope");
       },
       {{"a", true, 1, ""}, {"nope", false, 0, ""}}},
      {"remove all then set", [](PrefStore& s) {
         s.set_int("a", 1);
         s.set_string("b", "x");
         s.remove_all();
         s.set_int("c", 3);
       },
       {{"a", false, 0, ""}, {"b", false, 0, ""}, {"c", true, 3, ""}}},
      {"Turkish keys are byte-exact",
       [](PrefStore& s) {
         // Seven keys that differ by an accent, a dot, letter case or composition must stay seven
         // entries. A store that normalised them or compared without case would let a later write
         // overwrite an earlier one, and the number read back would show which.
         s.set_int("söhret", 1);
         s.set_int("sohret", 2);
         s.set_int("varlıklar", 3);
         s.set_int("varliklar", 4);
         s.set_int("Şarkı", 5);
         s.set_int("şarkı", 6);
         s.set_int("so\xCC\x88hret", 7);  // o + combining diaeresis: looks like söhret, other bytes
       },
       {{"söhret", true, 1, ""},
        {"sohret", true, 2, ""},
        {"varlıklar", true, 3, ""},
        {"varliklar", true, 4, ""},
        {"Şarkı", true, 5, ""},
        {"şarkı", true, 6, ""},
        {"so\xCC\x88hret", true, 7, ""},
        {"SÖHRET", false, 0, ""}}},
      {"Turkish text values", [](PrefStore& s) { s.set_string("şehir", "İstanbul ğüşıöç"); },
       {{"şehir", true, 0, "İstanbul ğüşıöç"}}},
      {"text with a NUL byte", [](PrefStore& s) { s.set_string("nul", std::string("a\0b", 3)); },
       {{"nul", true, 0, std::string("a\0b", 3)}}},
  };
}

// The same table is checked in three states of the store, so `where` goes into the trace to tell
// which of them failed.
void check_expectations(const PrefStore& s, const SemanticsCase& c, const char* where) {
  for (const Expect& e : c.expect) {
    SCOPED_TRACE(std::string(where) + ": " + c.name + ", key " + e.key);
    EXPECT_EQ(s.has(e.key), e.present);
    EXPECT_EQ(s.get_int(e.key), e.as_int);
    EXPECT_EQ(s.get_string(e.key), e.as_text);
  }
}

TEST(PrefStore, SemanticsInMemoryAndAfterReopeningSqlite) {
  for (const SemanticsCase& c : semantics_cases()) {
    auto mem = PrefStore::in_memory();
    c.act(*mem);
    check_expectations(*mem, c, "memory");

    TempDir dir;
    {
      auto s = rt::open_sqlite_store(dir.str(), nullptr);
      c.act(*s);
      // Reads must already see the writes of the open frame, before anything has been committed.
      check_expectations(*s, c, "sqlite before commit");
      ASSERT_TRUE(s->commit());
      s->close();
    }
    auto reopened = rt::open_sqlite_store(dir.str(), nullptr);
    check_expectations(*reopened, c, "sqlite reopened");
    // The table names only the keys a case cares about; comparing the key lists with the memory
    // store also catches a stray or lost key that it does not mention.
    EXPECT_EQ(reopened->keys(), mem->keys()) << c.name;
  }
}

TEST(PrefStore, AddWrapsAndCreatesMissingKeys) {
  auto s = PrefStore::in_memory();
  rt::IntKey fans{"fans"};
  EXPECT_EQ(s->add(fans, 10), 10);
  EXPECT_EQ(s->add(fans, -25), -15);
  s->set(fans, INT32_MAX);
  // Sums wrap at 32 bits: INT32_MAX + 1 gives INT32_MIN, and taking 1 away again two lines on
  // gives INT32_MAX back.
  EXPECT_EQ(s->add(fans, 1), INT32_MIN);
  EXPECT_EQ(s->get(fans), INT32_MIN);
  EXPECT_EQ(s->add(fans, -1), INT32_MAX);
  // A string under the key counts as 0 and becomes an int.
  s->set_string("fans", "çok");
  EXPECT_EQ(s->add(fans, 3), 3);
  EXPECT_EQ(s->get_string("fans"), "");
}

// ---- what a frame hands to the backend ------------------------------------------------------

TEST(PrefStore, UnchangedWritesLeaveNothingPending) {
  auto backend = std::make_unique<RecordingBackend>();
  backend->initial = {{"n", int32_t{5}}, {"t", std::string("söz")}, {"z", std::string("")}};
  // Taken before the move, since the store owns the backend from then on. The pointer is good for
  // as long as `s` lives.
  RecordingBackend* rec = backend.get();
  PrefStore s(std::move(backend));

  // Each call repeats what the backend loaded, removes a key that is not there or adds 0. None of
  // them may mark a key as changed, which is what lets a game write its values every frame at no
  // cost.
  s.set_int("n", 5);
  s.set_string("t", "söz");
  s.set_string("z", "");
  s.remove("missing");
  s.add(rt::IntKey{"n"}, 0);
  EXPECT_FALSE(s.has_pending_changes());
  // With nothing pending, commit reports success without calling the backend at all.
  EXPECT_TRUE(s.commit());
  EXPECT_TRUE(rec->calls.empty());

  // Same number, other kind: a change. "z" holds "" and reads 0 as an int, yet it is a string.
  s.set_int("z", 0);
  EXPECT_TRUE(s.has_pending_changes());
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 1u);
  ASSERT_EQ(rec->calls[0].changes.size(), 1u);
  EXPECT_EQ(rec->calls[0].changes[0].key, "z");
  EXPECT_EQ(rec->calls[0].changes[0].value, rt::PrefValue(int32_t{0}));
}

TEST(PrefStore, OneFrameIsOneCommitInOrderOfFirstChange) {
  auto backend = std::make_unique<RecordingBackend>();
  backend->initial = {{"gone", int32_t{1}}, {"keep", int32_t{2}}};
  RecordingBackend* rec = backend.get();
  PrefStore s(std::move(backend));

  // Eight calls on five keys. The order is that of the first touch, c, a, gone, temp, b, and each
  // key carries only its final state: c = 2, a = "y", gone and temp erased, b = 3.
  s.set_int("c", 1);
  s.set_string("a", "x");
  s.set_int("c", 2);  // second change of c: stays first in line, carries the last value
  s.remove("gone");
  s.set_int("temp", 9);
  s.remove("temp");  // made and deleted in the frame: one erase
  s.set_string("a", "y");
  s.set_int("b", 3);
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 1u);
  const auto& call = rec->calls[0];
  EXPECT_FALSE(call.cleared);
  ASSERT_EQ(call.changes.size(), 5u);
  EXPECT_EQ(call.changes[0].key, "c");
  EXPECT_EQ(call.changes[0].value, rt::PrefValue(int32_t{2}));
  EXPECT_EQ(call.changes[1].key, "a");
  EXPECT_EQ(call.changes[1].value, rt::PrefValue(std::string("y")));
  EXPECT_EQ(call.changes[2].key, "gone");
  EXPECT_TRUE(call.changes[2].erased);
  EXPECT_EQ(call.changes[3].key, "temp");
  EXPECT_TRUE(call.changes[3].erased);
  EXPECT_EQ(call.changes[4].key, "b");
  EXPECT_FALSE(call.changes[4].erased);

  // remove_all drops what came before it in the frame.
  s.set_int("before", 1);
  s.remove_all();
  s.set_int("after", 2);
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 2u);
  EXPECT_TRUE(rec->calls[1].cleared);
  ASSERT_EQ(rec->calls[1].changes.size(), 1u);
  EXPECT_EQ(rec->calls[1].changes[0].key, "after");

  // The next frame does not clear again.
  s.set_int("after", 3);
  ASSERT_TRUE(s.commit());
  // The flag belongs to a single commit; if it stuck, this third call would wipe the save and
  // write nothing but "after".
  EXPECT_FALSE(rec->calls[2].cleared);
}

TEST(PrefStore, FailedCommitKeepsChangesWarnsOnceAndRetries) {
  auto backend = std::make_unique<RecordingBackend>();
  RecordingBackend* rec = backend.get();
  rt::RecordingLog log;
  PrefStore s(std::move(backend), &log);

  rec->fail = true;
  s.set_int("a", 1);
  // Three refused commits in a row, the last without any new change, must yield one warning and
  // leave the values readable.
  EXPECT_FALSE(s.commit());
  s.set_int("b", 2);
  EXPECT_FALSE(s.commit());
  EXPECT_FALSE(s.commit());
  EXPECT_EQ(s.get_int("a"), 1);
  EXPECT_EQ(warnings(log).size(), 1u);

  rec->fail = false;
  s.set_int("c", 3);
  ASSERT_TRUE(s.commit());
  // The fourth call, the first to be accepted, carries what all the refused ones held, in order of
  // first change: a from the first frame, b from the second, c from this one.
  const auto& last = rec->calls.back().changes;
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0].key, "a");
  EXPECT_EQ(last[1].key, "b");
  EXPECT_EQ(last[2].key, "c");
  EXPECT_FALSE(s.has_pending_changes());

  // A new failure after a recovery is news again.
  rec->fail = true;
  s.set_int("d", 4);
  EXPECT_FALSE(s.commit());
  EXPECT_EQ(warnings(log).size(), 2u);
  rec->fail = false;
}

// ---- SQLite ---------------------------------------------------------------------------------

TEST(SqliteStore, IdleFrameRunsNoStatementAndAFrameIsOneTransaction) {
  TempDir dir;
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  s->set_int("kept", 7);
  ASSERT_TRUE(s->commit());

  // The count starts after the first commit, so whatever opening the store and saving "kept" ran
  // is left out of the comparisons below.
  uint64_t before = s->backend().statements_executed();
  ASSERT_GT(before, 0u);
  for (int frame = 0; frame < 10; ++frame) {
    s->set_int("kept", 7);  // unchanged
    EXPECT_EQ(s->get_int("kept"), 7);
    ASSERT_TRUE(s->commit());
  }
  EXPECT_EQ(s->backend().statements_executed(), before);

  // Five new keys in one frame must cost 5 + 2 = 7 statements. A transaction for each key would
  // take 15.
  for (int i = 0; i < 5; ++i) s->set_int("k" + std::to_string(i), i + 100);
  ASSERT_TRUE(s->commit());
  // BEGIN, one write per key, COMMIT.
  EXPECT_EQ(s->backend().statements_executed() - before, 7u);

  auto other = rt::open_sqlite_store(dir.str(), nullptr);  // a second connection sees the frame
  EXPECT_EQ(other->get_int("k4"), 104);
}

TEST(SqliteStore, ReopenHoldsEverything) {
  TempDir dir;
  std::map<std::string, rt::PrefValue> expected;
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    // Every third key is text whose length grows with i: key 0 is the empty string, key 297 has
    // 297 letters of two bytes each. The others are ints.
    for (int i = 0; i < 300; ++i) {
      std::string key = "kariyer.şarkı." + std::to_string(i);
      if (i % 3 == 0) {
        std::string text;
        for (int j = 0; j < i; ++j) text += "ı";
        s->set_string(key, text);
      } else {
        // From i = 18 on the product passes INT32_MAX (18 * 123456789 = 2222222202), so a plain
        // signed multiplication would be undefined; negative numbers get stored this way as well.
        s->set_int(key, rt::wrap_mul(i, 123456789));
      }
      // Commits at i = 0, 50 and so on up to 250, so keys 251 to 299 are still pending when the
      // removals start. Removing key 7 thus erases a row in the file, while removing key 252 hits
      // one that was never written.
      if (i % 50 == 0) {
        ASSERT_TRUE(s->commit());
      }
    }
    for (int i = 0; i < 300; i += 7) s->remove("kariyer.şarkı." + std::to_string(i));
    ASSERT_TRUE(s->commit());
    s->set_int("uncommitted.at.close", 1);  // close() saves it
    // Taken before close() and with the uncommitted key in it, so the comparison after reopening
    // also proves that close() saved that key. The size is 300 - 43 removed + 1 = 258.
    expected = snapshot(*s);
    s->close();
  }
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  EXPECT_EQ(s->size(), expected.size());
  EXPECT_EQ(snapshot(*s), expected);
  EXPECT_EQ(s->get_int("uncommitted.at.close"), 1);
}

// A child commits frames as fast as it can and reports each one; it is killed at a random point.
// Every acknowledged frame must survive, and what survives must be one whole frame.
TEST(SqliteStore, SurvivesBeingKilledMidLoop) {
  TempDir dir;
  // Carried over between the rounds: each child goes on from the counter in the file, so numbers
  // only ever grow.
  int32_t last_acked = 0;
  for (int round = 0; round < 3; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      auto s = rt::open_sqlite_store(dir.str(), nullptr);
      // Has no end condition; the child leaves by the parent's kill or, when a commit or write
      // fails, with exit code 3 or 4, which the parent prints.
      for (int32_t i = s->get_int("crash.counter") + 1;; ++i) {
        s->set_int("crash.counter", i);
        s->set_int("crash.triple", rt::wrap_mul(i, 3));
        s->set_string("crash.name", "tur-" + std::to_string(i));
        // Frame 7 writes counter 7, triple 21, name "tur-7" and odd 7, and leaves even at the 6 of
        // the frame before. A torn frame would break at least one of these relations.
        s->set_int(i % 2 ? "crash.odd" : "crash.even", i);
        if (!s->commit()) _exit(3);
        // Sent only after commit() returned true, so each number the parent reads stands for a
        // frame that has to be in the file.
        if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
      }
    }
    ChildGuard guard{pid};
    // The parent must drop its own writing end, or read() would never see the end of the pipe and
    // would hang if the child died.
    close(fds[1]);
    int acks = 0;
    while (acks < 300) {
      int32_t v = 0;
      std::size_t got = 0;
      // A read may return fewer bytes than asked for, so the four bytes are gathered until the
      // number is whole.
      while (got < sizeof v) {
        ssize_t n = read(fds[0], reinterpret_cast<char*>(&v) + got, sizeof v - got);
        ASSERT_GT(n, 0) << "child stopped early";
        got += static_cast<std::size_t>(n);
      }
      ASSERT_GT(v, last_acked);
      last_acked = v;
      ++acks;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // The child is already reaped and its pid may be given to another process, so the guard must
    // not signal it again.
    guard.pid = 0;
    close(fds[0]);
    // Checks that the kill ended the child. Had it exited by itself, the round would not have
    // tested a crash.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    EXPECT_TRUE(warnings(log).empty()) << warnings(log).front();
    int32_t c = s->get_int("crash.counter");
    SCOPED_TRACE("round " + std::to_string(round) + ", counter " + std::to_string(c));
    // The file may be ahead of the last number read: the child keeps committing until the signal
    // arrives, and numbers still in the pipe are never read.
    EXPECT_GE(c, last_acked);
    EXPECT_EQ(s->get_int("crash.triple"), rt::wrap_mul(c, 3));
    EXPECT_EQ(s->get_string("crash.name"), "tur-" + std::to_string(c));
    int32_t odd = s->get_int("crash.odd"), even = s->get_int("crash.even");
    EXPECT_EQ(std::max(odd, even), c);
    // The key of the other parity holds the frame before. For counter 301, odd is 301 and even is
    // 300.
    EXPECT_EQ(std::min(odd, even), c - 1);
    // The next child starts at c + 1, so its first number must be above c and not just above the
    // last one read.
    last_acked = c;
    // Not closed cleanly: the next child opens it as the crash left it.
  }
  for (const auto& entry : fs::directory_iterator(dir.str())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
}

// ---- damaged and foreign files --------------------------------------------------------------

void make_db(const fs::path& path, const char* sql) {
  fs::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  // The SQL sets no journal mode, so after the close everything is in the one file, and its bytes
  // can be compared after it has been moved.
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  std::function<void(const TempDir&)> spoil;
};

std::vector<Damage> damages() {
  return {
      {"garbage bytes",
       [](const TempDir& d) {
         std::string junk;
         for (int i = 0; i < 10000; ++i) junk += static_cast<char>((i * 7919) % 251);
         write_file(d / "ritmora.db", junk);
       }},
      {"foreign database",
       [](const TempDir& d) {
         make_db(d / "ritmora.db",
                 "PRAGMA application_id = 305419896; CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
                 "INSERT INTO notes(body) VALUES('başka bir programın verisi');");
       }},
      {"foreign database with a prefs table but no id",
       [](const TempDir& d) {
         make_db(d / "ritmora.db",
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, text_value TEXT);"
                 "INSERT INTO prefs VALUES('para', 0, 5, NULL);");
       }},
      {"other program's id with our very table",
       [](const TempDir& d) {
         // The table and the version would pass; only the id is wrong. Reading para as 5 would
         // mean that the id had not been looked at.
         make_db(d / "ritmora.db",
                 "PRAGMA application_id = 305419896; PRAGMA user_version = 1;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
                 " text_value TEXT) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('para', 0, 5, NULL);");
       }},
      {"our id but no table",
       [](const TempDir& d) {
         // Here the id and version pass and the table is missing, so a matching id must not be
         // enough by itself.
         make_db(d / "ritmora.db",
                 "PRAGMA application_id = 1381256530; PRAGMA user_version = 1; CREATE TABLE other(x);");
       }},
      {"corrupted page",
       [](const TempDir& d) {
         // A real store of several pages with the middle overwritten.
         {
           auto s = rt::open_sqlite_store(d.str(), nullptr);
           // 2000 values of 40 bytes are 80000 bytes before any keys, far more than the 8192 that
           // the overwriting below needs.
           for (int i = 0; i < 2000; ++i) s->set_string("dolgu." + std::to_string(i), std::string(40, 'x'));
           s->close();
         }
         std::string bytes = read_file(d / "ritmora.db");
         ASSERT_GT(bytes.size(), 8192u);
         for (std::size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
         write_file(d / "ritmora.db", bytes);
         fs::remove(d / "ritmora.db.good");  // set again by the caller
       }},
      {"corrupted free list",
       [](const TempDir& d) {
         // The rows read back fine; only the check of the file's structure sees the damage.
         {
           auto s = rt::open_sqlite_store(d.str(), nullptr);
           for (int i = 0; i < 2000; ++i) s->set_string("dolgu." + std::to_string(i), std::string(40, 'x'));
           ASSERT_TRUE(s->commit());
           // Starts at 1, so dolgu.0 stays. The 1999 erased rows empty most of the table's pages,
           // and SQLite puts those on the free list, since the file does not shrink by itself.
           for (int i = 1; i < 2000; ++i) s->remove("dolgu." + std::to_string(i));
           s->close();
         }
         fs::remove(d / "ritmora.db.good");
         std::string bytes = read_file(d / "ritmora.db");
         // SQLite stores its header numbers big-endian. Going through unsigned char first keeps a
         // byte such as 0xA5 from being sign-extended and filling the upper bits.
         auto be32 = [&](std::size_t at) {
           return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
                  (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                  (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                  static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
         };
         uint32_t page_size = (be32(16) >> 16) == 1 ? 65536 : be32(16) >> 16;
         uint32_t trunk = be32(32);
         // Offset 32 holds the first trunk page of the free list and is 0 when there are no free
         // pages; going on would then write to a wrong place.
         ASSERT_GT(trunk, 1u) << "expected free pages";
         std::size_t at = static_cast<std::size_t>(trunk - 1) * page_size + 4;  // the trunk's leaf count
         // Makes the count 0x7f7f7f7f, over two thousand million leaves, which no page can hold.
         // No table page is touched.
         for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(0x7f);
         write_file(d / "ritmora.db", bytes);
       }},
  };
}

// Two clean sessions, so the good copy must be the one from the last close.
void make_good_copy(const TempDir& dir) {
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    s->set_int("para", 100);
    s->set_string("isim", "Ayşe");
    s->close();
  }
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  s->set_int("para", 250);
  s->close();
}

std::vector<fs::path> files_containing(const TempDir& dir, const std::string& part) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.str())) {
    std::string name = entry.path().filename().string();
    if (name.find(part) != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      out.push_back(entry.path());
  }
  return out;
}

TEST(SqliteStore, DamagedOrForeignFileIsSetAsideAndTheGoodCopyRestored) {
  for (bool with_good_copy : {true, false}) {
    for (const Damage& damage : damages()) {
      SCOPED_TRACE(std::string(damage.name) + (with_good_copy ? ", with good copy" : ", no good copy"));
      TempDir dir;
      // Lies in the same folder under a name that contains neither "ritmora.db" nor "damaged", so
      // the searches below do not count it.
      fs::path saved_good = dir / "saved.good";
      if (with_good_copy) {
        make_good_copy(dir);
        fs::copy_file(dir / "ritmora.db.good", saved_good);
      }
      damage.spoil(dir);
      if (with_good_copy && !fs::exists(dir / "ritmora.db.good")) fs::copy_file(saved_good, dir / "ritmora.db.good");
      if (!with_good_copy) fs::remove(dir / "ritmora.db.good");
      // Read before the store opens, because opening is what moves the file; these bytes are the
      // measure for the moved one.
      std::string spoiled = read_file(dir / "ritmora.db");

      rt::RecordingLog log;
      auto s = rt::open_sqlite_store(dir.str(), &log);

      auto moved = files_containing(dir, "ritmora.db.damaged-");
      ASSERT_EQ(moved.size(), 1u);
      EXPECT_EQ(read_file(moved[0]), spoiled) << "the moved-aside file must be the original";
      auto lines = warnings(log);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(log.lines().size(), 1u) << "one line in all";
      EXPECT_NE(lines[0].find(moved[0].string()), std::string::npos) << lines[0];
      if (with_good_copy) {
        EXPECT_NE(lines[0].find("restored the last good copy"), std::string::npos) << lines[0];
        EXPECT_EQ(s->get_int("para"), 250);
        EXPECT_EQ(s->get_string("isim"), "Ayşe");
        EXPECT_EQ(s->size(), 2u);
      } else {
        EXPECT_NE(lines[0].find("empty store"), std::string::npos) << lines[0];
        EXPECT_EQ(s->size(), 0u);
      }

      // The new file is ours and sound: it takes writes and reopens without complaint.
      s->set_int("yeni", 1);
      ASSERT_TRUE(s->commit());
      s->close();
      rt::RecordingLog again;
      auto reopened = rt::open_sqlite_store(dir.str(), &again);
      EXPECT_TRUE(again.lines().empty());
      EXPECT_EQ(reopened->get_int("yeni"), 1);
      // Still the one file from the first opening: the second start must not have found anything
      // else to set aside.
      EXPECT_EQ(files_containing(dir, "damaged").size(), 1u);
    }
  }
}

// What a full disk, an interrupted copy or a cleaning tool leaves of the save beside a good copy.
TEST(SqliteStore, LostOrEmptySaveBesideAGoodCopyIsRestoredAndTheCopyKept) {
  struct Case {
    const char* name;
    void (*spoil)(const TempDir&);
    // False only for the missing save, where there is nothing to move; an empty file is moved
    // aside as well.
    bool kept_aside;
  } cases[] = {
      {"missing", [](const TempDir& d) { fs::remove(d / "ritmora.db"); }, false},
      {"empty", [](const TempDir& d) { write_file(d / "ritmora.db", ""); }, true},
      {"not whole",
       [](const TempDir& d) {
         fs::remove(d / "ritmora.db");
         make_db(d / "ritmora.db", "CREATE TABLE t(x); DROP TABLE t;");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    make_good_copy(dir);
    c.spoil(dir);
    {
      rt::RecordingLog log;
      auto s = rt::open_sqlite_store(dir.str(), &log);
      EXPECT_EQ(s->get_int("para"), 250);
      EXPECT_EQ(s->get_string("isim"), "Ayşe");
      auto lines = warnings(log);
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(std::string("is ") + c.name), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("restored the last good copy"), std::string::npos) << lines[0];
      EXPECT_EQ(files_containing(dir, "ritmora.db.damaged-").size(), c.kept_aside ? 1u : 0u);
      s->close();
    }
    // The next start finds the career in both the save and the good copy.
    fs::remove(dir / "ritmora.db");
    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    EXPECT_EQ(s->get_int("para"), 250);
  }
}

TEST(SqliteStore, EmptySaveWithoutAGoodCopyStartsAnewQuietly) {
  TempDir dir;
  write_file(dir / "ritmora.db", "");
  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->size(), 0u);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(files_containing(dir, "damaged").empty());
}

TEST(SqliteStore, DamagedGoodCopyIsNotRestored) {
  TempDir dir;
  make_good_copy(dir);
  write_file(dir / "ritmora.db", "bu bir veritabanı değil");
  // Without the magic text of a SQLite header this cannot be opened as a database, so neither file
  // is left to restore from.
  write_file(dir / "ritmora.db.good", std::string(5000, '\x7f'));

  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->size(), 0u);
  auto lines = warnings(log);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("good copy was unusable"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("empty store"), std::string::npos) << lines[0];
  // Both bad files are kept for a look, neither is overwritten.
  EXPECT_EQ(files_containing(dir, "ritmora.db.damaged-").size(), 1u);
  EXPECT_EQ(files_containing(dir, "ritmora.db.good.damaged-").size(), 1u);
}

TEST(SqliteStore, MovesTheWalAlongWithADamagedFile) {
  TempDir dir;
  make_good_copy(dir);
  // A foreign database left mid-use: its last rows live only in its WAL.
  fs::remove(dir / "ritmora.db");
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    sqlite3* child = nullptr;
    sqlite3_open((dir / "ritmora.db").string().c_str(), &child);
    // With automatic checkpoints off, the commits stay in the WAL instead of being copied into the
    // main file, and the missing close keeps SQLite from folding them in and deleting the WAL.
    sqlite3_exec(child,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);"
                 "INSERT INTO t VALUES('only in the wal');",
                 nullptr, nullptr, nullptr);
    _exit(0);  // no close: the WAL stays
  }
  int status = 0;
  // The child must be gone before the store opens the file, so that its locks are released and the
  // WAL is complete.
  waitpid(pid, &status, 0);
  ASSERT_TRUE(fs::exists(dir / "ritmora.db-wal"));

  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->get_int("para"), 250);
  auto moved = files_containing(dir, "ritmora.db.damaged-");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(fs::exists(moved[0].string() + "-wal"));
  EXPECT_FALSE(fs::exists(dir / "ritmora.db-wal")) << "a foreign WAL must not meet the restored file";
  // The moved file opens with its WAL and still holds the row.
  sqlite3* aside = nullptr;
  ASSERT_EQ(sqlite3_open(moved[0].string().c_str(), &aside), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(aside, "SELECT x FROM t", -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(aside);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "only in the wal");
  // The text read above belongs to the statement, so it is compared before this; and the statement
  // has to go before the close, which SQLite refuses while one is open.
  sqlite3_finalize(stmt);
  sqlite3_close(aside);
}

// ---- when the folder cannot be written ------------------------------------------------------
// Tests run as root, which ignores permission bits, so the failures are made other ways: a file
// standing where the folder should be, SQLite's own size cap (a full disk as SQLite reports it),
// and the backend's write switch for a readable but unwritable file.

TEST(SqliteStore, FolderThatCannotBeCreatedPlaysFromMemoryAndRetries) {
  TempDir dir;
  fs::path blocker = dir / "blocker";
  write_file(blocker, "not a folder");
  // A path that runs through a regular file cannot be created, not even by root.
  std::string folder = (blocker / "data").string();

  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(folder, &log);
  ASSERT_EQ(warnings(log).size(), 1u);
  EXPECT_NE(warnings(log)[0].find("playing from memory"), std::string::npos) << warnings(log)[0];
  for (int frame = 0; frame < 20; ++frame) {
    s->set_int("frame", frame);
    s->set_string("şarkı", "deneme " + std::to_string(frame));
    // Each frame fails on disk, yet its values stay readable and pending, so the last of each key,
    // 19 and "deneme 19", is what a later commit has to write.
    EXPECT_FALSE(s->commit());
  }
  EXPECT_EQ(s->get_int("frame"), 19);
  EXPECT_TRUE(s->has_pending_changes());
  EXPECT_EQ(warnings(log).size(), 1u) << "warned once, not every frame";

  fs::remove(blocker);
  s->set_int("after", 1);
  // With the path free again, this commit creates the folder and the file and writes all pending
  // keys, not only "after". The recovery itself adds no warning.
  EXPECT_TRUE(s->commit());
  EXPECT_FALSE(s->has_pending_changes());
  EXPECT_EQ(warnings(log).size(), 1u);
  s->close();

  auto reopened = rt::open_sqlite_store(folder, nullptr);
  EXPECT_EQ(reopened->get_int("frame"), 19);
  EXPECT_EQ(reopened->get_string("şarkı"), "deneme 19");
  EXPECT_EQ(reopened->get_int("after"), 1);
}

TEST(SqliteStore, FullDiskKeepsChangesAndLosesNothingCommitted) {
  TempDir dir;
  rt::RecordingLog log;
  auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
  // Kept to reach the SQLite connection after the store has taken over the backend; the page cap
  // has to be set on that very connection.
  rt::SqliteBackend* sql = backend.get();
  auto s = rt::open_sqlite_store(std::move(backend));
  s->set_int("committed", 1);
  s->set_string("name", "Ayşe");
  ASSERT_TRUE(s->commit());

  // Cap the file at its current size: a frame that needs a new page fails as on a full disk.
  ASSERT_EQ(sqlite3_exec(sql->handle(), "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA max_page_count = 1", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  // Needs about 49 pages of 4096 bytes, so it cannot fit into the room left in existing pages.
  std::string big(200000, 'b');
  for (int frame = 0; frame < 10; ++frame) {
    s->set_string("big", big);
    // A small write that would fit by itself. It shares the frame with "big", so it has to fail
    // with it, and the file must go on saying 1.
    s->set_int("committed", 2);
    s->set_int("frame", frame);
    EXPECT_FALSE(s->commit());
  }
  EXPECT_EQ(s->get_string("big"), big);
  EXPECT_EQ(s->get_int("committed"), 2);
  EXPECT_EQ(warnings(log).size(), 1u);

  // Meanwhile the file still holds the last good frame.
  {
    // A store of its own reads the file here, since `s` would answer 2 from memory.
    auto peek = rt::open_sqlite_store(dir.str(), nullptr);
    EXPECT_EQ(peek->get_int("committed"), 1);
    EXPECT_EQ(peek->get_string("name"), "Ayşe");
    EXPECT_FALSE(peek->has("big"));
  }

  ASSERT_EQ(sqlite3_exec(sql->handle(), "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr), SQLITE_OK);
  // Nothing is set again beforehand: the frame kept from the failures is written as it stands,
  // which is why "frame" is 9, the last of the ten.
  ASSERT_TRUE(s->commit());
  EXPECT_EQ(warnings(log).size(), 1u);
  s->close();

  auto reopened = rt::open_sqlite_store(dir.str(), nullptr);
  EXPECT_EQ(reopened->get_string("big"), big);
  EXPECT_EQ(reopened->get_int("committed"), 2);
  EXPECT_EQ(reopened->get_int("frame"), 9);
  EXPECT_EQ(reopened->get_string("name"), "Ayşe");
}

TEST(SqliteStore, ReadableButUnwritableFileStartsFromItsContents) {
  TempDir dir;
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    s->set_int("para", 500);
    s->set_string("isim", "Mert");
    s->commit();
    // Left open and not closed: the newest rows may be only in the WAL, as after a crash.
    rt::RecordingLog log;
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
    // Has to come before the store is opened on this backend, so that the very first opening
    // already finds the file unwritable.
    backend->set_write_blocked(true);
    rt::SqliteBackend* sql = backend.get();
    auto ro = rt::open_sqlite_store(std::move(backend));
    EXPECT_FALSE(sql->writable());
    EXPECT_EQ(ro->get_int("para"), 500);
    EXPECT_EQ(ro->get_string("isim"), "Mert");
    // The opening already gave the one warning, so the two refused commits below must add none.
    ASSERT_EQ(warnings(log).size(), 1u);
    EXPECT_NE(warnings(log)[0].find("keys read from"), std::string::npos) << warnings(log)[0];

    ro->set_int("para", 600);
    ro->remove("isim");
    EXPECT_FALSE(ro->commit());
    EXPECT_FALSE(ro->commit());
    EXPECT_EQ(warnings(log).size(), 1u);

    sql->set_write_blocked(false);
    // The same pending changes go through once the switch is off: para = 600 and the removal of
    // isim. The backend turns writable again without the store being reopened.
    EXPECT_TRUE(ro->commit());
    EXPECT_TRUE(sql->writable());
    ro->close();
  }
  auto reopened = rt::open_sqlite_store(dir.str(), nullptr);
  EXPECT_EQ(reopened->get_int("para"), 600);
  // The removal must have been kept through the refused commits too; otherwise "Mert" would still
  // be there.
  EXPECT_FALSE(reopened->has("isim"));
}

}  // namespace
