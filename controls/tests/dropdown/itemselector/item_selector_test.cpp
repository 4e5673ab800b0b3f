// The item selector's layout, selection and hot moves, lookup, visible count
// and scrolling.
#include "controls/dropdown/itemselector/daz_custom_item_selector.h"
#include "controls/tests/dropdown/itemselector/item_selector_fixture.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

using ItemSelectorTest = ItemSelectorFixture;

// The constructor itself refuses an owner that is not an item selector: given the form, it throws
// before a panel exists.
TEST_F(ItemSelectorTest, ThePanelBelongsToAnItemSelectorOnly) {
  EXPECT_EQ(Panel()->Owner(), Selector);
  EXPECT_EQ(Panel()->Parent(), Selector);
  try {
    TCustomItemSelector panel(Form);
    FAIL() << "a panel outside a selector was made";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Invalid parent");
  }
}

TEST_F(ItemSelectorTest, ANewSelectorHasItsDefaults) {
  EXPECT_EQ(Selector->Columns(), 1);
  EXPECT_EQ(Selector->SelectorType(), stImage);
  EXPECT_EQ(Selector->ItemLayout(), ilCaptionRight);
  EXPECT_EQ(Selector->ColorBoxWidth(), 14);
  EXPECT_EQ(Selector->ColorBoxHeight(), 14);
  EXPECT_EQ(Selector->Color(), clWindow);
  EXPECT_TRUE(Selector->AutoScroll());
  EXPECT_EQ(Selector->ItemIndex(), -1);
  EXPECT_EQ(Selector->ItemHot(), -1);
  EXPECT_EQ(Selector->ItemAppearance()->ColorStyle(), scOffice2007);
}

// Without items the panel takes a fallback size instead of shrinking to its margins, and the moves
// leave both indexes at -1 rather than going to a first item that does not exist.
TEST_F(ItemSelectorTest, AnEmptySelectorIsAHundredByFiftyAndItsMovesDoNothing) {
  EXPECT_EQ(Selector->GetPanelSize(), (TSize{100, 50}));
  Selector->SelectFirst();
  Selector->SelectLast();
  Selector->SelectNext();
  Selector->SelectPrevious();
  Selector->HotNext();
  EXPECT_EQ(Selector->ItemIndex(), -1);
  EXPECT_EQ(Selector->ItemHot(), -1);
  EXPECT_FALSE(Selector->LookupItem(u"A"));
  EXPECT_EQ(Selections, 0);
  EXPECT_EQ(Selector->GetVisibleItemCount(), 0);
}

// Cells start after a margin of 2 and fill row by row. The panel is 2 * 50 + 2 * 2 = 104 wide, and
// three items need two rows, so it is 2 * 30 + 2 * 2 = 64 high.
TEST_F(ItemSelectorTest, ThreeItemsInTwoColumnsFillTwoRows) {
  AddItems({u"a", u"b", u"c"});
  Selector->SetColumns(2);
  FixCellSize(50, 30);
  EXPECT_EQ(Panel()->GetItemRect(0), (TRect{2, 2, 52, 32}));
  EXPECT_EQ(Panel()->GetItemRect(1), (TRect{52, 2, 102, 32}));
  EXPECT_EQ(Panel()->GetItemRect(2), (TRect{2, 32, 52, 62}));
  EXPECT_EQ(Panel()->GetItemRect(3), (TRect{-1, -1, -1, -1}));
  EXPECT_EQ(Panel()->GetItemRect(-1), (TRect{-1, -1, -1, -1}));
  EXPECT_EQ(Selector->GetPanelSize(), (TSize{104, 64}));
  // Left and top edges belong to a cell, right and bottom edges do not.
  const struct {
    // The point (52, 32) lies in the free fourth cell, (1, 1) in the margin and (102, 10) just
    // past the second column; none of them may give an item.
    TPoint at;
    int32_t item;
  } hits[] = {{{2, 2}, 0}, {{51, 31}, 0}, {{52, 2}, 1}, {{2, 32}, 2}, {{52, 32}, -1}, {{1, 1}, -1}, {{102, 10}, -1}};
  for (const auto& hit : hits)
    EXPECT_EQ(Panel()->ItemAtPos(hit.at.x, hit.at.y), hit.item) << hit.at.x << "," << hit.at.y;
}

TEST_F(ItemSelectorTest, ColumnsBelowOneAreIgnored) {
  Selector->SetColumns(3);
  Selector->SetColumns(0);
  Selector->SetColumns(-2);
  EXPECT_EQ(Selector->Columns(), 3);
}

TEST_F(ItemSelectorTest, TheLayoutChangesAtTheNextArrangeOnly) {
  Selector->Items()->Add()->SetImage(OneColourPicture(16, 16, clRed).get());
  // Setting a caption arranges the items, so the picture has to be set before it to count in the
  // size taken next.
  Selector->Items()->Items(0)->SetCaption(u"Perch");
  const TSize beside = Selector->GetPanelSize();
  Selector->SetItemLayout(ilCaptionBottom);
  EXPECT_EQ(Selector->GetPanelSize(), beside);
  Selector->UpdateSelectorPanel();
  const TSize below = Selector->GetPanelSize();
  // The caption now stands under the picture, so the cell gets narrower and higher.
  EXPECT_LT(below.cx, beside.cx);
  EXPECT_GT(below.cy, beside.cy);
}

TEST_F(ItemSelectorTest, CellsFitTheLargestPictureAndCaption) {
  Selector->Items()->Add()->SetImage(OneColourPicture(16, 10, clRed).get());
  Selector->Items()->Add()->SetImage(OneColourPicture(8, 24, clRed).get());
  // Adding items and pictures leaves the layout alone.
  EXPECT_EQ(Selector->GetPanelSize(), (TSize{100, 50}));
  // Width and height take their maximum separately: 16 comes from the first picture and 24 from
  // the second.
  Selector->UpdateSelectorPanel();
  // Pictures only: padding 4 on each side around 16 x 24.
  EXPECT_EQ(Panel()->GetItemSize(), (TSize{24, 32}));
  // One column with two rows: 24 + 2 * 2 = 28 wide and 2 * 32 + 2 * 2 = 68 high.
  EXPECT_EQ(Selector->GetPanelSize(), (TSize{28, 68}));
  // Unlike a new item layout, a new selector type arranges at once, without UpdateSelectorPanel.
  // The cell is then 14 + 2 * 4 = 22 each way.
  Selector->SetSelectorType(stColor);
  // Colour boxes of 14 x 14; the pictures do not count.
  EXPECT_EQ(Panel()->GetItemSize(), (TSize{22, 22}));
}

TEST_F(ItemSelectorTest, NextAndPreviousStopAtTheEndsAndStartAtTheFirstItem) {
  AddItems({u"a", u"b", u"c"});
  // With nothing selected, both directions go to item 0. At the ends the index stays where it is
  // and does not wrap round.
  const struct {
    int32_t from;
    bool next;
    int32_t to;
  } moves[] = {{-1, true, 0}, {-1, false, 0}, {0, false, 0}, {2, true, 2}, {1, true, 2}, {1, false, 0}};
  for (const auto& move : moves) {
    Panel()->SetItemIndex(move.from);
    move.next ? Selector->SelectNext() : Selector->SelectPrevious();
    EXPECT_EQ(Selector->ItemIndex(), move.to) << move.from << (move.next ? " next" : " previous");
  }
  Selector->SelectLast();
  EXPECT_EQ(Selector->ItemIndex(), 2);
  Selector->SelectFirst();
  EXPECT_EQ(Selector->ItemIndex(), 0);
}

// Hot moves start at item 0 and stop at the ends as selecting does, but never fire OnItemSelect.
TEST_F(ItemSelectorTest, HotMovesFollowTheSameRules) {
  AddItems({u"a", u"b"});
  Selector->HotPrevious();
  EXPECT_EQ(Selector->ItemHot(), 0);
  Selector->HotNext();
  Selector->HotNext();
  EXPECT_EQ(Selector->ItemHot(), 1);
  Selector->HotPrevious();
  Selector->HotPrevious();
  EXPECT_EQ(Selector->ItemHot(), 0);
  EXPECT_EQ(Selections, 0);
}

// The event follows each valid selection, not each change, so selecting item 1 twice counts two.
// Index 3 equals the count and is the first one refused; -1 is accepted and clears the selection
// without firing.
TEST_F(ItemSelectorTest, SelectingFiresAgainForTheSelectedItemButNotForIndexesBeyondTheList) {
  AddItems({u"a", u"b", u"c"});
  Selector->SetItemIndex(1);
  Selector->SetItemIndex(1);
  EXPECT_EQ(Selections, 2);
  Selector->SetItemIndex(3);
  Selector->SetItemIndex(10);
  EXPECT_EQ(Selector->ItemIndex(), 1);
  EXPECT_EQ(Selections, 2);
  Selector->SetItemIndex(-1);
  EXPECT_EQ(Selector->ItemIndex(), -1);
  EXPECT_EQ(Selections, 2);
}

TEST_F(ItemSelectorTest, IndexesThatRemovalsLeaveOutsideTheListAreCleared) {
  AddItems({u"a", u"b", u"c"});
  Selector->SetItemIndex(2);
  // Nothing is hot yet, so this makes item 0 hot, which is still in the list after item 2 is
  // deleted.
  Selector->HotNext();
  Selector->Items()->Delete(2);
  // Index 2 is now outside the two items left and is cleared, not moved to the new last item.
  EXPECT_EQ(Selector->ItemIndex(), -1);
  EXPECT_EQ(Selector->ItemHot(), 0);
  Selector->SetItemIndex(1);
  Selector->Items()->Clear();
  EXPECT_EQ(Selector->ItemIndex(), -1);
  EXPECT_EQ(Selector->ItemHot(), -1);
}

TEST_F(ItemSelectorTest, AClickSelectsAndFiresAlsoForTheSelectedItem) {
  AddItems({u"a", u"b"});
  Selector->SetColumns(2);
  FixCellSize(50, 30);
  ShowForm();
  // With a margin of 2 and cells 50 wide, x = 60 falls in the second cell, which covers 52 to 101.
  Driver.Click(At(Panel(), {60, 10}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Selector->ItemIndex(), 1);
  Driver.Click(At(Panel(), {60, 10}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Selections, 2);
}

TEST_F(ItemSelectorTest, EveryMouseButtonSelects) {
  AddItems({u"a", u"b", u"c"});
  FixCellSize(50, 30);
  ShowForm();
  const struct {
    MouseButton button;
    int32_t item;
  } presses[] = {{MouseButton::Right, 1}, {MouseButton::Middle, 2}, {MouseButton::Left, 0}};
  for (const auto& press : presses) {
    // In a single column row i starts at 2 + 30 * i, so item 1 is pressed at y = 37, 5 pixels into
    // its cell.
    Driver.Click(At(Panel(), {10, 2 + 30 * press.item + 5}), press.button);
    Driver.RunUntilIdle();
    EXPECT_EQ(Selector->ItemIndex(), press.item);
  }
  EXPECT_EQ(Selections, 3);
}

TEST_F(ItemSelectorTest, ThePointerMakesItemsHotAndTakesTheirHints) {
  AddItems({u"a", u"b"});
  Selector->Items()->Items(1)->SetHint(u"the second");
  Selector->SetColumns(2);
  FixCellSize(50, 30);
  ShowForm();
  Driver.MouseMove(At(Panel(), {60, 10}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Selector->ItemHot(), 1);
  EXPECT_EQ(Panel()->Hint(), u"the second");
  // The only row ends at y = 32, so y = 40 is still on the panel's side of the form but over no
  // cell, and the hot item is cleared.
  Driver.MouseMove(At(Panel(), {90, 40}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Selector->ItemHot(), -1);
  Driver.MouseMove(At(Panel(), {10, 10}));
  // This point is outside the selector, which ends at (210, 160). Leaving has to clear the item
  // that the move before it made hot.
  Driver.MouseMove(At(Form, {390, 250}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Selector->ItemHot(), -1);
  EXPECT_EQ(Selections, 0);
}

// Captions lose their tags and leading blanks, are put in upper case and are then compared by
// their start. The search text is taken as it is, so "app" finds nothing. The first match wins:
// "AP" gives Apple, "APR" passes on to Apricot. A failed lookup keeps the selection, here item 2.
TEST_F(ItemSelectorTest, LookupComparesCaptionsWithoutMarkUpInUpperCase) {
  AddItems({u"Bream", u"  <b>Apple</b>", u"Apricot"});
  const struct {
    const char16_t* search;
    bool found;
    int32_t item;
  } lookups[] = {{u"APP", true, 1}, {u"AP", true, 1}, {u"APR", true, 2}, {u"app", false, 2}, {u"Z", false, 2}};
  for (const auto& lookup : lookups) {
    EXPECT_EQ(Selector->LookupItem(lookup.search), lookup.found) << String(lookup.search).size();
    EXPECT_EQ(Selector->ItemIndex(), lookup.item);
  }
}

TEST_F(ItemSelectorTest, TheVisibleCountIsWholeRowsTimesColumns) {
  AddItems({u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"});
  Selector->SetColumns(2);
  FixCellSize(40, 30);
  Selector->SetBounds(10, 10, 200, 100);
  // Three whole rows of 30 fit in the height of 100, and 3 * 2 columns give 6 of the 8 items.
  EXPECT_EQ(Selector->GetVisibleItemCount(), 6);
  // Cells no pixel high fill no row.
  FixCellSize(40, 0);
  EXPECT_EQ(Selector->GetVisibleItemCount(), 0);
}

TEST_F(ItemSelectorTest, ScrollingBringsACellIntoViewFromBelowAndAbove) {
  for (int i = 0; i < 10; ++i) Selector->Items()->Add()->SetCaption(u"x");
  FixCellSize(50, 30);
  Selector->SetBounds(10, 10, 120, 100);
  ShowForm();
  // Ten rows need 10 * 30 + 2 * 2 = 304 pixels, far more than the height of 100, so the bar has to
  // be there before its position is tested.
  ASSERT_TRUE(Selector->VertScrollBar()->IsScrollBarVisible());
  const int32_t clientHeight = Selector->ClientHeight();
  Selector->SetItemIndex(5);
  // Item 5 ends at 2 + 6 * 30 = 182. Coming from above, the view scrolls just far enough to put
  // that edge at the bottom of the client area.
  EXPECT_EQ(Selector->VertScrollBar()->Position(), 2 + 6 * 30 - clientHeight);
  EXPECT_EQ(Panel()->Top() + 2 + 6 * 30, clientHeight);
  Selector->SetItemIndex(1);
  // Item 1 starts at 2 + 30 = 32, above the view, so now its top edge is put at the top.
  EXPECT_EQ(Selector->VertScrollBar()->Position(), 32);
  EXPECT_EQ(Panel()->Top() + 32, 0);
  // A cell that is already wholly in view does not move the position.
  Selector->ScrollItemInView(1);
  EXPECT_EQ(Selector->VertScrollBar()->Position(), 32);
}

TEST_F(ItemSelectorTest, TheSelectorWantsArrowsAndAllKeysAndTracksTheThumb) {
  ShowForm();
  // 5 is DLGC_WANTARROWS (1) together with DLGC_WANTALLKEYS (4); without them a dialog would use
  // the arrows and Enter for itself.
  EXPECT_EQ(SendMessage(Selector->Handle(), WM_GETDLGCODE, 0, 0), 5);
  EXPECT_TRUE(Selector->VertScrollBar()->Tracking());
}

// A caption change arranges by itself, so no UpdateSelectorPanel is needed between the two sizes.
TEST_F(ItemSelectorTest, AChangedCaptionReArrangesTheItems) {
  AddItems({u"a"});
  const TSize before = Selector->GetPanelSize();
  Selector->Items()->Items(0)->SetCaption(u"a much longer caption");
  EXPECT_GT(Selector->GetPanelSize().cx, before.cx);
}

}  // namespace
