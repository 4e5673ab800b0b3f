// The room an axis takes at the border of the chart rectangle, and whether a
// point hits the axis.
#include "chart/axes/axis_angles.h"
#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_axis_panel.h"

// Moves the edge the axis stands on towards the middle of the rectangle, so successive calls stack
// their parts from the outside in.
void TChartAxis::ShiftRectEdge(TRect& Rect, int32_t Size) const {
  if (FHorizontal) {
    if (FOtherSide)
      Rect.Top += Size;
    else
      Rect.Bottom -= Size;
  } else if (FOtherSide) {
    Rect.Right -= Size;
  } else {
    Rect.Left += Size;
  }
}

// The opposite direction to ShiftRectEdge: away from the chart, which means smaller pixels at the
// top and left.
int32_t TChartAxis::MoveOutwards(int32_t Pos, int32_t Amount) const {
  const bool towardsSmaller = FHorizontal ? FOtherSide : !FOtherSide;
  return towardsSmaller ? Pos - Amount : Pos + Amount;
}

int32_t TChartAxis::TicksAndLineSize() const {
  int32_t size = 0;
  if (FAxisPen->Visible()) size += FAxisPen->Width() + 1;
  if (FTicks->Visible()) size += FTickLength;
  // Minor ticks share the room of the line and the major ticks instead of adding to it. A pen of
  // width 1 and ticks of 4 take 6; minor ticks of 8 raise that to 8, while minor ticks of 3 change
  // nothing.
  if (FMinorTicks->Visible() && FMinorTickLength >= size) size = FMinorTickLength;
  return size;
}

int32_t TChartAxis::TextSpaceAcross(int32_t FixedSize, int32_t Angle, const String& Text, bool ForLabels) {
  if (FixedSize != 0) return FixedSize;
  // Only level texts on a horizontal axis and upright ones on a vertical axis
  // stand across it with their height; any other slant takes their length.
  const int32_t angle = NormalAngle(Angle);
  const bool across = FHorizontal ? angle == 0 || angle == 180 : IsUpright(angle);
  if (across) return FParentChart->Canvas()->FontHeight();
  if (ForLabels) return MaxLabelsWidth();
  int32_t lines = 0;
  return FParentChart->MultiLineTextWidth(Text, lines);
}

int32_t TChartAxis::LabelsSpace() {
  // The font has to be on the canvas first, because the text is measured with the canvas' current
  // font.
  FParentChart->Canvas()->AssignFont(LabelsFont());
  const int32_t size = TextSpaceAcross(FLabelsSize, FLabelsAngle, String(), true);
  return FLabelsAlternate ? 2 * size : size;
}

int32_t TChartAxis::TitleSpace() {
  FParentChart->Canvas()->AssignFont(FTitle->Font());
  return TextSpaceAcross(FTitleSize, FTitle->Angle(), FTitle->Caption(), false);
}

// With TakeRoom, Rect shrinks by the title, then the labels, then the wall, line and ticks, so the
// title ends up outermost. Without it Rect stays as it is and the positions are worked outwards
// from the axis line.
void TChartAxis::ReserveAxisSpace(TRect& Rect, bool TakeRoom) {
  IAxisDateTime = IsDateTime();
  const TRect original = Rect;
  if (!TakeRoom) {
    PosAxis = ApplyPositionPercent(SideOfRect(Rect), Rect);
    PosLabels = MoveOutwards(PosAxis, TicksAndLineSize());
    PosTitle = MoveOutwards(PosLabels, LabelsSpace());
    return;
  }
  if (IDepthAxis) {
    PosTitle = FOtherSide ? Rect.Right : Rect.Left;
  } else if (FTitle && FTitle->Visible() && !FTitle->Caption().empty()) {
    ShiftRectEdge(Rect, TitleSpace());
    PosTitle = SideOfRect(Rect);
  }
  if (Labels()) {
    int32_t size = LabelsSpace();
    if (const TAxisCalcPosLabels& hook = FParentChart->Axes()->CalcPosLabels) size = hook(this, size);
    ShiftRectEdge(Rect, size);
    PosLabels = SideOfRect(Rect);
  }
  const int32_t lineRoom = FParentChart->WallSizeOfAxis(this) + TicksAndLineSize();
  if (lineRoom > 0) ShiftRectEdge(Rect, lineRoom);
  // The percentage refers to the rectangle as it came in, since Rect has been narrowed by now.
  PosTitle = ApplyPositionPercent(PosTitle, original);
  PosLabels = ApplyPositionPercent(PosLabels, original);
}

bool TChartAxis::Clicked(TPoint P) {
  if (!IsVisible) return false;
  int32_t low = PosAxis, high = PosAxis;
  if (Labels()) {
    // The hit area spans from the labels to the axis line plus 3 pixels on the far side of the
    // line. Ordering the two positions keeps low below high whichever side the labels are on.
    if (PosLabels < PosAxis) {
      low = PosLabels;
      high = PosAxis + 3;
    } else {
      low = PosAxis - 3;
      high = PosLabels;
    }
  }
  TRect r = FHorizontal ? TRect{IStartPos, low, IEndPos, high} : TRect{low, IStartPos, high, IEndPos};
  if (FParentChart->View3D()) r = FParentChart->Canvas()->CalcRect3D(r, FOtherSide ? FParentChart->Width3D() : 0);
  return P.x >= r.Left && P.x <= r.Right && P.y >= r.Top && P.y <= r.Bottom;
}
