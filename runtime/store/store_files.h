// The files of the data folder as the SQLite store handles them: what stands at a path, the dated
// names damaged files are set aside under, and moving a file with its -wal and -shm.
#pragma once

#include <string>

namespace rt::store_files {

// Whether anything at all stands at `path`, a dangling link included.
bool present(const std::string& path);
// Now as "YYYYMMDD-HHMMSS", the stamp of a set-aside name (`ritmora.db.damaged-STAMP`).
std::string stamp_now();
// The local date a file was last written, "DD.MM.YYYY" (empty when it cannot be read).
std::string file_date(const std::string& path);
// `base`, or `base-2`, `base-3`... whichever is not taken yet.
std::string free_name(const std::string& base);
// Moves a database file with its -wal and -shm, kept paired under the new name.
bool move_with_companions(const std::string& from, const std::string& to, std::string& error);
// What stands in the save file's place when it is not a plain file; empty when it is one or none.
std::string not_a_file(const std::string& path);
// A file: URI for SQLite with `params` (e.g. "mode=ro"), the path's special characters escaped.
std::string uri_for(const std::string& path, const char* params);

}  // namespace rt::store_files
