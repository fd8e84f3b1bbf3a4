// The browser's store over an item area (the page's localStorage, here in memory): a frame's
// changes are kept at its end, a reload reads them back, a page closed in the middle of a save
// finishes it at the next load, and damaged or foreign data is kept aside with one log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/services/log.h"
#include "runtime/store/item_backend.h"

namespace {

using rt::MemoryItemArea;
using rt::PrefChange;
using rt::PrefValue;

// Finds data that was set aside, by full item name with the stamp included. Live items start with
// "ritmora." and these with "ritmora-aside-", so the two never mix.
std::vector<std::string> aside_items(const MemoryItemArea& area) {
  std::vector<std::string> out;
  for (const std::string& n : area.names())
    if (n.starts_with("ritmora-aside-")) out.push_back(n);
  return out;
}

TEST(ItemStore, AFramesChangesAreKeptAtItsEndAndReadAfterAReload) {
  MemoryItemArea area;
  {
    // The inner block destroys this store before the area is opened again, so what is read later
    // can have come from the area alone.
    auto store = rt::open_item_store(area, nullptr, "T");
    store->set_int("para", 1500);
    store->set_string("isim", "Çağrı Şenöz");
    // Saved by the first commit and removed in the second, so the reload also shows that the
    // record of a kept key is erased.
    store->set_int("sil", 4);
    EXPECT_FALSE(area.get("ritmora.k:para")) << "written before the frame ended";
    ASSERT_TRUE(store->commit());
    store->remove("sil");
    // INT32_MIN, written as a subtraction because 2147483648 does not fit an int before the minus
    // sign is applied.
    store->set_int("para", -2147483647 - 1);
    ASSERT_TRUE(store->commit());
    EXPECT_FALSE(area.get("ritmora.journal")) << "a finished save leaves no journal";
  }
  auto again = rt::open_item_store(area, nullptr, "T");
  EXPECT_EQ(again->get_int("para"), -2147483647 - 1);
  EXPECT_EQ(again->get_string("isim"), "Çağrı Şenöz");
  EXPECT_FALSE(again->has("sil"));
  EXPECT_EQ(again->size(), 2u);
  EXPECT_TRUE(aside_items(area).empty());
}

TEST(ItemStore, AnIdleFrameWritesNothing) {
  MemoryItemArea area;
  auto store = rt::open_item_store(area, nullptr, "T");
  store->set_int("hafta", 3);
  ASSERT_TRUE(store->commit());
  const uint64_t writes = area.writes();
  store->set_int("hafta", 3);  // the value it holds
  ASSERT_TRUE(store->commit());
  EXPECT_EQ(area.writes(), writes);
}

TEST(ItemStore, RemoveAllThenSetKeepsOnlyTheNewKeys) {
  MemoryItemArea area;
  {
    auto store = rt::open_item_store(area, nullptr, "T");
    store->set_int("a", 1);
    store->set_int("b", 2);
    ASSERT_TRUE(store->commit());
    // The clearing and the new key belong to one frame. The clearing has to take effect first, or
    // it would take "c" away as well.
    store->remove_all();
    store->set_int("c", 3);
    ASSERT_TRUE(store->commit());
  }
  auto again = rt::open_item_store(area, nullptr, "T");
  EXPECT_EQ(again->keys(), std::vector<std::string>{"c"});
}

// A page closed after the journal was written and part of it applied: the next load applies
// the whole frame, so the frame is kept whole or not at all.
TEST(ItemStore, ASaveCutOffHalfWayIsFinishedAtTheNextLoad) {
  // With 0 writes the journal itself fails and the old frame stays. With 1 the journal is there
  // but no record, with 2 one record is new and one old, and with 3 the save is complete.
  for (int sets_before_cut = 0; sets_before_cut <= 3; ++sets_before_cut) {
    SCOPED_TRACE("cut after " + std::to_string(sets_before_cut) + " writes");
    MemoryItemArea area;
    auto store = rt::open_item_store(area, nullptr, "T");
    store->set_int("para", 10);
    store->set_int("hafta", 1);
    ASSERT_TRUE(store->commit());
    store->set_int("para", 20);
    store->set_int("hafta", 2);
    area.fail_after(sets_before_cut);
    const bool saved = store->commit();
    // Lifts the limit, so that the reload is able to finish the save.
    area.fail_after(-1);
    EXPECT_EQ(saved, sets_before_cut >= 3);  // the journal and two records

    auto reloaded = rt::open_item_store(area, nullptr, "T");
    const bool journal_written = sets_before_cut >= 1;
    EXPECT_EQ(reloaded->get_int("para"), journal_written ? 20 : 10);
    EXPECT_EQ(reloaded->get_int("hafta"), journal_written ? 2 : 1);
    EXPECT_FALSE(area.get("ritmora.journal"));
  }
}

TEST(ItemStore, AFullAreaKeepsTheChangesForTheNextFrame) {
  MemoryItemArea area;
  rt::RecordingLog log;
  auto store = rt::open_item_store(area, &log, "T");
  store->set_int("para", 5);
  ASSERT_TRUE(store->commit());
  // Eight spare bytes cannot take the 200 letters set next, so the commit has to fail.
  area.set_capacity(area.bytes() + 8);
  store->set_string("isim", std::string(200, 'x'));
  EXPECT_FALSE(store->commit());
  EXPECT_TRUE(store->has_pending_changes());
  area.set_capacity(0);
  // A capacity of 0 means no limit. Nothing is set again before this commit, so it can succeed in
  // saving the name only if the failed one kept the change.
  EXPECT_TRUE(store->commit());
  auto reloaded = rt::open_item_store(area, nullptr, "T");
  EXPECT_EQ(reloaded->get_string("isim"), std::string(200, 'x'));
  EXPECT_EQ(reloaded->get_int("para"), 5);
}

TEST(ItemStore, ADamagedRecordIsKeptAsideWithOneLogLine) {
  const struct { const char* record; } cases[] = {{"i12x"}, {""}, {"q7"}, {"i99999999999"}, {"i"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("record \"") + c.record + "\"");
    MemoryItemArea area;
    ASSERT_TRUE(area.set("ritmora.format", "RTMR 1"));
    ASSERT_TRUE(area.set("ritmora.k:dil", "i1"));
    ASSERT_TRUE(area.set("ritmora.k:para", c.record));
    rt::RecordingLog log;
    auto store = rt::open_item_store(area, &log, "20261224-120000");
    EXPECT_EQ(store->get_int("dil"), 1);
    EXPECT_FALSE(store->has("para"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("unreadable record"));
    EXPECT_EQ(aside_items(area), std::vector<std::string>{"ritmora-aside-20261224-120000.k:para"});
    EXPECT_EQ(area.get("ritmora-aside-20261224-120000.k:para"), std::optional<std::string>(c.record));
    EXPECT_FALSE(area.get("ritmora.k:para"));
  }
}

TEST(ItemStore, ForeignDataIsKeptAsideWholeAndTheStoreStartsEmpty) {
  // The mark must be exactly "RTMR 1". Another number, another text and a missing mark are all
  // treated as foreign.
  const struct {
    const char* format;  // nullptr: no mark at all
  } cases[] = {{"RTMR 2"}, {"something else"}, {nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format ? c.format : "no format mark");
    MemoryItemArea area;
    if (c.format) {
      ASSERT_TRUE(area.set("ritmora.format", c.format));
    }
    ASSERT_TRUE(area.set("ritmora.k:para", "i5"));
    ASSERT_TRUE(area.set("başka", "kept as it is"));  // not ours: never touched
    rt::RecordingLog log;
    auto store = rt::open_item_store(area, &log, "S");
    EXPECT_EQ(store->size(), 0u);
    EXPECT_EQ(log.lines().size(), 1u);
    // "i5" would be a good record under the right mark. It is moved all the same, because the mark
    // decides for the whole store.
    EXPECT_EQ(area.get("ritmora-aside-S.k:para"), std::optional<std::string>("i5"));
    EXPECT_EQ(area.get("başka"), std::optional<std::string>("kept as it is"));
    // The mark is already written on opening, before any commit. Without it the next open would
    // take the store's own records for foreign data.
    EXPECT_EQ(area.get("ritmora.format"), std::optional<std::string>("RTMR 1"));
    store->set_int("para", 7);
    ASSERT_TRUE(store->commit());
    EXPECT_EQ(rt::open_item_store(area, nullptr, "S")->get_int("para"), 7);
  }
}

TEST(ItemStore, TwoSetAsidesUnderOneStampBothSurvive) {
  MemoryItemArea area;
  // The first round moves the bad record away, so the second plants another under the same key.
  // The digit in the text shows which round an item came from.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(area.set("ritmora.format", "RTMR 1"));
    ASSERT_TRUE(area.set("ritmora.k:para", "bozuk" + std::to_string(i)));
    // Opening is enough to set the record aside; the store returned is dropped at once.
    rt::open_item_store(area, nullptr, "S");
  }
  EXPECT_EQ(area.get("ritmora-aside-S.k:para"), std::optional<std::string>("bozuk0"));
  EXPECT_EQ(area.get("ritmora-aside-S-2.k:para"), std::optional<std::string>("bozuk1"));
}

// A page closed in the middle of a save, reopened while the storage is too full to finish it:
// the game still sees the whole frame, and the next save carries that frame along with its own.
TEST(ItemStore, AnUnfinishedSaveThatCannotBeFinishedAtLoadIsNeitherTornNorLost) {
  MemoryItemArea area;
  ASSERT_TRUE(area.set("ritmora.format", "RTMR 1"));
  ASSERT_TRUE(area.set("ritmora.k:para", "i10"));
  ASSERT_TRUE(area.set("ritmora.k:hafta", "i1"));
  ASSERT_TRUE(area.set("ritmora.journal", rt::encode_journal(false, {{"para", false, PrefValue{int32_t{20}}},
                                                                     {"hafta", false, PrefValue{int32_t{2}}}})));
  area.fail_after(1);  // room for one of the two records
  {
    auto store = rt::open_item_store(area, nullptr, "T");
    EXPECT_EQ(store->get_int("para"), 20);
    EXPECT_EQ(store->get_int("hafta"), 2) << "the frame read half applied";
    EXPECT_TRUE(area.get("ritmora.journal")) << "the unfinished save was dropped";
    area.fail_after(-1);
    store->set_string("isim", "Çağrı");
    ASSERT_TRUE(store->commit());
  }
  auto reloaded = rt::open_item_store(area, nullptr, "T");
  EXPECT_EQ(reloaded->get_int("para"), 20);
  EXPECT_EQ(reloaded->get_int("hafta"), 2) << "the next save wrote over the unfinished one";
  EXPECT_EQ(reloaded->get_string("isim"), "Çağrı");
  EXPECT_FALSE(area.get("ritmora.journal"));
}

TEST(ItemStore, AnUnreadableJournalIsKeptAsideAndTheLastWholeFrameStays) {
  MemoryItemArea area;
  ASSERT_TRUE(area.set("ritmora.format", "RTMR 1"));
  ASSERT_TRUE(area.set("ritmora.k:para", "i10"));
  // The header, the kind, the key's length and the key are there, but the value is missing.
  ASSERT_TRUE(area.set("ritmora.journal", "-i4:para"));  // cut inside the change
  rt::RecordingLog log;
  auto store = rt::open_item_store(area, &log, "J");
  EXPECT_EQ(store->get_int("para"), 10);
  EXPECT_EQ(area.get("ritmora-aside-J.journal"), std::optional<std::string>("-i4:para"));
  EXPECT_FALSE(area.get("ritmora.journal"));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ItemStore, JournalsReadBackAsWrittenAndCutOnesDoNot) {
  const std::vector<PrefChange> changes = {
      {"para", false, PrefValue{int32_t{-5}}},
      {"isim", false, PrefValue{std::string("a:b 12:c\nÇ")}},
      {"eski", true, PrefValue{}},
      {"boş", false, PrefValue{std::string()}},
  };
  const std::string text = rt::encode_journal(true, changes);
  bool cleared = false;
  std::vector<PrefChange> back;
  ASSERT_TRUE(rt::decode_journal(text, cleared, back));
  EXPECT_TRUE(cleared);
  ASSERT_EQ(back.size(), changes.size());
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(back[i].key, changes[i].key);
    EXPECT_EQ(back[i].erased, changes[i].erased);
    if (!changes[i].erased) {
      EXPECT_EQ(back[i].value, changes[i].value);
    }
  }
  // Texts that are not a whole journal: a cut length, a cut value, an unknown kind, no header.
  for (const char* bad :
       {"", "-i4:para", "-i4:para2:1", "-s4:isim9:abc", "-z1:a", "i4:para1:5", "-i4:para1:x", "-i:1:5"}) {
    EXPECT_FALSE(rt::decode_journal(bad, cleared, back)) << '"' << bad << '"';
  }
}

}  // namespace
