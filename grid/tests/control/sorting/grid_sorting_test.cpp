// Sorting the grid's rows: styles, blanks, ties, indexed sorts, undoing
// sorts through the cross-reference, and what moves with the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "grid/control/core/grid_error.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/show_modified.h"
#include "grid/tests/control/sorting/sort_fixture.h"
#include "platform/rtl/strings.h"
#include "platform/tests/support/message_of.h"

namespace {

using Texts = std::vector<String>;

// A blank position, a direction and the order expected from the input 10, blank, 9.
struct BlankCase {
  TSortBlankPosition Pos;
  TSortDirection Direction;
  Texts Expected;
};

TEST_F(GridSortTest, BlanksLandAtTheirPlaceWhateverTheDirection) {
  const BlankCase cases[] = {
      {blLast, sdAscending, {u"9", u"10", u""}},
      {blLast, sdDescending, {u"10", u"9", u""}},
      {blFirst, sdAscending, {u"", u"9", u"10"}},
      {blFirst, sdDescending, {u"", u"10", u"9"}},
  };
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = ssNumeric; };
  grid.SortSettings()->SetIgnoreBlanks(true);
  for (const BlankCase& c : cases) {
    // The texts are filled in again for every case because the sort before has moved them. Turning
    // the direction swaps 9 and 10 but leaves the blank at the end that BlankPos names.
    Fill(1, {u"10", u"", u"9"});
    grid.SortSettings()->SetBlankPos(c.Pos);
    SortOn(1, c.Direction);
    EXPECT_EQ(Column(1), c.Expected) << int(c.Pos) << " " << int(c.Direction);
  }
}

TEST_F(GridSortTest, WithoutIgnoreBlanksAnEmptyNumberCountsAsZero) {
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = ssNumeric; };
  // The empty text is read as 0 and so lands between -3 and 9.
  Fill(1, {u"10", u"-3", u"", u"9"});
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"-3", u"", u"9", u"10"}));
}

// No format handler is set, so the style is detected anew for each pair of cells. The result can
// therefore depend on which cell is passed first.
TEST_F(GridSortTest, DetectionLooksAtTheFirstTextOfEachComparison) {
  Fill(1, {u"10", u"9", u"apple"});
  // Number first: numeric, so "10" lies after "9" (as text it would not).
  EXPECT_EQ(grid.CompareCells(1, 1, 2, false), 1);
  EXPECT_EQ(grid.CompareCells(1, 2, 1, false), -1);
  // Word first: text, and "apple" lies after "9" either way round.
  EXPECT_EQ(grid.CompareCells(1, 3, 2, false), 1);
  // With "9" first the comparison is numeric and "apple" counts as 0, so "9" lies after it.
  // Together with the line above, each of the two lies after the other, so a column mixing numbers
  // and words has no single right order.
  EXPECT_EQ(grid.CompareCells(1, 2, 3, false), 1);
}

TEST_F(GridSortTest, AMixOfNumbersAndWordsSortsToAPermutation) {
  const Texts mix{u"b", u"10", u"a", u"9", u"", u"100", u"x1", u"2"};
  Fill(1, mix);
  SortOn(1, sdAscending);
  // As detected comparisons can contradict each other, no fixed order is expected. Sorting both
  // lists by plain text shows that no row was lost or doubled.
  Texts sorted = Column(1), expected = mix;
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected);
}

// A style, an input column and the order an ascending sort must give it. Texts that compare equal
// are expected in their input order.
struct StyleCase {
  const char* Name;
  TSortStyle Style;  // ssAutomatic: detected
  Texts Input;
  Texts Ascending;
};

TEST_F(GridSortTest, EachStyleOrdersItsTexts) {
  // Some orders need a closer look. A two-digit year 99 is read as 1999 and 12 as 2012, so 1.2.99
  // comes before 1.2.2011 and 1.2.12 after it. Dates that cannot be read count as 0 and go first:
  // "13/45/12" and "x" tie and keep their input order. Plain words go by character code, which
  // puts "B" before "a", while the locale styles put "a" and "A" before "b".
  const StyleCase cases[] = {
      {"dates", ssAutomatic, {u"3/15/2010", u"1/2/2010", u"12/31/2009"}, {u"12/31/2009", u"1/2/2010", u"3/15/2010"}},
      {"times", ssAutomatic, {u"12:30", u"23:00", u"9:05"}, {u"9:05", u"12:30", u"23:00"}},
      {"date and time",
       ssAutomatic,
       {u"1/2/2010 10:00", u"1/2/2010 9:00", u"1/1/2010 23:00"},
       {u"1/1/2010 23:00", u"1/2/2010 9:00", u"1/2/2010 10:00"}},
      {"words", ssAutomatic, {u"b", u"B", u"a"}, {u"B", u"a", u"b"}},
      {"no case", ssAlphaNoCase, {u"b", u"C", u"a"}, {u"a", u"b", u"C"}},
      {"numbers", ssNumeric, {u"10", u"9.5", u"-1e2"}, {u"-1e2", u"9.5", u"10"}},
      {"amounts", ssFinancial, {u"1,200.5", u"950", u"12,000"}, {u"950", u"1,200.5", u"12,000"}},
      {"two- and four-digit years (EU)",
       ssShortDateEU,
       {u"1.2.12", u"1.2.2011", u"1.2.99"},
       {u"1.2.99", u"1.2.2011", u"1.2.12"}},
      {"two- and four-digit years (US)",
       ssShortDateUS,
       {u"2/1/2013", u"2/1/12", u"2/1/1998"},
       {u"2/1/1998", u"2/1/12", u"2/1/2013"}},
      {"unreadable dates count as 0", ssShortDateUS, {u"2/1/12", u"13/45/12", u"x"}, {u"13/45/12", u"x", u"2/1/12"}},
      {"mark-up", ssHTML, {u"<b>b</b>", u"a", u"<i>c</i>"}, {u"a", u"<b>b</b>", u"<i>c</i>"}},
      {"locale, no case", ssAnsiAlphaNoCase, {u"b", u"A", u"a"}, {u"A", u"a", u"b"}},
      {"locale, case", ssAnsiAlphaCase, {u"B", u"a", u"b", u"A"}, {u"a", u"A", u"b", u"B"}},
      {"unconvertible dates count as 0",
       ssDate,
       {u"1/2/2010", u"soon", u"1/1/1900"},
       {u"soon", u"1/1/1900", u"1/2/2010"}},
      {"times given", ssTime, {u"10:00", u"9:30", u"x"}, {u"x", u"9:30", u"10:00"}},
      {"alphanumeric", ssAlphaNumeric, {u"10", u"9", u"a"}, {u"9", u"10", u"a"}},
  };
  for (const StyleCase& c : cases) {
    grid.OnGetFormat = [&c](TObject*, int32_t, TSortStyle& Style, String&, String&) {
      // For ssAutomatic the handler leaves the style it was given untouched, so the sort goes on
      // to detect one from the texts.
      if (c.Style != ssAutomatic) Style = c.Style;
    };
    Fill(1, c.Input);
    SortOn(1, sdAscending);
    EXPECT_EQ(Column(1), c.Ascending) << c.Name;
  }
}

// Mark-up compares the shown texts without their tags, whether or not the
// other styles read the shown texts.
TEST_F(GridSortTest, MarkUpComparesTheShownTextsWithoutTags) {
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = ssHTML; };
  grid.OnGetDisplText = [](TObject*, int32_t, int32_t, String& Value) {
    if (Value == u"1")
      Value = u"<b>c</b>";
    else if (Value == u"2")
      Value = u"a";
    else if (Value == u"3")
      Value = u"<i>b</i>";
  };
  // The stored texts 1, 2, 3 are already in order, so a sort that compared them instead of the
  // shown ones would move nothing.
  for (const bool shown : {false, true}) {
    grid.SortSettings()->SetSortOnVirtualCells(shown);
    Fill(1, {u"1", u"2", u"3"});
    SortOn(1, sdAscending);
    EXPECT_EQ(Column(1), (Texts{u"a", u"<i>b</i>", u"<b>c</b>"})) << shown;
    // Column gives the shown texts, whereas GridCells gives the stored one. The stored "2" behind
    // the shown "a" has moved to row 1, so the sort moves the cells' own texts and does not write
    // shown texts into them.
    EXPECT_EQ(grid.GridCells(1, 1), u"2") << shown;
  }
}

// A sort reads each shown text of its column once and keeps it for its
// comparisons; the order is the one comparing afresh each time would give.
TEST_F(GridSortTest, ASortReadsEachShownTextOfItsColumnOnce) {
  const Texts texts{u"pike", u"Bream", u"chub", u"eel", u"Asp", u"roach", u"dace", u"ide"};
  // Indexed by row number. The extra entry is for header row 0, which is not counted.
  std::vector<int> reads(texts.size() + 1);
  // Reads are counted during the sort alone, since filling the column and reading it back may ask
  // for shown texts too.
  bool counting = false;
  grid.OnGetDisplText = [&](TObject*, int32_t ACol, int32_t ARow, String&) {
    if (counting && ACol == 1 && ARow > 0 && ARow < static_cast<int32_t>(reads.size())) ++reads[ARow];
  };
  grid.SortSettings()->SetSortOnVirtualCells(true);
  grid.SortSettings()->SetIgnoreCase(true);
  Fill(1, texts);
  counting = true;
  SortOn(1, sdAscending);
  counting = false;
  EXPECT_EQ(Column(1), (Texts{u"Asp", u"Bream", u"chub", u"dace", u"eel", u"ide", u"pike", u"roach"}));
  // More comparisons than rows means that texts were needed repeatedly, so one read for each row
  // shows that they were kept.
  EXPECT_GT(grid.Compares(), static_cast<int32_t>(texts.size()));
  for (size_t row = 1; row < reads.size(); ++row) EXPECT_EQ(reads[row], 1) << row;
}

TEST_F(GridSortTest, DatesNeedTheSecondTextToHoldTheSeparator) {
  // "1/2/2010" and "12" part at their second character, where "/" has a lower code than "2", hence
  // -1. Against "1/3/2010" both texts are dates and the earlier one comes first.
  Fill(1, {u"1/2/2010", u"12", u"1/3/2010"});
  // Against "12" the first text is no date: it compares as text.
  EXPECT_EQ(grid.CompareCells(1, 1, 2, false), -1);
  EXPECT_EQ(grid.CompareCells(1, 1, 3, false), -1);
}

TEST_F(GridSortTest, PrefixAndSuffixAreRemovedBeforeNumbersAreRead) {
  // Without the prefix and suffix the texts leave 12, 9 and 100. Left in place, none of them would
  // read as a number and all three would compare equal. The cells themselves keep the full texts.
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String& Prefix, String& Suffix) {
    Style = ssNumeric;
    Prefix = u"$";
    Suffix = u" kg";
  };
  Fill(1, {u"$12 kg", u"$9 kg", u"$100 kg"});
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"$9 kg", u"$12 kg", u"$100 kg"}));
}

// Two texts and the sign expected when First is compared with Second; the loop expects the
// opposite sign for the swapped pair.
struct UnreadableNumberCase {
  TSortStyle Style;
  String First, Second;
  int32_t Expected;
};

// Two texts that do not read as numbers compare equal; when only one of
// them fails, it counts as the number it starts with (0 when none).
TEST_F(GridSortTest, NumbersThatDoNotReadCompareEqualUnlessTheOtherOneReads) {
  // "12 kg" against "5 kg" gives 0 because neither reads as a whole, although 12 and 5 differ.
  // Against a readable "5" the leading 12 counts and the result is 1. In the financial style
  // "1,200 kg" counts as 1200 in the same way, which is more than 12.
  const UnreadableNumberCase cases[] = {
      {ssNumeric, u"12 kg", u"5 kg", 0},       {ssNumeric, u"12 kg", u"abc", 0},
      {ssNumeric, u"abc", u"def", 0},          {ssNumeric, u"12 kg", u"5", 1},
      {ssNumeric, u"3 kg", u"5", -1},          {ssNumeric, u"abc", u"5", -1},
      {ssNumeric, u"-1", u"abc", -1},          {ssNumeric, u"", u"5", -1},
      {ssFinancial, u"1,200 kg", u"12 kg", 0}, {ssFinancial, u"1,200 kg", u"12", 1},
      {ssFinancial, u"9", u"1,200 kg", -1},
  };
  TSortStyle style = ssNumeric;
  // The handler refers to the local variable, so changing style in the loop is enough to switch
  // the grid to the next case.
  grid.OnGetFormat = [&style](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = style; };
  for (const UnreadableNumberCase& c : cases) {
    style = c.Style;
    Fill(1, {c.First, c.Second});
    const std::string pair = StringToUtf8(c.First) + " / " + StringToUtf8(c.Second);
    EXPECT_EQ(grid.CompareCells(1, 1, 2, false), c.Expected) << pair;
    // With a given style the swapped comparison is the exact opposite, unlike detection, where the
    // first text picks the style.
    EXPECT_EQ(grid.CompareCells(1, 2, 1, false), -c.Expected) << pair << ", the other way round";
  }
}

// A grid class may give the sort style by overriding its dispatch operation
// instead of handling OnGetFormat; the sort takes it from there as well.
class AmountGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // Only the style and the prefix are set. The suffix keeps the value the caller passed in.
  void DoGetFormat(int32_t /*ACol*/, TSortStyle& AStyle, String& aPrefix, String& /*aSuffix*/) override {
    AStyle = ssNumeric;
    aPrefix = u"$";
  }
};

TEST(GridSortFormatTest, AnOverriddenFormatDecidesTheStyleWithoutAHandler) {
  LocaleScope locale{kEnglish};
  AmountGrid grid(nullptr);
  // As plain texts these would sort to $100, $12, $9. The expected $9, $12, $100 comes about just
  // when both the numeric style and the prefix from the override are used.
  const Texts amounts{u"$12", u"$9", u"$100"};
  grid.SetRowCount(4);
  for (int32_t r = 1; r <= 3; ++r) grid.SetCells(1, r, amounts[static_cast<size_t>(r - 1)]);
  grid.Sort(1, sdAscending);
  EXPECT_EQ((Texts{grid.Cells(1, 1), grid.Cells(1, 2), grid.Cells(1, 3)}), (Texts{u"$9", u"$12", u"$100"}));
}

TEST_F(GridSortTest, UnderGermanSettingsTheDecimalCommaIsRead) {
  // The fixture's locale is switched before the sort so that 1,5 reads as 1.5 and 1,25 as 1.25. If
  // the comma were not understood, the three texts would compare equal and stay as filled.
  locale.Use(kGerman);
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = ssNumeric; };
  Fill(1, {u"1,5", u"1,25", u"-0,5"});
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"-0,5", u"1,25", u"1,5"}));
}

// The box states decide the order: rows 2 and 4 are unchecked and go first, and rows with the same
// state keep their order.
TEST_F(GridSortTest, CheckBoxColumnsPutUncheckedRowsFirst) {
  grid.SetRowCount(5);
  const bool states[] = {true, false, true, false};
  for (int32_t r = 1; r <= 4; ++r) {
    grid.SetCells(2, r, u"row" + IntToStr(r));
    grid.AddCheckBox(1, r, states[r - 1], false);
  }
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(2), (Texts{u"row2", u"row4", u"row1", u"row3"}));
  // The states have to travel with their rows, leaving the unchecked boxes in rows 1 and 2 and the
  // checked ones in rows 3 and 4.
  for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(grid.IsChecked(1, r), r > 2) << r;
}

TEST_F(GridSortTest, FullBreaksTiesWithTheNextColumnsSkippingIgnoredOnes) {
  Fill(1, {u"a", u"a", u"b", u"a"});
  // Column 2 gets 4, 3, 2, 1, the reverse of the filled order. The three "a" rows hold 4, 3 and 1
  // there, so without Full they stay as 4, 3, 1 and with Full they become 1, 3, 4.
  for (int32_t r = 1; r <= 4; ++r) grid.SetCells(2, r, IntToStr(5 - r));
  const Texts third{u"z", u"x", u"y", u"w"};
  for (int32_t r = 1; r <= 4; ++r) grid.SetCells(3, r, third[static_cast<size_t>(r - 1)]);

  grid.SortSettings()->SetFull(false);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(2), (Texts{u"4", u"3", u"1", u"2"})) << "equal rows keep their order";

  grid.SortSettings()->SetFull(true);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(2), (Texts{u"1", u"3", u"4", u"2"}));

  grid.IgnoreColumns()->Add(2);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(3), (Texts{u"w", u"x", u"z", u"y"}));
}

TEST_F(GridSortTest, AnIgnoredColumnIsTheRealColumnPastAHiddenOne) {
  Fill(2, {u"t", u"t"});
  // Columns 3 and 4 are filled in opposite orders, so the result tells which of them decided
  // between the two equal texts.
  Fill(3, {u"b", u"a"});
  Fill(4, {u"a", u"b"});
  grid.HideColumn(1);  // column 4 shows at displayed column 3
  grid.SortSettings()->SetFull(true);
  grid.IgnoreColumns()->Add(3);
  SortOn(2, sdAscending);
  EXPECT_EQ(Column(3), (Texts{u"b", u"a"})) << "column 4 broke the tie, column 3 was left out";
}

// A sort whose column reads in one style compares values read once per row;
// with an OnGetFormat handler (here one that changes nothing) every
// comparison takes the general road. Both give the same order after the
// same number of comparisons.
struct OneStyleCase {
  // What names the case in failure messages, and Column is the input. The remaining fields are the
  // sort settings that apply to both runs of the case.
  const char* What;
  Texts Column;
  TSortDirection Direction;
  bool IgnoreBlanks, IgnoreCase, AutoFormat;
  TSortBlankPosition BlankPos;
};

TEST_F(GridSortTest, ValuesReadOncePerRowSortAsEveryComparisonReadingThem) {
  // The table holds columns that read in one style throughout as well as columns that change style
  // part way, such as words followed by numbers, or numbers followed by a date. It also covers
  // ties, both directions, both blank positions, ignored case and numbers compared as texts with
  // AutoFormat off.
  const OneStyleCase cases[] = {
      {"numbers with ties",
       {u"10", u"9", u"10", u"-2", u"1.5", u"9", u"-2.25"},
       sdAscending,
       false,
       false,
       true,
       blFirst},
      {"numbers descending",
       {u"10", u"9", u"10", u"-2", u"1.5", u"9", u"-2.25"},
       sdDescending,
       false,
       false,
       true,
       blFirst},
      {"numbers as texts", {u"10", u"9", u"100", u"-2", u"9"}, sdAscending, false, false, false, blFirst},
      {"words with blanks last",
       {u"pear", u"", u"Apple", u"apple", u"", u"fig"},
       sdAscending,
       true,
       false,
       true,
       blLast},
      {"words with blanks first, descending",
       {u"pear", u"", u"Apple", u"apple", u"", u"fig"},
       sdDescending,
       true,
       false,
       true,
       blFirst},
      {"words ignoring case", {u"pear", u"Apple", u"apple", u"APPLE", u"fig"}, sdAscending, false, true, true, blFirst},
      {"words and blanks counted", {u"b", u"", u"a", u""}, sdDescending, false, false, true, blFirst},
      {"numbers and words", {u"10", u"apple", u"9", u"", u"banana"}, sdAscending, true, false, true, blLast},
      {"dates", {u"1/3/2024", u"2/1/2024", u"1/2/2024"}, sdAscending, false, false, true, blFirst},
      {"words, then numbers", {u"pear", u"10", u"apple", u"9"}, sdAscending, false, false, true, blFirst},
      {"numbers, then a date", {u"10", u"9", u"1/2/2024", u"2"}, sdAscending, false, false, true, blFirst},
      {"numbers and a number the conversion cannot read",
       {u"10", u"-", u"9", u"-1"},
       sdAscending,
       true,
       false,
       true,
       blLast},
      {"exponents and amounts", {u"1e3", u"-2.5E-1", u"999", u"1,000"}, sdDescending, false, false, true, blFirst},
  };
  for (const OneStyleCase& c : cases) {
    std::vector<Texts> orders;
    std::vector<int32_t> compares;
    // The first run has no handler and the second has one that does nothing, so entries 0 and 1 of
    // both lists below belong to those two runs.
    for (bool general : {false, true}) {
      grid.OnGetFormat = nullptr;
      if (general) grid.OnGetFormat = [](TObject*, int32_t, TSortStyle&, String&, String&) {};
      grid.SortSettings()->SetIgnoreBlanks(c.IgnoreBlanks);
      grid.SortSettings()->SetIgnoreCase(c.IgnoreCase);
      grid.SortSettings()->SetAutoFormat(c.AutoFormat);
      grid.SortSettings()->SetBlankPos(c.BlankPos);
      // Both runs must start from the same unsorted rows, otherwise the second would sort what the
      // first has already ordered.
      Fill(1, c.Column);
      // Ties go on to the next column (Full), which holds each row's number
      // backwards, so that equal values end up in a known order.
      const auto rows = static_cast<int32_t>(c.Column.size());
      for (int32_t r = 1; r <= rows; ++r) grid.SetCells(2, r, IntToStr(rows - r));
      const int32_t before = grid.Compares();
      SortOn(1, c.Direction);
      compares.push_back(grid.Compares() - before);
      // Column 2 holds a different number in every row and so identifies the rows. Column 1 could
      // not show whether two equal texts had changed places.
      orders.push_back(Column(2));
    }
    EXPECT_EQ(orders[0], orders[1]) << c.What;
    // Equal counts besides equal orders show that reading the values ahead changes neither the
    // result nor the number that Compares reports.
    EXPECT_EQ(compares[0], compares[1]) << c.What;
  }
}

// A sort of some rows only reads and orders those rows, in every style.
TEST_F(GridSortTest, ARangeSortsAsTheGeneralComparisonSortsIt) {
  // Both columns hold values outside rows 3 to 6 that would move if the whole column were sorted,
  // such as 0 in the last row of the numbers.
  const Texts columns[] = {{u"7", u"3", u"12", u"-1", u"5", u"3", u"8", u"0"},
                           {u"pear", u"fig", u"", u"apple", u"kiwi", u"fig", u"date", u"lime"}};
  for (const Texts& column : columns) {
    std::vector<Texts> orders;
    std::vector<int32_t> compares;
    for (bool general : {false, true}) {
      grid.OnGetFormat = nullptr;
      if (general) grid.OnGetFormat = [](TObject*, int32_t, TSortStyle&, String&, String&) {};
      Fill(1, column);
      const auto rows = static_cast<int32_t>(column.size());
      for (int32_t r = 1; r <= rows; ++r) grid.SetCells(2, r, IntToStr(r));
      const int32_t before = grid.Compares();
      // Both bounds belong to the range. In the number column rows 3 to 6 hold 12, -1, 5, 3 and
      // end as -1, 3, 5, 12, so column 2 then reads 1, 2, 4, 6, 5, 3, 7, 8.
      grid.QuickSort(1, 3, 6);
      compares.push_back(grid.Compares() - before);
      orders.push_back(Column(2));
    }
    EXPECT_EQ(orders[0], orders[1]) << StringToUtf8(column[0]);
    EXPECT_EQ(compares[0], compares[1]) << StringToUtf8(column[0]);
    // Rows outside the range stay where they were.
    EXPECT_EQ(orders[0][0], u"1");
    EXPECT_EQ(orders[0][1], u"2");
    EXPECT_EQ(orders[0][6], u"7");
    EXPECT_EQ(orders[0][7], u"8");
  }
}

TEST_F(GridSortTest, IndexedSortUsesLaterEntriesOnlyWithFull) {
  grid.SetRowCount(5);
  // Column 1 numbers the rows and column 2 has two pairs of equal texts, so the second list entry
  // matters just inside each pair.
  const Texts col1{u"1", u"2", u"3", u"4"}, col2{u"b", u"a", u"b", u"a"};
  for (int32_t r = 1; r <= 4; ++r) {
    grid.SetCells(1, r, col1[static_cast<size_t>(r - 1)]);
    grid.SetCells(2, r, col2[static_cast<size_t>(r - 1)]);
  }
  grid.SortIndexList()->AddIndex(2, true);
  // False means descending. Without Full this entry is not used and the pairs keep their order,
  // giving 2, 4 and 1, 3. With Full it turns each pair round to 4, 2 and 3, 1.
  grid.SortIndexList()->AddIndex(1, false);
  grid.SortSettings()->SetFull(false);
  grid.QSortIndexed();
  EXPECT_EQ(Column(1), (Texts{u"2", u"4", u"1", u"3"}));
  grid.SortSettings()->SetFull(true);
  grid.QSortIndexed();
  EXPECT_EQ(Column(1), (Texts{u"4", u"2", u"3", u"1"}));
  EXPECT_EQ(grid.SortIndexList()->Count(), 2) << "the list stays";
}

TEST_F(GridSortTest, IndexedSortWithoutEntriesRaisesAndChangesNothing) {
  Fill(1, {u"b", u"a"});
  EXPECT_THROW(grid.QSortIndexed(), EDazGridError);
  // MessageOf runs the call again, so the order checked below has been through two failed sorts.
  EXPECT_EQ(MessageOf([&] { grid.QSortIndexed(); }), u"No indexes specified for indexed sort");
  EXPECT_EQ(Column(1), (Texts{u"b", u"a"}));
}

TEST_F(GridSortTest, UnSortRestoresTheOrderBeforeTheFirstSort) {
  const Texts original{u"c", u"a", u"d", u"b"};
  Fill(1, original);
  // Column 2 gets 1, 2, 0, 1. The second sort therefore works on rows that the first has already
  // moved, and the cross-reference must combine both to lead back to the filled order.
  for (int32_t r = 1; r <= 4; ++r) grid.SetCells(2, r, IntToStr(r % 3));
  SortOn(1, sdAscending);
  SortOn(2, sdDescending);
  // UnSortedCells takes the row number from before the first sort and finds the cell where it is
  // now, without moving anything.
  for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(grid.UnSortedCells(1, r), original[static_cast<size_t>(r - 1)]) << r;
  grid.QUnSort();
  EXPECT_EQ(Column(1), original);
  EXPECT_EQ(grid.SortXRef()->Count(), grid.RowCount());
  // After undoing, the cross-reference maps every row to itself, header row 0 included, so a later
  // sort starts from a clean mapping.
  for (int32_t r = 0; r < grid.RowCount(); ++r) EXPECT_EQ(grid.SortXRef()->Items(r), r);
}

TEST_F(GridSortTest, UnSortAfterAddedRowsKeepsTheNewRowsAtTheEnd) {
  Fill(1, {u"c", u"a", u"b"});
  SortOn(1, sdAscending);
  // The grid grows after the sort, so rows 4 and 5 had no part in it. Undoing must put rows 1 to 3
  // back and leave the two new rows in place.
  grid.SetRowCount(6);
  grid.SetCells(1, 4, u"new1");
  grid.SetCells(1, 5, u"new2");
  EXPECT_NO_THROW(grid.QUnSort());
  EXPECT_EQ(Column(1), (Texts{u"c", u"a", u"b", u"new1", u"new2"}));
}

TEST_F(GridSortTest, UnSortWithoutASortChangesNothing) {
  Fill(1, {u"c", u"a", u"b"});
  grid.QUnSort();
  EXPECT_EQ(Column(1), (Texts{u"c", u"a", u"b"}));
}

TEST_F(GridSortTest, NoSortColumnChangesNothing) {
  Fill(1, {u"c", u"a", u"b"});
  // A sort column of -1 means none. The sort ends before it compares anything, which the count of
  // 0 confirms.
  grid.SortSettings()->SetColumn(-1);
  grid.QSort();
  EXPECT_EQ(Column(1), (Texts{u"c", u"a", u"b"}));
  EXPECT_EQ(grid.Compares(), 0);
}

TEST_F(GridSortTest, TheCurrentRowFollowsItsDataOnlyWithMoveRowOnSort) {
  Fill(1, {u"c", u"a", u"b"});
  grid.SetRow(1);
  SortOn(1, sdAscending);
  // By default the current row is a fixed place: it stays 1 although its "c" has moved to row 3
  // and "a" has taken over row 1.
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Cells(1, grid.Row()), u"a");

  grid.Navigation()->SetMoveRowOnSort(true);
  grid.SetRow(1);  // "a"
  SortOn(1, sdDescending);
  // The descending order is c, b, a, so "a" goes from row 1 to row 3 and the current row goes with
  // it.
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.Cells(1, grid.Row()), u"a");
}

// With the disjunct row selection the selection flags travel with the rows
// while the current row keeps its place, as it does without MoveRowOnSort.
TEST_F(GridSortTest, WithDisjunctRowSelectTheCurrentRowKeepsItsPlace) {
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.Navigation()->SetMoveRowOnSort(true);
  Fill(1, {u"c", u"a", u"d", u"b"});
  grid.SetRow(2);  // "a"
  // The descending order is d, c, b, a. "a" goes to row 4, yet the current row stays 2, which now
  // holds "c", even though MoveRowOnSort is on.
  SortOn(1, sdDescending);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Cells(1, grid.Row()), u"c");
}

TEST_F(GridSortTest, KeepScrollOnSortKeepsTheTopRowWhileTheCurrentRowMoves) {
  grid.SetBounds(0, 0, 300, 200);
  grid.Navigation()->SetMoveRowOnSort(true);
  for (const bool keep : {false, true}) {
    Texts texts;
    for (int32_t i = 0; i < 60; ++i) texts.push_back(IntToStr(i));
    Fill(1, texts);
    grid.Navigation()->SetKeepScrollOnSort(keep);
    // Row 10 holds "9", and the descending sort takes it to row 51. When the scroll position is
    // kept, the top row stays 10 even though the current row is now far below; otherwise the grid
    // scrolls after it.
    grid.SetRow(10);
    grid.SetTopRow(10);
    SortOn(1, sdDescending);
    EXPECT_EQ(grid.Cells(1, grid.Row()), u"9") << keep;
    // This checks both runs at once: the top row must still be 10 when keep is true and must have
    // changed when it is false.
    EXPECT_EQ(grid.TopRow() == 10, keep) << grid.TopRow();
  }
}

TEST_F(GridSortTest, RowUpdateIsReportedWhenTheCurrentRowStays) {
  Fill(1, {u"c", u"a", u"b"});
  // The row is set before the handler is attached, so the report checked below can come from the
  // sort alone. It names row 2 twice because the row number stays while another row's data moves
  // into it.
  grid.SetRow(2);
  std::vector<std::pair<int32_t, int32_t>> reports;
  grid.OnRowUpdate = [&](TObject*, int32_t OldRow, int32_t NewRow) { reports.emplace_back(OldRow, NewRow); };
  SortOn(1, sdAscending);
  EXPECT_EQ(reports, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
}

// A sort that moves the current row with its data reports the row it ends
// on, also when the data stays where it was; the sort forgot the row reported
// before, so the old row is -1.
TEST_F(GridSortTest, RowUpdateFollowsASortThatMovesTheCurrentRowWithItsData) {
  struct Case {
    // Start is the current row before the sort, and Report is the old and new row the sort must
    // announce.
    int32_t Start;
    std::pair<int32_t, int32_t> Report;
  };
  const Case cases[] = {
      {2, {-1, 3}},  // "c" moves down to row 3
      {1, {-1, 1}},  // "a" stays in row 1
  };
  grid.Navigation()->SetMoveRowOnSort(true);
  std::vector<std::pair<int32_t, int32_t>> reports;
  grid.OnRowUpdate = [&](TObject*, int32_t OldRow, int32_t NewRow) { reports.emplace_back(OldRow, NewRow); };
  for (const Case& c : cases) {
    Fill(1, {u"a", u"c", u"b"});
    grid.SetRow(c.Start);
    // Filling the grid and setting the row may report changes of their own, so the list is emptied
    // just before the sort.
    reports.clear();
    SortOn(1, sdAscending);
    EXPECT_EQ(reports, (std::vector<std::pair<int32_t, int32_t>>{c.Report})) << c.Start;
    // Once reported, the row is not reported again.
    reports.clear();
    // Setting the row that is already current must be silent. This shows that the sort recorded
    // the row it reported and did not leave -1 behind as the last one.
    grid.SetRow(grid.Row());
    EXPECT_TRUE(reports.empty()) << c.Start;
  }
}

TEST_F(GridSortTest, ASortColumnAtTheEndOfTheIntegerRangeMovesNothing) {
  Fill(1, {u"b", u"a", u"c"});
  // With Full a tie leads on to the following columns, and INT32_MAX has no following number in
  // this type: adding 1 would overflow, which is undefined for signed integers.
  grid.SortSettings()->SetFull(true);
  for (const bool autoFormat : {false, true}) {
    grid.SortSettings()->SetAutoFormat(autoFormat);
    grid.Sort(INT32_MAX, sdAscending);
    grid.QuickSort(INT32_MAX, 1, 3);
    // Rows compare as equal in a column that does not exist, so SortLine finds nothing out of
    // order and returns false.
    EXPECT_EQ(grid.CompareRows(INT32_MAX, 1, 2), 0);
    EXPECT_FALSE(grid.SortLine(INT32_MAX, 1, 2));
    EXPECT_EQ(Column(1), (Texts{u"b", u"a", u"c"}));
  }
}

// Saved sort texts of a wider grid, read back into this one.
TEST_F(GridSortTest, SortTextsNamingColumnsPastTheGridMoveNothing) {
  Fill(1, {u"b", u"a", u"c"});
  for (const char* text : {"d99", "u2147483647", "i;u99;d77", "i;d40000"}) {
    SCOPED_TRACE(text);
    // The two pointers give the range of plain characters, which are widened one by one into the
    // grid's string type. Loading such a text must leave the rows alone even though the columns it
    // names do not exist.
    grid.SortSettings()->LoadFromString(String(text, text + std::char_traits<char>::length(text)));
    EXPECT_EQ(Column(1), (Texts{u"b", u"a", u"c"}));
  }
}

TEST_F(GridSortTest, SwapsWithARowPastTheGridChangeNothing) {
  Fill(1, {u"b", u"a", u"c"});
  grid.SetCells(2, 1, u"kept");
  // The grid has 4 rows, numbered 0 to 3, so RowCount is the first number past the end. The calls
  // try that edge, a row further out and a negative one, with the bad row on either side.
  grid.SortSwapRows(1, grid.RowCount());
  grid.SortSwapRows(grid.RowCount() + 5, 2);
  grid.SortSwapRows(-1, 2);
  EXPECT_FALSE(grid.SortLine(1, 1, grid.RowCount() + 5));
  EXPECT_FALSE(grid.SortLine(1, -2, 1));
  EXPECT_EQ(Column(1), (Texts{u"b", u"a", u"c"}));
  EXPECT_EQ(grid.Cells(2, 1), u"kept");
  // A valid pair must still get through the range check. "b" and "a" change places, and "kept" in
  // column 2 goes along to row 2.
  EXPECT_TRUE(grid.SortLine(1, 1, 2)) << "rows of the grid still swap";
  EXPECT_EQ(Column(1), (Texts{u"a", u"b", u"c"}));
  EXPECT_EQ(grid.Cells(2, 2), u"kept");
}

TEST_F(GridSortTest, NormalCellsOnlyKeepsTheRowHeadersInPlace) {
  Fill(1, {u"c", u"a", u"b"});
  for (int32_t r = 1; r <= 3; ++r) grid.SetCells(0, r, u"h" + IntToStr(r));
  // The texts in fixed column 0 normally belong to the row and move with it. With this setting
  // they label the position instead, so h1 stays beside whatever lands in row 1.
  grid.SortSettings()->SetNormalCellsOnly(true);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"a", u"b", u"c"}));
  EXPECT_EQ(Column(0), (Texts{u"h1", u"h2", u"h3"}));
}

TEST_F(GridSortTest, SingleColumnMovesOnlyTheSortColumn) {
  Fill(1, {u"c", u"a", u"b"});
  for (int32_t r = 1; r <= 3; ++r) grid.SetCells(2, r, IntToStr(r));
  // The rows are deliberately torn apart here: column 1 is ordered while its neighbour column 2
  // stays 1, 2, 3.
  grid.SortSettings()->SetSingleColumn(true);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"a", u"b", u"c"}));
  EXPECT_EQ(Column(2), (Texts{u"1", u"2", u"3"}));
}

TEST_F(GridSortTest, RowsMoveWholeWithHeightsFlagsAndHiddenColumns) {
  Fill(1, {u"c", u"a", u"b"});
  for (int32_t r = 1; r <= 3; ++r) grid.SetCells(3, r, u"hidden" + IntToStr(r));
  // Column 3 is hidden during the sort and shown again at the end, to prove that cells out of
  // sight move with their rows. With the rows coming from 2, 3, 1 it must read hidden2, hidden3,
  // hidden1.
  grid.HideColumn(3);
  grid.SetRowHeights(1, 40);
  grid.ShowModified()->SetEnabled(true);
  grid.SetRowModified(1, true);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.Navigation()->SetMoveRowOnSort(true);
  grid.SetRowSelect(2, true);
  SortOn(1, sdAscending);
  // "c" (row 1) went to row 3, "a" (row 2) to row 1.
  EXPECT_EQ(grid.RowHeights(3), 40);
  // The height has to leave its old row as well as arrive at the new one; a copy would make both
  // rows 40 high. The modified and selected flags are checked in the same two ways.
  EXPECT_NE(grid.RowHeights(1), 40);
  EXPECT_TRUE(grid.RowModified(3));
  EXPECT_FALSE(grid.RowModified(1));
  EXPECT_TRUE(grid.SelectedRows()->HasValue(1));
  EXPECT_FALSE(grid.SelectedRows()->HasValue(2));
  EXPECT_TRUE(grid.RowSelect(1));
  EXPECT_FALSE(grid.RowSelect(2));
  // One selected row before the sort must still be one afterwards, so the flag moved from row 2 to
  // row 1 without being doubled.
  EXPECT_EQ(grid.RowSelectCount(), 1);
  grid.UnHideColumn(3);
  EXPECT_EQ(Column(3), (Texts{u"hidden2", u"hidden3", u"hidden1"}));
}

TEST_F(GridSortTest, ADisabledRowStaysDisabledWhereverItsDataGoes) {
  Fill(1, {u"c", u"a", u"b"});
  grid.SetRowEnabled(2, false);  // "a"
  SortOn(1, sdAscending);
  EXPECT_FALSE(grid.RowEnabled(1)) << "a";
  EXPECT_TRUE(grid.RowEnabled(2));
  EXPECT_TRUE(grid.RowEnabled(3));
  SortOn(1, sdDescending);
  // The second sort gives c, b, a, which takes the disabled "a" from row 1 to row 3. The flag has
  // to follow through both sorts and free the row it leaves.
  EXPECT_FALSE(grid.RowEnabled(3)) << "a";
  EXPECT_TRUE(grid.RowEnabled(1));
}

TEST_F(GridSortTest, FooterRowsStayBelowTheSortedRows) {
  // "0" sorts before the letters, so it would go to the top if the footer row took part in the
  // sort.
  Fill(1, {u"c", u"a", u"0"});
  grid.SetFixedFooters(1);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"a", u"c", u"0"}));
}

TEST_F(GridSortTest, ACompareThatRaisesLeavesTheGridAsItWas) {
  grid.OnGetFormat = [](TObject*, int32_t, TSortStyle& Style, String&, String&) { Style = ssCustom; };
  int calls = 0;
  grid.OnCustomCompare = [&](TObject*, const String&, const String&, int32_t&) {
    // The failure comes at the second comparison, when the sort is already under way. The rows
    // must still be in their filled order, so none may have been moved by then.
    if (++calls == 2) throw std::runtime_error("compare failed");
  };
  Fill(1, {u"c", u"a", u"b"});
  EXPECT_THROW(SortOn(1, sdAscending), std::runtime_error);
  EXPECT_EQ(Column(1), (Texts{u"c", u"a", u"b"}));
  // An update count that is not 0 would mean that the sort began an update and did not end it when
  // the exception passed through.
  EXPECT_EQ(grid.UpdateCount(), 0);
  EXPECT_EQ(grid.RowCount(), 4);
}

TEST_F(GridSortTest, CustomAndRawComparesDecide) {
  grid.OnGetFormat = [](TObject*, int32_t ACol, TSortStyle& Style, String&, String&) {
    Style = ACol == 1 ? ssCustom : ssRaw;
  };
  // Custom: by length; raw: by the row numbers themselves, descending.
  grid.OnCustomCompare = [](TObject*, const String& A, const String& B, int32_t& Res) {
    Res = static_cast<int32_t>(A.size()) - static_cast<int32_t>(B.size());
  };
  // For rows 1 and 2 this gives 1, so the earlier row counts as the greater one and an ascending
  // sort turns the rows round. The handler sees no texts, just row numbers.
  grid.OnRawCompare = [](TObject*, int32_t, int32_t Row1, int32_t Row2, int32_t& Res) { Res = Row2 - Row1; };
  Fill(1, {u"ccc", u"a", u"bb"});
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"a", u"bb", u"ccc"}));
  SortOn(2, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"ccc", u"bb", u"a"}));
}

TEST_F(GridSortTest, SortLineSwapsRowsOutOfOrder) {
  Fill(1, {u"b", u"a"});
  // The row order of the arguments matters. Row 2 holds "a" and row 1 holds "b", so in the order
  // 2, 1 they are already right and nothing is swapped. In the order 1, 2 they are wrong, and the
  // call swaps them and returns true.
  EXPECT_FALSE(grid.SortLine(1, 2, 1));
  EXPECT_TRUE(grid.SortLine(1, 1, 2));
  EXPECT_EQ(Column(1), (Texts{u"a", u"b"}));
}

// The sorts put the rows into their order in one pass; only the
// compare-and-swap step goes through SortSwapRows, which a grid class may
// override.
class SwapCountingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::TRevUvarorEvur;
  // Counts the call and passes it on, so the rows really do change places and the later checks see
  // the effect.
  void SortSwapRows(int32_t ARow1, int32_t ARow2) override {
    ++Swaps;
    TRevUvarorEvur::SortSwapRows(ARow1, ARow2);
  }
  int32_t Swaps = 0;
};

TEST(GridSortSwapTest, OnlyTheCompareAndSwapStepCallsSortSwapRows) {
  LocaleScope locale{kEnglish};
  SwapCountingGrid grid(nullptr);
  grid.SetRowCount(5);
  const Texts texts{u"d", u"c", u"b", u"a"};
  for (int32_t r = 1; r <= 4; ++r) grid.SetCells(1, r, texts[static_cast<size_t>(r - 1)]);
  // The rows d, c, b, a need moving in all three operations: the sort, the undoing and the range
  // sort. The first cell is checked after each, so a swap count of 0 cannot come from nothing
  // having happened.
  grid.Sort(1, sdAscending);
  EXPECT_EQ(grid.Cells(1, 1), u"a");
  grid.QUnSort();
  EXPECT_EQ(grid.Cells(1, 1), u"d");
  grid.QuickSort(1, 1, 4);
  EXPECT_EQ(grid.Cells(1, 1), u"a");
  EXPECT_EQ(grid.Swaps, 0);
  // Row 2 holds "b" and row 1 holds "a", so passed in the order 2, 1 they count as out of order
  // and are swapped. This leaves "b" in row 1 on purpose.
  EXPECT_TRUE(grid.SortLine(1, 2, 1));
  EXPECT_EQ(grid.Swaps, 1);
  EXPECT_EQ(grid.Cells(1, 1), u"b");
}

TEST_F(GridSortTest, RangeSortsLeaveTheOtherRows) {
  Fill(1, {u"d", u"c", u"b", u"a"});
  // "d" in row 1 is the greatest text but lies outside the range, so it stays on top while rows 2
  // to 4 are ordered below it.
  grid.QuickSort(1, 2, 4);
  EXPECT_EQ(Column(1), (Texts{u"d", u"a", u"b", u"c"}));
}

TEST_F(GridSortTest, SortedAndUnsortedRowIndices) {
  Fill(1, {u"c", u"a", u"b"});
  SortOn(1, sdAscending);
  // Row 1 now holds "a", which came from row 2.
  EXPECT_EQ(grid.SortedRowIndex(1), 2);
  // This is the opposite lookup: it takes a row number from before the sort and gives the row
  // where that data is now.
  EXPECT_EQ(grid.UnSortedRowIndex(2), 1);
  // A row that is not in the cross-reference gives RowCount, a number no row has, so callers must
  // check for it before using the result as a row.
  EXPECT_EQ(grid.UnSortedRowIndex(99), grid.RowCount());
  // Row 1 before the sort held "c", which is now in row 3, so the new text has to be written
  // there.
  grid.SetUnSortedCells(1, 1, u"C");
  EXPECT_EQ(grid.Cells(1, 3), u"C");
}

TEST_F(GridSortTest, AHiddenRowStaysHiddenAtItsRealPlaceWhileTheShownRowsSort) {
  Fill(1, {u"e", u"b", u"d", u"a", u"c"});
  grid.HideRow(2);  // "b"
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(1), (Texts{u"a", u"c", u"d", u"e"}));
  // The sorted position 1 holds "a", which stood at the shown row 3, real row 4.
  EXPECT_EQ(grid.SortedRowIndex(1), 4);
  EXPECT_TRUE(grid.IsHiddenRow(2));
  grid.UnHideRowsAll();
  // "b" kept real row 2 and the sorted a, c, d, e fill real rows 1, 3, 4 and 5 around it. The full
  // order comes out sorted because "b" happens to belong in row 2.
  EXPECT_EQ(Column(1), (Texts{u"a", u"b", u"c", u"d", u"e"}));
}

TEST_F(GridSortTest, CheckBoxesBelowAHiddenRowAreReadAtTheirRealRows) {
  grid.SetRowCount(6);
  const bool states[] = {true, true, false, true, false};
  for (int32_t r = 1; r <= 5; ++r) {
    grid.SetCells(2, r, u"row" + IntToStr(r));
    grid.AddCheckBox(1, r, states[r - 1], false);
  }
  // The shown rows 1 to 4 are now real rows 2 to 5, with the states true, false, true, false.
  // Reading the states by shown number would give true, true, false, true and put row4 first
  // instead of row3.
  grid.HideRow(1);
  SortOn(1, sdAscending);
  EXPECT_EQ(Column(2), (Texts{u"row3", u"row5", u"row2", u"row4"}));
}

}  // namespace
