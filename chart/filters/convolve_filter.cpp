/*
 * Replaces the inside of a rectangle with weighted means of 3 x 3 neighbourhoods, once or, for the
 * blur, several times over. Results gather in Buffer and reach the bitmap's rows only when the
 * whole rectangle is done, so that each sum reads neighbours from before the pass. Weights must be
 * set before the convolution runs. The blur makes the buffer once, keeps it through its steps and
 * lets each step work on the result of the last.
 */
#include "chart/filters/convolve_filter.h"

#include <algorithm>
#include <cstring>

#include "chart/filters/pixel_rounding.h"
#include "chart/messages/chart_messages.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/streaming/property_table.h"

TConvolveFilter::~TConvolveFilter() = default;

void TConvolveFilter::CreateBuffer(int32_t Width, int32_t Height) {
  Buffer.Width = std::max(Width, 0);
  Buffer.Height = std::max(Height, 0);
  Buffer.Stride = static_cast<size_t>(Buffer.Width) * PixelBytes();
  // The convolution writes three channels only, so a fourth byte is copied back to the bitmap with
  // the value given here.
  Buffer.Pixels.assign(Buffer.Stride * Buffer.Height, 0xFF);
}

void TConvolveFilter::FreeBuffer() { Buffer = TBuffer{}; }

void TConvolveFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  if (Lines.empty()) return;
  Rect = ClippedToLines(R);
  // The edges of Rect are inclusive, so this is one less than its columns and rows. That is
  // enough: for columns 0 to 9 the width is 9, and the interior uses places 1 to 8.
  if (!KeepBuffer) CreateBuffer(Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
  // A destructor does the freeing so that the early ends and exceptions below are covered too.
  struct TFreeUnlessKept {
    TConvolveFilter& Filter;
    ~TFreeUnlessKept() {
      if (!Filter.KeepBuffer) Filter.FreeBuffer();
    }
  } freeBuffer{*this};

  const int32_t bytes = PixelBytes();
  // Equal weights of 1 take the whole-number path below, which cuts the fraction off; the weighted
  // path rounds.
  const bool mean = std::all_of(Weights.begin(), Weights.end(), [](float w) { return w == 1; });
  float sum = 0;
  for (float w : Weights) sum += w;
  // Weights that cancel out are left undivided, which avoids dividing by zero.
  const double factor = sum == 0 ? 1 : 1.0 / sum;
  // The neighbours that count: row, column offset and weight.
  struct TTap {
    int32_t Row, Offset;
    double Weight;
  };
  std::vector<TTap> taps;
  // Offsets count from the left neighbour: k = 5 is row 1, offset 2 * bytes, the pixel to the
  // right.
  for (int32_t k = 0; k < 9; ++k)
    if (Weights[k] != 0) taps.push_back({k / 3, (k % 3) * bytes, double{Weights[k]}});
  // The buffer must hold the interior; a kept buffer of another size is
  // only used where it does.
  const int32_t lastRow = std::min(Rect.Bottom - 1, Rect.Top + Buffer.Height - 1);
  const int32_t lastColumn = std::min(Rect.Right - 1, Rect.Left + Buffer.Width - 1);

  for (int32_t y = Rect.Top + 1; y <= lastRow; ++y) {
    const uint8_t* rows[3] = {Lines[y - 1], Lines[y], Lines[y + 1]};
    uint8_t* out = Buffer.Row(y - Rect.Top);
    for (int32_t x = Rect.Left + 1; x <= lastColumn; ++x)
      for (int32_t channel = 0; channel < 3; ++channel) {
        const int32_t at = (x - 1) * bytes + channel;
        uint8_t& target = out[(x - Rect.Left) * bytes + channel];
        if (mean) {
          int32_t total = 0;
          for (const uint8_t* row : rows) total += row[at] + row[at + bytes] + row[at + 2 * bytes];
          target = static_cast<uint8_t>(total / 9);
          continue;
        }
        double total = 0;
        for (const TTap& tap : taps) total += tap.Weight * rows[tap.Row][at + tap.Offset];
        // Negative weights can push the sum below 0 or above 255, so it is clamped before
        // narrowing.
        target = static_cast<uint8_t>(std::clamp(RoundPixel(total * factor), 0, 255));
      }
  }
  for (int32_t y = Rect.Top + 1; y <= lastRow; ++y) {
    // Without an interior column the byte count below would be zero or negative, and a negative
    // one turns huge as size_t.
    if (lastColumn <= Rect.Left) break;
    std::memcpy(Lines[y] + (Rect.Left + 1) * bytes, Buffer.Row(y - Rect.Top) + bytes,
                static_cast<size_t>(lastColumn - Rect.Left) * bytes);
  }
}

TBlurFilter::TBlurFilter(TCollection* Collection) : TConvolveFilter(Collection) {}

void TBlurFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  Weights.fill(1);
  // An amount of 1 keeps the plain mean; 0 leaves the centre out and divides by 8.
  Weights[4] = static_cast<float>(FAmount);
  RGBA = true;  // every device here draws 32 bits per pixel
  TZadFilter::Apply(Bitmap, R);
  if (Lines.empty()) return;
  ReuseLines = true;
  KeepBuffer = true;
  const TRect clipped = ClippedToLines(R);
  CreateBuffer(clipped.Right - clipped.Left, clipped.Bottom - clipped.Top);
  // Lowers the flags on every way out; with KeepBuffer left set, the convolution would skip making
  // and freeing its buffer.
  struct TEndBlur {
    TBlurFilter& Filter;
    ~TEndBlur() {
      Filter.FreeBuffer();
      Filter.ReuseLines = false;
      Filter.KeepBuffer = false;
    }
  } endBlur{*this};
  const int32_t steps = std::min(FSteps, MostSteps);
  // A step count of zero or less runs no convolution.
  for (int32_t step = 0; step < steps; ++step) TConvolveFilter::Apply(Bitmap, R);
}

void TBlurFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TConvolveFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddSliderField(u"Steps", 1, 20);
  Creator->AddSliderField(u"Amount", 0, 50);
}

String TBlurFilter::Description() const { return ChartMessage(cmBlur); }

const TPropertyTable& TBlurFilter::PublishedProperties() const {
  using P = TPropertyOf<TBlurFilter>;
  using T = TBlurFilter;
  static const TPropertyTable table(TConvolveFilter::PublishedProperties(),
                                    {P::Integer(u"Amount", &T::Amount, &T::SetAmount, {.Default = 1}),
                                     P::Integer(u"Steps", &T::Steps, &T::SetSteps, {.Default = 1})});
  return table;
}
