#include "platform/graphics/font.h"

#include "platform/rtl/math.h"

TFont::~TFont() {
  if (FHandle) DeleteObject(FHandle);
}

// The listener takes the old handle out of its DC first, so it is free to go.
void TFont::Rebuild() {
  HFONT old = FHandle;
  FHandle = nullptr;
  Changed();
  if (old) DeleteObject(old);
}

void TFont::Assign(TPersistent* source) {
  auto* font = dynamic_cast<TFont*>(source);
  if (!font) return TGraphicsObject::Assign(source);
  FName = font->FName, FHeight = font->FHeight, FStyle = font->FStyle, FColor = font->FColor;
  FCharset = font->FCharset, FPitch = font->FPitch, FOrientation = font->FOrientation;
  FQuality = font->FQuality, FPixelsPerInch = font->FPixelsPerInch;
  Rebuild();
}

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
  Changed();
}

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
  if (value == FHandle || !GdiCast<FontObject>(value, GdiKind::Font)) return;
  const LOGFONTW& log = value->Log;
  HFONT old = FHandle;
  FHandle = value;
  FName = FaceName(log), FHeight = log.lfHeight, FOrientation = log.lfEscapement, FCharset = log.lfCharSet;
  FStyle = TFontStyles();
  if (log.lfWeight >= FW_BOLD) FStyle.Include(fsBold);
  if (log.lfItalic) FStyle.Include(fsItalic);
  if (log.lfUnderline) FStyle.Include(fsUnderline);
  if (log.lfStrikeOut) FStyle.Include(fsStrikeOut);
  FQuality = log.lfQuality <= CLEARTYPE_QUALITY ? TFontQuality(log.lfQuality) : fqDefault;
  Changed();
  if (old) DeleteObject(old);
}
