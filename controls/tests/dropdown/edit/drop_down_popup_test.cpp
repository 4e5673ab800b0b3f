// The drop-down's popup protocol: opening by button, keys and code, the click
// guard on the virtual clock, placement in the work area, sizing, and the
// keys, wheel and focus between edit, popup and hosted control.
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/rtl/clock.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

using DropDownPopup = DropDownFixture;

// Each round opens the popup by a click, closes it with a second click and clicks again after
// Wait. The guard includes its limit: a click 250 after the close is refused, one at 251 opens.
TEST_F(DropDownPopup, TheButtonsReopenGuardCountsFromTheDeactivation) {
  const struct {
    uint64_t Wait;
    bool Reopens;
  } cases[] = {{100, false}, {250, false}, {251, true}, {1000, true}};
  ShowForm();
  const TPoint button = TTestDriver::ScreenPoint(DropDown->Button()->Handle(), {5, 5});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Wait);
    // This is well past the guard, so the close of the previous round cannot swallow the opening
    // click.
    Driver.AdvanceClock(1000);
    Driver.Click(button);
    Driver.RunUntilIdle();
    ASSERT_TRUE(DropDown->DroppedDown());
    // The popup stays open for 50 before the closing click. With a Wait of 250 the last click
    // comes 300 after the opening and is still refused, which shows that the guard does not count
    // from the opening.
    Driver.AdvanceClock(50);
    Driver.Click(button);
    Driver.RunUntilIdle();
    ASSERT_FALSE(DropDown->DroppedDown()) << "the closing click does not reopen";
    Driver.AdvanceClock(c.Wait);
    Driver.Click(button);
    Driver.RunUntilIdle();
    EXPECT_EQ(DropDown->DroppedDown(), c.Reopens);
    // Rows that reopened are closed here, and for the others the call does nothing, so each round
    // starts with a closed popup.
    DropDown->HideDropDown(false);
    Driver.RunUntilIdle();
  }
}

TEST_F(DropDownPopup, ShowDropDownRightAfterACloseOpensAtOnce) {
  Open();
  Driver.Click(TTestDriver::ScreenPoint(Other->Handle(), {5, 5}));
  Driver.RunUntilIdle();
  ASSERT_FALSE(DropDown->DroppedDown());
  // The clock has not moved since the click closed the popup, so the button would still be
  // guarded. The state is read without draining the queue because the call opens the popup before
  // it returns.
  DropDown->ShowDropDown();
  EXPECT_TRUE(DropDown->DroppedDown()) << "no time guard for code";
}

// Moves the host form so that the edit's top-left corner lands at screen.
void PutEditAt(TForm* form, TDazCustomDropDown* edit, TPoint screen) {
  // The edit must be a direct child of the form, since Left and Top are relative to its parent.
  // The form is moved by the difference between wanted and present position, so the caption and
  // border sizes need not be known: an edit at (128, 151) wanted at (100, 940) moves the form by
  // -28 and +789.
  const TPoint now = form->ClientToScreen({edit->Left(), edit->Top()});
  form->SetBounds(form->Left() + screen.x - now.x, form->Top() + screen.y - now.y, form->Width(), form->Height());
}

TEST_F(DropDownPopup, PlacementStaysInsideTheWorkArea) {
  PlatformProfile().WorkArea = {0, 0, 1920, 1040};  // a taskbar of 40 pixels
  const int32_t bottom = 1040;
  // Below means the edit's top + 21 - 1, so popup and edit share one row. An edit at 940 would
  // have its popup end at 960 + 150 = 1110, past 1040, so it goes above to 790. At 840 it ends at
  // 1010 and stays below. At 880 it would end at 1050, which only the taskbar rules out.
  const struct {
    const char* Name;
    dropdown::TDropPosition Position;
    int32_t EditTop;
    int32_t PopupHeight;
    // When neither side fits, the side with more room wins and the popup is pushed back inside. An
    // edit at 500 has 519 free below against 500 above, so the top becomes 1040 - 600 = 440. At
    // 540 there are 479 below, so it goes above, and -60 is clamped to 0. The forced directions
    // ignore the lack of room.
    int32_t ExpectedTop;
  } cases[] = {
      {"100 above the bottom: above", dropdown::dpAuto, bottom - 100, 150, bottom - 100 - 150},
      {"200 above the bottom: below", dropdown::dpAuto, bottom - 200, 150, bottom - 200 + 21 - 1},
      {"below would reach into the taskbar: above", dropdown::dpAuto, 1080 - 200, 150, 1080 - 200 - 150},
      {"fits neither side: more room below, clamped", dropdown::dpAuto, 500, 600, bottom - 600},
      {"fits neither side: more room above, clamped", dropdown::dpAuto, 540, 600, 0},
      {"down regardless", dropdown::dpDown, bottom - 100, 150, bottom - 100 + 21 - 1},
      {"up regardless", dropdown::dpUp, 300, 150, 300 - 150},
  };
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DropDown->SetDropPosition(c.Position);
    DropDown->SetDropDownHeight(c.PopupHeight);
    PutEditAt(Form, DropDown, {100, c.EditTop});
    Driver.RunUntilIdle();
    DropDown->ShowDropDown();
    Driver.RunUntilIdle();
    ASSERT_TRUE(DropDown->DroppedDown());
    EXPECT_EQ(Popup()->Top(), c.ExpectedTop);
    EXPECT_EQ(Popup()->Height(), c.PopupHeight);
    EXPECT_EQ(Popup()->Left(), 100);
    DropDown->HideDropDown(false);
  }
}

TEST_F(DropDownPopup, APopupRunningOverTheRightEdgeIsShiftedBack) {
  const struct {
    int32_t EditLeft;
    int32_t ExpectedLeft;
  } cases[] = {{1000, 1000}, {1800, 1920 - 200}, {1919, 1920 - 200}, {1920, 1920}};
  DropDown->SetDropDownWidth(200);
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.EditLeft);
    PutEditAt(Form, DropDown, {c.EditLeft, 300});
    DropDown->ShowDropDown();
    Driver.RunUntilIdle();
    EXPECT_EQ(Popup()->Left(), c.ExpectedLeft);
    DropDown->HideDropDown(false);
  }
}

TEST_F(DropDownPopup, TheUsersSizeIsKeptUntilAPopupSizeIsWritten) {
  DropDown->SetDropDownHeight(100);
  Open();
  // Setting the popup's bounds while it is open stands for the user dragging its edge.
  Popup()->SetBounds(Popup()->Left(), Popup()->Top(), 260, 140);
  DropDown->HideDropDown(false);
  // Rewriting an unchanged height must not count as a new size, or the user's 260 by 140 would be
  // lost at the next opening.
  DropDown->SetDropDownHeight(100);  // the same value
  DropDown->ShowDropDown();
  EXPECT_EQ(Popup()->Width(), 260);
  EXPECT_EQ(Popup()->Height(), 140);
  DropDown->HideDropDown(false);
  // A changed width drops the whole remembered size, not just the width: the height also falls
  // back from 140 to the 100 set earlier.
  DropDown->SetDropDownWidth(120);
  DropDown->ShowDropDown();
  EXPECT_EQ(Popup()->Width(), 120);
  EXPECT_EQ(Popup()->Height(), 100);
}

// A popup opening above its edit ends on the row over the edit at the size
// the user left it at, too.
TEST_F(DropDownPopup, AnEnlargedPopupAboveTheEditEndsOverTheEdit) {
  PlatformProfile().WorkArea = {0, 0, 1920, 1040};
  DropDown->SetDropDownHeight(100);
  ShowForm();
  PutEditAt(Form, DropDown, {300, 1000});
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  // Below the edit the popup would end at 1020 + 100 = 1120, past 1040, so it opens above, from
  // 900 to 1000.
  ASSERT_EQ(Popup()->Top(), 1000 - 100);
  Popup()->SetBounds(Popup()->Left(), Popup()->Top(), 220, 180);
  DropDown->HideDropDown(false);
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  EXPECT_EQ(Popup()->Height(), 180);
  // The top is worked out anew from the kept height. Reusing the old top of 900 would make the
  // popup of 180 end at 1080 and cover the edit.
  EXPECT_EQ(Popup()->Top(), 1000 - 180);
}

TEST_F(DropDownPopup, FirstOpeningMeasuresTheHostedControlAndHoldsTheMinimum) {
  const struct {
    TSize Hosted;
    // The popup takes the hosted control's width and adds two pixels to its height, so 150 by 60
    // gives 150 by 62. A control of 30 by 30 would give 30 by 32, which the minimum raises to 80
    // by 50.
    TSize Expected;
  } cases[] = {{{150, 60}, {150, 62}}, {{30, 30}, {80, 50}}};
  // With header and footer hidden, the hosted control alone decides the measured size.
  DropDown->DropDownHeader()->SetVisible(false);
  DropDown->DropDownFooter()->SetVisible(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Hosted.cx);
    auto* hosted = new TLoggingControl(DropDown, "sized");
    hosted->SetBounds(0, 0, c.Hosted.cx, c.Hosted.cy);
    DropDown->SetDropDownControl(hosted);
    // Two writes are needed because 0 is already the width in the second round, and writing an
    // equal value keeps the remembered size. Going through -1 makes it a change, and the 0 then
    // asks for measuring.
    DropDown->SetDropDownWidth(-1);  // forgets the previous case's size
    DropDown->SetDropDownWidth(0);
    Open();
    EXPECT_EQ(Popup()->Width(), c.Expected.cx);
    EXPECT_EQ(Popup()->Height(), c.Expected.cy);
    DropDown->HideDropDown(false);
    // The control is taken out before it is deleted, so the drop-down does not host it while it is
    // being freed.
    DropDown->SetDropDownControl(nullptr);
    delete hosted;
  }
}

TEST_F(DropDownPopup, OnDropDownRefusingKeepsItClosedAfterOnBeforeDropDown) {
  std::vector<std::string> events;
  DropDown->OnBeforeDropDown = [&](TObject*) { events.push_back("before"); };
  // The flag is passed by reference, so the handler refuses by writing to it. OnBeforeDropDown has
  // no such flag and has already run by then.
  DropDown->OnDropDown = [&](TObject*, bool& accept) {
    events.push_back("drop");
    accept = false;
  };
  Open();
  EXPECT_FALSE(DropDown->DroppedDown());
  EXPECT_FALSE(Popup()->Visible());
  EXPECT_EQ(events, (std::vector<std::string>{"before", "drop"}));
}

TEST_F(DropDownPopup, RefusedStatesDoNotOpen) {
  ShowForm();
  DropDown->SetReadOnly(true);
  DropDown->ShowDropDown();
  EXPECT_FALSE(DropDown->DroppedDown());
  // Read-only is lifted before the edit is disabled, so the second refusal can only come from the
  // disabled state.
  DropDown->SetReadOnly(false);
  DropDown->SetEnabled(false);
  DropDown->ShowDropDown();
  EXPECT_FALSE(DropDown->DroppedDown());
  DropDown->HideDropDown(true);  // closing a hidden popup does nothing
  EXPECT_FALSE(DropDown->DroppedDown());
}

TEST_F(DropDownPopup, KeysOpenAndCloseTheEditorsPopup) {
  const struct {
    const char* Name;
    UINT Key;
    TShiftState Shift;
    bool OpenBefore;
    bool OpenAfter;
    // Rows that start open type Pike over Trout, so Pike afterwards means the text was kept and
    // Trout means it was restored. Rows that start closed type nothing and must still show Trout.
    const char16_t* TextAfter;
  } cases[] = {
      {"F4 opens", VK_F4, {}, false, true, u"Trout"},
      {"Alt+Down opens", VK_DOWN, TShiftState{ssAlt}, false, true, u"Trout"},
      {"Alt+Up opens", VK_UP, TShiftState{ssAlt}, false, true, u"Trout"},
      {"F4 closes keeping the text", VK_F4, {}, true, false, u"Pike"},
      {"Alt+Up closes keeping the text", VK_UP, TShiftState{ssAlt}, true, false, u"Pike"},
      {"Enter closes keeping the text", VK_RETURN, {}, true, false, u"Pike"},
      {"Escape closes restoring the text", VK_ESCAPE, {}, true, false, u"Trout"},
      {"Down alone does not open", VK_DOWN, {}, false, false, u"Trout"},
  };
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DropDown->SetText(u"Trout");
    DropDown->SetFocus();
    Driver.RunUntilIdle();
    if (c.OpenBefore) {
      // The popup has to open while the text is still Trout, because that is the value Escape goes
      // back to.
      DropDown->ShowDropDown();
      Driver.RunUntilIdle();
      Type(u"Pike");
    }
    Driver.PressKey(c.Key, c.Shift);
    Driver.RunUntilIdle();
    EXPECT_EQ(DropDown->DroppedDown(), c.OpenAfter);
    EXPECT_EQ(DropDown->Text(), c.TextAfter);
    // Closes the popup for the rows whose key opened it, so that no row starts with the popup of
    // the one before.
    DropDown->HideDropDown(false);
    Driver.RunUntilIdle();
  }
}

TEST_F(DropDownPopup, KeysOfTheHostedControlReachTheEdit) {
  Hosted->SetTabStop(true);
  DropDown->SetText(u"Trout");
  Open();
  Hosted->SetFocus();
  Driver.RunUntilIdle();
  ASSERT_TRUE(Hosted->Focused());
  // The caret goes behind the fifth letter, so the typed s is appended. The focus stays on the
  // hosted control, and the character has to be passed on to the edit.
  DropDown->SetSelStart(5);
  Driver.TypeText(u"s");
  Driver.RunUntilIdle();
  EXPECT_EQ(DropDown->Text(), u"Trouts") << "characters are typed into the edit";
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  EXPECT_FALSE(DropDown->DroppedDown());
  EXPECT_EQ(DropDown->Text(), u"Trout");
  EXPECT_TRUE(DropDown->Focused()) << "the hidden popup gives the focus back to the edit";
}

TEST_F(DropDownPopup, WithTheEditorOffOnlyThePopupChangesTheValue) {
  DropDown->SetEditorEnabled(false);
  DropDown->SetText(u"Trout");
  ShowForm();
  DropDown->SetFocus();
  Driver.RunUntilIdle();
  // Position 2 lies inside the text, so a working left arrow would be seen to move it to 1.
  DropDown->SetSelStart(2);
  Driver.TypeText(u"x");
  Driver.PressKey(VK_LEFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(DropDown->Text(), u"Trout") << "typing does nothing";
  EXPECT_EQ(DropDown->SelStart(), 2) << "arrows do nothing";
  // Without csDoubleClicks a quick second press arrives as another plain click instead of a double
  // click.
  EXPECT_FALSE(DropDown->ControlStyle().Contains(csDoubleClicks));
  Driver.AdvanceClock(1000);
  // The point is near the left end, over the text and far from the button, so it is the edit
  // itself that opens the popup.
  Driver.Click(TTestDriver::ScreenPoint(DropDown->Handle(), {20, 5}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(DropDown->DroppedDown()) << "a click into the edit opens the popup";
  Driver.PressKey(VK_F4);
  Driver.RunUntilIdle();
  EXPECT_FALSE(DropDown->DroppedDown());
}

// Counts the wheel steps a list-like descendant would move its selection by.
class TWheelCountingDropDown : public TDazCustomDropDown {
 public:
  using TDazCustomDropDown::TDazCustomDropDown;
  // The counts are never reset, so later checks include the steps of earlier ones.
  int Down = 0, Up = 0;

 protected:
  void WheelStepDown() override { ++Down; }
  void WheelStepUp() override { ++Up; }
};

TEST_F(DropDownPopup, TheWheelStepsOverTheEditAndOverThePopup) {
  auto* wheeled = Add<TWheelCountingDropDown>(Bounds(20, 60, 200, 21));
  ShowForm();
  wheeled->SetFocus();
  Driver.RunUntilIdle();
  // Negative amounts roll down and each notch is one step, so -2 calls WheelStepDown twice.
  Driver.Wheel(-2, TTestDriver::ScreenPoint(wheeled->Handle(), {10, 5}));
  Driver.Wheel(1, TTestDriver::ScreenPoint(wheeled->Handle(), {10, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(wheeled->Down, 2);
  EXPECT_EQ(wheeled->Up, 1);
  wheeled->ShowDropDown();
  Driver.RunUntilIdle();
  // The wheel is turned over the popup's own window, yet the step must arrive at the drop-down
  // that owns it and raise the count from 2 to 3.
  Driver.Wheel(-1, TTestDriver::ScreenPoint(wheeled->DropDownForm()->Handle(), {10, 10}));
  Driver.RunUntilIdle();
  EXPECT_EQ(wheeled->Down, 3);
}

TEST_F(DropDownPopup, TheFocusControlTakesTheFocusOnOpening) {
  auto* target = Add<TLoggingControl>(Bounds(100, 200, 60, 20), "target");
  target->SetTabStop(true);
  DropDown->SetFocusControl(target);
  Open();
  EXPECT_TRUE(target->Focused());
  // The target is freed while the drop-down still refers to it. If the reference were not cleared,
  // the next opening would focus a deleted object.
  delete target;
  EXPECT_EQ(DropDown->FocusControl(), nullptr) << "a freed focus control is forgotten";
}

TEST_F(DropDownPopup, ForceShadowReshowsAtOnePixelAndEndsAtTheFullSize) {
  DropDown->SetForceShadow(true);
  DropDown->SetDropDownHeight(90);
  Open();
  EXPECT_TRUE(DropDown->DroppedDown());
  // The full 90 shows that the popup does not stay at the single pixel it is shown again with.
  EXPECT_EQ(Popup()->Height(), 90);
  EXPECT_TRUE(GetWindowLong(Popup()->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

}  // namespace

namespace {

TEST_F(DropDownPopup, EscapeIsWantedWhileThePopupIsOpenAndSelectsAllForUndo) {
  DropDown->SetText(u"Trout");
  ShowForm();
  DropDown->SetFocus();
  // A caret at 1 and a set Modified flag give the undo something to change: afterwards all five
  // letters are selected and the flag is cleared.
  DropDown->SetSelStart(1);
  DropDown->SetModified(true);
  // CM_WANTSPECIALKEY asks whether a control wants to handle a key itself, and a result of 0
  // leaves the key to the form's usual handling.
  EXPECT_EQ(DropDown->Perform(CM_WANTSPECIALKEY, VK_ESCAPE, 0), 0) << "closed: not wanted";
  EXPECT_EQ(DropDown->SelLength(), 5) << "all selected";
  EXPECT_FALSE(DropDown->Modified());
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  // The edit has handed the key on: the escape posted to the parent is not the edit's.
  EXPECT_EQ(DropDown->Perform(CM_WANTSPECIALKEY, VK_ESCAPE, 0), 0) << "CanUndo consumed the key";
  // With CanUndo off nothing uses up the key before the popup is considered, so the open popup
  // makes the edit claim Escape.
  DropDown->EditSettings().CanUndo = false;
  EXPECT_EQ(DropDown->Perform(CM_WANTSPECIALKEY, VK_ESCAPE, 0), 1) << "open: the edit wants Escape";
  DropDown->HideDropDown(false);
  Host->SetKeyPreview(true);
  DropDown->EditSettings().CanUndo = true;
  // Setting the start also empties the selection, so a length of 5 below would reveal that
  // everything had been selected again.
  DropDown->SetSelStart(1);
  DropDown->Perform(CM_WANTSPECIALKEY, VK_ESCAPE, 0);
  EXPECT_EQ(DropDown->SelLength(), 0) << "a previewing form keeps the selection";
}

TEST_F(DropDownPopup, AFreedHostedControlIsForgotten) {
  Open();
  DropDown->HideDropDown(false);
  delete Hosted;
  // The fixture's pointer is cleared along with the object, so nothing can reach the deleted
  // control through it.
  Hosted = nullptr;
  EXPECT_EQ(DropDown->DropDownControl(), nullptr);
  DropDown->ShowDropDown();
  EXPECT_TRUE(DropDown->DroppedDown()) << "opens without a hosted control";
}

}  // namespace

namespace {

// Record installs handlers that append to Events. The tests clear that list just before the action
// under test, so it holds only what this action caused.
class DropDownRoads : public DropDownFixture {
 protected:
  // Records the popup events as "name sender-ok [cancel]".
  void Record() {
    // The handlers outlive this function, so they capture this lambda by copy; a reference to it
    // would dangle once Record returns.
    auto sender = [this](TObject* s) { return s == DropDown ? " self" : " other"; };
    DropDown->OnBeforeDropDown = [=, this](TObject* s) { Events.push_back(std::string("before") + sender(s)); };
    // The accept flag is left untouched, so recording does not keep the popup from opening.
    DropDown->OnDropDown = [=, this](TObject* s, bool&) { Events.push_back(std::string("drop") + sender(s)); };
    DropDown->OnBeforeDropUp = [=, this](TObject* s) { Events.push_back(std::string("beforeup") + sender(s)); };
    DropDown->OnDropUp = [=, this](TObject* s, bool cancelled) {
      Events.push_back(std::string("up") + sender(s) + (cancelled ? " cancel" : " keep"));
    };
  }
  TPoint ButtonPoint() { return TTestDriver::ScreenPoint(DropDown->Button()->Handle(), {5, 5}); }
  TPoint OtherPoint() { return TTestDriver::ScreenPoint(Other->Handle(), {5, 5}); }
  std::vector<std::string> Events;
};

TEST_F(DropDownRoads, EveryRoadOpensWithTheSameEventsFromTheDropDown) {
  const struct {
    const char* Name;
    // The actions are stored as functions and run only after ShowForm, so the click points are
    // computed from windows that are already in place.
    std::function<void()> Act;
  } roads[] = {
      {"F4", [this] { Driver.PressKey(VK_F4); }},
      {"Alt+Down", [this] { Driver.PressKey(VK_DOWN, TShiftState{ssAlt}); }},
      {"button", [this] { Driver.Click(ButtonPoint()); }},
      {"code", [this] { DropDown->ShowDropDown(); }},
  };
  ShowForm();
  Record();
  for (const auto& road : roads) {
    SCOPED_TRACE(road.Name);
    DropDown->SetFocus();
    Driver.RunUntilIdle();
    // Moves past the button's reopen guard, so that the close of an earlier road cannot make the
    // button road fail.
    Driver.AdvanceClock(1000);
    // Drops the events of the previous round's close, which would otherwise come before the two
    // expected here.
    Events.clear();
    road.Act();
    Driver.RunUntilIdle();
    EXPECT_TRUE(DropDown->DroppedDown());
    EXPECT_EQ(Events, (std::vector<std::string>{"before self", "drop self"}));
    DropDown->HideDropDown(false);
    Driver.RunUntilIdle();
  }
}

TEST_F(DropDownRoads, EveryRoadClosesWithTheSameEventsAndItsOwnCancel) {
  const struct {
    const char* Name;
    std::function<void()> Act;
    // True where closing discards the change: Escape, a click outside and the button. The other
    // keys keep the text, and code decides through the argument of HideDropDown.
    bool Cancel;
  } roads[] = {
      {"F4", [this] { Driver.PressKey(VK_F4); }, false},
      {"Alt+Up", [this] { Driver.PressKey(VK_UP, TShiftState{ssAlt}); }, false},
      {"Enter", [this] { Driver.PressKey(VK_RETURN); }, false},
      {"Escape", [this] { Driver.PressKey(VK_ESCAPE); }, true},
      {"click outside", [this] { Driver.Click(OtherPoint()); }, true},
      {"button", [this] { Driver.Click(ButtonPoint()); }, true},
      {"code", [this] { DropDown->HideDropDown(false); }, false},
  };
  ShowForm();
  Record();
  for (const auto& road : roads) {
    SCOPED_TRACE(road.Name);
    DropDown->SetText(u"Trout");
    DropDown->SetFocus();
    Driver.RunUntilIdle();
    Driver.AdvanceClock(1000);
    DropDown->ShowDropDown();
    Driver.RunUntilIdle();
    Type(u"Pike");
    // The opening has already logged its own two events, and only those of the closing are to be
    // compared.
    Events.clear();
    road.Act();
    Driver.RunUntilIdle();
    EXPECT_FALSE(DropDown->DroppedDown());
    EXPECT_EQ(Events, (std::vector<std::string>{"beforeup self", road.Cancel ? "up self cancel" : "up self keep"}));
    // The events and the text must agree: a cancelled close brings back the Trout from before the
    // opening, a kept one leaves the typed Pike.
    EXPECT_EQ(DropDown->Text(), road.Cancel ? u"Trout" : u"Pike");
  }
}

TEST_F(DropDownRoads, ThePopupOpensBelowAnEditOnNestedPanelsInScreenCoordinates) {
  auto* outer = Add<TPanel>(Bounds(30, 40, 340, 220));
  auto* inner = new TPanel(Form);
  inner->SetParent(outer);
  inner->SetBounds(15, 25, 300, 180);
  // The edit's own position of (10, 12) is relative to the inner panel. The panel offsets add up
  // to at least (55, 77) within the form, so using Left and Top directly would put the popup in
  // the wrong place.
  DropDown->SetParent(inner);
  DropDown->SetBounds(10, 12, 200, 21);
  ShowForm();
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  RECT edit{};
  GetWindowRect(DropDown->Handle(), &edit);
  EXPECT_EQ(Popup()->Left(), edit.Left);
  EXPECT_EQ(Popup()->Top(), edit.Top + DropDown->Height() - 1);
  RECT popup{};
  // The control's properties were checked above; this asks the system where the window really is,
  // in case the two differ.
  GetWindowRect(Popup()->Handle(), &popup);
  EXPECT_EQ(popup.Left, edit.Left) << "the window itself is there";
  EXPECT_EQ(popup.Top, edit.Bottom - 1);
}

TEST_F(DropDownRoads, APopupOnNestedPanelsNearTheRightEdgeEndsAtIt) {
  PlatformProfile().WorkArea = {0, 0, 1920, 1040};
  auto* outer = Add<TPanel>(Bounds(30, 40, 340, 220));
  DropDown->SetParent(outer);
  DropDown->SetBounds(100, 12, 200, 21);
  DropDown->SetDropDownWidth(300);
  Form->SetBounds(1600, 300, 400, 300);
  ShowForm();
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  // The edit starts at 1600 + 30 + 100 = 1730 or a little further right, so a popup 300 wide would
  // end past 2030. It is moved left until its right edge is at 1920.
  EXPECT_EQ(Popup()->Left() + Popup()->Width(), 1920);
}

TEST_F(DropDownRoads, SettingsWrittenBeforeTheWindowHoldOnceItExists) {
  auto* early = new TDazCustomDropDown(Form);
  early->SetDropDownButtonWidth(25);
  early->EditSettings().Precision = 0;
  early->SetEditType(etFloat);
  early->SetPrecision(2);
  early->SetPrefix(u"$ ");
  early->SetSuffix(u" kg");
  early->SetText(u"3");
  early->SetParent(Form);
  early->SetBounds(20, 100, 200, 21);
  // Even with a parent and bounds the control has no window yet, so every setting above has to be
  // stored and applied when the window is created.
  ASSERT_FALSE(early->HandleAllocated());
  ShowForm();
  EXPECT_EQ(early->Text(), u"3.00");
  // The prefix and suffix are only in the window's text, while Text returns the bare number with
  // two decimals.
  EXPECT_EQ(GetWindowText(early->Handle()), u"$ 3.00 kg");
  EXPECT_EQ(early->Button()->Width(), 25);
  EXPECT_EQ(early->Button()->BoundsRect(), Bounds(200 - 25 - 4, 0, 25, 21 - 4));
  TRect rect{};
  early->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // With a client width of 196 this is 196 - 25 - 3 = 168, three pixels short of the button, which
  // starts at 171.
  EXPECT_EQ(rect.Right, early->ClientWidth() - 25 - 3);
}

TEST_F(DropDownRoads, ThePopupOpensBeforeTheFormIsShown) {
  ASSERT_FALSE(DropDown->HandleAllocated());
  // Nothing has a window at this point, so the call has to create what it needs before it can
  // place the popup.
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  EXPECT_TRUE(DropDown->DroppedDown());
  // The fixture's edit sits at (20, 20) on the form and is 21 high, so the popup starts 20 rows
  // below the edit's top and shares its last row.
  const TPoint edit = Form->ClientToScreen({20, 20});
  EXPECT_EQ(Popup()->Left(), edit.x);
  EXPECT_EQ(Popup()->Top(), edit.y + 21 - 1);
  DropDown->HideDropDown(true);
  EXPECT_FALSE(DropDown->DroppedDown());
}

// Enter accepts what the popup shows before it moves on like Tab.
TEST_F(DropDownRoads, EnterActingAsTabClosesThePopupKeepingTheText) {
  DropDown->EditSettings().ReturnIsTab = true;
  DropDown->SetText(u"Trout");
  ShowForm();
  DropDown->SetFocus();
  Driver.RunUntilIdle();
  Record();
  DropDown->ShowDropDown();
  Driver.RunUntilIdle();
  Type(u"Pike");
  Events.clear();
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  EXPECT_FALSE(DropDown->DroppedDown());
  // These are the events of a plain Enter, so acting as Tab must neither skip the close nor turn
  // it into a cancel.
  EXPECT_EQ(Events, (std::vector<std::string>{"beforeup self", "up self keep"}));
  EXPECT_EQ(DropDown->Text(), u"Pike");
}

}  // namespace
