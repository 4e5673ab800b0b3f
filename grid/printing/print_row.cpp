// Printing a row of cells on a page: each cell's box from the column
// indents and the row's extent, its border sides, background, text and
// graphic in the cell's print look, the custom-draw event and the borders.
#include <algorithm>
#include <cmath>

#include "grid/control/painting/graphics/rotated_text_geometry.h"
#include "grid/printing/print_engine.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/printing/printer.h"
#include "rendering/drawing/gradients.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/html/picture_container.h"
#include "rendering/text/line_breaks.h"
#include "rendering/text/text_kind.h"

namespace {

// Gives only the lines of the single cells. The around kinds keep just their inner lines here,
// since DrawPageFrame draws the outer rectangle, and pbAround by itself leaves the cells without
// borders.
TCellBorders BordersOf(TPrintBorders borders) {
  switch (borders) {
    case pbSingle:
    case pbDouble: return {cbTop, cbLeft, cbRight, cbBottom};
    case pbHorizontal:
    case pbAroundHorizontal: return {cbTop, cbBottom};
    case pbVertical:
    case pbAroundVertical: return {cbLeft, cbRight};
    default: return {};
  }
}

// These kinds follow the text alignment of the cell when no text stands beside them; PrintCell
// moves their picture accordingly.
bool IsCheckKind(TCellType kind) {
  return kind == ctCheckBox || kind == ctDataCheckBox || kind == ctVirtCheckBox || kind == ctRowCheckBox ||
         kind == ctTriStateCheckBox || kind == ctRadioButton;
}

// Kinds whose picture shows the cell's value in place of its text, on the
// screen and on paper.
bool ShowsValueInsteadOfText(TCellType kind) {
  return kind == ctRadio || kind == ctProgress || kind == ctXPProgress || kind == ctRangeIndicator || kind == ctRating;
}

uint32_t HorizontalFlags(TAlignment HA) {
  return HA == taRightJustify ? DT_RIGHT : HA == taCenter ? DT_CENTER : DT_LEFT;
}

// The text area's right edge cut back to the band's right edge when it passes the page.
void CutToBand(TRect& Area, int32_t PageWidth, int32_t BandRight) {
  if (Area.Right > PageWidth) Area.Right = BandRight;
}

}  // namespace

// The pitch is returned even when the page isn't drawn, so that rows advance by the same amount in
// counting and drawing.
int32_t TGridPrintEngine::PrintRow(int32_t ARow, int32_t Y, bool FixedColsOnly) {
  const int32_t pitch = RowPitch(ARow);
  if (!CurrentPageDrawn()) return pitch;
  // MapFontHeight multiplies by this factor, so the cell fonts shrink or grow with the fitted
  // columns. It goes back to 1 afterwards so that later texts aren't scaled.
  FGrid.Fontscalefactor = FFactor;
  if (FRepeatCols)
    for (int32_t c = 0; c < FGrid.FixedCols(); ++c)
      if (ColPrints(c)) PrintCell(c, ARow, Y, pitch, FFixedIndents, 0);
  // With FixedColsOnly just the repeated fixed columns are printed, and nothing at all on a band
  // that doesn't repeat them.
  if (!FixedColsOnly)
    for (int32_t c = FBandStart; c <= FBandEnd; ++c)
      if (ColPrints(c)) PrintCell(c, ARow, Y, pitch, FIndents, FBandStart);
  FGrid.Fontscalefactor = 1.0;
  return pitch;
}

// Works out the box, lets the border handler act, paints background, text and graphic for a base
// cell, and draws the borders last so that no fill covers them.
void TGridPrintEngine::PrintCell(int32_t ACol, int32_t ARow, int32_t Y, int32_t Pitch,
                                 const std::vector<int32_t>& Indents, int32_t SpanFirst) {
  // Positions and widths go by the displayed column, content and look by the real one. The two
  // differ when columns are hidden, so they mustn't be mixed.
  const int32_t rc = FGrid.DisplToRealCol(ACol);
  const TPoint ext = FGrid.CellExt(rc, ARow);
  const int32_t x0 = Indents[ACol];
  // A merged range ends with its last shown column: hidden ones take no room.
  const int32_t x1 = x0 + SpanWidth(ACol, FGrid.RealToDisplCol(rc + ext.x + 1) - 1);
  int32_t extent = Pitch;
  if (ext.y > 0) {
    const auto screenRowPitch = [&](int32_t row) {
      // Rows covered by a merge are taken from their screen height. With a height of 24 and FP 2.5
      // this is 50, plus 6 for the eighth, plus twice FU and the row spacing.
      const int32_t h = static_cast<int32_t>(std::trunc((FGrid.RowHeights(row) - 4) * FP));
      return h + h / 8 + 2 * FU + FSettings.RowSpacing();
    };
    // With screen heights the cell's own row is estimated like the others, so the sum starts at 0
    // and the loop at ARow. Otherwise the row keeps its pitch and only the rows below are added.
    if (FSettings.NoAutoSizeRow()) extent = 0;
    for (int32_t r = FSettings.NoAutoSizeRow() ? ARow : ARow + 1; r <= ARow + ext.y; ++r) extent += screenRowPitch(r);
  }
  // Y falls going down the page, so Bottom is the smaller number, and heights are subtracted
  // throughout.
  const TRect box{x0, Y, x1, Y - extent};

  TCellBorders borders = BordersOf(FSettings.Borders());
  TPen* pen = FCanvas->Pen();
  // The pen is shared with the page frame, so its width and colour are kept here and put back at
  // the end of the cell.
  const int32_t framePenWidth = pen->Width();
  const TColor framePenColor = pen->Color();
  pen->SetWidth(1);
  pen->SetColor(FSettings.BorderColor());
  FGrid.DoGetCellPrintBorder(rc, ARow, pen, borders);
  // Read back after the handler, which may have changed the pen. Filling changes the pen colour
  // too, so the borders are drawn from these two values.
  const int32_t borderWidth = pen->Width();
  const TColor borderColor = pen->Color();

  // Only the base cell paints content. The other cells of a merged range would fill over its text,
  // so they go straight to their borders.
  if (FGrid.IsBaseCell(rc, ARow)) {
    TBrush savedBrush;
    savedBrush.Assign(FCanvas->Brush());
    TFont savedFont;
    savedFont.Assign(FCanvas->Font());
    TColor colorTo = clNone;
    TAlignment ha = taLeftJustify;
    TVAlignment va = vtaTop;
    SelectCellLook(rc, ARow, FCanvas->Font(), FCanvas->Brush(), colorTo, ha, va);

    // Background.
    TRect fill = box;
    // Where the cell has no left or top line, the fill stays clear of that edge. The top moves
    // down by subtracting, as y falls down the page.
    if (!borders.Contains(cbLeft)) fill.Left += 2 * borderWidth;
    if (!borders.Contains(cbTop)) fill.Top -= 2 * borderWidth;
    const TColor brushColor = FCanvas->Brush()->Color();
    if (brushColor != clNone) {
      // The pen takes the background's colour during the fill and the border colour afterwards.
      pen->SetColor(brushColor);
      if (colorTo == clNone) {
        FCanvas->Brush()->SetStyle(bsSolid);
        FCanvas->FillRect(fill);
      } else {
        FillSteppedGradient(FCanvas, colorTo, brushColor, 64, fill, false);
      }
      pen->SetColor(borderColor);
    }

    // Graphic box and text area.
    TRect area = box;
    const TCellGraphic* graphic = FGrid.GetCellGraphic(rc, ARow);
    const bool showsGraphic = graphic && FSettings.PrintGraphics();
    TRect g = box;
    bool drawsText = true;
    if (showsGraphic) {
      const TPoint size = FGrid.CalcCellGraphicRect(rc, ARow, FP, box.Width(), extent);
      const int32_t gw = PrintRound(size.x * FP), gh = PrintRound(size.y * FP);
      const TCellType kind = graphic->CellType();
      // For these kinds the picture stands for the value, so the text would show it twice.
      drawsText = !ShowsValueInsteadOfText(kind);
      switch (graphic->CellHAlign()) {
        case haLeft:
        case haBeforeText:
          // A graphic at the side takes its room from the text. In a box from 100 to 500 with FP 3
          // and a width of 60, it covers 103 to 163 and the text starts at 163. Centred and full
          // graphics leave the text area whole.
          g.Left = box.Left + PrintRound(FP);
          g.Right = g.Left + gw;
          area.Left = g.Right;
          break;
        case haRight:
        case haAfterText:
          g.Right = box.Right;
          g.Left = g.Right - gw;
          area.Right = g.Left;
          break;
        case haCenter:
          g.Left = box.Left + (box.Width() - gw) / 2;
          g.Right = g.Left + gw;
          break;
        case haFull: break;
      }
      switch (graphic->CellVAlign()) {
        case vaTop: g.Bottom = g.Top - gh; break;
        case vaBottom: g.Top = g.Bottom + gh; break;
        case vaCenter:
          // With the top at -100, an extent of 80 and a height of 40, the graphic runs from -120
          // to -160.
          g.Top = box.Top - (extent - gh) / 2;
          g.Bottom = g.Top - gh;
          break;
        case vaUnderText:
          // The graphic sits on the bottom edge and the text area ends where it begins;
          // vaAboveText does the same from the top.
          g.Top = g.Bottom + gh;
          area.Bottom = g.Top;
          break;
        case vaAboveText:
          g.Bottom = g.Top - gh;
          area.Top = g.Bottom;
          break;
        case vaFull: break;
      }
      int32_t kindText = tkPlain;
      // A check box with no text beside it follows the cell's right or centre alignment. With left
      // alignment it keeps the place found above.
      if (IsCheckKind(kind) && PrintedText(rc, ARow, kindText).empty()) {
        if (ha == taRightJustify) {
          g.Right = box.Right;
          g.Left = g.Right - gw;
        } else if (ha == taCenter) {
          g.Left = box.Left + (box.Width() - gw) / 2;
          g.Right = g.Left + gw;
        }
      }
    }
    // Text comes first, so a graphic that shares its area lies on top.
    if (drawsText) DrawCellText(rc, ARow, area, Pitch, ha, va);
    if (showsGraphic) DrawCellGraphic(ACol, rc, ARow, *graphic, box, g);

    if (FGrid.OnCustomCellDraw) {
      // The handler gets one row's height even for a cell merged down. The corners are converted
      // before the switch to pixels, while they still count as metric.
      TPoint corners[2] = {{area.Left, Y}, {area.Right, Y - Pitch}};
      LPtoDP(FDC, corners, 2);
      TFont cellFont;
      cellFont.Assign(FCanvas->Font());
      SetMapMode(FDC, MM_TEXT);
      FCanvas->Font()->Assign(FSettings.Font());
      SizeForDevice(FCanvas->Font(), FSettings.Font()->Size());
      FGrid.OnCustomCellDraw(&FGrid, FCanvas, rc, ARow, TGridDrawState(),
                             {corners[0].x, corners[0].y, corners[1].x, corners[1].y}, true);
      // Everything after the handler expects the metric mapping, so mode and font both return to
      // what the cell was using.
      SetMapMode(FDC, MM_LOMETRIC);
      FCanvas->Font()->Assign(&cellFont);
    }
    FCanvas->Font()->Assign(&savedFont);
    FCanvas->Brush()->Assign(&savedBrush);
  }

  DrawCellBorders(ACol, rc, ARow, box, Pitch, SpanFirst, borders, borderWidth, borderColor);
  pen->SetWidth(framePenWidth);
  pen->SetColor(framePenColor);
}

// Mark-up and rich text have their own painters. Plain text is wrapped, drawn as one line,
// possibly rotated, or drawn line by line, and each case returns before the next is tried.
void TGridPrintEngine::DrawCellText(int32_t RCol, int32_t ARow, TRect Area, int32_t Pitch, TAlignment HA,
                                    TVAlignment VA) {
  int32_t kind = tkPlain;
  const String text = PrintedText(RCol, ARow, kind);
  if (text.empty()) return;
  // With a clear brush the text doesn't paint over the background already filled.
  FCanvas->Brush()->SetStyle(bsClear);
  const int32_t inset = FCanvas->TextWidth(u"g") / 2;
  const int32_t bandRight = FIndents[FBandEnd + 1];

  if (kind == tkMarkup) {
    TPoint corners[2] = {{Area.Left, Area.Top}, {Area.Right, Area.Bottom}};
    LPtoDP(FDC, corners, 2);
    TFont saved;
    saved.Assign(FCanvas->Font());
    SetMapMode(FDC, MM_TEXT);
    // The cell font's height is in page units and no longer fits in pixel mode. The size is scaled
    // by FFactor so that mark-up shrinks with the columns as plain text does.
    SizeForDevice(FCanvas->Font(), static_cast<int32_t>(std::trunc(FSettings.Font()->Size() * FFactor)));
    TMarkupCall call;
    call.Canvas = FCanvas;
    call.Rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    call.Images = FGrid.GridImages();
    call.ScaledImages = true;
    // Turns a factor for tenths of a millimetre into one for device dots: FP 2.54 at 600 dots per
    // inch gives 6.
    call.ScaleFactor = FP * FDC->Dpi / 254.0;
    call.PictureContainer = dynamic_cast<TPictureContainer*>(FGrid.PictureContainer());
    call.URLColor = FGrid.URLColor();
    call.HoverOnly = FGrid.URLUnderlineOnHover();
    TMarkupResults results;
    DrawMarkupText(call, text, results);
    SetMapMode(FDC, MM_LOMETRIC);
    FCanvas->Font()->Assign(&saved);
    return;
  }
  if (kind == tkRichText) {
    FGrid.RenderRichTextCell(RCol, ARow, FCanvas, Area);
    return;
  }

  int32_t angle = 0;
  const bool rotated = FGrid.IsRotated(RCol, ARow, angle);
  angle = AngleWithinOneTurn(angle);
  const std::vector<String> lines = PrintTextLines(text);
  int32_t widest = 0;
  for (const String& line : lines) widest = std::max(widest, FCanvas->TextWidth(ShownLine(line)));
  const int32_t lineHeight = FCanvas->TextHeight(u"gh") + FSettings.RowSpacing();
  // Lines are set an eighth further apart than their height, so a line height of 40 gives a step
  // of 45.
  int32_t step = lineHeight + lineHeight / 8;
  if (rotated) {
    const double radians = angle * 3.14159265358979323846 / 180.0;
    // This is the height a turned line takes. At 90 degrees a text 300 wide gives 300, and at 0
    // degrees the plain step remains.
    step = std::abs(static_cast<int32_t>(std::trunc(std::sin(radians) * widest))) +
           std::abs(static_cast<int32_t>(std::trunc(std::cos(radians) * step)));
  }
  const uint32_t vflags = VA == vtaCenter ? uint32_t(DT_VCENTER) : VA == vtaBottom ? uint32_t(DT_BOTTOM) : 0u;
  const TPoint ext = FGrid.CellExt(RCol, ARow);
  const bool merged = ext.x > 0 || ext.y > 0;

  // Wrapping applies only when the widths come from the screen; measured columns are sized from
  // their text instead. The vertical flags aren't passed, since DrawText honours them for single
  // lines only.
  if (FGrid.WordWrap() && FSettings.NoAutoSize() && !rotated) {
    CutToBand(Area, FW, bandRight);
    TRect r{Area.Left + PrintRound(2 * FP), Area.Top, Area.Right, Area.Bottom};
    uint32_t flags = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL | DT_EXPANDTABS;
    if (FGrid.UseRightToLeftReading()) flags |= DT_RTLREADING;
    if (HA == taRightJustify) {
      flags |= DT_RIGHT;
      r.Right -= inset;
    } else if (HA == taCenter) {
      flags |= DT_CENTER;
      r.Left += inset;
      r.Right -= inset;
    } else {
      r.Left += inset;
    }
    DrawText(FDC, text, &r, flags);
    return;
  }

  if (LineCountOf(text, true) == 1) {
    const String line = ShownLine(lines.front());
    TRect r{Area.Left, Area.Top, Area.Right, Area.Top - (Pitch + FSettings.RowSpacing())};
    CutToBand(Area, FW, bandRight);
    CutToBand(r, FW, bandRight);
    // With screen widths the text may be longer than its column, so it ends in an ellipsis here
    // instead of running on.
    if (FGrid.EnhTextSize() && FSettings.NoAutoSize() && !rotated) {
      TRect e{Area.Left + FGrid.XYOffset().x, Area.Top + FGrid.XYOffset().y, Area.Right, Area.Bottom};
      DrawText(FDC, line, &e, DT_SINGLELINE | DT_NOPREFIX | DT_EDITCONTROL | DT_END_ELLIPSIS | HorizontalFlags(HA));
      return;
    }
    // Stretches the rectangle over the rows merged below, each counted with this row's pitch. Two
    // more rows at a pitch of 60 without spacing move the bottom down by 120, so that vertical
    // alignment works across the range.
    if (ext.y > 0) r.Bottom -= ext.y * (FSettings.RowSpacing() + Pitch);
    // A horizontally merged line already reaches the range's right edge: the
    // cell box spans the range.
    if (rotated) {
      const TRotatedProjections p = ProjectRotatedText(widest, step, angle);
      const TPoint origin = RotatedTextOrigin(r, HA == taRightJustify ? 1 : HA == taCenter ? 2 : 0,
                                              VA == vtaCenter ? 1 : VA == vtaBottom ? 2 : 0, angle,
                                              {-p.A, -p.B, p.C, p.D});
      TFont saved;
      saved.Assign(FCanvas->Font());
      // The canvas turns text counter-clockwise on the page whatever its
      // mapping, as the screen painter turns it and as the origin expects;
      // the driver fix turns it the other way for a driver whose landscape
      // rotation is not 270 degrees.
      const bool reversed = FMode == pmPrinterDraw && FGrid.PrinterDriverFix() &&
                            DeviceCapabilities(String(), String(), DC_ORIENTATION, nullptr, nullptr) != 270;
      // Orientation is given in tenths of a degree, so 30 degrees becomes 300, or -300 when
      // reversed.
      FCanvas->Font()->SetOrientation(angle * (reversed ? -10 : 10));
      FCanvas->TextRect(Area, origin.x, origin.y, line);
      FCanvas->Font()->Assign(&saved);
      return;
    }
    TRect t{r.Left + inset, r.Top, r.Right - inset, r.Bottom};
    DrawText(FDC, line, &t, DT_SINGLELINE | DT_NOPREFIX | DT_EDITCONTROL | HorizontalFlags(HA) | vflags);
    return;
  }

  // The step already holds the row spacing, which belongs between rows and not between lines. With
  // a text height of 40 and a spacing of 8 the step is 54 and the lines are 46 apart.
  const int32_t lineStep = step - FSettings.RowSpacing();
  const int32_t count = static_cast<int32_t>(lines.size());
  int32_t offset = 0;
  // Three lines of 46 in a pitch of 200 leave 62, so centred text starts 31 down and bottom text
  // 62. Merged cells start at the top, because the pitch covers only their first row.
  if (!merged) {
    if (VA == vtaCenter) offset = (Pitch - lineStep * count) / 2;
    if (VA == vtaBottom) offset = Pitch - lineStep * count;
  }
  int32_t y = Area.Top - offset;
  for (const String& raw : lines) {
    const String line = ShownLine(raw);
    // Each line is measured and aligned by itself, so lines of different length are centred or
    // right-aligned one by one.
    const int32_t width = FCanvas->TextWidth(line);
    int32_t x = Area.Left + inset;
    if (HA == taRightJustify) x = Area.Right - inset - width;
    if (HA == taCenter) x = Area.Left + (Area.Width() - width) / 2;
    FCanvas->TextRect(Area, x, y, line);
    y -= lineStep;
  }
}

void TGridPrintEngine::DrawCellBorders(int32_t ACol, int32_t RCol, int32_t ARow, TRect Box, int32_t Pitch,
                                       int32_t SpanFirst, TCellBorders Borders, int32_t PenWidth, TColor PenColor) {
  TPen* pen = FCanvas->Pen();
  pen->SetColor(PenColor);
  // The preview takes the pen width as given, while on the printer it is scaled by FP to keep its
  // proportion to the cells.
  pen->SetWidth(FMode == pmPreviewDraw ? PenWidth : PrintRound(PenWidth * FP));
  const int32_t width = pen->Width();
  if (!FGrid.IsBaseCell(RCol, ARow)) {
    const TPoint base = FGrid.BaseCell(RCol, ARow);
    const TPoint baseExt = FGrid.CellExt(base.x, base.y);
    // A covered cell drops the lines inside the merged range. With a base in column 2 reaching
    // over columns 3 and 4, column 3 keeps only top and bottom, and column 4 keeps all but its
    // left line.
    if (RCol < base.x + baseExt.x) {
      Borders.Exclude(cbLeft);
      Borders.Exclude(cbRight);
    }
    if (ARow < base.y + baseExt.y) {
      Borders.Exclude(cbTop);
      Borders.Exclude(cbBottom);
    }
    if (baseExt.y > 0 && ARow == base.y + baseExt.y) Borders.Exclude(cbTop);
    if (baseExt.x > 0 && RCol == base.x + baseExt.x) Borders.Exclude(cbLeft);
  }
  // A range reaching into the footer is cut to this row's height. Its bottom line is dropped
  // because the range doesn't end there.
  if (Box.Bottom < FH + FSettings.FooterSize()) {
    Box.Bottom = Box.Top - Pitch;
    Borders.Exclude(cbBottom);
  }
  // A box passing the page's right edge ends at the band's edge instead, as the rest of a merged
  // range lies on another band.
  if (Box.Right > FW) Box.Right = FIndents[FBandEnd + 1];
  // Neighbouring cells put their shared line in the same place. With a boundary at 400 and a pen
  // width of 3, the right line of one cell and the left line of the next both fall at 397. The
  // first column of the span keeps its left edge, and the grid's last column its right one.
  const int32_t left = ACol > SpanFirst ? Box.Left - width : Box.Left;
  const int32_t right = ACol == FGrid.ColCount() - 1 ? Box.Right : Box.Right - width;
  if (Borders.Contains(cbLeft)) {
    FCanvas->MoveTo(left, Box.Top);
    FCanvas->LineTo(left, Box.Bottom);
  }
  if (Borders.Contains(cbRight)) {
    FCanvas->MoveTo(right, Box.Top);
    FCanvas->LineTo(right, Box.Bottom);
  }
  if (Borders.Contains(cbTop)) {
    FCanvas->MoveTo(Box.Left, Box.Top);
    FCanvas->LineTo(Box.Right, Box.Top);
  }
  if (Borders.Contains(cbBottom)) {
    FCanvas->MoveTo(Box.Left, Box.Bottom);
    FCanvas->LineTo(Box.Right, Box.Bottom);
  }
}
