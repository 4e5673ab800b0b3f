#pragma once
// How the coloured mark beside each legend line looks: its width (in percent
// of the text width or in pixels), side, pen, gradient, shadow and emboss.
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/settings/chart_pen.h"
#include "platform/rtl/persistent.h"

class TChartSeries;
class TCustomAxisPanel;
class TZadEmboss;
class TZadGradient;
class TZadShadow;

enum TLegendSymbolPosition { spLeft, spRight };
enum TLegendSymbolSize { lcsPercent, lcsPixels };

// Draws a symbol instead of the legend.
using TSymbolDrawEvent = std::function<void(TObject* Sender, TChartSeries* Series, int32_t ValueIndex, const TRect& R)>;
// The height of one legend item.
using TSymbolCalcHeight = std::function<int32_t()>;

class TLegendSymbol : public TPersistent {
 public:
  // CalcItemHeight tells the owning legend's item height.
  TLegendSymbol(TCustomAxisPanel* Parent, TSymbolCalcHeight CalcItemHeight);
  ~TLegendSymbol() override;
  // From another symbol every setting except DefaultPen; other sources are
  // ignored.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // The symbol's width beside a text TextWidth pixels wide: 0 when hidden,
  // the item height less 5 when squared, else Width in pixels or in percent
  // of TextWidth.
  int32_t SymbolWidth(int32_t TextWidth) const;
  // The plain symbol box of a legend line in AColor over Rect.
  void PaintSymbol(TColor AColor, const TRect& Rect);

  bool Continuous() const { return FContinuous; }
  void SetContinuous(bool Value) { Store(FContinuous, Value); }
  // Series draw their symbols with their own pen (else with Pen).
  bool DefaultPen() const { return FDefaultPen; }
  void SetDefaultPen(bool Value) { Store(FDefaultPen, Value); }
  TZadEmboss* Emboss() const { return FEmboss.get(); }
  void SetEmboss(TZadEmboss* Value);
  TZadGradient* Gradient() const { return FGradient.get(); }
  void SetGradient(TZadGradient* Value);
  TChartPen* Pen() const { return FPen.get(); }
  void SetPen(TChartPen* Value) { FPen->Assign(Value); }
  TLegendSymbolPosition Position() const { return FPosition; }
  void SetPosition(TLegendSymbolPosition Value) { Store(FPosition, Value); }
  TZadShadow* Shadow() const { return FShadow.get(); }
  void SetShadow(TZadShadow* Value);
  // The width follows the item height.
  bool Squared() const { return FSquared; }
  void SetSquared(bool Value) { Store(FSquared, Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value) { Store(FVisible, Value); }
  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t Value);
  TLegendSymbolSize WidthUnits() const { return FWidthUnits; }
  void SetWidthUnits(TLegendSymbolSize Value) { Store(FWidthUnits, Value); }
  TCustomAxisPanel* Parent() const { return FParent; }

  TSymbolDrawEvent OnDraw;

 private:
  template <typename T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Repaint();
  }
  void Repaint();

  bool FContinuous = false;
  bool FDefaultPen = true;
  std::unique_ptr<TZadGradient> FGradient;
  std::unique_ptr<TZadEmboss> FEmboss;
  std::unique_ptr<TChartPen> FPen;
  TLegendSymbolPosition FPosition = spLeft;
  std::unique_ptr<TZadShadow> FShadow;
  bool FSquared = false;
  bool FVisible = true;
  int32_t FWidth = 20;
  TLegendSymbolSize FWidthUnits = lcsPercent;
  TSymbolCalcHeight FCalcItemHeight;
  TCustomAxisPanel* FParent;
};
