/*
 * Lays out marked-up text line by line on a canvas and draws it, hit-tests it or only measures it.
 * The text is first normalised; then each line goes through RenderMarkupLine once to measure and,
 * unless only measuring is wanted, again at its aligned position. A shared render state carries
 * fonts, links and list level from line to line, and a snapshot rewinds it between the two runs.
 * The canvas settings are restored on return.
 */
#include "rendering/html/draw_markup_text.h"

#include <algorithm>

#include "platform/rtl/math.h"
#include "platform/rtl/thread_locale.h"
#include "rendering/html/markup_line.h"
#include "rendering/html/markup_links.h"
#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"
#include "rendering/markup/markup_strings.h"
#include "rendering/styles/visual_style_binding.h"

namespace {

// 1073741824, half the int32_t range. The test follows the addition, so the sum still has room for
// the line that crosses the limit.
constexpr int32_t kMaxLayoutHeight = 1 << 30;

// Shared by all calls in the process until SetMarkupHighlightColors replaces them.
TColor gHighlightBackground = clHighlight;
TColor gHighlightText = clHighlightText;

// The entity pass over all but the in-text control tags: a control's
// attributes are stored entity-encoded and decoded when the tag is read, so
// the display's "&amp;" -> "&&" and "&quot;" -> '"' would change its value.
String ReplaceEntitiesOutsideControls(const String& text) {
  if (text.find(u'&') == String::npos) return text;
  // Used only for finding tags in either case. Positions found here index the original text too,
  // so both strings must have the same length.
  const String upper = UpperTag(text);
  String result;
  // Everything before this position is already in the result.
  size_t from = 0;
  for (size_t tag = upper.find(u"<CONTROL "); tag != String::npos; tag = upper.find(u"<CONTROL ", from)) {
    const size_t close = text.find(u'>', tag);
    // A control tag without a closing bracket runs to the end of the text, so the rest is copied
    // unchanged.
    const size_t end = close == String::npos ? text.size() : close + 1;
    result += ReplaceMarkupEntities(text.substr(from, tag - from));
    result.append(text, tag, end - tag);
    from = end;
  }
  return result + ReplaceMarkupEntities(text.substr(from));
}

// The text as the line loop reads it: entities replaced, "<#" tags shown as
// text, line feeds dropped and carriage returns as <BR>.
String PrepareMarkup(const String& text) {
  return LineBreaksToMarkup(UnwrapHashTags(ReplaceEntitiesOutsideControls(text)), true);
}

bool ThemesActive() {
  TVisualStyleBinding& styles = DazXPVS();
  // The entry point is tested before it is called, as it may be null even when the library is
  // loaded.
  return styles.Loaded() && styles.IsThemeActive && styles.IsThemeActive();
}

// The canvas settings a call changes, put back when it ends.
class TCanvasStateKeeper {
 public:
  // Must be created before the canvas is changed, and the canvas must outlive it. The font is
  // copied by Assign, so later changes to the canvas font do not reach the saved one.
  explicit TCanvasStateKeeper(TCanvas* canvas)
      : FCanvas(canvas),
        FPenColor(canvas->Pen()->Color()),
        FPenWidth(canvas->Pen()->Width()),
        FBrushColor(canvas->Brush()->Color()),
        FBrushStyle(canvas->Brush()->Style()) {
    FFont.Assign(canvas->Font());
  }
  ~TCanvasStateKeeper() {
    FCanvas->Pen()->SetColor(FPenColor);
    FCanvas->Pen()->SetWidth(FPenWidth);
    FCanvas->Brush()->SetColor(FBrushColor);
    FCanvas->Brush()->SetStyle(FBrushStyle);
    FCanvas->Font()->Assign(&FFont);
  }

 private:
  TCanvas* FCanvas;
  TColor FPenColor;
  int32_t FPenWidth;
  TColor FBrushColor;
  TBrushStyle FBrushStyle;
  TFont FFont;
};

// What the line loop remembers before the measuring run of a line and gives
// back to the drawing run.
struct TLineStart {
  explicit TLineStart(const TMarkupRenderState& state)
      : InsideLink(state.InsideLink),
        LinkTarget(state.LinkTarget),
        LinkTitle(state.LinkTitle),
        ImageCounter(state.ImageCounter),
        ListLevel(state.ListLevel),
        LinkCount(state.LinkCount),
        Shadow(state.Shadow),
        Hidden(state.Hidden) {}
  // Without this, what the measuring run did would count twice: if 3 links came before a line that
  // holds 2, the count is 5 after measuring and must return to 3 before drawing.
  void RestoreLayout(TMarkupRenderState& state) const {
    state.InsideLink = InsideLink;
    state.LinkTarget = LinkTarget;
    state.LinkTitle = LinkTitle;
    state.ImageCounter = ImageCounter;
    state.ListLevel = ListLevel;
    state.LinkCount = LinkCount;
  }
  void RestoreEffects(TMarkupRenderState& state) const {
    state.Shadow = Shadow;
    state.Hidden = Hidden;
    // Not saved in the snapshot, because the line loop clears both before taking it.
    state.Superscript = state.Subscript = false;
  }
  bool InsideLink;
  String LinkTarget, LinkTitle;
  int32_t ImageCounter, ListLevel, LinkCount;
  bool Shadow, Hidden;
};

}  // namespace

void SetMarkupHighlightColors(TColor Background, TColor Text) {
  gHighlightBackground = Background;
  gHighlightText = Text;
}

TColor MarkupHighlightBackground() { return gHighlightBackground; }

TColor MarkupHighlightText() { return gHighlightText; }

// Returns true when a line's second run reports a link or object hit. Anchor and LinkRect are not
// cleared here, so the caller's values remain unless the run sets them.
bool DrawMarkupText(const TMarkupCall& Call, const String& Text, TMarkupResults& Results) {
  Results.ControlRect = TRect{0, 0, 0, 0};
  Results.ControlValue.clear();
  Results.ControlType.clear();
  // In a hit test the caller's ControlID is kept as input.
  if (!Call.HitTestOnly) Results.ControlID.clear();
  Results.PlainText.clear();
  Results.FocusAnchor.clear();
  Results.AnchorTitle.clear();
  Results.MeasuredWidth = Results.MeasuredHeight = Results.LinkCount = 0;
  Results.LinkIndex = -1;
  TCanvas* canvas = Call.Canvas;
  // The results are cleared first, so a call without a canvas still leaves zero sizes and
  // LinkIndex -1.
  if (!canvas) return false;

  TCanvasStateKeeper keeper(canvas);
  TMarkupRenderState state(Call, Results);
  TMarkupLinks links;
  state.Interaction = &links;
  state.StartPenColor = canvas->Pen()->Color();
  state.StartPenWidth = canvas->Pen()->Width();
  state.StartBrushColor = canvas->Brush()->Color();
  // Three copies with different roles: StartFont stays as the caller's font, while DrawFont and
  // MeasureFont each carry their own run's font from one line to the next.
  state.StartFont.Assign(canvas->Font());
  state.DrawFont.Assign(canvas->Font());
  state.MeasureFont.Assign(canvas->Font());
  canvas->Brush()->SetColor(clNone);
  state.Themed = ThemesActive();
  TRect measureRect = Call.Rect;
  // Leaves one unit free at the left edge; the caller's rectangle itself is unchanged.
  measureRect.Left += 1;
  if (HDC dc = canvas->Handle()) SetBkMode(dc, TRANSPARENT);
  // The ellipsis flag is set only without word wrap.
  state.TextFlags = MarkupBiDiFlags(kMarkupTextFlags | (Call.WordWrap ? 0u : kMarkupEllipsisFlag),
                                    int32_t(Call.BiDiMode), MiddleEastLocale());

  const String text = PrepareMarkup(Text);
  // A view into text, which must therefore stay alive and unchanged until the loop ends.
  std::u16string_view remaining = text;
  bool result = false;
  while (!remaining.empty()) {
    // The drawing run of the previous line left its own font on the canvas, so the measuring font
    // is put back.
    canvas->Font()->Assign(&state.MeasureFont);
    state.Superscript = state.Subscript = false;
    const TLineStart start(state);
    // Height of the font in force at the start of the line: the least height the measuring run
    // starts from, and later the text band of the drawing run.
    const int32_t gh = MarkupFontHeight(MarkupTextDC(canvas));

    TMarkupLineRun measure(state);
    measure.FirstRun = true;
    measure.Line = measureRect;
    measure.Height = gh;
    const size_t before = remaining.size();
    // Moves remaining past the line and returns the part it took, which the second run reads
    // again.
    const std::u16string_view consumed = RenderMarkupLine(measure, remaining);
    state.MeasureFont.Assign(canvas->Font());
    // A line that takes nothing would come back for ever.
    if (consumed.empty() && remaining.size() == before) remaining = {};

    TRect lineRect = measureRect;
    // Alignment 1 is right: with edges 1 and 101 and a width of 40, the line starts at 61. A line
    // wider than the room keeps its left edge.
    if (state.Alignment == 1 && lineRect.Right - measure.Width > lineRect.Left) {
      lineRect.Left = lineRect.Right - measure.Width;
    } else if (state.Alignment == 2) {
      // Half the free room, halves to the even neighbour.
      const int32_t shift = int32_t(Round((lineRect.Right - lineRect.Left - measure.Width) / 2.0L));
      if (shift > 0) lineRect.Left += shift;
    }
    // Added after alignment, so the indent also shifts right-aligned and centred lines.
    lineRect.Left += state.Indent;
    const int32_t lineHeight = measure.Height + measure.SubscriptExtent + measure.SuperscriptExtent;
    lineRect.Bottom = lineRect.Top + lineHeight;

    if (!Call.MeasureOnly) {
      // The second run repeats the line's tags from the state the line began with.
      start.RestoreLayout(state);
      canvas->Font()->Assign(&state.DrawFont);
      start.RestoreEffects(state);
      TMarkupLineRun draw(state);
      // A hit test makes the same placed run with drawing switched off, so hits match what would
      // be drawn.
      draw.Drawing = !Call.HitTestOnly;
      draw.Placed = true;
      draw.Line = lineRect;
      draw.TextBand = gh;
      draw.Width = measure.Width;
      draw.Height = measure.Height;
      draw.SuperscriptExtent = measure.SuperscriptExtent;
      draw.SubscriptExtent = measure.SubscriptExtent;
      draw.TextOffset = measure.TextOffset;
      // Moved rather than copied, so measure.Pieces must not be used after this.
      draw.Pieces = std::move(measure.Pieces);
      // A separate view, so the second run does not advance remaining again.
      std::u16string_view line = consumed;
      RenderMarkupLine(draw, line);
      state.DrawFont.Assign(canvas->Font());
      if (state.LinkTextHit || state.ObjectHit) result = true;
    }

    // The next line starts below this one, including its superscript and subscript extents.
    measureRect.Top += lineHeight;
    Results.MeasuredHeight += lineHeight;
    // Stops when another line of this font height would cross the bottom: with Top 90, height 16
    // and Bottom 100, 106 is too far. Measuring skips this test and covers the full text, so
    // MeasuredHeight can be larger there than after drawing.
    if (!Call.MeasureOnly && measureRect.Top + gh > Call.Rect.Bottom) remaining = {};
    // Lines this far down show nowhere, and each line's height is bounded
    // (tags' sizes are clamped): stopping here keeps the sums of the heights
    // within the integer range.
    if (Results.MeasuredHeight > kMaxLayoutHeight) remaining = {};
  }

  Results.LinkCount = state.LinkCount;
  // Empty text still reports the height of one line in the caller's font.
  if (Results.MeasuredHeight == 0) {
    canvas->Font()->Assign(&state.StartFont);
    Results.MeasuredHeight = MarkupFontHeight(MarkupTextDC(canvas));
  }
  return !Call.MeasureOnly && result;
}

// Packs the long parameter list into a TMarkupCall, runs the main function and copies the results
// back, whether or not there was a hit.
bool DrawMarkupText(TCanvas* Canvas, const String& Text, const TRect& Rect, TCustomImageList* Images, int32_t HitX,
                    int32_t HitY, int32_t FocusLink, int32_t HoverLink, int32_t ShadowOffset, bool HitTestOnly,
                    bool MeasureOnly, bool ScaledImages, bool KeepColors, bool BlinkVisible, bool HoverOnly,
                    bool WordWrap, bool MouseDown, double ScaleFactor, TColor URLColor, TColor HoverBackColor,
                    TColor HoverFontColor, TColor ShadowColor, String& Anchor, String& PlainText, String& FocusAnchor,
                    String& AnchorTitle, int32_t& MeasuredWidth, int32_t& MeasuredHeight, int32_t& LinkCount,
                    int32_t& LinkIndex, TRect& LinkRect, TRect& ControlRect, String& ControlID, String& ControlValue,
                    String& ControlType, THTMLPictureCache* PictureCache, TPictureContainer* PictureContainer,
                    HWND ThemeWindow, TBiDiMode BiDiMode) {
  TMarkupCall call;
  call.Canvas = Canvas;
  call.Rect = Rect;
  call.Images = Images;
  call.HitX = HitX;
  call.HitY = HitY;
  call.FocusLink = FocusLink;
  call.HoverLink = HoverLink;
  call.ShadowOffset = ShadowOffset;
  call.HitTestOnly = HitTestOnly;
  call.MeasureOnly = MeasureOnly;
  call.ScaledImages = ScaledImages;
  call.KeepColors = KeepColors;
  call.BlinkVisible = BlinkVisible;
  call.HoverOnly = HoverOnly;
  call.WordWrap = WordWrap;
  call.MouseDown = MouseDown;
  call.ScaleFactor = ScaleFactor;
  call.URLColor = URLColor;
  call.HoverBackColor = HoverBackColor;
  call.HoverFontColor = HoverFontColor;
  call.ShadowColor = ShadowColor;
  call.PictureCache = PictureCache;
  call.PictureContainer = PictureContainer;
  call.ThemeWindow = ThemeWindow;
  call.BiDiMode = BiDiMode;
  TMarkupResults results;
  // These three are passed in because the main function can leave them untouched; the other
  // outputs are reset there, so their old values do not matter.
  results.Anchor = Anchor;
  results.LinkRect = LinkRect;
  results.ControlID = ControlID;
  const bool hit = DrawMarkupText(call, Text, results);
  Anchor = results.Anchor;
  PlainText = results.PlainText;
  FocusAnchor = results.FocusAnchor;
  AnchorTitle = results.AnchorTitle;
  MeasuredWidth = results.MeasuredWidth;
  MeasuredHeight = results.MeasuredHeight;
  LinkCount = results.LinkCount;
  LinkIndex = results.LinkIndex;
  LinkRect = results.LinkRect;
  ControlRect = results.ControlRect;
  ControlID = results.ControlID;
  ControlValue = results.ControlValue;
  ControlType = results.ControlType;
  return hit;
}
