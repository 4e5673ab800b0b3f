// The legend's layout: the measures of one repaint, the rows and columns
// that fit, the box at its side of the chart rectangle, the title, and the
// room taken from the chart rectangle.
#include <algorithm>
#include <cstdlib>

#include "chart/canvas/canvas3d.h"
#include "chart/canvas/canvas_utils.h"
#include "chart/control/custom_chart.h"
#include "chart/legend/custom_chart_legend.h"
#include "chart/markup/chart_markup.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/utils/chart_text.h"
#include "platform/rtl/math.h"

namespace {

// The size of a visible shadow or emboss along one axis, else 0.
int32_t VisibleShadowSize(const TZadShadow* Shadow, bool Vertical) {
  // A missing or hidden effect takes no room. The sign is kept because a negative size falls
  // upwards or to the left, and LayoutVertical and CalcColumnPositions test for that.
  if (!Shadow || !Shadow->Visible()) return 0;
  return Vertical ? Shadow->VertSize() : Shadow->HorizSize();
}

// The height a title box adds below itself for its shadow and emboss when it
// is not transparent.
int32_t TitleEffectsHeight(TLegendTitle* Title) {
  if (Title->Transparent()) return 0;
  int32_t height = std::abs(VisibleShadowSize(Title->Shadow(), true));
  if (Title->HasEmboss()) height += std::abs(VisibleShadowSize(Title->Emboss(), true));
  return height;
}

// Text up to the next column separator fills the next of two columns;
// what is left fills the next one while at most one is filled; anything
// after a second separator is dropped.
std::array<String, 2> SplitColumns(String Text) {
  // With S as the separator, "aSbSc" fills the columns with a and b and drops c. "aSb" leaves the
  // loop with b still in Text, and the line after the loop puts it in the second column.
  std::array<String, 2> columns;
  size_t filled = 0;
  while (filled < columns.size() && !Text.empty()) {
    const size_t separator = Text.find(ColumnSeparator);
    if (separator == String::npos) break;
    columns[filled++] = Text.substr(0, separator);
    Text.erase(0, separator + 1);
  }
  if (!Text.empty() && filled <= 1) columns[filled] = Text;
  return columns;
}

}  // namespace

// A bevel takes precedence over the pen, even a visible one. DrawLegend keeps the result in
// IFrameWidth for the rest of the repaint.
int32_t TCustomChartLegend::FrameWidth() const {
  if (Bevel() != bvNone) return BevelWidth();
  return Pen()->Visible() ? Pen()->Width() : 0;
}

// Measures with the font now on the canvas, so DrawLegend and Clicked assign the legend's font
// first. Check boxes raise a low text row to 17 pixels: font height 13 and spacing 2 then give 19,
// plus the dividing line's width in a vertical legend that shows one.
int32_t TCustomChartLegend::CalcItemHeight() {
  int32_t height = FChart->Canvas()->FontHeight();
  if (HasCheckBoxes() && height <= 16) height = 17;
  height += FVertSpacing;
  if (Vertical() && FDividingLines->Visible()) height += FDividingLines->Width();
  return height;
}

// Reads ShapeBounds.Top, IDrawTitle and ITitleHeight as they stand, so the title must be measured
// and the top placed before rows are counted from here.
int32_t TCustomChartLegend::ItemsTop() const {
  if (!IDrawTitle) return ShapeBounds.Top;
  return ShapeBounds.Top + ITitleHeight + 2 + TitleEffectsHeight(FTitle.get());
}

void TCustomChartLegend::BuildItemTexts() {
  IItemTexts.clear();
  // LayoutHorizontal lowers ILastValue after the texts are built, so ItemTexts needs the value
  // used here to find inverted entries. With items 0 to 9 inverted, entry 0 holds item 9, and item
  // 5 stays at entry 9 - 5 = 4 even if ILastValue drops to 5.
  IBuiltLastValue = ILastValue;
  for (int32_t k = 0; k <= ILastValue - FFirstValue; ++k) {
    const int32_t index = FInverted ? ILastValue - k : FFirstValue + k;
    IItemTexts.push_back(SplitColumns(FChart->LegendTextFor(this, index)));
  }
}

int32_t TCustomChartLegend::TextExtentWidth(const String& Text) {
  TCanvas3D* canvas = FChart->Canvas();
  if (TextFormat() != ttfHtml) return canvas->TextWidth(Text);
  TSize size{};
  ChartMarkupTextExtent(canvas, Text, size);
  // Puts the legend's font back after the markup has been measured, as the next text is measured
  // with whatever font the canvas holds.
  canvas->AssignFont(Font());
  return size.cx;
}

// Needs ILastValue, IItemTexts and ISpaceWidth to be current. Automatic widths overwrite
// FColumnWidths, which PaintItemTexts later uses to place the columns; otherwise the widths
// already there are summed unchanged. An empty column adds nothing: widths 40 and 30 with a space
// of 4 give 43 + 33 = 76.
int32_t TCustomChartLegend::ColumnTextWidth() {
  if (ColumnWidthAuto) {
    for (size_t column = 0; column < FColumnWidths.size(); ++column) {
      int32_t widest = 0;
      for (int32_t k = 0; k <= ILastValue - FFirstValue; ++k) {
        String text;
        // The hand-set texts of the items shown, FirstValue on.
        if (FItems.Custom() && FFirstValue + k < FItems.Count()) {
          TLegendItem* item = FItems.Get(FFirstValue + k);
          text = column == 0 ? item->Text() : item->Text2();
        } else if (k < static_cast<int32_t>(IItemTexts.size())) {
          text = IItemTexts[static_cast<size_t>(k)][column];
        }
        if (!text.empty()) widest = std::max(widest, TextExtentWidth(text) + FTextSymbolGap);
      }
      FColumnWidths[column] = widest;
    }
  }
  int32_t total = 0;
  for (int32_t width : FColumnWidths)
    if (width > 0) total += width + ISpaceWidth - 1;
  return total;
}

// Counts rows of height Size in a vertical legend, else columns of width Size. Chart height 300,
// frame 1, offset 20, chart top 10 and size 18 give (300 - 2 - 20 + 10) / 18 = 16. ITotalItems
// must not be negative, since std::clamp needs its lower bound no higher than its upper one.
int32_t TCustomChartLegend::CalcMaxItems(int32_t Offset, int32_t Size) const {
  if (Size <= 0) return 0;
  const TRect& chartRect = FChart->ChartRect;
  int32_t count = 0;
  if (Vertical()) {
    if (chartRect.Bottom > Offset) count = (FChart->ChartHeight() - 2 * IFrameWidth - Offset + chartRect.Top) / Size;
  } else if (chartRect.Right > Offset) {
    count = (FChart->ChartWidth() - 2 * IFrameWidth - Offset) / Size;
  }
  return std::clamp(count, 0, ITotalItems);
}

// Returns true when the legend is to list just the values of the current page, which makes
// DrawLegend cap the item count. Page 3 with 10 points per page starts at value 20. In a paged
// chart the other styles start again at 0, as their items are not points.
bool TCustomChartLegend::ApplyPage() {
  const int32_t perPage = FChart->MaxPointsPerPage();
  if (perPage <= 0) return false;
  if (FInternalStyle != lsValues) {
    SetFirstValue(0);
    return false;
  }
  if (!FCurrentPage) return false;
  SetFirstValue((FChart->Page() - 1) * perPage);
  return true;
}

void TCustomChartLegend::DrawLegend() {
  if (!FChart) return;
  TCanvas3D* canvas = FChart->Canvas();
  canvas->BeginGroup(u"Legend", nullptr);
  CalcInternalStyle();
  IFrameWidth = FrameWidth();
  if (FCustomPosition && FPosUnits == muPercent) {
    // The size is taken before Left and Top are overwritten, so the percentages move the box
    // without resizing it.
    const int32_t width = ShapeBounds.Right - ShapeBounds.Left;
    const int32_t height = ShapeBounds.Bottom - ShapeBounds.Top;
    ShapeBounds.Left = PercentOf(FLeftPercent, FChart->Width());
    ShapeBounds.Top = PercentOf(FTopPercent, FChart->Height());
    ShapeBounds.Right = ShapeBounds.Left + width;
    ShapeBounds.Bottom = ShapeBounds.Top + height;
  }
  // A custom position counts from the top-left corner of the chart bounds.
  const TPoint origin = FCustomPosition ? TPoint{FChart->ChartBounds().Left, FChart->ChartBounds().Top} : TPoint{};
  // The shift is undone at the end of DrawLegend, which keeps a custom position relative to the
  // chart bounds between repaints. A return added in between would make the box wander with each
  // repaint.
  OffsetRect(ShapeBounds, origin.x, origin.y);

  const bool paged = ApplyPage();
  ITotalItems = CountItems();
  if (paged) ITotalItems = std::min(ITotalItems, FChart->MaxPointsPerPage());

  FChart->LegendColor = Color();
  canvas->AssignFont(Font());
  ISpaceWidth = canvas->TextWidth(u" ");
  FItemHeight = CalcItemHeight();
  // A tenth of a row, rounded: a row of 18 gives 2. CalcLegendHeight counts it above and below the
  // rows, and PaintItem starts the first row below it.
  IMargin = static_cast<int32_t>(Round(static_cast<long double>(FItemHeight) * 0.1L));
  IDrawTitle = FTitle && FTitle->Visible() && FTitle->Text()->Count() > 0;
  if (IDrawTitle) {
    ITitleHeight = FTitle->CalcTitleHeight();
    canvas->AssignFont(Font());
  }

  if (Vertical())
    LayoutVertical();
  else
    LayoutHorizontal();

  // When no row or column fits, the layout leaves ILastValue at FFirstValue - 1. Nothing is drawn
  // then and the chart rectangle keeps its full size.
  if (ILastValue >= FFirstValue) {
    const int32_t height = CalcLegendHeight();
    // A bottom legend has its lower edge fixed by LayoutHorizontal and grows upwards; the others
    // grow down from their top.
    if (FAlignment == laBottom && !FCustomPosition)
      ShapeBounds.Top = ShapeBounds.Bottom - height;
    else
      ShapeBounds.Bottom = ShapeBounds.Top + height;
    if (Vertical())
      CalcVerticalBounds();
    else
      CalcHorizontalBounds();
    // The event comes after the text and symbol columns are placed, so ITextX and ISymbolX derive
    // from the box as it was before the handler ran.
    if (FChart->OnGetLegendRect) FChart->OnGetLegendRect(FChart, ShapeBounds);
    DrawBoxAndTitle();
    canvas->BeginGroup(u"Items", nullptr);
    PaintItems();
    canvas->EndGroup();
    ResizeChartRect();
    FChart->ReCalcWidthHeight();
  }
  OffsetRect(ShapeBounds, -origin.x, -origin.y);
  canvas->EndGroup();
}

void TCustomChartLegend::LayoutVertical() {
  if (!FCustomPosition) {
    const TRect r = FChart->CustomChartRect() ? FChart->ChartRect : FChart->ChartBounds();
    // Room above for the panel's shadow or emboss when they fall upwards.
    int32_t lift = 0;
    // A shadow of -5 gives a lift of 10. The emboss is tested second and replaces the shadow's
    // lift rather than adding to it.
    if (const int32_t size = VisibleShadowSize(FChart->Shadow(), true); size < 0) lift = -2 * size;
    if (const int32_t size = VisibleShadowSize(FChart->Emboss(), true); size < 0) lift = -2 * size;
    ShapeBounds.Top = r.Top + lift + PercentOf(FTopLeftPos, r.Bottom - r.Top - lift);
  }
  FNumCols = 1;
  FNumRows = CalcMaxItems(ItemsTop(), FItemHeight);
  if (FMaxNumRows != 0) FNumRows = std::min(FNumRows, FMaxNumRows);
  // With FFirstValue 2, 5 rows and 8 items the last value is 6. Zero rows give FFirstValue - 1,
  // the sign for DrawLegend that there is nothing to draw.
  ILastValue = std::min(FNumRows, ITotalItems) + FFirstValue - 1;
  BuildItemTexts();
}

// Works in two passes: the range first covers the whole item count so that the widest text can be
// found, then it is cut to what the columns and rows hold. The symbol width depends on the text
// width, so the texts are measured first.
void TCustomChartLegend::LayoutHorizontal() {
  ILastValue = FFirstValue + ITotalItems - 1;
  BuildItemTexts();
  ITotalTextWidth = ColumnTextWidth();
  IColorWidth = FSymbol->SymbolWidth(ITotalTextWidth);
  if (!FCustomPosition) {
    if (FAlignment == laBottom) {
      int32_t gap = IFrameWidth + 1 + VisibleShadowSize(Shadow(), true);
      if (HasEmboss()) gap += VisibleShadowSize(Emboss(), true);
      if (FOnCalcSize) FOnCalcSize(this, gap);
      ShapeBounds.Bottom = FChart->ChartRect.Bottom - gap;
    } else {
      ShapeBounds.Top = FChart->ChartRect.Top + IFrameWidth + 1;
    }
  }
  int32_t itemWidth = IColorWidth + ITotalTextWidth + 8;
  if (HasCheckBoxes()) itemWidth += 27;
  if (FTextSymbolGap > 0) itemWidth += FTextSymbolGap + 16;
  FNumCols = CalcMaxItems(8, itemWidth);
  FNumRows = 0;
  if (FNumCols >= 1) {
    // Rounds up so that a part-filled last row counts: 7 items in 3 columns need (7 + 2) / 3 = 3
    // rows. Without a set maximum the rows stop at 10; a maximum of 2 would leave 6 of the 7
    // items.
    FNumRows = (ITotalItems + FNumCols - 1) / FNumCols;
    FNumRows = std::min(FNumRows, FMaxNumRows != 0 ? FMaxNumRows : 10);
  }
  ILastValue = std::min(FNumCols * FNumRows, ITotalItems) + FFirstValue - 1;
}

int32_t TCustomChartLegend::CalcLegendHeight() const {
  int32_t height = FItemHeight * FNumRows + 2 + 2 * IMargin;
  if (IDrawTitle) height += ITitleHeight + 4 + TitleEffectsHeight(FTitle.get());
  if (FSymbol->Visible()) {
    // Symbol shadows deeper than a sixth of a row widen the rows' block.
    const int32_t allowance = FItemHeight / 6;
    // With a row of 18 the allowance is 3, so a shadow of 5 adds 2. Effects that fall upwards have
    // a negative size and add nothing.
    for (const TZadShadow* effect : {FSymbol->Shadow(), static_cast<TZadShadow*>(FSymbol->Emboss())})
      if (const int32_t size = VisibleShadowSize(effect, true); size > allowance) height += size - allowance;
  }
  return height;
}

// Besides returning the width it sets ITotalTextWidth and IColorWidth, which CalcColumnPositions
// and the painting read, so it must run before them.
int32_t TCustomChartLegend::VerticalWidth() {
  ITotalTextWidth = ColumnTextWidth();
  int32_t width = ITotalTextWidth + 8 + FTextSymbolGap;
  if (FInternalStyle == lsSeriesGroups) {
    IColorWidth = 0;
  } else {
    IColorWidth = FSymbol->SymbolWidth(width);
    width += IColorWidth;
    if (FSymbol->Visible())
      width += 2 + std::abs(VisibleShadowSize(FSymbol->Shadow(), false)) +
               std::abs(VisibleShadowSize(FSymbol->Emboss(), false));
  }
  if (FOnCalcSize) FOnCalcSize(this, width);
  // Applied after the handler, so a narrower width from it still leaves room for the title.
  if (IDrawTitle) width = std::max(width, FTitle->TitleWidth());
  return width;
}

void TCustomChartLegend::CalcVerticalBounds() {
  int32_t width = 0;
  if (FCustomPosition || FAlignment == laLeft) {
    if (!FCustomPosition) ShapeBounds.Left = FChart->ChartRect.Left + IFrameWidth + 1;
    width = VerticalWidth();
  } else {
    ShapeBounds.Right = FChart->ChartRect.Right - VisibleShadowSize(Shadow(), false) - (IFrameWidth + 1);
    width = VerticalWidth();
    // The 15 pixels are the check box strip that x skips below (4 + 11). Right 400 and width 100
    // give Left 285, x 300 and Right 400 again.
    ShapeBounds.Left = ShapeBounds.Right - width - (HasCheckBoxes() ? 15 : 0);
  }
  int32_t x = ShapeBounds.Left;
  if (HasCheckBoxes()) {
    ICheckBoxX = x + 4;
    x = ICheckBoxX + 11;
  }
  ShapeBounds.Right = x + width;
  CalcColumnPositions(x);
}

void TCustomChartLegend::CalcHorizontalBounds() {
  int32_t width = FNumCols * (ITotalTextWidth + FTextSymbolGap + IColorWidth + 6) + 6 + 2 * FNumCols;
  if (HasCheckBoxes()) width += 15 * FNumCols + 4;
  if (IDrawTitle) width = std::max(width, FTitle->TitleWidth());
  // Working with half the width keeps the box symmetrical about its centre; an odd width of 251
  // becomes 250.
  const int32_t half = std::min(width, FChart->ChartWidth()) / 2;
  if (!FCustomPosition) {
    const TRect& bounds = FChart->ChartBounds();
    // FTopLeftPos shifts the box away from the centre by a share of the free width, so 0 leaves it
    // centred.
    ShapeBounds.Left = PercentOf(FTopLeftPos, bounds.Right - bounds.Left - 2 * half) + FChart->ChartXCenter() - half;
  }
  ShapeBounds.Right = ShapeBounds.Left + 2 * half;
  int32_t x = ShapeBounds.Left;
  if (HasCheckBoxes()) {
    ICheckBoxX = x + 4;
    x += 15;
  }
  CalcColumnPositions(x);
}

// X is the left edge after any check box strip. The results are for the first column, and
// PaintItem adds the offset of the others. A symbol shadow that falls to the left pushes the
// symbol right by its size, so that the shadow stays inside the space.
void TCustomChartLegend::CalcColumnPositions(int32_t X) {
  int32_t a = X + 6;
  if (FSymbol->Visible() && FSymbol->Position() == spLeft) {
    ISymbolX = a;
    ITextX = a + IColorWidth + 4 + FTextSymbolGap;
    const int32_t shadow = VisibleShadowSize(FSymbol->Shadow(), false);
    ITextX += std::abs(shadow);
    if (shadow < 0) ISymbolX += -shadow;
    return;
  }
  if (!FSymbol->Visible()) a += 2;
  ITextX = a;
  ISymbolX = ITextX + ITotalTextWidth + FTextSymbolGap;
}

void TCustomChartLegend::DrawBoxAndTitle() {
  DrawRectRotated(ShapeBounds, 0, 1);
  if (!IDrawTitle) return;
  FTitle->PlaceTitle(ShapeBounds);
  FTitle->Draw();
  FTitle->PaintTitleText();
  // The title is drawn with its own settings, and PaintItems expects the legend's font on the
  // canvas.
  FChart->Canvas()->AssignFont(Font());
}

// Runs after the items are painted, as the layout still measures against the uncut rectangle. A
// legend placed by hand takes no room from the chart.
void TCustomChartLegend::ResizeChartRect() {
  if (!FResizeChart || FCustomPosition) return;
  TRect& chartRect = FChart->ChartRect;
  switch (FAlignment) {
    case laLeft: chartRect.Left = ShapeBounds.Right; break;
    case laRight: chartRect.Right = ShapeBounds.Left; break;
    case laTop:
      chartRect.Top =
          ShapeBounds.Bottom + VisibleShadowSize(FChart->Shadow(), true) + VisibleShadowSize(FChart->Emboss(), true);
      break;
    case laBottom: chartRect.Bottom = ShapeBounds.Top; break;
  }
  if (Vertical()) {
    // A margin of 0 means the default share of the chart: 3 percent of a width of 500 is 15
    // pixels.
    const int32_t margin = FHorizMargin != 0 ? FHorizMargin : 3 * FChart->ChartWidth() / 100;
    if (FAlignment == laLeft)
      chartRect.Left += margin;
    else
      chartRect.Right -= margin;
  } else {
    const int32_t margin = FVertMargin != 0 ? FVertMargin : 4 * FChart->ChartHeight() / 100;
    if (FAlignment == laTop)
      chartRect.Top += margin;
    else
      chartRect.Bottom -= margin;
  }
}
