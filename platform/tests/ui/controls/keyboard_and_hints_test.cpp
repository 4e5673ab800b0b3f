#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/lists/check_list_box.h"
#include "platform/ui/controls/lists/combo_box.h"
#include "platform/ui/controls/containers/group_box.h"
#include "platform/ui/controls/display/label.h"
#include "platform/ui/controls/lists/list_box.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/buttons/radio_button.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/controls/buttons/speed_button.h"
#include "platform/ui/controls/containers/tab_set.h"
#include "platform/ui/hint_window.h"

TEST_F(ControlTest, TabVisitsTheFocusableControlsInTabOrder) {
  auto* button = Add<TButton>({10, 10, 85, 35});
  Add<TLabel>({100, 10, 150, 25})->SetCaption(u"Label");
  auto* check = Add<TCheckBox>({10, 40, 110, 57});
  auto* panel = Add<TPanel>({200, 10, 390, 100});
  auto* radio = new TRadioButton(Form);
  radio->SetParent(panel);
  radio->SetBounds(5, 5, 100, 17);
  radio->SetChecked(true);
  auto* list = Add<TListBox>({10, 60, 110, 120});
  auto* combo = Add<TComboBox>({10, 130, 160, 151});
  auto* bar = Add<TScrollBar>({10, 160, 160, 177});
  auto* checkList = Add<TCheckListBox>({170, 110, 270, 170});
  auto* tabs = Add<TTabSet>({10, 200, 210, 221});
  tabs->SetTabStop(true);
  Add<TGroupBox>({280, 110, 390, 170});
  ShowForm();
  button->SetFocus();
  std::vector<TWinControl*> visited{button};
  for (int i = 0; i < 8; ++i) {
    Driver.PressKey(VK_TAB);
    Driver.RunUntilIdle();
    visited.push_back(Form->ActiveControl());
  }
  std::vector<TWinControl*> expected{button, check, radio, list, combo, bar, checkList, tabs, button};
  EXPECT_EQ(visited, expected) << "labels, panels and group boxes are passed over";
}

TEST_F(ControlTest, ControlsShowTheirHints) {
  auto* button = Add<TButton>({10, 10, 85, 35});
  auto* speed = Add<TSpeedButton>({100, 10, 123, 32});
  auto* label = Add<TLabel>({140, 10, 200, 25});
  label->SetCaption(u"Label");
  auto* list = Add<TListBox>({10, 60, 110, 120});
  auto* combo = Add<TComboBox>({10, 130, 160, 151});
  TControl* controls[] = {button, speed, label, list, combo};
  const char16_t* hints[] = {u"Run it", u"Tool", u"Caption", u"Pick one", u"Choose"};
  for (size_t i = 0; i < std::size(controls); ++i) {
    controls[i]->SetHint(hints[i]);
    controls[i]->SetShowHint(true);
  }
  ShowForm();
  for (size_t i = 0; i < std::size(controls); ++i) {
    Application()->CancelHint();
    Driver.MouseMove(At(controls[i], {3, 3}));
    Driver.RunUntilIdle();
    Driver.AdvanceClock(600);
    ASSERT_NE(Application()->HintWindow(), nullptr) << i;
    EXPECT_EQ(Application()->HintWindow()->Caption(), hints[i]);
  }
}
