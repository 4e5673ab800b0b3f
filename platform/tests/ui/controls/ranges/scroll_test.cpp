/*
 * Drives a scroll bar and a scroll box on a test form and checks what a user would get from them:
 * positions, events, bounds and painted pixels. Keys, clicks and drags go through the fixture's
 * driver, which runs until idle before their result is read, while setters and sent messages are
 * checked at once. Where the order of parent, window and first picture matters, a bar is created
 * by hand instead of through Add. Some checks read the window's own scroll information, style or
 * pixels, so that the control and its window are held to the same state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/containers/scroll_box.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/ui/windowing/scroll_bars.h"

// The highest position is the maximum less the page plus one, here 50 - 10 + 1 = 41, so that the
// last page ends at the maximum. From 0 a small step gives 2, a page 12, End 41 and a step back
// 39.
TEST_F(ControlTest, ScrollBarMovesByKeysWithinItsRangeAndPage) {
  auto* bar = Add<TScrollBar>({10, 10, 210, 27});
  bar->SetMax(50);
  bar->SetPageSize(10);
  bar->SetSmallChange(2);
  bar->SetLargeChange(10);
  std::vector<int32_t> changes;
  bar->OnChange = [&](TObject*) { changes.push_back(bar->Position()); };
  ShowForm();
  bar->SetFocus();
  struct Case {
    UINT key;
    int32_t position;
  } cases[] = {{VK_RIGHT, 2}, {VK_NEXT, 12}, {VK_END, 41}, {VK_DOWN, 41}, {VK_LEFT, 39}, {VK_HOME, 0}};
  for (const Case& c : cases) {
    Driver.PressKey(c.key);
    Driver.RunUntilIdle();
    EXPECT_EQ(bar->Position(), c.position) << c.key;
  }
  // Six keys leave five entries, because VK_DOWN finds the bar at 41 already.
  EXPECT_EQ(changes, (std::vector<int32_t>{2, 12, 41, 39, 0})) << "OnChange only when the position moves";
  SCROLLINFO info;
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(bar->Handle(), SB_CTL, &info));
  // The window holds the full maximum, not the highest reachable position of 41.
  EXPECT_EQ(info.nMax, 50);
  EXPECT_EQ(info.nPage, 10u);
}

TEST_F(ControlTest, ScrollBarArrowClickAndForwardedScrollPassThroughOnScroll) {
  auto* bar = Add<TScrollBar>({10, 10, 210, 27});
  bar->SetKind(sbVertical);
  EXPECT_EQ(bar->BoundsRect(), (TRect{10, 10, 27, 210})) << "turning the bar swaps width and height";
  std::vector<TScrollCode> codes;
  bar->OnScroll = [&](TObject*, TScrollCode code, int32_t& pos) {
    codes.push_back(code);
    if (code == scPageDown) pos = 70;  // a handler may choose the position
  };
  ShowForm();
  // The turned bar is 17 wide and 200 high, so 195 falls on the lower arrow and 150, further down,
  // in the channel below the thumb.
  Driver.Click(At(bar, {8, 195}));
  Driver.RunUntilIdle();
  EXPECT_EQ(bar->Position(), 1);
  Driver.Click(At(bar, {8, 150}));
  Driver.RunUntilIdle();
  EXPECT_EQ(bar->Position(), 70);
  // SendMessage returns only when the bar has handled the message, so the position can be read
  // without running the driver.
  SendMessage(bar->Handle(), WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  EXPECT_EQ(bar->Position(), 0);
  // Only the first and the last code are fixed, which leaves room for other codes between them.
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes[0], scLineDown);
  EXPECT_EQ(codes.back(), scTop);
}

// A bar turned lies along its new kind whichever road turns it: its longer
// side goes along the bar, and a bar already lying that way keeps its size.
TEST_F(ControlTest, ATurnedScrollBarLiesAlongItsKindOnEveryRoad) {
  struct Case {
    const char* road;
    std::function<void(TScrollBar&)> turn;
  } cases[] = {
      {"setter", [](TScrollBar& bar) { bar.SetKind(sbVertical); }},
      {"description of the kind",
       [](TScrollBar& bar) { ReadComponentFromText("object Bar: TScrollBar\n  Kind = sbVertical\nend\n", bar); }},
      {"description of the turned size and the kind",
       [](TScrollBar& bar) {
         // The size is already 27 by 210 when the kind is read. Simply swapping the sides would
         // lay it flat again, so this road tells a swap from laying the longer side along the bar.
         ReadComponentFromText("object Bar: TScrollBar\n  Width = 27\n  Height = 210\n  Kind = sbVertical\nend\n", bar);
       }},
  };
  for (const Case& c : cases) {
    auto* bar = Add<TScrollBar>(Bounds(10, 10, 210, 27));
    c.turn(*bar);
    EXPECT_EQ(bar->Kind(), sbVertical) << c.road;
    EXPECT_EQ(bar->BoundsRect(), Bounds(10, 10, 27, 210)) << c.road;
    bar->SetKind(sbHorizontal);
    EXPECT_EQ(bar->BoundsRect(), Bounds(10, 10, 210, 27)) << c.road << ": turned back";
    delete bar;
  }
}

// The alignment gives an aligned bar its place: turned before its parent or
// after its first picture, it keeps the size it had along the alignment.
TEST_F(ControlTest, AnAlignedScrollBarTurnedKeepsItsPlace) {
  std::vector<TRect> places;
  for (bool beforeTheParent : {true, false}) {
    auto* bar = new TScrollBar(Form);
    bar->SetBounds(10, 10, 210, 27);
    bar->SetAlign(alLeft);
    // No parent has aligned the bar yet, so it is still 210 by 27. A turn that swapped the sides
    // here would leave the alignment a width of 27 instead of 210.
    if (beforeTheParent) bar->SetKind(sbVertical);
    bar->SetParent(Form);
    ShowForm();
    if (!beforeTheParent) bar->SetKind(sbVertical);
    places.push_back(bar->BoundsRect());
    // The bar must go before the next pass, or it would still hold the form's left edge and push
    // the second bar aside.
    delete bar;
  }
  EXPECT_EQ(places[0], Bounds(0, 0, 210, Form->ClientHeight()));
  EXPECT_EQ(places[1], places[0]);
}

// A disabled bar greys its arrows and shows no thumb, whenever it was
// disabled: before its window, after it or after its first picture.
TEST_F(ControlTest, ADisabledScrollBarGreysItsArrowsWhenEverItIsDisabled) {
  enum TMoment { Never, BeforeTheWindow, AfterTheWindow, AfterThePicture };
  for (TMoment moment : {Never, BeforeTheWindow, AfterTheWindow, AfterThePicture}) {
    auto* bar = new TScrollBar(Form);
    bar->SetBounds(10, 10, 210, 17);
    if (moment == BeforeTheWindow) bar->SetEnabled(false);
    bar->SetParent(Form);
    // Creates the window before the form is shown, which separates the moment after the window
    // from the moment after the first picture.
    bar->HandleNeeded();
    if (moment == AfterTheWindow) bar->SetEnabled(false);
    ShowForm();
    if (moment == AfterThePicture) bar->SetEnabled(false);
    Driver.RunUntilIdle();
    const bool disabled = moment != Never;
    EXPECT_EQ(TTestDriver::Pixel(bar->Handle(), {8, 8}), ColorToRGB(disabled ? clGrayText : clBtnText))
        << moment << ": the left arrow";
    // At position 0 the thumb starts right after the 17-pixel arrow, so x = 25 lies on it. A
    // disabled bar shows its bare channel there.
    EXPECT_EQ(TTestDriver::Pixel(bar->Handle(), {25, 8}), ColorToRGB(disabled ? clScrollBar : clBtnFace))
        << moment << ": the thumb's place";
    delete bar;
  }
}

TEST_F(ControlTest, ScrollBoxShowsBarsForChildrenBeyondItAndScrollsThem) {
  auto* box = Add<TScrollBox>({10, 10, 210, 110});
  // Without a border the client height is the full 100, on which the limit of 220 below rests.
  box->SetBorderStyle(bsNone);
  auto* near = new TLoggingControl(Form, "near");
  near->SetParent(box);
  near->SetBounds(10, 10, 50, 20);
  auto* far = new TLoggingControl(Form, "far");
  far->SetParent(box);
  far->SetBounds(10, 300, 50, 20);
  ShowForm();
  EXPECT_TRUE(box->VertScrollBar()->IsScrollBarVisible());
  EXPECT_FALSE(box->HorzScrollBar()->IsScrollBarVisible());
  // The range reaches to the bottom of the lowest child, 300 + 20.
  EXPECT_EQ(box->VertScrollBar()->Range(), 320);
  EXPECT_TRUE(GetWindowLongPtr(box->Handle(), GWL_STYLE) & WS_VSCROLL);

  box->VertScrollBar()->SetPosition(100);
  EXPECT_EQ(near->Top(), -90);
  EXPECT_EQ(far->Top(), 200);
  // The last position puts the range's end at the client area's bottom: 320 - 100 = 220.
  box->VertScrollBar()->SetPosition(1000);
  EXPECT_EQ(box->VertScrollBar()->Position(), 220) << "the position stops at range - client height";

  box->VertScrollBar()->SetPosition(0);
  near->SetFocus();
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  ASSERT_TRUE(far->Focused());
  EXPECT_GE(far->Top(), 0);
  EXPECT_LE(far->Top() + far->Height(), box->ClientHeight()) << "the focused child is scrolled into view";

  // Scrolling moves the children's Top, so the box goes back to 0 first. Only then does a Top of
  // 20 mean 20 in the content, with the bottom at 40, inside the client height.
  box->VertScrollBar()->SetPosition(0);
  far->SetBounds(far->Left(), 20, 50, 20);
  EXPECT_FALSE(box->VertScrollBar()->IsScrollBarVisible()) << "the bar goes when nothing is beyond";
  EXPECT_EQ(box->VertScrollBar()->Position(), 0);
}

TEST_F(ControlTest, ScrollBoxFollowsTheThumbLiveOnlyWithTracking) {
  auto* box = Add<TScrollBox>({10, 10, 210, 110});
  auto* child = new TLoggingControl(Form, "child");
  child->SetParent(box);
  child->SetBounds(0, 0, 50, 400);
  ShowForm();
  // Drags the vertical thumb 20 pixels down; answers the position seen while dragging.
  auto drag = [&] {
    TRect window;
    GetWindowRect(box->Handle(), &window);
    TRect bar = ScrollBarRect(*FindWindowRecord(box->Handle()), SB_VERT);
    // The bar's rectangle is relative to the window, so the window's corner is added to get screen
    // coordinates. Four pixels below the upper arrow is on the thumb only at position 0, where
    // each drag has to start.
    TPoint thumb{window.Left + bar.Left + 8, window.Top + bar.Top + GetSystemMetrics(SM_CYVSCROLL) + 4};
    int32_t during = -1;
    Driver.MouseDown(thumb);
    Driver.MouseMove({thumb.x, thumb.y + 20});
    // The position is read while the button is still down, and the release follows from the same
    // callback, so one run covers the whole drag. If the callback did not run, the -1 would match
    // neither expectation.
    Driver.WhenIdle([&] {
      during = box->VertScrollBar()->Position();
      Driver.MouseUp({thumb.x, thumb.y + 20});
    });
    Driver.RunUntilIdle();
    return during;
  };
  EXPECT_EQ(drag(), 0) << "without tracking the children wait for the release";
  int32_t released = box->VertScrollBar()->Position();
  EXPECT_GT(released, 0);
  EXPECT_EQ(child->Top(), -released);
  box->VertScrollBar()->SetPosition(0);
  box->VertScrollBar()->SetTracking(true);
  Driver.AdvanceClock(1000);  // not a double click
  // The same 20 pixels must give the same position, now already before the release.
  EXPECT_EQ(drag(), released) << "with tracking they follow the thumb";
}

TEST_F(ControlTest, HiddenScrollBarPaintsIntoACanvasAtAPosition) {
  auto* bar = Add<TScrollBar>({0, 0, 100, 17});
  bar->SetVisible(false);
  bar->SetMax(10);
  bar->SetPosition(5);
  ShowForm();
  TBitmap target(140, 40);
  // White marks what the bar leaves untouched. Painted at (20, 10), the 100 by 17 bar covers
  // columns 20 to 119 and rows 10 to 26.
  target.Canvas()->Brush()->SetColor(clWhite);
  target.Canvas()->FillRect({0, 0, 140, 40});
  bar->PaintTo(target.Canvas()->Handle(), 20, 10);
  EXPECT_EQ(target.Canvas()->Pixels(19, 10), clWhite) << "nothing left of the bar";
  EXPECT_EQ(ColorToRGB(target.Canvas()->Pixels(20, 10)), ColorToRGB(cl3DLight)) << "the left arrow's edge";
  EXPECT_EQ(ColorToRGB(target.Canvas()->Pixels(20, 26)), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(ColorToRGB(target.Canvas()->Pixels(119, 26)), ColorToRGB(cl3DDkShadow)) << "the right arrow's corner";
  EXPECT_EQ(target.Canvas()->Pixels(120, 10), clWhite);
}
