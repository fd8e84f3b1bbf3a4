// The store's disk work that no frame waits for: copying the write-ahead log into the file (a
// checkpoint, which syncs) and refreshing the good copy. One thread with its own connection to
// the file; the frame thread only asks. A crash at any moment loses nothing a frame committed:
// the log keeps every commit until a checkpoint has copied it into the file, and the good copy is
// replaced in one rename.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

struct sqlite3;

namespace rt {

// Writes the good copy from `db` (a snapshot of its last commit) beside it and puts it in place in
// one rename, so a crash leaves the previous copy whole. Returns why it failed; empty when it did not.
std::string copy_to_good(sqlite3* db, const std::string& good_path);

class DiskWorker {
 public:
  DiskWorker(std::string db_path, std::string good_path);
  ~DiskWorker();  // finishes what was asked, then stops
  DiskWorker(const DiskWorker&) = delete;
  DiskWorker& operator=(const DiskWorker&) = delete;

  void checkpoint();
  void refresh_good_copy();
  // Until everything asked so far is done.
  void wait();
  // Why the last refresh of the good copy failed, handed out once; empty when it did not.
  std::string take_error();
  // Checkpoints done, for tests.
  int checkpoints() const;

 private:
  void run();
  bool open();
  void copy_good();

  std::string db_path_, good_path_;
  sqlite3* db_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  bool want_checkpoint_ = false, want_copy_ = false, busy_ = false, stop_ = false;
  int checkpoints_ = 0;
  std::string error_;
  std::atomic<bool> has_error_{false};
  std::thread thread_;
};

}  // namespace rt
