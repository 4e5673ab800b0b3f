// The workbook control through the offscreen driver: sheets, tabs in step,
// switching with everything a sheet keeps, adding, inserting, removing,
// renaming, the sheet-change veto and the border.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/options/sort_settings.h"
#include "grid/workbook/grid_workbook.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/tab_set.h"

namespace {

// Starts each test with the workbook's window already made. That has run SetUpChildren, so Grid()
// and TabSet() exist, the change handlers are connected and sheet 0 is active.
class WorkbookTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Book = Add<TDazGridWorkbook>({10, 10, 330, 210});
    ShowForm();
  }
  std::vector<String> TabNames() {
    std::vector<String> names;
    for (int32_t i = 0; i < Book->TabSet()->Tabs()->Count(); ++i) names.push_back(Book->TabSet()->Tabs()->Strings(i));
    return names;
  }
  void ClickTab(int32_t i) {
    TRect r = Book->TabSet()->ItemRect(i);
    Driver.AdvanceClock(1000);
    Driver.Click(Book->TabSet()->ClientToScreen({(r.Left + r.Right) / 2, r.Top + 5}));
    Driver.RunUntilIdle();
  }
  TDazGridWorkbook* Book = nullptr;
};

TEST_F(WorkbookTest, ANewControlHasThreeSheetsTheFirstSelectedAndAnEmptyDefaultGrid) {
  EXPECT_EQ(TabNames(), (std::vector<String>{u"Sheet 1", u"Sheet 2", u"Sheet 3"}));
  EXPECT_EQ(Book->TabSet()->TabIndex(), 0);
  EXPECT_EQ(Book->ActiveSheet(), 0);
  TRevUvarorEvur defaults(nullptr);
  EXPECT_EQ(Book->Grid()->RowCount(), defaults.RowCount());
  EXPECT_EQ(Book->Grid()->ColCount(), defaults.ColCount());
  EXPECT_TRUE(Book->Grid()->Options().Contains(goEditing));
  EXPECT_EQ(Book->Grid()->Align(), alClient);
  EXPECT_EQ(Book->TabSet()->Align(), alBottom);
  EXPECT_TRUE(Book->TabSet()->SoftTop());
  EXPECT_EQ(Book->Version(), u"3.3.1.0");
}

// One grid serves all sheets, so the pointer stays good across switches. SetActiveSheet stores the
// grid into the sheet it leaves, then empties the grid if the new sheet's stream has size 0, or
// else loads that stream. Sheet 1 goes both ways here.
TEST_F(WorkbookTest, SwitchingAwayAndBackRestoresEverythingTheSheetKeeps) {
  TRevUvarorEvur* grid = Book->Grid();
  grid->SetColCount(8);
  grid->SetRowCount(40);
  grid->SetCells(0, 0, u"fixed");
  grid->SetCells(3, 5, u"pike");
  grid->CellProperties(3, 5)->SetBrushColor(0x00FF00);
  grid->SetColWidths(3, 77);
  grid->SetRowHeights(5, 31);
  grid->SetSelection(TGridRect{2, 6, 2, 6});
  grid->SetTopRow(4);
  grid->SortSettings()->SetColumn(3);
  const int32_t topRow = grid->TopRow(), leftCol = grid->LeftCol();
  // StoreSheet turns SaveFixedCells on so that cell (0, 0) gets into the stream, and
  // SetActiveSheet then puts the caller's value back. Starting from false shows both: the text
  // returns and the flag is still false.
  grid->SaveFixedCells = false;

  Book->SetActiveSheet(1);
  EXPECT_EQ(grid->Cells(3, 5), u"");
  EXPECT_EQ(grid->RowCount(), TRevUvarorEvur(nullptr).RowCount()) << "a new sheet has the default counts";
  EXPECT_EQ(Book->TabSet()->TabIndex(), 1);
  EXPECT_FALSE(grid->SaveFixedCells) << "kept around the switch";
  grid->SetCells(1, 1, u"other");

  Book->SetActiveSheet(0);
  EXPECT_EQ(grid->ColCount(), 8);
  EXPECT_EQ(grid->RowCount(), 40);
  EXPECT_EQ(grid->Cells(0, 0), u"fixed");
  EXPECT_EQ(grid->Cells(3, 5), u"pike");
  EXPECT_EQ(grid->CellProperties(3, 5)->BrushColor(), 0x00FF00);
  EXPECT_EQ(grid->ColWidths(3), 77);
  EXPECT_EQ(grid->RowHeights(5), 31);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_EQ(grid->TopRow(), topRow);
  EXPECT_EQ(grid->LeftCol(), leftCol);
  EXPECT_EQ(grid->SortSettings()->Column(), 3);
  EXPECT_EQ(grid->Cells(1, 1), u"");

  Book->SetActiveSheet(1);
  EXPECT_EQ(grid->Cells(1, 1), u"other");
}

// A stream written with a collapsed node would lack its rows, so StoreSheet expands all nodes
// first. Contracting takes the count from 8 to 6, and the sheet returns with 8 rows.
TEST_F(WorkbookTest, RowsOfACollapsedNodeComeBackExpanded) {
  TRevUvarorEvur* grid = Book->Grid();
  grid->SetRowCount(8);
  for (int32_t r = 1; r < 8; ++r) grid->SetCells(1, r, u"row " + IntToStr(r));
  grid->AddNode(2, 3);
  grid->ContractNode(2);
  ASSERT_EQ(grid->RowCount(), 6);

  Book->SetActiveSheet(1);
  Book->SetActiveSheet(0);
  ASSERT_EQ(grid->RowCount(), 8);
  for (int32_t r = 1; r < 8; ++r) EXPECT_EQ(grid->Cells(1, r), u"row " + IntToStr(r));
}

// Hiding rows 3 and 4 leaves 8 - 2 = 6. StoreSheet shows them again before writing, so the text
// and colour of row 4 survive, but not the fact that it was hidden.
TEST_F(WorkbookTest, HiddenRowsComeBackShownWithTheirSheetAndStayOutOfOthers) {
  TRevUvarorEvur* grid = Book->Grid();
  grid->SetRowCount(8);
  for (int32_t r = 1; r < 8; ++r) grid->SetCells(1, r, u"row " + IntToStr(r));
  grid->CellProperties(1, 4)->SetBrushColor(0x00FF00);
  grid->HideRows(3, 4);
  ASSERT_EQ(grid->RowCount(), 6);

  Book->SetActiveSheet(1);
  EXPECT_EQ(grid->NumHiddenRows(), 0) << "a new sheet starts without hidden rows";
  EXPECT_EQ(grid->RowCount(), TRevUvarorEvur(nullptr).RowCount());
  for (int32_t r = 0; r < grid->RowCount(); ++r) EXPECT_EQ(grid->Cells(1, r), u"") << r;

  Book->SetActiveSheet(0);
  ASSERT_EQ(grid->RowCount(), 8);
  for (int32_t r = 1; r < 8; ++r) EXPECT_EQ(grid->Cells(1, r), u"row " + IntToStr(r));
  EXPECT_EQ(grid->CellProperties(1, 4)->BrushColor(), 0x00FF00);
}

// SetActiveSheet closes the open editor before it stores the sheet; in the other order the typed 7
// would miss the stream.
TEST_F(WorkbookTest, SwitchingSheetsWritesBackWhatEveryEditorKindHolds) {
  const TEditorType kinds[] = {edComboEdit,      edComboList,    edSpinEdit,           edEditBtn,
                               edNumericEditBtn, edMemoDropDown, edCalculatorDropDown, edTrackbarDropDown};
  for (TEditorType kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    Book->SetActiveSheet(0);
    TRevUvarorEvur* grid = Book->Grid();
    grid->UnHideColumnsAll();
    grid->SetColCount(6);
    grid->SetRowCount(6);
    // Empties the cell, or the 7 of the round before would let a lost value pass.
    grid->SetCells(3, 2, u"");
    grid->HideColumn(1);  // the edited cell's real column 3 shows as column 2
    grid->HideColumn(5);
    grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
    if (kind == edComboList) {
      grid->ClearComboString();
      grid->AddComboString(u"7");
    }
    grid->SetFocus();
    // SetCol counts shown columns while Cells counts all of them: shown column 2 is read back
    // below as Cells(3, 2).
    grid->SetCol(2);
    grid->SetRow(2);
    grid->ShowInplaceEdit();
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditMode());
    Driver.TypeText(u"7");
    Driver.RunUntilIdle();

    Book->SetActiveSheet(1);
    EXPECT_FALSE(grid->EditMode());
    grid->OnGetEditorType = nullptr;
    Book->SetActiveSheet(0);
    EXPECT_EQ(grid->Cells(3, 2), u"7");
  }
}

TEST_F(WorkbookTest, InsertingASheetWritesBackTheOpenEditorIntoTheSheetItStores) {
  TRevUvarorEvur* grid = Book->Grid();
  grid->OnGetEditorType = [](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = edComboEdit; };
  grid->SetFocus();
  grid->SetCol(2);
  grid->SetRow(2);
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  Driver.TypeText(u"7");
  Driver.RunUntilIdle();

  // InsertSheet closes the editor and stores sheet 0 before the new sheet takes index 0. It then
  // sets the active index to -1, so that SetActiveSheet(0) neither returns early nor stores the
  // old cells into the new sheet.
  Book->InsertSheet(0, u"X");
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(2, 2), u"") << "the new sheet is empty";
  grid->OnGetEditorType = nullptr;
  Book->SetActiveSheet(1);
  EXPECT_EQ(grid->Cells(2, 2), u"7");
}

// With column 1 hidden the shown count is 4, so real column 4 lies beyond it. ShowEmptySheet
// therefore shows all columns before it clears the grid and sets the default counts.
TEST_F(WorkbookTest, AnEmptySheetShowsNothingOfTheLastColumnsBehindAHiddenOne) {
  TRevUvarorEvur* grid = Book->Grid();
  grid->SetColCount(5);
  grid->SetCells(4, 1, u"tail");
  grid->CellProperties(4, 2)->SetBrushColor(0x00FF00);
  grid->HideColumn(1);
  Book->SetActiveSheet(1);
  grid->UnHideColumn(1);
  EXPECT_EQ(grid->Cells(4, 1), u"");
  EXPECT_FALSE(grid->HasCellProps(4, 2));
}

TEST_F(WorkbookTest, HiddenAndMovedColumnsComeBackWithTheirSheetAndStayOutOfOthers) {
  TRevUvarorEvur* grid = Book->Grid();
  grid->SetColCount(6);
  for (int32_t c = 0; c < 6; ++c) grid->SetCells(c, 1, u"c" + IntToStr(c));
  grid->MoveColumn(4, 1);  // c0 c4 c1 c2 c3 c5
  grid->HideColumn(2);
  grid->HideColumn(5);
  const auto texts = [grid] {
    std::vector<String> row;
    for (int32_t c = 0; c < grid->TotalColCount(); ++c) row.push_back(grid->Cells(c, 1));
    return row;
  };

  Book->SetActiveSheet(1);
  EXPECT_EQ(grid->NumHiddenColumns(), 0) << "a new sheet starts without hidden columns";
  EXPECT_EQ(grid->ColCount(), TRevUvarorEvur(nullptr).ColCount());
  grid->SetCells(2, 1, u"other");

  Book->SetActiveSheet(0);
  EXPECT_EQ(texts(), (std::vector<String>{u"c0", u"c4", u"c1", u"c2", u"c3", u"c5"}));
  EXPECT_TRUE(grid->IsHiddenColumn(2));
  EXPECT_TRUE(grid->IsHiddenColumn(5));
  EXPECT_EQ(grid->ColCount(), 4);

  // Sheet 1 is now loaded by ShowStoredSheet, which has no call to show hidden columns: reading
  // the stream has to undo what sheet 0 hid.
  Book->SetActiveSheet(1);
  EXPECT_EQ(grid->NumHiddenColumns(), 0) << "a stored sheet without hidden columns shows all of them";
  EXPECT_EQ(grid->Cells(2, 1), u"other");
}

// 0 is the active sheet, and -1, 3 and 99 lie outside 0 to 2. SetActiveSheet returns for each of
// them before StoreSheet, so the stream of sheet 0 keeps size 0.
TEST_F(WorkbookTest, SettingTheActiveSheetAgainOrOutOfRangeStoresNothing) {
  Book->Grid()->SetCells(1, 1, u"x");
  for (int32_t index : {0, -1, 3, 99}) Book->SetActiveSheet(index);
  EXPECT_EQ(Book->ActiveSheet(), 0);
  EXPECT_EQ(Book->Sheets()->Items(0)->Data()->Size(), 0) << "nothing stored";
}

TEST_F(WorkbookTest, RemovingTheOnlySheetClearsTheGridAndAddingShowsADefaultSheet) {
  TRevUvarorEvur* grid = Book->Grid();
  const int32_t rows = grid->RowCount();
  Book->RemoveSheet(2);
  Book->RemoveSheet(1);
  grid->SetRowCount(rows + 10);
  grid->SetCells(1, 1, u"last");
  grid->SetCells(1, 2, u"hidden");
  grid->HideRow(2);
  // When the last sheet goes, RemoveSheet leaves the active index at -1 and empties the grid
  // itself, as no switch follows to do it.
  Book->RemoveSheet(0);
  EXPECT_EQ(Book->Sheets()->Count(), 0);
  EXPECT_EQ(grid->NumHiddenRows(), 0) << "nor do its hidden rows";
  EXPECT_EQ(Book->ActiveSheet(), -1);
  EXPECT_TRUE(TabNames().empty());
  EXPECT_EQ(grid->Cells(1, 1), u"") << "the removed sheet's cells do not stay visible";
  // With the active index at -1 there is no sheet to store, so the new one is simply shown empty,
  // with the row count the grid had at setup rather than rows + 10.
  Book->AddSheet(u"Fresh");
  EXPECT_EQ(Book->ActiveSheet(), 0);
  EXPECT_EQ(TabNames(), (std::vector<String>{u"Fresh"}));
  EXPECT_EQ(grid->RowCount(), rows);
  EXPECT_EQ(grid->Cells(1, 1), u"");
}

TEST_F(WorkbookTest, RemovingASheetShowsTheNewFirstSheet) {
  Book->Grid()->SetCells(1, 1, u"first");
  Book->SetActiveSheet(1);
  Book->Grid()->SetCells(1, 1, u"second");
  // RemoveSheet first switches to the sheet it deletes, which stores the text "second" into its
  // own sheet. After the deletion that sheet has index 0 and is loaded from its stream.
  Book->RemoveSheet(0);
  EXPECT_EQ(TabNames(), (std::vector<String>{u"Sheet 2", u"Sheet 3"}));
  EXPECT_EQ(Book->ActiveSheet(), 0);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"second");
  Book->RemoveSheet(5);  // beyond the count: nothing
  EXPECT_EQ(Book->Sheets()->Count(), 2);
  EXPECT_THROW(Book->RemoveSheet(-1), EListError);
}

TEST_F(WorkbookTest, InsertingASheetPutsItsTabInPlaceAndShowsItEmpty) {
  Book->Grid()->SetCells(1, 1, u"zero");
  Book->InsertSheet(1, u"X");
  EXPECT_EQ(TabNames(), (std::vector<String>{u"Sheet 1", u"X", u"Sheet 2", u"Sheet 3"}));
  EXPECT_EQ(Book->ActiveSheet(), 1);
  EXPECT_EQ(Book->TabSet()->TabIndex(), 1);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"");
  Book->SetActiveSheet(0);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"zero");
  Book->InsertSheet(4, u"late");  // at the count: nothing
  EXPECT_EQ(Book->Sheets()->Count(), 4);
}

TEST_F(WorkbookTest, TabClicksSwitchSheetsUnlessTheHandlerRefuses) {
  std::vector<int32_t> asked;
  bool allow = true;
  Book->OnSheetChange = [&](TObject* sender, int32_t sheet, bool& allowChange) {
    EXPECT_EQ(sender, Book);
    asked.push_back(sheet);
    allowChange = allow;
  };
  Book->Grid()->SetCells(1, 1, u"zero");
  ClickTab(2);
  EXPECT_EQ(Book->ActiveSheet(), 2);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"");
  allow = false;
  ClickTab(0);
  EXPECT_EQ(Book->ActiveSheet(), 2);
  EXPECT_EQ(Book->TabSet()->TabIndex(), 2);
  // One entry for each click: SetActiveSheet sets the active index before it moves the tab, so the
  // change call this causes finds the sheet shown already and returns before asking.
  EXPECT_EQ(asked, (std::vector<int32_t>{2, 0}));
  // A switch made by the program is not put to the handler.
  Book->SetActiveSheet(0);
  EXPECT_EQ(Book->Grid()->Cells(1, 1), u"zero");
  EXPECT_EQ(asked.size(), 2u);
}

// A rename reaches the tabs through the collection's OnChange and SynchroniseTabs, which compares
// the captions one by one. The grid takes the workbook's name with "Grid" added.
TEST_F(WorkbookTest, RenamingKeepsTabsAndGridNameInStep) {
  Book->Sheets()->Items(1)->SetName(u"Weirs");
  EXPECT_EQ(TabNames()[1], u"Weirs");
  Book->SetName(u"Book");
  EXPECT_EQ(Book->Grid()->Name(), u"BookGrid");
  Book->Sheets()->Add()->SetName(u"Added");
  EXPECT_EQ(TabNames().back(), u"Added");
}

TEST_F(WorkbookTest, TheTabLookReachesTheTabSet) {
  Book->TabLook()->SetSelectColor(clYellow);
  Book->TabLook()->SetUnSelectColor(clAqua);
  Book->TabLook()->SetDitherBackground(false);
  Book->TabLook()->SetBackgroundColor(clGray);
  Book->TabLook()->Font()->SetSize(13);
  EXPECT_EQ(Book->TabSet()->SelectedColor(), clYellow);
  EXPECT_EQ(Book->TabSet()->UnselectedColor(), clAqua);
  EXPECT_FALSE(Book->TabSet()->DitherBackground());
  EXPECT_EQ(Book->TabSet()->BackgroundColor(), clGray);
  EXPECT_EQ(Book->TabSet()->Font()->Size(), 13);
}

// Dispatch draws the frame on WM_NCPAINT. The border colour runs one pixel in, at x = 1 and
// Width() - 2, and the outermost line, at x = 0, takes the parent's colour.
TEST_F(WorkbookTest, TheBorderIsDrawnInTheNonClientArea) {
  Form->SetColor(clMoneyGreen);
  SendMessage(Book->Handle(), WM_NCPAINT, 0, 0);
  Driver.RunUntilIdle();
  SendMessage(Book->Handle(), WM_NCPAINT, 0, 0);
  EXPECT_EQ(TTestDriver::Pixel(Book->Handle(), {1, 10}, true), 0xB99D7Fu);
  EXPECT_EQ(TTestDriver::Pixel(Book->Handle(), {Book->Width() - 2, 10}, true), 0xB99D7Fu);
  EXPECT_EQ(TTestDriver::Pixel(Book->Handle(), {0, 10}, true), ColorToRGB(clMoneyGreen));
}

// The outer line of the border is the parent's colour, also after the parent
// changes it.
TEST_F(WorkbookTest, TheBordersOuterLineFollowsTheParentsNewColour) {
  Form->SetColor(clMoneyGreen);
  Driver.RunUntilIdle();
  // No WM_NCPAINT is sent by hand here: the parent's change arrives as CM_PARENTCOLORCHANGED, and
  // Dispatch invalidates the frame so that it is painted again.
  Form->SetColor(clSkyBlue);
  Driver.RunUntilIdle();
  for (const TPoint at : {TPoint{0, 10}, TPoint{Book->Width() - 1, 10}, TPoint{10, 0}})
    EXPECT_EQ(TTestDriver::Pixel(Book->Handle(), at, true), ColorToRGB(clSkyBlue)) << at.x << "," << at.y;
}

// The workbook itself has no 3-D look; its grid keeps the one its Flat gives.
TEST_F(WorkbookTest, TheWorkbookHasNo3DLookButItsGridKeepsItsOwn) {
  EXPECT_FALSE(Book->Ctl3D());
  TRevUvarorEvur* grid = Book->Grid();
  EXPECT_TRUE(grid->Ctl3D());
  // With ParentCtl3D off the grid does not take over the workbook's value, so neither the
  // workbook's false nor the true set below reaches it.
  EXPECT_FALSE(grid->ParentCtl3D());
  grid->SetFlat(true);
  EXPECT_FALSE(grid->Ctl3D());
  Book->SetCtl3D(true);
  EXPECT_FALSE(grid->Ctl3D()) << "a flat grid stays without the raised look";
}

TEST_F(WorkbookTest, SheetsCopyWithTheirCells) {
  Book->Grid()->SetCells(1, 1, u"copied");
  // SetSheets copies the sheets' streams, not what a grid is showing. Leaving sheet 0 writes its
  // cells to its stream, so that they can be copied.
  Book->SetActiveSheet(1);
  TDazGridWorkbook other(nullptr);
  other.SetActiveSheet(2);
  // SetSheets limits the index shown before to the sheets copied, min(max(2, 0), 2) = 2. It sets
  // the active index to -1 before switching, so that the old grid is not stored over a copied
  // sheet.
  other.SetSheets(Book->Sheets());
  ASSERT_EQ(other.Sheets()->Count(), 3);
  EXPECT_EQ(other.Sheets()->Items(0)->Name(), u"Sheet 1");
  EXPECT_GT(other.Sheets()->Items(0)->Data()->Size(), 0);
  EXPECT_EQ(other.ActiveSheet(), 2) << "the active index shows the copied sheet";
  other.SetActiveSheet(0);
  EXPECT_EQ(other.Grid()->Cells(1, 1), u"copied");
  // Fewer sheets than the active index: the last copied sheet shows.
  TDazGridWorkbook single(nullptr);
  // The first call sets up the grid and tabs: SetActiveSheet asks for Grid(), which without a
  // parent runs SetUpChildren directly.
  single.RemoveSheet(2);
  single.RemoveSheet(1);
  other.SetSheets(single.Sheets());
  EXPECT_EQ(other.Sheets()->Count(), 1);
  EXPECT_EQ(other.ActiveSheet(), 0);
}

// SetUpChildren looks through the child controls once, so the placed grid must have its parent
// before Grid() is first called. FAutoCreated is set for an adopted grid, and GetChildren then
// does not add it.
TEST(WorkbookAdoption, AChildGridIsAdoptedAndNotWrittenAsTheControlsOwn) {
  TDazGridWorkbook book(nullptr);
  auto* placed = new TRevUvarorEvur(&book);
  placed->SetParent(&book);
  EXPECT_EQ(book.Grid(), placed);
  std::vector<TComponent*> children;
  book.GetChildren([&](TComponent* child) { children.push_back(child); }, nullptr);
  EXPECT_EQ(std::count(children.begin(), children.end(), placed), 0);

  TDazGridWorkbook made(nullptr);
  TRevUvarorEvur* grid = made.Grid();
  ASSERT_NE(grid, nullptr);
  children.clear();
  made.GetChildren([&](TComponent* child) { children.push_back(child); }, nullptr);
  EXPECT_EQ(std::count(children.begin(), children.end(), grid), 1);
}

}  // namespace
