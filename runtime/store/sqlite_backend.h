// The SQLite file behind the store: ritmora.db in the data folder, in WAL mode so a crash of the
// application loses nothing committed. Only the store and its tests use this header directly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/store/disk_worker.h"
#include "runtime/store/pref_store.h"
#include "runtime/store/store_identity.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// Marks our files: 'RTMR'. A database without it is someone else's and is never written to.
inline constexpr int32_t kStoreApplicationId = 0x52544D52;
inline constexpr int32_t kStoreSchemaVersion = 1;

class SqliteBackend : public PrefBackend {
 public:
  SqliteBackend(std::string folder, Log* log);
  ~SqliteBackend() override;
  SqliteBackend(const SqliteBackend&) = delete;
  SqliteBackend& operator=(const SqliteBackend&) = delete;

  // Opens (or creates) the database, setting a damaged or foreign file aside. Returns false when
  // the file cannot be written; the backend then serves what it could read and retries later.
  bool start();

  std::unordered_map<std::string, PrefValue> load() override;
  bool commit(bool cleared, const std::vector<PrefChange>& changes) override;
  void close() override;
  // Refreshes the good copy, at most once per `good_copy_interval` seconds (0: every time), on
  // the disk worker's thread.
  void quiet_moment() override;
  // Until the disk worker has done what was asked of it (tests, before reading the good copy).
  void wait_for_disk_work() {
    if (worker_) worker_->wait();
  }
  // Checkpoints the disk worker made (tests).
  int checkpoints() const { return worker_ ? worker_->checkpoints() : 0; }
  // Frames in the write-ahead log after the last commit (tests).
  int wal_frames() const { return wal_pages_; }
  StartNote start_note() const override { return start_note_; }
  void set_good_copy_interval(double seconds) { good_copy_interval_ = seconds; }
  // Another copy of the game holds the data folder: this one plays from memory, never saving.
  bool locked_out() const { return locked_out_; }
  bool held_elsewhere() const override { return locked_out_; }
  uint64_t statements_executed() const override { return statements_; }

  bool writable() const { return db_ != nullptr; }
  const std::string& db_path() const { return db_path_; }
  const std::string& good_path() const { return good_path_; }
  Log* log() const { return log_; }

  // For tests, which run as root and so cannot rely on file permissions: while set, opening the
  // file for writing fails as on a read-only folder. The reading paths stay real.
  void set_write_blocked(bool blocked) { write_blocked_ = blocked; }
  // For tests and the driver: every save fails as SQLite reports a full disk or a read-only
  // folder, until set back to none. The file is left as the last good save wrote it.
  enum class WriteFault { none, disk_full, read_only };
  void set_write_fault(WriteFault fault) { write_fault_ = fault; }
  WriteFault write_fault() const { return write_fault_; }
  // For tests: the open connection, e.g. to cap its size and make writes fail as on a full disk.
  sqlite3* handle() { return db_; }
  // The store's id and the sequence of its last commit (unknown while the file cannot be written).
  const StoreIdentity& identity() const { return identity_; }

 private:
  enum class Opened { ok, damaged, unavailable };
  enum class Found { present, missing, empty };

  Opened open_for_write(std::string& reason);
  std::optional<Opened> open_round(int round, std::string& reason);
  std::optional<Opened> aside_for_another_round(const std::string& damage, bool move_file, std::string& reason);
  int create_schema(sqlite3* db, StoreIdentity& identity);
  Opened upgrade(sqlite3* db, const std::unordered_map<std::string, PrefValue>& rows, StoreIdentity& identity,
                 std::string& reason);
  Opened go_live(sqlite3* db, std::unordered_map<std::string, PrefValue> rows, std::string& reason);
  Opened check_and_read(sqlite3* db, std::unordered_map<std::string, PrefValue>& rows, std::string& reason, bool& fresh,
                        StoreIdentity* identity = nullptr);
  Opened check_header(sqlite3* db, std::string& reason, bool& fresh);
  Opened quick_check(sqlite3* db, std::string& reason);
  Opened read_rows(sqlite3* db, std::unordered_map<std::string, PrefValue>& rows, std::string& reason);
  static Opened read_row(sqlite3_stmt* stmt, bool null_sums, std::unordered_map<std::string, PrefValue>& rows,
                         std::string& reason);
  static Opened failed(sqlite3* db, int rc, const std::string& what, std::string& reason);
  int query(sqlite3* db, const char* sql, int64_t* number, std::string* text = nullptr);
  // Before SQLite sees the file: a WAL with commits, none of them of this file's store, goes aside.
  void set_aside_foreign_wal();
  // After opening: whether the good copy holds later commits of this store than the file.
  bool good_copy_is_ahead();
  // Says once how many commits the lock record saw that the opened file lacks.
  void count_lost_commits();
  // A start says what it did in one line: what it set aside is held until the count of lost
  // commits can join it, and said when open_for_write ends either way.
  void hold_line(const std::string& line);
  void flush_line();
  bool read_only_fallback(std::string& reason);
  // Whether the good copy reads as a sound store, and how many keys it holds.
  bool good_copy_keys(std::size_t& keys, std::string* why = nullptr);
  // Moves the damaged file (when `move_file`) aside and puts the good copy in its place; `line`
  // is the one log line saying what happened, or why nothing could be done (false).
  bool set_aside_and_restore(const std::string& damage, bool move_file, std::string& line);
  bool prepare_statements();
  void finalize_statements();
  void close_db();
  void refresh_good_copy();
  void sync_state_row();
  bool run_set_seq_alone(int64_t seq);
  int exec(sqlite3* db, const char* sql);
  int step(sqlite3_stmt* stmt);

  std::string folder_;
  std::string db_path_;
  std::string good_path_;
  Log* log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_int_ = nullptr;
  sqlite3_stmt* upsert_text_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* erase_all_ = nullptr;
  sqlite3_stmt* set_seq_ = nullptr;
  // The state row (the id and the sequence) goes into a commit only when needed: the first of a
  // connection or after a failed one (due), one that may start the log over, one that writes no key.
  bool state_row_due_ = true;
  bool state_row_behind_ = false;  // its sequence is older than the last commit's
  bool log_may_start_over();
  std::unordered_map<std::string, PrefValue> loaded_;
  uint64_t statements_ = 0;
  bool write_blocked_ = false;
  WriteFault write_fault_ = WriteFault::none;
  bool closed_ = false;
  bool failing_ = false;         // the last commit failed; the reason was logged once
  bool keep_good_copy_ = false;  // started anew beside a good copy that holds data
  // What became of the folder's lock: taken, held by another copy (or standing there and not
  // to be taken), or no lock file could be made (a folder that cannot take files at all).
  enum class Lock { taken, held, no_file };
  Lock take_folder_lock(std::string& why);
  int lock_fd_ = -1;  // ritmora.lock, held with a write lock while this copy owns the folder
  bool locked_out_ = false;
  StartNote start_note_;
  StoreIdentity identity_;        // of the open file, its sequence as of the last commit
  StoreIdentity lock_record_;     // what ritmora.lock said at the start
  LockRecordWriter lock_writer_;  // each save's record into ritmora.lock
  bool wal_set_aside_ = false;
  std::string held_line_;
  // Checkpoints and the good copy, off the frame thread; made with the first commit.
  void start_worker();
  static int on_wal_commit(void* self, sqlite3* db, const char* name, int pages);
  std::unique_ptr<DiskWorker> worker_;
  int wal_pages_ = 0;       // frames in the write-ahead log after the last commit
  int asked_at_pages_ = 0;  // the log's frames when a checkpoint was last asked for
  double asked_at_ = 0;     // and when (steady-clock seconds)
  double good_copy_interval_ = 60;
  double last_good_copy_ = -1;  // steady-clock seconds of the last refresh
};

// As open_sqlite_store, with the backend built by the caller (tests set its fault switches first);
// the store logs to the backend's log.
std::unique_ptr<PrefStore> open_sqlite_store(std::unique_ptr<SqliteBackend> backend);

}  // namespace rt
