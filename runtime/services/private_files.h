// Files and folders the game writes, made for the player alone and never through a planted link:
// folders 0700 and files 0600 whatever the umask, a file opened with O_NOFOLLOW, or written whole
// to a fresh temporary file and renamed into place (a rename replaces a link, never its target).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <system_error>

namespace rt {

inline constexpr unsigned kPrivateFolderMode = 0700;
inline constexpr unsigned kPrivateFileMode = 0600;

// Makes `path` and any missing parents, each 0700. True when `path` is a folder afterwards (an
// existing one keeps its mode); a link in its place counts only if it leads to a folder.
bool make_private_folders(const std::string& path, std::error_code& ec);

// open(2) with O_NOFOLLOW | O_CLOEXEC and mode 0600; a file the call creates is the player's
// alone. -1 with errno set (ELOOP for a link).
int open_private(const std::string& path, int flags);

// fopen for appending, the same way: never through a link, created 0600. Null when it fails.
std::FILE* append_private(const std::string& path);

// A fresh file beside `path` (path.tmp-XXXXXX, 0600, made with O_EXCL), its name in `tmp`;
// -1 when none can be made.
int fresh_beside(const std::string& path, std::string& tmp);

// `bytes` written to a fresh file beside `path`, then renamed onto `path`. On failure
// nothing is left behind and `error` says why.
bool replace_file(const std::string& path, const void* bytes, std::size_t size, std::string* error = nullptr);

// The file at `from` copied to a fresh file beside `to` and renamed onto `to`.
bool copy_replacing(const std::string& from, const std::string& to, std::string* error = nullptr);

}  // namespace rt
