/*
 * Turns a range of styled text into positioned lines, then paints them or measures their
 * characters. The constructor does all the layout: it cuts the range into paragraphs, splits each
 * into words and tabs, and appends finished lines to FLines while FTop keeps the running height.
 * Fonts are made on first use and kept in FFonts, which shares its indexes with FFormats and
 * FMetrics; a fragment holds just such an index. Draw and EditLines only read these tables. The
 * text is held by reference, so it must outlive the layout and stay unedited while the layout is
 * in use.
 */
#include "platform/ui/richedit/rich_layout.h"

#include <algorithm>
#include <climits>

#include "platform/graphics/fonts.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/graphics/text_out.h"
#include "platform/rtl/math.h"

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }
bool IsSpace(char16_t c) { return c == u' '; }

}  // namespace

TRichLayout::TRichLayout(HDC dc, const TRichText& text, int32_t start, int32_t end, int32_t maxWidth, bool wrap)
    : FText(text) {
  FDpiY = std::max(GetDeviceCaps(dc, LOGPIXELSY), 1);
  // At least 1, because tab positions are found by dividing by it. At 96 dots per inch the stops
  // are 48 units apart.
  FTabWidth = std::max(GetDeviceCaps(dc, LOGPIXELSX) / 2, 1);
  start = std::clamp(start, 0, text.Length());
  end = std::clamp(end, start, text.Length());
  const String& s = text.Text();
  int32_t p = start;
  // Runs at least once, so an empty range still gets one line with a height. A range that ends in
  // a line break gets no further empty line after it.
  do {
    int32_t q = p;
    while (q < end && !IsBreak(s[static_cast<size_t>(q)])) ++q;
    int32_t breakEnd = q;
    if (breakEnd < end) {
      ++breakEnd;
      // CR LF counts as one break. If the range ends between the two, the CR is taken alone.
      if (s[static_cast<size_t>(q)] == u'\r' && breakEnd < end && s[static_cast<size_t>(breakEnd)] == u'\n') ++breakEnd;
    }
    LayOutParagraph(dc, p, q, breakEnd, maxWidth, wrap);
    p = breakEnd;
  } while (p < end);
}

TRichLayout::~TRichLayout() {
  for (HFONT font : FFonts) DeleteObject(font);
}

int32_t TRichLayout::Width() const {
  int32_t width = 0;
  for (const TRichLine& line : FLines) width = std::max(width, line.Width);
  return width;
}

// Formats are compared in full, so two that differ only in colour get a font each. The three
// tables grow together, which keeps one index good for all of them.
size_t TRichLayout::FormatIndex(HDC dc, const TRichCharFormat& format) {
  auto found = std::find(FFormats.begin(), FFormats.end(), format);
  if (found != FFormats.end()) return static_cast<size_t>(found - FFormats.begin());
  LOGFONTW log{};
  // An inch has 144 half points, so 20 of them at 96 dots per inch give 13. The minus sign asks
  // for this as character height, not cell height.
  log.lfHeight = -MulDiv(format.HalfPoints, FDpiY, 144);
  log.lfWeight = format.Bold ? FW_BOLD : FW_NORMAL;
  log.lfItalic = format.Italic;
  log.lfUnderline = format.Underline;
  log.lfStrikeOut = format.StrikeOut;
  log.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(log, format.FaceName);
  HFONT font = CreateFontIndirect(log);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics;
  GetTextMetrics(dc, &metrics);
  SelectObject(dc, old);
  FFormats.push_back(format);
  FFonts.push_back(font);
  FMetrics.push_back(metrics);
  return FFormats.size() - 1;
}

int32_t TRichLayout::Measure(HDC dc, size_t format, int32_t start, int32_t length) {
  HGDIOBJ old = SelectObject(dc, FFonts[format]);
  TSize size;
  GetTextExtentPoint32(dc, FText.Text().data() + start, length, &size);
  SelectObject(dc, old);
  return size.cx;
}

std::vector<TRichLayout::TPiece> TRichLayout::Pieces(HDC dc, int32_t start, int32_t end) {
  std::vector<TPiece> pieces;
  for (const TRichRun& run : FText.Runs(start, end)) {
    size_t format = FormatIndex(dc, *run.Format);
    pieces.push_back({run.Start, run.Length, format, Measure(dc, format, run.Start, run.Length)});
  }
  return pieces;
}

// Neighbouring pieces of one format grow into a single fragment, so a line of plain words is drawn
// in one call. Tabs stay separate because their width comes from the stops, not from the font. The
// caller advances x itself.
void TRichLayout::Place(TRichLine& line, const TPiece& piece, int32_t x, bool tab) {
  TRichFragment* last = line.Fragments.empty() ? nullptr : &line.Fragments.back();
  if (last && !tab && !last->Tab && last->Format == piece.Format && last->Start + last->Length == piece.Start) {
    last->Length += piece.Length;
    last->Width = x + piece.Width - last->X;
  } else {
    line.Fragments.push_back({piece.Start, piece.Length, piece.Format, x, piece.Width, tab});
  }
}

// An empty line has no fragments to take a height from, so it uses the format at the paragraph's
// start. Otherwise ascent and descent are maximised separately, since all formats of a line share
// one baseline. The line is moved away at the end and must be reset before it is used again.
void TRichLayout::FinishLine(TRichLine& line, size_t paragraphFormat) {
  if (line.Fragments.empty()) {
    line.Ascent = FMetrics[paragraphFormat].tmAscent;
    line.Descent = FMetrics[paragraphFormat].tmDescent;
  }
  for (const TRichFragment& f : line.Fragments) {
    line.Ascent = std::max(line.Ascent, FMetrics[f.Format].tmAscent);
    line.Descent = std::max(line.Descent, FMetrics[f.Format].tmDescent);
  }
  line.Top = FTop;
  FTop += line.Height();
  FLines.push_back(std::move(line));
}

void TRichLayout::LayOutParagraph(HDC dc, int32_t start, int32_t end, int32_t breakEnd, int32_t maxWidth, bool wrap) {
  const String& s = FText.Text();
  size_t paragraphFormat = FormatIndex(dc, FText.FormatAt(start));
  TRichLine line;
  line.Start = start;
  int32_t x = 0;
  // Closes the current line at a character index and starts the next one there, so that lines
  // follow each other without gaps.
  auto newLine = [&](int32_t at) {
    line.End = at;
    FinishLine(line, paragraphFormat);
    line = TRichLine();
    line.Start = at;
    x = 0;
  };
  int32_t p = start;
  while (p < end) {
    if (s[static_cast<size_t>(p)] == u'\t') {
      size_t format = FormatIndex(dc, FText.FormatAt(p));
      // Distance to the next stop, never zero: with stops every 48, x = 50 gives 96 - 50 = 46, and
      // x = 48 gives a full 48.
      int32_t width = (x / FTabWidth + 1) * FTabWidth - x;
      if (wrap && x > 0 && x + width > maxWidth) {
        newLine(p);
        width = FTabWidth;
      }
      Place(line, {p, 1, format, width}, x, true);
      x += width;
      line.Width = x;
      ++p;
      continue;
    }
    // A word with its trailing spaces; only the word itself has to fit.
    int32_t wordEnd = p;
    // A change of format does not end a word; Pieces splits it by format and the widths are added
    // up.
    while (wordEnd < end && !IsSpace(s[static_cast<size_t>(wordEnd)]) && s[static_cast<size_t>(wordEnd)] != u'\t')
      ++wordEnd;
    int32_t spacesEnd = wordEnd;
    while (spacesEnd < end && IsSpace(s[static_cast<size_t>(spacesEnd)])) ++spacesEnd;
    std::vector<TPiece> word = Pieces(dc, p, wordEnd);
    int32_t wordWidth = 0;
    for (const TPiece& piece : word) wordWidth += piece.Width;
    // With x at 0 the word already has a line to itself, and another break would only leave an
    // empty line.
    if (wrap && x > 0 && x + wordWidth > maxWidth) newLine(p);
    if (wrap && x + wordWidth > maxWidth) {
      // Too wide for a line of its own: broken between characters, at least
      // one character on each line.
      for (TPiece piece : word) {
        // With 10-unit characters and a width of 100, a word of 25 characters becomes lines of 10,
        // 10 and 5. The next word may continue behind the last 5.
        while (piece.Length > 0) {
          HGDIOBJ old = SelectObject(dc, FFonts[piece.Format]);
          int32_t fit = 0;
          TSize size;
          GetTextExtentExPoint(dc, s.data() + piece.Start, piece.Length, std::max(maxWidth - x, 0), &fit, nullptr,
                               &size);
          SelectObject(dc, old);
          // Forces progress when the line is narrower than one character; otherwise the same piece
          // would be retried on new lines forever.
          if (fit == 0 && x == 0) fit = 1;
          // Reached when a piece of another format starts behind earlier text and has no room
          // left. It is tried again from the left edge.
          if (fit == 0) {
            newLine(piece.Start);
            continue;
          }
          TPiece part{piece.Start, fit, piece.Format, Measure(dc, piece.Format, piece.Start, fit)};
          Place(line, part, x, false);
          x += part.Width;
          line.Width = x;
          piece.Start += fit;
          piece.Length -= fit;
          if (piece.Length > 0) newLine(piece.Start);
        }
      }
    } else {
      for (const TPiece& piece : word) {
        Place(line, piece, x, false);
        x += piece.Width;
      }
      // Spaces placed after the word advance x but not Width, so they may hang past the right edge
      // without widening the line. A later word on the line includes them.
      if (wordEnd > p) line.Width = x;
    }
    for (const TPiece& piece : Pieces(dc, wordEnd, spacesEnd)) {
      Place(line, piece, x, false);
      x += piece.Width;
    }
    p = spacesEnd;
  }
  // The last line takes in the line break, which has no fragment. For an empty paragraph this is
  // the only line.
  newLine(breakEnd);
}

std::vector<TEditLine> TRichLayout::EditLines(HDC dc) const {
  const String& s = FText.Text();
  std::vector<TEditLine> lines;
  for (const TRichLine& line : FLines) {
    int32_t shown = line.End;
    while (shown > line.Start && IsBreak(s[static_cast<size_t>(shown - 1)])) --shown;
    // A line that ends without a break character, and is not the last, was broken by wrapping.
    // Only there are the trailing spaces hidden.
    bool wrapped = shown == line.End && &line != &FLines.back();
    while (wrapped && shown > line.Start && IsSpace(s[static_cast<size_t>(shown - 1)])) --shown;
    TEditLine& l = lines.emplace_back();
    l.Start = line.Start;
    l.Length = shown - line.Start;
    l.Next = line.End;
    l.Top = line.Top;
    l.Height = line.Height();
    l.Offsets.resize(static_cast<size_t>(l.Length));
    for (const TRichFragment& f : line.Fragments) {
      // A fragment may include hidden trailing spaces, so it is cut at the last shown character.
      int32_t from = f.Start, to = std::min(f.Start + f.Length, shown);
      if (from >= to) continue;
      int32_t* ends = l.Offsets.data() + (from - line.Start);
      if (f.Tab) {
        ends[0] = f.X + f.Width;
        continue;
      }
      HGDIOBJ old = SelectObject(dc, FFonts[f.Format]);
      int32_t fit = 0;
      TSize size;
      // The unlimited extent makes every character count as fitting. The ends come back relative
      // to the fragment, and f.X is then added to make them relative to the line.
      GetTextExtentExPoint(dc, s.data() + from, to - from, INT_MAX, &fit, ends, &size);
      SelectObject(dc, old);
      for (int32_t k = 0; k < to - from; ++k) ends[k] += f.X;
    }
  }
  return lines;
}

void TRichLayout::Draw(HDC dc, int32_t x, int32_t y, size_t first, size_t last, COLORREF autoColor, int32_t selStart,
                       int32_t selEnd) const {
  int32_t savedMode = SetBkMode(dc, TRANSPARENT);
  COLORREF savedColor = GetTextColor(dc);
  HGDIOBJ savedFont = GetCurrentObject(dc, GdiKind::Font);
  last = std::min(last, FLines.size());
  for (size_t i = first; i < last; ++i) {
    const TRichLine& line = FLines[i];
    // Positions are taken relative to the first line drawn, so that line's top lands at y whatever
    // its place in the layout.
    int32_t baseline = y + line.Top - FLines[first].Top + line.Ascent;
    for (const TRichFragment& f : line.Fragments) DrawFragment(dc, f, x, baseline, autoColor, selStart, selEnd);
  }
  // DrawFragment leaves its own font selected. It has to be out of the context before the
  // destructor deletes it.
  SelectObject(dc, savedFont);
  SetTextColor(dc, savedColor);
  SetBkMode(dc, savedMode);
}

void TRichLayout::DrawFragment(HDC dc, const TRichFragment& f, int32_t x, int32_t baseline, COLORREF autoColor,
                               int32_t selStart, int32_t selEnd) const {
  const TRichCharFormat& format = FFormats[f.Format];
  const TEXTMETRICW& metrics = FMetrics[f.Format];
  // Each font is raised by its own ascent to meet the common baseline. Offset is in twips, 1440 to
  // the inch: 60 at 96 dots per inch lifts the text by 4.
  int32_t top = baseline - metrics.tmAscent - MulDiv(format.Offset, FDpiY, 1440);
  SelectObject(dc, FFonts[f.Format]);
  COLORREF color = format.Color == clDefault ? autoColor : static_cast<COLORREF>(ColorToRGB(format.Color));
  const char16_t* text = FText.Text().data();
  // The fragment in up to three parts: before, inside and after the selection.
  int32_t cuts[4] = {f.Start, std::clamp(selStart, f.Start, f.Start + f.Length),
                     std::clamp(selEnd, f.Start, f.Start + f.Length), f.Start + f.Length};
  // A fragment 10 to 20 with a selection 15 to 30 gives the cuts 10, 15, 20, 20. A selection that
  // ends before it starts is treated as empty.
  if (cuts[2] < cuts[1]) cuts[2] = cuts[1];
  int32_t left = x + f.X;
  for (int part = 0; part < 3; ++part) {
    int32_t from = cuts[part], to = cuts[part + 1];
    if (from >= to) continue;
    TSize size;
    // A tab is one character, so just one part is non-empty and takes the whole width set by the
    // layout.
    if (f.Tab) size.cx = f.Width;
    else GetTextExtentPoint32(dc, text + from, to - from, &size);
    if (part == 1) {
      // The highlight is as tall as the fragment's own font and ignores the baseline offset. It is
      // filled first, since the text is drawn over it with a transparent background.
      TRect r{left, baseline - metrics.tmAscent, left + size.cx, baseline + metrics.tmDescent};
      HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(clHighlight)));
      FillRect(dc, &r, brush);
      DeleteObject(brush);
      SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(clHighlightText)));
    } else {
      SetTextColor(dc, color);
    }
    if (!f.Tab) TextOut(dc, left, top, text + from, to - from);
    left += size.cx;
  }
}
