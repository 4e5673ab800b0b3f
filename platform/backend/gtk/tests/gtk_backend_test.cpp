// The GTK backend on a real X server: an Xvfb of the test's own on a free
// display. Another program types and clicks through the X server (xdotool).
// Waiting is bounded polling for X events to arrive, never a fixed sleep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/gtk/tests/x_server.h"
#include "platform/rtl/clock.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/timers.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_messages.h"

#include <gtk/gtk.h>

namespace {

TEST_F(GtkBackendTest, AFormIsTypedIntoAndClickedAndShowsItsOwnPixelsOnTheScreen) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 40, 320, 200);
  form->SetCaption(u"River");
  auto* edit = new TEdit(form);
  edit->SetBounds(12, 12, 180, 24);
  edit->SetParent(form);
  auto* button = new TButton(form);
  button->SetBounds(12, 60, 80, 26);
  button->SetCaption(u"OK");
  button->SetParent(form);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  form->Show();
  HWND window = form->Handle();
  ASSERT_TRUE(PumpUntil([&] { return CountScreenDifferences(window) == 0; }))
      << CountScreenDifferences(window) << " pixels differ after showing";

  TPoint editPoint = edit->ClientToScreen({20, 10});
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(editPoint.x), std::to_string(editPoint.y), "click", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit->Handle(); }));
  ASSERT_TRUE(Xdotool({"type", "--delay", "1", "Weir 7, Pool B"}));
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == u"Weir 7, Pool B"; })) << StringToUtf8(edit->Text());

  TPoint buttonPoint = button->ClientToScreen({20, 10});
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(buttonPoint.x), std::to_string(buttonPoint.y), "click", "1"}));
  EXPECT_TRUE(PumpUntil([&] { return clicks == 1; })) << clicks;

  EXPECT_TRUE(PumpUntil([&] { return CountScreenDifferences(window) == 0; }))
      << CountScreenDifferences(window) << " pixels differ after typing and clicking";
  delete form;
}

// A control that fills itself with red on its canvas when asked, outside
// painting, as controls show a hover or a press at once.
class TRedWhenAsked : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  void Dispatch(TMessage& Message) override {
    if (Message.Msg != WM_APP) {
      TCustomControl::Dispatch(Message);
      return;
    }
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(ClientRect());
  }
};

TEST_F(GtkBackendTest, WhatAControlDrawsOutsidePaintingReachesTheScreen) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 40, 200, 120);
  auto* control = new TRedWhenAsked(form);
  control->SetBounds(10, 10, 80, 50);
  control->SetParent(form);
  form->Show();
  ASSERT_TRUE(PumpUntil([&] { return CountScreenDifferences(form->Handle()) == 0; }));
  const TPoint inside = control->ClientToScreen({40, 25});
  auto showsRed = [&] { return ScreenPixels(Bounds(inside.x, inside.y, 1, 1)) == std::vector<uint32_t>{0xFF0000}; };
  ASSERT_FALSE(showsRed());
  PostMessage(control->Handle(), WM_APP, 0, 0);
  EXPECT_TRUE(PumpUntil(showsRed));
  EXPECT_TRUE(PumpUntil([&] { return CountScreenDifferences(form->Handle()) == 0; }));
  delete form;
}

TEST_F(GtkBackendTest, CharactersOfAnotherLayoutAndDeadKeysArriveAsCharacters) {
  ASSERT_TRUE(RunProgram({"setxkbmap", "de"}));
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(60, 40, 260, 100);
  auto* edit = new TEdit(form);
  edit->SetBounds(12, 12, 180, 24);
  edit->SetParent(form);
  form->Show();
  TPoint editPoint = edit->ClientToScreen({20, 10});
  ASSERT_TRUE(Xdotool({"mousemove", std::to_string(editPoint.x), std::to_string(editPoint.y), "click", "1"}));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit->Handle(); }));
  // On this layout the umlaut has a key of its own; the acute accent is a
  // dead key the input method composes with the next letter; the keypad's
  // decimal key types a comma.
  ASSERT_TRUE(Xdotool({"key", "--delay", "1", "udiaeresis", "dead_acute", "e", "Z", "KP_Separator"}));
  EXPECT_TRUE(PumpUntil([&] { return edit->Text() == u"\u00FC\u00E9Z,"; })) << StringToUtf8(edit->Text());
  delete form;
  EXPECT_TRUE(RunProgram({"setxkbmap", "us"}));
}

TEST_F(GtkBackendTest, ATimerFiresInTheMessageLoopWaitingOnGtk) {
  TForm* form = MakeForm<TForm>(nullptr);
  form->SetBounds(40, 40, 120, 80);
  form->Show();
  uint64_t start = GetTickCount64();
  ASSERT_NE(SetTimer(form->Handle(), 7, 30, nullptr), 0u);
  // A failing backend would wait for ever: a guard ends the loop instead.
  guint guard = g_timeout_add_seconds(5, [](gpointer) -> gboolean {
    PostQuitMessage(1);
    return G_SOURCE_REMOVE;
  }, nullptr);
  MSG msg;
  bool fired = false;
  while (!fired && GetMessage(&msg, nullptr, 0, 0)) {
    fired = msg.message == WM_TIMER && msg.hwnd == form->Handle() && msg.wParam == 7;
    if (!fired) ProcessQueuedMessage(msg);
  }
  g_source_remove(guard);
  EXPECT_TRUE(fired);
  EXPECT_GE(GetTickCount64() - start, 30u);
  delete form;
}

}  // namespace
