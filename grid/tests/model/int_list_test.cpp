/*
 * Checks an integer list and a sort index list through their public calls. The integer list is
 * watched by a recorder hooked to its change callback, so a test can tell which calls notify and
 * with which column and row, and its text form and errors are checked too. The sort index list is
 * checked by its short text form, in which one letter gives the direction and digits give the
 * column, and by edits to a single entry.
 */
#include "grid/model/int_list.h"

#include <gtest/gtest.h>

#include "grid/model/sort_index_list.h"
#include "platform/rtl/exceptions.h"

namespace {
struct Recorder {
  int calls = 0;
  int32_t col = -1, row = -1;
  // The callback keeps this recorder's address, so the list must not change once the recorder is
  // gone.
  void Attach(TIntList& list) {
    list.OnChange = [this](TObject*, int32_t c, int32_t r) { ++calls; col = c; row = r; };
  }
};
}  // namespace

TEST(IntList, AddDeleteAndWritesNotifyInsertDoesNot) {
  TIntList list(3, 7);
  Recorder rec;
  rec.Attach(list);
  list.Add(1);
  EXPECT_EQ(rec.calls, 1);
  EXPECT_EQ(rec.col, 3);
  EXPECT_EQ(rec.row, 7);
  list.Insert(0, 5);
  EXPECT_EQ(rec.calls, 1);
  // The list is 5, 1 after the insert at the front, so index 1 is the old 1; it becomes 9, and
  // deleting the 5 later leaves just that 9.
  list.SetItems(1, 9);
  EXPECT_EQ(rec.calls, 2);
  list.DeleteValue(42);  // absent: nothing
  EXPECT_EQ(rec.calls, 2);
  list.DeleteValue(5);
  EXPECT_EQ(rec.calls, 3);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0), 9);
  EXPECT_TRUE(list.HasValue(9));
  EXPECT_FALSE(list.HasValue(5));
}

TEST(IntList, StrValueJoinsAndSplitsWithOneNotificationPerItem) {
  TIntList list(0, 0);
  list.Add(3);
  list.Add(-1);
  list.Add(20);
  EXPECT_EQ(list.StrValue(), u"3,-1,20");
  Recorder rec;
  rec.Attach(list);
  // Two calls for two new items: dropping the three old ones notifies nobody.
  list.SetStrValue(u"4 5");
  EXPECT_EQ(rec.calls, 2);
  EXPECT_EQ(list.StrValue(), u"4,5");
}

TEST(IntList, BadTextAndIndexRaise) {
  TIntList list(0, 0);
  list.Add(6);
  // The 1 in front of the bad piece must not get in either, so the list still reads 6.
  EXPECT_THROW(list.SetStrValue(u"1,x"), EConvertError);
  EXPECT_EQ(list.StrValue(), u"6");
  EXPECT_THROW(list.Items(5), EListError);
  EXPECT_THROW(list.SetItems(-1, 0), EListError);
}

TEST(SortIndexList, SavesAndLoadsItsTextForm) {
  TSortIndexList list;
  list.AddIndex(2, true);
  list.AddIndex(5, false);
  EXPECT_EQ(list.SaveToString(), u"u2;d5");
  TSortIndexList copy;
  copy.LoadFromString(list.SaveToString());
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(0), list.Items(0));
  EXPECT_EQ(copy.Items(1), list.Items(1));
  EXPECT_EQ(TSortIndexList().SaveToString(), u"");
}

TEST(SortIndexList, LoadsPiecesByTheirFirstLetter) {
  struct Case { String text; std::vector<std::pair<int32_t, bool>> entries; };
  // In "ux" no digit follows the letter, which gives column 0, and "d7z" keeps the digits before
  // the z. The x of "x6" reads as descending.
  const Case cases[] = {
      {u"u1;;d3", {{1, true}, {3, false}}},
      {u"U4;D5;x6", {{4, true}, {5, false}, {6, false}}},  // the letter's case does not matter
      {u"u;d", {}},                                        // too short
      {u"ux;d7z", {{0, true}, {7, false}}},
      {u"", {}},
  };
  for (const auto& c : cases) {
    TSortIndexList list;
    // An entry is there beforehand so that each load, even of empty text, is seen to replace the
    // contents and not add to them.
    list.AddIndex(99, true);
    list.LoadFromString(c.text);
    ASSERT_EQ(list.Count(), static_cast<int32_t>(c.entries.size()));
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(list.SortColumns(static_cast<int32_t>(i)), c.entries[i].first);
      EXPECT_EQ(list.SortDirections(static_cast<int32_t>(i)), c.entries[i].second);
    }
  }
}

TEST(SortIndexList, SavesOnlyTheLow16BitsOfAColumn) {
  TSortIndexList list;
  // 65539 is 0x10003, whose low half is 3.
  list.AddIndex(65536 + 3, false);
  EXPECT_EQ(list.SaveToString(), u"d3");
}

TEST(SortIndexList, ColumnAndDirectionWritesKeepTheOtherHalf) {
  TSortIndexList list;
  list.AddIndex(4, false);
  list.SetSortColumns(0, 8);
  EXPECT_EQ(list.SortColumns(0), 8);
  EXPECT_FALSE(list.SortDirections(0));
  list.SetSortDirections(0, true);
  // An ascending entry reads as its bare column number.
  EXPECT_EQ(list.Items(0), 8);
  list.ToggleIndex(8);
  EXPECT_FALSE(list.SortDirections(0));
  EXPECT_EQ(list.FindIndex(8), 0);
  EXPECT_EQ(list.FindIndex(4), -1);
  list.ToggleIndex(4);  // absent: unchanged
  EXPECT_EQ(list.Count(), 1);
  EXPECT_FALSE(list.SortDirections(0));
}
