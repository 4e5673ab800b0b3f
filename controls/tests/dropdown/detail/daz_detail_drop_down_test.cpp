// The detail drop-down: its pick, completion of typed text, the keys, the
// wheel and type-ahead, with the popup open and closed.
#include <functional>

#include "controls/tests/dropdown/detail/detail_drop_down_fixture.h"
#include "platform/tests/streaming/sample_components.h"
#include "platform/ui/windowing/window_messages.h"
#include "rendering/styles/style_interfaces.h"

namespace {

// Starts each case with three captions: index 0 Apple, 1 Apricot and 2 Banana. The first two share
// "Ap", which lets completion move from one to the other as more is typed. Cases that add captions
// continue at index 3.
class DetailDropDownTest : public DetailDropDownFixture {
 protected:
  void SetUp() override {
    DetailDropDownFixture::SetUp();
    AddCaptions({u"Apple", u"Apricot", u"Banana"});
  }
};

TEST_F(DetailDropDownTest, ANewDropDownHasItsDefaults) {
  // A second control is created because the shared one already has items.
  TDazDetailDropDown* fresh = Add<TDazDetailDropDown>(Bounds(0, 0, 100, 20));
  EXPECT_EQ(fresh->ItemIndex(), -1);
  EXPECT_EQ(fresh->ItemHeight(), 22);
  EXPECT_EQ(fresh->Layout(), ilCaptionRight);
  EXPECT_FALSE(fresh->MatchCase());
  EXPECT_TRUE(fresh->EditorEnabled());
  EXPECT_TRUE(fresh->DropDownEnabled());
  EXPECT_FALSE(fresh->AutoSize());
  EXPECT_EQ(fresh->CaptionFont()->Name(), fresh->Font()->Name());
  EXPECT_EQ(fresh->NotesFont()->Size(), fresh->Font()->Size());
  ASSERT_NE(fresh->ItemSelector(), nullptr);
  EXPECT_EQ(fresh->ItemSelector()->SelectorType(), stImage);
  EXPECT_EQ(fresh->DropDownControl(), fresh->ItemSelector());
}

TEST_F(DetailDropDownTest, ItemIndexPicksShowsAndSelectsTheCaption) {
  ShowFocused();
  const struct {
    int32_t value, index;
    const char16_t* text;
    // The steps build on each other, and the select count is cumulative. Picking the current index
    // again is silent, an index outside -1 to 2 is ignored without an exception, and -1 empties
    // the text without an event. Only the moves to 1 and to 2 count.
    int selects;
  } steps[] = {{1, 1, u"Apricot", 1}, {1, 1, u"Apricot", 1}, {5, 1, u"Apricot", 1}, {3, 1, u"Apricot", 1},
               {-1, -1, u"", 1},      {-1, -1, u"", 1},      {2, 2, u"Banana", 2},  {-7, 2, u"Banana", 2}};
  for (const auto& step : steps) {
    Detail->SetItemIndex(step.value);
    EXPECT_EQ(Detail->ItemIndex(), step.index) << step.value;
    EXPECT_EQ(EditText(), step.text) << step.value;
    EXPECT_EQ(Selects, step.selects) << step.value;
  }
  // After a pick the whole caption is selected, here the six letters of Banana, so typing would
  // replace it.
  EXPECT_EQ(SelStart(), 0);
  EXPECT_EQ(SelLength(), 6);
}

TEST_F(DetailDropDownTest, FormDataBringsBackTheItemsAndThePick) {
  Detail->Items()->Items(1)->SetNotes(u"<b>sweet</b>");
  Detail->SetItemIndex(1);
  Detail->SetItemHeight(30);
  Detail->SetLayout(ilCaptionTop);
  TMemoryStream stream;
  LoadBytes(stream, WriteToBytes(Detail));
  TDazDetailDropDown* copy = Add<TDazDetailDropDown>(Bounds(0, 0, 100, 20));
  stream.ReadComponent(copy);
  // The reader must consume the stream exactly; bytes left over would mean that writing and
  // reading disagree about the format.
  EXPECT_EQ(stream.Position(), stream.Size());
  ASSERT_EQ(copy->Items()->Count(), 3);
  EXPECT_EQ(copy->Items()->Items(1)->Notes(), u"<b>sweet</b>");
  EXPECT_EQ(copy->ItemIndex(), 1);
  EXPECT_EQ(copy->Text(), u"Apricot");
  EXPECT_EQ(copy->ItemHeight(), 30);
  EXPECT_EQ(copy->Layout(), ilCaptionTop);
}

TEST_F(DetailDropDownTest, WritingTheItemsCopiesTheirNotes) {
  // Notes are a property of their own beside the caption, so a copy that took over captions alone
  // would fail here.
  Detail->Items()->Items(2)->SetNotes(u"<i>tropical</i>");
  TDazDetailDropDown* copy = Add<TDazDetailDropDown>(Bounds(0, 0, 100, 20));
  copy->SetItems(Detail->Items());
  ASSERT_EQ(copy->Items()->Count(), 3);
  EXPECT_EQ(copy->Items()->Items(2)->Caption(), u"Banana");
  EXPECT_EQ(copy->Items()->Items(2)->Notes(), u"<i>tropical</i>");
}

TEST_F(DetailDropDownTest, SelectMovesStopAtTheEnds) {
  // The lambdas take this local pointer by value, so the list of steps needs no access to the
  // fixture.
  TDazDetailDropDown* detail = Detail;
  const struct {
    std::function<void()> move;
    // The first SelectPrevious starts without a pick and lands on the first item rather than
    // staying at -1. Further moves stop at 0 and 2 instead of wrapping round.
    int32_t index;
  } steps[] = {{[=] { detail->SelectPrevious(); }, 0}, {[=] { detail->SelectPrevious(); }, 0},
               {[=] { detail->SelectNext(); }, 1},     {[=] { detail->SelectLast(); }, 2},
               {[=] { detail->SelectNext(); }, 2},     {[=] { detail->SelectFirst(); }, 0}};
  for (const auto& step : steps) {
    step.move();
    EXPECT_EQ(Detail->ItemIndex(), step.index);
  }
  TDazDetailDropDown* empty = Add<TDazDetailDropDown>(Bounds(0, 0, 100, 20));
  // Without items there is no index to move to, so even SelectLast must leave -1.
  empty->SelectNext();
  empty->SelectLast();
  EXPECT_EQ(empty->ItemIndex(), -1);
}

TEST_F(DetailDropDownTest, TypingCompletesWithTheTailSelectedAndTheCaretAfterTheTypedPart) {
  ShowFocused();
  const struct {
    const char16_t* typed;
    const char16_t* text;
    // Each key replaces the selected tail of the previous completion. After "ap" the text is
    // "apple" with "ple" selected; "r" turns it into "apr", which now matches Apricot and gains
    // the four letters "icot". The typed letters keep their own case, hence the small a.
    int32_t caret, selected, index;
  } steps[] = {{u"a", u"apple", 1, 4, 0}, {u"p", u"apple", 2, 3, 0}, {u"r", u"apricot", 3, 4, 1}};
  for (const auto& step : steps) {
    Type(step.typed);
    EXPECT_EQ(EditText(), step.text) << std::u16string(step.typed).size();
    EXPECT_EQ(SelStart(), step.caret);
    EXPECT_EQ(SelLength(), step.selected);
    EXPECT_EQ(Detail->ItemIndex(), step.index);
  }
  // Completion picks without OnSelect.
  EXPECT_EQ(Selects, 0);
}

TEST_F(DetailDropDownTest, MatchCaseCompletesOnlyCaptionsOfTheSameCase) {
  Detail->SetMatchCase(true);
  ShowFocused();
  Type(u"ap");
  EXPECT_EQ(EditText(), u"ap");
  EXPECT_EQ(Detail->ItemIndex(), -1);
  // The rejected "ap" must be cleared first, or the next letters would be added to it.
  Detail->SetText(String());
  Type(u"Ba");
  EXPECT_EQ(EditText(), u"Banana");
  EXPECT_EQ(Detail->ItemIndex(), 2);
}

TEST_F(DetailDropDownTest, ACharacterNoCaptionContinuesCutsTheTail) {
  ShowFocused();
  Type(u"ap");
  // The x replaces the selected "ple", and as no caption starts with "apx", nothing is added and
  // nothing stays selected.
  Type(u"x");
  EXPECT_EQ(EditText(), u"apx");
  EXPECT_EQ(SelStart(), 3);
  EXPECT_EQ(SelLength(), 0);
  // A caret inside a completed caption: the text after it goes.
  Detail->SetText(String());
  Type(u"ban");
  // Completion leaves the caret after "ban"; the two steps take it back between "ba" and "nana".
  // The q goes in there, matches no caption, and the rest of the old completion is dropped.
  Press(VK_LEFT);
  Press(VK_LEFT);
  Type(u"q");
  EXPECT_EQ(EditText(), u"baq");
  EXPECT_EQ(SelStart(), 3);
}

TEST_F(DetailDropDownTest, BackspaceRemovesTheCompletedTailUntilTheNextKey) {
  ShowFocused();
  Type(u"ap");
  // Backspace deletes only the selected "ple". Completing again at once would put the tail
  // straight back, so the user could never get rid of it; completion resumes with the next
  // character.
  Press(VK_BACK);
  EXPECT_EQ(EditText(), u"ap");
  EXPECT_EQ(SelLength(), 0);
  Type(u"r");
  EXPECT_EQ(EditText(), u"apricot");
  EXPECT_EQ(SelLength(), 4);
}

TEST_F(DetailDropDownTest, ACaptionLongerThan255CharactersIsCompletedWhole) {
  // One letter and 299 more make 300 characters, beyond what a 255 character buffer could hold.
  // The typed small z stays, and the remaining 299 are the selected tail.
  const String longCaption = u"Z" + String(299, u'q');
  Detail->Items()->Add()->SetCaption(longCaption);
  ShowFocused();
  Type(u"z");
  EXPECT_EQ(EditText(), u"z" + String(299, u'q'));
  EXPECT_EQ(SelLength(), 299);
  EXPECT_EQ(Detail->ItemIndex(), 3);
}

TEST_F(DetailDropDownTest, EnterOnACaptionPicksItOnce) {
  ShowFocused();
  const struct {
    const char16_t* text;
    int32_t index;
    int selects;
  } cases[] = {{u"Banana", 2, 1}, {u"banana split", 2, 1}, {u"Apricot", 1, 2}};
  for (const auto& c : cases) {
    static_cast<TCustomEdit*>(Detail)->SetText(c.text);
    Press(VK_RETURN);
    EXPECT_EQ(Detail->ItemIndex(), c.index) << std::u16string(c.text).size();
    EXPECT_EQ(Selects, c.selects);
  }
}

TEST_F(DetailDropDownTest, EscapePicksTheItemTheTextNames) {
  ShowFocused();
  static_cast<TCustomEdit*>(Detail)->SetText(u"Banana");
  // With the popup closed there is no earlier pick to restore, so Escape accepts the text just as
  // Enter does.
  Press(VK_ESCAPE);
  EXPECT_EQ(Detail->ItemIndex(), 2);
  EXPECT_EQ(Selects, 1);
}

TEST_F(DetailDropDownTest, OpeningFillsTheListAndSelectsThePick) {
  // These values are set before opening, since opening is what hands the items, layout, look and
  // pick over to the list.
  Detail->Items()->Items(0)->SetImageIndex(3);
  Detail->SetLayout(ilCaptionLeft);
  Detail->ItemAppearance()->SetColorHot(0x123456);
  Detail->SetItemIndex(1);
  Open();
  ASSERT_TRUE(Detail->DroppedDown());
  TDazCustomItemSelector* selector = Detail->ItemSelector();
  ASSERT_EQ(selector->Items()->Count(), 3);
  EXPECT_EQ(selector->Items()->Items(2)->Caption(), u"Banana");
  EXPECT_EQ(selector->Items()->Items(0)->ImageIndex(), 3);
  EXPECT_EQ(selector->Columns(), 1);
  EXPECT_EQ(selector->ItemLayout(), ilCaptionLeft);
  EXPECT_EQ(selector->ItemAppearance()->ColorHot(), 0x123456);
  EXPECT_EQ(selector->ItemIndex(), 1);
  EXPECT_TRUE(selector->Focused());
  // The list takes the edit's width and 100 pixels; each row the item height.
  EXPECT_EQ(Detail->DropDownForm()->Width(), Detail->Width());
  EXPECT_EQ(selector->Height(), 100);
  EXPECT_EQ(Panel()->GetItemSize().cy, 22);
}

TEST_F(DetailDropDownTest, DownInThePopupThenCancelRestoresThePick) {
  Detail->SetItemIndex(0);
  Open();
  Press(VK_DOWN);
  // Moving in the open list changes the pick and the text at once, not only on closing. Cancelling
  // therefore has to go back to the pick held when the popup opened.
  EXPECT_EQ(Detail->ItemIndex(), 1);
  EXPECT_EQ(EditText(), u"Apricot");
  EXPECT_TRUE(Detail->DroppedDown());
  Detail->HideDropDown(true);
  EXPECT_EQ(Detail->ItemIndex(), 0);
  EXPECT_EQ(EditText(), u"Apple");
}

TEST_F(DetailDropDownTest, TypingIntoTheOpenListCompletesAsInTheClosedEdit) {
  Open();
  Type(u"ap");
  EXPECT_EQ(EditText(), u"apple");
  EXPECT_EQ(SelStart(), 2);
  EXPECT_EQ(SelLength(), 3);
  EXPECT_EQ(Detail->ItemIndex(), 0);
  // The open list shows the completed pick.
  EXPECT_EQ(Detail->ItemSelector()->ItemIndex(), 0);
  EXPECT_TRUE(Detail->DroppedDown());
  // Completion stays silent in the open list as well, although both the edit and the list now show
  // the pick.
  EXPECT_EQ(Selects, 0);
  // Down goes on from the completed pick.
  Press(VK_DOWN);
  EXPECT_EQ(Detail->ItemIndex(), 1);
  EXPECT_EQ(EditText(), u"Apricot");
}

TEST_F(DetailDropDownTest, AFooterCancelButtonRestoresThePickAsEscapeDoes) {
  TFooterButton* cancel = Detail->DropDownFooter()->Buttons()->Add();
  cancel->SetCaption(u"Cancel");
  // The modal result is what makes this button a cancel; the caption has no part in it.
  cancel->SetModalResult(mrCancel);
  for (bool byMouse : {true, false}) {
    SCOPED_TRACE(byMouse);
    // Both rounds begin from Apple, because each has to prove the way back from a changed pick.
    Detail->SetItemIndex(0);
    Open();
    Press(VK_DOWN);
    // Without this check the case could pass although Down had done nothing and there was nothing
    // to restore.
    ASSERT_EQ(Detail->ItemIndex(), 1);
    if (byMouse) {
      // The button can only be fetched once the popup is open, as it belongs to the footer of the
      // drop-down form.
      auto* button = static_cast<TDazButton*>(Detail->DropDownForm()->Footer()->ButtonList().ItemsEx(0));
      Driver.Click(TTestDriver::ScreenPoint(button->Handle(), {3, 3}));
      Driver.RunUntilIdle();
    } else {
      Press(VK_ESCAPE);
    }
    EXPECT_FALSE(Detail->DroppedDown());
    EXPECT_EQ(Detail->ItemIndex(), 0);
    EXPECT_EQ(EditText(), u"Apple");
  }
}

TEST_F(DetailDropDownTest, AClickOnARowPicksItAndClosesThePopup) {
  Open();
  const TRect cell = Panel()->GetItemRect(2);
  // Three pixels inside the top left corner of the row is clear of its border.
  Driver.Click(At(Panel(), {cell.Left + 3, cell.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Detail->ItemIndex(), 2);
  EXPECT_EQ(EditText(), u"Banana");
  EXPECT_EQ(Selects, 1);
  EXPECT_FALSE(Detail->DroppedDown());
}

TEST_F(DetailDropDownTest, RowsFollowThePopupTheUserResizes) {
  Open();
  TDazFooter* footer = Detail->DropDownForm()->Footer();
  ASSERT_TRUE(footer && footer->GripShown());
  const int32_t before = Panel()->GetItemRect(0).Width();
  // The grip sits in the bottom right corner of the footer, so a point 4 pixels in from both edges
  // hits it.
  const TPoint grip = footer->ClientToScreen({footer->Width() - 4, footer->Height() - 4});
  Driver.MouseMove(grip);
  Driver.MouseDown(grip);
  // The drag and the release are queued before the loop runs, so they follow the press in this
  // order. The point is captured by reference and has to outlive RunUntilIdle.
  Driver.WhenIdle([&] { Driver.MouseMove({grip.x + 50, grip.y + 20}); });
  Driver.WhenIdle([&] { Driver.MouseUp({grip.x + 50, grip.y + 20}); });
  Driver.RunUntilIdle();
  // Dragging 50 pixels to the right must widen the rows by the same 50. The last row is checked
  // too, so that a layout updating only the first one fails.
  EXPECT_EQ(Panel()->GetItemRect(0).Width(), before + 50);
  EXPECT_EQ(Panel()->GetItemRect(2).Width(), before + 50);
}

TEST_F(DetailDropDownTest, PageKeysMoveByTheVisibleRowsAndStopAtTheEnds) {
  AddCaptions({u"Bream", u"Carp", u"Chub", u"Dace", u"Eel"});
  Detail->SetItemIndex(0);
  Open();
  // The list is 100 pixels high and a row 22, so four rows fit whole; a fifth would need 110.
  ASSERT_EQ(Detail->ItemSelector()->GetVisibleItemCount(), 4);
  const struct {
    UINT key;
    int32_t index;
  } steps[] = {{VK_NEXT, 4},  {VK_NEXT, 7}, {VK_NEXT, 7},  {VK_UP, 6},  {VK_UP, 5},
               {VK_PRIOR, 1}, {VK_DOWN, 2}, {VK_PRIOR, 0}, {VK_END, 7}, {VK_HOME, 0}};
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(Detail->ItemIndex(), step.index) << step.key;
  }
  EXPECT_TRUE(Detail->DroppedDown());
  // The pick made before opening counts once, and nine of the ten keys change the index. The Page
  // Down pressed at the last item adds nothing.
  EXPECT_EQ(Selects, 10);
}

TEST_F(DetailDropDownTest, PageKeysOfTheClosedEditMoveFromThePick) {
  AddCaptions({u"Bream", u"Carp", u"Chub", u"Dace", u"Eel"});
  // Opening once gives the list its size; the closed edit then pages by the number of rows that
  // fit into it.
  Open();
  Detail->HideDropDown(false);
  Press(VK_DOWN);
  Press(VK_DOWN);
  ASSERT_EQ(Detail->ItemIndex(), 1);
  const int32_t page = Detail->ItemSelector()->GetVisibleItemCount();
  ASSERT_GT(page, 0);
  Press(VK_NEXT);
  // The expectation uses the measured page instead of a fixed number. It also needs 1 + page to
  // stay within the eight items.
  EXPECT_EQ(Detail->ItemIndex(), 1 + page);
  Detail->SetItemIndex(7);
  Press(VK_PRIOR);
  EXPECT_EQ(Detail->ItemIndex(), 7 - page);
}

TEST_F(DetailDropDownTest, ArrowsAndTheWheelMoveThePickOfTheClosedEdit) {
  ShowFocused();
  Press(VK_DOWN);
  EXPECT_EQ(Detail->ItemIndex(), 0);
  Press(VK_DOWN);
  EXPECT_EQ(Detail->ItemIndex(), 1);
  Press(VK_UP);
  EXPECT_EQ(Detail->ItemIndex(), 0);
  // A negative notch turns the wheel down and moves to the next item, one per notch. At the last
  // item a further notch changes nothing.
  const struct { int32_t notches, index; } steps[] = {{-1, 1}, {-1, 2}, {-1, 2}, {1, 1}};
  for (const auto& step : steps) {
    Driver.Wheel(step.notches, At(Detail));
    Driver.RunUntilIdle();
    EXPECT_EQ(Detail->ItemIndex(), step.index) << step.notches;
  }
  EXPECT_FALSE(Detail->DroppedDown());
}

TEST_F(DetailDropDownTest, TheWheelMovesTheOpenListWithoutClosingIt) {
  Open();
  Driver.Wheel(-1, At(Detail->ItemSelector()));
  Driver.RunUntilIdle();
  EXPECT_EQ(Detail->ItemIndex(), 0);
  // The edit and the list each hold an index, and the wheel has to keep the two equal.
  EXPECT_EQ(Detail->ItemSelector()->ItemIndex(), 0);
  EXPECT_TRUE(Detail->DroppedDown());
}

TEST_F(DetailDropDownTest, PageKeysDoNothingWhenRowsHaveNoHeight) {
  // With a row height of zero no number of visible rows can be worked out, so paging must leave
  // the pick at none and the popup open.
  Detail->SetItemHeight(0);
  Open();
  for (UINT key : {VK_NEXT, VK_PRIOR, VK_NEXT}) {
    Press(key);
    EXPECT_EQ(Detail->ItemIndex(), -1) << key;
  }
  EXPECT_TRUE(Detail->DroppedDown());
}

TEST_F(DetailDropDownTest, TypeAheadOfANonEditableEditSearchesTheLettersOfABurst) {
  AddCaptions({u"Bream", u"Barbel"});
  Detail->SetEditorEnabled(false);
  ShowFocused();
  const struct {
    uint64_t pause;
    const char16_t* typed;
    int32_t index;
  } steps[] = {{0, u"b", 2}, {300, u"r", 3}, {600, u"a", 0}, {600, u"b", 2}};
  for (const auto& step : steps) {
    Driver.AdvanceClock(step.pause);
    Driver.RunUntilIdle();
    Type(step.typed);
    EXPECT_EQ(Detail->ItemIndex(), step.index) << step.pause;
  }
}

TEST_F(DetailDropDownTest, TheStyleReachesTheItemAppearanceThroughTheInterface) {
  IZUVStyle* style = Detail;
  // The colour is remembered and compared for a change, so the case does not depend on the exact
  // shade of a style.
  const TColor before = Detail->ItemAppearance()->ColorHot();
  style->SetComponentStyle(tsOffice2010Blue);
  EXPECT_EQ(Detail->GetComponentStyle(), tsOffice2010Blue);
  EXPECT_NE(Detail->ItemAppearance()->ColorHot(), before);
}

TEST_F(DetailDropDownTest, SelectionColorStyleReachesTheOpenList) {
  // The list is open before the style changes, so the new style has to reach it directly rather
  // than with the next opening.
  Open();
  Detail->SetSelectionColorStyle(scWindows7);
  EXPECT_EQ(Detail->ItemSelector()->ItemAppearance()->ColorStyle(), scWindows7);
}

TEST_F(DetailDropDownTest, ASelectionColorStyleOutlivesTheNextOpeningOfTheList) {
  // Covers a style set while the list is open and one set while it is closed. Opening passes the
  // drop-down's own item look to the list, so a style given to the list alone would be lost at the
  // next opening.
  for (const bool openFirst : {true, false}) {
    SCOPED_TRACE(openFirst);
    // Each round returns to another style first, or the second would already start with the one it
    // expects.
    Detail->SetSelectionColorStyle(scOffice2007);
    if (openFirst) Open();
    Detail->SetSelectionColorStyle(scWindows7);
    EXPECT_EQ(Detail->ItemAppearance()->ColorStyle(), scWindows7) << "the drop-down's own item look takes it";
    Detail->HideDropDown(false);
    Open();
    EXPECT_EQ(Detail->ItemSelector()->ItemAppearance()->ColorStyle(), scWindows7);
    EXPECT_EQ(Detail->ItemSelector()->ItemAppearance()->ColorHot(), Detail->ItemAppearance()->ColorHot());
    Detail->HideDropDown(false);
  }
}

}  // namespace
