#pragma once
// The marks of a series: the small framed texts beside its points. The marks
// hold the look shared by all of them, an optional look per point
// (`TMarksItem`), the remembered positions, the text margins and the symbol;
// they place the text in a mark, draw one mark, find the mark under the mouse
// and move a mark off the ones it would cover.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/series/chart_margins.h"
#include "chart/series/series_marks_positions.h"
#include "chart/series/series_pointer.h"
#include "chart/shapes/zad_custom_shape.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/alignment.h"

class TChartSeries;

enum TSeriesMarksStyle {
  smsValue,
  smsPercent,
  smsLabel,
  smsLabelPercent,
  smsLabelValue,
  smsLegend,
  smsPercentTotal,
  smsLabelPercentTotal,
  smsXValue,
  smsXY,
  smsSeriesTitle,
  smsPointIndex,
  smsPercentRelative
};

// The symbol drawn at the left of a mark's text in the point's colour: a
// framed shape, hidden at first, not transparent, with a 1-pixel shadow and
// emboss. Its colour and font come from the mark, so they are not published.
class TSeriesMarksSymbol : public TZadShape {
 public:
  explicit TSeriesMarksSymbol(TCustomZadPanel* AOwner);
  // Bevel, BevelWidth, Brush, Emboss, Frame, Gradient, Pen, Picture, Shadow,
  // ShapeStyle, Transparency and Visible.
  const TPropertyTable& PublishedProperties() const override;
  // Visible and not transparent: only then the marks make room for it and draw it.
  bool ShouldDraw() const { return Visible() && !Transparent(); }
};

// The look of the mark of one point, and optionally its own text.
class TMarksItem : public TZadShape {
 public:
  explicit TMarksItem(TCustomZadPanel* AOwner);
  // The shape's settings and, once assigned, Text.
  const TPropertyTable& PublishedProperties() const override;
  // Created empty on first read; a change marks the text as assigned and
  // repaints.
  TStringList* Text();
  // Copies Value; none frees the text.
  void SetText(TStrings* Value);
  bool TextAssigned() const { return FText && FTextAssigned; }

 private:
  std::unique_ptr<TStringList> FText;
  bool FTextAssigned = false;
};

class TSeriesMarks;

// The mark items of the points, one optional slot per point index.
class TMarksItems {
 public:
  explicit TMarksItems(TSeriesMarks* AMarks) : Marks(AMarks) {}
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // The item at Index, or none (also past the end).
  TMarksItem* Existing(int32_t Index) const;
  // The item at Index, made (with the marks' colour, shadow and emboss) when missing.
  TMarksItem* Items(int32_t Index);
  // Frees every item and repaints.
  void Clear();
  // Frees and removes the items of a run of points, as far as the list reaches.
  void Delete(int32_t Start, int32_t Quantity);

  TSeriesMarks* Marks;
  // Set while the items of a form are being read.
  bool ILoadingCustom = false;

 private:
  std::vector<std::unique_ptr<TMarksItem>> FItems;
};

class TSeriesMarks : public TZadShape {
 public:
  // Hidden, style smsLabel, centred, in the tooltip background colour.
  explicit TSeriesMarks(TChartSeries* ASeries);
  ~TSeriesMarks() override;
  // From other marks: Angle, Clip, DrawEvery, Style, Margins, MultiLine,
  // Symbol, TextAlign, OnTop and every item; then the shape.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;
  // The callout, the symbol and the items of the points go along.
  void SetParentChart(TCustomZadPanel* Value) override;
  // Gray 0x808080 and size 3 for shadows and embosses of marks and items.
  void SetEmbossDefaults(TZadEmboss* AEmboss) override;
  void SetShadowDefaults(TZadShadow* AShadow) override;

  TChartSeries* ParentSeries() const { return FSeries; }
  int32_t Angle() const { return FAngle; }
  void SetAngle(int32_t Value);
  bool Clip() const { return FClip; }
  void SetClip(bool Value);
  // Only every DrawEvery-th point (by index) shows its mark; values below 1
  // count as 1.
  int32_t DrawEvery() const { return FDrawEvery; }
  int32_t EffectiveDrawEvery() const { return FDrawEvery < 1 ? 1 : FDrawEvery; }
  void SetDrawEvery(int32_t Value);
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool Value);
  bool FontSeriesColor() const { return FFontSeriesColor; }
  void SetFontSeriesColor(bool Value);
  bool OnTop() const { return FOnTop; }
  void SetOnTop(bool Value);
  TSeriesMarksStyle Style() const { return FMarkerStyle; }
  void SetStyle(TSeriesMarksStyle Value);
  TAlignment TextAlign() const { return FTextAlign; }
  void SetTextAlign(TAlignment Value);
  // The background of the marks is their colour, by either name.
  TColor BackColor() const { return Color(); }
  void SetBackColor(TColor Value) { SetColor(Value); }
  int32_t ZPosition() const { return FZPosition; }
  void SetZPosition(int32_t Value) { FZPosition = Value; }
  TMargins* Margins() const { return FMargins.get(); }
  void SetMargins(TMargins* Value) { FMargins->Assign(Value); }
  // The callout from the point to the mark: made on first read (the chart
  // does not repaint meanwhile); writing copies Value, none frees it.
  TMarksCallout* Callout();
  void SetCallout(TMarksCallout* Value);
  bool HasCallout() const { return FCallout != nullptr; }
  // Whether marks of a new series of this kind show: Visible is stored in a
  // form only when it differs.
  bool DefaultVisible = false;
  // The callout's arrow pen and length.
  TChartPen* Arrow() { return Callout()->Arrow(); }
  void SetArrow(TChartPen* Value) { Callout()->SetArrow(Value); }
  int32_t ArrowLength() { return Callout()->Length(); }
  void SetArrowLength(int32_t Value) { Callout()->SetLength(Value); }
  // Made on first read; writing copies Value, none frees it.
  TSeriesMarksSymbol* Symbol();
  void SetSymbol(TSeriesMarksSymbol* Value);
  bool HasSymbol() const { return FSymbol != nullptr; }
  TSeriesMarksPositions& Positions() { return FPositions; }
  TMarksItems& Items() { return FItems; }
  // The item of a point, made when missing.
  TMarksItem* Item(int32_t Index) { return FItems.Items(Index); }

  // Every stored position stops being custom; the series repaints.
  void ResetPositions();
  // Empties the positions, and the items unless custom items are being read.
  void Clear();
  // The point's own item when it has one, else the marks.
  TZadCustomShape* MarkShape(int32_t Index) const;

  // Takes the stored position of Index into Position when it is custom,
  // else remembers Position there (the slot is made when missing).
  void UsePosition(int32_t Index, TSeriesMarkPosition& Position);
  // UsePosition, then DrawItem with the point's mark shape.
  void DrawMarkAt(int32_t Index, TColor AColor, TSeriesMarkPosition& Position, const String& Text);
  // Draws the box, symbol and text of one mark in Shape's look.
  void DrawItem(TZadCustomShape* Shape, TColor AColor, const String& Text, TSeriesMarkPosition& APosition);
  // Writes Text in R, line by line, inside the calculated margins.
  void DrawText(const TRect& R, const String& Text);
  // The index of the mark under P, the last drawn winning; -1 for none.
  int32_t Clicked(TPoint P);
  int32_t Clicked(int32_t X, int32_t Y) { return Clicked(TPoint{X, Y}); }
  // Moves Position up off every stored mark of First .. Count - 1 that it covers.
  void AntiOverlap(int32_t First, int32_t Count, TSeriesMarkPosition& Position);
  // The "Items" property: a 32-bit count, then per index the item's
  // properties between list markers. Reading raises the streaming errors on a
  // damaged block, keeping the items read so far.
  void ReadItems(TStream& Stream);
  void WriteItems(TStream& Stream);
  // The widest line of the point's mark text on the canvas' current font.
  int32_t MarkTextWidth(int32_t ValueIndex);
  // With a callout the mark moves away from its point by the callout's
  // length and distance.
  void ApplyArrowLength(TSeriesMarkPosition& APosition) const;

 protected:
  void DefineProperties(TFiler& Filer) override;

 private:
  // The rectangle of a stored or given position on the canvas (corner projected).
  TPoint ProjectedCorner(const TSeriesMarkPosition& Position) const;
  // Bounds of Position grown by Shape's pen, shadow and emboss, at the projected corner.
  TRect OverlapBounds(const TSeriesMarkPosition& Position, TZadCustomShape* Shape) const;
  void RepaintSeries();

  int32_t FAngle = 0;
  std::unique_ptr<TMarksCallout> FCallout;
  bool FClip = false;
  int32_t FDrawEvery = 1;
  TMarksItems FItems{this};
  std::unique_ptr<TMargins> FMargins;
  TSeriesMarksStyle FMarkerStyle = smsLabel;
  bool FMultiLine = false;
  TChartSeries* FSeries;
  TSeriesMarksPositions FPositions{this};
  std::unique_ptr<TSeriesMarksSymbol> FSymbol;
  TAlignment FTextAlign = taCenter;
  int32_t FZPosition = 0;
  bool FFontSeriesColor = false;
  bool FOnTop = false;
};
