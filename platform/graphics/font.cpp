/*
 * Keeps a font's settings and the GDI handle derived from them in step. A setter that changes
 * anything but the colour goes through Rebuild(), which drops the handle, and Handle() makes a new
 * one from the fields when next asked. SetHandle() works the other way and fills fields from the
 * LOGFONTW of a handle it takes over. Either way Changed() runs before the previous handle is
 * deleted.
 */
#include "platform/graphics/font.h"

#include <typeinfo>

#include "platform/graphics/color_names.h"
#include "platform/rtl/math.h"

namespace {

constexpr TIdentMapEntry kCharsets[] = {
    {0, u"ANSI_CHARSET"},        {1, u"DEFAULT_CHARSET"},     {2, u"SYMBOL_CHARSET"},
    {77, u"MAC_CHARSET"},        {128, u"SHIFTJIS_CHARSET"},  {129, u"HANGEUL_CHARSET"},
    {130, u"JOHAB_CHARSET"},     {134, u"GB2312_CHARSET"},    {136, u"CHINESEBIG5_CHARSET"},
    {161, u"GREEK_CHARSET"},     {162, u"TURKISH_CHARSET"},   {163, u"VIETNAMESE_CHARSET"},
    {177, u"HEBREW_CHARSET"},    {178, u"ARABIC_CHARSET"},    {186, u"BALTIC_CHARSET"},
    {204, u"RUSSIAN_CHARSET"},   {222, u"THAI_CHARSET"},      {238, u"EASTEUROPE_CHARSET"},
    {255, u"OEM_CHARSET"}};
// Looked up by ordinal, so the order must follow TFontPitch; the style and quality names below
// follow their enums in the same way.
constexpr const char16_t* kPitchNames[] = {u"fpDefault", u"fpVariable", u"fpFixed"};
constexpr const char16_t* kStyleNames[] = {u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"};
constexpr const char16_t* kQualityNames[] = {u"fqDefault",        u"fqDraft",       u"fqProof",
                                             u"fqNonAntialiased", u"fqAntialiased", u"fqClearType"};

}  // namespace

std::span<const char16_t* const> FontStyleNames() { return kStyleNames; }

TFont::~TFont() {
  // The font owns FHandle, whether Handle() made it or SetHandle() took it over.
  if (FHandle) DeleteObject(FHandle);
}

// The listener takes the old handle out of its DC first, so it is free to go.
void TFont::Rebuild() {
  // The field is cleared before Changed(), so that a listener calling Handle() gets a font made
  // from the new settings, not the one about to be deleted.
  HFONT old = FHandle;
  FHandle = nullptr;
  Changed();
  if (old) DeleteObject(old);
}

void TFont::Assign(TPersistent* source) {
  // A source is nearly always a font of exactly this class, known without
  // walking the class hierarchy.
  auto* font = source && typeid(*source) == typeid(TFont) ? static_cast<TFont*>(source) : dynamic_cast<TFont*>(source);
  if (!font) return TGraphicsObject::Assign(source);
  // Copying the fields directly lets one Rebuild() notify once instead of once per setting. The
  // handle is not shared, since both fonts would delete it.
  FName = font->FName, FHeight = font->FHeight, FStyle = font->FStyle, FColor = font->FColor;
  FCharset = font->FCharset, FPitch = font->FPitch, FOrientation = font->FOrientation;
  FQuality = font->FQuality, FPixelsPerInch = font->FPixelsPerInch;
  Rebuild();
}

const TPropertyTable& TFont::PublishedProperties() const {
  using P = TPropertyOf<TFont>;
  static const TPropertyTable table(
      TGraphicsObject::PublishedProperties(),
      {P::Integer(u"Charset", &TFont::Charset, &TFont::SetCharset, {.Idents = kCharsets}),
       ColorProperty<TFont>(u"Color", &TFont::Color, &TFont::SetColor),
       P::Integer(u"Height", &TFont::Height, &TFont::SetHeight),
       // Written even when empty, which a new font's name is not.
       P::Text(u"Name", &TFont::Name, &TFont::SetName, {.Stored = [](TFont&) { return true; }}),
       P::Integer(u"Orientation", &TFont::Orientation, &TFont::SetOrientation, {.Default = 0}),
       P::Enumeration(u"Pitch", &TFont::Pitch, &TFont::SetPitch, kPitchNames, {.Default = fpDefault}),
       P::Integer(u"Size", &TFont::Size, &TFont::SetSize, {.Stored = [](TFont&) { return false; }}),
       P::Set(u"Style", &TFont::Style, &TFont::SetStyle, kStyleNames),
       P::Enumeration(u"Quality", &TFont::Quality, &TFont::SetQuality, kQualityNames, {.Default = fqDefault})});
  return table;
}

// An equal value returns early, which keeps the handle and sends no notification.
#define VLM_FONT_SETTER(Setter, Type, field) \
  void TFont::Setter(Type value) {           \
    if (value == field) return;              \
    field = value;                           \
    Rebuild();                               \
  }
VLM_FONT_SETTER(SetName, const TFontName&, FName)
VLM_FONT_SETTER(SetHeight, int32_t, FHeight)
VLM_FONT_SETTER(SetStyle, TFontStyles, FStyle)
VLM_FONT_SETTER(SetCharset, TFontCharset, FCharset)
VLM_FONT_SETTER(SetPitch, TFontPitch, FPitch)
VLM_FONT_SETTER(SetOrientation, int32_t, FOrientation)
VLM_FONT_SETTER(SetQuality, TFontQuality, FQuality)
#undef VLM_FONT_SETTER

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  // LOGFONTW has no colour, so the handle stays valid and only the listeners need to know.
  Changed();
}

// The default height of -11 at 96 pixels per inch gives 11 * 72 / 96 = 8.25, rounded to 8;
// SetSize(8) goes back through 10.67 to -11.
int32_t TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int32_t value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }

HFONT TFont::Handle() {
  if (!FHandle) {
    LOGFONTW log;
    log.lfHeight = FHeight;
    log.lfEscapement = log.lfOrientation = FOrientation;
    log.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = FStyle.Contains(fsItalic), log.lfUnderline = FStyle.Contains(fsUnderline);
    log.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    log.lfCharSet = FCharset;
    log.lfQuality = uint8_t(FQuality);
    log.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    SetFaceName(log, FName);
    FHandle = CreateFontIndirect(log);
  }
  return FHandle;
}

void TFont::SetHandle(HFONT value) {
  // Taking the current handle again must stop here, or the last line would delete the handle still
  // in use.
  if (value == FHandle || !GdiCast<FontObject>(value, GdiKind::Font)) return;
  const LOGFONTW& log = value->Log;
  HFONT old = FHandle;
  FHandle = value;
  FName = FaceName(log), FHeight = log.lfHeight, FOrientation = log.lfEscapement, FCharset = log.lfCharSet;
  FStyle = TFontStyles();
  // A weight of 600 leaves fsBold out and one of 900 sets it. The handle keeps its own weight
  // until a setter drops it; Handle() then asks for FW_NORMAL or FW_BOLD.
  if (log.lfWeight >= FW_BOLD) FStyle.Include(fsBold);
  if (log.lfItalic) FStyle.Include(fsItalic);
  if (log.lfUnderline) FStyle.Include(fsUnderline);
  if (log.lfStrikeOut) FStyle.Include(fsStrikeOut);
  // A value past the last ordinal would index beyond kQualityNames.
  FQuality = log.lfQuality <= CLEARTYPE_QUALITY ? TFontQuality(log.lfQuality) : fqDefault;
  Changed();
  if (old) DeleteObject(old);
}
