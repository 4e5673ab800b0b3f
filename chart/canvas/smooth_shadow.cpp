#include "chart/canvas/smooth_shadow.h"

#include <algorithm>
#include <cmath>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/zad_canvas3d.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/rtl/math.h"

namespace {

int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

// Bytes per pixel of Bitmap's rows once they are read: 32-bit when the
// bitmap's device draws 32 bits per pixel, otherwise 24-bit. A device bitmap's
// rows already hold 32 bits per pixel and keep their format: a new format
// gives the bitmap a new device context, which would drop the clip and the
// settings the drawing goes on with after the shadow.
int32_t PrepareRows(TBitmap& bitmap) {
  const int32_t bits =
      GetDeviceCaps(bitmap.Canvas()->Handle(), BITSPIXEL) * GetDeviceCaps(bitmap.Canvas()->Handle(), PLANES);
  if (bits != 32) {
    bitmap.SetPixelFormat(pf24bit);
    return 3;
  }
  if (bitmap.PixelFormat() != pfDevice) bitmap.SetPixelFormat(pf32bit);
  return 4;
}

// The blur radius: BlurSize, no blur when it is below 0.
int32_t SmoothShadowRadius(const TZadShadow& Shadow) { return std::max(Shadow.BlurSize, 0); }

// The lowest SmoothBlur the kernel takes as it stands.
constexpr int32_t kLowestSmoothBlur = -179;

// A blurred channel value for three channels.
struct TChannels {
  double Blue = 0, Green = 0, Red = 0;
};

}  // namespace

std::vector<int32_t> SmoothShadowKernel(int32_t BlurSize, int32_t SmoothBlur) {
  const int32_t r = std::max(BlurSize, 0);
  std::vector<int32_t> kernel(2 * r + 1);
  kernel[r] = 100000;
  // The base of the bell must stay above 0: a SmoothBlur of -180 or below
  // (only a damaged form stream carries one) counts as -179. The weights then
  // grow towards the ends; each stops at the largest 32-bit weight.
  const float base = static_cast<float>((std::max(SmoothBlur, kLowestSmoothBlur) + 180) * 0.01);
  constexpr float kLargestWeight = 2147483520.0f;  // the largest float below 2^31
  for (int32_t i = 0; i < r; ++i) {
    const float exponent = -static_cast<float>((i - r) * (i - r)) / static_cast<float>(r);
    kernel[i] = kernel[2 * r - i] = RoundInt(std::min(std::pow(base, exponent) * 100000.0f, kLargestWeight));
  }
  return kernel;
}

std::unique_ptr<TBitmap> SmoothShadowMask(const TZadShadow& Shadow, const TSmoothShadowShape& Shape, TPoint& Origin) {
  const int32_t blur = SmoothShadowRadius(Shadow);
  TPointArray points = Shape.Points;
  int32_t width, height;
  if (!points.empty()) {
    TRect bounds;
    PolygonExtent(points.data(), static_cast<int32_t>(points.size()) - 1, bounds);
    for (TPoint& p : points) p = {p.x - bounds.Left + 1, p.y - bounds.Top + 1};
    width = std::max(1, bounds.Right - bounds.Left + blur);
    height = std::max(1, bounds.Bottom - bounds.Top + blur);
    Origin = {bounds.Left, bounds.Top};
  } else {
    width = std::max(1, Shape.Rect.Right - Shape.Rect.Left);
    height = std::max(1, Shape.Rect.Bottom - Shape.Rect.Top);
    Origin = {Shape.Rect.Left, Shape.Rect.Top};
  }
  auto mask = std::make_unique<TBitmap>(width, height);
  TCanvas* canvas = mask->Canvas();
  canvas->Pen()->SetStyle(psClear);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Shadow.Color());
  if (!points.empty()) {
    canvas->Polygon(points);
    return mask;
  }
  const int32_t inset = blur / 2;
  const TRect inner{inset, inset, width - inset, height - inset};
  if (Shape.IsEllipse) {
    canvas->Ellipse(inner);
    if (Shape.DonutPercent > 0) {
      const int32_t holeX = RoundInt((100 - Shape.DonutPercent) * (Shape.Rect.Right - Shape.Rect.Left) * 0.005);
      const int32_t holeY = RoundInt((100 - Shape.DonutPercent) * (Shape.Rect.Bottom - Shape.Rect.Top) * 0.005);
      canvas->Brush()->SetColor(clWhite);
      canvas->Ellipse({inner.Left + holeX, inner.Top + holeY, inner.Right - holeX, inner.Bottom - holeY});
    }
  } else if (Shape.RoundSize != 0) {
    canvas->RoundRect(inner.Left, inner.Top, inner.Right, inner.Bottom, Shape.RoundSize, Shape.RoundSize);
  } else {
    canvas->FillRect(inner);
  }
  return mask;
}

void DrawSmoothShadow(TZadShadow& Shadow, TZadCanvas3D& Canvas, const TSmoothShadowShape& Shape) {
  TBitmap* target = Canvas.DrawingBitmap();
  if (!target) return;
  TPoint origin;
  std::unique_ptr<TBitmap> mask = SmoothShadowMask(Shadow, Shape, origin);
  const int32_t r = SmoothShadowRadius(Shadow);
  const std::vector<int32_t> kernel = SmoothShadowKernel(r, Shadow.SmoothBlur());
  const auto n = static_cast<int32_t>(kernel.size());
  const int32_t maskWidth = mask->Width();
  const int32_t maskHeight = mask->Height();

  const int32_t firstX = std::max(0, -origin.x);
  const int32_t lastX = std::min(maskWidth - 1, target->Width() - 1 - origin.x);
  const int32_t firstY = std::max(0, -origin.y);
  const int32_t lastY = std::min(maskHeight - 1, target->Height() - 1 - origin.y);
  if (firstX > lastX || firstY > lastY) return;

  // The clip is read before the rows are taken, while the handle is current.
  HDC dc = target->Canvas()->Handle();
  std::vector<uint8_t> visible;
  if (Shadow.Clip()) {
    visible.resize(static_cast<size_t>(lastX - firstX + 1) * (lastY - firstY + 1));
    for (int32_t y = firstY; y <= lastY; ++y)
      for (int32_t x = firstX; x <= lastX; ++x)
        visible[static_cast<size_t>(y - firstY) * (lastX - firstX + 1) + (x - firstX)] =
            PtVisible(dc, origin.x + x, origin.y + y) != FALSE;
  }

  const int32_t maskBytes = PrepareRows(*mask);
  // Horizontal pass over every mask row, for the columns in range.
  const int32_t columns = lastX - firstX + 1;
  std::vector<TRGBTriple> across(static_cast<size_t>(columns) * maskHeight);
  for (int32_t y = 0; y < maskHeight; ++y) {
    const auto* row = static_cast<const uint8_t*>(mask->ScanLine(y));
    for (int32_t x = firstX; x <= lastX; ++x) {
      int64_t blue = 0, green = 0, red = 0, weights = 0;
      for (int32_t k = 0; k < n; ++k) {
        const int32_t column = x - r + k;
        if (column < 0) continue;
        if (column >= maskWidth) break;
        const uint8_t* pixel = row + column * maskBytes;
        blue += int64_t{kernel[k]} * pixel[0];
        green += int64_t{kernel[k]} * pixel[1];
        red += int64_t{kernel[k]} * pixel[2];
        weights += kernel[k];
      }
      TRGBTriple& out = across[static_cast<size_t>(y) * columns + (x - firstX)];
      out.rgbtBlue = static_cast<uint8_t>(blue / weights);
      out.rgbtGreen = static_cast<uint8_t>(green / weights);
      out.rgbtRed = static_cast<uint8_t>(red / weights);
    }
  }

  // Vertical pass, and the blurred mask darkens the bitmap under it.
  const int32_t targetBytes = PrepareRows(*target);
  for (int32_t y = firstY; y <= lastY; ++y) {
    auto* row = static_cast<uint8_t*>(target->ScanLine(origin.y + y));
    for (int32_t x = firstX; x <= lastX; ++x) {
      if (Shadow.Clip() && !visible[static_cast<size_t>(y - firstY) * columns + (x - firstX)]) continue;
      TChannels sum;
      double weights = 0;
      for (int32_t k = 0; k < n; ++k) {
        const int32_t maskRow = y - r + k;
        if (maskRow < 0) continue;
        if (maskRow >= maskHeight) break;
        const TRGBTriple& pixel = across[static_cast<size_t>(maskRow) * columns + (x - firstX)];
        sum.Blue += static_cast<double>(kernel[k]) * pixel.rgbtBlue;
        sum.Green += static_cast<double>(kernel[k]) * pixel.rgbtGreen;
        sum.Red += static_cast<double>(kernel[k]) * pixel.rgbtRed;
        weights += kernel[k];
      }
      uint8_t* pixel = row + (origin.x + x) * targetBytes;
      pixel[0] = static_cast<uint8_t>(RoundInt(pixel[0] * (sum.Blue / weights) / 255));
      pixel[1] = static_cast<uint8_t>(RoundInt(pixel[1] * (sum.Green / weights) / 255));
      pixel[2] = static_cast<uint8_t>(RoundInt(pixel[2] * (sum.Red / weights) / 255));
    }
  }
}
