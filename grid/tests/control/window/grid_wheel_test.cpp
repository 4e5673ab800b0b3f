// The wheel and middle-button panning through the driver and the virtual
// clock: one notch moves by the grid's own step once, WheelIncrement,
// zooming, a parent that takes the wheel, footers; panning's dead zone,
// cursors and its end; and the window procedure's child notifications,
// edit-done report and scrolling reactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_unit.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/link/edit_link.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sync_grid.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/controls/lists/combo_box.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// Sends wheel, mouse, keyboard and raw window messages to a focused grid of 4 columns and 40 rows
// and checks its rows, columns, cursors, editors and events. The grid sits inside a logging host
// control, which lets a test put a parent handler in the wheel's way. Input goes either through
// the driver, followed by an idle run that delivers it, or through SendMessage when the answer or
// one exact notification matters. Panning and its cursor also need the virtual clock, because the
// steps come from a timer.
class GridWheelTest : public ControlTest {
 protected:
  // The grid gets its bounds before its parent, and focus only after the form is shown, since a
  // window must be visible to take the keyboard. The idle run delivers the paints and focus
  // messages before a test begins.
  void SetUp() override {
    ControlTest::SetUp();
    host = Add<TLoggingControl>({0, 0, 390, 280}, "host");
    grid = new TRevUvarorEvur(Form);
    grid->SetBounds(0, 0, 380, 260);
    grid->SetParent(host);
    grid->SetColCount(4);
    grid->SetRowCount(40);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  // Notches toward the user are negative.
  void WheelTowardUser(int32_t notches = 1) {
    // The sign is turned here: WheelTowardUser(3) sends -3 notches, which moves down the rows.
    Driver.Wheel(-notches, At(grid, {60, 60}));
    Driver.RunUntilIdle();
  }
  LRESULT SendWheel(int16_t delta, WORD keys = 0) {
    // The high word carries the signed delta and the low word the keys. The cast to WORD keeps the
    // bit pattern, so -120 travels as 0xFF88 and doesn't spill into the rest of the parameter.
    return SendMessage(grid->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(delta)),
                       PointToLParam(At(grid, {60, 60})));
  }
  TPoint CellPoint(int32_t col, int32_t row) {
    // Five pixels in from the top left corner keeps the point inside the cell and off the lines
    // where a press could mean resizing. The rectangle is asked for anew each time, so the point
    // follows the current scroll position.
    const TRect r = grid->CellRect(col, row);
    return At(grid, {r.Left + 5, r.Top + 5});
  }

  TLoggingControl* host = nullptr;
  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridWheelTest, ANotchMovesByTheSystemLinesOnce) {
  grid->SetRow(5);
  WheelTowardUser();
  // One notch is three lines here: 5 + 3 = 8, and the notch back returns to 5. A wheel handled
  // twice would give 11.
  EXPECT_EQ(grid->Row(), 8);
  Driver.Wheel(1, At(grid, {60, 60}));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 5);
}

TEST_F(GridWheelTest, WheelIncrementSetsTheStepAndAnswersOne) {
  grid->MouseActions()->SetWheelIncrement(2);
  grid->SetRow(5);
  // Sent directly because the answer counts too: 1 tells the system that the message was handled.
  // The row goes from 5 to 5 + 2 = 7 and not by the three system lines.
  EXPECT_EQ(SendWheel(-WHEEL_DELTA), 1);
  EXPECT_EQ(grid->Row(), 7);
}

// A wheel that moves the current row drops the rows picked one by one; a
// wheel that scrolls the view keeps them.
TEST_F(GridWheelTest, AWheelThatMovesTheRowClearsTheDisjunctRows) {
  grid->MouseActions()->SetDisjunctRowSelect(true);
  for (const TWheelAction action : {waMoveSelection, waScroll}) {
    SCOPED_TRACE(action == waScroll ? "scroll" : "move selection");
    grid->MouseActions()->SetWheelAction(action);
    grid->SetRow(5);
    // Rows 2 and 9 lie on both sides of the current row and away from where it lands, 8, so their
    // state shows whether the picks as a whole were dropped.
    grid->SetRowSelect(2, true);
    grid->SetRowSelect(9, true);
    WheelTowardUser();
    EXPECT_EQ(grid->RowSelect(2), action == waScroll);
    EXPECT_EQ(grid->RowSelect(9), action == waScroll);
  }
}

TEST_F(GridWheelTest, ScrollActionMovesTheViewNotTheCell) {
  grid->MouseActions()->SetWheelAction(waScroll);
  grid->SetRow(2);
  WheelTowardUser();
  // The view goes from top row 1 to 1 + 3 = 4. Row 2 is then scrolled out of sight and yet stays
  // current.
  EXPECT_EQ(grid->TopRow(), 4);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(GridWheelTest, CtrlZoomsOnlyWithIntelliZoom) {
  // The zoom column is a change, not an absolute factor, because the second case starts with the
  // zoom left by the first.
  struct Case {
    bool intelliZoom;
    int32_t zoom, row;
  };
  // With zooming on, a notch toward the user adds 3 to the factor and the row stays at 5. With it
  // off, Ctrl changes nothing about the wheel: the factor stays and the row moves to 8.
  for (const Case& c : {Case{true, 3, 5}, Case{false, 0, 8}}) {
    SCOPED_TRACE(c.intelliZoom);
    grid->SetIntelliZoom(c.intelliZoom);
    grid->SetRow(5);
    const int32_t zoom = grid->ZoomFactor();
    SendWheel(-WHEEL_DELTA, MK_CONTROL);
    EXPECT_EQ(grid->ZoomFactor() - zoom, c.zoom);
    EXPECT_EQ(grid->Row(), c.row);
  }
}

TEST_F(GridWheelTest, ZoomStaysWithinTenSteps) {
  const int32_t width = grid->ColWidths(1);
  // 3 + 3 - 6 = 0, so the column has to return to its exact width; rounding errors must not add up
  // over the steps.
  grid->Zoom(3);
  grid->Zoom(3);
  grid->Zoom(-6);
  EXPECT_EQ(grid->ColWidths(1), width);
  // A step of 11 goes past the limit and is refused whole: the factor stays 0 and isn't cut down
  // to 10.
  grid->Zoom(11);
  EXPECT_EQ(grid->ZoomFactor(), 0);
  EXPECT_EQ(grid->ColWidths(1), width);
}

TEST_F(GridWheelTest, AParentThatTakesTheWheelKeepsTheGridStill) {
  // The host is the grid's parent. Once its handler sets Handled, the grid must not move, but the
  // message still answers nonzero so that it counts as used.
  host->OnMouseWheel = [](TObject*, TShiftState, int32_t, TPoint, bool& Handled) { Handled = true; };
  grid->SetRow(5);
  EXPECT_NE(SendWheel(-WHEEL_DELTA), 0);
  EXPECT_EQ(grid->Row(), 5);
}

TEST_F(GridWheelTest, ASingleRowUnderFixedRowAlwaysIgnoresTheWheel) {
  grid->SetFixedRowAlways(true);
  // Only the fixed row 0 is left, so there is no normal row to move to; the wheel must neither
  // leave row 0 nor change the row count.
  grid->SetRowCount(1);
  WheelTowardUser();
  EXPECT_EQ(grid->Row(), 0);
  EXPECT_EQ(grid->RowCount(), 1);
}

TEST_F(GridWheelTest, TheWheelNeverEntersFooterRows) {
  grid->SetRowCount(8);
  // Rows 0 to 7 with two footers leave row 5 as the last normal row, rows 6 and 7 being footers.
  // Three notches from row 4 ask for nine rows and must stop at 5.
  grid->SetFixedFooters(2);
  grid->SetRow(4);
  WheelTowardUser(3);
  EXPECT_EQ(grid->Row(), 5);
}

TEST_F(GridWheelTest, PanningHasAFivePixelDeadZone) {
  grid->SetRow(3);
  const TPoint origin = CellPoint(1, 3);
  Driver.MouseDown(origin, MouseButton::Middle);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->WheelPanning());
  // Exactly 5 pixels still counts as resting, so the pan timer takes no step; at 6 pixels the next
  // 10 ms move one row down. The cursor changes at the same border.
  Driver.MouseMove({origin.x, origin.y + 5});
  Driver.AdvanceClock(10);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, 8000));
  Driver.MouseMove({origin.x, origin.y + 6});
  Driver.AdvanceClock(10);
  EXPECT_EQ(grid->Row(), 4);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, 8001));
  // Only the pan timer steps: the grid timer's tick moves nothing.
  SendMessage(grid->Handle(), WM_TIMER, GridTimerID, 0);
  EXPECT_EQ(grid->Row(), 4);
}

TEST_F(GridWheelTest, PanningFollowsTheMouseAcrossAGridReadRightToLeft) {
  // Kept in a local variable so that it lasts until the end of the test, past the last mouse move.
  const MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  grid->SetColCount(8);
  // Both directions are enabled because this test pans sideways.
  grid->SetIntelliPan(ipBoth);
  grid->FocusCell(2, 3);
  Driver.RunUntilIdle();
  const TPoint origin = CellPoint(2, 3);
  Driver.MouseDown(origin, MouseButton::Middle);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->WheelPanning());
  // Left of the origin lie the later columns.
  Driver.MouseMove({origin.x - 20, origin.y});
  // 20 pixels is well outside the dead zone, so 10 ms give one step, from column 2 to 3. The later
  // 20 ms to the right give two steps back, from 3 to 1.
  Driver.AdvanceClock(10);
  EXPECT_EQ(grid->Col(), 3);
  // The cursor points where the mouse rests.
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, 8002));
  Driver.MouseMove({origin.x + 20, origin.y});
  Driver.AdvanceClock(20);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, 8003));
}

TEST_F(GridWheelTest, ThePanGlyphMarksTheOrigin) {
  const TPoint origin = CellPoint(2, 4);
  const TPoint client = grid->ScreenToClient(origin);
  // Read before the press, as the reference for a pixel that the glyph's square covers but must
  // not paint.
  const COLORREF corner = TTestDriver::Pixel(grid->Handle(), {client.x - 15, client.y - 15});
  Driver.MouseDown(origin, MouseButton::Middle);
  Driver.RunUntilIdle();
  // Lets panning run for one timer step with the mouse at rest, so the glyph is checked while
  // panning is active.
  Driver.AdvanceClock(10);
  // The glyph's dark centre sits on the origin; its corners stay transparent.
  EXPECT_EQ(TTestDriver::Pixel(grid->Handle(), client), 0x000000u);
  EXPECT_EQ(TTestDriver::Pixel(grid->Handle(), {client.x - 15, client.y - 15}), corner);
}

TEST_F(GridWheelTest, AKeyEndsPanningAndRestoresTheCursor) {
  // A known cursor is set first, so the test can tell a real restore from a cursor that merely
  // looks ordinary.
  const HCURSOR before = LoadCursor(nullptr, IDC_ARROW);
  ::SetCursor(before);
  Driver.MouseDown(CellPoint(1, 3), MouseButton::Middle);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->WheelPanning());
  // Shift alone types nothing, which shows that any key press is enough and no command is needed.
  // The mouse capture must go as well, or the grid would keep receiving the mouse.
  Driver.PressKey(VK_SHIFT);
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->WheelPanning());
  EXPECT_EQ(GetCursor(), before);
  EXPECT_NE(GetCapture(), grid->Handle());
}

TEST_F(GridWheelTest, NoPanningWithoutIntelliPan) {
  grid->SetIntelliPan(ipNone);
  Driver.MouseDown(CellPoint(1, 3), MouseButton::Middle);
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->WheelPanning());
}

// A child control that counts the notifications reaching it.
class TCommandCounter : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int32_t Received = 0;
  void Dispatch(TMessage& m) override {
    // Counts the notification both as sent and in its reflected form, which is shifted by CN_BASE.
    // Either route gives 1, and a grid that used both would give 2.
    if (m.Msg == WM_COMMAND || m.Msg == CN_BASE + WM_COMMAND) ++Received;
    TCustomControl::Dispatch(m);
  }
};

TEST_F(GridWheelTest, AChildNotificationReachesItsControlOnce) {
  auto* child = new TCommandCounter(Form);
  child->SetParent(grid);
  child->SetBounds(200, 200, 20, 20);
  Driver.RunUntilIdle();
  const LPARAM from = reinterpret_cast<LPARAM>(child->Handle());
  // The same answer is expected with the flag for an editor shown earlier off and on, since the
  // grid treats command messages differently while an edit runs.
  for (bool editorShownBefore : {false, true}) {
    SCOPED_TRACE(editorShownBefore);
    grid->SetShowEditProcess(editorShownBefore);
    child->Received = 0;
    // EN_CHANGE is the code that edit controls send while text is typed, so it is the one most
    // likely to be taken by the grid's editor handling; BN_CLICKED checks an unrelated code.
    SendMessage(grid->Handle(), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE), from);
    EXPECT_EQ(child->Received, 1);
    child->Received = 0;
    SendMessage(grid->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), from);
    EXPECT_EQ(child->Received, 1);
  }
}

TEST_F(GridWheelTest, TheRunningEditShowsInTheCellAsItIsTyped) {
  // Options is copied, extended and set back whole; changing the copy alone has no effect on the
  // grid.
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  grid->SetCol(1);
  grid->SetRow(2);
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  // Selecting everything makes the typed text replace the old content and not join it.
  grid->NormalEdit()->SelectAll();
  Driver.TypeText(u"ab");
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(1, 2), u"ab");
  // The cell already has the text while the editor is still open, so the value didn't get there by
  // ending the edit.
  EXPECT_TRUE(grid->EditMode());
}

// A cell that takes only its valid characters is edited in the grid's text
// editor like any text cell: what was typed shows in the cell as it is typed,
// the characters refused left out.
TEST_F(GridWheelTest, TheRunningEditOfAValidCharactersCellShowsInTheCellAsItIsTyped) {
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  // Only a and b are let through: typing axb loses the x and leaves ab, in the editor and in the
  // cell.
  grid->SetValidChars(u"ab");
  grid->OnGetEditorType = [](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = edValidChars; };
  grid->SetCol(1);
  grid->SetRow(2);
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  // Makes sure the handler's choice took effect; with a plain text editor the x would stay and the
  // failure would be misleading.
  ASSERT_EQ(grid->EditControl(), edValidChars);
  grid->NormalEdit()->SelectAll();
  Driver.TypeText(u"axb");
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Cells(1, 2), u"ab");
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridWheelTest, TheRunningSpinAndButtonEditsShowInTheCellAsTheyAreTyped) {
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  // As after the text editor's first showing.
  grid->SetShowEditProcess(true);
  for (const TEditorType kind : {edSpinEdit, edEditBtn}) {
    SCOPED_TRACE(int(kind));
    grid->OnGetEditorType = [kind](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = kind; };
    grid->SetCol(1);
    grid->SetRow(2);
    grid->SetCells(1, 2, u"7");
    Driver.PressKey(VK_F2);
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditMode());
    ASSERT_EQ(grid->EditControl(), kind);
    Driver.TypeText(u"42");
    Driver.RunUntilIdle();
    // The expected text is read from the editor itself, because whether 42 replaces the 7 or joins
    // it depends on the kind of editor.
    const String typed = kind == edSpinEdit ? grid->SpinEdit()->Text() : grid->EditBtn()->Text();
    // If typing had changed nothing, the comparison with the cell below would hold without proving
    // anything.
    ASSERT_NE(typed, u"7");
    EXPECT_EQ(grid->Cells(1, 2), typed);
    EXPECT_TRUE(grid->EditMode());
    // Ends the edit so that the next kind is opened by its own F2 and not shown over this one.
    grid->HideInplaceEdit();
  }
}

TEST_F(GridWheelTest, AComboSelectionWithoutAnItemReportsTheTypedText) {
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  grid->AddComboString(u"one");
  grid->OnGetEditorType = [](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = edComboEdit; };
  std::vector<std::pair<int32_t, String>> reported;
  grid->OnComboChange = [&](TObject*, int32_t, int32_t, int32_t Index, const String& Text) {
    reported.emplace_back(Index, Text);
  };
  grid->SetCol(1);
  grid->SetRow(1);
  grid->ShowInplaceEdit();
  ASSERT_TRUE(grid->EditMode());
  // Index -1 with a text of its own is the state of a combo whose text was typed and matches no
  // item.
  grid->Combobox()->SetItemIndex(-1);
  grid->Combobox()->SetText(u"typed");
  // Showing the editor and setting its text may have reported changes; only the message sent next
  // is to be counted.
  reported.clear();
  // The notification is sent by hand because setting the index in code isn't a choice by the user.
  // The grid has to fall back on the combo's text when the index points to no item.
  SendMessage(grid->Handle(), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE),
              reinterpret_cast<LPARAM>(grid->Combobox()->Handle()));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].first, -1);
  EXPECT_EQ(reported[0].second, u"typed");
}

// A link whose control is a combo box on the grid.
class TWheelTestComboLink : public TEditLink {
 public:
  using TEditLink::TEditLink;
  TComboBox* Combo = nullptr;
  // Hands the grid the combo so that it can match the sender of a notification with the link's
  // control. It gives null until the test has created the combo.
  TWinControl* GetEditControl() override { return Combo; }
};

TEST_F(GridWheelTest, TheComboOfAnEditLinkReportsItsSelection) {
  auto* link = new TWheelTestComboLink(Form);
  link->Combo = new TComboBox(Form);
  link->Combo->SetParent(grid);
  link->Combo->SetBounds(10, 10, 100, 24);
  link->Combo->Items()->Add(u"one");
  link->Combo->Items()->Add(u"two");
  grid->SetEditLink(link);
  grid->SetCol(2);
  grid->SetRow(3);
  Driver.RunUntilIdle();
  std::vector<std::string> reported;
  grid->OnComboChange = [&](TObject*, int32_t ACol, int32_t ARow, int32_t Index, const String& Text) {
    reported.push_back(std::to_string(ACol) + "," + std::to_string(ARow) + " " + std::to_string(Index) + " " +
                       StringToUtf8(Text));
  };
  const LPARAM from = reinterpret_cast<LPARAM>(link->Combo->Handle());
  struct Case {
    int32_t index;
    WORD code;
    const char* expected;
  };
  // The report is column, row, index and text. Index 1 gives "2,3 1 two", -1 gives an empty text,
  // and an edit change is reported like a selection.
  for (const Case& c : {Case{1, CBN_SELCHANGE, "2,3 1 two"}, Case{-1, CBN_SELCHANGE, "2,3 -1 "},
                        Case{0, CBN_EDITCHANGE, "2,3 0 one"}}) {
    SCOPED_TRACE(c.expected);
    // The index is set before the list is cleared, so a report caused by setting it isn't counted.
    link->Combo->SetItemIndex(c.index);
    reported.clear();
    SendMessage(grid->Handle(), WM_COMMAND, MAKEWPARAM(0, c.code), from);
    EXPECT_EQ(reported, std::vector<std::string>{c.expected}) << "told once";
  }
  // Without a handler nothing is asked; another combo is not the link's.
  grid->SetEditLink(nullptr);
  reported.clear();
  SendMessage(grid->Handle(), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), from);
  EXPECT_TRUE(reported.empty());
  // The handler refers to the local list, and the grid lives on after the test body, so it is
  // removed here.
  grid->OnComboChange = nullptr;
}

TEST_F(GridWheelTest, EditDoneReportsTheCellAndEndsDoubleClickEditing) {
  std::vector<std::pair<int32_t, int32_t>> done;
  grid->OnEditCellDone = [&](TObject*, int32_t ACol, int32_t ARow) { done.emplace_back(ACol, ARow); };
  grid->MouseActions()->SetEditOnDblClickOnly(true);
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  // The message carries the column in its first parameter and the row in its second, so 2 and 3
  // must come out as cell (2, 3).
  SendMessage(grid->Handle(), GridEditDoneMessage, 2, 3);
  EXPECT_EQ(done, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}}));
  // With editing on double click only, goEditing is on just for the time of one edit, and the end
  // of the edit takes it away again.
  EXPECT_FALSE(grid->Options().Contains(goEditing));
}

TEST_F(GridWheelTest, CancelModeEndsAColumnMove) {
  TGridOptions options = grid->Options();
  options.Include(goColMoving);
  grid->SetOptions(options);
  // Row 0 is the fixed header, where a press starts moving the column instead of selecting a cell.
  Driver.MouseDown(CellPoint(2, 0));
  Driver.RunUntilIdle();
  ASSERT_EQ(grid->GridState(), gsColMoving);
  // Set by hand so that the return to crDefault can be seen even though no drag has changed the
  // cursor yet.
  Screen()->SetCursor(crDrag);
  SendMessage(grid->Handle(), WM_CANCELMODE, 0, 0);
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_EQ(Screen()->Cursor(), crDefault);
  // Releases the button that the driver still holds down, after the move has already ended.
  Driver.MouseUp(CellPoint(2, 0));
  Driver.RunUntilIdle();
}

TEST_F(GridWheelTest, ScrollingLeavesTheTextEditorOpen) {
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  grid->SetCol(1);
  grid->SetRow(6);
  Driver.PressKey(VK_F2);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->EditMode());
  // Row 6 is still inside the view when row 3 is on top, so the edited cell moves but doesn't
  // vanish.
  grid->SetTopRow(3);
  ASSERT_EQ(grid->TopRow(), 3);
  EXPECT_TRUE(grid->EditMode());
}

// A special editor does not travel with its cell: scrolling ends it, the
// typed value kept. The grid's text editor, whatever characters it takes,
// travels and stays open.
TEST_F(GridWheelTest, ScrollingEndsASpecialEditorAndKeepsTheTextEditor) {
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  struct Case {
    TEditorType kind;
    bool staysOpen;
  };
  for (const Case& c :
       {Case{edSpinEdit, false}, Case{edEditBtn, false}, Case{edNumeric, true}, Case{edUpperCase, true}}) {
    SCOPED_TRACE(int(c.kind));
    grid->OnGetEditorType = [&c](TObject*, int32_t, int32_t, TEditorType& AEditor) { AEditor = c.kind; };
    // The case before left row 3 on top; without this the later SetTopRow(3) would scroll nothing
    // and end no editor.
    grid->SetTopRow(1);
    grid->SetCol(1);
    grid->SetRow(6);
    grid->SetCells(1, 6, u"7");
    Driver.PressKey(VK_F2);
    Driver.RunUntilIdle();
    ASSERT_TRUE(grid->EditMode());
    ASSERT_EQ(grid->EditControl(), c.kind);
    Driver.TypeText(u"3");
    Driver.RunUntilIdle();
    const String typed = c.kind == edSpinEdit  ? grid->SpinEdit()->Text()
                         : c.kind == edEditBtn ? grid->EditBtn()->Text()
                                               : grid->NormalEdit()->Text();
    ASSERT_NE(typed, u"7");
    // This scroll is the event under test: it must close the spin and button editors and leave the
    // two text kinds open.
    grid->SetTopRow(3);
    ASSERT_EQ(grid->TopRow(), 3);
    EXPECT_EQ(grid->EditMode(), c.staysOpen);
    // Only the text kinds are still open here. Closing them gives the next case a fresh start and
    // shows that the value survives a normal end too.
    if (c.staysOpen) grid->HideInplaceEdit();
    EXPECT_EQ(grid->Cells(1, 6), typed);
  }
}

TEST_F(GridWheelTest, ASynchronisedGridFollowsTheScrolling) {
  auto* other = Add<TRevUvarorEvur>({0, 0, 100, 100});
  other->SetRowCount(40);
  grid->SyncGrid()->SetGrid(other);
  // Naming the other grid isn't relied on alone; vertical following is switched on separately,
  // before the scroll that it should copy.
  grid->SyncGrid()->SetScrollVertical(true);
  grid->SetTopRow(6);
  EXPECT_EQ(other->TopRow(), 6);
}

}  // namespace
