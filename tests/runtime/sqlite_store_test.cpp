// The SQLite store: one transaction a frame, everything back after a reopen or a kill, and
// a folder or disk that cannot be written.
#include <gtest/gtest.h>

#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

// ---- SQLite ---------------------------------------------------------------------------------

TEST(SqliteStore, IdleFrameRunsNoStatementAndAFrameIsOneTransaction) {
  TempDir dir;
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  s->set_int("kept", 7);
  ASSERT_TRUE(s->commit());

  uint64_t before = s->backend().statements_executed();
  ASSERT_GT(before, 0u);
  for (int frame = 0; frame < 10; ++frame) {
    s->set_int("kept", 7);  // unchanged
    EXPECT_EQ(s->get_int("kept"), 7);
    ASSERT_TRUE(s->commit());
  }
  EXPECT_EQ(s->backend().statements_executed(), before);

  for (int i = 0; i < 5; ++i) s->set_int("k" + std::to_string(i), i + 100);
  ASSERT_TRUE(s->commit());
  // BEGIN, one write per key, COMMIT: the rows carry the commit's sequence, and the state row is
  // left alone (the connection's first commit wrote it, and no checkpoint ran since).
  EXPECT_EQ(s->backend().statements_executed() - before, 7u);
  s->remove("k0");
  ASSERT_TRUE(s->commit());
  // A frame that writes no key moves the sequence in the state row.
  EXPECT_EQ(s->backend().statements_executed() - before, 7u + 4u);

  auto other = rt::open_sqlite_store(dir.str(), nullptr);  // a second connection sees the frame
  EXPECT_EQ(other->get_int("k4"), 104);
}

TEST(SqliteStore, ReopenHoldsEverything) {
  TempDir dir;
  std::map<std::string, rt::PrefValue> expected;
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    for (int i = 0; i < 300; ++i) {
      std::string key = "kariyer.şarkı." + std::to_string(i);
      if (i % 3 == 0) {
        std::string text;
        for (int j = 0; j < i; ++j) text += "ı";
        s->set_string(key, text);
      } else {
        s->set_int(key, rt::wrap_mul(i, 123456789));
      }
      if (i % 50 == 0) {
        ASSERT_TRUE(s->commit());
      }
    }
    for (int i = 0; i < 300; i += 7) s->remove("kariyer.şarkı." + std::to_string(i));
    ASSERT_TRUE(s->commit());
    s->set_int("uncommitted.at.close", 1);  // close() saves it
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
  int32_t last_acked = 0;
  for (int round = 0; round < 3; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      auto s = rt::open_sqlite_store(dir.str(), nullptr);
      for (int32_t i = s->get_int("crash.counter") + 1;; ++i) {
        s->set_int("crash.counter", i);
        s->set_int("crash.triple", rt::wrap_mul(i, 3));
        s->set_string("crash.name", "tur-" + std::to_string(i));
        s->set_int(i % 2 ? "crash.odd" : "crash.even", i);
        if (!s->commit()) _exit(3);
        if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
      }
    }
    ChildGuard guard{pid};
    close(fds[1]);
    int acks = 0;
    while (acks < 300) {
      int32_t v = 0;
      std::size_t got = 0;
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
    guard.pid = 0;
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);

    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    EXPECT_TRUE(warnings(log).empty()) << warnings(log).front();
    int32_t c = s->get_int("crash.counter");
    SCOPED_TRACE("round " + std::to_string(round) + ", counter " + std::to_string(c));
    EXPECT_GE(c, last_acked);
    EXPECT_EQ(s->get_int("crash.triple"), rt::wrap_mul(c, 3));
    EXPECT_EQ(s->get_string("crash.name"), "tur-" + std::to_string(c));
    int32_t odd = s->get_int("crash.odd"), even = s->get_int("crash.even");
    EXPECT_EQ(std::max(odd, even), c);
    EXPECT_EQ(std::min(odd, even), c - 1);
    last_acked = c;
    // Not closed cleanly: the next child opens it as the crash left it.
  }
  for (const auto& entry : fs::directory_iterator(dir.str())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
}

// ---- when the folder cannot be written ------------------------------------------------------
// Tests run as root, which ignores permission bits, so the failures are made other ways: a file
// standing where the folder should be, SQLite's own size cap (a full disk as SQLite reports it),
// and the backend's write switch for a readable but unwritable file.

TEST(SqliteStore, FolderThatCannotBeCreatedPlaysFromMemoryAndRetries) {
  TempDir dir;
  fs::path blocker = dir / "blocker";
  write_file(blocker, "not a folder");
  std::string folder = (blocker / "data").string();

  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(folder, &log);
  ASSERT_EQ(warnings(log).size(), 1u);
  EXPECT_NE(warnings(log)[0].find("playing from memory"), std::string::npos) << warnings(log)[0];
  for (int frame = 0; frame < 20; ++frame) {
    s->set_int("frame", frame);
    s->set_string("şarkı", "deneme " + std::to_string(frame));
    EXPECT_FALSE(s->commit());
  }
  EXPECT_EQ(s->get_int("frame"), 19);
  EXPECT_TRUE(s->has_pending_changes());
  EXPECT_EQ(warnings(log).size(), 1u) << "warned once, not every frame";

  fs::remove(blocker);
  s->set_int("after", 1);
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
  rt::SqliteBackend* sql = backend.get();
  auto s = rt::open_sqlite_store(std::move(backend));
  s->set_int("committed", 1);
  s->set_string("name", "Ayşe");
  ASSERT_TRUE(s->commit());

  // Cap the file at its current size: a frame that needs a new page fails as on a full disk.
  ASSERT_EQ(sqlite3_exec(sql->handle(), "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA max_page_count = 1", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  std::string big(200000, 'b');
  for (int frame = 0; frame < 10; ++frame) {
    s->set_string("big", big);
    s->set_int("committed", 2);
    s->set_int("frame", frame);
    EXPECT_FALSE(s->commit());
  }
  EXPECT_EQ(s->get_string("big"), big);
  EXPECT_EQ(s->get_int("committed"), 2);
  EXPECT_EQ(warnings(log).size(), 1u);

  // Meanwhile the file still holds the last good frame.
  {
    auto peek = rt::open_sqlite_store(dir.str(), nullptr);
    EXPECT_EQ(peek->get_int("committed"), 1);
    EXPECT_EQ(peek->get_string("name"), "Ayşe");
    EXPECT_FALSE(peek->has("big"));
  }

  ASSERT_EQ(sqlite3_exec(sql->handle(), "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr), SQLITE_OK);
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
    backend->set_write_blocked(true);
    rt::SqliteBackend* sql = backend.get();
    auto ro = rt::open_sqlite_store(std::move(backend));
    EXPECT_FALSE(sql->writable());
    EXPECT_EQ(ro->get_int("para"), 500);
    EXPECT_EQ(ro->get_string("isim"), "Mert");
    ASSERT_EQ(warnings(log).size(), 1u);
    EXPECT_NE(warnings(log)[0].find("keys read from"), std::string::npos) << warnings(log)[0];

    ro->set_int("para", 600);
    ro->remove("isim");
    EXPECT_FALSE(ro->commit());
    EXPECT_FALSE(ro->commit());
    EXPECT_EQ(warnings(log).size(), 1u);

    sql->set_write_blocked(false);
    EXPECT_TRUE(ro->commit());
    EXPECT_TRUE(sql->writable());
    ro->close();
  }
  auto reopened = rt::open_sqlite_store(dir.str(), nullptr);
  EXPECT_EQ(reopened->get_int("para"), 600);
  EXPECT_FALSE(reopened->has("isim"));
}

}  // namespace
