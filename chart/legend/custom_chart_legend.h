#pragma once
// The chart legend: a positioned framed box beside, above or below the plot
// that lists either the chart's series or the values of one series, each
// line with a symbol in its colour and, for series, optional check boxes that
// switch them on and off. At every repaint it decides how many rows and
// columns fit, places its box at its side of the chart rectangle, draws its
// title, items, symbols and dividing lines, and takes its room from the chart
// rectangle.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chart/legend/legend_items.h"
#include "chart/legend/legend_symbol.h"
#include "chart/legend/legend_title.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/series/chart_series.h"
#include "chart/shapes/zad_custom_shape_position.h"

class TChartHiddenPen;
class TCustomChart;
class TSeriesGroups;

enum TLegendAlignment { laLeft, laRight, laTop, laBottom };
enum TLegendStyle { lsAuto, lsSeries, lsValues, lsLastValues, lsSeriesGroups };
// Independent check boxes, or radio buttons of which one is on.
enum TCheckBoxesStyle { cbsCheck, cbsRadio };

class TCustomChartLegend;
// May change a size the legend computed: the width of a vertical legend, the
// gap below a bottom legend, the strip at the right that clicks ignore.
using TLegendCalcSize = std::function<void(TCustomChartLegend* Sender, int32_t& ASize)>;

class TCustomChartLegend : public TZadCustomShapePosition {
 public:
  explicit TCustomChartLegend(TCustomChart* AOwner);
  ~TCustomChartLegend() override;
  // From another legend its settings, symbol, title and dividing lines, then
  // the positioned shape's settings.
  void Assign(TPersistent* Source) override;

  TCustomChart* ParentChart() const { return FChart; }

  // ---- settings
  TLegendAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TLegendAlignment Value);
  // At the left or right of the plot.
  bool Vertical() const { return FAlignment == laLeft || FAlignment == laRight; }
  bool CheckBoxes() const { return FCheckBoxes; }
  void SetCheckBoxes(bool Value);
  TCheckBoxesStyle CheckBoxesStyle() const { return FCheckBoxesStyle; }
  // Switching to radio buttons leaves only the first active series of the
  // legend active.
  void SetCheckBoxesStyle(TCheckBoxesStyle Value);
  // The symbol's Width.
  int32_t ColorWidth() const { return FSymbol->Width(); }
  void SetColorWidth(int32_t Value) { FSymbol->SetWidth(Value); }
  // A values legend starts at the first value of the chart's current page.
  bool CurrentPage() const { return FCurrentPage; }
  void SetCurrentPage(bool Value);
  // Lines between the items, hidden at first.
  TChartHiddenPen* DividingLines() const { return FDividingLines.get(); }
  void SetDividingLines(TChartHiddenPen* Value);
  // The first item shown; LegendException below 0.
  int32_t FirstValue() const { return FFirstValue; }
  void SetFirstValue(int32_t Value);
  // Item texts in the items' colours.
  bool FontSeriesColor() const { return FFontSeriesColor; }
  void SetFontSeriesColor(bool Value);
  // The gap between a left or right legend and the chart rectangle; 0 means
  // 3 percent of the chart width.
  int32_t HorizMargin() const { return FHorizMargin; }
  void SetHorizMargin(int32_t Value);
  // Items in reverse order.
  bool Inverted() const { return FInverted; }
  void SetInverted(bool Value);
  // A custom position in percent of the panel's width and height (with
  // PositionUnits muPercent).
  int32_t LeftPercent() const { return FLeftPercent; }
  void SetLeftPercent(int32_t Value);
  int32_t TopPercent() const { return FTopPercent; }
  void SetTopPercent(int32_t Value);
  TLegendStyle LegendStyle() const { return FLegendStyle; }
  void SetLegendStyle(TLegendStyle Value);
  // At most this many rows; 0: as many as fit (vertical) or 10 (horizontal).
  int32_t MaxNumRows() const { return FMaxNumRows; }
  void SetMaxNumRows(int32_t Value);
  TZadUnits PositionUnits() const { return FPosUnits; }
  void SetPositionUnits(TZadUnits Value);
  // The legend takes its room from the chart rectangle.
  bool ResizeChart() const { return FResizeChart; }
  void SetResizeChart(bool Value);
  // The series of a values legend; nil: chosen from the active series.
  // A series that has left the chart counts as none.
  TChartSeries* Series() const;
  void SetSeries(TChartSeries* Value);
  TLegendSymbol* Symbol() const { return FSymbol.get(); }
  void SetSymbol(TLegendSymbol* Value) { FSymbol->Assign(Value); }
  TLegendTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TLegendTextStyle Value);
  // The gap between text and symbol in pixels.
  int32_t TextSymbolGap() const { return FTextSymbolGap; }
  void SetTextSymbolGap(int32_t Value);
  // Created on first read; writing copies Value, nil frees the title.
  TLegendTitle* Title();
  void SetTitle(TLegendTitle* Value);
  bool HasTitle() const { return FTitle != nullptr; }
  // The box's position along its side in percent.
  int32_t TopPos() const { return FTopLeftPos; }
  void SetTopPos(int32_t Value);
  // The gap between a top or bottom legend and the chart rectangle; 0 means
  // 4 percent of the chart height.
  int32_t VertMargin() const { return FVertMargin; }
  void SetVertMargin(int32_t Value);
  // Extra pixels per row.
  int32_t VertSpacing() const { return FVertSpacing; }
  void SetVertSpacing(int32_t Value);

  TLegendItems* Items() { return &FItems; }
  // Items[Index], created on reading.
  TLegendItem* Item(int32_t Index) { return FItems.Get(Index); }

  // ---- what is shown
  // Visible, and with check boxes or at least one active series.
  bool ShouldDraw() const;
  // The style of the last layout: LegendStyle with lsAuto resolved.
  TLegendStyle InternalLegendStyle() const { return FInternalStyle; }
  // lsAuto becomes lsSeries with check boxes or several active series, else
  // lsValues.
  void CalcInternalStyle();
  // Check boxes in a legend that is not a values legend.
  bool HasCheckBoxes() const { return FCheckBoxes && FInternalStyle != lsValues; }
  // The series of a values legend: Series, else the first active series
  // shown in the legend, else the first active series; nil when none.
  TChartSeries* GetLegendSeries() const;
  // The number of items from FirstValue on; never below 0.
  int32_t CountItems();
  // The text of item Index for the resolved style.
  String FormattedLegend(int32_t Index);
  // A value's legend text in TextStyle with line breaks as spaces; empty
  // for -1.
  String FormattedValue(TChartSeries* ASeries, int32_t ValueIndex);

  // ---- layout and drawing
  // Lays the legend out against the chart rectangle, draws it and takes its
  // room; nothing when no item is shown.
  void DrawLegend();
  // The chart rectangle loses the box and the margin (with ResizeChart and
  // without custom position).
  void ResizeChartRect();
  // The height of one item in the last layout (0 before any).
  int32_t ItemHeight() const { return FItemHeight; }
  // The box of the last layout.
  const TRect& RectLegend() const { return ShapeBounds; }
  int32_t TotalLegendItems() const { return ITotalItems; }
  // The last item shown, -1 before a layout.
  int32_t LastValue() const { return ILastValue; }
  int32_t NumCols() const { return FNumCols; }
  int32_t NumRows() const { return FNumRows; }
  // The widths of the two text columns.
  int32_t ColumnWidth(int32_t Column) const { return FColumnWidths.at(static_cast<size_t>(Column)); }
  // The symbol width of the last layout.
  int32_t SymbolWidthInLayout() const { return IColorWidth; }

  // ---- mouse
  // The item under P in the last layout, or -1.
  int32_t Clicked(TPoint P);
  int32_t Clicked(int32_t X, int32_t Y) { return Clicked(TPoint{X, Y}); }
  // The check box of item Index was clicked: switches its series or group.
  // False without check boxes or for an index that names no item.
  bool ToggleItem(int32_t Index);

  // Text column widths are measured at each layout.
  bool ColumnWidthAuto = true;

 protected:
  // Assigned by code that extends the legend.
  TLegendCalcSize FOnCalcSize;

 private:
  using TItemTexts = std::array<String, 2>;

  void ChangeInt(int32_t& Field, int32_t Value);
  void ChangeFlag(bool& Field, bool Value);
  // Repaints when changed.
  template <typename T>
  void Store(T& Field, T Value);
  // The series shown in the legend at Index (active only without check boxes).
  TChartSeries* LegendSeriesAt(int32_t Index) const;
  TSeriesGroups* Groups() const;

  // Measures (custom_chart_legend_layout.cpp).
  int32_t FrameWidth() const;
  int32_t CalcItemHeight();
  int32_t ItemsTop() const;
  void BuildItemTexts();
  // Sets ColumnWidths; the total width of the text columns.
  int32_t ColumnTextWidth();
  int32_t TextExtentWidth(const String& Text);
  int32_t CalcMaxItems(int32_t Offset, int32_t Size) const;
  // The page rule: a values legend of a paged chart starts at the current
  // page (True), any other legend at 0.
  bool ApplyPage();
  void LayoutVertical();
  void LayoutHorizontal();
  int32_t CalcLegendHeight() const;
  // The vertical legend's width without check boxes.
  int32_t VerticalWidth();
  void CalcVerticalBounds();
  void CalcHorizontalBounds();
  void CalcColumnPositions(int32_t X);
  void DrawBoxAndTitle();

  // Items (custom_chart_legend_paint.cpp).
  // How far apart the columns of a horizontal legend place their items.
  int32_t ColumnStep() const;
  void PaintItems();
  void PaintItem(int32_t Index, int32_t Pos);
  // The texts of item Index: a custom item's or the displayed texts'.
  TItemTexts ItemTexts(int32_t Index);
  bool ColumnRightAligned(int32_t Column) const;
  // The two columns from X; the item notes where its first column went.
  void PaintItemTexts(int32_t Index, int32_t X, int32_t Y);
  // A custom item's font, or the legend's again after one.
  void ApplyItemFont(TLegendItem* Item, int32_t Index);
  // The font takes the colour of item Index, or the legend font's when the
  // item has none.
  void ApplySeriesFontColor(int32_t Index);
  // The item's fixed symbol rectangle, or the one at (X, Y), noted in the item.
  TRect ItemSymbolRect(int32_t Index, int32_t Pos, int32_t X, int32_t Y);
  void PaintItemSymbol(TChartSeries* ASeries, int32_t ValueIndex, const TRect& R);
  void PaintCheckBox(int32_t X, int32_t Y, bool Checked);
  void PaintDividingLine(int32_t ColumnOffset, int32_t Y);

  TLegendAlignment FAlignment = laRight;
  bool FCheckBoxes = false;
  TCheckBoxesStyle FCheckBoxesStyle = cbsCheck;
  bool FCurrentPage = true;
  std::unique_ptr<TChartHiddenPen> FDividingLines;
  int32_t FFirstValue = 0;
  bool FFontSeriesColor = false;
  int32_t FHorizMargin = 0;
  bool FInverted = false;
  int32_t FLeftPercent = 0;
  TLegendStyle FLegendStyle = lsAuto;
  int32_t FMaxNumRows = 0;
  TZadUnits FPosUnits = muPixels;
  bool FResizeChart = true;
  // Kept as set; Series checks that it is still in the chart.
  TCustomChartSeries* FSeries = nullptr;
  TLegendTextStyle FTextStyle = ltsLeftValue;
  int32_t FTextSymbolGap = 2;
  int32_t FTopLeftPos = 10;
  int32_t FTopPercent = 0;
  int32_t FVertMargin = 0;
  int32_t FVertSpacing = 0;
  TCustomChart* FChart;
  TLegendItems FItems{this};
  std::unique_ptr<TLegendSymbol> FSymbol;
  std::unique_ptr<TLegendTitle> FTitle;

  // Results of the last layout.
  TLegendStyle FInternalStyle = lsAuto;
  int32_t FItemHeight = 0;
  int32_t IColorWidth = 0;
  bool ICustomFont = false;
  bool IDrawTitle = false;
  int32_t ILastValue = -1;
  int32_t ITotalItems = 0;
  int32_t FNumCols = 0;
  int32_t FNumRows = 0;
  std::array<int32_t, 2> FColumnWidths{0, 0};
  // Working measures of one layout.
  TChartSeries* ILegendSeries = nullptr;
  int32_t IFrameWidth = 0;
  int32_t ISpaceWidth = 0;
  int32_t ITitleHeight = 0;
  int32_t ITotalTextWidth = 0;
  int32_t IMargin = 0;
  int32_t ICheckBoxX = 0;
  int32_t ISymbolX = 0;
  int32_t ITextX = 0;
  // Entry k belongs to item FirstValue + k, or IBuiltLastValue - k when
  // Inverted.
  std::vector<TItemTexts> IItemTexts;
  int32_t IBuiltLastValue = -1;
};
