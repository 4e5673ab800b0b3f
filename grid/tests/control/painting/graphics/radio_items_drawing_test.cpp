// Radio groups: which item is checked (by index, or by the cell's text with
// index -1), where the buttons and texts go in the glyph, drawn and classic
// styles, the selection's text colour and a canvas whose y axis points up.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "grid/options/control_look.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/frame_controls.h"
#include "platform/rtl/string_list.h"

namespace {

// Draws radio groups with DrawRadioItems straight onto the test canvas, without a graphic in a
// cell, and checks which button is marked and where buttons and texts land. SetUp fills the three
// item texts that most tests pass in. Glyph styles are checked by looking for the resource picture
// at its expected place, the drawn style by the pixel in the middle of a button, and the classic
// style by comparing with a reference picture drawn through DrawFrameControl. Tests that draw
// repeatedly clear the bitmap between passes.
class RadioItemsDrawingTest : public CellPaintTest {
 protected:
  void SetUp() override {
    CellPaintTest::SetUp();
    Items.Add(u"pike");
    Items.Add(u"perch");
    Items.Add(u"zander");
  }
  // A line is never lower than the 16-pixel glyph, so with a small font the buttons still do not
  // overlap.
  int32_t LineHeight() { return std::max(Canvas()->TextHeight(u"gh"), 16); }
  // Which of the three vertical glyph buttons show the checked glyph.
  std::vector<bool> CheckedButtons(const TRect& rect) {
    std::vector<bool> checked;
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t top = rect.Top + LineHeight() * i + 2;
      const bool on = ResourceGlyphAt(u"DSGRAD05", rect.Left + 2, top);
      // An unchecked button must show its own glyph; without this check a missing button would
      // pass as unchecked.
      EXPECT_TRUE(on || ResourceGlyphAt(u"DSGRAD06", rect.Left + 2, top)) << i;
      checked.push_back(on);
    }
    return checked;
  }
  TStringList Items;
};

TEST_F(RadioItemsDrawingTest, TheCheckedItemComesFromTheIndexOrTheCellText) {
  struct Case {
    int32_t index;
    const char16_t* cellText;
    std::vector<bool> checked;
  };
  // Indexes count from 0, so 1 checks the second item. With -1 the cell's text is looked up among
  // the items, and a text that is not there, such as "carp", checks none, as does an index past
  // the end.
  const Case cases[] = {
      {1, u"", {false, true, false}},
      {-1, u"zander", {false, false, true}},
      {-1, u"carp", {false, false, false}},
      {5, u"", {false, false, false}},
      // An index from a damaged file, the largest there is: no item.
      {std::numeric_limits<int32_t>::max(), u"", {false, false, false}},
  };
  const TRect rect{10, 4, 120, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    ClearBitmap(Bitmap);
    grid->SetCells(2, 2, c.cellText);
    // The pair 2, 2 names the cell filled just above, whose text decides when the index is -1.
    grid->DrawRadioItems(Canvas(), rect, 3, c.index, false, false, &Items, false, 2, 2, gridlook::csWinXP, 1, false);
    EXPECT_EQ(CheckedButtons(rect), c.checked);
  }
}

TEST_F(RadioItemsDrawingTest, DisabledGroupsUseTheDisabledGlyphsUnlessForcedActive) {
  const TRect rect{10, 4, 120, 100};
  grid->DrawRadioItems(Canvas(), rect, 1, 0, false, true, nullptr, false, 2, 2, gridlook::csZUV, 1, false);
  // Without texts the button is centred.
  const int32_t left = rect.Left + (rect.Width() - 16) / 2;
  EXPECT_TRUE(ResourceGlyphAt(u"DSGRAD03", left, rect.Top + 2));
  ClearBitmap(Bitmap);
  // Only this setting differs between the two calls; the group is still passed as disabled, yet
  // gets the active glyph.
  grid->ControlLook()->SetRadioAlwaysActive(true);
  grid->DrawRadioItems(Canvas(), rect, 1, 0, false, true, nullptr, false, 2, 2, gridlook::csZUV, 1, false);
  EXPECT_TRUE(ResourceGlyphAt(u"DSGRAD01", left, rect.Top + 2));
}

TEST_F(RadioItemsDrawingTest, HorizontalGroupsAdvanceByButtonAndTextWidth) {
  const TRect rect{10, 4, 220, 40};
  grid->DrawRadioItems(Canvas(), rect, 2, 1, true, false, &Items, false, 2, 2, gridlook::csWinXP, 1, false);
  const int32_t top = rect.Top + (rect.Height() - 16) / 2;
  EXPECT_TRUE(ResourceGlyphAt(u"DSGRAD06", rect.Left + 2, top));
  // The first button starts at 10 + 2 = 12 and is 16 wide, so the second starts at 28 plus the
  // width of "pike".
  const int32_t second = rect.Left + 2 * 16 - 14 + Canvas()->TextWidth(u"pike");
  EXPECT_TRUE(ResourceGlyphAt(u"DSGRAD05", second, top));
}

TEST_F(RadioItemsDrawingTest, DrawnButtonsMarkTheCheckedOneInTheLookColour) {
  grid->ControlLook()->SetColor(clRed);
  const TRect rect{10, 4, 120, 100};
  grid->DrawRadioItems(Canvas(), rect, 2, 0, false, false, &Items, false, 2, 2, gridlook::csBorland, 1, false);
  const int32_t first = rect.Top + 2, second = rect.Top + LineHeight() + 2;
  // The middle of the 16-pixel button: the look's colour when checked, the plain button face when
  // not.
  EXPECT_EQ(Pixel(rect.Left + 2 + 8, first + 8), clRed);
  EXPECT_EQ(Pixel(rect.Left + 2 + 8, second + 8), ColorToRGB(clBtnFace));
}

TEST_F(RadioItemsDrawingTest, ClassicButtonsAreFrameControlsOfRadioSize) {
  const int32_t size = grid->ControlLook()->RadioSize();
  const TRect rect{10, 4, 120, 100};
  // Unlike LineHeight(), this has no minimum of 16: classic buttons follow the bare text height.
  const int32_t lineHeight = Canvas()->TextHeight(u"gh");
  grid->DrawRadioItems(Canvas(), rect, 2, 1, false, false, nullptr, false, 2, 2, gridlook::csClassic, 1, false);
  // The lambda draws the expected picture, which must match what DrawRadioItems left on the
  // bitmap.
  EXPECT_TRUE(SameAs([&](TCanvas* canvas) {
    for (int32_t i = 0; i < 2; ++i) {
      const int32_t left = rect.Left + (rect.Width() - size) / 2, top = rect.Top + lineHeight * i + 2;
      TRect box{left, top, left + size, top + size};
      DrawFrameControl(canvas->Handle(), &box, DFC_BUTTON, DFCS_BUTTONRADIO | (i == 1 ? uint32_t(DFCS_CHECKED) : 0u));
    }
  }));
}

// A scaled button and its text offset round halves to the even neighbour.
TEST_F(RadioItemsDrawingTest, ScaledClassicButtonsRoundHalvesToEven) {
  struct Case {
    double scale;
    bool withText;
    int32_t side;        // 10 x scale
    int32_t textOffset;  // (10 + 4) x scale
  };
  const Case cases[] = {
      {1.25, false, 12, 18},  // 12.5 -> 12
      {1.75, true, 18, 24},   // 17.5 -> 18, 24.5 -> 24
  };
  grid->ControlLook()->SetRadioSize(10);
  TStringList one;
  one.Add(u"pike");
  const TRect rect{10, 4, 120, 100};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    ClearBitmap(Bitmap);
    grid->DrawRadioItems(Canvas(), rect, 1, 0, false, false, c.withText ? &one : nullptr, false, 2, 2,
                         gridlook::csClassic, c.scale, false);
    EXPECT_TRUE(SameAs([&](TCanvas* canvas) {
      // Centring uses the unscaled size of 10: the button starts at 10 + (110 - 10) / 2 = 60,
      // although its scaled side is 12.
      const int32_t left = c.withText ? rect.Left + 2 : rect.Left + (rect.Width() - 10) / 2, top = rect.Top + 2;
      TRect box{left, top, left + c.side, top + c.side};
      DrawFrameControl(canvas->Handle(), &box, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
      if (!c.withText) return;
      // The text is written without a background, so that it paints nothing but its letters.
      SetBkMode(canvas->Handle(), TRANSPARENT);
      canvas->Brush()->SetStyle(bsClear);
      // With a scale of 1.75 the text starts at 12 + 24 = 36, level with the top of the rectangle.
      canvas->TextOut(left + c.textOffset, top - 2, u"pike");
    }));
  }
}

TEST_F(RadioItemsDrawingTest, AnUpwardCanvasStacksTheItemsUpwards) {
  // The rectangle starts at 70 to leave room for the items, which are placed from its top towards
  // smaller y values.
  const TRect rect{10, 70, 120, 110};
  grid->DrawRadioItems(Canvas(), rect, 2, 1, false, false, nullptr, false, 2, 2, gridlook::csWinXP, 1, true);
  const int32_t left = rect.Left + (rect.Width() - 16) / 2;
  // The margin of 2 changes its sign as well: the first item is at 70 - 2 = 68, the second one
  // line height less.
  EXPECT_TRUE(ResourceGlyphAt(u"DSGRAD06", left, rect.Top - 2));
  EXPECT_TRUE(ResourceGlyphAt(u"DSGRAD05", left, rect.Top - LineHeight() - 2));
}

TEST_F(RadioItemsDrawingTest, ASelectedGroupWritesInTheSelectionTextColour) {
  grid->SetSelectionTextColor(clRed);
  const TRect rect{10, 4, 120, 100};
  grid->DrawRadioItems(Canvas(), rect, 1, 0, false, false, &Items, true, 2, 2, gridlook::csWinXP, 1, false);
  // The selection colour is still set on the canvas font after the call.
  EXPECT_EQ(Canvas()->Font()->Color(), clRed);
  int32_t red = 0;
  for (int32_t y = rect.Top; y < rect.Top + 18; ++y)
    for (int32_t x = rect.Left + 20; x < rect.Left + 60; ++x)
      if (Pixel(x, y) == clRed) ++red;
  EXPECT_GT(red, 0);
}

}  // namespace
