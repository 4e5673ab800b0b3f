// The find bar panel on a grid: its children and their layout, typing and
// Enter in its text field, following the SearchFooter settings, its
// accelerators and its flat or gradient face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/companions/search_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/control_look.h"
#include "grid/options/search_footer.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Fixture for the find bar tests: a grid with three columns and five texts stands on a form with
// its bar switched on, and each search the grid reports lands in Found. SetUp leaves the form
// unshown, so a test can still change settings before calling Show, which makes the window and
// puts the focus in the text field. Tests then press keys or call SearchFooter setters and read
// the result from the panel's children, the grid or Found.
class SearchPanelTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Form->SetBounds(0, 0, 700, 400);
    Grid = Add<TRevUvarorEvur>({0, 0, 680, 300});
    Grid->SetColCount(3);
    Grid->SetRowCount(6);
    // The texts go to rows 1 to 5, as row 0 is the header. The letters "an", typed by several
    // tests, occur in banana (row 2) and anise (row 5).
    const char16_t* texts[] = {u"apple", u"banana", u"cherry", u"grape", u"anise"};
    for (int32_t r = 1; r <= 5; ++r) Grid->SetCells(1, r, texts[r - 1]);
    // Keeps the row and the action and drops the text and column. Typing reports searches too, so
    // a test that counts the searches of later keys has to clear Found first.
    Grid->OnSearchFooterAction = [this](TObject*, const String&, int32_t, int32_t Row, TSearchAction Action) {
      Found.push_back({Row, Action});
    };
    Footer()->SetVisible(true);
  }
  TSearchFooter* Footer() { return Grid->SearchFooter(); }
  TSearchPanel* Panel() { return Grid->SearchPanel(); }
  // The form has to be shown before the text field can take the focus, and the queue is run dry so
  // that keys typed next reach the field.
  void Show() {
    ShowForm();
    Panel()->EditControl()->SetFocus();
    Driver.RunUntilIdle();
  }
  // True when all three buttons are enabled. A false result therefore proves just that at least
  // one of them is disabled.
  bool FindButtonsEnabled() {
    return Panel()->ForwardButton()->Enabled() && Panel()->BackwardButton()->Enabled() &&
           Panel()->HiliteButton()->Enabled();
  }

  struct TFound {
    int32_t Row;
    TSearchAction Action;
    bool operator==(const TFound&) const = default;
  };
  TRevUvarorEvur* Grid = nullptr;
  std::vector<TFound> Found;
};

TEST_F(SearchPanelTest, TheChildrenAreLaidOutWhenTheWindowIsMade) {
  int32_t created = 0;
  // Set before Show, since the event comes while the window is made; counting the calls also
  // catches a second one.
  Grid->OnCreatedSearchFooter = [&](TObject* Sender) {
    EXPECT_EQ(Sender, Grid);
    ++created;
  };
  Show();
  EXPECT_EQ(created, 1);
  // Bounds are left, top, right and bottom. The find buttons are 90 wide with gaps of 5: 140 to
  // 230, 235 to 325 and 330 to 420, which puts the match case box at 425.
  const struct {
    TControl* Child;
    TRect Bounds;
  } cases[] = {{Panel()->ForwardButton(), {140, 5, 230, 28}},
               {Panel()->BackwardButton(), {235, 5, 325, 28}},
               {Panel()->ExitButton(), {5, 7, 19, 21}},
               {Panel()->HiliteButton(), {330, 5, 420, 28}}};
  for (const auto& c : cases) EXPECT_EQ(c.Child->BoundsRect(), c.Bounds);
  // The field ends at 25 + 110 = 135, again 5 before the next button. Its height is left out
  // because it depends on the font.
  EXPECT_EQ(Panel()->EditControl()->Left(), 25);
  EXPECT_EQ(Panel()->EditControl()->Top(), 6);
  EXPECT_EQ(Panel()->EditControl()->Width(), 110);
  EXPECT_EQ(Panel()->MatchCase()->Left(), 425);
  EXPECT_EQ(Panel()->MatchCase()->Top(), 8);
  EXPECT_EQ(Panel()->HiliteButton()->Style(), tasCheck);
  EXPECT_FALSE(Panel()->ForwardButton()->Glyph()->Empty());
  EXPECT_FALSE(Panel()->ExitButton()->GlyphHot()->Empty());
  EXPECT_FALSE(FindButtonsEnabled()) << "nothing to find yet";
}

TEST_F(SearchPanelTest, ARightToLeftPanelMirrorsItsChildren) {
  const MiddleEastScope hebrew;  // right-to-left modes take effect there
  Panel()->SetBiDiMode(bdRightToLeft);
  Show();
  const int32_t width = Panel()->Width();
  // A mirrored left is the panel's width less the child's own width and its left-to-right
  // position. In a panel 600 wide the forward button would stand at 600 - 90 - 140 = 370.
  EXPECT_EQ(Panel()->ForwardButton()->Left(), width - 90 - 140);
  EXPECT_EQ(Panel()->ExitButton()->Left(), width - 14 - 5);
  EXPECT_EQ(Panel()->EditControl()->Left(), width - 110 - 25);
}

TEST_F(SearchPanelTest, InAGridLaidOutRightToLeftTheMatchCaseBoxStaysMirroredWhenTheSettingsChange) {
  const MiddleEastScope hebrew;
  // The mode is set on the grid here, not on the panel. The assertion after Show stops the test if
  // the panel did not take it over, as the mirrored positions below would then mean nothing.
  Grid->SetBiDiMode(bdRightToLeft);
  Show();
  ASSERT_TRUE(Panel()->UseRightToLeftAlignment()) << "the panel follows the grid";
  const int32_t width = Panel()->Width();
  TControl* box = Panel()->MatchCase();
  EXPECT_EQ(box->Left(), width - box->Width() - 425);
  Footer()->SetShowHighLight(false);
  // Without the highlight button the box moves up by that button's 90 plus the gap of 5, from 425
  // to 330, now counted from the right edge.
  EXPECT_EQ(box->Left(), width - box->Width() - 330);
  Footer()->SetShowHighLight(true);
  EXPECT_EQ(box->Left(), width - box->Width() - 425);
  // The text field is laid out right to left as well: its text keeps to its right edge.
  EXPECT_NE(GetWindowLong(Panel()->EditControl()->Handle(), GWL_EXSTYLE) & WS_EX_RIGHT, 0);
}

TEST_F(SearchPanelTest, InAGridLaidOutRightToLeftTheChildrenKeepToTheRightEdgeWhenTheGridResizes) {
  const MiddleEastScope hebrew;
  Grid->SetBiDiMode(bdRightToLeft);
  Show();
  // The changes add up: the grid gets 100 narrower than it began, then 50 wider than it began, so
  // the children are checked after moving both ways.
  for (int32_t change : {-100, 150}) {
    Grid->SetWidth(Grid->Width() + change);
    Driver.RunUntilIdle();
    const int32_t width = Panel()->Width();
    SCOPED_TRACE(width);
    EXPECT_EQ(Panel()->ForwardButton()->Left(), width - 90 - 140);
    EXPECT_EQ(Panel()->ExitButton()->Left(), width - 14 - 5);
    EXPECT_EQ(Panel()->EditControl()->Left(), width - 110 - 25);
    TControl* box = Panel()->MatchCase();
    EXPECT_EQ(box->Left(), width - box->Width() - 425);
  }
  // A settings change after the resizes has to lay the box out by the panel's present width, not
  // the one it started with.
  Footer()->SetShowHighLight(false);
  TControl* box = Panel()->MatchCase();
  EXPECT_EQ(box->Left(), Panel()->Width() - box->Width() - 330);
}

TEST_F(SearchPanelTest, LaidOutLeftToRightTheChildrenStayWhenTheGridResizes) {
  Show();
  // Left-to-right positions count from the left edge, so a narrower grid must not shift them.
  Grid->SetWidth(Grid->Width() - 100);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel()->ForwardButton()->Left(), 140);
  EXPECT_EQ(Panel()->MatchCase()->Left(), 425);
}

TEST_F(SearchPanelTest, TypingEnablesTheFindButtonsAndDeletingDisablesThem) {
  Show();
  Driver.TypeText(u"a");
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel()->SearchText(), u"a");
  EXPECT_TRUE(FindButtonsEnabled());
  // Stops the test on an empty list, since calling back() on one is undefined. The expected entry
  // is row 1 because apple is the first text with an "a".
  ASSERT_FALSE(Found.empty());
  EXPECT_EQ(Found.back(), (TFound{1, saFindFirst})) << "the text is looked for as it is typed";
  Driver.PressKey(VK_BACK);
  Driver.RunUntilIdle();
  EXPECT_EQ(Panel()->SearchText(), u"");
  EXPECT_FALSE(FindButtonsEnabled());
}

TEST_F(SearchPanelTest, EnterFindsForwardAndCtrlEnterBackwardWithoutTypingAnything) {
  Show();
  Driver.TypeText(u"an");
  Driver.RunUntilIdle();
  // Drops the searches that typing caused, so that the two Enter presses alone account for the two
  // entries expected below.
  Found.clear();
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  Driver.PressKey(VK_RETURN, TShiftState{ssCtrl});
  Driver.RunUntilIdle();
  ASSERT_EQ(Found.size(), 2u);
  EXPECT_EQ(Found[0].Action, saFindNext);
  EXPECT_EQ(Found[1].Action, saFindPrevious);
  EXPECT_EQ(Panel()->SearchText(), u"an") << "Enter inserts nothing";
  EXPECT_TRUE(TTestDriver::MessageBoxes().empty());
}

TEST_F(SearchPanelTest, HidingTheBarWithTheHighlightButtonDownRemovesTheHighlights) {
  Show();
  Driver.TypeText(u"an");
  Driver.RunUntilIdle();
  // These two calls take the place of a mouse click: one puts the button down, the other runs the
  // handler that acts on its state.
  Panel()->SetHighlightDown(true);
  Panel()->OnHighlightClick(Panel());
  // GridCells gives the text with its highlight marks. Without this check the comparison after
  // hiding would pass even if nothing had ever been highlighted.
  ASSERT_NE(Grid->GridCells(1, 2), u"banana") << "highlighted";
  Footer()->SetVisible(false);
  EXPECT_EQ(Grid->GridCells(1, 2), u"banana");
  // Hiding keeps the panel object and takes its height down to 0.
  EXPECT_EQ(Panel()->Height(), 0);
}

// An application that frees the find bar instead of hiding it leaves a grid
// without one: the settings, the keys, the searches and the layout that
// would reach the bar do nothing to it, and the grid goes on working.
TEST_F(SearchPanelTest, AFreedBarLeavesTheGridWorkingWithoutIt) {
  Show();
  // Panel() asks the grid each time, so the null on the next line shows that the grid let go of
  // its pointer when the panel was destroyed.
  delete Panel();
  EXPECT_EQ(Panel(), nullptr);
  Footer()->SetVisible(false);
  Footer()->SetVisible(true);
  Footer()->SetFindNextCaption(u"&Next");
  // The focus was in the text field that went with the bar, so the grid takes it before the keys
  // are pressed.
  Grid->SetFocus();
  Driver.RunUntilIdle();
  Driver.PressKey('F', TShiftState{ssCtrl});
  Driver.PressKey('N', TShiftState{ssAlt});
  Driver.RunUntilIdle();
  Grid->SetBounds(0, 0, 600, 250);
  // The new row goes in at 2 and pushes banana from row 2 to row 3, where the last check looks for
  // it.
  Grid->InsertRows(2, 1);
  Grid->SetRow(Grid->RowCount() - 1);
  // Making the window again runs window creation with no bar to lay out.
  Grid->RecreateWnd();
  Driver.RunUntilIdle();
  EXPECT_TRUE(Grid->Focused());
  EXPECT_EQ(Grid->Cells(1, 1), u"apple");
  EXPECT_EQ(Grid->Cells(1, 3), u"banana");
}

TEST_F(SearchPanelTest, WithoutTheHighlightButtonTheMatchCaseBoxMovesLeft) {
  Show();
  Footer()->SetShowHighLight(false);
  EXPECT_FALSE(Panel()->HiliteButton()->Visible());
  // A switched-off button is both invisible and of height 0; the match case box then takes over
  // its place at 330.
  EXPECT_EQ(Panel()->HiliteButton()->Height(), 0);
  EXPECT_EQ(Panel()->MatchCase()->Left(), 330);
  Footer()->SetShowHighLight(true);
  EXPECT_EQ(Panel()->MatchCase()->Left(), 425);
  Footer()->SetShowMatchCase(false);
  EXPECT_EQ(Panel()->MatchCase()->Height(), 0);
}

TEST_F(SearchPanelTest, AButtonShowsAHintExactlyWhenItHasOne) {
  Show();
  // ShowHint is not set directly here: it follows from the hint text, off for an empty one and on
  // for any other.
  Footer()->SetHintFindNext(u"");
  Footer()->SetHintFindPrev(u"Back");
  EXPECT_FALSE(Panel()->ForwardButton()->ShowHint());
  EXPECT_TRUE(Panel()->BackwardButton()->ShowHint());
  EXPECT_EQ(Panel()->BackwardButton()->Hint(), u"Back");
}

TEST_F(SearchPanelTest, TheSettingsReachTheCaptionsAndButtonLooks) {
  Show();
  Footer()->SetFindNextCaption(u"&Next");
  Footer()->SetMatchCaseCaption(u"Case");
  EXPECT_EQ(Panel()->ForwardButton()->Caption(), u"&Next");
  // The panel keeps the caption in a field of its own as well, and it has to stay in step with the
  // button's.
  EXPECT_EQ(Panel()->FindNextCaption, u"&Next");
  EXPECT_EQ(Panel()->MatchCase()->Caption(), u"Case");
  EXPECT_TRUE(Panel()->MatchCase()->Transparent());
  // Each change of style is followed by a change of a footer setting, so the checks hold for the
  // look after both, not for the style change alone.
  Grid->ControlLook()->SetControlStyle(gridlook::csClassic);
  Footer()->SetColor(clWhite);
  EXPECT_FALSE(Panel()->ForwardButton()->Flat());
  EXPECT_FALSE(Panel()->ForwardButton()->AutoXPStyle());
  Grid->ControlLook()->SetControlStyle(gridlook::csFlat);
  Footer()->SetColor(clSilver);
  EXPECT_TRUE(Panel()->ForwardButton()->Flat());
  EXPECT_EQ(Panel()->Color(), clSilver);
}

TEST_F(SearchPanelTest, CtrlFInTheGridFocusesTheSearchBoxOnlyWhileTheBarShows) {
  Show();
  // Hidden comes first, so the second round also shows that the shortcut works again once the bar
  // returns. In either round just one of the field and the grid may have the focus.
  for (bool visible : {false, true}) {
    SCOPED_TRACE(visible);
    Footer()->SetVisible(visible);
    Grid->SetFocus();
    Driver.RunUntilIdle();
    Driver.PressKey('F', TShiftState{ssCtrl});
    Driver.RunUntilIdle();
    EXPECT_EQ(Panel()->EditControl()->Focused(), visible);
    EXPECT_EQ(Grid->Focused(), !visible);
  }
}

TEST_F(SearchPanelTest, TheButtonAcceleratorsRunTheirActionsWhileTheBarShows) {
  // The letter after the & is the accelerator, so these captions give n and p.
  Footer()->SetFindNextCaption(u"Find &next");
  Footer()->SetFindPrevCaption(u"Find &previous");
  Show();
  Driver.TypeText(u"an");
  Driver.RunUntilIdle();
  Found.clear();
  // A true result means the character was used up. A small n and a capital P both work, so case
  // does not matter, while x belongs to neither caption and is passed on.
  EXPECT_TRUE(Grid->SearchBarDialogChar(u'n'));
  EXPECT_TRUE(Grid->SearchBarDialogChar(u'P'));
  EXPECT_FALSE(Grid->SearchBarDialogChar(u'x'));
  ASSERT_EQ(Found.size(), 2u);
  EXPECT_EQ(Found[0].Action, saFindNext);
  EXPECT_EQ(Found[1].Action, saFindPrevious);
  Footer()->SetVisible(false);
  EXPECT_FALSE(Grid->SearchBarDialogChar(u'n'));
}

TEST_F(SearchPanelTest, AltWithAButtonAcceleratorRunsItsActionOnce) {
  Footer()->SetFindNextCaption(u"Find &next");
  Footer()->SetFindPrevCaption(u"Find &previous");
  Show();
  Driver.TypeText(u"an");
  Driver.RunUntilIdle();
  struct Case {
    const char* name;
    UINT key;
    // Applies to the forward button alone; the backward button stays enabled in all the cases.
    bool nextEnabled;
    std::vector<TSearchAction> expected;
  };
  const Case cases[] = {
      {"find next", 'N', true, {saFindNext}},
      {"find previous", 'P', true, {saFindPrevious}},
      {"no button's letter", 'X', true, {}},
      {"a disabled button", 'N', false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel()->ForwardButton()->SetEnabled(c.nextEnabled);
    // Each round starts with the focus in the text field and an empty list, whatever the round
    // before left behind.
    Panel()->EditControl()->SetFocus();
    Driver.RunUntilIdle();
    Found.clear();
    Driver.PressKey(c.key, TShiftState{ssAlt});
    Driver.RunUntilIdle();
    // Comparing whole lists catches an accelerator that is handled twice, as it would give two
    // entries instead of one.
    std::vector<TSearchAction> actions;
    for (const TFound& f : Found) actions.push_back(f.Action);
    EXPECT_EQ(actions, c.expected);
  }
  // A hidden bar leaves the letters to the others.
  Panel()->ForwardButton()->SetEnabled(true);
  // The forward button was enabled again just before, so the hidden bar is the one reason left for
  // N to do nothing.
  Footer()->SetVisible(false);
  Grid->SetFocus();
  Driver.RunUntilIdle();
  Found.clear();
  Driver.PressKey('N', TShiftState{ssAlt});
  Driver.RunUntilIdle();
  EXPECT_TRUE(Found.empty());
}

TEST_F(SearchPanelTest, AFlatPanelIsOneColourAndAGradientOneRunsDown) {
  Footer()->SetColor(TColor(0x000000));
  Footer()->SetColorTo(clNone);
  // Keeps the face clear for the probes at x 600: the highlight button ends at 420, and the box
  // that would follow it is hidden.
  Footer()->SetShowMatchCase(false);
  Show();
  HWND panel = Panel()->Handle();
  const TPoint probe{600, 10};
  EXPECT_EQ(TTestDriver::Pixel(panel, probe), COLORREF(0x000000));
  EXPECT_EQ(TTestDriver::Pixel(panel, {600, 25}), COLORREF(0x000000));
  // A TColor holds blue in its high byte, so this gradient runs from blue 0 to blue 248 and
  // comparing the blue parts at y 10 and y 25 tells its direction.
  Footer()->SetColorTo(TColor(0xF80000));
  Driver.RunUntilIdle();
  const COLORREF upper = TTestDriver::Pixel(panel, probe), lower = TTestDriver::Pixel(panel, {600, 25});
  EXPECT_LT(GetBValue(upper), GetBValue(lower)) << "the gradient runs from top to bottom";
  // Row 0 of the panel belongs to the grid line, which is why the probes for the face lie further
  // down.
  EXPECT_EQ(TTestDriver::Pixel(panel, {600, 0}), static_cast<COLORREF>(ColorToRGB(Grid->GridLineColor())))
      << "a grid line along the top";
}

}  // namespace
namespace {

// The text field's height fits the font the panel gives it, whether that
// font came before the window or changed after the first picture.
TEST_F(ControlTest, TheSearchTextFieldFitsTheFontItTakesFromThePanel) {
  // This grid gets no parent and just owns the panels. They sit straight on the form, so the
  // form's font is the one they take.
  auto* owner = new TRevUvarorEvur(Form);
  const auto panelAt = [&](int32_t top) {
    auto* panel = new TSearchPanel(owner);
    panel->SetBounds(0, top, 500, 40);
    panel->SetParent(Form);
    return panel;
  };
  TSearchPanel* shownFirst = panelAt(0);
  ShowForm();
  // Measured before the font grows, as the base for the comparison at the end.
  const int32_t smallHeight = shownFirst->EditControl()->Height();
  Form->Font()->SetSize(18);
  Driver.RunUntilIdle();
  TSearchPanel* madeAfter = panelAt(50);
  // Makes the window at once. This panel has the large font before its window exists, while the
  // first one had its font changed afterwards; both ways must end at the same height.
  madeAfter->HandleNeeded();
  Driver.RunUntilIdle();
  EXPECT_GT(shownFirst->EditControl()->Height(), smallHeight);
  EXPECT_EQ(madeAfter->EditControl()->Height(), shownFirst->EditControl()->Height());
}

}  // namespace
