#pragma once
// `TCustomZadPanelExtended`: the chart panel with the settings of mouse
// zooming and panning, a background gradient and picture, and the drawing of
// the panel frame that opens every repaint: shadow, emboss, background colour
// or gradient, back picture, border and bevels. The chart class runs the mouse
// handling that uses the zoom and panning settings.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/panel/back_image.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/panel/zad_zoom.h"
#include "chart/settings/zad_gradient.h"

// Scoped: the form's popup mode has a pmNone of its own.
enum class TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };

class TCustomZadPanelExtended : public TCustomZadPanel {
 public:
  explicit TCustomZadPanelExtended(TComponent* AOwner);
  ~TCustomZadPanelExtended() override;

  // From another extended panel: BackImage, Gradient, AllowPanning,
  // ScrollMouseButton and Zoom; then the panel settings.
  void Assign(TPersistent* Source) override;
  const TPropertyTable& PublishedProperties() const override;

  // Virtual operations of extended panels.
  // Fills Rect with the panel colour (or gradient) on the front plane.
  virtual void FillPanelBackground(const TRect& Rect);
  // Shadow, emboss, background, back picture (unless drawn inside the back
  // wall), border and bevels inside Rect.
  virtual void DrawPanelFrame(const TRect& Rect);
  // Calls OnUndoZoom, repaints and clears Zoomed.
  virtual void UndoZoom();

  // Nothing while printing without panel drawing or for clNone; otherwise a
  // solid fill in Color (the visible Gradient instead when there is one),
  // rounded by RoundSize when it is not 0.
  void FillPanelRect(const TRect& Rect, TColor Color, int32_t RoundSize);
  // The back picture into Rect at depth Z when one is loaded.
  void DrawBackImage(const TRect& Rect, int32_t Z);
  // A back picture exists and holds a graphic.
  bool HasBackImage() const;
  // The zoom rectangle between the zoom's corners in NOT-XOR mode: drawing it
  // a second time restores the image.
  void DrawZoomRectangle();
  // The palette of a bitmap back picture; empty otherwise.
  std::vector<uint32_t> GetPalette() const;

  // Properties.
  TPanningMode AllowPanning() const { return FAllowPanning; }
  void SetAllowPanning(TPanningMode Value) { FAllowPanning = Value; }
  bool AllowZoom() const { return FZoom->Allow(); }
  void SetAllowZoom(bool Value) { FZoom->SetAllow(Value); }
  bool AnimatedZoom() const { return FZoom->Animated(); }
  void SetAnimatedZoom(bool Value) { FZoom->SetAnimated(Value); }
  int32_t AnimatedZoomSteps() const { return FZoom->AnimatedSteps(); }
  void SetAnimatedZoomSteps(int32_t Value) { FZoom->SetAnimatedSteps(Value); }
  // Created on first read, with CanvasChanged as its change handler; writing
  // copies Value, nil frees it and repaints.
  TBackImage* BackImage();
  void SetBackImage(TBackImage* Value);
  // True only when a picture is loaded and drawn inside the back wall.
  bool BackImageInside() const;
  void SetBackImageInside(bool Value) { BackImage()->SetInside(Value); }
  TZadBackImageMode BackImageMode() const { return FBackImage ? FBackImage->Mode() : pbmStretch; }
  void SetBackImageMode(TZadBackImageMode Value) { BackImage()->SetMode(Value); }
  // The transparency of the picture's graphic; False and ignored without one.
  bool BackImageTransp() const;
  void SetBackImageTransp(bool Value);
  // The background gradient, created on first read; nil frees it.
  TZadGradient* Gradient();
  void SetGradient(TZadGradient* Value);
  bool HasGradient() const { return FGradient != nullptr; }
  TMouseButton ScrollMouseButton() const { return FScrollMouse; }
  void SetScrollMouseButton(TMouseButton Value) { FScrollMouse = Value; }
  TZadZoom* Zoom() const { return FZoom.get(); }
  void SetZoom(TZadZoom* Value) { FZoom->Assign(Value); }
  bool Zoomed() const { return FZoomed; }
  void SetZoomed(bool Value) { FZoomed = Value; }

  TNotifyEvent OnAfterDraw;
  TNotifyEvent OnScroll;
  TNotifyEvent OnUndoZoom;
  TNotifyEvent OnZoom;

 protected:
  void DefineProperties(TFiler& Filer) override;
  // Fills R in the parent's colour and draws the shadow (or emboss) around R,
  // which shrinks on the side the object falls to.
  void DrawPanelShadow(TZadShadow* ShadowObject, bool IsEmboss, TRect& R);

  TPanningMode FAllowPanning = TPanningMode::pmBoth;
  std::unique_ptr<TZadGradient> FGradient;
  TMouseButton FScrollMouse = mbRight;
  std::unique_ptr<TZadZoom> FZoom;
  bool FZoomed = false;
  std::unique_ptr<TBackImage> FBackImage;
};
