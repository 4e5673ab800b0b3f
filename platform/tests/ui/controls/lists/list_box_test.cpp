/*
 * Tests selection, sorting, scrolling, owner drawing, check marks and background painting of the
 * list boxes. ListBoxTest adds helpers to ControlTest: AddList places a filled list, OnItem turns
 * an index into a screen point for the Driver, and SelectedItems reads the selection back. Input
 * goes in as keys and clicks, and the result is read from the list's properties, from LB_
 * messages, from counters kept by handlers or from single pixels. The helpers for points and the
 * pixel checks need the form shown first.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/lists/check_list_box.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/standard_messages.h"

namespace {

class ListBoxTest : public ControlTest {
 protected:
  // Uses the same bounds for every list, so a test that adds two has to move one of them aside. T
  // may be a class derived from TListBox's family, such as TCheckListBox.
  template <class T = TListBox>
  T* AddList(std::initializer_list<const char16_t*> items) {
    T* list = Add<T>({10, 10, 160, 110});
    for (const char16_t* item : items) list->Items()->Add(item);
    return list;
  }
  // A screen point on item i.
  static TPoint OnItem(TCustomListBox* list, int32_t i) {
    TRect r = list->ItemRect(i);
    return list->ClientToScreen({r.Left + 20, r.Top + r.Height() / 2});
  }
  // Goes through the items from the top, so the result is ascending whatever the order of the
  // clicks.
  std::vector<int32_t> SelectedItems(TCustomListBox* list) {
    std::vector<int32_t> selected;
    for (int32_t i = 0; i < list->Count(); ++i)
      if (list->Selected(i)) selected.push_back(i);
    return selected;
  }
};

}  // namespace

TEST_F(ListBoxTest, ExtendedSelectionWithShiftAndCtrl) {
  auto* list = AddList({u"a", u"b", u"c", u"d", u"e", u"f"});
  list->SetMultiSelect(true);
  int clicks = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  Driver.Click(OnItem(list, 1));
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{1}));
  // Keeps the next press from being taken as a double-click. The two Ctrl+clicks further down hit
  // different items and go without it.
  Driver.AdvanceClock(1000);
  Driver.KeyDown(VK_SHIFT);
  Driver.Click(OnItem(list, 3));
  Driver.KeyUp(VK_SHIFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{1, 2, 3}));
  Driver.AdvanceClock(1000);
  Driver.KeyDown(VK_CONTROL);
  Driver.Click(OnItem(list, 5));
  Driver.Click(OnItem(list, 2));
  Driver.KeyUp(VK_CONTROL);
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{1, 3, 5})) << "Ctrl+click toggles single items";
  // The last Ctrl+click, on 2, moved the anchor and the focus there although it deselected the
  // item. Shift+Down therefore selects 2 to 3 and drops 1 and 5.
  Driver.PressKey(VK_DOWN, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{2, 3})) << "Shift+arrow selects from the anchor";
  Driver.PressKey(VK_HOME);
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{0}));
  EXPECT_EQ(list->ItemIndex(), 0);
  EXPECT_EQ(list->SelCount(), 1);
  // One for each action that changed the selection: the plain click, the Shift+click, the two
  // Ctrl+clicks, Shift+Down and Home.
  EXPECT_EQ(clicks, 6);
  int32_t buffer[8];
  list->SelectAll();
  // WParam is the room in the buffer, 8, and the result is the number of indices written, 6.
  EXPECT_EQ(list->Perform(LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(buffer)), 6);
}

TEST_F(ListBoxTest, PlainMultiSelectTogglesByClickAndSpace) {
  auto* list = AddList({u"a", u"b", u"c"});
  list->SetMultiSelect(true);
  // Without extended selection a plain click toggles its item and leaves the others alone, so 0
  // stays selected when 2 is clicked.
  list->SetExtendedSelect(false);
  ShowForm();
  Driver.Click(OnItem(list, 0));
  Driver.AdvanceClock(1000);
  Driver.Click(OnItem(list, 2));
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{0, 2}));
  // Moves the focus from 2 to 1. Space then toggles item 1, which completes the selection.
  Driver.PressKey(VK_UP);
  Driver.PressKey(VK_SPACE);
  Driver.RunUntilIdle();
  EXPECT_EQ(SelectedItems(list), (std::vector<int32_t>{0, 1, 2})) << "arrows move the focus only";
}

TEST_F(ListBoxTest, SingleSelectionByKeysLettersAndMessages) {
  auto* list = AddList({u"Perch", u"pike", u"Roach", u"Bream", u"Rudd"});
  std::vector<int32_t> changes;
  list->OnClick = [&](TObject*) { changes.push_back(list->ItemIndex()); };
  ShowForm();
  list->SetFocus();
  struct Case {
    UINT key;
    int32_t index;
  } cases[] = {{VK_DOWN, 0}, {VK_END, 4}, {'R', 2}, {'R', 4}, {'P', 0}, {'P', 1}, {VK_UP, 0}, {VK_UP, 0}};
  for (const Case& c : cases) {
    Driver.PressKey(c.key);
    Driver.RunUntilIdle();
    EXPECT_EQ(list->ItemIndex(), c.index) << char(c.key);
  }
  // Eight keys but seven entries, because the final Up leaves the index at 0 and raises no
  // OnClick.
  EXPECT_EQ(changes, (std::vector<int32_t>{0, 4, 2, 4, 0, 1, 0}));
  String text;
  EXPECT_EQ(list->Perform(LB_GETTEXT, 2, reinterpret_cast<LPARAM>(&text)), 5);
  EXPECT_EQ(text, u"Roach");
  String prefix = u"ru";
  // A start of -1 searches from the first item. "ru" matches the beginning of "Rudd" without
  // regard to case.
  EXPECT_EQ(list->Perform(LB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(&prefix)), 4);
  // Only 0 to 4 exist. The call fails and still clears the selection.
  EXPECT_EQ(list->Perform(LB_SETCURSEL, 7, 0), LB_ERR);
  EXPECT_EQ(list->ItemIndex(), -1);
  EXPECT_EQ(list->Perform(LB_GETSEL, 9, 0), LB_ERR);
}

TEST_F(ListBoxTest, SortedItemsKeepTheirObjectsAndSelection) {
  auto* list = AddList({u"delta", u"Alpha", u"charlie"});
  // Both live on the stack of the test, so the list may hold their addresses but must not free
  // them.
  TObject one, two;
  list->Items()->SetObjects(0, &one);
  list->SetItemIndex(0);
  list->SetSorted(true);
  EXPECT_EQ(list->Items()->Text(), u"Alpha\r\ncharlie\r\ndelta\r\n");
  EXPECT_EQ(list->ItemIndex(), 2) << "the selected item stays selected";
  EXPECT_EQ(list->Items()->Objects(2), &one);
  // The result is the place where the item landed, 1, between Alpha and charlie. The selected
  // "delta" is pushed from 2 to 3, and the index has to follow it.
  EXPECT_EQ(list->Items()->AddObject(u"Bravo", &two), 1);
  EXPECT_EQ(list->Perform(LB_GETITEMDATA, 1, 0), reinterpret_cast<LRESULT>(&two));
  EXPECT_EQ(list->ItemIndex(), 3);
  EXPECT_EQ(list->Items()->IndexOf(u"CHARLIE"), 2);
  EXPECT_THROW(list->Items()->Strings(9), Exception);
  // Removes the selected item itself, so the selection is cleared instead of passing to a
  // neighbour.
  list->Items()->Delete(3);
  EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(ListBoxTest, TopIndexFollowsTheFocusedItemAndTheScrollBarShowsTheRange) {
  auto* list = Add<TListBox>({10, 10, 160, 110});
  for (int i = 0; i < 40; ++i) list->Items()->Add(String(u"Item ") + char16_t(u'A' + i % 26));
  ShowForm();
  list->SetFocus();
  EXPECT_TRUE(GetWindowLongPtr(list->Handle(), GWL_STYLE) & WS_VSCROLL);
  Driver.PressKey(VK_END);
  Driver.RunUntilIdle();
  // Whole rows only, by integer division, so a row cut off at the bottom does not count as shown.
  // If 6 fit, End puts item 34 at the top, and one wheel notch up moves that to 31.
  int32_t rows = list->ClientHeight() / list->ItemHeight();
  EXPECT_EQ(list->TopIndex(), 40 - rows);
  EXPECT_EQ(list->Perform(LB_GETTOPINDEX, 0, 0), 40 - rows);
  Driver.Wheel(1, At(list));
  Driver.RunUntilIdle();
  EXPECT_EQ(list->TopIndex(), 40 - rows - 3);
  list->SetTopIndex(100);
  EXPECT_EQ(list->TopIndex(), 40 - rows) << "the last page stays full";
}

TEST_F(ListBoxTest, OwnerDrawVariableAsksForHeightsAndDrawsThroughTheEvent) {
  auto* list = Add<TListBox>({10, 10, 160, 110});
  list->SetStyle(lbOwnerDrawVariable);
  // Gives heights of 10, 15, 20 and 25. Item 2 thus starts at 10 + 15 = 25 and ends at 45, and the
  // items end at 70, above the y = 80 tested below.
  list->OnMeasureItem = [](TWinControl*, int32_t index, int32_t& height) { height = 10 + 5 * index; };
  std::vector<std::pair<int32_t, bool>> drawn;
  list->OnDrawItem = [&](TWinControl* control, int32_t index, TRect rect, TOwnerDrawState state) {
    drawn.push_back({index, state.Contains(odSelected)});
    auto* box = static_cast<TListBox*>(control);
    box->Canvas()->FillRect(rect);
  };
  for (const char16_t* s : {u"a", u"b", u"c", u"d"}) list->Items()->Add(s);
  list->SetItemIndex(1);
  ShowForm();
  EXPECT_EQ(list->ItemRect(2), (TRect{0, 25, list->ClientWidth(), 45}));
  EXPECT_EQ(list->Perform(LB_GETITEMHEIGHT, 3, 0), 25);
  EXPECT_EQ(list->ItemAtPos({5, 35}, true), 2);
  EXPECT_EQ(list->ItemAtPos({5, 80}, true), -1) << "below the last item";
  ASSERT_GE(drawn.size(), 3u);
  // Rows are drawn from the top down, so the second entry is item 1, the selected one.
  EXPECT_EQ(drawn[1], std::make_pair(1, true));
  // y = 15 lies in item 1, which spans 10 to 25. The handler fills without choosing a brush, so
  // the colour found is the one set up before the event.
  EXPECT_EQ(TTestDriver::Pixel(list->Handle(), {50, 15}), GetSysColor(COLOR_HIGHLIGHT))
      << "the canvas comes prepared with the selection colour";
}

TEST_F(ListBoxTest, CheckListTogglesBySpaceAndClickAndSkipsDisabledAndHeaderItems) {
  auto* list = AddList<TCheckListBox>({u"Fish", u"Salmon", u"Trout", u"Eel"});
  list->SetHeader(0, true);
  list->SetItemEnabled(3, false);
  list->SetAllowGrayed(true);
  int checks = 0;
  list->OnClickCheck = [&](TObject*) { ++checks; };
  ShowForm();
  list->SetFocus();
  list->SetItemIndex(1);
  // The order when grayed is allowed, starting from unchecked. Three presses bring the item back
  // to where it began.
  const TCheckBoxState cycle[] = {cbGrayed, cbChecked, cbUnchecked};
  for (TCheckBoxState expected : cycle) {
    Driver.PressKey(VK_SPACE);
    Driver.RunUntilIdle();
    EXPECT_EQ(list->State(1), expected);
  }
  TRect trout = list->ItemRect(2);
  // x = 5 falls on the check box at the left of the row, x = 60 further down on its text.
  Driver.Click(list->ClientToScreen({5, trout.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(list->State(2), cbGrayed);
  Driver.AdvanceClock(1000);
  Driver.Click(list->ClientToScreen({60, trout.Top + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(list->State(2), cbGrayed) << "a click on the text selects without toggling";
  EXPECT_EQ(list->ItemIndex(), 2);
  // The header and the disabled item can both be made current, but Space changes neither and
  // raises no OnClickCheck.
  for (int32_t item : {0, 3}) {
    list->SetItemIndex(item);
    Driver.PressKey(VK_SPACE);
    Driver.RunUntilIdle();
    EXPECT_EQ(list->State(item), cbUnchecked);
  }
  // Three presses of Space on Salmon and one click on Trout's box.
  EXPECT_EQ(checks, 4);
  EXPECT_EQ(TTestDriver::Pixel(list->Handle(), {60, list->ItemRect(0).Top + 1}), GetSysColor(COLOR_INFOBK))
      << "the header row in its background colour";
}

TEST_F(ListBoxTest, ReplacingTheSelectedItemKeepsItSelectedWhereItLands) {
  auto* list = AddList({u"ant", u"bee", u"cat"});
  TObject object;
  list->Items()->SetObjects(0, &object);
  list->SetItemIndex(0);
  list->Items()->SetStrings(0, u"ape");
  EXPECT_EQ(list->ItemIndex(), 0);
  list->SetSorted(true);
  // After sorting, the item at 0 is "ape", the selected one. As "dog" it belongs at the end, so
  // selection and object must travel with it to 2.
  list->Items()->SetStrings(0, u"dog");
  EXPECT_EQ(list->Items()->Text(), u"bee\r\ncat\r\ndog\r\n");
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_EQ(list->Items()->Objects(2), &object);
}

// A list without a colour of its own shows its parent through behind its
// items and below them, whether it lost its colour before or after it was
// first painted.
TEST_F(ListBoxTest, AListWithoutAColourShowsItsParentThroughItsItemsAndBelowThem) {
  Form->SetBorderStyle(bsNone);
  Form->SetColor(clLime);
  auto* colourlessAtOnce = AddList({u"ant", u"bee"});
  colourlessAtOnce->SetColor(clNone);
  auto* colourlessLater = AddList({u"ant", u"bee"});
  // AddList gave both lists the same place; moved aside, neither covers the other's pixels.
  colourlessLater->SetLeft(200);
  colourlessLater->SetColor(clWhite);
  ShowForm();
  // Comes after the form was shown in white, so the old background must be replaced and not merely
  // left unpainted.
  colourlessLater->SetColor(clNone);
  Driver.RunUntilIdle();
  for (TListBox* list : {colourlessAtOnce, colourlessLater}) {
    // The last item. The first sample is taken near its right edge, clear of the short text, the
    // second in the empty area under it.
    const TRect item = list->ItemRect(1);
    EXPECT_EQ(TTestDriver::Pixel(list->Handle(), {item.Right - 2, item.Top + 1}), COLORREF(clLime)) << "behind an item";
    EXPECT_EQ(TTestDriver::Pixel(list->Handle(), {20, item.Bottom + 10}), COLORREF(clLime)) << "below the items";
  }
}
