/*
 * Sets up an edit of the chosen class beside a second control that can take the focus away, and
 * collects the senders of the edit's button clicks so tests can check both their number and their
 * origin.
 */
#pragma once
// A form with an edit with button (or a unit edit) on it, driven headless.
#include <gtest/gtest.h>

#include "controls/editbutton/unit_edit_btn.h"
#include "platform/tests/ui/control_test_support.h"

template <class TEditClass>
class EditBtnFixture : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    Edit = Add<TEditClass>({10, 10, 130, 34});
    Edit->OnClickBtn = [this](TObject* sender) { ClickSenders.push_back(sender); };
    Other = Add<TLoggingControl>({10, 60, 60, 80}, "other");
    ShowForm();
  }
  void FocusEdit() {
    Edit->SetFocus();
    Driver.RunUntilIdle();
  }
  TPoint ButtonCentre() {
    TDazSpeedButton* b = Edit->Button()->Button();
    return b->ClientToScreen({b->Width() / 2, b->Height() / 2});
  }

  TEditClass* Edit = nullptr;
  TLoggingControl* Other = nullptr;
  std::vector<TObject*> ClickSenders;
};
