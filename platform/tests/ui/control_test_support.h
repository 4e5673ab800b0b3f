/*
 * Records the steps a control goes through, in order, and gives tests a form to put controls on.
 * TLoggingControl writes "name.step" entries from its message dispatch, its overrides and its
 * event handlers to the one log behind EventLog, so a test can compare a whole sequence.
 * ControlTest empties that log and makes the form before a test and deletes the form after it.
 * Controls made with Add belong to the form and go with it.
 */
#pragma once
// Controls for tests that write what happens to them into a shared log, and a
// fixture with a test driver and a shown form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/offscreen/test_driver.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/custom_control.h"
#include "platform/ui/components/form.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/message_queue.h"

// The static lives in an inline function, so every source file that includes this header shares
// one log.
inline std::vector<std::string>& EventLog() {
  static std::vector<std::string> log;
  return log;
}

inline void LogEvent(const std::string& name, const std::string& event) { EventLog().push_back(name + "." + event); }

// A focusable windowed control that logs its key pipeline, focus and mouse steps.
class TLoggingControl : public TCustomControl {
 public:
  TLoggingControl(TComponent* owner, std::string name) : TCustomControl(owner), FLogName(std::move(name)) {
    SetTabStop(true);
    SetBounds(0, 0, 50, 20);
    OnKeyDown = [this](TObject*, WORD&, TShiftState) { LogEvent(FLogName, "OnKeyDown"); };
    OnKeyPress = [this](TObject*, char16_t&) { LogEvent(FLogName, "OnKeyPress"); };
    OnKeyUp = [this](TObject*, WORD&, TShiftState) { LogEvent(FLogName, "OnKeyUp"); };
    OnEnter = [this](TObject*) { LogEvent(FLogName, "OnEnter"); };
    OnExit = [this](TObject*) { LogEvent(FLogName, "OnExit"); };
  }
  // The answer to WM_GETDLGCODE. Zero claims no keys; a test sets flags such as DLGC_WANTCHARS
  // before sending input.
  LRESULT DialogCode = 0;

  void Dispatch(TMessage& m) override {
    switch (m.Msg) {
      case WM_KEYDOWN: LogEvent(FLogName, "WM_KEYDOWN"); break;
      case WM_CHAR: LogEvent(FLogName, "WM_CHAR"); break;
      case WM_KEYUP: LogEvent(FLogName, "WM_KEYUP"); break;
      // Returns at once, so the base class can't replace the answer, and leaves no entry in the
      // log.
      case WM_GETDLGCODE: m.Result = DialogCode; return;
      case CM_ENTER: LogEvent(FLogName, "CM_ENTER"); break;
      case CM_EXIT: LogEvent(FLogName, "CM_EXIT"); break;
      default: break;
    }
    // The base comes after the logging, so a message's entry stands before those of the handlers
    // it leads to.
    TCustomControl::Dispatch(m);
  }
  void KeyDown(WORD& key, TShiftState shift) override {
    LogEvent(FLogName, "KeyDown");
    TCustomControl::KeyDown(key, shift);
  }
  void KeyPress(char16_t& key) override {
    LogEvent(FLogName, "KeyPress");
    TCustomControl::KeyPress(key);
  }
  void KeyUp(WORD& key, TShiftState shift) override {
    LogEvent(FLogName, "KeyUp");
    TCustomControl::KeyUp(key, shift);
  }

 private:
  std::string FLogName;
};

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventLog().clear();
    Form = MakeForm<TForm>(nullptr);
    Form->SetBounds(100, 100, 400, 300);
  }
  void TearDown() override { delete Form; }

  // A child of the form at the given bounds.
  template <class T, class... Args>
  T* Add(TRect bounds, Args&&... args) {
    T* control = new T(Form, std::forward<Args>(args)...);
    // The rectangle holds edges, not sizes: {10, 10, 85, 35} gives a control of 75 by 25.
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->SetParent(Form);
    return control;
  }
  void ShowForm() {
    Form->Show();
    Driver.RunUntilIdle();
  }
  // A point of a control in screen coordinates.
  static TPoint At(TControl* control, TPoint p = {5, 5}) { return control->ClientToScreen(p); }

  // As a member the driver is built before SetUp and destroyed after TearDown, so it outlives the
  // form.
  TTestDriver Driver;
  TForm* Form = nullptr;
};
