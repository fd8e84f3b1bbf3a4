#include "runtime/store/pref_store.h"

#include <algorithm>
#include <string>

#include "runtime/math/wrap.h"
#include "runtime/services/log.h"

namespace rt {

namespace {

// get_string returns a reference, so a miss needs an object that outlives the call.
const std::string kEmpty;

// Keeps what was committed, so a store built on it behaves like one on disk for the life of the
// process (the driver and tests without a data folder).
class MemoryBackend : public PrefBackend {
 public:
  // Hands out a copy, so the backend's own data stays complete for the commits that follow.
  std::unordered_map<std::string, PrefValue> load() override { return data_; }

  bool commit(bool cleared, const std::vector<PrefChange>& changes) override {
    if (cleared) data_.clear();
    for (const PrefChange& c : changes) {
      if (c.erased) {
        data_.erase(c.key);
      } else {
        data_[c.key] = c.value;
      }
    }
    return true;
  }

 private:
  std::unordered_map<std::string, PrefValue> data_;
};

}  // namespace

// Loaded values go straight into the map without mark, so a store that was just opened has nothing
// to save.
PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend, Log* log) : backend_(std::move(backend)), log_(log) {
  auto loaded = backend_->load();
  values_.reserve(loaded.size());
  for (auto& [key, value] : loaded) values_.emplace(key, std::move(value));
}

// Does nothing more when close() was already called.
PrefStore::~PrefStore() { close(); }

std::unique_ptr<PrefStore> PrefStore::in_memory() {
  return std::make_unique<PrefStore>(std::make_unique<MemoryBackend>());
}

int32_t PrefStore::get_int(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : 0;
}

// The reference points into the map: a later set_string may change the text behind it, and
// removing the key ends its life.
const std::string& PrefStore::get_string(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return kEmpty;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : kEmpty;
}

bool PrefStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::set_int(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    // A key that held a string gives null here, so it is overwritten and marked whatever the new
    // number is.
    const int32_t* old = std::get_if<int32_t>(&it->second);
    if (old && *old == value) return;  // unchanged: no work, nothing to save
    it->second = value;
  }
  mark(key);
}

void PrefStore::set_string(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (std::string* old = std::get_if<std::string>(&it->second)) {
    if (*old == value) return;
    old->assign(value);  // reuses the old text's storage when it fits
  } else {
    it->second = std::string(value);
  }
  mark(key);
}

void PrefStore::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  mark(key);
}

void PrefStore::remove_all() {
  values_.clear();
  // Everything before the wipe is moot: the backend deletes all rows first.
  pending_.clear();
  pending_set_.clear();
  // Set even when the map was already empty, so the next commit still reaches the backend. Keys
  // written after the wipe are marked afresh and saved on top of it.
  cleared_ = true;
}

// A missing key or one holding a string counts as 0. Adding 0 to a missing key therefore creates
// it with value 0, while adding 0 to an integer saves nothing.
int32_t PrefStore::add(IntKey k, int32_t delta) {
  int32_t v = wrap_add(get_int(k.name), delta);
  set_int(k.name, v);
  return v;
}

std::vector<std::string> PrefStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& entry : values_) out.push_back(entry.first);
  // The map has no stable order, so the names are sorted to give the same list for the same keys.
  std::sort(out.begin(), out.end());
  return out;
}

// A frame changes a few keys: they are looked for in the list itself, and the set is built (and
// allocated) only once a frame has changed more.
void PrefStore::mark(std::string_view key) {
  constexpr std::size_t kListed = 16;
  if (pending_.size() < kListed) {
    for (const std::string& k : pending_)
      if (k == key) return;
  } else {
    if (pending_set_.empty())
      for (const std::string& k : pending_) pending_set_.emplace(k, true);
    if (pending_set_.find(key) != pending_set_.end()) return;
    pending_set_.emplace(std::string(key), true);
  }
  pending_.emplace_back(key);
}

bool PrefStore::commit() {
  if (!has_pending_changes()) {
    // With nothing to save, the request is passed on at once instead of waiting for a later
    // change.
    if (quiet_moment_) {
      quiet_moment_ = false;
      backend_->quiet_moment();
    }
    return true;
  }
  // A pending key holds its latest state: present means upsert, absent means it was deleted
  // (so set-then-delete within a frame is a single erase).
  batch_.resize(pending_.size());
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    PrefChange& c = batch_[i];
    c.key = pending_[i];
    auto it = values_.find(pending_[i]);
    c.erased = it == values_.end();
    // batch_ is reused, so an erased entry may still carry a value from an earlier frame; a
    // backend must check `erased` first.
    if (!c.erased) c.value = it->second;
  }
  bool ok = backend_->commit(cleared_, batch_);
  if (!ok) {
    // Warns once per run of failures, not at each frame's retry.
    if (!warned_failure_ && log_) {
      log_->warning("store: could not save this frame's changes; playing on from memory and retrying at each commit (" +
                    std::to_string(pending_.size()) + " keys waiting)");
    }
    // Set without a log as well, because saving_fails() reads it.
    warned_failure_ = true;
    return false;
  }
  if (warned_failure_ && log_) {
    log_->info("store: saving works again; wrote " + std::to_string(pending_.size()) + " waiting keys");
  }
  warned_failure_ = false;
  // Reached only after a successful save. On failure the keys stay, and those changed later join
  // them for the next try.
  pending_.clear();
  pending_set_.clear();
  cleared_ = false;
  if (quiet_moment_) {
    quiet_moment_ = false;
    backend_->quiet_moment();
  }
  return true;
}

void PrefStore::quiet_moment() { quiet_moment_ = true; }

StartNote PrefStore::take_start_note() {
  if (note_taken_) return {};
  note_taken_ = true;
  return backend_->start_note();
}

void PrefStore::close() {
  if (closed_) return;
  // Set before the work so that the destructor's call after an explicit close returns at once.
  closed_ = true;
  if (!commit() && log_) {
    log_->warning("store: closing with " + std::to_string(pending_.size()) + " unsaved keys");
  }
  // Comes after the commit, since a closed backend may refuse changes, and runs even when that
  // commit failed.
  backend_->close();
}

}  // namespace rt
