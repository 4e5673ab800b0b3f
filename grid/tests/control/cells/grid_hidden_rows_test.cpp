// Hiding and showing rows: the row store, real and displayed indices, filter
// levels and selection parking.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grid/model/int_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

using HiddenRowsTest = GridRowsTest;

TEST_F(HiddenRowsTest, RowsThreeAndFourHiddenMapBothWaysAndComeBackWithEverything) {
  Build(3, 10);
  grid.SetRowHeights(3, 40);
  grid.CellProperties(1, 4)->SetReadOnly(true);
  grid.HideRows(3, 4);
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_EQ(grid.TotalRowCount(), 10);
  EXPECT_EQ(grid.NumHiddenRows(), 2);
  EXPECT_EQ(grid.RealRowIndex(3), 5);
  EXPECT_EQ(grid.DisplRowIndex(5), 3);
  EXPECT_EQ(grid.DisplRowIndex(4), 3);
  EXPECT_TRUE(grid.IsHiddenRow(4));
  EXPECT_FALSE(grid.IsHiddenRow(5));
  EXPECT_EQ(grid.Cells(0, 3), u"c0r5");
  EXPECT_EQ(grid.RealRowIndex(-1), -1);

  grid.UnHideRows(3, 4);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid.RowHeights(3), 40);
  EXPECT_EQ(grid.RowHeights(5), grid.DefaultRowHeight());
  ASSERT_TRUE(grid.HasCellProps(1, 4));
  EXPECT_TRUE(grid.CellProperties(1, 4)->ReadOnly());
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(HiddenRowsTest, HidingOverAnAlreadyHiddenRowHidesTheOthersWithTheirOwnTexts) {
  Build(2, 10);
  grid.HideRow(6);
  grid.HideRows(5, 7);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.AllCells(1, 5), u"c1r5");
  EXPECT_EQ(grid.AllCells(1, 6), u"c1r6");
  EXPECT_EQ(grid.AllCells(1, 7), u"c1r7");
  EXPECT_EQ(grid.Cells(0, 5), u"c0r8");
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HiddenRowsTest, UnhidingARangeAroundAShownRowPutsEachRowInItsPlace) {
  struct Case {
    int32_t from, to;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {5, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {6, 8, {0, 1, 2, 3, 4, 6, 8, 9}},  // row 6 is shown: nothing happens
  };
  for (const Case& c : cases) {
    Build(2, 10);
    grid.HideRow(5);
    grid.HideRow(7);
    grid.UnHideRows(c.from, c.to);
    EXPECT_EQ(RowOrder(), c.order) << c.from << ".." << c.to;
    grid.UnHideRowsAll();
  }
}

TEST_F(HiddenRowsTest, RowsHiddenInAMergedAreaShrinkItToItsShownRowsAndComeBackWithIt) {
  struct Case {
    int32_t from, to;      // real rows hidden
    TGridRect shown;       // the area on screen then
    const char16_t* base;  // the text its cells show
  };
  // The area covers columns 1-2 and rows 2-5.
  const Case cases[] = {
      {3, 4, {1, 2, 2, 3}, u"c1r2"},  // inside
      {2, 3, {1, 2, 2, 3}, u"c1r4"},  // the base row and the next: the first shown row leads
      {2, 4, {1, 2, 2, 2}, u"c1r5"},  // all but the last row
      {5, 6, {1, 2, 2, 4}, u"c1r2"},  // the last row and the one below
  };
  for (const Case& c : cases) {
    Build(4, 10);
    grid.MergeCells(1, 2, 2, 4);
    struct Encoding {
      bool base;
      int32_t x, y;
      bool operator==(const Encoding&) const = default;
    };
    auto encodings = [this] {
      std::vector<Encoding> all;
      for (int32_t r = 2; r <= 5; ++r)
        for (int32_t col = 1; col <= 2; ++col) {
          const TCellProperties* props = grid.CellProperties(col, r);
          all.push_back({props->IsBaseCell(), props->CellSpanX(), props->CellSpanY()});
        }
      return all;
    };
    const std::vector<Encoding> merged = encodings();
    grid.HideRows(c.from, c.to);
    for (int32_t r = c.shown.Top; r <= c.shown.Bottom; ++r)
      for (int32_t col = 1; col <= 2; ++col) {
        EXPECT_EQ(grid.FullCell(col, r), c.shown) << c.from << ".." << c.to << " at " << col << "," << r;
        const TPoint base = grid.BaseCell(col, r);
        EXPECT_EQ(grid.GridCells(base.x, base.y), c.base) << c.from << ".." << c.to << " at " << col << "," << r;
      }
    const int32_t below = c.shown.Bottom + 1;
    EXPECT_EQ(grid.FullCell(1, below), (TGridRect{1, below, 1, below})) << c.from << ".." << c.to;
    grid.UnHideRowsAll();
    EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << c.from << ".." << c.to;
    EXPECT_TRUE(encodings() == merged) << c.from << ".." << c.to;
    EXPECT_EQ(grid.FullCell(2, 5), (TGridRect{1, 2, 2, 5})) << c.from << ".." << c.to;
    grid.SplitCells(1, 2);  // the next case writes every cell's own text
  }
}

TEST_F(HiddenRowsTest, RowsHiddenOneByOneExistingOnlyAndStoredInOrder) {
  Build(2, 6);
  grid.HideRows(4, 20);  // only rows that exist are hidden
  EXPECT_EQ(grid.NumHiddenRows(), 2);
  grid.HideRows(1, 1);
  ASSERT_EQ(grid.HiddenRows()->Count(), 3);
  EXPECT_EQ(grid.HiddenRows()->Item(0)->Idx(), 1);
  EXPECT_EQ(grid.HiddenRows()->Item(1)->Idx(), 4);
  EXPECT_EQ(grid.HiddenRows()->Item(2)->Idx(), 5);
}

TEST_F(HiddenRowsTest, HideRowsExSkipsRowsAlreadyHiddenAndKeepsTheStoreInOrder) {
  Build(2, 10);
  grid.HideRow(6);
  grid.HideRowsEx(5, 7);
  EXPECT_EQ(grid.RowCount(), 7);
  EXPECT_EQ(grid.AllCells(0, 5), u"c0r5");
  EXPECT_EQ(grid.AllCells(0, 7), u"c0r7");
  EXPECT_EQ(grid.Cells(0, 5), u"c0r8");
  ASSERT_EQ(grid.HiddenRows()->Count(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(grid.HiddenRows()->Item(i)->Idx(), 5 + i);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Once a caller has the row store, every hidden row is an item in it: an
// item it holds stays the same object while other rows are hidden and shown,
// and rows hidden later join the collection it keeps.
TEST_F(HiddenRowsTest, AnItemACallerHoldsStaysWhileOtherRowsComeAndGo) {
  Build(2, 10);
  grid.HideRows(2, 3);
  TGridItems* store = grid.HiddenRows();
  ASSERT_EQ(store->Count(), 2);
  TGridItem* held = store->Item(1);
  EXPECT_EQ(held->Idx(), 3);
  EXPECT_EQ(held->Text(0), u"c0r3");
  TIntList list(0, 0);
  list.Add(5);  // real row 7
  grid.HideRowList(&list);
  grid.HideRow(0);
  ASSERT_EQ(store->Count(), 4);
  EXPECT_EQ(store->Item(0)->Idx(), 0) << "a row hidden by hand goes in order";
  EXPECT_EQ(store->Item(2), held);
  EXPECT_EQ(store->Item(3)->Idx(), 7) << "a filter level's rows go last";
  grid.UnHideRow(2);
  ASSERT_EQ(store->Count(), 3);
  EXPECT_EQ(store->Item(1), held);
  EXPECT_EQ(held->Text(1), u"c1r3");
  EXPECT_EQ(grid.AllCells(1, 3), u"c1r3");
  grid.UnHideRowList();
  EXPECT_EQ(grid.NumHiddenRows(), 2);
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(store->Count(), 0);
  grid.HideRows(4, 4);
  ASSERT_EQ(store->Count(), 1);
  EXPECT_EQ(store->Item(0)->Idx(), 4);
  EXPECT_EQ(store->Item(0)->Text(1), u"c1r4");
}

TEST_F(HiddenRowsTest, ARowListIsOneFilterLevelThatComesBackWhole) {
  Build(2, 6);
  TIntList list(0, 0);
  list.Add(2);
  list.Add(4);
  grid.HideRowList(&list);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 5}));
  EXPECT_EQ(grid.FilterLevel(), 1);
  // No object reference stays behind in the rows the list vacated.
  EXPECT_EQ(grid.GridCells(0, 4), u"");
  EXPECT_EQ(grid.GridCells(0, 5), u"");
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(grid.FilterLevel(), 0);
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

// Hiding every row leaves the grid one emptied row, which is no data: the
// rows that come back take its place instead of joining it.
TEST_F(HiddenRowsTest, EveryRowHiddenComesBackWithoutAnExtraRow) {
  struct Road {
    const char* name;
    std::function<void(TRevUvarorEvur&)> hide, show;
  };
  const auto list = [](std::initializer_list<int32_t> rows) {
    auto made = std::make_shared<TIntList>(0, 0);
    for (int32_t r : rows) made->Add(r);
    return made;
  };
  const Road roads[] = {
      {"one range, all shown again", [](TRevUvarorEvur& g) { g.HideRows(0, 4); },
       [](TRevUvarorEvur& g) { g.UnHideRowsAll(); }},
      {"one range, shown as a range", [](TRevUvarorEvur& g) { g.HideRows(0, 4); },
       [](TRevUvarorEvur& g) { g.UnHideRows(0, 4); }},
      {"ranges out of order, rows shown one by one",
       [](TRevUvarorEvur& g) {
         g.HideRows(3, 4);
         g.HideRows(0, 2);
       },
       [](TRevUvarorEvur& g) {
         for (int32_t r : {2, 4, 0, 3, 1}) g.UnHideRow(r);
       }},
      {"a range past the last row", [](TRevUvarorEvur& g) { g.HideRows(0, 99); },
       [](TRevUvarorEvur& g) { g.UnHideRowsAll(); }},
      {"a list, its level removed",
       [list](TRevUvarorEvur& g) {
         g.HideRowList(list({0, 1, 2, 3, 4}).get());
       },
       [](TRevUvarorEvur& g) { g.UnHideRowList(); }},
      {"a range under a list",
       [list](TRevUvarorEvur& g) {
         g.HideRows(1, 2);
         g.HideRowList(list({0, 1, 2}).get());
       },
       [](TRevUvarorEvur& g) { g.UnHideRowsAll(); }},
      {"a list under a range",
       [list](TRevUvarorEvur& g) {
         g.HideRowList(list({1, 3}).get());
         g.HideRows(0, 4);
       },
       [](TRevUvarorEvur& g) {
         g.UnHideRows(0, 4);
         g.UnHideRowList();
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    grid.UnHideColumnsAll();
    grid.SetFixedRows(0);
    Build(4, 5);
    grid.HideColumn(2);
    road.hide(grid);
    EXPECT_EQ(grid.NumHiddenRows(), 5);
    road.show(grid);
    EXPECT_EQ(grid.NumHiddenRows(), 0);
    EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(grid.GridCells(2, 4), u"c2r4");
  }
}

// Rows outside the grid and rows out of ascending order are passed over;
// rows of different heights hidden in one list come back each with its own.
TEST_F(HiddenRowsTest, ARowListPassesOverStrayRowsAndKeepsEachRowsHeight) {
  Build(2, 8);
  grid.SetRowHeights(3, 40);
  grid.SetRowHeights(6, 12);
  TIntList list(0, 0);
  for (const int32_t row : {-1, 1, 3, 2, 3, 5, 6, 8, 99}) list.Add(row);
  grid.HideRowList(&list);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 2, 4, 7}));
  EXPECT_EQ(grid.FilterLevel(), 1);
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(grid.RowHeights(3), 40);
  EXPECT_EQ(grid.RowHeights(6), 12);
  EXPECT_EQ(grid.RowHeights(5), grid.DefaultRowHeight());
  EXPECT_EQ(grid.AllCells(1, 6), u"c1r6");
}

// The shown rows keep their heights while a row list is hidden, the hidden
// rows theirs when the list comes back, among them rows hidden below every
// shown row and under a level and rows hidden by hand.
TEST_F(HiddenRowsTest, EveryRowKeepsItsHeightWhileRowListsAreHiddenAndShown) {
  Build(2, 10);
  const int32_t normal = grid.DefaultRowHeight();
  const std::vector<std::pair<int32_t, int32_t>> heights{{1, 30}, {4, 40}, {7, 12}, {9, 50}};
  for (const auto& [row, height] : heights) grid.SetRowHeights(row, height);
  grid.HideRow(2);
  TIntList first(0, 0), second(0, 0);
  for (const int32_t row : {3, 6, 7, 8}) first.Add(row);  // real rows 4, 7, 8 and 9
  grid.HideRowList(&first);
  ASSERT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 5, 6}));
  EXPECT_EQ(grid.RowHeights(1), 30);
  EXPECT_EQ(grid.RowHeights(2), normal);
  second.Add(1);
  grid.HideRowList(&second);
  ASSERT_EQ(RowOrder(), (std::vector<int32_t>{0, 3, 5, 6}));
  EXPECT_EQ(grid.RowHeights(0), normal);
  grid.UnHideRowList();
  grid.UnHideRowList();
  ASSERT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid.RowHeights(1), 30);
  EXPECT_EQ(grid.RowHeights(3), 40);
  EXPECT_EQ(grid.RowHeights(6), 12);
  EXPECT_EQ(grid.RowHeights(7), normal);
  EXPECT_EQ(grid.RowHeights(8), 50);
  grid.UnHideRow(2);
  for (int32_t r = 0; r < 10; ++r) {
    const auto set = std::find_if(heights.begin(), heights.end(), [r](const auto& h) { return h.first == r; });
    EXPECT_EQ(grid.RowHeights(r), set == heights.end() ? normal : set->second) << r;
    EXPECT_EQ(grid.AllCells(1, r), CellName(1, r)) << r;
  }
}

TEST_F(HiddenRowsTest, FilterLevelsComeBackNewestFirstAndLeaveRowsHiddenOneByOne) {
  Build(2, 10);
  grid.CellProperties(1, 2)->SetReadOnly(true);
  grid.HideRow(2);  // hidden by hand, not by the filter
  TIntList first(0, 0), second(0, 0);
  first.Add(3);  // displayed row 3 is real row 4
  grid.HideRowList(&first);
  second.Add(1);
  grid.HideRowList(&second);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 3, 5, 6, 7, 8, 9}));
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 5, 6, 7, 8, 9}));
  grid.UnHideRowList();  // the last filter level goes: the row hidden by hand stays hidden
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
  EXPECT_EQ(grid.AllCells(1, 2), u"c1r2");
  grid.UnHideRow(2);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.CellProperties(1, 2)->ReadOnly());
}

TEST_F(HiddenRowsTest, TheFloatingFooterStaysLastWhenAFilterLevelComesBack) {
  Build(2, 6);
  grid.FloatingFooter()->SetVisible(true);
  TIntList list(0, 0);
  list.Add(1);
  grid.HideRowList(&list);
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(HiddenRowsTest, ParkedSelectionReturnsWhileItStillLiesInTheGrid) {
  Build(4, 10);
  grid.SetSelection(TGridRect{1, 2, 3, 4});
  grid.HideSelection();
  EXPECT_TRUE(grid.SelectionHidden());
  EXPECT_EQ(grid.Selection().Left, grid.ColCount());
  grid.UnHideSelection();
  EXPECT_FALSE(grid.SelectionHidden());
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 4}));

  grid.SetSelection(TGridRect{1, 8, 1, 8});
  grid.HideSelection();
  grid.SetRowCount(5);
  grid.UnHideSelection();
  EXPECT_EQ(grid.Selection(), (TGridRect{grid.FixedCols(), grid.FixedRows(), grid.FixedCols(), grid.FixedRows()}));
}

// A parked selection that now reaches past the last row or column comes
// back cut to the grid: a selection never names cells the grid lacks.
TEST_F(HiddenRowsTest, ParkedSelectionReachingPastTheGridComesBackCutToIt) {
  Build(4, 10);
  grid.SetSelection(TGridRect{1, 2, 3, 8});
  grid.HideSelection();
  grid.SetRowCount(5);
  grid.SetColCount(3);
  grid.UnHideSelection();
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 2, 4}));
  EXPECT_EQ(grid.SelectedText(), u"c1r2\tc2r2\r\nc1r3\tc2r3\r\nc1r4\tc2r4");
}

TEST_F(HiddenRowsTest, TheFilterListOffersTheValuesOfHiddenRows) {
  Build(3, 6);
  grid.SetCells(1, 2, u"brown trout");
  grid.SetFilterDropDownAuto(true);
  grid.HideRow(2);
  grid.HideRow(4);
  ASSERT_TRUE(grid.DoGetColumnFilter(1));
  TStringList* list = grid.FilterList();
  EXPECT_EQ(list->Strings(0), u"(All)");
  EXPECT_GE(list->IndexOf(u"c1r4"), 0);
  EXPECT_GE(list->IndexOf(u"brown trout=\"brown trout\""), 0);
  EXPECT_GE(list->IndexOf(u"c1r5"), 0);
  EXPECT_LT(list->IndexOf(u"c1r0"), 0);  // the fixed row is no value
}

// Narrowed down as the user types, the list offers only what is still shown;
// once the narrowing is taken away, rows hidden otherwise offer their values
// again.
TEST_F(HiddenRowsTest, AfterNarrowingDownTheFilterListOffersOnlyTheShownValues) {
  Build(3, 6);
  grid.SetFilterDropDownAuto(true);
  grid.SetFilterDropDownClear(u"");
  grid.NarrowDown(u"r2", 1);
  ASSERT_EQ(grid.RowCount(), 2);
  ASSERT_TRUE(grid.DoGetColumnFilter(1));
  EXPECT_EQ(grid.FilterList()->Text(), u"c1r2\r\n");

  grid.RemoveAllFilters();
  grid.HideRow(4);
  ASSERT_TRUE(grid.DoGetColumnFilter(1));
  EXPECT_GE(grid.FilterList()->IndexOf(u"c1r4"), 0);
}

}  // namespace

namespace {

TEST_F(HiddenRowsTest, AnUnboundedRangeShowsTheHiddenRowsItHolds) {
  Build(2, 10);
  grid.HideRows(2, 3);
  grid.HideRow(8);
  grid.UnHideRows(3, std::numeric_limits<int32_t>::max());  // row 3 is hidden: rows 3 and 8 come back
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
  grid.UnHideRowsAll();
  EXPECT_EQ(grid.NumHiddenRows(), 0);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace

namespace {

// Rows hidden by hand and by several filter levels, in every order: each
// real row must keep its own index, so that the conversions, the hidden-row
// question and the real-row cell arrays agree with what the grid shows.
class StackedHiddenRowsTest : public GridRowsTest {
 protected:
  static constexpr int32_t kRows = 14;

  void HideListed(std::initializer_list<int32_t> displayed) {
    TIntList list(0, 0);
    for (int32_t r : displayed) list.Add(r);
    grid.HideRowList(&list);
  }
  // Every shown row maps to the real row whose text it holds and back; every
  // real row reads its own text and is hidden exactly when it is not shown.
  void ExpectIndicesAgree(const char* what) {
    SCOPED_TRACE(what);
    const std::vector<int32_t> shown = RowOrder();
    ASSERT_EQ(grid.TotalRowCount(), kRows);
    for (int32_t d = 0; d < grid.RowCount(); ++d) {
      EXPECT_EQ(grid.DisplToRealRow(d), shown[static_cast<size_t>(d)]) << "displayed " << d;
      EXPECT_EQ(grid.RealToDisplRow(shown[static_cast<size_t>(d)]), d) << "displayed " << d;
    }
    for (int32_t r = 0; r < kRows; ++r) {
      const bool isShown = std::find(shown.begin(), shown.end(), r) != shown.end();
      EXPECT_EQ(grid.IsHiddenRow(r), !isShown) << "real " << r;
      TIntList* list = nullptr;
      EXPECT_EQ(grid.IsHiddenRow(r, list), !isShown) << "real " << r;
      delete list;
      EXPECT_EQ(grid.AllCells(1, r), CellName(1, r)) << "real " << r;
      // A hidden row would reappear after the shown rows above it.
      const auto above = std::count_if(shown.begin(), shown.end(), [r](int32_t s) { return s < r; });
      EXPECT_EQ(grid.RealToDisplRow(r), above) << "real " << r;
    }
  }
  std::vector<int32_t> AllRowsBut(std::initializer_list<int32_t> hidden) {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < kRows; ++r)
      if (std::find(hidden.begin(), hidden.end(), r) == hidden.end()) rows.push_back(r);
    return rows;
  }
};

TEST_F(StackedHiddenRowsTest, HiddenByHandThenThreeLevelsThenEachLevelRemoved) {
  Build(2, kRows);
  grid.HideRow(2);
  HideListed({3});     // real row 4
  HideListed({1, 5});  // real rows 1 and 7
  HideListed({2, 4});  // real rows 5 and 8
  EXPECT_EQ(RowOrder(), AllRowsBut({1, 2, 4, 5, 7, 8}));
  ExpectIndicesAgree("three levels over a row hidden by hand");
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), AllRowsBut({1, 2, 4, 7}));
  ExpectIndicesAgree("third level removed");
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), AllRowsBut({2, 4}));
  ExpectIndicesAgree("second level removed");
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), AllRowsBut({2}));
  ExpectIndicesAgree("first level removed");
}

TEST_F(StackedHiddenRowsTest, RowsHiddenAndShownByHandBetweenLevels) {
  Build(2, kRows);
  HideListed({2, 6});  // real rows 2 and 6
  grid.HideRows(3, 4);
  HideListed({3});  // displayed 0 1 5 7 8 ...: real row 7
  ExpectIndicesAgree("a level, rows by hand, a level");
  grid.HideRow(11);
  ExpectIndicesAgree("a row by hand over two levels");
  EXPECT_EQ(RowOrder(), AllRowsBut({2, 3, 4, 6, 7, 11}));
  grid.UnHideRow(3);
  ExpectIndicesAgree("a row by hand shown again");
  EXPECT_EQ(RowOrder(), AllRowsBut({2, 4, 6, 7, 11}));
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), AllRowsBut({2, 4, 6, 11}));
  ExpectIndicesAgree("newest level removed");
  grid.UnHideRow(6);  // a row of the remaining level, shown by hand
  EXPECT_EQ(RowOrder(), AllRowsBut({2, 4, 11}));
  ExpectIndicesAgree("a filtered row shown by hand");
  grid.UnHideRowList();
  EXPECT_EQ(RowOrder(), AllRowsBut({4, 11}));
  ExpectIndicesAgree("last level removed");
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), AllRowsBut({}));
}

TEST_F(StackedHiddenRowsTest, ShowingEverythingBringsEveryRowBackInPlace) {
  Build(2, kRows);
  grid.HideRows(5, 6);
  HideListed({1, 8});  // real rows 1 and 10
  HideListed({1, 2});  // real rows 2 and 3
  grid.HideRow(12);
  ExpectIndicesAgree("mixed");
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), AllRowsBut({}));
  EXPECT_EQ(grid.FilterLevel(), 0);
}

TEST_F(StackedHiddenRowsTest, SortingUnderLevelsMovesOnlyTheShownRows) {
  Build(2, kRows);
  grid.HideRow(2);
  HideListed({4});  // real row 5
  HideListed({7});  // real row 9
  grid.Sort(0, sdDescending);
  for (int32_t real : {2, 5, 9}) {
    EXPECT_TRUE(grid.IsHiddenRow(real)) << real;
    EXPECT_EQ(grid.AllCells(1, real), CellName(1, real)) << real;
  }
  const std::vector<int32_t> sorted = RowOrder();
  EXPECT_EQ(sorted, (std::vector<int32_t>{0, 8, 7, 6, 4, 3, 13, 12, 11, 10, 1})) << "the texts, descending";
  for (int32_t d = 0; d < grid.RowCount(); ++d)
    EXPECT_EQ(grid.AllCells(0, grid.DisplToRealRow(d)), CellName(0, sorted[static_cast<size_t>(d)])) << d;
  grid.UnHideRowsAll();
  // The hidden rows come back at their own places, the others in their sorted order around them.
  std::vector<int32_t> expected(sorted.begin(), sorted.end());
  for (int32_t real : {2, 5, 9}) expected.insert(expected.begin() + real, real);
  EXPECT_EQ(RowOrder(), expected);
}

TEST_F(StackedHiddenRowsTest, CheckBoxesAreReadAndSetByRealRowUnderLevels) {
  Build(2, kRows);
  for (int32_t r = 1; r < kRows; ++r) grid.AddCheckBox(1, r, false, false);
  grid.HideRow(3);
  HideListed({5});  // real row 6
  HideListed({2});  // real row 2
  for (int32_t real : {2, 6, 7, 11}) EXPECT_TRUE(grid.SetCheckBoxState(1, real, true)) << real;
  for (int32_t real = 1; real < kRows; ++real) {
    bool state = false;
    ASSERT_TRUE(grid.GetCheckBoxState(1, real, state)) << real;
    EXPECT_EQ(state, real == 2 || real == 6 || real == 7 || real == 11) << real;
  }
  grid.UnHideRowsAll();
  for (int32_t r = 1; r < kRows; ++r) {
    bool state = false;
    ASSERT_TRUE(grid.GetCheckBoxState(1, r, state));
    EXPECT_EQ(state, r == 2 || r == 6 || r == 7 || r == 11) << r;
  }
}

}  // namespace

// A column road taken while rows are hidden (by a filter level and by hand;
// kept as the store's records, or as items with one hidden row whose texts
// were asked for as a list) leaves every row as the same road leaves it with
// nothing hidden: the hidden rows' cells move once, with their columns, and
// keep or lose their properties with them.
TEST_F(HiddenRowsTest, ColumnRoadsTakenWhileRowsAreHiddenLeaveEveryRowAsWithNothingHidden) {
  struct Road {
    const char* what;
    void (*take)(TRevUvarorEvur&);
  };
  const std::vector<Road> roads = {
      {"insert columns", [](TRevUvarorEvur& g) { g.InsertCols(1, 2); }},
      {"insert a column last", [](TRevUvarorEvur& g) { g.InsertCols(5, 1); }},
      {"remove columns with properties", [](TRevUvarorEvur& g) { g.RemoveCols(1, 2); }},
      {"remove the last column", [](TRevUvarorEvur& g) { g.RemoveCols(4, 1); }},
      {"move a column left", [](TRevUvarorEvur& g) { g.MoveColumn(3, 0); }},
      {"move a column right", [](TRevUvarorEvur& g) { g.MoveColumn(0, 4); }},
      {"swap columns", [](TRevUvarorEvur& g) { g.SwapColumns(0, 2); }},
      {"clear all", [](TRevUvarorEvur& g) { g.ClearAll(); }},
      {"remove, insert and move",
       [](TRevUvarorEvur& g) {
         g.RemoveCols(0, 1);
         g.InsertCols(2, 1);
         g.MoveColumn(1, 3);
       }},
  };
  const auto build = [](TRevUvarorEvur& g) {
    g.SetColCount(5);
    g.SetRowCount(12);
    for (int32_t r = 0; r < 12; ++r)
      for (int32_t c = 0; c < 5; ++c) g.SetCells(c, r, CellName(c, r));
    for (int32_t r : {1, 4, 7, 9, 10}) {
      g.CellProperties(1, r)->SetReadOnly(true);
      g.CellProperties(4, r)->SetReadOnly(true);
    }
  };
  for (const bool asItems : {false, true})
    for (Road road : roads) {
      std::string what = road.what + std::string(asItems ? " (items)" : " (records)");
      road.what = what.c_str();
      TRevUvarorEvur shown{nullptr}, hidden{nullptr};
      build(shown);
      build(hidden);
      TIntList filtered(0, 0);
      for (int32_t r : {1, 4, 7}) filtered.Add(r);
      hidden.HideRowList(&filtered);
      hidden.HideRows(9, 10);
      if (asItems) ASSERT_NE(hidden.HiddenRowStrings(4), nullptr);  // this one holds its texts as a list
      road.take(shown);
      road.take(hidden);
      EXPECT_EQ(hidden.TotalColCount(), shown.TotalColCount()) << road.what;
      for (int32_t r : {1, 4, 7, 9, 10})
        for (int32_t c = 0; c < shown.TotalColCount(); ++c) {
          EXPECT_EQ(hidden.AllCells(c, r), shown.Cells(c, r)) << road.what << " hidden c" << c << "r" << r;
          EXPECT_EQ(hidden.GetObjectOfRealRow(c, r) != nullptr, shown.HasCellProps(c, r))
              << road.what << " hidden c" << c << "r" << r;
        }
      hidden.UnHideRowsAll();
      ASSERT_EQ(hidden.RowCount(), shown.RowCount()) << road.what;
      for (int32_t r = 0; r < shown.RowCount(); ++r)
        for (int32_t c = 0; c < shown.TotalColCount() + 2; ++c) {
          EXPECT_EQ(hidden.Cells(c, r), shown.Cells(c, r)) << road.what << " c" << c << "r" << r;
          EXPECT_EQ(hidden.HasCellProps(c, r), shown.HasCellProps(c, r)) << road.what << " c" << c << "r" << r;
        }
    }
}

// Writing a hidden row's cells by real row keeps it hidden and parked, and the
// row comes back with what was written.
TEST_F(HiddenRowsTest, CellsOfAHiddenRowWrittenByRealRowComeBackWithIt) {
  Build(3, 6);
  grid.CellProperties(2, 3)->SetReadOnly(true);
  grid.HideRows(2, 3);
  static TObject tag;  // outlives the grid, which looks at its slots when it goes
  grid.SetAllCells(0, 3, u"written");
  grid.SetAllCells(5, 3, u"past the columns");
  grid.SetAllObjects(2, 3, &tag);  // into the cell's properties
  grid.SetAllObjects(1, 2, &tag);  // into the slot
  EXPECT_EQ(grid.AllCells(0, 3), u"written");
  EXPECT_EQ(grid.AllObjects(2, 3), &tag);
  EXPECT_EQ(grid.AllObjects(1, 2), &tag);
  EXPECT_EQ(grid.AllGridCells(5, 3), u"past the columns");
  EXPECT_EQ(grid.RowCount(), 4);
  grid.UnHideRows(2, 3);
  EXPECT_EQ(grid.Cells(0, 2), u"c0r2");
  EXPECT_EQ(grid.Cells(0, 3), u"written");
  EXPECT_EQ(grid.Cells(0, 4), u"c0r4");
  EXPECT_EQ(grid.Cells(1, 3), u"c1r3");
  ASSERT_TRUE(grid.HasCellProps(2, 3));
  EXPECT_TRUE(grid.CellProperties(2, 3)->ReadOnly());
  EXPECT_EQ(grid.GetObjectOfRealRow(1, 2), &tag);  // the slot, as it was written
  EXPECT_EQ(grid.Objects(2, 3), &tag);
}

// Rows under a collapsed node are hidden rows too: a column moved, inserted
// or swapped while the node is collapsed leaves them as with the node open.
TEST_F(HiddenRowsTest, ColumnsChangedUnderACollapsedNodeLeaveItsRowsAsUnderAnOpenOne) {
  const auto build = [](TRevUvarorEvur& g) {
    g.SetColCount(4);
    g.SetRowCount(9);
    for (int32_t r = 0; r < 9; ++r)
      for (int32_t c = 0; c < 4; ++c) g.SetCells(c, r, CellName(c, r));
    g.CellProperties(2, 4)->SetReadOnly(true);
    g.AddNode(2, 4);
  };
  const std::vector<std::pair<const char*, void (*)(TRevUvarorEvur&)>> roads = {
      {"move", [](TRevUvarorEvur& g) { g.MoveColumn(2, 1); }},
      {"insert", [](TRevUvarorEvur& g) { g.InsertCols(1, 1); }},
      {"remove", [](TRevUvarorEvur& g) { g.RemoveCols(3, 1); }},
      {"swap", [](TRevUvarorEvur& g) { g.SwapColumns(1, 3); }},
  };
  for (const auto& [what, take] : roads) {
    TRevUvarorEvur open{nullptr}, collapsed{nullptr};
    build(open);
    build(collapsed);
    collapsed.ContractNode(2);
    ASSERT_GT(collapsed.NumHiddenRows(), 0) << what;
    take(open);
    take(collapsed);
    collapsed.ExpandNode(2);
    ASSERT_EQ(collapsed.RowCount(), open.RowCount()) << what;
    for (int32_t r = 0; r < open.RowCount(); ++r)
      for (int32_t c = 0; c < open.TotalColCount(); ++c) {
        EXPECT_EQ(collapsed.Cells(c, r), open.Cells(c, r)) << what << " c" << c << "r" << r;
        EXPECT_EQ(collapsed.HasCellProps(c, r), open.HasCellProps(c, r)) << what << " c" << c << "r" << r;
      }
  }
}

// Rows inserted, removed, moved, swapped and sorted while rows are hidden
// (by hand and by a filter level) leave the grid the same whether the store
// keeps the hidden rows as records or a caller has asked for them as items:
// the same rows shown, hidden and read by real row, and the same order once
// every row is shown again.
TEST_F(HiddenRowsTest, RowRoadsLeaveTheSameRowsWhetherHiddenRowsAreRecordsOrItems) {
  const std::vector<std::pair<const char*, void (*)(TRevUvarorEvur&)>> roads = {
      {"insert", [](TRevUvarorEvur& g) { g.InsertRows(2, 2); }},
      {"insert at the top", [](TRevUvarorEvur& g) { g.InsertRows(0, 1); }},
      {"remove", [](TRevUvarorEvur& g) { g.RemoveRows(1, 3); }},
      {"remove the last", [](TRevUvarorEvur& g) { g.RemoveRows(g.RowCount() - 1, 1); }},
      {"move", [](TRevUvarorEvur& g) { g.MoveRow(1, 5); }},
      {"swap", [](TRevUvarorEvur& g) { g.SwapRows(0, 4); }},
      {"sort", [](TRevUvarorEvur& g) { g.Sort(1, sdDescending); }},
      {"insert, remove, insert",
       [](TRevUvarorEvur& g) {
         g.InsertRows(3, 1);
         g.RemoveRows(0, 2);
         g.InsertRows(g.RowCount(), 2);
       }},
  };
  const auto hide = [](TRevUvarorEvur& g) {
    g.SetColCount(2);
    g.SetRowCount(12);
    for (int32_t r = 0; r < 12; ++r)
      for (int32_t c = 0; c < 2; ++c) g.SetCells(c, r, CellName(c, r));
    g.HideRows(3, 4);
    TIntList list(0, 0);
    for (int32_t r : {1, 5, 6}) list.Add(r);  // real rows 1, 7 and 8
    g.HideRowList(&list);
    g.HideRow(10);
  };
  for (const auto& [what, take] : roads) {
    TRevUvarorEvur records{nullptr}, items{nullptr};
    hide(records);
    hide(items);
    ASSERT_EQ(items.HiddenRows()->Count(), 6) << what;
    take(records);
    take(items);
    ASSERT_EQ(records.NumHiddenRows(), items.NumHiddenRows()) << what;
    ASSERT_EQ(records.RowCount(), items.RowCount()) << what;
    for (int32_t r = 0; r < records.TotalRowCount(); ++r) {
      EXPECT_EQ(records.IsHiddenRow(r), items.IsHiddenRow(r)) << what << " real " << r;
      EXPECT_EQ(records.AllCells(0, r), items.AllCells(0, r)) << what << " real " << r;
      EXPECT_EQ(records.RealToDisplRow(r), items.RealToDisplRow(r)) << what << " real " << r;
    }
    for (int32_t d = 0; d < records.RowCount(); ++d)
      EXPECT_EQ(records.DisplToRealRow(d), items.DisplToRealRow(d)) << what << " displayed " << d;
    records.UnHideRowsAll();
    items.UnHideRowsAll();
    ASSERT_EQ(records.RowCount(), items.RowCount()) << what;
    for (int32_t r = 0; r < records.RowCount(); ++r)
      EXPECT_EQ(records.Cells(0, r), items.Cells(0, r)) << what << " row " << r;
  }
}

namespace {

// Rows at the far end of the row numbers read as empty cells without
// objects, by displayed and by real row, while rows are hidden.
TEST_F(HiddenRowsTest, RowsAtTheEndOfTheRowNumbersReadEmptyWhileRowsAreHidden) {
  constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
  Build(3, 8);
  grid.CellProperties(1, 5)->SetReadOnly(true);
  grid.HideRows(2, 3);
  TIntList list(0, 0);
  list.Add(1);
  grid.HideRowList(&list);
  for (const int32_t row : {kLast, kLast - 1, kLast - 300}) {
    EXPECT_EQ(grid.Cells(0, row), u"") << row;
    EXPECT_EQ(grid.GridCells(1, row), u"") << row;
    EXPECT_EQ(grid.Objects(1, row), nullptr) << row;
    EXPECT_FALSE(grid.HasCellProps(1, row)) << row;
    EXPECT_EQ(grid.AllCells(0, row), u"") << row;
    EXPECT_EQ(grid.AllObjects(1, row), nullptr) << row;
    EXPECT_EQ(grid.GetObjectOfRealRow(1, row), nullptr) << row;
    EXPECT_FALSE(grid.IsHiddenRow(row)) << row;
  }
  grid.UnHideRowsAll();
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(grid.CellProperties(1, 5)->ReadOnly());
}

}  // namespace
