#pragma once
// `TDazColorSpectrumPanel`: a spectrum image to pick any colour from, with
// swatches for the colour under the pointer and the chosen one. The image
// shows the eyedropper cursor.
#include "controls/dropdown/colorselector/daz_custom_color_selector_panel.h"
#include "platform/ui/controls/display/image.h"

class TDazColorSpectrumPanel : public TDazCustomColorSelectorPanel {
 public:
  // The screen's cursor number of the eyedropper.
  static constexpr TCursor crEyedropper = 54;

  explicit TDazColorSpectrumPanel(TComponent* AOwner);
  ~TDazColorSpectrumPanel() override;

  // Writing does not repaint.
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor value) { FSelectedColor = value; }
  // The colour last under the pointer, clNone before.
  TColor HotColor() const { return FHotColor; }
  TImage* SpectrumImage() const { return FSpectrumImage; }
  const TRect& HotRect() const { return FHotRect; }
  const TRect& SelectedRect() const { return FSelectedRect; }

  // Sizes the panel, centres the image above the two swatches and forgets
  // the colour under the pointer.
  void ArrangeSpectrum();

  TNotifyEvent OnSelect;

 protected:
  void Paint() override;

 private:
  TRect ImageRect() const;
  void DrawSwatch(const TRect& R, TColor Color);
  void DrawSwatchNow(const TRect& R, TColor Color);
  void ImageMouseMove(int32_t X, int32_t Y);
  void ImageMouseDown();

  TImage* FSpectrumImage;
  TColor FHotColor = clNone;
  TColor FSelectedColor = clWhite;
  TRect FHotRect{};
  TRect FSelectedRect{};
};
