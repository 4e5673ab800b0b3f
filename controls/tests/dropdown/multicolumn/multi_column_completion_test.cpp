// The multi-column drop-down's edit: auto-completion from the lookup column,
// the item index, and the keys that step through the items.
#include "controls/tests/dropdown/multicolumn/multi_column_fixture.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

class MultiColumnCompletion : public MultiColumnFixture {
 protected:
  void SetUp() override {
    MultiColumnFixture::SetUp();
    AddColumns(2);
    // Apple and Apricot share "Ap", so the third letter decides between them, while Banana is
    // found by its first.
    AddItems({{u"Apple", u"red"}, {u"Apricot", u"orange"}, {u"Banana", u"yellow"}});
  }
};

TEST_F(MultiColumnCompletion, ANewOneHasTheDocumentedDefaults) {
  TDazMultiColumnDropDown fresh(Form);
  EXPECT_EQ(fresh.ItemIndex(), -1);
  EXPECT_EQ(fresh.LookupColumn(), 0);
  EXPECT_EQ(fresh.HeaderColor(), clWhite);
  EXPECT_EQ(fresh.HeaderColorTo(), 0x808080);
  EXPECT_EQ(fresh.HeaderHeight(), 25);
  EXPECT_EQ(fresh.HeaderFont()->Color(), 0x723708);
  EXPECT_EQ(fresh.LineColor(), 0xF1EDEB);
  EXPECT_EQ(fresh.FixedLineColor(), 0xD1BBA4);
  EXPECT_EQ(fresh.SelectionTextColor(), clBlack);
  EXPECT_EQ(fresh.DropDownRowHeight(), 22);
  EXPECT_EQ(fresh.DropDownHeight(), 200);
  EXPECT_EQ(fresh.DropDownColor(), clWhite);
  EXPECT_EQ(fresh.SelectionColorStyle(), scOffice2007);
  EXPECT_TRUE(fresh.ColumnSizeWithDropDown());
  EXPECT_TRUE(fresh.DropDownAutoWidth());
  EXPECT_TRUE(fresh.MatchStart());
  EXPECT_FALSE(fresh.MatchCase() || fresh.CaseSensitive() || fresh.ReturnIsTab() || fresh.ColumnSizing());
  EXPECT_TRUE(fresh.AutoSelect());
  ASSERT_NE(fresh.List(), nullptr);
  EXPECT_EQ(fresh.List()->Parent(), fresh.DropDownForm());
  EXPECT_EQ(fresh.List()->DazDropDown(), &fresh);
}

// Completion works in two steps. Key down keeps the typed "a", appends "pple" and selects it, so
// that the next key overwrites the guess. Key up then replaces the text with the item's own
// spelling and sets the index, keeping the selection.
TEST_F(MultiColumnCompletion, TypingCompletesFromTheLookupColumnAndKeyUpAdoptsTheItem) {
  FocusEdit();
  Driver.KeyDown('A');
  Driver.RunUntilIdle();
  EXPECT_EQ(Drop->Text(), u"apple");
  EXPECT_EQ(Selected(), u"pple");
  EXPECT_EQ(Drop->SelStart(), 1);
  Driver.KeyUp('A');
  Driver.RunUntilIdle();
  EXPECT_EQ(Drop->Text(), u"Apple");
  EXPECT_EQ(Selected(), u"pple");
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(MultiColumnCompletion, TypingOnNarrowsToTheNextItemOrKeepsTheTypedPart) {
  // With "apx", "ap" has already adopted Apple, so the x leaves "Apx", with the item's capital,
  // and index 0 although no item matches any more. With "z" no item was ever adopted, so the index
  // stays -1.
  struct Case {
    const char16_t* typed;
    const char16_t* text;
    int32_t index;
  };
  for (const Case& c :
       {Case{u"apr", u"Apricot", 1}, Case{u"b", u"Banana", 2}, Case{u"apx", u"Apx", 0}, Case{u"z", u"z", -1}}) {
    SCOPED_TRACE(StringToUtf8(c.typed));
    // Index -1 also empties the edit, so each case starts without the text of the one before.
    Drop->SetItemIndex(-1);
    FocusEdit();
    Type(c.typed);
    EXPECT_EQ(Drop->Text(), c.text);
    EXPECT_EQ(Drop->ItemIndex(), c.index);
  }
}

TEST_F(MultiColumnCompletion, MatchCaseCompletesOnlyTheSameCase) {
  Drop->SetMatchCase(true);
  FocusEdit();
  Type(u"a");
  EXPECT_EQ(Drop->Text(), u"a");
  EXPECT_EQ(Drop->ItemIndex(), -1);
  // The backspace removes the unmatched "a", so that the capital A is again the first letter.
  Type(u"\b");
  Press('A', TShiftState{ssShift});
  EXPECT_EQ(Drop->Text(), u"Apple");
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(MultiColumnCompletion, ItemsAddedWithoutEndUpdateAreShownButNotCompleted) {
  AddItems({{u"Cherry", u"dark"}}, false);
  FocusEdit();
  Type(u"c");
  EXPECT_EQ(Drop->Text(), u"c");
  Drop->ShowDropDown();
  Driver.RunUntilIdle();
  // The header row and four items: the list shows Cherry although the completion does not know it
  // yet.
  EXPECT_EQ(List()->RowCount(), 5);
  Drop->HideDropDown(true);
  // This closes the BeginUpdate that AddItems left open and makes Cherry known to the completion.
  Drop->EndUpdate();
  Drop->SetText(String());
  FocusEdit();
  Type(u"c");
  EXPECT_EQ(Drop->Text(), u"Cherry");
}

// GetItemIndex needs the same case and looks in the lookup column only, so "red" is found once
// that column is 1. Enter ignores case instead and puts the stored spelling in the edit.
TEST_F(MultiColumnCompletion, GetItemIndexComparesExactlyAndEnterAdoptsTheStoredCase) {
  EXPECT_EQ(Drop->GetItemIndex(u"Apple"), 0);
  EXPECT_EQ(Drop->GetItemIndex(u"apple"), -1);
  EXPECT_EQ(Drop->GetItemIndex(u"red"), -1);
  Drop->SetLookupColumn(1);
  EXPECT_EQ(Drop->GetItemIndex(u"red"), 0);
  Drop->SetLookupColumn(0);
  FocusEdit();
  Drop->SetText(u"apple");
  Press(VK_RETURN);
  EXPECT_EQ(Drop->Text(), u"Apple");
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(MultiColumnCompletion, ItemIndexRefusesTheCountAndClearsForMinusOne) {
  Drop->SetItemIndex(2);
  EXPECT_EQ(Drop->Text(), u"Banana");
  // Index 3 equals the count, so the call is ignored and Banana stays; any negative index, such as
  // -7, clears like -1.
  Drop->SetItemIndex(3);
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_EQ(Drop->Text(), u"Banana");
  Drop->SetItemIndex(-1);
  EXPECT_EQ(Drop->ItemIndex(), -1);
  EXPECT_EQ(Drop->Text(), u"");
  Drop->SetItemIndex(1);
  Drop->SetItemIndex(-7);
  EXPECT_EQ(Drop->ItemIndex(), -1);
  EXPECT_EQ(Drop->Text(), u"");
  // An item without the lookup column shows no text.
  Drop->Items()->Add();
  // The item just added makes the count 4, so the index refused above is valid now.
  Drop->SetItemIndex(3);
  EXPECT_EQ(Drop->ItemIndex(), 3);
  EXPECT_EQ(Drop->Text(), u"");
}

TEST_F(MultiColumnCompletion, ALongLookupTextIsCompletedWhole) {
  // 5 letters and 395 more make 400 characters.
  const String longText = u"Lachs" + String(395, u'x');
  AddItems({{longText.c_str()}});
  FocusEdit();
  Type(u"l");
  EXPECT_EQ(Drop->Text().size(), 400u);
  EXPECT_EQ(Drop->Text(), longText);
  EXPECT_EQ(Drop->ItemIndex(), 3);
}

TEST_F(MultiColumnCompletion, ReturnIsTabMovesTheFocusOn) {
  // A second control on the form gives the focus somewhere to go.
  auto* next = Add<TDazMultiColumnDropDown>(Bounds(20, 60, 200, 21));
  Drop->SetReturnIsTab(true);
  FocusEdit();
  Drop->SetText(u"banana");
  Press(VK_RETURN);
  EXPECT_EQ(Drop->Text(), u"Banana");
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_TRUE(next->Focused());
}

// Escape looks the text up: Banana selects item 2, while Kiwi matches nothing, so both index and
// text are cleared.
TEST_F(MultiColumnCompletion, EscapeInTheEditSelectsTheItemOfTheText) {
  FocusEdit();
  Drop->SetText(u"Banana");
  Press(VK_ESCAPE);
  EXPECT_EQ(Drop->ItemIndex(), 2);
  Drop->SetText(u"Kiwi");
  Press(VK_ESCAPE);
  EXPECT_EQ(Drop->ItemIndex(), -1);
  EXPECT_EQ(Drop->Text(), u"");
}

class MultiColumnStepping : public MultiColumnFixture {};

TEST_F(MultiColumnStepping, KeysOfTheClosedEditStepThroughTheItems) {
  AddColumns(1);
  AddItems({{u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}, {u"f"}, {u"g"}, {u"h"}});
  struct Case {
    int32_t from;
    UINT key;
    int32_t to;
  };
  // From -1 each of these keys goes to item 0. Page moves are held at the ends, so page down from
  // 5 gives 7, the last item, and page up from 4 gives 0.
  for (const Case& c :
       {Case{-1, VK_NEXT, 0}, Case{5, VK_NEXT, 7}, Case{4, VK_PRIOR, 0}, Case{-1, VK_PRIOR, 0}, Case{-1, VK_DOWN, 0},
        Case{7, VK_DOWN, 7}, Case{0, VK_UP, 0}, Case{3, VK_UP, 2}, Case{3, VK_DOWN, 4}}) {
    SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
    Drop->SetItemIndex(c.from);
    FocusEdit();
    Press(c.key);
    EXPECT_EQ(Drop->ItemIndex(), c.to);
  }
  // Home and End step only when the editor is off.
  Drop->SetItemIndex(3);
  Press(VK_END);
  EXPECT_EQ(Drop->ItemIndex(), 3);
  Drop->SetEditorEnabled(false);
  Press(VK_END);
  EXPECT_EQ(Drop->ItemIndex(), 7);
  EXPECT_EQ(Drop->Text(), u"h");
  Press(VK_HOME);
  EXPECT_EQ(Drop->ItemIndex(), 0);
}

TEST_F(MultiColumnStepping, NothingHappensWithoutItemsOrLookupColumn) {
  AddColumns(1);
  FocusEdit();
  Press(VK_DOWN);
  EXPECT_EQ(Drop->ItemIndex(), -1);
  Type(u"x");
  EXPECT_EQ(Drop->Text(), u"x");
  AddItems({{u"xylo"}});
  // A lookup column of -1 turns completion off, so "x" stays alone although "xylo" would match it.
  Drop->SetLookupColumn(-1);
  Drop->SetText(String());
  Type(u"x");
  EXPECT_EQ(Drop->Text(), u"x");
}

}  // namespace
