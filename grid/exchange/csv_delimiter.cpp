/*
 * Picks the delimiter of a CSV text from its first two lines by trying three counts in turn. Runs
 * and then single occurrences must be equally many in both lines; failing that, the largest count
 * in either line decides. The result is 0 when no candidate occurs.
 */
#include "grid/exchange/csv_delimiter.h"

#include <algorithm>

namespace {

int32_t CountRuns(const String& line, char16_t c) {
  int32_t runs = 0;
  for (size_t i = 0; i < line.size();) {
    if (line[i] != c) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < line.size() && line[end] == c) ++end;
    // An even run inside the line is not counted, but one ending the line is: for the semicolon,
    // a;;b;c gives 1 and a;b;; gives 2.
    if (end == line.size() || (end - i) % 2 == 1) ++runs;
    i = end;
  }
  return runs;
}

int32_t CountOccurrences(const String& line, char16_t c) {
  return static_cast<int32_t>(std::count(line.begin(), line.end(), c));
}

// The candidate whose count is equal in both lines and largest; 0 for none.
template <typename Count>
char16_t EqualCountWinner(const String& first, const String& second, Count count) {
  char16_t winner = 0;
  int32_t best = 0;
  for (char16_t c : CsvDelimiterCandidates) {
    const int32_t n = count(first, c);
    // On a tie the earlier candidate stays.
    if (n == count(second, c) && n > best) {
      winner = c;
      best = n;
    }
  }
  return winner;
}

}  // namespace

char16_t GuessCsvDelimiter(const String& firstLine, const String& secondLine) {
  if (char16_t c = EqualCountWinner(firstLine, secondLine, CountRuns)) return c;
  if (char16_t c = EqualCountWinner(firstLine, secondLine, CountOccurrences)) return c;
  char16_t winner = 0;
  int32_t best = 0;
  for (char16_t c : CsvDelimiterCandidates) {
    const int32_t n = std::max(CountOccurrences(firstLine, c), CountOccurrences(secondLine, c));
    if (n > best) {
      winner = c;
      best = n;
    }
  }
  return winner;
}
