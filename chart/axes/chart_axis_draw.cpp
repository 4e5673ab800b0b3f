// Drawing one axis: its title, the label pass, the axis line, the outer and
// inner ticks, the grid and the minor marks, flat or through the 3-D
// projection of the panel's canvas; and the entry points that draw an axis
// at positions and ranges of the caller's choosing.
#include <cmath>
#include <utility>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/panel/custom_axis_panel.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"

namespace {

// The colour the default grid colour is drawn in.
constexpr TColor kDefaultGridColor = 0x808080;

// Switches a pen's change notification off for a while.
class TQuietPen {
 public:
  // The handler is moved out before the pen's own is cleared. The explicit nullptr matters because
  // a moved-from handler isn't guaranteed to be empty.
  explicit TQuietPen(TPen* APen) : FPen(APen), FSaved(std::move(APen->OnChange)) { FPen->OnChange = nullptr; }
  ~TQuietPen() { FPen->OnChange = std::move(FSaved); }
  // A copy would put the handler back a second time, so exactly one guard owns the saved handler.
  TQuietPen(const TQuietPen&) = delete;
  TQuietPen& operator=(const TQuietPen&) = delete;

 private:
  TPen* FPen;
  TNotifyEvent FSaved;
};

// The identifier the panel gives a standard axis, naming its drawing group;
// custom axes have none.
String AxisIdentifier(const TChartAxis* Axis) {
  // Axes are matched by identity with the panel's six standard axes, so a renamed or restyled axis
  // still gets its own identifier.
  const TCustomAxisPanel* chart = Axis->ParentChart();
  const std::pair<const TChartAxis*, const char16_t*> standard[] = {
      {chart->BottomAxis(), u"Bottom"}, {chart->TopAxis(), u"Top"},     {chart->LeftAxis(), u"Left"},
      {chart->RightAxis(), u"Right"},   {chart->DepthAxis(), u"Depth"}, {chart->DepthTopAxis(), u"DepthTop"}};
  for (const auto& [axis, identifier] : standard)
    if (axis == Axis) return identifier;
  // Draw opens its group with this empty name too, so that BeginGroup and EndGroup stay paired for
  // custom axes.
  return String();
}

}  // namespace

// ---- positions

int32_t TChartAxis::SideOfRect(const TRect& Rect) const {
  // The unswitched side is the bottom for a horizontal axis and the left for a vertical one;
  // OtherSide selects the opposite edge.
  if (FHorizontal) return FOtherSide ? Rect.Top : Rect.Bottom;
  return FOtherSide ? Rect.Right : Rect.Left;
}

int32_t TChartAxis::ApplyPositionPercent(int32_t Pos, const TRect& Rect) const {
  if (FPositionPercent == 0) return Pos;
  const int32_t extent = FHorizontal ? Rect.Bottom - Rect.Top : Rect.Right - Rect.Left;
  // In pixel units the setting is the distance itself, otherwise it is a share of the rectangle's
  // extent across the axis. A left axis at 50 with 25 percent of a 400 pixel wide rectangle moves
  // in by 100, to 150.
  const int32_t amount = static_cast<int32_t>(FPositionUnits == muPixels ? Round(FPositionPercent)
                                                                         : Round(FPositionPercent * 0.01 * extent));
  // Inwards is the opposite of outwards.
  return MoveOutwards(Pos, -amount);
}

int32_t TChartAxis::DepthLabelsY() const {
  // The other side is the floor's front edge, where the depth axis' line runs.
  const TRect& r = FParentChart->ChartRect;
  return FOtherSide ? r.Bottom - IZPos : r.Top + IZPos;
}

// ---- the drawing

void TChartAxis::Draw(bool CalcPosAxis) {
  TCanvas3D* canvas = FParentChart->Canvas();
  // Without CalcPosAxis, PosAxis keeps what the caller stored; CustomDrawStartEnd relies on this
  // to draw the axis away from the chart rectangle.
  if (CalcPosAxis) {
    const TRect& rect = FParentChart->ChartRect;
    PosAxis = ApplyPositionPercent(SideOfRect(rect), rect);
  }
  canvas->BeginGroup(AxisIdentifier(this), nullptr);
  IAxisDateTime = IsDateTime();
  DrawTitle();
  // The alternating label rows restart with every drawing: a horizontal axis begins with the inner
  // row, a vertical one with the outer row. Without the reset the rows could swap from one drawing
  // to the next.
  FInnerLabelRow = FHorizontal;
  // Labels that go behind the lines are painted during CalcLabels itself, so the group has to
  // enclose that call. Otherwise the pass only collects items, which are painted at the end of
  // this method.
  if (FLabelsBehind) canvas->BeginGroup(u"Labels", nullptr);
  CalcLabels();
  if (FLabelsBehind) canvas->EndGroup();

  canvas->SetBackMode(cbmTransparent);
  canvas->Brush()->SetStyle(bsClear);
  DrawAxisLine();
  // Tick is filled by CalcLabels, so ticks, grid and minor marks must come after the label pass.
  const int32_t tickCount = static_cast<int32_t>(Tick.size());
  if (FTickLength != 0) DrawTicks(FTicks.get(), Tick, 1, FTickLength, u"Ticks");
  DrawGrids(tickCount);
  // Negative offset and length turn the outer tick into an inner one. On a left axis at 50 with no
  // wall, an outer tick of length 4 runs from 49 to 45 and an inner one from 51 to 55.
  if (FTickInnerLength != 0) DrawTicks(FTicksInner.get(), Tick, -1, -FTickInnerLength, u"InnerTicks");
  if (tickCount > 0) {
    const std::vector<int32_t> minor = MinorPositions();
    if (FMinorTickLength != 0) DrawTicks(FMinorTicks.get(), minor, 1, FMinorTickLength, u"MinorTicks");
    if (FMinorGrid->Visible()) {
      canvas->AssignVisiblePen(FMinorGrid.get());
      for (int32_t p : minor) DrawGridLine(p);
    }
  }
  canvas->SetBackMode(cbmOpaque);

  // Painted last, these labels lie over the grid and ticks.
  if (!FLabelsBehind) {
    canvas->BeginGroup(u"Labels", nullptr);
    for (int32_t i = 0; i < FItems->Count(); ++i) {
      TAxisItem* item = FItems->Items(i);
      if (!FItems->Automatic && !item->EffectiveFormat()->Visible()) continue;
      // Custom items may hold values outside the drawn range and are skipped here. Automatic items
      // aren't tested, since the label pass made them for this drawing.
      if (!FItems->Automatic && (item->Value() < FMinimum || item->Value() > FMaximum)) continue;
      // The label pass gave automatic items their final text, which the label
      // event may have emptied; only a custom item's empty text stands for
      // its value.
      const bool valueText = !FItems->Automatic && item->Text().empty();
      PaintLabel(item->LabelPos, valueText ? LabelValue(item->Value()) : item->Text(), item->EffectiveFormat());
    }
    canvas->EndGroup();
  }
  canvas->EndGroup();
}

void TChartAxis::DrawTitle() {
  // The test comes before BeginGroup, so an absent, hidden or empty title leaves no empty group
  // behind.
  if (!FTitle || !FTitle->Visible() || FTitle->Caption().empty()) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->BeginGroup(u"Title", nullptr);
  canvas->AssignFont(FTitle->Font());
  canvas->SetBackMode(cbmTransparent);
  if (IDepthAxis) {
    // The text grows away from the chart: to the right of PosTitle on the other side, else to the
    // left of it. Left alignment is put back after the title.
    canvas->SetTextAlign(FOtherSide ? TA_LEFT : TA_RIGHT);
    canvas->RotateLabel3D(PosTitle, DepthLabelsY(), FParentChart->Width3D() / 2, FTitle->Caption(), FTitle->Angle());
    canvas->SetTextAlign(TA_LEFT);
  } else {
    // A title containing an "E" would otherwise be open to the mantissa and exponent form meant
    // for number labels. The guard ends the suspension when this block is left, by an exception
    // too.
    FExponentSuspended = true;
    const TScopeExit resume([this] { FExponentSuspended = false; });
    if (FHorizontal)
      DrawAxisLabel(ICenterPos, PosTitle, FTitle->Angle(), FTitle->Caption(), FTitle.get());
    else
      DrawAxisLabel(PosTitle, ICenterPos, FTitle->Angle(), FTitle->Caption(), FTitle.get());
  }
  canvas->EndGroup();
}

void TChartAxis::DrawAxisLine() {
  TCanvas3D* canvas = FParentChart->Canvas();
  // Set before the visibility test because DrawTick needs the wall size even when the axis line is
  // hidden.
  IWallSize = FParentChart->WallSizeOfAxis(this);
  if (!FAxisPen->Visible()) return;
  canvas->AssignVisiblePen(FAxisPen.get());
  const TPenLineMode mode = FAxisPen->LineMode();
  // Solid bodies are filled in the axis pen's colour, with the pen cleared so that they get no
  // outline.
  if (mode != lmLine) {
    canvas->Pen()->SetStyle(psClear);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FAxisPen->Color());
  }
  // A handler replaces the built-in line entirely; the pen, brush and wall size are already set
  // when it runs.
  if (OnDrawAxis) {
    OnDrawAxis(this);
    return;
  }
  const bool is3D = FParentChart->View3D();
  const int32_t w = FAxisPen->Width();
  auto horizontalBody = [&](int32_t x0, int32_t x1, int32_t y) {
    if (!is3D)
      canvas->DoHorizLine(x0, x1, y);
    else if (mode == lmLine)
      canvas->HorizLine3D(x0, x1, y, IZPos);
    else if (mode == lmCylinder)
      canvas->Cylinder(false, x0, y - w, x1, y + w, IZPos - w, IZPos + w, true);
    else
      canvas->Cube(x0, x1, y - w, y + w, IZPos - w, IZPos + w, true, 0);
  };
  auto verticalBody = [&](int32_t x, int32_t y0, int32_t y1) {
    if (!is3D)
      canvas->DoVertLine(x, y0, y1);
    else if (mode == lmLine)
      canvas->VertLine3D(x, y0, y1, IZPos);
    else if (mode == lmCylinder)
      canvas->Cylinder(true, x - w, y0, x + w, y1, IZPos - w, IZPos + w, true);
    else
      canvas->Cube(x - w, x + w, y0, y1, IZPos - w, IZPos + w, true, 0);
  };
  // On a depth axis IStartPos and IEndPos are depths, so the line runs along z at a fixed x of
  // PosAxis and exists only in the 3-D view.
  if (IDepthAxis) {
    if (!is3D) return;
    const TRect& r = FParentChart->ChartRect;
    const int32_t y =
        FOtherSide ? FParentChart->WallSizeOfAxis(FParentChart->BottomAxis()) + r.Bottom - IZPos : r.Top - IZPos;
    canvas->ZLine3D(PosAxis, y, IStartPos, IEndPos);
  } else if (FHorizontal) {
    // The bottom line lies below the bottom wall and is lengthened by the side walls so that it
    // reaches their outer edges. With start 50, end 450, PosAxis 300, left and bottom walls of 5
    // and no right wall, it runs from 45 to 450 at y 305.
    if (FOtherSide)
      horizontalBody(IStartPos, IEndPos, PosAxis);
    else
      horizontalBody(IStartPos - FParentChart->WallSizeOfAxis(FParentChart->LeftAxis()),
                     IEndPos + FParentChart->WallSizeOfAxis(FParentChart->RightAxis()), PosAxis + IWallSize);
  } else {
    verticalBody(FOtherSide ? PosAxis + IWallSize : PosAxis - IWallSize, IStartPos,
                 IEndPos + FParentChart->WallSizeOfAxis(FParentChart->BottomAxis()));
  }
}

// p is the place along the axis, a depth on a depth axis. The wall size is added on the same sides
// as in DrawAxisLine, so ticks start from the drawn line; a top axis has no wall shift in either
// method.
void TChartAxis::DrawTick(int32_t p, int32_t o, int32_t l) {
  TCanvas3D* canvas = FParentChart->Canvas();
  const bool is3D = FParentChart->View3D();
  auto vertical = [&](int32_t x, int32_t y0, int32_t y1) {
    if (is3D)
      canvas->VertLine3D(x, y0, y1, IZPos);
    else
      canvas->DoVertLine(x, y0, y1);
  };
  auto horizontal = [&](int32_t x0, int32_t x1, int32_t y) {
    if (is3D)
      canvas->HorizLine3D(x0, x1, y, IZPos);
    else
      canvas->DoHorizLine(x0, x1, y);
  };
  if (IDepthAxis) {
    const int32_t y = DepthLabelsY();
    if (FOtherSide)
      canvas->HorizLine3D(PosAxis + o, PosAxis + o + l, y, p);
    else
      canvas->HorizLine3D(PosAxis - o, PosAxis - o - l, y, p);
  } else if (FHorizontal) {
    if (FOtherSide)
      vertical(p, PosAxis - o, PosAxis - o - l);
    else
      vertical(p, PosAxis + IWallSize + o, PosAxis + IWallSize + o + l);
  } else if (FOtherSide) {
    horizontal(PosAxis + IWallSize + o, PosAxis + IWallSize + o + l, p);
  } else {
    horizontal(PosAxis - IWallSize - o, PosAxis - IWallSize - o - l, p);
  }
}

void TChartAxis::DrawTicks(TTicks* Pen, const std::vector<int32_t>& Positions, int32_t Offset, int32_t Length,
                           const String& Group) {
  if (!Pen->Visible()) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->BeginGroup(Group, nullptr);
  canvas->AssignVisiblePen(Pen);
  for (int32_t p : Positions) DrawTick(p, Offset, Length);
  canvas->EndGroup();
}

void TChartAxis::DrawGridLine(int32_t p) {
  // Both ends are excluded, so no grid line is drawn over the axis' limits: on an axis from 50 to
  // 450, a tick at 50 gets none.
  if (!(p > IStartPos && p < IEndPos)) return;
  TCanvas3D* canvas = FParentChart->Canvas();
  const TRect& r = FParentChart->ChartRect;
  if (IDepthAxis) {
    // Each depth tick gives two connected lines, one up the left side and one across the floor,
    // both at depth p.
    canvas->VertLine3D(r.Left, r.Top, r.Bottom, p);
    canvas->HorizLine3D(r.Left, r.Right, r.Bottom, p);
    return;
  }
  if (!FParentChart->View3D()) {
    int32_t from = FHorizontal ? r.Top + 1 : r.Left + 1;
    int32_t to = FHorizontal ? r.Bottom : r.Right;
    // With a partner, the lines cover only the stretch the partner axis takes instead of the whole
    // rectangle.
    if (FUsePartnerAxis && FPartnerAxis) {
      // The partner's ends: its maximum at the far end the rectangle gives.
      int32_t atMax = FPartnerAxis->CalcPosValue(FPartnerAxis->Maximum());
      int32_t atMin = FPartnerAxis->CalcPosValue(FPartnerAxis->Minimum());
      // Inverting exchanges the pixel ends, so the swap keeps from at the top or left. A vertical
      // partner between pixels 100 and 200 gives lines from 100 to 200 either way.
      if (FPartnerAxis->Inverted()) std::swap(atMax, atMin);
      if (FHorizontal) {
        from = atMax;
        to = atMin;
      } else {
        from = atMin;
        to = atMax;
      }
    }
    if (FHorizontal)
      canvas->DoVertLine(p, from, to);
    else
      canvas->DoHorizLine(from, to, p);
    return;
  }
  const int32_t depth = FParentChart->Width3D();
  if (FParentChart->AxisBehind()) {
    if (!IHideBackGrid) {
      if (FHorizontal)
        canvas->VertLine3D(p, r.Top + 1, r.Bottom, depth);
      else
        canvas->HorizLine3D(r.Left + 1, r.Right, p, depth);
    }
    // ZPosition is a percentage of the depth where the side line begins; it ends at the back. A
    // depth of 40 with 25 percent gives a line from 10 to 40, and 100 percent leaves nothing to
    // draw.
    const int32_t z = static_cast<int32_t>(Round(depth * FGrid->ZPosition() * 0.01));
    if (!IHideSideGrid && z != depth) {
      if (FHorizontal)
        canvas->ZLine3D(p, PosAxis, z, depth);
      else
        canvas->ZLine3D(PosAxis, p, z, depth);
    }
  } else if (FHorizontal) {
    canvas->VertLine3D(p, r.Top + 1, r.Bottom, 0);
  } else {
    canvas->HorizLine3D(r.Left + 1, r.Right, p, 0);
  }
}

void TChartAxis::DrawGrids(int32_t TickCount) {
  // The event comes before the visibility test, so it fires for a hidden grid as well.
  if (OnDrawGrids) OnDrawGrids(this);
  if (!FGrid->Visible()) return;
  // Callers may ask for more lines than there are ticks; the limit keeps the indexing below within
  // Tick.
  TickCount = std::min(TickCount, static_cast<int32_t>(Tick.size()));
  TCanvas3D* canvas = FParentChart->Canvas();
  canvas->BeginGroup(u"Grid", nullptr);
  canvas->SetBackMode(cbmTransparent);
  canvas->Brush()->SetStyle(bsClear);
  const TColor color = FGrid->Color() == clDefault ? kDefaultGridColor : FGrid->Color();
  canvas->AssignVisiblePenColor(FGrid.get(), color);
  // A value below 1 counts as 1, which also keeps the remainder operations from dividing by zero.
  const int32_t every = std::max(1, FGrid->DrawEvery());
  const auto at = [&](int32_t i) { return Tick[static_cast<size_t>(i)]; };
  // Centred lines lie midway between neighbouring ticks, so the loop starts at 1: ticks at 100 and
  // 150 give one line at 125.
  if (FGrid->Centered()) {
    for (int32_t i = 1; i < TickCount; ++i)
      if (i % every == 0) DrawGridLine(static_cast<int32_t>(Round((at(i) + at(i - 1)) * 0.5)));
  } else {
    for (int32_t i = 0; i < TickCount; ++i)
      if (i % every == 0) DrawGridLine(at(i));
  }
  canvas->EndGroup();
}

std::vector<int32_t> TChartAxis::MinorPositions() const {
  std::vector<int32_t> marks;
  const int32_t n = FMinorTickCount;
  if (Tick.empty() || n <= 0) return marks;
  auto keep = [&](int32_t p) {
    if (p > IStartPos && p < IEndPos) marks.push_back(p);
  };
  if (!FLogarithmic) {
    if (Tick.size() < 2) return marks;
    // The first gap sets the spacing for marks beyond both end ticks. Ticks at 100 and 140 with
    // three minor marks give a step of 10: 90, 80, 70 before, 150, 160, 170 after, and 110 to 130
    // between. Descending ticks give a negative step, which still leads outwards.
    const double d = (Tick[1] - Tick[0]) / static_cast<double>(n + 1);
    for (int32_t j = 1; j <= n; ++j) {
      keep(Tick.front() - static_cast<int32_t>(Round(j * d)));
      keep(Tick.back() + static_cast<int32_t>(Round(j * d)));
    }
    for (size_t i = 1; i < Tick.size(); ++i) {
      const double span = (Tick[i] - Tick[i - 1]) / static_cast<double>(n + 1);
      for (int32_t j = 1; j <= n; ++j) keep(Tick[i] - static_cast<int32_t>(Round(j * span)));
    }
    return marks;
  }
  // The decade loops need a base above 1 to make progress and a positive range to have logarithms;
  // the negated comparisons also turn away NaN.
  if (!(FLogarithmicBase > 1) || !(IMinimum > 0) || !(IMaximum > 0)) return marks;
  // Decade by decade from one power below the value at the last tick.
  const double atLast = CalcPosPoint(Tick.back());
  if (!(atLast > 0)) return marks;
  // A last tick at 500 with base 10 starts at 10; dividing then brings v down to the minimum or
  // below, so no decade of the range is missed.
  double v = std::pow(FLogarithmicBase, std::floor(std::log(atLast) / std::log(FLogarithmicBase)) - 1);
  while (v > IMinimum) v /= FLogarithmicBase;
  // Marks split each decade evenly by value, not by pixel: from 1 to 10 with three marks they are
  // 3.25, 5.5 and 7.75. The cap bounds the work when a base barely above 1 makes the steps tiny.
  for (int32_t decade = 0; v <= IMaximum && decade < 2000; ++decade, v *= FLogarithmicBase) {
    const double next = v * FLogarithmicBase;
    for (int32_t j = 1; j <= n; ++j) {
      const double value = v + j * (next - v) / (n + 1);
      if (value >= IMinimum && value <= IMaximum) keep(CalcPosValue(value));
    }
  }
  return marks;
}

// ---- drawing elsewhere

void TChartAxis::CustomDraw(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible) {
  // Refreshes the axis' own start and end first, since an earlier custom drawing may have left
  // other positions in these fields.
  RecalcPositions();
  CustomDrawStartEnd(APosLabels, APosTitle, APosAxis, GridVisible, IStartPos, IEndPos);
}

void TChartAxis::CustomDrawStartEnd(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible,
                                    int32_t AStartPos, int32_t AEndPos) {
  PosLabels = APosLabels;
  PosTitle = APosTitle;
  PosAxis = APosAxis;
  IStartPos = AStartPos;
  IEndPos = AEndPos;
  IAxisSize = IEndPos - IStartPos;
  // The sum is taken in 64 bits because two large positions could overflow 32 bits before the
  // halving.
  ICenterPos = static_cast<int32_t>((static_cast<int64_t>(IStartPos) + IEndPos) / 2);
  // The scale depends on the axis size, so it is recalculated only after the new start and end are
  // stored.
  RecalcRanges();
  const bool oldVisible = FGrid->Visible();
  // Showing or hiding the grid for this drawing must not trigger the pen's change notification.
  // The guard is declared before restore and so is destroyed after it, which keeps the
  // notification off while the old visibility returns.
  TQuietPen quiet(FGrid.get());
  FGrid->SetVisible(GridVisible);
  const TScopeExit restore([this, oldVisible] { FGrid->SetVisible(oldVisible); });
  Draw(false);
}

void TChartAxis::CustomDrawMinMax(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible,
                                  double AMinimum, double AMaximum, double AIncrement) {
  // Unlike CustomDraw, this passes on the current start and end without recalculating them.
  CustomDrawMinMaxStartEnd(APosLabels, APosTitle, APosAxis, GridVisible, AMinimum, AMaximum, AIncrement, IStartPos,
                           IEndPos);
}

void TChartAxis::CustomDrawMinMaxStartEnd(int32_t APosLabels, int32_t APosTitle, int32_t APosAxis, bool GridVisible,
                                          double AMinimum, double AMaximum, double AIncrement, int32_t AStartPos,
                                          int32_t AEndPos) {
  // Both pairs are saved because Draw filters custom items by FMinimum and FMaximum, while the
  // pixel mapping works from IMinimum.
  const double oldMin = FMinimum, oldMax = FMaximum, oldIncrement = FIncrement;
  const double oldIMin = IMinimum, oldIMax = IMaximum;
  const bool oldAutomatic = FAutomatic;
  auto restore = [&] {
    FMinimum = oldMin;
    FMaximum = oldMax;
    FIncrement = oldIncrement;
    FAutomatic = oldAutomatic;
    IMinimum = oldIMin;
    IMaximum = oldIMax;
    // The positions given to CustomDrawStartEnd are not put back, only the range, step and
    // Automatic.
    RecalcRanges();
  };
  // The fields are written directly because the setters would repaint and reject ends that are out
  // of order.
  FAutomatic = false;
  FMinimum = AMinimum;
  FMaximum = AMaximum;
  FIncrement = AIncrement;
  IMinimum = AMinimum;
  IMaximum = AMaximum;
  RecalcRanges();
  const TScopeExit restoreAtEnd(restore);
  CustomDrawStartEnd(APosLabels, APosTitle, APosAxis, GridVisible, AStartPos, AEndPos);
}
