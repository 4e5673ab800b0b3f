#pragma once
// What a cell text holds, which decides how it is drawn and edited.
#include <cstdint>
#include <string_view>

#include "platform/rtl/strings.h"

enum : int32_t {
  tkPlain = 0,
  tkMarkup = 1,      // mini-HTML mark-up
  tkRichText = 2,    // RTF
  tkFormula = 3,     // begins with "="
  tkPackedWide = 5,  // packed wide text ("|\" and byte pairs)
};

// A packed text whose first character is "=" counts as a formula. Mark-up is
// recognised only with allowHtml, by "</", "<B", "<I" or "<C" (case-sensitive).
int32_t DetectTextKind(const String& text, bool allowHtml);

// Whether a "<" followed by one of nextChars occurs in text.
bool HoldsTagOpening(const String& text, std::u16string_view nextChars);
