// Links and form controls in cells under real clicks: cell references,
// which addresses reach the desktop, check boxes and radio buttons of
// mark-up cells, and the edit and combo opened over form controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/companions/control_editors.h"
#include "grid/options/navigation.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/string_list.h"

namespace {

// Each test puts a link, a plain address or form controls into a cell, clicks near the cell's top
// left corner and checks what followed. The outcome is read from the current cell, the documents
// the test driver recorded as opened, the values held in the cell's mark-up, or the edit or combo
// now showing. Tests that expect a form control to react add goEditing before the click. Event
// handlers are lambdas, many of which record into locals captured by reference. Work that follows
// a focus change or key press is let finish with RunUntilIdle before it is checked.
class MouseAnchorTest : public MouseGridTest {
 protected:
  void SetUp() override {
    MouseGridTest::SetUp();
    // Leaves room for two controls of 60 pixels side by side, or the combo of 90.
    grid->SetColWidths(1, 160);
  }
  // Clicks the first characters of a link (or the first control) in cell
  // (1, 1); a press on a link does not make its cell current.
  void ClickLink() { ClickCell(1, 1, 9, 9); }
};

// In the address the row comes first, while the case lists the column first: R5C2 is column 2, row
// 5. The scheme and the letters match in either case. A target that can't be read, or a row
// outside the grid, leaves the current cell alone.
TEST_F(MouseAnchorTest, ACellLinkMovesToTheCellItNames) {
  struct Case {
    const char16_t* anchor;
    int32_t col, row;
  };
  for (const Case& c : {Case{u"CELL://R5C2", 2, 5}, Case{u"cell://r7c3", 3, 7}, Case{u"CELL://junk", 3, 3},
                        Case{u"CELL://R99C2", 3, 3}}) {
    SCOPED_TRACE(StringToUtf8(c.anchor));
    // Set anew in every pass: the r7c3 link leaves row 7 current, and the junk link after it must
    // be seen to stay at (3, 3). It also differs from the clicked cell (1, 1), so a click that
    // merely selected that cell would fail.
    grid->SetCol(3);
    grid->SetRow(3);
    grid->SetCells(1, 1, String(u"<A HREF=\"") + c.anchor + u"\">go there</A>");
    ClickLink();
    EXPECT_EQ(grid->Col(), c.col);
    EXPECT_EQ(grid->Row(), c.row);
  }
}

TEST_F(MouseAnchorTest, OnlyWebAndMailLinksReachTheDesktop) {
  struct Case {
    const char16_t* anchor;
    bool opened;
  };
  // Only http, https and mailto are expected to open. Local paths, file, javascript and ftp
  // addresses are reported to the handler but go no further.
  const Case cases[] = {
      {u"http://example.org/", true},  {u"https://example.org/a", true}, {u"mailto:me@example.org", true},
      {u"/home/user/start.sh", false}, {u"C:\\tools\\setup.exe", false}, {u"file:///usr/bin/setup.exe", false},
      {u"javascript:alert(1)", false}, {u"ftp://example.org/f", false},
  };
  std::vector<String> told;
  // The last argument is left untouched, so the grid's own handling of the link still runs after
  // the handler.
  grid->OnAnchorClick = [&](TObject*, int32_t, int32_t, const String& Anchor, bool&) { told.push_back(Anchor); };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.anchor));
    grid->SetCells(1, 1, String(u"<A HREF=\"") + c.anchor + u"\">the link</A>");
    // The driver's list carries over from click to click, so each pass compares against the count
    // just before its own click.
    const size_t before = TTestDriver::OpenedDocuments().size();
    ClickLink();
    // Stops the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), String(c.anchor)) << "the application hears of every link";
    const auto& opened = TTestDriver::OpenedDocuments();
    EXPECT_EQ(opened.size(), before + (c.opened ? 1 : 0));
    if (c.opened && !opened.empty()) {
      EXPECT_EQ(opened.back(), String(c.anchor));
    }
  }
  // Looking at the last entry alone would miss a link reported twice; the total shows one report
  // per click.
  EXPECT_EQ(told.size(), std::size(cases));
}

TEST_F(MouseAnchorTest, AnAnchorHandlerCanKeepTheLinkFromBeingFollowed) {
  // AutoHandle is passed by reference, and clearing it is what stops the grid from opening the
  // address.
  grid->OnAnchorClick = [](TObject*, int32_t, int32_t, const String&, bool& AutoHandle) { AutoHandle = false; };
  grid->SetCells(1, 1, u"<A HREF=\"https://example.org\">site</A>");
  const size_t before = TTestDriver::OpenedDocuments().size();
  ClickLink();
  EXPECT_EQ(TTestDriver::OpenedDocuments().size(), before);
}

// A link is found where it is drawn: in the font the cell's colour event
// gives it, not in the grid's own font.
TEST_F(MouseAnchorTest, ALinkIsFoundInTheFontItIsDrawnIn) {
  // Makes the row tall enough for the text at 24 points.
  grid->SetRowHeights(1, 48);
  // This event passes the row before the column, unlike the cell methods of the grid, which take
  // the column first.
  grid->OnGetCellColor = [](TObject*, int32_t ARow, int32_t ACol, TGridDrawState, TBrush*, TFont* AFont) {
    if (ACol == 1 && ARow == 1) AFont->SetSize(24);
  };
  std::vector<String> told;
  grid->OnAnchorClick = [&](TObject*, int32_t, int32_t, const String& Anchor, bool& AutoHandle) {
    told.push_back(Anchor);
    AutoHandle = false;
  };
  grid->SetCells(1, 1, u"<A HREF=\"https://example.org\">spawning</A>");
  // Measures in the grid's own font, whatever font the canvas was left with.
  grid->Canvas()->Font()->Assign(grid->Font());
  const int32_t plainWidth = grid->Canvas()->TextWidth(u"spawning");
  // Past the end of the link in the grid's font, well inside it at 24 points.
  ClickCell(1, 1, plainWidth + 20, 12);
  EXPECT_EQ(told, std::vector<String>{u"https://example.org"});
}

// The cell holds no mark-up here: with URLShow on, its whole text serves as the address.
TEST_F(MouseAnchorTest, APlainAddressIsALinkWithURLShow) {
  grid->SetURLShow(true);
  grid->SetCells(1, 1, u"https://example.org/plain");
  const size_t before = TTestDriver::OpenedDocuments().size();
  ClickLink();
  ASSERT_EQ(TTestDriver::OpenedDocuments().size(), before + 1);
  EXPECT_EQ(TTestDriver::OpenedDocuments().back(), u"https://example.org/plain");
}

TEST_F(MouseAnchorTest, ACheckControlTurnsTrueToFalseAndAnythingElseToTrue) {
  AddOptions({goEditing});
  struct Case {
    const char16_t *before, *after;
  };
  // A value that is neither TRUE nor FALSE counts as not checked, so a click turns "yes" into
  // TRUE.
  for (const Case& c : {Case{u"TRUE", u"FALSE"}, Case{u"FALSE", u"TRUE"}, Case{u"yes", u"TRUE"}}) {
    SCOPED_TRACE(StringToUtf8(c.before));
    grid->SetCells(1, 1, String(u"<CONTROL TYPE=\"CHECK\" ID=\"c1\" VALUE=\"") + c.before + u"\" WIDTH=\"16\">");
    String reported;
    // Assigned again in each pass because it captures that pass's own string; the handler of the
    // pass before refers to one that no longer exists.
    grid->OnControlClick = [&](TObject*, int32_t, int32_t, const String& ID, const String& Type, const String& Val) {
      EXPECT_EQ(ID, u"c1");
      EXPECT_EQ(Type, u"CHECK");
      reported = Val;
    };
    ClickLink();
    // The new value must be in the cell's mark-up as well as in the event.
    EXPECT_EQ(grid->ControlValues(1, 1, u"c1"), String(c.after));
    EXPECT_EQ(reported, String(c.after));
  }
}

TEST_F(MouseAnchorTest, ARadioControlIsTheOnlyOneSetInItsCell) {
  AddOptions({goEditing});
  grid->SetCells(1, 1,
                 u"<CONTROL TYPE=\"RADIO\" ID=\"r1\" VALUE=\"FALSE\" WIDTH=\"16\">"
                 u"<CONTROL TYPE=\"RADIO\" ID=\"r2\" VALUE=\"TRUE\" WIDTH=\"16\">");
  // The click falls within the first 16 pixels, on r1. Setting it also has to clear r2, which was
  // TRUE and was not clicked itself.
  ClickLink();
  EXPECT_EQ(grid->ControlValues(1, 1, u"r1"), u"TRUE");
  EXPECT_EQ(grid->ControlValues(1, 1, u"r2"), u"FALSE");
}

// The application is asked about a form control's cell by its real column,
// as for every other edit: behind a hidden column its veto still holds.
TEST_F(MouseAnchorTest, AFormControlBehindAHiddenColumnAsksAboutItsRealColumn) {
  AddOptions({goEditing});
  // With column 1 hidden, real column 2 is drawn as display column 1, so the click of ClickLink at
  // (1, 1) lands on this check box.
  grid->SetCells(2, 1, u"<CONTROL TYPE=\"CHECK\" ID=\"c1\" VALUE=\"TRUE\" WIDTH=\"16\">");
  grid->HideColumn(1);
  Driver.RunUntilIdle();
  std::vector<int32_t> asked;
  grid->OnCanEditCell = [&](TObject*, int32_t, int32_t ACol, bool& CanEdit) {
    asked.push_back(ACol);
    if (ACol == 2) CanEdit = false;
  };
  ClickLink();
  // Asked exactly once, and with 2, not with the display number 1.
  EXPECT_EQ(asked, std::vector<int32_t>{2});
  // Without the veto the click would have turned this to FALSE. ControlValues is given the real
  // column too.
  EXPECT_EQ(grid->ControlValues(2, 1, u"c1"), u"TRUE");
}

TEST_F(MouseAnchorTest, FormControlsStayAsTheyAreWithoutEditing) {
  grid->SetCells(1, 1, u"<CONTROL TYPE=\"CHECK\" ID=\"c1\" VALUE=\"TRUE\" WIDTH=\"16\">");
  // goEditing was not added, so the click must not toggle the box to FALSE.
  ClickLink();
  EXPECT_EQ(grid->ControlValues(1, 1, u"c1"), u"TRUE");
}

TEST_F(MouseAnchorTest, EditControlsOpenAMaskedEditOfTheirKind) {
  AddOptions({goEditing});
  struct Case {
    const char16_t* tag;
    char16_t passwordChar;
    const char16_t* mask;
  };
  // A password character of 0 shows the text as it is, and the mask comes from PROP. The order
  // matters: MASK after PASSWORD also shows that the asterisk does not linger from one edit to the
  // next.
  const Case cases[] = {
      {u"<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"abc\" WIDTH=\"80\">", 0, u""},
      {u"<CONTROL TYPE=\"PASSWORD\" ID=\"e\" VALUE=\"abc\" WIDTH=\"80\">", u'*', u""},
      {u"<CONTROL TYPE=\"MASK\" ID=\"e\" VALUE=\"abc\" WIDTH=\"80\" PROP=\"LLL;1;_\">", 0, u"LLL;1;_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.tag));
    // Ends the form edit the previous pass left open before the cell gets its new mark-up.
    grid->SetFocus();
    Driver.RunUntilIdle();
    grid->SetCells(1, 1, c.tag);
    ClickLink();
    TControlEdit* edit = grid->ControlEdit();
    ASSERT_TRUE(edit->Visible());
    EXPECT_EQ(edit->PasswordChar(), c.passwordChar);
    EXPECT_EQ(edit->EditMask(), String(c.mask));
    EXPECT_EQ(edit->Text(), u"abc");
    EXPECT_EQ(grid->CellControlEdit().ID, u"e");
  }
}

TEST_F(MouseAnchorTest, LeavingTheFormEditWritesTheValueOnce) {
  AddOptions({goEditing});
  grid->SetCells(1, 1, u"<CONTROL TYPE=\"EDIT\" ID=\"e\" VALUE=\"old\" WIDTH=\"80\">");
  int32_t done = 0;
  String doneValue;
  // The row comes before the column here as well.
  grid->OnControlEditDone = [&](TObject*, int32_t ARow, int32_t ACol, const String&, const String&, const String& Val) {
    ++done;
    doneValue = Val;
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(ARow, 1);
  };
  ClickLink();
  ASSERT_TRUE(grid->ControlEdit()->Visible());
  grid->ControlEdit()->SetText(u"new");
  // Taking the focus away is what ends the edit; nothing else here asks it to store its text.
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->ControlEdit()->Visible());
  EXPECT_EQ(grid->ControlValues(1, 1, u"e"), u"new");
  // A count instead of a flag, so that a second report for the same edit would fail.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(doneValue, u"new");
}

TEST_F(MouseAnchorTest, EnterEndsTheFormEditAndTabMovesToTheNextControl) {
  AddOptions({goEditing});
  grid->SetCells(1, 1,
                 u"<CONTROL TYPE=\"EDIT\" ID=\"e1\" VALUE=\"a\" WIDTH=\"60\">"
                 u"<CONTROL TYPE=\"EDIT\" ID=\"e2\" VALUE=\"b\" WIDTH=\"60\">");
  ClickLink();
  ASSERT_EQ(grid->CellControlEdit().ID, u"e1");
  // Tab ends the edit of e1 and opens one for e2 in the same cell, filled with that control's own
  // value.
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->ControlEdit()->Visible());
  EXPECT_EQ(grid->CellControlEdit().ID, u"e2");
  EXPECT_EQ(grid->ControlEdit()->Text(), u"b");
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->ControlEdit()->Visible());
  EXPECT_TRUE(grid->Focused());
}

TEST_F(MouseAnchorTest, WithAdvanceAutoTabLeavesTheFormEditForTheNextCell) {
  AddOptions({goEditing});
  grid->Navigation()->SetAdvanceAuto(true);
  grid->SetCells(1, 1,
                 u"<CONTROL TYPE=\"EDIT\" ID=\"e1\" VALUE=\"a\" WIDTH=\"60\">"
                 u"<CONTROL TYPE=\"EDIT\" ID=\"e2\" VALUE=\"b\" WIDTH=\"60\">");
  // Gives Tab a known starting cell: from (1, 1) it must arrive at column 2 of the same row.
  grid->SetCol(1);
  grid->SetRow(1);
  ClickLink();
  ASSERT_EQ(grid->CellControlEdit().ID, u"e1");
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->ControlEdit()->Visible()) << "not the cell's next control";
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
}

TEST_F(MouseAnchorTest, AComboControlListsWhatTheHandlerGives) {
  AddOptions({goEditing});
  grid->SetCells(1, 1, u"<CONTROL TYPE=\"COMBO\" ID=\"k\" VALUE=\"two\" WIDTH=\"90\">");
  // Edit arrives as true and DropCount as 8. The handler fills the list and clears Edit, which
  // turns the combo into a pure drop-down list; DropCount keeps its 8.
  grid->OnControlComboList = [](TObject*, int32_t, int32_t, const String& ID, const String&, const String&,
                                TStringList* Values, bool& Edit, int32_t& DropCount) {
    EXPECT_EQ(ID, u"k");
    EXPECT_TRUE(Edit);
    EXPECT_EQ(DropCount, 8);
    Values->Add(u"one");
    Values->Add(u"two");
    Edit = false;
  };
  // Starts at -1 so that index 0, the item chosen below, can't be mistaken for a handler that
  // never ran.
  int32_t selected = -1;
  grid->OnControlComboSelect = [&](TObject*, int32_t, int32_t, int32_t ItemIndex, const String&, const String& Value) {
    selected = ItemIndex;
    EXPECT_EQ(Value, u"one");
  };
  ClickLink();
  TControlCombo* combo = grid->ControlCombo();
  ASSERT_TRUE(combo->Visible());
  EXPECT_EQ(combo->Style(), csDropDownList);
  // The control's value "two" is the second text the handler added, hence index 1.
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Height(), combo->ItemHeight() * 10);
  combo->SetItemIndex(0);
  // Called directly to report the choice, since the index was set by code and not picked by the
  // user.
  grid->ControlComboSelect(combo);
  EXPECT_EQ(selected, 0);
}

// A form edit started while another is open ends the open one first, so
// that what was typed there reaches its control.
TEST_F(MouseAnchorTest, StartingAFormEditWhileOneIsOpenWritesTheOpenOneFirst) {
  AddOptions({goEditing});
  const String text =
      u"<CONTROL TYPE=\"EDIT\" ID=\"e1\" VALUE=\"a\" WIDTH=\"60\">"
      u"<CONTROL TYPE=\"COMBO\" ID=\"k\" VALUE=\"two\" WIDTH=\"60\">"
      u"<CONTROL TYPE=\"EDIT\" ID=\"e2\" VALUE=\"b\" WIDTH=\"60\">";
  std::vector<String> done;
  grid->OnControlEditDone = [&](TObject*, int32_t, int32_t, const String& ID, const String&, const String& Val) {
    done.push_back(ID + u"=" + Val);
  };
  // Covers both ways on from an open edit: to another edit and to the combo.
  for (const String next : {String(u"e2"), String(u"k")}) {
    SCOPED_TRACE(StringToUtf8(next));
    // Drops anything reported when the previous pass ended its second edit, after its own check of
    // the list.
    done.clear();
    grid->SetCells(1, 1, text);
    ClickLink();
    ASSERT_EQ(grid->CellControlEdit().ID, u"e1");
    grid->ControlEdit()->SetText(u"typed");
    const String type = next == u"k" ? u"COMBO" : u"EDIT";
    const String value = next == u"k" ? u"two" : u"b";
    // The cell text passed in is read before the open edit is ended, so it still has "a" for e1.
    // The checks below show that "typed" is kept all the same.
    grid->StartCellControlEdit(grid->Cells(1, 1), type, 1, 1, 1, TRect{0, 0, 60, 20}, value, next);
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->ControlValues(1, 1, u"e1"), u"typed");
    EXPECT_EQ(grid->CellControlEdit().ID, next);
    EXPECT_TRUE(grid->CellControlEdit().Active);
    EXPECT_EQ(done, std::vector<String>{u"e1=typed"});
    grid->EndCellControlEdit(grid);
    // Ending the second edit unchanged keeps that control's own value; the text typed for e1 must
    // not spill into it.
    EXPECT_EQ(grid->ControlValues(1, 1, next), value);
  }
}

}  // namespace
