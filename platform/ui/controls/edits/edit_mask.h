#pragma once
// Edit masks: the class library's mask syntax and what it means for the text.
//
// A mask has up to three fields separated by ';': the mask itself, '0' when
// the text leaves the literal characters out ('1', the default, keeps them),
// and the blank character that stands for an empty position ('_' by
// default). In the mask:
//   L  a letter, required          l  a letter, optional
//   A  a letter or digit, required a  a letter or digit, optional
//   C  any character, required     c  any character, optional
//   0  a digit, required           9  a digit, optional
//   #  a digit or sign, optional
//   >  following characters in upper case, <  in lower case, <> neither
//   !  optional characters missing from a text are the leading ones
//      (without it, the trailing ones)
//   \  the next character is a literal
//   _  a literal blank
//   :  and  /  the locale's time and date separators
//   anything else is a literal.
#include <vector>

#include "platform/rtl/strings.h"

enum class TMaskKind { Literal, Letter, AlphaNumeric, Any, Digit, DigitOrSign };

// One position of the edit text.
struct TMaskPosition {
  TMaskKind Kind = TMaskKind::Literal;
  bool Required = false;
  char16_t Literal = 0;  // the character of a literal position
  int8_t Case = 0;       // +1 upper, -1 lower, 0 as typed
};

class TEditMask {
 public:
  TEditMask() = default;
  explicit TEditMask(const String& mask);

  bool Empty() const { return FPositions.empty(); }
  int32_t Length() const { return static_cast<int32_t>(FPositions.size()); }
  const TMaskPosition& Position(int32_t index) const { return FPositions[static_cast<size_t>(index)]; }
  bool IsLiteral(int32_t index) const { return Position(index).Kind == TMaskKind::Literal; }
  bool SaveLiterals() const { return FSaveLiterals; }
  char16_t Blank() const { return FBlank; }
  bool LeadingBlanks() const { return FLeadingBlanks; }

  // The character as it goes into an input position (case applied), or 0
  // when the position does not take it.
  char16_t Accept(int32_t index, char16_t ch) const;
  // The edit text of no input: literals and blanks.
  String EmptyEditText() const;
  // The edit text showing a text (with or without literals as SaveLiterals says).
  String EditTextOf(const String& text) const;
  // The text of an edit text: blanks become spaces; literals stay when saved.
  String TextOf(const String& editText) const;
  // False, with the first offending position, when a required position is
  // blank while something was entered; a text with nothing entered is valid.
  bool Validate(const String& editText, int32_t& failedAt) const;
  // The nearest input position at or after index (Length() when none).
  int32_t NextInput(int32_t index) const;
  // The nearest input position before index (-1 when none).
  int32_t PreviousInput(int32_t index) const;

 private:
  bool Filled(const String& editText, int32_t index) const;
  std::vector<TMaskPosition> FPositions;
  bool FSaveLiterals = true;
  char16_t FBlank = u'_';
  bool FLeadingBlanks = false;
};

// The text formatted by a mask: its edit text with blanks shown as spaces.
String FormatMaskText(const String& EditMask, const String& Value);
