// Painting: grid lines, fixed and scrollable cells with their draw state, the
// raised look of fixed cells (the visual style's header items while styles
// are on), the focus rectangle, the area beyond the last
// cells, and the inverted feedback line while a column or row is sized or moved.
#include <algorithm>

#include "platform/graphics/frame_controls.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/scope_exit.h"
#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/themes/window_theme.h"

// Draws the whole grid in layout coordinates and leaves right-to-left display to a mirrored
// mapping of the device context. Paint switches the mapping on, draws the lines and then the cells
// of four areas (corner, fixed rows, fixed columns, scrollable cells), and adds the focus
// rectangle, the empty margins and the feedback line last. All steps share the one canvas and its
// brush, so their order matters. The mapping is put back when Paint ends.
void TCustomGrid::ChangeGridOrientation(bool RightToLeftOrientation) {
  HDC dc = Canvas()->Handle();
  if (!RightToLeftOrientation) {
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    return;
  }
  const TRect client = ClientArea();
  // A mapping cannot be scaled by an extent of zero, so an empty client area counts as one pixel.
  const int32_t width = std::max(client.Width(), 1), height = std::max(client.Height(), 1);
  SetMapMode(dc, MM_ANISOTROPIC);
  // With the origin at width and a negative extent, a logical x lands on width - x: in a client
  // 300 wide, 0 goes to 300 and 100 to 200. The vertical axis is unchanged.
  SetWindowOrgEx(dc, width, 0, nullptr);
  SetViewportExtEx(dc, width, height, nullptr);
  SetWindowExtEx(dc, -width, height, nullptr);
}

// For drawing that must not come out reversed. The mapping is lifted for the call, and the scope
// exit brings it back even if Draw throws.
void TCustomGrid::DrawUnmirrored(const TRect& R, const std::function<void(const TRect&)>& Draw) {
  if (Canvas()->CanvasOrientation() != coRightToLeft) {
    Draw(R);
    return;
  }
  const int32_t width = ClientArea().Width();
  ChangeGridOrientation(false);
  const TScopeExit mirroredAgain([this] { ChangeGridOrientation(true); });
  // Left and right change places so that the rectangle stays in order: in a client 300 wide, 10 to
  // 60 becomes 240 to 290.
  Draw({width - R.Right, R.Top, width - R.Left, R.Bottom});
}

void TCustomGrid::Paint() {
  // A grid without a colour of its own (clNone) fills neither its cells nor
  // the area beside them: its parent shows through.
  if (Color() == clNone && Parent()) PaintParentBackground(Canvas()->Handle());
  const bool mirrored = UseRightToLeftAlignment();
  if (mirrored) ChangeGridOrientation(true);
  const TScopeExit orientationBack([this, mirrored] {
    if (mirrored) ChangeGridOrientation(false);
  });
  TGridDrawInfo info;
  CalcDrawInfo(info);
  const TGridAxisDrawInfo& h = info.Horz;
  const TGridAxisDrawInfo& v = info.Vert;
  bool focused = IsActiveControl();
  if (FGridLineWidth > 0) {
    // Lines are silver, or gray on a silver grid, where silver would not be seen.
    TColor lineColor = ColorToRGB(Color()) == clSilver ? clGray : clSilver;
    bool fixedHorz = FOptions.Contains(goFixedHorzLine), fixedVert = FOptions.Contains(goFixedVertLine);
    DrawLines(fixedHorz, fixedVert, 0, 0, Rect(0, 0, h.FixedBoundary, v.FixedBoundary), clBlack, FFixedColor);
    DrawLines(fixedHorz, fixedVert, LeftCol(), 0, Rect(h.FixedBoundary, 0, h.GridBoundary, v.FixedBoundary), clBlack,
              FFixedColor);
    DrawLines(fixedHorz, fixedVert, 0, TopRow(), Rect(0, v.FixedBoundary, h.FixedBoundary, v.GridBoundary), clBlack,
              FFixedColor);
    DrawLines(FOptions.Contains(goHorzLine), FOptions.Contains(goVertLine), LeftCol(), TopRow(),
              Rect(h.FixedBoundary, v.FixedBoundary, h.GridBoundary, v.GridBoundary), lineColor, Color());
  }
  // The same four areas as for the lines, each starting at its own first column and row. The fixed
  // ones carry gdFixed and the fixed colour.
  DrawCells(0, 0, Rect(0, 0, h.FixedBoundary, v.FixedBoundary), FFixedColor, {gdFixed}, focused);
  DrawCells(LeftCol(), 0, Rect(h.FixedBoundary, 0, h.GridBoundary, v.FixedBoundary), FFixedColor, {gdFixed},
            focused);
  DrawCells(0, TopRow(), Rect(0, v.FixedBoundary, h.FixedBoundary, v.GridBoundary), FFixedColor, {gdFixed},
            focused);
  DrawCells(LeftCol(), TopRow(), Rect(h.FixedBoundary, v.FixedBoundary, h.GridBoundary, v.GridBoundary),
            Color(), {}, focused);

  TCanvas* canvas = Canvas();
  // With row selection one focus rectangle goes round the whole row. The + 1 lets in a last row
  // that is only partly shown.
  if (FDefaultDrawing && focused && FOptions.Contains(goRowSelect) && Row() >= TopRow() &&
      Row() <= v.LastFullVisibleCell + 1) {
    TRect focusRect = BoxRect(FixedCols(), Row(), ColCount() - 1, Row());
    if (!IsRectEmpty(focusRect)) canvas->DrawFocusRect(focusRect);
  }
  canvas->Brush()->SetColor(Color());
  // Only the room left over beyond the last cells is filled: first the strip beside them, then the
  // full width below.
  if (h.GridBoundary < h.GridExtent) canvas->FillRect(Rect(h.GridBoundary, 0, h.GridExtent, v.GridBoundary));
  if (v.GridBoundary < v.GridExtent) canvas->FillRect(Rect(0, v.GridBoundary, h.GridExtent, v.GridExtent));
  // These invert what is already on the canvas, so they must come after everything else.
  if (FSizingLineShown) DrawSizingLine(info);
  if (FMoveLineShown) DrawMove();
}

// The lines to the right of and below each cell of an area; a line switched
// off by the options leaves its room in the background colour.
void TCustomGrid::DrawLines(bool doHorz, bool doVert, int32_t col, int32_t row, const TRect& area,
                            TColor lineColor, TColor background) {
  if (IsRectEmpty(area)) return;
  TCanvas* canvas = Canvas();
  int32_t lw = FGridLineWidth;
  // Even a line that is switched off is painted, in the background colour, because DrawCells
  // leaves these gaps alone.
  canvas->Brush()->SetColor(doVert ? lineColor : background);
  // Each step passes a cell and then its line: from 0 with widths of 64 and a line of 1, lines are
  // drawn at 64 and 129. A line is cut off at the area's edge.
  for (int32_t x = area.Left, c = col; x < area.Right && c < ColCount(); ++c) {
    x += FCols.Extent(c);
    if (x < area.Right) canvas->FillRect(Rect(x, area.Top, std::min(x + lw, area.Right), area.Bottom));
    x += lw;
  }
  canvas->Brush()->SetColor(doHorz ? lineColor : background);
  for (int32_t y = area.Top, r = row; y < area.Bottom && r < RowCount(); ++r) {
    y += FRows.Extent(r);
    if (y < area.Bottom) canvas->FillRect(Rect(area.Left, y, area.Right, std::min(y + lw, area.Bottom)));
    y += lw;
  }
}

void TCustomGrid::DrawCells(int32_t col, int32_t row, const TRect& area, TColor color,
                            TGridDrawState include, bool focused) {
  if (IsRectEmpty(area)) return;
  TCanvas* canvas = Canvas();
  HDC dc = canvas->Handle();
  TGridRect selection = Selection();
  int32_t lw = FGridLineWidth;
  // The raised look is drawn in two parts, right and bottom, then left and top. A side is included
  // only when the fixed lines of its direction are on.
  uint32_t raised1 = 0, raised2 = 0;
  if (FOptions.Contains(goFixedVertLine)) {
    raised1 |= BF_RIGHT;
    raised2 |= BF_LEFT;
  }
  if (FOptions.Contains(goFixedHorzLine)) {
    raised1 |= BF_BOTTOM;
    raised2 |= BF_TOP;
  }
  // With visual styles fixed cells drawn by default are the style's header
  // items, their text drawn over the item.
  TWindowTheme header(Handle(), u"header");
  bool drawFocusSelected = FOptions.Contains(goDrawFocusSelected) || FOptions.Contains(goRowSelect);
  bool editorAlwaysShown = FOptions.Contains(goEditing) && FOptions.Contains(goAlwaysShowEditor);
  for (int32_t top = area.Top, r = row; top < area.Bottom && r < RowCount(); ++r) {
    int32_t bottom = top + FRows.Extent(r);
    for (int32_t left = area.Left, c = col; left < area.Right && c < ColCount(); ++c) {
      TRect where = Rect(left, top, left + FCols.Extent(c), bottom);
      // Moved on before the skip below, so hidden cells and cells outside the clip region still
      // count towards the next position.
      left = where.Right + lw;
      if (where.Right <= where.Left || where.Bottom <= where.Top || !RectVisible(dc, &where)) continue;
      TGridDrawState state = include;
      if (focused && r == Row() && c == Col()) state.Include(gdFocused);
      // A disabled grid shows no selection.
      if (selection.Contains(c, r) && Enabled()) state.Include(gdSelected);
      // The cell being edited is left to the editor.
      if (state.Contains(gdFocused) && FOptions.Contains(goEditing) && FEditorMode) continue;
      const bool headerItem = FDefaultDrawing && header && state.Contains(gdFixed);
      if (FDefaultDrawing) {
        // Set anew for each cell, so a font colour from a highlighted cell does not carry over to
        // the next.
        canvas->SetFont(Font());
        // The focused cell keeps the plain colour within a selection unless goDrawFocusSelected or
        // goRowSelect is on.
        if (state.Contains(gdSelected) && (!state.Contains(gdFocused) || drawFocusSelected)) {
          canvas->Brush()->SetColor(clHighlight);
          canvas->Font()->SetColor(clHighlightText);
        } else {
          canvas->Brush()->SetColor(color);
        }
        if (headerItem) {
          header.Draw(dc, HP_HEADERITEM, HIS_NORMAL, where);
          // A clear brush keeps the text drawn by DrawCell from painting a background over the
          // header item; the solid style is restored right after.
          canvas->Brush()->SetStyle(bsClear);
        } else {
          canvas->FillRect(where);
        }
      }
      DrawCell(c, r, where, state);
      if (headerItem) canvas->Brush()->SetStyle(bsSolid);
      if (FDefaultDrawing && state.Contains(gdFixed) && Ctl3D() && (raised1 | raised2) != 0 && !headerItem) {
        TRect edge = where;
        // Where one direction has no lines, the edge reaches over the gap to the next cell:
        // without vertical lines, a cell from 0 to 64 with a gap of 1 gets an edge from 0 to 65.
        if (!(raised1 & BF_RIGHT))
          edge.Right += lw;
        else if (!(raised1 & BF_BOTTOM))
          edge.Bottom += lw;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, raised1);
        DrawEdge(dc, &edge, BDR_RAISEDINNER, raised2);
      }
      if (FDefaultDrawing && state.Contains(gdFocused) && !editorAlwaysShown && !FOptions.Contains(goRowSelect))
        canvas->DrawFocusRect(where);
    }
    top = bottom + lw;
  }
}

// The line is made by inverting pixels, so it shows on any cell colour. It is never erased by a
// second inversion; a move invalidates the grid and Paint draws it afresh.
void TCustomGrid::DrawSizingLine(const TGridDrawInfo& info) {
  HDC dc = Canvas()->Handle();
  if (FGridState == gsColSizing)
    PatBlt(dc, FSizingPos, 0, 1, info.Vert.GridBoundary, DSTINVERT);
  else if (FGridState == gsRowSizing)
    PatBlt(dc, 0, FSizingPos, info.Horz.GridBoundary, 1, DSTINVERT);
}

// Works like DrawSizingLine. The band is centred on the border: with FMoveLinePos at 129 it covers
// pixels 128 to 130, and it runs as far as the cells do.
void TCustomGrid::DrawMove() {
  TGridDrawInfo info;
  CalcDrawInfo(info);
  HDC dc = Canvas()->Handle();
  // A band three pixels wide at the border where the column or row would land.
  if (FGridState == gsColMoving)
    PatBlt(dc, FMoveLinePos - 1, 0, 3, info.Vert.GridBoundary, DSTINVERT);
  else if (FGridState == gsRowMoving)
    PatBlt(dc, 0, FMoveLinePos - 1, info.Horz.GridBoundary, 3, DSTINVERT);
}
