#include "runtime/store/store_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace rt::store_files {

namespace fs = std::filesystem;

// Whether anything at all stands at `path`, a dangling link included.
bool present(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string stamp_now() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// The local date a file was last written, "DD.MM.YYYY" (empty when it cannot be read).
std::string file_date(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  std::tm tm{};
  localtime_r(&st.st_mtime, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
  return buf;
}

// A name beside `path` that is not taken yet, so two damaged files in one second both survive.
std::string free_name(const std::string& base) {
  if (!present(base)) return base;
  for (int i = 2;; ++i) {
    std::string candidate = base + "-" + std::to_string(i);
    if (!present(candidate)) return candidate;
  }
}

// Moves a database file and its -wal/-shm companions, keeping them paired under the new name so
// the moved-aside file still opens with everything it had.
bool move_with_companions(const std::string& from, const std::string& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::string companion = from + suffix;
    if (!fs::exists(companion, ec)) continue;
    fs::rename(companion, to + suffix, ec);
    // A -wal left behind would be replayed into whatever takes the name next.
    if (ec) fs::remove(companion, ec);
    if (ec) {
      error = "cannot move " + companion + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// What stands in the save file's place when it is not a plain file; empty when it is one or none.
std::string not_a_file(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(path, ec);
  if (ec) return {};
  switch (st.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular: return {};
    case fs::file_type::directory: return "is a folder";
    case fs::file_type::symlink: return "is a link";
    default: return "is not a plain file";
  }
}

std::string uri_for(const std::string& path, const char* params) {
  std::string out = "file:";
  for (char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  out += "?";
  out += params;
  return out;
}

}  // namespace rt::store_files
