// Check boxes kept in their cells' properties until their graphic is asked
// for. Every case runs the same steps on two grids with the same boxes: in
// one the boxes stay stored, in the other each box was made a graphic record
// right after it was added. The two must show, report, fire, export and
// write the same.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/model/undo_redo.h"
#include "grid/options/filter.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/strings.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/clipboard_object.h"

namespace {

// Row 0 gets no name or group key, and rows 1 to 8 do, so the filling loop in MakeGrid starts at
// 1.
constexpr int32_t kStoredBoxRows = 9;

// What a grid shows and reports after the steps of a case.
struct StoredBoxGridFacts {
  // Filled by handlers that keep a reference to this vector, so the grid has to be deleted before
  // the facts go away.
  std::vector<std::string> Events;
  std::vector<std::string> Cells;     // per real row and column: text, kind, states, save text
  std::string Stream;                 // the binary cell stream of the whole grid
  std::vector<TColor> Pixels;         // the painted grid
  std::vector<std::string> Graphics;  // the graphic of every boxed cell, asked for last
};

class StoredCheckBoxesTest : public ControlTest {
 protected:
  using TSteps = std::function<void(StoredCheckBoxesTest&, TRevUvarorEvur&)>;

  // Column 0 row names, column 1 plain boxes, column 2 data boxes, column 3
  // tri-state boxes, column 4 a group key; some boxes set after adding.
  TRevUvarorEvur* MakeGrid(bool MakeRecords, std::vector<std::string>& Events) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(5);
    grid->SetRowCount(kStoredBoxRows);
    grid->SetDefaultRowHeight(22);
    grid->SetScrollBars(ssNone);
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    for (int32_t r = 1; r < kStoredBoxRows; ++r) {
      // The names run against the row order: row 1 gets r8 and row 8 gets r1. The filter case
      // builds on this, as the names below r5 stand in rows 5 to 8.
      grid->SetCells(0, r, String(u"r") + char16_t(u'0' + (kStoredBoxRows - r)));
      // Rows 3 and 6 get a and the other rows get b, so equal keys do not all stand together
      // before the grid is grouped.
      grid->SetCells(4, r, r % 3 == 0 ? u"a" : u"b");
    }
    grid->SetCells(2, 2, u"Y");
    grid->SetColors(1, 3, clYellow);
    grid->AddCheckBoxColumn(1, false, false);
    grid->AddCheckBoxColumn(2, true, true);
    grid->AddTriStateCheckBoxColumn(3, cbGrayed);
    // These four calls change boxes that already exist, so a stored box has to take a later state
    // as well as the one it was added with.
    grid->SetCheckBoxState(1, 2, true);
    grid->SetCheckBoxState(1, 5, true);
    grid->SetCheckBoxState(3, 4, cbChecked);
    grid->SetCheckBoxState(3, 6, cbUnchecked);
    // GetCellGraphic is called for its effect alone: it turns a stored box into a record. This
    // comes after the states above are set and before the handlers below are attached, so both
    // grids start with the same states and nothing from the setup in the log.
    if (MakeRecords)
      for (int32_t r = 0; r < grid->RowCount(); ++r)
        for (int32_t c = 1; c <= 3; ++c) grid->GetCellGraphic(c, r);
    // Builds one handler per event name. The vector is captured by reference and outlives this
    // function, while the name is a pointer to a literal. Checking column 1, row 2 logs a line
    // such as "change 1,2 on".
    auto log = [&Events](const char* what) {
      return [&Events, what](TObject*, int32_t c, int32_t r, bool s) {
        Events.push_back(std::string(what) + " " + std::to_string(c) + "," + std::to_string(r) + (s ? " on" : " off"));
      };
    };
    grid->OnCheckBoxChange = log("change");
    grid->OnCheckBoxClick = log("click");
    grid->OnCheckBoxMouseUp = log("mouseup");
    return grid;
  }

  // Takes a real row, which AllCells and GetCheckBoxState are given directly. The type of the last
  // argument, bool or TCheckBoxState, picks the overload of GetCheckBoxState, so both readings of
  // the box are recorded.
  static std::string CellFacts(TRevUvarorEvur& grid, int32_t c, int32_t realRow) {
    bool checked = false;
    TCheckBoxState state = cbUnchecked;
    std::string facts = StringToUtf8(grid.AllCells(c, realRow));
    facts += " b" + std::to_string(grid.GetCheckBoxState(c, realRow, checked)) + std::to_string(checked);
    facts += " t" + std::to_string(grid.GetCheckBoxState(c, realRow, state)) + std::to_string(state);
    const int32_t shown = grid.RealToDisplRow(realRow);
    // The save text, the cell type and HasCheckBox are asked by displayed row, which a hidden row
    // does not have, so its facts end with the two states.
    if (!grid.IsHiddenRow(realRow)) {
      String saved;
      grid.GetCellSaveText(c, shown, saved);
      facts += " k" + std::to_string(grid.GetCellType(c, shown)) + " s" + StringToUtf8(saved);
      facts += std::string(" h") + (grid.HasCheckBox(c, shown) ? "1" : "0");
    }
    return facts;
  }

  // Flattens a graphic into one string, so that a failed comparison prints readable values; a cell
  // without a graphic gives "none".
  static std::string GraphicFacts(const TCellGraphic* graphic) {
    if (!graphic) return "none";
    return std::to_string(graphic->CellType()) + " " + std::to_string(graphic->CellTransparent()) + " " +
           std::to_string(graphic->CellHAlign()) + " " + std::to_string(graphic->CellVAlign()) + " " +
           std::to_string(graphic->CellBoolean()) + " " + std::to_string(graphic->CellCheckBoxState());
  }

  // Builds a grid, runs the steps on it and collects the facts in a fixed order. The form is shown
  // and the grid focused first, because the cases with clicks and keys need a live control. The
  // queue is drained again after the steps, so that events still pending reach the log and the
  // painting.
  StoredBoxGridFacts Run(bool MakeRecords, const TSteps& Steps) {
    StoredBoxGridFacts facts;
    TRevUvarorEvur* grid = MakeGrid(MakeRecords, facts.Events);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
    Steps(*this, *grid);
    Driver.RunUntilIdle();
    // RowCount leaves hidden rows out, so they are added back to let the loop reach every real
    // row.
    const int32_t realRows = grid->RowCount() + grid->NumHiddenRows();
    for (int32_t r = 0; r < realRows; ++r)
      for (int32_t c = 0; c < grid->ColCount(); ++c) facts.Cells.push_back(CellFacts(*grid, c, r));
    TMemoryStream stream;
    grid->SaveToBinStream(&stream);
    facts.Stream.assign(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size()));
    // Each grid carries an identity number of its own: left out of the comparison.
    const size_t id = facts.Stream.find(std::string("\x02ID\x04", 4));
    // Skips the four marker bytes and zeroes the four after them: a marker at 10 clears bytes 14
    // to 17. Overwriting instead of erasing keeps the stream's length and all later offsets, so
    // those still take part in the comparison.
    if (id != std::string::npos) facts.Stream.replace(id + 4, 4, 4, '\0');
    TBitmap bitmap;
    bitmap.SetSize(grid->Width(), grid->Height());
    grid->PaintTo(bitmap.Canvas()->Handle(), 0, 0);
    // Samples every second pixel both ways, which for a grid of 380 by 260 gives 190 times 130
    // colours.
    for (int32_t y = 0; y < bitmap.Height(); y += 2)
      for (int32_t x = 0; x < bitmap.Width(); x += 2) facts.Pixels.push_back(bitmap.Canvas()->Pixels(x, y));
    // This has to stay the last reading. GetCellGraphic turns stored boxes into records, so any
    // fact taken after it would no longer describe a stored box.
    for (int32_t r = 0; r < grid->RowCount(); ++r)
      for (int32_t c = 1; c < grid->ColCount(); ++c) facts.Graphics.push_back(GraphicFacts(grid->GetCellGraphic(c, r)));
    // Deleted before the facts are returned, since its handlers still refer to facts.Events and
    // the next run puts its own grid on the form.
    delete grid;
    return facts;
  }

 public:
  // Moves the current cell first, because the key goes to the focused control and acts on the cell
  // that is current there.
  void Press(TRevUvarorEvur& grid, int32_t c, int32_t r) {
    grid.SetCol(c);
    grid.SetRow(r);
    Driver.PressKey(VK_SPACE);
    Driver.RunUntilIdle();
  }
  // Clicks 8 pixels in from the cell's left edge at half its height, where a box placed before the
  // text is expected; the rectangle is read for each click, as earlier steps may have moved the
  // cell.
  void ClickBox(TRevUvarorEvur& grid, int32_t c, int32_t r) {
    const TRect cell = grid.CellRect(c, r);
    Driver.Click(At(&grid, {cell.Left + 8, cell.Top + cell.Height() / 2}));
    Driver.RunUntilIdle();
  }
};

// A named list of steps. The steps get the fixture too, because Press and ClickBox need its
// driver; they are public for the same reason.
struct StoredBoxCase {
  const char* Name;
  std::function<void(StoredCheckBoxesTest&, TRevUvarorEvur&)> Steps;
};

TEST_F(StoredCheckBoxesTest, EveryRoadTreatsAStoredBoxAsTheRecordItBecomes) {
  const StoredBoxCase cases[] = {
      {"as added", [](StoredCheckBoxesTest&, TRevUvarorEvur&) {}},
      {"mouse clicks",
       [](StoredCheckBoxesTest& t, TRevUvarorEvur& g) {
         // One click for each kind of box: plain, data and tri-state.
         t.ClickBox(g, 1, 1);
         t.ClickBox(g, 2, 3);
         t.ClickBox(g, 3, 4);
       }},
      {"space key",
       [](StoredCheckBoxesTest& t, TRevUvarorEvur& g) {
         t.Press(g, 1, 2);
         t.Press(g, 2, 4);
         // Pressed twice on the same tri-state box, so that it takes two steps through its states
         // and not just one.
         t.Press(g, 3, 5);
         t.Press(g, 3, 5);
       }},
      {"state calls",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.SetCheckState(1, 3, true);
         g.SetCheckState(2, 3, false);
         g.CheckAll(3);
         g.UnCheckAll(1);
         g.SetCheckBoxState(3, 7, cbGrayed);
         g.ToggleCheckBox(3, 7);
       }},
      {"sorted by the plain boxes, then by the tri-state boxes descending",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.SortSettings()->SetColumn(1);
         g.QSort();
         g.SortSettings()->SetColumn(3);
         g.SortSettings()->SetDirection(sdDescending);
         g.QSort();
       }},
      {"rows inserted, removed, moved and swapped",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.InsertRows(2, 2);
         // The box goes into one of the rows just inserted. The conversion in MakeGrid has already
         // run by now, so it does not reach this box, and in the second grid it joins boxes that
         // are records.
         g.AddCheckBox(1, 2, true, false);
         g.RemoveRows(5, 1);
         g.MoveRow(1, 6);
         g.SwapRows(2, 4);
       }},
      {"rows hidden, toggled while hidden, filtered and shown",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.HideRows(2, 3);
         // Boxes are set by real row, so rows 2 and 3 can be reached while they are hidden; only
         // row 2 is shown again before the filter runs.
         g.SetCheckBoxState(1, 3, true);
         g.SetCheckBoxState(3, 2, cbChecked);
         g.UnHideRow(2);
         TFilterData* item = g.Filter()->Add();
         item->SetColumn(0);
         item->SetCondition(u"<r5");
         g.ApplyFilter();
         // Row 6 is named r3, so its name meets the condition.
         g.SetCheckBoxState(1, 6, true);
       }},
      {"grouped and ungrouped",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.Group(4);
         // Set while the grid is grouped, so the new state has to survive the ungrouping that
         // follows.
         g.SetCheckState(1, 2, true);
         g.UnGroup();
       }},
      {"toggles undone and redone",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         TDazGridUndoRedo undo(nullptr);
         g.SetUndoRedo(&undo);
         g.ToggleCheckBox(2, 1);
         g.ToggleCheckBox(1, 1);
         g.ToggleCheckBox(2, 5);
         // Two steps back and one forward after three toggles, so the comparison covers both
         // directions and ends between the first toggle and the last.
         undo.Undo();
         undo.Undo();
         undo.Redo();
         // The undo object lives on this lambda's stack while Run goes on using the grid, so it
         // has to be detached before the lambda returns.
         g.SetUndoRedo(nullptr);
       }},
      {"copied and pasted",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         // The clipboard is shared by both runs. Clearing it before and after keeps the cells of
         // one grid from being pasted into the other.
         Clipboard()->Clear();
         g.SetSelection(TGridRect{1, 1, 3, 3});
         g.CopySelectionToClipboard();
         g.SetSelection(TGridRect{1, 5, 3, 7});
         g.PasteSelectionFromClipboard();
         Clipboard()->Clear();
       }},
      {"boxes removed, the column cleared and a column removed",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.RemoveCheckBox(1, 2);
         g.RemoveCheckBoxColumn(3);
         // Puts a single tri-state box back into the column just emptied. Removing column 1 below
         // then shifts it from column 3 to column 2, so the order of these calls decides where it
         // ends up.
         g.AddCheckBox(3, 4, cbChecked);
         g.ClearCols(2, 1);
         g.RemoveCols(1, 1);
         g.SetRowColor(4, clNone);
       }},
      {"boxed cells' colours, fonts, alignment and texts changed",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.SetColors(1, 2, clRed);
         g.SetFontColors(2, 3, clBlue);
         g.SetFontStyles(3, 4, TFontStyles{fsBold});
         g.SetFontSizes(1, 5, 14);
         g.SetAlignments(3, 6, taCenter);
         g.SetCells(1, 6, u"text");
         g.SetCells(2, 7, u"Y");
         g.SetCheckState(1, 6, true);
       }},
      {"a graphic asked for, then its box set through the cell",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         // Asking for the graphic makes a record in both grids. The call after it sets the box
         // through the cell, and has to change that record instead of leaving two states behind.
         g.GetCellGraphic(1, 3)->SetCellBoolean(true);
         g.SetCheckState(1, 3, false);
         g.GetCellGraphic(3, 5);
         g.SetCheckBoxState(3, 5, cbChecked);
         g.SetColors(3, 5, clLime);
       }},
      {"boxes merged over, saved and read back",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.MergeCells(1, 6, 2, 2);
         TMemoryStream stream;
         g.SaveToBinStream(&stream);
         g.Clear();
         // Writing leaves the position at the end of the stream, so it is moved back to the start
         // before reading. The grid is cleared in between, so what it shows afterwards comes from
         // the stream.
         stream.SetPosition(0);
         g.LoadFromBinStream(&stream);
         g.SetCheckBoxState(3, 2, cbChecked);
       }},
      {"alignment changed before the boxes are drawn",
       [](StoredCheckBoxesTest&, TRevUvarorEvur& g) {
         g.SetVAlignment(vtaBottom);
         // Added while the grid aligns to the bottom and drawn after it is centred again, so a
         // stored box has to remember the alignment it was added with.
         g.AddCheckBox(1, 4, true, false);
         g.SetVAlignment(vtaCenter);
       }},
  };
  // The untouched grid is the baseline for the last check in the loop.
  const StoredBoxGridFacts asAdded = Run(false, cases[0].Steps);
  for (const StoredBoxCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const StoredBoxGridFacts stored = Run(false, c.Steps);
    const StoredBoxGridFacts made = Run(true, c.Steps);
    EXPECT_EQ(stored.Events, made.Events);
    EXPECT_EQ(stored.Cells, made.Cells);
    // Streams and pixels are compared inside EXPECT_TRUE, so a difference prints the short message
    // and not the whole contents.
    EXPECT_TRUE(stored.Stream == made.Stream) << "the cell streams differ";
    EXPECT_TRUE(stored.Pixels == made.Pixels) << "the painted grids differ";
    EXPECT_EQ(stored.Graphics, made.Graphics);
    // Two grids that ignored the steps would also be equal, so each case but the first has to
    // differ from the baseline. The first has no steps and is told apart by its address.
    if (&c != &cases[0]) {
      EXPECT_NE(stored.Cells, asAdded.Cells) << "the steps changed something";
    }
  }
}

TEST_F(StoredCheckBoxesTest, StatesKindsAndDataBoxTextsAreReadAndSetWithoutMakingARecord) {
  std::vector<std::string> events;
  TRevUvarorEvur* grid = MakeGrid(false, events);
  grid->SetCheckState(2, 5, false);
  // With every data box checked, the checks on cell 2,5 below hold whichever row the sort moves
  // there.
  grid->CheckAll(2);
  grid->CheckAll(1);
  grid->UnCheckAll(3);
  // Text written into a cell with a plain box leaves the box in place, as the loop below checks.
  grid->SetCells(1, 4, u"note");
  grid->SortSettings()->SetColumn(1);
  grid->QSort();
  for (int32_t r = 1; r < grid->RowCount(); ++r)
    for (int32_t c = 1; c <= 3; ++c) {
      EXPECT_TRUE(grid->HasCheckBox(c, r)) << c << "," << r;
      EXPECT_TRUE(grid->CellProperties(c, r)->StoredCheckBox().Present()) << c << "," << r;
    }
  EXPECT_EQ(grid->Cells(2, 5), u"Y");
  // Called for its effect: the stored box is gone from the properties afterwards, but the cell
  // must still report itself checked.
  grid->GetCellGraphic(2, 5);
  EXPECT_FALSE(grid->CellProperties(2, 5)->StoredCheckBox().Present()) << "made a record when asked for";
  EXPECT_TRUE(grid->IsChecked(2, 5));
  delete grid;
}

TEST_F(StoredCheckBoxesTest, AStoredBoxBecomesTheRecordTheOldRoadMade) {
  std::vector<std::string> events;
  TRevUvarorEvur* grid = MakeGrid(false, events);
  grid->SetVAlignment(vtaBottom);  // after adding: the boxes keep the alignment they were added with
  // MakeGrid checked this box after adding it, so the record has to carry the later state, not the
  // initial one.
  const TCellGraphic* plain = grid->GetCellGraphic(1, 2);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain, grid->GetCellGraphic(1, 2)) << "made once";
  EXPECT_EQ(plain->CellType(), ctCheckBox);
  EXPECT_TRUE(plain->CellTransparent());
  EXPECT_EQ(plain->CellHAlign(), haBeforeText);
  EXPECT_EQ(plain->CellVAlign(), vaTop);
  EXPECT_TRUE(plain->CellBoolean());
  // A tri-state box keeps its value in CellCheckBoxState alone, so CellBoolean stays false even
  // though the box is checked.
  const TCellGraphic* tri = grid->GetCellGraphic(3, 4);
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->CellType(), ctTriStateCheckBox);
  EXPECT_EQ(tri->CellCheckBoxState(), cbChecked);
  EXPECT_FALSE(tri->CellBoolean());
  const TCellGraphic* data = grid->GetCellGraphic(2, 1);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->CellType(), ctDataCheckBox);
  EXPECT_TRUE(data->CellBoolean());
  // Added after the alignment changed, so this box takes the bottom, while the plain box above
  // stays at the top.
  grid->AddCheckBox(1, 6, true, false);
  EXPECT_EQ(grid->GetCellGraphic(1, 6)->CellVAlign(), vaBottom);
  // A new graphic record in a boxed cell replaces the box.
  grid->CreateCellGraphic(1, 7)->SetCellType(ctRadioButton);
  EXPECT_EQ(grid->GetCellType(1, 7), ctRadioButton);
  EXPECT_FALSE(grid->HasCheckBox(1, 7));
  // The first call removes the box and reports true; the second finds nothing left to remove and
  // reports false.
  EXPECT_TRUE(grid->RemoveCellGraphicOfType(1, 8, ctCheckBox));
  EXPECT_FALSE(grid->RemoveCellGraphicOfType(1, 8, ctCheckBox));
  EXPECT_FALSE(grid->RemoveCellGraphicOfType(3, 8, ctCheckBox)) << "a tri-state box is another kind";
  EXPECT_EQ(grid->GetCellType(1, 8), ctEmpty);
  delete grid;
}

}  // namespace
