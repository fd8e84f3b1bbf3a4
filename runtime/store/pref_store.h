// PrefStore: the persistent map from text keys to 32-bit integers and strings that holds all
// lasting state of the game. Reads are served from memory; writes change memory at once and are
// committed to the backend once per frame (App calls commit() at the end of each frame), so a
// crash loses at most the frame in progress. Writing a value a key already holds costs nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace rt {

class Log;

// A key used as an integer or as a string: typed keys make a kind mistake a compile error.
struct IntKey {
  std::string_view name;
};
struct TextKey {
  std::string_view name;
};

using PrefValue = std::variant<int32_t, std::string>;

// One change of a frame, handed to the backend at commit.
struct PrefChange {
  std::string key;
  bool erased = false;  // true: the key was deleted; value is unused
  PrefValue value;
};

// What the start did about a save it could not use, for the one notice the player gets.
// lost_recent: the file opened whole but lacks the last commits the previous session made (its
// write-ahead log was lost after a crash); the career goes on from the file's last commit.
struct StartNote {
  enum class Kind { none, restored, started_anew, lost_recent };
  Kind kind = Kind::none;
  std::string copy_date;  // restored: the good copy's date, "DD.MM.YYYY"
};

// Where the store keeps its data. The store holds the whole map in memory; a backend only loads
// it once and persists each frame's changes.
class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  // Everything stored, read once when the store opens.
  virtual std::unordered_map<std::string, PrefValue> load() = 0;
  // Persists one frame's changes atomically. `cleared` means every key was deleted first.
  // Returns false when the changes could not be written (disk full, read-only folder); the store
  // keeps them and hands them again at the next commit.
  virtual bool commit(bool cleared, const std::vector<PrefChange>& changes) = 0;
  // The application is closing normally.
  virtual void close() {}
  // What the start did about a damaged save (none for a sound or a first start).
  virtual StartNote start_note() const { return {}; }
  // A quiet moment of play (a week's advance): a backend may refresh its good copy here.
  virtual void quiet_moment() {}
  // Another copy of the game holds the data folder, so this one never saves.
  virtual bool held_elsewhere() const { return false; }
  // SQL statements run so far (0 for backends without SQL); lets tests prove idle frames are free.
  virtual uint64_t statements_executed() const { return 0; }
};

class PrefStore {
 public:
  explicit PrefStore(std::unique_ptr<PrefBackend> backend, Log* log = nullptr);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A store in memory only (tests, or when no data folder can be used).
  static std::unique_ptr<PrefStore> in_memory();

  int32_t get_int(std::string_view key) const;                // 0 when missing or a string
  const std::string& get_string(std::string_view key) const;  // empty when missing or an int
  bool has(std::string_view key) const;
  void set_int(std::string_view key, int32_t value);
  void set_string(std::string_view key, std::string_view value);
  void remove(std::string_view key);
  void remove_all();

  int32_t get(IntKey k) const { return get_int(k.name); }
  const std::string& get(TextKey k) const { return get_string(k.name); }
  void set(IntKey k, int32_t v) { set_int(k.name, v); }
  void set(TextKey k, std::string_view v) { set_string(k.name, v); }
  bool has(IntKey k) const { return has(k.name); }
  bool has(TextKey k) const { return has(k.name); }
  void remove(IntKey k) { remove(k.name); }
  void remove(TextKey k) { remove(k.name); }
  // key = key + delta with 32-bit wrap; returns the new value.
  int32_t add(IntKey k, int32_t delta);

  // The stored value with its kind, or null when missing (the driver prints kinds).
  const PrefValue* find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  // Every key present, for the driver and tests.
  std::vector<std::string> keys() const;
  std::size_t size() const { return values_.size(); }

  // Persists the changes made since the last commit. Does nothing (and touches no file) when
  // nothing changed. Returns false when the backend failed; the changes are kept for a retry.
  bool commit();
  bool has_pending_changes() const { return cleared_ || !pending_.empty(); }
  // True from a failed save (or a start on a file that cannot be written) until a save works
  // again: the game tells the player it cannot save meanwhile.
  bool saving_fails() const { return warned_failure_; }
  // Why: another copy of the game has the career open (for the rest of this session).
  bool held_by_another_copy() const { return backend_->held_elsewhere(); }
  // Commits and tells the backend the application is closing normally.
  void close();
  // The start's note about a damaged save, handed out once: later calls give none.
  StartNote take_start_note();
  // Asks for the backend's good copy to be refreshed right after the next successful commit (the
  // frame's end), so a save damaged later falls back to this moment rather than to the last
  // normal close.
  void quiet_moment();

  PrefBackend& backend() { return *backend_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>>;

  friend struct PrefStoreAccess;  // lets open_sqlite_store note a warning the backend already gave

  void mark(std::string_view key);

  std::unique_ptr<PrefBackend> backend_;
  Log* log_;
  Map values_;
  // Keys changed since the last commit, in the order of their first change.
  std::vector<std::string> pending_;
  std::unordered_map<std::string, bool, Hash, std::equal_to<>> pending_set_;
  bool cleared_ = false;
  bool warned_failure_ = false;
  bool quiet_moment_ = false;
  bool note_taken_ = false;
  bool closed_ = false;
  // Reused by commit() so a frame's save does not rebuild the vector's storage each time.
  std::vector<PrefChange> batch_;
};

// Opens the SQLite store in `folder` (created when missing). A damaged or foreign file is moved
// aside under a dated name and replaced by the last good copy, or by an empty store; the log says
// which. When the folder cannot be written the store plays on from memory and retries.
std::unique_ptr<PrefStore> open_sqlite_store(const std::string& folder, Log* log);

}  // namespace rt
