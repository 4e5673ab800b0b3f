// The filters that change each pixel's colour on its own: invert, grey
// scale, brightness, contrast, colour, hue-luminance-saturation and gamma,
// with the strength setting they share.
#include <algorithm>
#include <array>
#include <cmath>

#include "chart/filters/bitmap_filters.h"
#include "chart/filters/hls.h"
#include "chart/messages/chart_messages.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"
#include "platform/rtl/streaming/property_table.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

namespace {

// PublishedProperties gives this list to the Method property as the names of its values, so a name
// added here needs its own case in Apply, or it falls to the plain mean.
constexpr const char16_t* kGrayMethodNames[] = {u"gmSimple", u"gmEye", u"gmEye2", u"gmLight"};

// A percentage as a factor, held in single precision (10 per cent is
// 0.1000000015).
float SingleFactor(int64_t percent) { return static_cast<float>(static_cast<double>(percent) * 0.01); }

// Takes 64 bits so that a channel plus a full 32-bit setting is still exact when it arrives: 200 +
// 100 gives 255, and 20 - 50 gives 0.
uint8_t Clamp(int64_t value) { return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255)); }

// Calls change(pixel) for each pixel (blue, green, red bytes) of R.
template <typename Change>
void ForEachPixel(const std::vector<uint8_t*>& lines, const TRect& r, Change change) {
  // Both edges belong to the rectangle, and one with Right below Left or Bottom below Top runs no
  // pixel. Rows are indexed unchecked, so callers pass a rectangle that has been through
  // ClippedToLines. The step of 3 relies on rows of three bytes per pixel.
  for (int32_t y = r.Top; y <= r.Bottom; ++y)
    for (int32_t x = r.Left; x <= r.Right; ++x) change(lines[y] + x * 3);
}

// Calls change(channel) for each channel of each pixel of R.
template <typename Change>
void ForEachChannel(const std::vector<uint8_t*>& lines, const TRect& r, Change change) {
  // The value that change returns replaces the channel. All three bytes get the same treatment, so
  // the blue, green, red order does not matter here.
  ForEachPixel(lines, r, [&](uint8_t* p) {
    for (int32_t c = 0; c < 3; ++c) p[c] = change(p[c]);
  });
}

}  // namespace

// Keeps the slider in FScrollBar so that SetSliderRange can adjust it later; the Percent field
// calls that routine through its handler. The handler captures this, so the filter has to outlive
// the editor's fields. AChanged is moved into the base call and must not be used after it.
void TAmountFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  const int32_t top = SliderTop();
  FScrollBar = Creator->AddSliderField(u"Amount", IOnlyPositive ? 0 : -top, top);
  Creator->AddBooleanField(u"Percent", ChartMessage(cmPercent), [this](TObject*) { SetSliderRange(); });
}

// Does nothing until CreateEditor has made the slider. The present position is passed back in, and
// only the ends of the range are worked out anew.
void TAmountFilter::SetSliderRange() {
  if (!FScrollBar) return;
  const int32_t top = SliderTop();
  FScrollBar->SetParams(FScrollBar->Position(), IOnlyPositive ? 0 : -top, top);
}

// Builds the table for a subclass whose Amount starts at another value. The number passed here has
// to agree with the one the constructor puts in FAmount: gamma correction uses 70 in both places,
// so change the two together.
TPropertyTable TAmountFilter::PropertiesWithAmountDefault(int32_t amount) const {
  using P = TPropertyOf<TAmountFilter>;
  using T = TAmountFilter;
  return TPropertyTable(TZadFilter::PublishedProperties(),
                        {P::Integer(u"Amount", &T::Amount, &T::SetAmount, {.Default = amount}),
                         P::Boolean(u"Percent", &T::Percent, &T::SetPercent, {.Default = 1})});
}

const TPropertyTable& TAmountFilter::PublishedProperties() const {
  // Built on the first call and then shared by the objects that use this override. A subclass with
  // another default therefore needs an override with a static table of its own.
  static const TPropertyTable table = PropertiesWithAmountDefault(5);
  return table;
}

void TInvertFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  // The base call comes first, here and in the other filters below, because what follows works on
  // the rows in Lines.
  TZadFilter::Apply(Bitmap, R);
  ForEachChannel(Lines, ClippedToLines(R), [](uint8_t c) { return static_cast<uint8_t>(255 - c); });
}

String TInvertFilter::Description() const { return ChartMessage(cmInvert); }

void TGrayScaleFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  ForEachPixel(Lines, ClippedToLines(R), [this](uint8_t* p) {
    const int32_t b = p[0], g = p[1], r = p[2];
    int32_t grey;
    // Red 200, green 100, blue 40 gives 123 by gmEye (60 + 59 + 4.4), 125 by gmEye2 (4000 / 32),
    // 120 by gmLight (half of 200 + 40) and 113 by the plain mean. The gmEye2 weights add up to
    // 32, which is why a shift by 5 divides them out.
    switch (FMethod) {
      case gmEye: grey = static_cast<int32_t>(Round(0.3 * r + 0.59 * g + 0.11 * b)); break;
      case gmEye2: grey = (11 * r + 16 * g + 5 * b) >> 5; break;
      case gmLight: grey = (std::max({r, g, b}) + std::min({r, g, b})) >> 1; break;
      default: grey = (r + g + b) / 3; break;
    }
    // One grey goes to all three channels. The weights of each method add up to one, so the clamp
    // mainly narrows the value to a byte.
    p[0] = p[1] = p[2] = Clamp(grey);
  });
}

void TGrayScaleFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddChoiceField(u"Method");
}

String TGrayScaleFilter::Description() const { return ChartMessage(cmGrayScale); }

const TPropertyTable& TGrayScaleFilter::PublishedProperties() const {
  using P = TPropertyOf<TGrayScaleFilter>;
  using T = TGrayScaleFilter;
  static const TPropertyTable table(
      TZadFilter::PublishedProperties(),
      {P::Enumeration(u"Method", &T::Method, &T::SetMethod, kGrayMethodNames, {.Default = gmSimple})});
  return table;
}

void TBrightnessFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  if (FAmount == 0) return;
  // In single precision: 10 per cent is 255 x 0.1, just above 25.5, so 26.
  const int64_t change = FPercent ? Round(255.0 * SingleFactor(FAmount)) : FAmount;
  // The same shift goes to each channel, and what passes the ends is lost: 250 + 26 stays at 255,
  // so an equal negative amount does not bring the old picture back.
  ForEachChannel(Lines, ClippedToLines(R), [change](uint8_t c) { return Clamp(c + change); });
}

String TBrightnessFilter::Description() const { return ChartMessage(cmBrightness); }

void TContrastFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  const float amount = SingleFactor(FAmount);
  // Channels move away from 128 for a positive amount and towards it for a small negative one; 128
  // itself stays put.
  ForEachChannel(Lines, ClippedToLines(R), [&](uint8_t c) {
    // With FPercent the strength grows with the channel itself. At 50 per cent, 200 has strength
    // 100 and gains 100 * 72 / 256 = 28, while 56 has strength 28 and loses only 7. Without it, an
    // amount of 100 moves both by 28.
    const int64_t strength = FPercent ? Round(c * static_cast<double>(amount)) : FAmount;
    return Clamp(c + strength * (c - 128) / 256);  // truncates toward zero
  });
}

String TContrastFilter::Description() const { return ChartMessage(cmContrast); }

void TColorFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  if (FRed == 0 && FGreen == 0 && FBlue == 0) return;
  // Listed blue first to match the order of the bytes in a pixel, so that one index serves both.
  const std::array<int32_t, 3> change{FBlue, FGreen, FRed};
  ForEachPixel(Lines, ClippedToLines(R), [&](uint8_t* p) {
    // Widened to 64 bits before adding, because the settings are plain 32-bit integers that can
    // lie outside the editor's -255 to 255.
    for (int32_t c = 0; c < 3; ++c)
      if (change[c] != 0) p[c] = Clamp(int64_t{p[c]} + change[c]);
  });
}

void TColorFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddSliderField(u"Red", -255, 255);
  Creator->AddSliderField(u"Green", -255, 255);
  Creator->AddSliderField(u"Blue", -255, 255);
}

String TColorFilter::Description() const { return ChartMessage(cmColor); }

const TPropertyTable& TColorFilter::PublishedProperties() const {
  using P = TPropertyOf<TColorFilter>;
  using T = TColorFilter;
  static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                    {P::Integer(u"Blue", &T::Blue, &T::SetBlue, {.Default = 0}),
                                     P::Integer(u"Green", &T::Green, &T::SetGreen, {.Default = 0}),
                                     P::Integer(u"Red", &T::Red, &T::SetRed, {.Default = 0})});
  return table;
}

void THueLumSatFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  // The way to HLS and back rounds to 241 luminance steps and would alter pixels even with no
  // change asked for, so that case must leave before the loop.
  if (FHue == 0 && FLuminance == 0 && FSaturation == 0) return;
  // Stops at 0 and 255 instead of going round, for the hue as well: 230 + 40 becomes 255. A
  // component without a change passes through untouched.
  auto shifted = [](int32_t component, int32_t change) {
    return change == 0 ? component : static_cast<int32_t>(Clamp(int64_t{component} + change));
  };
  ForEachPixel(Lines, ClippedToLines(R), [&](uint8_t* p) {
    // Pixels hold blue first while TRGBBytes starts with red, so the indexes run backwards here
    // and again when the result is written.
    THLS hls = RGBToHLS({p[2], p[1], p[0]});
    hls = {shifted(hls.H, FHue), shifted(hls.L, FLuminance), shifted(hls.S, FSaturation)};
    const TRGBBytes rgb = HLSToRGB(hls);
    p[0] = rgb.B, p[1] = rgb.G, p[2] = rgb.R;
  });
}

void THueLumSatFilter::CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) {
  TZadFilter::CreateEditor(Creator, std::move(AChanged));
  Creator->AddSliderField(u"Hue", -255, 255);
  Creator->AddSliderField(u"Luminance", -255, 255);
  Creator->AddSliderField(u"Saturation", -255, 255);
}

String THueLumSatFilter::Description() const { return ChartMessage(cmHueLumSat); }

const TPropertyTable& THueLumSatFilter::PublishedProperties() const {
  using P = TPropertyOf<THueLumSatFilter>;
  using T = THueLumSatFilter;
  static const TPropertyTable table(TZadFilter::PublishedProperties(),
                                    {P::Integer(u"Hue", &T::Hue, &T::SetHue, {.Default = 0}),
                                     P::Integer(u"Luminance", &T::Luminance, &T::SetLuminance, {.Default = 0}),
                                     P::Integer(u"Saturation", &T::Saturation, &T::SetSaturation, {.Default = 0})});
  return table;
}

// The 70 must match the default in PublishedProperties. IOnlyPositive makes the editor's slider
// start at 0.
TGammaCorrectionFilter::TGammaCorrectionFilter(TCollection* Collection) : TAmountFilter(Collection) {
  FAmount = 70;
  IOnlyPositive = true;
}

const TPropertyTable& TGammaCorrectionFilter::PublishedProperties() const {
  static const TPropertyTable table = PropertiesWithAmountDefault(70);
  return table;
}

void TGammaCorrectionFilter::Apply(TBitmap* Bitmap, const TRect& R) {
  TZadFilter::Apply(Bitmap, R);
  if (Lines.empty()) return;
  // Only the size of the amount counts, and FPercent is not consulted: 70 and -70 both give 0.7.
  // Widening first lets abs take the lowest 32-bit value, and the floor of 0.001 keeps an amount
  // of 0 from dividing by zero.
  const float gamma = std::max(SingleFactor(std::abs(int64_t{FAmount})), 0.001f);
  // Entry i is (i / 255) to the power 1 / gamma, scaled back to 255. With gamma 0.7, 128 becomes
  // 95, while 255 stays 255. Entry 0 keeps its initial 0, since the logarithm of zero is not
  // finite; that is why the loop starts at 1.
  std::array<uint8_t, 256> table{};
  for (int32_t i = 1; i < 256; ++i)
    table[i] = Clamp(Round(std::exp(std::log(static_cast<float>(i) / 255.0f) / gamma) * 255.0f));
  // Looking the channels up keeps the logarithm and exponential to 255 evaluations, whatever the
  // size of the picture.
  ForEachChannel(Lines, ClippedToLines(R), [&](uint8_t c) { return table[c]; });
}

String TGammaCorrectionFilter::Description() const { return ChartMessage(cmGammaCorrection); }
