#include "rendering/html/markup_links.h"

#include <cassert>

#include "rendering/html/markup_line.h"
#include "rendering/html/markup_piece_measure.h"
#include "rendering/html/markup_syntax.h"

namespace {

void SetUnderline(TCanvas* canvas, bool on) {
  TFontStyles styles = canvas->Font()->Style();
  if (on)
    styles.Include(fsUnderline);
  else
    styles.Exclude(fsUnderline);
  canvas->Font()->SetStyle(styles);
}

// Whether the hover decoration applies to the link numbered link.
bool Decorated(const TMarkupCall& call, int32_t link) { return !call.HoverOnly || call.HoverLink == link; }

}  // namespace

bool TMarkupLinks::InFocusedLink(const TMarkupLineRun& run) const {
  return run.State.InsideLink && run.State.Call.FocusLink == run.State.LinkCount - 1;
}

void TMarkupLinks::DrawFocusRectangle(TMarkupLineRun& run, int32_t top, int32_t bottom) {
  assert(run.Drawing);
  const int32_t start = FFocusFromLineStart ? MarkupLineX(run, 1) : FFocusStart;
  const int32_t end = MarkupObjectLeft(run, 0);
  // Read right to left the link's text runs leftwards from its start.
  TRect rect = (run.State.TextFlags & DT_RTLREADING) ? TRect{end, top, start, bottom} : TRect{start, top, end, bottom};
  --rect.Left;
  ++rect.Right;
  run.State.Call.Canvas->DrawFocusRect(rect);
}

void TMarkupLinks::OpenLink(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  TCanvas* canvas = call.Canvas;
  if (run.Drawing && call.FocusLink == state.LinkCount) {
    FFocusStart = MarkupObjectLeft(run, 0);
    FFocusTop = run.Line.Top;
    FFocusFromLineStart = false;
  }
  const int32_t link = ++state.LinkCount;
  const bool hovered = call.HoverLink == link;
  if (run.Drawing && Decorated(call, link)) {
    SetUnderline(canvas, true);
    if (call.HoverBackColor != clNone) {
      FSavedBrush = canvas->Brush()->Style() == bsClear ? clNone : canvas->Brush()->Color();
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(call.HoverBackColor);
    }
    if (call.HoverFontColor != clNone) {
      FSavedText = canvas->Font()->Color();
      canvas->Font()->SetColor(call.HoverFontColor);
    }
  }
  if (!call.KeepColors && (call.HoverFontColor == clNone || !hovered || !call.HoverOnly))
    canvas->Font()->SetColor(call.URLColor);
  const String upper = UpperTag(tag);
  if (HasMarkupAttribute(upper, u"HREF")) {
    // Targets keep their case.
    state.LinkTarget = MarkupAttribute(tag, u"HREF");
    state.InsideLink = true;
    // A link without a title reports none, not the title of an earlier link.
    state.LinkTitle = HasMarkupAttribute(upper, u"TITLE") ? MarkupAttribute(tag, u"TITLE") : String();
  }
  FLinkStartOffset = run.LineOffset;
  FLinkStartTop = run.Line.Top;
}

void TMarkupLinks::CloseLink(TMarkupLineRun& run) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  TCanvas* canvas = call.Canvas;
  if (run.Drawing) {
    if (Decorated(call, state.LinkCount)) {
      SetUnderline(canvas, false);
      if (call.HoverBackColor != clNone) {
        if (FSavedBrush == clNone) {
          canvas->Brush()->SetStyle(bsClear);
        } else {
          canvas->Brush()->SetStyle(bsSolid);
          canvas->Brush()->SetColor(FSavedBrush);
        }
      }
      if (call.HoverFontColor != clNone) canvas->Font()->SetColor(FSavedText);
    }
    if (!call.KeepColors) canvas->Font()->SetColor(state.StartFont.Color());
  }
  state.InsideLink = false;
  // A link found on an earlier line and closed on this one is reported where
  // this line stands.
  if (FLinkHitPending && run.Placed) {
    // A link begun on an earlier line is reported from this line's start.
    const bool fromLineStart = FLinkStartTop != run.Line.Top;
    const int32_t start = MarkupLineX(run, fromLineStart ? 0 : FLinkStartOffset);
    const int32_t end = MarkupLineX(run, run.LineOffset);
    const int32_t top = fromLineStart ? run.Line.Top : FLinkStartTop;
    // Read right to left the link runs leftwards from its start, as drawn.
    state.Out.LinkRect = (state.TextFlags & DT_RTLREADING) ? TRect{end, top, start, run.TextBottom}
                                                           : TRect{start, top, end, run.TextBottom};
    state.Out.LinkIndex = state.LinkCount;
    FLinkHitPending = false;
  }
  // Only the drawing run keeps the focus rectangle: closed by the measuring
  // run too, a rectangle carried over from the line before would grow twice.
  if (run.Drawing && call.FocusLink == state.LinkCount - 1) {
    const int32_t bottom = run.TextBottom - run.TextOffset;
    DrawFocusRectangle(run, bottom - MarkupFontHeight(MarkupTextDC(canvas)), bottom);
  }
}

void TMarkupLinks::Control(TMarkupLineRun& run, std::u16string_view tag) {
  TMarkupControlSize size{FControlWidth, FControlHeight};
  PlaceMarkupControl(run, tag, size);
  FControlWidth = size.Width;
  FControlHeight = size.Height;
}

void TMarkupLinks::TextPieceMeasured(TMarkupLineRun& run, int32_t offsetBefore, int32_t offsetAfter) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  // The run that decides the line lays it out before it is aligned, and a
  // line above or below the point has the point beside its text: a link
  // found there would report a target, title and number under a point that
  // is on no link (or on a control further down). Only the placed line's
  // text band counts.
  if (!run.Placed || !state.InsideLink) return;
  const int32_t d = MarkupPointOffset(run);
  if (offsetBefore > d || offsetAfter < d) return;
  const int32_t textBottom = run.Line.Bottom - run.TextOffset;
  if (call.HitY <= run.Line.Top || call.HitY <= textBottom - run.TextBand || call.HitY >= textBottom) return;
  state.LinkTextHit = true;
  state.Out.Anchor = state.LinkTarget;
  state.Out.AnchorTitle = state.LinkTitle;
  FLinkHitPending = true;
}

void TMarkupLinks::TextPieceDrawn(TMarkupLineRun& run) {
  if (InFocusedLink(run)) run.State.Out.FocusAnchor = run.State.LinkTarget;
}

void TMarkupLinks::ImagePlaced(TMarkupLineRun& run, int32_t width, int32_t height) {
  TMarkupRenderState& state = run.State;
  const TMarkupCall& call = state.Call;
  const int32_t x = MarkupPointOffset(run);
  if (!state.InsideLink || x <= run.LineOffset || x >= run.LineOffset + width || call.HitY <= run.Line.Top ||
      call.HitY >= run.Line.Top + height)
    return;
  // The run that decides the line already shows the ALT picture in its
  // drawing; the line as placed reports the link.
  state.ImageUnderPoint = state.ImageCounter;
  if (!run.Placed) return;
  state.ObjectHit = true;
  state.Out.Anchor = state.LinkTarget;
  state.Out.AnchorTitle = state.LinkTitle;
}

void TMarkupLinks::RunEnded(TMarkupLineRun& run) {
  if (!run.Drawing || !InFocusedLink(run)) return;
  // The focused link goes on to the next line: its rectangle closes on this
  // line and starts again one pixel into the next line from the end that
  // line starts at (its left edge, read right to left its right end), which
  // is known only once that line is placed.
  DrawFocusRectangle(run, FFocusTop, run.TextBottom);
  FFocusTop = run.TextBottom;
  FFocusFromLineStart = true;
}
