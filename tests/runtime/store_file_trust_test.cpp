// What the store and the game's other writers do with what they find in their folders: a lock
// that cannot be taken, links planted at the names they write, a loose umask, rows whose
// checksum was cleared.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "runtime/audio/clip.h"
#include "runtime/render/png.h"
#include "runtime/services/private_files.h"
#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

const std::string kVictim = "not the game's: left alone";

unsigned mode_of(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

void run_sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

void save_career(const TempDir& dir, int32_t hafta) {
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  s->set_int("hafta", hafta);
  s->set_string("isim", "Ayşe");
  ASSERT_TRUE(s->commit());
  s->close();
}

// ritmora.lock standing there in a form no copy can lock: the start counts the folder as held,
// plays from memory with the career it can read, says so once, and never writes.
TEST(StoreFileTrust, ALockThatCannotBeTakenCountsAsHeldByAnotherCopy) {
  struct Case {
    const char* name;
    std::function<void(const TempDir&)> plant;
  };
  const Case cases[] = {
      {"a folder in its place", [](const TempDir& d) { fs::create_directory(d / "ritmora.lock"); }},
      {"a link to another file",
       [](const TempDir& d) {
         write_file(d / "victim", kVictim);
         fs::create_symlink(d / "victim", d / "ritmora.lock");
       }},
      {"a link to nothing", [](const TempDir& d) { fs::create_symlink(d / "nowhere", d / "ritmora.lock"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("lock");
    save_career(dir, 7);
    fs::remove(dir / "ritmora.lock");
    c.plant(dir);
    const std::string db_before = read_file(dir / "ritmora.db");
    rt::RecordingLog log;
    auto backend = std::make_unique<rt::SqliteBackend>(dir.str(), &log);
    rt::SqliteBackend* sql = backend.get();
    auto s = rt::open_sqlite_store(std::move(backend));
    EXPECT_TRUE(sql->locked_out());
    EXPECT_TRUE(s->held_by_another_copy());
    EXPECT_TRUE(s->saving_fails());
    auto lines = warnings(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("another copy of the game"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("ritmora.lock cannot be taken"), std::string::npos) << lines[0];
    EXPECT_EQ(s->get_int("hafta"), 7);  // played from memory
    s->set_int("hafta", 8);
    EXPECT_FALSE(s->commit());
    s->close();
    EXPECT_EQ(read_file(dir / "ritmora.db"), db_before);
    if (fs::exists(dir / "victim")) {
      EXPECT_EQ(read_file(dir / "victim"), kVictim);
    }
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
  }
}

// A link planted at a name the game writes is never written through: the link is refused or
// replaced, its target left as it was.
TEST(StoreFileTrust, NothingIsWrittenThroughAPlantedLink) {
  struct Case {
    const char* name;
    const char* planted;                        // the link's name in the folder
    std::function<void(const TempDir&)> write;  // what the game does there
  };
  const Case cases[] = {
      {"the log", "ritmora.log",
       [](const TempDir& d) {
         rt::FileLog log((d / "ritmora.log").string(), rt::LogLevel::error);
         log.warning("a line");
       }},
      {"the share picture", "share.png",
       [](const TempDir& d) {
         rt::Framebuffer fb(4, 4);
         rt::write_png(fb, (d / "share.png").string(), false);
       }},
      {"the sound cache", "sounds-v2.bin.tmp",
       [](const TempDir& d) { rt::save_clip_bank((d / "sounds-v2.bin").string(), 2, {}); }},
      {"the save's log", "ritmora.db-wal", [](const TempDir& d) { save_career(d, 3); }},
      {"the save's index", "ritmora.db-shm", [](const TempDir& d) { save_career(d, 3); }},
      {"the good copy", "ritmora.db.good", [](const TempDir& d) { save_career(d, 3); }},
      {"the save restored from its good copy", "ritmora.db.restoring",
       [](const TempDir& d) {
         save_career(d, 3);                                     // a sound good copy
         write_file(d / "ritmora.db", std::string(4096, 'x'));  // and a damaged save
         auto s = rt::open_sqlite_store(d.str(), nullptr);
         EXPECT_EQ(s->get_int("hafta"), 3);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("links");
    write_file(dir / "victim", kVictim);
    fs::create_symlink(dir / "victim", dir / c.planted);
    c.write(dir);
    EXPECT_EQ(read_file(dir / "victim"), kVictim);
    // Every link the game met in its folder went, or still points where it did.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.is_symlink()) {
        EXPECT_EQ(fs::read_symlink(entry.path()), dir / "victim") << entry.path();
      }
    }
  }
}

// Under umask 000 the folders the game makes are 0700 and every file it writes 0600.
TEST(StoreFileTrust, FoldersAndFilesAreThePlayersAloneWhateverTheUmask) {
  TempDir dir("umask");
  const fs::path data = dir / "deep" / "data";
  const mode_t old = ::umask(0);
  {
    std::error_code ec;
    ASSERT_TRUE(rt::make_private_folders((data / "cache").string(), ec)) << ec.message();
    rt::FileLog log((data / "ritmora.log").string(), rt::LogLevel::error);
    log.warning("a line");
    auto s = rt::open_sqlite_store(data.string(), &log);
    s->set_int("hafta", 1);
    ASSERT_TRUE(s->commit());
    rt::Framebuffer fb(2, 2);
    ASSERT_TRUE(rt::write_png(fb, (data / "cache" / "share.png").string(), false));
    ASSERT_TRUE(rt::save_clip_bank((data / "cache" / "sounds.bin").string(), 1, {}));
    // The open save beside its log and index, then closed with its good copy.
    for (const char* f : {"ritmora.db", "ritmora.db-wal", "ritmora.db-shm"}) EXPECT_EQ(mode_of(data / f), 0600u) << f;
    s->close();
  }
  ::umask(old);
  for (const fs::path& folder : {dir / "deep", data, data / "cache"}) EXPECT_EQ(mode_of(folder), 0700u) << folder;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir / "deep")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    EXPECT_EQ(mode_of(entry.path()), 0600u) << entry.path();
  }
  EXPECT_GE(files, 6);  // lock, log, save, good copy, picture, sounds
}

// Rows without a checksum are what an older game wrote; once a game with checksums has opened
// the save, every row has one, and a row without counts as damage.
TEST(StoreFileTrust, ARowWithoutItsChecksumPassesOnlyInASaveNoGameWithChecksumsOpened) {
  const char* kOld =
      "PRAGMA application_id = 1381256530; PRAGMA user_version = 1;"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
      " text_value TEXT) WITHOUT ROWID;"
      "INSERT INTO prefs VALUES('para', 0, 1500, NULL), ('isim', 1, NULL, 'Ayşe');";
  struct Case {
    const char* name;
    std::string before;  // the save as the start finds it (SQL on an empty file)
    bool opened_once;    // a start of this game first, then the tampering
    const char* tamper;
    bool damaged;
  };
  const Case cases[] = {
      {"an older game's save", kOld, false, "", false},
      {"upgraded by a game that left its rows without checksums",
       std::string(kOld) + "ALTER TABLE prefs ADD COLUMN sum INTEGER;", false, "", false},
      {"an older game's save, opened, then a checksum cleared", kOld, true,
       "UPDATE prefs SET sum = NULL WHERE key = 'para'", true},
      {"a new save, a number turned into text with its checksum cleared", "", true,
       "UPDATE prefs SET kind = 1, int_value = NULL, text_value = 'çok', sum = NULL WHERE key = 'para'", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir("sums");
    if (!c.before.empty()) run_sql(dir / "ritmora.db", c.before);
    if (c.opened_once) {
      auto s = rt::open_sqlite_store(dir.str(), nullptr);
      if (c.before.empty()) {
        s->set_int("para", 1500);
        s->set_string("isim", "Ayşe");
      }
      ASSERT_TRUE(s->commit());
      s->close();
      fs::remove(dir / "ritmora.db.good");  // so a damaged start has nothing to restore
      run_sql(dir / "ritmora.db", c.tamper);
    }
    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    auto lines = warnings(log);
    if (c.damaged) {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("checksum"), std::string::npos) << lines[0];
      EXPECT_FALSE(s->has("para"));
    } else {
      EXPECT_TRUE(lines.empty()) << lines[0];
      EXPECT_EQ(s->get_int("para"), 1500);
      EXPECT_EQ(s->get_string("isim"), "Ayşe");
      s->close();
      // The upgrade gave every row its checksum: a cleared one is damage from now on.
      run_sql(dir / "ritmora.db", "UPDATE prefs SET sum = NULL WHERE key = 'isim'");
      fs::remove(dir / "ritmora.db.good");
      rt::RecordingLog again;
      auto t = rt::open_sqlite_store(dir.str(), &again);
      ASSERT_EQ(warnings(again).size(), 1u);
      EXPECT_NE(warnings(again)[0].find("lost its checksum"), std::string::npos) << warnings(again)[0];
    }
  }
}

}  // namespace
