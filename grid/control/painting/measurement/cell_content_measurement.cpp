// How much room a cell's content takes as the painter draws it: plain text
// line by line, mark-up through the mini-HTML renderer, rich text through the
// hidden rich edit, word-wrapped text at the cell's width and rotated text by
// its rotated extent. Column and row sizing, the editor and the in-cell scroll
// bar size themselves by it.
#include <algorithm>

#include "grid/control/cellobjects/cell_scroll_bar.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/graphics/rotated_text_geometry.h"
#include "grid/control/painting/text/trailing_overhang.h"
#include "grid/editors/richtext/daz_rich_edit.h"
#include "grid/exchange/cell_plain_text.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/draw_text.h"
#include "platform/graphics/font.h"
#include "rendering/html/draw_markup_text.h"
#include "rendering/html/picture_container.h"
#include "rendering/text/line_breaks.h"
#include "rendering/text/links.h"
#include "rendering/text/text_kind.h"

namespace {

// Wide and high enough for any mark-up measured without a width limit.
constexpr int32_t kUnboundedExtent = 65535;

// The line break SplitFirstLine leaves at the end of a line takes no room.
void DropLineBreak(String& line) {
  while (!line.empty() && (line.back() == u'\r' || line.back() == u'\n')) line.pop_back();
}

// Texts are measured on a memory canvas of their own: a grid measures
// before it has a window as well, and its own canvas keeps its font.
TCanvas* MeasuringCanvas() {
  static TBitmap* bitmap = [] {
    auto* b = new TBitmap;
    b->SetSize(1, 1);
    return b;
  }();
  return bitmap->Canvas();
}

}  // namespace

TSize TRevUvarorEvur::GetCellTextSize(int32_t ACol, int32_t ARow, bool VS, bool SB) {
  return MeasureCellContent(ACol, RealToDisplCol(ACol), VS, SB, ARow);
}

TSize TRevUvarorEvur::MeasureCellContent(int32_t ACol, int32_t DisplCol, bool VS, bool SB, int32_t ARow) {
  String text = GetFormattedCell(ACol, ARow);
  int32_t kind = DetectTextKind(text, Priv->FEnableHTML);
  TCanvas* canvas = MeasuringCanvas();
  TGridDrawState noState;
  // The fixed-cell test takes the displayed column and the cell's own font
  // the real one, so a cell beside a hidden column measures in its own font.
  GetFontProperties(DisplCol, ACol, ARow, noState, canvas->Font(), canvas->Brush(), true);
  canvas->Font()->SetSize(canvas->Font()->Size() + Priv->FZoomFactor);
  if (kind == tkFormula) {
    text = EvaluateCell(ACol, ARow);
    kind = tkPlain;
  }

  TRect rc = CellRect(DisplCol, ARow);
  rc.Left += Priv->FXYOffset.x;
  rc.Top += Priv->FXYOffset.y;
  if (!Priv->FXYOffsetTopLeftOnly) {
    rc.Right -= Priv->FXYOffset.x;
    rc.Bottom -= Priv->FXYOffset.y;
  }
  if (SB) rc.Right -= kCellScrollBarWidth;

  if (kind == tkMarkup) {
    if (!VS) rc.Right = kUnboundedExtent;
    rc.Bottom = kUnboundedExtent;
    TMarkupCall call;
    call.Canvas = canvas;
    call.Rect = rc;
    call.Images = CellImageList();
    call.ShadowOffset = 1;
    call.MeasureOnly = true;
    call.WordWrap = !Priv->FEnhTextSize;
    call.URLColor = Priv->FURLColor;
    call.ShadowColor = clGray;
    call.PictureContainer = dynamic_cast<TPictureContainer*>(Priv->FPictureContainer);
    call.BiDiMode = BiDiMode();
    TMarkupResults results;
    DrawMarkupText(call, text, results);
    return {results.MeasuredWidth + 2, results.MeasuredHeight + 2};
  }

  // The rich edit lays the text out once the grid has a window; before,
  // its plain text is measured.
  const bool richText = kind == tkRichText && !IsDesigning();
  TDazRichEdit* rich = richText && HandleAllocated() ? RichEdit() : nullptr;
  if (richText && !rich) text = RichTextToPlain(text);
  if (rich) {
    rich->Clear();
    rich->SetBounds(0, 0, 0, 0);
    rich->SetWordWrap(false);
    CellToRich(ACol, ARow, rich);
    canvas->Font()->SetName(rich->SelAttributes()->Name());
    canvas->Font()->SetSize(rich->SelAttributes()->Size());
    canvas->Font()->SetStyle(rich->SelAttributes()->Style());
    text = rich->Text();
  }

  int32_t angle = 0;
  const bool rotated = IsRotated(ACol, ARow, angle);

  TSize size;
  if (VS) {
    rc.Left += 2;
    rc.Top += 2;
    rc.Right -= 2;
    rc.Bottom -= 2;
    // The empty last line of a text being typed counts as a line.
    if (Priv->FEditMode && DisplCol == Col() && ARow == Row() && !text.empty() && text.back() == u'\n') text += u'w';
    const uint32_t flags =
        DT_EDITCONTROL | DT_NOPREFIX | DT_CALCRECT | DT_EXPANDTABS | (rotated ? DT_SINGLELINE : DT_WORDBREAK);
    size.cy = DrawText(canvas->RealizedHandle(), text, &rc, flags);
    size.cx = rc.Right - rc.Left;
  } else {
    const bool stripScheme = kind != tkRichText && Priv->FURLShow && !Priv->FURLFull;
    int32_t lines = 0;
    do {
      String line;
      SplitFirstLine(text, Priv->FMultilinecells, line);
      DropLineBreak(line);
      if (stripScheme) RemoveUrlScheme(line);
      // The ink a line's last glyph draws past its advance needs room too.
      size.cx = std::max(size.cx, canvas->TextWidth(line) + TrailingOverhang(canvas->RealizedHandle(), line));
      ++lines;
    } while (!text.empty());
    size.cy = canvas->TextHeight(u"gh") * lines;
  }

  if (rotated) size = RotatedTextExtent(size.cx, size.cy, angle);

  if (rich) {
    rich->SetBounds(0, 0, rc.Right - rc.Left, rc.Bottom - rc.Top);
    rich->SetWordWrap(true);
    rich->SetWordWrap(false);
    rich->SetWordWrap(WordWrap());
    size = {rich->ReqWidth(), rich->ReqHeight()};
  }
  return size;
}
