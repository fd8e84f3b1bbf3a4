// The SQLite store meeting damaged, foreign, lost or emptied save files beside its good copy.
#include <gtest/gtest.h>

#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

// ---- damaged and foreign files --------------------------------------------------------------

void make_db(const fs::path& path, const char* sql) {
  // The old file goes first, so the SQL runs on a new database and not on whatever save lay there;
  // removing a path that does not exist is no error. A failed ASSERT in here returns from this
  // helper alone, and the calling test runs on.
  fs::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  // Runs before the store under test opens the folder and must leave a ritmora.db that has to be
  // refused. It may open and close stores of its own there, which can replace the good copy, so
  // the test puts the copy right afterwards.
  std::function<void(const TempDir&)> spoil;
};

std::vector<Damage> damages() {
  return {
      {"garbage bytes",
       [](const TempDir& d) {
         std::string junk;
         // Gives the same bytes on every run, each from 0 to 250: i = 0 gives 0, i = 1 gives 7919
         // % 251 = 138. Already the first byte differs from the 'S' that opens a SQLite header.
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
         // The row is bait: a store that judged by the table's name would adopt it and read para
         // as 5, where the test expects 250 or an empty store. With no application_id set, the
         // file keeps SQLite's default of 0.
         make_db(d / "ritmora.db",
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, text_value TEXT);"
                 "INSERT INTO prefs VALUES('para', 0, 5, NULL);");
       }},
      {"other program's id with our very table",
       [](const TempDir& d) {
         make_db(d / "ritmora.db",
                 "PRAGMA application_id = 305419896; PRAGMA user_version = 1;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
                 " text_value TEXT) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('para', 0, 5, NULL);");
       }},
      {"our id but no table",
       [](const TempDir& d) {
         make_db(d / "ritmora.db",
                 "PRAGMA application_id = 1381256530; PRAGMA user_version = 1; CREATE TABLE other(x);");
       }},
      {"corrupted page",
       [](const TempDir& d) {
         // A real store of several pages with the middle overwritten.
         {
           auto s = rt::open_sqlite_store(d.str(), nullptr);
           for (int i = 0; i < 2000; ++i) s->set_string("dolgu." + std::to_string(i), std::string(40, 'x'));
           s->close();
         }
         std::string bytes = read_file(d / "ritmora.db");
         ASSERT_GT(bytes.size(), 8192u);
         // With 4096-byte pages this is exactly page 2, so the file header in page 1 stays intact
         // and only reading further shows the damage. The values follow the offset: i = 4096 gives
         // 0xA5, i = 4097 gives 0xA4.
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
           // The rows must reach the file before they are removed. Set and removed within one
           // frame they would shrink to erases, no pages would fill up, and there would be no free
           // list to corrupt.
           ASSERT_TRUE(s->commit());
           for (int i = 1; i < 2000; ++i) s->remove("dolgu." + std::to_string(i));
           s->close();
         }
         fs::remove(d / "ritmora.db.good");
         std::string bytes = read_file(d / "ritmora.db");
         auto be32 = [&](std::size_t at) {
           return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
                  (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
                  (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
                  static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
         };
         // The page size is the big-endian pair of bytes at offset 16, the upper half of what
         // be32(16) reads: 0x1000 there means 4096. 65536 does not fit in two bytes, so the file
         // format stores it as 1.
         uint32_t page_size = (be32(16) >> 16) == 1 ? 65536 : be32(16) >> 16;
         uint32_t trunk = be32(32);
         ASSERT_GT(trunk, 1u) << "expected free pages";
         // Pages count from 1, hence the minus one, and the first four bytes of a trunk page hold
         // the number of the next trunk. Trunk 3 with 4096-byte pages gives 2 * 4096 + 4 = 8196.
         std::size_t at = static_cast<std::size_t>(trunk - 1) * page_size + 4;  // the trunk's leaf count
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

// Leaves out the -wal and -shm companions, so one database counts once however many files it has.
// The part is matched anywhere in the name: "damaged" also finds a good copy set aside, while
// "ritmora.db.damaged-" does not match "ritmora.db.good.damaged-".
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
      fs::path saved_good = dir / "saved.good";
      if (with_good_copy) {
        make_good_copy(dir);
        // Some spoilers run a whole store session in this folder, so the copy holding 250 is put
        // by under another name before they start.
        fs::copy_file(dir / "ritmora.db.good", saved_good);
      }
      damage.spoil(dir);
      if (with_good_copy && !fs::exists(dir / "ritmora.db.good")) fs::copy_file(saved_good, dir / "ritmora.db.good");
      // Those same sessions can leave a good copy even in the round that is meant to have none.
      if (!with_good_copy) fs::remove(dir / "ritmora.db.good");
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
        // Exactly para and isim: a filler row or a row of the foreign table that slipped through
        // would change the count.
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
      EXPECT_EQ(files_containing(dir, "damaged").size(), 1u);
    }
  }
}

// What a full disk, an interrupted copy or a cleaning tool leaves of the save beside a good copy.
TEST(SqliteStore, LostOrEmptySaveBesideAGoodCopyIsRestoredAndTheCopyKept) {
  struct Case {
    const char* name;
    void (*spoil)(const TempDir&);
    bool kept_aside;
  } cases[] = {
      {"missing", [](const TempDir& d) { fs::remove(d / "ritmora.db"); }, false},
      {"empty", [](const TempDir& d) { write_file(d / "ritmora.db", ""); }, true},
      {"not whole",
       [](const TempDir& d) {
         fs::remove(d / "ritmora.db");
         // Creating and dropping a table leaves a valid SQLite file with a header but no tables
         // and no id, so it is neither zero bytes long nor readable as a save.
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
      // The case's name doubles as the expected wording, so the log must say "is missing", "is
      // empty" or "is not whole"; renaming a case changes what is checked.
      EXPECT_NE(lines[0].find(std::string("is ") + c.name), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("restored the last good copy"), std::string::npos) << lines[0];
      EXPECT_EQ(files_containing(dir, "ritmora.db.damaged-").size(), c.kept_aside ? 1u : 0u);
      s->close();
    }
    // The next start finds the career in both the save and the good copy.
    fs::remove(dir / "ritmora.db");
    // The save is gone a second time, so 250 can only come from the good copy. It would fail here
    // if the first restore had moved the copy into place instead of keeping it.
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
  // No line of any level is allowed, not just no warning: with no good copy beside it, a file of
  // zero bytes counts as a first start.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(files_containing(dir, "damaged").empty());
}

TEST(SqliteStore, DamagedGoodCopyIsNotRestored) {
  TempDir dir;
  make_good_copy(dir);
  write_file(dir / "ritmora.db", "bu bir veritabanı değil");
  write_file(dir / "ritmora.db.good", std::string(5000, '\x7f'));

  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->size(), 0u);
  auto lines = warnings(log);
  // Both failures share a single warning, which has to name the unusable copy as well as the empty
  // start.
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
    // The child uses no ASSERT, since a failed one would return into the test runner and leave two
    // processes running the tests.
    sqlite3* child = nullptr;
    sqlite3_open((dir / "ritmora.db").string().c_str(), &child);
    sqlite3_exec(child,
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(x);"
                 "INSERT INTO t VALUES('only in the wal');",
                 nullptr, nullptr, nullptr);
    _exit(0);  // no close: the WAL stays
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(fs::exists(dir / "ritmora.db-wal"));

  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->get_int("para"), 250);
  auto moved = files_containing(dir, "ritmora.db.damaged-");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(fs::exists(moved[0].string() + "-wal"));
  // SQLite finds a WAL by the database's name plus "-wal", so one left behind would be paired with
  // the restored file.
  EXPECT_FALSE(fs::exists(dir / "ritmora.db-wal")) << "a foreign WAL must not meet the restored file";
  // The moved file opens with its WAL and still holds the row.
  sqlite3* aside = nullptr;
  ASSERT_EQ(sqlite3_open(moved[0].string().c_str(), &aside), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // Preparing already depends on the WAL, because table t was created after the switch to WAL mode
  // with checkpoints off; without it SQLite would report no such table.
  ASSERT_EQ(sqlite3_prepare_v2(aside, "SELECT x FROM t", -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(aside);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "only in the wal");
  sqlite3_finalize(stmt);
  sqlite3_close(aside);
}

}  // namespace
