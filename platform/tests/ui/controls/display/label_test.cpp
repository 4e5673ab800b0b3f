/*
 * These tests check a label by what it ends up with: its bounds, the focus it hands on and the
 * pixels it leaves on its form. A label draws on its parent's window, so the drawing tests show
 * the form first and then scan that window within the label's bounds for a colour. The sizing
 * tests need no shown form and compare bounds with the measured extent of the text.
 */
#include <gtest/gtest.h>

#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/control_text.h"
#include "platform/ui/controls/display/label.h"

namespace {

// The rows of a control (on its parent's window) that hold pixels of the given colour.
std::vector<int32_t> RowsWithColour(TControl* control, COLORREF colour) {
  // Rows come out once each and in ascending order, so front() and back() are the highest and
  // lowest row with the colour. The result is empty if no pixel matches, and callers must check
  // that before they use either end.
  std::vector<int32_t> rows;
  for (int32_t y = 0; y < control->Height(); ++y)
    for (int32_t x = 0; x < control->Width(); ++x)
      if (TTestDriver::Pixel(control->Parent()->Handle(), {control->Left() + x, control->Top() + y}) == colour) {
        rows.push_back(y);
        break;
      }
  return rows;
}

}  // namespace

TEST_F(ControlTest, LabelSizesToItsTextKeepingTheEdgeItsAlignmentNames) {
  auto* left = Add<TLabel>({10, 10, 200, 30});
  left->SetCaption(u"Hello &world");
  TSize extent = ControlTextExtent(left->Font(), u"Hello &world");
  EXPECT_EQ(left->Width(), extent.cx);
  EXPECT_EQ(left->Height(), extent.cy);
  EXPECT_EQ(left->Left(), 10);

  auto* right = Add<TLabel>({10, 40, 200, 60});
  right->SetAlignment(taRightJustify);
  // The edge is measured after the alignment is set and before the caption, so it is the one that
  // the resize has to keep.
  int32_t rightEdge = right->Left() + right->Width();
  right->SetCaption(u"Short");
  EXPECT_EQ(right->Left() + right->Width(), rightEdge) << "a right-aligned label grows to the left";

  auto* wrapped = Add<TLabel>({10, 70, 200, 90});
  wrapped->SetWordWrap(true);
  wrapped->SetWidth(60);
  wrapped->SetCaption(u"one two three four five six");
  EXPECT_EQ(wrapped->Width(), 60) << "word wrap keeps the width";
  // extent.cy is the height of one line from the first label, so this asks for at least three
  // lines.
  EXPECT_GE(wrapped->Height(), 3 * extent.cy) << "and the height follows the lines";
}

TEST_F(ControlTest, LabelAcceleratorFocusesItsFocusControl) {
  auto* first = Add<TLoggingControl>({10, 10, 60, 30}, "first");
  auto* target = Add<TLoggingControl>({10, 40, 60, 60}, "target");
  auto* label = Add<TLabel>({100, 40, 150, 60});
  label->SetCaption(u"&Name");
  label->SetFocusControl(target);
  ShowForm();
  // Focus starts elsewhere, so it can reach the target only through the accelerator.
  first->SetFocus();
  Driver.PressKey('N', {ssAlt});
  Driver.RunUntilIdle();
  EXPECT_TRUE(target->Focused());
  first->SetFocus();
  Driver.PressKey('N');
  Driver.RunUntilIdle();
  EXPECT_TRUE(target->Focused()) << "the letter alone works where the focused control takes no characters";
  delete target;
  EXPECT_EQ(label->FocusControl(), nullptr) << "the label forgets a freed focus control";
}

TEST_F(ControlTest, LabelLayoutPlacesTheTextVertically) {
  const TTextLayout layouts[] = {tlTop, tlCenter, tlBottom};
  TLabel* labels[3];
  for (int i = 0; i < 3; ++i) {
    labels[i] = Add<TLabel>({10 + 60 * i, 10, 60 + 60 * i, 70});
    labels[i]->SetAutoSize(false);
    // The bounds are given again once auto size is off, so each label is 60 high whatever size it
    // took before.
    labels[i]->SetBounds(10 + 60 * i, 10, 50, 60);
    labels[i]->SetCaption(u"Ag");
    labels[i]->SetLayout(layouts[i]);
  }
  ShowForm();
  std::vector<int32_t> top = RowsWithColour(labels[0], 0), centre = RowsWithColour(labels[1], 0),
                       bottom = RowsWithColour(labels[2], 0);
  // An empty vector has no front() or back(), so the test stops here instead of reading one.
  ASSERT_FALSE(top.empty());
  ASSERT_FALSE(centre.empty());
  ASSERT_FALSE(bottom.empty());
  EXPECT_LT(top.back(), 20);
  EXPECT_GT(centre.front(), 15);
  EXPECT_LT(centre.back(), 45);
  EXPECT_GT(bottom.front(), 40);
  // The labels share one text, so the gap between the top of the text and its first inked row
  // cancels out. A text 14 high would give (60 - 14) / 2 = 23.
  EXPECT_EQ(centre.front() - top.front(), (60 - labels[0]->Canvas()->TextHeight(u"Ag")) / 2);
}

TEST_F(ControlTest, DisabledLabelIsEmbossed) {
  auto* label = Add<TLabel>({10, 10, 100, 30});
  label->SetCaption(u"Off");
  label->SetEnabled(false);
  ShowForm();
  // Colour 0 is black. A disabled label has to draw in the two system colours below instead.
  EXPECT_TRUE(RowsWithColour(label, 0).empty()) << "no text in the font colour";
  EXPECT_FALSE(RowsWithColour(label, GetSysColor(COLOR_BTNSHADOW)).empty());
  EXPECT_FALSE(RowsWithColour(label, GetSysColor(COLOR_BTNHIGHLIGHT)).empty());
}
