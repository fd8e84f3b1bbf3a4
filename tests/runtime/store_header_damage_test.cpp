// Save files whose header SQLite refuses with a plain error ("unsupported file format"), or that
// read as empty but are malformed: found by fuzzing the loader. They are damage all the same, so
// the start sets the file aside and saves again, and what it saves is there at the next start.
#include <gtest/gtest.h>

#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

// Files set aside as damaged in the folder.
std::size_t files_containing_damaged(const TempDir& dir) {
  std::size_t n = 0;
  for (const auto& entry : fs::directory_iterator(dir.str())) {
    const std::string name = entry.path().filename().string();
    if (name.find("ritmora.db.damaged-") != std::string::npos && !name.ends_with("-wal") && !name.ends_with("-shm"))
      ++n;
  }
  return n;
}

// A real save of two keys, closed normally (which also leaves its good copy), then the header's
// big-endian field of `width` bytes at `at` set to `value`.
std::string save_with_header_field(const TempDir& dir, std::size_t at, std::size_t width, uint32_t value) {
  {
    auto s = rt::open_sqlite_store(dir.str(), nullptr);
    s->set_int("para", 250);
    s->set_string("isim", "Ayşe");
    s->close();
  }
  std::string bytes = read_file(dir / "ritmora.db");
  EXPECT_GT(bytes.size(), at + width);
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (width - 1 - i)));
  return bytes;
}

// The start after the damage: the file goes aside with one warning, the good copy (if any) is
// what loads, and a save goes in.
void opens_with_the_file_aside_and_saves(const TempDir& dir, bool with_good_copy) {
  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->get_int("para"), with_good_copy ? 250 : 0);
  s->set_int("hafta", 9);
  EXPECT_TRUE(s->commit()) << "the store must save again once the damaged file is aside";
  auto lines = warnings(log);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("playing from memory"), std::string::npos) << lines[0];
  EXPECT_EQ(files_containing_damaged(dir), 1u);
}

TEST(SqliteStoreHeader, RefusedHeaderIsSetAsideAndSavingGoesOn) {
  struct Case {
    const char* name;
    std::size_t at, width;
    uint32_t value;
  } cases[] = {
      {"schema format number past 4", 44, 4, 9},
      {"schema format number all ones", 44, 4, 0xFFFFFFFFu},
      // SQLite then opens the file read-only, in a folder the game can write.
      {"file format write version past 2", 18, 1, 0xE0},
  };
  for (const Case& c : cases) {
    for (bool with_good_copy : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (with_good_copy ? ", with a good copy" : ", no good copy"));
      TempDir dir;
      const std::string spoiled = save_with_header_field(dir, c.at, c.width, c.value);
      if (!with_good_copy) fs::remove(dir / "ritmora.db.good");
      write_file(dir / "ritmora.db", spoiled);
      opens_with_the_file_aside_and_saves(dir, with_good_copy);
      rt::RecordingLog log;
      auto s = rt::open_sqlite_store(dir.str(), &log);
      EXPECT_EQ(s->get_int("hafta"), 9);
    }
  }
}

// The save and its good copy both with a header SQLite will not write: the copy is not restored
// (it would fail the same way), both go aside and the career starts anew, saving again.
TEST(SqliteStoreHeader, GoodCopyWithTheSameRefusedHeaderIsNotRestored) {
  TempDir dir;
  const std::string spoiled = save_with_header_field(dir, 18, 1, 0xE0);
  write_file(dir / "ritmora.db", spoiled);
  write_file(dir / "ritmora.db.good", spoiled);
  {
    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    EXPECT_EQ(s->get_int("para"), 0);
    s->set_int("hafta", 9);
    EXPECT_TRUE(s->commit());
    auto lines = warnings(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("the good copy was unusable too"), std::string::npos) << lines[0];
  }
  rt::RecordingLog log;
  auto s = rt::open_sqlite_store(dir.str(), &log);
  EXPECT_EQ(s->get_int("hafta"), 9);
}

// The header of a file of one empty page (as SQLite writes it, with a WAL) and `size` bytes, with
// one more field changed at `at`: it reads as a store stopped before its schema.
std::string empty_page_with(std::size_t size, std::size_t at, unsigned char value) {
  std::string bytes(size, '\0');
  const std::string magic("SQLite format 3", 16);  // with its NUL
  bytes.replace(0, magic.size(), magic);
  const std::pair<std::size_t, unsigned char> set[] = {{16, 0x02}, {18, 0x02}, {19, 0x02},  {21, 0x40},  {22, 0x20},
                                                       {23, 0x20}, {27, 0x01}, {31, 0x01},  {95, 0x01},  {97, 0x2e},
                                                       {98, 0x63}, {99, 0x01}, {100, 0x0d}, {105, 0x02}, {at, value}};
  for (auto [where, v] : set) bytes[where] = static_cast<char>(v);
  return bytes;
}

TEST(SqliteStoreHeader, FileMalformedOnlyWhenWrittenIsSetAsideAndSavingGoesOn) {
  struct Case {
    const char* name;
    std::size_t size, at;
    unsigned char value;
  } cases[] = {
      // Creating the table finds the free list malformed.
      {"21 free pages counted in a file of one", 2712, 36, 0x15},
      // The table and the first saves go in; the next start finds the file damaged.
      {"a free list that starts past the end", 129, 35, 0x02},
      // Not UTF-8: the table would be made in UTF-16 and every key read back under another name.
      {"a text encoding past UTF-16", 111, 59, 0xF7},
  };
  for (const Case& c : cases)
    for (bool with_good_copy : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (with_good_copy ? ", with a good copy" : ", no good copy"));
      TempDir dir;
      {
        auto s = rt::open_sqlite_store(dir.str(), nullptr);
        s->set_int("para", 250);
        s->close();
      }
      if (!with_good_copy) fs::remove(dir / "ritmora.db.good");
      write_file(dir / "ritmora.db", empty_page_with(c.size, c.at, c.value));
      opens_with_the_file_aside_and_saves(dir, with_good_copy);
      rt::RecordingLog log;
      auto s = rt::open_sqlite_store(dir.str(), &log);
      EXPECT_EQ(s->get_int("hafta"), 9);
      EXPECT_TRUE(warnings(log).empty()) << warnings(log)[0];
    }
}

}  // namespace

// A kilobyte file, found by fuzzing, on which SQLite answers "out of memory" while the rows are
// read: at load that is the file's doing (no load of a save this small runs out of memory for
// real), so it goes aside like any damaged file and the game saves again.
TEST(SqliteStoreHeader, AFileThatReadsAsOutOfMemoryIsSetAside) {
  const std::string finding = read_file(fs::path(RITMORA_SOURCE_DIR) / "tests/fuzz/findings/store_out_of_memory");
  ASSERT_GT(finding.size(), 1u);
  TempDir dir;
  write_file(dir / "ritmora.db", finding.substr(1));  // the first byte is the harness's choice of folder
  {
    rt::RecordingLog log;
    auto s = rt::open_sqlite_store(dir.str(), &log);
    s->set_int("hafta", 4);
    EXPECT_TRUE(s->commit()) << "the store must save again once the file is aside";
    auto lines = warnings(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("playing from memory"), std::string::npos) << lines[0];
    EXPECT_EQ(files_containing_damaged(dir), 1u);
  }
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  EXPECT_EQ(s->get_int("hafta"), 4);
}
