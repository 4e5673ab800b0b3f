/*
 * Checks how push buttons, check boxes and radio buttons answer keys, accelerators and the mouse,
 * and how their faces are painted. The tests put controls on the fixture's form, show it, send
 * input through the driver and let it run until idle before they look at the state. Clicks on
 * buttons made with AddButton collect in Clicks by caption, which shows both which button was
 * clicked and in what order. The painting tests compare single pixels with the system colours.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"
#include "platform/ui/controls/buttons/radio_button.h"
#include "platform/ui/controls/standard_messages.h"
#include "platform/system/platform_profile.h"

namespace {

class ButtonTest : public ControlTest {
 protected:
  TButton* AddButton(const String& caption, TRect bounds) {
    auto* button = Add<TButton>(bounds);
    button->SetCaption(caption);
    // The handler keeps its own copy of the caption, as the reference ends with this call. An
    // ampersand stays in it, so a click on "&Run" is recorded as "&Run".
    button->OnClick = [this, caption](TObject*) { Clicks.push_back(caption); };
    return button;
  }
  // The point counts from the control's own corner, because the pixel is read from the control's
  // window and not from the form's.
  COLORREF PixelOf(TWinControl* control, TPoint p) { return TTestDriver::Pixel(control->Handle(), p); }
  std::vector<String> Clicks;
};

}  // namespace

TEST_F(ButtonTest, EnterClicksTheDefaultButtonUnlessAnotherButtonHasTheFocus) {
  // A control that takes the focus but is no button, so while it has the focus the default button
  // keeps its role.
  auto* other = Add<TLoggingControl>({10, 70, 60, 90}, "other");
  TButton* ok = AddButton(u"OK", {10, 10, 85, 35});
  TButton* apply = AddButton(u"Apply", {100, 10, 175, 35});
  TButton* cancel = AddButton(u"Cancel", {190, 10, 265, 35});
  ok->SetDefault(true);
  cancel->SetCancel(true);
  ShowForm();
  other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(ok->Active());
  // The mask cuts the button type out of the other style bits, which may differ without mattering
  // here.
  EXPECT_EQ(GetWindowLongPtr(ok->Handle(), GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_DEFPUSHBUTTON));
  Driver.PressKey(VK_RETURN);
  Driver.PressKey(VK_ESCAPE);
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks, (std::vector<String>{u"OK", u"Cancel"}));

  Clicks.clear();
  apply->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(apply->Active());
  EXPECT_FALSE(ok->Active()) << "the focused button takes the default look";
  EXPECT_EQ(GetWindowLongPtr(ok->Handle(), GWL_STYLE) & BS_TYPEMASK, LONG_PTR(BS_PUSHBUTTON));
  // Return goes to the focused button, although OK is still the one marked as default.
  Driver.PressKey(VK_RETURN);
  Driver.RunUntilIdle();
  other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(ok->Active()) << "the default button is active again once no button is focused";
  EXPECT_EQ(Clicks, (std::vector<String>{u"Apply"}));
}

TEST_F(ButtonTest, ModalResultOfTheClickedButtonEndsTheDialog) {
  auto* dialog = MakeForm<TForm>(Form);
  dialog->SetBounds(150, 150, 300, 120);
  auto* ok = new TButton(dialog);
  ok->SetBounds(10, 10, 75, 25);
  ok->SetParent(dialog);
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = new TButton(dialog);
  cancel->SetBounds(100, 10, 75, 25);
  cancel->SetParent(dialog);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  ShowForm();
  struct Case {
    UINT key;
    TModalResult result;
  } cases[] = {{VK_RETURN, mrOk}, {VK_ESCAPE, mrCancel}};
  for (const Case& c : cases) {
    // ShowModal doesn't return until the dialog ends, so the key has to be arranged beforehand; it
    // is pressed once the dialog's own loop is idle. The second round shows the same dialog again
    // and must not end with the first round's result.
    Driver.WhenIdle([&] { Driver.PressKey(c.key); });
    EXPECT_EQ(dialog->ShowModal(), c.result);
  }
}

TEST_F(ButtonTest, SpaceClicksOnReleaseAndTheMouseOnlyWhenReleasedOverTheButton) {
  TButton* button = AddButton(u"Go", {10, 10, 85, 35});
  ShowForm();
  button->SetFocus();
  // The key is pressed and released in separate steps so that the pushed state in between can be
  // seen.
  Driver.KeyDown(VK_SPACE);
  Driver.RunUntilIdle();
  EXPECT_TRUE(button->Pushed());
  EXPECT_TRUE(Clicks.empty()) << "a button clicks when Space comes up";
  Driver.KeyUp(VK_SPACE);
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks.size(), 1u);
  EXPECT_FALSE(button->Pushed());

  Driver.MouseDown(At(button));
  // The button is 75 wide, so x = 200 lies outside it. The release there must leave the count at
  // 1.
  Driver.MouseMove(At(button, {200, 5}));
  Driver.RunUntilIdle();
  EXPECT_FALSE(button->Pushed()) << "the face rises while the mouse is away";
  Driver.MouseUp(At(button, {200, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks.size(), 1u);
  Driver.Click(At(button));
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks.size(), 2u);
}

TEST_F(ButtonTest, AcceleratorClicksTheButtonAndTogglesTheCheckBox) {
  auto* edit = Add<TLoggingControl>({10, 70, 60, 90}, "edit");
  // The focused control claims characters for itself, and the accelerators pressed with Alt must
  // get past it all the same.
  edit->DialogCode = DLGC_WANTCHARS;
  AddButton(u"&Run", {10, 10, 85, 35});
  auto* box = Add<TCheckBox>({10, 40, 110, 57});
  box->SetCaption(u"&Wrap");
  ShowForm();
  edit->SetFocus();
  Driver.PressKey('R', {ssAlt});
  Driver.PressKey('W', {ssAlt});
  Driver.RunUntilIdle();
  EXPECT_EQ(Clicks, (std::vector<String>{u"&Run"}));
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(box->Focused()) << "the check box takes the focus with its accelerator";
}

TEST_F(ButtonTest, CheckBoxCyclesThroughItsStatesBySpaceAndClick) {
  auto* box = Add<TCheckBox>({10, 10, 110, 27});
  box->SetCaption(u"Box");
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  ShowForm();
  box->SetFocus();
  Driver.PressKey(VK_SPACE);
  Driver.RunUntilIdle();
  EXPECT_EQ(box->State(), cbChecked);
  Driver.Click(At(box));
  Driver.RunUntilIdle();
  EXPECT_EQ(box->State(), cbUnchecked);
  box->SetAllowGrayed(true);
  // The box is unchecked at this point, and with the grayed state allowed the next step from there
  // is grayed, not checked.
  const TCheckBoxState cycle[] = {cbGrayed, cbChecked, cbUnchecked};
  for (TCheckBoxState expected : cycle) {
    Driver.PressKey(VK_SPACE);
    Driver.RunUntilIdle();
    EXPECT_EQ(box->State(), expected);
  }
  // One click by Space, one by the mouse and three from the loop: each change of state by the user
  // counts once.
  EXPECT_EQ(clicks, 5);
  box->Perform(BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(box->Perform(BM_GETCHECK, 0, 0), LRESULT(BST_INDETERMINATE));
}

// The control made first comes first in the tab order, so one Tab from it leads into the group. It
// must land on the second radio button, passing over the first, which is not checked.
TEST_F(ButtonTest, RadioGroupMovesAndChecksWithTheArrowsAndTabEntersAtTheChoice) {
  auto* before = Add<TLoggingControl>({200, 10, 250, 30}, "before");
  TRadioButton* radios[3];
  for (int i = 0; i < 3; ++i) {
    radios[i] = Add<TRadioButton>({10, 10 + 20 * i, 120, 27 + 20 * i});
    radios[i]->SetCaption(String(u"Choice ") + char16_t(u'1' + i));
  }
  radios[1]->SetChecked(true);
  ShowForm();
  before->SetFocus();
  Driver.PressKey(VK_TAB);
  Driver.RunUntilIdle();
  EXPECT_TRUE(radios[1]->Focused()) << "Tab enters the group at the checked button";
  Driver.PressKey(VK_DOWN);
  Driver.RunUntilIdle();
  EXPECT_TRUE(radios[2]->Focused());
  EXPECT_TRUE(radios[2]->Checked());
  EXPECT_FALSE(radios[1]->Checked());
  // The tab stop moves with the check, which is what lets Tab find the chosen button.
  EXPECT_TRUE(radios[2]->TabStop());
  EXPECT_FALSE(radios[1]->TabStop());
  Driver.Click(At(radios[0]));
  Driver.RunUntilIdle();
  EXPECT_TRUE(radios[0]->Checked());
  EXPECT_FALSE(radios[2]->Checked());
}

TEST_F(ButtonTest, ClassicFacesOfButtonAndCheckBox) {
  // Takes the focus, since a focused button would get the default look and change the edges tested
  // below.
  auto* focus = Add<TLoggingControl>({200, 100, 250, 120}, "focus");
  // The captions are empty so that no text covers the pixels looked at.
  TButton* plain = AddButton(u"", {10, 10, 85, 35});
  TButton* deflt = AddButton(u"", {100, 10, 175, 35});
  deflt->SetDefault(true);
  auto* checked = Add<TCheckBox>({10, 50, 110, 67});
  checked->SetState(cbChecked);
  auto* grayed = Add<TCheckBox>({10, 80, 110, 97});
  grayed->SetAllowGrayed(true);
  grayed->SetState(cbGrayed);
  ShowForm();
  focus->SetFocus();
  Driver.RunUntilIdle();
  // The points count from each control's corner. A button of 75 by 25 has its last pixel at (74,
  // 24). A check box here is 17 high and its box 13, so the box starts at row (17 - 13) / 2 = 2.
  struct Case {
    const char* what;
    TWinControl* control;
    TPoint at;
    int32_t color;
  } cases[] = {
      {"raised edge, top left", plain, {0, 0}, COLOR_BTNHIGHLIGHT},
      {"inner light", plain, {1, 1}, COLOR_3DLIGHT},
      {"dark outer bottom right", plain, {74, 24}, COLOR_3DDKSHADOW},
      {"shadow inside it", plain, {73, 23}, COLOR_BTNSHADOW},
      {"face", plain, {30, 12}, COLOR_BTNFACE},
      {"default frame", deflt, {0, 0}, COLOR_WINDOWFRAME},
      {"default frame, bottom right", deflt, {74, 24}, COLOR_WINDOWFRAME},
      {"raised edge inside the frame", deflt, {1, 1}, COLOR_BTNHIGHLIGHT},
      {"sunken box", checked, {0, 2}, COLOR_BTNSHADOW},
      {"white inside a checked box", checked, {3, 5}, COLOR_WINDOW},
      {"black tick", checked, {3, 8}, COLOR_WINDOWTEXT},
      {"face inside a grayed box", grayed, {3, 5}, COLOR_BTNFACE},
      {"shadow tick of a grayed box", grayed, {3, 8}, COLOR_BTNSHADOW},
  };
  for (const Case& c : cases) EXPECT_EQ(PixelOf(c.control, c.at), GetSysColor(c.color)) << c.what;
}

TEST_F(ButtonTest, AlignmentPutsTheMarkOnTheOtherSide) {
  auto* left = Add<TCheckBox>({10, 10, 110, 27});
  left->SetAlignment(taLeftJustify);
  auto* radio = Add<TRadioButton>({10, 40, 110, 57});
  radio->SetAlignment(taLeftJustify);
  radio->SetChecked(true);
  ShowForm();
  // The 13-pixel box at the right edge: its sunken frame starts 13 pixels in.
  EXPECT_EQ(PixelOf(left, {100 - 13, 2}), GetSysColor(COLOR_BTNSHADOW));
  // The control is 100 wide, so the box covers columns 87 to 99 and rows 2 to 14. Its middle is
  // column 93, row 8.
  EXPECT_EQ(PixelOf(left, {100 - 7, 8}), GetSysColor(COLOR_WINDOW));
  EXPECT_NE(PixelOf(left, {1, 8}), GetSysColor(COLOR_WINDOW)) << "no box on the left";
  EXPECT_EQ(PixelOf(radio, {100 - 7, 8}), GetSysColor(COLOR_WINDOWTEXT)) << "the dot of a checked radio button";
}
