// The grid's check box: defaults, toggling by mouse, Space and accelerator,
// read-only boxes, repainting, transparency over its parent.
#include <gtest/gtest.h>

#include "grid/buttons/grid_check_box.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/keyboard.h"

namespace {

// Counts its paints.
class TCountingCheckBox : public TDazCheckBox {
 public:
  using TDazCheckBox::TDazCheckBox;
  int32_t Paints = 0;

 protected:
  // The count goes up before the inherited paint and nothing sets it back, so a test takes the
  // value beforehand and compares with it.
  void Paint() override {
    ++Paints;
    TDazCheckBox::Paint();
  }
};

class GridCheckBoxTest : public ControlTest {
 protected:
  // Puts a box on the form whose clicks add up in the fixture's Clicks. A test that assigns its
  // own OnClick replaces this handler and must count for itself.
  TCountingCheckBox* AddBox() {
    // The four numbers are edges, not sizes: 118 - 20 = 98 wide and 40 - 20 = 20 high, the size a
    // new box has by itself. The pixel positions in the tests below rest on it.
    TCountingCheckBox* box = Add<TCountingCheckBox>({20, 20, 118, 40});
    box->OnClick = [this](TObject*) { ++Clicks; };
    return box;
  }
  int32_t Clicks = 0;
};

TEST_F(GridCheckBoxTest, ANewBoxIsCalledByItsClassAndIsUnchecked) {
  TDazCheckBox box(nullptr);
  EXPECT_EQ(box.Caption(), u"TDazCheckBox");
  EXPECT_EQ(box.Width(), 98);
  EXPECT_EQ(box.Height(), 20);
  EXPECT_EQ(box.State(), cbUnchecked);
  EXPECT_EQ(box.Alignment(), taLeftJustify);
  EXPECT_EQ(box.ButtonVertAlign(), tlTop);
  EXPECT_FALSE(box.Transparent() || box.ReadOnly() || box.ReturnIsTab() || box.Ellipsis());
}

TEST_F(GridCheckBoxTest, ClickAndSpaceToggleAndClick) {
  TCountingCheckBox* box = AddBox();
  ShowForm();
  Driver.Click(At(box));
  Driver.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(Clicks, 1);
  // No SetFocus here, so the key goes wherever the click before it left the focus. Clicks is not
  // reset either, hence the total of 2.
  Driver.PressKey(VK_SPACE);
  Driver.RunUntilIdle();
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(Clicks, 2);
}

// A click handler may free the box that the mouse clicked.
TEST_F(GridCheckBoxTest, AClickHandlerMayFreeItsBox) {
  for (const bool bySpace : {false, true}) {
    SCOPED_TRACE(bySpace ? "Space" : "mouse");
    auto* box = Add<TDazCheckBox>({20, 20, 118, 40});
    int32_t clicks = 0;
    // The count comes before the delete: the handler is stored in the box's own OnClick, so its
    // captures must not be used once the box is gone.
    box->OnClick = [&](TObject*) {
      ++clicks;
      delete box;
    };
    ShowForm();
    if (bySpace) {
      box->SetFocus();
      Driver.PressKey(VK_SPACE);
    } else {
      Driver.Click(At(box));
    }
    Driver.RunUntilIdle();
    EXPECT_EQ(clicks, 1);
    // The deleted box has also left the form's list, so the second pass starts with an empty form
    // and adds a new box.
    EXPECT_EQ(Form->ControlCount(), 0);
  }
}

TEST_F(GridCheckBoxTest, AReadOnlyBoxKeepsItsStateOnClickAndSpace) {
  TCountingCheckBox* box = AddBox();
  // ReadOnly is set first on purpose: it holds back the user's input, while SetChecked from code
  // still takes effect.
  box->SetReadOnly(true);
  box->SetChecked(true);
  ShowForm();
  Driver.Click(At(box));
  Driver.PressKey(VK_SPACE);
  Driver.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
}

TEST_F(GridCheckBoxTest, SettingCheckedToItsValueStillRepaints) {
  TCountingCheckBox* box = AddBox();
  ShowForm();
  const int32_t before = box->Paints;
  // A new box is already unchecked, so this call changes no state. The repaint must come from the
  // call itself.
  box->SetChecked(false);
  Driver.RunUntilIdle();
  EXPECT_GT(box->Paints, before);
}

TEST_F(GridCheckBoxTest, TheAcceleratorTogglesTheBox) {
  TCountingCheckBox* box = AddBox();
  box->SetCaption(u"&Match case");
  ShowForm();
  Driver.PressKey('M', TShiftState{ssAlt});
  Driver.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
}

// The mouse, Space and the accelerator reach the same action: a toggle and one click.
TEST_F(GridCheckBoxTest, TheAcceleratorClicksLikeTheMouseAndSpace) {
  TCountingCheckBox* box = AddBox();
  box->SetCaption(u"&Match case");
  bool checkedAtClick = false;
  // Replaces the handler from AddBox. Reading Checked inside it shows the order: the state has
  // already changed when OnClick runs.
  box->OnClick = [&](TObject*) {
    ++Clicks;
    checkedAtClick = box->Checked();
  };
  ShowForm();
  Driver.PressKey('M', TShiftState{ssAlt});
  Driver.RunUntilIdle();
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(Clicks, 1);
  EXPECT_TRUE(checkedAtClick);
}

TEST_F(GridCheckBoxTest, ATransparentBoxShowsItsParentAndAnOpaqueOneItsColour) {
  Form->SetColor(clYellow);
  TCountingCheckBox* box = AddBox();
  box->SetColor(clRed);
  box->SetCaption(u"");
  ShowForm();
  // Right of the 13 pixel box and inside the 98 by 20 control. With the caption empty nothing but
  // background is painted here.
  const TPoint free{80, 16};
  // A COLORREF holds blue, green and red from the high byte down, so 0x0000FF is red and 0x00FFFF
  // is yellow.
  EXPECT_EQ(TTestDriver::Pixel(box->Handle(), free), COLORREF(0x0000FF));
  box->SetTransparent(true);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(box->Handle(), free), COLORREF(0x00FFFF));
  box->SetTransparentChaching(true);
  // The background is cached while painting, so a repaint has to run before the cache can be
  // checked.
  box->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_TRUE(box->HasCachedBackground());
  EXPECT_EQ(TTestDriver::Pixel(box->Handle(), free), COLORREF(0x00FFFF));
  // Position and height stay as they were. The change of width from 98 to 100 is enough to drop
  // the cache, and at once, without waiting for a paint.
  box->SetBounds(20, 20, 100, 20);
  EXPECT_FALSE(box->HasCachedBackground()) << "moving a transparent box drops its background";
}

TEST_F(GridCheckBoxTest, TheClassicBoxSitsByAlignmentAndLayout) {
  TCountingCheckBox* box = AddBox();
  box->SetColor(clWhite);
  box->SetCaption(u"");
  ShowForm();
  // A classic box is 13 by 13 with a sunken edge: its top-left pixel is the shadow.
  const struct {
    TLeftRight Align;
    TTextLayout Layout;
    // In the control's own pixels. At the right the box starts at 98 - 13 = 85.
    TPoint Corner;
  } cases[] = {{taLeftJustify, tlTop, {0, 4}},
               {taRightJustify, tlTop, {85, 4}},
               {taLeftJustify, tlCenter, {0, 4}},
               {taLeftJustify, tlBottom, {0, 3}}};
  for (const auto& c : cases) {
    box->SetAlignment(c.Align);
    box->SetButtonVertAlign(c.Layout);
    Driver.RunUntilIdle();
    EXPECT_EQ(TTestDriver::Pixel(box->Handle(), c.Corner), GetSysColor(COLOR_BTNSHADOW)) << c.Corner.x << c.Corner.y;
    // The pixel above the corner still has the control's white, which pins the box's top edge to
    // exactly this row.
    EXPECT_EQ(TTestDriver::Pixel(box->Handle(), {c.Corner.x, c.Corner.y - 1}), COLORREF(0xFFFFFF));
  }
}

}  // namespace
