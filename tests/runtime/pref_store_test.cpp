// The store in memory: what reads and writes mean, and what a frame hands to its backend.
#include <gtest/gtest.h>

#include "tests/runtime/store_support.h"

using namespace store_testing;

namespace {

// ---- semantics ------------------------------------------------------------------------------

struct Expect {
  // What one key must look like through every reader. Reading a value as the other kind gives 0 or
  // an empty text, so only the presence flag tells a stored zero from a missing key.
  std::string key;
  bool present;
  int32_t as_int;
  std::string as_text;
};

// One script of calls on an empty store and the state it must leave. The same script runs on both
// kinds of store.
struct SemanticsCase {
  const char* name;
  std::function<void(PrefStore&)> act;
  std::vector<Expect> expect;
};

std::vector<SemanticsCase> semantics_cases() {
  return {
      {"missing key reads zero and empty", [](PrefStore&) {}, {{"yok", false, 0, ""}}},
      {"int", [](PrefStore& s) { s.set_int("para", -250); }, {{"para", true, -250, ""}}},
      {"int extremes",
       [](PrefStore& s) {
         s.set_int("alt", INT32_MIN);
         s.set_int("ust", INT32_MAX);
       },
       {{"alt", true, INT32_MIN, ""}, {"ust", true, INT32_MAX, ""}}},
      {"string", [](PrefStore& s) { s.set_string("isim", "Ayşe"); }, {{"isim", true, 0, "Ayşe"}}},
      {"empty string is still present", [](PrefStore& s) { s.set_string("bos", ""); }, {{"bos", true, 0, ""}}},
      {"zero int is still present", [](PrefStore& s) { s.set_int("sifir", 0); }, {{"sifir", true, 0, ""}}},
      {"string replaces int",
       [](PrefStore& s) {
         s.set_int("k", 5);
         s.set_string("k", "beş");
       },
       {{"k", true, 0, "beş"}}},
      {"int replaces string",
       [](PrefStore& s) {
         s.set_string("k", "yedi");
         s.set_int("k", 7);
       },
       {{"k", true, 7, ""}}},
      {"digits in a string are not an int", [](PrefStore& s) { s.set_string("n", "42"); }, {{"n", true, 0, "42"}}},
      {"remove",
       [](PrefStore& s) {
         s.set_int("a", 1);
         s.set_int("b", 2);
         s.remove("a");
       },
       {{"a", false, 0, ""}, {"b", true, 2, ""}}},
      {"remove missing does nothing",
       [](PrefStore& s) {
         s.set_int("a", 1);
         s.remove("nope");
       },
       {{"a", true, 1, ""}, {"nope", false, 0, ""}}},
      {"remove all then set",
       [](PrefStore& s) {
         s.set_int("a", 1);
         s.set_string("b", "x");
         s.remove_all();
         s.set_int("c", 3);
       },
       {{"a", false, 0, ""}, {"b", false, 0, ""}, {"c", true, 3, ""}}},
      {"Turkish keys are byte-exact",
       [](PrefStore& s) {
         s.set_int("söhret", 1);
         s.set_int("sohret", 2);
         s.set_int("varlıklar", 3);
         s.set_int("varliklar", 4);
         s.set_int("Şarkı", 5);
         s.set_int("şarkı", 6);
         s.set_int("so\xCC\x88hret", 7);  // o + combining diaeresis: looks like söhret, other bytes
       },
       {{"söhret", true, 1, ""},
        {"sohret", true, 2, ""},
        {"varlıklar", true, 3, ""},
        {"varliklar", true, 4, ""},
        {"Şarkı", true, 5, ""},
        {"şarkı", true, 6, ""},
        {"so\xCC\x88hret", true, 7, ""},
        {"SÖHRET", false, 0, ""}}},
      {"Turkish text values",
       [](PrefStore& s) { s.set_string("şehir", "İstanbul ğüşıöç"); },
       {{"şehir", true, 0, "İstanbul ğüşıöç"}}},
      {"text with a NUL byte",
       [](PrefStore& s) { s.set_string("nul", std::string("a\0b", 3)); },
       {{"nul", true, 0, std::string("a\0b", 3)}}},
  };
}

void check_expectations(const PrefStore& s, const SemanticsCase& c, const char* where) {
  for (const Expect& e : c.expect) {
    SCOPED_TRACE(std::string(where) + ": " + c.name + ", key " + e.key);
    EXPECT_EQ(s.has(e.key), e.present);
    EXPECT_EQ(s.get_int(e.key), e.as_int);
    // Compares whole strings with their length, so a text with a NUL inside must come back with
    // all three bytes.
    EXPECT_EQ(s.get_string(e.key), e.as_text);
  }
}

// Every case is checked in memory, in SQLite before the commit and again after reopening. A
// difference between the stages shows whether reading, writing or loading is at fault.
TEST(PrefStore, SemanticsInMemoryAndAfterReopeningSqlite) {
  for (const SemanticsCase& c : semantics_cases()) {
    auto mem = PrefStore::in_memory();
    c.act(*mem);
    check_expectations(*mem, c, "memory");

    // A new folder for each case keeps keys from leaking into the next one. It is declared before
    // the stores, so it outlives them.
    TempDir dir;
    {
      auto s = rt::open_sqlite_store(dir.str(), nullptr);
      c.act(*s);
      check_expectations(*s, c, "sqlite before commit");
      ASSERT_TRUE(s->commit());
      // Closed before the folder is opened again, so the values read next can come only from what
      // was committed.
      s->close();
    }
    auto reopened = rt::open_sqlite_store(dir.str(), nullptr);
    check_expectations(*reopened, c, "sqlite reopened");
    // The number and order of the keys must match the memory store too, which would reveal a
    // leftover that no expectation names.
    EXPECT_EQ(reopened->keys(), mem->keys()) << c.name;
  }
}

TEST(PrefStore, AddWrapsAndCreatesMissingKeys) {
  auto s = PrefStore::in_memory();
  rt::IntKey fans{"fans"};
  // A missing key counts as 0, so the first add creates it with 10; then 10 - 25 = -15.
  EXPECT_EQ(s->add(fans, 10), 10);
  EXPECT_EQ(s->add(fans, -25), -15);
  s->set(fans, INT32_MAX);
  // One above the largest int wraps round to the smallest, and the stored value is the wrapped
  // one. Adding -1 goes back the same way.
  EXPECT_EQ(s->add(fans, 1), INT32_MIN);
  EXPECT_EQ(s->get(fans), INT32_MIN);
  EXPECT_EQ(s->add(fans, -1), INT32_MAX);
  // A string under the key counts as 0 and becomes an int.
  s->set_string("fans", "çok");
  EXPECT_EQ(s->add(fans, 3), 3);
  EXPECT_EQ(s->get_string("fans"), "");
}

// ---- what a frame hands to the backend ------------------------------------------------------

TEST(PrefStore, UnchangedWritesLeaveNothingPending) {
  auto backend = std::make_unique<RecordingBackend>();
  backend->initial = {{"n", int32_t{5}}, {"t", std::string("söz")}, {"z", std::string("")}};
  // The store takes over the backend on the next line; this plain pointer lets the test look into
  // it and is good as long as the store lives.
  RecordingBackend* rec = backend.get();
  PrefStore s(std::move(backend));

  // Each of these leaves the stored value as it is, including the removal of a missing key and the
  // add of 0, so none may count as a change.
  s.set_int("n", 5);
  s.set_string("t", "söz");
  s.set_string("z", "");
  s.remove("missing");
  s.add(rt::IntKey{"n"}, 0);
  EXPECT_FALSE(s.has_pending_changes());
  // With nothing pending the commit succeeds without calling the backend at all.
  EXPECT_TRUE(s.commit());
  EXPECT_TRUE(rec->calls.empty());

  // Same number, other kind: a change. "z" holds "" and reads 0 as an int, yet it is a string.
  s.set_int("z", 0);
  EXPECT_TRUE(s.has_pending_changes());
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 1u);
  ASSERT_EQ(rec->calls[0].changes.size(), 1u);
  EXPECT_EQ(rec->calls[0].changes[0].key, "z");
  EXPECT_EQ(rec->calls[0].changes[0].value, rt::PrefValue(int32_t{0}));
}

TEST(PrefStore, OneFrameIsOneCommitInOrderOfFirstChange) {
  auto backend = std::make_unique<RecordingBackend>();
  backend->initial = {{"gone", int32_t{1}}, {"keep", int32_t{2}}};
  RecordingBackend* rec = backend.get();
  PrefStore s(std::move(backend));

  s.set_int("c", 1);
  s.set_string("a", "x");
  s.set_int("c", 2);  // second change of c: stays first in line, carries the last value
  s.remove("gone");
  s.set_int("temp", 9);
  s.remove("temp");  // made and deleted in the frame: one erase
  s.set_string("a", "y");
  s.set_int("b", 3);
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 1u);
  const auto& call = rec->calls[0];
  EXPECT_FALSE(call.cleared);
  ASSERT_EQ(call.changes.size(), 5u);
  EXPECT_EQ(call.changes[0].key, "c");
  EXPECT_EQ(call.changes[0].value, rt::PrefValue(int32_t{2}));
  EXPECT_EQ(call.changes[1].key, "a");
  EXPECT_EQ(call.changes[1].value, rt::PrefValue(std::string("y")));
  EXPECT_EQ(call.changes[2].key, "gone");
  EXPECT_TRUE(call.changes[2].erased);
  EXPECT_EQ(call.changes[3].key, "temp");
  EXPECT_TRUE(call.changes[3].erased);
  EXPECT_EQ(call.changes[4].key, "b");
  EXPECT_FALSE(call.changes[4].erased);

  // remove_all drops what came before it in the frame.
  s.set_int("before", 1);
  s.remove_all();
  s.set_int("after", 2);
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 2u);
  EXPECT_TRUE(rec->calls[1].cleared);
  ASSERT_EQ(rec->calls[1].changes.size(), 1u);
  EXPECT_EQ(rec->calls[1].changes[0].key, "after");

  // The next frame does not clear again.
  s.set_int("after", 3);
  ASSERT_TRUE(s.commit());
  EXPECT_FALSE(rec->calls[2].cleared);

  // A frame that changes many keys, each twice (before and after the count where the store starts
  // keeping a set of them): each goes once, in order of its first change, with its last value.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 40; ++i) s.set_int("cok.anahtar.adi." + std::to_string(i), round * 100 + i);
  ASSERT_TRUE(s.commit());
  ASSERT_EQ(rec->calls.size(), 4u);
  ASSERT_EQ(rec->calls[3].changes.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(rec->calls[3].changes[i].key, "cok.anahtar.adi." + std::to_string(i));
    EXPECT_EQ(rec->calls[3].changes[i].value, rt::PrefValue(int32_t{100 + i}));
  }
}

TEST(PrefStore, FailedCommitKeepsChangesWarnsOnceAndRetries) {
  auto backend = std::make_unique<RecordingBackend>();
  RecordingBackend* rec = backend.get();
  // Declared before the store, which holds a pointer to it, so it is destroyed after it.
  rt::RecordingLog log;
  PrefStore s(std::move(backend), &log);

  rec->fail = true;
  s.set_int("a", 1);
  EXPECT_FALSE(s.commit());
  s.set_int("b", 2);
  EXPECT_FALSE(s.commit());
  EXPECT_FALSE(s.commit());
  // Memory stays ahead of the backend: the value reads back although no commit has succeeded.
  EXPECT_EQ(s.get_int("a"), 1);
  // Three commits failed in a row, but only the first is reported, so a lasting fault does not
  // fill the log once per frame.
  EXPECT_EQ(warnings(log).size(), 1u);

  rec->fail = false;
  s.set_int("c", 3);
  ASSERT_TRUE(s.commit());
  // The commit that succeeds carries everything from the failed ones plus the new change, still in
  // order of first change.
  const auto& last = rec->calls.back().changes;
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0].key, "a");
  EXPECT_EQ(last[1].key, "b");
  EXPECT_EQ(last[2].key, "c");
  EXPECT_FALSE(s.has_pending_changes());

  // A new failure after a recovery is news again.
  rec->fail = true;
  s.set_int("d", 4);
  // The success in between has ended the silence, so this failure adds a second warning.
  EXPECT_FALSE(s.commit());
  EXPECT_EQ(warnings(log).size(), 2u);
  // "d" is still pending here, and the backend accepts writes again before the store is destroyed.
  rec->fail = false;
}

}  // namespace
