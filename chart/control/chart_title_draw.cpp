// Drawing a text block: its framed box sized to the lines, the lines in
// their alignment, and the room it takes from the chart rectangle.
#include <algorithm>

#include "chart/canvas/canvas3d.h"
#include "chart/control/chart_title.h"
#include "chart/panel/custom_zad_panel.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/device_context.h"

int32_t TChartTitle::FrameWidth() {
  if (Bevel() != bvNone) return BevelWidth();
  return Frame()->Visible() && Frame()->Color() != clSeriesAuto ? Frame()->Width() : 0;
}

// P is measured inwards from the anchored edge. For a lower block the line's height is subtracted
// too, since text is placed by its top: Bottom 200, LineHeight 15 and P 2 give 183.
int32_t TChartTitle::TitleLineY(int32_t P, int32_t LineHeight) const {
  return IOnTop ? ShapeBounds.Top + P : ShapeBounds.Bottom - LineHeight - P;
}

void TChartTitle::DrawTitle() {
  if (!Visible() || FText->Count() == 0 || !FParent) return;
  const int32_t frame = FrameWidth();
  // Other titles start from the chart rectangle as the titles drawn before them have left it; a
  // custom-positioned one keeps its own left and top.
  if (!FCustomPosition) {
    ShapeBounds = FParent->ChartRect;
    if (IOnTop) ShapeBounds.Top += frame;
  }
  TCanvas3D* canvas = FParent->Canvas();
  canvas->AssignFont(Font());
  canvas->SetTextAlign(TA_LEFT);
  const int32_t lineHeight = canvas->FontHeight();
  const int32_t linesHeight = FText->Count() * lineHeight;
  // Worked example for a top title: chart top 10, frame 2 and two lines of 15 give 12 to 42 here,
  // and the widening below makes it 10 to 44.
  if (IOnTop || FCustomPosition)
    ShapeBounds.Bottom = ShapeBounds.Top + linesHeight;
  else
    ShapeBounds.Top = ShapeBounds.Bottom - linesHeight;
  if (!FCustomPosition) {
    ShapeBounds.Left -= frame;
    ShapeBounds.Top -= frame;
    ShapeBounds.Right += frame;
    ShapeBounds.Bottom += frame;
  }
  const int32_t charWidth = canvas->TextWidth(u"W");
  if (FAdjustFrame) {
    int32_t widest = 0;
    for (int32_t i = 0; i < FText->Count(); ++i) widest = std::max(widest, canvas->TextWidth(FText->Strings(i)));
    // The extra character width is the side padding, half of which DrawLines leaves at the left
    // edge.
    const int32_t width = charWidth + frame + widest;
    switch (FAlignment) {
      case taLeftJustify: ShapeBounds.Right = ShapeBounds.Left + width; break;
      case taRightJustify: ShapeBounds.Left = ShapeBounds.Right - width; break;
      case taCenter: {
        // Right may be left over from an earlier drawing, so it is derived again from Left;
        // centring then leaves Left where it was. Left 20 and width 51 give centre 45 and a box
        // from 20 to 70.
        if (FCustomPosition) ShapeBounds.Right = ShapeBounds.Left + width;
        const int32_t centre = (ShapeBounds.Left + ShapeBounds.Right) / 2;
        const int32_t half = width / 2;
        ShapeBounds.Left = centre - half;
        ShapeBounds.Right = centre + half;
        break;
      }
    }
  }
  // The box is drawn before the lines, or it would cover them. Room is taken last because it
  // depends on the final bounds.
  Draw();
  DrawLines(frame, lineHeight, charWidth);
  if (!FCustomPosition) TakeRoom(frame, lineHeight);
}

void TChartTitle::DrawLines(int32_t FrameWidth, int32_t LineHeight, int32_t CharWidth) {
  TCanvas3D* canvas = FParent->Canvas();
  const int32_t startX = ShapeBounds.Left + CharWidth / 2;
  canvas->SetBackMode(cbmTransparent);
  // HTML text goes out in one call from the left padding; the alignment below is for plain lines.
  if (TextFormat() == ttfHtml) {
    canvas->TextOut(startX, TitleLineY(FrameWidth, LineHeight), FText->Text(), true);
    return;
  }
  const int32_t count = FText->Count();
  for (int32_t i = 0; i < count; ++i) {
    const String line = FText->Strings(i);
    const int32_t offset = IOnTop ? i * LineHeight : LineHeight * (count - i - 1);
    int32_t x = startX;
    if (FAlignment == taRightJustify)
      x = ShapeBounds.Right - canvas->TextWidth(line) - CharWidth / 2;
    else if (FAlignment == taCenter)
      x = (ShapeBounds.Left + ShapeBounds.Right) / 2 - canvas->TextWidth(line) / 2;
    canvas->TextOut(x, TitleLineY(offset + FrameWidth, LineHeight), line);
  }
}

// Shadow and emboss add to the gap only when the block is opaque. A foot without frame, with
// margin 5 and two lines of 15, moves a chart bottom of 300 to 265.
void TChartTitle::TakeRoom(int32_t FrameWidth, int32_t LineHeight) {
  int32_t gap = FVertMargin + FrameWidth;
  if (!Transparent()) {
    if (Shadow() && Shadow()->Visible()) gap += Shadow()->VertSize();
    if (HasEmboss() && Emboss()->Visible()) gap += Emboss()->VertSize();
  }
  if (IOnTop)
    FParent->ChartRect.Top = ShapeBounds.Bottom + gap;
  else
    FParent->ChartRect.Bottom = ShapeBounds.Bottom - gap - FText->Count() * LineHeight;
  // The edge was written directly, so the sizes derived from the rectangle must be brought up to
  // date before the next part is laid out.
  FParent->ReCalcWidthHeight();
}
