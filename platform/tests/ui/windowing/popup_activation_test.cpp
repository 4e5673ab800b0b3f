/*
 * Checks which window is active and which window owns which, first with plain windows and then
 * with forms. Popups shown without activation must leave the owner active until a click is allowed
 * to change that. The form tests follow the owner that PopupMode and PopupParent give a form's
 * window, including refused cycles and deleted parents, and the layered attributes behind alpha
 * blending and the transparent colour. In PopupForms, Form is the main form, Other a second
 * visible form and Dialog starts hidden.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/input.h"

namespace {

using PopupActivation = WindowTest;

struct PopupCase {
  const char* Name;
  DWORD ExStyle;
  int32_t Show;
  LRESULT MouseActivateAnswer;  // 0: the default handling
  // Says whether the click makes the popup active and focused; if not, both stay with the owner
  // and its edit.
  bool ClickActivates;
};

}  // namespace

TEST_F(PopupActivation, PopupsShownWithoutActivationLeaveTheOwnerActive) {
  const PopupCase cases[] = {
      {"no-activate style", WS_EX_NOACTIVATE, SW_SHOW, 0, false},
      {"shown no-activate, answers no-activate", 0, SW_SHOWNOACTIVATE, MA_NOACTIVATE, false},
      {"shown no-activate, default click handling", 0, SW_SHOWNOACTIVATE, 0, true},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(c.Name);
    HWND owner = TopLevel(Bounds(0, 0, 300, 200), WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND edit = Child(owner, Bounds(10, 10, 100, 20));
    // Gives the focus to a child, so that the later check can tell an untouched focus from one
    // reset to the owner itself.
    SetFocus(edit);
    HWND popup = CreateWindowEx(c.ExStyle | WS_EX_TOPMOST, kRecordingClass, u"", WS_POPUP | WS_BORDER, 10, 30, 120, 80,
                                owner, 0, nullptr);
    // Captures popup and c of this round by reference, so it must be removed before the round
    // ends. An answer of 0 falls through to the default handling.
    TestHandler() = [&](HWND w, UINT m, WPARAM, LPARAM, LRESULT& r) {
      if (w != popup || m != WM_MOUSEACTIVATE || !c.MouseActivateAnswer) return false;
      r = c.MouseActivateAnswer;
      return true;
    };
    Driver.RunUntilIdle();
    Recorded().clear();
    ShowWindow(popup, c.Show);
    Driver.RunUntilIdle();
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_TRUE(MessagesOf(owner, {WM_NCACTIVATE, WM_ACTIVATE}).empty()) << "the owner's caption stays active";

    // The popup covers 10..129 by 30..109 on the screen, so the click lands in it and not in the
    // owner beneath.
    Driver.Click({50, 60});
    Driver.RunUntilIdle();
    EXPECT_EQ(MessagesOf(popup, {WM_LBUTTONDOWN, WM_LBUTTONUP}), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(GetActiveWindow(), c.ClickActivates ? popup : owner);
    EXPECT_EQ(GetFocus(), c.ClickActivates ? popup : edit) << "the focus stays in the owner";
    // The owner gets WM_NCACTIVATE exactly when activation moves away from it.
    EXPECT_EQ(MessagesOf(owner, {WM_NCACTIVATE}).empty(), !c.ClickActivates);
    TestHandler() = nullptr;
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(popup)) << "owned windows go with their owner";
  }
}

TEST(WindowOwner, AWindowCannotOwnItselfThroughOthers) {
  TTestDriver driver;
  RegisterRecordingClasses();
  HWND a = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  HWND b = CreateWindowEx(0, kRecordingClass, u"", WS_POPUP, 0, 0, 10, 10, a, 0, nullptr);
  // a already owns b, so making b the owner of a would close a circle. The call is refused, and
  // walking up the owners from b still ends at a.
  EXPECT_EQ(SetWindowLongPtr(a, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(b)), 0);
  EXPECT_EQ(GetWindow(a, GW_OWNER), nullptr);
  EXPECT_EQ(GetAncestor(b, GA_ROOTOWNER), a);
}

namespace {

class PopupForms : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Application()->SetMainForm(Form);
    ShowForm();
    Other = MakeForm<TForm>(nullptr);
    Other->SetBounds(600, 100, 200, 150);
    // Shown after Form, so Other is the active form when a test starts.
    Other->Show();
    Driver.RunUntilIdle();
    Dialog = MakeForm<TForm>(nullptr);
    Dialog->SetBounds(300, 300, 150, 100);
  }
  // Both forms go before the base fixture takes down the rest; a test that deletes one itself has
  // to set its pointer to null.
  void TearDown() override {
    delete Dialog;
    delete Other;
    ControlTest::TearDown();
  }
  // The owner of the dialog's window while it runs modally.
  HWND ModalOwner() {
    HWND owner = nullptr;
    // Scripted before ShowModal, which does not return until a modal result is set. The action
    // runs inside the modal loop, the only time the modal owner can be read.
    Driver.WhenIdle([&] {
      owner = GetWindow(Dialog->Handle(), GW_OWNER);
      Dialog->SetModalResult(mrOk);
    });
    Dialog->ShowModal();
    return owner;
  }

  TForm* Other = nullptr;
  TForm* Dialog = nullptr;
};

}  // namespace

TEST_F(PopupForms, PopupModeDecidesTheOwnerOfAModalForm) {
  ASSERT_EQ(GetActiveWindow(), Other->Handle());
  EXPECT_EQ(ModalOwner(), Form->Handle()) << "pmNone: the main form";
  Other->SetFocus();
  Dialog->SetPopupMode(pmAuto);
  EXPECT_EQ(ModalOwner(), Other->Handle()) << "pmAuto: the form active when it is shown";
  EXPECT_EQ(GetActiveWindow(), Other->Handle()) << "activation goes back to it";
  Form->SetFocus();
  // The mode is still pmAuto, so the owner follows the active form, now Form, and is not kept from
  // the previous run.
  EXPECT_EQ(ModalOwner(), Form->Handle());

  Dialog->SetPopupMode(pmNone);
  // The mode was just set to pmNone, so pmExplicit can only come from assigning the parent.
  Dialog->SetPopupParent(Other);
  EXPECT_EQ(Dialog->PopupMode(), pmExplicit) << "a popup parent makes the mode explicit";
  EXPECT_EQ(GetWindow(Dialog->Handle(), GW_OWNER), Other->Handle()) << "an existing window changes its owner at once";
  EXPECT_EQ(ModalOwner(), Other->Handle());
  Dialog->SetPopupParent(Dialog);
  EXPECT_EQ(Dialog->PopupParent(), nullptr) << "a form is not its own popup parent";
}

TEST_F(PopupForms, PopupParentsNeitherCircleNorDangle) {
  Dialog->SetPopupParent(Other);
  Dialog->Show();
  Driver.RunUntilIdle();
  EXPECT_EQ(GetWindow(Dialog->Handle(), GW_OWNER), Other->Handle());
  // Other's window already owns Dialog's. The window keeps its owner, so the chain still runs from
  // Dialog through Other up to the main form.
  Other->SetPopupParent(Dialog);
  EXPECT_NE(GetWindow(Other->Handle(), GW_OWNER), Dialog->Handle()) << "the window the form owns cannot own it";
  EXPECT_EQ(GetAncestor(Dialog->Handle(), GA_ROOTOWNER), Form->Handle());
  // Takes back the circular parent before Other is deleted, so that only Dialog's reference to it
  // is left to be cleared.
  Other->SetPopupParent(nullptr);
  delete Other;
  Other = nullptr;
  EXPECT_EQ(Dialog->PopupParent(), nullptr);
  Dialog->Show();
  Driver.RunUntilIdle();
  EXPECT_EQ(GetWindow(Dialog->Handle(), GW_OWNER), Form->Handle()) << "back to the main form";
}

TEST_F(PopupForms, AlphaBlendAndTransparentColorMapToLayeredAttributes) {
  Dialog->SetAlphaBlend(true);
  Dialog->SetAlphaBlendValue(192);
  Dialog->Show();
  Driver.RunUntilIdle();
  // Starts with values that differ from the expected ones, so a call that writes nothing cannot
  // pass.
  COLORREF key = 1;
  uint8_t alpha = 0;
  DWORD flags = 0;
  EXPECT_TRUE(GetWindowLong(Dialog->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
  ASSERT_TRUE(GetLayeredWindowAttributes(Dialog->Handle(), &key, &alpha, &flags));
  EXPECT_EQ(alpha, 192);
  EXPECT_EQ(flags, DWORD(LWA_ALPHA));
  Dialog->SetTransparentColorValue(clBtnFace);
  Dialog->SetTransparentColor(true);
  GetLayeredWindowAttributes(Dialog->Handle(), &key, &alpha, &flags);
  EXPECT_EQ(key, GetSysColor(COLOR_BTNFACE)) << "system colours are resolved";
  EXPECT_EQ(flags, DWORD(LWA_ALPHA | LWA_COLORKEY));
  // The colour key still needs the layered style, so only the alpha flag goes and the alpha reads
  // as opaque, 255. Once the colour is switched off too, the style itself is dropped.
  Dialog->SetAlphaBlend(false);
  GetLayeredWindowAttributes(Dialog->Handle(), &key, &alpha, &flags);
  EXPECT_EQ(flags, DWORD(LWA_COLORKEY));
  EXPECT_EQ(alpha, 255);
  Dialog->SetTransparentColor(false);
  EXPECT_FALSE(GetWindowLong(Dialog->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
  EXPECT_FALSE(GetLayeredWindowAttributes(Dialog->Handle(), &key, &alpha, &flags));
}

TEST_F(ControlTest, AFormDestroyedWithItsOwnedPopupActiveIsForgottenByTheScreen) {
  ShowForm();
  auto* popup = MakeForm<TForm>(Form);
  popup->SetPopupParent(Form);
  popup->SetBounds(500, 400, 100, 80);
  popup->Show();
  Driver.RunUntilIdle();
  ASSERT_EQ(GetActiveWindow(), popup->Handle());
  const TCustomForm* gone = Form;
  // The owned popup is active, so its end passes the activation on while Form is being destroyed.
  // The screen must not take up the dying form again, neither as focused form nor in its list.
  delete Form;
  Form = MakeForm<TForm>(nullptr);
  EXPECT_NE(Screen()->FocusedForm(), gone) << "the activation handed back while the form went away";
  for (int32_t i = 0; i < Screen()->FormCount(); ++i) EXPECT_NE(Screen()->Forms(i), gone);
  ShowForm();
  EXPECT_EQ(Screen()->FocusedForm(), Form);
}
