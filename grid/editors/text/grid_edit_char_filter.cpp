/*
 * Applies the rules of an editor kind at three moments: to a typed character, to the whole text a
 * paste would leave, and to the letter case of a text. Typing is judged by the caret, the
 * selection and the characters present, so an unfinished entry such as a lone minus gets through,
 * while a paste into a number kind must already form a number. The functions work on values handed
 * in, and the separators come from FormatSettings.
 */
#include "grid/editors/text/grid_edit_char_filter.h"

#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/name_case.h"
#include "rendering/text/number_kinds.h"

namespace {

constexpr char16_t kBackspace = 0x08, kTab = 0x09, kEnter = 0x0D, kEscape = 0x1B;

bool IsEditingControlChar(char16_t Ch) { return Ch == kBackspace || Ch == kTab || Ch == kEnter || Ch == kEscape; }

bool IsAsciiDigit(char16_t Ch) { return Ch >= u'0' && Ch <= u'9'; }

bool Contains(const String& Text, char16_t Ch) { return Text.find(Ch) != String::npos; }

// SelStart must not be negative. A start at or past the end counts as no selection, and substr
// cuts a length that runs beyond the text.
String SelectedText(const TEditCharContext& Context) {
  if (Context.SelLength <= 0 || Context.SelStart >= static_cast<int32_t>(Context.Text.size())) return String();
  return Context.Text.substr(Context.SelStart, Context.SelLength);
}

// A minus sign goes only in front of a text without one, unless it replaces
// the selected one.
bool MinusFits(const TEditCharContext& Context) {
  if (Contains(SelectedText(Context), u'-')) return true;
  return Context.SelStart == 0 && !Contains(Context.Text, u'-');
}

char16_t FilterFloatChar(char16_t Ch, const TEditCharContext& Context, bool AllowMinus) {
  if (IsEditingControlChar(Ch) || IsAsciiDigit(Ch)) return Ch;
  const char16_t decimal = FormatSettings.DecimalSeparator, thousand = FormatSettings.ThousandSeparator;
  // Where the point is the separator, "1.5" takes a new point only if the selection covers the old
  // one, which the typed one then replaces.
  if (Ch == decimal)
    return !Contains(Context.Text, decimal) || Contains(SelectedText(Context), decimal) ? Ch : 0;
  if (Ch == thousand) return 0;
  if (AllowMinus && Ch == u'-') return MinusFits(Context) ? Ch : 0;
  // A comma or point that is not the decimal separator is refused even with Ctrl held, which would
  // let other characters through below.
  if (Ch == u',' || Ch == u'.') return 0;
  return Context.CtrlHeld ? Ch : 0;
}

// ValidChars, or while it is empty the 8-bit characters of ValidCharSet.
bool IsValidChar(char16_t Ch, const String& ValidChars, const TValidCharSet& ValidCharSet) {
  // The set is asked only about codes up to 0xFF; a wider character is refused without a lookup.
  if (ValidChars.empty()) return Ch <= 0xFF && ValidCharSet.Contains(Ch);
  return Contains(ValidChars, Ch);
}

char16_t FilterValidChar(char16_t Ch, const TEditCharContext& Context) {
  if (Ch == kBackspace || Ch == kEnter) return Ch;
  return IsValidChar(Ch, Context.ValidChars, Context.ValidCharSet) ? Ch : 0;
}

bool HasMinus(const String& Text) { return Contains(Text, u'-'); }

// The number test lets a minus sign stand anywhere among the digits; an
// entered number takes it in front only.
bool IsEnteredNumber(const String& Text, bool AllowFraction) {
  // The search starts at index 1, so "-5" goes on to the number test while "5-" and "--5" fail
  // here.
  if (Text.find(u'-', 1) != String::npos) return false;
  const int32_t kind = DetectNumberKind(Text);
  return kind == nkInteger || (AllowFraction && kind == nkFloat);
}

}  // namespace

char16_t FilterEditChar(TEditorType Kind, char16_t Ch, const TEditCharContext& Context) {
  switch (Kind) {
    case edNumeric:
      if (IsEditingControlChar(Ch) || IsAsciiDigit(Ch)) return Ch;
      return Ch == u'-' && Context.SelStart == 0 && !HasMinus(Context.Text) ? Ch : 0;
    case edPositiveNumeric: return IsEditingControlChar(Ch) || IsAsciiDigit(Ch) ? Ch : 0;
    case edFloat: return FilterFloatChar(Ch, Context, true);
    case edPositiveFloat: return FilterFloatChar(Ch, Context, false);
    case edCapital:
    // Codes below the space are control characters and stay unchanged. Name case depends on the
    // neighbouring letters, so edMixedCase falls to the default here and is left to
    // ApplyCaseOfKind.
    case edUpperCase: return Ch < u' ' ? Ch : WideUpperCase(String(1, Ch))[0];
    case edLowerCase: return Ch < u' ' ? Ch : WideLowerCase(String(1, Ch))[0];
    case edValidChars: return FilterValidChar(Ch, Context);
    default: return Ch;
  }
}

bool PastedTextSuitsKind(TEditorType Kind, const String& Text, const String& ValidChars,
                         const TValidCharSet& ValidCharSet) {
  switch (Kind) {
    case edNumeric: return IsEnteredNumber(Text, false);
    case edPositiveNumeric: return IsEnteredNumber(Text, false) && !HasMinus(Text);
    case edFloat: return IsEnteredNumber(Text, true);
    case edPositiveFloat: return IsEnteredNumber(Text, true) && !HasMinus(Text);
    case edValidChars:
      // Each character is held to the valid characters alone, so a line break passes only if they
      // contain it. An empty text passes.
      for (char16_t ch : Text)
        if (!IsValidChar(ch, ValidChars, ValidCharSet)) return false;
      return true;
    default: return true;
  }
}

String ApplyCaseOfKind(TEditorType Kind, const String& Text) {
  switch (Kind) {
    // The typing path runs this over the whole text after a character has gone in, and then has to
    // put the caret back itself.
    case edMixedCase: return ToNameCase(Text);
    case edLowerCase: return WideLowerCase(Text);
    case edCapital:
    case edUpperCase: return WideUpperCase(Text);
    default: return Text;
  }
}
