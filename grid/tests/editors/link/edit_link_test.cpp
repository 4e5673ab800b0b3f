// The application's own editor in edCustom cells, plugged in through an
// edit link: the order the grid drives it in, the keys it hands back, the
// popup style and the link's lifetime.
#include <memory>
#include <string>
#include <vector>

#include "grid/editors/link/edit_link.h"
#include "grid/options/navigation.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/edits/custom_edit.h"

namespace {

// A link editing with a plain edit, logging the operations the grid calls.
class TLoggingEditLink : public TEditLink {
 public:
  using TEditLink::TEditLink;
  // Each entry is added before the base class is called, so calls nested in a base method would
  // follow their caller. Tests compare the whole list or its last entry.
  std::vector<std::string> Calls;
  // Made by the first CreateEditor and null until then. The link owns it, so deleting the link
  // deletes the edit too.
  TEdit* Edit = nullptr;

  TWinControl* GetEditControl() override { return Edit; }
  // The edit is made once but gets its parent on every call, because the parent changes with the
  // style: a popup edit puts the control on the popup form.
  void CreateEditor(TWinControl* AParent) override {
    Calls.push_back("CreateEditor");
    if (!Edit) {
      Edit = new TEdit(this);
      // These two handlers are the control's way back to the grid: the link's EditKeyDown decides
      // which keys end the edit, and EditExit reacts to the loss of focus.
      Edit->OnKeyDown = [this](TObject* Sender, WORD& Key, TShiftState Shift) { EditKeyDown(Sender, Key, Shift); };
      Edit->OnExit = [this](TObject* Sender) { EditExit(Sender); };
    }
    Edit->SetParent(AParent);
  }
  // Only logs and keeps the edit alive, so tests can still look at the control after an edit has
  // ended and the next edit reuses it.
  void DestroyEditor() override { Calls.push_back("DestroyEditor"); }
  void SetFocus(bool Value) override {
    Calls.push_back(Value ? "SetFocus(1)" : "SetFocus(0)");
    TEditLink::SetFocus(Value);
  }
  void SetRect(TRect r) override {
    Calls.push_back("SetRect");
    TEditLink::SetRect(r);
  }
  void SetVisible(bool Value) override {
    Calls.push_back(Value ? "SetVisible(1)" : "SetVisible(0)");
    TEditLink::SetVisible(Value);
  }
  void SetProperties() override { Calls.push_back("SetProperties"); }
  void SetCellProps(TColor, TFont*) override { Calls.push_back("SetCellProps"); }
  String GetEditorValue() override { return Edit ? Edit->Text() : String(); }
  void SetEditorValue(const String& s) override {
    Calls.push_back("SetEditorValue");
    if (Edit) Edit->SetText(s);
  }
};

// Gives every test a link plugged into the grid and three cells with distinct texts, so a value
// read from or written to the wrong cell shows up.
class EditLinkTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    // Owned by the form, so a test need not free it. A test that deletes it early must also clear
    // the pointer.
    Link = new TLoggingEditLink(Form);
    grid->SetEditLink(Link);
    grid->SetCells(1, 1, u"perch");
    grid->SetCells(2, 1, u"pike");
    grid->SetCells(1, 2, u"roach");
    // The Enter tests need this: storing the value then also moves on to another cell.
    grid->Navigation()->SetAdvanceOnEnter(true);
  }
  // Opens the link on the current cell without a key, so the editor starts with the cell's text
  // and no typed character.
  void OpenLink() {
    UseKind(edCustom);
    grid->ShowInplaceEdit();
    Driver.RunUntilIdle();
  }
  // Replaces the editor's text as the user would type it.
  void Retype(const String& text) {
    // Emptied first, so the result is exactly the typed text, wherever the caret or selection was.
    // The characters go in as key input, which needs the editor to have the focus.
    Link->Edit->SetText(String());
    Type(text);
  }
  void UseOptions(bool tabs) {
    TGridOptions options = grid->Options();
    if (tabs)
      options.Include(goTabs);
    else
      options.Exclude(goTabs);
    grid->SetOptions(options);
  }

  TLoggingEditLink* Link = nullptr;
};

TEST_F(EditLinkTest, AnEditStartDrivesTheLinkInItsFixedOrder) {
  // The event writes into the link's own log, which fixes its place among the calls: after
  // SetProperties, so the application can override those, and before the value is set.
  grid->OnGetEditorProp = [this](TObject*, int32_t, int32_t, TEditLink* AEditLink) {
    EXPECT_EQ(AEditLink, Link);
    Link->Calls.push_back("OnGetEditorProp");
  };
  OpenLink();
  EXPECT_EQ(Link->Calls,
            (std::vector<std::string>{"CreateEditor", "SetRect", "SetVisible(1)", "SetCellProps", "SetProperties",
                                      "OnGetEditorProp", "SetEditorValue", "SetFocus(1)"}));
  EXPECT_EQ(Link->Grid(), grid);
  EXPECT_EQ(Link->EditCell(), (TPoint{1, 1}));
  EXPECT_EQ(Link->Edit->Text(), u"perch");
  EXPECT_TRUE(Link->Edit->Focused());
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(Link->Subclassed());
}

// A line width of 2 tells the grid's real line width from a fixed single pixel. Only the right and
// bottom edges give way; left and top stay on the cell's.
TEST_F(EditLinkTest, SetRectLeavesOneGridLineOfTheCellFree) {
  grid->SetGridLineWidth(2);
  OpenLink();
  const TRect cell = grid->CellRect(1, 1);
  EXPECT_EQ(Link->Edit->BoundsRect(),
            (TRect{cell.Left, cell.Top, cell.Right - grid->GridLineWidth(), cell.Bottom - grid->GridLineWidth()}));
}

TEST_F(EditLinkTest, TheStartCharacterReachesTheLinkControl) {
  UseKind(edCustom);
  Type(u"z");
  ASSERT_TRUE(grid->EditMode());
  // Looks at the last character only, so the test does not depend on whether the cell's old text
  // stays in front of it.
  EXPECT_EQ(Link->Edit->Text().back(), u'z');
}

// With every WantKey switch off each navigation key ends the edit (Home just
// like End), storing the typed text (Escape the text of the edit start);
// with its switch on the key stays.
struct LinkKeyCase {
  WORD Key;
  // The setter of the switch that covers this key; keys of a pair, such as Home and End, share
  // one.
  void (TEditLink::*Want)(bool);
};

class EditLinkKeyTest : public EditLinkTest, public ::testing::WithParamInterface<LinkKeyCase> {};

// The first half runs with the switches as the link was made, the second with the key's own switch
// on. Both use the same link, so a second edit must start properly after the first has ended.
TEST_P(EditLinkKeyTest, NavigationKeysEndTheEditUnlessTheLinkWantsThem) {
  const LinkKeyCase c = GetParam();
  OpenLink();
  Retype(u"zander");
  Press(c.Key);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(Link->Subclassed());
  EXPECT_FALSE(Link->Edit->Visible());
  // Reads the cell by fixed coordinates, since the key may have moved the current cell. Up, for
  // example, must leave "zander" here, Escape "perch".
  EXPECT_EQ(grid->Cells(1, 1), c.Key == VK_ESCAPE ? u"perch" : u"zander");

  TEditLink* link = Link;
  (link->*c.Want)(true);
  OpenLink();
  Press(c.Key);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(Link->Edit->Focused());
}

INSTANTIATE_TEST_SUITE_P(Keys, EditLinkKeyTest,
                         ::testing::Values(LinkKeyCase{VK_HOME, &TEditLink::SetWantKeyHomeEnd},
                                           LinkKeyCase{VK_END, &TEditLink::SetWantKeyHomeEnd},
                                           LinkKeyCase{VK_PRIOR, &TEditLink::SetWantKeyPriorNext},
                                           LinkKeyCase{VK_NEXT, &TEditLink::SetWantKeyPriorNext},
                                           LinkKeyCase{VK_LEFT, &TEditLink::SetWantKeyLeftRight},
                                           LinkKeyCase{VK_UP, &TEditLink::SetWantKeyUpDown},
                                           LinkKeyCase{VK_ESCAPE, &TEditLink::SetWantKeyEscape}));

// The second key opens its edit where the first one left the grid, so a move by Home would show in
// both rounds.
TEST_F(EditLinkTest, HomeAndEndLeaveTheCurrentCellWhereItWas) {
  for (WORD key : {VK_HOME, VK_END}) {
    OpenLink();
    Press(key);
    EXPECT_EQ(grid->Col(), 1) << key;
    EXPECT_EQ(grid->Row(), 1) << key;
  }
}

TEST_F(EditLinkTest, EnterKeptByTheLinkDoesNotMoveTheGrid) {
  Link->SetWantKeyReturn(true);
  OpenLink();
  Retype(u"bream");
  Press(VK_RETURN);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(grid->Row(), 1);
  // The typed "bream" is still in the editor alone; nothing is stored while the link keeps the
  // key.
  EXPECT_EQ(grid->Cells(1, 1), u"perch");
}

TEST_F(EditLinkTest, EnterStoresTheValueAndAdvancesWithTheEditorOpen) {
  OpenLink();
  Retype(u"bream");
  Press(VK_RETURN);
  EXPECT_EQ(grid->Cells(1, 1), u"bream");
  EXPECT_NE((TPoint{grid->Col(), grid->Row()}), (TPoint{1, 1}));
  EXPECT_TRUE(grid->EditMode());
  // EditCell holds the real column, so it is compared with RealCol and not with the displayed Col.
  EXPECT_EQ(Link->EditCell(), (TPoint{grid->RealCol(), grid->Row()}));
}

// With column 1 hidden, display column 1 shows real column 2. SetCol and the editor's place count
// displayed columns, while AllCells and EditCell count real ones.
TEST_F(EditLinkTest, BesideAHiddenColumnTheLinkEditsTheRealCell) {
  grid->HideColumn(1);
  grid->SetCol(1);
  for (TEditStyle style : {esInplace, esPopup}) {
    SCOPED_TRACE(static_cast<int>(style));
    Link->SetEditStyle(style);
    Link->SetPopupWidth(100);
    Link->SetPopupHeight(30);
    // The round before stored "bream" here and Enter moved on, so text, column and row are all set
    // anew for each style.
    grid->SetAllCells(2, 1, u"pike");
    grid->SetCol(1);
    grid->SetRow(1);
    OpenLink();
    EXPECT_EQ(Link->EditCell(), (TPoint{2, 1}));
    EXPECT_EQ(Link->Edit->Text(), u"pike");
    EXPECT_EQ(Link->GetCellValue(), u"pike");
    Retype(u"bream");
    Press(VK_RETURN);
    EXPECT_EQ(grid->AllCells(2, 1), u"bream");
    // The hidden neighbour has the real column number that equals the display column, so a
    // mixed-up index would overwrite its "perch".
    EXPECT_EQ(grid->AllCells(1, 1), u"perch");
    grid->HideInplaceEdit();
    Driver.RunUntilIdle();
  }
}

// Starts in column 2 because the step back then has a cell in the same row to land on, (1,1).
TEST_F(EditLinkTest, ShiftEnterStoresTheValueAndAdvancesBackwards) {
  grid->SetCol(2);
  OpenLink();
  Retype(u"bream");
  Press(VK_RETURN, TShiftState{ssShift});
  EXPECT_EQ(grid->Cells(2, 1), u"bream");
  EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), (TPoint{1, 1}));
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(EditLinkTest, ARefusedEnterReopensTheEditorOnTheSameCell) {
  RefuseAndReplace(u"carp", u"carp?");
  OpenLink();
  Retype(u"carp");
  Press(VK_RETURN);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_TRUE(grid->EditMode());
  // The editor shows the text the validation put in place of the refused one, not the typed
  // "carp".
  EXPECT_EQ(Link->Edit->Text(), u"carp?");
  EXPECT_TRUE(grid->LastValidation());
}

TEST_F(EditLinkTest, TabWithGoTabsMovesOnAndOpensTheNextCell) {
  UseOptions(true);
  OpenLink();
  Retype(u"ide");
  Press(VK_TAB);
  EXPECT_EQ(grid->Cells(1, 1), u"ide");
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(Link->Edit->Text(), u"pike");
}

TEST_F(EditLinkTest, TabWithoutGoTabsOnlyEndsTheEdit) {
  UseOptions(false);
  OpenLink();
  Retype(u"ide");
  Press(VK_TAB);
  EXPECT_EQ(grid->Cells(1, 1), u"ide");
  EXPECT_FALSE(grid->EditMode());
}

// Perform sends the message straight to the control, so the answer shows whose window procedure is
// in place. The options are read at each message: switching goTabs off during the edit changes the
// answer at once.
TEST_F(EditLinkTest, TheSubclassedControlAsksForAllKeysOnlyWithGoTabs) {
  // The three flags are 1, 2 and 4, together 7. Comparing the masked answer with 7 demands all of
  // them, and one missing flag is enough for the unequal checks.
  constexpr LRESULT kAllKeys = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
  UseOptions(true);
  OpenLink();
  EXPECT_EQ(Link->Edit->Perform(WM_GETDLGCODE) & kAllKeys, kAllKeys);
  UseOptions(false);
  EXPECT_NE(Link->Edit->Perform(WM_GETDLGCODE) & kAllKeys, kAllKeys);
  Press(VK_ESCAPE);
  // goTabs is on again, so a missing flag can only mean that the link no longer answers for the
  // control.
  UseOptions(true);
  // The control has its own procedure back.
  EXPECT_NE(Link->Edit->Perform(WM_GETDLGCODE) & kAllKeys, kAllKeys);
}

// Escape leaves the cell with the text it had when the edit began, in both
// styles.
class EditLinkEscapeTest : public EditLinkTest, public ::testing::WithParamInterface<TEditStyle> {};

TEST_P(EditLinkEscapeTest, EscapeKeepsTheTextOfTheEditStart) {
  Link->SetEditStyle(GetParam());
  Link->SetPopupWidth(120);
  Link->SetPopupHeight(40);
  OpenLink();
  Retype(u"tench");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"perch");
}

INSTANTIATE_TEST_SUITE_P(Styles, EditLinkEscapeTest, ::testing::Values(esInplace, esPopup));

TEST_F(EditLinkTest, APopupOpensAtTheCellOrAtItsOwnPoint) {
  Link->SetEditStyle(esPopup);
  Link->SetPopupWidth(150);
  Link->SetPopupHeight(60);
  OpenLink();
  TForm* popup = Link->PopupForm();
  ASSERT_NE(popup, nullptr);
  const TRect cell = grid->CellRect(1, 1);
  // The popup is a window of its own, so its position is in screen coordinates and the cell's
  // corner has to be converted.
  EXPECT_EQ((TPoint{popup->Left(), popup->Top()}), grid->ClientToScreen(TPoint{cell.Left, cell.Top}));
  EXPECT_EQ(popup->ClientWidth(), 150);
  EXPECT_EQ(popup->ClientHeight(), 60);
  EXPECT_EQ(popup->BorderStyle(), bsNone);
  EXPECT_EQ(popup->FormStyle(), fsStayOnTop);
  EXPECT_EQ(Link->Edit->Parent(), popup);
  // The control fills the popup less one pixel at the right and bottom: 149 by 59 in a popup of
  // 150 by 60.
  EXPECT_EQ(Link->Edit->BoundsRect(), (TRect{0, 0, 150 - 1, 60 - 1}));
  EXPECT_FALSE(Link->Subclassed());
  Press(VK_ESCAPE);
  EXPECT_FALSE(popup->Visible());
  EXPECT_EQ(Link->Calls.back(), "DestroyEditor");

  // A place other than the default -1 takes over from the cell's corner. The form was hidden, not
  // freed, and the second edit shows the same one again.
  Link->SetPopupLeft(600);
  Link->SetPopupTop(400);
  OpenLink();
  EXPECT_EQ(Link->PopupForm(), popup);
  EXPECT_EQ((TPoint{popup->Left(), popup->Top()}), (TPoint{600, 400}));
}

TEST_F(EditLinkTest, AutoPopupWidthTakesTheCellWidth) {
  Link->SetEditStyle(esPopup);
  Link->SetAutoPopupWidth(true);
  Link->SetPopupHeight(60);
  OpenLink();
  const TRect cell = grid->CellRect(1, 1);
  // The measured width is written back into PopupWidth itself, not just applied to the form.
  EXPECT_EQ(Link->PopupWidth(), cell.Right - cell.Left);
  EXPECT_EQ(Link->PopupForm()->ClientWidth(), cell.Right - cell.Left);
}

// A component of the application that happens to be called "gridform" must outlive a popup edit.
// The link's form belongs to the link, so it has no need to look for one by name.
TEST_F(EditLinkTest, APopupEditFreesNoFormTheLinkDidNotMake) {
  auto* foreign = new TComponent(Application());
  foreign->SetName(u"gridform");
  Link->SetEditStyle(esPopup);
  Link->SetPopupWidth(100);
  Link->SetPopupHeight(30);
  OpenLink();
  EXPECT_EQ(Application()->FindComponent(u"gridform"), foreign);
  EXPECT_EQ(Link->PopupForm()->Owner(), Link);
  Press(VK_ESCAPE);
  delete foreign;
}

TEST(EditLinkProperties, OnlyThePopupPlaceDeclaresADefault) {
  TEditLink link(nullptr);
  const TPropertyTable& table = link.PublishedProperties();
  for (const char16_t* name : {u"WantKeyLeftRight", u"WantKeyUpDown", u"WantKeyHomeEnd", u"WantKeyPriorNext",
                               u"WantKeyReturn", u"WantKeyEscape", u"EditStyle", u"PopupWidth", u"PopupHeight",
                               u"AutoPopupWidth"}) {
    ASSERT_NE(table.Find(name), nullptr);
    EXPECT_FALSE(table.Find(name)->Default.has_value());
  }
  // A declared default has to equal what a new link holds. Streaming leaves out values at their
  // default, so a mismatch would load a different place from the one saved.
  EXPECT_EQ(*table.Find(u"PopupLeft")->Default, -1);
  EXPECT_EQ(*table.Find(u"PopupTop")->Default, -1);
  EXPECT_EQ(link.PopupLeft(), -1);
  EXPECT_EQ(link.PopupTop(), -1);
}

TEST_F(EditLinkTest, AFreedLinkLeavesTheGridAndCustomCellsEditWithoutIt) {
  OpenLink();
  Press(VK_ESCAPE);
  delete Link;
  Link = nullptr;
  // The link takes itself out of the grid when it is freed; without that the next edit of a custom
  // cell would call a deleted object.
  EXPECT_EQ(grid->EditLink(), nullptr);
  UseKind(edCustom);
  grid->ShowInplaceEdit();
  Driver.RunUntilIdle();
  Press(VK_ESCAPE);
  EXPECT_EQ(grid->Cells(1, 1), u"perch");
}

TEST_F(EditLinkTest, ALinkFreedWhileEditingGivesTheControlNothingStale) {
  OpenLink();
  // The edit control goes with its owner in the middle of the edit, so ending the edit afterwards
  // has to work without link and control.
  delete Link;
  Link = nullptr;
  EXPECT_EQ(grid->EditLink(), nullptr);
  grid->HideInplaceEdit();
  EXPECT_FALSE(grid->EditMode());
}

}  // namespace

namespace {

// A popup link freed while its popup is open, or a grid freed while a link
// edits one of its cells, leaves nothing that points at what is gone.
TEST_F(EditLinkTest, APopupLinkFreedWhileEditingLeavesTheGridWorking) {
  Link->SetEditStyle(esPopup);
  Link->SetPopupWidth(100);
  Link->SetPopupHeight(30);
  OpenLink();
  ASSERT_TRUE(grid->EditMode());
  delete Link;
  Link = nullptr;
  Driver.RunUntilIdle();
  grid->HideInplaceEdit();
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"perch");
  grid->SetFocus();
  // A plain arrow key shows that the grid got focus and keyboard back: the current row goes from 1
  // to 2.
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(EditLinkTest, AGridFreedWhileAPopupLinkEditsLeavesTheLinkWithoutIt) {
  Link->SetEditStyle(esPopup);
  Link->SetPopupWidth(100);
  Link->SetPopupHeight(30);
  OpenLink();
  ASSERT_EQ(Link->Grid(), grid);
  // The link outlives the grid, since the form owns it, and must drop its pointer. Its popup form
  // is its own and stays.
  delete grid;
  grid = nullptr;
  Driver.RunUntilIdle();
  EXPECT_EQ(Link->Grid(), nullptr);
  ASSERT_NE(Link->PopupForm(), nullptr);
  Link->PopupForm()->Hide();
  Driver.RunUntilIdle();
  // EditKeyDown takes the key by reference, and a handler that uses a key changes it to 0. An
  // unchanged VK_RETURN shows that nothing handled it.
  WORD key = VK_RETURN;
  Link->EditKeyDown(Link->Edit, key, {});
  EXPECT_EQ(key, VK_RETURN) << "no grid takes the key";
  EXPECT_EQ(Link->GetCellValue(), u"");
  Link->Edit->SetText(u"tench");
  // There is no cell left to store "tench" in. The step passes when the exit and all that it posts
  // run through without reaching for the grid.
  Link->EditExit(Link->Edit);
  Driver.RunUntilIdle();
}

}  // namespace
