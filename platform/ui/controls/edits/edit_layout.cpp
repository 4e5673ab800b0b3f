/*
 * Turns text into a list of visual lines and answers position queries from that list. Build splits
 * the text at hard breaks, AddLogicalLine cuts each piece into wrapped lines, and Offsets supplies
 * the character widths, reusing those of the previous build where the text is equal. The queries
 * rely on lines ordered by Start and Top, and TopOf also needs at least one line, so Build or
 * SetLines has to run first.
 */
#include "platform/ui/controls/edits/edit_layout.h"

#include <algorithm>
#include <cassert>

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// Offsets of text[start, end) from its start, with tabs advancing to tab stops.
std::vector<int32_t> MeasureRun(const String& text, int32_t start, int32_t end, int32_t tabWidth,
                                const TEditLayout::TMeasure& measure) {
  std::vector<int32_t> offsets(static_cast<size_t>(end - start));
  int32_t x = 0;
  int32_t i = start;
  while (i < end) {
    if (text[static_cast<size_t>(i)] == u'\t') {
      // With stops every 40 pixels, x = 50 moves to (50 / 40 + 1) * 40 = 80, and x = 40 also moves
      // to 80, so a tab has width even on a stop. A tab width of zero leaves x alone and avoids
      // the division.
      x = tabWidth > 0 ? (x / tabWidth + 1) * tabWidth : x;
      offsets[static_cast<size_t>(i - start)] = x;
      ++i;
      continue;
    }
    int32_t j = i;
    while (j < end && text[static_cast<size_t>(j)] != u'\t') ++j;
    std::vector<int32_t> ends(static_cast<size_t>(j - i));
    measure(text.data() + i, j - i, ends.data());
    for (int32_t k = i; k < j; ++k) offsets[static_cast<size_t>(k - start)] = x + ends[static_cast<size_t>(k - i)];
    // The character at i is not a tab, so j is past i and j - 1 is a valid index.
    x = offsets[static_cast<size_t>(j - 1 - start)];
    i = j;
  }
  return offsets;
}

}  // namespace

// Looks among the lines already used in this build, then among those of the last build, and
// measures only when both miss. The key is the line's text alone, which is why a changed font or
// tab width has to clear the kept measurements. The returned reference survives later insertions,
// as an unordered_map does not move its elements.
const std::vector<int32_t>& TEditLayout::Offsets(const String& text, int32_t start, int32_t end, int32_t tabWidth,
                                                 const TMeasure& measure) {
  String line = text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  if (auto kept = FStillUsed.find(line); kept != FStillUsed.end()) return kept->second;
  auto known = FMeasured.find(line);
  std::vector<int32_t> offsets = known != FMeasured.end() ? std::move(known->second)
                                                         : MeasureRun(text, start, end, tabWidth, measure);
  return FStillUsed.emplace(std::move(line), std::move(offsets)).first->second;
}

void TEditLayout::Build(const String& text, bool multiLine, bool wordWrap, int32_t wrapWidth, int32_t tabWidth,
                        int32_t lineHeight, const TMeasure& measure) {
  FLines.clear();
  FStillUsed.clear();
  int32_t size = static_cast<int32_t>(text.size());
  int32_t start = 0;
  for (;;) {
    // Without multiLine the end starts at the text's size, so the scan for breaks is skipped and
    // any breaks stay inside the one line.
    int32_t end = multiLine ? start : size;
    while (end < size && !IsBreak(text[static_cast<size_t>(end)])) ++end;
    int32_t next = end;
    if (next < size) {
      next += (text[static_cast<size_t>(next)] == u'\r' && next + 1 < size && text[static_cast<size_t>(next + 1)] == u'\n') ? 2 : 1;
    }
    AddLogicalLine(text, start, end, next, multiLine && wordWrap, wrapWidth, tabWidth, measure);
    // The test is on end, not next: for "a\n" the first line ends at 1 of 2, so the loop goes
    // round again and adds an empty last line. Empty text likewise gets one line.
    if (end >= size) break;
    start = next;
  }
  for (size_t i = 0; i < FLines.size(); ++i) {
    FLines[i].Top = static_cast<int32_t>(i) * lineHeight;
    FLines[i].Height = lineHeight;
  }
  // Keep what this text used; lines that went away are forgotten.
  FMeasured.swap(FStillUsed);
  FStillUsed.clear();
}

void TEditLayout::SetLines(std::vector<TEditLine> lines) {
  assert(!lines.empty());
  FLines = std::move(lines);
}

void TEditLayout::AddLogicalLine(const String& text, int32_t start, int32_t end, int32_t next, bool wordWrap,
                                 int32_t wrapWidth, int32_t tabWidth, const TMeasure& measure) {
  const std::vector<int32_t>& offsets = Offsets(text, start, end, tabWidth, measure);
  int32_t lineStart = start;
  int32_t base = 0;
  // Each pass cuts off one full line, and the rest is added after the loop. With characters 10
  // wide and a width of 40, "ab cd" fits 4 characters; the search backwards finds the blank at
  // index 2, so the line shows "ab", Next is 3 and base becomes 30. The "cd" left over then has
  // offsets 10 and 20.
  while (wordWrap && wrapWidth > 0 && lineStart < end) {
    // How many characters fit from lineStart.
    int32_t fit = 0;
    while (lineStart + fit < end && offsets[static_cast<size_t>(lineStart + fit - start)] - base <= wrapWidth) ++fit;
    if (lineStart + fit >= end) break;
    // At least one character is taken even when none fits, otherwise lineStart would not advance
    // and the loop would not end.
    int32_t breakAt = lineStart + std::max(fit, 1);
    // Break after the last blank that fits; blanks at the end of a line hang over.
    if (fit > 0 && text[static_cast<size_t>(lineStart + fit)] == u' ') {
      breakAt = lineStart + fit;
    } else {
      for (int32_t k = lineStart + fit; k > lineStart; --k)
        if (text[static_cast<size_t>(k - 1)] == u' ') {
          breakAt = k;
          break;
        }
    }
    while (breakAt < end && text[static_cast<size_t>(breakAt)] == u' ') ++breakAt;
    TEditLine line;
    line.Start = lineStart;
    line.Next = breakAt;
    // Blanks at the break are left out of Length but stay within Next, so their indexes still
    // belong to this line.
    int32_t shown = breakAt;
    while (shown > lineStart && text[static_cast<size_t>(shown - 1)] == u' ') --shown;
    line.Length = shown - lineStart;
    for (int32_t k = lineStart; k < lineStart + line.Length; ++k)
      line.Offsets.push_back(offsets[static_cast<size_t>(k - start)] - base);
    FLines.push_back(std::move(line));
    // The offsets run from the start of the logical line; base is the part used up by earlier
    // wrapped lines, hanging blanks included.
    base = breakAt > start ? offsets[static_cast<size_t>(breakAt - 1 - start)] : 0;
    lineStart = breakAt;
  }
  TEditLine line;
  line.Start = lineStart;
  line.Length = end - lineStart;
  line.Next = next;
  for (int32_t k = lineStart; k < end; ++k) line.Offsets.push_back(offsets[static_cast<size_t>(k - start)] - base);
  FLines.push_back(std::move(line));
}

int32_t TEditLayout::LineFromChar(int32_t index) const {
  // The last line starting at or before index.
  auto after = std::upper_bound(FLines.begin(), FLines.end(), index,
                                [](int32_t i, const TEditLine& line) { return i < line.Start; });
  // upper_bound gives the line after the wanted one; the lower limit of 0 covers an index before
  // the first line.
  return std::max(static_cast<int32_t>(after - FLines.begin()) - 1, 0);
}

int32_t TEditLayout::LineFromY(int32_t y) const {
  // The last line starting at or above y.
  auto after = std::upper_bound(FLines.begin(), FLines.end(), y,
                                [](int32_t top, const TEditLine& line) { return top < line.Top; });
  return std::max(static_cast<int32_t>(after - FLines.begin()) - 1, 0);
}

int32_t TEditLayout::TopOf(int32_t line) const {
  if (line < LineCount()) return Line(std::max(line, 0)).Top;
  const TEditLine& last = FLines.back();
  return last.Top + (line - LineCount() + 1) * std::max(last.Height, 1);
}

int32_t TEditLayout::XOfChar(int32_t line, int32_t index) const {
  const TEditLine& l = Line(line);
  int32_t k = std::clamp(index - l.Start, 0, l.Length);
  return k == 0 ? 0 : l.Offsets[static_cast<size_t>(k - 1)];
}

int32_t TEditLayout::CharFromX(int32_t line, int32_t x) const {
  const TEditLine& l = Line(line);
  int32_t left = 0;
  for (int32_t k = 0; k < l.Length; ++k) {
    int32_t right = l.Offsets[static_cast<size_t>(k)];
    // The midpoint decides: for a character from 10 to 20 it is (10 + 20 + 1) / 2 = 15, so x = 14
    // gives the boundary before it and x = 15 the one after.
    if (x < (left + right + 1) / 2) return l.Start + k;
    left = right;
  }
  return l.Start + l.Length;
}

int32_t TEditLayout::MaxWidth() const {
  int32_t widest = 0;
  for (const TEditLine& l : FLines) widest = std::max(widest, l.Width());
  return widest;
}
