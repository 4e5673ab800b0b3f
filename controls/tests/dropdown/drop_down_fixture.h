#pragma once
// A form holding a drop-down edit whose popup hosts a plain control, and a
// second control to click at, driven headless.
#include <gtest/gtest.h>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/popup/drop_down_edit_button.h"
#include "controls/dropdown/popup/drop_down_form.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/control_test_support.h"

// A form that remembers the caption states WM_NCACTIVATE gave it.
class TCaptionForm : public TForm {
 public:
  using TForm::TForm;
  std::vector<WPARAM> CaptionStates;
  void Dispatch(TMessage& m) override {
    if (m.Msg == WM_NCACTIVATE) CaptionStates.push_back(m.WParam);
    TForm::Dispatch(m);
  }
};

class DropDownFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    delete Form;
    Form = Host = MakeForm<TCaptionForm>(nullptr);
    Form->SetBounds(100, 100, 400, 300);
    DropDown = Add<TDazCustomDropDown>(Bounds(20, 20, 200, 21));
    Hosted = new TLoggingControl(DropDown, "hosted");
    Hosted->SetBounds(0, 0, 150, 60);
    DropDown->SetDropDownControl(Hosted);
    Other = Add<TLoggingControl>(Bounds(20, 200, 60, 20), "other");
  }
  void TearDown() override {
    ResetPlatformProfile();
    ControlTest::TearDown();
  }
  TDropDownForm* Popup() { return DropDown->DropDownForm(); }
  void Open() {
    ShowForm();
    DropDown->ShowDropDown();
    Driver.RunUntilIdle();
  }
  // A client pixel of a window, after the pending painting.
  COLORREF PixelOf(TWinControl* control, TPoint p) {
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(control->Handle(), p);
  }
  // Changes the edit's text as typing would, without making it the text a cancel puts back.
  void Type(const String& text) { static_cast<TCustomMaskEdit*>(DropDown)->SetText(text); }

  TCaptionForm* Host = nullptr;
  TDazCustomDropDown* DropDown = nullptr;
  TLoggingControl* Hosted = nullptr;
  TLoggingControl* Other = nullptr;
};
