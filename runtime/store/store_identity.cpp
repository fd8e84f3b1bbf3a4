#include "runtime/store/store_identity.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace rt {

namespace {

constexpr unsigned char kLockMagic[8] = {'R', 'T', 'M', 'R', 'S', 'E', 'Q', '1'};

uint64_t fnv1a(const unsigned char* bytes, std::size_t size) {
  uint64_t h = 1469598103934665603ull;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

void put_le64(unsigned char* at, uint64_t v) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}

uint64_t get_le64(const unsigned char* at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(at[i]) << (8 * i);
  return v;
}

}  // namespace

StoreIdentity new_store_identity() {
  StoreIdentity out;
  out.known = true;
  std::size_t got = 0;
  while (got < out.id.size()) {
    ssize_t n = getrandom(out.id.data() + got, out.id.size() - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < out.id.size()) {
    // No getrandom (an old kernel or a sandbox): the library's source is random enough for an id.
    std::random_device rd;
    for (std::size_t i = 0; i < out.id.size(); i += 4) {
      uint32_t r = rd();
      for (std::size_t b = 0; b < 4 && i + b < out.id.size(); ++b)
        out.id[i + b] = static_cast<unsigned char>(r >> (8 * b));
    }
  }
  return out;
}

std::string store_state_sql(const StoreIdentity& identity) {
  std::string hex;
  char buf[3];
  for (unsigned char b : identity.id) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    hex += buf;
  }
  return "CREATE TABLE IF NOT EXISTS store_state(id BLOB NOT NULL, seq INTEGER NOT NULL);"
         "INSERT INTO store_state(id, seq) VALUES(x'" +
         hex + "', " + std::to_string(identity.seq) + ");";
}

IdentityRead read_store_identity(sqlite3* db, StoreIdentity& out, std::string& reason, int& rc) {
  out = StoreIdentity{};
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'store_state'", -1, &stmt,
                          nullptr);
  if (rc != SQLITE_OK) return IdentityRead::failed;
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
    return IdentityRead::absent;
  }
  if (rc != SQLITE_ROW) return IdentityRead::failed;
  rc = sqlite3_prepare_v2(db, "SELECT id, seq FROM store_state", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    // Our name, not our columns: the file is not one of ours.
    reason = std::string("store_state is not ours: ") + sqlite3_errmsg(db);
    return (rc & 0xff) == SQLITE_ERROR ? IdentityRead::damaged : IdentityRead::failed;
  }
  int rows = 0;
  bool sound = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (++rows > 1) break;
    if (sqlite3_column_type(stmt, 0) != SQLITE_BLOB || sqlite3_column_bytes(stmt, 0) != static_cast<int>(kStoreIdBytes) ||
        sqlite3_column_type(stmt, 1) != SQLITE_INTEGER || sqlite3_column_int64(stmt, 1) < 0) {
      sound = false;
      break;
    }
    std::memcpy(out.id.data(), sqlite3_column_blob(stmt, 0), kStoreIdBytes);
    out.seq = sqlite3_column_int64(stmt, 1);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return IdentityRead::failed;
  rc = SQLITE_OK;
  if (!sound || rows != 1) {
    reason = rows == 0  ? "store_state holds no row"
             : rows > 1 ? "store_state holds more than one row"
                        : "store_state's row is not of its kind";
    out = StoreIdentity{};
    return IdentityRead::damaged;
  }
  // Rows carry the sequence of the commit that wrote them (none in a save from before that).
  rc = sqlite3_prepare_v2(db, "SELECT 1 FROM pragma_table_info('prefs') WHERE name = 'seq'", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return IdentityRead::failed;
  rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc == SQLITE_ROW) {
    rc = sqlite3_prepare_v2(db, "SELECT max(seq) FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return IdentityRead::failed;
    rc = sqlite3_step(stmt);
    const bool number = rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_INTEGER;
    const int64_t highest = number ? sqlite3_column_int64(stmt, 0) : 0;
    const bool none = rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) == SQLITE_NULL;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) return IdentityRead::failed;
    if (!number && !none) {
      reason = "a row's commit sequence is not a number";
      out = StoreIdentity{};
      return IdentityRead::damaged;
    }
    if (highest > out.seq) out.seq = highest;
  } else if (rc != SQLITE_DONE) {
    return IdentityRead::failed;
  }
  rc = SQLITE_OK;
  out.known = true;
  return IdentityRead::ok;
}

StoreIdentity store_identity_of(const std::string& uri) {
  StoreIdentity out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    std::string reason;
    int rc = 0;
    if (read_store_identity(db, out, reason, rc) != IdentityRead::ok) out = StoreIdentity{};
  }
  sqlite3_close(db);
  return out;
}

std::array<unsigned char, kLockRecordBytes> encode_lock_record(const StoreIdentity& identity) {
  std::array<unsigned char, kLockRecordBytes> out{};
  std::memcpy(out.data(), kLockMagic, sizeof kLockMagic);
  std::memcpy(out.data() + 8, identity.id.data(), kStoreIdBytes);
  put_le64(out.data() + 24, static_cast<uint64_t>(identity.seq));
  put_le64(out.data() + 32, fnv1a(out.data(), 32));
  return out;
}

StoreIdentity decode_lock_record(const unsigned char* bytes, std::size_t size) {
  StoreIdentity out;
  if (size < kLockRecordBytes || std::memcmp(bytes, kLockMagic, sizeof kLockMagic) != 0) return out;
  if (get_le64(bytes + 32) != fnv1a(bytes, 32)) return out;
  uint64_t seq = get_le64(bytes + 24);
  if (seq > static_cast<uint64_t>(INT64_MAX)) return out;
  std::memcpy(out.id.data(), bytes + 8, kStoreIdBytes);
  out.seq = static_cast<int64_t>(seq);
  out.known = true;
  return out;
}

bool write_lock_record(int fd, const StoreIdentity& identity) {
  if (fd < 0 || !identity.known) return false;
  auto bytes = encode_lock_record(identity);
  return ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

StoreIdentity read_lock_record(int fd) {
  unsigned char bytes[kLockRecordBytes];
  if (fd < 0) return {};
  ssize_t n = ::pread(fd, bytes, sizeof bytes, 0);
  if (n != static_cast<ssize_t>(sizeof bytes)) return {};
  return decode_lock_record(bytes, sizeof bytes);
}

void LockRecordWriter::attach(int fd) {
  detach();
  struct stat st {};
  // Mapped only over bytes the file holds: a store past its end would kill the process.
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < static_cast<off_t>(kLockRecordBytes)) return;
  void* at = ::mmap(nullptr, kLockRecordBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (at != MAP_FAILED) map_ = static_cast<unsigned char*>(at);
}

bool LockRecordWriter::write(int fd, const StoreIdentity& identity) {
  if (!map_) return write_lock_record(fd, identity);
  if (!identity.known) return false;
  auto bytes = encode_lock_record(identity);
  std::memcpy(map_, bytes.data(), bytes.size());
  return true;
}

void LockRecordWriter::detach() {
  if (map_) ::munmap(map_, kLockRecordBytes);
  map_ = nullptr;
}

}  // namespace rt
