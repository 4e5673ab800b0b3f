/*
 * Lets the user pick a colour from a spectrum image and shows the colour under the pointer and the
 * chosen one in two swatches. The image receives the mouse, so its events are routed to the panel:
 * a move reads the pixel into FHotColor, a press copies that to FSelectedColor and fires OnSelect,
 * and a release calls DoShouldHide. ArrangeSpectrum must set the rectangles before anything is
 * drawn, so the constructor ends with it.
 */
#include "controls/dropdown/colorselector/daz_color_spectrum_panel.h"

#include "platform/graphics/bitmap.h"
#include "platform/system/geometry.h"
#include "platform/ui/components/screen.h"
#include "platform/ui/windowing/cursors.h"

namespace {

constexpr int32_t kSpectrumSize = 128;
constexpr int32_t kPanelWidth = 150;
constexpr int32_t kPanelHeight = 174;
constexpr int32_t kImageTop = 10;
// The swatches' distance below the image and their height.
constexpr int32_t kSwatchGap = 8;
// Measured from the image's bottom like kSwatchGap, so a swatch is 28 - 8 = 20 pixels high.
constexpr int32_t kSwatchBottom = 28;
constexpr int32_t kSwatchSpacing = 4;
constexpr TColor kFrameColor = 0x808080;

}  // namespace

TDazColorSpectrumPanel::TDazColorSpectrumPanel(TComponent* AOwner)
    : TDazCustomColorSelectorPanel(AOwner), FSpectrumImage(new TImage(this)) {
  // The panel is the image's owner as well as its parent, so the destructor need not delete it.
  FSpectrumImage->SetParent(this);
  FSpectrumImage->SetBounds(0, 0, kSpectrumSize, kSpectrumSize);
  FSpectrumImage->Picture()->Bitmap()->LoadFromResourceName(u"ZUV_SPECTRUM");
  Screen()->SetCursors(crEyedropper, LoadCursor(nullptr, u"ZUV_POINTER"));
  FSpectrumImage->SetCursor(crEyedropper);
  FSpectrumImage->OnMouseMove = [this](TObject*, TShiftState, int32_t X, int32_t Y) { ImageMouseMove(X, Y); };
  FSpectrumImage->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ImageMouseDown(); };
  FSpectrumImage->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { DoShouldHide(); };
  ArrangeSpectrum();
}

TDazColorSpectrumPanel::~TDazColorSpectrumPanel() = default;

TRect TDazColorSpectrumPanel::ImageRect() const {
  return Bounds(FSpectrumImage->Left(), FSpectrumImage->Top(), FSpectrumImage->Width(), FSpectrumImage->Height());
}

void TDazColorSpectrumPanel::ArrangeSpectrum() {
  SetBounds(Left(), Top(), kPanelWidth, kPanelHeight);
  FSpectrumImage->SetBounds((kPanelWidth - kSpectrumSize) / 2, kImageTop, kSpectrumSize, kSpectrumSize);
  const TRect image = ImageRect();
  // The image covers (11, 10) to (139, 138), so the swatches run from 10 to 73 and from 77 to 140:
  // 63 pixels each, together as wide as the image with its white frame.
  FSelectedRect = {image.Left - 1, image.Bottom + kSwatchGap, image.Left + kSpectrumSize / 2 - 2,
                   image.Bottom + kSwatchBottom};
  FHotRect = {FSelectedRect.Right + kSwatchSpacing, FSelectedRect.Top, image.Right + 1, FSelectedRect.Bottom};
  FHotColor = clNone;
  Invalidate();
}

void TDazColorSpectrumPanel::DrawSwatch(const TRect& R, TColor Color) {
  TCanvas* canvas = Canvas();
  canvas->Brush()->SetStyle(bsClear);
  canvas->Pen()->SetColor(kFrameColor);
  // The grey frame lies one pixel outside R, so the white edge drawn next does not cover it.
  canvas->Rectangle(R.Left - 1, R.Top - 1, R.Right + 1, R.Bottom + 1);
  canvas->Pen()->SetColor(clWhite);
  // For clNone the brush stays clear, which leaves only the outlines.
  if (Color != clNone) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color);
  }
  canvas->Rectangle(R);
}

void TDazColorSpectrumPanel::DrawSwatchNow(const TRect& R, TColor Color) {
  if (HandleAllocated()) DrawSwatch(R, Color);
}

void TDazColorSpectrumPanel::Paint() {
  TDazCustomColorSelectorPanel::Paint();
  TCanvas* canvas = Canvas();
  TRect frame = ImageRect();
  canvas->Brush()->SetStyle(bsClear);
  // The frames lie one and two pixels outside the image, so the image does not hide them.
  InflateRect(frame, 1, 1);
  canvas->Pen()->SetColor(clWhite);
  canvas->Rectangle(frame);
  InflateRect(frame, 1, 1);
  canvas->Pen()->SetColor(kFrameColor);
  canvas->Rectangle(frame);
  DrawSwatch(FSelectedRect, FSelectedColor);
  DrawSwatch(FHotRect, FHotColor);
}

void TDazColorSpectrumPanel::ImageMouseMove(int32_t X, int32_t Y) {
  // X and Y count from the image's corner, while the pixel is read from the panel's canvas: image
  // point (0, 0) is panel pixel (11, 10).
  FHotColor = Canvas()->Pixels(FSpectrumImage->Left() + X, FSpectrumImage->Top() + Y);
  DrawSwatchNow(FHotRect, FHotColor);
}

void TDazColorSpectrumPanel::ImageMouseDown() {
  // Reads no pixel itself but takes the colour of the last move.
  FSelectedColor = FHotColor;
  DrawSwatchNow(FSelectedRect, FSelectedColor);
  if (OnSelect) OnSelect(this);
}
