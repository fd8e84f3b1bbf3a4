#include "runtime/store/item_backend.h"

#include <charconv>
#include <ctime>

#include "runtime/services/log.h"

namespace rt {

namespace {

// Neither this name nor the journal's starts with kRecordPrefix, so the scans over records skip
// both.
const std::string kFormatItem = std::string(kItemPrefix) + "format";
const std::string kJournalItem = std::string(kItemPrefix) + "journal";
const std::string kRecordPrefix = std::string(kItemPrefix) + "k:";

std::string record_name(std::string_view key) { return kRecordPrefix + std::string(key); }

// The length in front lets `s` hold any bytes, a ':' included: "a:b" is written as "3:a:b".
void put_sized(std::string& out, std::string_view s) {
  out += std::to_string(s.size());
  out += ':';
  out += s;
}

// Reads "LEN:" and LEN bytes from `text` at `pos`.
bool take_sized(std::string_view text, std::size_t& pos, std::string& out) {
  // With "2:hp1:7" and pos 0 the colon is at 1, len becomes 2, "hp" is taken and pos ends at 4,
  // where the next sized text starts. After a failure pos may already have moved, so the caller
  // must give up on the text.
  std::size_t colon = text.find(':', pos);
  if (colon == std::string_view::npos || colon == pos) return false;
  std::size_t len = 0;
  auto [end, ec] = std::from_chars(text.data() + pos, text.data() + colon, len);
  // The number has to fill everything up to the colon, so "2x:" is refused.
  if (ec != std::errc() || end != text.data() + colon) return false;
  pos = colon + 1;
  // Compares with what is left instead of adding len to pos, because a huge length could wrap the
  // sum around. pos is at most text.size() here, so the subtraction cannot wrap.
  if (len > text.size() - pos) return false;
  out.assign(text.substr(pos, len));
  pos += len;
  return true;
}

// Accepts the text only when all of it is one number that fits 32 bits: "-5" reads, while "12a",
// "+5" and "2147483648" do not.
bool parse_int(std::string_view s, int32_t& v) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string stamp_now() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::optional<std::string> MemoryItemArea::get(std::string_view name) const {
  auto it = items_.find(name);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

// Both refusals come before anything is changed, so a refused set leaves the item, the counters
// and the countdown as they were.
bool MemoryItemArea::set(std::string_view name, std::string_view value) {
  if (fail_after_ == 0) return false;
  if (capacity_ > 0) {
    std::size_t now = bytes();
    auto it = items_.find(name);
    // An overwrite gives back the old entry's bytes first. With a cap of 10 and only "ab" = "cdef"
    // held (6 bytes), a new value of 8 bytes fits: 6 - 6 + 2 + 8 = 10.
    if (it != items_.end()) now -= it->first.size() + it->second.size();
    if (now + name.size() + value.size() > capacity_) return false;
  }
  // After fail_after(2) two sets succeed and bring the count to 0, and later ones are refused
  // until fail_after is called again. A negative count is left alone and means no limit.
  if (fail_after_ > 0) --fail_after_;
  items_.insert_or_assign(std::string(name), std::string(value));
  ++writes_;
  return true;
}

void MemoryItemArea::remove(std::string_view name) {
  auto it = items_.find(name);
  if (it == items_.end()) return;
  items_.erase(it);
  ++writes_;
}

std::vector<std::string> MemoryItemArea::names() const {
  std::vector<std::string> out;
  out.reserve(items_.size());
  for (const auto& entry : items_) out.push_back(entry.first);
  return out;
}

std::size_t MemoryItemArea::bytes() const {
  std::size_t n = 0;
  for (const auto& [k, v] : items_) n += k.size() + v.size();
  return n;
}

// Setting "hp" to 7 and then erasing "x", without a clear, gives "-i2:hp1:7x1:x". Changes keep
// their order, so a later one for the same key wins when they are applied.
std::string encode_journal(bool cleared, const std::vector<PrefChange>& changes) {
  std::string out = cleared ? "C" : "-";
  for (const PrefChange& c : changes) {
    if (c.erased) {
      out += 'x';
      put_sized(out, c.key);
      continue;
    }
    if (const int32_t* i = std::get_if<int32_t>(&c.value)) {
      out += 'i';
      put_sized(out, c.key);
      put_sized(out, std::to_string(*i));
    } else {
      out += 's';
      put_sized(out, c.key);
      put_sized(out, std::get<std::string>(c.value));
    }
  }
  return out;
}

// A lone "C" or "-" is a whole journal with no changes. When this returns false, `changes` may
// hold the entries read before the fault and must not be applied.
bool decode_journal(std::string_view text, bool& cleared, std::vector<PrefChange>& changes) {
  changes.clear();
  if (text.empty() || (text[0] != 'C' && text[0] != '-')) return false;
  cleared = text[0] == 'C';
  std::size_t pos = 1;
  while (pos < text.size()) {
    const char kind = text[pos++];
    PrefChange c;
    if (!take_sized(text, pos, c.key)) return false;
    if (kind == 'x') {
      c.erased = true;
    } else if (kind == 'i' || kind == 's') {
      std::string value;
      if (!take_sized(text, pos, value)) return false;
      if (kind == 'i') {
        int32_t v = 0;
        if (!parse_int(value, v)) return false;
        c.value = v;
      } else {
        c.value = std::move(value);
      }
    } else {
      return false;
    }
    changes.push_back(std::move(c));
  }
  return true;
}

// The item's own end marks the end of the value, so no length is needed: 7 becomes "i7" and an
// empty text becomes "s".
std::string encode_record(const PrefValue& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return "i" + std::to_string(*i);
  return "s" + std::get<std::string>(value);
}

// `value` is left as it was when the record does not read.
bool decode_record(std::string_view record, PrefValue& value) {
  if (record.empty()) return false;
  if (record[0] == 's') {
    value = std::string(record.substr(1));
    return true;
  }
  int32_t v = 0;
  if (record[0] != 'i' || !parse_int(record.substr(1), v)) return false;
  value = v;
  return true;
}

// The area and the log are borrowed: both must outlive the backend, and the log may be null.
ItemBackend::ItemBackend(ItemArea& area, Log* log, std::string stamp)
    : area_(area), log_(log), stamp_(std::move(stamp)) {}

// The prefix begins "ritmora-", not "ritmora.", so later loads do not take set-aside items for the
// store's own. The closing dot keeps the numbered names apart: items under "STAMP-2." do not make
// "STAMP." count as taken.
std::string ItemBackend::aside_prefix() {
  const std::string stamp = stamp_.empty() ? stamp_now() : stamp_;
  // A name not taken yet, so two set-asides in one second both survive.
  for (int i = 1;; ++i) {
    std::string prefix = "ritmora-aside-" + stamp + (i > 1 ? "-" + std::to_string(i) : "") + ".";
    bool taken = false;
    for (const std::string& n : area_.names()) {
      if (n.starts_with(prefix)) {
        taken = true;
        break;
      }
    }
    if (!taken) return prefix;
  }
}

void ItemBackend::set_all_aside(const std::vector<std::string>& ours, const std::string& why) {
  const std::string prefix = aside_prefix();
  std::size_t moved = 0;
  for (const std::string& name : ours) {
    auto value = area_.get(name);
    if (!value) continue;
    if (!area_.set(prefix + name.substr(kItemPrefix.size()), *value)) {
      failing_ = true;  // never overwrite what could not be kept
      break;
    }
    area_.remove(name);
    ++moved;
  }
  if (!log_) return;
  if (failing_) {
    log_->warning("store: " + why +
                  "; storage is too full to keep it aside, so it stays untouched and the game "
                  "plays from memory");
  } else {
    log_->warning("store: " + why + "; kept aside as " + prefix + "* (" + std::to_string(moved) +
                  " items), starting an empty store");
  }
}

std::unordered_map<std::string, PrefValue> ItemBackend::load() {
  std::unordered_map<std::string, PrefValue> out;
  std::vector<std::string> ours;
  for (std::string& n : area_.names())
    if (n.starts_with(kItemPrefix)) ours.push_back(std::move(n));

  const auto format = area_.get(kFormatItem);
  if (!ours.empty() && format != kItemFormat) {
    set_all_aside(ours, format ? "the browser's store has an unknown format \"" + format->substr(0, 40) + "\""
                               : "the browser's store has items but no format mark");
    if (failing_) return out;
    ours.clear();
  }
  if (ours.empty() && !area_.set(kFormatItem, kItemFormat)) {
    failing_ = true;
    if (log_) log_->warning("store: the browser refuses to keep data; playing from memory, retrying at each save");
    return out;
  }

  // A commit the page did not finish: finish it before reading.
  if (auto journal = area_.get(kJournalItem)) {
    bool cleared = false;
    std::vector<PrefChange> changes;
    if (decode_journal(*journal, cleared, changes)) {
      if (apply(cleared, changes)) {
        area_.remove(kJournalItem);
      } else {
        // Too full to finish it now: the records may hold part of it, so it is laid over them
        // below and kept for the next commit.
        leftover_ = true;
        leftover_cleared_ = cleared;
        leftover_changes_ = std::move(changes);
        if (log_) log_->warning("store: an unfinished save could not be finished (storage full); it is kept to retry");
      }
    } else {
      const std::string aside = aside_prefix() + "journal";
      if (area_.set(aside, *journal)) area_.remove(kJournalItem);
      if (log_) log_->warning("store: an unreadable unfinished save was kept aside as " + aside);
    }
  }

  std::vector<std::string> damaged;
  for (const std::string& n : area_.names()) {
    if (!n.starts_with(kRecordPrefix)) continue;
    auto record = area_.get(n);
    PrefValue v;
    if (record && decode_record(*record, v)) {
      out.emplace(n.substr(kRecordPrefix.size()), std::move(v));
    } else {
      damaged.push_back(n);
    }
  }
  if (!damaged.empty()) {
    const std::string prefix = aside_prefix();
    std::string first;
    for (const std::string& n : damaged) {
      auto record = area_.get(n);
      const std::string to = prefix + n.substr(kItemPrefix.size());
      if (record && !area_.set(to, *record)) continue;  // too full to keep: leave it where it is
      area_.remove(n);
      if (first.empty()) first = to;
    }
    if (log_) {
      log_->warning("store: " + std::to_string(damaged.size()) + " unreadable record" + (damaged.size() == 1 ? "" : "s") +
                    " kept aside (first: " + (first.empty() ? damaged.front() + ", left in place" : first) + ")");
    }
  }
  if (leftover_) {
    if (leftover_cleared_) out.clear();
    for (const PrefChange& c : leftover_changes_) {
      if (c.erased)
        out.erase(c.key);
      else
        out.insert_or_assign(c.key, c.value);
    }
  }
  return out;
}

// Stops at the first refused set and leaves the earlier changes in place, so it must run only
// while the journal holding the same changes is stored. A clear removes records only; the format
// mark and that journal stay.
bool ItemBackend::apply(bool cleared, const std::vector<PrefChange>& changes) {
  if (cleared) {
    for (const std::string& n : area_.names()) {
      if (n.starts_with(kRecordPrefix)) {
        area_.remove(n);
        ++writes_;
      }
    }
  }
  for (const PrefChange& c : changes) {
    ++writes_;
    if (c.erased) {
      area_.remove(record_name(c.key));
    } else if (!area_.set(record_name(c.key), encode_record(c.value))) {
      return false;
    }
  }
  return true;
}

bool ItemBackend::commit(bool cleared, const std::vector<PrefChange>& changes) {
  if (failing_) {
    // Someone else's data that could not be kept aside is never written over.
    for (const std::string& n : area_.names())
      if (n.starts_with(kItemPrefix)) return false;
    // The area refused our mark at load: the store hands everything since then at once.
    if (!area_.set(kFormatItem, kItemFormat)) return false;
    // Must be reset once the mark is in: the mark itself starts with kItemPrefix, so the check
    // above would otherwise refuse every later commit.
    failing_ = false;
  }
  // A clear in the new frame makes the leftover pointless, so then the new frame is written alone.
  if (leftover_ && !cleared) {
    // The unfinished save from before goes first, so this frame's journal holds both.
    std::vector<PrefChange> both = leftover_changes_;
    // Older changes go first so that newer ones win: a leftover "hp" of 5 followed by this frame's
    // 7 ends as 7.
    both.insert(both.end(), changes.begin(), changes.end());
    if (!write_frame(leftover_cleared_, both)) return false;
  } else if (!write_frame(cleared, changes)) {
    return false;
  }
  // Forgotten only after the write succeeded; a failed commit returns earlier and keeps the
  // leftover for the next try.
  leftover_ = false;
  leftover_changes_.clear();
  return true;
}

bool ItemBackend::write_frame(bool cleared, const std::vector<PrefChange>& changes) {
  ++writes_;
  // If the journal is refused, no record has been touched. It may replace the journal of a failed
  // commit, because the store hands over those waiting keys again with their latest values.
  if (!area_.set(kJournalItem, encode_journal(cleared, changes))) return false;
  if (!apply(cleared, changes)) return false;  // the journal stays: the next load finishes it
  area_.remove(kJournalItem);
  ++writes_;
  return true;
}

// PrefStore loads in its constructor, so any repair happens during this call. The area must
// outlive the store, whose destructor still commits.
std::unique_ptr<PrefStore> open_item_store(ItemArea& area, Log* log, std::string stamp) {
  return std::make_unique<PrefStore>(std::make_unique<ItemBackend>(area, log, std::move(stamp)), log);
}

}  // namespace rt
