#pragma once
// String formats, font families, fonts and font collections of the object layer.
#include "platform/graphics/font.h"
#include "rendering/gdiplus/gdip_base.h"

class TGPStringFormat : public TGdiplusBase {
 public:
  explicit TGPStringFormat(INT formatFlags = 0, LANGID language = 0);
  // A copy of format; nil copies a nil handle.
  explicit TGPStringFormat(const TGPStringFormat* format);
  TGPStringFormat(GpStringFormat* clonedStringFormat, Status status);
  ~TGPStringFormat() override;

  Status SetAlignment(StringAlignment align);
  StringAlignment GetAlignment();
  Status SetLineAlignment(StringAlignment align);
  StringAlignment GetLineAlignment();
  Status SetFormatFlags(INT flags);
  INT GetFormatFlags();
  Status SetTrimming(StringTrimming trimming);
  StringTrimming GetTrimming();
  Status SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix);
  HotkeyPrefix GetHotkeyPrefix();

  GpStringFormat* NativeFormat() const { return nativeFormat; }

 private:
  GpStringFormat* nativeFormat = nullptr;
};

// The installed fonts; it holds no native collection.
class TGPFontCollection : public TGdiplusBase {
 public:
  TGPFontCollection() = default;
  GpFontCollection* NativeFontCollection() const { return nativeFontCollection; }

 private:
  GpFontCollection* nativeFontCollection = nullptr;
};

class TGPFontFamily : public TGdiplusBase {
 public:
  // A nil collection means the installed fonts. An unknown name leaves
  // FontFamilyNotFound in lastResult.
  explicit TGPFontFamily(const String& name, const TGPFontCollection* fontCollection = nullptr);
  TGPFontFamily(GpFontFamily* nativeOrig, Status status);
  ~TGPFontFamily() override;

  // One shared family each, made on first use, never freed by callers.
  static TGPFontFamily* GenericSansSerif();
  static TGPFontFamily* GenericSerif();
  static TGPFontFamily* GenericMonospace();

  GpFontFamily* NativeFamily() const { return nativeFamily; }

 private:
  GpFontFamily* nativeFamily = nullptr;
};

// Font style bits of a class-library style set: bold 1, italic 2,
// underline 4, strike-out 8.
INT FontStyleBits(TFontStyles style);

class TGPFont : public TGdiplusBase {
 public:
  // A nil family passes a nil handle.
  TGPFont(const TGPFontFamily* family, REAL emSize, INT style = FontStyleRegular, GpUnit unit_ = UnitPoint);
  // Made from a temporary family of that name; when the font cannot be made
  // it is made from the generic sans-serif family.
  TGPFont(const String& familyName, REAL emSize, TFontStyles style = {}, GpUnit unit_ = UnitPoint,
          const TGPFontCollection* fontCollection = nullptr);
  TGPFont(GpFont* font, Status status);
  ~TGPFont() override;

  GpFont* NativeFont() const { return nativeFont; }

 private:
  GpFont* nativeFont = nullptr;
};
