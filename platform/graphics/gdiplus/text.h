#pragma once
// Font families, fonts, string formats, and text measured and drawn in a
// layout rectangle. Families map face names the way GDI does (Arial to
// Liberation Sans, ...); a name that is neither mapped nor installed is
// FontFamilyNotFound. Text is laid out with fractional advances, padded by a
// sixth of the em on each side of a line (none with the typographic format),
// wrapped at spaces to the layout width, and clipped to the layout rectangle.
#include "platform/graphics/fonts.h"
#include "platform/graphics/gdiplus/graphics.h"
#include "platform/rtl/strings.h"

struct GpFontCollection {};

struct GpFontFamily {
  String name;
  bool generic = false;  // one of the shared generic families, never deleted
};

struct GpFont {
  String family;
  REAL size = 0;
  INT style = FontStyleRegular;
  GpUnit unit = UnitPoint;
};

struct GpStringFormat {
  INT flags = 0;
  LANGID language = 0;
  StringAlignment alignment = StringAlignmentNear;
  StringAlignment lineAlignment = StringAlignmentNear;
  StringTrimming trimming = StringTrimmingCharacter;
  HotkeyPrefix hotkeyPrefix = HotkeyPrefixNone;
  bool typographic = false;  // no padding around lines
};

Status GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection, GpFontFamily** family);
Status GdipCloneFontFamily(GpFontFamily* family, GpFontFamily** clone);
Status GdipDeleteFontFamily(GpFontFamily* family);
// The name as given when the family was made (at most 31 characters and the terminator).
Status GdipGetFamilyName(const GpFontFamily* family, WCHAR* name, LANGID language);
Status GdipGetGenericFontFamilySansSerif(GpFontFamily** family);
Status GdipGetGenericFontFamilySerif(GpFontFamily** family);
Status GdipGetGenericFontFamilyMonospace(GpFontFamily** family);
Status GdipIsStyleAvailable(const GpFontFamily* family, INT style, BOOL* available);
// Design metrics in font units.
Status GdipGetEmHeight(const GpFontFamily* family, INT style, uint16_t* height);
Status GdipGetCellAscent(const GpFontFamily* family, INT style, uint16_t* ascent);
Status GdipGetCellDescent(const GpFontFamily* family, INT style, uint16_t* descent);
Status GdipGetLineSpacing(const GpFontFamily* family, INT style, uint16_t* spacing);

// Sizes must be positive; UnitDisplay is not a font unit.
Status GdipCreateFont(const GpFontFamily* family, REAL emSize, INT style, GpUnit unit, GpFont** font);
// A font from a logical font (its height in the DC's device pixels).
Status GdipCreateFontFromLogfontW(HDC hdc, const LOGFONTW* logfont, GpFont** font);
Status GdipCreateFontFromDC(HDC hdc, GpFont** font);
Status GdipCloneFont(GpFont* font, GpFont** clone);
Status GdipDeleteFont(GpFont* font);
Status GdipGetFamily(GpFont* font, GpFontFamily** family);
Status GdipGetFontSize(GpFont* font, REAL* size);
Status GdipGetFontStyle(GpFont* font, INT* style);
Status GdipGetFontUnit(GpFont* font, GpUnit* unit);
// Line spacing in pixels (graphics may be null).
Status GdipGetFontHeight(const GpFont* font, const GpGraphics* graphics, REAL* height);

Status GdipCreateStringFormat(INT flags, LANGID language, GpStringFormat** format);
Status GdipStringFormatGetGenericDefault(GpStringFormat** format);
Status GdipStringFormatGetGenericTypographic(GpStringFormat** format);
Status GdipCloneStringFormat(const GpStringFormat* format, GpStringFormat** clone);
Status GdipDeleteStringFormat(GpStringFormat* format);
Status GdipSetStringFormatAlign(GpStringFormat* format, StringAlignment alignment);
Status GdipGetStringFormatAlign(GpStringFormat* format, StringAlignment* alignment);
Status GdipSetStringFormatLineAlign(GpStringFormat* format, StringAlignment alignment);
Status GdipGetStringFormatLineAlign(GpStringFormat* format, StringAlignment* alignment);
Status GdipSetStringFormatFlags(GpStringFormat* format, INT flags);
Status GdipGetStringFormatFlags(GpStringFormat* format, INT* flags);
Status GdipSetStringFormatTrimming(GpStringFormat* format, StringTrimming trimming);
Status GdipGetStringFormatTrimming(GpStringFormat* format, StringTrimming* trimming);
Status GdipSetStringFormatHotkeyPrefix(GpStringFormat* format, INT hotkeyPrefix);
Status GdipGetStringFormatHotkeyPrefix(GpStringFormat* format, INT* hotkeyPrefix);

// length -1: up to the terminating zero. The format may be null (the default
// format); fitted and lines (may be null) receive the characters and lines shown.
Status GdipMeasureString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                         const GpRectF* layoutRect, const GpStringFormat* format, GpRectF* boundingBox,
                         INT* codepointsFitted, INT* linesFilled);
Status GdipDrawString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                      const GpRectF* layoutRect, const GpStringFormat* format, const GpBrush* brush);
// The outlines of the laid-out text, emSize in world units.
Status GdipAddPathString(GpPath* path, const WCHAR* text, INT length, const GpFontFamily* family, INT style,
                         REAL emSize, const GpRectF* layoutRect, const GpStringFormat* format);
Status GdipAddPathStringI(GpPath* path, const WCHAR* text, INT length, const GpFontFamily* family, INT style,
                          REAL emSize, const GpRect* layoutRect, const GpStringFormat* format);
