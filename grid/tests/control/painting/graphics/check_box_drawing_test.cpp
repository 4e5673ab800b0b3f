// Check boxes in every style: the program's glyph sets, the look's glyphs,
// the drawn box with its tick, the classic frame control (and the themed
// style falling back to it with visual styles off), states and the forced
// enabled look.
#include <gtest/gtest.h>

#include "grid/options/control_look.h"
#include "grid/tests/control/painting/cell_paint_test_support.h"
#include "platform/graphics/frame_controls.h"

namespace {

// Calls the grid's DrawCheckBox directly on the fixture's white bitmap, with no check box added to
// a cell, and judges the result by the pixels it leaves. Glyph styles are compared with the
// resource bitmaps, the classic, flat and themed styles with a whole bitmap painted by hand, and
// the drawn box by single pixels. Look settings go through the grid's ControlLook and must be set
// before the call they should affect. A test that paints again clears the bitmap first, so that no
// earlier ink can satisfy or spoil the next check.
class CheckBoxDrawingTest : public CellPaintTest {};

TEST_F(CheckBoxDrawingTest, GlyphStylesDrawTheirResourceBitmaps) {
  struct Case {
    gridlook::TControlStyle style;
    bool checked, enabled;
    const char16_t* glyph;
  };
  const Case cases[] = {
      {gridlook::csWinXP, true, true, u"DSGCHK05"},  {gridlook::csWinXP, false, true, u"DSGCHK06"},
      {gridlook::csWinXP, true, false, u"DSGCHK07"}, {gridlook::csWinXP, false, false, u"DSGCHK08"},
      {gridlook::csZUV, true, true, u"DSGCHK01"},    {gridlook::csZUV, false, true, u"DSGCHK02"},
      {gridlook::csZUV, true, false, u"DSGCHK03"},   {gridlook::csZUV, false, false, u"DSGCHK04"},
  };
  for (const Case& c : cases) {
    // Each name is eight ASCII characters, so narrowing them one by one gives a readable trace; a
    // longer name would be cut.
    SCOPED_TRACE(std::string(c.glyph, c.glyph + 8));
    ClearBitmap(Bitmap);
    // The 20 x 20 box fits the csZUV glyphs exactly, while the 16-pixel csWinXP ones must sit
    // unstretched in its top-left corner, not centred.
    grid->DrawCheckBox(Canvas(), {7, 5, 27, 25}, c.checked, c.enabled, false, c.style, false, 0);
    EXPECT_TRUE(ResourceGlyphAt(c.glyph, 7, 5));
  }
}

TEST_F(CheckBoxDrawingTest, TheGlyphSetsHaveTheSizesTheLayoutUses) {
  for (int32_t i = 1; i <= 8; ++i) {
    TBitmap check, radio;
    // Adding the index to u'0' yields one digit, so this naming holds up to 9. Glyphs 1 to 4 are
    // the csZUV set, 5 to 8 the csWinXP set.
    check.LoadFromResourceName(String(u"DSGCHK0") + char16_t(u'0' + i));
    radio.LoadFromResourceName(String(u"DSGRAD0") + char16_t(u'0' + i));
    EXPECT_EQ(check.Width(), i <= 4 ? 20 : 16);
    EXPECT_EQ(check.Height(), i <= 4 ? 20 : 16);
    EXPECT_EQ(radio.Width(), 16);
    EXPECT_EQ(radio.Height(), 16);
  }
  struct Sized {
    const char16_t* name;
    int32_t size;
  };
  for (const Sized& s : {Sized{u"DSGLEAFOPEN", 16}, Sized{u"DSGLEAFCLOSE", 16}, Sized{u"XPNODEO", 9},
                         Sized{u"XPNODEC", 9}, Sized{u"DSGFILT", 16}}) {
    TBitmap glyph;
    glyph.LoadFromResourceName(s.name);
    EXPECT_EQ(glyph.Width(), s.size);
    EXPECT_EQ(glyph.Height(), s.size);
  }
}

TEST_F(CheckBoxDrawingTest, ForcedActiveBoxesNeverLookDisabled) {
  grid->ControlLook()->SetCheckAlwaysActive(true);
  grid->DrawCheckBox(Canvas(), {7, 5, 27, 25}, true, false, false, gridlook::csWinXP, false, 0);
  EXPECT_TRUE(ResourceGlyphAt(u"DSGCHK05", 7, 5));
  // Switched off again so that the second setting alone has to turn the disabled glyph DSGCHK04
  // into DSGCHK02.
  grid->ControlLook()->SetCheckAlwaysActive(false);
  grid->ControlLook()->SetNoDisabledCheckRadioLook(true);
  ClearBitmap(Bitmap);
  grid->DrawCheckBox(Canvas(), {7, 5, 27, 25}, false, false, false, gridlook::csZUV, false, 0);
  EXPECT_TRUE(ResourceGlyphAt(u"DSGCHK02", 7, 5));
}

TEST_F(CheckBoxDrawingTest, TheStateReplacesTheCheckedFlag) {
  // The flag contradicts the state in both calls, so the glyph can only come from the state: 1
  // draws checked, 0 unchecked.
  grid->DrawCheckBox(Canvas(), {7, 5, 27, 25}, false, true, false, gridlook::csWinXP, true, 1);
  EXPECT_TRUE(ResourceGlyphAt(u"DSGCHK05", 7, 5));
  ClearBitmap(Bitmap);
  grid->DrawCheckBox(Canvas(), {7, 5, 27, 25}, true, true, false, gridlook::csWinXP, true, 0);
  EXPECT_TRUE(ResourceGlyphAt(u"DSGCHK06", 7, 5));
}

TEST_F(CheckBoxDrawingTest, ClassicBoxesAreCentredFrameControls) {
  const int32_t size = grid->ControlLook()->CheckSize();
  struct Case {
    gridlook::TControlStyle style;
    bool checked, enabled, grayed;
    uint32_t flags;
  };
  // The grayed row is unchecked, yet expects DFCS_CHECKED together with DFCS_BUTTON3STATE.
  const Case cases[] = {
      {gridlook::csClassic, true, true, false, DFCS_BUTTONCHECK | DFCS_CHECKED},
      {gridlook::csClassic, false, false, false, DFCS_BUTTONCHECK | DFCS_INACTIVE},
      {gridlook::csFlat, true, true, false, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_FLAT},
      {gridlook::csClassic, false, true, true, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_BUTTON3STATE},
      // Visual styles are off: the themed style draws the classic box.
      {gridlook::csTheme, true, true, false, DFCS_BUTTONCHECK | DFCS_CHECKED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    ClearBitmap(Bitmap);
    grid->DrawCheckBox(Canvas(), {10, 10, 40, 30}, c.checked, c.enabled, c.grayed, c.style, false, 0);
    EXPECT_TRUE(SameAs([&](TCanvas* canvas) {
      // The cell is 30 x 20, and integer division leaves an odd spare pixel at the right or
      // bottom: a size of 15 would give left 10 + 7 = 17 and top 10 + 2 = 12.
      TRect box{10 + (30 - size) / 2, 10 + (20 - size) / 2, 0, 0};
      box.Right = box.Left + size;
      box.Bottom = box.Top + size;
      DrawFrameControl(canvas->Handle(), &box, DFC_BUTTON, c.flags);
    }));
  }
}

TEST_F(CheckBoxDrawingTest, DrawnBoxesTickInTheLookColourOrGreyWhenDisabled) {
  grid->ControlLook()->SetColor(clRed);
  const TRect box{10, 10, 25, 25};
  grid->DrawCheckBox(Canvas(), box, true, true, false, gridlook::csBorland, false, 0);
  // The tick's short stroke runs down column left + 2.
  const int32_t middle = box.Top + grid->ControlLook()->CheckSize() / 2;
  EXPECT_EQ(Pixel(box.Left + 2, middle), clRed);
  EXPECT_EQ(Pixel(box.Left + 3, middle), clRed);
  // Light edge top-left, dark edge bottom-right.
  EXPECT_EQ(Pixel(box.Left, box.Top + 5), ColorToRGB(clBtnHighlight));
  // Right is exclusive, so the last column is 24. ColorToRGB is needed because system colours are
  // indexes, while pixels read back as plain RGB.
  EXPECT_EQ(Pixel(box.Right - 1, box.Top + 5), ColorToRGB(clBtnShadow));
  ClearBitmap(Bitmap);
  grid->DrawCheckBox(Canvas(), box, true, false, false, gridlook::csBorland, false, 0);
  // All three channels are equal, so the byte order of the colour does not matter here.
  EXPECT_EQ(Pixel(box.Left + 2, middle), TColor(0x808080));
  ClearBitmap(Bitmap);
  grid->DrawCheckBox(Canvas(), box, false, true, false, gridlook::csBorland, false, 0);
  EXPECT_NE(Pixel(box.Left + 2, middle), clRed);
}

TEST_F(CheckBoxDrawingTest, TheLooksOwnGlyphsAreDrawnWhenSet) {
  TBitmap on;
  on.SetSize(8, 8);
  on.Canvas()->Brush()->SetColor(clLime);
  on.Canvas()->FillRect({0, 0, 8, 8});
  // The bottom-left pixel gives the transparent colour. Drawn at (4, 4) it falls on (4, 4 + 7) =
  // (4, 11), which must stay white, while (6, 6) shows the lime of glyph pixel (2, 2).
  on.Canvas()->SetPixels(0, 7, clFuchsia);
  grid->ControlLook()->SetCheckedGlyph(&on);
  grid->DrawCheckBox(Canvas(), {4, 4, 20, 20}, true, true, false, gridlook::csGlyph, false, 0);
  EXPECT_EQ(Pixel(4, 11), clWhite);
  EXPECT_EQ(Pixel(6, 6), clLime);
  // Without this the lime left by the first box would count as ink below.
  ClearBitmap(Bitmap);
  // No unchecked glyph: nothing is drawn.
  grid->DrawCheckBox(Canvas(), {4, 4, 20, 20}, false, true, false, gridlook::csGlyph, false, 0);
  EXPECT_EQ(InkIn({0, 0, 40, 40}), 0);
}

}  // namespace
