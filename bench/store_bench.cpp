// The store's per-frame costs next to what they replace: a bare hash map read, and one SQLite
// transaction per write.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/store/pref_store.h"

namespace fs = std::filesystem;

namespace {

// About as many keys as a career in progress holds.
constexpr int kKeys = 400;
// Stored beside the numbered keys and never equal to one of them, so a filled store holds kKeys +
// 1 = 401 entries.
constexpr std::string_view kReadKey = "kariyer.hayran.sayisi";

std::string key_name(int i) { return "kariyer.anahtar." + std::to_string(i); }

// A scratch folder for one benchmark. Declare it before the store that lives in it: locals are
// destroyed in reverse order, so the store goes first and the folder after it.
class BenchDir {
 public:
  explicit BenchDir(const char* what) {
    // The process id and the benchmark's own word keep parallel runs and different benchmarks out
    // of each other's folders.
    path_ = fs::temp_directory_path() / ("ritmora-store-bench-" + std::to_string(getpid()) + "-" + what);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchDir() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

// Commits at the end, so the timed loops start with nothing pending from the set-up.
void fill(rt::PrefStore& s) {
  for (int i = 0; i < kKeys; ++i) s.set_int(key_name(i), i);
  s.set_int(kReadKey, 12345);
  s.commit();
}

void BM_StoreRead(benchmark::State& state) {
  BenchDir dir("read");
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  fill(*s);
  for (auto _ : state) benchmark::DoNotOptimize(s->get_int(kReadKey));
}
BENCHMARK(BM_StoreRead);

void BM_BareMapRead(benchmark::State& state) {
  std::unordered_map<std::string, int> map;
  for (int i = 0; i < kKeys; ++i) map[key_name(i)] = i;
  map[std::string(kReadKey)] = 12345;
  // The string is built once here, so the loop times the lookup alone and not an allocation.
  const std::string key(kReadKey);
  for (auto _ : state) {
    auto it = map.find(key);
    benchmark::DoNotOptimize(it->second);
  }
}
BENCHMARK(BM_BareMapRead);

void BM_StoreWriteUnchanged(benchmark::State& state) {
  BenchDir dir("unchanged");
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  fill(*s);
  for (auto _ : state) {
    // The same value fill() committed. The check after the loop relies on that: anything pending
    // there could only come from these writes.
    s->set_int(kReadKey, 12345);
    benchmark::ClobberMemory();
  }
  if (s->has_pending_changes()) state.SkipWithError("an unchanged write left a pending change");
}
BENCHMARK(BM_StoreWriteUnchanged);

void BM_StoreWriteChanged(benchmark::State& state) {
  BenchDir dir("changed");
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  fill(*s);
  int32_t v = 0;
  for (auto _ : state) {
    // Flips between 1 and 0, so every write differs from the one before; the first, 1, differs
    // from the filled 12345. The commit stays outside the loop.
    v ^= 1;
    s->set_int(kReadKey, v);
    benchmark::ClobberMemory();
  }
  s->commit();
}
BENCHMARK(BM_StoreWriteChanged);

void BM_StoreCommitFrame(benchmark::State& state) {
  BenchDir dir("commit");
  auto s = rt::open_sqlite_store(dir.str(), nullptr);
  fill(*s);
  int32_t v = 0;
  for (auto _ : state) {
    ++v;
    // Touches keys 0, 37, 74, 111 and 148, all below kKeys, so existing entries change and the
    // store does not grow. The rising v gives each key a new value every time.
    for (int k = 0; k < 5; ++k) s->set_int(key_name(k * 37), v);
    if (!s->commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_StoreCommitFrame);

// The yardstick of a frame's commit: the same upserts made on a raw handle in one transaction,
// into a table of the store's shape holding as many keys, same journal settings. With 1 upsert,
// a single write made the naive way.
void BM_RawSqliteUpsertTransaction(benchmark::State& state) {
  const int upserts = static_cast<int>(state.range(0));
  BenchDir dir("raw");
  sqlite3* db = nullptr;
  sqlite3_open((dir.str() + "/raw.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
               " text_value TEXT) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, int_value, text_value) VALUES(?1, 0, ?2, NULL)", -1,
                     &upsert, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  // Binds, runs and resets the one prepared statement. The reset is needed because SQLite refuses
  // new bindings on a statement that has been stepped and not reset.
  auto put = [&](const std::string& key, int32_t v) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert, 2, v);
    if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(upsert);
  };
  // One transaction around the whole fill; without it each of the 401 rows would be committed on
  // its own.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  for (int i = 0; i < kKeys; ++i) put(key_name(i), i);
  put(std::string(kReadKey), 12345);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  // The keys BM_StoreCommitFrame changes.
  std::vector<std::string> keys;
  for (int k = 0; k < upserts; ++k) keys.push_back(upserts == 1 ? std::string(kReadKey) : key_name(k * 37));
  int32_t v = 0;
  for (auto _ : state) {
    ++v;
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (const std::string& key : keys) put(key, v);
    if (sqlite3_step(commit) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(commit);
  }
  // Statements are finalized before the close, since sqlite3_close refuses with SQLITE_BUSY while
  // any remain, and the handle is closed before dir removes the folder.
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteUpsertTransaction)->Arg(1)->Arg(5);

}  // namespace
