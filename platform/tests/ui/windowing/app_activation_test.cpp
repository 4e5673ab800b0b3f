/*
 * Moves activation between two top-level windows, no window and back, and checks which messages
 * and application events result. The recorder is emptied before each step, so an assertion sees
 * only the messages of that step. Activation is lost through SetActiveWindow(nullptr) and regained
 * through a simulated click.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/tests/ui/recording_window.h"
#include "platform/ui/windowing/input.h"

using AppActivation = WindowTest;

TEST_F(AppActivation, ActivationFromAndToNoWindowTellsEveryTopLevelWindow) {
  HWND a = TopLevel(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  HWND b = TopLevel(Bounds(200, 0, 100, 100), WS_POPUP | WS_VISIBLE);
  // The window created last holds the activation, so the move to a below is a real change.
  ASSERT_EQ(GetActiveWindow(), b);
  std::vector<UINT> appA = MessagesOf(a, {WM_ACTIVATEAPP});
  ASSERT_EQ(appA.size(), 1u) << "the first activation comes from no window";
  Recorded().clear();
  SetActiveWindow(a);
  EXPECT_TRUE(MessagesOf(nullptr, {WM_ACTIVATEAPP}).empty()) << "moving between own windows";

  Recorded().clear();
  SetActiveWindow(nullptr);  // another program takes the activation
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  std::vector<UINT> order = MessagesOf(a, {WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS});
  EXPECT_EQ(order, (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS}));
  // Whichever window received it, the message must say that the program is losing the activation.
  for (const RecordedMessage& m : Recorded())
    if (m.Message == WM_ACTIVATEAPP) {
      EXPECT_EQ(m.WParam, WPARAM(FALSE));
    }
  EXPECT_EQ(MessagesOf(b, {WM_ACTIVATEAPP}).size(), 1u);

  Recorded().clear();
  // x 250 lies inside b, which spans 200 to 299. WM_ACTIVATEAPP now comes first, whereas on losing
  // the activation it came after WM_ACTIVATE.
  Driver.Click({250, 50});
  Driver.RunUntilIdle();
  EXPECT_EQ(MessagesOf(b, {WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE}),
            (std::vector<UINT>{WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE}));
}

TEST_F(ControlTest, ApplicationActivateAndDeactivateFireOncePerChange) {
  std::vector<std::string> events;
  Application()->OnActivate = [&](TObject*) { events.push_back("activate"); };
  Application()->OnDeactivate = [&](TObject*) { events.push_back("deactivate"); };
  EXPECT_FALSE(Application()->Active());
  ShowForm();
  EXPECT_TRUE(Application()->Active());
  auto* second = MakeForm<TForm>(Form);
  second->SetBounds(600, 100, 200, 100);
  second->Show();
  Driver.RunUntilIdle();
  Driver.Click(At(Form));
  Driver.RunUntilIdle();
  // ShowModal does not return until a modal result is set, so the closing step has to be queued
  // before the call.
  Driver.WhenIdle([&] { second->SetModalResult(mrOk); });
  second->Hide();
  second->ShowModal();
  EXPECT_EQ(events, (std::vector<std::string>{"activate"})) << "switching between own forms changes nothing";

  SetActiveWindow(nullptr);
  EXPECT_FALSE(Application()->Active());
  Driver.Click(At(Form));
  Driver.RunUntilIdle();
  // The second form is already closed, so this takes away the last visible window and adds the
  // final "deactivate".
  Form->Hide();
  EXPECT_EQ(events, (std::vector<std::string>{"activate", "deactivate", "activate", "deactivate"}))
      << "hiding the last window leaves the program inactive";
}
