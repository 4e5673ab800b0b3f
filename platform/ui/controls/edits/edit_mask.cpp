/*
 * Compiles a mask string into a list of positions and uses it to convert and check text. The
 * constructor does the parsing; afterwards each index in the list matches the same index in the
 * edit text. EditTextOf and TextOf convert between plain text and edit text, Accept decides on
 * single characters for both filling and validation, and NextInput and PreviousInput let a caller
 * step over literals.
 */
#include "platform/ui/controls/edits/edit_mask.h"

#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"

namespace {

bool IsLetter(char16_t c) { return IsLetterChar(c); }
bool IsDigitChar(char16_t c) { return c >= u'0' && c <= u'9'; }

// The mask's fields: mask, literal-saving flag, blank character. A ';' after
// a '\' belongs to the mask.
std::vector<String> SplitFields(const String& mask) {
  std::vector<String> fields(1);
  for (size_t i = 0; i < mask.size(); ++i) {
    char16_t c = mask[i];
    // The backslash is kept with the character it escapes, because the constructor has yet to see
    // that this character is a literal.
    if (c == u'\\' && i + 1 < mask.size()) {
      fields.back() += c;
      fields.back() += mask[++i];
    } else if (c == u';' && fields.size() < 3) {
      // Only the first two separators split the mask; a later ';' is kept as part of the third
      // field.
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

TEditMask::TEditMask(const String& mask) {
  std::vector<String> fields = SplitFields(mask);
  if (fields.size() > 1) FSaveLiterals = fields[1] != u"0";
  if (fields.size() > 2 && !fields[2].empty()) FBlank = fields[2][0];
  const String& m = fields[0];
  // The case in force is copied into each position as it is made. In ">L<>a" the first position
  // gets 1 and the second 0. The case marks and '!' use continue, so they change state without
  // adding a position.
  int8_t textCase = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    char16_t c = m[i];
    TMaskPosition p;
    p.Case = textCase;
    switch (c) {
      case u'!': FLeadingBlanks = true; continue;
      case u'>': textCase = 1; continue;
      case u'<':
        if (i + 1 < m.size() && m[i + 1] == u'>') {
          textCase = 0;
          ++i;
        } else {
          textCase = -1;
        }
        continue;
      case u'\\':
        if (i + 1 >= m.size()) continue;
        p.Literal = m[++i];
        break;
      case u'L': case u'l': p.Kind = TMaskKind::Letter; p.Required = c == u'L'; break;
      case u'A': case u'a': p.Kind = TMaskKind::AlphaNumeric; p.Required = c == u'A'; break;
      case u'C': case u'c': p.Kind = TMaskKind::Any; p.Required = c == u'C'; break;
      case u'0': case u'9': p.Kind = TMaskKind::Digit; p.Required = c == u'0'; break;
      case u'#': p.Kind = TMaskKind::DigitOrSign; break;
      case u'_': p.Literal = u' '; break;
      // The separator is read while the mask is parsed, so a later change in FormatSettings does
      // not reach an existing mask.
      case u':': p.Literal = FormatSettings.TimeSeparator ? FormatSettings.TimeSeparator : u':'; break;
      case u'/': p.Literal = FormatSettings.DateSeparator ? FormatSettings.DateSeparator : u'/'; break;
      default: p.Literal = c; break;
    }
    FPositions.push_back(p);
  }
}

char16_t TEditMask::Accept(int32_t index, char16_t ch) const {
  // NextInput returns Length() when no input position is left, and that index may be passed here;
  // it is refused like any character that does not fit.
  if (index < 0 || index >= Length()) return 0;
  const TMaskPosition& p = Position(index);
  bool ok = false;
  switch (p.Kind) {
    case TMaskKind::Literal: return 0;
    case TMaskKind::Letter: ok = IsLetter(ch); break;
    case TMaskKind::AlphaNumeric: ok = IsLetter(ch) || IsDigitChar(ch); break;
    case TMaskKind::Any: ok = ch >= 32; break;
    case TMaskKind::Digit: ok = IsDigitChar(ch); break;
    case TMaskKind::DigitOrSign: ok = IsDigitChar(ch) || ch == u'+' || ch == u'-'; break;
  }
  if (!ok) return 0;
  String one(1, ch);
  if (p.Case > 0) return WideUpperCase(one)[0];
  if (p.Case < 0) return WideLowerCase(one)[0];
  return ch;
}

String TEditMask::EmptyEditText() const {
  String text;
  for (const TMaskPosition& p : FPositions) text += p.Kind == TMaskKind::Literal ? p.Literal : FBlank;
  return text;
}

String TEditMask::EditTextOf(const String& text) const {
  // Each input position takes the next character of the text (blank when it
  // does not fit there); a literal position takes the text's character only
  // when it is that literal. Under '!' the text lines up with the end.
  String edit = EmptyEditText();
  int32_t n = static_cast<int32_t>(text.size());
  int32_t step = FLeadingBlanks ? -1 : 1;
  int32_t pos = FLeadingBlanks ? Length() - 1 : 0;
  int32_t j = FLeadingBlanks ? n - 1 : 0;
  // With the mask "00/00" and '/' as date separator, "12/34" and "1234" both give "12/34": at
  // position 2 a '/' in the text is consumed, while a '3' waits for position 3. Under '!' both
  // indexes run backwards, so "5" in "!999" gives "__5".
  for (; pos >= 0 && pos < Length() && j >= 0 && j < n; pos += step) {
    char16_t c = text[static_cast<size_t>(j)];
    if (IsLiteral(pos)) {
      if (c == Position(pos).Literal) j += step;
      continue;
    }
    if (char16_t accepted = Accept(pos, c)) edit[static_cast<size_t>(pos)] = accepted;
    j += step;
  }
  return edit;
}

String TEditMask::TextOf(const String& editText) const {
  String text;
  for (int32_t i = 0; i < Length(); ++i) {
    // An edit text shorter than the mask reads as blank for the positions it lacks.
    char16_t c = i < static_cast<int32_t>(editText.size()) ? editText[static_cast<size_t>(i)] : FBlank;
    if (IsLiteral(i)) {
      if (FSaveLiterals) text += Position(i).Literal;
      continue;
    }
    text += c == FBlank ? u' ' : c;
  }
  // Trimming is left out when literals are saved, since the characters then have to keep their
  // places around them. For "999;0" the edit text "12_" becomes "12 " and then "12". If only
  // spaces are there, find_last_not_of returns npos, npos + 1 wraps to 0 and the whole text is
  // erased.
  if (!FSaveLiterals) {
    // Unfilled optional positions leave no trace at the side blanks gather.
    if (FLeadingBlanks) text.erase(0, text.find_first_not_of(u' ') == String::npos ? text.size() : text.find_first_not_of(u' '));
    else text.erase(text.find_last_not_of(u' ') + 1);
  }
  return text;
}

bool TEditMask::Filled(const String& editText, int32_t index) const {
  return index < static_cast<int32_t>(editText.size()) && editText[static_cast<size_t>(index)] != FBlank;
}

bool TEditMask::Validate(const String& editText, int32_t& failedAt) const {
  bool anything = false;
  for (int32_t i = 0; i < Length(); ++i)
    if (!IsLiteral(i) && Filled(editText, i)) anything = true;
  if (!anything) return true;
  for (int32_t i = 0; i < Length(); ++i) {
    const TMaskPosition& p = Position(i);
    if (p.Kind == TMaskKind::Literal) continue;
    // Filled positions go through Accept again, because the text need not have been typed
    // character by character. With "009", "12_" passes, "1__" fails at index 1 and "___" has
    // already passed above. failedAt is written only on failure.
    bool ok = Filled(editText, i) ? Accept(i, editText[static_cast<size_t>(i)]) != 0 : !p.Required;
    if (!ok) {
      failedAt = i;
      return false;
    }
  }
  return true;
}

int32_t TEditMask::NextInput(int32_t index) const {
  while (index < Length() && IsLiteral(index)) ++index;
  return index;
}

int32_t TEditMask::PreviousInput(int32_t index) const {
  // Stepping back first leaves index itself out: in "00/00", index 3 skips the literal at 2 and
  // gives 1.
  --index;
  while (index >= 0 && IsLiteral(index)) --index;
  return index;
}

String FormatMaskText(const String& EditMask, const String& Value) {
  TEditMask mask(EditMask);
  String edit = mask.EditTextOf(Value);
  for (char16_t& c : edit)
    if (c == mask.Blank()) c = u' ';
  return edit;
}
