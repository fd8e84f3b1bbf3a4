// The log file on a disk that cannot take it for a while: lines wait in memory and reach the file
// in order once it can be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/services/log.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk. A file that cannot be opened reads as an
// empty string.
std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileLog, LinesWaitUntilTheFolderCanBeWrittenAndArriveInOrder) {
  testing_support::TempFolder dir("log");
  fs::path folder = dir / "veri";
  // A regular file takes the folder's name, so the log's path cannot be created. The temporary
  // stream closes at the end of this statement.
  std::ofstream(folder) << "a file where the folder belongs";
  fs::path path = folder / "ritmora.log";

  rt::FileLog log(path.string(), rt::LogLevel::error);
  log.warning("store: could not save this frame's changes");
  log.info("ikinci satır");
  // Both lines wait although the level is `error`, so that level does not keep warnings or infos
  // from the file.
  EXPECT_EQ(log.waiting(), 2u);
  EXPECT_FALSE(fs::exists(path));

  fs::remove(folder);
  fs::create_directories(folder);
  // This call also delivers the two waiting lines, ahead of its own.
  log.info("third line");
  EXPECT_EQ(log.waiting(), 0u);
  std::string text = read_file(path);
  std::size_t a = text.find("could not save"), b = text.find("ikinci satır"), c = text.find("third line");
  ASSERT_NE(a, std::string::npos) << text;
  ASSERT_NE(b, std::string::npos) << text;
  ASSERT_NE(c, std::string::npos) << text;
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

TEST(FileLog, AFullDiskKeepsTheLinesUpToItsCap) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  rt::FileLog log("/dev/full", rt::LogLevel::error);
  // On Linux, writes to /dev/full fail for lack of space, so ten lines more than the cap are
  // offered and the count must stop at the cap.
  for (std::size_t i = 0; i < rt::FileLog::kMaxWaiting + 10; ++i) log.info("satır " + std::to_string(i));
  EXPECT_EQ(log.waiting(), rt::FileLog::kMaxWaiting);
}

}  // namespace
