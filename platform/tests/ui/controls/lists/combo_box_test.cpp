/*
 * Tests the combo box through its whole path, from simulated input to the list window, the text,
 * the events and the notification codes sent to the parent. ComboBoxTest builds a form with a
 * list-style combo box of ten fish names and keeps two logs: Events, filled by the combo box's
 * handlers, and Codes, filled by the form from WM_COMMAND. EditComboTest reuses that setup for the
 * style with an edit. Tests send input, run the queue and compare both logs in order, so the
 * sequence of notifications is checked as well as their presence. Clear has to come between two
 * comparisons within one test.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/lists/combo_box.h"
#include "platform/ui/controls/standard_messages.h"

namespace {

// A form that writes the combo box's notifications down as they arrive.
class TNotifiedForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<std::string> Codes;
  // Records first and then hands the message to TForm, so the usual handling still takes place.
  void Dispatch(TMessage& m) override {
    // LParam of a control's WM_COMMAND holds its window. The cast leaves out commands from other
    // controls, such as the clicks of the buttons on the same form.
    if (m.Msg == WM_COMMAND && dynamic_cast<TCustomComboBox*>(FindControl(reinterpret_cast<HWND>(m.LParam)))) {
      // Indexed by the CBN_ code itself, so the order is fixed: CBN_SELCHANGE is 1, CBN_DROPDOWN
      // is 7, CBN_SELENDCANCEL is 10. No notification has the code 0, and codes past the end are
      // logged as "?".
      static const char* names[] = {"", "SELCHANGE", "DBLCLK", "SETFOCUS", "KILLFOCUS", "EDITCHANGE", "EDITUPDATE",
                                    "DROPDOWN", "CLOSEUP", "SELENDOK", "SELENDCANCEL"};
      WORD code = TWMCommand(m).NotifyCode();
      Codes.push_back(code < std::size(names) ? names[code] : "?");
    }
    TForm::Dispatch(m);
  }
};

class ComboBoxTest : public ::testing::Test {
 protected:
  // Leaves the list-style combo box focused, with Chub selected. Several tests compare the logs
  // without calling Clear first, so nothing done here may leave an entry in Events or Codes.
  void SetUp() override {
    Form = MakeForm<TNotifiedForm>(nullptr);
    Form->SetBounds(100, 100, 400, 300);
    // Parented before the combo box and so ahead of it in the tab order, which the Tab test of
    // EditComboTest relies on.
    Other = new TButton(Form);
    Other->SetBounds(250, 10, 75, 25);
    Other->SetParent(Form);
    Combo = new TComboBox(Form);
    Combo->SetStyle(csDropDownList);
    Combo->SetBounds(10, 10, 150, 21);
    Combo->SetParent(Form);
    // The tests name items by index: Bream is 1, Chub 2, Dace 3, Perch 4, Pike 5, Tench 8 and
    // Trout 9. Adding or moving a name shifts these numbers throughout the tests.
    for (const char16_t* fish : {u"Barbel", u"Bream", u"Chub", u"Dace", u"Perch", u"Pike", u"Roach", u"Rudd",
                                 u"Tench", u"Trout"})
      Combo->Items()->Add(fish);
    Combo->SetItemIndex(2);
    Combo->OnDropDown = [this](TObject*) { Events.push_back("OnDropDown"); };
    Combo->OnCloseUp = [this](TObject*) { Events.push_back("OnCloseUp"); };
    // Logs the text as it stands inside the handler, which shows that the new choice is already in
    // place when the event comes.
    Combo->OnSelect = [this](TObject*) { Events.push_back("OnSelect " + Utf8(Combo->Text())); };
    Combo->OnClick = [this](TObject*) { Events.push_back("OnClick"); };
    Form->Show();
    Driver.RunUntilIdle();
    Combo->SetFocus();
    Driver.RunUntilIdle();
  }
  // The form owns the combo box and the buttons and frees them with it. A test that frees the form
  // itself must set Form to null, which makes this delete do nothing.
  void TearDown() override { delete Form; }
  // Narrows one code unit to one char, which is exact for the ASCII names used here.
  static std::string Utf8(const String& s) { return std::string(s.begin(), s.end()); }
  // Asks the window itself, independently of the state that DroppedDown() reports.
  bool ListShown() { return IsWindowVisible(Combo->ListHandle()); }
  // A point on item i of the dropped list, in screen coordinates.
  TPoint OnListItem(int32_t i) {
    TRect item;
    Combo->ListHandle();
    // The rectangle comes back in the list's client coordinates and takes scrolling into account,
    // so the item must be in view for the point to hit it.
    SendMessage(Combo->ListHandle(), LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    return TTestDriver::ScreenPoint(Combo->ListHandle(), {item.Left + 10, item.Top + item.Height() / 2});
  }
  void Clear() {
    Events.clear();
    Form->Codes.clear();
  }

  // Being a member, it outlives the form, which is freed in TearDown or by the test itself.
  TTestDriver Driver;
  TNotifiedForm* Form = nullptr;
  TComboBox* Combo = nullptr;
  TButton* Other = nullptr;
  std::vector<std::string> Events;
};

}  // namespace

TEST_F(ComboBoxTest, F4AndAltArrowsOpenAndCloseTheList) {
  struct Case {
    UINT key;
    TShiftState shift;
  } cases[] = {{VK_F4, {}}, {VK_DOWN, {ssAlt}}, {VK_UP, {ssAlt}}};
  // The same key opens the list and closes it again. Nothing was chosen, so the form hears
  // SELENDCANCEL and neither OnClick nor OnSelect is logged.
  for (const Case& c : cases) {
    Clear();
    Driver.PressKey(c.key, c.shift);
    Driver.RunUntilIdle();
    EXPECT_TRUE(Combo->DroppedDown());
    EXPECT_TRUE(ListShown());
    TRect list, combo;
    GetWindowRect(Combo->ListHandle(), &list);
    GetWindowRect(Combo->Handle(), &combo);
    EXPECT_EQ(list.Top, combo.Bottom) << "the list hangs below the control";
    EXPECT_EQ(list.Width(), combo.Width());
    // Ten items but eight rows, plus one pixel of border above and one below.
    EXPECT_EQ(list.Height(), 8 * Combo->ItemHeight() + 2) << "DropDownCount rows";
    EXPECT_TRUE(GetWindowLongPtr(Combo->ListHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetFocus(), Combo->Handle()) << "the focus stays in the combo box";
    Driver.PressKey(c.key, c.shift);
    Driver.RunUntilIdle();
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Events, (std::vector<std::string>{"OnDropDown", "OnCloseUp"}));
    EXPECT_EQ(Form->Codes, (std::vector<std::string>{"DROPDOWN", "SELENDCANCEL", "CLOSEUP"}));
  }
}

TEST_F(ComboBoxTest, ClickOpensAndAClickOnAnItemChoosesIt) {
  Driver.Click(TTestDriver::ScreenPoint(Combo->Handle(), {20, 8}));
  Driver.RunUntilIdle();
  ASSERT_TRUE(Combo->DroppedDown());
  EXPECT_EQ(Events, (std::vector<std::string>{"OnDropDown"})) << "the release on the control leaves the list open";
  // While the list is open, ItemIndex follows the highlight, and no event is logged for that. The
  // choice is made by the click below.
  Driver.MouseMove(OnListItem(5));
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->ItemIndex(), 5) << "the mouse highlights the item under it";
  // Lets the double-click time pass, so that the next press counts as a new click and not as the
  // second half of the one that opened the list.
  Driver.AdvanceClock(1000);
  Driver.Click(OnListItem(5));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->Text(), u"Pike");
  // The list closes before the choice is reported, so OnClick and OnSelect handlers run with the
  // list already gone. The codes show the same order: SELENDOK, CLOSEUP, then SELCHANGE.
  EXPECT_EQ(Events, (std::vector<std::string>{"OnDropDown", "OnCloseUp", "OnClick", "OnSelect Pike"}));
  EXPECT_EQ(Form->Codes, (std::vector<std::string>{"DROPDOWN", "SELENDOK", "CLOSEUP", "SELCHANGE"}));
}

TEST_F(ComboBoxTest, PressAndDragIntoTheListChoosesOnRelease) {
  TPoint onCombo = TTestDriver::ScreenPoint(Combo->Handle(), {20, 8});
  TRect combo;
  GetWindowRect(Combo->Handle(), &combo);
  int32_t h = Combo->ItemHeight();
  // Worked out from the control, because the list is not open yet: one pixel of border, three
  // whole rows and half of the fourth. With rows of 16, for example, that is 1 + 48 + 8 = 57 below
  // the control's bottom edge.
  TPoint item3{combo.Left + 10, combo.Bottom + 1 + 3 * h + h / 2};
  // One unbroken gesture with a single button press. The release over an item makes the choice,
  // whereas a release on the control itself leaves the list open, as the test above shows.
  Driver.MouseDown(onCombo);
  Driver.MouseMove(item3);
  Driver.MouseUp(item3);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->ItemIndex(), 3);
}

TEST_F(ComboBoxTest, EscapeAndAClickOutsideCloseWithoutAChoice) {
  // Chub is 2, so two steps down put the highlight on 4. Escape has to bring back the 2 that was
  // current when the list opened.
  Driver.PressKey(VK_F4);
  Driver.PressKey(VK_DOWN);
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->ItemIndex(), 4) << "the arrows move the highlight";
  EXPECT_TRUE(Events == std::vector<std::string>{"OnDropDown"}) << "no choice while the list is open";
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->ItemIndex(), 2) << "Escape keeps the old choice";

  Clear();
  int otherClicks = 0;
  Other->OnClick = [&](TObject*) { ++otherClicks; };
  Driver.PressKey(VK_F4);
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  // The open list receives this click although it falls on another control. It closes the list as
  // a cancel, which restores the index, and the button's OnClick stays silent.
  Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {10, 10}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->ItemIndex(), 2);
  EXPECT_EQ(otherClicks, 0) << "the click that closes the list goes no further";
  EXPECT_EQ(Events, (std::vector<std::string>{"OnDropDown", "OnCloseUp"}));
  EXPECT_EQ(Form->Codes, (std::vector<std::string>{"DROPDOWN", "SELENDCANCEL", "CLOSEUP"}));
}

TEST_F(ComboBoxTest, EnterTakesTheHighlightAndIsNotTheFormsDefaultKey) {
  Other->SetDefault(true);
  int defaults = 0;
  Other->OnClick = [&](TObject*) { ++defaults; };
  // From Chub at 2, Up highlights Bream at 1. Enter is used up by taking it, so the default button
  // sees nothing until the second Enter.
  Driver.PressKey(VK_F4);
  Driver.PressKey(VK_UP);
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Bream");
  EXPECT_EQ(defaults, 0);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnDropDown", "OnCloseUp", "OnClick", "OnSelect Bream"}));
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_EQ(defaults, 1) << "with the list closed Enter is the form's again";
}

TEST_F(ComboBoxTest, ClosedListChoosesByArrowsAndTypedPrefix) {
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Dace");
  // With the list closed each letter chooses at once: "t" finds Tench, then "tr" finds Trout, and
  // so both appear in the event log.
  Driver.TypeText(u"tr");
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Trout") << "quickly typed letters form one prefix";
  // A long enough pause ends the prefix. Without it "p" would be added to "tr" instead of starting
  // a new search, which here wraps from Trout back to Perch.
  Driver.AdvanceClock(1000);
  Driver.TypeText(u"p");
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Perch");
  Driver.AdvanceClock(1000);
  Driver.TypeText(u"p");
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Pike") << "the same letter again goes to the next match";
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick", "OnSelect Dace", "OnClick", "OnSelect Tench", "OnClick",
                                              "OnSelect Trout", "OnClick", "OnSelect Perch", "OnClick",
                                              "OnSelect Pike"}));
}

TEST_F(ComboBoxTest, ComboMessagesAndInfo) {
  String text;
  // LParam points to a String here, not to a character buffer, and the result is the length of the
  // text.
  EXPECT_EQ(Combo->Perform(CB_GETLBTEXT, 4, reinterpret_cast<LPARAM>(&text)), 5);
  EXPECT_EQ(text, u"Perch");
  EXPECT_EQ(Combo->Perform(CB_GETCURSEL, 0, 0), 2);
  // An index out of range is answered with an error and also clears the selection that was there,
  // so index and text are empty afterwards.
  EXPECT_EQ(Combo->Perform(CB_SETCURSEL, 42, 0), CB_ERR);
  EXPECT_EQ(Combo->ItemIndex(), -1);
  EXPECT_EQ(Combo->Text(), u"");
  // Wider than the control's 150, so the list's width can be told apart from the default, which
  // equals the control's.
  Combo->Perform(CB_SETDROPPEDWIDTH, 260, 0);
  Combo->Perform(CB_SHOWDROPDOWN, TRUE, 0);
  TRect list;
  GetWindowRect(Combo->ListHandle(), &list);
  EXPECT_EQ(list.Width(), 260);
  EXPECT_EQ(Combo->Perform(CB_GETDROPPEDSTATE, 0, 0), TRUE);
  Combo->Perform(CB_SHOWDROPDOWN, FALSE, 0);
  COMBOBOXINFO info;
  ASSERT_TRUE(GetComboBoxInfo(Combo->Handle(), &info));
  EXPECT_EQ(info.hwndList, Combo->ListHandle());
  EXPECT_EQ(info.rcButton.Width(), GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(Combo->Perform(CB_SETEDITSEL, 0, MAKELPARAM(0, 2)), CB_ERR) << "no edit in a list-style combo box";
}

TEST_F(ComboBoxTest, OwnerDrawnItemsGoThroughOnDrawItem) {
  Combo->SetStyle(csOwnerDrawFixed);
  Combo->SetItemHeight(20);
  std::vector<std::pair<int32_t, bool>> drawn;
  // One handler serves the selection field and the list rows; odComboBoxEdit in the state tells
  // them apart. The canvas is aimed at whichever is being drawn, so the handler uses the rectangle
  // as given.
  Combo->OnDrawItem = [&](TWinControl* control, int32_t index, TRect rect, TOwnerDrawState state) {
    drawn.push_back({index, state.Contains(odComboBoxEdit)});
    auto* combo = static_cast<TComboBox*>(control);
    combo->Canvas()->Brush()->SetColor(clLime);
    combo->Canvas()->FillRect(rect);
  };
  Driver.RunUntilIdle();
  ASSERT_FALSE(drawn.empty());
  // The field shows the current item, so it is drawn with index 2 and not with -1.
  EXPECT_EQ(drawn.back(), std::make_pair(2, true)) << "the selection field is drawn as odComboBoxEdit";
  drawn.clear();
  Combo->SetFocus();
  Driver.PressKey(VK_F4);
  Driver.RunUntilIdle();
  EXPECT_TRUE(Combo->DroppedDown()) << Combo->Focused() << Combo->Showing() << (GetFocus() == Combo->Handle());
  EXPECT_GE(drawn.size(), 8u);
  // With rows 20 high, y = 25 falls in the second row, so the colour can only come from a row
  // drawn by the handler.
  EXPECT_EQ(TTestDriver::Pixel(Combo->ListHandle(), {30, 25}), COLORREF(0x00FF00)) << "drawn into the list";
  EXPECT_EQ(Combo->ItemHeight(), 20);
}

TEST_F(ComboBoxTest, SimpleStyleShowsItsListBelowTheFieldAndKeepsTheFocus) {
  Combo->SetStyle(csSimple);
  Combo->SetBounds(10, 40, 150, 150);
  Driver.RunUntilIdle();
  HWND list = Combo->ListHandle();
  EXPECT_EQ(GetParent(list), Combo->Handle()) << "a child of the combo box";
  EXPECT_TRUE(IsWindowVisible(list));
  COMBOBOXINFO info;
  GetComboBoxInfo(Combo->Handle(), &info);
  TRect field = info.rcItem;
  TRect listRect;
  GetWindowRect(list, &listRect);
  TPoint listTop{listRect.Left, listRect.Top};
  // The window rectangle is in screen coordinates and rcItem in the combo box's client
  // coordinates, so one has to be converted before they are compared.
  ScreenToClient(Combo->Handle(), &listTop);
  EXPECT_EQ(listTop.y, field.Bottom);
  EXPECT_EQ(info.rcButton.Width(), 0) << "no drop button";
  Combo->SetFocus();
  Clear();
  TRect item;
  SendMessage(list, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&item));
  Driver.Click(TTestDriver::ScreenPoint(list, {10, item.Top + 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Perch");
  EXPECT_EQ(GetFocus(), Combo->EditHandle()) << "the edit keeps the focus";
  // This style has no list to drop, so F4 opens nothing and logs no event. Down then moves the
  // choice from Perch at 4 to Pike at 5 and reports it at once.
  Driver.PressKey(VK_F4);
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->Text(), u"Pike");
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick", "OnSelect Perch", "OnClick", "OnSelect Pike"}));
}

namespace {

// The drop-down style: a combo box with an edit, between two buttons.
class EditComboTest : public ComboBoxTest {
 protected:
  // Builds on the list-style setup, then switches the style and empties the selection. The focus
  // is set again so that it ends up in the edit. Clear comes last, so that entries caused by these
  // changes are not counted in a test.
  void SetUp() override {
    ComboBoxTest::SetUp();
    Combo->SetStyle(csDropDown);
    Combo->SetItemIndex(-1);
    Combo->OnChange = [this](TObject*) { Events.push_back("OnChange " + Utf8(Combo->Text())); };
    Before = new TButton(Form);
    Before->SetBounds(10, 100, 75, 25);
    Before->SetParent(Form);
    // Gives the tab order Before, Other, Combo, which puts the combo box last, so that Tab from it
    // wraps to Before.
    Before->SetTabOrder(0);
    Driver.RunUntilIdle();
    Combo->SetFocus();
    Driver.RunUntilIdle();
    Clear();
  }
  TButton* Before = nullptr;
};

}  // namespace

TEST_F(EditComboTest, TypingCompletesFromTheItemsAndReportsEditChanges) {
  EXPECT_EQ(GetFocus(), Combo->EditHandle());
  EXPECT_TRUE(Combo->Focused());
  EXPECT_EQ(Form->ActiveControl(), Combo) << "for the form the combo box has the focus";
  // "t" is completed to "tench" with "ench" selected. "r" replaces that selection, and "tr" is
  // completed to "trout" with the last 3 characters selected, starting at 2.
  Driver.TypeText(u"tr");
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"trout") << "the typed part keeps its case";
  EXPECT_EQ(Combo->SelStart(), 2);
  EXPECT_EQ(Combo->SelLength(), 3);
  EXPECT_EQ(Combo->ItemIndex(), 9);
  // Removes the selected "out". Completing again here would put it straight back, and the user
  // could not delete it.
  Driver.PressKey(VK_BACK);
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"tr") << "deleting completes nothing";
  EXPECT_EQ(Combo->ItemIndex(), -1);
  EXPECT_EQ(Events, (std::vector<std::string>{"OnChange tench", "OnChange trout", "OnChange tr"}))
      << "\"t\" completes to the first item starting with it, \"r\" replaces the completion";
  // Three keys give three pairs, with EDITUPDATE ahead of EDITCHANGE in each.
  EXPECT_EQ(Form->Codes, (std::vector<std::string>{"EDITUPDATE", "EDITCHANGE", "EDITUPDATE", "EDITCHANGE",
                                                   "EDITUPDATE", "EDITCHANGE"}));
}

TEST_F(EditComboTest, ArrowsChooseItemsAndTheListDropsFromTheEdit) {
  // Text set by code is looked up among the items, which gives the arrow key below its starting
  // point: from Chub at 2 to Dace at 3.
  Combo->SetText(u"Chub");
  EXPECT_EQ(Combo->ItemIndex(), 2) << "the text names the item";
  Clear();
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Dace");
  EXPECT_EQ(Combo->SelLength(), 4) << "a chosen item's text is selected";
  // In the open list Down highlights Perch without an event; Enter then reports the choice, after
  // OnCloseUp.
  Driver.PressKey(VK_F4);
  Driver.PressKey(VK_DOWN);
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->Text(), u"Perch");
  EXPECT_EQ(GetFocus(), Combo->EditHandle());
  EXPECT_EQ(Events, (std::vector<std::string>{"OnClick", "OnSelect Dace", "OnDropDown", "OnCloseUp", "OnClick",
                                              "OnSelect Perch"}));
  Driver.PressKey(VK_LEFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"Perch") << "Left moves the caret, not the choice";
}

TEST_F(EditComboTest, OnlyTheButtonDropsTheListAndTabLeavesTheWholeControl) {
  COMBOBOXINFO info;
  ASSERT_TRUE(GetComboBoxInfo(Combo->Handle(), &info));
  EXPECT_EQ(info.hwndItem, Combo->EditHandle());
  Driver.Click(TTestDriver::ScreenPoint(Combo->EditHandle(), {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown()) << "a click in the edit places the caret";
  // rcButton is in the combo box's client coordinates, hence the conversion against its handle and
  // not the edit's.
  TPoint button = TTestDriver::ScreenPoint(Combo->Handle(), {info.rcButton.Left + 5, info.rcButton.Top + 5});
  Driver.AdvanceClock(1000);
  Driver.Click(button);
  Driver.RunUntilIdle();
  EXPECT_TRUE(Combo->DroppedDown());
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  EXPECT_FALSE(Combo->DroppedDown());
  // Tab order: Before, Other, Combo.
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_TRUE(Before->Focused());
  // Goes back from the first control to the last. One more Shift+Tab must then reach Other, which
  // shows that the edit inside the combo box is not a tab stop of its own.
  Driver.PressKey(VK_TAB, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_TRUE(Combo->Focused());
  Driver.PressKey(VK_TAB, {ssShift});
  Driver.RunUntilIdle();
  EXPECT_TRUE(Other->Focused()) << "Shift+Tab goes on past the combo box";
}

TEST_F(EditComboTest, EditMessagesReachTheEdit) {
  Combo->Perform(CB_LIMITTEXT, 3, 0);
  // No item starts with z, so completion cannot add characters and the limit of 3 alone decides
  // the text.
  Driver.TypeText(u"zzzzz");
  Driver.RunUntilIdle();
  EXPECT_EQ(Combo->Text(), u"zzz");
  // An end of -1 means the end of the text, so the selection runs from 1 to 3.
  Combo->Perform(CB_SETEDITSEL, 0, MAKELPARAM(1, -1));
  EXPECT_EQ(Combo->SelStart(), 1);
  EXPECT_EQ(Combo->SelLength(), 2);
  DWORD start = 0, end = 0;
  // Both positions are delivered twice: through the two pointers and packed into the result, start
  // in the low word and end in the high word.
  LRESULT both = Combo->Perform(CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 3u);
  EXPECT_EQ(both, MAKELRESULT(1, 3));
}

TEST_F(ComboBoxTest, OwnerDrawVariableListTakesTheMeasuredHeights) {
  // Assigned before the style is switched, so that the handler is there as soon as heights are
  // asked for. Even items are 12 high, odd ones 30.
  Combo->OnMeasureItem = [](TWinControl*, int32_t index, int32_t& height) { height = index % 2 ? 30 : 12; };
  Combo->SetStyle(csOwnerDrawVariable);
  Combo->SetDropDownCount(3);
  Combo->SetFocus();
  Driver.PressKey(VK_F4);
  Driver.RunUntilIdle();
  TRect list;
  GetWindowRect(Combo->ListHandle(), &list);
  // The three rows shown are items 0, 1 and 2, so 54 pixels of rows and 2 of border make 56.
  EXPECT_EQ(list.Height(), 12 + 30 + 12 + 2);
  EXPECT_EQ(Combo->Perform(CB_GETITEMHEIGHT, 1, 0), 30);
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
}

TEST_F(ComboBoxTest, FreeingTheFormWithTheListOpenLeavesNoCaptureBehind) {
  Driver.PressKey(VK_F4);
  Driver.RunUntilIdle();
  ASSERT_TRUE(Combo->DroppedDown());
  // Kept aside because the combo box is gone once the form is freed, while the handle can still be
  // tested.
  HWND list = Combo->ListHandle();
  delete Form;
  Form = nullptr;
  EXPECT_FALSE(IsWindow(list));
  EXPECT_EQ(GetCapture(), nullptr);
  // The point lay inside the form. With the form freed, the click must not be sent to the former
  // list or its owner.
  Driver.Click({300, 300});
  Driver.RunUntilIdle();
}
