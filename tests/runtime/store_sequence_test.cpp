// Where the store's commit sequence lives: in the rows each frame writes (no page of its own), in
// the state row only when a frame writes no key or the log may start over. Saves made while the
// state row took every commit open whole and are brought to this form once.
#include <fcntl.h>
#include <gtest/gtest.h>

#include "runtime/store/store_identity.h"
#include "runtime/store/wal_reader.h"
#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

const fs::path kOldSaves = fs::path(RITMORA_SOURCE_DIR) / "tests/runtime/old_saves";

rt::StoreIdentity lock_record_in(const TempDir& dir) {
  int fd = ::open((dir / "ritmora.lock").c_str(), O_RDONLY);
  rt::StoreIdentity record = rt::read_lock_record(fd);
  ::close(fd);
  return record;
}

// What the game that made the saves under old_saves/ played: a first commit, then weeks 1..30
// (every fourth erasing the week two before it), closed; `killed` then played a second session,
// a name change and weeks 31..40, and died before any checkpoint (its commits only in the WAL).
std::map<std::string, rt::PrefValue> old_career(bool killed) {
  std::map<std::string, rt::PrefValue> out;
  out["oyuncu.isim"] = std::string(killed ? "Çağrı Öztürk (ikinci)" : "Çağrı Öztürk");
  out["kariyer.dil"] = std::string("tr");
  out["kariyer.negatif"] = INT32_MIN;
  out["kariyer.buyuk"] = INT32_MAX;
  const int last = killed ? 40 : 30;
  for (int w = 1; w <= last; ++w) {
    out["kariyer.hafta"] = w;
    out["kariyer.para"] = w * 1000 - 7;
    out["hafta." + std::to_string(w)] = w * 3;
    if (w % 4 == 0) out.erase("hafta." + std::to_string(w - 2));
  }
  return out;
}

int64_t state_row_seq(const fs::path& db) {
  sqlite3* h = nullptr;
  int64_t seq = -1;
  if (sqlite3_open_v2(("file:" + db.string() + "?immutable=1").c_str(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT seq FROM store_state", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
      seq = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(h);
  return seq;
}

std::string schema_of(const fs::path& db) {
  sqlite3* h = nullptr;
  std::string out;
  if (sqlite3_open_v2(("file:" + db.string() + "?immutable=1").c_str(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT group_concat(sql, ';') FROM sqlite_schema", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
      out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(h);
  return out;
}

// Saves made by the game before the rows carried the sequence, one closed cleanly and one killed
// with eleven commits only in its WAL: each opens without a word and whole, at the sequence its
// lock record saw; its first write adds the column once; a kill after it, with the WAL lost,
// counts exactly the commits lost.
TEST(StoreSequence, SavesFromBeforeTheRowsCarriedTheSequenceOpenWhole) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "closed");
    TempDir dir("old-save");
    for (const auto& e : fs::directory_iterator(kOldSaves / (killed ? "killed" : "closed")))
      fs::copy_file(e.path(), dir.path() / e.path().filename());
    const rt::StoreIdentity record = lock_record_in(dir);
    ASSERT_TRUE(record.known);
    ASSERT_EQ(record.seq, killed ? 42 : 31) << "the fixture as the older game left it";
    ASSERT_EQ(schema_of(dir / "ritmora.db").find("seq INTEGER) WITHOUT ROWID"), std::string::npos);

    rt::RecordingLog log;
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
    rt::SqliteBackend* sql = backend.get();
    auto s = rt::open_sqlite_store(std::move(backend));
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    EXPECT_EQ(snapshot(*s), old_career(killed));
    EXPECT_EQ(sql->identity().id, record.id);
    EXPECT_EQ(sql->identity().seq, record.seq);
    EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
    s.reset();
    const std::string migrated = schema_of(dir / "ritmora.db");  // closed: checkpointed into the file

    // Play on and die: the first frame after the start writes the state row, the rest only rows.
    play_and_die(dir, 5, "yeni.");
    EXPECT_EQ(lock_record_in(dir).seq, record.seq + 5);
    {
      rt::RecordingLog quiet;
      auto backend2 = std::make_unique<rt::SqliteBackend>(dir.str(), &quiet);
      rt::SqliteBackend* sql2 = backend2.get();
      auto again = rt::open_sqlite_store(std::move(backend2));
      EXPECT_TRUE(quiet.lines().empty()) << quiet.lines()[0].text;
      EXPECT_EQ(sql2->identity().seq, record.seq + 5) << "read from the rows";
      EXPECT_EQ(again->get_int("yeni.5"), 5);
      EXPECT_EQ(schema_of(dir / "ritmora.db"), migrated) << "the column is added once";
      EXPECT_NE(migrated.find("seq INTEGER"), std::string::npos);
      again->set_int("yeni.6", 6);
      ASSERT_TRUE(again->commit());
      again->close();
      // Closed cleanly, the state row holds the last sequence too, as the older game reads it.
      EXPECT_EQ(state_row_seq(dir / "ritmora.db"), record.seq + 6);
    }

    // Killed again with its WAL lost: the commits gone are counted, no more, no fewer.
    play_and_die(dir, 4, "kayip.");
    fs::remove(dir / "ritmora.db-wal");
    fs::remove(dir / "ritmora.db-shm");
    rt::RecordingLog lost;
    auto after = rt::open_sqlite_store(dir.str(), &lost);
    ASSERT_EQ(warnings(lost).size(), 1u);
    EXPECT_NE(warnings(lost)[0].find("lacks the last 4 commits"), std::string::npos) << warnings(lost)[0];
    EXPECT_EQ(after->get_int("yeni.6"), 6);
    EXPECT_FALSE(after->has("kayip.1"));
  }
}

// A frame that only erases, or only clears, writes no row to carry its sequence: the state row
// takes it, so a start after a kill finds the file at the lock record's sequence and says nothing.
TEST(StoreSequence, AFrameThatWritesNoKeyStillMovesTheSequence) {
  TempDir dir("erase-only");
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    for (int i = 0; i < 8; ++i) s->set_int("k." + std::to_string(i), i);
    ASSERT_TRUE(s->commit());
    s->close();
  }
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    s->set_int("k.0", 100);  // the first commit, which writes the state row anyway
    if (!s->commit()) _exit(3);
    s->remove("k.1");
    if (!s->commit()) _exit(3);
    s->remove("k.0");  // the row with the highest sequence goes
    if (!s->commit()) _exit(3);
    s->remove_all();
    if (!s->commit()) _exit(3);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const rt::StoreIdentity record = lock_record_in(dir);
  rt::RecordingLog log;
  auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
  rt::SqliteBackend* sql = backend.get();
  auto s = rt::open_sqlite_store(std::move(backend));
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  EXPECT_EQ(sql->identity().seq, record.seq);
  EXPECT_TRUE(s->keys().empty());
}

// Each time the log starts over (a checkpoint copied all of it between two commits, or the disk
// thread restarted a long one), its first commit must hold the store's id, or a start after a
// kill would take the log for another store's and set it aside with the commits in it. Frames come
// with pauses that let a checkpoint catch up, with checkpoints running beside them, and without
// any pause until the log is long enough for the disk thread to restart it.
TEST(StoreSequence, EveryLogTheStoreStartsHoldsItsIdFromItsFirstCommit) {
  TempDir dir("log-restarts");
  auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), nullptr);
  rt::SqliteBackend* sql = backend.get();
  sql->set_good_copy_interval(0);
  auto s = rt::open_sqlite_store(std::move(backend));
  for (int i = 0; i < 400; ++i) s->set_int("anahtar." + std::to_string(i), i);
  ASSERT_TRUE(s->commit());
  const rt::StoreIdentity id = sql->identity();
  int restarts = 0, previous = sql->wal_frames();
  for (int frame = 1; frame <= 6000; ++frame) {
    const bool paused = frame <= 3000 && frame % 97 == 0;
    if (paused) s->quiet_moment();  // a checkpoint (and the good copy) after this frame's commit
    for (int k = 0; k < 5; ++k) s->set_int("anahtar." + std::to_string(k * 37), frame);
    ASSERT_TRUE(s->commit());
    const int frames = sql->wal_frames();
    if (frames < previous) {
      ++restarts;
      rt::WalScan scan = rt::scan_wal(dir.str() + "/ritmora.db-wal", id.id.data(), id.id.size());
      ASSERT_GT(scan.committed_frames, 0u) << frame;
      ASSERT_TRUE(scan.holds) << "the log started over at frame " << frame << " without the store's id";
    }
    previous = frames;
    if (paused && frame % 2 == 0) sql->wait_for_disk_work();  // else the next frames run beside it
  }
  EXPECT_GE(restarts, 10) << "the log must have started over often for this to show anything";
}

}  // namespace
