#pragma once
// The class library's font: settings that keep a GDI font handle, made on
// demand. Size is in points at PixelsPerInch (96); Height in pixels, negative
// for the character height without internal leading.
#include <span>

#include "platform/graphics/fonts.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/set.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
// The streamed names of the font styles, by ordinal ("fsBold" ...).
std::span<const char16_t* const> FontStyleNames();
enum TFontPitch { fpDefault, fpVariable, fpFixed };
enum TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType };
using TFontCharset = uint8_t;
using TFontName = String;

class TFont : public TGraphicsObject {
 public:
  TFont() = default;
  ~TFont() override;
  void Assign(TPersistent* source) override;
  // Charset, Color, Height, Name, Orientation, Pitch, Size (never written),
  // Style and Quality; the charset is streamed by its name.
  const TPropertyTable& PublishedProperties() const override;

  TFontName Name() const { return FName; }
  void SetName(const TFontName& value);
  int32_t Height() const { return FHeight; }
  void SetHeight(int32_t value);
  int32_t Size() const;
  void SetSize(int32_t value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch value);
  // Tenths of a degree, counter-clockwise (escapement and orientation).
  int32_t Orientation() const { return FOrientation; }
  void SetOrientation(int32_t value);
  TFontQuality Quality() const { return FQuality; }
  void SetQuality(TFontQuality value);
  int32_t PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int32_t value) { FPixelsPerInch = value > 0 ? value : 96; }

  HFONT Handle();
  // Takes over a font handle; the settings follow its LOGFONT.
  void SetHandle(HFONT value);

 private:
  void Rebuild();
  TFontName FName = u"Tahoma";
  int32_t FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
  int32_t FOrientation = 0;
  TFontQuality FQuality = fqDefault;
  int32_t FPixelsPerInch = 96;
  HFONT FHandle = nullptr;
};
