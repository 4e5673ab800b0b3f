#pragma once
// Mark-up texts as plain strings: the text without its tags, positions of
// visible characters, and search matches wrapped in a highlight tag pair.
// Positions are 1-based, 0 for none. A tag is a "<" and everything up to and
// including the next ">"; a "<" with no ">" after it is no tag.
#include <cstdint>

#include "platform/rtl/strings.h"

// "<BR>" and "<HR>" (any case) become CR LF, then every tag is removed.
// Entities stay as they are.
String MarkupToPlainText(const String& text);
// The text with its tags removed, without line-break conversion.
String MarkupVisibleText(const String& text);
// Where the n-th visible character stands in the mark-up text (characters
// inside tags do not count; a "<" opens a tag up to the next ">"): the length
// + 1 for one past the last visible character, 0 further out.
int32_t VisibleToTextPos(const String& text, int32_t n);
// The first search in text after its first offset characters; without
// caseSensitive both compared after the locale's upper-casing.
int32_t FindTextFrom(const String& search, const String& text, int32_t offset, bool caseSensitive);
// Every match of search in the visible text wrapped in <tagName> and
// </tagName>. When the text holds the search and its visible text holds "<" or
// ">", the result is the visible text with those escaped (as "&lt;" and "&gt;")
// instead of the mark-up.
String WrapMatchesInTag(const String& text, const String& search, const String& tagName, bool caseSensitive);
// Every <tagName> and </tagName> removed (ignoring case), then "&lt;" and
// "&gt;" turned back into "<" and ">".
String RemoveTagPairs(const String& text, const String& tagName);
// Every <tagName> and </tagName> removed (ignoring case); nothing else changes.
String StripTagPairs(const String& text, const String& tagName);
