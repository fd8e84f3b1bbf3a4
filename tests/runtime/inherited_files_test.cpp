// The files the game keeps open (its log, its save and the save's write-ahead log) are closed on
// exec: a browser or any other program the game starts never inherits them.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/services/log.h"
#include "runtime/store/pref_store.h"

namespace fs = std::filesystem;

namespace {

struct OpenFile {
  std::string path;
  bool close_on_exec;
};

// Every descriptor of this process open on a file inside `folder`.
std::vector<OpenFile> open_files_in(const fs::path& folder) {
  std::vector<OpenFile> found;
  const std::string prefix = fs::canonical(folder).string() + "/";
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(entry.path(), ec);
    if (ec || target.string().rfind(prefix, 0) != 0) continue;
    const int fd = std::stoi(entry.path().filename().string());
    const int flags = fcntl(fd, F_GETFD);
    if (flags < 0) continue;
    found.push_back({target.string(), (flags & FD_CLOEXEC) != 0});
  }
  return found;
}

TEST(InheritedFiles, LogAndSaveAreClosedOnExec) {
  const fs::path folder = fs::temp_directory_path() / ("ritmora-cloexec-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    rt::FileLog log((folder / "ritmora.log").string(), rt::LogLevel::error);
    log.info("a line, so the file is surely open");
    std::unique_ptr<rt::PrefStore> store = rt::open_sqlite_store(folder.string(), &log);
    store->set(rt::IntKey{"hafta"}, 3);
    store->commit();

    const std::vector<OpenFile> files = open_files_in(folder);
    bool log_seen = false, save_seen = false;
    for (const OpenFile& f : files) {
      EXPECT_TRUE(f.close_on_exec) << f.path << " would be inherited by a program the game starts";
      if (f.path.ends_with("/ritmora.log")) log_seen = true;
      if (f.path.ends_with("/ritmora.db")) save_seen = true;
    }
    EXPECT_TRUE(log_seen) << "the log file is not open";
    EXPECT_TRUE(save_seen) << "the save file is not open";
  }
  fs::remove_all(folder);
}

}  // namespace
