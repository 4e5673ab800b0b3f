// Undo and redo keep to the record a change was made in: rows hidden,
// filtered, sorted, moved, inserted or removed between the change and its
// undo or redo take the change with them, and a change whose record is
// hidden or gone is passed over without writing into any other row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "grid/model/undo_redo.h"
#include "grid/options/filter.h"
#include "grid/options/grouping.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

// In a fresh grid record k4 is in row 4, and so on, which lets the roads below name rows by plain
// numbers.
constexpr int32_t kRecordNameCol = 1, kRecordValueCol = 2, kRecordCount = 8;

String RecordName(int32_t i) { return u"k" + IntToStr(i); }

// Below one fixed row, rows 1 .. 8 hold the records k1 .. k8: the name in
// column 1, the value ("v1" .. "v8") in column 2.
class RecordGrid {
 public:
  RecordGrid() {
    Grid.SetColCount(4);
    Grid.SetRowCount(kRecordCount + 1);
    for (int32_t i = 1; i <= kRecordCount; ++i) {
      Grid.SetCells(kRecordNameCol, i, RecordName(i));
      Grid.SetCells(kRecordValueCol, i, u"v" + IntToStr(i));
    }
    Grid.SetUndoRedo(&Undo);
  }
  // Undo is declared after Grid and is therefore destroyed first; without this the grid would be
  // left with a pointer to a dead history.
  ~RecordGrid() { Grid.SetUndoRedo(nullptr); }

  // The displayed row of a record; -1 while it is not shown.
  int32_t RowOf(int32_t i) {
    // Searches by name, as the row number of a record changes with every road; the walk covers
    // displayed rows, so a hidden record gives -1.
    for (int32_t r = 0; r < Grid.RowCount(); ++r)
      if (Grid.Cells(kRecordNameCol, r) == RecordName(i)) return r;
    return -1;
  }
  // Changes a record's value as an edit does and records the change.
  void Edit(int32_t i, const String& value) {
    // A failed assertion leaves just this function, and the calling test goes on, so its later
    // checks may fail as well.
    const int32_t row = RowOf(i);
    ASSERT_GE(row, 0) << "k" << i << " is shown";
    // The old text has to be read before the write, since the history is handed both texts and
    // does not fetch them from the cell here.
    const String old = Grid.Cells(kRecordValueCol, row);
    Grid.SetCells(kRecordValueCol, row, value);
    Undo.RegisterChange(kRecordValueCol, row, old, value);
  }
  // Every record left in the grid, shown or hidden, with its value.
  std::map<String, String> Values() {
    // Keyed by name, so two grids with the same records compare equal in whatever order their rows
    // stand. Rows without a name, such as the fixed row and inserted rows, are left out.
    std::map<String, String> values;
    for (int32_t r = 0; r < Grid.TotalRowCount(); ++r) {
      const String name = Grid.AllCells(kRecordNameCol, r);
      if (!name.empty()) values[name] = Grid.AllCells(kRecordValueCol, r);
    }
    return values;
  }
  // Filters by the records' names, one level more each time.
  void FilterNames(const String& condition) {
    // One filter item serves for all calls: the first call creates it for the name column, and
    // later ones change its condition and apply it on top of the levels already there. A condition
    // such as "!k2" keeps all records but k2.
    if (Grid.Filter()->Count() == 0) {
      TFilterData* item = Grid.Filter()->Add();
      item->SetColumn(static_cast<int16_t>(kRecordNameCol));
      item->SetOperation(foNONE);
    }
    Grid.Filter()->Items(0)->SetCondition(condition);
    Grid.ApplyFilter();
  }

  TRevUvarorEvur Grid{nullptr};
  TDazGridUndoRedo Undo{nullptr};
};

// Something done to the rows between a change and its undo; the text names the failing case in the
// trace.
struct RowRoad {
  const char* what;
  std::function<void(RecordGrid&)> take;
};

// Roads that leave the changed records k3, k4 and k7 shown, wherever they end up.
std::vector<RowRoad> RoadsThatKeepTheRecordsShown() {
  // Each road gets a fresh grid. A new one must keep the text of the changed records and end with
  // them shown, or RowOf gives -1 in the checks.
  return {
      {"a row above hidden", [](RecordGrid& g) { g.Grid.HideRow(2); }},
      {"rows above and below hidden by hand",
       [](RecordGrid& g) {
         g.Grid.HideRows(1, 2);
         // HideRow takes a real row, so 6 still means k6 although rows above it are hidden by now.
         g.Grid.HideRow(6);
       }},
      {"one filter level", [](RecordGrid& g) { g.FilterNames(u"!k2"); }},
      {"two filter levels around a row hidden by hand",
       [](RecordGrid& g) {
         g.FilterNames(u"!k2");
         // With k2 filtered out k5 shows in row 4, but HideRow wants the real row, hence the
         // conversion.
         g.Grid.HideRow(g.Grid.DisplToRealRow(g.RowOf(5)));
         g.FilterNames(u"!k6");
       }},
      {"filter levels removed again",
       [](RecordGrid& g) {
         g.FilterNames(u"!k1");
         g.FilterNames(u"!k8");
         g.Grid.RemoveAllFilters();
       }},
      {"sorted descending", [](RecordGrid& g) { g.Grid.Sort(kRecordNameCol, sdDescending); }},
      {"sorted under a filter level",
       [](RecordGrid& g) {
         g.FilterNames(u"!k1");
         g.Grid.Sort(kRecordNameCol, sdDescending);
       }},
      {"its row moved down", [](RecordGrid& g) { g.Grid.MoveRow(g.RowOf(4), 8); }},
      {"a row moved up past it", [](RecordGrid& g) { g.Grid.MoveRow(8, 1); }},
      {"rows swapped", [](RecordGrid& g) { g.Grid.SwapRows(g.RowOf(4), g.RowOf(7)); }},
      {"rows inserted above", [](RecordGrid& g) { g.Grid.InsertRows(1, 2); }},
      {"a row removed above", [](RecordGrid& g) { g.Grid.RemoveRows(1, 1); }},
      {"hidden and shown again",
       [](RecordGrid& g) {
         // The changed record is itself out of sight for a while here, and in the filter road that
         // follows; what counts is that it comes back.
         g.Grid.HideRows(3, 4);
         g.Grid.UnHideRowsAll();
       }},
      {"filtered out and back",
       [](RecordGrid& g) {
         g.FilterNames(u"!k4");
         g.Grid.RemoveAllFilters();
       }},
      {"collapsed under a node above and expanded",
       [](RecordGrid& g) {
         g.Grid.AddNode(1, 2);
         g.Grid.ContractNode(1);
         // The first node stays collapsed, so the changed record has to be found with rows still
         // hidden above it.
         g.Grid.AddNode(3, 3);
         g.Grid.ContractNode(3);
         g.Grid.ExpandNode(3);
       }},
      {"all nodes collapsed and expanded",
       [](RecordGrid& g) {
         g.Grid.AddNode(2, 4);
         g.Grid.AddNode(6, 2);
         g.Grid.ContractAll();
         g.Grid.ExpandAll();
       }},
      {"its node row's texts moved into a new child row",
       [](RecordGrid& g) {
         g.Grid.AddNode(4, 2);
         // The texts of k4 go to the child row, and the change must go with them: an undo that
         // stayed with the node row would write beside the record's name.
         g.Grid.InsertChildRow(4, 0);
       }},
  };
}

TEST(UndoRedoRecordsTest, AChangeIsUndoneAndRedoneInItsOwnRecordWhereverRowsWent) {
  for (const RowRoad& road : RoadsThatKeepTheRecordsShown()) {
    SCOPED_TRACE(road.what);
    RecordGrid g;
    g.Edit(4, u"edited");
    road.take(g);
    // Taken after the road, because a road may drop records, as removing row 1 drops k1. The
    // expected state is this one with a single value put back, so a write to some other record
    // shows up too.
    const std::map<String, String> after = g.Values();
    ASSERT_EQ(after.at(u"k4"), u"edited");
    g.Undo.Undo();
    std::map<String, String> undone = after;
    undone[u"k4"] = u"v4";
    EXPECT_EQ(g.Values(), undone);
    EXPECT_EQ(g.Grid.Row(), g.RowOf(4)) << "the changed cell becomes current";
    EXPECT_EQ(g.Grid.Col(), kRecordValueCol);
    // Undo brings the stored row up to date: sorted descending, k4 is in row 5 and the item says
    // 5, no longer 4.
    EXPECT_EQ(g.Undo.Items()->Item(0)->Row(), g.RowOf(4)) << "the item's row follows its record";
    g.Undo.Redo();
    EXPECT_EQ(g.Values(), after);
    EXPECT_EQ(g.Grid.Row(), g.RowOf(4));
  }
}

// Changes recorded while the history had no grid, or recorded in another
// grid, keep to the records of the rows they name once linked: rows moved
// afterwards take them along.
TEST(UndoRedoRecordsTest, ChangesWithoutRecordsTakeTheRecordsOfTheirRowsWhenLinked) {
  for (const bool fromAnotherGrid : {false, true}) {
    for (const RowRoad& road : RoadsThatKeepTheRecordsShown()) {
      SCOPED_TRACE(std::string(road.what) + (fromAnotherGrid ? ", recorded in another grid" : ", recorded unlinked"));
      RecordGrid g;
      TRevUvarorEvur other(nullptr);
      other.SetColCount(4);
      other.SetRowCount(kRecordCount + 1);
      // The change has to be registered while the history is not linked to this grid, so that the
      // item has no record of it. The other grid has the same size, so row 4 exists there too.
      g.Grid.SetUndoRedo(nullptr);
      if (fromAnotherGrid) other.SetUndoRedo(&g.Undo);
      const int32_t row = g.RowOf(4);
      g.Grid.SetCells(kRecordValueCol, row, u"edited");
      g.Undo.RegisterChange(kRecordValueCol, row, u"v4", u"edited");
      if (fromAnotherGrid) other.SetUndoRedo(nullptr);
      // Linking comes before the road: this is when the item takes the record that stands in its
      // row, and after the road row 4 may hold another one.
      g.Grid.SetUndoRedo(&g.Undo);
      road.take(g);
      const std::map<String, String> after = g.Values();
      ASSERT_EQ(after.at(u"k4"), u"edited");
      g.Undo.Undo();
      std::map<String, String> undone = after;
      undone[u"k4"] = u"v4";
      EXPECT_EQ(g.Values(), undone);
      g.Undo.Redo();
      EXPECT_EQ(g.Values(), after);
    }
  }
}

TEST(UndoRedoRecordsTest, ASequenceIsUndoneAndRedoneInItsOwnRecordsWhereverRowsWent) {
  for (const RowRoad& road : RoadsThatKeepTheRecordsShown()) {
    SCOPED_TRACE(road.what);
    RecordGrid g;
    // Both edits fall between start and stop, so one Undo takes back both and one Redo brings both
    // back.
    g.Undo.StartSequence();
    g.Edit(3, u"x3");
    g.Edit(7, u"x7");
    g.Undo.StopSequence();
    road.take(g);
    const std::map<String, String> after = g.Values();
    g.Undo.Undo();
    std::map<String, String> undone = after;
    undone[u"k3"] = u"v3";
    undone[u"k7"] = u"v7";
    EXPECT_EQ(g.Values(), undone);
    EXPECT_EQ(g.Undo.Level(), 0);
    g.Undo.Redo();
    EXPECT_EQ(g.Values(), after);
    // Two changes make four levels, as the sequence adds two of its own; a single undo takes all
    // four off.
    EXPECT_EQ(g.Undo.Level(), 4);
  }
}

TEST(UndoRedoRecordsTest, AChangeOfARecordThatIsHiddenOrGoneIsPassedOverTouchingNoOtherRow) {
  const RowRoad roads[] = {
      {"its row removed", [](RecordGrid& g) { g.Grid.RemoveRows(g.RowOf(4), 1); }},
      {"its row removed and an empty one inserted there",
       [](RecordGrid& g) {
         // The row is looked up before the removal, since RowOf finds nothing afterwards. The
         // empty row then has the old number, and an undo that went by number would write into it.
         const int32_t row = g.RowOf(4);
         g.Grid.RemoveRows(row, 1);
         g.Grid.InsertRows(row, 1);
       }},
      {"its row hidden", [](RecordGrid& g) { g.Grid.HideRow(4); }},
      {"filtered out", [](RecordGrid& g) { g.FilterNames(u"!k4"); }},
      {"filtered out below a sort",
       [](RecordGrid& g) {
         g.Grid.Sort(kRecordNameCol, sdDescending);
         g.FilterNames(u"!k4");
       }},
  };
  for (const RowRoad& road : roads) {
    SCOPED_TRACE(road.what);
    RecordGrid g;
    // The order matters: k4 is changed last, so the first Undo meets the record that is hidden or
    // gone and the second must still reach k6 behind it.
    g.Edit(6, u"six");
    g.Edit(4, u"four");
    road.take(g);
    const std::map<String, String> after = g.Values();
    g.Undo.Undo();
    EXPECT_EQ(g.Values(), after) << "no row takes k4's old text";
    // The change that is passed over still uses up its step, so the level falls from 2 to 1 though
    // no cell was written. Otherwise Undo would be stuck on it and never get to k6.
    EXPECT_EQ(g.Undo.Level(), 1);
    g.Undo.Undo();
    std::map<String, String> undone = after;
    undone[u"k6"] = u"v6";
    EXPECT_EQ(g.Values(), undone);
    // The first Redo writes k6 again; the second passes over k4 and still raises the level to 2.
    g.Undo.Redo();
    g.Undo.Redo();
    EXPECT_EQ(g.Values(), after);
    EXPECT_EQ(g.Undo.Level(), 2);
  }
}

TEST(UndoRedoRecordsTest, AHiddenRecordTakesItsChangesAgainOnceShown) {
  RecordGrid g;
  g.Edit(4, u"four");
  g.Grid.HideRow(4);
  g.Grid.UnHideRow(4);
  // Descending, record n stands in row 9 - n: k4 goes to row 5 and k5 takes row 4. An undo by the
  // old row number would overwrite k5, which is why the neighbours are checked as well.
  g.Grid.Sort(kRecordNameCol, sdDescending);
  g.Undo.Undo();
  EXPECT_EQ(g.Grid.Cells(kRecordValueCol, g.RowOf(4)), u"v4");
  EXPECT_EQ(g.Grid.Cells(kRecordValueCol, g.RowOf(5)), u"v5");
  EXPECT_EQ(g.Grid.Cells(kRecordValueCol, g.RowOf(3)), u"v3");
}

TEST(UndoRedoRecordsTest, AnItemWithoutARecordGoesToItsDisplayedRow) {
  RecordGrid g;
  // Filled in by hand and not through RegisterChange, the item has no record to follow, just the
  // number of a row.
  TUndoRedoItem* item = g.Undo.Items()->AddItem();
  item->SetCol(kRecordValueCol);
  item->SetRow(2);
  item->SetOrigValue(u"old");
  item->SetValue(u"new");
  g.Grid.Sort(kRecordNameCol, sdDescending);
  // An item added by hand counts as not yet done, so Redo comes first. It writes to displayed row
  // 2, which after the sort belongs to k7, and k2 is left alone.
  g.Undo.Redo();
  EXPECT_EQ(g.Grid.Cells(kRecordValueCol, 2), u"new");
  g.Undo.Undo();
  // Undo puts back the item's own original text, not the "v7" that the cell held before the Redo.
  EXPECT_EQ(g.Grid.Cells(kRecordValueCol, 2), u"old");
}

TEST(UndoRedoRecordsTest, LinkedToAnotherGridTheItemsGoToTheirDisplayedRows) {
  RecordGrid g;
  g.Edit(4, u"edited");
  TRevUvarorEvur other(nullptr);
  other.SetColCount(4);
  other.SetRowCount(9);
  for (int32_t r = 1; r < 9; ++r) other.RowRecord(r);  // records of its own, numbered alike
  // The history leaves the first grid before it goes to the other one. The item was made in a
  // record of g.Grid, so in the new grid its row number is all that it can go by, even though that
  // grid has a record with the same number.
  g.Grid.SetUndoRedo(nullptr);
  other.SetUndoRedo(&g.Undo);
  g.Undo.Undo();
  EXPECT_EQ(other.Cells(kRecordValueCol, 4), u"v4");
  for (int32_t r = 1; r < 9; ++r) {
    if (r != 4) {
      EXPECT_EQ(other.Cells(kRecordValueCol, r), u"") << r;
    }
  }
  // The other grid is destroyed before the history inside g, so the link is taken off while both
  // are alive.
  other.SetUndoRedo(nullptr);
}

// Six columns named c0 .. c5 in the fixed row 0; rows 1 .. 3 hold the
// values "c<column>r<row>". A change keeps to its column by name wherever
// the columns went.
class ColumnGrid {
 public:
  ColumnGrid() {
    Grid.SetColCount(6);
    Grid.SetRowCount(4);
    for (int32_t c = 0; c < 6; ++c)
      for (int32_t r = 0; r < 4; ++r) Grid.SetCells(c, r, r == 0 ? Name(c) : Name(c) + u"r" + IntToStr(r));
    // Linked after the cells are filled, and unlinked in the destructor for the same reason as in
    // RecordGrid: the history is destroyed before the grid.
    Grid.SetUndoRedo(&Undo);
  }
  ~ColumnGrid() { Grid.SetUndoRedo(nullptr); }

  static String Name(int32_t c) { return u"c" + IntToStr(c); }
  // The real column that holds column c's cells; -1 when it is gone.
  int32_t RealColOf(int32_t c) {
    // Cells takes real columns in this grid, so hidden ones are found too; a displayed column must
    // go through RealToDisplCol first.
    for (int32_t real = 0; real < Grid.TotalColCount(); ++real)
      if (Grid.Cells(real, 0) == Name(c)) return real;
    return -1;
  }
  // Changes a cell of column c as an edit does and records the change.
  void Edit(int32_t c, int32_t row, const String& value) {
    const int32_t real = RealColOf(c);
    ASSERT_GE(real, 0);
    const String old = Grid.Cells(real, row);
    Grid.SetCells(real, row, value);
    // The history is given the real column, the same number that was used for the write.
    Undo.RegisterChange(real, row, old, value);
  }
  // Every cell by its column's name and its row, hidden columns included.
  std::map<String, String> Values() {
    // Keys look like "c3@2". The column part follows the column, but the row part is the row's
    // present place, so sorting or grouping changes the key of a value. Columns with an empty
    // header share their keys, and the last one read wins.
    std::map<String, String> values;
    for (int32_t real = 0; real < Grid.TotalColCount(); ++real)
      for (int32_t r = 1; r < Grid.RowCount(); ++r)
        values[Grid.Cells(real, 0) + u"@" + IntToStr(r)] = Grid.Cells(real, r);
    return values;
  }

  TRevUvarorEvur Grid{nullptr};
  TDazGridUndoRedo Undo{nullptr};
};

// The one cell that holds the text ("" when none or several do).
String CellHolding(const std::map<String, String>& Values, const String& Text) {
  String found;
  for (const auto& [cell, value] : Values)
    if (value == Text) {
      // An empty answer makes the callers' check on the "c3@" prefix fail, which is better than
      // picking one of two cells by chance.
      if (!found.empty()) return String();
      found = cell;
    }
  return found;
}

// The same pairing as RowRoad, for things done to the columns.
struct ColumnRoad {
  const char* what;
  std::function<void(ColumnGrid&)> take;
};

// Roads after which the changed columns c3 and c5 are still in the grid.
std::vector<ColumnRoad> RoadsThatKeepTheColumns() {
  // The roads may hide c3 and c5 or change their rows, but each must leave the edited texts in
  // exactly one cell, as the tests look for them by content.
  return {
      {"its column moved left", [](ColumnGrid& g) { g.Grid.MoveColumn(3, 1); }},
      {"a column moved past it", [](ColumnGrid& g) { g.Grid.MoveColumn(5, 1); }},
      {"its column moved right by the class library's move",
       [](ColumnGrid& g) { g.Grid.TCustomGrid::MoveColumn(3, 4); }},
      {"columns swapped", [](ColumnGrid& g) { g.Grid.SwapColumns(3, 5); }},
      {"a column swapped with one before it", [](ColumnGrid& g) { g.Grid.SwapColumns(3, 1); }},
      {"columns inserted before it", [](ColumnGrid& g) { g.Grid.InsertCols(1, 2); }},
      {"a column removed before it", [](ColumnGrid& g) { g.Grid.RemoveCols(1, 1); }},
      {"a column deleted before it by the class library", [](ColumnGrid& g) { g.Grid.DeleteColumn(2); }},
      {"a column hidden before it", [](ColumnGrid& g) { g.Grid.HideColumn(1); }},
      {"a column hidden, then its column moved",
       [](ColumnGrid& g) {
         g.Grid.HideColumn(1);
         // MoveColumn takes displayed columns: with column 1 hidden, real column 3 shows as 2, and
         // passing 3 would move c4.
         g.Grid.MoveColumn(g.Grid.RealToDisplCol(g.RealColOf(3)), 1);
       }},
      {"its own column hidden", [](ColumnGrid& g) { g.Grid.HideColumn(3); }},
      {"columns moved in the grid it is synchronised with",
       [](ColumnGrid& g) {
         TRevUvarorEvur other(nullptr);
         other.SetColCount(6);
         other.SyncGrid()->SetGrid(&g.Grid);
         // With this set, the moves made in the other grid are repeated in g.Grid, so its columns
         // move without a call of its own.
         other.SyncGrid()->SetMoveColumn(true);
         other.MoveColumn(5, 0);
         other.MoveColumn(1, 4);
         // The other grid ends with this road while g.Grid lives on, so the two are parted first.
         other.SyncGrid()->SetGrid(nullptr);
       }},
      {"rows sorted and columns moved",
       [](ColumnGrid& g) {
         // Column 0 holds c0r1 to c0r3, so rows 1 and 3 trade places and row 2 stays. A change in
         // row 2 meets just the column move; the sequence test, with changes in rows 1 and 3,
         // meets both.
         g.Grid.Sort(0, sdDescending);
         g.Grid.MoveColumn(4, 2);
       }},
      // Grouping takes the grouped column out and ungrouping brings it back.
      {"grouped on its column, then ungrouped",
       [](ColumnGrid& g) {
         g.Grid.Group(3);
         g.Grid.UnGroup();
       }},
      {"grouped on its column with summary rows, then ungrouped",
       [](ColumnGrid& g) {
         // Set before grouping, so that the summary rows are there when the group is made and must
         // be taken out again by UnGroup.
         g.Grid.Grouping()->SetSummary(true);
         g.Grid.Group(3);
         g.Grid.UnGroup();
       }},
      {"grouped on its column through GroupColumn, regrouped on another, then ungrouped",
       [](ColumnGrid& g) {
         g.Grid.SetGroupColumn(3);
         // Goes from one grouping straight to another: c3 has to come back and c1 go out in one
         // step. The -1 that follows ends the grouping.
         g.Grid.SetGroupColumn(1);
         g.Grid.SetGroupColumn(-1);
       }},
      {"grouped on a column before it, then ungrouped",
       [](ColumnGrid& g) {
         g.Grid.Group(1);
         g.Grid.UnGroup();
       }},
  };
}

TEST(UndoRedoColumnsTest, AChangeIsUndoneAndRedoneInItsOwnColumnWhereverColumnsWent) {
  for (const ColumnRoad& road : RoadsThatKeepTheColumns()) {
    SCOPED_TRACE(road.what);
    ColumnGrid g;
    g.Edit(3, 2, u"edited");
    road.take(g);
    const std::map<String, String> after = g.Values();
    const String changed = CellHolding(after, u"edited");
    // Just the column is checked here, since the row may have changed on the road; the full key is
    // kept to say which cell the undo must restore.
    ASSERT_EQ(changed.substr(0, 3), u"c3@");
    g.Undo.Undo();
    std::map<String, String> undone = after;
    undone[changed] = u"c3r2";
    EXPECT_EQ(g.Values(), undone);
    const int32_t row = g.Undo.Items()->Item(0)->Row();
    // Putting the item's row behind "c3@" must give the very key found above, which ties the row
    // to the place the text moved to.
    EXPECT_EQ(u"c3@" + IntToStr(row), changed) << "the item's row follows its record";
    EXPECT_EQ(g.Undo.Items()->Item(0)->Col(), g.RealColOf(3)) << "the item's column follows its column";
    // A hidden column has no displayed cell to make current, so this is checked for shown columns
    // alone. The grid's Col is a displayed column, while the item's Col is a real one.
    if (!g.Grid.IsHiddenColumn(g.RealColOf(3))) {
      EXPECT_EQ(g.Grid.Col(), g.Grid.RealToDisplCol(g.RealColOf(3))) << "the changed cell becomes current";
      EXPECT_EQ(g.Grid.Row(), row);
    }
    g.Undo.Redo();
    EXPECT_EQ(g.Values(), after);
  }
}

TEST(UndoRedoColumnsTest, ASequenceIsUndoneAndRedoneInItsOwnColumnsWhereverColumnsWent) {
  for (const ColumnRoad& road : RoadsThatKeepTheColumns()) {
    SCOPED_TRACE(road.what);
    ColumnGrid g;
    g.Undo.StartSequence();
    // The two edits differ in column and row, so a mix-up of their targets cannot cancel out.
    g.Edit(3, 1, u"x3");
    g.Edit(5, 3, u"x5");
    g.Undo.StopSequence();
    road.take(g);
    const std::map<String, String> after = g.Values();
    const String third = CellHolding(after, u"x3"), fifth = CellHolding(after, u"x5");
    ASSERT_EQ(third.substr(0, 3), u"c3@");
    ASSERT_EQ(fifth.substr(0, 3), u"c5@");
    g.Undo.Undo();
    std::map<String, String> undone = after;
    undone[third] = u"c3r1";
    undone[fifth] = u"c5r3";
    EXPECT_EQ(g.Values(), undone);
    EXPECT_EQ(g.Undo.Level(), 0);
    g.Undo.Redo();
    EXPECT_EQ(g.Values(), after);
    // Four levels for two changes, as in the sequence of row changes.
    EXPECT_EQ(g.Undo.Level(), 4);
  }
}

TEST(UndoRedoColumnsTest, AChangeOfAColumnThatIsGoneIsPassedOverTouchingNoOtherColumn) {
  const ColumnRoad roads[] = {
      {"its column removed", [](ColumnGrid& g) { g.Grid.RemoveCols(g.RealColOf(3), 1); }},
      {"its column removed and an empty one inserted there",
       [](ColumnGrid& g) {
         // The new empty column takes the number 3, so an undo that went by number would put the
         // old text of c3 there.
         g.Grid.RemoveCols(3, 1);
         g.Grid.InsertCols(3, 1);
       }},
      {"its column merged into the one before", [](ColumnGrid& g) { g.Grid.MergeCols(2, 3, u"-"); }},
      {"its column deleted by the class library", [](ColumnGrid& g) { g.Grid.DeleteColumn(3); }},
      {"its column moved, then removed",
       [](ColumnGrid& g) {
         // Once c3 has moved to the front it is column 0, so this removes c3 and not c0.
         g.Grid.MoveColumn(3, 0);
         g.Grid.RemoveCols(0, 1);
       }},
  };
  for (const ColumnRoad& road : roads) {
    SCOPED_TRACE(road.what);
    ColumnGrid g;
    // As with the rows, the change to lose its place is made last: the first Undo meets the
    // missing c3, and the second must still reach c5.
    g.Edit(5, 1, u"five");
    g.Edit(3, 2, u"three");
    road.take(g);
    const std::map<String, String> after = g.Values();
    g.Undo.Undo();
    EXPECT_EQ(g.Values(), after) << "no column takes c3's old text";
    EXPECT_EQ(g.Undo.Level(), 1);
    g.Undo.Undo();
    std::map<String, String> undone = after;
    // None of these roads moves rows, so the key for c5 in row 1 can be written out.
    undone[u"c5@1"] = u"c5r1";
    EXPECT_EQ(g.Values(), undone);
    g.Undo.Redo();
    g.Undo.Redo();
    EXPECT_EQ(g.Values(), after);
    EXPECT_EQ(g.Undo.Level(), 2);
  }
}

TEST(UndoRedoColumnsTest, LinkedToAnotherGridTheItemsGoToTheirRealColumns) {
  ColumnGrid g;
  g.Edit(3, 2, u"edited");
  TRevUvarorEvur other(nullptr);
  other.SetColCount(6);
  other.SetRowCount(4);
  for (int32_t c = 0; c < 6; ++c) other.ColumnRecord(c);  // records of its own, numbered alike
  g.Grid.SetUndoRedo(nullptr);
  other.SetUndoRedo(&g.Undo);
  // Nothing in the other grid belongs to c3, so the item goes by its stored real column 3 and row
  // 2.
  g.Undo.Undo();
  EXPECT_EQ(other.Cells(3, 2), u"c3r2");
  for (int32_t c = 0; c < 6; ++c) {
    if (c != 3) {
      EXPECT_EQ(other.Cells(c, 2), u"") << c;
    }
  }
  other.SetUndoRedo(nullptr);
}

// With a column hidden to the left, an undone or redone single change and a
// write through CurrentCell draw the cell where it shows.
class UndoRepaintTest : public ControlTest {
 protected:
  // Hiding column 1 is what makes the tests count: real column 3 then shows as displayed column 2,
  // and a repaint that mixes up the two would cover the wrong cell.
  TRevUvarorEvur* ShownGrid() {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 400, 200});
    grid->SetColCount(6);
    grid->SetRowCount(4);
    grid->HideColumn(1);
    return grid;
  }
};

TEST_F(UndoRepaintTest, UndoAndRedoOfOneChangeRepaintTheCellWhereItShows) {
  TRevUvarorEvur* grid = ShownGrid();
  TDazGridUndoRedo undo(nullptr);
  grid->SetUndoRedo(&undo);
  // The change is set up by hand, so the "old" that Undo writes was never in the cell before.
  grid->SetCells(3, 2, u"new");
  undo.RegisterChange(3, 2, u"old", u"new");
  ShowForm();
  undo.Undo();
  EXPECT_TRUE(RepaintCovers(grid, 2, 2)) << "real column 3 shows as display column 2";
  // Lets the repaint asked for by Undo be carried out; still pending, it would satisfy the next
  // check without Redo asking for one.
  Driver.RunUntilIdle();
  undo.Redo();
  EXPECT_TRUE(RepaintCovers(grid, 2, 2));
  EXPECT_EQ(grid->Cells(3, 2), u"new");
  // The history is a local and is gone when the test returns, while the grid belongs to the
  // fixture and lives longer.
  grid->SetUndoRedo(nullptr);
}

TEST_F(UndoRepaintTest, AWriteThroughCurrentCellRepaintsTheCellWhereItShows) {
  TRevUvarorEvur* grid = ShownGrid();
  // Col counts displayed columns, so 2 selects real column 3, and that is where the typed text is
  // looked for.
  grid->SetCol(2);
  grid->SetRow(2);
  ShowForm();
  grid->SetCurrentCell(u"typed");
  EXPECT_EQ(grid->Cells(3, 2), u"typed");
  EXPECT_TRUE(RepaintCovers(grid, 2, 2));
}

}  // namespace
