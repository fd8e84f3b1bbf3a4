// The SQLite store's side of its id: the WAL checked before SQLite replays it, the good copy
// compared with the file, and the count of commits lost behind the lock file's record.
#include <filesystem>
#include <system_error>

#include "runtime/services/log.h"
#include "runtime/store/sqlite_backend.h"
#include "runtime/store/store_files.h"
#include "runtime/store/wal_reader.h"

namespace rt {

namespace fs = std::filesystem;
using namespace store_files;

void SqliteBackend::set_aside_foreign_wal() {
  const std::string wal = db_path_ + "-wal";
  std::error_code ec;
  if (!fs::is_regular_file(wal, ec) || fs::file_size(wal, ec) == 0 || ec) return;
  // The file's own id as its last checkpoint left it; a store from before the id (or a file
  // SQLite will judge itself) cannot be tied to a WAL and keeps it.
  StoreIdentity own = store_identity_of(uri_for(db_path_, "immutable=1"));
  if (!own.known) return;
  WalScan scan = scan_wal(wal, own.id.data(), own.id.size());
  if (scan.committed_frames == 0 || scan.holds) return;
  std::string aside = free_name(wal + ".damaged-" + stamp_now());
  std::string line = "store: " + wal + " holds " + std::to_string(scan.committed_frames) +
                     " committed frames of another store; ";
  fs::rename(wal, aside, ec);
  if (ec) {
    line += "cannot move it aside (" + ec.message() + "), removed it";
    fs::remove(wal, ec);
  } else {
    line += "moved it aside to " + aside;
  }
  fs::remove(db_path_ + "-shm", ec);
  wal_set_aside_ = true;
  hold_line(line + "; the file opens as its last checkpoint left it");
}

void SqliteBackend::hold_line(const std::string& line) {
  if (held_line_.empty()) {
    held_line_ = line;
    return;
  }
  held_line_ += "; then " + (line.rfind("store: ", 0) == 0 ? line.substr(7) : line);
}

void SqliteBackend::flush_line() {
  if (!held_line_.empty() && log_) log_->warning(held_line_);
  held_line_.clear();
}

bool SqliteBackend::good_copy_is_ahead() {
  const bool behind_record = lock_record_.known && lock_record_.id == identity_.id && lock_record_.seq > identity_.seq;
  if (!wal_set_aside_ && !behind_record) return false;
  StoreIdentity good = store_identity_of(uri_for(good_path_, "immutable=1"));
  std::size_t keys = 0;
  return good.known && good.id == identity_.id && good.seq > identity_.seq && good_copy_keys(keys);
}

void SqliteBackend::count_lost_commits() {
  if (!lock_record_.known || !identity_.known || lock_record_.id != identity_.id || lock_record_.seq <= identity_.seq) {
    return;
  }
  const std::string count = "the last " + std::to_string(lock_record_.seq - identity_.seq) +
                            " commits its lock record saw (it holds commit " + std::to_string(identity_.seq) + " of " +
                            std::to_string(lock_record_.seq) + ")";
  // Joined to what the start set aside, if anything, so the start still says it in one line.
  if (held_line_.empty())
    held_line_ = "store: " + db_path_ + " lacks " + count + "; the career goes on from there";
  else
    held_line_ += "; the file lacks " + count;
  if (start_note_.kind == StartNote::Kind::none) start_note_ = {StartNote::Kind::lost_recent, {}};
  lock_record_ = identity_;  // said once
}

}  // namespace rt
