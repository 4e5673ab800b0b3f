#pragma once
// Guessing the delimiter of a CSV text from its first two lines.
#include "platform/rtl/strings.h"

// The candidates in the order they are tried.
inline constexpr char16_t CsvDelimiterCandidates[] = {u',', u';', u'#', u'\t', u'|', u'@', u'*', u'-', u'+', u'&'};

// Three passes over the candidates, each giving the candidate with the largest
// count (the earlier one on a tie): first the one counted as often in both
// lines by runs (a run of it counts when it ends the line, or when it is of
// odd length and another character follows it), then by plain occurrences,
// then the one occurring most often in either line. 0 when none occurs.
char16_t GuessCsvDelimiter(const String& firstLine, const String& secondLine);
