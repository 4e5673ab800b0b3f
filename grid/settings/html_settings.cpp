/*
 * Copies the scalar and text settings of an HTML export from one settings object to another, field
 * by field.
 */
#include "grid/settings/html_settings.h"

void THTMLSettings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<THTMLSettings*>(Source);
  // A null source or one of another class fails the cast, and this object then stays as it was.
  if (!source) return;
  FBorderSize = source->FBorderSize;
  FCellSpacing = source->FCellSpacing;
  FCellPadding = source->FCellPadding;
  FSaveColor = source->FSaveColor;
  FSaveFonts = source->FSaveFonts;
  FFooterFile = source->FFooterFile;
  FHeaderFile = source->FHeaderFile;
  FTableStyle = source->FTableStyle;
  FPrefixTag = source->FPrefixTag;
  FSuffixTag = source->FSuffixTag;
  FSummary = source->FSummary;
  FWidth = source->FWidth;
  FXHTML = source->FXHTML;
  FConvertSpecialChars = source->FConvertSpecialChars;
  FAutoPreview = source->FAutoPreview;
  FNonBreakingText = source->FNonBreakingText;
}
