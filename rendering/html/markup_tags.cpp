// The effects of the formatting tags on a line run. Effects marked as
// drawing-only happen only in the drawing run; the others in both runs.
#include <algorithm>

#include "platform/rtl/number_parse.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/html/markup_line.h"
#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"
#include "rendering/markup/markup_colors.h"
#include "rendering/markup/markup_strings.h"

namespace {

// The step of one list level; Bullet moves the pen by it and sizes the box of the bullet from it.
constexpr int32_t kListIndent = 12;

char16_t Folded(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }

// Reads the whole style set, changes one member and writes the set back, so bold, italic,
// underline and strike-out combine and can be closed in any order.
void SetStyle(TCanvas* canvas, TFontStyle style, bool on) {
  TFontStyles styles = canvas->Font()->Style();
  if (on)
    styles.Include(style);
  else
    styles.Exclude(style);
  canvas->Font()->SetStyle(styles);
}

// The brush colour as closing tags put it back: none for a clear brush.
TColor CurrentBrushColor(TCanvas* canvas) {
  return canvas->Brush()->Style() == bsClear ? clNone : canvas->Brush()->Color();
}

// A saved colour back on the brush; none leaves the brush clear.
void RestoreBrush(TCanvas* canvas, TColor color) {
  if (color == clNone) {
    canvas->Brush()->SetStyle(bsClear);
  } else {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(color);
  }
}

// Face and size are set in both runs because they change text widths; if only the drawing run set
// them, it would place text differently from what was measured. The background changes no width
// and waits for the drawing run.
void FontTag(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  // Skips "<FONT" but keeps the blank after it, which the search for " COLOR" needs. The min keeps
  // substr from throwing on a tag shorter than five characters.
  const String attributes = UpperTag(tag.substr(std::min<size_t>(5, tag.size())));
  if (HasMarkupAttribute(attributes, u"FACE")) canvas->Font()->SetName(MarkupAttribute(attributes, u"FACE"));
  // The leading blank keeps BGCOLOR from being taken for COLOR.
  if (!state.Call.KeepColors && HasMarkupAttribute(attributes, u" COLOR")) {
    const TColor color = MarkupAttributeColor(MarkupAttribute(attributes, u" COLOR"));
    if (color != clNone) canvas->Font()->SetColor(color);
  }
  if (run.Drawing && !state.Call.KeepColors && HasMarkupAttribute(attributes, u"BGCOLOR")) {
    // Saved before the brush changes, so that CloseFontTag can put the earlier background back.
    state.FontBackground = CurrentBrushColor(canvas);
    const TColor color = MarkupAttributeColor(MarkupAttribute(attributes, u"BGCOLOR"));
    if (color != clNone) {
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(color);
    }
  }
  const size_t size = attributes.find(u"SIZE");
  // Reads the number after the equals sign and an optional quote, so SIZE=3 and SIZE="3" give the
  // same result. Without an equals sign the value is empty.
  if (size != String::npos) {
    std::u16string_view value = std::u16string_view(attributes).substr(size + 4);
    const size_t equals = value.find(u'=');
    value = equals == std::u16string_view::npos ? std::u16string_view() : value.substr(equals + 1);
    const size_t quote = value.find(u'"');
    if (quote != std::u16string_view::npos) value = value.substr(quote + 1);
    const int32_t number = LeadingInteger(String(value));
    static constexpr int32_t kSizes[] = {8, 10, 12, 14, 16};
    // 1 to 5 are steps in the table, other numbers are points: 3 gives kSizes[2], which is 12
    // points, while 9 stays 9 points.
    int32_t points = number >= 1 && number <= 5 ? kSizes[number - 1] : number;
    // A size the text could not be drawn in is kept within what fonts allow.
    points = std::clamp(points, 1, 1600);
    canvas->Font()->SetSize(points);
  }
}

// Goes back to the face and size the call began with, not to those of an enclosing FONT tag. The
// brush gets FontBackground even when the tag being closed set no background.
void CloseFontTag(TMarkupLineRun& run) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  canvas->Font()->SetName(state.StartFont.Name());
  canvas->Font()->SetSize(state.StartFont.Size());
  if (run.Drawing && !state.Call.KeepColors) {
    canvas->Font()->SetColor(state.StartFont.Color());
    RestoreBrush(canvas, state.FontBackground);
  }
}

// Acts in the drawing run only, since it paints but moves nothing. The fill covers the whole
// rectangle of the call, not just the current line.
void BodyTag(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupRenderState& state = run.State;
  if (!run.Drawing) return;
  TCanvas* canvas = state.Call.Canvas;
  const std::u16string_view written = tag.substr(std::min<size_t>(5, tag.size()));
  const String attributes = UpperTag(written);
  // The picture's name keeps its case: file names here tell case apart.
  if (HasMarkupAttribute(attributes, u"BACKGROUND")) TileMarkupBackground(run, MarkupAttribute(written, u"BACKGROUND"));
  if (!HasMarkupAttribute(attributes, u"BGCOLOR")) return;
  const String value = MarkupAttribute(attributes, u"BGCOLOR");
  // The value is already in upper case, so a name such as clRed is recognised by "CL" and lowered
  // again for the lookup. A value with neither "CL" nor "#" leaves the brush colour as it was, and
  // that colour is used for the fill.
  if (value.find(u"CL") != String::npos) {
    String lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; });
    canvas->Brush()->SetColor(MarkupColorByName(lower));
  } else if (value.find(u'#') != String::npos) {
    canvas->Brush()->SetColor(MarkupHexColor(value.substr(value.find(u'#'))));
  }
  // Makes the body colour the one that CloseFontTag restores; otherwise the next closing FONT tag
  // would take it off the brush.
  state.FontBackground = canvas->Brush()->Color();
  const TColor pen = canvas->Pen()->Color();
  // Rectangle outlines with the pen, so the pen takes the fill colour for the call and no frame
  // shows.
  canvas->Pen()->SetColor(canvas->Brush()->Color());
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Rectangle(state.Call.Rect);
  canvas->Pen()->SetColor(pen);
}

// Alignment and indent are layout and are set in both runs; the background is left to the drawing
// run. Both layout values stay in the shared state, so they hold for later lines until another tag
// changes them.
void ParagraphTag(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  const String attributes = UpperTag(tag);
  if (HasMarkupAttribute(attributes, u"ALIGN")) {
    const String align = MarkupAttribute(attributes, u"ALIGN");
    if (align.find(u"RIGHT") != String::npos) state.Alignment = 1;
    if (align.find(u"LEFT") != String::npos) state.Alignment = 0;
    if (align.find(u"CENTER") != String::npos) state.Alignment = 2;
  }
  if (HasMarkupAttribute(attributes, u"INDENT"))
    state.Indent = ClampedMarkupExtent(LeadingInteger(MarkupAttribute(attributes, u"INDENT")));
  if (!HasMarkupAttribute(attributes, u"BGCOLOR")) return;
  const TColor color = MarkupAttributeColor(MarkupAttribute(attributes, u"BGCOLOR"));
  if (!run.Drawing) return;
  state.ParagraphBackground = true;
  // Saved even when the colour turns out to be none, because the closing P tag puts this value
  // back on the brush.
  state.ParagraphBackgroundColor = CurrentBrushColor(canvas);
  if (color == clNone) return;
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(color);
  canvas->Pen()->SetColor(color);
  // Spans the full width of the call's rectangle but only the text height of this line.
  canvas->Rectangle(state.Call.Rect.Left, run.TextTop, state.Call.Rect.Right, run.TextBottom);
}

// The pen moves in two steps around the bullet, and together they equal the growth of LineOffset.
// At level 2 the offset grows by 24, while the pen moves 12, the bullet is drawn there, and the
// pen moves 12 more to where the text starts.
void Bullet(TMarkupLineRun& run) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  if (run.BulletSeen) {
    // The second bullet of a line starts the next line.
    run.Break = true;
    return;
  }
  run.BulletSeen = true;
  run.LineOffset += state.ListLevel * kListIndent;
  run.PenX += (state.ListLevel - 1) * kListIndent;
  if (run.Drawing) {
    const String name = canvas->Font()->Name();
    canvas->Font()->SetName(u"Symbol");
    // Odd levels show the round bullet that "·" is in the Symbol face.
    TRect at{run.PenX, run.TextTop, run.PenX + kListIndent * 4, run.TextBottom};
    // Taken after the face is changed, since the DC comes with the canvas font of that moment.
    // When there is no DC the bullet is not drawn, but the pen still advances as it did in
    // measuring.
    HDC dc = MarkupTextDC(canvas);
    if (dc)
      DrawText(dc, state.ListLevel % 2 != 0 ? u"\u2022" : u"o", &at,
               DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
    canvas->Font()->SetName(name);
  }
  run.PenX += kListIndent;
}

// Works like a tab stop and never moves back. With a value of 100, an offset of 40 becomes 100 and
// the pen goes to the left edge plus 100; an offset of 120 stays. A value that is not a number is
// ignored.
void Indentation(TMarkupLineRun& run, std::u16string_view tag) {
  int32_t value = 0;
  if (!TryStrToInt(FirstQuotedValue(tag.substr(1)), value)) return;
  value = ClampedMarkupExtent(value);
  if (run.LineOffset < value) {
    run.LineOffset = value;
    run.PenX = run.State.Call.Rect.Left + value;
  }
}

void HorizontalRule(TMarkupLineRun& run) {
  // Set before the drawing check so that the line ends at this tag in both runs.
  run.LineFull = true;
  if (!run.Drawing) return;
  TCanvas* canvas = run.State.Call.Canvas;
  const TColor pen = canvas->Pen()->Color();
  canvas->Pen()->SetColor(clBlack);
  canvas->MoveTo(run.Line.Left, run.TextBottom + 1);
  canvas->LineTo(run.Line.Right, run.TextBottom + 1);
  canvas->Pen()->SetColor(pen);
}

// Colours change no widths, so this is left to the drawing run. The old text and brush colours are
// saved before the new ones are set, and the closing tag reads them back.
void Highlight(TMarkupLineRun& run, bool on) {
  if (!run.Drawing) return;
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  if (on) {
    state.HighlightSavedText = canvas->Font()->Color();
    state.HighlightSavedBrush = CurrentBrushColor(canvas);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(MarkupHighlightBackground());
    canvas->Font()->SetColor(MarkupHighlightText());
  } else {
    canvas->Font()->SetColor(state.HighlightSavedText);
    RestoreBrush(canvas, state.HighlightSavedBrush);
  }
}

// Tells most tags apart by the first one or two letters after the bracket, in either case, so the
// rest of the name is seldom looked at. Letters missing from a short tag read as zero and match no
// case; an unknown tag does nothing.
void OpeningTag(TMarkupLineRun& run, std::u16string_view tag, bool hasEnd) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  const char16_t letter = Folded(tag.size() > 1 ? tag[1] : u'\0');
  const char16_t next = Folded(tag.size() > 2 ? tag[2] : u'\0');
  switch (letter) {
    case u'A':
      if (state.Interaction) state.Interaction->OpenLink(run, tag);
      break;
    case u'B':
      if (next == u'>') {
        SetStyle(canvas, fsBold, true);
      } else if (next == u'R') {
        run.LineFull = true;
        // A line goes through more than one run; adding the break only in the first keeps it from
        // appearing twice in the plain text.
        if (run.FirstRun) state.Out.PlainText += u'\r';
      } else if (next == u'L') {
        // In the dark phase the text is still laid out and takes its room, but in the brush colour
        // the call began with, so the lines do not shift as it blinks.
        if (!state.Call.BlinkVisible) canvas->Font()->SetColor(state.StartBrushColor);
      } else if (next == u'O') {
        BodyTag(run, tag);
      }
      break;
    case u'C':
      if (state.Interaction) state.Interaction->Control(run, tag);
      break;
    case u'E':
      if (run.Drawing) state.ErrorMark = true;
      break;
    case u'F':
      if (hasEnd) FontTag(run, tag);
      break;
    case u'H':
      if (next == u'I')
        Highlight(run, true);
      else if (next == u'R')
        HorizontalRule(run);
      break;
    case u'I':
      if (next == u'>')
        SetStyle(canvas, fsItalic, true);
      else if (next == u'N')
        Indentation(run, tag);
      else if (next == u'M')
        PlaceMarkupImage(run, tag);
      break;
    case u'L': Bullet(run); break;
    case u'P':
      if (hasEnd) ParagraphTag(run, tag);
      break;
    case u'R': {
      SelectRotatedFont(canvas, LeadingInteger(FirstQuotedValue(tag.substr(1))), state.Rotation);
      break;
    }
    case u'S': {
      // SUB and SUP share their first two letters, so the first five characters are compared as a
      // whole.
      const String head = UpperTag(tag.substr(0, 5));
      if (next == u'>')
        SetStyle(canvas, fsStrikeOut, true);
      else if (next == u'H')
        state.Shadow = true;
      else if (head == u"<SUB>")
        state.Subscript = true;
      else if (head == u"<SUP>")
        state.Superscript = true;
      break;
    }
    case u'U':
      if (next == u'>') {
        SetStyle(canvas, fsUnderline, true);
      } else {
        // Any U tag other than the plain underline opens a list level. Ending the line here lets
        // the first bullet start on a line of its own.
        ++state.ListLevel;
        run.LineFull = true;
      }
      break;
    case u'Z': state.Hidden = true; break;
    default: break;
  }
}

// Letters are read one place later than in OpeningTag because of the slash.
void ClosingTag(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupRenderState& state = run.State;
  TCanvas* canvas = state.Call.Canvas;
  const char16_t letter = Folded(tag.size() > 2 ? tag[2] : u'\0');
  const char16_t next = Folded(tag.size() > 3 ? tag[3] : u'\0');
  switch (letter) {
    case u'A':
      if (state.Interaction) state.Interaction->CloseLink(run);
      break;
    case u'B':
      // The other closing B tags put back the text colour the call began with, which ends the
      // hidden phase of blinking text.
      if (next == u'>')
        SetStyle(canvas, fsBold, false);
      else
        canvas->Font()->SetColor(state.StartFont.Color());
      break;
    case u'E':
      if (run.Drawing) state.ErrorMark = false;
      break;
    case u'F': CloseFontTag(run); break;
    case u'H': Highlight(run, false); break;
    case u'I': SetStyle(canvas, fsItalic, false); break;
    case u'L': run.LineFull = true; break;
    case u'P':
      run.LineFull = true;
      if (run.Drawing) {
        // Puts back the brush colour that ParagraphTag saved.
        RestoreBrush(canvas, state.ParagraphBackgroundColor);
        state.ParagraphBackground = false;
      }
      break;
    case u'R': RestoreRotatedFont(canvas, state.Rotation); break;
    case u'S':
      // Either closing tag ends both superscript and subscript, so the two do not nest.
      if (next == u'U')
        state.Subscript = state.Superscript = false;
      else if (next == u'H')
        state.Shadow = false;
      else
        SetStyle(canvas, fsStrikeOut, false);
      break;
    case u'U':
      if (next == u'>')
        SetStyle(canvas, fsUnderline, false);
      else if (state.ListLevel > 0)
        --state.ListLevel;
      else
        SetStyle(canvas, fsUnderline, false);
      break;
    case u'Z': state.Hidden = false; break;
    default: break;
  }
}

}  // namespace

// Called for both runs of a line; run.Drawing decides which effects apply. The tag must include
// its opening bracket, and the slash when closing is true, because letters are read at fixed
// places. With hasEnd false, FONT and P tags are passed over.
void ApplyMarkupTag(TMarkupLineRun& run, std::u16string_view tag, bool closing, bool hasEnd) {
  if (closing)
    ClosingTag(run, tag);
  else
    OpeningTag(run, tag, hasEnd);
}
