// The list's cells, drawn straight from the drop-down's items.
#include <algorithm>

#include "controls/dropdown/appearance/gradient_drawing.h"
#include "controls/dropdown/multicolumn/daz_col_grid.h"
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/scope_exit.h"
#include "platform/system/geometry.h"

namespace multicolumn {

namespace {

constexpr int32_t kGradientBands = 80;
constexpr int32_t kTextIndent = 2;
constexpr int32_t kImageTextGap = 4;

// Which ends of a row's selection face a cell draws: the whole face, its
// left end, its right end or the middle.
uint8_t SelectionPart(int32_t col, int32_t colCount) {
  if (colCount == 1) return 0;
  if (col == 0) return 1;
  return col == colCount - 1 ? 2 : 3;
}

// The part of a face whose ends changed sides.
uint8_t EndsSwapped(uint8_t part) { return part == 1 ? 2 : part == 2 ? 1 : part; }

uint32_t TextFlags(TAlignment alignment, bool wordwrap, bool ellipsis) {
  uint32_t flags = DT_NOPREFIX | DT_EXPANDTABS | DT_VCENTER;
  flags |= wordwrap ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE;
  if (alignment == taRightJustify) flags |= DT_RIGHT;
  if (alignment == taCenter) flags |= DT_CENTER;
  if (ellipsis) flags |= DT_END_ELLIPSIS;
  return flags;
}

}  // namespace

// What one cell shows and how.
struct TDazColGrid::TCellLook {
  TColor Color;
  TColor ColorTo = clNone;
  TAlignment Alignment = taLeftJustify;
  bool Wordwrap = false;
  bool Ellipsis = false;
  TFont* Font;
  String Text;
  int32_t ImageIndex = -1;
};

TDazColGrid::TCellLook TDazColGrid::CellLook(int32_t ACol, int32_t ARow) {
  TCellLook look{Color(), clNone, taLeftJustify, false, false, FHeaderFont.get(), String(), -1};
  const bool dataRow = ARow > 0;
  if (ACol < FColumns->Count()) {
    const TDropDownColumn* column = FColumns->Items(ACol);
    look.Color = column->Color();
    look.Alignment = column->Alignment();
    look.Wordwrap = column->Wordwrap();
    look.Ellipsis = column->Ellipsis();
    look.Font = column->Font();
    if (dataRow && FDazDropDown && ARow - 1 < FDazDropDown->Items()->Count()) {
      const TDropDownItem* item = FDazDropDown->Items()->Items(ARow - 1);
      look.Text = item->ColumnText(ACol);
      if (column->ColumnType() == ctImage) look.ImageIndex = item->ImageIndex();
    }
  }
  if (!dataRow) {
    look.Text = ACol < FColumns->Count() ? FColumns->Items(ACol)->Header() : String();
    look.ImageIndex = -1;
    look.Font = FHeaderFont.get();
  }
  // Every published cell event is heard, the list's own ones too: a handler
  // assigned to one of them would otherwise be silently ignored.
  if (FDazDropDown && FDazDropDown->OnDropDownGetItemText)
    FDazDropDown->OnDropDownGetItemText(FDazDropDown, ACol, ARow, look.Text);
  if (OnGetCellText) OnGetCellText(this, ACol, ARow, look.Text);
  return look;
}

void TDazColGrid::FillCellBackground(const TCellLook& look, const TRect& rect, bool selected, uint8_t part) {
  TCanvas* canvas = Canvas();
  if (selected && FDazDropDown && canvas->CanvasOrientation() != coRightToLeft) {
    FDazDropDown->DrawSelectionBackground(canvas, rect, look.Color, part);
  } else if (selected && FDazDropDown) {
    // A mirrored list shows the mirror image of the face: drawn through the
    // mirrored canvas its lines and corner pixels would land a pixel beside
    // their mirror images. It is drawn the right way round with its ends
    // swapped instead; and as the face leaves its last column to the column
    // line, which stands in the cell's first shown column here, it moves one
    // pixel right, cut at the cell's shown edge.
    DrawUnmirrored(rect, [&](const TRect& shown) {
      HDC dc = canvas->Handle();
      const int32_t saved = SaveDC(dc);
      const TScopeExit restore([dc, saved] { RestoreDC(dc, saved); });
      IntersectClipRect(dc, shown.Left, shown.Top, shown.Right, shown.Bottom);
      FDazDropDown->DrawSelectionBackground(canvas, {shown.Left + 1, shown.Top, shown.Right + 1, shown.Bottom},
                                            look.Color, EndsSwapped(part));
    });
  } else if (look.ColorTo != clNone) {
    // The last row and column of the band painting are the next cell's.
    DrawBandedGradient(canvas, look.Color, look.ColorTo, kGradientBands,
                       {rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1}, false);
  } else {
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(look.Color);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(look.Color);
    canvas->Rectangle(rect);
  }
}

void TDazColGrid::DrawCellLines(int32_t ARow, const TRect& rect) {
  const bool header = ARow == 0;
  if (!header && FGridLineWidth <= 0) return;
  const int32_t width = header ? 1 : FGridLineWidth;
  const int32_t c = (width + 1) / 2;
  TCanvas* canvas = Canvas();
  canvas->Pen()->SetColor(header ? FFixedLineColor : FLineColor);
  canvas->Pen()->SetWidth(width);
  const TGridOptions options = Options();
  if (options.Contains(header ? goFixedHorzLine : goHorzLine)) {
    canvas->MoveTo(rect.Left - c + 1, rect.Bottom - c);
    canvas->LineTo(rect.Right - c + 1, rect.Bottom - c);
  }
  if (options.Contains(header ? goFixedVertLine : goVertLine)) {
    // A mirrored canvas puts x on the pixel right of its mirror image.
    const int32_t x = rect.Right - c + (UseRightToLeftAlignment() ? 1 : 0);
    canvas->MoveTo(x, rect.Bottom - c);
    canvas->LineTo(x, rect.Top - c);
  }
  canvas->Pen()->SetWidth(1);
}

void TDazColGrid::DrawCellContent(TCellLook& look, TRect rect, bool selectedData) {
  TCanvas* canvas = Canvas();
  InflateRect(rect, -FGridLineWidth, -FGridLineWidth);
  // A mirrored list shows images and text the right way round in the mirrored cell.
  DrawUnmirrored(rect, [&](const TRect& shown) {
    int32_t textLeft = shown.Left + kTextIndent;
    if (look.ImageIndex >= 0 && FImages) {
      const int32_t imageTop =
          FImages->Height() < shown.Height() ? shown.Top + (shown.Height() - FImages->Height()) / 2 : shown.Top;
      FImages->Draw(canvas, shown.Left + kTextIndent, imageTop, look.ImageIndex, true);
      textLeft = shown.Left + FImages->Width() + kImageTextGap;
    }
    if (look.Text.empty()) return;
    if (selectedData && FDazDropDown) canvas->Font()->SetColor(FDazDropDown->SelectionTextColor());
    canvas->Brush()->SetStyle(bsClear);
    TRect textRect{textLeft, shown.Top, shown.Right, shown.Bottom};
    HDC dc = canvas->RealizedHandle();
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, look.Text, &textRect, TextFlags(look.Alignment, look.Wordwrap, look.Ellipsis));
    canvas->Brush()->SetStyle(bsSolid);
  });
}

void TDazColGrid::DrawCell(int32_t ACol, int32_t ARow, TRect ARect, TGridDrawState AState) {
  const TRect rect = Bounds(ARect.Left, ARect.Top, ColWidths(ACol), RowHeights(ARow));
  if (FDazDropDown && FDazDropDown->OnDropDownDrawItem) {
    FDazDropDown->OnDropDownDrawItem(FDazDropDown, ACol, ARow, Canvas(), rect);
    return;
  }
  if (OnDrawCell) {
    OnDrawCell(this, ACol, ARow, Canvas(), rect);
    return;
  }
  TCellLook look = CellLook(ACol, ARow);
  const bool header = ARow == 0;
  // The cell's font goes onto the canvas, so that the events change this cell only.
  Canvas()->SetFont(look.Font);
  if (FDazDropDown && FDazDropDown->OnDropDownGetItemProp)
    FDazDropDown->OnDropDownGetItemProp(FDazDropDown, ACol, ARow, Canvas()->Font(), look.Color, look.ColorTo);
  if (OnGetCellProp) OnGetCellProp(this, ACol, ARow, Canvas()->Font(), look.Color, look.ColorTo);
  const bool selected = !header && AState.Contains(gdSelected);
  if (header) {
    TCanvas* canvas = Canvas();
    if (FHeaderColor == clNone || FHeaderColorTo == clNone) {
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(FHeaderColor);
      canvas->FillRect(rect);
    } else if (FDazDropDown) {
      FDazDropDown->DrawGradientBox(canvas, FHeaderColor, FHeaderColorTo, kGradientBands, rect, dropdown::gdVertical);
    } else {
      DrawBandedGradient(canvas, FHeaderColor, FHeaderColorTo, kGradientBands, rect, false);
    }
  } else {
    FillCellBackground(look, rect, selected, SelectionPart(ACol, ColCount()));
  }
  DrawCellLines(ARow, rect);
  DrawCellContent(look, rect, selected);
}

}  // namespace multicolumn
