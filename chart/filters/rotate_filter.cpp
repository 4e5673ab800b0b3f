// Turning a bitmap: quarter turns pixel for pixel, a half turn as flip and
// reverse, other angles by nearest neighbour around the centre.
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "chart/filters/bitmap_filters.h"
#include "chart/filters/pixel_rounding.h"
#include "chart/messages/chart_messages.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/color_names.h"
#include "platform/rtl/math.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

// Used for the target's dimensions, which are computed in floating point; the pixel loop uses the
// faster RoundPixel instead.
int32_t RoundInt(float value) { return static_cast<int32_t>(Round(value)); }

// Writes the colour in the rows' byte order of blue, green, red, while ColorToRGB delivers red in
// the lowest byte. Each row must have room for width * 3 bytes.
void FillRows(const std::vector<uint8_t*>& rows, int32_t width, TColor colour) {
  const auto rgb = static_cast<uint32_t>(ColorToRGB(colour));
  const uint8_t pixel[3] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb)};
  for (uint8_t* row : rows)
    for (int32_t x = 0; x < width; ++x) std::memcpy(row + x * 3, pixel, 3);
}

}  // namespace

// Turns the whole bitmap clockwise; the rectangle is ignored. Exact angles of 90, 180 and 270 have
// paths of their own, and other angles look up a source pixel for each target pixel.
void TRotateFilter::Apply(TBitmap* Bitmap, const TRect&) {
  if (!std::isfinite(FAngle)) return;
  // Whole turns are dropped either way round, so that a huge angle turns the
  // picture as its remainder does instead of overflowing the arithmetic.
  if (std::abs(FAngle) > 360) {
    // The remainder keeps its sign and replaces the setting itself: 750 becomes 30 and -450
    // becomes -90.
    FAngle = std::fmod(FAngle, 360);
    // A multiple such as 720 is treated like 360, which does not count as 0 below: it runs through
    // the general path with theta 0.
    if (FAngle == 0) FAngle = 360;
  }
  if (FAngle == 0) return;
  // Mirroring along both axes equals a half turn. This path returns early, so the back colour and
  // the automatic size play no part in it.
  if (FAngle == 180) {
    TFlipFilter flip;
    flip.Apply(Bitmap);
    TReverseFilter reverse;
    reverse.Apply(Bitmap);
    return;
  }
  BuildLines(Bitmap);
  if (Lines.empty()) return;
  const int32_t w = LineWidth, h = static_cast<int32_t>(Lines.size());
  const bool quarter = FAngle == 90 || FAngle == 270;
  // The loop below maps target to source, so it needs the opposite turn: 360 minus the angle, in
  // radians.
  const float theta = (360.0f - static_cast<float>(FAngle)) * std::numbers::pi_v<float> / 180.0f;
  const float s = std::sin(theta), c = std::cos(theta);
  int32_t targetWidth = w, targetHeight = h;
  if (quarter) {
    targetWidth = h, targetHeight = w;
  } else if (FAutoSize) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The size of the turned picture's bounding box is |c|w + |s|h by |s|w + |c|h. The sign of s *
    // c decides whether adding or subtracting makes both terms pull the same way. A 100 by 50
    // bitmap at 30 degrees has s = -0.5 and c = 0.866, which gives 112 by 93.
    if (s * c > 0) {
      targetWidth = std::abs(RoundInt(c * fw + s * fh));
      targetHeight = std::abs(RoundInt(s * fw + c * fh));
    } else {
      targetWidth = std::abs(RoundInt(c * fw - s * fh));
      targetHeight = std::abs(RoundInt(s * fw - c * fh));
    }
  }
  if (w <= 1 || h <= 1) return;

  // The bitmap takes the target's size (keeping its format); the source
  // pixels are kept aside meanwhile.
  const std::vector<uint8_t> source = CopyOfLines();
  const size_t sourceStride = static_cast<size_t>(w) * 3;
  auto sourcePixel = [&](int32_t x, int32_t y) { return source.data() + y * sourceStride + x * 3; };
  Bitmap->SetSize(targetWidth, targetHeight);
  if (Bitmap->Empty()) return;
  std::vector<uint8_t*> out(targetHeight);
  for (int32_t y = 0; y < targetHeight; ++y) out[y] = static_cast<uint8_t*>(Bitmap->ScanLine(y));
  // The fill has to come first, because target pixels that fall outside the source are skipped
  // later and keep this colour. With clNone they are white and the bitmap is made transparent.
  FillRows(out, targetWidth, FBackColor == clNone ? clWhite : FBackColor);
  Bitmap->SetTransparent(FBackColor == clNone);

  if (FAngle == 90) {
    // With w = 3 and h = 2, source pixel (0, 0) goes to column 1 of row 0, the top right corner,
    // and (2, 1) to column 0 of row 2.
    for (int32_t row = 0; row < h; ++row)
      for (int32_t column = 0; column < w; ++column)
        std::memcpy(out[column] + (h - 1 - row) * 3, sourcePixel(column, row), 3);
  } else if (FAngle == 270) {
    // With the same 3 by 2 source, pixel (0, 0) goes to column 0 of row 2, the bottom left corner.
    for (int32_t row = 0; row < h; ++row)
      for (int32_t column = 0; column < w; ++column) std::memcpy(out[w - 1 - column] + row * 3, sourcePixel(column, row), 3);
  } else {
    // Going from target to source leaves no holes in the result. The target pixel at the halved
    // size lands exactly on source pixel (w / 2, h / 2), the fixed point of the turn.
    const int32_t halfTargetWidth = targetWidth / 2, halfTargetHeight = targetHeight / 2;
    const float centreX = static_cast<float>(w / 2), centreY = static_cast<float>(h / 2);
    for (int32_t y = 0; y < targetHeight; ++y) {
      const auto dy = static_cast<float>(y - halfTargetHeight);
      for (int32_t x = 0; x < targetWidth; ++x) {
        const auto dx = static_cast<float>(x - halfTargetWidth);
        const int32_t sourceX = RoundPixel(dx * c - dy * s + centreX);
        const int32_t sourceY = RoundPixel(dx * s + dy * c + centreY);
        if (sourceX >= 0 && sourceX < w && sourceY >= 0 && sourceY < h)
          std::memcpy(out[y] + x * 3, sourcePixel(sourceX, sourceY), 3);
      }
    }
  }
}

// The base only stores the callback, and it takes it by move, so AChanged must not be used after
// that call.
void TRotateFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddSliderField(u"Angle", 0, 360);
  Creator->AddColorField(u"BackColor", ChartMessage(cmBack));
  Creator->AddBooleanField(u"AutoSize", ChartMessage(cmAutosize));
}

String TRotateFilter::Description() const { return ChartMessage(cmRotate); }

const TPropertyTable& TRotateFilter::PublishedProperties() const {
  using P = TPropertyOf<TRotateFilter>;
  using T = TRotateFilter;
  // Built once, on the first call, and extends the inherited table. CopySettings walks this table,
  // so a setting that is not listed here is not copied by Assign.
  static const TPropertyTable table(
      TZadFilter::PublishedProperties(),
      {P::Float(u"Angle", &T::Angle, &T::SetAngle, {.Stored = [](T& f) { return f.Angle() != 0; }}),
       P::Boolean(u"AutoSize", &T::AutoSize, &T::SetAutoSize, {.Default = 1}),
       ColorProperty<T>(u"BackColor", &T::BackColor, &T::SetBackColor, {.Default = clWhite})});
  return table;
}
