// The tooltip control in balloon style over one window: text on demand,
// delays on the virtual clock, popping, title, icon and colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/gdi_regions.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/display/tooltip.h"
#include "platform/ui/themes/visual_styles.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// A control that answers the tooltip's questions and logs its notifications.
class TTipTarget : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  // The tip is handed a pointer into this string, not a copy, so a test changes it before hovering
  // and leaves it alone while the tip may read it.
  String TipText = u"Cell text";
  // Notification codes in the order they arrived, which lets a test check the sequence as well as
  // the presence of a code.
  std::vector<UINT> Codes;
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == WM_NOTIFY) {
      auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
      Codes.push_back(header->code);
      if (header->code == TTN_GETDISPINFOW) reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = TipText.data();
      // Notifications end here and do not reach the base class. Other messages go on to it as
      // usual.
      return;
    }
    TCustomControl::Dispatch(Message);
  }
};

// The fixture builds one tip over one target window, with the target as both the tip's owner and
// its only tool. Tests move the mouse with Hover, then advance the virtual clock and look at the
// tip's visibility and the target's logged codes.
class ToolTipTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The window class has to be registered before CreateWindowEx can make a window of it.
    RegisterToolTipClass();
    Target = Add<TTipTarget>({20, 20, 220, 120});
    ShowForm();
    Tip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, u"", DWORD{WS_POPUP} | TTS_ALWAYSTIP | TTS_NOPREFIX | TTS_BALLOON,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Target->Handle(), 0, nullptr);
    ASSERT_NE(Tip, nullptr);
    TOOLINFOW info;
    // TTF_IDISHWND makes uId a window handle, so the whole target is the tool. TTF_SUBCLASS lets
    // the tip watch the target's mouse messages itself, so no test has to relay them.
    info.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
    info.hwnd = Target->Handle();
    info.uId = reinterpret_cast<uintptr_t>(Target->Handle());
    // With this value the tip holds no text and asks for it by TTN_GETDISPINFOW, which the target
    // answers from TipText.
    info.lpszText = LPSTR_TEXTCALLBACKW;
    ASSERT_TRUE(SendMessage(Tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
    SendMessage(Tip, TTM_SETTITLEW, 3, reinterpret_cast<LPARAM>(u"ToolTipText"));
    // The tests count on these values: 300 ms until the tip shows and 2000 ms until it goes by
    // itself.
    SendMessage(Tip, TTM_SETDELAYTIME, TTDT_INITIAL, 300);
    SendMessage(Tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 2000);
  }
  void TearDown() override {
    ControlTest::TearDown();
    // Tests change the double-click time and the visual styles in shared state, so both are reset
    // for the next test after the windows have been torn down.
    ResetPlatformProfile();
    ResetVisualStyleState();
  }
  void Hover(TPoint client) {
    Driver.MouseMove(Target->ClientToScreen(client));
    // The queue is drained so that the tip has seen the mouse move before a test advances the
    // clock.
    Driver.RunUntilIdle();
  }

  TTipTarget* Target = nullptr;
  HWND Tip = nullptr;
};

TEST_F(ToolTipTest, ShowsAfterTheInitialDelayWithTextOnDemand) {
  Hover({30, 30});
  // One millisecond short of the delay nothing may have happened, not even a request for the text.
  Driver.AdvanceClock(299);
  EXPECT_FALSE(IsWindowVisible(Tip));
  EXPECT_TRUE(Target->Codes.empty());
  Driver.AdvanceClock(1);
  EXPECT_TRUE(IsWindowVisible(Tip));
  EXPECT_EQ(Target->Codes, (std::vector<UINT>{TTN_GETDISPINFOW, TTN_SHOW}));
  EXPECT_TRUE(Form->Active()) << "the tip takes no activation";
  TRect r;
  GetWindowRect(Tip, &r);
  TPoint cursor = Target->ClientToScreen({30, 30});
  // The tip starts at the cursor's x and lies below the cursor.
  EXPECT_EQ(r.Left, cursor.x);
  EXPECT_GT(r.Top, cursor.y);
  // GetWindowRgn copies into a region that must already exist, and returns 0 for a window that has
  // none.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(Tip, region), 0) << "a balloon has rounded corners";
  DeleteObject(region);
}

TEST_F(ToolTipTest, PopsOnRequestAfterTheAutoPopDelayAndOnLeaving) {
  Hover({30, 30});
  Driver.AdvanceClock(300);
  ASSERT_TRUE(IsWindowVisible(Tip));
  SendMessage(Tip, TTM_POP, 0, 0);
  EXPECT_FALSE(IsWindowVisible(Tip));
  EXPECT_EQ(Target->Codes.back(), TTN_POP);
  Hover({40, 40});  // still in the tool: no reshow until the mouse leaves
  Driver.AdvanceClock(1000);
  EXPECT_FALSE(IsWindowVisible(Tip));

  // This is a screen point outside the target, unlike the client points given to Hover. Leaving
  // the tool is what allows the tip to show again.
  Driver.MouseMove({5, 5});
  Driver.RunUntilIdle();
  Hover({30, 30});
  Driver.AdvanceClock(300);
  ASSERT_TRUE(IsWindowVisible(Tip));
  // The showing time counts from the moment the tip appeared: it is still there at 1999 ms and
  // gone at 2000.
  Driver.AdvanceClock(1999);
  EXPECT_TRUE(IsWindowVisible(Tip));
  Driver.AdvanceClock(1);
  EXPECT_FALSE(IsWindowVisible(Tip));

  Driver.MouseMove({5, 5});
  Driver.RunUntilIdle();
  Hover({30, 30});
  Driver.AdvanceClock(300);
  ASSERT_TRUE(IsWindowVisible(Tip));
  Driver.MouseMove({5, 5});
  Driver.RunUntilIdle();
  EXPECT_FALSE(IsWindowVisible(Tip));
}

TEST_F(ToolTipTest, EmptyTextShowsNothing) {
  // The title set in SetUp is not enough to bring the tip up without a text.
  Target->TipText.clear();
  Hover({30, 30});
  Driver.AdvanceClock(1000);
  EXPECT_FALSE(IsWindowVisible(Tip));
}

TEST_F(ToolTipTest, ColoursAndMaxWidthShapeTheTip) {
  SendMessage(Tip, TTM_SETTIPBKCOLOR, RGB(10, 200, 30), 0);
  SendMessage(Tip, TTM_SETTIPTEXTCOLOR, RGB(0, 0, 0), 0);
  // The message returns the previous maximum width, and -1 means that none was set.
  EXPECT_EQ(SendMessage(Tip, TTM_SETMAXTIPWIDTH, 0, 120), -1);
  Target->TipText = u"a rather long text that has to wrap onto several lines at the width";
  Hover({30, 30});
  Driver.AdvanceClock(300);
  ASSERT_TRUE(IsWindowVisible(Tip));
  TRect r;
  GetWindowRect(Tip, &r);
  // The limit of 120 applies to the text, and 12 more pixels are allowed for what surrounds it.
  EXPECT_LE(r.Width(), 120 + 12);
  EXPECT_GT(r.Height(), 60);
  EXPECT_EQ(TTestDriver::Pixel(Tip, {r.Width() - 10, r.Height() - 4}), RGB(10, 200, 30));
}

TEST_F(ToolTipTest, DelaysDefaultFromTheInitialOne) {
  // A second tip is needed because SetUp has already given Tip its own delays.
  HWND fresh = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, u"", WS_POPUP, 0, 0, 0, 0, Target->Handle(), 0, nullptr);
  // The time changes after the tip was made, so the defaults must be worked out when asked for:
  // 450 for the initial delay and ten times that, 4500, for the showing time.
  PlatformProfile().DoubleClickTime = 450;
  EXPECT_EQ(SendMessage(fresh, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 450);
  EXPECT_EQ(SendMessage(fresh, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 4500);
  DestroyWindow(fresh);
  // TTDT_AUTOMATIC replaces the delays from SetUp with ones derived from the given value: 400, 400
  // * 10 = 4000 and 400 / 5 = 80.
  SendMessage(Tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, 400);
  EXPECT_EQ(SendMessage(Tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 400);
  EXPECT_EQ(SendMessage(Tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 4000);
  EXPECT_EQ(SendMessage(Tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 80);
}

TEST_F(ToolTipTest, DrawsTheStylesTipWhileStylesAreOnUnlessGivenABackground) {
  struct Case {
    bool themed, balloon;
    COLORREF background;  // CLR_INVALID: none chosen
    COLORREF edge;        // the top, right and bottom edges
    COLORREF inside;      // just below the top edge
    COLORREF text;        // a colour the text is drawn in
  };
  const COLORREF infoText = static_cast<COLORREF>(ColorToRGB(clInfoText));
  const COLORREF infoBk = static_cast<COLORREF>(ColorToRGB(clInfoBk));
  // The case with a chosen background comes last, because all cases share one tip and nothing
  // takes the colour back.
  const Case cases[] = {
      {false, true, CLR_INVALID, infoText, infoBk, infoText},
      {false, false, CLR_INVALID, infoText, infoBk, infoText},
      {true, true, CLR_INVALID, RGB(118, 118, 118), RGB(255, 255, 255), RGB(76, 76, 76)},
      {true, false, CLR_INVALID, RGB(118, 118, 118), RGB(255, 255, 255), RGB(76, 76, 76)},
      {true, true, RGB(10, 200, 30), infoText, RGB(10, 200, 30), infoText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.themed) + std::to_string(c.balloon) + std::to_string(c.background));
    PlatformProfile().VisualStyles = c.themed;
    DWORD style = GetWindowLong(Tip, GWL_STYLE);
    SetWindowLong(Tip, GWL_STYLE, c.balloon ? style | TTS_BALLOON : style & ~DWORD{TTS_BALLOON});
    if (c.background != CLR_INVALID) SendMessage(Tip, TTM_SETTIPBKCOLOR, c.background, 0);
    // The previous case popped the tip with the mouse inside the tool, so the mouse has to leave
    // before the tip can show again.
    Driver.MouseMove({5, 5});
    Driver.RunUntilIdle();
    Hover({30, 30});
    Driver.AdvanceClock(300);
    ASSERT_TRUE(IsWindowVisible(Tip));
    int32_t width = 0, height = 0;
    std::vector<COLORREF> pixels = TTestDriver::Pixels(Tip, width, height);
    // The edges are sampled at their middles, away from a balloon's rounded corners.
    EXPECT_EQ(TTestDriver::Pixel(Tip, {width / 2, 0}), c.edge);
    EXPECT_EQ(TTestDriver::Pixel(Tip, {width - 1, height / 2}), c.edge);
    EXPECT_EQ(TTestDriver::Pixel(Tip, {width / 2, height - 1}), c.edge) << "the frame stays inside the tip";
    EXPECT_EQ(TTestDriver::Pixel(Tip, {width / 2, 1}), c.inside);
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), c.text), 0);
    SendMessage(Tip, TTM_POP, 0, 0);
  }
}

TEST_F(ToolTipTest, DestroyingTheTipRestoresTheWindow) {
  // The tip had hooked itself into the target's messages. Once it is destroyed, hovering must
  // neither fail nor send the target a notification.
  DestroyWindow(Tip);
  Hover({30, 30});
  Driver.AdvanceClock(1000);
  EXPECT_TRUE(Target->Codes.empty());
}

}  // namespace
