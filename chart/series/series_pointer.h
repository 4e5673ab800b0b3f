#pragma once
// The point symbol of a series (`TSeriesPointer`): a small shape of a chosen
// style drawn at a point, flat in 2-D or as a solid in 3-D; the callout
// (`TCallout`), a pointer with a line or arrow that joins a mark to its point;
// and the callout of series marks (`TMarksCallout`), whose length moves the
// mark away from its point.
#include <cstdint>
#include <memory>

#include "chart/canvas/canvas_types.h"
#include "chart/shapes/zad_custom_shape.h"

class TCanvas3D;
class TChartSeries;
struct TSeriesMarkPosition;
class TZadEmboss;
class TZadGradient;
class TZadShadow;

enum TSeriesPointerStyle {
  psRectangle,
  psCircle,
  psTriangle,
  psDownTriangle,
  psCross,
  psDiagCross,
  psStar,
  psDiamond,
  psSmallDot,
  psNothing,
  psLeftTriangle,
  psRightTriangle,
  psHexagon,
  psVisual
};

enum TArrowHeadStyle { ahNone, ahLine, ahSolid };

class TSeriesPointer : public TZadCustomShapeBrushPen {
 public:
  // With a series, the pointer draws on the series' chart.
  explicit TSeriesPointer(TChartSeries* AOwner);
  ~TSeriesPointer() override;
  // From another pointer its settings, shadow and emboss; then brush, pen
  // and visibility.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  TChartSeries* ParentSeries() const { return FSeries; }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool Value) { Change(FDark3D, Value); }
  // Depth of the symbol around the series' middle depth; 0 = the series' depth.
  int32_t Depth() const { return FDepth; }
  void SetDepth(int32_t Value) { Change(FDepth, Value); }
  bool Draw3D() const { return FDraw3D; }
  void SetDraw3D(bool Value) { Change(FDraw3D, Value); }
  TZadEmboss* Emboss() const { return FEmboss.get(); }
  void SetEmboss(TZadEmboss* Value);
  TZadShadow* Shadow() const { return FShadow.get(); }
  void SetShadow(TZadShadow* Value);
  // Half width and half height in pixels; ChartException for 0 or less.
  int32_t HorizSize() const { return FHorizSize; }
  void SetHorizSize(int32_t Value);
  int32_t VertSize() const { return FVertSize; }
  void SetVertSize(int32_t Value);
  // The larger half size; writing sets both.
  int32_t Size() const { return FHorizSize > FVertSize ? FHorizSize : FVertSize; }
  void SetSize(int32_t Value);
  // The axes leave room for the symbol.
  bool InflateMargins() const { return FInflate; }
  void SetInflateMargins(bool Value) { Change(FInflate, Value); }
  TSeriesPointerStyle Style() const { return FStyle; }
  void SetStyle(TSeriesPointerStyle Value);
  TZadTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TZadTransparency Value) { Change(FTransparency, Value); }
  TColor Color() const { return Brush()->Color(); }
  void SetColor(TColor Value) { Brush()->SetColor(Value); }
  TZadGradient* Gradient() const { return Brush()->Gradient(); }
  void SetGradient(TZadGradient* Value) { Brush()->SetGradient(Value); }

  // Pen and brush of ACanvas for a symbol in ColorValue: the pen's own colour
  // (ColorValue while it is automatic) and the brush's.
  void PrepareCanvas(TCanvas3D* ACanvas, TColor ColorValue);
  // PrepareCanvas on the chart's canvas with the pointer's own colour.
  void PrepareOwnColor();
  // The symbol of Style in the brush colour at P on the chart's canvas.
  void Draw(TPoint P) { Draw(P.x, P.y); }
  void Draw(int32_t X, int32_t Y);
  void Draw(int32_t px, int32_t py, TColor ColorValue, TSeriesPointerStyle AStyle);
  // The symbol of AStyle centred at (px, py) with half sizes tmpHoriz and
  // tmpVert; the caller prepares pen and brush first.
  void DrawPointer(TCanvas3D* ACanvas, bool Is3D, int32_t px, int32_t py, int32_t tmpHoriz, int32_t tmpVert,
                   TColor ColorValue, TSeriesPointerStyle AStyle);
  // A visible symbol that inflates margins raises each margin to at least
  // its half size plus one.
  void InflateHorizMargins(int32_t& Left, int32_t& Right) const;
  void InflateVertMargins(int32_t& Top, int32_t& Bottom) const;
  // The depths of the symbol: around the series' middle depth by Depth, or
  // the series' own depth range; Z without a series.
  int32_t PointerStartZ() const;
  int32_t PointerMiddleZ() const;
  int32_t PointerEndZ() const;

  // Series types may resize the symbol.
  bool AllowChangeSize = true;
  // The gradient keeps its own end colour.
  bool FullGradient = false;
  // The depth used without a series.
  int32_t Z = 0;

 protected:
  // The panel the symbol draws on: the series' chart, else the shape's.
  TCustomZadPanel* Chart() const;
  // Stores a changed value and repaints the chart.
  template <class T>
  void Change(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintChart();
  }
  void RepaintChart() const;

 private:
  void DrawShadowOf(TCanvas3D* ACanvas, TZadShadow* AShadow, const TRect& R, TSeriesPointerStyle AStyle, int32_t Z0,
                    int32_t tmpVert);

  bool FDark3D = true;
  int32_t FDepth = 0;
  bool FDraw3D = true;
  std::unique_ptr<TZadEmboss> FEmboss;
  int32_t FHorizSize = 4;
  bool FInflate = true;
  TChartSeries* FSeries;
  std::unique_ptr<TZadShadow> FShadow;
  TSeriesPointerStyle FStyle = psRectangle;
  TZadTransparency FTransparency = 0;
  int32_t FVertSize = 4;
};

class TCallout : public TSeriesPointer {
 public:
  // Visible, black, without solid 3-D symbols, with a white arrow pen.
  explicit TCallout(TChartSeries* AOwner);
  ~TCallout() override;
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  TChartPen* Arrow() const { return FArrow.get(); }
  void SetArrow(TChartPen* Value) { FArrow->Assign(Value); }
  TArrowHeadStyle ArrowHead() const { return FArrowHead; }
  void SetArrowHead(TArrowHeadStyle Value) { Change(FArrowHead, Value); }
  int32_t ArrowHeadSize() const { return FArrowHeadSize; }
  void SetArrowHeadSize(int32_t Value) { Change(FArrowHeadSize, Value); }
  // The gap between the point and the line.
  int32_t Distance() const { return FDistance; }
  void SetDistance(int32_t Value) { Change(FDistance, Value); }

  // The line (or arrow) from From at the point to To at the mark, bent at
  // Mid when HasMid, at depth Z, in the callout's own colour; without a head
  // the symbol at From.
  void DrawCallout(TColor AColor, TPoint From, TPoint Mid, TPoint To, int32_t Z, bool HasMid);

 private:
  std::unique_ptr<TChartPen> FArrow;
  TArrowHeadStyle FArrowHead = ahNone;
  int32_t FDistance = 0;
  int32_t FArrowHeadSize = 8;
};

class TMarksCallout : public TCallout {
 public:
  // Hidden, with a white arrow pen and length 8.
  explicit TMarksCallout(TChartSeries* AOwner);
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // How far the mark stands off its point.
  int32_t Length() const { return FLength; }
  // Stores a changed value and repaints the owning series.
  void SetLength(int32_t Value);
  // The mark and its arrow end move up by Length + Distance, the arrow start
  // by Distance.
  void OffsetMarkPosition(TSeriesMarkPosition& Position) const;

  int32_t DefaultLength = 8;

 private:
  int32_t FLength = 8;
};
