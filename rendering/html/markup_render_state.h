#pragma once
// The state of one DrawMarkupText call: what the caller asked, what it gets
// back, the style and flags the tags change, kept across lines and shared by
// both runs of a line, and the in/out values of one run of a line.
#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/windowing/win_types.h"
#include "rendering/html/markup_drawing_aids.h"
#include "rendering/html/picture_container.h"

// The arguments of a call that stay as given.
struct TMarkupCall {
  TCanvas* Canvas = nullptr;
  TRect Rect;
  TCustomImageList* Images = nullptr;
  int32_t HitX = -1, HitY = -1;
  int32_t FocusLink = -1, HoverLink = -1;
  int32_t ShadowOffset = 0;
  bool HitTestOnly = false, MeasureOnly = false, ScaledImages = false, KeepColors = false, BlinkVisible = true,
       HoverOnly = false, WordWrap = false, MouseDown = false;
  double ScaleFactor = 1.0;
  TColor URLColor = clBlue, HoverBackColor = clNone, HoverFontColor = clNone, ShadowColor = clGray;
  THTMLPictureCache* PictureCache = nullptr;
  TPictureContainer* PictureContainer = nullptr;
  HWND ThemeWindow = nullptr;
  TBiDiMode BiDiMode = bdLeftToRight;
};

// What a call reports back.
struct TMarkupResults {
  String Anchor, PlainText, FocusAnchor, AnchorTitle;
  int32_t MeasuredWidth = 0, MeasuredHeight = 0, LinkCount = 0, LinkIndex = -1;
  TRect LinkRect, ControlRect;
  String ControlID, ControlValue, ControlType;
};

struct TMarkupRenderState;
struct TMarkupLineRun;

// The link, hit-test and in-text control work inside the line loop: links
// (<A> and </A>), in-text controls (<CONTROL>), the hit tests of text pieces
// and images and the focus rectangle. Without it the renderer consumes these
// tags without effect and reports no hits.
class TMarkupInteraction {
 public:
  virtual ~TMarkupInteraction() = default;
  virtual void OpenLink(TMarkupLineRun& run, std::u16string_view tag) = 0;
  virtual void CloseLink(TMarkupLineRun& run) = 0;
  virtual void Control(TMarkupLineRun& run, std::u16string_view tag) = 0;
  // A text piece laid out in measuring mode between two line offsets.
  virtual void TextPieceMeasured(TMarkupLineRun& run, int32_t offsetBefore, int32_t offsetAfter) = 0;
  // A text piece drawn (the focused link takes its target).
  virtual void TextPieceDrawn(TMarkupLineRun& run) = 0;
  // An image sized at the current line offset.
  virtual void ImagePlaced(TMarkupLineRun& run, int32_t width, int32_t height) = 0;
  // The end of a run of a line (a link still open finishes its focus rectangle).
  virtual void RunEnded(TMarkupLineRun& run) = 0;
};

struct TMarkupRenderState {
  TMarkupRenderState(const TMarkupCall& call, TMarkupResults& results) : Call(call), Out(results) {}
  const TMarkupCall& Call;
  TMarkupResults& Out;
  uint32_t TextFlags = 0;
  // The font the call began with, and the font each pass left at the end of
  // the last line.
  TFont StartFont, DrawFont, MeasureFont;
  TColor StartBrushColor = clNone, StartPenColor = clBlack;
  int32_t StartPenWidth = 1;
  bool Shadow = false, Hidden = false, Superscript = false, Subscript = false, ErrorMark = false;
  bool ParagraphBackground = false;
  int32_t ListLevel = 0;
  int32_t Alignment = 0;  // of the following lines: 0 left, 1 right, 2 centre
  int32_t Indent = 0;
  // Saved for closing tags: the background of <FONT> and <BODY>, the
  // paragraph background of <P>, and the colours before <HI>.
  TColor FontBackground = clNone, ParagraphBackgroundColor = clNone;
  TColor HighlightSavedText = clNone, HighlightSavedBrush = clNone;
  TRotatedFontSelection Rotation;
  // Link state (kept by the interaction; the line loop remembers and restores it).
  bool InsideLink = false;
  String LinkTarget, LinkTitle;
  int32_t LinkCount = 0;
  int32_t ImageCounter = 0, ImageUnderPoint = -1;
  bool LinkTextHit = false, ObjectHit = false;
  bool Themed = false;
  TMarkupInteraction* Interaction = nullptr;
};

// A text piece as the measuring run laid it out: its line offsets, and
// whether it goes on with a word of a left-to-right script that the piece
// before it began (the two met at a tag).
struct TMarkupPieceSpan {
  int32_t Before = 0, After = 0;
  bool JoinsPrevious = false;
  bool EndsInWord = false;
};

// One run of RenderMarkupLine over a line.
struct TMarkupLineRun {
  explicit TMarkupLineRun(TMarkupRenderState& state) : State(state) {}
  TMarkupRenderState& State;
  bool Drawing = false;
  bool FirstRun = false;  // the measuring run that decides the line
  // The run that lays the line out where it stands (aligned and indented):
  // only what the point finds in it is reported.
  bool Placed = false;
  TRect Line;  // the line rectangle
  // The height of "gh" in the font the line began with: links are found in
  // the band of that height above the line's text bottom.
  int32_t TextBand = 0;
  // In/out for the line: width, height (only grows), extents, text offset.
  int32_t Width = 0, Height = 0, SuperscriptExtent = 0, SubscriptExtent = 0, TextOffset = 0;
  // Local state of the run.
  int32_t PenX = 0, RightEdge = 0, TextTop = 0, TextBottom = 0;
  // Read right to left: where the line's first piece ends as drawn.
  int32_t LineEnd = 0;
  int32_t LineOffset = 0;
  bool LineFull = false, Break = false, BulletSeen = false;
  // A text piece, image or control stands in the line (bullets and indents
  // do not count).
  bool HoldsContent = false;
  // Read right to left: the text pieces the measuring run laid out, handed
  // to the drawing run, which keeps the pieces of one left-to-right word in
  // their reading order; and how many of them it has drawn.
  std::vector<TMarkupPieceSpan> Pieces;
  size_t DrawnPieces = 0;
};
