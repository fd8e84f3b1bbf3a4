// The store's id and commit sequence: a WAL tied to its file, commits lost with a WAL counted
// through the record in ritmora.lock, and the WAL read the way SQLite replays it.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <random>

#include "runtime/store/store_identity.h"
#include "runtime/store/wal_reader.h"
#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

constexpr int kBaseKeys = 40;

// A career closed cleanly: the file checkpointed, its good copy beside it, no WAL.
std::map<std::string, rt::PrefValue> base_career(const TempDir& dir) {
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  for (int i = 0; i < kBaseKeys; ++i) s->set_int("hafta." + std::to_string(i), i * 3);
  s->set_string("isim", "Deniz");
  EXPECT_TRUE(s->commit());
  auto all = snapshot(*s);
  s->close();
  return all;
}

rt::StoreIdentity identity_in(const fs::path& db) {
  return rt::store_identity_of("file:" + db.string() + "?immutable=1");
}

// The WAL another store leaves when it dies mid-play.
std::string foreign_wal() {
  TempDir other("other-store");
  base_career(other);
  play_and_die(other, 4, "baska.");
  return read_file(other / "ritmora.db-wal");
}

std::vector<fs::path> named(const TempDir& dir, const std::string& start) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir.str())) {
    if (e.path().filename().string().rfind(start, 0) == 0) out.push_back(e.path());
  }
  return out;
}

TEST(StoreIdentity, AfterAKillTheWalIsCheckedAndLostCommitsCounted) {
  constexpr int kFrames = 6;
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> spoil;
    bool lost;           // the kill's frames are gone and counted
    bool wal_set_aside;  // another store's WAL, moved aside
  };
  const std::vector<Case> cases = {
      {"WAL intact", [](const TempDir&) {}, false, false},
      {"WAL deleted", [](const TempDir& d) { fs::remove(d / "ritmora.db-wal"); }, true, false},
      {"WAL deleted with its index",
       [](const TempDir& d) {
         fs::remove(d / "ritmora.db-wal");
         fs::remove(d / "ritmora.db-shm");
       },
       true, false},
      {"WAL emptied", [](const TempDir& d) { write_file(d / "ritmora.db-wal", ""); }, true, false},
      {"WAL of another store", [](const TempDir& d) { write_file(d / "ritmora.db-wal", foreign_wal()); }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("identity");
    auto career = base_career(dir);
    const rt::StoreIdentity before = identity_in(dir / "ritmora.db");
    ASSERT_TRUE(before.known);
    play_and_die(dir, kFrames);
    // The kill's last commit reached the lock file's record.
    int fd = ::open((dir / "ritmora.lock").c_str(), O_RDONLY);
    rt::StoreIdentity record = rt::read_lock_record(fd);
    ::close(fd);
    ASSERT_TRUE(record.known);
    EXPECT_EQ(record.id, before.id);
    EXPECT_EQ(record.seq, before.seq + kFrames);
    c.spoil(dir);

    rt::RecordingLog log;
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
    rt::SqliteBackend* sql = backend.get();
    auto s = rt::open_sqlite_store(std::move(backend));
    EXPECT_EQ(sql->identity().id, before.id) << "the store keeps its id";
    auto lines = warnings(log);
    EXPECT_EQ(log.lines().size(), lines.size());
    if (!c.lost) {
      EXPECT_TRUE(lines.empty()) << lines[0];
      EXPECT_EQ(s->get_int("kare." + std::to_string(kFrames)), kFrames);
      EXPECT_EQ(sql->identity().seq, record.seq);
      EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("lacks the last " + std::to_string(kFrames) + " commits"), std::string::npos) << lines[0];
      EXPECT_EQ(snapshot(*s), career) << "back to the file's last checkpoint";
      EXPECT_EQ(sql->identity().seq, before.seq);
      EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::lost_recent);
      EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none) << "once";
      auto wals = named(dir, "ritmora.db-wal.damaged-");
      if (c.wal_set_aside) {
        ASSERT_EQ(wals.size(), 1u);
        EXPECT_NE(lines[0].find(wals[0].string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("another store"), std::string::npos) << lines[0];
      } else {
        EXPECT_TRUE(wals.empty());
      }
    }
    EXPECT_TRUE(named(dir, "ritmora.db.damaged-").empty()) << "the file itself is sound and stays";

    // Play on: the next start, killed or not, finds this session's commits and says nothing.
    s->set_int("sonra", 1);
    ASSERT_TRUE(s->commit());
    s.reset();
    play_and_die(dir, 2, "yine.");
    rt::RecordingLog again;
    auto reopened = rt::open_sqlite_store(dir.str(), &again);
    EXPECT_TRUE(again.lines().empty()) << again.lines()[0].text;
    EXPECT_EQ(reopened->get_int("sonra"), 1);
    EXPECT_EQ(reopened->get_int("yine.2"), 2);
    EXPECT_EQ(reopened->take_start_note().kind, rt::StartNote::Kind::none);
  }
}

// The file older than its good copy (an older file put back, its WAL gone): the copy holds the
// later commits of the same store, so it is restored and the older file kept aside.
TEST(StoreIdentity, AFileBehindItsGoodCopyGivesWayToIt) {
  for (bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "with another store's WAL" : "no WAL");
    TempDir dir("behind");
    base_career(dir);
    fs::copy_file(dir / "ritmora.db", dir / "older.db");
    std::map<std::string, rt::PrefValue> later;
    {
      auto s = rt::open_sqlite_store(dir.str(), nullptr);
      for (int i = 0; i < 5; ++i) {
        s->set_int("sonraki." + std::to_string(i), i);
        ASSERT_TRUE(s->commit());
      }
      later = snapshot(*s);
      s->close();
    }
    fs::rename(dir / "older.db", dir / "ritmora.db");
    if (foreign) write_file(dir / "ritmora.db-wal", foreign_wal());

    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    auto lines = warnings(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_NE(lines[0].find("is behind its good copy"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("restored the last good copy"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("lacks"), std::string::npos) << "the copy holds every commit: " << lines[0];
    EXPECT_EQ(named(dir, "ritmora.db.damaged-").size(), 1u) << "the older file is kept";
    EXPECT_EQ(named(dir, "ritmora.db-wal.damaged-").size(), foreign ? 1u : 0u);
    EXPECT_EQ(snapshot(*s), later);
    EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::restored);
  }
}

void run_sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A save from before the id, left in WAL mode by the older game: its first start writes the id
// into the WAL; killed then, the WAL (holding the id the file has not yet) is replayed as ours.
TEST(StoreIdentity, AnOldSaveUpgradedInItsWalIsReplayed) {
  TempDir dir("old-in-wal");
  run_sql(dir / "ritmora.db",
          "PRAGMA journal_mode = WAL; PRAGMA application_id = 1381256530; PRAGMA user_version = 1;"
          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
          " text_value TEXT) WITHOUT ROWID;"
          "INSERT INTO prefs VALUES('para', 0, 1500, NULL), ('isim', 1, NULL, 'Ayşe');");
  ASSERT_FALSE(identity_in(dir / "ritmora.db").known);
  play_and_die(dir, 3);
  EXPECT_FALSE(identity_in(dir / "ritmora.db").known) << "the id is in the WAL only";

  rt::RecordingLog log;
  auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
  rt::SqliteBackend* sql = backend.get();
  auto s = rt::open_sqlite_store(std::move(backend));
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  EXPECT_EQ(s->get_int("para"), 1500);
  EXPECT_EQ(s->get_string("isim"), "Ayşe");
  EXPECT_EQ(s->get_int("kare.3"), 3);
  EXPECT_TRUE(sql->identity().known);
  EXPECT_EQ(sql->identity().seq, 3);
  EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
  s->close();
  EXPECT_EQ(identity_in(dir / "ritmora.db").id, sql->identity().id) << "checkpointed into the file at close";
}

// Whatever stands in ritmora.lock, the start neither trusts a record that is not whole nor fails:
// at worst a loss goes uncounted, never one that did not happen.
TEST(StoreIdentity, ATamperedLockRecordIsIgnored) {
  std::mt19937 rng(1234);
  struct Case {
    std::string name;
    std::function<std::string(const std::string&)> tamper;
  };
  std::vector<Case> cases = {
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short", [](const std::string& r) { return r.substr(0, 23); }},
      {"random bytes",
       [&rng](const std::string&) {
         std::string junk(rt::kLockRecordBytes, '\0');
         for (char& c : junk) c = static_cast<char>(rng());
         return junk;
       }},
      {"sequence changed, checksum not",
       [](const std::string& r) {
         std::string t = r;
         t[24] = static_cast<char>(t[24] + 50);
         return t;
       }},
      {"a bit of the id flipped",
       [](const std::string& r) {
         std::string t = r;
         t[9] = static_cast<char>(t[9] ^ 0x10);
         return t;
       }},
      {"a whole record of another store",
       [](const std::string&) {
         rt::StoreIdentity other = rt::new_store_identity();
         other.seq = 1000000;
         auto bytes = rt::encode_lock_record(other);
         return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
       }},
      {"a megabyte of noise",
       [&rng](const std::string&) {
         std::string junk(1 << 20, '\0');
         for (char& c : junk) c = static_cast<char>(rng());
         return junk;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("lock-record");
    auto career = base_career(dir);
    play_and_die(dir, 3);
    fs::remove(dir / "ritmora.db-wal");  // a loss the record alone could count
    write_file(dir / "ritmora.lock", c.tamper(read_file(dir / "ritmora.lock")));

    rt::RecordingLog log;
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
    rt::SqliteBackend* sql = backend.get();
    auto s = rt::open_sqlite_store(std::move(backend));
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    EXPECT_EQ(snapshot(*s), career);
    EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
    // The start wrote a whole record of its own over it.
    std::string bytes = read_file(dir / "ritmora.lock");
    rt::StoreIdentity now = rt::decode_lock_record(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_TRUE(now.known);
    EXPECT_EQ(now.id, sql->identity().id);
    EXPECT_EQ(now.seq, sql->identity().seq);
  }
}

TEST(StoreIdentity, ASecondCopyLeavesTheLockFileByteForByte) {
  TempDir dir("second-copy");
  base_career(dir);
  std::unique_ptr<rt::PrefStore> held;  // the child's, open until it is let go
  FirstCopy first([&] {
    held = rt::open_sqlite_store(dir.str(), nullptr);
    held->set_int("hafta", 7);
    return held->commit();
  });
  ASSERT_TRUE(first.wait_ready());
  const std::string lock_before = read_file(dir / "ritmora.lock");
  ASSERT_EQ(lock_before.size(), rt::kLockRecordBytes);
  {
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), nullptr);
    rt::SqliteBackend* sql = backend.get();
    auto second = rt::open_sqlite_store(std::move(backend));
    ASSERT_TRUE(sql->locked_out());
    for (int i = 0; i < 3; ++i) {
      second->set_int("hafta", 100 + i);
      EXPECT_FALSE(second->commit());
    }
    second->close();
  }
  EXPECT_EQ(read_file(dir / "ritmora.lock"), lock_before);
  ASSERT_TRUE(first.release());
}

// The WAL reader against SQLite itself: on our own WAL, cut or with bytes flipped anywhere, it
// counts the frames SQLite replays (the WAL's frame count SQLite's checkpoint reports).
TEST(StoreIdentity, TheWalIsReadAsSqliteReplaysIt) {
  TempDir dir("wal-reader");
  base_career(dir);
  play_and_die(dir, 12);
  const std::string wal = read_file(dir / "ritmora.db-wal");
  const std::string db = read_file(dir / "ritmora.db");
  const rt::StoreIdentity own = identity_in(dir / "ritmora.db");
  ASSERT_TRUE(own.known);

  auto sqlite_frames = [&](const std::string& wal_bytes) {
    TempDir look("wal-look");
    write_file(look / "x.db", db);
    write_file(look / "x.db-wal", wal_bytes);
    sqlite3* h = nullptr;
    EXPECT_EQ(sqlite3_open((look / "x.db").string().c_str(), &h), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    int frames = -1;
    if (sqlite3_prepare_v2(h, "PRAGMA wal_checkpoint(PASSIVE)", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
      frames = sqlite3_column_int(st, 1);
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return frames;
  };
  auto ours = [&](const std::string& wal_bytes, bool& holds) {
    TempDir look("wal-scan");
    write_file(look / "x.db-wal", wal_bytes);
    rt::WalScan scan = rt::scan_wal((look / "x.db-wal").string(), own.id.data(), own.id.size());
    holds = scan.holds;
    return static_cast<int>(scan.committed_frames);
  };

  bool holds = false;
  const int whole = ours(wal, holds);
  ASSERT_GE(whole, 12);
  EXPECT_EQ(whole, sqlite_frames(wal));
  EXPECT_TRUE(holds);
  rt::StoreIdentity stranger = rt::new_store_identity();
  EXPECT_FALSE(rt::scan_wal((dir / "ritmora.db-wal").string(), stranger.id.data(), stranger.id.size()).holds);

  std::mt19937 rng(99);
  int fewer = 0;
  for (int i = 0; i < 24; ++i) {
    std::string spoiled = wal;
    std::string what;
    if (i % 2 == 0) {
      spoiled.resize(rng() % wal.size());
      what = "cut at " + std::to_string(spoiled.size());
    } else {
      std::size_t at = rng() % wal.size();
      spoiled[at] = static_cast<char>(spoiled[at] ^ (1 << (rng() % 8)));
      what = "bit flipped at " + std::to_string(at);
    }
    SCOPED_TRACE(what);
    const int n = ours(spoiled, holds);
    EXPECT_EQ(n, sqlite_frames(spoiled));
    EXPECT_EQ(holds, n > 0) << "every commit of ours touches the id's page";
    if (n < whole) ++fewer;
  }
  EXPECT_GT(fewer, 12) << "most spoilings must cut the replay short";
}

}  // namespace
