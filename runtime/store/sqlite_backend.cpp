#include "runtime/store/sqlite_backend.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "runtime/services/log.h"
#include "runtime/services/private_files.h"
#include "runtime/store/row_sum.h"
#include "runtime/store/store_files.h"

namespace rt {

// open_sqlite_store warns itself when the file cannot be written at start; the store must not
// warn a second time for the same trouble at its first failed commit.
struct PrefStoreAccess {
  static void note_failure_warned(PrefStore& store) { store.warned_failure_ = true; }
};

namespace fs = std::filesystem;
using namespace store_files;

namespace {

// As many log frames as SQLite's own automatic checkpoint waits for (about 4 MiB).
constexpr int kCheckpointPages = 1000;

constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// Whether the prefs table has the column `name`: stores made before the checksum have no `sum`,
// and stores made before the rows carried their commit's sequence no `seq` (theirs is only in
// store_state).
bool has_column(sqlite3* db, const char* name) {
  sqlite3_stmt* stmt = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info('prefs') WHERE name = ?1", -1, &stmt, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    found = sqlite3_step(stmt) == SQLITE_ROW;
  }
  sqlite3_finalize(stmt);
  return found;
}

// Whether every row of the save has its checksum: true from the first start of a game with
// checksums on. Before, a row without one is from an older game; after, it is damage. The mark is
// a view, a line in the schema and no page of its own.
bool has_whole_sums(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  bool found = false;
  if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'sums_whole'", -1, &stmt, nullptr) == SQLITE_OK) {
    found = sqlite3_step(stmt) == SQLITE_ROW;
  }
  sqlite3_finalize(stmt);
  return found;
}

bool is_damage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace

SqliteBackend::SqliteBackend(std::string folder, Log* log)
    : folder_(std::move(folder)),
      db_path_((fs::path(folder_) / "ritmora.db").string()),
      good_path_(db_path_ + ".good"),
      log_(log) {}

SqliteBackend::~SqliteBackend() {
  close_db();
  lock_writer_.detach();
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

// One copy of the game per data folder: two would mix their saves, the later writer silently
// taking the other's weeks. A process-wide record lock on ritmora.lock, released by the system
// whenever the process ends, so a crash never leaves the folder locked. A lock file that stands
// there but cannot be opened or locked (a folder or a link in its place, another user's file, a
// read-only one) counts as held: this copy cannot know that no other has the career open.
SqliteBackend::Lock SqliteBackend::take_folder_lock(std::string& why) {
  std::error_code ec;
  make_private_folders(folder_, ec);
  const std::string path = (fs::path(folder_) / "ritmora.lock").string();
  struct stat st {};
  const bool there = ::lstat(path.c_str(), &st) == 0;
  lock_fd_ = open_private(path, O_RDWR | O_CREAT);
  if (lock_fd_ < 0) {
    why = errno == ELOOP ? "a link stands in its place" : std::strerror(errno);
    // Nothing there and no file can be made: the folder cannot take saves either, and the next
    // save tries again.
    return there ? Lock::held : Lock::no_file;
  }
  if (::fstat(lock_fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a plain file";
    ::close(lock_fd_);
    lock_fd_ = -1;
    return Lock::held;
  }
  struct flock lk {};
  lk.l_type = F_WRLCK;
  lk.l_whence = SEEK_SET;
  if (fcntl(lock_fd_, F_SETLK, &lk) == 0) {
    ::fchmod(lock_fd_, kPrivateFileMode);  // one made before by a looser game or umask
    lock_record_ = read_lock_record(lock_fd_);
    return Lock::taken;
  }
  const int err = errno;
  // Held by another process: nothing more to say. Any other failure says why.
  if (err != EACCES && err != EAGAIN) why = std::strerror(err);
  ::close(lock_fd_);
  lock_fd_ = -1;
  return Lock::held;
}

int SqliteBackend::exec(sqlite3* db, const char* sql) {
  ++statements_;
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int SqliteBackend::step(sqlite3_stmt* stmt) {
  ++statements_;
  return sqlite3_step(stmt);
}

bool SqliteBackend::start() {
  std::string lock_why;
  const Lock lock = take_folder_lock(lock_why);
  if (lock == Lock::held) {
    locked_out_ = true;
    std::string read_reason;
    bool read = read_only_fallback(read_reason);
    if (log_) {
      log_->warning("store: another copy of the game is using " + folder_ +
                    (lock_why.empty() ? "" : " (its ritmora.lock cannot be taken: " + lock_why + ")") +
                    "; this one plays without saving" +
                    (read ? " from the " + std::to_string(loaded_.size()) + " keys read from " + read_reason : ""));
    }
    failing_ = true;
    return false;
  }
  std::string reason;
  if (lock == Lock::taken && open_for_write(reason) == Opened::ok) return true;
  if (lock == Lock::no_file) reason = "cannot make its lock file: " + lock_why;
  std::string read_reason;
  bool read = read_only_fallback(read_reason);
  if (log_) {
    std::string line = "store: cannot write " + db_path_ + " (" + reason + "); playing from memory";
    if (read) {
      line += " with the " + std::to_string(loaded_.size()) + " keys read from " + read_reason;
    } else if (!read_reason.empty()) {
      line += ", nothing could be read (" + read_reason + ")";
    }
    line += ", retrying at each save";
    log_->warning(line);
  }
  failing_ = true;
  return false;
}

// A plain error while reading an open file is the file's doing (a header SQLite refuses as
// "unsupported file format"), not the disk's: damage, as when reading the rows. So is "out of
// memory" here: a malformed header can claim sizes SQLite cannot allocate, and no real shortage
// stops the reading of a save this small (the file would only go aside, kept).
SqliteBackend::Opened SqliteBackend::failed(sqlite3* db, int rc, const std::string& what, std::string& reason) {
  reason = what + ": " + sqlite3_errmsg(db);
  const int primary = rc & 0xff;
  return primary == SQLITE_ERROR || primary == SQLITE_NOMEM || is_damage(rc) ? Opened::damaged : Opened::unavailable;
}

// The first column of the first row of `sql`, as a number or as text.
int SqliteBackend::query(sqlite3* db, const char* sql, int64_t* number, std::string* text) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = step(stmt);
    if (rc == SQLITE_ROW) {
      if (number) *number = sqlite3_column_int64(stmt, 0);
      if (text) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        *text = t ? reinterpret_cast<const char*>(t) : "";
      }
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

SqliteBackend::Opened SqliteBackend::quick_check(sqlite3* db, std::string& reason) {
  std::string verdict;
  if (int rc = query(db, "PRAGMA quick_check", nullptr, &verdict); rc != SQLITE_OK)
    return failed(db, rc, "quick_check", reason);
  if (verdict != "ok") {
    reason = "quick_check: " + verdict;
    return Opened::damaged;
  }
  return Opened::ok;
}

// Everything before the rows: whether the file is new, ours, of our version and whole.
SqliteBackend::Opened SqliteBackend::check_header(sqlite3* db, std::string& reason, bool& fresh) {
  int64_t pages = 0, app_id = 0, version = 0, objects = 0;
  int rc = query(db, "PRAGMA page_count", &pages);
  if (rc != SQLITE_OK) return failed(db, rc, "cannot read it", reason);
  if (pages == 0) {
    fresh = true;
    return Opened::ok;
  }
  // A header whose write version is past 2 makes SQLite open the file read-only, as if the folder
  // were: no file of ours has one, so it is damage, whether the save or its good copy.
  if (const char* file = sqlite3_db_filename(db, "main"); file && *file) {
    std::ifstream in(file, std::ios::binary);
    char head[20];
    if (in.read(head, sizeof head) && static_cast<unsigned char>(head[18]) > 2) {
      reason = "its header forbids writing";
      return Opened::damaged;
    }
  }
  // Our files hold UTF-8 text; the keys are read as bytes, so a file in UTF-16 (a foreign one,
  // or a header with a false encoding that would otherwise be taken for a new store) would
  // give every key back under another name.
  std::string encoding;
  if ((rc = query(db, "PRAGMA encoding", nullptr, &encoding)) != SQLITE_OK)
    return failed(db, rc, "cannot read it", reason);
  if (encoding != "UTF-8") {
    reason = "text encoding " + encoding + ", not ours";
    return Opened::damaged;
  }
  if ((rc = query(db, "PRAGMA application_id", &app_id)) != SQLITE_OK) return failed(db, rc, "cannot read it", reason);
  if ((rc = query(db, "PRAGMA user_version", &version)) != SQLITE_OK) return failed(db, rc, "cannot read it", reason);
  if ((rc = query(db, "SELECT count(*) FROM sqlite_schema", &objects)) != SQLITE_OK)
    return failed(db, rc, "cannot read it", reason);
  // Created by us but stopped before the schema was written: nothing to lose. Its structure is
  // checked all the same: a header with a false free list reads as empty, takes the new table
  // and its first saves, and is found damaged only at the next start.
  if (app_id == 0 && version == 0 && objects == 0) {
    fresh = true;
    return quick_check(db, reason);
  }
  if (app_id != kStoreApplicationId) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "not a Ritmora store: application_id 0x%08X", static_cast<unsigned>(app_id));
    reason = buf;
    return Opened::damaged;
  }
  if (version != kStoreSchemaVersion) {
    reason = "unknown schema version " + std::to_string(version);
    return Opened::damaged;
  }
  return quick_check(db, reason);
}

// One row of prefs into `rows`: of its kind, in range, matching its checksum. A row without a
// checksum passes only in a save no game with checksums has opened (`null_sums`). A row's commit
// sequence, where it has one, is part of its checksum.
SqliteBackend::Opened SqliteBackend::read_row(sqlite3_stmt* stmt, bool null_sums,
                                              std::unordered_map<std::string, PrefValue>& rows, std::string& reason) {
  const void* key_bytes = sqlite3_column_blob(stmt, 0);
  std::string key(key_bytes ? static_cast<const char*>(key_bytes) : "",
                  static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
  const int kind = sqlite3_column_int(stmt, 1);
  if (kind != kKindInt && kind != kKindText) {
    reason = "key " + key + " has unknown kind " + std::to_string(kind);
    return Opened::damaged;
  }
  // A cell of the wrong type (text or a real where a number belongs) would read as 0 or cut.
  const bool typed = sqlite3_column_type(stmt, kind == kKindInt ? 2 : 3) ==
                     (kind == kKindInt ? SQLITE_INTEGER : SQLITE_TEXT);
  const int sum_type = sqlite3_column_type(stmt, 4);
  const int seq_type = sqlite3_column_type(stmt, 5);
  if (!typed || (sum_type != SQLITE_NULL && sum_type != SQLITE_INTEGER) ||
      (seq_type != SQLITE_NULL && (seq_type != SQLITE_INTEGER || sqlite3_column_int64(stmt, 5) < 0))) {
    reason = "value of " + key + " is not of its kind";
    return Opened::damaged;
  }
  if (sum_type == SQLITE_NULL && (!null_sums || seq_type != SQLITE_NULL)) {
    reason = "row of " + key + " has lost its checksum";
    return Opened::damaged;
  }
  const int64_t v = kind == kKindInt ? sqlite3_column_int64(stmt, 2) : 0;
  if (v < INT32_MIN || v > INT32_MAX) {
    reason = "value of " + key + " is out of range";
    return Opened::damaged;
  }
  const void* text = kind == kKindText ? sqlite3_column_blob(stmt, 3) : nullptr;
  std::string_view tv(text ? static_cast<const char*>(text) : "",
                      kind == kKindText ? static_cast<std::size_t>(sqlite3_column_bytes(stmt, 3)) : 0);
  const bool sum_holds = seq_type == SQLITE_NULL
                             ? row_sum::matches(sqlite3_column_int64(stmt, 4), key, kind, static_cast<int32_t>(v), tv)
                             : row_sum::with_seq(row_sum::of(key, kind, static_cast<int32_t>(v), tv),
                                                 sqlite3_column_int64(stmt, 5)) == sqlite3_column_int64(stmt, 4);
  if (sum_type == SQLITE_INTEGER && !sum_holds) {
    reason = "row of " + key + " does not match its checksum";
    return Opened::damaged;
  }
  if (kind == kKindInt)
    rows[std::move(key)] = static_cast<int32_t>(v);
  else
    rows[std::move(key)] = std::string(tv);
  return Opened::ok;
}

SqliteBackend::Opened SqliteBackend::read_rows(sqlite3* db, std::unordered_map<std::string, PrefValue>& rows,
                                               std::string& reason) {
  const bool sums = has_column(db, "sum");
  const bool seqs = sums && has_column(db, "seq");
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db,
                              seqs   ? "SELECT key, kind, int_value, text_value, sum, seq FROM prefs"
                              : sums ? "SELECT key, kind, int_value, text_value, sum, NULL FROM prefs"
                                     : "SELECT key, kind, int_value, text_value, NULL, NULL FROM prefs",
                              -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    reason = std::string("no usable prefs table: ") + sqlite3_errmsg(db);
    // Our id but not our table is a damaged file, not a passing trouble.
    return (rc & 0xff) == SQLITE_ERROR || is_damage(rc) ? Opened::damaged : Opened::unavailable;
  }
  const bool null_sums = !sums || !has_whole_sums(db);
  while ((rc = step(stmt)) == SQLITE_ROW) {
    if (read_row(stmt, null_sums, rows, reason) != Opened::ok) {
      sqlite3_finalize(stmt);
      return Opened::damaged;
    }
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) return failed(db, rc, "reading rows", reason);
  return Opened::ok;
}

SqliteBackend::Opened SqliteBackend::check_and_read(sqlite3* db, std::unordered_map<std::string, PrefValue>& rows,
                                                    std::string& reason, bool& fresh, StoreIdentity* identity) {
  fresh = false;
  StoreIdentity unused;
  if (!identity) identity = &unused;
  *identity = StoreIdentity{};
  rows.clear();
  if (Opened header = check_header(db, reason, fresh); header != Opened::ok || fresh) return header;
  if (Opened read = read_rows(db, rows, reason); read != Opened::ok) return read;
  std::string why;
  int rc = SQLITE_OK;
  switch (read_store_identity(db, *identity, why, rc)) {
    case IdentityRead::damaged: reason = why; return Opened::damaged;
    case IdentityRead::failed: return failed(db, rc, "reading store_state", reason);
    default: return Opened::ok;
  }
}

bool SqliteBackend::good_copy_keys(std::size_t& keys, std::string* why) {
  std::error_code ec;
  if (!present(good_path_)) return false;
  if (std::string odd = not_a_file(good_path_); !odd.empty()) {
    if (why) *why = odd;
    return false;
  }
  sqlite3* gdb = nullptr;
  bool ok = false;
  std::string reason;
  if (sqlite3_open_v2(uri_for(good_path_, "mode=ro").c_str(), &gdb, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
      SQLITE_OK) {
    std::unordered_map<std::string, PrefValue> rows;
    bool fresh = false;
    ok = check_and_read(gdb, rows, reason, fresh) == Opened::ok;
    keys = rows.size();
  } else {
    reason = gdb ? sqlite3_errmsg(gdb) : "cannot open";
  }
  sqlite3_close(gdb);
  if (why) *why = reason;
  return ok;
}

bool SqliteBackend::set_aside_and_restore(const std::string& damage, bool move_file, std::string& line) {
  std::error_code ec;
  std::string stamp = stamp_now();
  std::string aside = free_name(db_path_ + ".damaged-" + stamp);
  std::string move_error;
  if (move_file || fs::exists(db_path_ + "-wal", ec)) {
    if (!present(db_path_)) {
      // Only a WAL without its file: it goes aside on its own, never replayed into the copy.
      fs::rename(db_path_ + "-wal", aside + "-wal", ec);
      fs::remove(db_path_ + "-shm", ec);
      if (ec) move_error = ec.message();
    } else if (!move_with_companions(db_path_, aside, move_error)) {
      move_error = move_error.empty() ? "cannot move it" : move_error;
    }
    if (!move_error.empty()) {
      line = "it " + damage + " and cannot be moved aside: " + move_error;
      return false;
    }
    line = "store: " + db_path_ + " " + damage + "; moved it aside to " + aside;
  } else {
    fs::remove(db_path_, ec);  // the empty file SQLite made on opening; nothing was there
    line = "store: " + db_path_ + " " + damage;
  }
  std::string good_reason;
  bool have_good = present(good_path_);
  std::size_t keys = 0;
  bool good_ok = have_good && good_copy_keys(keys, &good_reason);
  if (good_ok) {
    // Copied to a fresh file beside and renamed into place: nothing planted in the folder is
    // written through.
    if (!copy_replacing(good_path_, db_path_)) {
      line += "; could not restore the last good copy " + good_path_ + ", starting with an empty store";
      start_note_ = {StartNote::Kind::started_anew, {}};
    } else {
      line += "; restored the last good copy " + good_path_;
      start_note_ = {StartNote::Kind::restored, file_date(good_path_)};
    }
  } else if (have_good) {
    std::string good_aside = free_name(good_path_ + ".damaged-" + stamp);
    std::string good_move_error;
    move_with_companions(good_path_, good_aside, good_move_error);
    line += "; the good copy was unusable too (" + good_reason + "), moved it aside to " + good_aside +
            "; starting with an empty store";
    start_note_ = {StartNote::Kind::started_anew, {}};
  } else {
    line += "; no good copy, starting with an empty store";
    start_note_ = {StartNote::Kind::started_anew, {}};
  }
  return true;
}

SqliteBackend::Opened SqliteBackend::open_for_write(std::string& reason) {
  struct Flush {
    SqliteBackend* backend;
    ~Flush() { backend->flush_line(); }
  } flush{this};
  if (write_blocked_) {
    reason = "writing is blocked";
    return Opened::unavailable;
  }
  std::error_code ec;
  if (!make_private_folders(folder_, ec)) {
    reason = "cannot create the folder: " + ec.message();
    return Opened::unavailable;
  }
  // Second round only after a damaged file was set aside and replaced.
  for (int round = 0; round < 2; ++round) {
    if (std::optional<Opened> done = open_round(round, reason)) return *done;
  }
  return Opened::unavailable;
}

// The file goes aside (and the good copy, if sound, takes its place) for another round: none
// when that worked, else unavailable with `reason` saying why.
std::optional<SqliteBackend::Opened> SqliteBackend::aside_for_another_round(const std::string& damage, bool move_file,
                                                                            std::string& reason) {
  std::string line;
  if (!set_aside_and_restore(damage, move_file, line)) {
    reason = line;
    return Opened::unavailable;
  }
  hold_line(line);
  return std::nullopt;
}

// One try at opening the file: a result, or none to try once more with what was set in its place.
std::optional<SqliteBackend::Opened> SqliteBackend::open_round(int round, std::string& reason) {
  std::error_code ec;
  // A folder or a link in the file's place: SQLite would refuse the one and follow the other
  // wherever it points. Either goes aside like a damaged file.
  if (std::string odd = not_a_file(db_path_); !odd.empty()) {
    if (round == 1) {
      reason = odd;
      return Opened::unavailable;
    }
    return aside_for_another_round(odd, true, reason);
  }
  // What lies there before SQLite creates the file on opening.
  Found found = Found::present;
  if (!fs::exists(db_path_, ec))
    found = Found::missing;
  else if (fs::file_size(db_path_, ec) == 0 && !ec)
    found = Found::empty;
  if (round == 0 && found == Found::present) set_aside_foreign_wal();
  // SQLite follows a link at its log's or index's name, and gives them the file's mode: links
  // there go, and a new file is made the player's alone before SQLite sees it.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    if (fs::is_symlink(fs::symlink_status(db_path_ + suffix, ec))) fs::remove(db_path_ + suffix, ec);
  }
  if (found == Found::missing) {
    if (int fd = open_private(db_path_, O_RDWR | O_CREAT | O_EXCL); fd >= 0) ::close(fd);
  }
  sqlite3* db = nullptr;
  // Only this thread uses the connection (the disk thread has its own): no mutex around each call.
  int rc = sqlite3_open_v2(db_path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc != SQLITE_OK) {
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return Opened::unavailable;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  std::unordered_map<std::string, PrefValue> rows;
  bool fresh = false;
  StoreIdentity identity;
  Opened state = check_and_read(db, rows, reason, fresh, &identity);
  if (state == Opened::unavailable) {
    sqlite3_close(db);
    return state;
  }
  // A file that is missing, empty or stopped before its schema, beside a good copy that holds
  // data, is what a full disk or an interrupted copy leaves: the data is in the good copy.
  std::size_t good_keys = 0;
  if (state == Opened::ok && fresh && round == 0 && good_copy_keys(good_keys) && good_keys > 0) {
    state = Opened::damaged;
    reason = found == Found::missing ? "is missing" : found == Found::empty ? "is empty" : "is not whole";
  } else if (state == Opened::damaged) {
    reason = "is damaged or not ours (" + reason + ")";
  }
  if (state == Opened::damaged) {
    // Closing would checkpoint the file's WAL into it; it goes aside exactly as found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    if (round == 1) return Opened::unavailable;  // the copy we just put there failed: give up on the file
    return aside_for_another_round(reason, found != Found::missing, reason);
  }
  // Started anew beside a good copy that holds data (it could not be restored): that copy is
  // the only one left of the career and is not replaced at close.
  if (fresh && good_keys > 0) keep_good_copy_ = true;
  if (fresh) {
    rc = create_schema(db, identity);
    if (rc != SQLITE_OK) {
      reason = std::string("cannot create the table: ") + sqlite3_errmsg(db);
      const bool damaged = is_damage(rc);
      if (damaged) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      sqlite3_close(db);
      if (!damaged || round == 1) return Opened::unavailable;
      // A file that read as empty but is malformed where the table goes: aside like any
      // damaged file, or the game would play from memory on a folder it can write.
      return aside_for_another_round("is damaged (" + reason + ")", true, reason);
    }
  } else if (Opened up = upgrade(db, rows, identity, reason); up != Opened::ok) {
    sqlite3_close(db);
    return up;
  }
  identity_ = identity;
  // Commits lost behind the file (its WAL gone or not its own) may still be in the good copy.
  if (round == 0 && good_copy_is_ahead()) {
    sqlite3_close(db);
    return aside_for_another_round("is behind its good copy (commit " + std::to_string(identity.seq) + ")", true, reason);
  }
  return go_live(db, std::move(rows), reason);
}

int SqliteBackend::create_schema(sqlite3* db, StoreIdentity& identity) {
  identity = new_store_identity();
  char init[640];
  std::snprintf(init, sizeof init,
                "BEGIN IMMEDIATE;"
                "PRAGMA application_id = %d;"
                "PRAGMA user_version = %d;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
                " int_value INTEGER, text_value TEXT, sum INTEGER, seq INTEGER) WITHOUT ROWID;"
                "CREATE VIEW IF NOT EXISTS sums_whole AS SELECT 1;%s"
                "COMMIT;",
                kStoreApplicationId, kStoreSchemaVersion, store_state_sql(identity).c_str());
  return exec(db, init);
}

// A save from an older game, brought up to this one's at its first write: every row its checksum
// (the older game reads the file all the same, so the schema version stays), then the store's id.
SqliteBackend::Opened SqliteBackend::upgrade(sqlite3* db, const std::unordered_map<std::string, PrefValue>& rows,
                                             StoreIdentity& identity, std::string& reason) {
  if (!has_whole_sums(db)) {
    int rc = exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK && !has_column(db, "sum")) rc = exec(db, "ALTER TABLE prefs ADD COLUMN sum INTEGER");
    sqlite3_stmt* stmt = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "UPDATE prefs SET sum = ?2 WHERE key = ?1", -1, &stmt, nullptr);
    for (auto it = rows.begin(); rc == SQLITE_OK && it != rows.end(); ++it) {
      const int32_t* v = std::get_if<int32_t>(&it->second);
      const int64_t sum = v ? row_sum::of(it->first, kKindInt, *v, {})
                            : row_sum::of(it->first, kKindText, 0, std::get<std::string>(it->second));
      sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
      sqlite3_bind_int64(stmt, 2, sum);
      rc = step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_OK) rc = exec(db, "CREATE VIEW sums_whole AS SELECT 1; COMMIT;");
    if (rc != SQLITE_OK) {
      reason = std::string("cannot add the checksums: ") + sqlite3_errmsg(db);
      if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
      return is_damage(rc) ? Opened::damaged : Opened::unavailable;
    }
  }
  // A store from before the identity row gets its id at this first write, the same way; one from
  // before the rows carried their commit's sequence gets the column (its rows keep none, and its
  // sequence stays where it was, in store_state).
  const bool seqs = has_column(db, "seq");
  if (!identity.known || !seqs) {
    StoreIdentity made = identity.known ? identity : new_store_identity();
    std::string sql = "BEGIN IMMEDIATE;";
    if (!seqs) sql += "ALTER TABLE prefs ADD COLUMN seq INTEGER;";
    if (!identity.known) sql += store_state_sql(made);
    int rc = exec(db, (sql + "COMMIT;").c_str());
    if (rc != SQLITE_OK) {
      reason = std::string("cannot add the store's id: ") + sqlite3_errmsg(db);
      if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
      return is_damage(rc) ? Opened::damaged : Opened::unavailable;
    }
    identity = made;
  }
  return Opened::ok;
}

// The opened file becomes the store's: WAL with synchronous=NORMAL (a commit survives the
// application dying at any point, and a frame's save costs no fsync), statements ready.
SqliteBackend::Opened SqliteBackend::go_live(sqlite3* db, std::unordered_map<std::string, PrefValue> rows,
                                             std::string& reason) {
  int rc = exec(db, "PRAGMA journal_mode = WAL");
  if (rc == SQLITE_OK) rc = exec(db, "PRAGMA synchronous = NORMAL");
  if (rc != SQLITE_OK) {
    reason = std::string("cannot set the journal mode: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return Opened::unavailable;
  }
  db_ = db;
  if (!prepare_statements()) {
    reason = std::string("cannot prepare statements: ") + sqlite3_errmsg(db_);
    close_db();
    return Opened::unavailable;
  }
  loaded_ = std::move(rows);
  state_row_due_ = true;  // the log this connection finds may start over at its first commit
  count_lost_commits();
  write_lock_record(lock_fd_, identity_);
  lock_writer_.attach(lock_fd_);
  return Opened::ok;
}

bool SqliteBackend::read_only_fallback(std::string& from) {
  auto try_read = [&](const std::string& path, std::string& why) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    // Plain read-only first; immutable when the folder does not even let SQLite make its -shm.
    for (const char* params : {"mode=ro", "immutable=1"}) {
      sqlite3* db = nullptr;
      int rc = sqlite3_open_v2(uri_for(path, params).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (rc != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        continue;
      }
      std::unordered_map<std::string, PrefValue> rows;
      bool fresh = false;
      Opened state = check_and_read(db, rows, why, fresh);
      sqlite3_close(db);
      if (state == Opened::ok) {
        loaded_ = std::move(rows);
        return true;
      }
      if (state == Opened::damaged) return false;
    }
    return false;
  };
  std::string why;
  if (try_read(db_path_, why)) {
    from = db_path_;
    return true;
  }
  std::string good_why;
  if (try_read(good_path_, good_why)) {
    from = "the good copy " + good_path_;
    return true;
  }
  from = why;
  return false;
}

bool SqliteBackend::prepare_statements() {
  auto prep = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  return prep("BEGIN IMMEDIATE", &begin_) && prep("COMMIT", &commit_) && prep("ROLLBACK", &rollback_) &&
         prep(
             "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value, sum, seq) VALUES(?1, 0, ?2, NULL, ?3, ?4)",
             &upsert_int_) &&
         prep(
             "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value, sum, seq) VALUES(?1, 1, NULL, ?2, ?3, ?4)",
             &upsert_text_) &&
         prep("DELETE FROM prefs WHERE key = ?1", &erase_) && prep("DELETE FROM prefs", &erase_all_) &&
         prep(kSetSequenceSql, &set_seq_);
}

void SqliteBackend::finalize_statements() {
  for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_int_, &upsert_text_, &erase_, &erase_all_, &set_seq_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
}

void SqliteBackend::close_db() {
  worker_.reset();  // before the file's last connection closes
  wal_pages_ = 0;
  finalize_statements();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

std::unordered_map<std::string, PrefValue> SqliteBackend::load() { return std::move(loaded_); }

bool SqliteBackend::commit(bool cleared, const std::vector<PrefChange>& changes) {
  if (closed_) return false;
  if (!cleared && changes.empty()) return true;
  if (locked_out_) return false;  // said once at start
  if (write_fault_ != WriteFault::none) {
    if (!failing_ && log_) {
      log_->info("store: saving to " + db_path_ + " failed: " +
                 (write_fault_ == WriteFault::disk_full ? "database or disk is full"
                                                        : "attempt to write a readonly database"));
    }
    failing_ = true;
    return false;
  }
  if (!db_) {
    std::string reason;
    // A folder that could not take the lock file at start must take it before any save.
    if (lock_fd_ < 0) {
      std::string why;
      const Lock lock = take_folder_lock(why);
      if (lock == Lock::held) {
        locked_out_ = true;
        if (log_) log_->warning("store: another copy of the game is using " + folder_ + "; this one saves no more");
        failing_ = true;
        return false;
      }
      if (lock == Lock::no_file) {
        if (!failing_ && log_) log_->info("store: cannot make the lock file in " + folder_ + ": " + why);
        failing_ = true;
        return false;
      }
    }
    if (open_for_write(reason) != Opened::ok) {
      if (!failing_ && log_) log_->info("store: cannot open " + db_path_ + " for writing: " + reason);
      failing_ = true;
      return false;
    }
    loaded_.clear();  // the store already holds its own view; this file only receives changes
  }

  if (!worker_) start_worker();
  if (std::string why = worker_->take_error(); !why.empty() && log_) {
    log_->warning("store: could not refresh the good copy " + good_path_ + ": " + why);
  }

  auto run = [&](sqlite3_stmt* stmt) {
    int rc = step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  };

  const int64_t seq = identity_.seq + 1;
  bool ok = run(begin_);
  bool state_row = state_row_due_ || (ok && log_may_start_over());
  bool wrote_key = false;
  if (ok && cleared) ok = run(erase_all_);
  for (std::size_t i = 0; ok && i < changes.size(); ++i) {
    const PrefChange& c = changes[i];
    if (c.erased) {
      sqlite3_bind_text(erase_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
      ok = run(erase_);
      sqlite3_clear_bindings(erase_);
      continue;
    }
    // One statement per kind, the kind written into it: every parameter is bound anew for each row.
    const int32_t* v = std::get_if<int32_t>(&c.value);
    sqlite3_stmt* upsert = v ? upsert_int_ : upsert_text_;
    sqlite3_bind_text(upsert, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
    if (v) {
      sqlite3_bind_int(upsert, 2, *v);
      sqlite3_bind_int64(upsert, 3, row_sum::with_seq(row_sum::of(c.key, kKindInt, *v, {}), seq));
    } else {
      const std::string& s = std::get<std::string>(c.value);
      sqlite3_bind_text(upsert, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      sqlite3_bind_int64(upsert, 3, row_sum::with_seq(row_sum::of(c.key, kKindText, 0, s), seq));
    }
    sqlite3_bind_int64(upsert, 4, seq);
    ok = run(upsert);
    wrote_key = true;
  }
  // The rows written carry the sequence. The state row takes it too in a frame that writes no key,
  // and in one that may start the log over, so every log holds the store's id in its first commit.
  if (!wrote_key) state_row = true;
  if (ok && state_row) {
    sqlite3_bind_int64(set_seq_, 1, seq);
    ok = run(set_seq_);
  }
  if (ok) ok = run(commit_);
  if (ok) {
    failing_ = false;
    identity_.seq = seq;
    state_row_due_ = false;
    state_row_behind_ = !state_row;
    lock_writer_.write(lock_fd_, identity_);
    // Asked once per 1000 more pages, or again after a quarter second while the log stays long:
    // a checkpoint that has caught up lets the next commit start the log over from its
    // beginning, and one asked at every commit would only contend with the commits.
    if (wal_pages_ < asked_at_pages_) asked_at_pages_ = 0;  // the log started over
    if (wal_pages_ >= kCheckpointPages) {
      const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      if (wal_pages_ >= asked_at_pages_ + kCheckpointPages || now - asked_at_ >= 0.25) {
        worker_->checkpoint();
        asked_at_pages_ = wal_pages_;
        asked_at_ = now;
      }
    }
    return true;
  }
  std::string reason = sqlite3_errmsg(db_);
  // Some errors (a full disk among them) already rolled the transaction back. Its frames may have
  // started the log over: the next commit writes the id.
  state_row_due_ = true;
  if (!sqlite3_get_autocommit(db_)) run(rollback_);
  if (!failing_ && log_) log_->info("store: saving to " + db_path_ + " failed: " + reason);
  failing_ = true;
  return false;
}

// Whether the commit now open may start the log over. SQLite does so only when, as the
// transaction began, a checkpoint had copied every frame of the log into the file (or the log was
// empty); it reads that from the header of the log's index (the -shm file, in a form every SQLite
// shares), and so does this. With the write lock held no frame can be added and the copied count
// only grows, so a count short of the log's end here was short at the start too. Anything
// unexpected counts as "may".
bool SqliteBackend::log_may_start_over() {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
      file->pMethods->iVersion < 2 || !file->pMethods->xShmMap)
    return true;
  volatile void* region = nullptr;
  if (file->pMethods->xShmMap(file, 0, 32 * 1024, 0, &region) != SQLITE_OK || !region) return true;
  std::atomic_thread_fence(std::memory_order_acquire);
  const volatile unsigned char* index = static_cast<const volatile unsigned char*>(region);
  auto u32_at = [&](std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) reinterpret_cast<unsigned char*>(&v)[i] = index[at + i];
    return v;  // in the machine's own order, as SQLite keeps the index
  };
  constexpr std::size_t kVersion = 0, kMaxFrame = 16, kBackfilled = 96;  // header, then checkpoint info
  if (u32_at(kVersion) != 3007000) return true;
  return u32_at(kBackfilled) >= u32_at(kMaxFrame);
}

int SqliteBackend::on_wal_commit(void* self, sqlite3*, const char*, int pages) {
  static_cast<SqliteBackend*>(self)->wal_pages_ = pages;
  return SQLITE_OK;
}

void SqliteBackend::start_worker() {
  worker_ = std::make_unique<DiskWorker>(db_path_, good_path_);
  // Replaces SQLite's automatic checkpoint, which would sync the file inside a frame's commit.
  sqlite3_wal_hook(db_, &SqliteBackend::on_wal_commit, this);
}

void SqliteBackend::refresh_good_copy() {
  // Checkpoint first so the copy is made from the main file and the WAL stays short.
  exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
  ++statements_;  // the copy's VACUUM INTO
  if (std::string why = copy_to_good(db_, good_path_); !why.empty() && log_) {
    log_->warning("store: could not refresh the good copy " + good_path_ + ": " + why);
  }
}

// At a clean close the state row takes the last commit's sequence, so a game from before the
// rows carried it reads the right one.
void SqliteBackend::sync_state_row() {
  if (!state_row_behind_ || failing_) return;
  if (run_set_seq_alone(identity_.seq)) state_row_behind_ = false;
}

bool SqliteBackend::run_set_seq_alone(int64_t seq) {
  auto run = [&](sqlite3_stmt* stmt) {
    int rc = step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  };
  bool ok = run(begin_);
  if (ok) {
    sqlite3_bind_int64(set_seq_, 1, seq);
    ok = run(set_seq_);
  }
  if (ok) ok = run(commit_);
  if (!ok && !sqlite3_get_autocommit(db_)) run(rollback_);
  return ok;
}

void SqliteBackend::quiet_moment() {
  if (closed_ || !db_ || keep_good_copy_ || failing_ || write_fault_ != WriteFault::none) return;
  double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  if (last_good_copy_ >= 0 && now - last_good_copy_ < good_copy_interval_) return;
  last_good_copy_ = now;
  if (!worker_) start_worker();
  worker_->refresh_good_copy();
}

void SqliteBackend::close() {
  if (closed_) return;
  closed_ = true;
  worker_.reset();  // its work done; the close checkpoints and copies on this thread
  if (db_ && keep_good_copy_) {
    if (log_)
      log_->warning("store: kept the good copy " + good_path_ + ", which holds what this store started without");
  } else if (db_ && write_fault_ == WriteFault::none) {
    sync_state_row();
    refresh_good_copy();
  }
  close_db();
  lock_writer_.detach();
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
}

std::unique_ptr<PrefStore> open_sqlite_store(std::unique_ptr<SqliteBackend> backend) {
  Log* log = backend->log();
  bool writable = backend->start();
  auto store = std::make_unique<PrefStore>(std::move(backend), log);
  if (!writable) PrefStoreAccess::note_failure_warned(*store);
  return store;
}

std::unique_ptr<PrefStore> open_sqlite_store(const std::string& folder, Log* log) {
  return open_sqlite_store(std::make_unique<SqliteBackend>(folder, log));
}

}  // namespace rt
