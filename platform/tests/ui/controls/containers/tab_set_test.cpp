/*
 * Exercises selection, keyboard use, painting and scrolling of a tab set. The fixture supplies a
 * set of three tabs whose handlers record the order of OnChange and OnClick and can refuse one
 * chosen tab. The tests then act through the driver or through SetTabIndex, and check the selected
 * index, the first tab shown and the rectangles of the tabs. An empty ItemRect means that the tab
 * is not in view. Two tests build tab sets of their own to vary when the tabs can first be
 * measured, and the last one works without any window.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/tab_set.h"

namespace {

class TabSetTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The rectangle gives edges, so this tab set is 300 wide and 21 high.
    Tabs = Add<TTabSet>({10, 10, 310, 31});
    for (const char16_t* name : {u"Sheet 1", u"Sheet 2", u"Sheet 3"}) Tabs->Tabs()->Add(name);
    // Selected before the handlers are attached, because SetTabIndex also asks OnChange; this way
    // Events starts empty.
    Tabs->SetTabIndex(0);
    Tabs->OnChange = [this](TObject*, int32_t newTab, bool& allow) {
      Events.push_back("change " + std::to_string(newTab));
      allow = newTab != Refused;
    };
    Tabs->OnClick = [this](TObject*) { Events.push_back("click " + std::to_string(Tabs->TabIndex())); };
  }
  // Gives the screen point that Driver.Click needs, halfway across the tab and 5 pixels below its
  // top. The tab must be in view, since a hidden one has an empty rectangle.
  TPoint OnTab(int32_t i) {
    TRect r = Tabs->ItemRect(i);
    return Tabs->ClientToScreen({(r.Left + r.Right) / 2, r.Top + 5});
  }
  TTabSet* Tabs = nullptr;
  std::vector<std::string> Events;
  // Index of the tab that OnChange turns down; -1 matches no tab, so each switch is allowed until
  // a test sets it.
  int32_t Refused = -1;
};

}  // namespace

TEST_F(TabSetTest, ClickingATabAsksOnChangeThenSelectsAndClicks) {
  ShowForm();
  Driver.Click(OnTab(2));
  Driver.RunUntilIdle();
  EXPECT_EQ(Tabs->TabIndex(), 2);
  Refused = 1;
  // Virtual time passes so that the second click stands apart from the first.
  Driver.AdvanceClock(1000);
  Driver.Click(OnTab(1));
  Driver.RunUntilIdle();
  EXPECT_EQ(Tabs->TabIndex(), 2) << "OnChange refused the switch";
  // The refused switch leaves "change 1" without a "click 1": OnClick follows only a switch that
  // went through.
  EXPECT_EQ(Events, (std::vector<std::string>{"change 2", "click 2", "change 1"}));
}

TEST_F(TabSetTest, ArrowKeysSwitchTabsWhenFocused) {
  Tabs->SetTabStop(true);
  ShowForm();
  Tabs->SetFocus();
  Driver.PressKey(VK_RIGHT);
  Driver.PressKey(VK_RIGHT);
  // One press more than there are tabs to move to: from 0 the index goes 1, 2 and then stays at 2,
  // without wrapping to the first tab.
  Driver.PressKey(VK_RIGHT);
  Driver.RunUntilIdle();
  EXPECT_EQ(Tabs->TabIndex(), 2);
  Driver.PressKey(VK_LEFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(Tabs->TabIndex(), 1);
}

TEST_F(TabSetTest, SelectedTabJoinsTheAreaAboveInItsColour) {
  Tabs->SetSelectedColor(clYellow);
  Tabs->SetDitherBackground(false);
  Tabs->SetTabIndex(1);
  ShowForm();
  HWND h = Tabs->Handle();
  TRect selected = Tabs->ItemRect(1), other = Tabs->ItemRect(0);
  int32_t mid = (selected.Left + selected.Right) / 2;
  EXPECT_EQ(TTestDriver::Pixel(h, {mid, 10}), COLORREF(0x00FFFF)) << "selected tab face";
  EXPECT_EQ(TTestDriver::Pixel(h, {mid, 0}), COLORREF(0x00FFFF)) << "no line above the selected tab";
  // Row 0 carries the frame line beside the selected tab but not over it; that gap is what joins
  // the tab to the area above.
  EXPECT_EQ(TTestDriver::Pixel(h, {selected.Right + 20, 0}), GetSysColor(COLOR_WINDOWFRAME)) << "the top line";
  EXPECT_EQ(TTestDriver::Pixel(h, {other.Left + 12, 10}), GetSysColor(COLOR_WINDOW)) << "unselected tab face";
  EXPECT_EQ(TTestDriver::Pixel(h, {mid, selected.Bottom - 1}), GetSysColor(COLOR_WINDOWFRAME)) << "tab bottom edge";
  // Deleting from the end keeps index 1 valid for the second call. That one removes the selected
  // tab itself, and only index 0 is left.
  Tabs->Tabs()->Delete(2);
  Tabs->Tabs()->Delete(1);
  EXPECT_EQ(Tabs->TabIndex(), 0) << "deleting tabs keeps the index in range";
}

TEST_F(TabSetTest, ArrowButtonsScrollTabsThatDoNotFit) {
  // Makes twelve tabs in all. The label uses the last digit of i, so 10 to 12 repeat "Sheet 0" to
  // "Sheet 2" and the labels stay equally long; the checks go by index, not by name.
  for (int i = 4; i <= 12; ++i) Tabs->Tabs()->Add(String(u"Sheet ") + char16_t(u'0' + i % 10));
  ShowForm();
  EXPECT_TRUE(IsRectEmpty(Tabs->ItemRect(11))) << "the last tab does not fit";
  // The two scroll buttons sit at the right end: 5 pixels in hits the one that moves on, 25 pixels
  // in the one that moves back.
  TPoint next = Tabs->ClientToScreen({Tabs->ClientWidth() - 5, 8});
  Driver.Click(next);
  Driver.RunUntilIdle();
  EXPECT_EQ(Tabs->FirstIndex(), 1);
  EXPECT_EQ(Tabs->TabIndex(), 0) << "scrolling keeps the selected tab";
  Driver.AdvanceClock(1000);
  Driver.Click(Tabs->ClientToScreen({Tabs->ClientWidth() - 25, 8}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Tabs->FirstIndex(), 0);
  Tabs->SetTabIndex(11);
  EXPECT_FALSE(IsRectEmpty(Tabs->ItemRect(11))) << "selecting a hidden tab scrolls it into view";
  EXPECT_GT(Tabs->FirstIndex(), 0);
}

// A tab selected before the tabs can be measured shows once the tab set has
// its window and its width, as when selected afterwards.
TEST_F(TabSetTest, ATabSelectedBeforeTheWindowShowsOnceTheTabsAreMeasured) {
  // Both orders must end in the same scroll position. In the first pass there is neither a width
  // nor a parent when the tab is selected, so the scrolling has to be made up for later.
  for (bool beforeTheWindow : {true, false}) {
    auto* tabs = new TTabSet(nullptr);
    for (int i = 1; i <= 12; ++i) tabs->Tabs()->Add(String(u"Sheet ") + char16_t(u'0' + i % 10));
    if (beforeTheWindow) tabs->SetTabIndex(10);
    tabs->SetBounds(10, 40, 310, 21);
    tabs->SetParent(Form);
    ShowForm();
    if (!beforeTheWindow) tabs->SetTabIndex(10);
    Driver.RunUntilIdle();
    EXPECT_FALSE(IsRectEmpty(tabs->ItemRect(10))) << beforeTheWindow;
    // The view moves just far enough to bring in tab 10, with tabs 7 to 9 still shown before it.
    EXPECT_EQ(tabs->FirstIndex(), 7) << beforeTheWindow;
    // Created without an owner, so the test has to delete it, which also clears the form for the
    // next pass.
    delete tabs;
  }
}

// Widening shows the tabs that narrowness hid before the selected one, as a
// tab set that was never narrow shows them.
TEST_F(TabSetTest, WideningScrollsBackToShowTheTabsBeforeTheSelectedOne) {
  for (bool narrowFirst : {true, false}) {
    auto* tabs = new TTabSet(nullptr);
    for (int i = 1; i <= 12; ++i) tabs->Tabs()->Add(String(u"Sheet ") + char16_t(u'0' + i % 10));
    tabs->SetBounds(10, 40, narrowFirst ? 80 : 310, 21);
    tabs->SetParent(Form);
    ShowForm();
    // At a width of 80, tabs 0 and 1 do not fit together, so selecting 1 scrolls tab 0 out. At 310
    // they do, and the first index stays 0.
    tabs->SetTabIndex(1);
    if (narrowFirst) EXPECT_EQ(tabs->FirstIndex(), 1) << "the narrow tab set shows the selected tab";
    tabs->SetWidth(310);
    Driver.RunUntilIdle();
    EXPECT_EQ(tabs->FirstIndex(), 0) << narrowFirst;
    delete tabs;
  }
}

TEST(TabSetWithoutWindow, SelectsTabsWithoutMeasuringThem) {
  TTabSet tabs(nullptr);
  for (const char16_t* name : {u"a", u"b", u"c"}) tabs.Tabs()->Add(name);
  std::vector<int32_t> asked;
  // The handler leaves its flag untouched and the switch still happens, so a switch is allowed by
  // default.
  tabs.OnChange = [&](TObject*, int32_t newTab, bool&) { asked.push_back(newTab); };
  tabs.SetTabIndex(2);
  EXPECT_EQ(tabs.TabIndex(), 2);
  // Without a window the tabs have no measured widths, so selecting the last one does not scroll.
  EXPECT_EQ(tabs.FirstIndex(), 0);
  EXPECT_EQ(asked, (std::vector<int32_t>{2}));
}
