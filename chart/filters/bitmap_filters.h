#pragma once
// The bitmap filters of chart pictures. Each changes the pixels of a bitmap
// in place, most of them only inside the filter's rectangle (inclusive
// coordinates); the crop, resize, rotate, mirror and zoom filters work on
// the whole bitmap and may change its size.
#include <cstdint>

#include "chart/filters/convolve_filter.h"
#include "chart/filters/zad_filter.h"
#include "platform/graphics/colors.h"

// The filters with one strength value, in per cent or in channel steps.
class TAmountFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  // A slider "Amount" (0..100 in per cent, else 0..255; from the negative
  // end unless only positive values make sense) and a check box "Percent"
  // that sets the slider's range again.
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Amount() const { return FAmount; }
  void SetAmount(int32_t Value) { StoreSetting(FAmount, Value); }
  bool Percent() const { return FPercent; }
  void SetPercent(bool Value) { StoreSetting(FPercent, Value); }

 protected:
  // The slider's upper end: 100 in per cent, otherwise 255.
  int32_t SliderTop() const { return FPercent ? 100 : 255; }
  void SetSliderRange();
  // The settings, with the Amount a filter starts at as the one not written
  // (a value equal to it reads back as that start).
  TPropertyTable PropertiesWithAmountDefault(int32_t amount) const;

  int32_t FAmount = 5;
  bool FPercent = true;
  TScrollBar* FScrollBar = nullptr;
  bool IOnlyPositive = false;
};

class TInvertFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
};

enum TGrayMethod { gmSimple, gmEye, gmEye2, gmLight };

class TGrayScaleFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  TGrayMethod Method() const { return FMethod; }
  void SetMethod(TGrayMethod Value) { StoreSetting(FMethod, Value); }

 private:
  TGrayMethod FMethod = gmSimple;
};

// Blocks of Amount x Amount pixels take their mean colour.
class TMosaicFilter : public TAmountFilter {
 public:
  using TAmountFilter::Apply;
  explicit TMosaicFilter(TCollection* Collection = nullptr);
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;
};

// Mirrors the rows upside down.
class TFlipFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
};

// Mirrors the columns left to right.
class TReverseFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
};

class TBrightnessFilter : public TAmountFilter {
 public:
  using TAmountFilter::Apply;
  using TAmountFilter::TAmountFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
};

class TContrastFilter : public TAmountFilter {
 public:
  using TAmountFilter::Apply;
  using TAmountFilter::TAmountFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
};

// Adds a value to each colour channel.
class TColorFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Blue() const { return FBlue; }
  void SetBlue(int32_t Value) { StoreSetting(FBlue, Value); }
  int32_t Green() const { return FGreen; }
  void SetGreen(int32_t Value) { StoreSetting(FGreen, Value); }
  int32_t Red() const { return FRed; }
  void SetRed(int32_t Value) { StoreSetting(FRed, Value); }

 private:
  int32_t FBlue = 0;
  int32_t FGreen = 0;
  int32_t FRed = 0;
};

// Shifts hue, luminance and saturation (0..240 scales).
class THueLumSatFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Hue() const { return FHue; }
  void SetHue(int32_t Value) { StoreSetting(FHue, Value); }
  int32_t Luminance() const { return FLuminance; }
  void SetLuminance(int32_t Value) { StoreSetting(FLuminance, Value); }
  int32_t Saturation() const { return FSaturation; }
  void SetSaturation(int32_t Value) { StoreSetting(FSaturation, Value); }

 private:
  int32_t FHue = 0;
  int32_t FLuminance = 0;
  int32_t FSaturation = 0;
};

class TSharpenFilter : public TConvolveFilter {
 public:
  using TConvolveFilter::Apply;
  explicit TSharpenFilter(TCollection* Collection = nullptr);
  String Description() const override;
};

// Amount is the gamma in per cent.
class TGammaCorrectionFilter : public TAmountFilter {
 public:
  using TAmountFilter::Apply;
  explicit TGammaCorrectionFilter(TCollection* Collection = nullptr);
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;
};

class TEmbossFilter : public TConvolveFilter {
 public:
  using TConvolveFilter::Apply;
  explicit TEmbossFilter(TCollection* Collection = nullptr);
  String Description() const override;
};

// The mean of a pixel and its right, lower and lower-right neighbours.
class TSoftenFilter : public TConvolveFilter {
 public:
  using TConvolveFilter::Apply;
  explicit TSoftenFilter(TCollection* Collection = nullptr);
  String Description() const override;
};

// The whole bitmap resampled to Width x Height.
class TResizeFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Width() const { return FWidth; }
  void SetWidth(int32_t Value) { StoreSetting(FWidth, Value); }
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t Value) { StoreSetting(FHeight, Value); }

 protected:
  int32_t FWidth = 0;
  int32_t FHeight = 0;
};

// The part (Left, Top, Width, Height) stretched over the whole bitmap,
// which keeps its size.
class TCropFilter : public TResizeFilter {
 public:
  using TResizeFilter::Apply;
  using TResizeFilter::TResizeFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Left() const { return FLeft; }
  void SetLeft(int32_t Value) { StoreSetting(FLeft, Value); }
  int32_t Top() const { return FTop; }
  void SetTop(int32_t Value) { StoreSetting(FTop, Value); }
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool Value) { StoreSetting(FSmooth, Value); }

 private:
  int32_t FLeft = 0;
  int32_t FTop = 0;
  bool FSmooth = false;
};

// Turns the whole bitmap clockwise by Angle degrees.
class TRotateFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  double Angle() const { return FAngle; }
  // Stores without reporting a change.
  void SetAngle(double Value) { FAngle = Value; }
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value) { StoreSetting(FAutoSize, Value); }
  TColor BackColor() const { return FBackColor; }
  void SetBackColor(TColor Value) { StoreSetting(FBackColor, Value); }

 private:
  double FAngle = 0;
  bool FAutoSize = true;
  TColor FBackColor = clWhite;
};

enum TMirrorDirection { mdDown, mdUp, mdRight, mdLeft };

// Doubles the bitmap with a mirrored copy beside it.
class TMirrorFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  explicit TMirrorFilter(TCollection* Collection = nullptr);
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  TMirrorDirection Direction() const { return FDirection; }
  void SetDirection(TMirrorDirection Value) { StoreSetting(FDirection, Value); }

 private:
  TMirrorDirection FDirection = mdDown;
};

// NumCols x NumRows small copies of the whole bitmap.
class TTileFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t NumCols() const { return FNumCols; }
  void SetNumCols(int32_t Value) { StoreSetting(FNumCols, Value); }
  int32_t NumRows() const { return FNumRows; }
  void SetNumRows(int32_t Value) { StoreSetting(FNumRows, Value); }

 private:
  int32_t FNumCols = 3;
  int32_t FNumRows = 3;
};

// Brightened top and left edges, darkened bottom and right edges.
class TBevelFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  int32_t Bright() const { return FBright; }
  void SetBright(int32_t Value) { StoreSetting(FBright, Value); }
  int32_t Size() const { return FSize; }
  void SetSize(int32_t Value) { StoreSetting(FSize, Value); }

 private:
  int32_t FBright = 64;
  int32_t FSize = 15;
};

// Enlarges the middle of the rectangle, leaving out Percent of it.
class TZoomFilter : public TZadFilter {
 public:
  using TZadFilter::Apply;
  using TZadFilter::TZadFilter;
  void Apply(TBitmap* Bitmap, const TRect& R) override;
  void CreateEditor(IFormCreator* Creator, TNotifyEvent AChanged) override;
  String Description() const override;
  const TPropertyTable& PublishedProperties() const override;

  double Percent() const { return FPercent; }
  void SetPercent(double Value) { StoreSetting(FPercent, Value); }
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool Value) { StoreSetting(FSmooth, Value); }

 protected:
  // A Percent of 0, which the published property does not write.
  void DefineProperties(TFiler& Filer) override;

 private:
  double FPercent = 10;
  bool FSmooth = false;
};
