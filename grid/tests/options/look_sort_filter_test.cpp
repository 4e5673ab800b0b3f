// The control look, sort settings, filter conditions and background.
#include <gtest/gtest.h>

#include <optional>

#include "grid/options/background.h"
#include "grid/options/control_look.h"
#include "grid/options/filter.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/options/fake_options_owner.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"

using namespace gridlook;

TEST(ControlLook, StartsWithThemeStyleNoFixedGradientAndAppearancesOwnedByTheGrid) {
  TFakeOptionsOwner grid;
  TControlLook look(&grid);
  EXPECT_EQ(look.ControlStyle(), csTheme);
  EXPECT_EQ(look.FixedGradientFrom(), clNone);
  EXPECT_EQ(look.FixedGradientHoverFrom(), clWhite);
  EXPECT_EQ(look.CheckSize(), 15);
  EXPECT_EQ(look.DropDownCount(), 8);
  // Both appearances name the grid as owner, not the look that hands them out.
  EXPECT_EQ(look.DropDownHeader()->GetOwner(), &grid);
  EXPECT_EQ(look.DropDownFooter()->GetOwner(), &grid);
}

// Each gradient setter stores the colour in the look and passes it on to the grid. For clNone the
// two can part: the mirror colours in the table pass it on, while the others leave the grid with
// its former colour.
TEST(ControlLook, GradientSettersPassNoneOnlyForMirrorColours) {
  const struct {
    void (TControlLook::*Set)(TColor);
    TFixedGradientColor Which;
    bool NonePasses;
  } cases[] = {
      {&TControlLook::SetFixedGradientFrom, fgcFrom, false},
      {&TControlLook::SetFixedGradientMirrorTo, fgcMirrorTo, true},
      {&TControlLook::SetFixedGradientHoverFrom, fgcHoverFrom, false},
      {&TControlLook::SetFixedGradientHoverMirrorFrom, fgcHoverMirrorFrom, true},
      {&TControlLook::SetFixedGradientHoverBorder, fgcHoverBorder, false},
      {&TControlLook::SetFixedGradientDownTo, fgcDownTo, false},
      {&TControlLook::SetFixedGradientDownMirrorTo, fgcDownMirrorTo, true},
      {&TControlLook::SetFixedGradientDownBorder, fgcDownBorder, false},
  };
  for (const auto& c : cases) {
    TFakeOptionsOwner grid;
    TControlLook look(&grid);
    // Drops whatever was recorded during construction, so that just the setter under test counts.
    grid.Gradients.clear();
    grid.Repaints = 0;
    (look.*c.Set)(0x123456);
    EXPECT_EQ(grid.Gradients[c.Which], 0x123456) << int(c.Which);
    (look.*c.Set)(clNone);
    // The look itself takes clNone in both cases, even where the grid still holds 0x123456.
    EXPECT_EQ(look.Gradient(c.Which), clNone);
    EXPECT_EQ(grid.Gradients[c.Which], c.NonePasses ? clNone : 0x123456) << int(c.Which);
    // Two assignments without a repaint: these setters leave redrawing to the grid.
    EXPECT_EQ(grid.Repaints, 0);
  }
}

TEST(ControlLook, InitResetsColoursAndClearsTheGridsHoverAndPressedMirrors) {
  TFakeOptionsOwner grid;
  TControlLook look(&grid);
  look.SetColor(clRed);
  look.SetFixedGradientHoverMirrorFrom(clAqua);
  look.SetFixedGradientDownMirrorTo(clAqua);
  look.SetFixedGradientFrom(clAqua);
  // The four setter calls above have filled the map; it must be empty for the count after Init to
  // mean anything.
  grid.Gradients.clear();
  look.Init();
  EXPECT_EQ(look.Color(), clBlack);
  EXPECT_EQ(look.FixedGradientFrom(), clNone);
  EXPECT_EQ(look.FixedGradientHoverMirrorFrom(), clNone);
  // The size has to be checked before the lookups below, because [] would insert a missing key and
  // hide that it was never sent.
  EXPECT_EQ(grid.Gradients.size(), 4u);
  EXPECT_EQ(grid.Gradients[fgcHoverMirrorFrom], clNone);
  EXPECT_EQ(grid.Gradients[fgcDownMirrorTo], clNone);
  EXPECT_EQ(grid.Gradients.count(fgcFrom), 0u);  // plain store: the grid keeps its copy
}

TEST(ControlLook, AssignCopiesByStorageAndLeavesTheLookSwitchesAlone) {
  TFakeOptionsOwner sourceGrid, targetGrid;
  TControlLook source(&sourceGrid), target(&targetGrid);
  source.SetFlatButton(true);
  source.SetProgressXP(true);
  source.SetNoDisabledButtonLook(true);
  source.SetFixedDropDownButton(true);
  source.SetCheckSize(20);
  source.SetControlStyle(csFlat);
  source.SetFixedGradientFrom(0x010203);
  source.SetFixedGradientDownMirrorFrom(0x040506);
  source.DropDownHeader()->SetCaption(u"Kopf");
  TBitmap glyph;
  glyph.SetSize(7, 3);
  source.SetCheckedGlyph(&glyph);
  // Clears what the constructor may have sent, so that the empty map further down speaks for
  // Assign alone.
  targetGrid.Gradients.clear();
  targetGrid.Repaints = 0;
  target.Assign(&source);
  EXPECT_EQ(target.CheckSize(), 20);
  EXPECT_EQ(target.ControlStyle(), csFlat);
  EXPECT_EQ(target.FixedGradientFrom(), 0x010203);
  EXPECT_EQ(target.FixedGradientDownMirrorFrom(), 0x040506);
  EXPECT_EQ(target.CheckedGlyph()->Width(), 7);
  EXPECT_EQ(target.DropDownHeader()->Caption(), u"Kopf");
  // The four switches were set to true in the source and stay false here, so they are not part of
  // the copy.
  EXPECT_FALSE(target.FlatButton());
  EXPECT_FALSE(target.ProgressXP());
  EXPECT_FALSE(target.NoDisabledButtonLook());
  EXPECT_FALSE(target.FixedDropDownButton());
  // The gradients have reached the target look but not its grid, because Assign writes the fields
  // without going through the setters.
  EXPECT_TRUE(targetGrid.Gradients.empty());
  EXPECT_EQ(targetGrid.Repaints, 0);
  // Only the target's own setters reach the grid.
  target.SetFixedGradientFrom(target.FixedGradientFrom());
  // Setting a colour to the value it already has still sends it, which offers a way to bring the
  // grid up to date after Assign.
  EXPECT_EQ(targetGrid.Gradients[fgcFrom], 0x010203);
}

TEST(SortSettings, FreshGridSavesUnsortedAscending) {
  TFakeOptionsOwner grid;
  TSortSettings settings(&grid);
  // The text is a direction letter followed by the column: u for ascending, d for descending, with
  // -1 for no sorted column.
  EXPECT_EQ(settings.SaveToString(), u"u-1");
  settings.SetDirection(sdDescending);
  settings.SetColumn(4);
  EXPECT_EQ(settings.SaveToString(), u"d4");
  grid.Indexes.AddIndex(2, true);
  grid.Indexes.AddIndex(5, false);
  settings.SetIndexShow(true);
  // With IndexShow on, the text lists the sort indexes after an "i" and leaves out the direction
  // and column set above. The flag passed to AddIndex is true for ascending, so (2, true) becomes
  // u2 and (5, false) becomes d5.
  EXPECT_EQ(settings.SaveToString(), u"i;u2;d5");
}

// Each case starts with column 7 and IndexShow on. A column of 7 afterwards therefore means that
// no column was read, and a false IndexShow means that the plain form switched it off. The two
// counters tell which kind of sort was run, if any: "u-1" still runs one although it names no
// column, while "i;" has no entries and runs none.
TEST(SortSettings, LoadFromStringTable) {
  const struct {
    const char16_t* Text;
    TSortDirection Direction;
    int32_t Column;
    bool IndexShow;
    int Sorts;
    int IndexedSorts;
  } cases[] = {
      {u"d3", sdDescending, 3, false, 1, 0},
      {u"u-1", sdAscending, -1, false, 1, 0},
      {u"u12", sdAscending, 12, false, 1, 0},
      // A malformed number sorts nothing but still sets the direction.
      {u"dx", sdDescending, 7, false, 0, 0},
      // "u" anywhere reads as ascending.
      {u"d3u", sdAscending, 7, false, 0, 0},
      {u"i;", sdAscending, 7, true, 0, 0},
      {u"i;u2;d5", sdAscending, 7, true, 0, 1},
  };
  for (const auto& c : cases) {
    TFakeOptionsOwner grid;
    TSortSettings settings(&grid);
    // Column 7 occurs in none of the texts, so it can be told apart from a parsed value.
    settings.SetColumn(7);
    settings.SetIndexShow(true);
    settings.LoadFromString(c.Text);
    const std::u16string text = c.Text;
    // Adds the text to any failure message below, since the cases share the same checks.
    SCOPED_TRACE(std::string(text.begin(), text.end()));
    EXPECT_TRUE(settings.Show());
    EXPECT_EQ(settings.Direction(), c.Direction);
    EXPECT_EQ(settings.Column(), c.Column);
    EXPECT_EQ(settings.IndexShow(), c.IndexShow);
    EXPECT_EQ(grid.Sorts, c.Sorts);
    EXPECT_EQ(grid.IndexedSorts, c.IndexedSorts);
  }
}

TEST(SortSettings, LoadFromStringOfTheIndexedFormFillsTheSortIndexList) {
  TFakeOptionsOwner grid;
  TSortSettings settings(&grid);
  settings.LoadFromString(u"i;u2;d5");
  // The second entry is read next, so the test must stop here if the list is shorter. Entry 0
  // comes from u2 and entry 1 from d5.
  ASSERT_EQ(grid.Indexes.Count(), 2);
  EXPECT_EQ(grid.Indexes.SortColumns(1), 5);
  // False stands for descending, matching the d in d5.
  EXPECT_FALSE(grid.Indexes.SortDirections(1));
}

// The empty text returns before anything is changed. A single character has no room for a column
// and is refused, but Show has been switched on by then and stays on.
TEST(SortSettings, OneCharacterIsRefusedAfterShowWentOnAndEmptyChangesNothing) {
  TFakeOptionsOwner grid;
  TSortSettings settings(&grid);
  settings.LoadFromString(u"");
  EXPECT_FALSE(settings.Show());
  grid.Repaints = 0;
  // The exception is caught by hand because its message is checked as well as its type.
  try {
    settings.LoadFromString(u"u");
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Invalid sort settings specifier");
  }
  EXPECT_TRUE(settings.Show());
  // The one repaint comes from Show going on before the exception is thrown.
  EXPECT_EQ(grid.Repaints, 1);
  EXPECT_EQ(settings.Column(), -1);
}

TEST(SortSettings, SortRowMustLieAboveTheLastFixedRow) {
  TFakeOptionsOwner grid;
  grid.SetRowCount(5);
  // With two fixed rows the allowed sort rows are 0 and 1, so 1 is accepted and 2 is the first one
  // refused.
  grid.SetFixedRows(2);
  TSortSettings settings(&grid);
  settings.SetRow(1);
  EXPECT_EQ(settings.Row(), 1);
  try {
    settings.SetRow(2);
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Sort row should be smaller than number of fixed rows");
  }
  // The refused value must not be stored.
  EXPECT_EQ(settings.Row(), 1);
}

TEST(SortSettings, AssignSkipsCaseAndVirtualCellSwitchesAndDoesNotCheckTheRow) {
  TFakeOptionsOwner sourceGrid, targetGrid;
  sourceGrid.SetRowCount(5);
  // Three fixed rows let the source take row 2 through its checking setter. The target's grid gets
  // no such preparation, yet Assign stores the 2 there.
  sourceGrid.SetFixedRows(3);
  TSortSettings source(&sourceGrid), target(&targetGrid);
  source.SetRow(2);
  // Both switches are set opposite to what the target starts with, so a copy of either would be
  // noticed.
  source.SetIgnoreCase(true);
  source.SetSortOnVirtualCells(false);
  source.SetShow(true);
  source.SetHeaderMirrorColorTo(clAqua);
  source.SetIndexSortKey(ikCtrl);
  targetGrid.Repaints = 0;
  target.Assign(&source);
  EXPECT_EQ(target.Row(), 2);
  EXPECT_TRUE(target.Show());
  EXPECT_EQ(target.HeaderMirrorColorTo(), clAqua);
  EXPECT_EQ(target.IndexSortKey(), ikCtrl);
  EXPECT_FALSE(target.IgnoreCase());
  EXPECT_TRUE(target.SortOnVirtualCells());
  // Assign turned Show on and changed a colour, but it stores the values without asking the grid
  // to repaint.
  EXPECT_EQ(targetGrid.Repaints, 0);
}

TEST(SortSettings, RemoveForgetsColumnAndIndexes) {
  TFakeOptionsOwner grid;
  TSortSettings settings(&grid);
  // Besides the column, this sets the direction to descending, which the last check of the test
  // builds on.
  settings.LoadFromString(u"d2");
  grid.Indexes.AddIndex(2, false);
  settings.Remove();
  EXPECT_EQ(settings.Column(), -1);
  EXPECT_EQ(grid.Indexes.Count(), 0);
  // Toggling gives ascending, so the direction was still descending: Remove clears the column and
  // the indexes but not the direction.
  settings.ToggleDirection();
  EXPECT_EQ(settings.Direction(), sdAscending);
}

namespace {
// Lists the columns in the order of the conditions, so that one comparison covers both content and
// order.
std::vector<int> ColumnsOf(const TFilter& filter) {
  std::vector<int> columns;
  for (int32_t i = 0; i < filter.Count(); ++i) columns.push_back(filter.Items(i)->Column());
  return columns;
}
}  // namespace

TEST(Filter, AddJoinsWithNoneThenAndAndInsertPlacesAShortConditionAtItsIndex) {
  TFakeOptionsOwner grid;
  TFilter filter(&grid);
  EXPECT_EQ(filter.Count(), 0);
  EXPECT_EQ(filter.GetOwner(), &grid);
  filter.Add()->SetColumn(1);
  filter.Add()->SetColumn(2);
  // The first condition has nothing before it to be joined to, hence foNONE; the second is joined
  // with foAND.
  EXPECT_EQ(filter.Items(0)->Operation(), foNONE);
  EXPECT_EQ(filter.Items(1)->Operation(), foAND);
  TFilterData* inserted = filter.Insert(0);
  inserted->SetColumn(9);
  EXPECT_EQ(inserted->Operation(), foSHORT);
  EXPECT_EQ(inserted->Index(), 0);
  EXPECT_EQ(ColumnsOf(filter), (std::vector<int>{9, 1, 2}));
  // An index equal to the count, here 3, is valid and appends. After that the count is 4, so index
  // 5 lies past the end and throws, leaving the list as it was.
  filter.Insert(3)->SetColumn(4);
  EXPECT_EQ(ColumnsOf(filter), (std::vector<int>{9, 1, 2, 4}));
  EXPECT_THROW(filter.Insert(5), EListError);
  EXPECT_EQ(filter.Count(), 4);
}

TEST(Filter, ColumnFilterReadTwiceMakesOneCondition) {
  TFilter filter(nullptr);
  // Reading the filter of a column creates a condition if there is none yet. The second read must
  // find it again by its column, so the new condition has to carry column 2 from the start.
  TFilterData* first = filter.ColumnFilter(2);
  TFilterData* second = filter.ColumnFilter(2);
  EXPECT_EQ(first, second);
  EXPECT_EQ(filter.Count(), 1);
  EXPECT_EQ(first->Column(), 2);
  EXPECT_EQ(first->Operation(), foNONE);
  EXPECT_TRUE(filter.HasFilter(2));
  EXPECT_FALSE(filter.HasFilter(3));
}

TEST(Filter, RemoveColumnFilterDropsEveryConditionOnTheColumnAndKeepsTheOrder) {
  TFakeOptionsOwner grid;
  TFilter filter(&grid);
  for (int column : {3, 1, 3, 4, 3, 5}) {
    TFilterData* item = filter.Add();
    item->SetColumn(static_cast<int16_t>(column));
    // The condition text records the original position, c0 to c5, so a surviving item can be
    // recognised after the others have moved.
    item->SetCondition(u"c" + IntToStr(item->Index()));
  }
  filter.RemoveColumnFilter(3);
  // Positions 0, 2 and 4 held column 3. What remains are positions 1, 3 and 5, so the item now at
  // index 1 is the one marked c3.
  EXPECT_EQ(ColumnsOf(filter), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(filter.Items(1)->Condition(), u"c3");
  EXPECT_FALSE(filter.HasFilter(3));
}

TEST(FilterData, AssignCopiesEveryFieldIgnoresNilAndRefusesOtherClasses) {
  TFilter filter(nullptr);
  TFilterData* source = filter.Add();
  source->SetColumn(3);
  source->SetCondition(u">5");
  source->SetCaseSensitive(false);
  source->SetSuffix(u" kg");
  source->SetPrefix(u"ca.");
  source->SetOperation(foXOR);
  source->SetData(fcStripHTML);
  // As the second condition this one starts with foAND, so the foXOR found later must come from
  // Assign.
  TFilterData* target = filter.Add();
  target->Assign(source);
  EXPECT_EQ(target->Column(), 3);
  EXPECT_EQ(target->Condition(), u">5");
  EXPECT_FALSE(target->CaseSensitive());
  EXPECT_EQ(target->Suffix(), u" kg");
  EXPECT_EQ(target->Prefix(), u"ca.");
  EXPECT_EQ(target->Operation(), foXOR);
  EXPECT_EQ(target->Data(), fcStripHTML);
  // Assigning null leaves the fields as they are, while an object of another class raises
  // EInvalidCast.
  target->Assign(nullptr);
  EXPECT_EQ(target->Condition(), u">5");
  TBackGround other(nullptr);
  EXPECT_THROW(target->Assign(&other), EInvalidCast);

  TFilter copy(nullptr);
  // The copy begins with a condition of its own. It ends with 2 and not 3, so assigning a filter
  // replaces the list instead of adding to it.
  copy.Add();
  copy.Assign(&filter);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy.Items(1)->Suffix(), u" kg");
  // The first condition got foXOR by its setter, so the copy keeps the stored operation and does
  // not go back to the foNONE that Add gives.
  EXPECT_EQ(copy.Items(0)->Operation(), foXOR);
}

TEST(BackGround, AssignCopiesEveryPropertyAndRepaintsOnce) {
  TFakeOptionsOwner grid;
  TBackGround source(nullptr), target(&grid);
  source.SetTop(4);
  source.SetLeft(5);
  source.SetDisplay(bdGradientVert);
  source.SetCells(bcAll);
  source.SetColor(clAqua);
  source.SetColorTo(clNavy);
  TBitmap picture;
  picture.SetSize(9, 2);
  source.SetBitmap(&picture);
  // Anything counted so far is dropped, so the single repaint below belongs to Assign, although it
  // copies six plain values and a bitmap.
  grid.Repaints = 0;
  target.Assign(&source);
  EXPECT_EQ(target.Top(), 4);
  EXPECT_EQ(target.Left(), 5);
  EXPECT_EQ(target.Display(), bdGradientVert);
  EXPECT_EQ(target.Cells(), bcAll);
  EXPECT_EQ(target.Color(), clAqua);
  EXPECT_EQ(target.ColorTo(), clNavy);
  EXPECT_EQ(target.Bitmap()->Width(), 9);
  EXPECT_EQ(grid.Repaints, 1);
  TSortSettings other(nullptr);
  // A wrong class raises EConvertError here, whereas TFilterData raises EInvalidCast; code that
  // catches one will not necessarily catch the other.
  EXPECT_THROW(target.Assign(&other), EConvertError);
}
