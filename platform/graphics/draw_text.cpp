/*
 * Lays out text in a rectangle and draws it line by line, or only measures it. DrawText splits the
 * text into lines, strips prefixes, expands tabs, wraps at blanks and shortens with an ellipsis,
 * in that order, each step working on the text the one before left. A Line carries its text
 * together with the index of the underlined character. Text widths come from the caller's device
 * context, so the font must be selected before the call. Vertical steps are multiplied by the sign
 * DownwardY finds, so lines follow each other down the page under either y direction.
 */
#include "platform/graphics/draw_text.h"

#include <algorithm>

#include "platform/graphics/device_context.h"

namespace {

constexpr char16_t kEllipsis[] = u"...";

struct Line {
  String text;
  int32_t underline = -1;  // index of the character the "&" prefix marks
};

class Measure {
 public:
  explicit Measure(HDC dc) : FDC(dc) {}
  int32_t Width(const String& text) const {
    TSize size;
    GetTextExtentPoint32(FDC, text, &size);
    return size.cx;
  }

 private:
  HDC FDC;
};

// Tabs become blanks up to the next stop.
String ExpandTabs(const Measure& measure, const String& text, int32_t tabWidth) {
  // A tab width of zero or less has no stops, and zero would be a division by zero below.
  if (text.find(u'\t') == String::npos || tabWidth <= 0) return text;
  String out;
  for (char16_t c : text) {
    if (c != u'\t') {
      out += c;
      continue;
    }
    // The next stop is strictly beyond the current width: with stops every 40 units and text 55
    // wide, it is 80. Blanks 7 units wide then end at 83, since only whole blanks are added.
    int32_t stop = (measure.Width(out) / tabWidth + 1) * tabWidth;
    do out += u' ';
    while (measure.Width(out) < stop);
  }
  return out;
}

std::vector<String> SplitLines(const String& text) {
  // Starting with one line means empty text still gives one empty line, and a break at the very
  // end adds an empty last one.
  std::vector<String> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      // A carriage return with its line feed counts as one break, not two.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Greedy breaking at blanks; a word wider than the line stays whole.
std::vector<Line> WrapLine(const Measure& measure, const Line& line, int32_t maxWidth) {
  std::vector<Line> out;
  const String& text = line.text;
  size_t start = 0;
  while (true) {
    size_t end = start, lastFit = String::npos;
    while (end < text.size()) {
      size_t wordEnd = end;
      while (wordEnd < text.size() && text[wordEnd] == u' ') ++wordEnd;
      while (wordEnd < text.size() && text[wordEnd] != u' ') ++wordEnd;
      // The first word is taken whatever its width, so each round moves forward and the loop ends.
      // With 10 units per character and a limit of 50, "one two" breaks before "two", as the whole
      // would need 70.
      if (measure.Width(text.substr(start, wordEnd - start)) > maxWidth && lastFit != String::npos) break;
      lastFit = end = wordEnd;
    }
    Line piece;
    piece.text = text.substr(start, end - start);
    while (!piece.text.empty() && piece.text.back() == u' ') piece.text.pop_back();
    // The index is rebased to the piece: mark 5 in a piece that starts at 4 becomes 1. A mark on a
    // dropped blank disappears.
    if (line.underline >= int32_t(start) && line.underline < int32_t(start + piece.text.size()))
      piece.underline = line.underline - int32_t(start);
    out.push_back(piece);
    start = end;
    while (start < text.size() && text[start] == u' ') ++start;
    // Tested after the push, so an empty line still yields one piece, while trailing blanks do not
    // add another.
    if (start >= text.size()) break;
  }
  return out;
}

// The longest start of text (cut by keep) with "..." that fits.
String EndEllipsis(const Measure& measure, const String& text, int32_t maxWidth, bool words) {
  // Starts one character short of the full text, because the callers come here only with text that
  // is too wide.
  for (size_t n = text.size(); n-- > 0;) {
    // With words set, a cut is tried only where a blank stands: "one two six" is tried as "one
    // two...", then "one...", then "...".
    if (words && n > 0 && text[n] != u' ') continue;
    String candidate = text.substr(0, n);
    while (words && !candidate.empty() && candidate.back() == u' ') candidate.pop_back();
    candidate += kEllipsis;
    // At n == 0 the bare dots are returned even when they are too wide themselves.
    if (measure.Width(candidate) <= maxWidth || n == 0) return candidate;
  }
  return kEllipsis;
}

// Keeps the last path element and as much of the start as fits.
String PathEllipsis(const Measure& measure, const String& text, int32_t maxWidth) {
  size_t slash = text.find_last_of(u"\\/");
  if (slash == String::npos) return EndEllipsis(measure, text, maxWidth, false);
  String tail = text.substr(slash);
  // For "C:\work\notes.txt" the tail is "\notes.txt", and the start shrinks from "C:\wor" to
  // nothing until the whole fits.
  for (size_t n = slash; n-- > 0;) {
    String candidate = text.substr(0, n) + kEllipsis + tail;
    if (measure.Width(candidate) <= maxWidth) return candidate;
  }
  // Not even the dots and the tail fit, so the last element is now cut at its end as well.
  return EndEllipsis(measure, kEllipsis + tail, maxWidth, false);
}

void Ellipsize(const Measure& measure, Line& line, int32_t maxWidth, uint32_t format) {
  // A line that fits keeps its text; past this test DT_PATH_ELLIPSIS takes precedence over the
  // other two flags.
  if (measure.Width(line.text) <= maxWidth) return;
  if (format & DT_PATH_ELLIPSIS)
    line.text = PathEllipsis(measure, line.text, maxWidth);
  else
    line.text = EndEllipsis(measure, line.text, maxWidth, (format & DT_WORD_ELLIPSIS) != 0);
  // A marked character that was cut away is no longer marked.
  if (line.underline >= int32_t(line.text.size()) - 3) line.underline = -1;
}

// The way logical y runs down the device: 1, or -1 under a mapping whose
// y axis points up, where the lines still follow each other down the page.
int32_t DownwardY(HDC dc) {
  // Comparing two points cancels the origin of the mapping, and the distance of 1000 keeps the
  // sign visible when the mapping scales down.
  TPoint points[2] = {{0, 0}, {0, 1000}};
  LPtoDP(dc, points, 2);
  return points[1].y >= points[0].y ? 1 : -1;
}

}  // namespace

String StripPrefixes(const String& text, int32_t& underline) {
  String out;
  underline = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      out += text[i];
      continue;
    }
    if (i + 1 >= text.size()) break;
    ++i;
    // A later prefix replaces an earlier one: "&File &Open" gives "File Open" with index 5. The
    // index counts characters of the output, not of the input.
    if (text[i] != u'&') underline = int32_t(out.size());
    out += text[i];
  }
  return out;
}

int32_t DrawText(HDC dc, const char16_t* text, int32_t count, TRect* rect, uint32_t format) {
  if (!IsDC(dc) || !rect || (count != 0 && !text)) return 0;
  if (count < 0) {
    count = 0;
    while (text[count]) ++count;
  }
  int32_t tabChars = 8;
  if (format & DT_TABSTOP) {
    // With DT_TABSTOP, bits 8 to 15 are the tab size and no longer flags. 0x480 means tabs of 4
    // characters, so the byte is cleared before its 0x400 could be taken for DT_CALCRECT.
    tabChars = int32_t((format >> 8) & 0xFF);
    format &= ~0xFF00u;
  }
  Measure measure(dc);
  TEXTMETRICW tm;
  GetTextMetrics(dc, &tm);
  int32_t lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  int32_t boxWidth = rect->Width();

  String source(text, size_t(count));
  // A single line keeps its carriage returns and line feeds as characters.
  std::vector<String> sourceLines = (format & DT_SINGLELINE) ? std::vector<String>{source} : SplitLines(source);
  std::vector<Line> lines;
  for (const String& s : sourceLines) {
    Line line;
    line.text = (format & DT_NOPREFIX) ? s : StripPrefixes(s, line.underline);
    if (format & DT_EXPANDTABS) line.text = ExpandTabs(measure, line.text, tabChars * tm.tmAveCharWidth);
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      for (Line& piece : WrapLine(measure, line, boxWidth)) lines.push_back(piece);
    } else {
      lines.push_back(line);
    }
  }
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
    for (Line& line : lines) Ellipsize(measure, line, boxWidth, format);

  const int32_t down = DownwardY(dc);
  int32_t textHeight = int32_t(lines.size()) * lineHeight;
  if (format & DT_CALCRECT) {
    int32_t widest = 0;
    for (const Line& line : lines) widest = std::max(widest, measure.Width(line.text));
    rect->Right = rect->Left + widest;
    // For Top 100 and two lines of 16, Bottom becomes 132, or 68 where y points up.
    rect->Bottom = rect->Top + down * textHeight;
    return textHeight;
  }

  int32_t y = rect->Top;
  // The factor down makes the height positive before halving: with Top 100, a Height() of -40,
  // down -1 and a line of 16, the margin is 12 and y is 88.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      y = rect->Top + down * ((down * rect->Height() - lineHeight) / 2);
    else if (format & DT_BOTTOM)
      y = rect->Bottom - down * lineHeight;
  }
  // The loop computes the top left corner of each line, so the caller's alignment is set aside
  // here and put back after it.
  uint32_t align = SetTextAlign(dc, TA_LEFT | TA_TOP);
  uint32_t options = (format & DT_NOCLIP) ? 0u : uint32_t(ETO_CLIPPED);
  if (format & DT_RTLREADING) options |= ETO_RTLREADING;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    int32_t lineY = y + down * int32_t(i) * lineHeight;
    // The first line is drawn even if it does not fit; multiplying by down lets one comparison
    // serve both y directions.
    if ((format & DT_EDITCONTROL) && i > 0 && down * (lineY + down * lineHeight - rect->Bottom) > 0) break;
    int32_t width = measure.Width(line.text);
    int32_t x = rect->Left;
    if (format & DT_CENTER)
      x = rect->Left + (boxWidth - width) / 2;
    else if (format & DT_RIGHT)
      x = rect->Right - width;
    if (!(format & DT_PREFIXONLY))
      ExtTextOut(dc, x, lineY, options, rect, line.text.data(), uint32_t(line.text.size()), nullptr);
    // DT_PREFIXONLY skips the text but still draws this bar, while DT_HIDEPREFIX does the reverse.
    if (line.underline >= 0 && !(format & DT_HIDEPREFIX)) {
      int32_t x0 = x + measure.Width(line.text.substr(0, size_t(line.underline)));
      int32_t x1 = x + measure.Width(line.text.substr(0, size_t(line.underline) + 1));
      TRect bar{x0, lineY + down * (tm.tmAscent + 1), x1, lineY + down * (tm.tmAscent + 2)};
      // The opaque fill below is not given ETO_CLIPPED, so the bar is cut to the rectangle by
      // hand, and skipped if nothing is left.
      if (options && !IntersectRect(bar, bar, *rect)) continue;
      // ETO_OPAQUE fills with the background colour, so the text colour is lent to it for the fill
      // and the old one restored.
      COLORREF background = SetBkColor(dc, GetTextColor(dc));
      ExtTextOut(dc, 0, 0, ETO_OPAQUE, &bar, nullptr, 0, nullptr);
      SetBkColor(dc, background);
    }
  }
  SetTextAlign(dc, align);
  if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM))) return down * (y - rect->Top) + lineHeight;
  return textHeight;
}

int32_t DrawText(HDC dc, const String& text, TRect* rect, uint32_t format) {
  // The explicit length keeps zero characters inside the string from ending it.
  return DrawText(dc, text.data(), int32_t(text.size()), rect, format);
}

// DT_LEFT is zero, so left alignment shows only as the absence of both DT_RIGHT and DT_CENTER;
// centred text keeps its alignment.
uint32_t BiDiTextFlags(uint32_t format, bool rightToLeftAlignment, bool rightToLeftReading) {
  if (rightToLeftAlignment) {
    if (format & DT_RIGHT)
      format &= ~uint32_t(DT_RIGHT);
    else if (!(format & DT_CENTER))
      format |= DT_RIGHT;
  }
  if (rightToLeftReading) format |= DT_RTLREADING;
  return format;
}
