// The filters that move or mix pixels inside the filter's rectangle: mosaic,
// flip, reverse, the fixed convolutions (sharpen, emboss, antialias) and the
// bevel.
#include <algorithm>
#include <array>

#include "chart/filters/bitmap_filters.h"
#include "chart/messages/chart_messages.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"
#include "platform/rtl/streaming/property_table.h"

namespace {

// The block of rows or columns that starts at start: a full block while one
// more fits before last - size, otherwise the rest up to lastOfRest.
struct TBlock {
  int32_t First;
  int32_t Last;
  bool Final;
};

TBlock BlockAt(int32_t start, int32_t size, int32_t last, int32_t lastOfRest) {
  // With size 8 and last 20, blocks start at 0, 8 and 16, and the final one covers 16 to 20. With
  // last 16 the block at 8 is already final and runs to 16, so the rest can be one longer than
  // size.
  if (start < last - size) return {start, start + size - 1, false};
  return {start, lastOfRest, true};
}

}  // namespace

// The amount is the side of a block in pixels here; Apply does not consult the Percent setting.
// The 8 must match the default in PublishedProperties.
TMosaicFilter::TMosaicFilter(TCollection* Collection) : TAmountFilter(Collection) {
  FAmount = 8;
  IOnlyPositive = true;
}

const TPropertyTable& TMosaicFilter::PublishedProperties() const {
  static const TPropertyTable table = PropertiesWithAmountDefault(8);
  return table;
}

void TMosaicFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  const int32_t size = FAmount;
  // A size below 1 would keep the loops from moving forward.
  if (size < 1 || Lines.empty()) return;
  const TRect r = ClippedToLines(R);
  // The last block row ends above the rectangle's bottom row, which keeps
  // its pixels; the last block of a row reaches the right column.
  for (int32_t top = r.Top;;) {
    const TBlock rows = BlockAt(top, size, r.Bottom, r.Bottom - 1);
    for (int32_t left = r.Left;;) {
      const TBlock columns = BlockAt(left, size, r.Right, r.Right);
      const int32_t count = (rows.Last - rows.First + 1) * (columns.Last - columns.First + 1);
      // A rectangle one row high gives a block whose Last lies above its First; the count is then
      // 0, and there is nothing to divide by.
      if (count > 0) {
        // The whole block is summed before any of it is overwritten, channel by channel and in 64
        // bits.
        std::array<int64_t, 3> sum{};
        for (int32_t y = rows.First; y <= rows.Last; ++y)
          for (int32_t x = columns.First; x <= columns.Last; ++x)
            for (int32_t c = 0; c < 3; ++c) sum[c] += Lines[y][x * 3 + c];
        const float share = 1.0f / static_cast<float>(count);
        std::array<uint8_t, 3> mean{};
        for (int32_t c = 0; c < 3; ++c)
          mean[c] = static_cast<uint8_t>(std::clamp<int64_t>(Round(static_cast<float>(sum[c]) * share), 0, 255));
        for (int32_t y = rows.First; y <= rows.Last; ++y)
          for (int32_t x = columns.First; x <= columns.Last; ++x) std::copy(mean.begin(), mean.end(), Lines[y] + x * 3);
      }
      // Final ends the row of blocks; only a full block is followed by another, exactly size
      // further on.
      if (columns.Final) break;
      left += size;
    }
    if (rows.Final) break;
    top += size;
  }
}

String TMosaicFilter::Description() const { return ChartMessage(cmMosaic); }

void TFlipFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  const TRect r = ClippedToLines(R);
  // An empty width would turn into a huge byte count once converted to size_t.
  if (r.Left > r.Right) return;
  const size_t bytes = static_cast<size_t>(r.Right - r.Left + 1) * 3;
  // Swaps rows from the outside inwards, within the columns of the rectangle; with an odd number
  // the middle row stays.
  for (int32_t top = r.Top, bottom = r.Bottom; top < bottom; ++top, --bottom)
    std::swap_ranges(Lines[top] + r.Left * 3, Lines[top] + r.Left * 3 + bytes, Lines[bottom] + r.Left * 3);
}

String TFlipFilter::Description() const { return ChartMessage(cmFlip); }

void TReverseFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  const TRect r = ClippedToLines(R);
  // Swaps pixels as groups of three bytes; swapping single bytes would exchange blue and red.
  for (int32_t y = r.Top; y <= r.Bottom; ++y)
    for (int32_t left = r.Left, right = r.Right; left < right; ++left, --right)
      std::swap_ranges(Lines[y] + left * 3, Lines[y] + left * 3 + 3, Lines[y] + right * 3);
}

String TReverseFilter::Description() const { return ChartMessage(cmReverse); }

TSharpenFilter::TSharpenFilter(TCollection* Collection) : TConvolveFilter(Collection) {
  // Eight times -0.125 plus 2 makes 1, so evenly coloured areas keep their value and only
  // differences grow.
  Weights.fill(-0.125f);
  Weights[4] = 2;
}

String TSharpenFilter::Description() const { return ChartMessage(cmSharpen); }

TEmbossFilter::TEmbossFilter(TCollection* Collection) : TConvolveFilter(Collection) {
  // The weights add up to -1, and the convolution divides by that sum. The signs therefore turn
  // round: above, left and below add to the result, the centre and right take from it, and an even
  // area stays as it is.
  Weights = {0, -1, 0, -1, 1, 1, 0, -1, 0};
}

String TEmbossFilter::Description() const { return ChartMessage(cmEmboss); }

TSoftenFilter::TSoftenFilter(TCollection* Collection) : TConvolveFilter(Collection) {
  // The plain mean of four pixels: the pixel itself, its right neighbour, the one below and the
  // one below right.
  Weights = {0, 0, 0, 0, 1, 1, 0, 1, 1};
}

String TSoftenFilter::Description() const { return ChartMessage(cmAntialias); }

void TBevelFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  const TRect r = ClippedToLines(R);
  const int32_t bright = FBright;
  auto change = [&](int32_t x, int32_t y, int32_t by) {
    uint8_t* p = Lines[y] + x * 3;
    for (int32_t c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::clamp<int64_t>(int64_t{p[c]} + by, 0, 255));
  };
  // Each pass changes one ring, one pixel further in than the last: top and left lighter, bottom
  // and right darker. FSize is only an upper limit, as the loop ends once neither direction has
  // room.
  for (int32_t k = 0; k < FSize; ++k) {
    // For rows 0 to 9 this allows rings 0 to 3, so the top and bottom bands cannot meet.
    const bool rows = k < (r.Bottom - r.Top) / 2;
    const bool columns = k < (r.Right - r.Left) / 2;
    if (!rows && !columns) break;
    if (rows)
      for (int32_t x = r.Left + k; x <= r.Right - k; ++x) {
        change(x, r.Top + k, bright);
        change(x, r.Bottom - k, -bright);
      }
    // Starts one row below the ring's top edge, whose corners the row loop has already changed.
    if (columns)
      for (int32_t y = r.Top + k + 1; y <= r.Bottom - k; ++y) {
        change(r.Left + k, y, bright);
        change(r.Right - k, y, -bright);
      }
  }
}

void TBevelFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddSliderField(u"Bright", 1, 255);
  Creator->AddSliderField(u"Size", 1, 1000);
}

String TBevelFilter::Description() const { return ChartMessage(cmBevel); }

const TPropertyTable& TBevelFilter::PublishedProperties() const {
  using P = TPropertyOf<TBevelFilter>;
  using T = TBevelFilter;
  static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                    {P::Integer(u"Bright", &T::Bright, &T::SetBright, {.Default = 64}),
                                     P::Integer(u"Size", &T::Size, &T::SetSize, {.Default = 15})});
  return table;
}
