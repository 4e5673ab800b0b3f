// The legend's items: texts in their columns, symbols through the series,
// check boxes and dividing lines, each item recorded where it was drawn.
#include "chart/canvas/canvas3d.h"
#include "chart/control/custom_chart.h"
#include "chart/legend/custom_chart_legend.h"
#include "chart/panel/series_groups.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_font.h"
#include "chart/utils/check_box_glyph.h"
#include "platform/graphics/device_context.h"
#include "platform/rtl/number_format.h"

void TCustomChartLegend::PaintItems() {
  // Fetched before the loop because the font colours and the symbols of the items read it.
  ILegendSeries = GetLegendSeries();
  ICustomFont = false;
  // Automatic items are rebuilt by each repaint, so a TLegendItem pointer from an earlier one is
  // no longer valid. Items fixed by hand are kept.
  if (!FItems.Custom()) FItems.FreeItems();
  const int32_t count = ILastValue - FFirstValue + 1;
  // Index names the value or series and Pos the place on screen. Inverted, with values 0 to 4,
  // place 0 shows item 4.
  for (int32_t pos = 0; pos < count; ++pos) PaintItem(FInverted ? ILastValue - pos : FFirstValue + pos, pos);
}

void TCustomChartLegend::PaintItem(int32_t Index, int32_t Pos) {
  if (Pos >= ITotalItems) return;
  TCanvas3D* canvas = FChart->Canvas();
  const bool grouped = canvas->SupportsID;
  if (grouped) canvas->BeginGroup(IntToStr(Pos), nullptr);
  canvas->Brush()->SetColor(Color());
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetBackMode(cbmTransparent);
  // The series read their legend pen from the chart while drawing symbols; null stands for the
  // default pen.
  FChart->LegendPen = FSymbol->DefaultPen() ? nullptr : FSymbol->Pen();

  int32_t x = ITextX;
  int32_t symbolX = ISymbolX;
  int32_t y = ItemsTop() + 1 + IMargin;
  int32_t row = Pos;
  int32_t columnOffset = 0;
  if (!Vertical()) {
    // Places fill row by row: with 3 columns, Pos 4 lands in row 1, column 1. Clicked reverses
    // this with the same ColumnStep, so both must change together.
    row = Pos / FNumCols;
    columnOffset = (Pos % FNumCols) * ColumnStep();
    x += columnOffset;
    symbolX += columnOffset;
  }
  y += FItemHeight * row + FVertSpacing / 2;
  // Called before anything of the item is drawn. The check box's x is not among the values passed
  // and is worked out separately below.
  if (FChart->OnGetLegendPos) FChart->OnGetLegendPos(FChart, Index, x, y, symbolX);
  if (FFontSeriesColor) ApplySeriesFontColor(Index);
  PaintItemTexts(Index, x - 2, y);

  const TRect symbolRect = ItemSymbolRect(Index, Pos, symbolX, y);
  const int32_t checkBoxX = ICheckBoxX + (Vertical() ? 0 : columnOffset);
  // Centres the 11-pixel box in the row without its spacing, then lifts it by one: a row of 19
  // with spacing 2 gives y + 2.
  const int32_t checkBoxY = y + (FItemHeight - FVertSpacing - 11) / 2 - 1;
  switch (FInternalStyle) {
    case lsSeriesGroups:
      if (FCheckBoxes && Index < Groups()->Count())
        PaintCheckBox(checkBoxX, checkBoxY, Groups()->Items(Index)->Active() != gaNo);
      break;
    case lsSeries:
    case lsLastValues:
      if (FCheckBoxes) {
        // With check boxes the item may stand for an inactive series, which needs its row to be
        // switched on again, so the lookup is the one ToggleItem uses. Without them the index
        // counts through the active series.
        TCustomChartSeries* series = FChart->SeriesLegend(Index, false);
        PaintCheckBox(checkBoxX, checkBoxY, series && series->Active());
        PaintItemSymbol(dynamic_cast<TChartSeries*>(series), -1, symbolRect);
      } else {
        PaintItemSymbol(dynamic_cast<TChartSeries*>(FChart->ActiveSeriesLegend(Index)), -1, symbolRect);
      }
      break;
    default:
      PaintItemSymbol(ILegendSeries, ILegendSeries ? ILegendSeries->LegendToValueIndex(Index) : -1, symbolRect);
      break;
  }
  // No line goes before the first item. In a horizontal legend one line spans the box's height, so
  // the first row draws it for the whole column.
  if (Pos > 0 && FDividingLines->Visible() && (Vertical() || row == 0)) PaintDividingLine(columnOffset, y);
  if (grouped) canvas->EndGroup();
}

// Distance from one column to the next: text 50, symbol 20, gap 4 and check boxes give 50 + 20 + 4
// + 8 + 15 = 97.
int32_t TCustomChartLegend::ColumnStep() const {
  return ITotalTextWidth + IColorWidth + FTextSymbolGap + 8 + (HasCheckBoxes() ? 15 : 0);
}

TCustomChartLegend::TItemTexts TCustomChartLegend::ItemTexts(int32_t Index) {
  if (FItems.Custom() && Index < FItems.Count()) {
    TLegendItem* item = FItems.Get(Index);
    return {item->Text(), item->Text2()};
  }
  // The entries are in drawing order, so an inverted legend counts back from the last value they
  // were built with. An index outside them yields two empty texts.
  const int32_t entry = FInverted ? IBuiltLastValue - Index : Index - FFirstValue;
  if (entry < 0 || entry >= static_cast<int32_t>(IItemTexts.size())) return {};
  return IItemTexts[static_cast<size_t>(entry)];
}

bool TCustomChartLegend::ColumnRightAligned(int32_t Column) const {
  if (FInternalStyle == lsSeries) return false;
  switch (FTextStyle) {
    case ltsLeftValue:
    case ltsLeftPercent:
    case ltsXValue:
    case ltsValue:
    case ltsPercent: return Column == 0;
    case ltsRightValue:
    case ltsRightPercent: return Column == 1;
    case ltsXAndValue:
    case ltsXAndPercent: return true;
    default: return false;
  }
}

void TCustomChartLegend::PaintItemTexts(int32_t Index, int32_t X, int32_t Y) {
  TCanvas3D* canvas = FChart->Canvas();
  const bool customItem = FItems.Custom() && Index < FItems.Count();
  const TItemTexts texts = ItemTexts(Index);
  int32_t tx = X;
  for (int32_t column = 0; column < 2; ++column) {
    const bool rightAligned = ColumnRightAligned(column);
    int32_t align = TA_LEFT;
    if (rightAligned) {
      // Right-aligned text is anchored at the column's right edge, so the width is added before
      // drawing instead of after it. With X 10, widths 40 and 30 and a space of 4, left-aligned
      // columns start at 10 and 54, and right-aligned ones end at 50 and 84.
      tx += FColumnWidths[static_cast<size_t>(column)];
      align = TA_RIGHT;
    }
    const String& text = texts[static_cast<size_t>(column)];
    if (!text.empty()) {
      int32_t ty = Y + (HasCheckBoxes() ? 1 : 0);
      if (column == 0) {
        TLegendItem* item = FItems.Get(Index);
        if (!customItem) {
          // Recording bypasses the setters, which would mark the items as fixed by hand and ask
          // for another repaint in the middle of this one.
          item->RecordPosition(tx, ty, align);
          item->RecordTexts(texts[0], texts[1]);
        } else {
          if (FItems.CustomPosition()) {
            tx = item->Left();
            ty = item->Top();
            align = item->Align();
          } else {
            item->RecordPosition(tx, ty, align);
          }
          ApplyItemFont(item, Index);
        }
      }
      canvas->SetTextAlign(align);
      canvas->TextOut(tx, ty, text, TextFormat() == ttfHtml);
    }
    if (!rightAligned) tx += FColumnWidths[static_cast<size_t>(column)];
    tx += ISpaceWidth;
  }
}

// ICustomFont tells whether the canvas still holds the font of an earlier item. The legend's font
// is restored just in that case, and since this overwrites the font colour, the series colour is
// applied again.
void TCustomChartLegend::ApplyItemFont(TLegendItem* Item, int32_t Index) {
  TCanvas3D* canvas = FChart->Canvas();
  if (Item->HasFont()) {
    canvas->AssignFont(Item->Font());
    ICustomFont = true;
  } else if (ICustomFont) {
    canvas->AssignFont(Font());
    ICustomFont = false;
    if (FFontSeriesColor) ApplySeriesFontColor(Index);
  }
}

void TCustomChartLegend::ApplySeriesFontColor(int32_t Index) {
  // Without a colour to take (a series-groups legend without active series,
  // a null point of a values legend) the item keeps the legend font's colour:
  // "no colour" would leave its text unreadable.
  TColor color = clNone;
  if (FInternalStyle == lsSeries || FInternalStyle == lsLastValues) {
    if (TChartSeries* series = LegendSeriesAt(Index)) color = series->SeriesColor();
  } else if (ILegendSeries) {
    color = ILegendSeries->LegendItemColor(Index);
  }
  FChart->Canvas()->Font()->SetColor(color == clNone ? Font()->Color() : color);
}

// Leaves a gap between symbols unless they are continuous, when just the first top and the last
// bottom are trimmed. With Y 100, a row of 18 and spacing 2, a separate symbol spans 102 to 114. A
// middle continuous one spans 100 to 119, one pixel into the next row.
TRect TCustomChartLegend::ItemSymbolRect(int32_t Index, int32_t Pos, int32_t X, int32_t Y) {
  if (FItems.Custom() && FItems.CustomPosition()) return FItems.Get(Index)->SymbolRect();
  TRect r{X, Y, X + IColorWidth, Y + FItemHeight + 1};
  const bool continuous = FSymbol->Continuous();
  if (!continuous || Pos == 0) r.Top += 2;
  if (!continuous || Pos == ILastValue - FFirstValue) r.Bottom -= FVertSpacing + 3;
  FItems.Get(Index)->SetSymbolRect(r);
  return r;
}

void TCustomChartLegend::PaintItemSymbol(TChartSeries* ASeries, int32_t ValueIndex, const TRect& R) {
  if (FSymbol->OnDraw) {
    FSymbol->OnDraw(FSymbol.get(), ASeries, ValueIndex, R);
    return;
  }
  // VerticalWidth sets a width of 0 for series groups, which therefore get no symbol. An OnDraw
  // handler is called before this test and replaces the drawing altogether.
  if (IColorWidth <= 0) return;
  if (ASeries)
    ASeries->DrawLegend(ValueIndex, R);
  else
    FSymbol->PaintSymbol(clWhite, R);
}

void TCustomChartLegend::PaintCheckBox(int32_t X, int32_t Y, bool Checked) {
  DrawCheckBoxGlyph(X, Y, FChart->Canvas()->ReferenceCanvas(), Checked, false, FCheckBoxesStyle == cbsCheck);
}

void TCustomChartLegend::PaintDividingLine(int32_t ColumnOffset, int32_t Y) {
  TCanvas3D* canvas = FChart->Canvas();
  canvas->AssignVisiblePen(FDividingLines.get());
  canvas->SetBackMode(cbmTransparent);
  // Half the frame's pen, rounded up, keeps the line's ends off the frame: a pen of 3 gives 2. Y
  // already includes half the row spacing, which the vertical case takes off again to reach the
  // row's top.
  const int32_t inset = Pen()->Visible() ? (Pen()->Width() + 1) / 2 : 0;
  if (Vertical())
    canvas->DoHorizLine(ShapeBounds.Left + inset, ShapeBounds.Right - inset, Y - FVertSpacing / 2);
  else
    canvas->DoVertLine(ShapeBounds.Left + ColumnOffset + 2, ShapeBounds.Top + inset, ShapeBounds.Bottom - inset);
}
