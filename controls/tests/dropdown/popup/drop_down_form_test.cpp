// The popup form: activation, closing by deactivation, hit test, sizing and
// its background and border.
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/rtl/clock.h"

namespace {

using PopupForm = DropDownFixture;

// Opens the popup form under its edit and checks where it stands, what closes it, how it is
// resized and what it paints. Losing activation is the main way it closes: the form notes the
// time, asks whether the newly active window belongs to it, and then closes through its drop-down
// or, without one, just hides. The noted time also keeps the button from opening the popup again
// with the click that closed it. Time moves when a test advances the clock, so times can be
// compared exactly.
TEST_F(PopupForm, OpensTopmostOwnedByTheHostFormBelowTheEdit) {
  DropDown->SetText(u"Trout");
  Open();
  ASSERT_TRUE(DropDown->DroppedDown());
  ASSERT_TRUE(Popup()->Visible());
  HWND popup = Popup()->Handle();
  EXPECT_TRUE(GetWindowLong(popup, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), Form->Handle());
  EXPECT_TRUE(GetClassLong(popup, GCL_STYLE) & CS_DROPSHADOW) << "the shadow follows DropDownShadow";
  const TPoint edit = Form->ClientToScreen({20, 20});
  EXPECT_EQ(Popup()->Left(), edit.x);
  // The popup overlaps the edit's bottom row by one pixel, so that the two borders meet in one
  // line.
  EXPECT_EQ(Popup()->Top(), edit.y + DropDown->Height() - 1);
  EXPECT_EQ(GetActiveWindow(), popup);
  ASSERT_FALSE(Host->CaptionStates.empty());
  // Activating the popup would normally grey the host's title bar, so the last caption state the
  // host was sent has to be the active one.
  EXPECT_EQ(Host->CaptionStates.back(), WPARAM(TRUE)) << "the host keeps its active caption";
  EXPECT_EQ(Hosted->Parent(), Popup());
}

TEST_F(PopupForm, AClickOutsideClosesWithOrWithoutCancel) {
  const struct {
    bool CancelOnDeActivate;
    const char16_t* TextAfter;
  } cases[] = {{true, u"Trout"}, {false, u"Pike"}};
  // Both cases type over the same text. Closing with cancel brings Trout back, closing without it
  // keeps Pike, and the event reports which of the two it was.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.CancelOnDeActivate);
    std::vector<bool> dropUps;
    DropDown->OnDropUp = [&](TObject* sender, bool cancelled) {
      EXPECT_EQ(sender, DropDown);
      dropUps.push_back(cancelled);
    };
    DropDown->SetText(u"Trout");
    Popup()->SetCancelOnDeActivate(c.CancelOnDeActivate);
    Open();
    ASSERT_TRUE(Popup()->Visible());
    Type(u"Pike");
    // Moves the clock away from the time of opening, so that the recorded time can only match the
    // click.
    Driver.AdvanceClock(1000);
    const uint32_t clickTime = GetTickCount();
    Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
    Driver.RunUntilIdle();
    EXPECT_FALSE(Popup()->Visible());
    EXPECT_FALSE(DropDown->DroppedDown());
    EXPECT_EQ(DropDown->Text(), c.TextAfter);
    EXPECT_EQ(Popup()->DeActivateTime(), clickTime);
    EXPECT_EQ(dropUps, std::vector<bool>{c.CancelOnDeActivate});
  }
}

TEST_F(PopupForm, AWindowOwnedByThePopupKeepsItOpen) {
  Open();
  auto* list = MakeForm<TForm>(nullptr);
  list->SetBorderStyle(bsNone);
  // Being owned by the popup is what counts here: the list takes the activation, but the popup
  // finds itself as its owner and stays open.
  list->SetPopupParent(Popup());
  list->SetBounds(600, 500, 80, 60);
  list->Show();
  Driver.RunUntilIdle();
  EXPECT_EQ(GetActiveWindow(), list->Handle());
  EXPECT_TRUE(Popup()->Visible()) << "the new active window belongs to the popup";
  EXPECT_NE(Popup()->DeActivateTime(), 0u) << "the deactivation is still recorded";
  // The form was made without an owner, so the test deletes it, and does so before the popup that
  // it belongs to goes.
  delete list;
}

TEST_F(PopupForm, BlockActivateIgnoresActivationChangesEntirely) {
  Open();
  Driver.AdvanceClock(1000);
  Popup()->SetBlockActivate(true);
  Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(Popup()->Visible());
  EXPECT_TRUE(DropDown->DroppedDown());
  // While blocked, the popup does not even record the time, unlike the case of a window that it
  // owns.
  EXPECT_EQ(Popup()->DeActivateTime(), 0u);
  Popup()->SetBlockActivate(false);
  // The blocked click has already moved the activation to the other form. The popup has to become
  // active again first, or the next click there would take nothing away from it.
  Popup()->SetFocus();
  Driver.RunUntilIdle();
  Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(Popup()->Visible());
}

TEST_F(PopupForm, WithoutADropDownADeactivatedPopupJustHides) {
  ShowForm();
  // This popup form is made directly, with no drop-down attached that could be told to close.
  auto* popup = MakeForm<TDropDownForm>(Form);
  popup->SetBorderStyle(bsNone);
  popup->SetBounds(500, 400, 100, 80);
  popup->Show();
  Driver.RunUntilIdle();
  ASSERT_EQ(GetActiveWindow(), popup->Handle());
  Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(popup->Visible());
  delete popup;
}

TEST_F(PopupForm, TheButtonTogglesThePopupWithoutReopeningAtTheClosingClick) {
  ShowForm();
  const TPoint button = TTestDriver::ScreenPoint(DropDown->Button()->Handle(), {5, 5});
  Driver.Click(button);
  Driver.RunUntilIdle();
  ASSERT_TRUE(DropDown->DroppedDown());
  Driver.AdvanceClock(100);
  // Pressing the button takes the activation from the popup and closes it, and the release that
  // follows asks to open. It is turned down because the closing was just recorded; 300
  // milliseconds later the same click opens again.
  Driver.Click(button);
  Driver.RunUntilIdle();
  EXPECT_FALSE(DropDown->DroppedDown()) << "closed by deactivation, not reopened by the same click";
  Driver.AdvanceClock(300);
  Driver.Click(button);
  Driver.RunUntilIdle();
  EXPECT_TRUE(DropDown->DroppedDown());
}

TEST_F(PopupForm, TheHitTestAnswersTheCornerOnlyWhenSizeable) {
  Open();
  const int32_t w = Popup()->Width(), h = Popup()->Height();
  // A point must be near both edges to count as the corner: 5 pixels in from each does, while 10
  // from one and 5 from the other does not. The last case repeats the first point with sizing off.
  const struct {
    TPoint At;
    bool Sizeable;
    LRESULT Expected;
  } cases[] = {
      {{w - 5, h - 5}, true, HTBOTTOMRIGHT},
      {{w - 1, h - 1}, true, HTBOTTOMRIGHT},
      {{w - 10, h - 5}, true, HTNOWHERE},
      {{w - 5, h - 10}, true, HTNOWHERE},
      {{5, 5}, true, HTNOWHERE},
      {{w - 5, h - 5}, false, HTNOWHERE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.At.x << "," << c.At.y << " sizeable " << c.Sizeable);
    Popup()->SetSizeable(c.Sizeable);
    const TPoint screen = Popup()->ClientToScreen(c.At);
    // The message carries screen coordinates, so the client point is converted before it is
    // packed.
    EXPECT_EQ(SendMessage(Popup()->Handle(), WM_NCHITTEST, 0, PointToLParam(screen)), c.Expected);
  }
  EXPECT_EQ(SendMessage(Popup()->Handle(), WM_GETDLGCODE, 0, 0),
            LRESULT(DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS));
}

TEST_F(PopupForm, TheSizeableCornerResizesAndReportsSizing) {
  Open();
  Popup()->SetSizeable(true);
  int sizing = 0;
  Popup()->OnSizing = [&](TObject* sender) {
    EXPECT_EQ(sender, Popup());
    ++sizing;
  };
  const TRect before = Popup()->BoundsRect();
  // The hosted control covers the popup but for its border: the corner pixel is the form's own.
  const TPoint corner = Popup()->ClientToScreen({before.Width() - 1, before.Height() - 1});
  Driver.MouseMove(corner);
  Driver.MouseDown(corner);
  // The move and the release are queued before the messages are pumped, because resizing handles
  // the mouse in a loop of its own that lasts until the button is up.
  Driver.WhenIdle([&] { Driver.MouseMove({corner.x + 40, corner.y + 30}); });
  Driver.WhenIdle([&] { Driver.MouseUp({corner.x + 40, corner.y + 30}); });
  Driver.RunUntilIdle();
  EXPECT_EQ(Popup()->Width(), before.Width() + 40);
  EXPECT_EQ(Popup()->Height(), before.Height() + 30);
  // How often the event comes during a drag is left open, but it has to come at least once.
  EXPECT_GT(sizing, 0);
}

TEST_F(PopupForm, BorderWidthThreePlacesTheStripsInsideAThreePixelFrame) {
  DropDown->SetDropDownBorderWidth(3);
  DropDown->SetDropDownBorderColor(clRed);
  DropDown->DropDownFooter()->SetVisible(true);
  Open();
  TDazHeader* header = Popup()->Header();
  TDazFooter* footer = Popup()->Footer();
  ASSERT_TRUE(header && footer);
  const TRect client = Popup()->ClientRect();
  // Each strip is 22 high and set in by the border of 3. The header ends at 3 + 22 = 25, the
  // footer starts 25 above the bottom, and the hosted control takes what is between.
  EXPECT_EQ(header->BoundsRect(), (TRect{3, 3, client.Right - 3, 3 + 22}));
  EXPECT_EQ(footer->BoundsRect(), (TRect{3, client.Bottom - 3 - 22, client.Right - 3, client.Bottom - 3}));
  EXPECT_EQ(Hosted->BoundsRect(), (TRect{3, 25, client.Right - 3, client.Bottom - 25}));
  const int32_t y = client.Height() / 2;
  for (int32_t x : {0, 1, 2}) EXPECT_EQ(PixelOf(Popup(), {x, y}), 0x0000FFu) << x;
  for (int32_t top : {0, 1, 2}) EXPECT_EQ(PixelOf(Popup(), {client.Width() / 2, top}), 0x0000FFu) << top;
}

TEST_F(PopupForm, TheBackgroundIsSolidOrABandedGradient) {
  // The hosted control and both strips would cover the background, so all three are hidden before
  // its pixels are read.
  Hosted->SetVisible(false);
  DropDown->DropDownHeader()->SetVisible(false);
  DropDown->DropDownFooter()->SetVisible(false);
  DropDown->SetDropDownColor(clYellow);
  DropDown->SetDropDownColorTo(clNone);
  DropDown->SetDropDownBorderColor(clBlack);
  Open();
  const TRect client = Popup()->ClientRect();
  EXPECT_EQ(client.Width(), 200) << "the edit's width without a hosted control";
  EXPECT_EQ(client.Height(), 50) << "held at the minimum height";
  EXPECT_EQ(PixelOf(Popup(), {0, 20}), 0u) << "a black one-pixel border";
  // The border takes column 0, so in a popup 200 wide the background runs from 1 to 198, and both
  // ends are checked.
  EXPECT_EQ(PixelOf(Popup(), {1, 20}), 0x00FFFFu);
  EXPECT_EQ(PixelOf(Popup(), {198, 20}), 0x00FFFFu);
  DropDown->HideDropDown(false);
  DropDown->SetDropDownColor(clBlack);
  DropDown->SetDropDownColorTo(clWhite);
  DropDown->ShowDropDown();
  EXPECT_EQ(PixelOf(Popup(), {1, 20}), 0u) << "the gradient starts at the left";
  // Column 190 of 200 is about 95 percent of the way, roughly 242 of 255, so the limit is 240 and
  // not full white.
  EXPECT_GT(PixelOf(Popup(), {190, 20}) & 0xFF, 0xF0u) << "and runs to white at the right";
  EXPECT_EQ(PixelOf(Popup(), {100, 5}), PixelOf(Popup(), {100, 40})) << "horizontal: columns are even";
}

TEST_F(PopupForm, TheSkeletonShowsResizesAndClosesItsPopupWithHeaderAndFooter) {
  DropDown->SetDropDownHeight(110);
  DropDown->DropDownFooter()->Buttons()->Add()->SetCaption(u"OK");
  static_cast<TFooterButton*>(DropDown->DropDownFooter()->Buttons()->Items(0))->SetModalResult(mrOk);
  Open();
  TDazFooter* footer = Popup()->Footer();
  ASSERT_TRUE(Popup()->Header() && footer);
  EXPECT_EQ(Popup()->Height(), 110);
  // One pixel of border and 22 of header put the top at 23, and the footer mirrors that at the
  // bottom, which leaves the rows 23 to 87.
  EXPECT_EQ(Hosted->BoundsRect(), (TRect{1, 23, Popup()->Width() - 1, 110 - 23})) << "between the strips";
  const TRect before = Popup()->BoundsRect();
  const TPoint grip = footer->ClientToScreen({footer->Width() - 4, footer->Height() - 4});
  Driver.MouseMove(grip);
  Driver.RunUntilIdle();
  EXPECT_EQ(Screen()->Cursor(), crSizeNWSE) << "the grip's sizing cursor";
  Driver.MouseDown(grip);
  Driver.WhenIdle([&] { Driver.MouseMove({grip.x + 50, grip.y + 20}); });
  // As with the bare corner, the rest of the drag has to be waiting before the messages are
  // pumped. The top left stays in place and only the size grows.
  Driver.WhenIdle([&] { Driver.MouseUp({grip.x + 50, grip.y + 20}); });
  Driver.RunUntilIdle();
  EXPECT_EQ(Popup()->BoundsRect(), Bounds(before.Left, before.Top, before.Width() + 50, before.Height() + 20));
  Driver.MouseMove(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
  Driver.RunUntilIdle();
  EXPECT_NE(Screen()->Cursor(), crSizeNWSE);
  auto* ok = static_cast<TDazButton*>(footer->ButtonList().ItemsEx(0));
  Driver.Click(TTestDriver::ScreenPoint(ok->Handle(), {3, 3}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(DropDown->DroppedDown());
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  EXPECT_EQ(Popup()->Width(), before.Width() + 50) << "the user's size is kept";
  DropDown->HideDropDown(false);
  // The dragged height was 110 + 20 = 130. Setting the property to a different value makes that
  // size give way to 120.
  DropDown->SetDropDownHeight(120);
  DropDown->ShowDropDown();
  EXPECT_EQ(Popup()->Height(), 120) << "a new height forgets the user's size";
}

}  // namespace
