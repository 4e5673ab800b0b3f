// The drop-down's style presets, colour tones, selection colour styles and
// the selection and gradient-box drawing.
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/tests/graphics/graphics_test_support.h"
#include "rendering/drawing/mirror_face.h"

namespace {

using DropDownStyles = DropDownFixture;

// Colours are written as 0xBBGGRR, with blue in the high byte: 0xD7FFFD is red FD, green FF, blue
// D7, a pale yellow. Keep that order when taking values from an RGB notation.
TEST_F(DropDownStyles, AFreshDropDownWearsTheLunaPresetAndTheOfficeSelection) {
  EXPECT_EQ(DropDown->GetComponentStyle(), tsOffice2007Luna);
  EXPECT_EQ(DropDown->SelectionColorStyle(), scOffice2007);
  EXPECT_EQ(DropDown->SelectionColor(), TColor(0xD7FFFD));
  EXPECT_EQ(DropDown->SelectionColorTo(), TColor(0x58D4FC));
  EXPECT_EQ(DropDown->DropDownColor(), TColor(0xF3E5DA));
  EXPECT_EQ(DropDown->DropDownColorTo(), TColor(0xF0DED0));
  EXPECT_EQ(DropDown->DropDownBorderColor(), clNone);
  EXPECT_EQ(DropDown->DropDownHeader()->Color(), TColor(0xFFEFE3));
  EXPECT_EQ(DropDown->DropDownFooter()->ColorTo(), TColor(0xFFD2AF));
  EXPECT_EQ(DropDown->DropDownHeader()->Font()->Color(), TColor(0x723708));
  EXPECT_EQ(DropDown->ButtonAppearance()->Color(), TColor(0xFFEFE3));
  EXPECT_EQ(DropDown->ButtonAppearance()->ColorTo(), TColor(0xFFDDC4));
}

// One colour each of the popup, its header and the button is set beforehand. All three must
// survive, so choosing the custom style never discards what the user has set.
TEST_F(DropDownStyles, TheCustomPresetOnlyRecordsTheStyle) {
  DropDown->SetDropDownColor(clYellow);
  DropDown->DropDownHeader()->SetColor(clRed);
  DropDown->ButtonAppearance()->SetColorHot(clLime);
  DropDown->SetComponentStyle(tsCustom);
  EXPECT_EQ(DropDown->GetComponentStyle(), tsCustom);
  EXPECT_EQ(DropDown->DropDownColor(), clYellow);
  EXPECT_EQ(DropDown->DropDownHeader()->Color(), clRed);
  EXPECT_EQ(DropDown->ButtonAppearance()->ColorHot(), clLime);
}

// In 0xBBGGRR order 0x962D00 is blue 96, green 2D and red 0. Only the border differs between the
// two strips here; their face colour is the same.
TEST_F(DropDownStyles, Office2003BlueHasABlackHeaderBorderAndABlueFooterBorder) {
  DropDown->SetComponentStyle(tsOffice2003Blue);
  EXPECT_EQ(DropDown->DropDownHeader()->BorderColor(), TColor(0x000000));
  EXPECT_EQ(DropDown->DropDownFooter()->BorderColor(), TColor(0x962D00));
  EXPECT_EQ(DropDown->DropDownHeader()->Color(), DropDown->DropDownFooter()->Color());
}

TEST_F(DropDownStyles, VistaGivesTheFooterTheHeadersColoursSwapped) {
  DropDown->SetComponentStyle(tsWindowsVista);
  EXPECT_EQ(DropDown->DropDownHeader()->Color(), TColor(0xFFFDF9));
  EXPECT_EQ(DropDown->DropDownHeader()->ColorTo(), TColor(0xFFFAF0));
  EXPECT_EQ(DropDown->DropDownFooter()->Color(), TColor(0xFFFAF0));
  EXPECT_EQ(DropDown->DropDownFooter()->ColorTo(), TColor(0xFFFDF9));
  EXPECT_EQ(DropDown->DropDownBorderColor(), TColor(0x979797));
}

TEST_F(DropDownStyles, SomePresetsKeepThePopupBorderColour) {
  // Rows expecting clRed are presets that leave the border colour alone. The others write it, and
  // for tsOffice2003Olive the written value is clNone, so the Office 2003 presets do not all
  // behave alike.
  const struct {
    TZUVStyle Style;
    TColor Expected;
  } cases[] = {{tsOffice2003Blue, clRed},   {tsOffice2003Silver, clRed}, {tsWindowsXP, clRed},
               {tsOffice2003Olive, clNone}, {tsWindows7, 0x979797},      {tsTerminal, 0x808080},
               {tsOffice2010Blue, 0xEDEDEC}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Style);
    // Set again for each row, so that a row's result does not depend on the preset applied before
    // it.
    DropDown->SetDropDownBorderColor(clRed);
    DropDown->SetComponentStyle(c.Style);
    EXPECT_EQ(DropDown->DropDownBorderColor(), c.Expected);
  }
}

TEST_F(DropDownStyles, PresetsSetEveryButtonColourThroughItsWriter) {
  int changes = 0;
  DropDown->ButtonAppearance()->OnChange = [&](TObject*) { ++changes; };
  DropDown->SetComponentStyle(tsWindows7);
  const TDazButtonAppearance* b = DropDown->ButtonAppearance();
  // expected and actual run in parallel, and the index in the failure message names the colour:
  // column 8, for example, is BorderColorDown. A colour added to one list must be added at the
  // same place in the other, since the loop is bounded by expected alone.
  const TColor expected[] = {0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFDFBFA, 0xFDF3EB, 0xFBD6B8, 0xFCEBDC,
                             0xFCDBC1, 0xCEA27D, 0xFFFFFF, 0xFFFFFF, 0xFEF9F0, 0xFCDBC1, 0xCEA27D};
  const TColor actual[] = {b->Color(),           b->ColorTo(),           b->BorderColor(),     b->ColorHot(),
                           b->ColorHotTo(),      b->BorderColorHot(),    b->ColorDown(),       b->ColorDownTo(),
                           b->BorderColorDown(), b->ColorDisabled(),     b->ColorDisabledTo(), b->ColorChecked(),
                           b->ColorCheckedTo(),  b->BorderColorChecked()};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(actual[i], expected[i]) << "column " << i;
  EXPECT_GT(changes, 0) << "the writers notify";
  // Applying the same preset again writes the values the button already has, so the count must
  // stand still. This is what shows that each writer compares before it notifies.
  const int after = changes;
  DropDown->SetComponentStyle(tsWindows7);
  EXPECT_EQ(changes, after) << "unchanged values do not notify";
}

TEST_F(DropDownStyles, TheCustomSelectionStyleKeepsThePreviousColours) {
  DropDown->SetSelectionColorStyle(scWindowsVista);
  EXPECT_EQ(DropDown->SelectionColor(), TColor(0xFDF8F1));
  EXPECT_EQ(DropDown->SelectionColorTo(), TColor(0xFCEFD5));
  // The switch to custom changes the recorded style but leaves both Vista colours in place as a
  // starting point. The next preset still replaces them, so custom does not lock the colours.
  DropDown->SetSelectionColorStyle(scCustom);
  EXPECT_EQ(DropDown->SelectionColorStyle(), scCustom);
  EXPECT_EQ(DropDown->SelectionColor(), TColor(0xFDF8F1));
  EXPECT_EQ(DropDown->SelectionColorTo(), TColor(0xFCEFD5));
  DropDown->SetSelectionColorStyle(scWindows7);
  EXPECT_EQ(DropDown->SelectionColor(), TColor(0xFCEBDC));
  EXPECT_EQ(DropDown->SelectionColorTo(), TColor(0xFCDBC1));
}

// A drop-down that counts its client paintings.
class TPaintCountingDropDown : public TDazCustomDropDown {
 public:
  using TDazCustomDropDown::TDazCustomDropDown;
  int Paints = 0;
  // The message is counted and then always passed on. If WM_PAINT were swallowed here, the
  // window's update region would stay invalid and Windows would keep sending it.
  void Dispatch(TMessage& Message) override {
    if (Message.Msg == WM_PAINT) ++Paints;
    TDazCustomDropDown::Dispatch(Message);
  }
};

TEST_F(DropDownStyles, ColourTonesSetTheButtonAndRepaintOnlyForANewFrameColour) {
  auto* toned = Add<TPaintCountingDropDown>(Bounds(20, 60, 200, 21));
  // A hidden window gets no WM_PAINT, so the form must be showing before paints can be counted.
  ShowForm();
  TColorTones tones;
  // The first colour of each tone goes to the button: Background to the normal state, Hover to hot
  // and Selected to down. The second colour of Background becomes the frame of both the button and
  // the drop-down.
  tones.Background = {clYellow, clRed, clBlack};
  tones.Hover = {clLime, clNone, clNone};
  tones.Selected = {clAqua, clNone, clNone};
  toned->SetColorTones(tones);
  EXPECT_EQ(toned->Button()->ButtonColor(), clYellow);
  EXPECT_EQ(toned->Button()->ButtonColorHot(), clLime);
  EXPECT_EQ(toned->Button()->ButtonColorDown(), clAqua);
  EXPECT_EQ(toned->Button()->ButtonBorderColor(), clRed);
  EXPECT_EQ(toned->BorderColor(), clRed);
  // WM_PAINT is delivered only once the queue has nothing else to hand out, so the pending paints
  // are run off before the baseline is taken.
  Driver.RunUntilIdle();
  const int paints = toned->Paints;
  // Only the brush changes and the frame stays clRed. The button must take the new colour while
  // the drop-down's own client area is not painted again.
  tones.Background.BrushColor = clFuchsia;
  toned->SetColorTones(tones);
  Driver.RunUntilIdle();
  EXPECT_EQ(toned->Paints, paints) << "the same frame colour does not repaint";
  EXPECT_EQ(toned->Button()->ButtonColor(), clFuchsia);
  tones.Background.BorderColor = clBlue;
  toned->SetColorTones(tones);
  Driver.RunUntilIdle();
  EXPECT_GT(toned->Paints, paints);
}

TEST_F(DropDownStyles, SelectionBackgroundsByStyle) {
  const TRect rect{0, 0, 60, 22};
  {
    TestSurface surface(60, 22);
    TCanvas canvas;
    canvas.SetHandle(surface.DC);
    // With the custom style the fill is flat: both opposite corners show SelectionColor itself.
    // clAqua is 0xFFFF00 in blue, green, red order.
    DropDown->SetSelectionColorStyle(scCustom);
    DropDown->SetSelectionColor(clAqua);
    DropDown->DrawSelectionBackground(&canvas, rect, clWhite, mfBothEnds);
    EXPECT_EQ(surface.At(0, 0), 0xFFFF00u);
    EXPECT_EQ(surface.At(59, 21), 0xFFFF00u) << "the whole rectangle";
  }
  const struct {
    TSelectionColorStyle Style;
    COLORREF Border, InnerTop, InnerBottom;
  } cases[] = {{scOffice2007, 0x8DD7D3, 0xF4FEFF, 0xCAF8FF},
               {scWindowsVista, 0xFDDE99, 0xFDFBF6, 0xFDF5E7},
               {scWindows7, 0xCEA27D, 0xFDF4EB, 0xFDEADB}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Style);
    // A new surface for each style, so that no pixel left by the row before can satisfy a check.
    TestSurface surface(60, 22);
    TCanvas canvas;
    canvas.SetHandle(surface.DC);
    DropDown->SetSelectionColorStyle(c.Style);
    DropDown->DrawSelectionBackground(&canvas, rect, clWhite, mfBothEnds);
    // Column 30 is the middle of the 60 pixel width, away from the corners and side borders. Going
    // down it, row 0 is the border, row 1 the first inner row and row 19 the last one drawn; rows
    // 20 and 21 stay white.
    EXPECT_EQ(surface.At(30, 0), c.Border) << "the border line";
    EXPECT_EQ(surface.At(30, 1), c.InnerTop);
    EXPECT_EQ(surface.At(30, 19), c.InnerBottom);
    EXPECT_EQ(surface.At(30, 21), 0xFFFFFFu) << "the two bottom rows are left out";
    EXPECT_NE(surface.At(30, 4), surface.At(30, 17)) << "a gradient face";
  }
}

TEST_F(DropDownStyles, TheGradientBoxRunsLeftToRightWhenHorizontal) {
  TestSurface surface(42, 12);
  TCanvas canvas;
  canvas.SetHandle(surface.DC);
  // 40 steps from black to white add about 6.4 per column, so column 39 comes to roughly 249 (39 *
  // 255 / 40). Checking for more than 0xF0, which is 240, leaves room for rounding. The colours
  // are greys, so the low byte stands for all three channels.
  DropDown->DrawGradientBox(&canvas, clBlack, clWhite, 40, {0, 0, 41, 10}, dropdown::gdHorizontal);
  EXPECT_EQ(surface.At(0, 5), 0u);
  EXPECT_GT(surface.At(39, 5) & 0xFF, 0xF0u);
  EXPECT_EQ(surface.At(20, 0), surface.At(20, 8)) << "columns are even";
  // Drawn over the horizontal result, whose columns are even from top to bottom, so a difference
  // between rows 0 and 8 can only come from this vertical pass.
  DropDown->DrawGradientBox(&canvas, clBlack, clWhite, 40, {0, 0, 41, 10}, dropdown::gdVertical);
  EXPECT_NE(surface.At(5, 0), surface.At(5, 8)) << "rows differ when vertical";
}

}  // namespace
