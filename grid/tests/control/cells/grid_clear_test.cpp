// Clearing cells, rows, columns and the whole grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grid/model/cell_graphic.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

using ClearTest = GridRowsTest;

TEST_F(ClearTest, ClearAllEmptiesShownAndHiddenRowsAndFreesTheirProperties) {
  Build(3, 6);
  grid.CellProperties(1, 1)->SetReadOnly(true);
  grid.CellProperties(1, 3)->SetReadOnly(true);
  grid.HideRow(3);
  grid.ClearAll();
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(grid.Cells(c, r), u"") << c << "," << r;
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_FALSE(grid.HasCellPropsCreated());
  EXPECT_TRUE(grid.IsHiddenRow(3));  // hidden rows stay hidden, emptied
  EXPECT_EQ(grid.AllCells(0, 3), u"");
  EXPECT_EQ(grid.GetObjectOfRealRow(1, 3), nullptr);
  grid.UnHideRow(3);
  EXPECT_EQ(grid.Cells(0, 3), u"");
  EXPECT_FALSE(grid.HasCellProps(1, 3));
}

TEST_F(ClearTest, ClearTextOnlyKeepsTheLookOfTheCells) {
  Build(3, 4);
  grid.CellProperties(2, 2)->SetReadOnly(true);
  grid.SetClearTextOnly(true);
  grid.ClearAll();
  EXPECT_EQ(grid.Cells(2, 2), u"");
  ASSERT_TRUE(grid.HasCellProps(2, 2));
  EXPECT_TRUE(grid.CellProperties(2, 2)->ReadOnly());
  EXPECT_TRUE(grid.HasCellPropsCreated());
}

TEST_F(ClearTest, OnlyClearingTheWholeGridForgetsThatPropertiesExist) {
  Build(4, 4);
  grid.CellProperties(1, 1)->SetReadOnly(true);
  grid.CellProperties(3, 3)->SetReadOnly(true);
  grid.ClearRect(1, 1, 1, 1);
  EXPECT_TRUE(grid.HasCellPropsCreated());
  EXPECT_FALSE(grid.HasCellProps(1, 1));
  EXPECT_EQ(grid.Cells(1, 1), u"");
  EXPECT_EQ(grid.Cells(2, 1), u"c2r1");
  grid.ClearRect(0, 0, 3, 3);
  EXPECT_FALSE(grid.HasCellPropsCreated());
}

TEST_F(ClearTest, TheClearVariantsCoverTheirRowsAndColumns) {
  struct Case {
    const char* name;
    void (*clear)(TRevUvarorEvur&);
    std::vector<std::pair<int32_t, int32_t>> cleared;  // (col, row) of the 4 x 4 grid
  };
  const Case cases[] = {
      {"rows", [](TRevUvarorEvur& g) { g.ClearRows(1, 2); }, {{0, 1}, {3, 1}, {0, 2}, {3, 2}}},
      {"cols", [](TRevUvarorEvur& g) { g.ClearCols(2, 1); }, {{2, 0}, {2, 3}}},
      {"normal rows", [](TRevUvarorEvur& g) { g.ClearNormalRows(2, 1); }, {{1, 2}, {3, 2}}},
      {"normal cols", [](TRevUvarorEvur& g) { g.ClearNormalCols(3, 1); }, {{3, 1}, {3, 3}}},
      {"normal cells", [](TRevUvarorEvur& g) { g.ClearNormalCells(); }, {{1, 1}, {3, 3}}},
  };
  const std::vector<std::pair<int32_t, int32_t>> kept = {{0, 0}, {1, 0}, {0, 3}};
  for (const Case& c : cases) {
    Build(4, 4);
    c.clear(grid);
    for (auto [col, row] : c.cleared) EXPECT_EQ(grid.Cells(col, row), u"") << c.name << " " << col << "," << row;
    for (auto [col, row] : kept) {
      if (std::find(c.cleared.begin(), c.cleared.end(), std::make_pair(col, row)) != c.cleared.end()) continue;
      EXPECT_EQ(grid.Cells(col, row), CellName(col, row)) << c.name;
    }
  }
  Build(4, 4);
  grid.ClearRows(1, 0);
  EXPECT_EQ(grid.Cells(1, 1), u"c1r1");
}

TEST_F(ClearTest, ACountReachingPastTheLastRowOrColumnClearsToTheEnd) {
  constexpr int32_t kHuge = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    void (*clear)(TRevUvarorEvur&);
    bool (*cleared)(int32_t col, int32_t row);  // of the 4 x 4 grid with one fixed row and column
  };
  const Case cases[] = {
      {"rows", [](TRevUvarorEvur& g) { g.ClearRows(2, kHuge); }, [](int32_t, int32_t r) { return r >= 2; }},
      {"cols", [](TRevUvarorEvur& g) { g.ClearCols(2, kHuge); }, [](int32_t c, int32_t) { return c >= 2; }},
      {"normal rows", [](TRevUvarorEvur& g) { g.ClearNormalRows(2, kHuge); },
       [](int32_t c, int32_t r) { return c >= 1 && r >= 2; }},
      {"normal cols", [](TRevUvarorEvur& g) { g.ClearNormalCols(2, kHuge); },
       [](int32_t c, int32_t r) { return c >= 2 && r >= 1; }},
      {"rectangle", [](TRevUvarorEvur& g) { g.ClearRect(1, 1, kHuge, kHuge); },
       [](int32_t c, int32_t r) { return c >= 1 && r >= 1; }},
  };
  // Clearing texts only walks the rectangle cell by cell, and so does a
  // rectangle of displayed columns beside a hidden one.
  for (const bool textOnly : {false, true})
    for (const Case& c : cases) {
      Build(4, 4);
      grid.SetClearTextOnly(textOnly);
      c.clear(grid);
      for (int32_t row = 0; row < 4; ++row)
        for (int32_t col = 0; col < 4; ++col)
          EXPECT_EQ(grid.Cells(col, row), c.cleared(col, row) ? String() : CellName(col, row))
              << c.name << (textOnly ? " text only " : " ") << col << "," << row;
      EXPECT_EQ(grid.RowCount(), 4) << c.name;
    }
  Build(4, 4);
  grid.HideColumn(3);
  grid.SaveHiddenCells = true;
  grid.ClearRect(2, 3, kHuge, kHuge);
  EXPECT_EQ(grid.Cells(1, 3), u"c1r3");
  EXPECT_EQ(grid.Cells(2, 3), u"");
  EXPECT_EQ(grid.Cells(3, 3), u"c3r3") << "a hidden column's cells are saved";
}

TEST_F(ClearTest, ClearingCountsTheRectangleInDisplayColumnsWhenHiddenCellsAreSaved) {
  Build(4, 3);
  grid.HideColumn(1);
  grid.SaveHiddenCells = true;
  grid.ClearRect(1, 1, 1, 1);  // display column 1 is real column 2
  EXPECT_EQ(grid.Cells(2, 1), u"");
  EXPECT_EQ(grid.Cells(1, 1), u"c1r1");
}

// A rectangle cleared on grids of every kind: each of its cells ends empty
// and without a record (the record stays when only texts are cleared), every
// other cell keeps its text and record, and the events are those of one
// pass over the rectangle, row by row.
TEST(GridClearRect, EveryKindOfGridEndsAsOnePassOverTheRectangleLeavesIt) {
  constexpr int32_t kCols = 5, kRows = 7;
  struct Case {
    const char* name;
    bool properties;  // a third of the cells with properties, set before the rest of setup
    std::function<void(TRevUvarorEvur&)> setup;
  };
  const Case cases[] = {
      {"empty", false,
       [](TRevUvarorEvur& g) {
         for (int32_t r = 0; r < kRows; ++r)
           for (int32_t c = 0; c < kCols; ++c) g.SetCells(c, r, u"");
       }},
      {"texts", false, [](TRevUvarorEvur&) {}},
      {"properties", true, [](TRevUvarorEvur&) {}},
      {"merged", true, [](TRevUvarorEvur& g) { g.MergeCells(1, 2, 2, 2); }},
      {"hidden rows", true, [](TRevUvarorEvur& g) { g.HideRow(4); }},
      {"fixed cells", true,
       [](TRevUvarorEvur& g) {
         g.SetFixedCols(1);
         g.SetFixedRows(1);
       }},
      {"right to left", true, [](TRevUvarorEvur& g) { g.SetBiDiMode(bdRightToLeft); }},
      {"cell controls", true,
       [](TRevUvarorEvur& g) {
         g.SetCellControls(2, 2, new TPanel(&g));
         g.SetCellControls(1, 3, new TPanel(&g));
       }},
      {"texts only", true, [](TRevUvarorEvur& g) { g.SetClearTextOnly(true); }},
      {"hidden column, cells saved", true,
       [](TRevUvarorEvur& g) {
         g.HideColumn(1);
         g.SaveHiddenCells = true;
       }},
  };
  for (const Case& kind : cases)
    for (const bool whole : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (whole ? ", whole grid" : ", inner rectangle"));
      TRevUvarorEvur g(nullptr);
      g.SetColCount(kCols);
      g.SetRowCount(kRows);
      for (int32_t r = 0; r < kRows; ++r)
        for (int32_t c = 0; c < kCols; ++c) g.SetCells(c, r, CellName(c, r));
      if (kind.properties)
        for (int32_t r = 0; r < kRows; ++r)
          for (int32_t c = 0; c < kCols; ++c)
            if ((r * kCols + c) % 3 == 0) g.CellProperties(c, r)->SetBrushColor(clRed);
      kind.setup(g);
      const TRect rect = whole ? TRect{0, 0, g.ColCount() - 1, g.RowCount() - 1} : TRect{1, 1, 3, 4};
      const auto real = [&](int32_t i) { return g.SaveHiddenCells ? g.DisplToRealCol(i) : i; };
      std::vector<std::vector<String>> texts(kCols, std::vector<String>(kRows));
      std::vector<std::vector<TObject*>> records(kCols, std::vector<TObject*>(kRows));
      for (int32_t c = 0; c < g.TotalColCount(); ++c)
        for (int32_t r = 0; r < g.RowCount(); ++r) {
          texts[c][r] = g.GridCells(c, r);
          records[c][r] = g.GridObjects(c, r);
        }
      const bool propsCreated = g.HasCellPropsCreated();
      std::vector<std::string> expected, events;
      for (int32_t r = rect.Top; r <= rect.Bottom; ++r)
        for (int32_t i = rect.Left; i <= rect.Right; ++i)
          if (g.ClearTextOnly() && records[real(i)][r] && r < g.NormalRowCount())
            expected.push_back("text of " + std::to_string(real(i)) + "," + std::to_string(r));
      expected.push_back("changed " + std::to_string(real(rect.Left)) + "," + std::to_string(rect.Top) + " - " +
                         std::to_string(real(rect.Right)) + "," + std::to_string(rect.Bottom));
      g.OnGetDisplText = [&](TObject*, int32_t c, int32_t r, String&) {
        events.push_back("text of " + std::to_string(c) + "," + std::to_string(r));
      };
      g.OnCellsChanged = [&](TObject*, TRect R) {
        events.push_back("changed " + std::to_string(R.Left) + "," + std::to_string(R.Top) + " - " +
                         std::to_string(R.Right) + "," + std::to_string(R.Bottom));
      };

      g.ClearRect(rect.Left, rect.Top, rect.Right, rect.Bottom);

      g.OnGetDisplText = nullptr;
      g.OnCellsChanged = nullptr;
      EXPECT_EQ(events, expected);
      std::vector<std::vector<bool>> inside(kCols, std::vector<bool>(kRows));
      for (int32_t r = rect.Top; r <= rect.Bottom; ++r)
        for (int32_t i = rect.Left; i <= rect.Right; ++i) inside[real(i)][r] = true;
      for (int32_t c = 0; c < g.TotalColCount(); ++c)
        for (int32_t r = 0; r < g.RowCount(); ++r) {
          SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
          EXPECT_EQ(g.GridCells(c, r), inside[c][r] ? String() : texts[c][r]);
          EXPECT_EQ(g.GridObjects(c, r), inside[c][r] && !g.ClearTextOnly() ? nullptr : records[c][r]);
        }
      // Only a clear of the whole grid that frees the records forgets that there
      // are any; the whole shown grid leaves a hidden column's records.
      EXPECT_EQ(g.HasCellPropsCreated(), propsCreated && !(whole && !g.ClearTextOnly() && !g.SaveHiddenCells));
    }
}

// A record and a graphic's picture that write their names to a log as they
// are freed.
class LoggedRecord : public TCellProperties {
 public:
  LoggedRecord(TBaseGrid* grid, int32_t col, int32_t row, std::vector<std::string>& log)
      : TCellProperties(grid, col, row), FLog(log), FName(std::to_string(col) + "," + std::to_string(row)) {}
  ~LoggedRecord() override { FLog.push_back("record " + FName); }
  const std::string& Name() const { return FName; }

 private:
  std::vector<std::string>& FLog;
  std::string FName;
};

class LoggedPicture : public TObject {
 public:
  LoggedPicture(std::vector<std::string>& log, std::string name) : FLog(log), FName(std::move(name)) {}
  ~LoggedPicture() override { FLog.push_back("picture " + FName); }

 private:
  std::vector<std::string>& FLog;
  std::string FName;
};

// Records go with their graphics one cell after the other, row by row, also
// across the cell table's blocks of rows and after rows moved; objects of
// another kind and records past the grid's rows stay, their texts are
// emptied all the same. Both ways of clearing: the cell table's walk and the
// pass over shown columns mapped to hidden ones.
TEST(GridClearRect, RecordsGoRowByRowWithTheirGraphicsAndOtherObjectsStay) {
  // Rows 300 to 305 lie past the grid's rows and hold records all the same,
  // written into their slots there; columns 6 and 7 hold nothing.
  constexpr int32_t kCols = 6, kRows = 300, kStoredRows = 306, kReach = kCols + 2;
  struct Case {
    const char* name;
    bool hiddenColumn;  // column 2 hidden, cells saved: display columns map to stored ones
    TRect rect;
  };
  const Case cases[] = {
      {"whole grid and past its columns and rows", false, {0, 0, kReach - 1, kStoredRows - 1}},
      {"inner rectangle", false, {1, 2, 4, 270}},
      {"hidden column, whole grid", true, {0, 0, kCols - 2, kRows - 1}},
      {"hidden column, inner rectangle", true, {1, 2, 3, 270}},
  };
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.name);
    std::vector<std::string> log;
    TObject tags[2];
    {
      TRevUvarorEvur g(nullptr);
      g.SetColCount(kCols);
      g.SetRowCount(kRows);
      for (int32_t r = 0; r < kStoredRows; ++r)
        for (int32_t c = 0; c < kCols; ++c) {
          if ((c + r) % 7 != 6) g.SetCells(c, r, CellName(c, r));
          if ((c * 7 + r) % 5 != 0) continue;
          g.SetCellProperties(c, r, new LoggedRecord(&g, c, r, log));
          if (r % 4 != 0 || r >= kRows) continue;
          TCellGraphic* graphic = g.CreateCellGraphic(c, r);
          graphic->SetCellType(ctBitmap);
          graphic->SetCellBitmap(new LoggedPicture(log, std::to_string(c) + "," + std::to_string(r)));
          graphic->SetCellCreated(true);
        }
      g.SetGridObjects(2, 3, &tags[0]);
      g.SetGridObjects(4, 260, &tags[1]);
      g.MoveRow(290, 3);  // row 3 now holds cells stored past the first block of rows
      if (kind.hiddenColumn) {
        g.HideColumn(2);
        g.SaveHiddenCells = true;
      }
      const auto stored = [&](int32_t i) { return g.SaveHiddenCells ? g.DisplToRealCol(i) : i; };
      std::vector<std::string> expected;
      std::vector<std::vector<bool>> inside(kReach, std::vector<bool>(kStoredRows));
      std::vector<std::vector<TObject*>> objects(kReach, std::vector<TObject*>(kStoredRows));
      std::vector<std::vector<bool>> records(kReach, std::vector<bool>(kStoredRows));  // in the grid's rows
      for (int32_t r = 0; r < kStoredRows; ++r)
        for (int32_t c = 0; c < kReach; ++c) {
          objects[c][r] = g.GridObjects(c, r);
          records[c][r] = dynamic_cast<LoggedRecord*>(objects[c][r]) && r < g.RowCount();
        }
      for (int32_t r = kind.rect.Top; r <= kind.rect.Bottom; ++r)
        for (int32_t i = kind.rect.Left; i <= kind.rect.Right; ++i) {
          const int32_t c = stored(i);
          inside[c][r] = true;
          if (!records[c][r]) continue;
          auto* record = static_cast<LoggedRecord*>(objects[c][r]);
          if (auto* graphic = dynamic_cast<TCellGraphic*>(record->GraphicObject()))
            if (graphic->CellBitmap()) expected.push_back("picture " + record->Name());
          expected.push_back("record " + record->Name());
        }
      ASSERT_GT(expected.size(), 100u);
      ASSERT_NE(dynamic_cast<LoggedRecord*>(objects[0][kRows]), nullptr) << "a record past the grid's rows";

      g.ClearRect(kind.rect.Left, kind.rect.Top, kind.rect.Right, kind.rect.Bottom);

      EXPECT_EQ(log, expected);
      for (int32_t r = 0; r < kStoredRows; ++r)
        for (int32_t c = 0; c < kReach; ++c) {
          SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
          if (!inside[c][r]) {
            EXPECT_EQ(g.GridObjects(c, r), objects[c][r]);
            continue;
          }
          EXPECT_EQ(g.GridCells(c, r), u"");
          EXPECT_EQ(g.GridObjects(c, r), records[c][r] ? nullptr : objects[c][r]);
        }
    }  // the grid frees the records it kept; the log and the tags outlive it
  }
}

}  // namespace

namespace {

TEST(GridClearOnDestroy, RecordsPastALoweredRowCountAreFreedAfterClearingTheWholeGrid) {
  // The sanitizer's leak check sees a record left behind.
  auto grid = std::make_unique<TRevUvarorEvur>(nullptr);
  grid->SetRowCount(12);
  grid->CellProperties(2, 10)->SetReadOnly(true);
  grid->CellProperties(2, 3)->SetReadOnly(true);
  grid->HideRow(5);
  grid->SetRowCount(6);
  grid->ClearAll();
  EXPECT_FALSE(grid->HasCellPropsCreated());
  grid.reset();
}

}  // namespace
