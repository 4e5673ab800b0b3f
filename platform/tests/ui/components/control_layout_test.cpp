/*
 * Checks how controls are laid out, stacked and painted in their parent and how input and messages
 * find their way to them. Tests build a small tree on the fixture's form, show it, then change a
 * size, a property or the input and compare bounds, pixels or a log of events. Most pairs of
 * controls set one with a window of its own against one that is painted by its parent, since both
 * must behave alike. Posted input takes effect in RunUntilIdle, so that comes before the checks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/scroll_bars.h"

namespace {

// A plain windowed control that may hold others; csAcceptsControls is added to the inherited
// style, so its other flags stay.
class TPanelLike : public TCustomControl {
 public:
  explicit TPanelLike(TComponent* owner) : TCustomControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  }
};

// A control without a window, drawn and given its mouse events by its parent.
class TBox : public TGraphicControl {
 public:
  explicit TBox(TComponent* owner) : TGraphicControl(owner) {}
};

}  // namespace

TEST_F(ControlTest, AlignPlacesChildrenTopBottomLeftRightThenClient) {
  Form->SetBorderStyle(bsNone);
  // Without a border the client area is the full 300 by 200, which the expected rectangles count
  // on.
  Form->SetBounds(0, 0, 300, 200);
  // The two top controls take 20 + 15 = 35 rows and the bottom one 30, leaving 200 - 65 = 135 for
  // the left and right ones. These take 40 and 25 columns, so the client control gets 300 - 65 =
  // 235. Each keeps the size across its edge and gives up the other: alTop keeps its height,
  // alLeft its width.
  struct Case {
    TAlign align;
    TRect initial;
    TRect expected;
  } cases[] = {
      {alTop, Bounds(0, 50, 10, 15), Bounds(0, 20, 300, 15)},  // below the next one: it was lower
      {alTop, Bounds(0, 10, 10, 20), Bounds(0, 0, 300, 20)},
      {alBottom, Bounds(0, 0, 10, 30), Bounds(0, 170, 300, 30)},
      {alLeft, Bounds(0, 0, 40, 5), Bounds(0, 35, 40, 135)},
      {alRight, Bounds(0, 0, 25, 5), Bounds(275, 35, 25, 135)},
      {alClient, Bounds(0, 0, 5, 5), Bounds(40, 35, 235, 135)},
  };
  std::vector<TControl*> controls;
  for (const Case& c : cases) {
    auto* box = Add<TBox>(c.initial);
    box->SetAlign(c.align);
    controls.push_back(box);
  }
  ShowForm();
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(controls[i]->BoundsRect(), cases[i].expected) << i;

  // The fixed strips stay as they are, and the client control gets all the growth: 400 - 65 = 335
  // by 300 - 65 = 235.
  Form->SetBounds(0, 0, 400, 300);
  EXPECT_EQ(controls[5]->BoundsRect(), Bounds(40, 35, 335, 235)) << "the client control follows the form";
  EXPECT_EQ(controls[2]->BoundsRect(), Bounds(0, 270, 400, 30));
  // Hides the upper of the two top controls, 20 high, so the other moves from 20 to 0. This
  // happens without another ShowForm.
  controls[1]->SetVisible(false);
  EXPECT_EQ(controls[0]->BoundsRect(), Bounds(0, 0, 400, 15)) << "hidden controls give up their place";
}

// A scroll bar shown or hidden resizes the client area of a window that keeps
// its size: the aligned children follow it.
TEST_F(ControlTest, AlignedChildrenFollowAScrollBarShownOrHidden) {
  auto* host = Add<TPanelLike>(Bounds(0, 0, 200, 100));
  auto* bottom = new TBox(host);
  bottom->SetBounds(0, 0, 10, 30);
  bottom->SetAlign(alBottom);
  bottom->SetParent(host);
  auto* right = new TBox(host);
  right->SetBounds(0, 0, 20, 10);
  right->SetAlign(alRight);
  right->SetParent(host);
  ShowForm();
  // Asks for the client size at each call, so the same check holds with and without bars: the
  // bottom control has the full width and 30 rows, the right one touches the right edge and ends
  // where the bottom one begins.
  const auto hugsTheClientArea = [&] {
    return bottom->BoundsRect() == Bounds(0, host->ClientHeight() - 30, host->ClientWidth(), 30) &&
           right->Left() + right->Width() == host->ClientWidth() && right->Height() == host->ClientHeight() - 30;
  };
  ASSERT_TRUE(hugsTheClientArea());
  for (const int32_t bar : {SB_HORZ, SB_VERT}) {
    ShowScrollBar(host->Handle(), bar, TRUE);
    // Makes sure the bar took room from the 200 by 100 window; otherwise the check that follows
    // would prove nothing.
    ASSERT_LT(host->ClientWidth() * host->ClientHeight(), 200 * 100);
    EXPECT_TRUE(hugsTheClientArea()) << "shown: " << bar;
    ShowScrollBar(host->Handle(), bar, FALSE);
    EXPECT_TRUE(hugsTheClientArea()) << "hidden: " << bar;
  }
}

// Limits hold against the alignment whenever they are given: before the
// control has a parent, before the parent's window or after the first picture.
TEST_F(ControlTest, SizeLimitsHoldAgainstTheAlignmentWhenEverTheyAreGiven) {
  Form->SetBorderStyle(bsNone);
  Form->SetBounds(0, 0, 300, 200);
  enum TMoment { BeforeTheParent, BeforeTheWindow, AfterThePicture };
  // Starting from 100 by 40: at the bottom it would be 300 wide and is held to 40, still at 200 -
  // 40 = 160. On the left it would be 200 high and is held to 50. As client it would be 200 high,
  // but the minimum of 250 makes it reach past the form.
  struct Case {
    TAlign align;
    std::function<void(TSizeConstraints&)> limit;
    TRect expected;
  } cases[] = {
      {alBottom, [](TSizeConstraints& c) { c.SetMaxWidth(40); }, Bounds(0, 160, 40, 40)},
      {alLeft, [](TSizeConstraints& c) { c.SetMaxHeight(50); }, Bounds(0, 0, 100, 50)},
      {alClient, [](TSizeConstraints& c) { c.SetMinHeight(250); }, Bounds(0, 0, 300, 250)},
  };
  for (const Case& c : cases)
    for (TMoment moment : {BeforeTheParent, BeforeTheWindow, AfterThePicture})
      for (bool windowed : {false, true}) {
        // The same limits are tried with and without a window, as the two kinds get their bounds
        // in different ways.
        TControl* control = windowed ? static_cast<TControl*>(new TPanelLike(Form)) : new TBox(Form);
        control->SetBounds(10, 10, 100, 40);
        control->SetAlign(c.align);
        if (moment == BeforeTheParent) c.limit(*control->Constraints());
        control->SetParent(Form);
        if (moment == BeforeTheWindow) c.limit(*control->Constraints());
        ShowForm();
        // No further ShowForm follows: a limit given to a visible control has to correct its
        // bounds by itself.
        if (moment == AfterThePicture) c.limit(*control->Constraints());
        EXPECT_EQ(control->BoundsRect(), c.expected) << c.align << " " << moment << " " << windowed;
        // Takes the control off the form, so that the next one is aligned alone and the expected
        // bounds hold for it.
        delete control;
      }
}

// Sibling windows stack in the order of their controls, whichever window
// was made first: the later control covers the earlier one where they meet.
TEST_F(ControlTest, SiblingWindowsStackInTheOrderOfTheirControlsWhicheverIsMadeFirst) {
  // The three overlap in pairs: x = 75 belongs to the lower and the middle one, x = 125 to the
  // middle and the upper one. The pixels there show which is in front.
  auto* lower = Add<TPanelLike>(Bounds(0, 0, 100, 60));
  lower->SetColor(clRed);
  auto* middle = Add<TPanelLike>(Bounds(50, 0, 100, 60));
  middle->SetColor(clLime);
  auto* upper = Add<TPanelLike>(Bounds(100, 0, 100, 60));
  upper->SetColor(clBlue);
  // Makes the windows in the wrong order on purpose: if a new window simply went on top, the lower
  // control would cover the middle one or the middle one the upper.
  upper->HandleNeeded();
  lower->HandleNeeded();
  ShowForm();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {75, 30}), ColorToRGB(clLime));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {125, 30}), ColorToRGB(clBlue));
  // The new window is the youngest of the three and has to be put back between its neighbours, not
  // on top of the upper one.
  middle->RecreateWnd();
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {125, 30}), ColorToRGB(clBlue)) << "a window made again keeps its place";
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {75, 30}), ColorToRGB(clLime));
}

// Distances at 300 by 200 decide the rest. The right box ends 10 before the edge, so at 500 it
// starts at 500 - 10 - 40 = 450. The stretched one keeps 10 on both sides and becomes 480 wide.
// The corner box ends 10 above the bottom: 400 - 10 - 20 = 370.
TEST_F(ControlTest, AnchorsKeepDistancesToTheEdgesTheyAreTiedTo) {
  Form->SetBorderStyle(bsNone);
  Form->SetBounds(0, 0, 300, 200);
  auto* right = Add<TBox>(Bounds(250, 10, 40, 20));
  right->SetAnchors({akTop, akRight});
  auto* stretch = Add<TBox>(Bounds(10, 40, 280, 20));
  stretch->SetAnchors({akLeft, akTop, akRight});
  auto* corner = Add<TBox>(Bounds(250, 170, 40, 20));
  corner->SetAnchors({akRight, akBottom});
  auto* centred = Add<TBox>(Bounds(130, 90, 40, 20));
  // Tied to no edge, it moves by half the growth in each direction: 130 + 200 / 2 = 230 and 90 +
  // 200 / 2 = 190.
  centred->SetAnchors({});
  ShowForm();
  Form->SetBounds(0, 0, 500, 400);
  EXPECT_EQ(right->BoundsRect(), Bounds(450, 10, 40, 20));
  EXPECT_EQ(stretch->BoundsRect(), Bounds(10, 40, 480, 20));
  EXPECT_EQ(corner->BoundsRect(), Bounds(450, 370, 40, 20));
  EXPECT_EQ(centred->BoundsRect(), Bounds(230, 190, 40, 20));
  // A smaller form in between must not change the remembered distances; an error from each resize
  // would add up here.
  Form->SetBounds(0, 0, 100, 100);
  Form->SetBounds(0, 0, 300, 200);
  EXPECT_EQ(right->BoundsRect(), Bounds(250, 10, 40, 20)) << "no drift after shrinking and growing back";
}

TEST_F(ControlTest, ParentColorAndParentFontFollowTheParentUntilSetOwn) {
  auto* panel = Add<TPanelLike>(Bounds(0, 0, 200, 100));
  auto* inner = new TBox(Form);
  inner->SetParent(panel);
  auto* own = new TBox(Form);
  own->SetParent(panel);
  own->SetColor(clYellow);
  // Changing only the name makes the whole font its own, which is why the form's size 12 does not
  // arrive either.
  own->Font()->SetName(u"Courier New");
  EXPECT_EQ(panel->Color(), clBtnFace) << "a control takes its parent's colour when inserted";

  Form->SetColor(clRed);
  Form->Font()->SetSize(12);
  EXPECT_EQ(panel->Color(), clRed);
  EXPECT_EQ(inner->Color(), clRed) << "down the whole tree";
  EXPECT_EQ(inner->Font()->Size(), 12);
  EXPECT_EQ(own->Color(), clYellow);
  EXPECT_FALSE(own->ParentColor());
  EXPECT_FALSE(own->ParentFont());
  EXPECT_EQ(own->Font()->Name(), u"Courier New");
  EXPECT_NE(own->Font()->Size(), 12);

  // Following again takes over the parent's values at once and drops the own colour and font name.
  own->SetParentColor(true);
  own->SetParentFont(true);
  EXPECT_EQ(own->Color(), clRed);
  EXPECT_EQ(own->Font()->Size(), 12);
  EXPECT_EQ(own->Font()->Name(), Form->Font()->Name());
  // The panel stops following the form but still passes its own colour on to the children that
  // follow it.
  panel->SetColor(clBlue);
  EXPECT_FALSE(panel->ParentColor());
  EXPECT_EQ(inner->Color(), clBlue);
}

TEST_F(ControlTest, SettingTheColourAlreadyShownStillStopsFollowingTheParent) {
  auto* box = Add<TBox>(Bounds(0, 0, 50, 50));
  ASSERT_TRUE(box->ParentColor());
  // Nothing changes on screen, but the box now owns the colour; a shortcut for equal values would
  // leave it following the form.
  box->SetColor(Form->Color());
  EXPECT_FALSE(box->ParentColor());
  Form->SetColor(clRed);
  EXPECT_EQ(box->Color(), clBtnFace) << "keeps the colour it was given";
}

TEST_F(ControlTest, ShowHintFollowsTheParentLikeColour) {
  auto* panel = Add<TPanelLike>(Bounds(0, 0, 200, 100));
  auto* inner = new TBox(Form);
  inner->SetParent(panel);
  Form->SetShowHint(true);
  EXPECT_TRUE(inner->ShowHint());
  inner->SetShowHint(false);
  // The form already shows hints, so it is switched off and on to send a real change down the
  // tree.
  Form->SetShowHint(false);
  Form->SetShowHint(true);
  EXPECT_FALSE(inner->ShowHint());
}

TEST_F(ControlTest, GraphicControlsArePaintedByTheirParentInsideTheirBounds) {
  class TFilled : public TGraphicControl {
   public:
    explicit TFilled(TComponent* owner) : TGraphicControl(owner) {}
    void Paint() override {
      Canvas()->Brush()->SetColor(clRed);
      Canvas()->FillRect(Rect(-10, -10, 100, 100));  // clipped to the control
    }
  };
  Form->SetBorderStyle(bsNone);
  Form->SetColor(clWhite);
  // Covers x 20 to 29 and y 30 to 34. The pixels checked are two opposite corners inside and the
  // nearest ones outside to the right, to the left and below, where the oversized fill would show
  // if it were not clipped.
  Add<TFilled>(Bounds(20, 30, 10, 5));
  ShowForm();
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {20, 30}), COLORREF(clRed));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {29, 34}), COLORREF(clRed));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {30, 34}), COLORREF(clWhite));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {19, 30}), COLORREF(clWhite));
  EXPECT_EQ(TTestDriver::Pixel(Form->Handle(), {25, 35}), COLORREF(clWhite));
}

TEST_F(ControlTest, DoubleBufferedAndParentBackgroundPaintTheSamePixels) {
  class TPainted : public TCustomControl {
   public:
    explicit TPainted(TComponent* owner) : TCustomControl(owner) {}
    void Paint() override {
      Canvas()->Brush()->SetColor(clBlue);
      // Paints just a corner: (1, 1) then shows the control's own drawing and (10, 10) the
      // background under it.
      Canvas()->FillRect(Rect(0, 0, 4, 4));
    }
  };
  Form->SetBorderStyle(bsNone);
  Form->SetColor(clLime);
  auto* plain = Add<TPainted>(Bounds(0, 0, 20, 20));
  plain->SetColor(clWhite);
  auto* buffered = Add<TPainted>(Bounds(30, 0, 20, 20));
  buffered->SetColor(clWhite);
  buffered->SetDoubleBuffered(true);
  auto* transparent = Add<TPainted>(Bounds(60, 0, 20, 20));
  // Its background comes from the parent, so the lime of the form is expected where the other two
  // are white.
  transparent->SetParentBackground(true);
  ShowForm();
  for (TControl* c : std::vector<TControl*>{plain, buffered, transparent}) {
    HWND h = static_cast<TWinControl*>(c)->Handle();
    EXPECT_EQ(TTestDriver::Pixel(h, {1, 1}), COLORREF(clBlue));
    EXPECT_EQ(TTestDriver::Pixel(h, {10, 10}), COLORREF(c == transparent ? clLime : clWhite));
  }
}

// A control coloured clNone has no background of its own: its parent shows
// through, whether it had the colour before it was first painted or after.
TEST_F(ControlTest, AControlWithoutAColourShowsItsParentThrough) {
  Form->SetBorderStyle(bsNone);
  Form->SetColor(clLime);
  auto* colourlessAtOnce = Add<TPanelLike>(Bounds(0, 0, 20, 20));
  colourlessAtOnce->SetColor(clNone);
  auto* colourlessLater = Add<TPanelLike>(Bounds(30, 0, 20, 20));
  colourlessLater->SetColor(clWhite);
  ShowForm();
  // The control has been painted white by now, so it has to be painted again for the parent to
  // show through.
  colourlessLater->SetColor(clNone);
  Driver.RunUntilIdle();
  for (TPanelLike* control : {colourlessAtOnce, colourlessLater})
    EXPECT_EQ(TTestDriver::Pixel(control->Handle(), {10, 10}), COLORREF(clLime));
}

TEST_F(ControlTest, ClickOrderAndDoubleClicksFollowControlStyle) {
  auto* target = Add<TLoggingControl>(Bounds(10, 10, 50, 20), "t");
  // Logs the position relative to the control, so a press at its point (3, 4) gives "@3,4"
  // wherever the control is.
  target->OnMouseDown = [](TObject*, TMouseButton, TShiftState s, int32_t x, int32_t y) {
    LogEvent("t", "OnMouseDown" + std::string(s.Contains(ssDouble) ? "(double)" : "") + "@" + std::to_string(x) + "," +
                      std::to_string(y));
  };
  target->OnMouseUp = [](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { LogEvent("t", "OnMouseUp"); };
  target->OnClick = [](TObject*) { LogEvent("t", "OnClick"); };
  target->OnDblClick = [](TObject*) { LogEvent("t", "OnDblClick"); };
  ShowForm();
  EventLog().clear();
  Driver.DoubleClick(At(target, {3, 4}));
  Driver.RunUntilIdle();
  // OnClick comes before OnMouseUp. The second press brings OnDblClick first, then a button-down
  // marked as double, and no second OnClick.
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"t.OnMouseDown@3,4", "t.OnClick", "t.OnMouseUp", "t.OnDblClick",
                                                  "t.OnMouseDown(double)@3,4", "t.OnMouseUp"}));

  // Without csDoubleClicks the same two presses count as two ordinary clicks.
  target->SetControlStyle(target->ControlStyle() - TControlStyle{csDoubleClicks});
  // Lets time pass, so the next press is not taken for the continuation of the last pair.
  Driver.AdvanceClock(1000);
  EventLog().clear();
  Driver.DoubleClick(At(target, {3, 4}));
  Driver.RunUntilIdle();
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"t.OnMouseDown@3,4", "t.OnClick", "t.OnMouseUp", "t.OnMouseDown@3,4",
                                                  "t.OnClick", "t.OnMouseUp"}));
}

TEST_F(ControlTest, MouseEnterAndLeaveReachGraphicAndWindowedControls) {
  Form->SetBorderStyle(bsNone);
  auto* box = Add<TBox>(Bounds(10, 10, 40, 40));
  auto* win = Add<TPanelLike>(Bounds(100, 10, 40, 40));
  // One control without and one with a window: the first learns of the mouse through its parent,
  // yet both must log the same pair of events.
  for (TControl* c : std::vector<TControl*>{box, win}) {
    std::string name = c == box ? "box" : "win";
    c->OnMouseEnter = [name](TObject*) { LogEvent(name, "enter"); };
    c->OnMouseLeave = [name](TObject*) { LogEvent(name, "leave"); };
  }
  int formEnter = 0;
  Form->OnMouseEnter = [&](TObject*) { ++formEnter; };
  ShowForm();
  Driver.MouseMove(At(box));
  Driver.RunUntilIdle();
  EXPECT_TRUE(box->MouseInClient());
  Driver.MouseMove(At(win));
  Driver.RunUntilIdle();
  // A move within the same control must not bring a second enter.
  Driver.MouseMove(At(win, {6, 6}));
  Driver.RunUntilIdle();
  // Far away from all the controls, which leaves no control under the mouse.
  Driver.MouseMove({1500, 900});
  Driver.RunUntilIdle();
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"box.enter", "box.leave", "win.enter", "win.leave"}));
  EXPECT_FALSE(win->MouseInClient());
  EXPECT_EQ(formEnter, 0) << "the form hears of its children through LParam only";
  EXPECT_EQ(MouseControl(), nullptr);
}

TEST_F(ControlTest, WheelGoesToTheFocusedControlThenUpTheParents) {
  auto* panel = Add<TPanelLike>(Bounds(0, 0, 200, 100));
  auto* inner = new TLoggingControl(Form, "inner");
  inner->SetParent(panel);
  int down = 0, panelDeltas = 0;
  inner->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
    ++down;
    // The first notch is left unhandled and goes on to the panel; the second is handled here and
    // must stop here.
    handled = down > 1;
  };
  panel->OnMouseWheel = [&](TObject*, TShiftState, int32_t delta, TPoint, bool& handled) {
    panelDeltas += delta;
    handled = true;
  };
  ShowForm();
  ASSERT_TRUE(inner->Focused());
  Driver.Wheel(-1, At(inner));
  Driver.RunUntilIdle();
  EXPECT_EQ(down, 1);
  // One notch down is -120, passed on to the parent unchanged.
  EXPECT_EQ(panelDeltas, -WHEEL_DELTA) << "not handled below: the parent gets CM_MOUSEWHEEL";
  Driver.Wheel(-1, At(inner));
  Driver.RunUntilIdle();
  EXPECT_EQ(down, 2);
  // Still a single notch: the handled one did not reach the panel.
  EXPECT_EQ(panelDeltas, -WHEEL_DELTA);
}

TEST_F(ControlTest, WheelGoesToTheControlUnderThePointerNotToTheFocusedOne) {
  auto* focused = Add<TPanelLike>(Bounds(0, 0, 100, 50));
  auto* under = Add<TPanelLike>(Bounds(0, 60, 100, 50));
  auto* box = Add<TBox>(Bounds(120, 60, 40, 40));
  std::vector<std::string> got;
  // Each handler reports the event as handled, since otherwise it would climb to the parents and
  // the form would be logged as well. The name is captured by value because it is a parameter of
  // this lambda.
  auto log = [&](TControl* control, std::string name) {
    control->OnMouseWheel = [&got, name](TObject*, TShiftState, int32_t, TPoint, bool& handled) {
      got.push_back(name);
      handled = true;
    };
  };
  log(focused, "focused");
  log(under, "under");
  log(box, "box");
  log(Form, "form");
  ShowForm();
  focused->SetFocus();
  Driver.RunUntilIdle();
  Driver.Wheel(-1, At(under));
  Driver.Wheel(-1, At(box));
  Driver.Wheel(-1, At(focused));
  // 60 to the right of the box's corner is x = 180, past the box, which ends at 160, and past both
  // panels.
  Driver.Wheel(-1, At(box, {60, 0}));  // the form's own empty client area
  Driver.RunUntilIdle();
  EXPECT_EQ(got, (std::vector<std::string>{"under", "box", "focused", "form"}));
  EXPECT_TRUE(focused->Focused()) << "the wheel moves no focus";
}

TEST_F(ControlTest, CommandsAndNotificationsAreReflectedToTheChild) {
  class TReflecting : public TCustomControl {
   public:
    explicit TReflecting(TComponent* owner) : TCustomControl(owner) {}
    std::vector<UINT> Seen;
    void Dispatch(TMessage& m) override {
      // A window's notifications go to its parent, which sends them back to the child as CN_
      // messages. Result 7 is set here so that the sender can be seen to get the child's answer.
      if (m.Msg == CN_COMMAND || m.Msg == CN_NOTIFY) {
        Seen.push_back(m.Msg);
        m.Result = 7;
        return;
      }
      TCustomControl::Dispatch(m);
    }
  };
  auto* child = Add<TReflecting>(Bounds(0, 0, 20, 20));
  ShowForm();
  // LParam holds the child's handle, by which the form finds the control to pass the command on
  // to.
  EXPECT_EQ(SendMessage(Form->Handle(), WM_COMMAND, MAKEWPARAM(0, 0x300),
                        reinterpret_cast<LPARAM>(child->Handle())),
            7);
  // For WM_NOTIFY the sender is named in the header, not in the message parameters.
  NMHDR header{child->Handle(), 0, 0xFFFFFD09};
  EXPECT_EQ(SendMessage(Form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 7);
  EXPECT_EQ(child->Seen, (std::vector<UINT>{CN_COMMAND, CN_NOTIFY}));
}

TEST_F(ControlTest, WindowProcCanBeReplacedAndPerformGoesThroughIt) {
  auto* target = Add<TLoggingControl>(Bounds(0, 0, 20, 20), "t");
  // The old procedure is kept and called for all other messages; without it the text set below
  // would not arrive.
  TWndMethod old = target->WindowProc;
  target->WindowProc = [old](TMessage& m) {
    if (m.Msg == WM_USER + 1) {
      m.Result = 42;
      return;
    }
    old(m);
  };
  // There is no window yet: Perform calls WindowProc directly. The last check sends the same
  // message through the window and must meet the same replacement.
  EXPECT_EQ(target->Perform(WM_USER + 1), 42);
  target->SetText(u"abc");
  EXPECT_EQ(target->Text(), u"abc");
  ShowForm();
  EXPECT_EQ(GetWindowText(target->Handle()), u"abc");
  EXPECT_EQ(SendMessage(target->Handle(), WM_USER + 1, 0, 0), 42);
}

TEST_F(ControlTest, HandlesAreMadeWhenNeededAndTextSurvivesRecreation) {
  auto* target = Add<TLoggingControl>(Bounds(0, 0, 20, 20), "t");
  EXPECT_FALSE(target->HandleAllocated());
  EXPECT_FALSE(Form->HandleAllocated());
  // Making the child's window makes the form's first, since a child window cannot exist without
  // its parent.
  target->HandleNeeded();
  EXPECT_TRUE(Form->HandleAllocated()) << "a child's window needs its parent's";
  target->SetText(u"kept");
  HWND before = target->Handle();
  // Another border needs another form window, and the child's window is destroyed with the old
  // one. The text has to be saved and given to the new one.
  Form->SetBorderStyle(bsSingle);
  ShowForm();
  EXPECT_NE(target->Handle(), before);
  EXPECT_EQ(GetWindowText(target->Handle()), u"kept");
  EXPECT_FALSE(IsWindow(before));
  auto* orphan = new TLoggingControl(nullptr, "orphan");
  // With no parent there is nothing to create the window in, so the call throws instead of making
  // a top-level window.
  EXPECT_THROW(orphan->HandleNeeded(), EInvalidOperation);
  // Created without an owner, so nobody else frees it.
  delete orphan;
}
