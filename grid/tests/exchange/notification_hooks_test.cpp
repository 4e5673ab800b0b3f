// The grid's notification hooks: balloon text, picker dates, automatic row
// insertion and deletion, selection changes, and the texts exports take.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_graphic.h"
#include "grid/options/balloon_settings.h"
#include "grid/tests/exchange/exchange_files.h"
#include "platform/rtl/date_time.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/controls/dates/date_time_picker.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// One row of the balloon text table: what the cell holds and what the balloon must show. The name
// ends up in the test's name, so it has to be unique in the table and made of letters and digits.
struct BalloonCase {
  const char* name;
  String cellText;
  String wantText;
};

class BalloonText : public ::testing::TestWithParam<BalloonCase> {};

// The cell gets no balloon of its own here, so text, title and icon all come from the grid's
// fallback: the cell's text, a title of one blank rather than an empty one, and the info icon. The
// icon starts at -1 so that the value compared is one the call wrote.
TEST_P(BalloonText, ComesFromTheCellUnderTheMouse) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(2, 1, GetParam().cellText);
  String title, text;
  int32_t icon = -1;
  grid.GetBalloonContent(2, 1, title, text, icon);
  EXPECT_EQ(text, GetParam().wantText);
  EXPECT_EQ(title, u" ");
  EXPECT_EQ(icon, biInfo);
}

// The cut counts the dots: 3000 characters come back as 2045 plus three dots, 2048 in all. Tabs
// turn into blanks, a line break at the start goes, and markup tags are stripped with their
// contents kept.
INSTANTIATE_TEST_SUITE_P(Texts, BalloonText,
                         ::testing::Values(BalloonCase{"TabBecomesBlank", u"two\twords", u"two words"},
                                           BalloonCase{"LeadingLineBreakDropped", u"\r\nsecond line", u"second line"},
                                           BalloonCase{"LongTextCut", String(3000, u'x'), String(2045, u'x') + u"..."},
                                           BalloonCase{"MarkupAsPlainText", u"<B>bold</B> text", u"bold text"},
                                           BalloonCase{"Empty", u"", u""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows the order in which the sources count: a balloon added to the cell wins over the cell's
// text, and the event handler runs last and may overwrite what was found. The cell's own text,
// cell, must therefore not appear.
TEST(BalloonContent, CellBalloonAndEventDecideTitleTextAndIcon) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"cell");
  grid.AddBalloon(1, 1, u"Pike", u"A predator", biWarning);
  String title, text;
  int32_t icon = 0;
  grid.GetBalloonContent(1, 1, title, text, icon);
  EXPECT_EQ(title, u"Pike");
  EXPECT_EQ(text, u"A predator");
  EXPECT_EQ(icon, biWarning);

  // Outside the cells the event still fires, with the -1 indexes.
  std::vector<std::pair<int32_t, int32_t>> asked;
  // The text parameter is left alone on purpose, so what comes out as text is what the grid put
  // there before it fired the event.
  grid.OnCellBalloon = [&](TObject*, int32_t ACol, int32_t ARow, String& ATitle, String&, int32_t& AIcon) {
    asked.push_back({ACol, ARow});
    ATitle = u"Mine";
    AIcon = biError;
  };
  // The variables still hold Pike and A predator from the call above. The empty text expected
  // below proves that the call clears the old text itself when no cell is meant.
  grid.GetBalloonContent(-1, -1, title, text, icon);
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, int32_t>>{{-1, -1}}));
  EXPECT_EQ(text, u"");
  EXPECT_EQ(title, u"Mine");
  EXPECT_EQ(icon, biError);
}

// A grid on a shown form with a balloon tooltip window, asked for its text
// the way the tooltip window asks.
class BalloonNotification : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The class has to be registered before CreateWindowEx names it, and the form has to be shown
    // with the grid on it before the grid's handle is taken as the tooltip's owner.
    RegisterToolTipClass();
    Grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    ShowForm();
    Tip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, u"", DWORD{WS_POPUP} | TTS_BALLOON, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Grid->Handle(), 0, nullptr);
    // This window is the grid's balloon tooltip, already set up: switching
    // balloons on makes no other.
    Grid->SetToolTipWindow(Tip);
    Grid->Balloon()->SetToolTipCreated(true);
  }
  // The grid gives up the handle before the window is destroyed, so it holds no dead window while
  // the base class takes the form down.
  void TearDown() override {
    Grid->SetToolTipWindow(nullptr);
    DestroyWindow(Tip);
    ControlTest::TearDown();
  }
  // Asks for the balloon text of a point in the grid's client area. The request itself carries no
  // position, so the mouse is first moved to that point on the screen and the grid looks up the
  // cell under it. The answer comes back in the structure whose address goes along as LPARAM.
  NMTTDISPINFOW Ask(TPoint clientPoint) {
    const TPoint screen = Grid->ClientToScreen(clientPoint);
    SetCursorPos(screen.x, screen.y);
    NMTTDISPINFOW info;
    info.hdr.code = TTN_GETDISPINFOW;
    Grid->Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    return info;
  }
  // Takes the cell by its displayed place and gives the middle of its rectangle in client
  // coordinates, as Ask expects them. With a column hidden, displayed column 2 can be real column
  // 3.
  TPoint CenterOf(int32_t col, int32_t row) {
    const TRect r = Grid->CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  TRevUvarorEvur* Grid = nullptr;
  HWND Tip = nullptr;
};

// The same request is sent twice, before and after balloons are switched on. While they are off
// the text pointer stays null, which leaves the tooltip nothing to show.
TEST_F(BalloonNotification, AnswersOnlyWhileBalloonsAreOn) {
  Grid->SetCells(2, 1, u"pike");
  EXPECT_EQ(Ask(CenterOf(2, 1)).lpszText, nullptr);

  Grid->Balloon()->SetEnable(true);
  Grid->Balloon()->SetTextColor(0x0000FF);
  const NMTTDISPINFOW info = Ask(CenterOf(2, 1));
  // This compares pointers, not texts: the answer points into the grid's own buffer, which
  // therefore has to outlive the request. The check stops the test on a mismatch because the next
  // line reads that buffer.
  ASSERT_EQ(info.lpszText, Grid->ToolTipBuffer());
  EXPECT_EQ(String(Grid->ToolTipBuffer()), u"pike");
  EXPECT_EQ(Grid->LastBalloonPos(), (TPoint{2, 1}));
  // By now the tooltip window itself has to carry the settings: the width limit of 300 and the
  // text colour chosen above, read back from the window and not from the balloon settings.
  EXPECT_EQ(SendMessage(Tip, TTM_GETMAXTIPWIDTH, 0, 0), 300);
  EXPECT_EQ(SendMessage(Tip, TTM_GETTIPTEXTCOLOR, 0, 0), 0x0000FF);
}

// The length limit is applied after the handler has run, so a handler cannot overfill the buffer.
// Of its 5000 characters the buffer keeps ToolTipBufferLength, and the three dots are counted in
// that length.
TEST_F(BalloonNotification, AnOverlongEventTextIsCutToTheBuffer) {
  Grid->Balloon()->SetEnable(true);
  Grid->OnCellBalloon = [](TObject*, int32_t, int32_t, String&, String& AText, int32_t&) {
    AText = String(5000, u'y');
  };
  Ask(CenterOf(1, 1));
  const String shown(Grid->ToolTipBuffer());
  EXPECT_EQ(shown.size(), TRevUvarorEvur::ToolTipBufferLength);
  EXPECT_EQ(shown.substr(shown.size() - 4), u"y...");
}

// Two numberings meet here: the event gets the real column 3, while LastBalloonPos keeps the
// displayed column 2. The form is moved away from the screen's corner so that mixing up client and
// screen coordinates would land on another cell.
TEST_F(BalloonNotification, OnAMovedFormAHiddenColumnGivesTheRealCellAndTheShownPlace) {
  Form->SetBounds(300, 200, 400, 300);
  // The move has to be worked off before CenterOf and ClientToScreen are used, as the point is
  // computed from the window's new place.
  Driver.RunUntilIdle();
  Grid->SetCells(3, 1, u"perch");
  Grid->HideColumn(1);  // real column 3 is shown as column 2
  Grid->Balloon()->SetEnable(true);
  std::vector<std::tuple<TObject*, int32_t, int32_t>> asked;
  Grid->OnCellBalloon = [&](TObject* Sender, int32_t ACol, int32_t ARow, String&, String&, int32_t&) {
    asked.push_back({Sender, ACol, ARow});
  };
  Ask(CenterOf(2, 1));
  EXPECT_EQ(String(Grid->ToolTipBuffer()), u"perch");
  EXPECT_EQ(asked, (std::vector<std::tuple<TObject*, int32_t, int32_t>>{{Grid, 3, 1}}));
  EXPECT_EQ(Grid->LastBalloonPos(), (TPoint{2, 1}));
}

TEST_F(BalloonNotification, ARightToLeftGridFindsTheCellTheMirrorShows) {
  MiddleEastScope hebrew;
  Grid->SetBiDiMode(bdRightToLeft);
  Form->SetBounds(300, 200, 400, 300);
  Driver.RunUntilIdle();
  Grid->SetCells(1, 2, u"roach");
  Grid->Balloon()->SetEnable(true);
  const TPoint at = CenterOf(1, 2);
  // Without this check the test could pass on a grid that is not mirrored at all, where column 1
  // lies in the left half and is found the ordinary way.
  ASSERT_GT(at.x, Grid->ClientWidth() / 2) << "the mirror shows column 1 on the right";
  Ask(at);
  EXPECT_EQ(String(Grid->ToolTipBuffer()), u"roach");
  EXPECT_EQ(Grid->LastBalloonPos(), (TPoint{1, 2}));
}

// A window in the tooltip's place that keeps the title messages it gets.
class TitleRecorder : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // The icon from WParam and the title from LParam, in the order the messages came.
  std::vector<std::pair<WPARAM, String>> Titles;
  // The title is copied into a String at once, because the pointer belongs to the sender and need
  // not hold after the message. The title message ends here, and other messages go on to the base
  // class so that the window works as usual.
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == TTM_SETTITLEW) {
      Titles.push_back({Message.WParam, String(reinterpret_cast<const char16_t*>(Message.LParam))});
      return;
    }
    TCustomControl::Dispatch(Message);
  }
};

// The recorder takes over the role of the tooltip made in SetUp, so the grid's title message lands
// in its Dispatch. A title of 150 characters arrives as 97 plus three dots, 100 in all, and one
// request sends exactly one title.
TEST_F(BalloonNotification, ALongTitleIsCutAndSentWithTheIcon) {
  auto* recorder = new TitleRecorder(Form);
  recorder->SetParent(Form);
  Grid->SetToolTipWindow(recorder->Handle());
  Grid->Balloon()->SetEnable(true);
  Grid->OnCellBalloon = [](TObject*, int32_t, int32_t, String& ATitle, String&, int32_t& AIcon) {
    ATitle = String(150, u't');
    AIcon = biWarning;
  };
  Ask(CenterOf(1, 1));
  ASSERT_EQ(recorder->Titles.size(), 1u);
  EXPECT_EQ(recorder->Titles[0].first, WPARAM{biWarning});
  EXPECT_EQ(recorder->Titles[0].second, String(97, u't') + u"...");
}

// A child of the grid that logs the notifications passed on to it.
class NotifiedChild : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // The codes of the notifications that reached this child, in order of arrival.
  std::vector<UINT> Codes;
  // CN_NOTIFY is the form in which a parent control hands a WM_NOTIFY back to the control that
  // sent it. Seeing it here means the grid passed the notice on.
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == CN_NOTIFY) {
      Codes.push_back(reinterpret_cast<NMHDR*>(Message.LParam)->code);
      return;
    }
    TCustomControl::Dispatch(Message);
  }
};

// All four notices name the child as their sender, so by the sender alone each would be handed to
// it. The grid keeps the three tooltip codes for itself, the text request even with balloons off,
// and passes on just the fourth code.
TEST_F(BalloonNotification, ShowAndPopAreSwallowedOtherNoticesReachTheirSender) {
  auto* child = new NotifiedChild(Grid);
  child->SetParent(Grid);
  child->SetBounds(1, 1, 10, 10);
  NMHDR header;
  header.hwndFrom = child->Handle();
  for (UINT code : {TTN_SHOW, TTN_POP, UINT(-12), TTN_GETDISPINFOW}) {
    header.code = code;
    Grid->Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
  }
  EXPECT_EQ(child->Codes, std::vector<UINT>{UINT(-12)});
}

// A date and time is a count of days, so twelve o'clock on 29 February 2024 is that day plus 0.5.
// A structure of zeros names no date and has to arrive as 0 instead of failing in the conversion.
// Both reports carry the current cell, column 2 and row 3.
TEST(DateNotification, GivesThePickersDateOrZero) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCol(2);
  grid.SetRow(3);
  std::vector<std::tuple<int32_t, int32_t, TDateTime>> changes;
  grid.OnDateTimeChange = [&](TObject*, int32_t ACol, int32_t ARow, TDateTime ADateTime) {
    changes.push_back({ACol, ARow, ADateTime});
  };
  NMDATETIMECHANGE change;
  change.nmhdr.code = DTN_DATETIMECHANGE;
  change.st.wYear = 2024;
  change.st.wMonth = 2;
  change.st.wDay = 29;
  change.st.wHour = 12;
  grid.Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  change.st = SYSTEMTIME{};
  grid.Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], std::make_tuple(2, 3, EncodeDate(2024, 2, 29) + 0.5));
  EXPECT_EQ(changes[1], std::make_tuple(2, 3, TDateTime(0)));
}

// Runs the deletion of row 1 in a grid of two rows with FixedRowAlways off and on. Off, the row
// stays and loses its text, and the count remains 2. On, the row is really dropped. The delete
// event fires once in both cases, with the same row.
TEST(AutomaticRows, DeletingTheOnlyRowEmptiesIt) {
  struct Probe : TRevUvarorEvur {
    using TRevUvarorEvur::TRevUvarorEvur;
    // Notes the row and then calls the grid's own method, so the deletion runs as it would without
    // the probe. An empty list afterwards proves that the grid took the other way and just emptied
    // the row.
    void DropRows(int32_t ARow, int32_t Count) override {
      dropped.push_back(ARow);
      TRevUvarorEvur::DropRows(ARow, Count);
    }
    std::vector<int32_t> dropped;
  };
  for (bool fixedRowAlways : {false, true}) {
    Probe grid(nullptr);
    grid.SetRowCount(2);
    grid.SetFixedRowAlways(fixedRowAlways);
    grid.SetCells(1, 1, u"last");
    std::vector<int32_t> deleted;
    grid.OnAutoDeleteRow = [&](TObject*, int32_t ARow) { deleted.push_back(ARow); };
    grid.AutoDeleteRowAt(1);
    EXPECT_EQ(deleted, std::vector<int32_t>{1});
    if (!fixedRowAlways) {
      EXPECT_TRUE(grid.dropped.empty());
      EXPECT_EQ(grid.RowCount(), 2);
      EXPECT_EQ(grid.Cells(1, 1), u"");
    } else {
      EXPECT_EQ(grid.dropped, std::vector<int32_t>{1}) << "with FixedRowAlways the row is removed";
    }
  }
}

// An insertion at row 2 makes that row blank and moves its old text to row 3, one row more in the
// grid. Deleting row 2 again must restore both the count and the place of the text.
TEST(AutomaticRows, InsertAndDeleteMoveTheRowsBelow) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(4);
  grid.SetCells(1, 2, u"b");
  grid.AutoInsertRowAt(2);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Cells(1, 2), u"");
  EXPECT_EQ(grid.Cells(1, 3), u"b");
  grid.AutoDeleteRowAt(2);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(1, 2), u"b");
}

TEST(AutomaticRows, InsideANodeTheRowJoinsItAndLeavesIt) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(8);
  grid.AddNode(2, 3);  // the node row 2 and its rows 3 and 4
  grid.SetCells(1, 3, u"child");
  grid.SetCells(1, 6, u"after");
  // Row 3 lies inside the node, which covers rows 2 to 4. Afterwards it covers rows 2 to 5, and
  // the child's text has moved from row 3 to row 4.
  grid.AutoInsertRowAt(3);
  EXPECT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.GetNodeSpan(2), 4) << "the node grows by the row";
  EXPECT_EQ(grid.Cells(1, 4), u"child");
  grid.AutoDeleteRowAt(4);
  EXPECT_EQ(grid.GetNodeSpan(2), 3) << "and shrinks again";
  EXPECT_EQ(grid.RowCount(), 8);
  // The node covers rows 2 to 4 again, so row 6 is outside. The text after started in row 6, went
  // to 7 and back to 6 with the two calls above, and this insertion moves it to 7.
  grid.AutoInsertRowAt(6);
  EXPECT_EQ(grid.GetNodeSpan(2), 3) << "a row outside the node leaves it alone";
  EXPECT_EQ(grid.Cells(1, 7), u"after");
}

TEST(AutomaticRows, BelowACollapsedNodeARowIsFoundByItsDisplayedPlace) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(10);
  grid.AddNode(1, 3);  // rows 1 to 3
  grid.AddNode(5, 3);  // rows 5 to 7
  grid.ContractNode(1);
  // Real row 6, a child of the second node, is displayed as row 4; read as
  // a displayed row, 6 would be the plain row 8.
  grid.AutoDeleteRowAt(6);
  // GetNodeSpan takes a displayed row: the collapsed node hides rows 2 and 3, so real row 5 is
  // displayed row 3. The span falls from 3 to 2 just when the deleted row was the node's child;
  // had displayed row 6 been deleted, it would still be 3.
  EXPECT_EQ(grid.GetNodeSpan(grid.RealToDisplRow(5)), 2);
}

// The four numbers differ from one another, so two swapped arguments would show. Each look gets a
// fresh grid, which keeps one look's state out of the next round.
TEST(SelectionChange, FiresWithItsArgumentsUnderEveryLook) {
  for (TGridLook look : {glStandard, glVista, glWin7, glOffice2007}) {
    TRevUvarorEvur grid(nullptr);
    grid.SetLook(look);
    TRect got{};
    grid.OnSelectionChanged = [&](TObject*, int32_t L, int32_t T, int32_t R, int32_t B) { got = {L, T, R, B}; };
    grid.DoSelectionChanged(1, 2, 3, 4);
    EXPECT_EQ(got, (TRect{1, 2, 3, 4})) << look;
  }
}

// Fires five events, one call each. The final comparison checks two things at once: five entries
// mean that no event was missed or fired twice, and each entry has to be this grid.
TEST(GridHooks, EveryEventNamesTheGridAsSender) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(4);
  std::vector<TObject*> senders;
  grid.OnSelectionChanged = [&](TObject* Sender, int32_t, int32_t, int32_t, int32_t) { senders.push_back(Sender); };
  grid.OnAutoDeleteRow = [&](TObject* Sender, int32_t) { senders.push_back(Sender); };
  grid.OnFilterDone = [&](TObject* Sender) { senders.push_back(Sender); };
  grid.OnFixedEdit = [&](TObject* Sender, int32_t, int32_t, TGridFixedCellEditor&, TStrings*) {
    senders.push_back(Sender);
  };
  grid.OnDateTimeChange = [&](TObject* Sender, int32_t, int32_t, TDateTime) { senders.push_back(Sender); };
  grid.DoSelectionChanged(1, 1, 1, 1);
  grid.AutoDeleteRowAt(2);
  grid.DoFilterDone();
  TGridFixedCellEditor editor = fceEdit;
  grid.DoFixedEdit(0, 1, editor, nullptr);
  NMDATETIMECHANGE change{};
  change.nmhdr.code = DTN_DATETIMECHANGE;
  grid.Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(senders, std::vector<TObject*>(5, &grid));
}

// This event names the cell by its displayed column, here 2, although the real column is 3. The
// balloon event does the opposite and gives the real column, so handlers of the two cannot share
// their column numbers.
TEST(DateNotification, NamesTheCurrentCellByItsShownColumn) {
  TRevUvarorEvur grid(nullptr);
  grid.HideColumn(1);
  grid.SetCol(2);  // real column 3
  grid.SetRow(1);
  TPoint cell{-1, -1};
  grid.OnDateTimeChange = [&](TObject*, int32_t ACol, int32_t ARow, TDateTime) { cell = {ACol, ARow}; };
  NMDATETIMECHANGE change{};
  change.nmhdr.code = DTN_DATETIMECHANGE;
  grid.Perform(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&change));
  EXPECT_EQ(cell, (TPoint{2, 1}));
}

// Evaluating a formula with no engine attached is no error: the text comes back as stored, with
// its equals sign.
TEST(FormulaCell, WithoutAnEngineShowsTheFormulaItself) {
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, u"=A2+B2");
  EXPECT_EQ(grid.EvaluateCell(1, 1), u"=A2+B2");
}

class SelectionRepaint : public ControlTest {};

TEST_F(SelectionRepaint, GradientLooksRepaintTheSelectionBeforeTheEvent) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  ShowForm();
  grid->SetSelection(TGridRect{1, 1, 2, 2});
  for (TGridLook look : {glStandard, glVista, glWin7, glOffice2007}) {
    grid->SetLook(look);
    // Paints what the change of look left open. Without it the region found in the event could
    // stem from SetLook and not from the selection change.
    grid->Update();
    TRect pending{};
    // Starts as true so that the standard look cannot pass without the event. For the other looks
    // a missed event fails too, as the pending rectangle would still be empty.
    bool dirty = true;
    grid->OnSelectionChanged = [&](TObject*, int32_t, int32_t, int32_t, int32_t) {
      // Asked inside the handler because the order matters: the area must already be marked when
      // the event fires, not some time later. The last argument leaves the background alone.
      dirty = GetUpdateRect(grid->Handle(), &pending, FALSE);
    };
    grid->DoSelectionChanged(1, 1, 2, 2);
    if (look == glStandard) {
      EXPECT_FALSE(dirty);
    } else {
      ASSERT_TRUE(dirty) << look;
      TRect covered;
      // The union equals the pending rectangle exactly when the cell lies within it; a cell
      // reaching beyond, say to 120 where the pending area ends at 100, would widen the union.
      // Testing the two opposite corner cells covers the whole selection of two by two.
      UnionRect(covered, pending, grid->CellRect(1, 1));
      EXPECT_EQ(covered, pending) << look;
      UnionRect(covered, pending, grid->CellRect(2, 2));
      EXPECT_EQ(covered, pending) << look;
    }
  }
}

// One row of the format table. The format and isFloat are what the event handler answers for the
// cell, and want is the text the grid must then show.
struct FloatFormatCase {
  const char* name;
  String cell;
  String format;
  bool isFloat;
  String want;
};

class FormattedCell : public ::testing::TestWithParam<FloatFormatCase> {};

// The handler counts its calls, so the test also covers when the grid asks at all: once for a cell
// holding a number, and not for the word pike.
TEST_P(FormattedCell, AppliesTheFloatFormatOfTheEvent) {
  const FloatFormatCase& c = GetParam();
  TRevUvarorEvur grid(nullptr);
  grid.SetCells(1, 1, c.cell);
  int32_t fired = 0;
  grid.OnGetFloatFormat = [&](TObject*, int32_t, int32_t, bool& IsFloat, String& FloatFormat) {
    ++fired;
    IsFloat = c.isFloat;
    FloatFormat = c.format;
  };
  EXPECT_EQ(grid.GetFormattedCell(1, 1), c.want);
  EXPECT_EQ(fired, c.cell == u"pike" ? 0 : 1);
}

// A format is applied when it fits the number, such as 2 with three decimals or 7 padded to four
// places. In the other cases the cell's text stays as it is: 2.5 does not fit an integer format, a
// text format fails, and an empty format or an answer of no float changes nothing.
INSTANTIATE_TEST_SUITE_P(Formats, FormattedCell,
                         ::testing::Values(FloatFormatCase{"IntegerWithThreeDecimals", u"2", u"%.3f", true, u"2.000"},
                                           FloatFormatCase{"IntegerFormat", u"7", u"%4d", true, u"   7"},
                                           FloatFormatCase{"FloatIntoIntegerFormatStays", u"2.5", u"%d", true, u"2.5"},
                                           FloatFormatCase{"FailingFormatStays", u"3.25", u"%s", true, u"3.25"},
                                           FloatFormatCase{"NotAFloat", u"3.25", u"%.1f", false, u"3.25"},
                                           FloatFormatCase{"EmptyFormat", u"3.25", u"", true, u"3.25"},
                                           FloatFormatCase{"TextIsNotAsked", u"pike", u"%.1f", true, u"pike"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellSaveText, TakesDisplayOrStoredTextCheckBoxesAndMarkup) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFloatFormat(u"%.2f");
  // This handler changes neither argument, so the grid's own format with two decimals stays in
  // force and 4 is saved as 4.00. With SaveVirtCells off the stored text 4 is taken instead.
  grid.OnGetFloatFormat = [](TObject*, int32_t, int32_t, bool&, String&) {};
  grid.SetCells(1, 1, u"4");
  String value;
  grid.GetCellSaveText(1, 1, value);
  EXPECT_EQ(value, u"4.00");
  grid.SaveVirtCells = false;
  grid.GetCellSaveText(1, 1, value);
  EXPECT_EQ(value, u"4");

  grid.AddCheckBox(2, 1, true, false);
  grid.AddCheckBox(3, 1, cbGrayed);
  grid.GetCellSaveText(2, 1, value);
  EXPECT_EQ(value, u"Y");
  // The state is changed after the first export, so the letter has to follow the box's current
  // state: Y before, N now.
  grid.SetCheckBoxState(2, 1, false);
  grid.GetCellSaveText(2, 1, value);
  EXPECT_EQ(value, u"N");
  grid.GetCellSaveText(3, 1, value);
  EXPECT_EQ(value, u"N") << "a grayed box exports as unchecked";

  grid.SetCells(1, 2, u"<B>bold</B>");
  grid.GetCellSaveText(1, 2, value);
  EXPECT_EQ(value, u"<B>bold</B>");
  grid.SaveWithHTML = false;
  grid.GetCellSaveText(1, 2, value);
  EXPECT_EQ(value, u"bold");

  // In RTF the par control word is the line break, while a raw line break in the source means
  // nothing. The plain text therefore has one break between the words, not two.
  grid.SetCells(1, 3, u"{\\rtf1 one\\par\r\ntwo}");
  grid.GetCellSaveText(1, 3, value);
  EXPECT_EQ(value, u"one\r\ntwo");
  grid.SaveWithRTF = true;
  grid.GetCellSaveText(1, 3, value);
  EXPECT_EQ(value, u"{\\rtf1 one\\partwo}");
}

TEST(CellGraphicRecord, AssignCopiesTheValuesButNotTheObjects) {
  TCellGraphic source, target;
  source.SetCellType(ctProgress);
  source.SetCellHAlign(haAfterText);
  source.SetCellVAlign(vaUnderText);
  source.SetCellIndex(4);
  source.SetCellTransparent(true);
  source.SetCellValue(2.5);
  source.SetCellAngle(90);
  source.SetCellBoolean(true);
  source.SetCellErrFrom(1);
  source.SetCellErrLen(2);
  source.SetCellText(u"caption");
  source.SetCellCheckBoxState(cbGrayed);
  // Stands in for a bitmap and just needs an address. The target's bitmap must stay null, so that
  // the two records do not share one object.
  TObject slot;
  source.SetCellBitmap(&slot);
  target.Assign(&source);
  EXPECT_EQ(target.CellType(), ctProgress);
  EXPECT_EQ(target.CellHAlign(), haAfterText);
  EXPECT_EQ(target.CellVAlign(), vaUnderText);
  EXPECT_EQ(target.CellIndex(), 4);
  EXPECT_TRUE(target.CellTransparent());
  EXPECT_EQ(target.CellValue(), 2.5);
  EXPECT_EQ(target.CellAngle(), 90);
  EXPECT_TRUE(target.CellBoolean());
  EXPECT_EQ(target.CellErrFrom(), 1);
  EXPECT_EQ(target.CellErrLen(), 2);
  EXPECT_EQ(target.CellText(), u"caption");
  EXPECT_EQ(target.CellBitmap(), nullptr);
  // The source was set to grayed, so this value shows that Assign leaves the target's check box
  // state as it was.
  EXPECT_EQ(target.CellCheckBoxState(), cbUnchecked);
}

TEST(CellGraphicRecord, TheGridMakesFindsAndRemovesRecords) {
  TRevUvarorEvur grid(nullptr);
  EXPECT_EQ(grid.GetCellGraphic(1, 1), nullptr);
  // The type is set so that the blank record made next can be told from this one. A pointer kept
  // from this call is no longer the cell's record after the second call.
  grid.CreateCellGraphic(1, 1)->SetCellType(ctComment);
  // Making a record again replaces the cell's old one with a blank record.
  TCellGraphic* made = grid.CreateCellGraphic(1, 1);
  EXPECT_EQ(made->CellType(), ctNone);
  EXPECT_EQ(grid.GetCellGraphic(1, 1), made);
  grid.RemoveCellGraphic(1, 1);
  EXPECT_EQ(grid.GetCellGraphic(1, 1), nullptr);
  // Columns count from 0, so ColCount is one past the last. A check box outside the grid raises an
  // exception.
  EXPECT_THROW(grid.AddCheckBox(grid.ColCount(), 1, true, false), Exception);
  // A data check box keeps its state in the cell text.
  grid.AddCheckBox(2, 2, true, true);
  EXPECT_EQ(grid.Cells(2, 2), u"Y");
  bool state = false;
  EXPECT_TRUE(grid.GetCheckBoxState(2, 2, state));
  EXPECT_TRUE(state);
  EXPECT_TRUE(grid.HasCheckBox(2, 2));
  // A balloon attaches to a check box and is freed with it.
  grid.AddBalloon(2, 2, u"T", u"X", biInfo);
  String title, text;
  TBalloonIcon icon = biNone;
  EXPECT_TRUE(grid.IsBalloon(2, 2, title, text, icon));
  // The balloon was added to the check box's record, unlike CreateCellGraphic, which puts a blank
  // record in its place. The type therefore has to be unchanged.
  EXPECT_EQ(grid.GetCellGraphic(2, 2)->CellType(), ctDataCheckBox);
}

}  // namespace
