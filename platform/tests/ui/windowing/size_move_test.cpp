/*
 * Checks the modal loop that sizes or moves a window, the limits and handlers that can change its
 * result, and the constraints and automatic sizing of forms and controls. A press on the frame
 * starts the loop inside message dispatch, so each test scripts its moves and the release with
 * WhenIdle before or during the wait. Expected rectangles follow from the pointer's distance to
 * the press point, not from its position, and are then cut to the limits.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/input.h"

namespace {

class SizeMove : public WindowTest {
 protected:
  // Presses the left button at from, moves along path and releases at its
  // end (or presses endKey there instead), all inside the modal loop.
  void Drag(TPoint from, std::vector<TPoint> path, UINT endKey = 0) {
    Driver.MouseMove(from);
    Driver.MouseDown(from);
    // Each step waits for its own idle moment, so the loop handles one move before the next
    // arrives. Copies are captured because the actions run later.
    for (TPoint p : path) Driver.WhenIdle([this, p] { Driver.MouseMove(p); });
    TPoint last = path.empty() ? from : path.back();
    Driver.WhenIdle([this, last, endKey] {
      if (endKey) Driver.PressKey(endKey); else Driver.MouseUp(last);
    });
    Driver.RunUntilIdle();
    // A key ends the loop with the button still down, so it is released here to leave the next
    // drag a clean start.
    if (endKey) {
      Driver.MouseUp(last);
      Driver.RunUntilIdle();
    }
  }
  static TRect WindowRect(HWND w) {
    TRect r;
    GetWindowRect(w, &r);
    return r;
  }
};

}  // namespace

TEST_F(SizeMove, DraggingTheSizingCornerRunsTheLoopWithItsMessages) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  std::vector<TRect> sizing;
  TestHandler() = [&](HWND, UINT m, WPARAM wParam, LPARAM lParam, LRESULT&) {
    if (m == WM_SIZING) {
      EXPECT_EQ(wParam, WPARAM(WMSZ_BOTTOMRIGHT));
      sizing.push_back(*reinterpret_cast<TRect*>(lParam));
    }
    return false;
  };
  Recorded().clear();
  // The moves are 52 x 32 and 62 x 42 away from the press, so the corner goes from (400, 300) to
  // (452, 332) and then (462, 342).
  Drag({398, 298}, {{450, 330}, {460, 340}});
  EXPECT_EQ(WindowRect(w), Rect(100, 100, 462, 342));
  EXPECT_EQ(sizing, (std::vector<TRect>{Rect(100, 100, 452, 332), Rect(100, 100, 462, 342)}))
      << "the last move and the release at the same point size once";
  std::vector<UINT> order = MessagesOf(w, {WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_GETMINMAXINFO, WM_ENTERSIZEMOVE,
                                           WM_SIZING, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE,
                                           WM_EXITSIZEMOVE});
  // The limits are asked for once, before the loop is entered, and each of the two moves brings
  // the same four messages.
  std::vector<UINT> expected{WM_NCLBUTTONDOWN, WM_SYSCOMMAND,       WM_GETMINMAXINFO,   WM_ENTERSIZEMOVE,
                             WM_SIZING,        WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE,
                             WM_SIZING,        WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE,
                             WM_EXITSIZEMOVE};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(GetCapture(), nullptr);
}

struct SizeCase {
  const char* Name;
  TPoint From;
  std::vector<TPoint> Path;
  // 0 ends the drag by releasing the button, otherwise this key is pressed instead.
  UINT EndKey;
  TRect Expected;
};

TEST_F(SizeMove, EdgesLimitsAndEscape) {
  // The window is at (100, 100) with 300 x 200; the minimum tracking size is 112 x 27.
  const SizeCase cases[] = {
      {"left edge", {101, 200}, {{61, 220}}, 0, Rect(60, 100, 400, 300)},
      {"left edge past the minimum keeps the right edge", {101, 200}, {{390, 200}}, 0, Rect(288, 100, 400, 300)},
      {"top left corner", {101, 101}, {{121, 91}}, 0, Rect(120, 90, 400, 300)},
      {"bottom edge", {250, 298}, {{270, 100}}, 0, Rect(100, 100, 400, 127)},
      {"caption moves", {200, 110}, {{230, 80}}, 0, Rect(130, 70, 430, 270)},
      {"escape puts it back", {398, 298}, {{500, 400}}, VK_ESCAPE, Rect(100, 100, 400, 300)},
      {"enter keeps it", {398, 298}, {{500, 400}}, VK_RETURN, Rect(100, 100, 502, 402)},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    Driver.RunUntilIdle();
    Recorded().clear();
    Drag(c.From, c.Path, c.EndKey);
    EXPECT_EQ(WindowRect(w), c.Expected);
    EXPECT_EQ(MessagesOf(w, {WM_EXITSIZEMOVE}).size(), 1u);
    // Only the caption case starts at y 110, and only moving sends WM_MOVING.
    EXPECT_EQ(MessagesOf(w, {WM_MOVING}).empty(), c.From.y != 110);
    DestroyWindow(w);
  }
}

TEST_F(SizeMove, HandlersMayChangeTheRectangleAndTheLimits) {
  HWND w = TopLevel(Bounds(100, 100, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  Driver.RunUntilIdle();
  TestHandler() = [&](HWND, UINT m, WPARAM, LPARAM lParam, LRESULT& r) {
    if (m == WM_GETMINMAXINFO) {
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      EXPECT_EQ(info->ptMinTrackSize, (TPoint{112, 27})) << "proposed by the system";
      info->ptMaxTrackSize = {350, 260};
      r = 0;
      return true;
    }
    if (m == WM_SIZING) {
      auto* rect = reinterpret_cast<TRect*>(lParam);
      // The change is written into the message's own rectangle, which the loop reads back although
      // the handler returns false.
      rect->Right = rect->Left + rect->Width() / 10 * 10;  // whole tens of pixels
    }
    return false;
  };
  // The move of 17 makes the width 317, rounded down to 310. The height would become 402 and is
  // cut to 260, so the bottom is 100 + 260.
  Drag({398, 298}, {{415, 500}});
  EXPECT_EQ(WindowRect(w), Rect(100, 100, 410, 360)) << "310 from the handler, 260 from the limit";
}

namespace {

// A borderless popup form with a grip: its bottom right 10 x 10 pixels answer
// HTBOTTOMRIGHT, as drop-down forms do.
class TGripForm : public TForm {
 public:
  explicit TGripForm(TComponent* owner) : TForm(owner) { SetBorderStyle(bsNone); }
  // The inherited handling runs first and its answer is then overwritten inside the grip; the
  // other way round it would replace HTBOTTOMRIGHT. With no border, client coordinates can be
  // compared with Width and Height directly.
  void Dispatch(TMessage& m) override {
    TForm::Dispatch(m);
    if (m.Msg != WM_NCHITTEST) return;
    TPoint p = ScreenToClient(LParamToPoint(m.LParam));
    if (p.x >= Width() - 10 && p.y >= Height() - 10) m.Result = HTBOTTOMRIGHT;
  }
};

}  // namespace

TEST_F(ControlTest, PopupFormsSizeFromTheirGripWithinConstraints) {
  ShowForm();
  auto* popup = MakeForm<TGripForm>(Form);
  popup->SetBounds(500, 400, 200, 150);
  popup->Constraints()->SetMinWidth(80);
  popup->Constraints()->SetMinHeight(50);
  int constrained = 0;
  popup->OnConstrainedResize = [&](TObject*, int32_t&, int32_t&, int32_t&, int32_t& maxHeight) {
    ++constrained;
    maxHeight = 180;
  };
  int resized = 0;
  popup->OnResize = [&](TObject*) { ++resized; };
  popup->Show();
  Driver.RunUntilIdle();
  // This is (195, 145) in the form, inside the grip that starts at (190, 140).
  TPoint grip{695, 545};
  Driver.MouseMove(grip);
  Driver.MouseDown(grip);
  // Moving by (-190, -140) would leave 10 x 10, which the constraints raise to 80 x 50.
  Driver.WhenIdle([&] { Driver.MouseMove({505, 405}); });
  Driver.WhenIdle([&] { Driver.MouseUp({505, 405}); });
  Driver.RunUntilIdle();
  EXPECT_EQ(popup->BoundsRect(), Bounds(500, 400, 80, 50)) << "the minimum of the constraints";
  EXPECT_GT(resized, 0);
  EXPECT_GT(constrained, 0);

  // A grip control starts the same loop by sending the press to the form.
  auto* footer = new TLoggingControl(popup, "footer");
  footer->SetParent(popup);
  footer->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t x, int32_t y) {
    // The press gave the capture to the footer. It has to be let go before the form can run its
    // own loop on the mouse.
    ReleaseCapture();
    TPoint p = footer->ClientToScreen({x, y});
    SendMessage(popup->Handle(), WM_NCLBUTTONDOWN, HTBOTTOMRIGHT, PointToLParam(p));
  };
  footer->SetBounds(0, 30, 80, 20);
  TPoint start = At(footer, {70, 10});
  Driver.MouseMove(start);
  Driver.MouseDown(start);
  // Adding 300 gives a width of 380, while the height of 350 is cut to the 180 set in the event.
  Driver.WhenIdle([&] { Driver.MouseMove({start.x + 300, start.y + 300}); });
  Driver.WhenIdle([&] { Driver.MouseUp({start.x + 300, start.y + 300}); });
  Driver.RunUntilIdle();
  EXPECT_EQ(popup->BoundsRect(), Bounds(500, 400, 380, 180)) << "OnConstrainedResize's maximum height";
  popup->SetBounds(500, 400, 10, 500);
  EXPECT_EQ(popup->BoundsRect(), Bounds(500, 400, 80, 180)) << "SetBounds keeps the same limits";
  delete popup;
}

TEST_F(ControlTest, AutoSizeHoldsTheChildren) {
  auto* box = Add<TLoggingControl>(Bounds(10, 10, 300, 200), "box");
  box->SetBorderWidth(2);
  auto* a = new TLoggingControl(box, "a");
  a->SetParent(box);
  a->SetBounds(5, 5, 40, 20);
  auto* bar = new TLoggingControl(box, "bar");
  bar->SetParent(box);
  bar->SetAlign(alTop);
  ShowForm();
  box->SetAutoSize(true);
  // The top-aligned bar takes the client width, so only a decides the width.
  EXPECT_EQ(box->Width(), 5 + 40 + 2);
  EXPECT_EQ(bar->BoundsRect(), Bounds(2, 2, 43, 20));
  EXPECT_EQ(box->Height(), 25 + 2) << "a reaches lower than the bar";
  a->SetBounds(60, 70, 40, 20);
  EXPECT_EQ(box->Width(), 100 + 2) << "moving a child sizes the box again";
  EXPECT_EQ(box->Height(), 90 + 2);
  // The children want 102 x 92. The limit cuts only the width, and the height comes from the
  // children and not from the 500 passed in.
  box->Constraints()->SetMaxWidth(90);
  box->SetBounds(10, 10, 500, 500);
  EXPECT_EQ(box->BoundsRect(), Bounds(10, 10, 90, 92)) << "the constraints win over the wanted size";
  box->SetAutoSize(false);
  // With automatic sizing off the box may be smaller than its children need.
  box->SetBounds(10, 10, 50, 60);
  EXPECT_EQ(box->BoundsRect(), Bounds(10, 10, 50, 60));
}
