#pragma once
// Small string operations of the mark-up unit. Positions are 1-based, 0 for none.
#include <cstdint>

#include "platform/rtl/strings.h"

// Every blank becomes "&nbsp;".
String SpacesToNbsp(const String& text);
// The first occurrence of find (ignoring ASCII case) replaced; false when none.
bool ReplaceFirst(const String& find, const String& replacement, String& text);
// The position of sub in text, both ASCII upper-cased.
int32_t PosIgnoreCase(const String& sub, const String& text);
// Blanks skipped, an optional sign, then decimal digits (or hexadecimal after
// "$", "x" or "0x") up to the first other character: the value read so far
// (kept within the 32-bit range), 0 when there is none.
int32_t LeadingInteger(const String& text);
// Every "<#" loses its "<" and the first ">" after it, so the text shows with
// its "#".
String UnwrapHashTags(const String& text);
// Line feeds dropped; each carriage return becomes "<BR>" with convertCR and
// is dropped too without it.
String LineBreaksToMarkup(const String& text, bool convertCR);
