// Who a store is and how far it got: a random id drawn once when the store is made, and a commit
// sequence that every frame's save moves on. The id lives in the one row of the table store_state;
// the sequence of the last commit is the highest of that row's and of the rows of prefs, each of
// which carries the sequence of the commit that last wrote it (so a frame's save writes no page
// beyond its own keys'). After each save the id and sequence go into ritmora.lock as a small
// record, so a start can tell that the file it opens is behind what the last session saved (a
// write-ahead log lost after a crash).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct sqlite3;

namespace rt {

inline constexpr std::size_t kStoreIdBytes = 16;
inline constexpr std::size_t kLockRecordBytes = 40;

struct StoreIdentity {
  std::array<unsigned char, kStoreIdBytes> id{};
  int64_t seq = 0;  // commits since the id was drawn; never negative
  bool known = false;
};

// A new id from the system's random source, sequence 0.
StoreIdentity new_store_identity();

// The table and its one row, as SQL for a transaction that makes the store or upgrades an older one.
std::string store_state_sql(const StoreIdentity& identity);
// Writes the state row, and so the id, into a commit: one that writes no key, or may be the first
// of a write-ahead log started over.
inline constexpr const char* kSetSequenceSql = "UPDATE store_state SET seq = ?1";

enum class IdentityRead { absent, ok, damaged, failed };
// Reads store_state, and the highest sequence a row of prefs carries. `absent`: a store from
// before the table. `damaged`: a table that is not ours
// (not one row, an id that is not 16 bytes, a sequence that is not a number >= 0), with `reason`.
// `failed`: SQLite could not read it; `rc` holds its code.
IdentityRead read_store_identity(sqlite3* db, StoreIdentity& out, std::string& reason, int& rc);

// The identity in the file behind `uri` as its main file holds it, its write-ahead log left
// unread (the URI should say immutable=1). Unknown when it cannot be read or has none.
StoreIdentity store_identity_of(const std::string& uri);

// The record in ritmora.lock: magic, id, sequence and a checksum of the three. Written with pwrite
// and never synced: after a power cut it may be older than the file or torn, never newer.
std::array<unsigned char, kLockRecordBytes> encode_lock_record(const StoreIdentity& identity);
StoreIdentity decode_lock_record(const unsigned char* bytes, std::size_t size);
bool write_lock_record(int fd, const StoreIdentity& identity);
StoreIdentity read_lock_record(int fd);  // unknown when missing, short or not whole

// The record kept through a shared mapping of the lock file's first bytes once a whole record is
// there: a save writes it with plain stores, no system call, and the system keeps the page when the
// process dies as it keeps a write. Where the file cannot be mapped, each write is a pwrite.
class LockRecordWriter {
 public:
  LockRecordWriter() = default;
  ~LockRecordWriter() { detach(); }
  LockRecordWriter(const LockRecordWriter&) = delete;
  LockRecordWriter& operator=(const LockRecordWriter&) = delete;
  void attach(int fd);
  bool write(int fd, const StoreIdentity& identity);
  void detach();

 private:
  unsigned char* map_ = nullptr;
};

}  // namespace rt
