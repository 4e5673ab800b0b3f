#pragma once
// The framed elements of a chart (axis titles, marks, the pointer, walls,
// titles, legend) stand on two settings classes: a brush, a pen and a
// visibility switch bound to the owning panel, and on top of them the box
// itself: colour, font, bevel, shadow, emboss, picture, gradient, shape style,
// text format and transparency, drawn optionally rotated and blended. Every
// setter that changes the look repaints the panel.
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/canvas/canvas_types.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/chart_pen.h"
#include "platform/ui/controls/containers/panel.h"

class TBackImage;
class TCanvas3D;
class TCustomZadPanel;
class TVisualBlock;
class TZadEmboss;
class TZadFont;
class TZadGradient;
class TZadShadow;

enum TChartObjectShapeStyle { fosRectangle, fosRoundRectangle, fosEllipse };
enum TTextFormat { ttfNormal, ttfHtml };

class TZadCustomShapeBrushPen : public TPersistent {
 public:
  // The brush comes from BrushFactory (a plain chart brush without one).
  explicit TZadCustomShapeBrushPen(std::function<std::unique_ptr<TChartBrush>(TNotifyEvent)> BrushFactory = nullptr);
  ~TZadCustomShapeBrushPen() override;
  // From another shape: brush, pen and the visibility field.
  void Assign(TPersistent* Source) override;

  TCustomZadPanel* ParentChart() const { return FParent; }
  // The panel that is repainted on changes and drawn on.
  virtual void SetParentChart(TCustomZadPanel* Value) { FParent = Value; }

  TChartBrush* Brush() const { return FBrush.get(); }
  void SetBrush(TChartBrush* Value) { FBrush->Assign(Value); }
  TChartPen* Pen() const { return FPen.get(); }
  void SetPen(TChartPen* Value) { FPen->Assign(Value); }
  TChartPen* Frame() const { return FPen.get(); }
  void SetFrame(TChartPen* Value) { FPen->Assign(Value); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Invalidates the parent panel when there is one.
  void Repaint();

 protected:
  // The change handler of the owned settings objects.
  TNotifyEvent RepaintHandler() {
    return [this](TObject*) { Repaint(); };
  }

  std::unique_ptr<TChartBrush> FBrush;
  TCustomZadPanel* FParent = nullptr;
  std::unique_ptr<TChartPen> FPen;
  bool FVisible = true;
};

class TZadCustomShape : public TZadCustomShapeBrushPen {
 public:
  // Stores the panel first; the shadow gets the shape defaults (descendants
  // with other defaults apply their own SetShadowDefaults in their
  // constructor).
  explicit TZadCustomShape(TCustomZadPanel* AOwner,
                           std::function<std::unique_ptr<TChartBrush>(TNotifyEvent)> BrushFactory = nullptr);
  ~TZadCustomShape() override;
  // From another shape: Bevel, BevelWidth, Color, Font, ShapeStyle, Picture,
  // RoundSize, Emboss, Shadow, TextFormat, Transparent and Transparency, then
  // brush, pen and visibility.
  void Assign(TPersistent* Source) override;

  // Keep the object's visibility; colour black and size 3 as values and defaults.
  virtual void SetEmbossDefaults(TZadEmboss* AEmboss);
  virtual void SetShadowDefaults(TZadShadow* AShadow);

  // Draws the box in ShapeBounds.
  void Draw() { DrawRectRotated(ShapeBounds, 0, 0); }
  // Draws the box on the parent panel.
  void DrawRectRotated(const TRect& Rect, double Angle = 0, int32_t AZ = 0);
  // Draws the box in Rect on Panel's canvas, turned by Angle degrees about its
  // centre, at depth AZ on canvases with full rotation. Callers draw the text.
  void DrawRectRotated(TCustomZadPanel* Panel, const TRect& Rect, double Angle = 0, int32_t AZ = 0);

  // Sets Transparent and what counts as its default together.
  void InitTransparent(bool Value) {
    FTransparent = Value;
    DefaultTransparent = Value;
  }

  TPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TPanelBevel Value) { Store(FBevel, Value); }
  int32_t BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int32_t Value) { Store(FBevelWidth, Value); }
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TZadFont* Font() const { return FFont.get(); }
  void SetFont(TZadFont* Value);
  // Writing above 0 also makes the shape a rounded rectangle.
  int32_t RoundSize() const { return FRoundSize; }
  void SetRoundSize(int32_t Value);
  TChartObjectShapeStyle ShapeStyle() const { return FShapeStyle; }
  void SetShapeStyle(TChartObjectShapeStyle Value) { Store(FShapeStyle, Value); }
  TTextFormat TextFormat() const { return FTextFormat; }
  void SetTextFormat(TTextFormat Value) { Store(FTextFormat, Value); }
  // Nothing of the box is drawn.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  // Percent of blending of the whole box, 0 = opaque.
  TZadTransparency Transparency() const { return FTransparency; }
  void SetTransparency(TZadTransparency Value) { Store(FTransparency, Value); }
  TVisualBlock* Visual() const { return FVisual; }
  void SetVisual(TVisualBlock* Value) { FVisual = Value; }
  // Created on first read; writing copies Value, nil frees it.
  TZadEmboss* Emboss();
  void SetEmboss(TZadEmboss* Value);
  bool HasEmboss() const { return FEmboss != nullptr; }
  // Created on first read with a repainting change handler; writing copies
  // Value, nil frees it and repaints.
  TBackImage* Picture();
  void SetPicture(TBackImage* Value);
  bool HasPicture() const { return FPicture != nullptr; }
  // Writing copies Value, nil frees it.
  TZadShadow* Shadow() const { return FShadow.get(); }
  void SetShadow(TZadShadow* Value);
  // The brush's gradient.
  TZadGradient* Gradient() const { return FBrush->Gradient(); }
  void SetGradient(TZadGradient* Value) { FBrush->SetGradient(Value); }
  TColor ShadowColor() const;
  void SetShadowColor(TColor Value);
  int32_t ShadowSize() const;
  void SetShadowSize(int32_t Value);
  // Of ShapeBounds, right and bottom inclusive; writing moves the right or
  // bottom edge.
  int32_t Width() const { return ShapeBounds.Right - ShapeBounds.Left + 1; }
  void SetWidth(int32_t Value) { ShapeBounds.Right = ShapeBounds.Left + Value - 1; }
  int32_t Height() const { return ShapeBounds.Bottom - ShapeBounds.Top + 1; }
  void SetHeight(int32_t Value) { ShapeBounds.Bottom = ShapeBounds.Top + Value - 1; }

  // The value of Transparent that is not stored.
  bool DefaultTransparent = false;
  // The box in canvas coordinates, right and bottom inclusive.
  TRect ShapeBounds;

 protected:
  void DefineProperties(TFiler& Filer) override;

 private:
  template <typename T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    Repaint();
  }
  // The outline of Rect in the shape's style, or the turned corners as a
  // polygon.
  void DrawBoxOutline(TCanvas3D* Canvas, const TRect& Rect, double Angle, int32_t AZ);
  // The shadow (Sign +1) or emboss (Sign -1) of the box; with a translucent
  // shape also a fill of the box at the object's offset.
  void DrawBoxShadow(TCanvas3D* Canvas, const TRect& Rect, TZadShadow* ShadowObject, int32_t Sign, double Angle,
                     int32_t AZ);

  TPanelBevel FBevel = bvNone;
  int32_t FBevelWidth = 2;
  TColor FColor = clWhite;
  std::unique_ptr<TZadFont> FFont;
  int32_t FRoundSize = 16;
  TChartObjectShapeStyle FShapeStyle = fosRectangle;
  TTextFormat FTextFormat = ttfNormal;
  bool FTransparent = false;
  TVisualBlock* FVisual = nullptr;
  std::unique_ptr<TZadEmboss> FEmboss;
  std::unique_ptr<TBackImage> FPicture;
  std::unique_ptr<TZadShadow> FShadow;
  TZadTransparency FTransparency = 0;
};

// A framed shape with its settings published.
class TZadShape : public TZadCustomShape {
 public:
  using TZadCustomShape::TZadCustomShape;
  const TPropertyTable& PublishedProperties() const override;
};
