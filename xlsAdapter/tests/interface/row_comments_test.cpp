// The per-row index of a sheet's drawings.
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/exceptions.h"
#include "xlsAdapter/interface/row_comments.h"

namespace {

// Copies the entry's values by index, from 0 to Count() - 1, so that one comparison checks their
// number and their order; an entry without values gives an empty vector.
std::vector<int32_t> Values(const TCommentRowPos& Entry) {
  std::vector<int32_t> values;
  for (int32_t i = 0; i < Entry.Count(); ++i) values.push_back(Entry.Items(i));
  return values;
}

TEST(RowComments, EntriesAreKeptInRowOrderWithTheirValuesInAddedOrder) {
  TRowComments index;
  index.Add(5, 0);
  index.Add(2, 1);
  index.Add(5, 2);
  index.Add(9, 3);
  index.Add(1, 4);
  // Five values went in, but row 5 came twice and has one entry, so four rows are counted.
  EXPECT_EQ(index.Count(), 4);
  EXPECT_EQ(Values(index.GetItems(5)), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(Values(index.GetItems(2)), (std::vector<int32_t>{1}));
  EXPECT_EQ(Values(index.GetItems(1)), (std::vector<int32_t>{4}));
  EXPECT_EQ(index.GetItems(3).Count(), 0);
  EXPECT_EQ(index.GetItems(-1).Count(), 0);
  EXPECT_THROW(index.GetItems(3).Items(0), EListError);
}

TEST(RowComments, FindRowGivesTheEntryOrItsInsertionPlace) {
  TRowComments index;
  for (int32_t row : {2, 4, 6}) index.Add(row, row);
  struct Case {
    int32_t row;
    bool found;
    int32_t position;
  };
  // Row 3 falls between 2 and 4 and would go in at 1; row 7 is past the end, so its place equals
  // the count, 3.
  for (const Case& c : {Case{1, false, 0}, Case{2, true, 0}, Case{3, false, 1}, Case{4, true, 1}, Case{6, true, 2},
                        Case{7, false, 3}}) {
    int32_t position = -1;
    EXPECT_EQ(index.FindRow(c.row, position), c.found) << c.row;
    EXPECT_EQ(position, c.position) << c.row;
  }
  int32_t position = -1;
  EXPECT_FALSE(TRowComments().FindRow(3, position));
  EXPECT_EQ(position, 0);
}

TEST(RowComments, DeletingLowersEveryGreaterValueAndKeepsEmptiedEntries) {
  TRowComments index;
  index.Add(5, 0);
  index.Add(2, 1);
  index.Add(5, 2);
  index.Add(7, 3);
  // Delete takes a row and a place within its entry. Here value 1 goes: 2 becomes 1 in row 5 and 3
  // becomes 2 in row 7, while 0 stays. Row 2 still counts as an entry.
  index.Delete(2, 0);
  EXPECT_EQ(index.Count(), 3);
  EXPECT_EQ(index.GetItems(2).Count(), 0);
  EXPECT_EQ(Values(index.GetItems(5)), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(Values(index.GetItems(7)), (std::vector<int32_t>{2}));
  index.Delete(3, 0);  // no entry: nothing happens
  EXPECT_EQ(Values(index.GetItems(5)), (std::vector<int32_t>{0, 1}));
  EXPECT_THROW(index.Delete(5, 2), EListError);
}

}  // namespace
