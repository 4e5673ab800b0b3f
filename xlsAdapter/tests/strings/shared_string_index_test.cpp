#include "xlsAdapter/strings/shared_string_index.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Entries stand for strings by value: entry e holds string e / 10, so that
// entries 30 and 31 hold the same string.
bool SharedStringIndexSameString(int64_t entry, int64_t wanted) { return entry / 10 == wanted / 10; }

TEST(SharedStringIndex, FindsEachEntryAmongCollidingHashesAndAfterGrowing) {
  TSharedStringIndex index;
  EXPECT_EQ(index.Find(7, [](int64_t) { return true; }), -1);
  std::map<int64_t, size_t> hashes;
  for (int64_t string = 0; string < 1000; ++string) {
    // Few distinct hashes: many strings share one, and the slots wrap around.
    const size_t hash = static_cast<size_t>(string % 5) * 0x9E3779B97F4A7C15ull;
    const int64_t entry = string * 10;
    ASSERT_EQ(index.Find(hash, [&](int64_t e) { return SharedStringIndexSameString(e, entry); }), -1);
    index.Add(hash, entry);
    hashes[entry] = hash;
  }
  for (const auto& [key, value] : hashes) {
    const int64_t entry = key;  // a lambda may not capture a structured binding under clang 14
    const size_t hash = value;
    EXPECT_EQ(index.Find(hash, [&](int64_t e) { return SharedStringIndexSameString(e, entry + 1); }), entry);
    EXPECT_EQ(index.Find(hash + 1, [&](int64_t e) { return SharedStringIndexSameString(e, entry); }), -1);
  }
  index.Clear();
  EXPECT_EQ(index.Find(hashes[0], [](int64_t) { return true; }), -1);
  index.Reserve(3);
  index.Add(42, 5);
  EXPECT_EQ(index.Find(42, [](int64_t e) { return e == 5; }), 5);
}

}  // namespace
