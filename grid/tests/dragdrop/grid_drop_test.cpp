// Dropping on a grid: header columns, text blocks, cell streams, files and
// URLs, with the drop target the grid registers; and dragging cells from one
// grid to another through the drag loop.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "grid/companions/arrow_window.h"
#include "grid/companions/header_drag_button.h"
#include "grid/control/core/grid_control.h"
#include "grid/dragdrop/dsg_drop_target.h"
#include "grid/dragdrop/grid_drop_target.h"
#include "grid/dragdrop/rtf_drop_switch.h"
#include "grid/dragdrop/source_data_object.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/navigation.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/support/test_folder.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/display/image.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Builds grids whose cells spell out their own column and row, so that after a drop or a drag a
// cell's text tells where it came from. The base fixture calls the grid's drop target directly
// with a data object and a screen point, which tests the target side alone. The derived fixture
// queues mouse and key input and then starts the source's drag loop, which consumes that input, so
// the source's clean-up is tested as well. Tests that run several cases make a fresh grid for each
// case and delete it at the end of the round. The switch for rich text drops lies outside the
// grids, so teardown turns it off for the next test.
String GridDropCellName(int32_t col, int32_t row) { return u"c" + IntToStr(col) + u"r" + IntToStr(row); }

// Holds what the drop tests share: a filled grid, the conversion from cell to screen point, and
// the enter, move over and drop calls in the order a drag makes them.
class GridDropTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    RegisterDropFormats();
  }
  void TearDown() override {
    // Some tests turn rich text drops on and leave them on. The switch belongs to no grid, so
    // deleting the grid would not reset it.
    SetRTFDropEnabled(false);
    ControlTest::TearDown();
  }
  // A grid of 6 columns of 40 pixels and 8 rows, each cell naming itself.
  TRevUvarorEvur* MakeGrid(int32_t left) {
    // Six columns of 40 pixels take about 240 of the 300 pixels. The strip left over on the right
    // is where tests aim when they want a point beside the cells or past the last column.
    auto* grid = Add<TRevUvarorEvur>({left, 0, left + 300, 240});
    grid->SetColCount(6);
    grid->SetRowCount(8);
    grid->SetDefaultColWidth(40);
    // Pasted text is written only with goEditing set; the tests that take the option away expect a
    // text drop to change nothing.
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    for (int32_t r = 0; r < grid->RowCount(); ++r)
      for (int32_t c = 0; c < grid->ColCount(); ++c) grid->SetCells(c, r, GridDropCellName(c, r));
    return grid;
  }
  // The screen point in the middle of a cell.
  static TPoint CellPoint(TRevUvarorEvur* grid, int32_t col, int32_t row) {
    // The column and row count shown cells. With column 1 hidden, column 2 here is the real column
    // 3. The rectangle is in client coordinates, while a drop target is given screen points, hence
    // the conversion.
    const TRect r = grid->CellRect(col, row);
    return grid->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
  }
  // Enters the grid's drop target with data at a screen point and moves over
  // it there, offering a move; answers the effect the move over gives.
  static DROPEFFECT EnterAndMoveOver(TRevUvarorEvur* grid, IDataObject* data, TPoint at) {
    IDropTarget* target = grid->DropTarget();
    DROPEFFECT effect = DROPEFFECT_MOVE;
    // The effect goes in as what the source offers and comes back as what the target accepts, so
    // it has to be set again before the next call. Nothing here ends the drag: the caller must
    // still call DragLeave or Drop.
    target->DragEnter(data, MK_LBUTTON, at, &effect);
    effect = DROPEFFECT_MOVE;
    target->DragOver(MK_LBUTTON, at, &effect);
    return effect;
  }
  // Enters, moves and drops on the grid's drop target; answers the effect.
  static DROPEFFECT DropOn(TRevUvarorEvur* grid, IDataObject* data, TPoint at, DWORD keys = 0) {
    IDropTarget* target = grid->DropTarget();
    DROPEFFECT effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data, keys | MK_LBUTTON, at, &effect);
    // A target that refuses on entering gets DragLeave and no Drop, so the grid is left as after a
    // real drag that passed by.
    if (effect == DROPEFFECT_NONE) {
      target->DragLeave();
      return effect;
    }
    // The answer of the move over is thrown away and both effects are offered again. The drop is
    // therefore made even where the move over refused, and the result is the answer of Drop
    // itself.
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragOver(keys | MK_LBUTTON, at, &effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    // The button is no longer among the keys, because the release is what causes a drop.
    target->Drop(data, keys, at, &effect);
    return effect;
  }
  String FilePath(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the path is handed out and read by the grid.
    std::ofstream(Dir / name, std::ios::binary) << bytes;
    return (Dir / name).u16string();
  }

  const TestFolder Dir{"vlm-griddrop"};
};

// The dragged column takes the place of the target column and the ones between close up. Moving
// column 1 onto 4 gives the order 0 2 3 4 1 5, so position 4 shows c1. Past the last column it
// ends at position 5.
TEST_F(GridDropTest, AHeaderDroppedOnAHeaderMovesItsColumn) {
  struct Case {
    const char* Name;
    int32_t DraggedColumn;
    bool PastTheLast;
    int32_t TargetColumn, Expected;
  };
  const Case cases[] = {
      {"on another header", 1, false, 4, 4},
      {"to the left", 4, false, 2, 2},
      {"past the last column", 1, true, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRevUvarorEvur* grid = MakeGrid(0);
    ShowForm();
    grid->DragDropSettings()->SetOleColumnReorder(true);
    std::vector<int32_t> dropped;
    // The event reports the column that was dragged, not the place where it landed: for 1 dropped
    // on 4 the list holds 1.
    grid->OnOleDropCol = [&](TObject*, int32_t, int32_t, int32_t col) { dropped.push_back(col); };
    TComPtr<IDataObject> data(new TSourceDataObject(String(), String(), c.DraggedColumn, nullptr));
    // For the case past the last column, x = 280 lies right of the six columns, and TargetColumn
    // is not used. The y of 5 keeps the point at the height of the header row.
    const TPoint at = c.PastTheLast ? grid->ClientToScreen({280, 5}) : CellPoint(grid, c.TargetColumn, 0);
    EXPECT_NE(DropOn(grid, data.Get(), at), DROPEFFECT(DROPEFFECT_NONE));
    EXPECT_EQ(grid->Cells(c.Expected, 0), GridDropCellName(c.DraggedColumn, 0));
    // A cell further down is compared too, since a header text that moved alone would satisfy the
    // check before it.
    EXPECT_EQ(grid->Cells(c.Expected, 3), GridDropCellName(c.DraggedColumn, 3));
    EXPECT_EQ(dropped, std::vector<int32_t>{c.DraggedColumn});
    delete grid;
  }
}

// Reordering is switched on here, so the refusal comes from the text switch: it governs dragged
// headers as well as text.
TEST_F(GridDropTest, AHeaderDragIsRefusedWithoutAcceptingText) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleColumnReorder(true);
  grid->DragDropSettings()->SetOleAcceptText(false);
  TComPtr<IDataObject> data(new TSourceDataObject(String(), String(), 1, nullptr));
  EXPECT_EQ(DropOn(grid, data.Get(), CellPoint(grid, 4, 0)), DROPEFFECT(DROPEFFECT_NONE));
  EXPECT_EQ(grid->Cells(1, 0), GridDropCellName(1, 0));
}

// Data the grid refused on entering shows no arrows where it would land.
TEST_F(GridDropTest, ARefusedDragShowsNoArrows) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleAcceptText(false);
  IDropTarget* target = grid->DropTarget();
  TComPtr<IDataObject> header(new TSourceDataObject(String(), String(), 1, nullptr));
  TComPtr<IDataObject> text(new TSourceDataObject(u"pike", String(), -1, nullptr));
  for (IDataObject* data : {header.Get(), text.Get()}) {
    // Each kind of data is held over a place that would otherwise suit it, the header over row 0
    // and the text over row 4. The refusal can then not be put down to the place.
    const TPoint at = CellPoint(grid, 3, data == header.Get() ? 0 : 4);
    DROPEFFECT effect = DROPEFFECT_MOVE;
    target->DragEnter(data, MK_LBUTTON, at, &effect);
    ASSERT_EQ(effect, DROPEFFECT(DROPEFFECT_NONE));
    // A move is offered anew, so the target has to remember that it refused this data on entering.
    // Judging by the place alone would accept it and show the arrows.
    effect = DROPEFFECT_MOVE;
    target->DragOver(MK_LBUTTON, at, &effect);
    EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_NONE));
    for (int32_t arrow : {arrUp, arrDown, arrLeft}) EXPECT_FALSE(grid->ArrowWindow(arrow)->Visible()) << arrow;
    target->DragLeave();
  }
}

// One grid goes through two drags in turn. A header may land on the header row only and is marked
// by the up and down arrows; text may land on normal cells only and is marked by the arrow at the
// row. Each drag also visits a place it may not land on.
TEST_F(GridDropTest, DraggedHeadersShowTheColumnArrowsAndTextTheRowArrow) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  IDropTarget* target = grid->DropTarget();
  TComPtr<IDataObject> header(new TSourceDataObject(String(), String(), 1, nullptr));
  DROPEFFECT effect = EnterAndMoveOver(grid, header.Get(), CellPoint(grid, 3, 0));
  EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_MOVE));
  EXPECT_TRUE(grid->ArrowWindow(arrUp)->Visible());
  EXPECT_TRUE(grid->ArrowWindow(arrDown)->Visible());
  // The arrow begins 5 pixels left of the column's left edge, the border at which the header would
  // be inserted. Only x is compared, so the 0 for y has no meaning.
  EXPECT_EQ(grid->ArrowWindow(arrDown)->Left(), grid->ClientToScreen({grid->CellRect(3, 0).Left - 5, 0}).x);
  // A header over a normal cell is refused.
  effect = DROPEFFECT_MOVE;
  target->DragOver(MK_LBUTTON, CellPoint(grid, 3, 4), &effect);
  EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_NONE));
  EXPECT_FALSE(grid->ArrowWindow(arrUp)->Visible());
  target->DragLeave();

  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"perch");
  effect = DROPEFFECT_MOVE;
  // The second drag must enter anew, because the kind of data is judged on entering; the header
  // drag before it was ended with DragLeave.
  target->DragEnter(text.Get(), MK_LBUTTON, CellPoint(grid, 2, 3), &effect);
  effect = DROPEFFECT_MOVE;
  target->DragOver(MK_LBUTTON, CellPoint(grid, 2, 3), &effect);
  EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_MOVE));
  EXPECT_TRUE(grid->ArrowWindow(arrLeft)->Visible());
  EXPECT_EQ(grid->ArrowWindow(arrLeft)->Left(), grid->ClientToScreen({grid->CellRect(2, 3).Left - 10, 0}).x);
  // Text does not go into the header.
  effect = DROPEFFECT_MOVE;
  target->DragOver(MK_LBUTTON, CellPoint(grid, 2, 0), &effect);
  EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_NONE));
  target->DragLeave();
  EXPECT_FALSE(grid->ArrowWindow(arrLeft)->Visible());
}

// The text makes a block of two columns and two rows. Dropped on column 1, row 3, it pushes the
// old rows down: 8 rows become 10, rows 3 and 4 hold the new text, and the old row 3 is found at
// row 5. The selection and the rectangle given to the event both cover the block, columns 1 to 2
// and rows 3 to 4.
TEST_F(GridDropTest, TwoTabLinesAreInsertedAtTheRowAndSelected) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleInsertRows(true);
  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"x\ty\r\nz\tw");
  std::vector<TGridRect> dropped;
  grid->OnOleDropped = [&](TObject*, TGridRect r) { dropped.push_back(r); };
  DropOn(grid, text.Get(), CellPoint(grid, 1, 3));
  EXPECT_EQ(grid->RowCount(), 10);
  EXPECT_EQ(grid->Cells(1, 3), u"x");
  EXPECT_EQ(grid->Cells(2, 3), u"y");
  EXPECT_EQ(grid->Cells(1, 4), u"z");
  EXPECT_EQ(grid->Cells(2, 4), u"w");
  EXPECT_EQ(grid->Cells(1, 5), GridDropCellName(1, 3));
  EXPECT_EQ(grid->Cells(1, 2), GridDropCellName(1, 2));
  const TGridRect sel = grid->Selection();
  EXPECT_EQ(sel.Left, 1);
  EXPECT_EQ(sel.Top, 3);
  EXPECT_EQ(sel.Right, 2);
  EXPECT_EQ(sel.Bottom, 4);
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].Bottom, 4);
}

TEST_F(GridDropTest, ARefusedTextDropChangesNothing) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  // With inserting on, a row added before the application is asked would show as a ninth row, even
  // if the text itself were then held back.
  grid->DragDropSettings()->SetOleInsertRows(true);
  grid->OnOleDrop = [](TObject*, int32_t, int32_t, const String&, bool& allow) { allow = false; };
  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"x\ty");
  DropOn(grid, text.Get(), CellPoint(grid, 1, 3));
  EXPECT_EQ(grid->RowCount(), 8);
  EXPECT_EQ(grid->Cells(1, 3), GridDropCellName(1, 3));
}

// A text drop that writes nothing answers no effect, so that a moving
// source keeps its cells: dropped beside the cells (where the view scrolled
// away under the pointer), onto a grid that takes no pasted text, or refused
// by the application. One that lands answers the move.
TEST_F(GridDropTest, ATextDropThatWritesNothingAnswersNoEffect) {
  struct TCase {
    const char* Name;
    std::function<void(TRevUvarorEvur&)> Setup;
    bool BesideTheCells;
    DROPEFFECT Effect;
  };
  // The landing case is the control: same grid, same text, and a drop that does answer the move.
  // Without it the other three would also pass on a grid that took no text at all.
  const TCase cases[] = {{"landing", [](TRevUvarorEvur&) {}, false, DROPEFFECT_MOVE},
                         {"beside the cells", [](TRevUvarorEvur&) {}, true, DROPEFFECT_NONE},
                         {"no pasting", [](TRevUvarorEvur& g) { g.SetOptions(g.Options() - TGridOptions{goEditing}); },
                          false, DROPEFFECT_NONE},
                         {"refused",
                          [](TRevUvarorEvur& g) {
                            g.OnOleDrop = [](TObject*, int32_t, int32_t, const String&, bool& allow) { allow = false; };
                          },
                          false, DROPEFFECT_NONE}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRevUvarorEvur* grid = MakeGrid(0);
    ShowForm();
    c.Setup(*grid);
    TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
    text->SetUnicodeText(u"x");
    // Five pixels from the right edge is inside the empty strip beside the columns, so no cell
    // lies under the pointer.
    const TPoint at = c.BesideTheCells ? grid->ClientToScreen({grid->ClientWidth() - 5, 30}) : CellPoint(grid, 3, 4);
    EXPECT_EQ(DropOn(grid, text.Get(), at), c.Effect);
    EXPECT_EQ(grid->Cells(3, 4), c.Effect == DROPEFFECT_NONE ? GridDropCellName(3, 4) : u"x");
    delete grid;
  }
}

// Every file gets the same contents, so the outcome depends on the number of files and on the name
// alone. The extension is compared without regard to case, and only the part after the last dot
// counts: a.xls.csv loads as comma-separated text, data.csv.bak does not load.
TEST_F(GridDropTest, OneCsvOrSpreadsheetFileIsLoadedByItsExtension) {
  struct Case {
    const char* Name;
    std::vector<std::string> Files;
    bool Loaded;
  };
  const Case cases[] = {
      {"upper-case extension", {"FISH.CSV"}, true},
      {"two files", {"one.csv", "two.csv"}, false},
      {"the last extension counts", {"a.xls.csv"}, true},
      {"not a csv file", {"data.csv.bak"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRevUvarorEvur* grid = MakeGrid(0);
    ShowForm();
    std::vector<String> paths;
    for (const std::string& name : c.Files) paths.push_back(FilePath(name, "pike,eel\n3,4\n"));
    int32_t fileDrops = 0;
    grid->OnOleDrop = [&](TObject*, int32_t row, int32_t col, const String&, bool&) {
      // A file replaces the grid's contents instead of landing on a cell, so the event gives -1
      // for row and column although the pointer is over cell 2:2. Files that are not loaded do not
      // raise the event.
      EXPECT_EQ(row, -1);
      EXPECT_EQ(col, -1);
      ++fileDrops;
    };
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
    data->SetFiles(paths);
    DropOn(grid, data.Get(), CellPoint(grid, 2, 2));
    EXPECT_EQ(fileDrops, c.Loaded ? 1 : 0);
    // One comparison serves both outcomes: the first field must be in the corner cell when the
    // file was loaded, and must not be there otherwise.
    EXPECT_EQ(grid->Cells(0, 0) == u"pike", c.Loaded);
    if (c.Loaded) {
      EXPECT_EQ(grid->Cells(1, 1), u"4");
    }
    delete grid;
  }
}

TEST_F(GridDropTest, TextWithAUrlDropsTheTextThenTheUrl) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  std::vector<std::string> calls;
  grid->OnOleDrop = [&](TObject*, int32_t row, int32_t col, const String& s, bool&) {
    // The events pass the row before the column, while the log writes column:row like the cell
    // names. Copying character by character into a narrow string works because the text is plain
    // ASCII.
    calls.push_back("text " + std::to_string(col) + ":" + std::to_string(row) + " " + std::string(s.begin(), s.end()));
  };
  grid->OnOleDropURL = [&](TObject*, int32_t row, int32_t col, const String& s, bool&) {
    calls.push_back("url " + std::to_string(col) + ":" + std::to_string(row) + " " + std::string(s.begin(), s.end()));
  };
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  data->SetUnicodeText(u"http://river.example/");
  data->SetBytes(URLClipFormat(), "", 1);
  DropOn(grid, data.Get(), CellPoint(grid, 2, 5));
  // The order in the list matters: the text event comes first and the URL event second, both for
  // the same cell and with the same address.
  EXPECT_EQ(calls, (std::vector<std::string>{"text 2:5 http://river.example/", "url 2:5 http://river.example/"}));
  EXPECT_EQ(grid->Cells(2, 5), u"http://river.example/");
}

// A drop finds its cell by what is shown, but the contents are stored by real column. Were the
// shown number used for storing, the address would end up in real column 2, which must keep its
// own text.
TEST_F(GridDropTest, RichTextAndUrlsLandInTheShownColumnBehindAHiddenOne) {
  for (const bool url : {false, true}) {
    SCOPED_TRACE(url ? "url" : "rich text");
    TRevUvarorEvur* grid = MakeGrid(0);
    ShowForm();
    // Rich text drops are on only in the round that offers rich text, so that the URL round goes
    // its own way.
    SetRTFDropEnabled(!url);
    grid->HideColumn(1);
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
    if (url) {
      data->SetUnicodeText(u"http://river.example/");
      data->SetBytes(URLClipFormat(), "", 1);
    } else {
      // The address has 21 characters; the 22nd byte is the terminating null.
      data->SetBytes(RichTextClipFormat(), "http://river.example/", 22);
    }
    // Display column 2 is real column 3.
    DropOn(grid, data.Get(), CellPoint(grid, 2, 5));
    EXPECT_EQ(grid->Cells(3, 5), u"http://river.example/");
    EXPECT_EQ(grid->Cells(2, 5), GridDropCellName(2, 5));
    delete grid;
  }
}

// The setting is made while the grid has no parent and so no window to register. It has to be kept
// and carried out when the window is created; the registration is then looked up by the window's
// handle.
TEST_F(GridDropTest, SwitchedOnBeforeTheGridHasAParentItTakesDropsOnceShown) {
  auto* grid = new TRevUvarorEvur(Form);
  grid->DragDropSettings()->SetOleDropTarget(true);
  grid->SetBounds(0, 0, 300, 240);
  grid->SetParent(Form);
  ShowForm();
  EXPECT_TRUE(grid->DragDropSettings()->DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid->Handle()), grid->DropTarget());
  grid->DragDropSettings()->SetOleDropTarget(false);
}

TEST_F(GridDropTest, AWindowMadeAnewIsADropTargetAgain) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleDropTarget(true);
  ASSERT_EQ(RegisteredDropTarget(grid->Handle()), grid->DropTarget());
  // Registration belongs to a window handle. RecreateWnd gives the old one up and HandleNeeded
  // makes a new one, so the grid must register again each time, and must not do so once the
  // setting is off.
  grid->RecreateWnd();
  grid->HandleNeeded();
  EXPECT_TRUE(grid->DragDropSettings()->DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid->Handle()), grid->DropTarget());
  // Switched off, a new window stays off the drop targets.
  grid->DragDropSettings()->SetOleDropTarget(false);
  grid->RecreateWnd();
  grid->HandleNeeded();
  EXPECT_FALSE(grid->DragDropSettings()->DropTargetRegistered());
  EXPECT_EQ(RegisteredDropTarget(grid->Handle()), nullptr);
}

TEST_F(GridDropTest, ACellBlockWithAForgedLengthLeavesTheGridAlone) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  // A cell block starts with eight bytes, of which the first four hold the length of what follows,
  // lowest byte first. Here they claim 255 bytes while only the five letters of "short" follow.
  const char block[] = "\xFF\x00\x00\x00\x00\x00\x00\x00short";
  // One byte is taken off for the null the compiler adds to the literal, which leaves 13 bytes:
  // eight in front and five of contents.
  data->SetBytes(GridCellsClipFormat(), block, sizeof block - 1);
  // The read error comes out of Drop to its caller, so the test has to see both: the exception,
  // and a grid whose rows and cells are as before.
  EXPECT_THROW(DropOn(grid, data.Get(), CellPoint(grid, 1, 1)), EReadError);
  EXPECT_EQ(grid->RowCount(), 8);
  for (int32_t r = 0; r < 8; ++r) EXPECT_EQ(grid->Cells(1, r), GridDropCellName(1, r));
}

// A whole grid's cell block that breaks off among its cells is refused
// before the grid it lands on is cleared: that grid keeps its cells and size.
TEST_F(GridDropTest, AWholeGridCellBlockThatBreaksOffLeavesTheGridAlone) {
  TRevUvarorEvur* source = MakeGrid(0);
  TRevUvarorEvur* grid = MakeGrid(320);
  ShowForm();
  // Both grids name their cells alike, so cells loaded from the source would look untouched in the
  // target. This one text differs and would give away a block that was partly loaded.
  source->SetCells(2, 3, u"broken off");
  TMemoryStream whole;
  source->SaveRectToBinStream({0, 0, source->ColCount() - 1, source->RowCount() - 1}, &whole);
  // The length in front is that of the shortened stream, so it agrees with the bytes present. A
  // comparison of lengths finds nothing wrong; the break shows only when the cells themselves are
  // read.
  const auto length = static_cast<uint32_t>(whole.Size() * 2 / 3);
  std::vector<uint8_t> block(8 + length, 0);
  std::memcpy(block.data(), &length, sizeof length);
  std::memcpy(block.data() + 8, whole.Memory(), length);
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  data->SetBytes(GridCellsClipFormat(), block.data(), block.size());
  // The target gets nine rows against the source's eight, with a text in the ninth. Taking over
  // the source's size would lose both, even if the other cells happened to match.
  grid->SetRowCount(9);
  grid->SetCells(1, 8, u"kept");
  // The refusal may come as an exception or quietly. What counts is the state of the grid
  // afterwards, so either way is accepted.
  try {
    DropOn(grid, data.Get(), CellPoint(grid, 1, 1));
  } catch (const Exception&) {
  }
  EXPECT_EQ(grid->RowCount(), 9);
  EXPECT_EQ(grid->Cells(1, 8), u"kept");
  for (int32_t r = 0; r < 8; ++r)
    for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(grid->Cells(c, r), GridDropCellName(c, r)) << c << ":" << r;
}

// A cell block dropped beside the cells lands nowhere: the drop answers no
// effect, so that a moving source keeps its cells.
TEST_F(GridDropTest, ACellBlockDroppedBesideTheCellsAnswersNoEffect) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
  // The length in front is 2 and two bytes follow, so the block is not refused for its length; it
  // is the place that gives it nowhere to land.
  data->SetBytes(GridCellsClipFormat(), "\x02\0\0\0\0\0\0\0ab", 10);
  EXPECT_EQ(DropOn(grid, data.Get(), grid->ClientToScreen({grid->ClientWidth() - 5, 30})), DROPEFFECT(DROPEFFECT_NONE));
  // Column 5 is the last one and the nearest to the pointer, so it is where cells would appear if
  // the point were drawn to the closest column.
  for (int32_t r = 0; r < 8; ++r) EXPECT_EQ(grid->Cells(5, r), GridDropCellName(5, r));
}

// Adds the source's side: input is queued first, then the drag loop runs and takes it from the
// queue, so that a whole drag happens inside one call.
class GridDragLoopTest : public GridDropTest {
 protected:
  void SetUp() override {
    GridDropTest::SetUp();
    // The form must be wide enough for two grids side by side, the left one at 0 to 300 and the
    // right one at 320 to 620. A target outside the form could not be reached by the mouse.
    Form->SetBounds(50, 50, 700, 300);
  }
  // Queues a press in the source, the way to the target cell and the
  // release, then starts the drag as the mouse move would.
  DROPEFFECT DragCells(TRevUvarorEvur* from, TPoint start, TGridRect selection, TRevUvarorEvur* to, int32_t col,
                       int32_t row, bool ctrl = false) {
    const TPoint at = CellPoint(from, start.x, start.y);
    Driver.MouseMove(at);
    Driver.MouseDown(at);
    // The press is handled before the selection is set, since a press in a cell can itself change
    // the selection. The other way round, the drag might carry other cells than the test asked
    // for.
    Driver.RunUntilIdle();
    from->SetSelection(selection);
    if (ctrl) Driver.KeyDown(VK_CONTROL);
    // From here on the input stays in the queue. OleDragStart does not return until the drag has
    // ended, so the release must be waiting before the call; queued after it, it would come too
    // late.
    Driver.MouseMove({at.x + 10, at.y});
    Driver.MouseMove(CellPoint(to, col, row));
    Driver.MouseMove(CellPoint(to, col, row));
    Driver.MouseUp(CellPoint(to, col, row));
    // The start is given as a cell and as a client point, both of the press. The result is the
    // effect the whole drag ended with, which is what the tests compare.
    const DROPEFFECT effect = from->OleDragStart(start.x, start.y, from->ScreenToClient(at));
    if (ctrl) Driver.KeyUp(VK_CONTROL);
    Driver.RunUntilIdle();
    return effect;
  }
};

TEST_F(GridDragLoopTest, MovedRowsLeaveTheSourceUnlessCtrlCopies) {
  for (bool ctrl : {false, true}) {
    SCOPED_TRACE(ctrl ? "copy" : "move");
    TRevUvarorEvur* source = MakeGrid(0);
    TRevUvarorEvur* target = MakeGrid(320);
    ShowForm();
    source->SetOptions(source->Options() + TGridOptions{goRowSelect});
    // With whole rows selected, this setting makes a move delete the dragged rows instead of
    // emptying their cells. Rows 2 and 3 go, so 8 rows become 6 and row 2 shows what was row 4. A
    // copy leaves 8.
    source->DragDropSettings()->SetOleRemoveRows(true);
    target->DragDropSettings()->SetOleDropTarget(true);
    ASSERT_TRUE(target->DragDropSettings()->DropTargetRegistered());
    int32_t stops = 0;
    source->OnOleDragStop = [&](TObject*, int32_t) { ++stops; };
    const DROPEFFECT effect = DragCells(source, {2, 2}, {1, 2, 5, 3}, target, 1, 5, ctrl);
    EXPECT_EQ(effect, ctrl ? DROPEFFECT(DROPEFFECT_COPY) : DROPEFFECT(DROPEFFECT_MOVE));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(target->Cells(1, 5), GridDropCellName(1, 2));
    EXPECT_EQ(target->Cells(1, 6), GridDropCellName(1, 3));
    EXPECT_EQ(source->RowCount(), ctrl ? 8 : 6);
    EXPECT_EQ(source->Cells(1, 2), ctrl ? GridDropCellName(1, 2) : GridDropCellName(1, 4));
    target->DragDropSettings()->SetOleDropTarget(false);
    delete source;
    delete target;
  }
}

TEST_F(GridDragLoopTest, NonLatinTextArrivesWhole) {
  for (bool richText : {false, true}) {
    SCOPED_TRACE(richText ? "rich text on" : "rich text off");
    TRevUvarorEvur* source = MakeGrid(0);
    TRevUvarorEvur* target = MakeGrid(320);
    ShowForm();
    // With the switch on, the target may be offered the text in a second form. The Greek and
    // Chinese letters must come out the same in both rounds.
    SetRTFDropEnabled(richText);
    target->DragDropSettings()->SetOleDropTarget(true);
    source->SetCells(2, 2, u"Ωμέγα 鱒");
    DragCells(source, {2, 2}, {2, 2, 2, 2}, target, 3, 4, true);
    EXPECT_EQ(target->Cells(3, 4), u"Ωμέγα 鱒");
    EXPECT_EQ(source->Cells(2, 2), u"Ωμέγα 鱒");
    target->DragDropSettings()->SetOleDropTarget(false);
    delete source;
    delete target;
  }
}

TEST_F(GridDragLoopTest, ACancelledDragRemovesNothing) {
  TRevUvarorEvur* source = MakeGrid(0);
  TRevUvarorEvur* target = MakeGrid(320);
  ShowForm();
  target->DragDropSettings()->SetOleDropTarget(true);
  int32_t stops = 0;
  source->OnOleDragStop = [&](TObject*, int32_t) { ++stops; };
  const TPoint at = CellPoint(source, 1, 1);
  Driver.MouseMove(at);
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  source->SetSelection({1, 1, 2, 2});
  // The queue holds a move over the target, then Escape, then the release. The drag is thus
  // cancelled while it is over a place that would accept it, and the release after it must not
  // drop anything.
  Driver.MouseMove(CellPoint(target, 2, 2));
  Driver.PressKey(VK_ESCAPE);
  Driver.MouseUp(CellPoint(target, 2, 2));
  EXPECT_EQ(source->OleDragStart(1, 1, source->ScreenToClient(at)), DROPEFFECT(DROPEFFECT_NONE));
  Driver.RunUntilIdle();
  // A cancelled drag does not raise the stop event, whereas a finished move or copy raises it
  // once.
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(source->Cells(1, 1), GridDropCellName(1, 1));
  EXPECT_EQ(target->Cells(2, 2), GridDropCellName(2, 2));
  target->DragDropSettings()->SetOleDropTarget(false);
}

TEST_F(GridDragLoopTest, CellsMovedWithinTheGridAreClearedAtTheSource) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  // Lets the cells travel as the cell stream as well as text. The other settings are left as they
  // are, so the moved cells are emptied and no row is deleted.
  grid->Navigation()->SetAllowFmtClipboard(true);
  grid->DragDropSettings()->SetOleDropTarget(true);
  DragCells(grid, {1, 1}, {1, 1, 2, 1}, grid, 3, 5);
  EXPECT_EQ(grid->Cells(3, 5), GridDropCellName(1, 1));
  EXPECT_EQ(grid->Cells(4, 5), GridDropCellName(2, 1));
  EXPECT_EQ(grid->Cells(1, 1), u"");
  EXPECT_EQ(grid->Cells(2, 1), u"");
  grid->DragDropSettings()->SetOleDropTarget(false);
}

// Cells moved within the grid onto a place that overlaps their own keep the
// text that landed there: the source empties only the cells the drop left
// behind, whether the cells came as text or as the cell stream.
TEST_F(GridDragLoopTest, CellsMovedOntoTheirOwnPlaceKeepWhatLanded) {
  for (const bool stream : {false, true}) {
    SCOPED_TRACE(stream ? "cell stream" : "text");
    TRevUvarorEvur* grid = MakeGrid(0);
    ShowForm();
    grid->Navigation()->SetAllowFmtClipboard(stream);
    grid->DragDropSettings()->SetOleDropTarget(true);
    // Columns 1 .. 3 of rows 1 .. 2 move one column right and one row down.
    EXPECT_EQ(DragCells(grid, {1, 1}, {1, 1, 3, 2}, grid, 2, 2), DROPEFFECT(DROPEFFECT_MOVE));
    for (int32_t r = 1; r <= 3; ++r)
      for (int32_t c = 1; c <= 4; ++c) {
        String expected = GridDropCellName(c, r);
        // The landing place is asked about first, because the two blocks overlap in columns 2 to 3
        // of row 2. Cell 2:2 was dragged away and written again, so it shows c1r1. Cell 1:1 was
        // only dragged away and is empty; 4:1 and 1:3 belong to neither block and keep their
        // names.
        if (c >= 2 && r >= 2)
          expected = GridDropCellName(c - 1, r - 1);
        else if (c <= 3 && r <= 2)
          expected = String();
        EXPECT_EQ(grid->Cells(c, r), expected) << "column " << c << " row " << r;
      }
    grid->DragDropSettings()->SetOleDropTarget(false);
    delete grid;
  }
}

// Rows moved within the grid onto rows of their own keep what landed: only
// the dragged rows the drop did not write go, also where the drop inserted
// its rows among the dragged ones.
TEST_F(GridDragLoopTest, RowsMovedOntoTheirOwnPlaceKeepWhatLanded) {
  struct Case {
    bool insertRows;
    int32_t rowCount;
    int32_t shown[4];  // the source rows that rows 1 .. 4 then show
  };
  // Rows 2 and 3 land on rows 3 and 4; without inserting they overwrite
  // rows 3 and 4 and row 2 goes, with inserting the moved rows come back
  // where they were.
  for (const Case& c : {Case{false, 7, {1, 2, 3, 5}}, Case{true, 8, {1, 2, 3, 4}}}) {
    SCOPED_TRACE(c.insertRows ? "rows inserted" : "rows overwritten");
    TRevUvarorEvur* grid = MakeGrid(0);
    ShowForm();
    grid->SetOptions(grid->Options() + TGridOptions{goRowSelect});
    grid->DragDropSettings()->SetOleRemoveRows(true);
    grid->DragDropSettings()->SetOleInsertRows(c.insertRows);
    grid->DragDropSettings()->SetOleDropTarget(true);
    // The pointer is over column 2, yet the checks read column 1: dragged whole rows land from the
    // column they started in.
    EXPECT_EQ(DragCells(grid, {2, 2}, {1, 2, 5, 3}, grid, 2, 3), DROPEFFECT(DROPEFFECT_MOVE));
    EXPECT_EQ(grid->RowCount(), c.rowCount);
    for (int32_t r = 1; r <= 4; ++r) EXPECT_EQ(grid->Cells(1, r), GridDropCellName(1, c.shown[r - 1])) << r;
    grid->DragDropSettings()->SetOleDropTarget(false);
    delete grid;
  }
}

// Moved onto a grid that takes no pasted text, the cells stay at the source.
TEST_F(GridDragLoopTest, CellsMovedOntoAGridThatTakesNoPasteStayAtTheSource) {
  TRevUvarorEvur* source = MakeGrid(0);
  TRevUvarorEvur* target = MakeGrid(320);
  ShowForm();
  target->SetOptions(target->Options() - TGridOptions{goEditing});
  target->DragDropSettings()->SetOleDropTarget(true);
  // The target writes nothing and answers no effect. The source empties its cells only after a
  // move, so this answer is what keeps them.
  EXPECT_EQ(DragCells(source, {2, 2}, {2, 2, 3, 2}, target, 1, 5), DROPEFFECT(DROPEFFECT_NONE));
  EXPECT_EQ(source->Cells(2, 2), GridDropCellName(2, 2));
  EXPECT_EQ(source->Cells(3, 2), GridDropCellName(3, 2));
  EXPECT_EQ(target->Cells(1, 5), GridDropCellName(1, 5));
  target->DragDropSettings()->SetOleDropTarget(false);
}

// Hidden columns and rows lie before, between and after the moved cells:
// the source empties the cells that showed in the selection and nothing
// else, whether or not hidden cells are saved.
TEST_F(GridDragLoopTest, MovedCellsLeaveEmptyTheCellsTheyShowedInPastHiddenColumnsAndRows) {
  for (const bool saveHidden : {false, true}) {
    SCOPED_TRACE(saveHidden ? "hidden cells saved" : "hidden cells not saved");
    TRevUvarorEvur* source = MakeGrid(0);
    TRevUvarorEvur* target = MakeGrid(320);
    source->SetColCount(9);
    source->SetRowCount(10);
    // The names are written again after the grid has grown, since MakeGrid filled only 6 columns
    // and 8 rows, and before hiding, while shown and real numbers still agree.
    for (int32_t r = 0; r < 10; ++r)
      for (int32_t c = 0; c < 9; ++c) source->SetCells(c, r, GridDropCellName(c, r));
    ShowForm();
    source->SaveHiddenCells = saveHidden;
    // The numbers are real ones: after column 1 is hidden, 4 still means the real column 4.
    // Columns 0 2 3 5 6 8 stay shown, and likewise rows 0 1 3 4 6 7 9.
    for (const int32_t c : {1, 4, 7}) source->HideColumn(c);
    for (const int32_t r : {2, 5, 8}) source->HideRow(r);
    target->DragDropSettings()->SetOleDropTarget(true);
    // Shown columns 1 .. 4 are the real columns 2, 3, 5 and 6; shown rows
    // 2 .. 5 the real rows 3, 4, 6 and 7.
    EXPECT_EQ(DragCells(source, {1, 2}, {1, 2, 4, 5}, target, 1, 1), DROPEFFECT(DROPEFFECT_MOVE));
    EXPECT_EQ(target->Cells(1, 1), GridDropCellName(2, 3));
    // With everything shown again the loop can also compare the cells that were hidden during the
    // drag. The real cell 4:5 lies inside the dragged block without having been shown, so it must
    // still have its name.
    source->UnHideRowsAll();
    source->UnHideColumnsAll();
    for (int32_t r = 0; r < 10; ++r)
      for (int32_t c = 0; c < 9; ++c) {
        const bool moved = (c == 2 || c == 3 || c == 5 || c == 6) && (r == 3 || r == 4 || r == 6 || r == 7);
        EXPECT_EQ(source->Cells(c, r), moved ? String() : GridDropCellName(c, r)) << "column " << c << " row " << r;
      }
    target->DragDropSettings()->SetOleDropTarget(false);
    delete source;
    delete target;
  }
}

}  // namespace

namespace {

// The same move as in the direct header test, but through the source's drag loop. Besides the
// column's new place it checks that the loop answers a move, that the stop event receives that
// effect, and that the button and the arrow are gone afterwards.
TEST_F(GridDragLoopTest, AHeaderDraggedOntoAnotherHeaderMovesItsColumn) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleColumnDragDrop(true);
  grid->DragDropSettings()->SetOleColumnReorder(true);
  grid->DragDropSettings()->SetShowCells(false);
  grid->DragDropSettings()->SetOleDropTarget(true);
  std::vector<int32_t> stops;
  grid->OnOleDragStop = [&](TObject*, int32_t effect) { stops.push_back(effect); };
  const TPoint at = CellPoint(grid, 1, 0);
  Driver.MouseMove(at);
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  Driver.MouseMove({at.x + 10, at.y});
  Driver.MouseMove(CellPoint(grid, 4, 0));
  Driver.MouseUp(CellPoint(grid, 4, 0));
  EXPECT_EQ(grid->OleDragStart(1, 0, grid->ScreenToClient(at)), DROPEFFECT(DROPEFFECT_MOVE));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(4, 0), GridDropCellName(1, 0));
  EXPECT_EQ(grid->Cells(4, 6), GridDropCellName(1, 6));
  EXPECT_EQ(stops, std::vector<int32_t>{DROPEFFECT_MOVE});
  EXPECT_FALSE(grid->HeaderDragButton()->Visible());
  EXPECT_FALSE(grid->ArrowWindow(arrUp)->Visible());
  grid->DragDropSettings()->SetOleDropTarget(false);
}

// The header button and the arrows are pop-up windows: on a form away from
// the screen's origin they stand over the grid, the button hanging with its
// bottom-left corner at the cursor.
TEST_F(GridDragLoopTest, TheHeaderButtonAndTheArrowsOfADragStandOnTheScreenOverTheGrid) {
  // Away from the origin, client and screen coordinates differ by some hundreds of pixels. On a
  // form at 0:0 a window placed with the wrong kind would be nearly right and could pass
  // unnoticed.
  Form->SetBounds(300, 200, 700, 300);
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleColumnDragDrop(true);
  grid->DragDropSettings()->SetOleColumnReorder(true);
  grid->DragDropSettings()->SetShowCells(false);
  grid->DragDropSettings()->SetOleDropTarget(true);
  std::optional<TPoint> cursor, buttonBottomLeft, down, up;
  // The windows are measured while the drag is going on, because they are hidden once it is over.
  // Each call overwrites the last readings, so those compared below come from the final move over.
  grid->OnOleDragOver = [&](TObject*, int32_t, int32_t, bool&) {
    TPoint at;
    GetCursorPos(&at);
    cursor = at;
    TRect r;
    if (GetWindowRect(grid->HeaderDragButton()->Handle(), &r)) buttonBottomLeft = TPoint{r.Left, r.Bottom};
    if (GetWindowRect(grid->ArrowWindow(arrDown)->Handle(), &r)) down = TPoint{r.Left, r.Top};
    if (GetWindowRect(grid->ArrowWindow(arrUp)->Handle(), &r)) up = TPoint{r.Left, r.Top};
  };
  const TPoint at = CellPoint(grid, 1, 0);
  Driver.MouseMove(at);
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  Driver.MouseMove({at.x + 10, at.y});
  Driver.MouseMove(CellPoint(grid, 4, 0));
  Driver.MouseMove(CellPoint(grid, 4, 0));
  Driver.MouseUp(CellPoint(grid, 4, 0));
  grid->OleDragStart(1, 0, grid->ScreenToClient(at));
  Driver.RunUntilIdle();
  // Each value stays unset until the event has run and the window's rectangle could be read; the
  // checks below would otherwise read from empty optionals.
  ASSERT_TRUE(cursor && buttonBottomLeft && down && up);
  EXPECT_EQ(*cursor, CellPoint(grid, 4, 0));
  EXPECT_EQ(*buttonBottomLeft, *cursor);
  const TRect target = grid->CellRect(4, 0);
  // The down arrow stands above the header cell, its top 8 pixels over the cell's, and the up
  // arrow begins at the cell's bottom. Both start 5 pixels left of the edge where the column would
  // go in.
  EXPECT_EQ(*down, grid->ClientToScreen({target.Left - 5, target.Top - 8}));
  EXPECT_EQ(*up, grid->ClientToScreen({target.Left - 5, target.Bottom}));
  grid->DragDropSettings()->SetOleDropTarget(false);
}

// Text dragged over a cell shows the row arrow on the screen at the row.
TEST_F(GridDropTest, TheRowArrowOfATextDragStandsOnTheScreenAtTheRow) {
  Form->SetBounds(300, 200, 400, 300);
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"perch");
  IDropTarget* target = grid->DropTarget();
  ASSERT_EQ(EnterAndMoveOver(grid, text.Get(), CellPoint(grid, 2, 3)), DROPEFFECT(DROPEFFECT_MOVE));
  TRect arrow;
  ASSERT_TRUE(GetWindowRect(grid->ArrowWindow(arrLeft)->Handle(), &arrow));
  const TRect cell = grid->CellRect(2, 3);
  // The arrow lies outside the cell, 10 pixels to the left of it, and starts 5 pixels above its
  // top, so it marks the border above which a row would go in.
  EXPECT_EQ((TPoint{arrow.Left, arrow.Top}), grid->ClientToScreen({cell.Left - 10, cell.Top - 5}));
  target->DragLeave();
}

// Read right to left, a dragged header lands before the target column, whose
// leading edge is its right one, or past the last column at its left edge;
// text lands at the row's start, which is its right end.
TEST_F(GridDropTest, RightToLeftDropArrowsMarkTheLeadingEdges) {
  // Must stay alive for the whole test: right-to-left layout depends on it while the grid is
  // built, shown and dragged over.
  const MiddleEastScope hebrew;
  Form->SetBounds(300, 200, 400, 300);
  TRevUvarorEvur* grid = MakeGrid(0);
  grid->SetBiDiMode(bdRightToLeft);
  ShowForm();
  IDropTarget* target = grid->DropTarget();
  auto topLeft = [](TArrowWindow* arrow) {
    TRect r;
    EXPECT_TRUE(GetWindowRect(arrow->Handle(), &r));
    return TPoint{r.Left, r.Top};
  };
  TComPtr<IDataObject> header(new TSourceDataObject(String(), String(), 1, nullptr));
  DROPEFFECT effect = EnterAndMoveOver(grid, header.Get(), CellPoint(grid, 3, 0));
  const TRect column = grid->CellRect(3, 0);
  EXPECT_EQ(topLeft(grid->ArrowWindow(arrDown)), grid->ClientToScreen({column.Right - 5, column.Top - 8}));
  EXPECT_EQ(topLeft(grid->ArrowWindow(arrUp)), grid->ClientToScreen({column.Right - 5, column.Bottom}));
  // Past the last column (left of it, read right to left).
  const TRect last = grid->CellRect(5, 0);
  // The columns run from right to left, so the free strip is on the left of column 5. Twenty
  // pixels beyond its left edge is still inside the grid but past the last column.
  const TPoint beyond = grid->ClientToScreen({last.Left - 20, (last.Top + last.Bottom) / 2});
  effect = DROPEFFECT_MOVE;
  target->DragOver(MK_LBUTTON, beyond, &effect);
  ASSERT_EQ(effect, DROPEFFECT(DROPEFFECT_MOVE));
  EXPECT_EQ(topLeft(grid->ArrowWindow(arrDown)), grid->ClientToScreen({last.Left - 5, last.Top - 8}));
  target->DragLeave();

  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"perch");
  effect = DROPEFFECT_MOVE;
  target->DragEnter(text.Get(), MK_LBUTTON, CellPoint(grid, 2, 3), &effect);
  effect = DROPEFFECT_MOVE;
  target->DragOver(MK_LBUTTON, CellPoint(grid, 2, 3), &effect);
  const TRect cell = grid->CellRect(2, 3);
  // The row arrow changes sides with the reading direction: the window for the right arrow is
  // used, beginning at the cell's right edge, and the left one must stay hidden.
  EXPECT_TRUE(grid->ArrowWindow(arrRight)->Visible());
  EXPECT_FALSE(grid->ArrowWindow(arrLeft)->Visible());
  EXPECT_EQ(topLeft(grid->ArrowWindow(arrRight)), grid->ClientToScreen({cell.Right, cell.Top - 5}));
  target->DragLeave();
  EXPECT_FALSE(grid->ArrowWindow(arrRight)->Visible());
}

// Text dragged over the first column of a grid scrolled to the right moves
// it back one column at a time, at most once per tick of the grid's timer.
TEST_F(GridDropTest, ColumnsScrollUnderADragOncePerTimerTick) {
  TRevUvarorEvur* grid = MakeGrid(0);
  // Twenty columns of 40 pixels need 800, far more than the grid's 300, so that it can be scrolled
  // to the right at all.
  grid->SetColCount(20);
  ShowForm();
  grid->SetLeftCol(6);
  ASSERT_EQ(grid->LeftCol(), 6);
  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"perch");
  IDropTarget* target = grid->DropTarget();
  const TPoint at = CellPoint(grid, 0, 3);
  DROPEFFECT effect = DROPEFFECT_MOVE;
  target->DragEnter(text.Get(), MK_LBUTTON, at, &effect);
  auto over = [&](int32_t times) {
    for (int32_t i = 0; i < times; ++i) {
      effect = DROPEFFECT_MOVE;
      target->DragOver(MK_LBUTTON, at, &effect);
    }
  };
  // Entering and three moves at the same point scroll one step, from 6 to 5. The moves alone do
  // not earn another step; that takes a tick of the timer.
  over(3);
  EXPECT_EQ(grid->LeftCol(), 5);
  // The tick is sent by hand and handled before the call returns, so the test does not wait on the
  // clock. It allows one more step, and the next three moves go from 5 to 4.
  SendMessage(grid->Handle(), WM_TIMER, GridTimerID, 0);
  over(3);
  EXPECT_EQ(grid->LeftCol(), 4);
  target->DragLeave();
}

// Read right to left the row arrow is the one that points left from the
// row's right end: a drop of rich text, a URL or a file takes it away too.
TEST_F(GridDropTest, RightToLeftTheRowArrowGoesWithEveryDrop) {
  const MiddleEastScope hebrew;
  Form->SetBounds(300, 200, 400, 300);
  TRevUvarorEvur* grid = MakeGrid(0);
  grid->SetBiDiMode(bdRightToLeft);
  ShowForm();
  SetRTFDropEnabled(true);
  enum Kind { kRichText, kUrl, kFile };
  // The three kinds share one grid, so an arrow left standing by one drop would still be there in
  // the next round.
  for (const Kind kind : {kRichText, kUrl, kFile}) {
    SCOPED_TRACE(kind);
    TComPtr<TGlobalDataObject> data(new TGlobalDataObject());
    if (kind == kRichText) data->SetBytes(RichTextClipFormat(), "pike", 5);
    // A URL alone: with text beside it the text's drop takes the arrows.
    if (kind == kUrl) data->SetBytes(URLClipFormat(), "", 1);
    if (kind == kFile) data->SetFiles({u"one.txt"});
    const TPoint at = CellPoint(grid, 2, 3);
    ASSERT_NE(EnterAndMoveOver(grid, data.Get(), at), DROPEFFECT(DROPEFFECT_NONE));
    // The arrow has to be up before the drop. Otherwise the check that it is gone would also pass
    // for a drag that had not shown it.
    ASSERT_TRUE(grid->ArrowWindow(arrRight)->Visible());
    DROPEFFECT effect = DROPEFFECT_MOVE;
    // Drop is called directly, because DropOn would enter the target a second time.
    grid->DropTarget()->Drop(data.Get(), 0, at, &effect);
    for (int32_t arrow : {arrUp, arrDown, arrLeft, arrRight})
      EXPECT_FALSE(grid->ArrowWindow(arrow)->Visible()) << arrow;
  }
}

TEST_F(GridDragLoopTest, ADragBehindAHiddenColumnCarriesTheShownCells) {
  // The header button names the dragged column; the rich text is the pressed cell's.
  TRevUvarorEvur* grid = MakeGrid(0);
  TRevUvarorEvur* target = MakeGrid(320);
  ShowForm();
  grid->HideColumn(1);
  grid->DragDropSettings()->SetOleColumnDragDrop(true);
  grid->DragDropSettings()->SetShowCells(false);
  const TPoint header = CellPoint(grid, 1, 0);
  Driver.MouseMove(header);
  Driver.MouseDown(header);
  Driver.RunUntilIdle();
  // Escape is queued ahead of the drag, so the loop ends at once. The button's caption has been
  // set by then and can still be read after the drag.
  Driver.PressKey(VK_ESCAPE);
  Driver.MouseUp(header);
  grid->OleDragStart(1, 0, grid->ScreenToClient(header));
  Driver.RunUntilIdle();
  // With column 1 hidden, the header pressed at shown column 1 is that of the real column 2.
  EXPECT_EQ(grid->HeaderDragButton()->Caption(), GridDropCellName(2, 0));

  SetRTFDropEnabled(true);
  target->DragDropSettings()->SetOleDropTarget(true);
  // The pressed cell is 2:2 as shown, which is the real column 3, so the target must receive c3r2.
  // Taking the shown number for a real one would deliver c2r2.
  DragCells(grid, {2, 2}, {2, 2, 2, 2}, target, 3, 4, true);
  EXPECT_EQ(target->Cells(3, 4), GridDropCellName(3, 2));
  target->DragDropSettings()->SetOleDropTarget(false);
}

TEST_F(GridDropTest, AHiddenColumnDraggedFromAListIsShownAtTheDropPosition) {
  TRevUvarorEvur* grid = MakeGrid(0);
  auto* list = Add<TListBox>({0, 250, 100, 290});
  ShowForm();
  list->Items()->Add(u"c2");
  list->Items()->Add(u"other");
  grid->HideColumn(2);
  // ColCount counts the shown columns: hiding one takes it from 6 to 5, and the drop brings it
  // back to 6.
  ASSERT_EQ(grid->ColCount(), 5);
  // Tells the grid which list the column comes from. Without this the drop could not know which
  // list has to lose its entry. The data object must name the same column, 2.
  grid->OleColumnDragStart(2, 0, list);
  TComPtr<IDataObject> data(new TSourceDataObject(String(), String(), 2, nullptr));
  DropOn(grid, data.Get(), CellPoint(grid, 4, 0));
  EXPECT_EQ(grid->ColCount(), 6);
  // Shown before the drop are 0 1 3 4 5. Column 2 goes in at position 4, which gives 0 1 3 4 2 5,
  // and its cells come back with it.
  EXPECT_EQ(grid->Cells(4, 3), GridDropCellName(2, 3));
  EXPECT_EQ(list->Items()->Count(), 1);
  EXPECT_EQ(list->Items()->Strings(0), u"other");
  // The remembered column is cleared by the drop, so that a later header drag is not taken for one
  // from the list.
  EXPECT_EQ(grid->ListDragColumn(), -1);
}

// The list names the column by the place it had before any column moved.
TEST_F(GridDropTest, AListColumnIsFoundThroughTheColumnOrderAfterColumnsMoved) {
  TRevUvarorEvur* grid = MakeGrid(0);
  auto* list = Add<TListBox>({0, 250, 100, 290});
  ShowForm();
  list->Items()->Add(u"c2");
  grid->MoveColumn(2, 4);  // shown: c0 c1 c3 c4 c2 c5
  ASSERT_EQ(grid->Cells(4, 3), GridDropCellName(2, 3));
  // Column c2 now stands at position 4 and is hidden by that number, while the list and the data
  // object go on calling it 2. The drop has to translate between the two; taking 2 as the present
  // position would miss it.
  grid->HideColumn(4);
  grid->OleColumnDragStart(2, 0, list);
  TComPtr<IDataObject> data(new TSourceDataObject(String(), String(), 2, nullptr));
  DropOn(grid, data.Get(), CellPoint(grid, 1, 0));
  ASSERT_EQ(grid->ColCount(), 6);
  // With c2 hidden, 0 1 3 4 5 remain. Dropped on position 1 it goes in before column 1, which
  // gives the order listed here.
  const int32_t shown[] = {0, 2, 1, 3, 4, 5};
  for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(grid->Cells(c, 3), GridDropCellName(shown[c], 3)) << c;
  EXPECT_EQ(list->Items()->Count(), 0);
}

TEST_F(GridDropTest, TextDroppedBelowTheLastRowIsAppended) {
  TRevUvarorEvur* grid = MakeGrid(0);
  // Four rows leave free space under the last one. With the usual eight, a point 20 pixels below
  // it might fall outside the grid.
  grid->SetRowCount(4);
  ShowForm();
  grid->DragDropSettings()->SetOleEntireRows(true);
  grid->DragDropSettings()->SetOleAppendRows(true);
  grid->DragDropSettings()->SetOleInsertRows(true);
  TComPtr<TGlobalDataObject> text(new TGlobalDataObject());
  text->SetUnicodeText(u"new\trow");
  const TRect last = grid->CellRect(1, 3);
  const TPoint below = grid->ClientToScreen({last.Left + 5, last.Bottom + 20});
  IDropTarget* target = grid->DropTarget();
  DROPEFFECT effect = EnterAndMoveOver(grid, text.Get(), below);
  EXPECT_EQ(effect, DROPEFFECT(DROPEFFECT_MOVE));
  EXPECT_TRUE(grid->ArrowWindow(arrLeft)->Visible());
  EXPECT_EQ(grid->ArrowWindow(arrLeft)->Top(), grid->ClientToScreen({0, last.Bottom - 5}).y)
      << "the arrow stands at the last row's bottom";
  effect = DROPEFFECT_MOVE;
  target->Drop(text.Get(), 0, below, &effect);
  // The new row is number 4, after the old last row, which keeps its text. Without appending there
  // would be no row at the pointer to insert before.
  EXPECT_EQ(grid->RowCount(), 5);
  EXPECT_EQ(grid->Cells(1, 4), u"new");
  EXPECT_EQ(grid->Cells(2, 4), u"row");
  EXPECT_EQ(grid->Cells(1, 3), GridDropCellName(1, 3));
}

// What a drag shows of the picture of the dragged cells (ShowCells), seen
// from the target grid while the drag passes over it.
struct TDragPictureWatch {
  int32_t Overs = 0;
  bool Shown = true;
  bool AtCursor = true;
  TSize Size{};
  TColor Pixel = clNone;
  // The point is counted from the top left corner of the picture, not of the grid, and must be set
  // before the drag starts.
  TPoint PixelAt{};

  void Watch(TRevUvarorEvur* source, TRevUvarorEvur* target) {
    // The handler keeps pointers to this object and to the source, so both must outlive the drag.
    // It also replaces a handler set before on the target.
    target->OnOleDragOver = [this, source](TObject*, int32_t, int32_t, bool&) {
      ++Overs;
      TForm* picture = source->DragImageForm();
      // A missing picture at a single move over settles Shown as false for the rest of the drag.
      if (!picture) {
        Shown = false;
        return;
      }
      TPoint cursor;
      GetCursorPos(&cursor);
      // The picture hangs 4 pixels right of and below the cursor, so it does not lie under the
      // pointer and hide the target from the drag.
      AtCursor = AtCursor && picture->Left() == cursor.x + 4 && picture->Top() == cursor.y + 4;
      Shown = Shown && IsWindowVisible(picture->Handle());
      Size = {picture->ClientWidth(), picture->ClientHeight()};
      for (int32_t i = 0; i < picture->ControlCount(); ++i)
        if (auto* image = dynamic_cast<TImage*>(picture->Controls(i)))
          Pixel = image->Picture()->Bitmap()->Canvas()->Pixels(PixelAt.x, PixelAt.y);
    };
  }
};

TEST_F(GridDragLoopTest, ThePictureOfTheCellsHangsAtTheCursorWithoutTheHighlight) {
  TRevUvarorEvur* source = MakeGrid(0);
  TRevUvarorEvur* target = MakeGrid(320);
  ShowForm();
  source->DragDropSettings()->SetShowCells(true);
  target->DragDropSettings()->SetOleDropTarget(true);
  source->SetColors(2, 3, clYellow);
  const TRect first = source->CellRect(1, 2), last = source->CellRect(2, 3);
  TDragPictureWatch watch;
  // Five pixels in from the bottom right corner of cell 2:3, converted to the picture's own
  // coordinates by taking off the corner of the first cell, 1:2.
  watch.PixelAt = {last.Right - 5 - first.Left, last.Bottom - 5 - first.Top};
  watch.Watch(source, target);
  DragCells(source, {2, 2}, {1, 2, 2, 3}, target, 3, 5, true);
  EXPECT_GT(watch.Overs, 0);
  EXPECT_TRUE(watch.Shown);
  EXPECT_TRUE(watch.AtCursor);
  EXPECT_EQ(watch.Size.cx, last.Right - first.Left + 1);
  EXPECT_EQ(watch.Size.cy, last.Bottom - first.Top + 1);
  // The cell is selected while it is dragged. The highlight would cover the yellow, so seeing it
  // proves that the picture was drawn with the selection left out.
  EXPECT_EQ(watch.Pixel, clYellow) << "the selected cell shows its own colour";
  EXPECT_EQ(source->DragImageForm(), nullptr);
  // The highlight is left out for the picture only and must be back on the grid after the drag.
  EXPECT_TRUE(source->ShowSelection());
  // The press was in cell 2:2, but it is the top left cell of the selection, 1:2, that lands under
  // the pointer.
  EXPECT_EQ(target->Cells(3, 5), GridDropCellName(1, 2));
  target->DragDropSettings()->SetOleDropTarget(false);
}

// A drop target that notes where the source's picture of the cells hangs
// when a drag enters it.
class TPictureAtEntry : public TDSGDropTarget {
 public:
  explicit TPictureAtEntry(TRevUvarorEvur* Source) : FSource(Source) {}
  void DragMouseEnter() override {
    ++Entries;
    if (TForm* picture = FSource->DragImageForm()) Picture = TPoint{picture->Left(), picture->Top()};
  }
  int32_t Entries = 0;
  std::optional<TPoint> Picture;

 private:
  TRevUvarorEvur* FSource;
};

TEST_F(GridDragLoopTest, ADragStartedByTheMouseShowsThePictureAtThePress) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleDropSource(true);
  grid->DragDropSettings()->SetShowCells(true);
  TComPtr<TPictureAtEntry> target(new TPictureAtEntry(grid));
  // Registered on the window by hand, so SetOleDropTarget stays unused here and RevokeDragDrop has
  // to take the registration back.
  ASSERT_EQ(RegisterDragDrop(grid->Handle(), target.Get()), S_OK);
  // The pressed cell is the selected one of a grid that does not edit, so
  // the press arms the drag.
  grid->SetOptions(grid->Options() - TGridOptions{goEditing});
  grid->SetCol(2);
  grid->SetRow(2);
  const TPoint at = CellPoint(grid, 2, 2);
  Driver.MouseMove(at);
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  // The button is still down when the move arrives; Escape ends the drag.
  // The move goes up and left, off the picture that hangs from the press.
  const TPoint moved{at.x - 10, at.y - 10};
  Driver.MouseMove(moved);
  Driver.PressKey(VK_ESCAPE);
  // The drag runs inside this call: the queued move starts it and Escape ends it. The release
  // comes later, so the button counts as held the whole time.
  Driver.RunUntilIdle();
  Driver.MouseUp(moved);
  Driver.RunUntilIdle();
  RevokeDragDrop(grid->Handle());
  ASSERT_EQ(target->Entries, 1) << "moving off the press starts the drag";
  ASSERT_TRUE(target->Picture.has_value());
  // The expected place is the press itself, neither the point moved to, 10 pixels up and left, nor
  // the 4 pixels from the cursor that the picture keeps later on.
  EXPECT_EQ(target->Picture->x, at.x);
  EXPECT_EQ(target->Picture->y, at.y);
  EXPECT_EQ(grid->DragImageForm(), nullptr);
}

TEST_F(GridDragLoopTest, EscapeTakesThePictureOfTheCellsAway) {
  TRevUvarorEvur* source = MakeGrid(0);
  TRevUvarorEvur* target = MakeGrid(320);
  ShowForm();
  source->DragDropSettings()->SetShowCells(true);
  target->DragDropSettings()->SetOleDropTarget(true);
  const TPoint at = CellPoint(source, 1, 1);
  TDragPictureWatch watch;
  watch.Watch(source, target);
  Driver.MouseMove(at);
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  source->SetSelection({1, 1, 1, 1});
  Driver.MouseMove(CellPoint(target, 2, 2));
  // The drag gets a second point inside the target before Escape, so the watch has a move over to
  // record and the final checks do not rest on starting values.
  Driver.MouseMove(CellPoint(target, 2, 3));
  Driver.PressKey(VK_ESCAPE);
  Driver.MouseUp(CellPoint(target, 2, 2));
  EXPECT_EQ(source->OleDragStart(1, 1, source->ScreenToClient(at)), DROPEFFECT(DROPEFFECT_NONE));
  Driver.RunUntilIdle();
  EXPECT_GT(watch.Overs, 0);
  EXPECT_TRUE(watch.Shown);
  EXPECT_EQ(source->DragImageForm(), nullptr);
  target->DragDropSettings()->SetOleDropTarget(false);
}

TEST_F(GridDragLoopTest, AHeaderDragShowsThePictureOfTheColumnInsteadOfTheButton) {
  TRevUvarorEvur* grid = MakeGrid(0);
  ShowForm();
  grid->DragDropSettings()->SetOleColumnDragDrop(true);
  grid->DragDropSettings()->SetOleColumnReorder(true);
  grid->DragDropSettings()->SetShowCells(true);
  grid->DragDropSettings()->SetOleDropTarget(true);
  TDragPictureWatch watch;
  // The grid is source and target at once, so its own event is watched for its own picture.
  watch.Watch(grid, grid);
  bool buttonShown = false;
  // The capture copies the handler that Watch has set before the assignment replaces it. Calling
  // that copy keeps the watch counting while the button is looked at too.
  grid->OnOleDragOver = [&, over = grid->OnOleDragOver](TObject* sender, int32_t row, int32_t col, bool& allow) {
    over(sender, row, col, allow);
    buttonShown = buttonShown || grid->HeaderDragButton()->Visible();
  };
  const TPoint at = CellPoint(grid, 1, 0);
  Driver.MouseMove(at);
  Driver.MouseDown(at);
  Driver.RunUntilIdle();
  Driver.MouseMove({at.x + 10, at.y});
  Driver.MouseMove(CellPoint(grid, 4, 0));
  Driver.MouseUp(CellPoint(grid, 4, 0));
  EXPECT_EQ(grid->OleDragStart(1, 0, grid->ScreenToClient(at)), DROPEFFECT(DROPEFFECT_MOVE));
  Driver.RunUntilIdle();
  EXPECT_GT(watch.Overs, 0);
  EXPECT_TRUE(watch.Shown);
  EXPECT_FALSE(buttonShown);
  // Row 0 down to the last row shown, one column wide.
  const TRect top = grid->CellRect(4, 0);
  // The last row shown is the top scrolling row plus the number of visible rows less one. With top
  // row 1 and 7 rows visible that is row 7.
  const TRect bottom = grid->CellRect(4, grid->TopRow() + grid->VisibleRowCount() - 1);
  // The dragged column was number 1, but column 4 can serve for the measure because the grid gives
  // both the same width. The picture is one pixel larger than the cells each way.
  EXPECT_EQ(watch.Size.cx, top.Right - top.Left + 1);
  EXPECT_EQ(watch.Size.cy, bottom.Bottom - top.Top + 1);
  EXPECT_EQ(grid->Cells(4, 0), GridDropCellName(1, 0));
  EXPECT_EQ(grid->DragImageForm(), nullptr);
  grid->DragDropSettings()->SetOleDropTarget(false);
}

}  // namespace
