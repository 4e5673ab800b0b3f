// A packed row gives back every column's text and object as it was added.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "grid/companions/grid_item.h"
#include "grid/companions/packed_row.h"

namespace {

// Checks that texts and objects come back from a packed row as they went in, whether read by
// index, through ForEach or through the string list of a grid item. Columns are added in order by
// a callback that appends to a string. An item holds its texts packed until Items() is called,
// then in the list, until SetItems(nullptr) makes it packed again.
struct Column {
  String text;
  TObject* object;
};

// Also checks the order: the index reported must equal the number of columns collected so far, so
// a skipped or repeated column fails here. Texts are copied out of their views, so the result
// outlives row.Clear().
std::vector<Column> Unpacked(const TPackedRow& row) {
  std::vector<Column> columns;
  row.ForEach([&](int32_t c, std::u16string_view text, TObject* object) {
    EXPECT_EQ(c, static_cast<int32_t>(columns.size()));
    columns.push_back({String(text), object});
  });
  return columns;
}

TEST(PackedRow, GivesBackEveryTextAndObjectInOrder) {
  TObject first, second;
  const String longText(70000, u'x');  // a length beyond one UTF-16 unit
  // Empty texts stand first, between and last, and one text is a single zero character, so a text
  // must be kept by its length and not by a terminator.
  const std::vector<std::vector<Column>> cases = {
      {},
      {{u"", nullptr}},
      {{u"perch", nullptr}, {u"", nullptr}, {u"Δ pike", nullptr}},
      {{u"", nullptr}, {u"eel", &first}, {u"", nullptr}, {longText, &second}, {u"end", nullptr}},
      {{u"roach", &first}, {String(1, u'\0'), nullptr}},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    TPackedRow row;
    row.Reserve(static_cast<int32_t>(cases[k].size()), 4);
    for (const Column& column : cases[k]) row.Add([&](String& out) { out += column.text; }, column.object);
    EXPECT_EQ(row.Count(), static_cast<int32_t>(cases[k].size())) << k;
    const bool anyObject =
        std::any_of(cases[k].begin(), cases[k].end(), [](const Column& column) { return column.object; });
    EXPECT_EQ(row.HasObjects(), anyObject) << k;
    const std::vector<Column> back = Unpacked(row);
    ASSERT_EQ(back.size(), cases[k].size()) << k;
    for (size_t c = 0; c < back.size(); ++c) {
      EXPECT_EQ(back[c].text, cases[k][c].text) << k << " " << c;
      EXPECT_EQ(back[c].object, cases[k][c].object) << k << " " << c;
      EXPECT_EQ(row.Text(static_cast<int32_t>(c)), cases[k][c].text) << k << " " << c;
    }
    EXPECT_TRUE(row.Text(static_cast<int32_t>(back.size())).empty()) << "beyond the columns";
    EXPECT_TRUE(row.Text(-1).empty());
    row.Clear();
    EXPECT_EQ(row.Count(), 0);
    EXPECT_TRUE(Unpacked(row).empty());
  }
}

TEST(PackedRow, AnItemTurnsItsPackedRowIntoTheListWhenAskedForIt) {
  TGridItems items;
  TGridItem* item = items.AddItem();
  TObject slot;
  item->Packed().Add([](String& out) { out += u"trout"; }, nullptr);
  item->Packed().Add([](String& out) { out += u""; }, &slot);
  ASSERT_TRUE(item->IsPacked());
  EXPECT_TRUE(item->MayHoldObjects());
  EXPECT_EQ(item->Text(0), u"trout");
  EXPECT_EQ(item->Text(5), u"");
  EXPECT_TRUE(item->IsPacked()) << "reading one text leaves the row packed";
  TStringList* texts = item->Items();
  EXPECT_FALSE(item->IsPacked());
  EXPECT_EQ(item->Items(), texts);  // asked again: the same list
  ASSERT_EQ(texts->Count(), 2);
  EXPECT_EQ(texts->Strings(0), u"trout");
  EXPECT_EQ(texts->Objects(0), nullptr);
  EXPECT_EQ(texts->Strings(1), u"");
  EXPECT_EQ(texts->Objects(1), &slot);
  // The texts have moved into the list and are no longer held packed as well.
  EXPECT_EQ(item->Packed().Count(), 0);
  texts->SetStrings(0, u"char");
  EXPECT_EQ(item->Text(0), u"char") << "from the list once there is one";
  EXPECT_EQ(item->Text(2), u"");
  // The list in texts is no longer the item's, so that pointer is not used again; Items() below
  // starts from an empty row.
  item->SetItems(nullptr);  // without texts: packed and empty again
  EXPECT_TRUE(item->IsPacked());
  EXPECT_EQ(item->Items()->Count(), 0);
}

}  // namespace
