// Any bytes as the save file a start finds: the store must open (setting a damaged file aside),
// and what it commits afterwards must be there at the next start. The first byte chooses what else
// lies in the folder: the same bytes as the good copy, and the rest split into file and write-ahead log.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/log.h"
#include "runtime/store/sqlite_backend.h"

namespace fs = std::filesystem;

namespace {

// Keeps the lines of the current input, printed when it fails.
class QuietLog : public rt::Log {
 public:
  void write(rt::LogLevel, std::string_view m) override { lines.emplace_back(m); }
  std::vector<std::string> lines;
};

QuietLog* current_log = nullptr;

void require(bool ok) {
  if (ok) return;
  if (current_log) {
    for (const std::string& l : current_log->lines) std::fprintf(stderr, "log: %s\n", l.c_str());
  }
  std::abort();
}

void put(const fs::path& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("ritmora-fuzz-store-" + std::to_string(::getpid()));
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  std::error_code ec;
  fs::remove_all(folder(), ec);
  fs::create_directories(folder());
  const fs::path db = folder() / "ritmora.db";
  if (mode & 2) {
    // The first half as the file, the rest as its write-ahead log.
    put(db, body.substr(0, body.size() / 2));
    put(db.string() + "-wal", body.substr(body.size() / 2));
  } else {
    put(db, body);
  }
  if (mode & 1) put(db.string() + ".good", body);

  QuietLog log;
  current_log = &log;
  {
    rt::SqliteBackend store(folder().string(), &log);
    store.start();
    store.load();
    if (store.writable()) {
      require(store.commit((mode & 4) != 0, {{"fuzz.week", false, int32_t{7}}, {"fuzz.name", false, std::string("Ada")}}));
    } else {
      // The folder is writable: whatever lay in it, the store must end up able to save.
      require(false);
    }
    if (mode & 8) store.close();
  }
  // The next start finds what was committed.
  rt::SqliteBackend again(folder().string(), &log);
  again.start();
  auto rows = again.load();
  auto week = rows.find("fuzz.week");
  require(week != rows.end() && week->second == rt::PrefValue{int32_t{7}});
  auto name = rows.find("fuzz.name");
  require(name != rows.end() && name->second == rt::PrefValue{std::string("Ada")});
  again.close();
  return 0;
}
