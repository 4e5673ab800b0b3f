#include "rendering/html/markup_line.h"

#include <algorithm>

#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"

namespace {

// The remaining text with the positions of its next "<", blank and ">" kept,
// so that finding them again costs nothing until the text passes them.
class TMarkupScanner {
 public:
  explicit TMarkupScanner(std::u16string_view text) : FText(text), FEnd(text.size()) {}
  bool AtEnd() const { return FPos >= FEnd; }
  size_t Left() const { return FEnd - FPos; }
  size_t Consumed() const { return FPos; }
  char16_t At(size_t i) const { return FPos + i < FEnd ? FText[FPos + i] : u'\0'; }
  std::u16string_view Peek(size_t n) const { return FText.substr(FPos, std::min(n, Left())); }
  std::u16string_view Rest() const { return FText.substr(FPos, Left()); }
  void Consume(size_t n) { FPos += std::min(n, Left()); }
  void DropRest() { FEnd = FPos; }
  // Distance to the next c, npos when there is none.
  size_t Next(char16_t c, size_t& cache) const {
    if (cache == kUnknown || (cache != std::u16string_view::npos && cache < FPos)) cache = FText.find(c, FPos);
    if (cache == std::u16string_view::npos || cache >= FEnd) return std::u16string_view::npos;
    return cache - FPos;
  }
  size_t NextLess() { return Next(u'<', FLess); }
  size_t NextBlank() { return Next(u' ', FBlank); }
  size_t NextGreater() { return Next(u'>', FGreater); }

 private:
  static constexpr size_t kUnknown = size_t(-2);
  std::u16string_view FText;
  size_t FPos = 0, FEnd;
  size_t FLess = kUnknown, FBlank = kUnknown, FGreater = kUnknown;
};

// The source length of the next text piece: up to and including a blank
// before the next tag when words wrap, else up to the next tag.
size_t PieceLength(TMarkupScanner& scan, bool wordWrap) {
  const size_t less = scan.NextLess();
  const size_t blank = wordWrap ? scan.NextBlank() : std::u16string_view::npos;
  if (blank != std::u16string_view::npos && (less == std::u16string_view::npos || blank < less)) return blank + 1;
  if (less == std::u16string_view::npos) return scan.Left();
  return less;
}

// The red wavy line under drawn text from x to right, two pixels a step.
void DrawErrorMark(TCanvas* canvas, int32_t x, int32_t right, int32_t bottom) {
  const TColor penColor = canvas->Pen()->Color();
  const int32_t penWidth = canvas->Pen()->Width();
  canvas->Pen()->SetColor(clRed);
  canvas->Pen()->SetWidth(1);
  x -= x % 2;
  int32_t phase = x % 4 == 0 ? 2 : 0;
  canvas->MoveTo(x, bottom + phase - 1);
  while (x < right) {
    phase = 2 - phase;
    canvas->LineTo(x + 2, bottom + phase - 1);
    x += 2;
  }
  canvas->Pen()->SetColor(penColor);
  canvas->Pen()->SetWidth(penWidth);
}

// A letter or digit of a script written left to right (Latin, Greek,
// Cyrillic, Armenian and their extensions).
bool IsLeftToRightWordChar(char16_t c) {
  if (c < 0x80) return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  if (c >= 0x00C0 && c < 0x0590) return c != 0x00D7 && c != 0x00F7;
  return c >= 0x1E00 && c < 0x2000;
}

// Keeps a text piece the measuring run laid out between the line offsets.
void RecordPiece(TMarkupLineRun& run, const String& piece, int32_t before, int32_t after) {
  TMarkupPieceSpan span{before, after};
  span.JoinsPrevious = !run.Pieces.empty() && run.Pieces.back().EndsInWord && run.Pieces.back().After == before &&
                       !piece.empty() && IsLeftToRightWordChar(piece.front());
  span.EndsInWord = !piece.empty() && IsLeftToRightWordChar(piece.back());
  run.Pieces.push_back(span);
}

// Read right to left, a piece ends at the right edge the pieces before it
// left; inside a left-to-right word cut by tags the word's pieces stand in
// reading order instead, the first at the word's left.
int32_t RightToLeftPieceRight(const TMarkupLineRun& run) {
  const std::vector<TMarkupPieceSpan>& pieces = run.Pieces;
  const size_t i = run.DrawnPieces;
  if (i >= pieces.size()) return run.RightEdge;
  size_t first = i, last = i;
  while (first > 0 && pieces[first].JoinsPrevious) --first;
  while (last + 1 < pieces.size() && pieces[last + 1].JoinsPrevious) ++last;
  // The word ends where its first piece would have; its later pieces take their room there.
  return run.RightEdge + (pieces[i].Before - pieces[first].Before) - (pieces[last].After - pieces[i].After);
}

// Read right to left, the piece is aligned to the right of its rectangle.
void DrawPiece(TCanvas* canvas, const String& shown, TRect rect, uint32_t flags) {
  HDC dc = MarkupTextDC(canvas);
  if (flags & DT_RTLREADING) flags |= DT_RIGHT;
  if (dc) DrawText(dc, shown, &rect, FittedPieceFlags(flags));
}

// Draws a text piece at the pen; answers its measured width.
int32_t DrawTextPiece(TMarkupLineRun& run, const String& piece) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  const bool rightToLeft = state.TextFlags & DT_RTLREADING;
  TRect rect{run.PenX, run.TextTop, rightToLeft ? RightToLeftPieceRight(run) : run.RightEdge, run.TextBottom};
  if (state.Superscript) rect.Bottom -= run.SuperscriptExtent;
  if (state.Subscript) rect.Bottom += run.SubscriptExtent;
  rect.Bottom -= run.TextOffset;
  // Fitted once: the ellipsis and the tabs cost one pass over the piece.
  const TMarkupPieceFit fit =
      FitMarkupPiece(MarkupTextDC(canvas), piece, state.TextFlags, rect.Right - rect.Left, true);
  if (state.Shadow) {
    const TColor color = canvas->Font()->Color();
    canvas->Font()->SetColor(state.Call.ShadowColor);
    TRect shadow = rect;
    OffsetRect(shadow, state.Call.ShadowOffset, state.Call.ShadowOffset);
    DrawPiece(canvas, fit.Shown, shadow, state.TextFlags);
    canvas->Font()->SetColor(color);
  }
  DrawPiece(canvas, fit.Shown, rect, state.TextFlags);
  const int32_t width = fit.Width;
  if (state.Interaction) state.Interaction->TextPieceDrawn(run);
  if (state.ErrorMark) {
    const int32_t left = rightToLeft ? rect.Right - width : run.PenX;
    DrawErrorMark(canvas, left, left + width, run.TextBottom);
  }
  if (rightToLeft) {
    run.RightEdge -= width;
    ++run.DrawnPieces;
  } else {
    run.PenX += width;
    run.RightEdge = run.Line.Right;
  }
  return width;
}

}  // namespace

int32_t MarkupObjectLeft(const TMarkupLineRun& run, int32_t drawnWidth) {
  return (run.State.TextFlags & DT_RTLREADING) ? run.RightEdge - drawnWidth : run.PenX;
}

bool MarkupLineStartsAt(const TMarkupLineRun& run, int32_t offset) {
  return !run.HoldsContent && offset < run.Line.Right - run.Line.Left;
}

void AdvancePastMarkupObject(TMarkupLineRun& run, int32_t width, int32_t height) {
  run.HoldsContent = true;
  run.LineOffset += width;
  if (run.State.TextFlags & DT_RTLREADING)
    run.RightEdge -= width;
  else
    run.PenX += width;
  run.Height = std::max(run.Height, height);
}

int32_t MarkupPointOffset(const TMarkupLineRun& run) {
  const TMarkupCall& call = run.State.Call;
  return (run.State.TextFlags & DT_RTLREADING) ? run.LineEnd - call.HitX : call.HitX - run.Line.Left;
}

int32_t MarkupLineX(const TMarkupLineRun& run, int32_t offset) {
  return (run.State.TextFlags & DT_RTLREADING) ? run.LineEnd - offset : run.Line.Left + offset;
}

std::u16string_view RenderMarkupLine(TMarkupLineRun& run, std::u16string_view& text) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  TCanvas* canvas = call.Canvas;
  TMarkupScanner scan(text);
  run.PenX = run.Line.Left;
  // Read right to left, a line aligned right (as the right-to-left mode
  // aligns it) ends at its right edge; a centred line, or one not aligned
  // right, keeps its measured width from its left edge, and its first piece
  // ends where that width does. The line's alignment is the one the
  // measuring run left, before this run's tags set it again.
  const bool rightToLeft = state.TextFlags & DT_RTLREADING;
  const bool flushRight = (state.TextFlags & DT_RIGHT) && state.Alignment != 2;
  run.LineEnd = flushRight ? run.Line.Right : std::min(run.Line.Right, run.Line.Left + run.Width);
  run.RightEdge = run.Drawing && rightToLeft ? run.LineEnd : run.Line.Right;
  run.TextTop = run.Line.Top;
  run.TextBottom = run.Line.Bottom - run.SubscriptExtent;
  run.LineOffset = 0;
  run.LineFull = run.Break = run.BulletSeen = run.HoldsContent = false;
  state.LinkTextHit = state.ObjectHit = false;
  if (run.Drawing && state.ParagraphBackground && canvas->Brush()->Style() != bsClear &&
      canvas->Brush()->Color() != clNone) {
    canvas->Pen()->SetColor(canvas->Brush()->Color());
    canvas->Rectangle(call.Rect.Left, run.Line.Top, call.Rect.Right, run.Line.Top + run.Height);
  }
  const int32_t room = run.Line.Right - run.Line.Left;
  size_t lineTextLength = 0;
  char16_t lineTextLast = 0;
  int32_t trailingBlank = 0;

  while (!scan.AtEnd() && !run.LineFull && !run.Break) {
    const size_t length = PieceLength(scan, call.WordWrap);
    if (length > 0) {
      const std::u16string_view source = scan.Peek(length);
      const String piece =
          source.find(u'&') == std::u16string_view::npos ? String(source) : ReplacePieceEntities(source);
      HDC dc = MarkupTextDC(canvas);
      const int32_t height = MarkupFontHeight(dc);
      if (state.Superscript) run.SuperscriptExtent = std::max(run.SuperscriptExtent, height / 4);
      if (state.Subscript) run.SubscriptExtent = std::max(run.SubscriptExtent, height / 4);
      run.Height = std::max(run.Height, height);
      const size_t consumedBefore = scan.Consumed();
      if (state.Hidden) {
        scan.Consume(length);
      } else {
        int32_t width = 0;
        const int32_t offsetBefore = run.LineOffset;
        if (!run.Drawing) {
          width = MeasureMarkupPiece(dc, piece, state.TextFlags, room);
          if (state.Interaction) state.Interaction->TextPieceMeasured(run, offsetBefore, offsetBefore + width);
          run.LineOffset += width;
        } else {
          DrawTextPiece(run, piece);
        }
        // A piece as wide as the line fits only where the line's content
        // starts: it then stands alone on its line, after its bullet or
        // indent. A word continued after a tag is never split.
        bool fits = run.LineOffset < room || (width >= room && MarkupLineStartsAt(run, offsetBefore));
        if (!fits && lineTextLength > 0 && lineTextLast != u' ') fits = true;
        lineTextLength += piece.size();
        if (!piece.empty()) lineTextLast = piece.back();
        if (fits || !call.WordWrap) {
          scan.Consume(length);
          run.HoldsContent = true;
          if (run.FirstRun && (state.TextFlags & DT_RTLREADING)) RecordPiece(run, piece, offsetBefore, run.LineOffset);
          if (!run.Drawing && !fits && piece.size() == lineTextLength) scan.DropRest();
          // Only a blank of the source trails: "&nbsp;" at the end keeps its width.
          trailingBlank = source.back() == u' ' ? MeasureMarkupPiece(dc, u" ", DT_NOPREFIX, room) : 0;
        } else {
          run.LineFull = true;
          run.LineOffset -= width;
        }
      }
      // A piece moved on to the next line is laid out, and read, there.
      if (run.FirstRun && scan.Consumed() != consumedBefore) state.Out.PlainText += piece;
    }
    if (scan.At(0) == u'<' && scan.Left() < 3) scan.DropRest();
    if (run.LineFull || scan.At(0) != u'<') continue;
    const bool closing = scan.At(1) == u'/' && scan.Left() > 3;
    const size_t greater = scan.NextGreater();
    const bool hasEnd = greater != std::u16string_view::npos;
    ApplyMarkupTag(run, hasEnd ? scan.Peek(greater + 1) : scan.Rest(), closing, hasEnd);
    if (run.Break) continue;
    if (hasEnd)
      scan.Consume(greater + 1);
    else
      scan.DropRest();
  }

  run.Width = run.LineOffset - trailingBlank;
  state.Out.MeasuredWidth = std::max(state.Out.MeasuredWidth, run.Width);
  if (state.Interaction) state.Interaction->RunEnded(run);
  const std::u16string_view consumed = text.substr(0, scan.Consumed());
  text = scan.Rest();
  return consumed;
}
