#pragma once
// `TSpeedButton`: a button without a window, usually on a tool bar. A press
// captures the mouse and shows the face down; the release over the button
// clicks (OnMouseUp comes with every release, wherever it happens). With a
// GroupIndex the button stays down after a click, and the buttons of its
// group on the same parent are exclusive (CM_BUTTONPRESSED tells them); with
// AllowAllUp a click on the down button lets it up. Flat buttons show their
// edge only under the mouse; a transparent flat button (the default) lets its
// parent show through, an opaque one fills itself with its colour. The glyph holds NumGlyphs images side by side
// (up, disabled, pressed, down); a missing disabled image is made from the
// first one in the classic embossed look. The glyph's bottom-left pixel is its
// transparent colour. The caption's accelerator clicks the button.
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/ui/components/custom_control.h"

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TSpeedButton : public TGraphicControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;
  const TPropertyTable& PublishedProperties() const override;

  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* value);
  int32_t NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int32_t value);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t value);
  bool Down() const { return FDown; }
  void SetDown(bool value);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout value);
  // Distance between glyph and caption.
  int32_t Spacing() const { return FSpacing; }
  void SetSpacing(int32_t value);
  TButtonState State() const { return FState; }

  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;

 private:
  // Tells the other buttons of the group that this one went down.
  void UpdateExclusive();
  void DrawGlyph(HDC dc, TPoint at, bool enabled);
  // Only a flat transparent button leaves pixels of its parent showing.
  void UpdateOpaque();

  std::unique_ptr<TBitmap> FGlyph;
  int32_t FNumGlyphs = 1;
  int32_t FGroupIndex = 0;
  bool FDown = false;
  bool FAllowAllUp = false;
  bool FFlat = false;
  bool FTransparent = true;
  bool FDragging = false;
  TButtonLayout FLayout = blGlyphLeft;
  int32_t FSpacing = 4;
  TButtonState FState = bsUp;
};
