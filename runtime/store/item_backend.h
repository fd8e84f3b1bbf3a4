// The store in a browser: every key is one text item in an item area (the page's localStorage),
// so a frame's changes cost a write per changed key. A frame is made atomic by a journal: the
// whole change list is written first as one item, then applied, then dropped; a page closed in
// between has its journal replayed at the next load.
//
// Items, all under the prefix "ritmora.":
//   ritmora.format    "RTMR 1": ours, this layout. Anything else is someone else's data.
//   ritmora.k:KEY     "i" and the decimal integer, or "s" and the text.
//   ritmora.journal   the frame being written (see encode_journal).
// A record that does not read is moved aside under "ritmora-aside-STAMP.k:KEY"; a foreign or
// unknown format moves every item aside under "ritmora-aside-STAMP."; either way one log line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/store/pref_store.h"

namespace rt {

// Text items by text name, as a browser's localStorage keeps them.
class ItemArea {
 public:
  virtual ~ItemArea() = default;
  virtual std::optional<std::string> get(std::string_view name) const = 0;
  // False when the area refused it (full, or storage switched off); the item is then unchanged.
  virtual bool set(std::string_view name, std::string_view value) = 0;
  virtual void remove(std::string_view name) = 0;
  virtual std::vector<std::string> names() const = 0;
};

// An area in memory: the tests' browser, with a size cap to play a full quota.
class MemoryItemArea : public ItemArea {
 public:
  std::optional<std::string> get(std::string_view name) const override;
  bool set(std::string_view name, std::string_view value) override;
  void remove(std::string_view name) override;
  std::vector<std::string> names() const override;

  // Bytes of names and values the area holds at most; 0 for no cap.
  void set_capacity(std::size_t bytes) { capacity_ = bytes; }
  std::size_t bytes() const;
  uint64_t writes() const { return writes_; }  // successful sets and removes of present items
  // A set that fails after this many more succeed (a page closed in the middle of a commit).
  void fail_after(int sets) { fail_after_ = sets; }

 private:
  std::map<std::string, std::string, std::less<>> items_;
  std::size_t capacity_ = 0;
  uint64_t writes_ = 0;
  int fail_after_ = -1;
};

inline constexpr std::string_view kItemPrefix = "ritmora.";
inline constexpr std::string_view kItemFormat = "RTMR 1";

// A frame's changes as one text: "C" when everything was cleared first, else "-"; then for each
// change its kind ('i', 's' or 'x' for an erase), the key's length, ':', the key, and for 'i' and
// 's' the value's length, ':', the value. Lengths count bytes.
std::string encode_journal(bool cleared, const std::vector<PrefChange>& changes);
// False for a text that is not a whole journal.
bool decode_journal(std::string_view text, bool& cleared, std::vector<PrefChange>& changes);

// A value as its record, and back; false for a record that does not read.
std::string encode_record(const PrefValue& value);
bool decode_record(std::string_view record, PrefValue& value);

class ItemBackend : public PrefBackend {
 public:
  // `stamp` names set-aside items (a date and time); empty: the clock's local time.
  ItemBackend(ItemArea& area, Log* log, std::string stamp = {});

  std::unordered_map<std::string, PrefValue> load() override;
  bool commit(bool cleared, const std::vector<PrefChange>& changes) override;
  uint64_t statements_executed() const override { return writes_; }

 private:
  bool apply(bool cleared, const std::vector<PrefChange>& changes);
  bool write_frame(bool cleared, const std::vector<PrefChange>& changes);
  std::string aside_prefix();
  void set_all_aside(const std::vector<std::string>& ours, const std::string& why);

  ItemArea& area_;
  Log* log_;
  std::string stamp_;
  uint64_t writes_ = 0;
  bool failing_ = false;
  // The unfinished save found at load that could not be finished then: the game sees it as
  // done, and the next commit writes it again together with its own frame.
  bool leftover_ = false;
  bool leftover_cleared_ = false;
  std::vector<PrefChange> leftover_changes_;
};

// The store over an item area, loading (and repairing) what the area holds.
std::unique_ptr<PrefStore> open_item_store(ItemArea& area, Log* log, std::string stamp = {});

}  // namespace rt
