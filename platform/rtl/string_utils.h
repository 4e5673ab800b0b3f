#pragma once
// The class library's string routines on UTF-16 `String`. Positions are
// 1-based as in the class library; 0 means "not found".
#include <cstdint>

#include "platform/rtl/set.h"
#include "platform/rtl/strings.h"

// The line break of text lists and text files: CR LF, as in the files the
// program reads and writes.
inline const String sLineBreak = u"\r\n";

// Remove every character <= U+0020 (blanks and control characters) at the ends.
String Trim(const String& s);
String TrimLeft(const String& s);
String TrimRight(const String& s);

// ASCII-only case mapping: other characters stay as they are.
String UpperCase(const String& s);
String LowerCase(const String& s);
// Unicode simple case mapping of every UTF-16 unit (BMP characters; surrogate
// units stay). The length never changes.
char16_t WideUpperChar(char16_t c);
char16_t WideLowerChar(char16_t c);
String WideUpperCase(const String& s);
String WideLowerCase(const String& s);
// The class library's locale case mapping; here the Unicode mapping above.
String AnsiUpperCase(const String& s);
String AnsiLowerCase(const String& s);

// Unicode character classes of one UTF-16 unit.
bool IsLetterChar(char16_t c);
// Decimal digits, letter numbers and other numerals (Nd, Nl, No).
bool IsNumberChar(char16_t c);

// First position of sub in s at or after offset; 0 when absent or sub is empty.
int Pos(const String& sub, const String& s, int offset = 1);
// count characters from index; index and count are clamped to the string.
String Copy(const String& s, int index, int count = INT32_MAX);
// Removes count characters from index; out-of-range indexes do nothing.
void Delete(String& s, int index, int count);
// Inserts sub before index (clamped to 1 .. length + 1).
void Insert(const String& sub, String& s, int index);

enum TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = TSet<TReplaceFlag>;
// Replaces the first (or every, with rfReplaceAll) occurrence of oldPattern;
// rfIgnoreCase compares with the Unicode case mapping.
String StringReplace(const String& s, const String& oldPattern, const String& newPattern, TReplaceFlags flags);

// 'text' with every quote doubled.
String QuotedStr(const String& s);
String AnsiQuotedStr(const String& s, char16_t quote);
// Reads a quoted string starting at text[pos] (0-based), undoubling doubled
// quotes; a missing closing quote takes the rest of the text. Advances pos
// past the closing quote. Gives "" and leaves pos when text[pos] is no quote.
String AnsiExtractQuotedStr(const String& text, size_t& pos, char16_t quote);
// The content of a quoted string; s unchanged when it is not quoted or its
// closing quote is missing. Text after the closing quote is dropped.
String AnsiDequotedStr(const String& s, char16_t quote);

// Ordinal comparison of UTF-16 units: < 0, 0 or > 0.
int CompareStr(const String& a, const String& b);
bool SameStr(const String& a, const String& b);
// Ordinal comparison after ASCII upper-casing.
int CompareText(const String& a, const String& b);
bool SameText(const String& a, const String& b);
// The locale comparison: letters compare by their base letter first, so accents
// and case only break ties (-1, 0 or 1). The text variant ignores case; the
// str variant puts lower case before upper case.
int AnsiCompareText(const String& a, const String& b);
int AnsiCompareStr(const String& a, const String& b);
bool AnsiSameText(const String& a, const String& b);

String StringOfChar(char16_t c, int count);
String DupeString(const String& s, int count);

// Raw byte strings, code for code: every character keeps the low 8 bits of its
// UTF-16 unit, and every byte becomes the character with its code (0-255).
AnsiString WideToByteString(const String& s);
String ByteToWideString(const AnsiString& bytes);
