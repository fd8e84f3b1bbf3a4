// Every kind of damaged save the store may meet at start, as one table: each start succeeds, the
// damaged file is kept aside, the last good copy is restored (or the store starts empty when the
// copy is unusable too), and one log line says which.
#include <gtest/gtest.h>

#include <random>

#include "runtime/store/row_sum.h"
#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

// A career of a few pages: enough rows that damage in the middle of the file meets real data.
std::map<std::string, rt::PrefValue> write_career(const TempDir& dir) {
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  for (int i = 0; i < 300; ++i) {
    s->set_int("hafta." + std::to_string(i), i * 7);
    s->set_string("sarki." + std::to_string(i), "Şarkı numarası " + std::to_string(i));
  }
  s->set_int("para", 250);
  EXPECT_TRUE(s->commit());
  auto all = snapshot(*s);
  s->close();  // refreshes the good copy: it now holds exactly `all`
  return all;
}

void run_sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The WAL another store leaves when it dies mid-play, ready to be laid beside our file.
std::string foreign_store_wal(const TempDir& dir) {
  fs::path other = dir / "other";
  fs::create_directories(other);
  pid_t pid = fork();
  if (pid == 0) {
    auto s = rt::open_sqlite_store(other.string(), nullptr);
    for (int i = 0; i < 300; ++i) s->set_string("sarki." + std::to_string(i), "başka bir kariyer");
    s->set_int("para", 999999);
    s->commit();
    _exit(0);  // no close: the WAL stays
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::string wal = read_file(other / "ritmora.db-wal");
  fs::remove_all(other);
  return wal;
}

// restored / empty: the file goes aside; wal_aside: only its WAL goes aside, the file stays.
enum class Expect { restored, empty, either, wal_aside };

struct Case {
  std::string name;
  std::function<void(const TempDir&)> spoil;
  Expect expect = Expect::restored;
  // Damage the store cannot see: a start that finds nothing wrong may then differ from the career
  // in at most this many keys. (A bit flip may land where nothing is kept, or be found and set
  // aside; either way no value may change unseen: `either` with 0.)
  std::size_t may_pass_unseen = 0;
};

std::vector<Case> cases() {
  std::vector<Case> out;
  std::mt19937 rng(20261225);
  const std::string db = "ritmora.db";

  for (int i = 0; i < 6; ++i) {
    uint32_t seed = rng();
    out.push_back({"truncated, seed " + std::to_string(seed),
                   [seed, db](const TempDir& d) {
                     std::string bytes = read_file(d / db);
                     std::mt19937 r(seed);
                     bytes.resize(1 + r() % (bytes.size() - 1));
                     write_file(d / db, bytes);
                   },
                   Expect::restored, 0});
  }
  out.push_back({"zero length", [db](const TempDir& d) { write_file(d / db, ""); }});
  out.push_back({"random bytes", [db](const TempDir& d) {
                   std::mt19937 r(7);
                   std::string junk(20000, '\0');
                   for (char& c : junk) c = static_cast<char>(r());
                   write_file(d / db, junk);
                 }});
  for (int i = 0; i < 8; ++i) {
    uint32_t seed = rng();
    out.push_back({"bit flips, seed " + std::to_string(seed),
                   [seed, db](const TempDir& d) {
                     std::string bytes = read_file(d / db);
                     std::mt19937 r(seed);
                     for (int f = 0; f < 3; ++f) {
                       std::size_t at = r() % bytes.size();
                       bytes[at] = static_cast<char>(bytes[at] ^ (1 << (r() % 8)));
                     }
                     write_file(d / db, bytes);
                   },
                   Expect::either, 0});
  }
  out.push_back({"foreign SQLite file", [db](const TempDir& d) {
                   fs::remove(d / db);
                   run_sql(d / db, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('başka bir program');");
                 }});
  out.push_back({"future schema", [db](const TempDir& d) { run_sql(d / db, "PRAGMA user_version = 2;"); }});
  out.push_back({"rows of an unknown kind",
                 [db](const TempDir& d) { run_sql(d / db, "UPDATE prefs SET kind = 7 WHERE key = 'para';"); }});
  out.push_back({"value out of range", [db](const TempDir& d) {
                   run_sql(d / db, "UPDATE prefs SET int_value = 1099511627776 WHERE key = 'para';");
                 }});
  out.push_back({"text where a number belongs",
                 [db](const TempDir& d) { run_sql(d / db, "UPDATE prefs SET int_value = 'çok' WHERE key = 'para';"); }});
  // A row's commit sequence is part of its checksum: changed, cleared or made text, it is damage.
  for (const char* seq : {"seq + 1", "NULL", "'dün'"}) {
    out.push_back({std::string("commit sequence of a row set to ") + seq, [db, seq](const TempDir& d) {
                     run_sql(d / db, std::string("UPDATE prefs SET seq = ") + seq + " WHERE key = 'para';");
                   }});
  }
  // SQLite would replay any WAL whose frames check out; none of these frames holds our store's
  // id, so the WAL goes aside before SQLite sees it and the career is the file's, untouched.
  out.push_back({"WAL of another store",
                 [db](const TempDir& d) { write_file(d / "ritmora.db-wal", foreign_store_wal(d)); }, Expect::wal_aside});
  out.push_back({"garbage WAL",
                 [db](const TempDir& d) {
                   std::mt19937 r(11);
                   std::string junk(40000, '\0');
                   for (char& c : junk) c = static_cast<char>(r());
                   write_file(d / "ritmora.db-wal", junk);
                 },
                 Expect::either});
  out.push_back({"folder in the file's place", [db](const TempDir& d) {
                   fs::remove(d / db);
                   fs::create_directories(d.path() / db / "içinde");
                   write_file(d.path() / db / "içinde" / "not", "x");
                 }});
  out.push_back({"dangling link in the file's place", [db](const TempDir& d) {
                   fs::remove(d / db);
                   fs::create_symlink(d / "nowhere" / "gone.db", d / db);
                 }});
  out.push_back({"file and good copy both unusable",
                 [db](const TempDir& d) {
                   write_file(d / db, "bu bir veritabanı değil");
                   std::string good = read_file(d / "ritmora.db.good");
                   for (std::size_t i = 0; i < good.size(); i += 97) good[i] = static_cast<char>(~good[i]);
                   write_file(d / "ritmora.db.good", good);
                 },
                 Expect::empty});
  out.push_back({"file damaged, good copy a folder",
                 [db](const TempDir& d) {
                   write_file(d / db, std::string(3000, '\x55'));
                   fs::remove(d / "ritmora.db.good");
                   fs::create_directories(d / "ritmora.db.good");
                 },
                 Expect::empty});
  return out;
}

std::vector<fs::path> set_aside(const TempDir& dir) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.str())) {
    std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      out.push_back(entry.path());
  }
  return out;
}

std::vector<fs::path> wals_set_aside(const TempDir& dir) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(dir.str())) {
    if (entry.path().filename().string().rfind("ritmora.db-wal.damaged-", 0) == 0) out.push_back(entry.path());
  }
  return out;
}

std::size_t keys_differing(const std::map<std::string, rt::PrefValue>& a, const std::map<std::string, rt::PrefValue>& b) {
  std::size_t n = 0;
  for (const auto& [k, v] : a) {
    auto it = b.find(k);
    if (it == b.end() || !(it->second == v)) ++n;
  }
  for (const auto& [k, v] : b) n += a.count(k) ? 0 : 1;
  return n;
}

// A save written before rows had checksums loads as it is, takes writes and reopens.
TEST(SqliteStoreDamage, ASaveFromBeforeTheChecksumsStillLoads) {
  TempDir dir("old-format");
  run_sql(dir / "ritmora.db",
          "PRAGMA application_id = 1381256530; PRAGMA user_version = 1;"
          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
          " text_value TEXT) WITHOUT ROWID;"
          "INSERT INTO prefs VALUES('para', 0, 1500, NULL), ('isim', 1, NULL, 'Ayşe'), ('hafta', 0, 12, NULL);");
  {
    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    EXPECT_EQ(s->get_int("para"), 1500);
    EXPECT_EQ(s->get_string("isim"), "Ayşe");
    s->set_int("para", 1600);
    ASSERT_TRUE(s->commit());
    s->close();
  }
  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
  EXPECT_EQ(s->get_int("para"), 1600);
  EXPECT_EQ(s->get_int("hafta"), 12);
  EXPECT_EQ(s->get_string("isim"), "Ayşe");
}

// Rows written while the checksum went a byte at a time load as they are; a value changed under
// such a sum is still caught.
TEST(SqliteStoreDamage, RowsWithTheByteAtATimeChecksumStillLoad) {
  auto older_row = [](const std::string& key, int kind, int32_t v, const std::string& text) {
    const int64_t sum = rt::row_sum::older(key, kind, v, text);
    return "('" + key + "', " + std::to_string(kind) + ", " + (kind == 0 ? std::to_string(v) : "NULL") + ", " +
           (kind == 0 ? "NULL" : "'" + text + "'") + ", " + std::to_string(sum) + ")";
  };
  const std::string schema =
      "PRAGMA application_id = 1381256530; PRAGMA user_version = 1;"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
      " text_value TEXT, sum INTEGER) WITHOUT ROWID;"
      "INSERT INTO prefs VALUES" +
      older_row("para", 0, 1500, "") + ", " + older_row("isim", 1, 0, "Ayşe") + ", " +
      older_row("gecmis", 1, 0, "1,0,0,0,0,0,0,0;1,0,0,0,0,0,0,0;") + ";";
  {
    TempDir dir("older-sums");
    run_sql(dir / "ritmora.db", schema);
    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
    EXPECT_EQ(s->get_int("para"), 1500);
    EXPECT_EQ(s->get_string("gecmis"), "1,0,0,0,0,0,0,0;1,0,0,0,0,0,0,0;");
  }
  TempDir dir("older-sums-changed");
  run_sql(dir / "ritmora.db", schema + "UPDATE prefs SET text_value = 'Ayşa' WHERE key = 'isim';");
  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  ASSERT_EQ(warnings(log).size(), 1u);
  EXPECT_NE(warnings(log)[0].find("checksum"), std::string::npos) << warnings(log)[0];
}

// The word-at-a-time sum changes with any one bit of a key or a text, at every length and place
// (whole words, the tail, the bytes of a 32-bit value), and tells a text from the same one longer.
TEST(SqliteStoreDamage, TheChecksumSeesEveryFlippedBit) {
  for (std::size_t n = 0; n <= 19; ++n) {
    std::string text(n, 'a');
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + i);
    const int64_t base = rt::row_sum::of("anahtar", 1, 0, text);
    for (std::size_t i = 0; i < n; ++i) {
      for (int bit = 0; bit < 8; ++bit) {
        std::string flipped = text;
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
        ASSERT_NE(rt::row_sum::of("anahtar", 1, 0, flipped), base) << n << " " << i << " " << bit;
        ASSERT_NE(rt::row_sum::of(flipped + "k", 0, 7, ""), rt::row_sum::of(text + "k", 0, 7, ""));
      }
    }
    EXPECT_NE(rt::row_sum::of("anahtar", 1, 0, text + '\0'), base) << n;
  }
  for (int bit = 0; bit < 32; ++bit) {
    EXPECT_NE(rt::row_sum::of("para", 0, 1500 ^ static_cast<int32_t>(1u << bit), ""),
              rt::row_sum::of("para", 0, 1500, ""));
  }
  EXPECT_NE(rt::row_sum::of("para", 0, 0, ""), rt::row_sum::of("para", 1, 0, ""));
}

// A value changed behind the store's back, its cell still well formed, is caught by its checksum.
TEST(SqliteStoreDamage, AChangedValueIsFoundByItsChecksum) {
  TempDir dir("checksum");
  auto career = write_career(dir);
  run_sql(dir / "ritmora.db", "UPDATE prefs SET int_value = 251 WHERE key = 'para';");
  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  ASSERT_EQ(warnings(log).size(), 1u);
  EXPECT_NE(warnings(log)[0].find("checksum"), std::string::npos) << warnings(log)[0];
  EXPECT_EQ(snapshot(*s), career);
}

TEST(SqliteStoreDamage, EveryDamagedStartSucceedsAndSaysWhatItDid) {
  int recovered = 0, unseen = 0;
  auto table = cases();
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    TempDir dir("damage");
    auto career = write_career(dir);
    c.spoil(dir);

    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    auto lines = warnings(log);
    ASSERT_LE(lines.size(), 1u) << lines[0] << " / " << lines[1];
    if (lines.empty()) {
      // Nothing seen: then nothing may be lost either.
      ASSERT_TRUE(c.may_pass_unseen > 0 || c.expect == Expect::either) << "damage passed unseen";
      if (keys_differing(snapshot(*s), career) > 0) std::printf("[ unseen   ] %s\n", c.name.c_str());
      EXPECT_LE(keys_differing(snapshot(*s), career), c.may_pass_unseen);
      EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
      if (keys_differing(snapshot(*s), career) > 0) ++unseen;
    } else if (c.expect == Expect::wal_aside) {
      const std::string& line = lines[0];
      EXPECT_EQ(log.lines().size(), 1u) << "one line in all";
      auto wals = wals_set_aside(dir);
      ASSERT_EQ(wals.size(), 1u) << line;
      EXPECT_NE(line.find(wals[0].filename().string()), std::string::npos) << line;
      EXPECT_NE(line.find("another store"), std::string::npos) << line;
      EXPECT_TRUE(set_aside(dir).empty()) << "the file itself stays";
      EXPECT_EQ(snapshot(*s), career);
      // Laid after a clean close: nothing of the player's was lost, so nothing is shown.
      EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
      ++recovered;
    } else {
      const std::string& line = lines[0];
      EXPECT_EQ(log.lines().size(), 1u) << "one line in all";
      EXPECT_NE(line.find("ritmora.db"), std::string::npos) << line;
      auto aside = set_aside(dir);
      ASSERT_GE(aside.size(), 1u) << line;
      EXPECT_NE(line.find(aside[0].filename().string()), std::string::npos) << line;
      bool restored = line.find("restored the last good copy") != std::string::npos;
      bool empty = line.find("starting with an empty store") != std::string::npos;
      EXPECT_NE(restored, empty) << line;
      if (c.expect == Expect::restored) {
        EXPECT_TRUE(restored) << line;
      }
      if (c.expect == Expect::empty) {
        EXPECT_TRUE(empty) << line;
      }
      // The player's notice says the same, once.
      rt::StartNote note = s->take_start_note();
      if (restored) {
        EXPECT_EQ(snapshot(*s), career);
        EXPECT_EQ(note.kind, rt::StartNote::Kind::restored);
        EXPECT_EQ(note.copy_date.size(), 10u) << note.copy_date;  // DD.MM.YYYY
      }
      if (empty) {
        EXPECT_EQ(note.kind, rt::StartNote::Kind::started_anew);
      }
      EXPECT_EQ(s->take_start_note().kind, rt::StartNote::Kind::none);
      if (empty) {
        EXPECT_EQ(s->size(), 0u);
      }
      ++recovered;
    }
    // Whatever happened, the store now takes writes and reopens without a word.
    s->set_int("yeni", 1);
    ASSERT_TRUE(s->commit());
    s->close();
    rt::RecordingLog again;
    auto reopened = rt::open_sqlite_store(dir.str(), &again);
    EXPECT_TRUE(warnings(again).empty()) << warnings(again)[0];
    EXPECT_EQ(reopened->get_int("yeni"), 1);
  }
  // One line for CI's figures (.ci/run gathers every line that starts with "figure: ").
  std::printf(
      "figure: damaged starts: %zu cases, %d recovered with one line, %d unseen with nothing lost, %d passed "
      "unseen and changed a key or more; %s\n",
      table.size(), recovered, static_cast<int>(table.size()) - recovered - unseen, unseen,
      HasFailure() ? "FAILED" : "every case as expected");
}

}  // namespace
