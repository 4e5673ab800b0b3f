/*
 * Carries a font or a colour into a dialog request and takes the confirmed answer back. The font's
 * style set travels as a bit mask, which StyleBits packs and StylesOf unpacks through the shared
 * order of kStyleBits. A cancel returns before anything is changed.
 */
#include "platform/ui/dialogs/font_dialog.h"

namespace {

constexpr TFontStyle kStyleBits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};

// Bold with underline gives 1 | 4 = 5, and StylesOf(5) gives the same two styles back.
uint8_t StyleBits(TFontStyles styles) {
  uint8_t bits = 0;
  for (size_t i = 0; i < 4; ++i)
    if (styles.Contains(kStyleBits[i])) bits |= uint8_t(1u << i);
  return bits;
}

TFontStyles StylesOf(uint8_t bits) {
  TFontStyles styles;
  for (size_t i = 0; i < 4; ++i)
    if (bits & (1u << i)) styles.Include(kStyleBits[i]);
  return styles;
}

}  // namespace

TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner), FFont(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute() {
  TCommonDialogRequest request;
  request.Kind = TCommonDialogKind::Font;
  request.FontName = FFont->Name();
  request.FontSize = FFont->Size();
  request.FontStyle = StyleBits(FFont->Style());
  request.Color = FFont->Color();
  TCommonDialogAnswer answer = Run(request);
  if (!answer.Ok) return false;
  // An empty name or a size of 0 keeps the font's own; style and colour are taken as they come, so
  // a style of 0 clears the font's styles.
  if (!answer.FontName.empty()) FFont->SetName(answer.FontName);
  if (answer.FontSize > 0) FFont->SetSize(answer.FontSize);
  FFont->SetStyle(StylesOf(answer.FontStyle));
  FFont->SetColor(answer.Color);
  return true;
}

bool TColorDialog::Execute() {
  TCommonDialogRequest request;
  request.Kind = TCommonDialogKind::Color;
  request.Color = FColor;
  TCommonDialogAnswer answer = Run(request);
  if (!answer.Ok) return false;
  FColor = answer.Color;
  return true;
}
