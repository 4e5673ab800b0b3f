// The multi-column drop-down's popup: loading and sizing the list, choosing
// by keys, mouse and wheel, cancelling, and the list's type-ahead search.
#include "controls/dropdown/multicolumn/column_scaling.h"
#include "controls/tests/dropdown/multicolumn/multi_column_fixture.h"
#include "platform/system/platform_profile.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Runs the multi-column drop-down through a simulated user and checks the edit, the stored item
// index and the popup's grid after each step. SetUp fills two columns and five items. Most tests
// then open the popup, send keys, clicks or wheel turns, and compare ItemIndex, Text and the
// Selects counter. The grid has one fixed header row, so grid row and item index differ by one
// throughout. Two tests at plain function and collection level, for column scaling and column
// lookup, need no window.
class MultiColumnPopup : public MultiColumnFixture {
 protected:
  // The base SetUp has to run first, because Drop and its empty collections are used by the lines
  // after it.
  void SetUp() override {
    MultiColumnFixture::SetUp();
    AddColumns(2);
    Drop->Columns()->Items(0)->SetHeader(u"Fish");
    // Two entries share the prefix "ap" so that a third typed letter has to tell them apart, and
    // two start with a sign instead of a letter to show that the search takes those as well.
    AddItems({{u"Apple", u"red"},
              {u"Apricot", u"orange"},
              {u"Banana", u"yellow"},
              {u"#1 Barbel", u"grey"},
              {u"(Bream)", u"silver"}});
  }
};

TEST_F(MultiColumnPopup, OpeningLoadsTheListFromTheItems) {
  Drop->SetItemIndex(2);
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  EXPECT_EQ(List()->ColCount(), 2);
  // Five items and the header make 6 rows, and item index 2 stands in grid row 2 + 1 = 3.
  EXPECT_EQ(List()->RowCount(), 6);
  EXPECT_EQ(List()->FixedRows(), 1);
  EXPECT_EQ(List()->Row(), 3);
  EXPECT_EQ(List()->RowHeights(0), 25);
  EXPECT_EQ(List()->RowHeights(1), 22);
  EXPECT_EQ(List()->Cells(0, 1), u"");  // drawn from the items, never copied
  EXPECT_TRUE(List()->Options().Contains(goThumbTracking));
  EXPECT_FALSE(List()->Options().Contains(goColSizing));
  EXPECT_FALSE(Drop->DropDownForm()->CancelOnDeActivate());
  EXPECT_EQ(List()->Columns()->Items(0)->Header(), u"Fish");
  // The popup is as wide as the columns (scaled to it afterwards).
  EXPECT_EQ(Drop->DropDownForm()->Width(), 2 + 160 + 2 * Drop->DropDownBorderWidth());
}

TEST_F(MultiColumnPopup, APopupWithoutItemsShowsTheHeaderOnly) {
  Drop->Items()->Clear();
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  EXPECT_EQ(List()->RowCount(), 1);
  // With no data row below the header there is nothing to move to, so the index stays at -1.
  Press(VK_DOWN);
  EXPECT_EQ(Drop->ItemIndex(), -1);
}

TEST_F(MultiColumnPopup, AnIndexPastItemsSinceRemovedOpensAtTheLastRow) {
  Drop->SetItemIndex(4);
  // The higher index goes first, so that 3 still means the fourth item. Three items are left, the
  // stored index 4 points past them, and the list settles on row 3, the last of its 4 rows.
  Drop->Items()->Delete(4);
  Drop->Items()->Delete(3);
  Open();
  ASSERT_TRUE(Drop->DroppedDown());
  EXPECT_EQ(List()->RowCount(), 4);
  EXPECT_EQ(List()->Row(), 3);
}

TEST(MultiColumnScaling, WidthsScaleWithTheRoundingErrorCarried) {
  struct Case {
    std::vector<int32_t> widths;
    int32_t available;
    std::vector<int32_t> expected;
  };
  // Equal columns may come out unequal: the fractions lost in the first two 69s show up as the 70
  // of the third. The result need not fill the available width, since 69 + 69 + 70 is 208 of 210.
  // No columns give an empty result.
  for (const Case& c : {Case{{40, 40, 40}, 210, {69, 69, 70}}, Case{{}, 100, {}}, Case{{99}, 200, {198}},
                        // 50 x 0.5 = 25 exactly, 25 x 0.5 = 12.5 rounds to the even 12
                        Case{{50, 25, 24}, 50, {25, 12, 12}}}) {
    EXPECT_EQ(multicolumn::ScaleColumnWidths(c.widths, c.available), c.expected);
  }
}

TEST_F(MultiColumnPopup, ColumnsScaleToAPopupOfFixedWidth) {
  Drop->Columns()->Clear();
  AddColumns(3, 40);
  // Automatic width has to be off for the fixed 210 to count. The three columns of 40 then get the
  // same 69, 69 and 70 as in the direct test of the scaling function.
  Drop->SetDropDownAutoWidth(false);
  Drop->SetDropDownWidth(210);
  Open();
  ASSERT_EQ(Drop->DropDownForm()->Width(), 210);
  EXPECT_EQ(List()->ColWidths(0), 69);
  EXPECT_EQ(List()->ColWidths(1), 69);
  EXPECT_EQ(List()->ColWidths(2), 70);
  EXPECT_EQ(List()->ScrollBars(), ssVertical);
}

TEST_F(MultiColumnPopup, AutoSizedColumnsTakeTheWidestText) {
  Drop->Columns()->Items(1)->SetAutoSize(true);
  // Scaling is switched off because it would stretch or shrink the measured width to the popup's,
  // and the comparison with the text width below would fail.
  Drop->SetColumnSizeWithDropDown(false);
  Open();
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(Drop->Columns()->Items(1)->Font());
  const int32_t widest = measure.Canvas()->TextWidth(u"orange") + 6;
  // Guards the choice of "orange" as the widest entry: in a font where "yellow" is wider, this
  // line fails and shows that the expectation is at fault.
  EXPECT_GE(widest, measure.Canvas()->TextWidth(u"yellow") + 6);
  EXPECT_EQ(Drop->Columns()->Items(1)->Width(), widest);
  EXPECT_EQ(List()->ColWidths(1), widest);
  // Automatic sizing belongs to the single column, so the first one keeps its own 80.
  EXPECT_EQ(List()->ColWidths(0), 80);
}

// The popup takes its columns' width before it is placed: on a form away
// from the screen's origin it opens under the edit in screen coordinates,
// and near the work area's right edge the whole width ends at that edge.
TEST_F(MultiColumnPopup, TheWidePopupOpensUnderTheEditAndEndsAtTheWorkAreasRightEdge) {
  PlatformProfile().WorkArea = {0, 0, 1920, 1040};
  // Two columns of 250 make the popup wider than 500. From a form at 1500 it would reach beyond
  // 2000, past the work area's 1920, and has to move left; from 300 it fits where it is.
  Drop->Columns()->Items(0)->SetWidth(250);
  Drop->Columns()->Items(1)->SetWidth(250);
  const struct {
    const char* Name;
    TPoint FormAt;
    bool AtRightEdge;
  } cases[] = {{"away from the origin", {300, 200}, false}, {"near the right edge", {1500, 200}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Form->SetBounds(c.FormAt.x, c.FormAt.y, Form->Width(), Form->Height());
    Open();
    ASSERT_TRUE(Drop->DroppedDown());
    const TRect popup = Drop->DropDownForm()->BoundsRect();
    const TPoint edit = Form->ClientToScreen({Drop->Left(), Drop->Top()});
    EXPECT_GT(popup.Width(), 500);
    EXPECT_EQ(popup.Top, edit.y + Drop->Height() - 1) << "over the edit's last pixel row";
    if (c.AtRightEdge)
      EXPECT_EQ(popup.Right, 1920);
    else
      EXPECT_EQ(popup.Left, edit.x);
    // Closes the popup and lets pending messages finish, so that the next case opens anew at the
    // moved form.
    Drop->HideDropDown(true);
    Driver.RunUntilIdle();
  }
}

TEST_F(MultiColumnPopup, CancelRestoresTheItemFromBeforeTheDropDown) {
  Drop->SetItemIndex(1);
  Open();
  Press(VK_DOWN);
  EXPECT_EQ(Drop->ItemIndex(), 2);  // the edit follows the highlight
  EXPECT_EQ(Drop->Text(), u"Banana");
  Press(VK_ESCAPE);
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Drop->Text(), u"Apricot");
  // Moving the highlight and cancelling do not count as a selection, although the item index
  // changed twice on the way.
  EXPECT_EQ(Selects, 0);
}

TEST_F(MultiColumnPopup, EnterInTheListAdoptsTheRowOnce) {
  Open();
  // Without a chosen item the list starts on its first data row, so two steps down go from row 1
  // to row 3, which is item index 2.
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_RETURN);
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_EQ(Drop->Text(), u"Banana");
  EXPECT_EQ(Selects, 1);
}

TEST_F(MultiColumnPopup, AClickOnADataRowAdoptsItOnceAndTheHeaderDoesNot) {
  Open();
  // Cell coordinates are column first, then grid row: row 0 is the header, which leaves the popup
  // open, and row 4 further down is item index 3.
  Driver.Click(CellCentre(0, 0));
  Driver.RunUntilIdle();
  EXPECT_TRUE(Drop->DroppedDown());
  EXPECT_EQ(Selects, 0);
  Driver.Click(CellCentre(1, 4));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 3);
  EXPECT_EQ(Drop->Text(), u"#1 Barbel");
  EXPECT_EQ(Selects, 1);
}

// The first press and release choose; the second press of a double click
// lands wherever it lands once the popup is gone and chooses nothing more.
TEST_F(MultiColumnPopup, ADoubleClickOnADataRowAdoptsItOnce) {
  Open();
  // The point is worked out while the popup is open, as the list's cells have no place on the
  // screen once it has closed.
  const TPoint row = CellCentre(0, 3);
  Driver.DoubleClick(row);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_EQ(Drop->Text(), u"Banana");
  EXPECT_EQ(Selects, 1);
}

TEST_F(MultiColumnPopup, TheWheelMovesTheHighlightOnly) {
  Drop->SetItemIndex(0);
  Open();
  ASSERT_EQ(List()->Row(), 1);
  Driver.Wheel(-1, CellCentre(0, 1));
  Driver.RunUntilIdle();
  // A wheel notch may move more than one row, so the test asks only for a move down. Unlike the
  // arrow keys, the wheel leaves the index and the edit's text as they were.
  EXPECT_GT(List()->Row(), 1);
  EXPECT_EQ(Drop->ItemIndex(), 0);
  EXPECT_EQ(Drop->Text(), u"Apple");
  // Closing by a click elsewhere keeps the value: the wheel chose nothing.
  Drop->HideDropDown(false);
  Driver.RunUntilIdle();
  EXPECT_EQ(Drop->ItemIndex(), 0);
  EXPECT_EQ(Drop->Text(), u"Apple");
}

TEST_F(MultiColumnPopup, EnterAfterAWheelTurnAdoptsTheRowTheWheelReached) {
  Drop->SetItemIndex(0);
  Open();
  Driver.Wheel(-1, CellCentre(0, 1));
  Driver.RunUntilIdle();
  // The row is read before Enter closes the popup. Whatever row the wheel got to, the adopted item
  // is one less, because of the header row.
  const int32_t reached = List()->Row();
  ASSERT_GT(reached, 1);
  Press(VK_RETURN);
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Drop->ItemIndex(), reached - 1);
  EXPECT_EQ(Drop->Text(), Drop->Items()->Items(reached - 1)->ColumnText(0));
  EXPECT_EQ(Selects, 1);
}

TEST_F(MultiColumnPopup, TheWheelOverTheClosedEditStepsLikeTheArrowKeys) {
  Drop->SetItemIndex(1);
  FocusEdit();
  // With the popup closed there is no separate highlight, so one notch changes the item itself,
  // one step down for -1 and one step up for 1. It still does not count as a selection.
  Driver.Wheel(-1, At(Drop));
  Driver.RunUntilIdle();
  EXPECT_EQ(Drop->ItemIndex(), 2);
  EXPECT_EQ(Drop->Text(), u"Banana");
  Driver.Wheel(1, At(Drop));
  Driver.RunUntilIdle();
  EXPECT_EQ(Drop->ItemIndex(), 1);
  EXPECT_EQ(Drop->Text(), u"Apricot");
  EXPECT_FALSE(Drop->DroppedDown());
  EXPECT_EQ(Selects, 0);
}

TEST_F(MultiColumnPopup, AltUpInTheListClosesThePopup) {
  Open();
  Press(VK_UP, TShiftState{ssAlt});
  EXPECT_FALSE(Drop->DroppedDown());
}

TEST_F(MultiColumnPopup, TypingInTheListSearchesTheLookupColumn) {
  struct Case {
    bool caseSensitive;
    const char16_t* typed;
    int32_t index;
    const char16_t* text;
    const char16_t* selected;
  };
  // A match completes the text and selects the part not typed: "ap" gives Apple with "ple"
  // selected, and "apr" moves on to Apricot. No entry starts with "ab", so the b finds Banana by
  // itself, here with nothing selected. With case sensitivity "a" finds nothing, and the B after
  // it finds Banana.
  for (const Case& c : {Case{false, u"a", 0, u"Apple", u"pple"}, Case{false, u"ap", 0, u"Apple", u"ple"},
                        Case{false, u"apr", 1, u"Apricot", u"icot"}, Case{false, u"#", 3, u"#1 Barbel", u"1 Barbel"},
                        Case{false, u"(", 4, u"(Bream)", u"Bream)"}, Case{false, u"ab", 2, u"Banana", u""},
                        Case{true, u"a", -1, u"", u""}, Case{true, u"aB", 2, u"Banana", u"anana"}}) {
    SCOPED_TRACE(StringToUtf8(String(c.typed) + (c.caseSensitive ? u" case" : u"")));
    // The cases share one control, so each starts without an item and cannot pass on what the
    // previous one left behind.
    Drop->SetItemIndex(-1);
    Drop->SetCaseSensitive(c.caseSensitive);
    Open();
    Type(c.typed);
    EXPECT_EQ(Drop->ItemIndex(), c.index);
    EXPECT_EQ(Drop->Text(), c.text);
    EXPECT_EQ(Selected(), c.selected);
    if (c.index >= 0) {
      EXPECT_EQ(List()->Row(), c.index + 1);
    }
    Drop->HideDropDown(false);
    Driver.RunUntilIdle();
  }
}

TEST_F(MultiColumnPopup, BackspaceInTheListShortensTheSearch) {
  Open();
  Type(u"apr");
  ASSERT_EQ(Drop->Text(), u"Apricot");
  Type(u"\b");  // the completed rest was selected: it goes
  // The text that remains has the entry's capital letter, not the lower-case one that was typed.
  EXPECT_EQ(Drop->Text(), u"Apr");
  EXPECT_EQ(Drop->SelStart(), 3);
  Type(u"\b");  // nothing selected: the (cleared) search entry becomes the text
  EXPECT_EQ(Drop->Text(), u"");
  EXPECT_TRUE(Drop->DroppedDown());
}

TEST_F(MultiColumnPopup, AssignCopiesTheListSettingsAndTheStoredIndex) {
  Drop->SetItemIndex(2);
  Drop->SetHeaderHeight(31);
  Drop->SetCaseSensitive(true);
  TDazMultiColumnDropDown copy(Form);
  copy.Assign(Drop);
  EXPECT_EQ(copy.Items()->Count(), 5);
  EXPECT_EQ(copy.Columns()->Items(0)->Header(), u"Fish");
  EXPECT_EQ(copy.ItemIndex(), 2);
  // Only the stored index is carried over: the copy knows item 2 but has not adopted its text.
  EXPECT_EQ(copy.Text(), u"");
  EXPECT_EQ(copy.HeaderHeight(), 31);
  EXPECT_TRUE(copy.CaseSensitive());
}

TEST(MultiColumnItems, IndexInColumnSkipsItemsWithoutTheColumn) {
  multicolumn::TDropDownItems items(nullptr);
  // The first item has one text and therefore no second column. A lookup in column 1 passes over
  // it and still reports the position among all items, so Perch is found at 1.
  items.Add()->Text()->Add(u"only");
  multicolumn::TDropDownItem* two = items.Add();
  two->Text()->Add(u"x");
  two->Text()->Add(u"Perch");
  EXPECT_EQ(items.IndexInColumn(1, u"Perch"), 1);
  EXPECT_EQ(items.IndexInColumn(1, u"perch"), -1);
  // The missing column does not count as an empty text, otherwise this would find item 0. The
  // comparison also minds case, and a negative column finds nothing.
  EXPECT_EQ(items.IndexInColumn(1, u""), -1);
  EXPECT_EQ(items.IndexInColumn(-1, u"x"), -1);
  multicolumn::TDropDownItems copy(nullptr);
  two->SetImageIndex(4);
  copy.Assign(&items);
  EXPECT_EQ(copy.Items(1)->ImageIndex(), 4);
  EXPECT_EQ(copy.Items(1)->Text()->Strings(1), u"Perch");
}

}  // namespace
