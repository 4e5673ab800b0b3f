/*
 * Wraps the GDI+ objects that text output needs: string formats, font families and fonts. Each
 * wrapper owns its native handle and deletes it in its destructor. A font is made from a family,
 * and when made by name it falls back on the shared generic sans-serif family. Callers learn of
 * failures from lastResult, since constructors return nothing.
 */
#include "rendering/gdiplus/gdip_text.h"

TGPStringFormat::TGPStringFormat(INT formatFlags, LANGID language) {
  lastResult = GdipCreateStringFormat(formatFlags, language, &nativeFormat);
}

// Clones the native format, so later changes to either object leave the other alone.
TGPStringFormat::TGPStringFormat(const TGPStringFormat* format) {
  lastResult = GdipCloneStringFormat(format ? format->nativeFormat : nullptr, &nativeFormat);
}

// Takes over the handle and stores the given status unchanged; the destructor deletes the handle.
TGPStringFormat::TGPStringFormat(GpStringFormat* clonedStringFormat, Status status)
    : nativeFormat(clonedStringFormat) {
  lastResult = status;
}

TGPStringFormat::~TGPStringFormat() { GdipDeleteStringFormat(nativeFormat); }

Status TGPStringFormat::SetAlignment(StringAlignment align) {
  return SetStatus(GdipSetStringFormatAlign(nativeFormat, align));
}

StringAlignment TGPStringFormat::GetAlignment() {
  // The getters preset a default, so a failed call that writes nothing returns that default rather
  // than a random value.
  StringAlignment align = StringAlignmentNear;
  SetStatus(GdipGetStringFormatAlign(nativeFormat, &align));
  return align;
}

// Places the text across the line direction, which is vertical for horizontal text; SetAlignment
// works along the line.
Status TGPStringFormat::SetLineAlignment(StringAlignment align) {
  return SetStatus(GdipSetStringFormatLineAlign(nativeFormat, align));
}

StringAlignment TGPStringFormat::GetLineAlignment() {
  StringAlignment align = StringAlignmentNear;
  SetStatus(GdipGetStringFormatLineAlign(nativeFormat, &align));
  return align;
}

Status TGPStringFormat::SetFormatFlags(INT flags) { return SetStatus(GdipSetStringFormatFlags(nativeFormat, flags)); }

INT TGPStringFormat::GetFormatFlags() {
  INT flags = 0;
  SetStatus(GdipGetStringFormatFlags(nativeFormat, &flags));
  return flags;
}

Status TGPStringFormat::SetTrimming(StringTrimming trimming) {
  return SetStatus(GdipSetStringFormatTrimming(nativeFormat, trimming));
}

StringTrimming TGPStringFormat::GetTrimming() {
  StringTrimming trimming = StringTrimmingNone;
  SetStatus(GdipGetStringFormatTrimming(nativeFormat, &trimming));
  return trimming;
}

Status TGPStringFormat::SetHotkeyPrefix(HotkeyPrefix hotkeyPrefix) {
  return SetStatus(GdipSetStringFormatHotkeyPrefix(nativeFormat, hotkeyPrefix));
}

HotkeyPrefix TGPStringFormat::GetHotkeyPrefix() {
  // The flat call writes an INT, so the value is read as one and converted to the enumeration
  // afterwards.
  INT prefix = HotkeyPrefixNone;
  SetStatus(GdipGetStringFormatHotkeyPrefix(nativeFormat, &prefix));
  return HotkeyPrefix(prefix);
}

TGPFontFamily::TGPFontFamily(const String& name, const TGPFontCollection* fontCollection) {
  lastResult = GdipCreateFontFamilyFromName(
      name.c_str(), fontCollection ? fontCollection->NativeFontCollection() : nullptr, &nativeFamily);
}

TGPFontFamily::TGPFontFamily(GpFontFamily* nativeOrig, Status status) : nativeFamily(nativeOrig) {
  lastResult = status;
}

TGPFontFamily::~TGPFontFamily() { GdipDeleteFontFamily(nativeFamily); }

namespace {

// The reference lets this fill the caller's own static pointer. The wrapper is made whatever the
// status, so the result is not null even when make fails; the failure is then in its lastResult,
// and later calls return the same object.
TGPFontFamily* SharedGeneric(TGPFontFamily*& shared, Status (*make)(GpFontFamily**)) {
  if (!shared) {
    GpFontFamily* family = nullptr;
    Status status = make(&family);
    shared = new TGPFontFamily(family, status);
  }
  return shared;
}

}  // namespace

TGPFontFamily* TGPFontFamily::GenericSansSerif() {
  // Each generic family has a static of its own, which lasts until the program ends. Deleting the
  // returned object would leave this pointer dangling for later callers.
  static TGPFontFamily* shared = nullptr;
  return SharedGeneric(shared, GdipGetGenericFontFamilySansSerif);
}

TGPFontFamily* TGPFontFamily::GenericSerif() {
  static TGPFontFamily* shared = nullptr;
  return SharedGeneric(shared, GdipGetGenericFontFamilySerif);
}

TGPFontFamily* TGPFontFamily::GenericMonospace() {
  static TGPFontFamily* shared = nullptr;
  return SharedGeneric(shared, GdipGetGenericFontFamilyMonospace);
}

// The styles are single bits joined by OR: bold and underline give 1 + 4 = 5, an empty set gives
// 0.
INT FontStyleBits(TFontStyles style) {
  return (style.Contains(fsBold) ? FontStyleBold : 0) | (style.Contains(fsItalic) ? FontStyleItalic : 0) |
         (style.Contains(fsUnderline) ? FontStyleUnderline : 0) |
         (style.Contains(fsStrikeOut) ? FontStyleStrikeout : 0);
}

TGPFont::TGPFont(const TGPFontFamily* family, REAL emSize, INT style, GpUnit unit_) {
  lastResult = GdipCreateFont(family ? family->NativeFamily() : nullptr, emSize, style, unit_, &nativeFont);
}

TGPFont::TGPFont(const String& familyName, REAL emSize, TFontStyles style, GpUnit unit_,
                 const TGPFontCollection* fontCollection) {
  // Worked out once, so the fallback font keeps the requested style.
  INT bits = FontStyleBits(style);
  {
    // The family is needed only while the font is being made; the inner block frees it before the
    // fallback is tried.
    const TGPFontFamily family(familyName, fontCollection);
    lastResult = GdipCreateFont(family.NativeFamily(), emSize, bits, unit_, &nativeFont);
  }
  // An unknown name leaves the family without a usable handle, so the first attempt fails and this
  // one runs. Its status replaces the first, so Ok here does not prove that the named family was
  // used.
  if (lastResult != Ok)
    lastResult = GdipCreateFont(TGPFontFamily::GenericSansSerif()->NativeFamily(), emSize, bits, unit_, &nativeFont);
}

TGPFont::TGPFont(GpFont* font, Status status) : nativeFont(font) { lastResult = status; }

TGPFont::~TGPFont() { GdipDeleteFont(nativeFont); }
