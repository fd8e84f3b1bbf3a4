// Two copies of the game on one data folder, and the good copy refreshed at quiet moments.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

int32_t good_copy_int(const TempDir& dir, const char* key) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2((dir / "ritmora.db.good").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  int32_t v = -1;
  if (sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int(st, 0);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

TEST(SqliteStore, ASecondCopyOnTheFolderPlaysWithoutSavingAndSaysSo) {
  TempDir dir;
  std::unique_ptr<rt::PrefStore> held;  // the child's, open until it is let go
  FirstCopy first(
      [&] {
        held = rt::open_sqlite_store(dir.str(), nullptr);
        held->set_int("hafta", 7);
        held->set_string("isim", "Ayşe");
        return held->commit();
      },
      [&] {
        held->set_int("hafta", 8);
        if (!held->commit()) return false;
        held->close();
        return true;
      });
  ASSERT_TRUE(first.wait_ready());

  {
    rt::RecordingLog log;
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
    rt::SqliteBackend* sql = backend.get();
    auto second = rt::open_sqlite_store(std::move(backend));
    EXPECT_TRUE(sql->locked_out());
    auto lines = warnings(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("another copy of the game"), std::string::npos) << lines[0];
    // The career is there to see, but nothing this copy plays is written.
    EXPECT_EQ(second->get_int("hafta"), 7);
    EXPECT_EQ(second->get_string("isim"), "Ayşe");
    EXPECT_TRUE(second->saving_fails());
    second->set_int("hafta", 99);
    EXPECT_FALSE(second->commit());
    EXPECT_EQ(warnings(log).size(), 1u) << "said once";

    // The first copy plays on and closes; the second still does not write over it.
    ASSERT_EQ(first.release_and_wait(), 0);
    EXPECT_FALSE(second->commit());
    second->close();
  }
  // The next start owns the folder again and finds the first copy's weeks.
  rt::RecordingLog log;
  auto again = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_TRUE(warnings(log).empty());
  EXPECT_EQ(again->get_int("hafta"), 8);
  again->set_int("hafta", 9);
  EXPECT_TRUE(again->commit());
  EXPECT_FALSE(again->saving_fails());
}

TEST(SqliteStore, TheGoodCopyIsRefreshedAtAQuietMomentAfterTheFramesCommit) {
  TempDir dir;
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    s->set_int("hafta", 1);
    s->close();
  }
  ASSERT_EQ(good_copy_int(dir, "hafta"), 1);

  auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), nullptr);
  rt::SqliteBackend* sql = backend.get();
  auto s = rt::open_sqlite_store(std::move(backend));
  // The week's advance: asked for mid-frame, done after the frame's save, with the frame in it.
  s->set_int("hafta", 2);
  s->quiet_moment();
  EXPECT_EQ(good_copy_int(dir, "hafta"), 1) << "not before the frame is saved";
  ASSERT_TRUE(s->commit());
  sql->wait_for_disk_work();  // the copy is made on the store's disk thread
  EXPECT_EQ(good_copy_int(dir, "hafta"), 2);

  // A second quiet moment within the interval leaves the copy as it is.
  s->set_int("hafta", 3);
  s->quiet_moment();
  ASSERT_TRUE(s->commit());
  sql->wait_for_disk_work();  // the copy is made on the store's disk thread
  EXPECT_EQ(good_copy_int(dir, "hafta"), 2);
  sql->set_good_copy_interval(0);
  s->set_int("hafta", 4);
  s->quiet_moment();
  ASSERT_TRUE(s->commit());
  sql->wait_for_disk_work();  // the copy is made on the store's disk thread
  EXPECT_EQ(good_copy_int(dir, "hafta"), 4);

  // No refresh while saving fails (the copy must stay a sound save); the quiet moment waits for
  // the first save that works.
  sql->set_write_fault(rt::SqliteBackend::WriteFault::disk_full);
  s->set_int("hafta", 5);
  s->quiet_moment();
  EXPECT_FALSE(s->commit());
  sql->wait_for_disk_work();
  EXPECT_EQ(good_copy_int(dir, "hafta"), 4);
  sql->set_write_fault(rt::SqliteBackend::WriteFault::none);
  ASSERT_TRUE(s->commit());
  sql->wait_for_disk_work();  // the copy is made on the store's disk thread
  EXPECT_EQ(good_copy_int(dir, "hafta"), 5);
  s->set_int("hafta", 6);
  ASSERT_TRUE(s->commit());
  sql->wait_for_disk_work();
  EXPECT_EQ(good_copy_int(dir, "hafta"), 5) << "frames between quiet moments leave the copy";

  // Killed now, with the save then found damaged: the restore falls back to the last quiet
  // moment's week 5, not to the first session's close (week 1). The files as a crash leaves them are the
  // good copy as it is and a spoiled save, laid in a folder of their own.
  TempDir after;
  fs::copy_file(dir / "ritmora.db.good", after / "ritmora.db.good");
  write_file(after / "ritmora.db", "hasar gördü");
  rt::RecordingLog log;
  auto restored = rt::open_sqlite_store(after.str(), &log);
  EXPECT_EQ(restored->get_int("hafta"), 5);
  ASSERT_EQ(warnings(log).size(), 1u);
  EXPECT_NE(warnings(log)[0].find("restored the last good copy"), std::string::npos);
}

}  // namespace

// The write-ahead log is copied into the file by the store's disk thread, not inside a frame's
// commit: once the log passes 1000 pages the commit asks for a checkpoint; when it has caught up
// (the game idles a moment), the next commit starts the log over; every frame's last value is
// there after a reopen.
TEST(SqliteStore, TheLogIsCheckpointedOffTheFrameThreadAndStartsOver) {
  TempDir dir;
  auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), nullptr);
  rt::SqliteBackend* sql = backend.get();
  auto s = rt::open_sqlite_store(std::move(backend));
  const std::string page(6000, 'x');  // two pages of the log a frame
  int frame = 0;
  // No checkpoint is asked for before 1000 pages, so the log only grows until then.
  while (sql->wal_frames() < 1000 && frame < 5000) {
    s->set_string("uzun", page + std::to_string(frame));
    s->set_int("kare", frame++);
    ASSERT_TRUE(s->commit());
  }
  ASSERT_GE(sql->wal_frames(), 1000) << "the log never grew";
  sql->wait_for_disk_work();
  EXPECT_EQ(sql->checkpoints(), 1);
  s->set_int("kare", frame);
  ASSERT_TRUE(s->commit());
  EXPECT_LT(sql->wal_frames(), 10) << "the log did not start over";
  s->close();
  auto again = rt::open_sqlite_store(dir.str(), nullptr);
  EXPECT_EQ(again->get_int("kare"), frame);
  EXPECT_EQ(again->get_string("uzun"), page + std::to_string(frame - 1));
}
