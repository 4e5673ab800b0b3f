/*
 * Holds what bar series have in common whichever way the bars run: their settings, how several
 * series share the space, where each bar starts, which bar was hit and in which order bars are
 * drawn. PrepareDrawPass walks the chart's series and leaves the slot counts from which a derived
 * class computes bar size and position. PointOrigin then gives the value at which a bar begins.
 * MultiBar and SideMargins belong to the group of same-class series in a chart, and SyncMultiBar
 * keeps them equal. Drawing order, depth and visible range all depend on that mode.
 */
#include "chart/series/bars/custom_bar_series.h"

#include <algorithm>
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/canvas/canvas3d.h"
#include "chart/canvas/view3d_options.h"
#include "chart/messages/chart_messages.h"
#include "chart/panel/custom_axis_panel.h"
#include "chart/settings/zad_gradient.h"
#include "chart/utils/component_names.h"
#include "platform/rtl/streaming/property_table.h"

TCustomBarSeries::TCustomBarSeries(TComponent* AOwner)
    : TChartSeries(AOwner),
      FEmboss(std::make_unique<TZadEmboss>([this](TObject* Sender) { ShadowChanged(Sender); })),
      FShadow(std::make_unique<TZadShadow>([this](TObject* Sender) { ShadowChanged(Sender); })),
      FTickLines(std::make_unique<TChartHiddenPen>([this](TObject* Sender) { StyleChanged(Sender); })) {
  // Values and defaults are set together below, so a new bar series has visible marks with a
  // callout of 20 as its default state.
  FEmboss->PresetValues(false, 0x808080, 0);
  FShadow->PresetValues(FShadow->Visible(), 0x808080, 0);
  Marks()->SetVisible(true);
  Marks()->DefaultVisible = true;
  Marks()->Callout()->SetLength(20);
  Marks()->Callout()->DefaultLength = 20;
}

TCustomBarSeries::~TCustomBarSeries() = default;

void TCustomBarSeries::Assign(TPersistent* Source) {
  // Fields are written directly, so copying neither repaints nor passes the mode on to sibling
  // series at this point. A source that is no bar series contributes just what the inherited
  // Assign takes from it.
  if (auto* source = dynamic_cast<TCustomBarSeries*>(Source)) {
    FAutoMarkPosition = source->FAutoMarkPosition;
    FBarWidthPercent = source->FBarWidthPercent;
    FBarRound = source->FBarRound;
    FBarStyle = source->FBarStyle;
    FBevelSize = source->FBevelSize;
    FCustomBarSize = source->FCustomBarSize;
    FDark3D = source->FDark3D;
    FDarkPen = source->FDarkPen;
    FDepthPercent = source->FDepthPercent;
    FEmboss->Assign(source->FEmboss.get());
    FGradientRelative = source->FGradientRelative;
    FMultiBar = source->FMultiBar;
    FOffsetPercent = source->FOffsetPercent;
    FYOrigin = source->FYOrigin;
    FRoundSize = source->FRoundSize;
    FShadow->Assign(source->FShadow.get());
    FSideMargins = source->FSideMargins;
    FStackGroup = source->FStackGroup;
    FTickLines->Assign(source->FTickLines.get());
    FTransparency = source->FTransparency;
    FUseYOrigin = source->FUseYOrigin;
  }
  TChartSeries::Assign(Source);
}

// A series that joins a chart adopts the mode of the first series of its class there; if it is the
// first itself, it keeps its own.
void TCustomBarSeries::SetParentChart(TCustomAxisPanel* Value) {
  TChartSeries::SetParentChart(Value);
  if (ParentChart()) SyncMultiBar(false);
}

namespace {
constexpr const char16_t* kBarRoundNames[] = {u"brNone", u"brAtValue", u"brBothEnds"};
constexpr const char16_t* kBarStyleNames[] = {u"bsRectangle", u"bsPyramid",   u"bsInvPyramid",    u"bsCilinder",
                                              u"bsEllipse",   u"bsArrow",     u"bsRectGradient",  u"bsCone",
                                              u"bsBevel",     u"bsSlantCube", u"bsDiamond",       u"bsInvArrow",
                                              u"bsInvCone",   u"bsCustom",    u"bsRoundRectangle"};
constexpr const char16_t* kMarksLocationNames[] = {u"mlStart", u"mlCenter", u"mlEnd"};
constexpr const char16_t* kMultiBarNames[] = {u"mbNone",       u"mbSide",    u"mbStacked",
                                              u"mbStacked100", u"mbSideAll", u"mbSelfStack"};
}  // namespace

const TPropertyTable& TCustomBarSeries::PublishedProperties() const {
  using P = TPropertyOf<TCustomBarSeries>;
  using S = TCustomBarSeries;
  static const TPropertyTable table(
      TChartSeries::PublishedProperties(),
      {P::Boolean(u"AutoBarSize", &S::AutoBarSize, &S::SetAutoBarSize, {.Default = 0}),
       P::Boolean(u"AutoMarkPosition", &S::AutoMarkPosition, &S::SetAutoMarkPosition, {.Default = 1}),
       P::Object(u"BarBrush", &S::BarBrush),
       P::Object(u"BarPen", &S::BarPen, &S::SetBarPen),
       P::Enumeration(u"BarRound", &S::BarRound, &S::SetBarRound, kBarRoundNames, {.Default = brAtValue}),
       P::Enumeration(u"BarStyle", &S::BarStyle, &S::SetBarStyle, kBarStyleNames, {.Default = bsRectangle}),
       P::Integer(u"BarWidthPercent", &S::BarWidthPercent, &S::SetBarWidthPercent, {.Default = 70}),
       P::Integer(u"BevelSize", &S::BevelSize, &S::SetBevelSize, {.Default = 1}),
       P::Integer(u"ConePercent", &S::ConePercent, &S::SetConePercent, {.Default = 0}),
       P::Boolean(u"Dark3D", &S::Dark3D, &S::SetDark3D, {.Default = 1}),
       P::Integer(u"DarkPen", &S::DarkPen, &S::SetDarkPen, {.Default = 0}),
       P::Integer(u"DepthPercent", &S::DepthPercent, &S::SetDepthPercent, {.Default = 100}),
       P::Object(u"Emboss", &S::Emboss, &S::SetEmboss),
       P::Object(u"Gradient", &S::Gradient, &S::SetGradient),
       P::Boolean(u"GradientRelative", &S::GradientRelative, &S::SetGradientRelative, {.Default = 0}),
       P::Enumeration(u"MarksLocation", &S::MarksLocation, &S::SetMarksLocation, kMarksLocationNames,
                      {.Default = mlEnd}),
       P::Boolean(u"MarksOnBar", &S::MarksOnBar, &S::SetMarksOnBar, {.Default = 0}),
       P::Enumeration(u"MultiBar", &S::MultiBar, &S::SetMultiBar, kMultiBarNames, {.Default = mbSide}),
       P::Integer(u"OffsetPercent", &S::OffsetPercent, &S::SetOffsetPercent, {.Default = 0}),
       P::Integer(u"RoundSize", &S::RoundSize, &S::SetRoundSize, {.Default = 16}),
       P::Object(u"Shadow", &S::Shadow, &S::SetShadow),
       P::Boolean(u"SideMargins", &S::SideMargins, &S::SetSideMargins, {.Default = 1}),
       P::Integer(u"StackGroup", &S::StackGroup, &S::SetStackGroup, {.Default = 0}),
       P::Object(u"TickLines", &S::TickLines, &S::SetTickLines),
       P::Integer(u"Transparency", &S::Transparency, &S::SetTransparency, {.Default = 0}),
       P::Boolean(u"UseYOrigin", &S::UseYOrigin, &S::SetUseYOrigin, {.Default = 1}),
       P::Float(u"YOrigin", &S::YOrigin, &S::SetYOrigin)});
  return table;
}

// ---- settings

void TCustomBarSeries::SetBarRound(TBarRound Value) {
  if (FBarRound == Value) return;
  FBarRound = Value;
  Repaint();
}

void TCustomBarSeries::SetBarStyle(TBarStyle Value) {
  if (FBarStyle == Value) return;
  FBarStyle = Value;
  Repaint();
}

void TCustomBarSeries::SetMarksLocation(TMarksLocation Value) {
  if (FMarksLocation == Value) return;
  FMarksLocation = Value;
  Repaint();
}

void TCustomBarSeries::SetTransparency(TZadTransparency Value) {
  if (FTransparency == Value) return;
  FTransparency = Value;
  Repaint();
}

// The gradient is the one owned by the series brush, so changing it here changes the brush.
// SetGradient copies the values and doesn't keep the object passed in.
TZadGradient* TCustomBarSeries::Gradient() const { return Brush()->Gradient(); }

void TCustomBarSeries::SetGradient(TZadGradient* Value) { Brush()->Gradient()->Assign(Value); }

void TCustomBarSeries::SetMultiBar(TMultiBar Value) {
  if (FMultiBar == Value) return;
  FMultiBar = Value;
  // The new mode must reach the sibling series before the repaint, as they are laid out together.
  SyncMultiBar(true);
  Repaint();
}

void TCustomBarSeries::SetSideMargins(bool Value) {
  const bool changed = FSideMargins != Value;
  FSideMargins = Value;
  // Runs even for an unchanged value, which brings siblings that differ back in line; the repaint
  // is saved for a real change.
  SyncMultiBar(true);
  if (changed) Repaint();
}

// Returns the series in chart order, this one included if the chart lists it. Callers rely on that
// order to find the first of the class, and without a chart the result is empty.
std::vector<TCustomBarSeries*> TCustomBarSeries::SameClassSeries(bool ActiveOnly) const {
  std::vector<TCustomBarSeries*> result;
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return result;
  for (TCustomChartSeries* element : chart->SeriesList()) {
    auto* series = dynamic_cast<TCustomBarSeries*>(element);
    if (series && SameClass(series) && (!ActiveOnly || series->Active())) result.push_back(series);
  }
  return result;
}

// Works in two directions: this series either takes the shared settings from the first of its
// class or writes its own to the whole group.
void TCustomBarSeries::SyncMultiBar(bool FromThisSeries) {
  const std::vector<TCustomBarSeries*> others = SameClassSeries(false);
  if (!FromThisSeries) {
    if (!others.empty()) {
      FMultiBar = others.front()->FMultiBar;
      FSideMargins = others.front()->FSideMargins;
    }
    return;
  }
  for (TCustomBarSeries* series : others) {
    // Assigned to the fields instead of through the setters, which would start another sync and
    // repaint for each sibling.
    series->FMultiBar = FMultiBar;
    series->FSideMargins = FSideMargins;
    // Self-stacked points build on one another, so the points can't be cut down to a visible part
    // in that mode.
    series->CalcVisiblePoints = FMultiBar != mbSelfStack;
  }
}

// 0 means that the chart is not divided into pages.
int32_t TCustomBarSeries::PointsPerPage() const {
  TCustomAxisPanel* chart = ParentChart();
  return chart ? chart->MaxPointsPerPage() : 0;
}

// ---- slots

void TCustomBarSeries::PrepareDrawPass() {
  IOrderPos = 1;
  IPreviousCount = 0;
  INumBars = 0;
  // -1 marks that no series has been counted yet, which differs from a counted series without
  // points.
  IMaxBarPoints = -1;
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return;
  std::vector<int32_t> groups;
  bool passed = false;
  for (TCustomChartSeries* element : chart->SeriesList()) {
    if (!element->Active()) continue;
    // Noted before the slot is taken, so the series' own slot doesn't raise its position.
    if (element == this) passed = true;
    auto* series = dynamic_cast<TChartSeries*>(element);
    if (!series) continue;
    const int32_t n = series->Count();
    auto* bars = dynamic_cast<TCustomBarSeries*>(series);
    if (!bars || !SameClass(bars)) {
      // Series of another kind take no slot, but their points still narrow the bars.
      if (IMaxBarPoints == -1 || IMaxBarPoints < n) IMaxBarPoints = n;
      continue;
    }
    // Side margins reserve the room of one more point: 6 points count as 7. An empty series adds
    // nothing.
    if (IMaxBarPoints == -1 || IMaxBarPoints < n) IMaxBarPoints = n + (FSideMargins && n > 0 ? 1 : 0);
    auto takeSlot = [&] {
      ++INumBars;
      if (!passed) ++IOrderPos;
    };
    switch (FMultiBar) {
      // Bars drawn over each other share a single slot, however many series there are.
      case mbNone: INumBars = 1; break;
      case mbSide:
      case mbSideAll:
      case mbSelfStack: takeSlot(); break;
      case mbStacked:
      case mbStacked100:
        // Series of one stack group stand on each other, so only the first of a group opens a
        // slot.
        if (std::find(groups.begin(), groups.end(), bars->FStackGroup) == groups.end()) {
          groups.push_back(bars->FStackGroup);
          takeSlot();
        }
        break;
    }
    // Sums the points of the earlier series, from which mbSideAll numbers its own.
    if (!passed) IPreviousCount += n;
  }
  const auto group = std::find(groups.begin(), groups.end(), FStackGroup);
  // A later member of a stack has to return to the slot of its group. With groups 0, 2, 0 the
  // third series comes out of the loop with position 3 and is set back to 1.
  if (group != groups.end()) IOrderPos = static_cast<int32_t>(group - groups.begin()) + 1;
  const int32_t perPage = PointsPerPage();
  // A self-stacked series is one bar, so the number of series replaces the number of points unless
  // the chart is paged.
  if (FMultiBar == mbSelfStack)
    IMaxBarPoints = perPage != 0 ? perPage : INumBars;
  else if (perPage > 0)
    IMaxBarPoints = perPage;
  // The page size replaced the count made in the loop, so the extra point for the margins is added
  // again: 10 per page become 11.
  if (perPage > 0 && FSideMargins && IMaxBarPoints > 0) ++IMaxBarPoints;
}

// ---- origins

double TCustomBarSeries::PointOrigin(int32_t ValueIndex, bool SumAll) {
  if (FMultiBar == mbStacked || FMultiBar == mbStacked100) {
    TCustomAxisPanel* chart = ParentChart();
    if (!chart) return 0;
    // Positive and negative values form separate stacks. For series with 5, -3 and 4, the third
    // bar starts at 5, the second at 0, and the total is 12. An index past the end counts as not
    // positive.
    const bool positive = ValueIndex < Count() && MandatoryValueList()->GetValue(ValueIndex) >= 0;
    double sum = 0;
    for (TCustomChartSeries* element : chart->SeriesList()) {
      // A bar stands on the series before it in the chart's list, so the sum stops here; the total
      // goes through to the end.
      if (!SumAll && element == this) break;
      auto* series = dynamic_cast<TCustomBarSeries*>(element);
      // Series that are hidden, of another class, too short for this index or in another stack
      // group have no part in this stack.
      if (!series || !series->Active() || !SameClass(series) || series->Count() <= ValueIndex ||
          series->FStackGroup != FStackGroup)
        continue;
      const double v = series->GetOriginValue(ValueIndex);
      if (SumAll)
        sum += std::fabs(v);
      else if (positive ? v > 0 : v < 0)
        sum += v;
    }
    return sum;
  }
  if (FMultiBar == mbSelfStack) {
    const TChartValueList* values = MandatoryValueList();
    // Points on either side of the origin pile up separately: with origin 0 and values 4, -2, 3,
    // the third bar starts at 4.
    const bool above = values->GetValue(ValueIndex) >= FYOrigin;
    double sum = 0;
    for (int32_t i = 0; i < ValueIndex; ++i)
      if ((values->GetValue(i) >= FYOrigin) == above) sum += values->GetValue(i);
    return sum;
  }
  return FYOrigin;
}

TBarStyle TCustomBarSeries::BarStyleOf(int32_t ValueIndex) {
  TBarStyle style = FBarStyle;
  // The handler may replace the style for a single point, so drawing and hit testing have to ask
  // here instead of reading FBarStyle.
  if (OnGetBarStyle) OnGetBarStyle(this, ValueIndex, style);
  return style;
}

// ---- hits and the visible range

int32_t TCustomBarSeries::Clicked(int32_t x, int32_t y) {
  if (FirstValueIndex() == -1) return -1;
  // Limits the range to existing points, in case some were removed since it was computed. Where
  // bars overlap, the lowest index wins.
  const int32_t last = std::min(LastValueIndex(), Count() - 1);
  // A null point draws no bar, so there is none to click where it would stand.
  for (int32_t i = FirstValueIndex(); i <= last; ++i)
    if (!IsNull(i) && BarHit(i, {x, y})) return i;
  return -1;
}

bool TCustomBarSeries::IsValueInView(int32_t ValueIndex) {
  TCustomAxisPanel* chart = ParentChart();
  if (!chart) return false;
  TRect bar = CalcBarBounds(ValueIndex);
  // Bounds may run backwards, for example for bars below the origin, and the overlap test needs
  // ordered edges. Bars that merely touch the chart area count as in view.
  if (bar.Left > bar.Right) std::swap(bar.Left, bar.Right);
  if (bar.Top > bar.Bottom) std::swap(bar.Top, bar.Bottom);
  const TRect& r = chart->ChartRect;
  return bar.Left <= r.Right && bar.Right >= r.Left && bar.Top <= r.Bottom && bar.Bottom >= r.Top;
}

void TCustomBarSeries::CalcFirstLastVisibleIndex() {
  TCustomAxisPanel* chart = ParentChart();
  // Self-stacked bars all stand at one place: every point is drawn, however
  // the mode arrived (setter, attaching, copying or a form).
  if (FMultiBar == mbSelfStack) return SetVisibleRange(Count() > 0 ? 0 : -1, Count() - 1);
  if (!chart) return TChartSeries::CalcFirstLastVisibleIndex();
  const int32_t perPage = PointsPerPage();
  if (perPage == 1) {
    // With one point per page, the page number picks the point: page 3 shows index 2. A page past
    // the last point shows nothing.
    const int32_t index = chart->Pages()->Current() - 1;
    const int32_t v = index < Count() ? index : -1;
    SetVisibleRange(v, v);
    return;
  }
  TChartSeries::CalcFirstLastVisibleIndex();
  if (perPage != 0 || FirstValueIndex() == -1) return;
  int32_t first = FirstValueIndex(), last = LastValueIndex();
  // A bar is wider than its point, so one whose position lies just outside can still reach into
  // view. The range grows at both ends while the next bar is in view or shares the X value of the
  // last one taken. Paged charts keep their range, as points of other pages must not appear.
  const TChartValueList* x = NotMandatoryValueList();
  while (last + 1 < Count() && (IsValueInView(last + 1) || x->GetValue(last + 1) == x->GetValue(last))) ++last;
  while (first > 0 && (IsValueInView(first - 1) || x->GetValue(first - 1) == x->GetValue(first))) --first;
  SetVisibleRange(first, last);
}

// ---- depth and order

void TCustomBarSeries::AssignAutoZOrder() {
  if (FMultiBar != mbNone)
    for (TCustomBarSeries* series : SameClassSeries(true)) {
      // The first active series of the class gets a depth position of its own, and the later ones
      // copy it so that the group stands in one row.
      if (series == this) break;
      IZOrder = series->ZOrder();
      return;
    }
  TChartSeries::AssignAutoZOrder();
}

void TCustomBarSeries::CalcDepthRange() {
  TChartSeries::CalcDepthRange();
  if (FDepthPercent == 0) return;
  // Takes half of the unused depth off each side: 50 per cent of the range 0 to 20 gives 50 × 20 ×
  // 0.005 = 5 and leaves 5 to 15.
  const auto d = static_cast<int32_t>(std::nearbyint((100 - FDepthPercent) * (EndZ - StartZ) * 0.005));
  StartZ += d;
  EndZ -= d;
}

bool TCustomBarSeries::SharesZOrder() const {
  return FMultiBar != mbSideAll && FMultiBar != mbSelfStack && TChartSeries::SharesZOrder();
}

bool TCustomBarSeries::DrawValuesForward() const {
  if (FMultiBar == mbSelfStack && CategoryAxis()) return !CategoryAxis()->Inverted();
  return TChartSeries::DrawValuesForward();
}

bool TCustomBarSeries::SeriesOrderForward() const {
  bool forward = TChartSeries::SeriesOrderForward();
  TCustomAxisPanel* chart = ParentChart();
  if (!chart || (FMultiBar != mbSideAll && FMultiBar != mbSelfStack)) return forward;
  // Each condition turns the order once more, so two that apply together cancel out. The exact
  // quarter turns 0, 90, 180 and 270 don't turn it.
  if (CategoryAxis() && CategoryAxis()->Inverted()) forward = !forward;
  if (chart->DepthAxis()->Inverted()) forward = !forward;
  const int32_t rotation = chart->View3DOptions()->Rotation();
  if ((rotation > 0 && rotation < 90) || (rotation > 180 && rotation < 270)) forward = !forward;
  return forward;
}

// Fills Order only for self-stacked bars and leaves it empty otherwise. With OwnValuesOnly false
// the series must have a chart, because the chart's series are searched.
void TCustomBarSeries::ValueDrawOrder(int32_t First, int32_t Last, bool OwnValuesOnly, std::vector<int32_t>& Order) {
  Order.clear();
  if (FMultiBar != mbSelfStack) return;
  std::vector<int32_t> above, below;
  // An index is filed once per side, but it can be on both sides when several series have values
  // of different sign there.
  auto file = [&](int32_t index, double value) {
    std::vector<int32_t>& list = value >= FYOrigin ? above : below;
    if (std::find(list.begin(), list.end(), index) == list.end()) list.push_back(index);
  };
  for (int32_t i = First; i <= Last; ++i) {
    if (OwnValuesOnly) {
      if (i < Count()) file(i, MandatoryValueList()->GetValue(i));
      continue;
    }
    for (TCustomChartSeries* element : ParentChart()->SeriesList()) {
      auto* series = dynamic_cast<TChartSeries*>(element);
      // Series at the same depth are considered together, whatever their class.
      if (series && series->Active() && series->ZOrder() == ZOrder() && i < series->Count())
        file(i, series->MandatoryValueList()->GetValue(i));
    }
  }
  const bool inverted = CategoryAxis() && CategoryAxis()->Inverted();
  std::vector<int32_t>& backwards = inverted ? above : below;
  std::vector<int32_t>& forwards = inverted ? below : above;
  // Points below the origin come first and in reverse. With 0 and 2 above and 1 and 3 below, the
  // order is 3, 1, 0, 2; on an inverted axis it is 2, 0, 1, 3.
  Order.assign(backwards.rbegin(), backwards.rend());
  Order.insert(Order.end(), forwards.begin(), forwards.end());
}

// Gives the order of the stacked series at one point: those below the origin in reverse, then the
// rest. Values 5, -1, -2, 4 of series 0 to 3 give 2, 1, 0, 3. Other modes leave Order empty.
void TCustomBarSeries::SeriesDrawOrder(int32_t SeriesIndex, int32_t SeriesCount, int32_t ValueIndex,
                                       std::vector<int32_t>& Order) {
  Order.clear();
  if (FMultiBar != mbStacked && FMultiBar != mbStacked100) return;
  std::vector<int32_t> below, others;
  for (int32_t i = SeriesIndex; i < SeriesCount; ++i) {
    auto* series = dynamic_cast<TChartSeries*>(ParentChart()->Series(i));
    if (!series || !series->Active() || series->Count() <= ValueIndex) continue;
    (series->MandatoryValueList()->GetValue(ValueIndex) < FYOrigin ? below : others).push_back(i);
  }
  Order.assign(below.rbegin(), below.rend());
  Order.insert(Order.end(), others.begin(), others.end());
}

// ---- samples and gallery

int32_t TCustomBarSeries::NumSampleValues() const {
  // Takes the number of points from a sibling that has some, so that the samples of both line up.
  for (TCustomBarSeries* series : SameClassSeries(false))
    if (series != this && series->Count() > 0) return series->Count();
  return 6;
}

void TCustomBarSeries::AddRandomValues(int32_t NumValues, bool OnlyMandatory) {
  bool ownXValues = false;
  for (TCustomBarSeries* series : SameClassSeries(false)) {
    if (series == this) continue;
    // The search ends at the first sibling point whose X value differs from its index. If there is
    // none, only the mandatory values are filled and the caller's choice is overridden.
    for (int32_t i = 0; i < series->Count() && !ownXValues; ++i)
      ownXValues = series->NotMandatoryValueList()->GetValue(i) != i;
  }
  TChartSeries::AddRandomValues(NumValues, ownXValues ? OnlyMandatory : true);
}

// The order of these names defines the index that ApplySubStyle receives, so both must change
// together: 0 to 5 are the looks, then come three stack modes if allowed, then the two side modes.
void TCustomBarSeries::ListSubStyles(const std::function<void(const String&)>& AddSubStyle) const {
  for (TChartMessage name : {cmNormal, cmColors, cmPyramid, cmEllipse, cmInvPyramid, cmGradient})
    AddSubStyle(ChartMessage(name));
  if (AllowsStackStyles())
    for (TChartMessage name : {cmStack, cmStack100, cmSelfStacked}) AddSubStyle(ChartMessage(name));
  AddSubStyle(ChartMessage(cmSides));
  AddSubStyle(ChartMessage(cmSideAll));
}

void TCustomBarSeries::ApplySubStyle(TChartSeries* Series, int32_t Index) {
  auto* bars = dynamic_cast<TCustomBarSeries*>(Series);
  if (!bars) return;
  switch (Index) {
    case 1: bars->SetColorEachPoint(true); return;
    case 2: bars->SetBarStyle(bsPyramid); return;
    case 3: bars->SetBarStyle(bsEllipse); return;
    case 4: bars->SetBarStyle(bsInvPyramid); return;
    case 5: bars->SetBarStyle(bsRectGradient); return;
    default: break;
  }
  // Index 0 is the normal look and changes nothing.
  if (Index < 6) return;
  TCustomAxisPanel* chart = bars->ParentChart();
  TCustomBarSeries* partner = nullptr;
  // The modes from index 6 on show nothing with a single series, so a lone one gets a partner of
  // its own kind with two sample points each.
  if (chart && chart->SeriesCount() == 1) {
    bars->FillSampleValues(2);
    // Owned like the chart's designed series; a chart without an owner owns it itself.
    TComponent* owner = chart->Owner() ? chart->Owner() : chart;
    partner = bars->CreateSibling(owner);
    // The name must be unique within the owner, where other series may already be numbered.
    partner->SetName(UniqueComponentName(owner, u"Series"));
    partner->SetTitle(String());
    chart->AddSeries(partner);
    partner->FillSampleValues(2);
    partner->Marks()->SetVisible(false);
    partner->SetBarWidthPercent(bars->BarWidthPercent());
    bars->Marks()->SetVisible(false);
  }
  static constexpr TMultiBar kStacking[] = {mbStacked, mbStacked100, mbSelfStack, mbSide, mbSideAll};
  static constexpr TMultiBar kSides[] = {mbSide, mbSideAll};
  // Counts from the first mode name: index 7 gives step 1, which is mbStacked100, or mbSideAll for
  // a class without stack styles.
  const int32_t step = Index - 6;
  const bool stacking = bars->AllowsStackStyles();
  if (stacking ? step >= 5 : step >= 2) return;
  for (TCustomBarSeries* series : {bars, partner})
    if (series) series->SetMultiBar(stacking ? kStacking[step] : kSides[step]);
}

void TCustomBarSeries::SetGalleryLook() {
  PrepareForPreview(true);
  SetBarWidthPercent(85);
  SetBarStyle(bsRectGradient);
  Gradient()->SetVisible(true);
  // Goes through the setter, so same-class series in the same chart change their mode too.
  SetMultiBar(mbNone);
  SetDarkPen(130);
}
