#pragma once
// The line-break codecs with which cell texts travel through line-based files,
// delimited text, HTML and settings strings. CR is character 13, LF 10, VT 11.
#include <cstdint>

#include "platform/rtl/strings.h"

// Only for a text holding a CR: CR becomes #9, LF #8 and #0 #1.
String EncodeCellBreaks(const String& text);
// Only for a text holding #8: #9 becomes CR, #8 LF and #1 #0; then, unless
// multiLine, only the first line is kept.
String DecodeCellBreaks(const String& text, bool multiLine);
// line := the text up to its first CR (all of it without one). The CR and an LF
// right after it go with the line; the rest stays in text only with keepRest,
// otherwise (and always without a CR) text becomes empty.
void SplitFirstLine(String& text, bool keepRest, String& line);
// 1 plus the number of CRs with multiLine, else 1.
int32_t LineCountOf(const String& text, bool multiLine);
// Each CR becomes "<br>" (LF stays).
String CrToBrTags(const String& text);
// Each CR becomes the two characters "\n", each LF is dropped; and back.
String EscapeNewlines(const String& text);
String UnescapeNewlines(const String& text);
// Each CR LF becomes one VT, and the whole text goes between double quotes.
void QuoteMultilineField(String& text);
// Each VT becomes CR LF.
void RestoreVtLineBreaks(String& text);
// The CR of each CR LF is removed.
void DropCarriageReturns(String& text);
String StripCarriageReturns(const String& text);
String CarriageReturnsToLineFeeds(const String& text);
// Every line break (CR LF, a lone CR or a lone LF) becomes CR LF.
String CrLfLineBreaks(const String& text);
// A CR goes before every LF that has none before it; a lone CR stays.
String CarriageReturnBeforeLineFeeds(const String& text);
// Each CR becomes "~", each LF is dropped; and back, where "~" becomes CR LF
// and a text of exactly "^" becomes empty.
void LineBreaksToTilde(String& text);
void TildeToLineBreaks(String& text);
