#include "runtime/services/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace rt {

namespace fs = std::filesystem;

bool make_private_folders(const std::string& path, std::error_code& ec) {
  ec.clear();
  if (path.empty()) {
    ec = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  // Outermost first, so each folder made is made 0700 by this call and not by a parent's mode.
  std::vector<fs::path> missing;
  for (fs::path p = fs::path(path).lexically_normal(); !p.empty(); p = p.parent_path()) {
    std::error_code e;
    if (fs::exists(fs::symlink_status(p, e))) break;  // a link counts as there: never made through
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
      ec = std::error_code(errno, std::generic_category());
      return false;
    }
    ::chmod(it->c_str(), kPrivateFolderMode);  // the umask may have taken bits off
  }
  if (!fs::is_directory(path, ec)) {
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return false;
  }
  return true;
}

int open_private(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
}

std::FILE* append_private(const std::string& path) {
  int fd = open_private(path, O_WRONLY | O_APPEND | O_CREAT);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "a");
  if (!f) ::close(fd);
  return f;
}

int fresh_beside(const std::string& path, std::string& tmp) {
  std::string name = path + ".tmp-XXXXXX";
  // mkstemp makes the file 0600 with O_EXCL: nothing that stood there, link or file, is opened.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  tmp = name;
  return fd;
}

namespace {

bool write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Closes `fd`, renames `tmp` onto `path` when all went well, and cleans up when not.
bool finish(int fd, bool ok, const std::string& tmp, const std::string& path, std::string* error) {
  std::string why = ok ? "" : std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, why = std::strerror(errno);
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false, why = std::strerror(errno);
  if (!ok) {
    ::unlink(tmp.c_str());
    if (error) *error = "cannot write " + path + ": " + why;
  }
  return ok;
}

}  // namespace

bool replace_file(const std::string& path, const void* bytes, std::size_t size, std::string* error) {
  std::string tmp;
  int fd = fresh_beside(path, tmp);
  if (fd < 0) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return finish(fd, write_all(fd, static_cast<const char*>(bytes), size), tmp, path, error);
}

bool copy_replacing(const std::string& from, const std::string& to, std::string* error) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    if (error) *error = "cannot read " + from + ": " + std::strerror(errno);
    return false;
  }
  std::string tmp;
  int out = fresh_beside(to, tmp);
  if (out < 0) {
    if (error) *error = "cannot write " + to + ": " + std::strerror(errno);
    ::close(in);
    return false;
  }
  bool ok = true;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    if (!write_all(out, buf, static_cast<std::size_t>(n))) {
      ok = false;
      break;
    }
  }
  ::close(in);
  return finish(out, ok, tmp, to, error);
}

}  // namespace rt
