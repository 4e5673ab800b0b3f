/*
 * Checks where a combo box's attached label is placed and how it follows the combo. The
 * parameterised part calls the pure placement function with fixed rectangles, and the rest drives
 * a real combo on a form and compares the label's position, parent, font and state with the
 * combo's own. Tests that move the focus show the form first.
 */
#include "controls/tests/combo/combo_fixture.h"
#include "platform/ui/controls/containers/panel.h"

namespace {

using namespace combo;

struct LabelCase {
  TLabelPosition Position;
  TPoint Origin;
};

// Control at (100, 50) sized 80 x 20; caption 30 wide; label 34 x 13; margin 4.
class LabelOrigins : public ::testing::TestWithParam<LabelCase> {};

// The left positions step back by the caption width, not the label width: 100 - 30 - 4 = 66. The
// centred ones use the label's size: x = 100 + (80 - 34) / 2 = 123, and y = 50 + (20 - 13) / 2 =
// 53.
TEST_P(LabelOrigins, FollowThePositionTable) {
  TPoint at = LabelOrigin(GetParam().Position, Bounds(100, 50, 80, 20), 30, {34, 13}, 4);
  EXPECT_EQ(at.x, GetParam().Origin.x);
  EXPECT_EQ(at.y, GetParam().Origin.y);
}

INSTANTIATE_TEST_SUITE_P(All, LabelOrigins,
                         ::testing::Values(LabelCase{lpLeftTop, {66, 50}}, LabelCase{lpLeftCenter, {66, 53}},
                                           LabelCase{lpLeftBottom, {66, 57}}, LabelCase{lpTopLeft, {100, 33}},
                                           LabelCase{lpBottomLeft, {100, 74}}, LabelCase{lpLeftTopLeft, {96, 50}},
                                           LabelCase{lpLeftCenterLeft, {96, 53}}, LabelCase{lpLeftBottomLeft, {96, 57}},
                                           LabelCase{lpTopCenter, {123, 33}}, LabelCase{lpBottomCenter, {123, 74}},
                                           LabelCase{lpRightTop, {184, 50}}, LabelCase{lpRightCenter, {184, 53}},
                                           LabelCase{lpRighBottom, {184, 57}}));

TEST(LabelOrigin, CentresTruncateTowardsZero) {
  // (H - lh) = -5: -2, not -3.
  EXPECT_EQ(LabelOrigin(lpLeftCenter, Bounds(0, 10, 10, 8), 0, {5, 13}, 0).y, 8);
  // Here 4 - 9 = -5 is halved to -2, giving 10 - 2 = 8; rounding down would give 7.
  EXPECT_EQ(LabelOrigin(lpTopCenter, Bounds(10, 0, 4, 8), 0, {9, 13}, 0).x, 8);
}

using ComboLabel = ComboFixture;

TEST_F(ComboLabel, TheLabelIsMadeOnTheFirstCaptionBesideTheCombo) {
  // This has to be checked before a caption is set, since the caption creates the label.
  EXPECT_EQ(Combo->ComboLabel(), nullptr);
  EXPECT_EQ(Combo->LabelCaption(), u"");
  Combo->SetLabelCaption(u"Species");
  TLabel* label = Combo->ComboLabel();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent(), Form);
  EXPECT_EQ(label->FocusControl(), Combo);
  EXPECT_EQ(Combo->LabelCaption(), u"Species");
  EXPECT_EQ(label->Left() + label->Width() + 4, Combo->Left()) << "left of the combo by the margin";
  EXPECT_EQ(label->Top(), Combo->Top());

  Combo->SetLabelPosition(lpLeftTopLeft);
  // The right-hand side contains no label width, unlike the check for the default position above.
  EXPECT_EQ(label->Left(), Combo->Left() - 4) << "whatever the caption's width";
  Combo->SetLabelPosition(lpBottomLeft);
  Combo->SetBounds(20, 30, 150, Combo->Height());
  EXPECT_EQ(label->Left(), 20) << "moves with the combo";
  EXPECT_EQ(label->Top(), 30 + Combo->Height() + 4);
}

TEST_F(ComboLabel, ACaptionGivenBeforeTheParentShowsOnceTheComboIsPlaced) {
  TZezComboBox* combo = new TZezComboBox(Form);
  combo->SetLabelCaption(u"Weir");
  // The combo has no parent yet, so the label exists but has nowhere to show.
  EXPECT_EQ(combo->ComboLabel()->Parent(), nullptr);
  combo->SetParent(Form);
  combo->SetBounds(60, 80, 150, 22);
  TLabel* label = combo->ComboLabel();
  EXPECT_EQ(label->Parent(), Form);
  EXPECT_EQ(label->Left() + label->Width() + 4, combo->Left());
  EXPECT_EQ(label->Top(), combo->Top());
  // Moved onto another parent, the label goes along.
  TPanel* panel = Add<TPanel>(Bounds(300, 10, 200, 100));
  combo->SetParent(panel);
  EXPECT_EQ(label->Parent(), panel);
}

TEST_F(ComboLabel, TheLabelFollowsVisibilityAndEnabledState) {
  Combo->SetLabelCaption(u"Species");
  TLabel* label = Combo->ComboLabel();
  Combo->SetVisible(false);
  EXPECT_FALSE(label->Visible());
  Combo->SetVisible(true);
  EXPECT_TRUE(label->Visible());
  Combo->SetEnabled(false);
  EXPECT_FALSE(label->Enabled());
  // The combo is enabled again first, so that the next SetEnabled(false) is a real change and
  // tests the new option.
  Combo->SetEnabled(true);
  Combo->SetLabelAlwaysEnabled(true);
  Combo->SetEnabled(false);
  EXPECT_TRUE(label->Enabled());
}

TEST_F(ComboLabel, LabelFontIsIgnoredWhileParentFontIsOn) {
  Combo->SetLabelCaption(u"Species");
  TFont big;
  big.SetSize(20);
  // The check below means something only while ParentFont is on, so the test stops here if that
  // default changes.
  ASSERT_TRUE(Combo->ParentFont());
  Combo->SetLabelFont(&big);
  EXPECT_NE(Combo->LabelFont()->Size(), 20);
  Combo->SetParentFont(false);
  Combo->SetLabelFont(&big);
  EXPECT_EQ(Combo->LabelFont()->Size(), 20);
  // The size is checked on the label itself too, not just on the combo's LabelFont.
  EXPECT_EQ(Combo->ComboLabel()->Font()->Size(), 20);
}

TEST_F(ComboLabel, FocusLabelMakesTheLabelBoldWhileFocused) {
  Combo->SetLabelCaption(u"Species");
  Combo->SetFocusLabel(true);
  ShowForm();
  Focus(Combo);
  EXPECT_TRUE(Combo->ComboLabel()->Font()->Style().Contains(fsBold));
  Focus(Other);
  EXPECT_FALSE(Combo->ComboLabel()->Font()->Style().Contains(fsBold));
}

TEST_F(ComboLabel, TheFocusedLabelStaysBoldWhenItIsPlacedAgain) {
  Combo->SetLabelCaption(u"Species");
  Combo->SetParentFont(false);
  Combo->SetFocusLabel(true);
  ShowForm();
  Focus(Combo);
  // Moving the combo and changing the position both place the label again; neither may reset the
  // bold style that the focus gave it.
  Combo->SetBounds(70, 40, 150, Combo->Height());
  Combo->SetLabelPosition(lpTopLeft);
  EXPECT_TRUE(Combo->ComboLabel()->Font()->Style().Contains(fsBold));
  Focus(Other);
  // The reverse case: placing the label after the focus has left must not bring the bold style
  // back.
  Combo->SetBounds(60, 40, 150, Combo->Height());
  EXPECT_FALSE(Combo->ComboLabel()->Font()->Style().Contains(fsBold));
}

}  // namespace
