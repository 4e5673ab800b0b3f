/*
 * Drives forms and the application object through showing, activation, modal runs, closing,
 * placement, MDI and error reporting. Tests on the ControlTest fixture use its Form and Driver,
 * while the plain ones create a TTestDriver before their first form. ShowModal and Run block until
 * the form closes, so whatever must happen meanwhile is queued with WhenIdle beforehand. Message
 * boxes are recorded by the driver, which lets a test read their text after the loop has gone on.
 * RunUntilIdle lets pending messages take effect before a result is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/windowing/message_box.h"
#include "platform/ui/windowing/window_events.h"

namespace {

// A control to click on.
class TActionControl : public TCustomControl {
 public:
  explicit TActionControl(TComponent* owner) : TCustomControl(owner) {}
};

}  // namespace

TEST(MDITest, AChildNeedsAnMDIMainForm) {
  TTestDriver driver;
  auto* form = new TForm(nullptr);
  // No form has been made through CreateForm here, so there is no MDI main form to hold a child
  // and the style is refused with an exception. The form stays usable enough to be deleted
  // normally.
  EXPECT_THROW(form->SetFormStyle(fsMDIChild), EInvalidOperation);
  delete form;
}

// A click's handler may free the control clicked: the release ends there.
TEST_F(ControlTest, AClickHandlerMayFreeItsControl) {
  struct TReleaseCounting : TActionControl {
    using TActionControl::TActionControl;
    // The counter lives in the test and is reached by pointer, because the control is gone by the
    // time the count is read.
    int32_t* Releases = nullptr;
    void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override {
      ++*Releases;
      TActionControl::MouseUp(Button, Shift, X, Y);
    }
  };
  int32_t clicks = 0, releases = 0;
  auto* control = new TReleaseCounting(Form);
  control->Releases = &releases;
  control->SetBounds(10, 10, 60, 24);
  control->SetParent(Form);
  control->OnClick = [&](TObject*) {
    ++clicks;
    delete control;
  };
  ShowForm();
  Driver.Click(At(control));
  Driver.RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  // OnClick runs before MouseUp when the button is released. Once the handler has deleted the
  // control, MouseUp must not be called on it, so the count stays at 0.
  EXPECT_EQ(releases, 0);
  // Deleting the control also takes it out of the form's list of children.
  EXPECT_EQ(Form->ControlCount(), 0);
}

TEST_F(ControlTest, ShowModalEndsWithTheResultAButtonSets) {
  auto* dialog = MakeForm<TForm>(Form);
  dialog->SetBorderStyle(bsDialog);
  dialog->SetBounds(200, 200, 200, 120);
  auto* ok = new TActionControl(dialog);
  ok->SetBounds(10, 10, 60, 24);
  ok->SetParent(dialog);
  ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrOk); };
  ShowForm();
  // Queued before ShowModal, this runs inside the modal loop. It is the one moment when the
  // disabled owner can be observed, and its click sets the result that lets ShowModal return.
  Driver.WhenIdle([&] {
    EXPECT_FALSE(IsWindowEnabled(Form->Handle())) << "the owner window is disabled while the dialog runs";
    Driver.Click(At(ok));
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  // The dialog is hidden, not destroyed, when the modal run ends, so it can still be queried. The
  // owner must be enabled and active again by then.
  EXPECT_FALSE(dialog->Visible());
  EXPECT_TRUE(IsWindowEnabled(Form->Handle()));
  EXPECT_EQ(GetActiveWindow(), Form->Handle());
}

TEST_F(ControlTest, ModalCloseQueryCanRefuseAndCloseGivesCancel) {
  auto* dialog = MakeForm<TForm>(Form);
  int queries = 0;
  // The first query gives 1 > 1, which refuses; the second gives 2 > 1, which allows the close.
  dialog->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++queries > 1; };
  ShowForm();
  // The two idle actions run in order. Setting mrYes asks the close query and is refused, so the
  // dialog stays open for the second action, whose Close is accepted and replaces the result with
  // mrCancel.
  Driver.WhenIdle([&] { dialog->SetModalResult(mrYes); });
  Driver.WhenIdle([&] { dialog->Close(); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2) << "the first answer kept the dialog open";
  // A form that is already visible cannot be run modally, so Show followed by ShowModal must
  // throw.
  EXPECT_THROW(
      {
        dialog->Show();
        dialog->ShowModal();
      },
      EInvalidOperation);
}

TEST_F(ControlTest, AnExceptionInAHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
  auto* dialog = MakeForm<TForm>(Form);
  auto* failing = new TActionControl(dialog);
  failing->SetBounds(10, 10, 60, 24);
  failing->SetParent(dialog);
  // The message has no full stop, yet the box is expected to show one.
  failing->OnClick = [](TObject*) { throw EConvertError(u"'abc' ist kein gültiger Integerwert"); };
  auto* ok = new TActionControl(dialog);
  ok->SetBounds(10, 40, 60, 24);
  ok->SetParent(dialog);
  ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrOk); };
  Application()->SetTitle(u"Velmora");
  ShowForm();
  // The failing click comes first. The second action can end the dialog with mrOk only if the loop
  // survived the exception, so the result of ShowModal proves that it did.
  Driver.WhenIdle([&] { Driver.Click(At(failing)); });
  Driver.WhenIdle([&] { Driver.Click(At(ok)); });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), 1u);
  EXPECT_EQ(TTestDriver::MessageBoxes()[0].Text, u"'abc' ist kein gültiger Integerwert.");
  // The application title set above serves as the caption of the error box.
  EXPECT_EQ(TTestDriver::MessageBoxes()[0].Caption, u"Velmora");
  EXPECT_EQ(TTestDriver::MessageBoxes()[0].Type, UINT(MB_OK | MB_ICONSTOP));
}

// The last character is compared by its code against the full stop, 0x2E. The m of Boom (0x6D) and
// the question mark (0x3F) lie above it and get a stop added, giving "Why?." as well. The
// exclamation mark (0x21) lies below and gets none, and a full stop is not doubled.
TEST(ApplicationTest, ErrorBoxAddsAFullStopOnlyAfterCharactersAboveIt) {
  TTestDriver driver;
  struct Case {
    String message, shown;
  } cases[] = {{u"Boom", u"Boom."}, {u"Done.", u"Done."}, {u"Why?", u"Why?."}, {u"Stop!", u"Stop!"}, {u"", u""}};
  for (const Case& c : cases) Application()->ShowException(Exception(c.message));
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), std::size(cases));
  // Boxes are recorded in the order they were shown, so box i belongs to case i. The size check
  // before the loop keeps the index in range.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(TTestDriver::MessageBoxes()[i].Text, cases[i].shown);
}

TEST(ApplicationTest, AbortIsSilentAndOnExceptionReplacesTheBox) {
  TTestDriver driver;
  // HandleException is not given the exception, so it has to be called inside the catch block,
  // while the exception is still current. Taking the argument as auto keeps its own type, so an
  // EAbort is thrown as an EAbort.
  auto raise = [](auto e) {
    try {
      throw e;
    } catch (...) {
      Application()->HandleException(nullptr);
    }
  };
  raise(EAbort(u"quiet"));
  EXPECT_TRUE(TTestDriver::MessageBoxes().empty());
  String seen;
  // With a handler set, the exception goes to it and no box is shown.
  Application()->OnException = [&](TObject*, const Exception& e) { seen = e.Message(); };
  raise(Exception(u"routed"));
  EXPECT_EQ(seen, u"routed");
  EXPECT_TRUE(TTestDriver::MessageBoxes().empty());
}

TEST(ApplicationTest, RunShowsTheMainFormAndEndsWhenItCloses) {
  TTestDriver driver;
  TForm* main = nullptr;
  // CreateForm fills the variable and, for this first form, makes it the main form, as the next
  // check confirms.
  Application()->CreateForm(main);
  ASSERT_EQ(Application()->MainForm(), main);
  bool closed = false;
  main->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  driver.WhenIdle([&] {
    EXPECT_TRUE(main->Visible());
    // The close is posted rather than sent, so it is handled by the running loop after this
    // callback has returned.
    PostMessage(main->Handle(), WM_CLOSE, 0, 0);
  });
  Application()->Run();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Application()->Terminated());
  // Closing the main form ends Run but does not destroy it, so the test deletes it. MainForm must
  // then be null and not point at the deleted form.
  delete main;
  EXPECT_EQ(Application()->MainForm(), nullptr);
}

// Combines the fixture's form and driver with a close action as parameter, so the test below runs
// once for each value listed in the instantiation.
class CloseActionTest : public ControlTest, public ::testing::WithParamInterface<TCloseAction> {};

TEST_P(CloseActionTest, CloseActionDecidesWhatHappensToTheForm) {
  TCloseAction action = GetParam();
  auto* other = MakeForm<TForm>(nullptr);
  bool destroyed = false;
  other->OnDestroy = [&](TObject*) { destroyed = true; };
  other->OnClose = [&](TObject*, TCloseAction& a) {
    // The handler receives caHide as the default for an ordinary form and may overwrite it through
    // the reference.
    EXPECT_EQ(a, caHide);
    a = action;
  };
  ShowForm();
  other->Show();
  Driver.RunUntilIdle();
  other->Close();
  // The loop runs before the check, so a destruction that is carried out through messages has
  // happened by then.
  Driver.RunUntilIdle();
  EXPECT_EQ(destroyed, action == caFree);
  // After caFree the form no longer exists, so it must be neither read nor deleted below.
  if (action == caFree) return;
  // A minimized form still counts as visible; of the remaining actions, caHide alone clears
  // Visible.
  EXPECT_EQ(other->Visible(), action == caNone || action == caMinimize);
  EXPECT_EQ(other->WindowState(), action == caMinimize ? wsMinimized : wsNormal);
  delete other;
}

INSTANTIATE_TEST_SUITE_P(Actions, CloseActionTest, ::testing::Values(caNone, caHide, caFree, caMinimize));

TEST_F(ControlTest, CloseQueryRefusalKeepsTheFormWithoutOnClose) {
  bool closeCalled = false;
  Form->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
  Form->OnClose = [&](TObject*, TCloseAction&) { closeCalled = true; };
  ShowForm();
  // SendMessage returns after the close has been handled, so no loop run is needed. The query
  // refuses first, and OnClose must then not be reached.
  SendMessage(Form->Handle(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(closeCalled);
  EXPECT_TRUE(Form->Visible());
}

TEST_F(ControlTest, FormEventsComeInTheirOrder) {
  Form->OnShow = [](TObject*) { LogEvent("form", "OnShow"); };
  Form->OnActivate = [](TObject*) { LogEvent("form", "OnActivate"); };
  Form->OnDeactivate = [](TObject*) { LogEvent("form", "OnDeactivate"); };
  Form->OnHide = [](TObject*) { LogEvent("form", "OnHide"); };
  ShowForm();
  auto* other = MakeForm<TForm>(nullptr);
  // Showing a second form takes the activation away, so OnDeactivate is logged before Form is
  // hidden and OnHide comes last. The comparison covers the whole log, so a repeated or additional
  // event fails it too.
  other->Show();
  Driver.RunUntilIdle();
  Form->Hide();
  EXPECT_EQ(EventLog(), (std::vector<std::string>{"form.OnShow", "form.OnActivate", "form.OnDeactivate", "form.OnHide"}));
  EXPECT_EQ(Screen()->ActiveForm(), other);
  delete other;
}

TEST_F(ControlTest, VisibleMayNotChangeInOnShow) {
  // The attempt to hide raises an exception inside the handler, which ends up in the error box
  // like that of a failing click.
  Form->OnShow = [&](TObject*) { Form->Hide(); };
  ShowForm();
  ASSERT_EQ(TTestDriver::MessageBoxes().size(), 1u);
  EXPECT_EQ(TTestDriver::MessageBoxes()[0].Text, u"Eigenschaft Visible kann in OnShow oder OnHide nicht verändert werden.");
}

TEST_F(ControlTest, BorderStyleDecidesTheWindowFrame) {
  struct Case {
    TFormBorderStyle style;
    // Bits that must all be set, and bits that must all be clear, for each border style.
    DWORD present, absent;
  } cases[] = {{bsNone, WS_POPUP, WS_CAPTION | WS_THICKFRAME},
               {bsSingle, WS_CAPTION | WS_MINIMIZEBOX, WS_THICKFRAME},
               {bsSizeable, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, WS_POPUP},
               {bsDialog, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX}};
  for (const Case& c : cases) {
    Form->SetBorderStyle(c.style);
    // The handle is asked for again on each pass, so the style is read from the form's current
    // window even if a change of border gave it a new one.
    DWORD style = static_cast<DWORD>(GetWindowLong(Form->Handle(), GWL_STYLE));
    // Compared with the whole mask, not merely with zero: WS_CAPTION is made of two bits, and one
    // of them alone is not a caption.
    EXPECT_EQ(style & c.present, c.present) << c.style;
    EXPECT_EQ(style & c.absent, 0u) << c.style;
  }
}

TEST_F(ControlTest, ScreenCenterPlacesTheFormWhenShown) {
  Form->SetPosition(poScreenCenter);
  ShowForm();
  // The fixture's form is 400 by 300. On a screen 1024 wide, for example, it would open at (1024 -
  // 400) / 2 = 312.
  EXPECT_EQ(Form->Left(), (Screen()->Width() - 400) / 2);
  EXPECT_EQ(Form->Top(), (Screen()->Height() - 300) / 2);
}

// A form larger than the screen's work area opens inside it, made to fit:
// its caption is never above the screen, its bottom edge never below it.
TEST(FormPlacementTest, AFormLargerThanTheWorkAreaOpensInsideIt) {
  // The form asks for 985 by 785. On 1024 by 600 its left is (1024 - 985) / 2 = 19, but centring
  // the height would put the top at -92, so it opens at 0 and is cut to 600. With the work area
  // starting at 24, the height left is 576. On 1920 by 1080 it fits and keeps its size at 467,
  // 147.
  const struct {
    TSize Screen;
    TRect WorkArea;
    TRect Expected;
  } cases[] = {
      {{1024, 600}, {0, 0, 1024, 600}, Bounds(19, 0, 985, 600)},
      {{1024, 600}, {0, 24, 1024, 600}, Bounds(19, 24, 985, 576)},
      {{1366, 768}, {0, 0, 1366, 768}, Bounds(190, 0, 985, 768)},
      {{800, 600}, {0, 0, 800, 570}, Bounds(0, 0, 800, 570)},
      {{1920, 1080}, {0, 0, 1920, 1080}, Bounds(467, 147, 985, 785)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Screen.cx << "x" << c.Screen.cy << " work area top " << c.WorkArea.Top);
    TTestDriver driver;
    // The screen is set up before the form is created, so the placement already sees this case's
    // sizes.
    PlatformProfile().Screen = c.Screen;
    PlatformProfile().WorkArea = c.WorkArea;
    // Declared after the driver, the form is destroyed before it at the end of each pass.
    std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
    form->SetBounds(0, 0, 985, 785);
    form->SetPosition(poScreenCenter);
    form->Show();
    driver.RunUntilIdle();
    EXPECT_EQ(form->BoundsRect(), c.Expected);
  }
}

// Maximized before it is first shown, the form opens maximized and is
// restored to where its position puts it, not to the screen's corner.
TEST_F(ControlTest, AFormMaximizedBeforeItIsShownRestoresToItsPlace) {
  Form->SetPosition(poScreenCenter);
  Form->SetWindowState(wsMaximized);
  ShowForm();
  EXPECT_EQ(Form->BoundsRect(), Screen()->WorkAreaRect());
  // The window itself must carry the maximized style; bounds that merely match the work area would
  // not be enough.
  EXPECT_TRUE(GetWindowLong(Form->Handle(), GWL_STYLE) & WS_MAXIMIZE);
  Form->SetWindowState(wsNormal);
  EXPECT_EQ(Form->BoundsRect(), Bounds((Screen()->Width() - 400) / 2, (Screen()->Height() - 300) / 2, 400, 300));
}

// Windows the system places cascade: each a caption below and right of the
// one already standing there.
TEST(FormPlacementTest, WindowsTheSystemPlacesCascade) {
  TTestDriver driver;
  std::vector<std::unique_ptr<TForm>> forms;
  for (int i = 0; i < 3; ++i) {
    forms.emplace_back(MakeForm<TForm>(nullptr));
    forms.back()->SetBounds(0, 0, 300, 200);
    forms.back()->SetPosition(poDefaultPosOnly);
    forms.back()->Show();
  }
  driver.RunUntilIdle();
  // Each step is a caption plus a sizing frame. The first window already stands one step in from
  // the corner of the work area, hence i + 1 in the expected bounds.
  const int32_t step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  const TRect area = Screen()->WorkAreaRect();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(forms[static_cast<size_t>(i)]->BoundsRect(),
              Bounds(area.Left + (i + 1) * step, area.Top + (i + 1) * step, 300, 200));
  // A window closed leaves its place to the next one.
  forms[1]->Hide();
  // The third window still stands three steps in. The new one must take the free place at two
  // steps instead of going on to a fourth.
  auto next = std::unique_ptr<TForm>(MakeForm<TForm>(nullptr));
  next->SetBounds(0, 0, 300, 200);
  next->SetPosition(poDefaultPosOnly);
  next->Show();
  EXPECT_EQ(next->BoundsRect(), forms[1]->BoundsRect());
}

// An MDI frame whose client area a control fills: the children stand over
// that control, which still shows and takes the mouse beside them, and a
// repaint of it leaves them drawn.
TEST(MDITest, ChildrenStandOverAControlFillingTheFrame) {
  TTestDriver driver;
  TForm* main = nullptr;
  Application()->CreateForm(main);
  main->SetFormStyle(fsMDIForm);
  main->SetBounds(0, 0, 600, 400);
  auto* filling = new TPanel(main);
  filling->SetAlign(alClient);
  filling->SetColor(clYellow);
  // The panel paints its own yellow instead of its parent's background, which the pixel checks
  // below rely on.
  filling->SetParentBackground(false);
  filling->SetParent(main);
  main->Show();
  driver.RunUntilIdle();
  // WindowFromPoint takes screen coordinates, so the client point is converted first.
  const TPoint inside = main->ClientToScreen({100, 100});
  EXPECT_EQ(WindowFromPoint(inside), filling->Handle()) << "without children the control takes the mouse";

  auto* child = new TForm(main);
  child->SetFormStyle(fsMDIChild);
  // Called by hand once the MDI style is set, because the form is made with plain new.
  child->AfterConstruction();
  child->SetBounds(50, 50, 200, 150);
  child->SetColor(clBlue);
  driver.RunUntilIdle();
  TRect childOnScreen;
  GetWindowRect(child->Handle(), &childOnScreen);
  // The child is 200 by 150, so 100, 100 from its corner lies inside it. The other point is 40
  // pixels past its right edge, at the same height and still over the panel.
  const TPoint inChild = {childOnScreen.Left + 100, childOnScreen.Top + 100};
  const TPoint beside = {childOnScreen.Right + 40, childOnScreen.Top + 100};
  EXPECT_EQ(WindowFromPoint(inChild), child->Handle());
  EXPECT_EQ(WindowFromPoint(beside), filling->Handle());
  // Repainting the panel must not draw over the child: its point stays blue, while the point
  // beside it is yellow.
  filling->Invalidate();
  driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::ScreenPixel(inChild), static_cast<COLORREF>(ColorToRGB(clBlue)));
  EXPECT_EQ(TTestDriver::ScreenPixel(beside), static_cast<COLORREF>(ColorToRGB(clYellow)));

  // Moved away, the child leaves the control to show where it stood.
  child->SetBounds(300, 150, 200, 150);
  driver.RunUntilIdle();
  // The child's left edge has moved from 50 to 300, so the old point is no longer under it. Both
  // the mouse target and the pixel must go back to the panel.
  EXPECT_EQ(WindowFromPoint(inChild), filling->Handle());
  EXPECT_EQ(TTestDriver::ScreenPixel(inChild), static_cast<COLORREF>(ColorToRGB(clYellow)));
  delete child;
  driver.RunUntilIdle();
  EXPECT_EQ(WindowFromPoint(inside), filling->Handle());
  delete main;
}

TEST(MDITest, ChildFormsLiveInTheParentsClientWindow) {
  TTestDriver driver;
  TForm* main = nullptr;
  Application()->CreateForm(main);
  main->SetFormStyle(fsMDIForm);
  main->SetBounds(0, 0, 800, 600);
  main->Show();
  auto* first = new TForm(main);
  first->SetFormStyle(fsMDIChild);
  first->AfterConstruction();
  auto* second = new TForm(main);
  second->SetFormStyle(fsMDIChild);
  second->AfterConstruction();
  driver.RunUntilIdle();
  EXPECT_TRUE(first->Visible()) << "MDI children show on creation";
  // The child's window parent is the frame's client window, not the frame itself.
  EXPECT_EQ(GetAncestor(first->Handle(), GA_PARENT), main->ClientHandle());
  EXPECT_EQ(main->MDIChildCount(), 2);
  // The child created last is the active one; with two children, Next then moves to the first.
  EXPECT_EQ(main->ActiveMDIChild(), second);
  main->Next();
  EXPECT_EQ(main->ActiveMDIChild(), first);
  main->Tile();
  TRect area;
  GetClientRect(main->ClientHandle(), &area);
  // Two tiled children stand side by side, so their widths together must fill the client area
  // exactly, without gap or overlap.
  EXPECT_EQ(first->Width() + second->Width(), area.Width());
  // An MDI child cannot be hidden, so Hide throws and the form remains open for the close below.
  EXPECT_THROW(first->Hide(), EInvalidOperation);
  first->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  // With caFree the child is destroyed once closed, which lowers the count from 2 to 1. The
  // pointer must not be used after this.
  first->Close();
  driver.RunUntilIdle();
  EXPECT_EQ(main->MDIChildCount(), 1);
  delete main;
}

TEST(MDITest, TheFrameActivatesLikeAnyFormAndHandsTheFocusToItsActiveChild) {
  TTestDriver driver;
  TForm* main = nullptr;
  Application()->CreateForm(main);
  main->SetFormStyle(fsMDIForm);
  main->SetBounds(0, 0, 800, 600);
  int activations = 0;
  main->OnActivate = [&](TObject*) { ++activations; };
  main->Show();
  driver.RunUntilIdle();
  EXPECT_TRUE(main->Active());
  // Showing the frame activates it exactly once.
  EXPECT_EQ(activations, 1);

  auto* child = new TForm(main);
  child->SetFormStyle(fsMDIChild);
  child->AfterConstruction();
  auto* edit = new TEdit(child);
  edit->SetParent(child);
  driver.RunUntilIdle();
  child->SetActiveControl(edit);
  TForm other(nullptr);
  // The other form starts at 900, to the right of the frame's 800 pixels. Showing it takes the
  // activation from the frame, so that activating the frame again is a real change.
  other.SetBounds(900, 0, 200, 200);
  other.Show();
  driver.RunUntilIdle();
  EXPECT_FALSE(main->Active());
  ActivateTopLevel(main->Handle(), WA_ACTIVE);
  driver.RunUntilIdle();
  EXPECT_TRUE(main->Active());
  // The focus passes from the frame to its active child and on to that child's active control, the
  // edit.
  EXPECT_EQ(GetFocus(), edit->Handle()) << "the active child keeps the focus";
  delete main;
}

TEST_F(ControlTest, ResizeSubscribersFollowOnResizeInOrderAndMayLeaveWhileCalled) {
  ShowForm();
  std::vector<std::string> calls;
  Form->OnResize = [&](TObject*) { calls.push_back("form"); };
  // Declared before the first subscription, because its callback captures this by reference. The
  // number is filled in further down, before the first resize makes the callback read it.
  int32_t second = 0;
  const int32_t first = Form->SubscribeResize([&](TObject* sender) {
    EXPECT_EQ(sender, Form);
    calls.push_back("first");
    Form->UnsubscribeResize(second);  // the later one is not called this time
  });
  second = Form->SubscribeResize([&](TObject*) { calls.push_back("second"); });
  EXPECT_NE(first, 0);
  EXPECT_NE(first, second);
  Form->SetBounds(100, 100, 410, 300);
  // The form's own OnResize comes first, then the subscribers. The first one removes the second
  // during the same round, so the second is not called although it was subscribed when the resize
  // began.
  EXPECT_EQ(calls, (std::vector<std::string>{"form", "first"}));
  calls.clear();
  Form->UnsubscribeResize(first);
  Form->UnsubscribeResize(first);  // twice is harmless
  // The width changes again, from 410 to 420, so another resize is reported. Both subscribers are
  // gone by now and OnResize alone is called.
  Form->SetBounds(100, 100, 420, 300);
  EXPECT_EQ(calls, (std::vector<std::string>{"form"}));
}
