// The drop-down edit's frame, the highlight of a non-editable edit, its text
// rectangle, minimum height and the button's place.
#include "controls/font_height.h"
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window_styles.h"

namespace {

// Adds two helpers that the tests use in turn: a property is changed, Uncover marks the edit for
// repainting, and FramePixel reads the result.
class DropDownFrame : public DropDownFixture {
 protected:
  // A pixel of the edit's whole window, frame included.
  COLORREF FramePixel(TPoint p) {
    // RedrawWindow with these flags only marks the window as dirty, so the queue has to run first
    // or the pixel would still show the old frame.
    Driver.RunUntilIdle();
    return TTestDriver::Pixel(DropDown->Handle(), p, true);
  }
  // Repaints the edit with its frame, as uncovering it would.
  void Uncover() { RedrawWindow(DropDown->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME); }
};

TEST_F(DropDownFrame, ColouredFramesFollowTheFocus) {
  const struct {
    const char* Name;
    TColor Border;
    TColor FocusBorder;
    bool Focused;
    // A COLORREF holds blue, green, red from the high byte down, so red is 0x0000FF and blue is
    // 0xFF0000.
    COLORREF Expected;
  } cases[] = {
      {"border colour unfocused", clRed, clNone, false, 0x0000FF},
      {"border colour focused without a focus colour", clRed, clNone, true, 0x0000FF},
      {"focus colour focused", clNone, clBlue, true, 0xFF0000},
      {"border colour gives way to the focus colour", clRed, clBlue, false, 0x0000FF},
  };
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DropDown->SetBorderColor(c.Border);
    DropDown->SetFocusBorderColor(c.FocusBorder);
    // All rows share one edit, and a row with Focused set leaves the focus on it. Moving the focus
    // away first keeps the next row from inheriting it.
    Other->SetFocus();
    if (c.Focused) DropDown->SetFocus();
    Uncover();
    EXPECT_EQ(FramePixel({0, 0}), c.Expected);
    // Pixel positions start at 0, so the far corner of the window is one less than its width and
    // height.
    EXPECT_EQ(FramePixel({DropDown->Width() - 1, DropDown->Height() - 1}), c.Expected);
  }
}

TEST_F(DropDownFrame, AFocusColourAloneLeavesAnUnfocusedFrameAlone) {
  ShowForm();
  Other->SetFocus();
  // The pixel is sampled before the focus colour is set, so the test compares with whatever the
  // current style draws and needs no fixed colour.
  const COLORREF native = FramePixel({0, 0});
  DropDown->SetFocusBorderColor(clBlue);
  Uncover();
  EXPECT_EQ(FramePixel({0, 0}), native);
}

TEST_F(DropDownFrame, ADisabledEditUnderVisualStylesHasASilverFrame) {
  ShowForm();
  DropDown->SetEnabled(false);
  // There is no Uncover before this read, so the silver must come from the painting done while the
  // queue drains.
  EXPECT_EQ(FramePixel({0, 0}), 0xC0C0C0u);
  DropDown->SetDisabledBorder(false);
  Uncover();
  EXPECT_NE(FramePixel({0, 0}), 0xC0C0C0u) << "without DisabledBorder";
}

TEST_F(DropDownFrame, AFlatFrameIsTheParentsColourUntilHot) {
  Form->SetColor(clLime);
  DropDown->SetFlat(true);
  ShowForm();
  Other->SetFocus();
  Uncover();
  EXPECT_EQ(FramePixel({0, 0}), 0x00FF00u);
  // The flat frame is two pixels deep, so both its outer and its inner line must take the lime of
  // the form.
  EXPECT_EQ(FramePixel({1, 1}), 0x00FF00u) << "two nested frames";
  EXPECT_FALSE(DropDown->Button()->Button()->Focused());
  DropDown->SetFocus();
  Uncover();
  // System colours such as clBtnShadow are not pixel values, and ColorToRGB turns them into the
  // colour that is really drawn.
  EXPECT_EQ(FramePixel({0, 0}), ColorToRGB(clBtnShadow)) << "hot: a sunken outer edge";
  EXPECT_EQ(FramePixel({1, 1}), ColorToRGB(clBtnFace)) << "inside it a button-face line";
  EXPECT_TRUE(DropDown->Button()->Button()->Focused()) << "the button shows the hot state";
}

TEST_F(DropDownFrame, ANonEditableFocusedEditHighlightsItsText) {
  DropDown->SetEditorEnabled(false);
  ShowForm();
  DropDown->SetFocus();
  Uncover();
  const int32_t h = DropDown->Height();
  EXPECT_EQ(FramePixel({2, 2}), 0u) << "a black outline";
  EXPECT_EQ(FramePixel({30, h / 2}), ColorToRGB(clHighlight));
  DropDown->SetText(u"WWWW");
  Uncover();
  bool inked = false;
  // The scan keeps four pixels away from the outline and stops at the first pixel that matches the
  // highlight text colour exactly.
  for (int32_t x = 4; x < 40 && !inked; ++x)
    for (int32_t y = 4; y < h - 4 && !inked; ++y) inked = FramePixel({x, y}) == COLORREF(ColorToRGB(clHighlightText));
  EXPECT_TRUE(inked) << "the text in the highlight text colour";
  // FocusDraw is switched off while the edit still has the focus, then switched on again without
  // the focus, so each condition is seen to stop the highlight on its own.
  DropDown->SetFocusDraw(false);
  Uncover();
  EXPECT_NE(FramePixel({30, h / 2}), ColorToRGB(clHighlight)) << "FocusDraw off";
  DropDown->SetFocusDraw(true);
  Other->SetFocus();
  Uncover();
  EXPECT_NE(FramePixel({30, h / 2}), ColorToRGB(clHighlight)) << "only while focused";
}

TEST_F(DropDownFrame, TheTextRectangleStopsBeforeTheButton) {
  ShowForm();
  TRect rect{};
  DropDown->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  const TRect client = DropDown->ClientRect();
  // EM_GETRECT answers in client coordinates. A sunken edit of 200 by 21 has a client area of 196
  // by 17, so the rectangle ends at 196 - 17 - 3 = 176 and its bottom is 18.
  EXPECT_EQ(rect, (TRect{1, 1, client.Width() - 17 - 3, client.Height() + 1}));
}

TEST_F(DropDownFrame, TheButtonsPlaceFollowsTheBorder) {
  const struct {
    const char* Name;
    bool Flat;
    TBorderStyle Border;
    bool Ctl3D;
    // The bounds are relative to the client area. Sunken edges take two pixels on each side, which
    // puts the button at 179 with a height of 17, while without a border it starts at 183 and is
    // 19 high.
    TRect Expected;  // for a 200 x 21 edit and a 17-pixel button
  } cases[] = {
      {"sunken", false, bsSingle, true, Bounds(200 - 17 - 4, 0, 17, 21 - 4)},
      {"flat", true, bsSingle, true, Bounds(200 - 17 - 3, 2, 17, 21 - 3)},
      {"no border", false, bsNone, true, Bounds(200 - 17, 1, 17, 21 - 2)},
      {"plain single line", false, bsSingle, false, Bounds(200 - 17 - 2, 1, 17, 21 - 2)},
  };
  ShowForm();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DropDown->SetFlat(c.Flat);
    DropDown->SetBorderStyle(c.Border);
    DropDown->SetCtl3D(c.Ctl3D);
    // The size and the button width are written after the styles, so every row is measured at the
    // dimensions the expected bounds assume.
    DropDown->SetBounds(20, 20, 200, 21);
    DropDown->SetDropDownButtonWidth(17);
    Driver.RunUntilIdle();
    EXPECT_EQ(DropDown->Button()->BoundsRect(), c.Expected);
  }
}

// A width set once the edit has its window, before its button has one, still
// moves the button to the right edge.
TEST_F(DropDownFrame, AButtonWidthSetBeforeTheButtonsWindowKeepsTheButtonAtTheRightEdge) {
  auto* dropDown = Add<TDazCustomDropDown>(Bounds(20, 60, 200, 21));
  dropDown->HandleNeeded();
  // HandleNeeded must have created the edit's window but not the button's, otherwise the width
  // below would not be set in the state this test is about.
  ASSERT_FALSE(dropDown->Button()->HandleAllocated());
  dropDown->SetDropDownButtonWidth(14);
  ShowForm();
  EXPECT_EQ(dropDown->Button()->BoundsRect(), Bounds(200 - 14 - 4, 0, 14, 21 - 4));
}

// Switched on a shown edit, the flat frame moves the button as it sits on an
// edit made flat.
TEST_F(DropDownFrame, TheFlatFrameSwitchedOnAShownEditPlacesTheButton) {
  ShowForm();
  DropDown->SetFlat(true);
  Driver.RunUntilIdle();
  // This is the same place as in the flat row above: left 180, top 2, height 18.
  EXPECT_EQ(DropDown->Button()->BoundsRect(), Bounds(200 - 17 - 3, 2, 17, 21 - 3));
}

TEST_F(DropDownFrame, TheEditGrowsToItsMinimumHeight) {
  ShowForm();
  DropDown->SetHeight(4);
  Driver.RunUntilIdle();
  // The minimum comes from the font, so a height of 4 is raised to it, while 40 lies above it and
  // stays as written.
  EXPECT_EQ(DropDown->Height(), EditTextMinHeight(DropDown->Font()->Handle()));
  DropDown->SetHeight(40);
  Driver.RunUntilIdle();
  EXPECT_EQ(DropDown->Height(), 40);
}

}  // namespace
