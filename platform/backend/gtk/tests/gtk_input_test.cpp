// Input on the X server: the wheel, the mouse held by a capture outside the
// program's windows, leaving a window, cursors the server shows, activation
// by the window system's focus, and message boxes answered by keys.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/backend/gtk/tests/test_window.h"
#include "platform/backend/gtk/tests/x_cursor.h"
#include "platform/backend/gtk/tests/x_server.h"
#include "platform/ui/windowing/cursors.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_box.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"
#include "platform/ui/windowing/window_styles.h"

#include <gtk/gtk.h>

namespace {

constexpr TTestPaint kPaint{RGB(200, 220, 240), RGB(20, 40, 60)};

// Unpacks the point just as the message carries it, without converting it. For mouse moves that is
// a client point, for the wheel a screen point.
TPoint ClientPointOf(const TTestMessage& m) { return LParamToPoint(m.LParam); }

// Asks xdotool for the X window with exactly this title: the anchors keep a longer title from
// matching, and the first id wins if several come back. The result is empty when the search fails
// or finds nothing, so callers poll it until the window is known to the server. The title is used
// as a regular expression, so it should hold no special characters.
std::string XWindowOf(const std::string& title) {
  std::string ids;
  if (!RunProgram({"xdotool", "search", "--name", "^" + title + "$"}, ids)) return {};
  std::istringstream lines(ids);
  std::string id;
  lines >> id;
  return id;
}

TEST_F(GtkBackendTest, WheelNotchesReachTheFocusedWindowAtThePointer) {
  HWND window = CreateTestWindow(Bounds(100, 100, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Wheel");
  SetFocus(window);
  ASSERT_TRUE(MovePointerTo({150, 170}));
  // The move has to arrive before the list is cleared, so that the pointer is known to be over the
  // window when the wheel turns.
  ASSERT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_MOUSEMOVE).empty(); }));
  TestMessages().clear();
  // X reports the wheel as buttons: 4 is a notch up, 5 a notch down.
  ASSERT_TRUE(Xdotool({"click", "4", "click", "4", "click", "5"}));
  ASSERT_TRUE(PumpUntil([&] { return TestMessagesOf(window, WM_MOUSEWHEEL).size() == 3; }))
      << TestMessagesOf(window, WM_MOUSEWHEEL).size();
  std::vector<TTestMessage> wheel = TestMessagesOf(window, WM_MOUSEWHEEL);
  const int16_t expected[] = {WHEEL_DELTA, WHEEL_DELTA, -WHEEL_DELTA};
  for (size_t i = 0; i < 3; ++i) {
    // The high word is unsigned, so a notch down of -120 reads as 65416 until it is cast back to a
    // signed 16-bit value.
    EXPECT_EQ(static_cast<int16_t>(HIWORD(wheel[i].WParam)), expected[i]) << i;
    // The window's corner is at (100, 100), so a client point would have been (50, 70) here.
    EXPECT_EQ(ClientPointOf(wheel[i]), (TPoint{150, 170})) << "the wheel's point is on the screen";
  }
}

TEST_F(GtkBackendTest, ACaptureKeepsTheMouseOutsideTheProgramsWindows) {
  HWND window = CreateTestWindow(Bounds(100, 100, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Capture");
  ASSERT_TRUE(MovePointerTo({150, 150}));
  ASSERT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_MOUSEMOVE).empty(); }));
  SetCapture(window);
  // Lets the capture take effect and drains what is already queued, so that the moves seen below
  // come after it.
  Pump();
  TestMessages().clear();
  ASSERT_TRUE(MovePointerTo({500, 400}));
  ASSERT_TRUE(PumpUntil([&] {
    std::vector<TTestMessage> moves = TestMessagesOf(window, WM_MOUSEMOVE);
    // The screen point (500, 400) less the window's corner (100, 100) gives (400, 300), well past
    // its 200 by 150 area. The last move is compared because others may arrive before it.
    return !moves.empty() && ClientPointOf(moves.back()) == TPoint{400, 300};
  })) << "a captured move far outside the window arrives in its client coordinates";
  ASSERT_TRUE(Xdotool({"mousedown", "1"}));
  EXPECT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_LBUTTONDOWN).empty(); }));
  ASSERT_TRUE(Xdotool({"mouseup", "1"}));
  EXPECT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_LBUTTONUP).empty(); }));

  ReleaseCapture();
  Pump();
  TestMessages().clear();
  ASSERT_TRUE(MovePointerTo({600, 450}));
  ASSERT_TRUE(MovePointerTo({610, 460}));
  // That nothing arrives cannot be waited for, so several rounds of pumping give a stray move the
  // chance to show up before the check.
  for (int round = 0; round < 5; ++round) Pump();
  EXPECT_TRUE(TestMessagesOf(window, WM_MOUSEMOVE).empty()) << "released, moves outside go elsewhere";
}

TEST_F(GtkBackendTest, LeavingAWindowSendsMouseLeave) {
  HWND window = CreateTestWindow(Bounds(100, 100, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Leave");
  ASSERT_TRUE(MovePointerTo({150, 150}));
  ASSERT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_MOUSEMOVE).empty(); }));
  // The leave message has to be asked for, and the request is made while the pointer is inside,
  // which is why the first move is awaited above.
  TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, window, 0};
  ASSERT_TRUE(TrackMouseEvent(&track));
  ASSERT_TRUE(MovePointerTo({600, 500}));
  EXPECT_TRUE(PumpUntil([&] { return TestMessagesOf(window, WM_MOUSELEAVE).size() == 1; }));
}

// The cursor is given as a function, so that it is loaded in the test body, after the fixture's
// SetUp, and not while the parameter list is being built.
struct TCursorCase {
  const char* Name;
  HCURSOR (*Cursor)();
};

class CursorsOnTheServer : public GtkBackendTest, public ::testing::WithParamInterface<TCursorCase> {};

// The program's own cursors show their own pictures and hot spots; no cursor
// shows nothing at all.
TEST_P(CursorsOnTheServer, ShowTheLayersPicture) {
  HCURSOR cursor = GetParam().Cursor();
  HWND window = CreateTestWindow(Bounds(100, 100, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Cursor", cursor);
  ASSERT_TRUE(MovePointerTo({150, 150}));
  ASSERT_TRUE(PumpUntil([&] { return !TestMessagesOf(window, WM_SETCURSOR).empty(); }));
  // A window whose class has no cursor leaves the cursor to its program.
  if (!cursor) SetCursor(0);
  const IconImage* picture = CursorImage(cursor);
  TXCursor shown;
  // Compares what the server shows now with the wanted picture. It returns false for any mismatch
  // or failed read, so that it can be polled until the cursor has changed. The last cursor read
  // stays in shown for the failure message.
  auto showsPicture = [&] {
    if (!CurrentXCursor(shown)) return false;
    // Without a picture to compare, each pixel shown must have an alpha of zero.
    if (!picture) {
      for (uint32_t p : shown.Pixels)
        if (p >> 24) return false;
      return true;
    }
    // The sizes must agree before the pixel loop, as it indexes both pictures with the same
    // coordinates.
    if (shown.Width != picture->Image.Width || shown.Height != picture->Image.Height) return false;
    if (shown.HotX != picture->HotSpot.x || shown.HotY != picture->HotSpot.y) return false;
    // Opaque pixels as they are; transparent ones transparent.
    for (int32_t y = 0; y < shown.Height; ++y)
      for (int32_t x = 0; x < shown.Width; ++x) {
        // The shown pixels lie row by row: in a cursor 32 wide, the pixel at x 3, y 2 is number
        // 67. Pixels that are partly transparent are not compared, only those with an alpha of
        // 0xFF or 0.
        uint32_t want = picture->Image.At(x, y), got = shown.Pixels[size_t(y) * size_t(shown.Width) + size_t(x)];
        if ((want >> 24) == 0xFF && got != want) return false;
        if ((want >> 24) == 0 && got != 0) return false;
      }
    return true;
  };
  EXPECT_TRUE(PumpUntil(showsPicture)) << shown.Width << "x" << shown.Height << " hot " << shown.HotX << ","
                                       << shown.HotY;
}

INSTANTIATE_TEST_SUITE_P(Cursors, CursorsOnTheServer,
                         ::testing::Values(TCursorCase{"Link", [] { return LoadCursor(nullptr, 8009); }},
                                           TCursorCase{"SelectColumn", [] { return LoadCursor(nullptr, 8011); }},
                                           TCursorCase{"None", []() -> HCURSOR { return 0; }}),
                         [](const ::testing::TestParamInfo<TCursorCase>& info) {
                           // The name becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.Name);
                         });

TEST_F(GtkBackendTest, TheWindowSystemsFocusActivatesWindows) {
  HWND first = CreateTestWindow(Bounds(50, 50, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"First pool");
  HWND second = CreateTestWindow(Bounds(300, 50, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Second pool");
  std::string firstId, secondId;
  // A window may not be found by its title at once, so the search is repeated while messages are
  // pumped.
  ASSERT_TRUE(PumpUntil([&] { return !(firstId = XWindowOf("First pool")).empty(); }));
  ASSERT_TRUE(PumpUntil([&] { return !(secondId = XWindowOf("Second pool")).empty(); }));
  struct TFocusStep {
    std::string Id;
    HWND Window;
    HWND Other;
  };
  // Going to the first, the second and the first again has each window both gain and lose the
  // focus. The first step also expects a deactivation of the second window, so that one has to be
  // active when the loop starts.
  for (const TFocusStep& step :
       {TFocusStep{firstId, first, second}, TFocusStep{secondId, second, first}, TFocusStep{firstId, first, second}}) {
    TestMessages().clear();
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", step.Id}));
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == step.Window; }));
    std::vector<TTestMessage> activated = TestMessagesOf(step.Window, WM_ACTIVATE);
    // Stops the test here if there are no messages, since back() on an empty vector is undefined.
    ASSERT_FALSE(activated.empty());
    EXPECT_NE(LOWORD(activated.back().WParam), WA_INACTIVE);
    std::vector<TTestMessage> deactivated = TestMessagesOf(step.Other, WM_ACTIVATE);
    ASSERT_FALSE(deactivated.empty());
    EXPECT_EQ(LOWORD(deactivated.back().WParam), WA_INACTIVE);
  }
}

// Alt goes down in a window that goes away before Alt comes up: the release
// reaches no window of the program. Back in another of its windows, the keys
// type as plain keys again, with no Alt held in the program's key state.
TEST_F(GtkBackendTest, AltReleasedWhileTheKeyboardWasElsewhereIsUpOnReturn) {
  HWND closing = CreateTestWindow(Bounds(50, 50, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Closing pool");
  HWND staying = CreateTestWindow(Bounds(300, 50, 200, 150), WS_POPUP | WS_VISIBLE, 0, kPaint, u"Staying pool");
  std::string closingId, stayingId;
  ASSERT_TRUE(PumpUntil([&] { return !(closingId = XWindowOf("Closing pool")).empty(); }));
  ASSERT_TRUE(PumpUntil([&] { return !(stayingId = XWindowOf("Staying pool")).empty(); }));
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", closingId}));
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == closing; }));
  ASSERT_TRUE(Xdotool({"keydown", "alt"}));
  // A negative key state has its high bit set, which means the key is down.
  ASSERT_TRUE(PumpUntil([&] { return GetKeyState(VK_MENU) < 0; }));
  DestroyWindow(closing);
  // Handles the destruction before Alt is released, so that the release finds the window gone.
  Pump();
  ASSERT_TRUE(Xdotool({"keyup", "alt"}));
  Pump();
  ASSERT_TRUE(Xdotool({"windowfocus", "--sync", stayingId}));
  ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == staying; }));
  SetFocus(staying);
  TestMessages().clear();
  ASSERT_TRUE(Xdotool({"key", "a"}));
  // Either kind of key release ends the wait. If Alt were still thought to be held, the letter
  // would come as a system key, and the checks below would report that instead of a timeout.
  ASSERT_TRUE(PumpUntil(
      [&] { return !TestMessagesOf(staying, WM_KEYUP).empty() || !TestMessagesOf(staying, WM_SYSKEYUP).empty(); }));
  EXPECT_GE(GetKeyState(VK_MENU), 0);
  EXPECT_TRUE(TestMessagesOf(staying, WM_SYSKEYDOWN).empty());
  std::vector<TTestMessage> typed = TestMessagesOf(staying, WM_CHAR);
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0].WParam, WPARAM{u'a'});
}

// Type holds the MB_ flags, and Answer the ID the box must return. Key goes unquoted into a shell
// command, so one string can name several keys: "x Escape" presses x and then Escape.
struct TMessageBoxCase {
  const char* Name;
  UINT Type;
  const char* Key;
  int32_t Answer;
};

class MessageBoxesOnTheServer : public GtkBackendTest, public ::testing::WithParamInterface<TMessageBoxCase> {};

TEST_P(MessageBoxesOnTheServer, AnswerTheKeyPressedInThem) {
  const TMessageBoxCase& c = GetParam();
  // Another program waits for the box, gives it the focus and presses the key.
  // The key goes through the X server's input (XTEST), not as an event sent to the window.
  int helper = StartProgram({"sh", "-c",
                             "xdotool search --sync --onlyvisible --name '^Weir check$' windowfocus --sync %1 && "
                             "xdotool key " +
                                 std::string(c.Key)});
  // The helper has to be running before MessageBox is called, because that call returns only once
  // the box is answered.
  ASSERT_NE(helper, 0);
  // Should the key never come, the box closes after a while instead of
  // leaving the test waiting.
  guint guard = g_timeout_add_seconds(
      5,
      [](gpointer) -> gboolean {
        GList* windows = gtk_window_list_toplevels();
        // Answers any dialog still open with a response that is none of the buttons. Only the list
        // is freed afterwards, as the windows belong to GTK.
        for (GList* w = windows; w; w = w->next)
          if (GTK_IS_DIALOG(w->data)) gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_NONE);
        g_list_free(windows);
        return G_SOURCE_REMOVE;
      },
      nullptr);
  int32_t answer = MessageBox(nullptr, u"Open the weir?", u"Weir check", c.Type);
  g_source_remove(guard);
  EXPECT_TRUE(FinishProgram(helper));
  EXPECT_EQ(answer, c.Answer);
}

// The flags are chosen so that the key alone explains the answer. With MB_DEFBUTTON2 on a Yes/No
// box the default is No, so Return gives IDNO while y must still give IDYES. In the last case x
// must leave the box open, so that the Escape after it gives IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxesOnTheServer,
    ::testing::Values(TMessageBoxCase{"EscapeIsCancel", MB_YESNOCANCEL | MB_ICONQUESTION, "Escape", IDCANCEL},
                      TMessageBoxCase{"EscapeOnOkIsOk", MB_OK, "Escape", IDOK},
                      TMessageBoxCase{"ReturnTakesTheDefault", MB_YESNO | MB_DEFBUTTON2, "Return", IDNO},
                      TMessageBoxCase{"ReturnOnOkCancel", MB_OKCANCEL, "Return", IDOK},
                      // A button's underlined letter answers without Alt, as on the buttons' own keys.
                      TMessageBoxCase{"NIsNo", MB_YESNOCANCEL | MB_ICONQUESTION, "n", IDNO},
                      TMessageBoxCase{"ShiftNIsNo", MB_YESNOCANCEL | MB_ICONQUESTION, "shift+n", IDNO},
                      TMessageBoxCase{"YIsYes", MB_YESNO | MB_DEFBUTTON2, "y", IDYES},
                      TMessageBoxCase{"AltNIsNo", MB_YESNO, "alt+n", IDNO},
                      TMessageBoxCase{"RIsRetry", MB_ABORTRETRYIGNORE, "r", IDRETRY},
                      TMessageBoxCase{"AnotherLetterAnswersNothing", MB_YESNOCANCEL, "x Escape", IDCANCEL}),
    [](const ::testing::TestParamInfo<TMessageBoxCase>& info) { return std::string(info.param.Name); });

}  // namespace
