// The filters that work on the whole bitmap and may change its size: crop,
// resize, mirror, tile and zoom (the rotation has a file of its own).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "chart/filters/bitmap_filters.h"
#include "chart/filters/resample.h"
#include "chart/messages/chart_messages.h"
#include "chart/utils/zero_float_property.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

constexpr const char16_t* kMirrorDirectionNames[] = {u"mdDown", u"mdUp", u"mdRight", u"mdLeft"};

// Source at width x height: resampled, or stretched where a side of one
// pixel leaves nothing to resample.
std::unique_ptr<TBitmap> ScaledCopy(TBitmap* Source, int32_t Width, int32_t Height) {
  // The caller owns the bitmap returned on either path. Both source sides and both target sides
  // must exceed one pixel for resampling; a 1 x 50 source is stretched instead.
  if (Source->Width() > 1 && Source->Height() > 1 && Width > 1 && Height > 1)
    return NewResampledBitmap(Source, Width, Height);
  auto copy = std::make_unique<TBitmap>(Width, Height);
  copy->SetPixelFormat(pf24bit);
  copy->Canvas()->StretchDraw({0, 0, Width, Height}, Source);
  return copy;
}

}  // namespace

// The rectangle is ignored: the whole bitmap is scaled. Width and Height are 0 by default, and the
// filter does nothing until both are at least 1.
void TResizeFilter::Apply(TBitmap* Bitmap, const TRect&) {
  if (FWidth < 1 || FHeight < 1 || Bitmap->Empty()) return;
  // The scaled copy must exist before SetSize, which changes the bitmap it is taken from.
  std::unique_ptr<TBitmap> copy = ScaledCopy(Bitmap, FWidth, FHeight);
  Bitmap->SetSize(FWidth, FHeight);
  Bitmap->Canvas()->Draw(0, 0, copy.get());
}

void TResizeFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddIntegerField(u"Width", ChartMessage(cmWidth), 0, 10000);
  Creator->AddIntegerField(u"Height", ChartMessage(cmHeight), 0, 10000);
}

String TResizeFilter::Description() const { return ChartMessage(cmResize); }

const TPropertyTable& TResizeFilter::PublishedProperties() const {
  using P = TPropertyOf<TResizeFilter>;
  using T = TResizeFilter;
  static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                    {P::Integer(u"Height", &T::Height, &T::SetHeight, {.Default = 0}),
                                     P::Integer(u"Width", &T::Width, &T::SetWidth, {.Default = 0})});
  return table;
}

// Cuts out a part and scales it to fill the bitmap, whose size stays the same. The inherited Width
// and Height are the size of the part here, not of the result, and the rectangle is ignored.
void TCropFilter::Apply(TBitmap* Bitmap, const TRect&) {
  if (FWidth <= 0 || FHeight <= 0 || Bitmap->Empty()) return;
  BuildLines(Bitmap);
  if (Lines.empty()) return;
  // The part Left, Top, Width x Height taken pixel for pixel (white where it
  // lies beyond the bitmap), then laid over the whole bitmap. Taking the
  // part one pixel short and drawing it one pixel short of the right and
  // bottom edges would leave a stripe of the uncropped picture there.
  const std::vector<uint8_t> source = CopyOfLines();
  const int32_t w = LineWidth, h = static_cast<int32_t>(Lines.size());
  const uint8_t white[3] = {0xFF, 0xFF, 0xFF};
  // Takes 64-bit coordinates so that adding FLeft or FTop cannot overflow. The copied rows lie end
  // to end without padding, hence y * w + x. The pointer returned is good only while source and
  // white exist.
  auto partPixel = [&](int64_t x, int64_t y) -> const uint8_t* {
    x += FLeft, y += FTop;
    if (x < 0 || y < 0 || x >= w || y >= h) return white;
    return source.data() + (static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 3;
  };
  // A part one pixel wide or high falls through to the plain scaling below even when FSmooth is
  // set.
  if (FSmooth && FWidth > 1 && FHeight > 1) {
    TBitmap part(FWidth, FHeight);
    part.SetPixelFormat(pf24bit);
    // Leaves the bitmap as it was if the part could not be made.
    if (part.Empty()) return;
    for (int32_t y = 0; y < FHeight; ++y) {
      auto* row = static_cast<uint8_t*>(part.ScanLine(y));
      for (int32_t x = 0; x < FWidth; ++x) std::memcpy(row + x * 3, partPixel(x, y), 3);
    }
    // The row pointers are dropped before the resampling writes to the bitmap.
    Lines.clear();
    ResampleBitmap(&part, Bitmap);
    return;
  }
  // Picks one source pixel for each target pixel. With w = 100 and FWidth = 50, columns 0 and 1
  // both read part column 0, and column 99 reads 49. Reading from the copy matters, because the
  // rows being written hold pixels that are still needed. The products are 64-bit to avoid
  // overflow.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      std::memcpy(Lines[y] + x * 3, partPixel(int64_t{x} * FWidth / w, int64_t{y} * FHeight / h), 3);
}

void TCropFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TResizeFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddIntegerField(u"Left", ChartMessage(cmLeft), 0, 10000);
  Creator->AddIntegerField(u"Top", ChartMessage(cmTop), 0, 10000);
  Creator->AddBooleanField(u"Smooth", ChartMessage(cmSmooth));
}

String TCropFilter::Description() const { return ChartMessage(cmCrop); }

const TPropertyTable& TCropFilter::PublishedProperties() const {
  using P = TPropertyOf<TCropFilter>;
  using T = TCropFilter;
  static const TPropertyTable table(TResizeFilter::PublishedProperties(),
                                    {P::Integer(u"Left", &T::Left, &T::SetLeft, {.Default = 0}),
                                     P::Integer(u"Top", &T::Top, &T::SetTop, {.Default = 0}),
                                     P::Boolean(u"Smooth", &T::Smooth, &T::SetSmooth, {.Default = 0})});
  return table;
}

// Apply doubles the whole bitmap and uses its rectangle only in the base call.
TMirrorFilter::TMirrorFilter(TCollection* Collection) : TZadFilter(Collection) { AllowRegion = false; }

void TMirrorFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  if (Lines.empty()) return;
  const int32_t w = LineWidth, h = static_cast<int32_t>(Lines.size());
  const bool vertical = FDirection == mdDown || FDirection == mdUp;
  // The bitmap doubles (keeping its format); the image is kept aside meanwhile.
  const std::vector<uint8_t> image = CopyOfLines();
  const size_t rowBytes = static_cast<size_t>(w) * 3;
  // The pointers in Lines belong to the old size, so the code after this asks for rows through
  // ScanLine.
  Bitmap->SetSize(vertical ? w : 2 * w, vertical ? 2 * h : h);
  if (Bitmap->Empty()) return;
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t* source = image.data() + y * rowBytes;
    if (vertical) {
      // With h = 3 and mdDown, row 0 goes to rows 0 and 5 and row 2 to rows 2 and 3, so the two
      // halves meet in equal rows. With mdUp the original sits below: row 0 goes to rows 3 and 2.
      const int32_t same = FDirection == mdDown ? y : h + y;
      const int32_t flipped = FDirection == mdDown ? 2 * h - 1 - y : h - 1 - y;
      std::memcpy(Bitmap->ScanLine(same), source, rowBytes);
      std::memcpy(Bitmap->ScanLine(flipped), source, rowBytes);
      continue;
    }
    auto* row = static_cast<uint8_t*>(Bitmap->ScanLine(y));
    // mdRight keeps the original on the left and puts its reflection on the right; mdLeft does the
    // opposite.
    uint8_t* same = row + (FDirection == mdRight ? 0 : rowBytes);
    uint8_t* reversed = row + (FDirection == mdRight ? rowBytes : 0);
    std::memcpy(same, source, rowBytes);
    // Moves whole pixels of three bytes, which keeps their blue, green, red order. With w = 4,
    // pixel 0 lands at place 3.
    for (int32_t x = 0; x < w; ++x) std::memcpy(reversed + (w - 1 - x) * 3, source + x * 3, 3);
  }
}

void TMirrorFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddChoiceField(u"Direction");
}

String TMirrorFilter::Description() const { return ChartMessage(cmMirror); }

const TPropertyTable& TMirrorFilter::PublishedProperties() const {
  using P = TPropertyOf<TMirrorFilter>;
  using T = TMirrorFilter;
  static const TPropertyTable table(
      TZadFilter::PublishedProperties(),
      {P::Enumeration(u"Direction", &T::Direction, &T::SetDirection, kMirrorDirectionNames, {.Default = mdDown})});
  return table;
}

void TTileFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  // Counts below 1 are corrected in the settings themselves, and the divisions below depend on it.
  if (FNumCols < 1) FNumCols = 1;
  if (FNumRows < 1) FNumRows = 1;
  if (Lines.empty()) return;
  const TRect r = ClippedToLines(R);
  const int32_t w = (r.Right - r.Left) / FNumCols;
  const int32_t h = (r.Bottom - r.Top) / FNumRows;
  // More columns or rows than there are pixels to share out would make an empty tile, so the
  // bitmap is left alone.
  if (w < 1 || h < 1) return;
  // Taken once, before the first tile is drawn over the picture it is scaled from.
  std::unique_ptr<TBitmap> tile = ScaledCopy(Bitmap, w, h);
  TCanvas* canvas = Bitmap->Canvas();
  for (int32_t column = 0; column < FNumCols; ++column)
    for (int32_t row = 0; row < FNumRows; ++row) canvas->Draw(w * column, h * row, tile.get());
}

void TTileFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddIntegerField(u"NumCols", ChartMessage(cmColumns), 1, 1000);
  Creator->AddIntegerField(u"NumRows", ChartMessage(cmRows), 1, 1000);
}

String TTileFilter::Description() const { return ChartMessage(cmTile); }

const TPropertyTable& TTileFilter::PublishedProperties() const {
  using P = TPropertyOf<TTileFilter>;
  using T = TTileFilter;
  static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                    {P::Integer(u"NumCols", &T::NumCols, &T::SetNumCols, {.Default = 3}),
                                     P::Integer(u"NumRows", &T::NumRows, &T::SetNumRows, {.Default = 3})});
  return table;
}

// Zooms by cropping a margin from each side and letting TCropFilter stretch what is left to the
// old size.
void TZoomFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  // A value that is not finite could not be converted to the integers below, and the limit bounds
  // the margins before they are cast.
  if (Lines.empty() || !std::isfinite(FPercent) || std::fabs(FPercent) > 1e6) return;
  const TRect r = ClippedToLines(R);
  const int32_t w = r.Right - r.Left + 1, h = r.Bottom - r.Top + 1;
  if (w < 1 || h < 1) return;
  // The factor is half a per cent, because the margin is taken from both sides. A width of 200 at
  // 10 per cent loses 10 on each side, leaving 180. A negative percentage makes the margins
  // negative, so the part reaches beyond the picture and the crop fills that border with white.
  const auto wp = static_cast<int32_t>(Round(w * FPercent * 0.005));
  const auto hp = static_cast<int32_t>(Round(h * FPercent * 0.005));
  TCropFilter crop;
  // At 100 per cent nothing would remain, and the crop does nothing for a size of 0, so one pixel
  // is kept.
  crop.SetWidth(std::max(1, w - 2 * wp));
  crop.SetHeight(std::max(1, h - 2 * hp));
  crop.SetSmooth(FSmooth);
  // A rectangle that covers the whole bitmap can be cropped in place.
  if (w == LineWidth && h == static_cast<int32_t>(Lines.size())) {
    crop.SetLeft(r.Left + wp);
    crop.SetTop(r.Top + hp);
    crop.Apply(Bitmap, r);
    return;
  }
  // The crop fills whatever bitmap it is given, so a smaller rectangle is worked on in a bitmap of
  // its own and then drawn back at its place.
  TBitmap part(w, h);
  part.SetPixelFormat(pf24bit);
  // CopyRect takes right and bottom edges that lie just outside the area, while those of r lie
  // inside, hence the + 1.
  part.Canvas()->CopyRect({0, 0, w, h}, Bitmap->Canvas(), {r.Left, r.Top, r.Right + 1, r.Bottom + 1});
  crop.SetLeft(wp);
  crop.SetTop(hp);
  crop.Apply(&part, {0, 0, w - 1, h - 1});
  Bitmap->Canvas()->Draw(r.Left, r.Top, &part);
}

void TZoomFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddSliderField(u"Percent", 0, 100);
  Creator->AddBooleanField(u"Smooth", ChartMessage(cmSmooth));
}

String TZoomFilter::Description() const { return ChartMessage(cmZoom); }

void TZoomFilter::DefineProperties(TFiler& Filer) {
  TZadFilter::DefineProperties(Filer);
  DefineZeroFloat(Filer, u"Percent", FPercent);
}

const TPropertyTable& TZoomFilter::PublishedProperties() const {
  using P = TPropertyOf<TZoomFilter>;
  using T = TZoomFilter;
  // Percent has a test instead of a default: it counts as stored unless it is exactly 10.
  static const TPropertyTable table(
      TZadFilter::PublishedProperties(),
      {P::Float(u"Percent", &T::Percent, &T::SetPercent, {.Stored = [](T& f) { return f.Percent() != 10; }}),
       P::Boolean(u"Smooth", &T::Smooth, &T::SetSmooth, {.Default = 0})});
  return table;
}
