// How the base grid paints a cell: the hidden last row, merged areas once per
// paint pass, the background (plain, gradient, mirrored, hover row, active
// row or a rounded selection face), the grid's own lines, then the content.
#include <utility>

#include "grid/model/base_grid.h"
#include "grid/model/mirrored_about_cell.h"
#include "platform/graphics/gdi_regions.h"
#include "rendering/drawing/gradients.h"
#include "rendering/drawing/mirror_face.h"

namespace {

// The colours of a selection face.
struct TSelectionFaceColors {
  TColor Color, ColorTo, MirrorColor, MirrorColorTo, InnerTop, InnerBottom, Border, CornerShade;
};

constexpr TSelectionFaceColors kVistaFace{0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDFBF6, 0xFDF5E7, 0xFDDE99, 0xFCEDCB};
constexpr TSelectionFaceColors kWin7Face{0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xFDF4EB, 0xFDEADB, 0xCEA27D, 0xE0C5AE};
constexpr TSelectionFaceColors kOffice2007Face{0xD7FFFD, 0x58D4FC, 0x58D4FC, 0xB3F1FC,
                                               0xF4FEFF, 0xCAF8FF, 0x8DD7D3, 0xC3D9DF};
// Any style while the grid does not have the focus.
constexpr TSelectionFaceColors kUnfocusedFace{0xF8F8F8, 0xE5E5E5, clNone,   clNone,
                                              0xFBFAFA, 0xF0F0F0, 0xD9D9D9, 0xEFEFEF};

const TSelectionFaceColors& FocusedFace(TGridSelectionStyle style) {
  switch (style) {
    case ssWin7: return kWin7Face;
    case ssOffice2007: return kOffice2007Face;
    default: return kVistaFace;
  }
}

// Which ends of the face a column of the selection gets rounded.
uint8_t FaceKind(int32_t left, int32_t right, int32_t col) {
  if (right < left) std::swap(left, right);
  if (left == col && col < right) return mfLeftEnd;
  if (right == col && col > left) return mfRightEnd;
  if (left < col && col < right) return mfNoEnds;
  return mfBothEnds;
}

}  // namespace

void TBaseGrid::DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  DrawGridCell(ACol, ARow, ARect, AState);
}

void TBaseGrid::DrawGridCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  DoPaintCell(Canvas(), ACol, ARow, ARect, AState, true);
}

void TBaseGrid::PaintCell(TCanvas* ACanvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  DoPaintCell(ACanvas, ACol, ARow, ARect, AState, true);
}

void TBaseGrid::PaintCellExt(TCanvas* ACanvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  DoPaintCell(ACanvas, ACol, ARow, ARect, AState, false);
}

bool TBaseGrid::SelectCell(int32_t ACol, int32_t ARow) {
  if (UseRightToLeftReading()) {
    const bool result = TObjStringGrid::SelectCell(ACol, ARow);
    Invalidate();
    return result;
  }
  RepaintCell(Col(), Row());
  const bool result = TObjStringGrid::SelectCell(ACol, ARow);
  RepaintCell(ACol, ARow);
  return result;
}

void TBaseGrid::DoPaintCell(TCanvas* Canvas, int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState,
                            bool UseMergedRect) {
  if (!Canvas) return;
  if (FHideLastRow && ARow == RowCount() - 1) {
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(Color());
    Canvas->Pen()->SetColor(Color());
    Canvas->Rectangle(ARect);
    return;
  }

  // ACol is a displayed column; merged areas are stored under real ones. An
  // area paints from its first shown column, which is its base column
  // unless that one is hidden.
  int32_t baseCol = RealColIndex(ACol), baseRow = ARow;
  ResolveBaseCell(baseCol, ARow, baseCol, baseRow);
  const int32_t baseDisplCol = DisplColIndex(baseCol);
  if (baseDisplCol != ACol || baseRow != ARow) {
    // A member of a merged area: the first one painted in a pass paints the
    // area through its base cell, the others nothing.
    TCellProperties* baseProps = PropsAt(baseCol, baseRow);
    if (!baseProps || baseProps->PaintID() == FPaintID) return;
    baseProps->SetPaintID(FPaintID);
    PaintCell(Canvas, baseDisplCol, baseRow, ARect, AState);
    return;
  }
  if (UseMergedRect && IsFixed(ACol, ARow)) {
    AState.Include(gdFixed);
    AState.Exclude(gdSelected);
  }
  // On the grid's own canvas a cell paints at its place in the grid (a
  // merged cell over its whole area); another canvas (the footer strip)
  // gives the rectangle to paint in.
  const bool gridCoordinates = UseMergedRect && Canvas == TBaseGrid::Canvas();
  if (gridCoordinates) ARect = CellRect(ACol, ARow);

  // Keep a merged area that reaches under the fixed cells off them.
  HRGN clip = nullptr;
  int32_t fixedWidth = 0, fixedHeight = 0;
  if (ACol >= FixedCols())
    for (int32_t c = 0; c < FixedCols(); ++c) fixedWidth += ColWidths(c);
  if (ARow >= FixedRows())
    for (int32_t r = 0; r < FixedRows(); ++r) fixedHeight += RowHeights(r);
  // Only in the grid's own coordinates: a rectangle given as it is may lie
  // on another canvas.
  if (gridCoordinates && ((ACol >= FixedCols() && FixedCols() > 0 && ARect.Left < fixedWidth) ||
                          (ARow >= FixedRows() && FixedRows() > 0 && ARect.Top < fixedHeight))) {
    // Regions are in device pixels: a mirrored canvas keeps the mirror image.
    clip = Canvas->CanvasOrientation() == coRightToLeft
               ? CreateRectRgn(0, fixedHeight, ClientWidth() - fixedWidth, Height())
               : CreateRectRgn(fixedWidth, fixedHeight, Width(), Height());
    SelectClipRgn(Canvas->Handle(), clip);
  }

  Canvas->Pen()->SetWidth(1);
  Canvas->SetFont(Font());
  TBrush* brush = Canvas->Brush();
  brush->SetStyle(bsSolid);
  // The string grid's colours until the visual properties say otherwise.
  brush->SetColor(AState.Contains(gdFixed) ? FixedColor() : Color());
  TColor colorTo = clNone, mirrorColor = clNone, mirrorColorTo = clNone;
  TCellGradientDirection direction = GradientVertical;
  TAlignment ha = taLeftJustify;
  TVAlignment va = vtaTop;
  bool ww = FWordWrap;
  GetVisualProperties(ACol, ARow, AState, false, true, true, brush, colorTo, mirrorColor, mirrorColorTo, Canvas->Font(),
                      ha, va, ww, direction);
  Canvas->Pen()->SetColor(brush->Color());

  if (ARow == FHoverRowIdx && FHoverRow && !AState.Contains(gdSelected)) {
    brush->SetColor(FHoverRowColor);
    colorTo = FHoverRowColorTo;
    mirrorColor = mirrorColorTo = clNone;
    direction = GradientVertical;
  }
  if ((FActiveRowShow && ARow == Row() && ACol >= FixedCols() && (ACol != Col() || !FShowSel)) ||
      (!UseMergedRect && AState.Contains(gdSelected))) {
    brush->SetColor(FActiveRowColor);
    colorTo = FActiveRowColorTo;
    mirrorColor = FActiveRowMirrorColor;
    mirrorColorTo = FActiveRowMirrorColorTo;
    Canvas->Pen()->SetColor(brush->Color());
  }

  if (AState.Contains(gdSelected) && FSelectionStyle != ssDefault && FShowSel) {
    PaintSelectionFace(Canvas, ACol, ARect);
  } else if (mirrorColorTo == clNone) {
    FillSteppedGradient(Canvas, brush->Color(), colorTo, 64, ARect, direction == GradientHorizontal);
  } else {
    FillMirroredGradientRect(Canvas, ARect, brush->Color(), colorTo, mirrorColor, mirrorColorTo, true, clNone, false,
                             true);
  }

  const bool fixed = AState.Contains(gdFixed);
  PaintCellLines(Canvas, baseCol, ARect, fixed);

  TRect content = ARect;
  if (fixed) {
    // The column of the cell's line is left out: on the right, also on a
    // mirrored canvas; on the left where a canvas read left to right shows a
    // cell of a grid read right to left at its mirrored place.
    if (UseRightToLeftAlignment() && Canvas->CanvasOrientation() != coRightToLeft)
      ++content.Left;
    else
      --content.Right;
    content.Bottom -= 2;
  } else {
    InflateRect(content, -FGridLineWidth, -FGridLineWidth);
  }
  if (UseMergedRect) PaintCellContent(Canvas, ACol, ARow, content, AState);

  if (clip) {
    SelectClipRgn(Canvas->Handle(), nullptr);
    DeleteObject(clip);
  }
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Pen()->SetStyle(psSolid);
}

void TBaseGrid::PaintSelectionFace(TCanvas* Canvas, int32_t ACol, const TRect& ARect) {
  // The face leaves its last row and column to the grid lines; where none
  // are drawn it takes them too.
  TRect face = ARect;
  const bool lines = FGridLineWidth > 0;
  if (!lines || !Options().Contains(goHorzLine)) ++face.Bottom;
  if (!lines || !Options().Contains(goVertLine)) ++face.Right;
  if (UseRightToLeftReading()) {
    ++face.Right;
    ++face.Bottom;
  }
  const bool focused = (HandleAllocated() && Focused()) || Options().Contains(goDrawFocusSelected);
  const TSelectionFaceColors& colors = focused ? FocusedFace(FSelectionStyle) : kUnfocusedFace;
  const TGridRect selection = Selection();
  DrawMirrorGradientFace(Canvas, colors.Color, colors.ColorTo, colors.MirrorColor, colors.MirrorColorTo,
                         colors.InnerTop, colors.InnerBottom, colors.Border, colors.CornerShade, Color(), face,
                         FaceKind(selection.Left, selection.Right, ACol));
}

void TBaseGrid::PaintCellLines(TCanvas* Canvas, int32_t BaseCol, const TRect& ARect, bool Fixed) {
  TPen* pen = Canvas->Pen();
  int32_t h = 1;
  if (Fixed) {
    pen->SetColor(FGridFixedLineColor);
    pen->SetWidth(1);
  } else {
    // Without lines the pen keeps the background colour.
    if (FGridLineWidth > 0) pen->SetColor(FGridLineColor);
    pen->SetWidth(FGridLineWidth);
    h = (FGridLineWidth + 1) / 2;
    // A one-pixel pen at offset 0 would fall beside the cell, in whatever
    // colour a selection face left it: without lines nothing is drawn.
    if (FGridLineWidth == 0) return;
  }
  const TGridOptions options = Options();
  const bool nodeColumn = BaseCol == 0 && HasNodes();
  const TMirroredAboutCell mirrored(Canvas, ARect, UseRightToLeftAlignment());
  // A mirrored canvas puts x on the pixel right of its mirror image: the
  // lines are drawn one pixel further right there, the bottom line as well
  // as the right one, so that its ends meet the cell's mirror image and not
  // the neighbour's.
  const int32_t mirrorShift = Canvas->CanvasOrientation() == coRightToLeft ? 1 : 0;
  if (!nodeColumn && ((options.Contains(goHorzLine) && !Fixed) || (options.Contains(goFixedHorzLine) && Fixed))) {
    Canvas->MoveTo(ARect.Left - h + 1 + mirrorShift, ARect.Bottom - h);
    Canvas->LineTo(ARect.Right - h + 1 + mirrorShift, ARect.Bottom - h);
  }
  if ((options.Contains(goVertLine) && !Fixed) || (options.Contains(goFixedVertLine) && Fixed)) {
    const int32_t x = ARect.Right - h + mirrorShift;
    Canvas->MoveTo(x, ARect.Bottom - h);
    Canvas->LineTo(x, ARect.Top - h);
  }
}
