#include "runtime/store/disk_worker.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "runtime/services/private_files.h"

namespace rt {

namespace fs = std::filesystem;

namespace {
constexpr int kRestartFrames = 3000;  // about 12 MiB of log
}  // namespace

DiskWorker::DiskWorker(std::string db_path, std::string good_path)
    : db_path_(std::move(db_path)), good_path_(std::move(good_path)), thread_([this] { run(); }) {}

DiskWorker::~DiskWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
  if (db_) sqlite3_close(db_);
}

void DiskWorker::checkpoint() {
  {
    std::lock_guard lock(mutex_);
    want_checkpoint_ = true;
  }
  wake_.notify_one();
}

void DiskWorker::refresh_good_copy() {
  {
    std::lock_guard lock(mutex_);
    want_copy_ = true;
  }
  wake_.notify_one();
}

void DiskWorker::wait() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return !busy_ && !want_checkpoint_ && !want_copy_; });
}

std::string DiskWorker::take_error() {
  if (!has_error_.load(std::memory_order_acquire)) return {};  // asked at every commit: no lock
  std::lock_guard lock(mutex_);
  has_error_.store(false, std::memory_order_relaxed);
  return std::exchange(error_, {});
}

int DiskWorker::checkpoints() const {
  std::lock_guard lock(mutex_);
  return checkpoints_;
}

bool DiskWorker::open() {
  if (db_) return true;
  if (sqlite3_open_v2(db_path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  // The frame thread's connection owns the file's closing; this one never checkpoints on close.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db_, 2000);  // for a restart of the log, which waits for the frame's commit
  // A connection learns the file is in WAL mode only once it has read it.
  sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
  return true;
}

std::string copy_to_good(sqlite3* db, const std::string& good_path) {
  // VACUUM INTO fills a fresh empty file of ours, made beside the copy, so nothing is written
  // through a link planted where the copy goes.
  std::string tmp;
  if (int fd = fresh_beside(good_path, tmp); fd >= 0) {
    ::close(fd);
  } else {
    return std::strerror(errno);
  }
  std::error_code ec;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, tmp.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(stmt);
  }
  sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE) {
    fs::rename(tmp, good_path, ec);
    if (!ec) return {};
  }
  std::string why = ec ? ec.message() : std::string(sqlite3_errmsg(db));
  fs::remove(tmp, ec);
  return why;
}

void DiskWorker::copy_good() {
  // A snapshot of the last commit, read through the log; the frame thread writes on meanwhile.
  std::string why = copy_to_good(db_, good_path_);
  if (why.empty()) return;
  std::lock_guard lock(mutex_);
  error_ = std::move(why);
  has_error_.store(true, std::memory_order_release);
}

void DiskWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || want_checkpoint_ || want_copy_; });
    if (!want_checkpoint_ && !want_copy_) break;  // stopping with nothing left to do
    const bool copy = std::exchange(want_copy_, false);
    std::exchange(want_checkpoint_, false);
    busy_ = true;
    lock.unlock();
    if (open()) {
      // Passive: copies what no reader needs and never holds up the frame thread's commit. The
      // log starts over once a checkpoint has caught up between two commits; commits with no
      // pause between them (none in play, where a frame lasts 16 ms) never let it, so past
      // kRestartFrames the checkpoint waits for the frame thread's commit and makes it start over.
      int frames = 0, copied = 0;
      sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
      if (frames >= kRestartFrames) sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
      if (copy) copy_good();
    } else if (copy) {
      std::lock_guard error_lock(mutex_);
      error_ = "cannot open " + db_path_;
      has_error_.store(true, std::memory_order_release);
    }
    lock.lock();
    ++checkpoints_;
    busy_ = false;
    done_.notify_all();
  }
}

}  // namespace rt
