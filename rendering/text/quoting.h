#pragma once
// The quote helpers of delimited text; q is the quote character where given.
// Positions are 1-based, 0 for none.
#include <cstdint>

#include "platform/rtl/strings.h"

// Every double quote doubled.
String EscapeDoubleQuotes(const String& text);
// Every pair qq becomes q, scanning from the left.
String CollapseDoubledChar(char16_t q, const String& text);
// The quote that ends a quoted field: the last q of the first run of q of odd
// length that another character follows, or the last position when the text
// ends with q; runs of even length are doubled quotes and passed over. pos
// receives the result.
int32_t FindClosingQuote(char16_t q, const String& text, int32_t& pos);
// How many closing quotes FindClosingQuote finds when the text is cut after
// each one it found.
int32_t CountQuoteTerminators(char16_t q, const String& text);
int32_t CountCharInText(char16_t c, const String& text);
