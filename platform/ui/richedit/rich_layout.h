#pragma once
// Lays styled text out in lines on a device context and draws it: fonts at
// the context's vertical resolution, lines broken at spaces (a word wider
// than the line is broken between characters), paragraphs at CR LF, tab
// stops every half inch. Positions are logical units of the context, which
// is expected to map one unit to one pixel.
#include <vector>

#include "platform/graphics/fonts.h"
#include "platform/ui/controls/edits/edit_layout.h"
#include "platform/ui/richedit/rich_text.h"

struct TRichFragment {
  int32_t Start = 0;  // characters of the text
  int32_t Length = 0;
  size_t Format = 0;  // index into the layout's formats
  int32_t X = 0;      // from the line's left
  int32_t Width = 0;
  bool Tab = false;
};

struct TRichLine {
  int32_t Start = 0;  // first character
  int32_t End = 0;    // after the last, its line break included
  int32_t Top = 0;    // from the layout's top
  int32_t Ascent = 0;
  int32_t Descent = 0;
  int32_t Width = 0;  // up to the end of its last visible character
  std::vector<TRichFragment> Fragments;

  int32_t Height() const { return Ascent + Descent; }
  int32_t Bottom() const { return Top + Height(); }
};

class TRichLayout {
 public:
  // The characters [start, end) of text; without wrap only line breaks end lines.
  TRichLayout(HDC dc, const TRichText& text, int32_t start, int32_t end, int32_t maxWidth, bool wrap);
  ~TRichLayout();
  TRichLayout(const TRichLayout&) = delete;
  TRichLayout& operator=(const TRichLayout&) = delete;

  const std::vector<TRichLine>& Lines() const { return FLines; }
  int32_t Width() const;
  int32_t Height() const { return FLines.empty() ? 0 : FLines.back().Bottom(); }
  // Lines [first, last) with the layout's top at y; the automatic colour for
  // text without its own; characters in [selStart, selEnd) on the highlight.
  void Draw(HDC dc, int32_t x, int32_t y, size_t first, size_t last, COLORREF autoColor, int32_t selStart = 0,
            int32_t selEnd = 0) const;
  // The lines as an edit control lays them out, measured on dc (the one laid
  // out on): the characters each shows (not its line break; on a line broken
  // inside a paragraph not its trailing spaces), where the next starts, the
  // end of every character, and the line's top and height.
  std::vector<TEditLine> EditLines(HDC dc) const;

 private:
  struct TPiece {
    int32_t Start, Length;
    size_t Format;
    int32_t Width;
  };

  size_t FormatIndex(HDC dc, const TRichCharFormat& format);
  void LayOutParagraph(HDC dc, int32_t start, int32_t end, int32_t breakEnd, int32_t maxWidth, bool wrap);
  // The pieces of a word (or tab) in [start, end), one per format.
  std::vector<TPiece> Pieces(HDC dc, int32_t start, int32_t end);
  int32_t Measure(HDC dc, size_t format, int32_t start, int32_t length);
  void Place(TRichLine& line, const TPiece& piece, int32_t x, bool tab);
  void FinishLine(TRichLine& line, size_t paragraphFormat);
  void DrawFragment(HDC dc, const TRichFragment& f, int32_t x, int32_t baseline, COLORREF autoColor,
                    int32_t selStart, int32_t selEnd) const;

  const TRichText& FText;
  int32_t FTabWidth = 48;
  int32_t FDpiY = 96;
  std::vector<TRichCharFormat> FFormats;
  std::vector<HFONT> FFonts;
  std::vector<TEXTMETRICW> FMetrics;
  std::vector<TRichLine> FLines;
  int32_t FTop = 0;
};
