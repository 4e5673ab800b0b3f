// The date-and-time picker's caption label (the position table itself is
// the styled combo box's and tested there).
#include "controls/datepicker/daz_date_time_picker.h"
#include "controls/tests/datepicker/picker_fixture.h"

namespace {

using namespace datepicker;

class DazLabel : public PickerFixture {
 protected:
  // The left 120, top 40, width 200 and height 24 given here are the numbers the expected label
  // positions are worked out from.
  TDazDateTimePicker* Picker() {
    auto* picker = AddPicker<TDazDateTimePicker>(Bounds(120, 40, 200, 24));
    ShowForm();
    return picker;
  }
};

TEST_F(DazLabel, TheLabelIsMadeOnTheFirstCaptionAndPlacedBesideThePicker) {
  TDazDateTimePicker* picker = Picker();
  // Reading the caption must not make the label either: it gives an empty text while there is
  // none.
  EXPECT_EQ(picker->PickerLabel(), nullptr);
  EXPECT_EQ(picker->LabelCaption(), u"");
  picker->SetLabelCaption(u"Stocking date");
  TLabel* label = picker->PickerLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent(), Form);
  EXPECT_EQ(label->FocusControl(), picker);
  // The default margin is 4, so the label's right edge is at 116. Its left edge depends on the
  // caption's width in the current font and is therefore computed.
  EXPECT_EQ(label->Left() + label->Width() + 4, picker->Left()) << "left of the picker by the margin";
  EXPECT_EQ(label->Top(), picker->Top());
  // Positions are in the parent's coordinates. The first row puts the label's left edge at 116,
  // where the default position has its right edge. For the last, the top is the picker's bottom,
  // 64, plus the margin of 4, giving 68.
  struct Case {
    TLabelPosition Position;
    int32_t Left, Top;  // -1: not checked
  } cases[] = {{lpLeftTopLeft, 120 - 4, 40},
               {lpTopLeft, 120, 40 - label->Height() - 4},
               {lpRightCenter, 120 + 200 + 4, 40 + (24 - label->Height()) / 2},
               {lpBottomCenter, 120 + (200 - label->Width()) / 2, 40 + 24 + 4}};
  for (const Case& c : cases) {
    picker->SetLabelPosition(c.Position);
    EXPECT_EQ(label->Left(), c.Left) << c.Position;
    EXPECT_EQ(label->Top(), c.Top) << c.Position;
  }
  picker->SetLabelMargin(10);
  // The loop ended on lpBottomCenter, which still holds, so the top becomes 60 + 24 + 10 = 94.
  picker->SetBounds(150, 60, 200, 24);
  EXPECT_EQ(label->Top(), 60 + 24 + 10) << "follows the picker and the margin";
  auto* panel = Add<TLoggingControl>(Bounds(0, 100, 390, 150), "panel");
  // The label must change parent along with the picker, as its position is relative to the parent
  // they share.
  picker->SetParent(panel);
  EXPECT_EQ(label->Parent(), panel);
}

TEST_F(DazLabel, TheLabelFollowsVisibilityAndEnabledState) {
  TDazDateTimePicker* picker = Picker();
  picker->SetLabelCaption(u"Stocking date");
  TLabel* label = picker->PickerLabel();
  picker->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  picker->SetVisible(true);
  EXPECT_TRUE(label->Visible());
  picker->SetEnabled(false);
  EXPECT_FALSE(label->Enabled());
  picker->SetEnabled(true);
  // Switched on while the picker is enabled, so the label has to be left alone by the disabling
  // that follows.
  picker->SetLabelAlwaysEnabled(true);
  picker->SetEnabled(false);
  EXPECT_TRUE(label->Enabled());
}

TEST_F(DazLabel, ClicksOnTheLabelComeFromThePickerAndFocusMakesItBold) {
  TDazDateTimePicker* picker = Picker();
  picker->SetLabelCaption(u"Stocking date");
  TObject* clicked = nullptr;
  int doubleClicks = 0;
  picker->OnLabelClick = [&](TObject* sender) { clicked = sender; };
  picker->OnLabelDblClick = [&](TObject*) { ++doubleClicks; };
  TLabel* label = picker->PickerLabel();
  Driver.Click(At(label, {3, 3}));
  Driver.RunUntilIdle();
  // Handlers get the picker as sender, not the label that was clicked.
  EXPECT_EQ(clicked, picker);
  Driver.DoubleClick(At(label, {3, 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(doubleClicks, 1);

  picker->SetFocusLabel(true);
  Focus(picker);
  EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
  Focus(Other);
  EXPECT_FALSE(label->Font()->Style().Contains(fsBold));

  // Placed again while focused, it stays bold.
  Focus(picker);
  picker->SetBounds(130, 40, 200, 24);
  EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
  Focus(Other);
  // The opposite check: placing the label after the focus has left must not bring the bold back.
  picker->SetBounds(120, 40, 200, 24);
  EXPECT_FALSE(label->Font()->Style().Contains(fsBold));
}

TEST_F(DazLabel, TheLabelFontIsTakenOnlyWithoutParentFont) {
  TDazDateTimePicker* picker = Picker();
  picker->SetLabelCaption(u"Stocking date");
  TFont big;
  big.SetSize(20);
  ASSERT_TRUE(picker->ParentFont());
  // Ignored while ParentFont is on. The same font is given again below, so the switch alone
  // decides the outcome.
  picker->SetLabelFont(&big);
  EXPECT_NE(picker->LabelFont()->Size(), 20);
  picker->SetParentFont(false);
  picker->SetLabelFont(&big);
  EXPECT_EQ(picker->LabelFont()->Size(), 20);
  EXPECT_EQ(picker->PickerLabel()->Font()->Size(), 20);
  // The caption's width at the new size places it.
  EXPECT_EQ(picker->PickerLabel()->Left() + picker->PickerLabel()->Width() + 4, picker->Left());
}

TEST_F(DazLabel, APickerMadeAtRunTimeKeepsItsLabelInItsOwnFontWhileParentFontIsOn) {
  TDazDateTimePicker* picker = Picker();
  ASSERT_TRUE(picker->ParentFont());
  TFont formFont;
  formFont.Assign(Form->Font());
  formFont.SetSize(14);
  // The size travels from the form to the picker through ParentFont, and from there to the label
  // when the caption makes it.
  Form->SetFont(&formFont);
  picker->SetLabelCaption(u"Stocking date");
  TLabel* label = picker->PickerLabel();
  EXPECT_EQ(label->Font()->Size(), 14);
  picker->SetBounds(130, 40, 200, 24);
  EXPECT_EQ(label->Font()->Size(), 14) << "placing it again keeps the picker's font";
  formFont.SetSize(11);
  Form->SetFont(&formFont);
  // Placing the label again takes up the picker's current font, now 11.
  picker->SetLabelPosition(lpTopLeft);
  EXPECT_EQ(label->Font()->Size(), 11);
  // Without ParentFont the label takes LabelFont from then on.
  TFont own;
  own.SetSize(20);
  picker->SetParentFont(false);
  picker->SetLabelFont(&own);
  picker->SetBounds(120, 40, 200, 24);
  EXPECT_EQ(label->Font()->Size(), 20);
}

TEST_F(DazLabel, ALabelFreedWithItsParentIsForgotten) {
  auto* panel = Add<TLoggingControl>(Bounds(0, 100, 390, 150), "panel");
  auto* picker = new TDazDateTimePicker(Form);
  picker->SetParent(panel);
  picker->SetBounds(120, 20, 200, 24);
  picker->SetLabelCaption(u"Stocking date");
  ShowForm();
  picker->SetParent(Form);
  // Moving the picker took the label along to the form, so it is put back by hand. The panel then
  // owns the label as a child but not the picker, and deleting it frees the label while the picker
  // lives on.
  picker->PickerLabel()->SetParent(panel);
  delete panel;
  EXPECT_EQ(picker->PickerLabel(), nullptr);
  // Moving and hiding would both reach for the label, so a pointer kept to the freed one would be
  // used here.
  picker->SetBounds(100, 20, 200, 24);
  picker->SetVisible(false);
  EXPECT_EQ(picker->LabelCaption(), u"");
}

}  // namespace
