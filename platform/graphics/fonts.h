#pragma once
// Logical fonts: creation, the stock fonts, a DC's font at its device size and
// the text metrics GDI answers for it. Advances are whole device pixels.
#include <memory>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font_faces.h"

enum : int32_t {
  FW_DONTCARE = 0, FW_THIN = 100, FW_EXTRALIGHT = 200, FW_LIGHT = 300, FW_NORMAL = 400, FW_MEDIUM = 500,
  FW_SEMIBOLD = 600, FW_BOLD = 700, FW_EXTRABOLD = 800, FW_HEAVY = 900
};
enum : uint8_t {
  ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, SHIFTJIS_CHARSET = 128, OEM_CHARSET = 255
};
enum : uint8_t { OUT_DEFAULT_PRECIS = 0, OUT_TT_PRECIS = 4, OUT_TT_ONLY_PRECIS = 7 };
enum : uint8_t { CLIP_DEFAULT_PRECIS = 0 };
// Quality: default, draft, proof and non-antialiased draw with whole pixels;
// antialiased and ClearType draw with grey levels.
enum : uint8_t {
  DEFAULT_QUALITY = 0, DRAFT_QUALITY = 1, PROOF_QUALITY = 2, NONANTIALIASED_QUALITY = 3,
  ANTIALIASED_QUALITY = 4, CLEARTYPE_QUALITY = 5
};
enum : uint8_t {
  DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2,
  FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30, FF_SCRIPT = 0x40, FF_DECORATIVE = 0x50
};
enum : uint8_t { TMPF_FIXED_PITCH = 1, TMPF_VECTOR = 2, TMPF_TRUETYPE = 4 };

struct TEXTMETRICW {
  int32_t tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
  int32_t tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0, tmOverhang = 0;
  int32_t tmDigitizedAspectX = 96, tmDigitizedAspectY = 96;
  char16_t tmFirstChar = 0x20, tmLastChar = 0xFFFC, tmDefaultChar = 0x1F, tmBreakChar = 0x20;
  uint8_t tmItalic = 0, tmUnderlined = 0, tmStruckOut = 0;
  uint8_t tmPitchAndFamily = 0;  // TMPF_FIXED_PITCH set means variable pitch
  uint8_t tmCharSet = 0;
};
using TEXTMETRIC = TEXTMETRICW;

struct ABC {
  int32_t abcA = 0;
  uint32_t abcB = 0;
  int32_t abcC = 0;
};

struct OUTLINETEXTMETRICW {
  uint32_t otmSize = sizeof(OUTLINETEXTMETRICW);
  TEXTMETRICW otmTextMetrics;
  uint32_t otmfsSelection = 0, otmfsType = 0;
  int32_t otmsCharSlopeRise = 1, otmsCharSlopeRun = 0, otmItalicAngle = 0;
  uint32_t otmEMSquare = 0;
  int32_t otmAscent = 0, otmDescent = 0;  // typographic, otmDescent negative
  uint32_t otmLineGap = 0;
  uint32_t otmsCapEmHeight = 0, otmsXHeight = 0;
  TRect otmrcFontBox;
  int32_t otmMacAscent = 0, otmMacDescent = 0;
  uint32_t otmMacLineGap = 0;
  uint32_t otmusMinimumPPEM = 0;
  int32_t otmsStrikeoutSize = 0, otmsStrikeoutPosition = 0;
  int32_t otmsUnderscoreSize = 0, otmsUnderscorePosition = 0;
};
using OUTLINETEXTMETRIC = OUTLINETEXTMETRICW;

HFONT CreateFontIndirect(const LOGFONTW& font);
HFONT CreateFont(int32_t height, int32_t width, int32_t escapement, int32_t orientation, int32_t weight,
                 uint32_t italic, uint32_t underline, uint32_t strikeOut, uint32_t charSet, uint32_t outPrecision,
                 uint32_t clipPrecision, uint32_t quality, uint32_t pitchAndFamily, const String& faceName);
// Copies a face name into a LOGFONT (cut at 31 characters).
void SetFaceName(LOGFONTW& font, const String& name);
String FaceName(const LOGFONTW& font);

// A logical font at a device size: a Cairo face, whole-pixel advances and the
// GDI metrics in device pixels. Unrotated; the escapement is applied when drawing.
class SizedFont {
 public:
  // deviceHeight is lfHeight converted to device pixels (its sign kept).
  SizedFont(const LOGFONTW& log, double deviceHeight, int32_t deviceWidth);
  ~SizedFont();
  SizedFont(const SizedFont&) = delete;
  SizedFont& operator=(const SizedFont&) = delete;

  const LOGFONTW& Log() const { return FLog; }
  const TEXTMETRICW& Metrics() const { return FMetrics; }
  const FontFace& Face() const { return *FFace; }
  cairo_scaled_font_t* Scaled() const { return FScaled; }
  bool Antialiased() const { return FAntialiased; }
  // Escapement in radians, counter-clockwise.
  double Angle() const;
  // Device pixels per font unit vertically, and the horizontal stretch.
  double Scale() const { return FScale; }
  double XScale() const { return FXScale; }

  int32_t Advance(uint32_t glyph) const;
  ABC GlyphABC(uint32_t glyph) const;
  // Line positions below the baseline (positive down) and thicknesses, in pixels.
  int32_t UnderlinePosition() const;
  int32_t UnderlineThickness() const;
  int32_t StrikeoutPosition() const;
  int32_t StrikeoutThickness() const;
  OUTLINETEXTMETRICW OutlineMetrics() const;

 private:
  LOGFONTW FLog;
  std::shared_ptr<FontFace> FFace;
  cairo_scaled_font_t* FScaled = nullptr;
  bool FAntialiased = false;
  double FScale = 1, FXScale = 1, FEm = 0;
  TEXTMETRICW FMetrics;
  mutable std::vector<int32_t> FAdvanceCache;  // by glyph index below 4096, -1 unknown
};

// The DC's selected font (the system font when none is) at the DC's scale.
std::shared_ptr<SizedFont> DCFont(const DeviceContext& dc);
// Device pixels per logical unit, horizontally and vertically.
double DCScaleX(const DeviceContext& dc);
double DCScaleY(const DeviceContext& dc);

BOOL GetTextMetrics(HDC dc, TEXTMETRICW* metrics);
// Width (with the character extra) and height of the text in logical units.
BOOL GetTextExtentPoint32(HDC dc, const char16_t* text, int32_t count, TSize* size);
BOOL GetTextExtentPoint32(HDC dc, const String& text, TSize* size);
// How many characters fit into maxExtent, and each character's end position.
BOOL GetTextExtentExPoint(HDC dc, const char16_t* text, int32_t count, int32_t maxExtent, int32_t* fit,
                          int32_t* dx, TSize* size);
BOOL GetCharWidth32(HDC dc, uint32_t first, uint32_t last, int32_t* widths);
BOOL GetCharABCWidths(HDC dc, uint32_t first, uint32_t last, ABC* widths);
// Answers the bytes needed (size 0 or metrics null) or written; 0 on error.
uint32_t GetOutlineTextMetrics(HDC dc, uint32_t size, OUTLINETEXTMETRICW* metrics);
// The selected font's face name; answers its length.
int32_t GetTextFace(HDC dc, int32_t count, char16_t* name);

inline BOOL GetTextExtentPoint32W(HDC dc, const char16_t* text, int32_t count, TSize* size) {
  return GetTextExtentPoint32(dc, text, count, size);
}
